#pragma once

#include "platform/ui/table_view_cell.h"

#include <QColor>
#include <QFont>

class QLabel;

namespace platform::ui {

// The look of a title-and-detail row; the app fills it from its palette and faces.
struct DetailTableViewCellStyle {
    QFont titleFont;
    QFont detailFont;
    QColor titleColor = QColor(0x00, 0x00, 0x00);
    QColor detailColor = QColor(0x8e, 0x8e, 0x93);
    QColor accessoryColor = QColor(0xc7, 0xc7, 0xcc);
    QColor selectedBackgroundColor = QColor(0xd9, 0xd9, 0xd9);
    int height = 44;
    int margin = 16;
};

// A row with a title at the leading edge, a detail text at the trailing edge and an optional
// accessory (the disclosure arrow). A row of the default selection style shades while selected.
class DetailTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    enum class SelectionStyle { None, Default };
    enum class AccessoryType { None, DisclosureIndicator };

    explicit DetailTableViewCell(QWidget* parent = nullptr,
                                 const DetailTableViewCellStyle& style = DetailTableViewCellStyle());

    QLabel* textLabel() const { return textLabel_; }
    QLabel* detailTextLabel() const { return detailTextLabel_; }

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    AccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(AccessoryType type);

    void setSelected(bool selected) override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DetailTableViewCellStyle style_;
    QLabel* textLabel_;
    QLabel* detailTextLabel_;
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
    AccessoryType accessoryType_ = AccessoryType::None;
};

}  // namespace platform::ui

#pragma once

#include "platform/ui/table_view.h"

#include <QColor>
#include <QFont>
#include <QIcon>

class QLabel;

// A picture drawn into its fixed box (the row's icon and check mark).
class LKListItemIcon : public QWidget {
    Q_OBJECT

public:
    explicit LKListItemIcon(QWidget* parent = nullptr);
    QIcon icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    bool hasIcon() const { return !icon_.isNull(); }
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

// How a plain list row of the kit's pickers looks.
struct LKListItemCellStyle {
    QFont font;
    QColor textColor;
    QColor checkColor;
    QColor backgroundColor;  // none: the list shows through
    QColor selectedBackgroundColor;
    QColor separatorColor;
    int iconSize = 20;
    int checkSize = 20;
    LKListItemCellStyle();
    // Rows of the bottom sheet: the title at the small size.
    static LKListItemCellStyle small();
    // Rows of a grouped list: white cards on the list's grey.
    static LKListItemCellStyle grouped();
};

// A list row of the drop-down list, the bottom sheet and the local select list: an optional
// icon, the title, and a check mark at the trailing edge when the row is chosen. It shades
// while it is selected and draws a hairline under itself from the title's edge.
class LKListItemCell : public platform::ui::TableViewCell {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 44;

    explicit LKListItemCell(QWidget* parent = nullptr, const LKListItemCellStyle& st = LKListItemCellStyle());

    QLabel* textLabel() const { return textLabel_; }
    LKListItemIcon* iconView() const { return iconView_; }
    LKListItemIcon* checkView() const { return checkView_; }

    void setStyle(const LKListItemCellStyle& st);
    void setTitle(const QString& title);
    // A null icon shows none, and the title starts at the row's edge.
    void setIcon(const QIcon& icon);
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }

    void setSelected(bool selected) override;
    void prepareForReuse() override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LKListItemCellStyle st_;
    LKListItemIcon* iconView_;
    QLabel* textLabel_;
    LKListItemIcon* checkView_;
    bool checked_ = false;
};

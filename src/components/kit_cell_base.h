#pragma once

#include "components/base_table_view_cell.h"
#include "utils/uicolor_ext.h"

#include <QBoxLayout>
#include <QColor>

class LKLabel;

// The base of the kit's display, input and form cells: the app's table cell with its set-up hook.
using KitCellBase = BaseTableViewCell;

// How the kit's rows look.
struct KitCellStyle {
    QColor titleColor = UIColorExt::darkGreyColor();
    QColor detailColor = UIColorExt::mediumGreyColor();
    QColor selectedBackgroundColor = UIColorExt::solitudeBlueColor();
    QColor separatorColor = UIColorExt::defaultGrayColor();
    QColor backgroundColor = QColor(Qt::white);
    int margin = 16;
    int verticalMargin = 12;
    int spacing = 4;
};

// A white row with a hairline along its bottom edge that shades while selected, unless its
// selection style is none.
class KitRowCell : public KitCellBase {
    Q_OBJECT
public:
    enum class SelectionStyle { None, Default };

    explicit KitRowCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    const KitCellStyle& cellStyle() const { return style_; }
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    void setSelected(bool selected) override;
    // A caption-over-value row whose height is its labels plus `room`: the room is the space
    // between its two lines and equal margins above and below them.
    void fitVerticalRoom(int room);
    // A row of a fixed height whose lines are centred in it: the room left above and below them
    // is shared equally; a column of lines that would touch the row's edges (less than two
    // points each) gives up some of the space between its lines first.
    void fitIntoHeight(int height);

protected:
    void paintEvent(QPaintEvent* event) override;

    // The row's layout in `direction`, with the style's margins and spacing.
    static QBoxLayout* rowLayout(QWidget* cell, const KitCellStyle& style, QBoxLayout::Direction direction);
    // A caption in the style's title colour (the medium face of 14 points), named `name`.
    static LKLabel* caption(const KitCellStyle& style, const char* name);

private:
    KitCellStyle style_;
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
};

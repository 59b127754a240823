/*
 * Builds the shared pieces of the bottom sheets as plain widgets: a tappable title and value row,
 * and an action button. Neither has behaviour of its own; the caller sets the texts and connects
 * the clicks.
 */
#include "screens/other_info/sheet_rows.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace SheetRows {

// The three reference parameters are overwritten with widgets owned by the row. Object names
// derive from `valueName`: "lblAccountValue" gives "lblAccountValueTitle" for the title and
// "lblAccountValueButton" for the button.
QWidget* makeChoiceRow(QWidget* parent, LKLabel*& title, LKLabel*& value, QPushButton*& tap, const QString& valueName)
{
    auto* row = new QWidget(parent);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                             kPaddingSmall);
    grid->setVerticalSpacing(kPaddingTiny);
    title = OtherInfoCellStyle::makeTitleLabel(row, valueName + QStringLiteral("Title"));
    value = new LKLabel(row, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkTextColor()));
    value->setObjectName(valueName);
    // Keeps the row from collapsing while the value is still empty.
    value->setMinimumHeight(24);
    auto* chevron = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("ic-sale-down-black"), UIColorExt::mediumGreyColor()),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit, row);
    chevron->setFixedSize(14, 14);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(value, 1, 0);
    grid->addWidget(chevron, 1, 1);
    auto* column = new QVBoxLayout(row);
    // Zero margins let the separator run the full width, while the grid above it keeps its own
    // inset.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(grid);
    column->addWidget(OtherInfoCellStyle::makeSeparator(row));
    // Created after the labels and chevron, so it stacks above its siblings and receives their
    // clicks. It is pinned over the row and not put in the layout, where it would take up space of
    // its own.
    tap = new QPushButton(row);
    tap->setObjectName(valueName + QStringLiteral("Button"));
    tap->setFlat(true);
    tap->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(tap);
    platform::ui::pin(tap, platform::ui::fillParent());
    return row;
}

QPushButton* makeSheetButton(QWidget* parent, const QString& name, bool destructive)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumHeight(kButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::sheetAction(button, destructive);
    return button;
}

}  // namespace SheetRows

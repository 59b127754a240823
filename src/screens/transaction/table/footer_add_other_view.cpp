/*
 * Lays out a white footer with one blue title and forwards taps on it to a weakly held delegate.
 */
#include "screens/transaction/table/footer_add_other_view.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/table/cells/table_cell_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

FooterAddOtherView::FooterAddOtherView(QWidget* parent) : BaseView(parent) {}

void FooterAddOtherView::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, QColor(Qt::white));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    // The label is created without text; the screen using the footer fills in this public member
    // after initialization has made it.
    titleLabel = TableCellParts::label(this, "titleLabel",
                                       LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    row->addWidget(titleLabel);
    TableCellParts::tapTarget(this, "addOtherButton", [this] { clickAction(); });
}

void FooterAddOtherView::clickAction()
{
    // Without a living delegate the tap does nothing.
    if (auto* d = delegate_.get())
        d->addOther();
}

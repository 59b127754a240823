/*
 * Builds a light band with a single label inset by the side padding; the label is made in
 * initialization(), so lblTitle() gives null before that has run.
 */
#include "screens/pickers/cells/payment_header_view_ui.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

PaymentHeaderViewUI::PaymentHeaderViewUI(QWidget* parent) : BaseView(parent) {}

void PaymentHeaderViewUI::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("PaymentHeaderViewUI"));
    platform::ui::setBackgroundColor(this, UIColorExt::lightSmokeColor());
    auto* row = new QHBoxLayout(this);
    // No vertical margins, so the label can use the full height given to the header.
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::mediumGreyColor()));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    row->addWidget(lblTitle_);
}

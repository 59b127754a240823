/*
 * Builds a full-screen placeholder of two labels and fills them with localized texts. The order of
 * set-up matters: the labels are created first, then the base's initialization runs and leads to
 * setupLocalization, which writes to both labels without a null check.
 */
#include "view_screens/quotation/empty_sale_quote_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

EmptySaleQuoteView::EmptySaleQuoteView(QWidget* parent) : BaseScreenView(parent) {}

void EmptySaleQuoteView::initialization()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingMedium, kPadding, kPaddingMedium);
    column->setSpacing(kPaddingSmall);
    // This stretch and the equal one after the labels share the spare height, which keeps the pair
    // in the vertical middle.
    column->addStretch(1);
    titleEmptyLabel = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignCenter));
    titleEmptyLabel->setObjectName(QStringLiteral("titleEmptyLabel"));
    descriptionEmptyLabel = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                        Qt::AlignCenter));
    descriptionEmptyLabel->setObjectName(QStringLiteral("descriptionEmptyLabel"));
    column->addWidget(titleEmptyLabel);
    column->addWidget(descriptionEmptyLabel);
    column->addStretch(1);
    // The base's set-up ends with setupLocalization, which fills the two labels.
    BaseScreenView::initialization();
}

void EmptySaleQuoteView::setupLocalization()
{
    // Creates nothing and only sets texts, so it can be called again to refresh them once the
    // labels exist.
    BaseScreenView::setupLocalization();
    const auto& texts = platform::Localization::shared();
    titleEmptyLabel->setText(texts.localized(QStringLiteral("sale_quote_empty_title")));
    descriptionEmptyLabel->setText(texts.localized(QStringLiteral("sale_quote_empty_description")));
}

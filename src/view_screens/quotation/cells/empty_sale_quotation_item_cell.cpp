/*
 * Builds the placeholder row: two stacked labels whose texts are set once at set-up, and a layout
 * whose top margin is what a list adjusts afterwards.
 */
#include "view_screens/quotation/cells/empty_sale_quotation_item_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

EmptySaleQuotationItemCell::EmptySaleQuotationItemCell(QWidget* parent) : BaseTableViewCell(parent) {}

void EmptySaleQuotationItemCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    column_ = new QVBoxLayout(this);
    // This top margin holds only until updateContraint replaces it, which
    // QuotationListView::placeholderRow does for each row it hands out.
    column_->setContentsMargins(kPadding, kPaddingMedium + kPaddingSmall, kPadding, kPaddingMedium);
    column_->setSpacing(kPaddingSmall);

    emptyTitleLabel = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignCenter));
    emptyTitleLabel->setObjectName(QStringLiteral("emptyTitleLabel"));
    emptyContentLabel = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                    Qt::AlignCenter));
    emptyContentLabel->setObjectName(QStringLiteral("emptyContentLabel"));
    column_->addWidget(emptyTitleLabel);
    column_->addWidget(emptyContentLabel);

    const auto& texts = platform::Localization::shared();
    emptyTitleLabel->setText(texts.localized(QStringLiteral("sale_quote_empty_title")));
    emptyContentLabel->setText(texts.localized(QStringLiteral("sale_quote_empty_description")));
}

void EmptySaleQuotationItemCell::updateContraint(int top)
{
    // The layout itself stores the top space, and setContentsMargins replaces all four sides, so
    // the current margins are read back first: a top of 32 leaves left, right and bottom as
    // initialization set them.
    QMargins margins = column_->contentsMargins();
    margins.setTop(top);
    column_->setContentsMargins(margins);
}

int EmptySaleQuotationItemCell::constraintTopOfTitle() const
{
    return column_->contentsMargins().top();
}

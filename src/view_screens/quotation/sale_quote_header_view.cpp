/*
 * Builds a single row holding a title and a count badge, then fills both from one call.
 * initialization() creates the labels and the badge's two nested containers, and loadData() writes
 * through those pointers without a null check, so initialization must have run first. loadData()
 * can be called again, since it sets the texts, the colours and the badge's visibility anew.
 */
#include "view_screens/quotation/sale_quote_header_view.h"

#include "components/lk_label.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"

#include <QHBoxLayout>

SaleQuoteHeaderView::SaleQuoteHeaderView(QWidget* parent) : BaseView(parent) {}

void SaleQuoteHeaderView::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(kPaddingSmall);

    titleLabel = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold));
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setWordWrap(false);
    row->addWidget(titleLabel, 0, Qt::AlignVCenter);

    containViewNumber = new QWidget(this);
    containViewNumber->setObjectName(QStringLiteral("containViewNumber"));
    auto* holder = new QHBoxLayout(containViewNumber);
    holder->setContentsMargins(0, 0, 0, 0);
    numberView = new QWidget(containViewNumber);
    numberView->setObjectName(QStringLiteral("numberView"));
    // The minimum side is twice the corner radius, 2 * 12 = 24, so a short number sits in a
    // circle; a longer one widens the badge into a pill.
    numberView->setMinimumSize(2 * kBadgeRadius, 2 * kBadgeRadius);
    auto* badge = new QHBoxLayout(numberView);
    badge->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, 0);
    numberLabel = new LKLabel(numberView, LKLabelStyle::forSizeCode(0, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    numberLabel->setObjectName(QStringLiteral("numberLabel"));
    numberLabel->setWordWrap(false);
    badge->addWidget(numberLabel);
    holder->addWidget(numberView);
    row->addWidget(containViewNumber, 0, Qt::AlignVCenter);
    // The trailing stretch takes the spare width and keeps title and badge together at the left.
    row->addStretch(1);
}

void SaleQuoteHeaderView::loadData(const QString& title, qint64 numberValue, const QColor& color)
{
    titleLabel->setText(title);
    platform::ui::setTextColor(titleLabel, color);
    // Hiding the outer container takes the whole badge out of the row, while the title stays.
    containViewNumber->setHidden(numberValue == 0);
    numberLabel->setText(QString::number(numberValue));
    platform::ui::Layer* layer = platform::ui::Layer::of(numberView);
    layer->setBackgroundColor(color);
    layer->setCornerRadius(kBadgeRadius);
    numberView->update();
}

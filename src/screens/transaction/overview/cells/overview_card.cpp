/*
 * Builds one card as a row of bar, icon and text column inside a white rounded widget, and hands
 * back plain pointers to its parts. The widgets are owned through Qt's parent chain, the view by
 * `parent` and the parts by the view, so an OverviewCard can be copied freely and deletes nothing.
 * `make` puts the text column into the row last, and addTitleLikeLabel relies on that position to
 * find it again.
 */
#include "screens/transaction/overview/cells/overview_card.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCardRadius = 8;
constexpr int kBarWidth = 4;
constexpr int kIconSide = 24;

LKLabelStyle titleStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor());
}

}  // namespace

OverviewCard OverviewCard::make(QWidget* parent, const Names& names, const QColor& bar, const QString& image)
{
    OverviewCard card;
    card.view = new QWidget(parent);
    card.view->setObjectName(names.view);
    auto* layer = platform::ui::Layer::of(card.view);
    layer->setBackgroundColor(Qt::white);
    layer->setCornerRadius(kCardRadius);
    layer->setMasksToBounds(true);

    auto* row = new QHBoxLayout(card.view);
    row->setContentsMargins(0, 0, kPadding, 0);
    // The spacing leaves out the bar's width, so that the icon starts exactly kPadding from the
    // card's left edge: with a padding of 16, that is 4 of bar and 12 of spacing.
    row->setSpacing(kPadding - kBarWidth);
    card.color = new QWidget(card.view);
    card.color->setObjectName(names.color);
    card.color->setFixedWidth(kBarWidth);
    card.setBarColor(bar);
    row->addWidget(card.color);

    card.icon = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(image, bar),
                                            platform::ui::ImageView::ContentMode::ScaleAspectFit, card.view);
    card.icon->setObjectName(names.icon);
    card.icon->setFixedSize(kIconSide, kIconSide);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, kPadding - kPaddingTiny, 0, 0);
    iconColumn->addWidget(card.icon);
    // The stretch takes up the spare height, which keeps the icon at the top when the texts beside
    // it grow.
    iconColumn->addStretch(1);
    row->addLayout(iconColumn);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, kPadding - kPaddingTiny, 0, kPadding - kPaddingTiny);
    texts->setSpacing(kPaddingTiny);
    const auto label = [&](const QString& name, const LKLabelStyle& st) {
        auto* l = new LKLabel(card.view, st);
        l->setObjectName(name);
        texts->addWidget(l);
        return l;
    };
    card.title = label(names.title, titleStyle());
    card.description = label(names.description, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    card.transaction = label(names.transaction, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    row->addLayout(texts, 1);
    return card;
}

LKLabel* OverviewCard::addTitleLikeLabel(const QString& name) const
{
    auto* label = new LKLabel(view, titleStyle());
    label->setObjectName(name);
    label->hide();
    // Beside the title: the texts' column is the row's last layout.
    auto* row = qobject_cast<QHBoxLayout*>(view->layout());
    // Index 1 is the slot right after the title, so the label moves the count line and the amount
    // down once it is shown; while hidden it takes no room. A second label added this way lands
    // above the first.
    if (auto* texts = row ? qobject_cast<QVBoxLayout*>(row->itemAt(row->count() - 1)->layout()) : nullptr)
        texts->insertWidget(1, label);
    return label;
}

void OverviewCard::setBarColor(const QColor& color) const
{
    platform::ui::setBackgroundColor(this->color, color);
}

/*
 * Builds a scrolling column of three alike cards and lets callers rewrite each one's title, amount
 * and dot colour. makeCard creates the widgets and hands back their pointers in a Card, which
 * initialization copies into the public fields. The setters gather those fields into a Card again
 * and pass it to fill, so the layout and the filling are each written once. The setters and
 * setAllContainerVisible use the fields unchecked and therefore need an initialised view.
 */
#include "view_screens/transaction/transaction_overview_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCardRadius = 3;
const QString kPlaceholderAmount = QStringLiteral("Rp 523.000.000.000,00");

}  // namespace

TransactionOverviewView::TransactionOverviewView(QWidget* parent) : BaseScrollScreenView(parent) {}

// `name` becomes part of the object names: "DueDate" gives "containerDueDate", "iconDueDate",
// "lblDueDateTitle" and "lblDueDateValue", the same as the public fields that later point at these
// widgets.
TransactionOverviewView::Card TransactionOverviewView::makeCard(QWidget* parent, const QString& name, const QColor& dot,
                                                                const char* titleKey)
{
    Card card{};
    card.container = new QWidget(parent);
    card.container->setObjectName(QStringLiteral("container") + name);
    auto* layer = platform::ui::Layer::of(card.container);
    layer->setBackgroundColor(Qt::white);
    layer->setBorderWidth(1);
    layer->setBorderColor(UIColorExt::lightGreyColor());
    layer->setCornerRadius(kCardRadius);

    auto* column = new QVBoxLayout(card.container);
    // The left margin is smaller than the other three so that the dot stands nearer the edge; the
    // amount line below adds the difference back for itself.
    column->setContentsMargins(kPaddingSmall, kPadding, kPadding, kPadding);
    column->setSpacing(kPadding);
    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    card.icon = new QWidget(card.container);
    card.icon->setObjectName(QStringLiteral("icon") + name);
    card.icon->setFixedSize(kCircleSmall, kCircleSmall);
    auto* dotLayer = platform::ui::Layer::of(card.icon);
    dotLayer->setBackgroundColor(dot);
    // A radius of half the side turns the square into a circle: 5 for the 10-point dot. Dividing
    // by 2.0 keeps the half if the size becomes odd.
    dotLayer->setCornerRadius(kCircleSmall / 2.0);
    card.title = LKLabel::initWithLabelSize(1, Qt::black);
    // The label is made without a parent; from here the card's container owns it and deletes it.
    card.title->setParent(card.container);
    card.title->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Title"));
    card.title->setWordWrap(false);
    card.title->setText(platform::Localization::shared().localized(QString::fromLatin1(titleKey)));
    // The dot stands 2 points under the title's top: half of what the 14-point title line has
    // over the 10-point dot.
    auto* dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, (kLabelSizeSmall - kCircleSmall) / 2, 0, 0);
    dotColumn->addWidget(card.icon);
    // Takes up the height left under the dot, so a taller title line does not pull it down from
    // the top.
    dotColumn->addStretch(1);
    top->addLayout(dotColumn);
    // The title gets the remaining width and is held to the top of the line, the edge from which
    // the dot's offset is measured.
    top->addWidget(card.title, 1, Qt::AlignTop);
    column->addLayout(top);

    card.value = LKLabel::initWithLabelSize(5, Qt::black, Qt::AlignRight);
    card.value->setParent(card.container);
    card.value->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Value"));
    card.value->setWordWrap(false);
    card.value->setText(kPlaceholderAmount);
    card.value->setFont(UIFontExt::customRegularFont(kLabelSizeDefault));
    // The dot sits 8 in from the card's left edge; the amount starts 16 in.
    auto* amountLine = new QHBoxLayout;
    // 16 - 8 = 8 points here, on top of the card's own left margin of 8, bring the amount to 16.
    amountLine->setContentsMargins(kPadding - kPaddingSmall, 0, 0, 0);
    amountLine->addWidget(card.value);
    column->addLayout(amountLine);
    return card;
}

void TransactionOverviewView::initialization()
{
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    auto* content = new QWidget;
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    cards->setSpacing(kPadding);
    const Card unpaid = makeCard(content, QStringLiteral("Unpaid"), UIColorExt::lightOrangeColor(), "Purchase-OverviewUnpaid");
    const Card dueDate = makeCard(content, QStringLiteral("DueDate"), UIColorExt::pureRedColor(), "Purchase-OverviewDueDate");
    const Card received = makeCard(content, QStringLiteral("Received"), UIColorExt::greenColor(), "Purchase-OverviewReceived");
    for (const Card& card : {unpaid, dueDate, received})
        cards->addWidget(card.container);
    // Takes the spare height when the viewport is taller than the cards, which would otherwise be
    // spread or stretched over it.
    cards->addStretch(1);
    scroll->setContentWidget(content);
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::solitudeBlueColor());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Until these assignments the public fields are null. Qt's parent widgets own what they point
    // at, so copying the pointers passes on no ownership.
    containerUnpaid = unpaid.container, iconUnpaid = unpaid.icon, lblUnpaidTitle = unpaid.title, lblUnpaidValue = unpaid.value;
    containerDueDate = dueDate.container, iconDueDate = dueDate.icon, lblDueDateTitle = dueDate.title;
    lblDueDateValue = dueDate.value;
    containerReceived = received.container, iconReceived = received.icon, lblReceivedTitle = received.title;
    lblReceivedValue = received.value;

    // The base finds the scroll view and gives it pull to refresh.
    BaseScrollScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
}

// Hides or shows the whole containers; the layout gives hidden cards no room.
void TransactionOverviewView::setAllContainerVisible(bool visible)
{
    for (QWidget* card : {containerUnpaid, containerDueDate, containerReceived})
        card->setVisible(visible);
}

void TransactionOverviewView::fill(const Card& card, const QString& title, const std::optional<QColor>& color,
                                   const QString& value)
{
    card.title->setText(title);
    card.value->setText(value);
    // An absent colour keeps the dot's latest colour, not the one from makeCard: after a call with
    // blue, a call without a colour leaves it blue.
    if (color)
        platform::ui::Layer::of(card.icon)->setBackgroundColor(*color);
    card.icon->update();
}

void TransactionOverviewView::setUnpaidTransactionWithTitle(const QString& title, const std::optional<QColor>& color,
                                                            const QString& value)
{
    // The braces fill Card by position: container, icon, title, value. The last two have the same
    // type, so swapping them would still compile and would exchange the texts; the two setters
    // below depend on the same order.
    fill({containerUnpaid, iconUnpaid, lblUnpaidTitle, lblUnpaidValue}, title, color, value);
}

void TransactionOverviewView::setDueDateTransactionWithTitle(const QString& title, const std::optional<QColor>& color,
                                                             const QString& value)
{
    fill({containerDueDate, iconDueDate, lblDueDateTitle, lblDueDateValue}, title, color, value);
}

void TransactionOverviewView::setReceivedTransactionWithTitle(const QString& title, const std::optional<QColor>& color,
                                                              const QString& value)
{
    fill({containerReceived, iconReceived, lblReceivedTitle, lblReceivedValue}, title, color, value);
}

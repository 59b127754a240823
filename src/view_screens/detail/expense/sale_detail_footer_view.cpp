/*
 * Lays out a fixed-height bar with two stacked texts at the left and a flat button at the right,
 * and passes the button's clicks on as a footer index. initialization() creates the labels and the
 * button, so it has to run before loadData() fills them.
 */
#include "view_screens/detail/expense/sale_detail_footer_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SaleDetailFooterView::SaleDetailFooterView(QWidget* parent) : BaseView(parent)
{
    setObjectName(QStringLiteral("SaleDetailFooterView"));
}

void SaleDetailFooterView::initialization()
{
    BaseView::initialization();
    setFixedHeight(kHeight);
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    line->setSpacing(kPaddingSmall);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    titleName1Label =
        new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    titleName1Label->setObjectName(QStringLiteral("titleName1Label"));
    titleName1Label->setWordWrap(false);
    titleName2Label = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    titleName2Label->setObjectName(QStringLiteral("titleName2Label"));
    titleName2Label->setWordWrap(false);
    // This stretch and the equal one after the labels keep the pair centred vertically.
    texts->addStretch(1);
    texts->addWidget(titleName1Label);
    texts->addWidget(titleName2Label);
    texts->addStretch(1);
    line->addLayout(texts, 1);

    button = new QPushButton(this);
    button->setObjectName(QStringLiteral("button"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(UIFontExt::customMediumFont(14));
    KitStyles::flatButton(button, {.titleColor = UIColorExt::dodgerBlueColor()});
    line->addWidget(button, 0, Qt::AlignVCenter);
    connect(button, &QPushButton::clicked, this, [this] { clickAction(); });
}

// The button's minimum width is measured anew from the given title on each call, using the font
// set in initialization(), so a shorter title lowers it again.
void SaleDetailFooterView::loadData(const QString& title, const QString& subTitle, const QString& buttonTitle)
{
    titleName1Label->setText(title);
    titleName2Label->setText(subTitle);
    button->setText(buttonTitle);
    // A flat button is as wide as its title needs.
    button->setMinimumWidth(QFontMetrics(button->font()).horizontalAdvance(buttonTitle) + kPaddingSmall);
}

// The cast finds the interface only if the delegate's class lists it in Q_INTERFACES. With no
// delegate, or one already destroyed, it gives null and the click is dropped. The index sent is 0
// until setIndex() is called.
void SaleDetailFooterView::clickAction()
{
    if (auto* told = qobject_cast<SaleDetailFooterViewDelegate*>(delegate_.data()))
        told->clickFooterAt(index_);
}

/*
 * Lays out two stacked texts on the left and a history button on the right, in a strip of fixed
 * height. The constructor builds everything, so loadData() can be called at once and as often as
 * needed; a click goes through tapAction() to the owner's historyClick.
 */
#include "screens/transaction/detail/transaction_detail_footer_view_ui.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TransactionDetailFooterViewUI::TransactionDetailFooterViewUI(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TransactionDetailFooterViewUI"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(kPaddingSmall);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const auto style = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    lblTitle1 = new LKLabel(this, style);
    lblTitle1->setObjectName(QStringLiteral("lblTitle1"));
    // One line per text keeps both within the fixed height.
    lblTitle1->setWordWrap(false);
    lblTitle2 = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblTitle2->setObjectName(QStringLiteral("lblTitle2"));
    lblTitle2->setWordWrap(false);
    // Equal stretches above and below centre the two texts vertically.
    texts->addStretch(1);
    texts->addWidget(lblTitle1);
    texts->addWidget(lblTitle2);
    texts->addStretch(1);
    // The texts take all the spare width, which pushes the button to the right edge.
    row->addLayout(texts, 1);
    btnHistory = new QPushButton(this);
    btnHistory->setObjectName(QStringLiteral("btnHistory"));
    btnHistory->setFlat(true);
    btnHistory->setFocusPolicy(Qt::NoFocus);
    btnHistory->setCursor(Qt::PointingHandCursor);
    // loadData() measures the title with the button's font, so the font is set here, before any
    // load.
    btnHistory->setFont(UIFontExt::customMediumFont(14));
    KitStyles::flatButton(btnHistory, {.titleColor = UIColorExt::dodgerBlueColor()});
    row->addWidget(btnHistory, 0, Qt::AlignVCenter);
    connect(btnHistory, &QPushButton::clicked, this, [this] { tapAction(); });
}

void TransactionDetailFooterViewUI::tapAction()
{
    // An owner may have assigned an empty function, and calling that would throw.
    if (historyClick)
        historyClick();
}

void TransactionDetailFooterViewUI::loadData(const QString& title, const QString& value, const QString& historyTitle,
                                             bool isShowHistory)
{
    lblTitle1->setText(title);
    lblTitle2->setText(value);
    btnHistory->setText(historyTitle);
    // As wide as its text needs: a plain button clips what does not fit.
    btnHistory->setMinimumWidth(QFontMetrics(btnHistory->font()).horizontalAdvance(historyTitle) + kPaddingSmall);
    // The text and width are set even when the button is hidden; the layout then gives its room to
    // the texts.
    btnHistory->setHidden(!isShowHistory);
}

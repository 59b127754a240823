/*
 * Builds a centred card on a dimming background and fills it with one account's code and name. The
 * close button and the tap recognizer both end in dismissView(), which only tells the delegate;
 * the view neither hides nor deletes itself. initialization() creates the labels, so it must run
 * before setAccountDetailWithCode(), which writes to them unchecked.
 */
#include "screens/reports/drill_down/report_account_detail_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardCornerRadius = 8;
constexpr int kCloseSize = 24;

}  // namespace

ReportAccountDetailView::ReportAccountDetailView(QWidget* parent) : BaseScreenView(parent) {}

void ReportAccountDetailView::initialization()
{
    BaseScreenView::initialization();
    // The screen below shows through around the card.
    platform::ui::setBackgroundColor(this, UIColorExt::blackOverlayColor());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(kPaddingMedium, kPaddingMedium, kPaddingMedium, kPaddingMedium);
    // This stretch and the equal one added after the card share the free height, which centres the
    // card vertically.
    root->addStretch(1);

    containerView_ = new QWidget(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    KitStyles::box(containerView_, {.fillColor = Qt::white, .cornerRadius = kCardCornerRadius});
    auto* card = new QVBoxLayout(containerView_);
    card->setContentsMargins(kPadding, kPadding, kPadding, kPaddingMedium);
    card->setSpacing(kPaddingTiny);

    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    lblTitle_ = new LKLabel(containerView_, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    btnClose_ = new QToolButton(containerView_);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    KitStyles::iconButton(btnClose_);
    btnClose_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), Qt::black));
    btnClose_->setIconSize(QSize(kCloseSize, kCloseSize));
    btnClose_->setCursor(Qt::PointingHandCursor);
    connect(btnClose_, &QToolButton::clicked, this, [this] { dismissView(); });
    top->addWidget(lblTitle_, 1);
    // Top alignment keeps the button in the corner when the title is taller than the button.
    top->addWidget(btnClose_, 0, Qt::AlignTop);
    card->addLayout(top);
    card->addSpacing(kPaddingSmall);

    const LKLabelStyle fieldTitle = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::defaultDetailTextColor());
    const LKLabelStyle fieldValue = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor());
    lblAccountCodeTitle_ = new LKLabel(containerView_, fieldTitle);
    lblAccountCodeTitle_->setObjectName(QStringLiteral("lblAccountCodeTitle"));
    lblAccountCode_ = new LKLabel(containerView_, fieldValue);
    lblAccountCode_->setObjectName(QStringLiteral("lblAccountCode"));
    lblAccountNameTitle_ = new LKLabel(containerView_, fieldTitle);
    lblAccountNameTitle_->setObjectName(QStringLiteral("lblAccountNameTitle"));
    lblAccountName_ = new LKLabel(containerView_, fieldValue);
    lblAccountName_->setObjectName(QStringLiteral("lblAccountName"));
    card->addWidget(lblAccountCodeTitle_);
    card->addWidget(lblAccountCode_);
    card->addSpacing(kPaddingSmall);
    card->addWidget(lblAccountNameTitle_);
    card->addWidget(lblAccountName_);
    root->addWidget(containerView_);
    root->addStretch(1);

    // These are the texts for an account that has a code; setAccountDetailWithCode() replaces the
    // title and clears the two captions when the code is empty.
    lblTitle_->setText(platform::localized("ReportAccountDetail-Title"));
    lblAccountCodeTitle_->setText(platform::localized("ReportAccountDetail-AccountCode"));
    lblAccountNameTitle_->setText(platform::localized("ReportAccountDetail-AccountName"));
    // A tap anywhere, on the card too, closes the popup.
    platform::ui::addTapRecognizer(this, [this] { dismissView(); });
}

// Sets both values first, then lets the code alone decide the card's form. With code "111" and
// name "Cash", both captions and both values show. With an empty code and name "Cash", the title
// changes to the information text, the captions are cleared, and the loop below hides them
// together with the code, leaving the name under the title. The name label is not in that loop, so
// it is never hidden here, even when the name is empty.
void ReportAccountDetailView::setAccountDetailWithCode(const QString& code, const QString& name)
{
    lblAccountCode_->setText(code);
    lblAccountName_->setText(name);
    if (code.isEmpty()) {
        lblTitle_->setText(platform::localized("Common-Information"));
        lblAccountCodeTitle_->clear();
        lblAccountNameTitle_->clear();
    }
    // Empty lines take no room in the card.
    for (LKLabel* label : {lblAccountCodeTitle_, lblAccountCode_, lblAccountNameTitle_})
        label->setVisible(!label->text().isEmpty());
}

// Without a delegate the request is dropped and the card stays as it is.
void ReportAccountDetailView::dismissView()
{
    if (ReportAccountDetailViewDelegate* target = delegate_.get())
        target->accountDetailShouldDismiss();
}

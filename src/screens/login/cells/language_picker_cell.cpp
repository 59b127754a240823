#include "screens/login/cells/language_picker_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCornerRadius = 6;
constexpr int kCheckSide = 24;

}  // namespace

LanguagePickerCell::LanguagePickerCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

void LanguagePickerCell::initialization()
{
    BaseTableViewCell::initialization();
    build();
    platform::ui::Layer::of(contentContainer_)->setCornerRadius(kCornerRadius);
    setChecked(false);
    setupLocalization();
}

// The card on the grouped ground: account number, language badge and check mark on the first
// line, the account's name under them and the balance caption at the bottom.
void LanguagePickerCell::build()
{
    setFixedHeight(recommendedHeight());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);

    contentContainer_ = new QWidget(this);
    contentContainer_->setObjectName(QStringLiteral("contentContainer"));
    platform::ui::setBackgroundColor(contentContainer_, Qt::white);
    outer->addWidget(contentContainer_);
    auto* card = new QVBoxLayout(contentContainer_);
    card->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    card->setSpacing(kPaddingSmall);

    auto* top = new QHBoxLayout;
    lblAccountNumber_ = new LKLabel(contentContainer_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblAccountNumber_->setObjectName(QStringLiteral("lblAccountNumber"));
    lblAccountNumber_->setText(QStringLiteral("1-10100"));
    top->addWidget(lblAccountNumber_);
    top->addStretch(1);
    languageContainer_ = new QWidget(contentContainer_);
    languageContainer_->setObjectName(QStringLiteral("languageContainer"));
    platform::ui::Layer::of(languageContainer_)->setCornerRadius(kCornerRadius * 2);
    auto* badge = new QHBoxLayout(languageContainer_);
    badge->setContentsMargins(kPaddingSmall + 2, 2, kPaddingSmall + 2, 2);
    lblLanguageIdentifier_ = new LKLabel(languageContainer_, LKLabelStyle::forSizeCode(0, LabelWeight::Medium, Qt::white));
    lblLanguageIdentifier_->setObjectName(QStringLiteral("lblLanguageIdentifier"));
    badge->addWidget(lblLanguageIdentifier_);
    top->addWidget(languageContainer_);
    imgSelected_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Checked")),
                                               platform::ui::ImageView::ContentMode::ScaleAspectFit, contentContainer_);
    imgSelected_->setObjectName(QStringLiteral("imgSelected"));
    imgSelected_->setFixedSize(kCheckSide, kCheckSide);
    QSizePolicy keepsItsPlace = imgSelected_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    imgSelected_->setSizePolicy(keepsItsPlace);
    top->addSpacing(kPaddingSmall);
    top->addWidget(imgSelected_);
    card->addLayout(top);

    lblAccountName_ = new LKLabel(contentContainer_, LKLabelStyle::forSizeCode(5, LabelWeight::Bold));
    lblAccountName_->setObjectName(QStringLiteral("lblAccountName"));
    card->addWidget(lblAccountName_);
    card->addStretch(1);
    lblBalanceTitle_ = new LKLabel(contentContainer_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblBalanceTitle_->setObjectName(QStringLiteral("lblBalanceTitle"));
    card->addWidget(lblBalanceTitle_);
}

void LanguagePickerCell::setupLocalization()
{
    lblBalanceTitle_->setText(platform::Localization::shared().localized(QStringLiteral("Common-Balance")));
}

void LanguagePickerCell::configureCellWithAccountNameAndLanguageName(const QString& accountName,
                                                                     const QString& languageName)
{
    lblAccountName_->setText(accountName);
    lblLanguageIdentifier_->setText(languageName);
}

void LanguagePickerCell::setChecked(bool checked)
{
    checked_ = checked;
    platform::ui::setTextColor(lblAccountName_, checked ? UIColorExt::darkGreyColor() : UIColorExt::lightMediumGreyColor());
    imgSelected_->setVisible(checked);
    platform::ui::setBackgroundColor(languageContainer_, checked ? UIColorExt::defaultTableHeaderTextColor()
                                                                 : UIColorExt::lightMediumGreyColor());
    platform::ui::setTextColor(lblLanguageIdentifier_, checked ? QColor(Qt::white) : UIColorExt::lightWhiteColor());
}

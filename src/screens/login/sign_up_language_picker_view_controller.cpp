/*
 * Owns the list of languages and the current choice, and serves both to the picker's view as its
 * data source and delegate. A tap arrives as a row index, is translated into a language
 * identifier, stored, passed to the form and then shown by redrawing the cards.
 */
#include "screens/login/sign_up_language_picker_view_controller.h"

#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "utils/nsdictionary_ext.h"

#include <QVBoxLayout>

SignUpLanguagePickerViewController::SignUpLanguagePickerViewController(QWidget* parent)
    : BaseViewController(parent)
{
    mView_ = BaseView::create<SignUpLanguagePickerView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    const auto entry = [](qint64 type, const char* accountName) {
        return QJsonObject{{QStringLiteral("id"), type},
                           {QStringLiteral("language_name"), EnumUtil::languageNameForLanguageType(type)},
                           {QStringLiteral("account_name"), QString::fromUtf8(accountName)}};
    };
    // The list order is the card order, and it differs from the identifiers: row 0 is language 2
    // and row 1 is language 1. A row index must therefore be translated through "id" before it
    // leaves this class.
    languageData_ = {entry(2, "Piutang"), entry(1, "Account Receivable")};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

void SignUpLanguagePickerViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(platform::Localization::shared().localized(QStringLiteral("SignUp-ChooseLanguage")));
}

void SignUpLanguagePickerViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

qint64 SignUpLanguagePickerViewController::numberOfSupportedLanguages()
{
    return languageData_.size();
}

QString SignUpLanguagePickerViewController::accountNameOfLanguageAtIndex(qint64 index)
{
    // value() gives an empty object for an index outside the list, where operator[] would not
    // allow one.
    return NSDictionaryExt::stringValueForKey(languageData_.value(index), QStringLiteral("account_name")).toString();
}

QString SignUpLanguagePickerViewController::languageNameAtIndex(qint64 index)
{
    return NSDictionaryExt::stringValueForKey(languageData_.value(index), QStringLiteral("language_name")).toString();
}

bool SignUpLanguagePickerViewController::isLanguageSelectedAtIndex(qint64 index)
{
    // The range is checked before operator[] is used. The initial selection 0 matches neither
    // identifier, so no card is ticked until a language is set or tapped.
    return index >= 0 && index < languageData_.size() &&
           NSDictionaryExt::integerValueForKey(languageData_[index], QStringLiteral("id")) == selectedLanguage_;
}

void SignUpLanguagePickerViewController::languageDidSelectAtIndex(qint64 index)
{
    if (index < 0 || index >= languageData_.size())
        return;
    // Stored before the form is told, so a form that reads selectedLanguage() in its callback sees
    // the new value. Tapping row 0 stores 2.
    selectedLanguage_ = NSDictionaryExt::integerValueForKey(languageData_[index], QStringLiteral("id"));
    if (auto* target = delegate())
        target->languageDidSelectWithType(selectedLanguage_);
    // The redraw asks isLanguageSelectedAtIndex again, which moves the tick to the new card.
    mView_->reloadData();
}

#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/weak_delegate.h"
#include "screens/login/sign_up_language_picker_view.h"

#include <QJsonObject>
#include <QList>

// The sign-up form that asks for the language of the new company's chart of accounts.
class SignUpLanguagePickerViewControllerDelegate {
public:
    virtual ~SignUpLanguagePickerViewControllerDelegate() = default;
    // The chosen language identifier (1 English, 2 Bahasa Indonesia).
    virtual void languageDidSelectWithType(qint64 type) = 0;
};

// The language picker of a sign-up form: one card per language (Bahasa Indonesia, then
// English); a tap chooses that language, tells the form and stays open.
class SignUpLanguagePickerViewController : public BaseViewController,
                                           public SignUpLanguagePickerViewDataSource,
                                           public SignUpLanguagePickerViewDelegate {
    Q_OBJECT
public:
    explicit SignUpLanguagePickerViewController(QWidget* parent = nullptr);

    SignUpLanguagePickerView* mView() const { return mView_; }
    qint64 selectedLanguage() const { return selectedLanguage_; }
    const QList<QJsonObject>& languageData() const { return languageData_; }
    SignUpLanguagePickerViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SignUpLanguagePickerViewControllerDelegate* delegate) { delegate_ = delegate; }

    // Marks the current language of the form; the cards show it at their next redraw.
    void setSelectedLanguageType(qint64 type) { selectedLanguage_ = type; }

    // SignUpLanguagePickerViewDataSource / SignUpLanguagePickerViewDelegate
    qint64 numberOfSupportedLanguages() override;
    QString accountNameOfLanguageAtIndex(qint64 index) override;
    QString languageNameAtIndex(qint64 index) override;
    bool isLanguageSelectedAtIndex(qint64 index) override;
    void languageDidSelectAtIndex(qint64 index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    SignUpLanguagePickerView* mView_ = nullptr;
    qint64 selectedLanguage_ = 0;
    QList<QJsonObject> languageData_;
    platform::ui::WeakDelegate<SignUpLanguagePickerViewControllerDelegate> delegate_;
};

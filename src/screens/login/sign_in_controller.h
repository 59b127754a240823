#pragma once

#include "components/base_view_controller.h"
#include "screens/login/login_view_model.h"

#include <QUrl>

#include <memory>

class LKButton;
class LKTextField;
class QToolButton;

// Signing in with an e-mail address and a password, without the sign-on page: checks both
// fields (a toast names what is missing or wrong), calls LoginViewModel::signIn and on success
// opens the signed-in shell over this screen with the fields emptied. The forgot-password
// button opens the service's page in the in-app browser, in the app's language.
class SignInController : public BaseViewController {
    Q_OBJECT
public:
    explicit SignInController(QWidget* parent = nullptr);
    ~SignInController() override;

    void setViewModel(std::unique_ptr<LoginViewModel> viewModel);

    LKTextField* txtEmail() const { return txtEmail_; }
    LKTextField* txtPassword() const { return txtPassword_; }
    QToolButton* btnPasswordVisible() const { return btnPasswordVisible_; }
    // The name of the picture on `btnPasswordVisible`.
    QString passwordVisibleImageName() const { return passwordVisibleImageName_; }
    LKButton* btnForgotPassword() const { return btnForgotPassword_; }
    LKButton* btnSignIn() const { return btnSignIn_; }

    void signInAction();
    void passwordVisibleAction();
    void forgotPasswordAction();
    void cleanFormField();

    // The forgot-password page of the app's language ("id": the Indonesian one, else English).
    static QUrl forgotPasswordUrl();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUI();
    void localization();
    void layoutForm();
    void showPasswordVisibleImage(const QString& name);

    std::unique_ptr<LoginViewModel> loginVM_;
    QWidget* form_ = nullptr;
    LKTextField* txtEmail_ = nullptr;
    LKTextField* txtPassword_ = nullptr;
    QToolButton* btnPasswordVisible_ = nullptr;
    QString passwordVisibleImageName_;
    LKButton* btnForgotPassword_ = nullptr;
    LKButton* btnSignIn_ = nullptr;
};

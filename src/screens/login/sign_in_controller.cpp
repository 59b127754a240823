/*
 * Builds the sign-in form in code, checks what was typed and runs the sign-in request. viewDidLoad
 * creates the controls in localization, then styles, names and connects them in setupUI, which
 * ends with the first layout; later resizes repeat layoutForm. The button and the Return key of
 * the password field both lead to signInAction, which passes the checked texts to the view model.
 * On success the form is emptied and the signed-in shell opens through SignInRoutes; otherwise a
 * toast shows the error and the fields keep their text.
 */
#include "screens/login/sign_in_controller.h"

#include "components/error_presentation.h"
#include "components/lk_button.h"
#include "components/lk_text_field.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/login/sign_in_routes.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "session/user.h"
#include "utils/constants_service.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// The form block: logo, the two fields, the forgot-password link and the sign-in button.
constexpr int kFormHeight = 346;
constexpr int kSideMargin = 24;
constexpr int kEyeSide = 32;

}  // namespace

SignInController::SignInController(QWidget* parent)
    : BaseViewController(parent), loginVM_(std::make_unique<LoginViewModel>())
{
}

SignInController::~SignInController() = default;

// Takes ownership of the replacement. A null one is ignored, so loginVM_ stays set and
// signInAction can use it without a check.
void SignInController::setViewModel(std::unique_ptr<LoginViewModel> viewModel)
{
    if (viewModel)
        loginVM_ = std::move(viewModel);
}

void SignInController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Must come before setupUI, which uses the form and controls created here.
    localization();
    setupUI();
}

void SignInController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Repeated at each appearance because the bar belongs to the navigation controller, and
    // another screen on it, such as the language picker, may have shown it.
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

// Creates the form and its controls along with their texts, so it is a building step that runs
// once, not a way to refresh the texts.
void SignInController::localization()
{
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("form"));
    txtEmail_ = LKTextField::initWithLabelText(platform::localized("Common-Email", "Common"), platform::localized("Common-Email", "Common"), Qt::AlignLeft,
                                               Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase, false, false);
    txtPassword_ = LKTextField::initWithLabelText(platform::localized("Common-Password", "Common"), platform::localized("Common-Password", "Common"),
                                                  Qt::AlignLeft, Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData,
                                                  false, false);
    btnSignIn_ = LKButton::initWithTitle(platform::localized("Common-SignIn", "Common"), UIColorExt::lightOrangeColor(), Qt::white,
                                         [this] { signInAction(); });
    btnForgotPassword_ = LKButton::initWithTitle(platform::localized("SignIn-ForgotPassword", "Common"), Qt::transparent,
                                                 UIColorExt::dodgerBlueColor(), [this] { forgotPasswordAction(); });
}

void SignInController::setupUI()
{
    platform::ui::setBackgroundColor(this, Qt::white);

    auto* logo = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("img_logo_lekora")),
                                             platform::ui::ImageView::ContentMode::ScaleAspectFit, form_);
    logo->setObjectName(QStringLiteral("logo"));

    for (LKTextField* field : {txtEmail_, txtPassword_}) {
        // Placing the field in the form also gives it an owner: Qt deletes it together with form_.
        field->setParent(form_);
        // The palette is copied, changed in one role and set back, so the field keeps its other
        // colours.
        QPalette palette = field->textField()->palette();
        palette.setColor(QPalette::PlaceholderText, UIColorExt::mediumGreyColor());
        field->textField()->setPalette(palette);
        platform::ui::setBackgroundColor(field->separator(), UIColorExt::mediumGreyColor());
    }
    txtEmail_->setObjectName(QStringLiteral("input_email"));
    txtEmail_->textField()->setAccessibleName(QStringLiteral("input_email"));
    txtPassword_->setObjectName(QStringLiteral("input_password"));
    txtPassword_->textField()->setAccessibleName(QStringLiteral("input_password"));
    // The password starts hidden, in step with the "PasswordVisibilityOff" picture set below.
    txtPassword_->textField()->setEchoMode(QLineEdit::Password);

    btnPasswordVisible_ = new QToolButton(form_);
    btnPasswordVisible_->setObjectName(QStringLiteral("btnPasswordVisible"));
    btnPasswordVisible_->setAutoRaise(true);
    btnPasswordVisible_->setIconSize(QSize(24, 24));
    showPasswordVisibleImage(QStringLiteral("PasswordVisibilityOff"));
    connect(btnPasswordVisible_, &QToolButton::clicked, this, [this] { passwordVisibleAction(); });

    btnForgotPassword_->setParent(form_);
    btnForgotPassword_->setObjectName(QStringLiteral("btnForgotPassword"));
    btnSignIn_->setParent(form_);
    btnSignIn_->setObjectName(QStringLiteral("btnSignIn"));
    connect(txtPassword_->textField(), &QLineEdit::returnPressed, this, [this] { signInAction(); });
    // Places the controls now, since a resize that came before they existed was skipped by
    // layoutForm.
    layoutForm();
}

void SignInController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    layoutForm();
}

void SignInController::layoutForm()
{
    // A resize event can arrive before viewDidLoad has created the controls.
    if (!form_ || !btnSignIn_)
        return;
    const int width = std::max(this->width(), 1);
    // Centres the form on the screen's height, not the widget's. A screen 800 high gives (800 -
    // 346) / 2 = 227; one 300 high would give -23, which is raised to 0 so that the logo stays
    // visible.
    const int top = std::max(0, (platform::Screen::main().height() - kFormHeight) / 2);
    form_->setGeometry(0, top, width, kFormHeight);
    // At a width of 375 this is 375 - 48 = 327. The lower bound of 1 keeps a very narrow widget
    // from producing a negative width.
    const int inner = std::max(width - 2 * kSideMargin, 1);
    if (auto* logo = form_->findChild<platform::ui::ImageView*>(QStringLiteral("logo")))
        logo->setGeometry(kSideMargin, 0, inner, 56);
    const int fieldHeight = txtEmail_->sizeHint().height();
    txtEmail_->setGeometry(kSideMargin, 88, inner, fieldHeight);
    // Leaves room for the eye button beside the field. At a width of 375 the field is 291 wide and
    // ends at 315, and the button starts at 319, a gap of 4.
    txtPassword_->setGeometry(kSideMargin, 88 + fieldHeight + 16, inner - kEyeSide - 4, fieldHeight);
    // The button's lower edge lies 8 above that of the field, and its right edge is on the side
    // margin.
    btnPasswordVisible_->setGeometry(width - kSideMargin - kEyeSide,
                                     txtPassword_->y() + fieldHeight - kEyeSide - 8, kEyeSide, kEyeSide);
    const int linkTop = txtPassword_->y() + fieldHeight + 8;
    btnForgotPassword_->setGeometry(width - kSideMargin - 180, linkTop, 180, 32);
    // Measured from the bottom of the form (346 - 48 = 298), so a taller field moves the link but
    // not this button.
    btnSignIn_->setGeometry(kSideMargin, kFormHeight - 48, inner, 48);
}

void SignInController::signInAction()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    const QString email = txtEmail_->textField()->text();
    // The checks stop at the first failure: a malformed e-mail with an empty password shows only
    // the e-mail toast. Nothing is sent until all three have passed.
    if (email.isEmpty()) {
        showToastWithMessage(platform::localized("SignIn-FillCredential", "Common"));
        return;
    }
    if (!StringExt::isValidEmail(email)) {
        showToastWithMessage(platform::localized("SignIn-ValidEmail", "Common"));
        return;
    }
    const QString password = txtPassword_->textField()->text();
    if (password.isEmpty()) {
        showToastWithMessage(platform::localized("SignIn-FillCredential", "Common"));
        return;
    }
    setLoadingVisibleWithTitle(true, platform::localized("Common-Authenticating", "Common"));
    loginVM_->signIn(email, password,
                     platform::ui::guarded(this, [this](const std::shared_ptr<User>& user,
                                                        const std::optional<platform::Error>& error) {
                         // Comes first on both outcomes, so neither the shell nor a toast appears
                         // while the loading display is still up.
                         setLoadingVisible(false);
                         // Success is decided by the user being present, not by the error being
                         // absent.
                         if (user) {
                             // Emptied before the shell covers this screen, so the password does
                             // not stay in the field underneath.
                             cleanFormField();
                             // The analytics get the new user before the "SIGN_IN" event is logged
                             // below.
                             AnalyticsHelper::updateUserAnalyticsInfo(user);
                             SignInRoutes::openSignedInShell(this);
                             AnalyticsHelper::logEventWithMessage(QStringLiteral("SIGN_IN"));
                             return;
                         }
                         showToastWithMessage(error ? ErrorPresentation::shownText(error->localizedDescription()) : QString());
                     }));
}

void SignInController::passwordVisibleAction()
{
    QLineEdit* field = txtPassword_->textField();
    // The echo mode itself is the state, so no separate flag can drift from it. shownNow tells
    // what this tap leads to: a hidden password gives true, then Normal mode and the "On" picture.
    const bool shownNow = field->echoMode() == QLineEdit::Password;
    field->setEchoMode(shownNow ? QLineEdit::Normal : QLineEdit::Password);
    showPasswordVisibleImage(shownNow ? QStringLiteral("PasswordVisibilityOn") : QStringLiteral("PasswordVisibilityOff"));
}

void SignInController::showPasswordVisibleImage(const QString& name)
{
    // Kept because the name cannot be read back from the icon; passwordVisibleImageName() returns
    // it.
    passwordVisibleImageName_ = name;
    btnPasswordVisible_->setIcon(UIImageExt::imageNamed(name));
}

QUrl SignInController::forgotPasswordUrl()
{
    // Only the exact code "id" selects the Indonesian page; every other value gets the English
    // one.
    return QUrl(Helper::getPreferredLanguage() == QLatin1String("id") ? Constants::Endpoint::forgotPassProductionID()
                                                                       : Constants::Endpoint::forgotPassProductionEN());
}

void SignInController::forgotPasswordAction()
{
    // The service's page alone, without the browser's address bar.
    SignInRoutes::openBrowser(this, forgotPasswordUrl(), true);
}

void SignInController::cleanFormField()
{
    txtEmail_->setText(QString(QLatin1String("")));
    txtPassword_->setText(QString(QLatin1String("")));
}

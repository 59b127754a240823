#include "screens/shell/start_up_controller.h"

#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/window.h"
#include "screens/company/company_view_model.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/login/login_view_model.h"
#include "screens/shell/router.h"
#include "screens/shell/version_view_model.h"
#include "services/helper.h"
#include "session/user.h"
#include "session/company.h"
#include "session/user_default_util.h"
#include "utils/uiimage_ext.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QVBoxLayout>

#include <utility>

namespace {

StartUpController::UrlOpener& urlOpener()
{
    static StartUpController::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

bool isOfflineError(int code)
{
    return platform::Error::kindOf(code) != platform::ErrorKind::Other;
}

}  // namespace

StartUpController::StartUpController(QWidget* parent)
    : BaseViewController(parent)
    , viewModel_(std::make_unique<LoginViewModel>())
    , companyViewModel_(std::make_unique<CompanyViewModel>())
    , versionViewModel_(std::make_unique<VersionViewModel>())
{
    setObjectName(QStringLiteral("StartUpController"));
    // A forced update never lets the start go on: its alert is back when the app is.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && forcedLink_ && !updateAlert_)
            showForcedUpdate(*forcedLink_);
    });
}

StartUpController::~StartUpController() = default;

void StartUpController::setViewModel(std::unique_ptr<LoginViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

void StartUpController::setCompanyViewModel(std::unique_ptr<CompanyViewModel> companyViewModel)
{
    companyViewModel_ = std::move(companyViewModel);
}

void StartUpController::setVersionViewModel(std::unique_ptr<VersionViewModel> versionViewModel)
{
    versionViewModel_ = std::move(versionViewModel);
}

void StartUpController::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void StartUpController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupUI();
    checkVersion();
    setViewVisible(!fromWalkthrough_);
}

void StartUpController::setupUI()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 0, 48, 0);
    layout->addStretch(1);
    icon_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("img_logo_lekora")),
                                        platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    icon_->setObjectName(QStringLiteral("icon"));
    icon_->setFixedHeight(72);
    layout->addWidget(icon_);
    layout->addStretch(1);
}

void StartUpController::setViewVisible(bool visible)
{
    if (icon_)
        icon_->setVisible(visible);
}

void StartUpController::checkVersion()
{
    // The request goes out once the window has painted its first screen (at once when it has):
    // a launch shows its first picture without waiting for the network to be set up. A window
    // that does not paint (one started minimised) still starts, a moment later.
    platform::ui::Window* window = platform::ui::Window::windowFor(this);
    if (!window) {
        requestVersion();
        return;
    }
    versionPending_ = true;
    const auto sendOnce = platform::ui::guarded(this, [this] {
        if (std::exchange(versionPending_, false))
            requestVersion();
    });
    window->afterFirstPaint(sendOnce);
    platform::MainQueue::after(kVersionCheckUnpaintedDelayMs, this, sendOnce);
}

void StartUpController::requestVersion()
{
    sendVersionRequest();
    // While the check is out, the next step's first read: the signed-in user, whose first read
    // opens the local store.
    User::defaultUser();
}

void StartUpController::sendVersionRequest()
{
    versionViewModel_->getLatestVersion(platform::ui::guarded(
        this, [this](qint64 minimum, qint64 current, const std::optional<QString>& link,
                     const std::optional<platform::Error>& error) {
            if (error) {
                authenticate();
                return;
            }
            const qint64 installed = VersionViewModel::wholeNumber(QJsonValue(Helper::getAppVersion()));
            if (installed < minimum) {
                forcedLink_ = link;
                showForcedUpdate(link);
                return;
            }
            if (installed < current) {
                updateAlert_ = showAlertWithTitle(
                    platform::localized("Version-Title", "Common"), platform::localized("Version-Message", "Common"), QImage(), platform::localized("Common-Update", "Common"),
                    [this, link] {
                        // Without a link that opens, the update is left and the start goes on.
                        if (!navigateToLekoraAppStore(link))
                            authenticate();
                    },
                    platform::localized("Common-Ignore", "Common"), [this] { authenticate(); });
                return;
            }
            authenticate();
        }));
}

void StartUpController::showForcedUpdate(const std::optional<QString>& link)
{
    updateAlert_ = showAlertWithTitle(platform::localized("Version-Title", "Common"), platform::localized("Version-Message", "Common"), QImage(),
                                      platform::localized("Common-Update", "Common"),
                                      [this, link] {
                                          navigateToLekoraAppStore(link);
                                          // The update stays forced: the alert stays too.
                                          showForcedUpdate(link);
                                      },
                                      QString(), {});
}

bool StartUpController::navigateToLekoraAppStore(const std::optional<QString>& link)
{
    if (!link || link->isEmpty())
        return false;
    const QUrl url(*link, QUrl::StrictMode);
    // Only a secure web address leaves the app.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return false;
    return urlOpener() && urlOpener()(url);
}

void StartUpController::authenticate()
{
    const auto user = User::defaultUser();
    // A sign-in answer without a company leaves a company record without an identifier.
    if (!user || !user->selectedCompany || user->selectedCompany->ID <= 0) {
        // A user without a selected company has nothing to switch to: signing in again gives one.
        Router::gotoLoginSSO(this);
        return;
    }
    viewModel_->postUserInfo(*user, {});
    resetCompanyWithID(user->selectedCompany->ID);
}

void StartUpController::resetCompanyWithID(qint64 companyID)
{
    companyViewModel_->switchCompany(
        companyID, platform::ui::guarded(this, [this, companyID](const std::shared_ptr<User>& user,
                                                                 const std::optional<platform::Error>& error) {
            if (user || (error && isOfflineError(error->code))) {
                // The dashboard's request goes out now, the last of the start's, and is out while
                // the dashboard's screens are built; the dashboard takes its answer.
                const DashboardViewModel::Ahead dashboardRequest;
                Router::gotoContainerDashboard(this);
                return;
            }
            if (!error) {
                // Neither a user nor an error: nobody to open the shell for.
                Router::gotoLoginSSO(this);
                return;
            }
            showAlertWithTitle(platform::localized("Common-Warning", "Common"), error->localizedDescription(), QImage(),
                               platform::localized("Logout-Title", "Common"), [this] { logout(); }, platform::localized("Common-Retry", "Common"),
                               [this, companyID] { resetCompanyWithID(companyID); });
        }));
}

void StartUpController::logout()
{
    viewModel_->signOut(platform::ui::guarded(this, [this](const std::optional<platform::Error>& error) {
        if (error) {
            // Signed out here when the service could not be told: the same local state as a
            // sign-out the service confirmed.
            if (const auto user = User::defaultUser())
                user->unsubscribeLekoraPayNotification();
            User::clearUser();
            UserDefaultUtil::removeUserDefault();
        }
        authenticate();
    }));
}

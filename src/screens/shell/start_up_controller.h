#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/alert_controller.h"
#include "session/credential_util.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class CompanyViewModel;
class LoginViewModel;
class VersionViewModel;
namespace platform::ui {
class ImageView;
}

// The window's root on every launch once the walkthrough has been seen: the logo on a white page
// while it checks the installed build against the service's version record (asked once the
// window has painted), then the session:
// without a stored user (or with one whose company is missing) it presents the single-sign-on
// page, with one it posts the usage record, switches the service to the user's selected company
// and presents the signed-in shell. The pages it presents cover it; it stays underneath until
// the window gets a new root.
class StartUpController : public BaseViewController, public StartUpScreenInput {
    Q_OBJECT
    Q_INTERFACES(StartUpScreenInput)
    Q_PROPERTY(bool fromWalkthrough READ fromWalkthrough WRITE setFromWalkthrough)
public:
    // Opens a link outside the app; false when it could not be opened.
    using UrlOpener = std::function<bool(const QUrl& url)>;

    explicit StartUpController(QWidget* parent = nullptr);
    ~StartUpController() override;

    // Set before the view loads: true after a walkthrough (a plain white page without the logo).
    bool fromWalkthrough() const { return fromWalkthrough_; }
    void setFromWalkthrough(bool value) override { fromWalkthrough_ = value; }

    // For tests, before the view loads.
    void setViewModel(std::unique_ptr<LoginViewModel> viewModel);
    void setCompanyViewModel(std::unique_ptr<CompanyViewModel> companyViewModel);
    void setVersionViewModel(std::unique_ptr<VersionViewModel> versionViewModel);
    // The desktop's link opener by default.
    static void setUrlOpener(UrlOpener opener);

    // The update alert on screen, if any.
    platform::ui::AlertController* updateAlert() const { return updateAlert_; }

protected:
    void viewDidLoad() override;

private:
    void checkVersion();
    // The version request, and what the next step needs made ready while it is out.
    void requestVersion();
    // The version request and the decision on its answer.
    void sendVersionRequest();
    void showForcedUpdate(const std::optional<QString>& link);
    void authenticate();
    void resetCompanyWithID(qint64 companyID);
    void logout();
    // Opens the link when it is a valid https address; false otherwise.
    bool navigateToLekoraAppStore(const std::optional<QString>& link);
    void setViewVisible(bool visible);
    void setupUI();

    std::unique_ptr<LoginViewModel> viewModel_;
    std::unique_ptr<CompanyViewModel> companyViewModel_;
    std::unique_ptr<VersionViewModel> versionViewModel_;
    bool fromWalkthrough_ = false;
    // The version check waits for the first paint, or this long for a window that does not paint.
    static constexpr int kVersionCheckUnpaintedDelayMs = 1000;
    bool versionPending_ = false;
    platform::ui::ImageView* icon_ = nullptr;
    QPointer<platform::ui::AlertController> updateAlert_;
    // The forced update's link while the update is forced: its alert comes back whenever it is gone.
    std::optional<std::optional<QString>> forcedLink_;
};

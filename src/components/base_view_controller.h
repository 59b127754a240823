#pragma once

#include "components/error_presentation.h"
#include "components/lk_loading_view.h"
#include "platform/ui/view_controller.h"

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace platform {
struct Error;
}
namespace platform::ui {
class AlertController;
}
class BaseScreenView;
class LKNotificationQueue;
class LKNotificationView;
class TransAttachment;

// The base of the app's screens: one shared way to show the navigation-bar logo, the loading
// overlay, alerts, queued success and failure banners, toasts, the message that fits a failed
// request, and to log analytics events tagged with the selected company.
class BaseViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit BaseViewController(QWidget* parent = nullptr);
    ~BaseViewController() override;

    // The logo in the middle of the navigation bar (the section roots' title); one at most.
    void setupNavigationBarLogo();
    void removeNavigationBarLogo();
    // Dismisses this screen, animated (the action of a close button).
    void dismissController();

    // The loading overlay, made on first use and kept. A title given stays for later showings.
    LKLoadingView* loadingView() const { return loadingView_; }
    void setLoadingVisible(bool visible);
    void setLoadingVisibleWithTitle(bool visible, const QString& title);

    // Alerts, OK standing for the text of "Common-OK". A null title or message is left out; the
    // image is accepted and not shown. Each handler runs after its button was tapped.
    void showAlertWithTitle(const QString& title);
    void showAlertWithMessage(const QString& message);
    void showAlertWithTitle(const QString& title, Handler handler);
    void showAlertWithTitle(const QString& title, const QString& message);
    void showAlertWithTitle(const QString& title, const QString& message, Handler handler);
    void showAlertWithTitle(const QString& title, const QString& message, const QImage& image, Handler handler);
    void showAlertWithTitle(const QString& title, const QString& message, const QImage& image,
                            const QString& actionTitle, Handler handler);
    void showWarningAlertWithMessage(const QString& message, Handler handler = {});
    void showSuccessAlertWithMessage(const QString& message, Handler handler = {});
    // "Common-Warning" with the message, a line break and "Message-Retry" ("Message-Retry" alone
    // for a null message); "Common-Cancel" closes, "Common-Retry" runs the handler.
    void showRetryAlertWithMessage(const QString& message, Handler handler);
    // The general alert: the negative button on the left, the positive one on the right, each
    // left out when its title is empty.
    platform::ui::AlertController* showAlertWithTitle(const QString& title, const QString& message,
                                                      const QImage& image, const QString& positiveActionTitle,
                                                      Handler positiveHandler, const QString& negativeActionTitle,
                                                      Handler negativeHandler);

    // Success and failure banners, one at a time in the order asked, over the topmost screen.
    void showSuccessNotificationWithMessage(const QString& message);
    void showFailedNotificationWithMessage(const QString& message);
    // The banners asked for and not yet gone, the one on screen first.
    QList<LKNotificationView*> arrNotification() const;

    // A toast at the bottom of this screen for 2 seconds.
    void showToastWithMessage(const QString& message);

    // The one way a screen tells of a failed request, by the error's kind and where the screen
    // shows it (see ErrorPresentation): no connection the failure banner "NoConnection-Detail"
    // (the no-connection view in a view), a time-out the retry alert whose "Common-Retry" runs
    // `retry`, anything else a toast with the error's text (a banner, or the error view with
    // Retry in a view that shows nothing yet). `retry` never runs unless the user asks.
    // Failures of the older request layer come with their code: `error.withCode(code)`.
    void showErrorMessage(const platform::Error& error, Handler retry,
                          const ErrorPresentation& presentation = ErrorPresentation::toast());
    // The same for a failure of the older request layer, which comes with its code (the HTTP
    // status, or -1009, -1005, -1001 or 0 of the transport); the handler retries a time-out (and
    // a no-connection view's try-again).
    void showCorrespondingErrorMessageWithError(const platform::Error& error, int code, Handler handlerForTimeout = {},
                                                const ErrorPresentation& presentation = ErrorPresentation::toast());

    // A screen-view event with {"company": the selected company's name}; nothing while nobody is
    // signed in or no company is selected.
    void setContentView(const QString& name);
    // The event with the attributes and "company" (the selected company's name, in place of the
    // caller's); "company" is left out when there is no name to give.
    void setCustomEventWithName(const QString& name, const QVariantMap& attributes = {});

    // Opens web pages in the in-app browser over `presenter`; the browser installs it at start.
    using WebPageOpener =
        std::function<void(platform::ui::ViewController* presenter, const QUrl& url, bool hideAddressBar)>;
    static void setWebPageOpener(WebPageOpener opener);
    // Opens `url` in the in-app browser over this screen (nothing while no browser is installed).
    void openWebPage(const QUrl& url, bool hideAddressBar = false);
    // Opens the attachment's download address in the in-app browser, without the address line.
    virtual void shouldSelectAttachment(const std::shared_ptr<TransAttachment>& attachment);

protected:
    // Every screen but the few that keep it takes the bar's logo away when it loads.
    void viewDidLoad() override;

private:
    LKNotificationQueue* notificationQueue();

    QPointer<LKLoadingView> loadingView_;
    QPointer<LKNotificationQueue> notifications_;
};

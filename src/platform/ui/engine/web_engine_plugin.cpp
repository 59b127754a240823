// The browser engine's module: a plugin loaded by WebEngineModule the first time a web page is
// made. It alone links Qt WebEngine; the app's side reaches it only through WebEngineMaker.
#include "platform/ui/web_engine_module.h"

#include <QObject>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

namespace {

using platform::ui::WebEnginePage;
using platform::ui::WebView;

// Hands each navigation to the app's decider.
class DecidingPage : public QWebEnginePage {
public:
    DecidingPage(QWebEngineProfile* profile, std::shared_ptr<const WebEnginePage::Callbacks> callbacks, QObject* parent)
        : QWebEnginePage(profile, parent), callbacks_(std::move(callbacks))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        WebView::NavigationType kind = WebView::NavigationType::Other;
        if (type == NavigationTypeLinkClicked)
            kind = WebView::NavigationType::LinkClicked;
        else if (type == NavigationTypeFormSubmitted)
            kind = WebView::NavigationType::FormSubmitted;
        else if (type == NavigationTypeRedirect)
            kind = WebView::NavigationType::Redirect;
        return !callbacks_->decideRequest
               || callbacks_->decideRequest(url, isMainFrame ? url : this->url(), kind, isMainFrame);
    }

private:
    std::shared_ptr<const WebEnginePage::Callbacks> callbacks_;
};

WebView::LoadEvent loadEvent(const QWebEngineLoadingInfo& info)
{
    WebView::LoadEvent event;
    event.url = info.url();
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        event.status = WebView::LoadEvent::Status::Started;
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        event.status = WebView::LoadEvent::Status::Succeeded;
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        event.status = WebView::LoadEvent::Status::Stopped;
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus: {
        event.status = WebView::LoadEvent::Status::Failed;
        event.errorCode = info.errorCode();
        event.errorString = info.errorString();
        const auto domain = info.errorDomain();
        event.httpFailure =
            domain == QWebEngineLoadingInfo::HttpStatusCodeDomain || domain == QWebEngineLoadingInfo::HttpErrorDomain;
        break;
    }
    }
    return event;
}

// One page: the engine's view with a page whose off-the-record profile belongs to the page (a
// profile outlives its pages: the page's own teardown runs before its children go).
class EnginePage : public QWebEngineView, public WebEnginePage {
public:
    EnginePage(QWidget* parent, Callbacks callbacks)
        : QWebEngineView(parent), callbacks_(std::make_shared<Callbacks>(std::move(callbacks)))
    {
        // No storage name: an off-the-record profile, gone with the page.
        profile_ = new QWebEngineProfile;
        auto* page = new DecidingPage(profile_, callbacks_, this);
        profile_->setParent(page);
        setPage(page);
        // A local file never reads other files (the app's preferences and keys lie beside the
        // documents); it is shown, and that is all.
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        const std::shared_ptr<const Callbacks> to = callbacks_;
        connect(this, &QWebEngineView::loadStarted, this, [to] {
            if (to->loadStarted)
                to->loadStarted();
        });
        connect(this, &QWebEngineView::loadFinished, this, [to](bool ok) {
            if (to->loadFinished)
                to->loadFinished(ok);
        });
        connect(this, &QWebEngineView::titleChanged, this, [to](const QString& title) {
            if (to->titleChanged)
                to->titleChanged(title);
        });
        connect(page, &QWebEnginePage::loadingChanged, this, [to](const QWebEngineLoadingInfo& info) {
            if (to->loadingChanged)
                to->loadingChanged(loadEvent(info));
        });
    }

    ~EnginePage() override
    {
        // The page's last events reach nobody, and every navigation from here on is refused.
        *callbacks_ = {};
        callbacks_->decideRequest = [](const QUrl&, const QUrl&, WebView::NavigationType, bool) { return false; };
    }

    QWidget* widget() const override { return const_cast<EnginePage*>(this); }
    QColor backgroundColor() const override { return page()->backgroundColor(); }
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    void loadIgnoringCachedData(const QUrl& url) override
    {
        // The engine's cache passes over its copy of a request that asks for none.
        QWebEngineHttpRequest request(url);
        request.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
        request.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
        QWebEngineView::load(request);
    }
    void stop() override { QWebEngineView::stop(); }
    void clearWebData() override
    {
        profile_->cookieStore()->deleteAllCookies();
        profile_->clearHttpCache();
        profile_->clearAllVisitedLinks();
    }
    void setJavaScriptEnabled(bool enabled) override
    {
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
    }
    void setPdfViewerEnabled(bool enabled) override
    {
        // The engine shows PDF documents through its viewer plug-in.
        settings()->setAttribute(QWebEngineSettings::PluginsEnabled, enabled);
        settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, enabled);
    }
    void setErrorPageEnabled(bool enabled) override
    {
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, enabled);
    }
    void reload() override { QWebEngineView::reload(); }
    void back() override { QWebEngineView::back(); }
    void forward() override { QWebEngineView::forward(); }
    bool canGoBack() const override { return history()->canGoBack(); }
    bool canGoForward() const override { return history()->canGoForward(); }
    QString title() const override { return QWebEngineView::title(); }
    void askHasContent(std::function<void(bool hasContent)> answer) override
    {
        // Run in the app's own world: it runs with the page's scripts switched off, and nothing the
        // page defines can change what it finds.
        static const QString script = QStringLiteral(
            "(function () {"
            "  var body = document.body;"
            "  if (!body) return false;"
            "  if ((body.innerText || '').trim().length > 0) return true;"
            "  return body.querySelector('img, svg, canvas, video, iframe, object, embed, input, button, select,"
            " textarea') !== null;"
            "})()");
        // The engine also answers while the page is being deleted, with no value: that answer is
        // dropped.
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                              [answer = std::move(answer)](const QVariant& result) {
                                  if (result.isValid() && answer)
                                      answer(result.toBool());
                              });
    }

private:
    std::shared_ptr<Callbacks> callbacks_;
    QWebEngineProfile* profile_ = nullptr;
};

}  // namespace

class WebEnginePlugin : public QObject, public platform::ui::WebEngineMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEKORA_WEB_ENGINE_MAKER_IID)
    Q_INTERFACES(platform::ui::WebEngineMaker)
public:
    WebEnginePage* makePage(QWidget* parent, WebEnginePage::Callbacks callbacks) override
    {
        return new EnginePage(parent, std::move(callbacks));
    }
};

#include "web_engine_plugin.moc"

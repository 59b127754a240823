#include "platform/ui/web_engine_view.h"

#include "platform/ui/activity_indicator.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"

#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform::ui {

namespace {

// Hands each navigation to the view.
class DecidingPage : public QWebEnginePage {
public:
    DecidingPage(QWebEngineProfile* profile, WebEngineView* owner, QObject* parent)
        : QWebEnginePage(profile, parent), owner_(owner)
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
        return owner_->decideRequest(url, isMainFrame ? url : this->url(), kind, isMainFrame);
    }

private:
    WebEngineView* owner_;
};

}  // namespace

WebEngineView::WebEngineView(QWidget* parent) : WebView(parent)
{
    // No storage name: an off-the-record profile, gone with the view.
    profile_ = new QWebEngineProfile(this);
    view_ = new QWebEngineView(this);
    // The page belongs to the view, which goes before the profile.
    view_->setPage(new DecidingPage(profile_, this, view_));
    // A local file never reads other files (the app's preferences and keys lie beside the
    // documents); it is shown, and that is all.
    view_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QWebEngineView::loadStarted, this, &WebView::loadStarted);
    connect(view_, &QWebEngineView::loadFinished, this, &WebView::loadFinished);

    cover_ = new QWidget(this);
    cover_->setObjectName(QStringLiteral("webCover"));
    setBackgroundColor(cover_, view_->page()->backgroundColor());
    pin(cover_, fillParent());
    auto* spinner = new ActivityIndicator(cover_);
    spinner->setObjectName(QStringLiteral("webCoverSpinner"));
    pin(spinner, centred(fillParent(), spinner->sizeHint()));
    spinner->startAnimating();
    cover_->raise();
    connect(view_, &QWebEngineView::loadFinished, cover_, [this] {
        if (auto* spinner = cover_->findChild<ActivityIndicator*>())
            spinner->stopAnimating();
        cover_->hide();
    });
    connect(view_, &QWebEngineView::titleChanged, this, &WebView::titleChanged);
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        LoadEvent event;
        event.url = info.url();
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            event.status = LoadEvent::Status::Started;
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            event.status = LoadEvent::Status::Succeeded;
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            event.status = LoadEvent::Status::Stopped;
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus: {
            event.status = LoadEvent::Status::Failed;
            event.errorCode = info.errorCode();
            event.errorString = info.errorString();
            const auto domain = info.errorDomain();
            event.httpFailure =
                domain == QWebEngineLoadingInfo::HttpStatusCodeDomain || domain == QWebEngineLoadingInfo::HttpErrorDomain;
            break;
        }
        }
        Q_EMIT loadingChanged(event);
    });
}

WebEngineView::~WebEngineView()
{
    // The view and its page go before the profile.
    delete view_;
}

void WebEngineView::load(const QUrl& url)
{
    view_->load(url);
}

void WebEngineView::stop()
{
    view_->stop();
}

void WebEngineView::clearWebData()
{
    profile_->cookieStore()->deleteAllCookies();
    profile_->clearHttpCache();
    profile_->clearAllVisitedLinks();
}

void WebEngineView::setJavaScriptEnabled(bool enabled)
{
    view_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

void WebEngineView::setPdfViewerEnabled(bool enabled)
{
    // The engine shows PDF documents through its viewer plug-in.
    view_->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, enabled);
    view_->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, enabled);
}

void WebEngineView::setErrorPageEnabled(bool enabled)
{
    view_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, enabled);
}

void WebEngineView::reload()
{
    view_->reload();
}

void WebEngineView::back()
{
    view_->back();
}

void WebEngineView::forward()
{
    view_->forward();
}

bool WebEngineView::canGoBack() const
{
    return view_->history()->canGoBack();
}

bool WebEngineView::canGoForward() const
{
    return view_->history()->canGoForward();
}

QString WebEngineView::title() const
{
    return view_->title();
}

void WebEngineView::install()
{
    WebView::setMaker([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
}

}  // namespace platform::ui

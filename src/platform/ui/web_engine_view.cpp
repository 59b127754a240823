#include "platform/ui/web_engine_view.h"

#include "platform/ui/activity_indicator.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"

#include <QVBoxLayout>
#include <QWebEngineCookieStore>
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
}

WebEngineView::~WebEngineView()
{
    // The view and its page go before the profile.
    delete view_;
}

bool WebEngineView::decideRequest(const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame) const
{
    if (requestDecider_)
        return requestDecider_(url, mainDocument, type, mainFrame);
    return mainFrame ? decideNavigation(url, type) : decideFrameNavigation(url, type);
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

void WebEngineView::install()
{
    WebView::setMaker([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
}

}  // namespace platform::ui

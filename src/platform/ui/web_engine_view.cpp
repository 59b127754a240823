#include "platform/ui/web_engine_view.h"

#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace platform::ui {

namespace {

// Hands each main-frame navigation to the view's decider.
class DecidingPage : public QWebEnginePage {
public:
    DecidingPage(QWebEngineProfile* profile, WebView* owner) : QWebEnginePage(profile, owner), owner_(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        WebView::NavigationType kind = WebView::NavigationType::Other;
        if (type == NavigationTypeLinkClicked)
            kind = WebView::NavigationType::LinkClicked;
        else if (type == NavigationTypeFormSubmitted)
            kind = WebView::NavigationType::FormSubmitted;
        else if (type == NavigationTypeRedirect)
            kind = WebView::NavigationType::Redirect;
        return owner_->decideNavigation(url, kind);
    }

private:
    WebView* owner_;
};

}  // namespace

WebEngineView::WebEngineView(QWidget* parent) : WebView(parent)
{
    // No storage name: an off-the-record profile, gone with the view.
    profile_ = new QWebEngineProfile(this);
    view_ = new QWebEngineView(this);
    view_->setPage(new DecidingPage(profile_, this));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
}

WebEngineView::~WebEngineView()
{
    // The page goes before its profile.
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

void WebEngineView::install()
{
    WebView::setMaker([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
}

}  // namespace platform::ui

#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace platform::ui {

// A web page view. The engine behind it is installed at start (`setMaker`); without one, `make`
// gives nothing and a screen that needs a page shows none. Every navigation of the main frame
// asks the decider first, and every navigation of the page's other frames the frame decider; a
// navigation its decider refuses is not loaded.
class WebView : public QWidget {
    Q_OBJECT
public:
    enum class NavigationType { LinkClicked, FormSubmitted, Redirect, Other };
    using Decider = std::function<bool(const QUrl& url, NavigationType type)>;
    using Maker = std::function<WebView*(QWidget* parent)>;

    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    virtual void stop() = 0;
    // Removes every cookie and the cached data of the view's own profile; returns at once.
    virtual void clearWebData() = 0;
    // Whether pages may run scripts (on unless switched off before the load).
    virtual void setJavaScriptEnabled(bool enabled) { Q_UNUSED(enabled); }
    // Whether PDF documents show in the engine's own viewer (off unless switched on).
    virtual void setPdfViewerEnabled(bool enabled) { Q_UNUSED(enabled); }

    void setNavigationDecider(Decider decider) { decider_ = std::move(decider); }
    // What the decider says (true without one).
    bool decideNavigation(const QUrl& url, NavigationType type) const { return !decider_ || decider_(url, type); }
    // The decider of the other frames' navigations (frames inside the page).
    void setFrameNavigationDecider(Decider decider) { frameDecider_ = std::move(decider); }
    // What the frame decider says (true without one).
    bool decideFrameNavigation(const QUrl& url, NavigationType type) const
    {
        return !frameDecider_ || frameDecider_(url, type);
    }

    static void setMaker(Maker maker);
    static WebView* make(QWidget* parent);

Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);

private:
    Decider decider_;
    Decider frameDecider_;
};

}  // namespace platform::ui

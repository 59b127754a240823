#pragma once

#include <QString>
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
    // Asked for every navigation of every frame; `mainDocument` is the address of the page the
    // frame belongs to (the address itself for the main frame).
    using RequestDecider =
        std::function<bool(const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame)>;

    // One step of a load of the main frame.
    struct LoadEvent {
        enum class Status { Started, Succeeded, Stopped, Failed };
        Status status = Status::Started;
        QUrl url;
        // A failure's code and text, and whether it is the server's answer (an HTTP status)
        // rather than a load that failed before anything arrived.
        int errorCode = 0;
        QString errorString;
        bool httpFailure = false;
    };

    // How a page is asked for: whether the locally cached copy is passed over (the page comes
    // again from its server), and after how many milliseconds a load that has not ended is given
    // up (0: never).
    struct RequestPolicy {
        bool ignoresCachedData = false;
        int timeoutMs = 0;
    };

    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    // Loads `url` by `policy`. A load still under way at its time-out is stopped: it ends as a
    // stopped load does, after a failed load event with the time-out's code (-1001).
    void loadRequest(const QUrl& url, const RequestPolicy& policy);
    virtual void stop() = 0;
    // Removes every cookie and the cached data of the view's own profile; returns at once.
    virtual void clearWebData() = 0;
    // Whether pages may run scripts (on unless switched off before the load).
    virtual void setJavaScriptEnabled(bool enabled) { Q_UNUSED(enabled); }
    // Whether PDF documents show in the engine's own viewer (off unless switched on).
    virtual void setPdfViewerEnabled(bool enabled) { Q_UNUSED(enabled); }
    // Whether a failed load shows the engine's own error page (on unless switched off).
    virtual void setErrorPageEnabled(bool enabled) { Q_UNUSED(enabled); }

    // The page's history and title.
    virtual void reload() {}
    virtual void back() {}
    virtual void forward() {}
    virtual bool canGoBack() const { return false; }
    virtual bool canGoForward() const { return false; }
    virtual QString title() const { return QString(); }
    // Asks whether the page shown shows anything (text, or an element that draws); `answer` runs
    // later, at most once, and never once the view is gone. A view without an engine never answers.
    virtual void askHasContent(std::function<void(bool hasContent)> answer) { Q_UNUSED(answer); }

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
    // Takes over from the navigation deciders: with one set, it alone answers every frame's
    // navigations (without one, the decider answers the main frame's and the frame decider the
    // other frames').
    void setRequestDecider(RequestDecider decider) { requestDecider_ = std::move(decider); }
    bool decideRequest(const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame) const;

    static void setMaker(Maker maker);
    static WebView* make(QWidget* parent);

protected:
    // Loads `url` without the locally cached copy; a view without a cache loads it as `load` does.
    virtual void loadIgnoringCachedData(const QUrl& url) { load(url); }

Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    void loadingChanged(const platform::ui::WebView::LoadEvent& event);
    void titleChanged(const QString& title);

private:
    // The request loadRequest made last, and whether it has ended.
    quint64 request_ = 0;
    bool requestEnded_ = true;
    Decider decider_;
    Decider frameDecider_;
    RequestDecider requestDecider_;
};

}  // namespace platform::ui

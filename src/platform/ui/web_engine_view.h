#pragma once

#include "platform/ui/web_view.h"

class QWebEngineProfile;
class QWebEngineView;

namespace platform::ui {

// The web page view on Qt WebEngine, with a profile of its own that keeps nothing on disk. A
// local file shown in it never reads other local files.
// Built apart from the core (it alone links WebEngine); `install` makes it the WebView maker.
// The one wrapper of the engine: the sign-on page and the in-app browser both show pages in it.
// Until its first page has loaded, a cover in the page's background colour with a spinner lies
// over the engine, which paints black before its first frame.
class WebEngineView : public WebView {
    Q_OBJECT
public:
    // Asked for every navigation of every frame; `mainDocument` is the address of the page the
    // frame belongs to (the address itself for the main frame).
    using RequestDecider =
        std::function<bool(const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame)>;

    explicit WebEngineView(QWidget* parent = nullptr);
    ~WebEngineView() override;

    void load(const QUrl& url) override;
    void stop() override;
    void clearWebData() override;
    void setJavaScriptEnabled(bool enabled) override;
    void setPdfViewerEnabled(bool enabled) override;

    // Takes over from the navigation deciders: with one set, it alone answers every frame's
    // navigations (without one, the decider answers the main frame's and the frame decider the
    // other frames').
    void setRequestDecider(RequestDecider decider) { requestDecider_ = std::move(decider); }
    bool decideRequest(const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame) const;

    QWebEngineView* engineView() const { return view_; }
    // The cover over the engine until the first page has loaded (hidden from then on).
    QWidget* cover() const { return cover_; }

    static void install();

private:
    QWebEngineProfile* profile_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QWidget* cover_ = nullptr;
    RequestDecider requestDecider_;
};

}  // namespace platform::ui

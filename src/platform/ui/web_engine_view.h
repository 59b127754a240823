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
    explicit WebEngineView(QWidget* parent = nullptr);
    ~WebEngineView() override;

    void load(const QUrl& url) override;
    void stop() override;
    void clearWebData() override;
    void setJavaScriptEnabled(bool enabled) override;
    void setPdfViewerEnabled(bool enabled) override;
    void setErrorPageEnabled(bool enabled) override;
    void reload() override;
    void back() override;
    void forward() override;
    bool canGoBack() const override;
    bool canGoForward() const override;
    QString title() const override;

    QWebEngineView* engineView() const { return view_; }
    // The cover over the engine until the first page has loaded (hidden from then on).
    QWidget* cover() const { return cover_; }

    static void install();

private:
    QWebEngineProfile* profile_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QWidget* cover_ = nullptr;
};

}  // namespace platform::ui

#pragma once

#include "platform/ui/web_view.h"

namespace platform::ui {

class WebEngineMaker;
class WebEnginePage;

// The web page view on the browser engine, with a profile of its own that keeps nothing on disk. A
// local file shown in it never reads other local files.
// The engine lives in a module of its own (WebEngineModule), loaded when the first view is made;
// `install` makes this view the WebView maker. The one wrapper of the engine: the sign-on page
// and the in-app browser both show pages in it.
// Until its first page has loaded, a cover in the page's background colour with a spinner lies
// over the engine, which paints black before its first frame.
// Without the module the view says that web pages cannot be shown and why, and each load stops
// at once (loadFinished(false)), so a screen's own failure message and spinners behave as for a
// page that did not load.
class WebEngineView : public WebView {
    Q_OBJECT
public:
    // A view on the module beside the executable (loaded now if it is not yet).
    explicit WebEngineView(QWidget* parent = nullptr);
    // A view on `maker`; without one, the view shows `missing` (why there is no engine).
    WebEngineView(WebEngineMaker* maker, const QString& missing, QWidget* parent = nullptr);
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
    void askHasContent(std::function<void(bool hasContent)> answer) override;

    // The engine's own view (a QWebEngineView; null without the module).
    QWidget* engineView() const;
    // The cover over the engine until the first page has loaded (hidden from then on).
    QWidget* cover() const { return cover_; }
    // The message shown in place of the page when there is no engine (null with one).
    QWidget* missingMessage() const { return missing_; }

    static void install();

protected:
    void loadIgnoringCachedData(const QUrl& url) override;

private:
    void stopWithoutEngine(const QUrl& url);

    WebEnginePage* page_ = nullptr;
    QWidget* cover_ = nullptr;
    QWidget* missing_ = nullptr;
};

}  // namespace platform::ui

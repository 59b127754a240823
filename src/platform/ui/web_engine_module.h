#pragma once

#include "platform/ui/web_view.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace platform::ui {

// One page of the browser engine, made by the engine module: its widget (a child of the parent it
// was made with, deleted with it), driven through plain calls, reporting through the callbacks it
// was made with. Only Qt's own types cross between the app and the module.
class WebEnginePage {
public:
    struct Callbacks {
        std::function<void()> loadStarted;
        std::function<void(bool ok)> loadFinished;
        std::function<void(const WebView::LoadEvent& event)> loadingChanged;
        std::function<void(const QString& title)> titleChanged;
        // Answers whether a navigation of a frame may go on (see WebView::decideRequest).
        std::function<bool(const QUrl& url, const QUrl& mainDocument, WebView::NavigationType type, bool mainFrame)>
            decideRequest;
    };

    virtual ~WebEnginePage() = default;

    // The engine's own view (a QWebEngineView), for the tests that drive the page's content.
    virtual QWidget* widget() const = 0;
    virtual QColor backgroundColor() const = 0;
    virtual void load(const QUrl& url) = 0;
    // Loads `url` from its server, passing over any copy the page's cache holds.
    virtual void loadIgnoringCachedData(const QUrl& url) = 0;
    virtual void stop() = 0;
    virtual void clearWebData() = 0;
    virtual void setJavaScriptEnabled(bool enabled) = 0;
    virtual void setPdfViewerEnabled(bool enabled) = 0;
    virtual void setErrorPageEnabled(bool enabled) = 0;
    virtual void reload() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual QString title() const = 0;
    // Asks the page shown whether its document shows anything (text, or an image or another
    // element that draws), whatever scripts the page itself may run. `answer` runs later on the
    // main thread, at most once; never when the page goes first or cannot tell.
    virtual void askHasContent(std::function<void(bool hasContent)> answer) = 0;
};

// What the engine module (a plugin beside the app) offers: it makes pages.
class WebEngineMaker {
public:
    virtual ~WebEngineMaker() = default;
    // A page with a profile of its own that keeps nothing on disk, as a child of `parent`.
    virtual WebEnginePage* makePage(QWidget* parent, WebEnginePage::Callbacks callbacks) = 0;
};

// The engine module, loaded from beside the app's executable the first time a page is made, so
// that a launch that shows no web page never loads the engine. Loaded once per process.
class WebEngineModule {
public:
    // The module's maker, loaded on the first call; null when the module could not be loaded
    // (`error()` says why).
    static WebEngineMaker* maker();
    // Why the module could not be loaded (empty while it loaded, or before the first try).
    static QString error();
    // Where the module is looked for: beside the running executable.
    static QString path();
    // Whether the module has been loaded in this process (loading nothing).
    static bool isLoaded();
    // Loads the module from `file` (no caching): its maker, or null with `error` saying why.
    static WebEngineMaker* loadFrom(const QString& file, QString* error);

    // The engine's switches for the switches `given` (QTWEBENGINE_CHROMIUM_FLAGS): those, and
    // "--disable-gpu" unless they name a GPU switch of their own. The app's pages (the sign-on
    // page, the help and policy sites, documents) need no GPU, and on a display without GL
    // acceleration the engine's GPU context fails and says so on the console at every start.
    static QByteArray engineSwitches(const QByteArray& given);
    // Readies the engine's start before the module loads, once per process: its switches, and
    // Qt's dump of the engine's start-up settings ("Init Parameters", category
    // "qt.webenginecontext" at info level) kept off the console; QT_LOGGING_RULES may still ask
    // for it, and the engine's warnings and errors still show.
    static void prepareEngineStart();
};

}  // namespace platform::ui

#define LEKORA_WEB_ENGINE_MAKER_IID "lekora.platform.ui.WebEngineMaker/3"
Q_DECLARE_INTERFACE(platform::ui::WebEngineMaker, LEKORA_WEB_ENGINE_MAKER_IID)

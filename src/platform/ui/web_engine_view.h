#pragma once

#include "platform/ui/web_view.h"

class QWebEngineProfile;
class QWebEngineView;

namespace platform::ui {

// The web page view on Qt WebEngine, with a profile of its own that keeps nothing on disk.
// Built apart from the core (it alone links WebEngine); `install` makes it the WebView maker.
class WebEngineView : public WebView {
    Q_OBJECT
public:
    explicit WebEngineView(QWidget* parent = nullptr);
    ~WebEngineView() override;

    void load(const QUrl& url) override;
    void stop() override;
    void clearWebData() override;

    QWebEngineView* engineView() const { return view_; }

    static void install();

private:
    QWebEngineProfile* profile_ = nullptr;
    QWebEngineView* view_ = nullptr;
};

}  // namespace platform::ui

#include "platform/ui/web_view.h"

namespace platform::ui {

namespace {

WebView::Maker& makerSlot()
{
    static WebView::Maker maker;
    return maker;
}

}  // namespace

bool WebView::decideRequest(const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame) const
{
    if (requestDecider_)
        return requestDecider_(url, mainDocument, type, mainFrame);
    return mainFrame ? decideNavigation(url, type) : decideFrameNavigation(url, type);
}

void WebView::setMaker(Maker maker)
{
    makerSlot() = std::move(maker);
}

WebView* WebView::make(QWidget* parent)
{
    return makerSlot() ? makerSlot()(parent) : nullptr;
}

}  // namespace platform::ui

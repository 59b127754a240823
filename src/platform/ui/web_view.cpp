#include "platform/ui/web_view.h"

namespace platform::ui {

namespace {

WebView::Maker& makerSlot()
{
    static WebView::Maker maker;
    return maker;
}

}  // namespace

void WebView::setMaker(Maker maker)
{
    makerSlot() = std::move(maker);
}

WebView* WebView::make(QWidget* parent)
{
    return makerSlot() ? makerSlot()(parent) : nullptr;
}

}  // namespace platform::ui

#include "platform/ui/web_view.h"

#include "platform/error.h"
#include "platform/main_queue.h"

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

void WebView::loadRequest(const QUrl& url, const RequestPolicy& policy)
{
    const quint64 request = ++request_;
    requestEnded_ = false;
    connect(
        this, &WebView::loadFinished, this,
        [this, request] {
            if (request == request_)
                requestEnded_ = true;
        },
        Qt::SingleShotConnection);
    if (policy.ignoresCachedData)
        loadIgnoringCachedData(url);
    else
        load(url);
    if (policy.timeoutMs <= 0)
        return;
    MainQueue::after(policy.timeoutMs, this, [this, request, url] {
        if (request != request_ || requestEnded_)
            return;
        LoadEvent event;
        event.status = LoadEvent::Status::Failed;
        event.url = url;
        event.errorCode = NetworkErrorCode::kTimedOut;
        event.errorString = QStringLiteral("The request timed out.");
        Q_EMIT loadingChanged(event);
        stop();
    });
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

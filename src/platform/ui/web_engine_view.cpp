#include "platform/ui/web_engine_view.h"

#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/placement.h"
#include "platform/ui/web_engine_module.h"
#include "platform/ui/widget_colors.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace platform::ui {

WebEngineView::WebEngineView(QWidget* parent)
    : WebEngineView(WebEngineModule::maker(), WebEngineModule::error(), parent)
{
}

WebEngineView::WebEngineView(WebEngineMaker* maker, const QString& missing, QWidget* parent) : WebView(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!maker) {
        auto* message = new QLabel(Localization::shared().localized(QStringLiteral("EmptyTitle-WebPagesCannotBeShown")).arg(missing), this);
        message->setObjectName(QStringLiteral("webEngineMissing"));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setContentsMargins(24, 24, 24, 24);
        setBackgroundColor(message, Qt::white);
        layout->addWidget(message);
        missing_ = message;
        return;
    }

    WebEnginePage::Callbacks callbacks;
    QPointer<WebEngineView> self(this);
    callbacks.loadStarted = [self] {
        if (self)
            Q_EMIT self->loadStarted();
    };
    callbacks.loadFinished = [self](bool ok) {
        if (!self)
            return;
        Q_EMIT self->loadFinished(ok);
        if (!self)
            return;
        if (auto* spinner = self->cover_->findChild<ActivityIndicator*>())
            spinner->stopAnimating();
        self->cover_->hide();
    };
    callbacks.loadingChanged = [self](const LoadEvent& event) {
        if (self)
            Q_EMIT self->loadingChanged(event);
    };
    callbacks.titleChanged = [self](const QString& title) {
        if (self)
            Q_EMIT self->titleChanged(title);
    };
    callbacks.decideRequest = [self](const QUrl& url, const QUrl& mainDocument, NavigationType type, bool mainFrame) {
        return self && self->decideRequest(url, mainDocument, type, mainFrame);
    };
    page_ = maker->makePage(this, std::move(callbacks));
    layout->addWidget(page_->widget());

    cover_ = new QWidget(this);
    cover_->setObjectName(QStringLiteral("webCover"));
    setBackgroundColor(cover_, page_->backgroundColor());
    pin(cover_, fillParent());
    auto* spinner = new ActivityIndicator(cover_);
    spinner->setObjectName(QStringLiteral("webCoverSpinner"));
    pin(spinner, centred(fillParent(), spinner->sizeHint()));
    spinner->startAnimating();
    cover_->raise();
}

WebEngineView::~WebEngineView()
{
    // The page (and its profile) goes while this view is still whole: its last events find the
    // view gone and do nothing.
    if (page_) {
        QWidget* engine = page_->widget();
        page_ = nullptr;
        delete engine;
    }
}

void WebEngineView::stopWithoutEngine(const QUrl& url)
{
    // As a load that stopped at once, after the caller has returned.
    QPointer<WebEngineView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, url] {
            if (!self)
                return;
            Q_EMIT self->loadStarted();
            LoadEvent event;
            event.url = url;
            Q_EMIT self->loadingChanged(event);
            event.status = LoadEvent::Status::Stopped;
            Q_EMIT self->loadingChanged(event);
            Q_EMIT self->loadFinished(false);
        },
        Qt::QueuedConnection);
}

void WebEngineView::load(const QUrl& url)
{
    if (page_)
        page_->load(url);
    else
        stopWithoutEngine(url);
}

void WebEngineView::loadIgnoringCachedData(const QUrl& url)
{
    if (page_)
        page_->loadIgnoringCachedData(url);
    else
        stopWithoutEngine(url);
}

void WebEngineView::stop()
{
    if (page_)
        page_->stop();
}

void WebEngineView::clearWebData()
{
    if (page_)
        page_->clearWebData();
}

void WebEngineView::setJavaScriptEnabled(bool enabled)
{
    if (page_)
        page_->setJavaScriptEnabled(enabled);
}

void WebEngineView::setPdfViewerEnabled(bool enabled)
{
    if (page_)
        page_->setPdfViewerEnabled(enabled);
}

void WebEngineView::setErrorPageEnabled(bool enabled)
{
    if (page_)
        page_->setErrorPageEnabled(enabled);
}

void WebEngineView::reload()
{
    if (page_)
        page_->reload();
}

void WebEngineView::back()
{
    if (page_)
        page_->back();
}

void WebEngineView::forward()
{
    if (page_)
        page_->forward();
}

bool WebEngineView::canGoBack() const
{
    return page_ && page_->canGoBack();
}

bool WebEngineView::canGoForward() const
{
    return page_ && page_->canGoForward();
}

QString WebEngineView::title() const
{
    return page_ ? page_->title() : QString();
}

void WebEngineView::askHasContent(std::function<void(bool hasContent)> answer)
{
    if (!page_)
        return;
    QPointer<WebEngineView> self(this);
    page_->askHasContent([self, answer = std::move(answer)](bool hasContent) {
        if (self && self->page_ && answer)
            answer(hasContent);
    });
}

QWidget* WebEngineView::engineView() const
{
    return page_ ? page_->widget() : nullptr;
}

void WebEngineView::install()
{
    WebView::setMaker([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
}

}  // namespace platform::ui

/*
 * Covers a web page with a message panel when a load brings nothing to see, and takes the panel
 * away when the next load starts. The constructor builds the widgets and listens to the page's
 * load events. A start event raises the load counter and hides the panel; an HTTP failure makes
 * the view ask the page whether it has content, and the panel appears only if the answer is no.
 * Failures without `httpFailure` are passed over here, so for those the panel appears only through
 * a direct call to `showFailure`.
 */
#include "components/web/web_page_failure_view.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/web_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

WebPageFailureView::WebPageFailureView(platform::ui::WebView* page, QWidget* parent, Retry retry)
    : QWidget(parent), page_(page), onRetry_(std::move(retry))
{
    setObjectName(QStringLiteral("failureView"));
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(16);
    column->addStretch(1);
    auto* title = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                             Qt::AlignHCenter));
    title->setObjectName(QStringLiteral("lblFailureTitle"));
    title->setText(platform::localized(QStringLiteral("WebView-CannotOpen")));
    column->addWidget(title);
    message_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                          Qt::AlignHCenter));
    message_->setObjectName(QStringLiteral("lblFailure"));
    column->addWidget(message_);
    // The address is copied because the callback receives a reference, and a `showFailure` call
    // made inside it would overwrite `failed_`. Hiding comes first so that a failure shown during
    // the callback stays on screen.
    retry_ = LKButton::initWithTitle(platform::localized(QStringLiteral("Common-Retry")), UIColorExt::blueColor(), [this] {
        const QUrl url = failed_;
        hideFailure();
        if (onRetry_)
            onRetry_(url);
    });
    retry_->setObjectName(QStringLiteral("btnRetry"));
    column->addWidget(retry_, 0, Qt::AlignHCenter);
    column->addStretch(2);
    hide();

    // Without a page the panel does not follow loads, but `showFailure` still works.
    if (!page_)
        return;
    using LoadEvent = platform::ui::WebView::LoadEvent;
    connect(page_, &platform::ui::WebView::loadingChanged, this, [this](const LoadEvent& event) {
        if (event.status == LoadEvent::Status::Started) {
            ++load_;
            hideFailure();
        } else if (event.status == LoadEvent::Status::Failed && event.httpFailure) {
            answeredWithError(event.url);
        }
    });
}

// The engine reports an error answer the same whether it brought a page or nothing: the page
// shown says which.
void WebPageFailureView::answeredWithError(const QUrl& url)
{
    // The answer may come after another load has begun: if load 3 asked and load 4 has started, 3
    // no longer equals `load_` and the answer is dropped.
    const quint64 load = load_;
    // The callback may run after this widget is gone, so `self` is tested before `load_` is read
    // through it.
    QPointer<WebPageFailureView> self(this);
    page_->askHasContent([self, load, url](bool hasContent) {
        if (self && !hasContent && load == self->load_)
            self->showFailure(platform::localized(QStringLiteral("WebView-LoadFailed")), url);
    });
}

void WebPageFailureView::showFailure(const QString& message, const QUrl& url)
{
    failed_ = url;
    message_->setText(message);
    retry_->setVisible(!url.isEmpty());
    // The page can be destroyed before the panel, which leaves `page_` null; the panel is then
    // shown without being pinned.
    if (page_)
        platform::ui::pin(this, platform::ui::fillWidget(page_), page_);
    show();
    raise();
}

void WebPageFailureView::hideFailure()
{
    hide();
}

#include "platform/ui/web_progress_view.h"

#include "platform/main_queue.h"
#include "platform/ui/animation.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace platform::ui {

WebProgressView::WebProgressView(QWidget* parent, const QColor& barColor)
    : QWidget(parent)
    , barColor_(barColor)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("progressView"));
    Animation::setOpacity(this, 0.0);
}

void WebProgressView::setProgress(float progress, bool animated)
{
    progress = std::clamp(progress, 0.0f, 1.0f);
    const bool growing = progress > progress_;
    progress_ = progress;
    const int generation = ++generation_;
    const double from = growing ? shown_ : 0.0;
    const double to = progress;
    if (!growing) {
        shown_ = to;
        update();
    }
    Animation::setOpacity(this, 1.0);
    QPointer<WebProgressView> self(this);
    auto finished = [self, generation] {
        if (!self || self->generation_ != generation || self->progress_ < 1.0f)
            return;
        MainQueue::after(kFadeDelayMs, [self, generation] {
            if (self && self->generation_ == generation)
                Animation::fade(self, 0.0, kFadeMs);
        });
    };
    Animation::animate(
        this, "webProgress", animated && growing ? kGrowMs : 0,
        [self, from, to](double t) {
            if (!self)
                return;
            self->shown_ = from + (to - from) * t;
            self->update();
        },
        finished);
}

void WebProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width() * shown_, height()), barColor_);
}

}  // namespace platform::ui

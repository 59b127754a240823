#include "platform/ui/animation.h"

#include "platform/main_queue.h"

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace platform::ui {

namespace {

// The clock frames are timed by: the queue's virtual clock in its manual mode, else real time.
qint64 clockNow()
{
    if (MainQueue::isManual())
        return MainQueue::now();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

QByteArray generationKey(const char* kind)
{
    return QByteArrayLiteral("_platform_animation_") + kind;
}

int& runningCount()
{
    static int count = 0;
    return count;
}

// One animation under way: it lives while its next frame is queued.
struct Run {
    Run() { ++runningCount(); }
    ~Run() { --runningCount(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    QPointer<QObject> target;
    QByteArray key;
    int generation = 0;
    qint64 start = 0;
    int ms = 0;
    std::function<void(double)> step;
    std::function<void()> completion;
    QEasingCurve curve;
};

void scheduleFrame(const std::shared_ptr<Run>& run);

void frame(const std::shared_ptr<Run>& run)
{
    if (run->target.isNull() || run->target->property(run->key.constData()).toInt() != run->generation)
        return;
    const qint64 elapsed = clockNow() - run->start;
    const double t = run->ms <= 0 ? 1.0 : std::clamp(double(elapsed) / run->ms, 0.0, 1.0);
    run->step(run->curve.valueForProgress(t));
    if (t < 1.0) {
        scheduleFrame(run);
        return;
    }
    if (run->completion)
        run->completion();
}

void scheduleFrame(const std::shared_ptr<Run>& run)
{
    const qint64 remaining = run->ms - (clockNow() - run->start);
    const int delay = int(std::clamp<qint64>(remaining, 0, Animation::kFrameMs));
    MainQueue::after(delay, run->target.data(), [run] { frame(run); });
}

QGraphicsOpacityEffect* opacityEffect(QWidget* widget, bool create)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect && create) {
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(1.0);
        widget->setGraphicsEffect(effect);
    }
    return effect;
}

}  // namespace

void Animation::animate(QObject* target, const char* kind, int ms, std::function<void(double)> step,
                        std::function<void()> completion, QEasingCurve::Type curve)
{
    if (!target || !step)
        return;
    auto run = std::make_shared<Run>();
    run->target = target;
    run->key = generationKey(kind);
    run->generation = target->property(run->key.constData()).toInt() + 1;
    target->setProperty(run->key.constData(), run->generation);
    run->start = clockNow();
    run->ms = std::max(ms, 0);
    run->step = std::move(step);
    run->completion = std::move(completion);
    run->curve = QEasingCurve(curve);
    scheduleFrame(run);
}

int Animation::running()
{
    return runningCount();
}

qint64 Animation::now()
{
    return clockNow();
}

void Animation::fade(QWidget* widget, double opacity, int ms, std::function<void()> completion)
{
    if (!widget)
        return;
    const double from = Animation::opacity(widget);
    const double to = std::clamp(opacity, 0.0, 1.0);
    QPointer<QWidget> guard(widget);
    animate(
        widget, "fade", ms,
        [guard, from, to](double p) {
            if (!guard)
                return;
            opacityEffect(guard, true)->setOpacity(from + (to - from) * p);
            // The window repaints the faded widget without the parts its opaque children cover
            // (a list, a filled row), and those children are not repainted on their own: they
            // would keep the frame they were first drawn in (nearly transparent, as the fade
            // starts). Each frame repaints them at the new opacity.
            for (QWidget* child : guard->findChildren<QWidget*>())
                child->update();
        },
        std::move(completion));
}

void Animation::slide(QWidget* widget, const QPoint& to, int ms, std::function<void()> completion)
{
    if (!widget)
        return;
    const QPoint from = widget->pos();
    QPointer<QWidget> guard(widget);
    animate(
        widget, "slide", ms,
        [guard, from, to](double p) {
            if (guard)
                guard->move(from + QPoint(qRound((to.x() - from.x()) * p), qRound((to.y() - from.y()) * p)));
        },
        std::move(completion));
}

void Animation::reframe(QWidget* widget, const QRect& to, int ms, std::function<void()> completion)
{
    if (!widget)
        return;
    const QRect from = widget->geometry();
    QPointer<QWidget> guard(widget);
    animate(
        widget, "reframe", ms,
        [guard, from, to](double p) {
            const auto mix = [p](int a, int b) { return a + qRound((b - a) * p); };
            if (guard)
                guard->setGeometry(mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
                                   mix(from.height(), to.height()));
        },
        std::move(completion));
}

double Animation::opacity(const QWidget* widget)
{
    if (!widget)
        return 0.0;
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

namespace {
// Ends the running animation of `kind` on `target`: its next frame finds itself outdated.
void endRunning(QObject* target, const char* kind)
{
    const QByteArray key = generationKey(kind);
    target->setProperty(key.constData(), target->property(key.constData()).toInt() + 1);
}
}  // namespace

void Animation::setOpacity(QWidget* widget, double opacity)
{
    if (!widget)
        return;
    // A running fade would overwrite the value at its next frame: setting it ends that fade.
    endRunning(widget, "fade");
    opacityEffect(widget, true)->setOpacity(std::clamp(opacity, 0.0, 1.0));
}

void Animation::setPosition(QWidget* widget, const QPoint& to)
{
    if (!widget)
        return;
    endRunning(widget, "slide");
    widget->move(to);
}

}  // namespace platform::ui

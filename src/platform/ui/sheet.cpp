/*
 * Slides a panel up from the bottom of its host over a dimming backdrop, and lets it be dragged,
 * resized and closed. The panel's place is one offset: how far its bottom edge lies above the
 * sheet's, negative when below. Opening, settling, closing, the built-in drag and height changes
 * all go through reframe(), which animates offset and height together and then runs the waiting
 * completions; place() turns the current values into geometry. Once closing has begun, drags,
 * backdrop taps and further closes are ignored until open() is called again.
 */
#include "platform/ui/sheet.h"

#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "platform/ui/panel_drag.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/widget_colors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace platform::ui {

// A rest offset of -10 keeps the panel's lowest 10 pixels under the host's bottom edge, here and
// in the other styles that use it.
SheetStyle SheetStyle::amount(int hiddenOffset, int closeDistance, int upperMargin, int returnMs)
{
    SheetStyle style;
    style.restOffset = -10;
    style.hiddenOffset = hiddenOffset;
    style.openMs = 500;
    style.drag.closeDistance = closeDistance;
    style.drag.upperMargin = upperMargin;
    style.drag.returnMs = returnMs;
    return style;
}

SheetStyle SheetStyle::editor(int returnMs)
{
    SheetStyle style;
    style.restOffset = -10;
    style.hiddenOffset = -260;
    style.openMs = 500;
    style.cornerRadius = 12;
    style.roundTopCorners = true;
    style.drag.closeDistance = 170;
    style.drag.upperMargin = 240;
    style.drag.returnMs = returnMs;
    return style;
}

SheetStyle SheetStyle::pullUp()
{
    SheetStyle style;
    style.cornerRadius = 12;
    style.drag.closeLine = 150;
    style.drag.topLimit = 20;
    return style;
}

SheetStyle SheetStyle::accountPicker()
{
    SheetStyle style;
    style.cornerRadius = 12;
    style.roundTopCorners = true;
    style.drag.closeFraction = 1.0 / 3.0;
    style.drag.closeMs = 300;
    style.drag.topLimit = 20;
    return style;
}

SheetStyle SheetStyle::contactPopup()
{
    SheetStyle style;
    style.restOffset = -10;
    style.openMs = 500;
    style.cornerRadius = 12;
    style.drag.closeDistance = 240;
    style.drag.upperMargin = 330;
    style.drag.returnMs = 400;
    return style;
}

SheetStyle SheetStyle::documentContact()
{
    SheetStyle style = contactPopup();
    style.drag.springMs = 400;
    return style;
}

SheetStyle SheetStyle::list()
{
    SheetStyle style;
    style.backdropColor = QColor(0xAA, 0xAA, 0xAA);
    style.backdropAlpha = 0.5;
    style.dimWithSlide = true;
    style.drag.draggable = false;
    return style;
}

SheetStyle SheetStyle::picker(int openMs, int sheetHeight)
{
    SheetStyle style;
    style.backdropColor = QColor(0, 0, 0, 0x4D);
    style.backdropAlpha = 1.0;
    style.dimWithSlide = true;
    // For a panel as high as `sheetHeight`, this hides it a full height below the edge: with 260
    // the offset is -520 and the top lies 260 under the host's bottom.
    style.hiddenOffset = -2 * sheetHeight;
    style.openMs = openMs;
    style.drag.draggable = false;
    return style;
}

SheetStyle SheetStyle::survey()
{
    SheetStyle style;
    style.openMs = 500;
    style.curve = QEasingCurve::OutCubic;  // a spring damped to 0.9 settles without overshoot
    style.cornerRadius = 16;
    style.roundTopCorners = true;
    style.drag.closeFraction = 0.5;
    style.drag.closeMs = 700;
    style.drag.springMs = 400;
    style.drag.returnMs = 400;
    return style;
}

Sheet::Sheet(QWidget* host, const SheetStyle& style, QWidget* panel)
    : QWidget(host)
    , style_(style)
    , restOffset_(style.restOffset)
{
    setObjectName(QStringLiteral("sheet"));
    backdrop_ = new QWidget(this);
    setBackgroundColor(backdrop_, style_.backdropColor);
    Animation::setOpacity(backdrop_, 0);
    addTapRecognizer(backdrop_, [this] {
        if (!closing_ && backdropTap_)
            backdropTap_();
    });

    panel_ = panel ? panel : new QWidget(this);
    if (panel) {
        panel_->setParent(this);
        // setParent() hides a widget, so a panel passed in has to be shown again.
        panel_->show();
    }
    if (style_.roundTopCorners)
        setBackgroundColor(panel_, QColor());  // painted with its corners cut, see eventFilter
    else
        setBackgroundColor(panel_, Qt::white);
    if (style_.cornerRadius > 0 && !style_.roundTopCorners)
        Layer::of(panel_)->setCornerRadius(style_.cornerRadius);
    QPointer<Sheet> self(this);
    PanelDrag::follow(panel_, [self](double translation, bool ended) {
        if (!self || self->closing_)
            return;
        // A drag handler replaces drag() entirely, including its closing rules and the
        // `dragEnabled_` check.
        if (self->dragHandler_)
            self->dragHandler_(translation, ended);
        else
            self->drag(translation, ended);
    });
    // A panel sized by its content follows the content's height.
    panel_->installEventFilter(this);
    pin(this, fillParent());
    offset_ = hiddenOffset();
    place();
}

// A fixed height of 0 or more wins; a negative one means the panel is as high as its content asks.
int Sheet::panelHeight() const
{
    if (fixedHeight_ >= 0)
        return fixedHeight_;
    return std::max(panel_->sizeHint().height(), panel_->minimumSizeHint().height());
}

// Without a hidden offset in the style, the panel goes down by its own height, so its top just
// meets the host's bottom edge.
int Sheet::hiddenOffset() const
{
    return style_.hiddenOffset ? *style_.hiddenOffset : -panelHeight();
}

// Before the sheet has been given a height, the screen's stands in for it.
int Sheet::hostHeight() const
{
    return height() > 0 ? height() : Screen::main().height();
}

// With a host of 800, a panel of 300 and a rest offset of -10 the top rests at 510.
int Sheet::restingTop() const
{
    return qRound(hostHeight() - panelHeight() - restOffset_);
}

// Where the panel is heading, not where it is: during an animation this already gives the final
// top.
int Sheet::targetTop() const
{
    return qRound(hostHeight() - panelHeight() - (parked_ ? hiddenOffset() : targetOffset_));
}

void Sheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

bool Sheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel_ && event->type() == QEvent::Paint && style_.roundTopCorners) {
        // Under the panel's own painting: white, its top corners cut round.
        const qreal r = style_.cornerRadius;
        QPainterPath path;
        // The shape reaches one radius below the panel, so its lower curves fall outside and are
        // clipped: with a height of 300 and a radius of 12 it ends at 312, and the bottom corners
        // stay square.
        path.addRoundedRect(QRectF(panel_->rect()).adjusted(0, 0, 0, r), r, r);
        QPainter painter(panel_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::white);
    }
    // Left alone while a height animation runs: `heightNow_` is then 0 or more, and each step
    // measures the content anew anyway.
    if (watched == panel_ && event->type() == QEvent::LayoutRequest && fixedHeight_ < 0 && heightNow_ < 0)
        place();
    return QWidget::eventFilter(watched, event);
}

void Sheet::place()
{
    // A parked panel is put back at its hidden offset each time, since that may depend on a height
    // that has changed.
    if (parked_)
        offset_ = hiddenOffset();
    backdrop_->setGeometry(rect());
    const int h = heightNow_ >= 0 ? qRound(heightNow_) : panelHeight();
    panel_->setGeometry(0, qRound(height() - h - offset_), width(), h);
}

// Moves the panel to `offset` and `height` (negative for content height) in `ms`, at once when
// that is 0 or less. A movement that replaces a running one starts from the current place and
// inherits its completion, so callers waiting for the earlier movement are answered when the later
// one ends.
void Sheet::reframe(double offset, int height, int ms, std::function<void()> completion)
{
    // Callbacks of an older animation compare this number and do nothing once a newer movement or
    // park() has raised it.
    const int generation = ++generation_;
    parked_ = false;
    targetOffset_ = offset;
    std::function<void()> earlier = std::exchange(pending_, {});
    pending_ = [earlier = std::move(earlier), completion = std::move(completion)] {
        if (earlier)
            earlier();
        if (completion)
            completion();
    };
    const double fromOffset = offset_;
    // Taken before `fixedHeight_` changes, from the height now on screen, so that an interrupted
    // animation goes on without a jump.
    const double fromHeight = heightNow_ >= 0 ? heightNow_ : panel_->height();
    fixedHeight_ = height;
    if (ms <= 0) {
        offset_ = offset;
        heightNow_ = -1;
        place();
        // The completion is taken out before it runs: it may start another movement, which would
        // otherwise chain it again and run it twice.
        if (auto done = std::exchange(pending_, {}))
            done();
        return;
    }
    QPointer<Sheet> self(this);
    Animation::animate(
        this, "sheet", ms,
        [self, generation, fromOffset, fromHeight, offset](double p) {
            if (!self || self->generation_ != generation)
                return;
            self->offset_ = fromOffset + (offset - fromOffset) * p;
            // Measured at each step, so content that grows on the way is still met at the end.
            // From 200 to 300, halfway gives 250; at the end -1 hands the height back to
            // panelHeight().
            const double toHeight = self->panelHeight();
            self->heightNow_ = p < 1.0 ? fromHeight + (toHeight - fromHeight) * p : -1;
            self->place();
        },
        [self, generation] {
            if (!self || self->generation_ != generation)
                return;
            if (auto done = std::exchange(self->pending_, {}))
                done();
        },
        style_.curve);
}

void Sheet::setPanelHeight(int height, int ms, std::function<void()> completion)
{
    reframe(offset_, height, ms, std::move(completion));
}

void Sheet::moveTo(double offset, int ms, std::function<void()> completion)
{
    reframe(offset, fixedHeight_, ms, std::move(completion));
}

// Hides the panel without animation. Waiting completions are dropped, not run, and the raised
// generation silences a running slide.
void Sheet::park()
{
    ++generation_;
    pending_ = nullptr;
    heightNow_ = -1;
    open_ = false;
    parked_ = true;
    Animation::setOpacity(backdrop_, 0);
    place();
}

void Sheet::open(std::function<void()> completion)
{
    open_ = true;
    closing_ = false;
    if (style_.dimWithSlide)
        Animation::fade(backdrop_, style_.backdropAlpha, style_.openMs);
    QPointer<Sheet> self(this);
    moveTo(restOffset_, style_.openMs, [self, completion = std::move(completion)] {
        if (!self || self->closing_)
            return;
        // Without dimming along the slide, the backdrop appears in one step when the panel has
        // arrived.
        if (!self->style_.dimWithSlide)
            Animation::setOpacity(self->backdrop_, self->style_.backdropAlpha);
        if (completion)
            completion();
    });
}

void Sheet::settle(int ms, std::function<void()> completion)
{
    moveTo(restOffset_, ms, std::move(completion));
}

void Sheet::close(int ms, std::function<void()> completion)
{
    closeTo(hiddenOffset(), ms, std::move(completion));
}

// Only the first close counts: a call while closing returns without running its completion.
void Sheet::closeTo(double offset, int ms, std::function<void()> completion)
{
    if (closing_)
        return;
    closing_ = true;
    open_ = false;
    // Cleared before moveTo(), which would chain it to the closing completion.
    pending_ = nullptr;  // the sheet leaves: nothing its rise was to do is done now
    Animation::fade(backdrop_, 0, ms);
    moveTo(offset, ms, std::move(completion));
}

void Sheet::closeAndDismiss(ViewController* screen, int ms, bool animated, std::function<void()> then)
{
    closeToAndDismiss(screen, hiddenOffset(), ms, animated, std::move(then));
}

void Sheet::closeToAndDismiss(ViewController* screen, double offset, int ms, bool animated, std::function<void()> then)
{
    // The screen may be destroyed during the slide; then neither the dismissal nor `then` happens.
    QPointer<ViewController> guard(screen);
    closeTo(offset, ms, [guard, animated, then = std::move(then)] {
        if (guard)
            guard->dismissViewController(animated, then);
    });
}

// Translation is measured from the resting place, positive downwards. Closing is decided first,
// and during the drag itself, not only on release; next comes the upper limit, then the release.
void Sheet::drag(double translation, bool ended)
{
    const SheetStyle::Drag& rule = style_.drag;
    if (!rule.draggable || !dragEnabled_ || closing_)
        return;
    const double top = restingTop() + translation;
    const double visible = hostHeight() - restingTop();
    // Any one rule is enough, and a value of 0 switches its rule off. With 600 visible and a
    // fraction of 1/3 the sheet closes from 200 down; with a host of 800 and a line of 150 it
    // closes once the top reaches 650.
    const bool closes = (rule.closeDistance > 0 && translation >= rule.closeDistance)
        || (rule.closeFraction > 0 && translation >= visible * rule.closeFraction)
        || (rule.closeLine > 0 && top >= hostHeight() - rule.closeLine);
    if (closes) {
        // A close handler takes over fully: nothing here closes the sheet then.
        if (dragClose_)
            dragClose_();
        else
            close(rule.closeMs);
        return;
    }
    const double topInset = rule.belowTopInset ? Screen::main().safeAreaInsets().top() : 0;
    // Negative limits are off. With a host of 800, an inset of 40 and a margin of 240, pulling up
    // more than 520 sends the panel back even before release.
    const bool tooHigh = (rule.upperMargin >= 0 && -translation > hostHeight() - topInset - rule.upperMargin)
        || (rule.topLimit >= 0 && top <= rule.topLimit);
    if (tooHigh || ended) {
        const int ms = tooHigh ? rule.springMs : rule.returnMs;
        if (snapBack_)
            snapBack_(ms);
        else
            settle(ms);
    } else {
        // The offset grows upwards and the translation downwards, hence the minus: resting at -10,
        // a pull of 50 down gives -60.
        moveTo(restOffset_ - translation);
    }
}

}  // namespace platform::ui

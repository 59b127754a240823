/*
 * Keeps the menu panel, a cover over the root and a strip at the left edge as children stacked
 * above the root screen. Calls to show or hide and finished drags end up in `slidePanel`, which
 * flips `leftShown_` first, swaps which of cover and strip catches the mouse, and then animates
 * the panel through `placePanel`. While a finger drags, the panel moves directly and `leftShown_`
 * keeps its old value until the release picks a side. Completions wait in `waiting_` until a slide
 * ends or is turned back.
 */
#include "platform/ui/side_menu_container.h"

#include "platform/notification_center.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// A see-through layer that paints one colour (clear by default).
class Cover : public QWidget {
public:
    explicit Cover(QWidget* parent)
        : QWidget(parent)
    {
    }
    QColor color = Qt::transparent;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (color.alpha() > 0)
            QPainter(this).fillRect(rect(), color);
    }
};

}  // namespace

SideMenuContainer::SideMenuContainer(ViewController* rootViewController, QWidget* parent)
    : ViewController(parent)
    , root_(rootViewController)
{
    setObjectName(QStringLiteral("sideMenuContainer"));
    if (root_) {
        root_->setParent(this);
        root_->setGeometry(rect());
        root_->show();
    }
    cover_ = new Cover(this);
    cover_->setObjectName(QStringLiteral("sideMenuCover"));
    cover_->installEventFilter(this);
    cover_->hide();
    edge_ = new QWidget(this);
    edge_->setObjectName(QStringLiteral("sideMenuEdge"));
    edge_->setAttribute(Qt::WA_NoSystemBackground);
    edge_->installEventFilter(this);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("sideMenuPanel"));
    Layer* layer = Layer::of(panel_);
    layer->setShadowColor(QColor(Qt::black));
    layer->setShadowOpacity(0.18f);
    layer->setShadowRadius(8);
    layer->setShadowOffset(QSizeF(2, 0));
    panel_->hide();
    updateCatchers();
}

SideMenuContainer* SideMenuContainer::containerOf(const QWidget* widget)
{
    // The walk starts at the parent, so a container passed in yields the one around it, not
    // itself.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* container = qobject_cast<SideMenuContainer*>(w))
            return container;
    }
    return nullptr;
}

void SideMenuContainer::setLeftViewController(ViewController* controller)
{
    if (left_ == controller)
        return;
    // The container owns its menu. The old one is deleted only when control returns to the event
    // loop, so a menu may be replaced from within its own handlers. Null leaves the panel empty.
    if (left_)
        left_->deleteLater();
    left_ = controller;
    if (left_) {
        left_->loadViewIfNeeded();
        left_->setParent(panel_);
        left_->setGeometry(panel_->rect());
        left_->show();
    }
}

void SideMenuContainer::setRootViewCoverColorForLeftView(const QColor& color)
{
    coverColor_ = color;
    static_cast<Cover*>(cover_)->color = color;
    cover_->update();
}

void SideMenuContainer::setLeftViewWidth(double width)
{
    leftViewWidth_ = std::max(0.0, width);
    // Lays everything out again for the new width. Null marks that there is no real event, so the
    // base class isn't called.
    resizeEvent(nullptr);
}

int SideMenuContainer::panelWidth() const
{
    // Rounds up, so a fractional width keeps its last partial pixel: 250.5 gives 251.
    return static_cast<int>(std::ceil(leftViewWidth_));
}

void SideMenuContainer::setLeftViewEnabled(bool enabled)
{
    // Disabling takes away the edge strip but not a menu that is already out: the cover stays, and
    // hiding still works.
    leftEnabled_ = enabled;
    updateCatchers();
}

void SideMenuContainer::placePanel(int x)
{
    panel_->setGeometry(x, 0, panelWidth(), height());
    if (left_)
        left_->setGeometry(panel_->rect());
}

void SideMenuContainer::resizeEvent(QResizeEvent* event)
{
    if (event)
        ViewController::resizeEvent(event);
    if (root_)
        root_->setGeometry(rect());
    cover_->setGeometry(rect());
    edge_->setGeometry(0, 0, kEdgeWidth, height());
    // At rest the panel is either flush with the left edge or exactly its own width to the left of
    // it.
    placePanel(leftShown_ ? 0 : -panelWidth());
}

void SideMenuContainer::updateCatchers()
{
    cover_->setVisible(leftShown_);
    edge_->setVisible(!leftShown_ && leftEnabled_);
    // The order of the raises matters: the panel must end above the cover, or the cover would take
    // the clicks meant for the menu.
    cover_->raise();
    edge_->raise();
    panel_->raise();
}

void SideMenuContainer::showLeftViewAnimated(bool animated, std::function<void()> completion)
{
    if (!leftEnabled_ || !left_)
        return;
    // Asking again for a menu that is already shown posts nothing.
    if (!leftShown_)
        NotificationCenter::defaultCenter().post(kWillShowLeftViewNotification, this);
    slidePanel(true, animated, std::move(completion));
}

void SideMenuContainer::hideLeftViewAnimated(bool animated, std::function<void()> completion)
{
    slidePanel(false, animated, std::move(completion));
}

void SideMenuContainer::slidePanel(bool show, bool animated, std::function<void()> completion)
{
    // The menu hears that it comes or goes (once per change), and has when the slide ends. A
    // slide that turns back ends the one under way where it is: its menu transition and its
    // callers' completions end with it.
    const bool changes = show != leftShown_;
    std::vector<std::function<void()>> turnedBack;
    if (changes) {
        turnedBack.swap(waiting_);
        if (left_) {
            left_->endAppearanceTransition();
            left_->beginAppearanceTransition(show, animated);
        }
    }
    // A slide to the same side takes over the completions of the one it replaces.
    if (completion)
        waiting_.push_back(std::move(completion));
    // Set at the start of the slide, not its end, so a call made during the slide is compared with
    // the side the menu is heading for.
    leftShown_ = show;
    updateCatchers();
    // A panel already put away stays hidden: shown at its closed place it would cast its shadow
    // over the window's left edge for the length of the slide.
    if (show || panel_->x() > -panelWidth())
        panel_->show();
    // Starting from where the panel is now lets a turned-back slide or a released drag go on
    // without a jump. From -250 to 0, the halfway step places it at -125.
    const int from = panel_->x();
    const int to = show ? 0 : -panelWidth();
    QPointer<SideMenuContainer> self(this);
    Animation::animate(
        this, "sideMenu", animated ? kAnimationMs : 0,
        [self, from, to](double t) {
            if (self)
                self->placePanel(static_cast<int>(std::lround(from + (to - from) * t)));
        },
        [self, show] {
            // The container may be destroyed while the slide runs; the guarded pointer is null
            // then.
            if (!self)
                return;
            if (!show)
                self->panel_->hide();
            if (self->left_)
                self->left_->endAppearanceTransition();
            // The list is emptied before its steps run: a step that shows or hides the menu again
            // adds to `waiting_`, which must not change under the loop.
            std::vector<std::function<void()>> done;
            done.swap(self->waiting_);
            for (const auto& step : done)
                step();
        });
    // Run last, with the new side and slide already set up, so a callback that asks for the menu's
    // state or moves it again acts on the current one.
    for (const auto& step : turnedBack)
        step();
}

bool SideMenuContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != cover_ && watched != edge_)
        return ViewController::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    // Both catchers are measured in the container's coordinates, the same ones the panel's x uses.
    const int x = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint()).x();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == edge_ && (!leftEnabled_ || !left_))
            return false;
        dragging_ = true;
        dragStartX_ = x;
        panelStartX_ = panel_->x();
        // A pull from the edge bypasses `showLeftViewAnimated`, so the notification is posted
        // here, at the press, before the panel becomes visible.
        if (watched == edge_) {
            NotificationCenter::defaultCenter().post(kWillShowLeftViewNotification, this);
            panel_->show();
            panel_->raise();
        }
        return true;
    case QEvent::MouseMove:
        // The panel moves by the finger's distance from the press, between closed and fully out.
        // With a width of 250, pressing at 10 and moving to 110 puts it at -150; dragging an open
        // menu to the right leaves it at 0.
        if (dragging_)
            placePanel(std::clamp(panelStartX_ + x - dragStartX_, -panelWidth(), 0));
        return true;
    case QEvent::MouseButtonRelease: {
        if (!dragging_)
            return true;
        dragging_ = false;
        const int moved = x - dragStartX_;
        // Less than 8 points of sideways movement on the cover counts as a tap.
        if (watched == cover_ && std::abs(moved) < 8) {
            hideLeftViewAnimated(true);  // a tap on the uncovered root
            return true;
        }
        // Wherever the drag ends, the menu goes to the nearer side.
        const bool show = panel_->x() > -panelWidth() / 2;
        slidePanel(show, true, {});
        return true;
    }
    default:
        return false;
    }
}

}  // namespace platform::ui

/*
 * Draws a round button with an expanding menu and keeps it in place over the view that holds it.
 * One progress value, 0 closed to 1 open, drives the items' positions, the veil's opacity and the
 * image's turn, so opening and closing flip a flag, tell the delegate and animate that value.
 * Placement runs from moveToHost(), which picks the host, through place(), which sets the button
 * and the veil, to layoutItems(), which sets the items inside the veil. The host, the bar and the
 * veil report back through one event filter, and items call the button when their size changes or
 * they are tapped.
 */
#include "platform/ui/floating_action_button.h"

#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view_controller.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform::ui {

namespace {

// The veil behind an open menu: a plain fill in the overlay colour.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("floatingButtonOverlay")); }
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color); }
    // Accepting the press keeps it from the view below and brings the release to the veil, where
    // the button's event filter turns it into close().
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// Moves `widget` into `parent`, visible there unless it was hidden on purpose.
void reparent(QWidget* widget, QWidget* parent)
{
    // Read before setParent(), which hides the widget. isHidden() alone is not enough: it is also
    // true for a new widget that nobody has shown or hidden yet.
    const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    widget->setParent(parent);
    if (!hidden && parent->isVisible())
        widget->show();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Items

FloatingActionButtonItem::FloatingActionButtonItem(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("floatingButtonItem"));
    setCursor(Qt::PointingHandCursor);
}

// Lays the menu out at the button's current progress, so a title or size changed in mid-animation
// does not make the items jump to their end places.
void FloatingActionButtonItem::changed()
{
    updateGeometry();
    update();
    if (button_)
        button_->layoutItems(button_->progress_);
}

void FloatingActionButtonItem::setTitle(const QString& title)
{
    title_ = title;
    changed();
}

void FloatingActionButtonItem::setTitleFont(const QFont& font)
{
    titleFont_ = font;
    changed();
}

void FloatingActionButtonItem::setTitleColor(const QColor& color)
{
    titleColor_ = color;
    update();
}

void FloatingActionButtonItem::setTitleShadowColor(const QColor& color)
{
    titleShadowColor_ = color;
    update();
}

void FloatingActionButtonItem::setIcon(const QIcon& icon)
{
    icon_ = icon;
    update();
}

void FloatingActionButtonItem::setIconSize(const QSize& size)
{
    iconSize_ = size;
    update();
}

void FloatingActionButtonItem::setButtonColor(const QColor& color)
{
    buttonColor_ = color;
    update();
}

void FloatingActionButtonItem::setSize(int size)
{
    size_ = std::max(0, size);
    changed();
}

// The title's gap counts only when there is a title: with a size of 42, a title 80 wide gives 80 +
// 10 + 42 = 132, and no title gives 42.
QSize FloatingActionButtonItem::sizeHint() const
{
    const QFontMetrics metrics(titleFont_);
    const int titleWidth = title_.isEmpty() ? 0 : metrics.horizontalAdvance(title_) + kTitleGap;
    return QSize(titleWidth + size_, std::max(size_, metrics.height()));
}

QRect FloatingActionButtonItem::buttonRect() const
{
    return QRect(width() - size_, (height() - size_) / 2, size_, size_);
}

void FloatingActionButtonItem::tap()
{
    if (button_) {
        button_->itemTapped(this);
        return;
    }
    // Runs a copy, since the handler may delete this item and its own function object with it.
    if (auto run = handler)
        run(this);
}

void FloatingActionButtonItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect circle = buttonRect();
    if (!title_.isEmpty()) {
        painter.setFont(titleFont_);
        // Mirrors sizeHint(): in an item 132 wide the circle starts at 90, which leaves the title
        // 0 to 80 and the gap of 10.
        const QRect titleRect(0, 0, circle.left() - kTitleGap, height());
        const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
        if (titleShadowColor_.alpha() > 0) {
            painter.setPen(titleShadowColor_);
            painter.drawText(titleRect.translated(1, 1), flags, title_);
        }
        painter.setPen(titleColor_);
        painter.drawText(titleRect, flags, title_);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(buttonColor_);
    painter.drawEllipse(circle);
    if (!icon_.isNull()) {
        QRect iconRect(QPoint(0, 0), iconSize_);
        iconRect.moveCenter(circle.center());
        icon_.paint(&painter, iconRect);
    }
}

// An unaccepted press would go on to the veil behind the item, and the release would then close
// the menu without a tap on the item.
void FloatingActionButtonItem::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

// Letting go outside the item cancels the tap.
void FloatingActionButtonItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

// ---------------------------------------------------------------------------------------------
// The button

FloatingActionButton::FloatingActionButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("floatingButton"));
    setCursor(Qt::PointingHandCursor);
    Layer* layer = Layer::of(this);
    layer->setBackgroundColor(buttonColor_);
    layer->setCornerRadius(size_ / 2.0);
    layer->setShadowOpacity(0.3f);
    layer->setShadowOffset(QSizeF(0, 2));
    layer->setShadowRadius(4);
    // The veil is a sibling, not a child: a child would be clipped to the button's own small
    // square.
    auto* veil = new Veil(parent);
    veil->color = overlayColor_;
    veil->hide();
    veil->installEventFilter(this);
    overlay_ = veil;
    // Without a parent this does nothing; the ParentChange event runs it again once the button is
    // put in a view.
    moveToHost();
    show();
}

// A host being destroyed may delete the veil first; the QPointer is then null and the delete does
// nothing.
FloatingActionButton::~FloatingActionButton()
{
    // The veil (with the items) is the button's sibling: it goes with the button.
    delete overlay_.data();
}

void FloatingActionButton::setSize(int size)
{
    size_ = std::max(0, size);
    Layer::of(this)->setCornerRadius(size_ / 2.0);
    place();
}

void FloatingActionButton::setButtonColor(const QColor& color)
{
    buttonColor_ = color;
    Layer::of(this)->setBackgroundColor(color);
}

void FloatingActionButton::setButtonImage(const QIcon& image)
{
    image_ = image;
    update();
}

void FloatingActionButton::setOverlayColor(const QColor& color)
{
    overlayColor_ = color;
    static_cast<Veil*>(overlay_.data())->color = color;
    overlay_->update();
}

// The search for a host starts at the current parent, so turning this off leaves a button that has
// already moved to its scroll area where it is.
void FloatingActionButton::setSticky(bool sticky)
{
    sticky_ = sticky;
    moveToHost();
}

void FloatingActionButton::setRotationDegrees(double degrees)
{
    rotationDegrees_ = degrees;
    // Applies the new angle to a menu in any state: -45 at progress 0.5 gives -22.5.
    rotation_ = rotationDegrees_ * progress_;
    update();
}

void FloatingActionButton::addItem(FloatingActionButtonItem* item)
{
    if (!item || items_.contains(item))
        return;
    // Taken straight out of the other button's list, because removeItem() would delete the item.
    if (item->button_)
        item->button_->items_.removeOne(item);
    item->button_ = this;
    item->setParent(overlay_);
    items_.append(item);
    // setParent() hides the item, so it is shown again; it still appears only together with the
    // veil.
    item->show();
    layoutItems(progress_);
}

void FloatingActionButton::removeItem(FloatingActionButtonItem* item)
{
    if (!item || !items_.removeOne(item))
        return;
    // Cleared so that an item waiting for its deletion no longer reaches the button through
    // changed() or tap().
    item->button_ = nullptr;
    item->hide();
    // Later, not now: the item may be removing itself from inside its own tap.
    item->setParent(nullptr);
    item->deleteLater();
    if (items_.isEmpty())
        close();
    else
        layoutItems(progress_);
}

// The end of the list is the place farthest from the button, as layoutItems() stacks upwards from
// the first item.
void FloatingActionButton::moveItemToEnd(FloatingActionButtonItem* item)
{
    if (!item || !items_.removeOne(item))
        return;
    items_.append(item);
    layoutItems(progress_);
}

void FloatingActionButton::toggle()
{
    if (items_.isEmpty()) {
        if (auto* delegate = delegate_.get())
            delegate->emptyFloatingButtonSelected(this);
        return;
    }
    if (open_)
        close();
    else
        open();
}

void FloatingActionButton::open()
{
    if (open_ || items_.isEmpty())
        return;
    open_ = true;
    place();
    overlay_->show();
    // The order matters: the veil goes over the host's other views, then the button over the veil,
    // so that it can still be tapped to close the menu.
    overlay_->raise();
    raise();
    if (auto* delegate = delegate_.get())
        delegate->floatingButtonOpened(this);
    animate(true);
}

// The open flag drops at once, while the veil stays visible until the closing animation has ended.
void FloatingActionButton::close()
{
    if (!open_)
        return;
    open_ = false;
    if (auto* delegate = delegate_.get())
        delegate->floatingButtonClosed(this);
    animate(false);
}

void FloatingActionButton::animate(bool opening)
{
    const double from = progress_;
    const double to = opening ? 1.0 : 0.0;
    QPointer<FloatingActionButton> self(this);
    // The time shrinks with the distance left: closing a menu that is 0.4 open takes 300 * 0.4 =
    // 120 ms, so a reversal keeps the same speed.
    const int ms = static_cast<int>(kAnimationMs * std::abs(to - from));
    Animation::animate(
        this, "floatingMenu", ms,
        [self, from, to](double t) {
            if (!self)
                return;
            self->progress_ = from + (to - from) * t;
            self->rotation_ = self->rotationDegrees_ * self->progress_;
            Animation::setOpacity(self->overlay_, self->progress_);
            self->layoutItems(self->progress_);
            self->update();
        },
        [self, opening] {
            if (self && !opening && self->overlay_)
                self->overlay_->hide();
        });
}

void FloatingActionButton::itemTapped(FloatingActionButtonItem* item)
{
    close();
    // The handler may remove the item (or the button): run a copy.
    if (auto run = item->handler)
        run(item);
}

void FloatingActionButton::moveToHost()
{
    QWidget* parent = parentWidget();
    if (!parent || placing_)
        return;
    QWidget* host = parent;
    if (sticky_) {
        // Walks up from the parent and stops at a view controller, so a scroll area outside the
        // button's own screen is not chosen.
        for (QWidget* widget = parent; widget && !qobject_cast<ViewController*>(widget); widget = widget->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(widget)) {
                host = widget;
                break;
            }
        }
    }
    // Reparenting sends ParentChange, which calls this method again through event(); the flag
    // makes that inner call return at once.
    placing_ = true;
    if (host != parent)
        reparent(this, host);
    if (overlay_ && overlay_->parentWidget() != host) {
        overlay_->setParent(host);
        // Changing the parent hid the veil, so its visibility is restored from the open flag.
        overlay_->setVisible(open_);
    }
    placing_ = false;
    if (host_ != host) {
        if (host_)
            host_->removeEventFilter(this);
        host_ = host;
        host->installEventFilter(this);
    }
    place();
}

void FloatingActionButton::place()
{
    if (!host_ || !overlay_)
        return;
    auto* area = qobject_cast<QAbstractScrollArea*>(host_.data());
    // Inside a scroll area the viewport's rectangle is used, which leaves out the scroll bars.
    const QRect visible = area && area == parentWidget() ? area->viewport()->geometry() : host_->rect();
    int floor = visible.bottom() + 1;
    // mapTo() needs an ancestor, hence the last check. isHidden() rather than isVisible() lets a
    // bar count while the host itself is not on screen yet.
    if (restingAbove_ && !restingAbove_->isHidden() && host_->isAncestorOf(restingAbove_))
        floor = std::min(floor, restingAbove_->mapTo(host_.data(), QPoint()).y());
    // In a host of 400 x 600 with default sizes the button lands at 400 - 14 - 56 = 330, 600 - 14
    // - 56 = 530; a bar whose top is at 550 lifts it to 480.
    setGeometry(visible.right() + 1 - kPadding - size_, floor - paddingY_ - size_, size_, size_);
    overlay_->setGeometry(visible);
    overlay_->raise();
    raise();
    layoutItems(progress_);
    coverChanged();
}

void FloatingActionButton::setPaddingY(int points)
{
    paddingY_ = std::max(0, points);
    place();
}

void FloatingActionButton::setRestingAbove(QWidget* bar)
{
    if (restingAbove_ == bar)
        return;
    if (restingAbove_)
        restingAbove_->removeEventFilter(this);
    restingAbove_ = bar;
    if (bar)
        bar->installEventFilter(this);
    place();
}

void FloatingActionButton::coverChanged()
{
    if (!host_)
        return;
    // findChildren() does not return the host itself, so a host that is a scroll view is told
    // separately.
    if (auto* view = qobject_cast<ScrollView*>(host_.data()))
        view->updateFloatingButtonInset();
    for (ScrollView* view : host_->findChildren<ScrollView*>())
        view->updateFloatingButtonInset();
}

void FloatingActionButton::layoutItems(double progress)
{
    if (!overlay_)
        return;
    // The items are the veil's children, so the button's rectangle is moved into the veil's
    // coordinates.
    const QRect button = geometry().translated(-overlay_->pos());
    const QPoint centre = button.center();
    int bottom = button.top() - kItemSpace;
    for (FloatingActionButtonItem* item : std::as_const(items_)) {
        const QSize hint = item->sizeHint();
        // Right edges sit half an item beyond the button's centre, so the circles line up while
        // longer titles reach further left.
        const int left = centre.x() + (item->size() + 1) / 2 - hint.width();
        const int finalTop = bottom - hint.height();
        const int startTop = centre.y() - hint.height() / 2;
        // With the button's top at 530 and items 42 high, the first item ends at 530 - 14 - 42 =
        // 474 and starts at 557 - 21 = 536; at progress 0.5 it stands at 505.
        const int top = startTop + static_cast<int>(std::lround((finalTop - startTop) * progress));
        item->setGeometry(left, top, hint.width(), hint.height());
        // Stacks from the final place, not the animated one, so the end places do not depend on
        // progress.
        bottom = finalTop - kItemSpace;
    }
}

bool FloatingActionButton::event(QEvent* event)
{
    // The veil and the event filter have to follow when other code moves the button to another
    // view.
    if (event->type() == QEvent::ParentChange)
        moveToHost();
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        coverChanged();
    return handled;
}

void FloatingActionButton::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Turning about the centre keeps the image in place. The round background is not painted here:
    // it belongs to the layer.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(rotation_);
    image_.paint(&painter, QRect(-kImageSize / 2, -kImageSize / 2, kImageSize, kImageSize));
}

void FloatingActionButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void FloatingActionButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        toggle();
}

// Watches without consuming: the base class returns false, so the watched views still handle their
// events.
bool FloatingActionButton::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == host_ && type == QEvent::Resize)
        place();
    else if (watched == restingAbove_ && (type == QEvent::Move || type == QEvent::Resize ||
                                          type == QEvent::ShowToParent || type == QEvent::HideToParent))
        place();
    else if (watched == overlay_ && event->type() == QEvent::MouseButtonRelease)
        close();
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform::ui

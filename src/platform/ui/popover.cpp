/*
 * Shows a borrowed content widget in a panel with an arrow, above a backdrop that fills the host
 * view. Both show calls lead to showWithTip, which builds backdrop, panel and content as a parent
 * chain, so deleting the backdrop takes the whole chain along. The content must therefore be moved
 * back to contentHome_ before the backdrop goes, which dismiss and the destructor both do. A press
 * that reaches the backdrop is caught by the event filter and ends in dismiss. The dismissed
 * backdrop lives on in fadingBackdrop_ until its fade ends.
 */
#include "platform/ui/popover.h"

#include "platform/ui/animation.h"
#include "platform/ui/placement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace platform::ui {

PopoverPanel::PopoverPanel(QWidget* parent, const PopoverStyle& st, double cornerRadius, bool arrowOnTop, int arrowX)
    : QWidget(parent), st_(st), cornerRadius_(cornerRadius), arrowOnTop_(arrowOnTop), arrowX_(arrowX)
{
    setObjectName(QStringLiteral("popoverPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
}

// Undoes the margins that showWithTip adds. With the default style and content of 200 by 100 the
// panel is 216 by 126, and with the arrow on top the card is 200 by 100 at (8, 18).
QRect PopoverPanel::cardRect() const
{
    const int m = st_.shadowRadius;
    QRect card = rect().adjusted(m, m, -m, -m);
    if (arrowOnTop_)
        card.setTop(card.top() + st_.arrowHeight);
    else
        card.setBottom(card.bottom() - st_.arrowHeight);
    return card;
}

void PopoverPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius_, cornerRadius_);
    const double half = st_.arrowWidth / 2.0;
    // The arrow keeps clear of the rounded corners, so near the edge of the view it may stand
    // beside the requested tip rather than exactly on it.
    const double x = std::clamp<double>(arrowX_, card.left() + cornerRadius_ + half, card.right() - cornerRadius_ - half);
    QPainterPath arrow;
    if (arrowOnTop_) {
        // The arrow's base reaches one pixel into the card, so that united() joins the two
        // outlines without a seam.
        arrow.moveTo(x - half, card.top() + 1);
        arrow.lineTo(x, card.top() - st_.arrowHeight);
        arrow.lineTo(x + half, card.top() + 1);
    } else {
        arrow.moveTo(x - half, card.bottom() - 1);
        arrow.lineTo(x, card.bottom() + st_.arrowHeight);
        arrow.lineTo(x + half, card.bottom() - 1);
    }
    arrow.closeSubpath();
    shape = shape.united(arrow);
    // A soft shadow: the card's outline a little larger each time, fainter each time.
    painter.setPen(Qt::NoPen);
    // With radius 8 the outlines are drawn at 8, 6, 4 and 2 pixels, from 1/18 to 7/18 of the
    // shadow's alpha. They overlap, so the shadow darkens towards the card; the offset of 2 shifts
    // it down.
    for (int i = st_.shadowRadius; i > 0; i -= 2) {
        QColor color = st_.shadowColor;
        color.setAlphaF(st_.shadowColor.alphaF() * (1.0 - double(i) / (st_.shadowRadius + 1)) / 2.0);
        painter.setBrush(color);
        painter.drawRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), cornerRadius_ + i, cornerRadius_ + i);
    }
    painter.setPen(Qt::NoPen);
    painter.fillPath(shape, st_.backgroundColor);
}

// An ignored press travels on to the parent, the backdrop, whose event filter dismisses the
// popover. The arrow is not part of the card, so a press on it dismisses as well.
void PopoverPanel::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(cardRect().contains(event->position().toPoint()));
}

Popover::Popover(QObject* parent, const PopoverStyle& st) : QObject(parent), st_(st) {}

Popover::~Popover()
{
    // The content goes back to its owner; the panel goes with the popover.
    if (content_) {
        content_->hide();
        content_->setParent(contentHome_);
    }
    delete backdrop_.data();
    delete fadingBackdrop_.data();
}

void Popover::showFromView(QWidget* content, QWidget* anchor, QWidget* inView)
{
    if (!anchor || !inView)
        return;
    // The anchor's edge that the arrow points at: its bottom when the list opens downward.
    QRect area(anchor->mapTo(anchor->window(), QPoint(0, 0)), anchor->size());
    if (anchor->window() == inView->window())
        area.moveTopLeft(inView->mapFrom(inView->window(), area.topLeft()));
    // QRect::bottom() is the last row inside the rectangle, hence the one more to touch the anchor
    // from below.
    const int y = direction_ == Direction::Down ? area.bottom() + 1 : area.top();
    showWithTip(content, QPoint(area.center().x(), y), inView);
}

void Popover::showAtPoint(QWidget* content, const QPoint& point, QWidget* inView)
{
    if (inView)
        showWithTip(content, point, inView);
}

void Popover::showWithTip(QWidget* content, const QPoint& tip, QWidget* inView)
{
    if (!content)
        return;
    // This has to come before contentHome_ is read: if the same content is already shown,
    // dismissing puts it back under its real parent first. Otherwise the old panel would be
    // recorded as its home.
    if (isShown())
        dismiss();

    auto* backdrop = new QWidget(inView);
    backdrop->setObjectName(QStringLiteral("popoverBackdrop"));
    backdrop->installEventFilter(this);
    pin(backdrop, fillParent());
    backdrop_ = backdrop;

    const bool down = direction_ == Direction::Down;
    const int m = st_.shadowRadius;
    const QSize size(content->width() + 2 * m, content->height() + st_.arrowHeight + 2 * m);
    // The margin applies to the card, so the shadow may reach into it. With the default style, a
    // view 400 wide and a panel 216 wide, x stays within 0 to 184 and the card within 8 to 392.
    // The std::max keeps the bounds in order when the panel is too wide; the left margin then
    // wins.
    const int maxX = std::max(st_.edgeMargin - m, inView->width() - st_.edgeMargin + m - size.width());
    const int x = std::clamp(tip.x() - size.width() / 2, st_.edgeMargin - m, maxX);
    const int y = down ? tip.y() - m : tip.y() - size.height() + m;

    // The arrow position is taken relative to the clamped x, so it still aims at the tip after the
    // panel was pushed away from an edge.
    auto* panel = new PopoverPanel(backdrop, st_, cornerRadius_, down, tip.x() - x);
    panel->setGeometry(QRect(QPoint(x, y), size));
    panel_ = panel;

    contentHome_ = content->parentWidget();
    content_ = content;
    content->setParent(panel);
    content->move(panel->cardRect().topLeft());
    // setParent hides a widget, so the content must be shown again explicitly.
    content->show();
    Animation::setOpacity(backdrop, 0);
    backdrop->show();
    backdrop->raise();
    Animation::fade(backdrop, 1, st_.fadeMs);
}

void Popover::dismiss()
{
    if (!isShown())
        return;
    QWidget* backdrop = backdrop_;
    if (content_) {
        // The panel keeps a picture of the content for its fade; the content itself goes home now.
        if (panel_) {
            auto* picture = new QLabel(panel_);
            picture->setPixmap(content_->grab());
            picture->setGeometry(content_->geometry());
            picture->show();
        }
        content_->hide();
        content_->setParent(contentHome_);
    }
    // The members are cleared before the fade starts and didDismiss is emitted, so a slot sees
    // isShown() as false and can show the popover again at once.
    content_ = nullptr;
    backdrop_ = nullptr;
    panel_ = nullptr;
    // Taps go through the fading panel to what lies below.
    backdrop->removeEventFilter(this);
    backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    // One fading backdrop is kept at a time; a second dismissal during a fade deletes the earlier
    // one. The QPointer captured below makes that fade's end callback find null.
    delete fadingBackdrop_.data();
    fadingBackdrop_ = backdrop;
    QPointer<QWidget> fading(backdrop);
    Animation::fade(backdrop, 0, st_.fadeMs, [fading] {
        if (fading)
            fading->deleteLater();
    });
    Q_EMIT didDismiss();
}

bool Popover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == backdrop_ && event->type() == QEvent::MouseButtonPress) {
        dismiss();
        // The press is consumed here, so the tap that closes the popover does not also act on the
        // view below.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui

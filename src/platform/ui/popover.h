#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// How a popover panel looks: its card, the arrow that points at the anchor, the shadow around
// it and how close it may come to the edges of the view it is shown in.
struct PopoverStyle {
    QColor backgroundColor = Qt::white;
    QColor shadowColor = QColor(0, 0, 0, 40);
    int arrowHeight = 10;
    int arrowWidth = 20;
    int shadowRadius = 8;
    int edgeMargin = 8;
    int fadeMs = 200;  // the panel fades in when shown and out when dismissed
};

// The card that holds a popover's content, with its arrow; drawn by the popover.
class PopoverPanel : public QWidget {
    Q_OBJECT

public:
    PopoverPanel(QWidget* parent, const PopoverStyle& st, double cornerRadius, bool arrowOnTop, int arrowX);
    // The card without the arrow and the shadow margin, in the panel's coordinates.
    QRect cardRect() const;
    // Where the arrow points, across the panel: the anchor's middle (the arrow itself stays clear
    // of the card's rounded corners).
    int arrowX() const { return arrowX_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Presses on the card stay with the popover; those on the shadow around it go outside.
    void mousePressEvent(QMouseEvent* event) override;

private:
    PopoverStyle st_;
    double cornerRadius_;
    bool arrowOnTop_;
    int arrowX_;
};

// A floating panel that shows a view anchored at another view (or at a point), with an arrow
// pointing at it, above or below it as its direction says. A tap anywhere outside the panel
// dismisses it. The content is borrowed: shown at its current size inside the panel and handed
// back (hidden) to the parent it had at once when the popover is dismissed; a picture of it stays
// in the panel while the panel fades out.
class Popover : public QObject {
    Q_OBJECT

public:
    enum class Direction { Up = 0, Down = 1 };

    explicit Popover(QObject* parent = nullptr, const PopoverStyle& st = PopoverStyle());
    ~Popover() override;

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    Direction popoverType() const { return direction_; }
    void setPopoverType(Direction direction) { direction_ = direction; }

    // Shows `content` above or below `anchor`, inside `inView` (the key window, usually).
    void showFromView(QWidget* content, QWidget* anchor, QWidget* inView);
    // Shows `content` with its arrow at `point` (in `inView`'s coordinates).
    void showAtPoint(QWidget* content, const QPoint& point, QWidget* inView);
    // Takes the panel away and hands the content back; nothing when it is not shown.
    void dismiss();
    bool isShown() const { return !backdrop_.isNull(); }
    // The panel while shown, else null.
    PopoverPanel* panel() const { return panel_; }

Q_SIGNALS:
    // The popover went away: dismissed from code or by a tap outside it.
    void didDismiss();

private:
    void showWithTip(QWidget* content, const QPoint& tip, QWidget* inView);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PopoverStyle st_;
    double cornerRadius_ = 0;
    Direction direction_ = Direction::Down;
    QPointer<QWidget> backdrop_;
    QPointer<QWidget> fadingBackdrop_;  // the last dismissed panel while it fades out
    QPointer<PopoverPanel> panel_;
    QPointer<QWidget> content_;
    QPointer<QWidget> contentHome_;
};

}  // namespace platform::ui

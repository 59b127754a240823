#pragma once

#include "components/base_view_controller.h"
#include "components/tour_parts_source.h"
#include "platform/notification_center.h"
#include "utils/notification_names.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class LKButton;
class QAbstractButton;
class LKLabel;
class QHBoxLayout;

// The ground of the guided tours' overlays. An overlay covers the whole window above the real
// screen, which stays in view beneath a dimmed veil; it is presented over full screen and
// dismissed, both without animation, and every button dismisses it first: what the button asks
// for (the host's next step, a notification) runs once the overlay has gone, so the host can
// present the next overlay at once.
//
// Places are offsets from the top safe-area inset of the screen, read once when the overlay
// loads; the phone or the tablet callout of a step is chosen by the window's width.
class TourOverlayController : public BaseViewController {
    Q_OBJECT
public:
    explicit TourOverlayController(QWidget* parent = nullptr);

    // Presents `overlay` over `host`, over full screen and without animation; nothing without a host.
    static void presentOver(platform::ui::ViewController* host, TourOverlayController* overlay);

    // The width of a callout on a screen `screenWidth` points wide: 32 points less than the screen up
    // to 414 points, 382 beyond.
    static int popupWidth(int screenWidth);
    // A window wider than 600 points shows the tablet callouts.
    static bool isTabletLayout();

    // The record of type T a host's notification carries (under NotificationKey::kObject) for an
    // overlay's copied row; null for anything else.
    template <class T>
    static std::shared_ptr<T> notifiedRecord(const platform::Notification& notification)
    {
        const QVariant object = notification.userInfo.value(NotificationKey::kObject);
        if (object.metaType() != QMetaType::fromType<std::shared_ptr<T>>())
            return nullptr;
        return object.value<std::shared_ptr<T>>();
    }

    // The top safe-area inset, read when the overlay loaded (0 before).
    int topPadding() const { return topPadding_; }

    // Where the real widget `real` stands in this overlay at this moment: its place on the screen
    // mapped in. Empty while there is no such widget, it is not shown, or it lies wholly outside
    // what the widgets it lies in show (a row scrolled out of its list).
    QRect placeOf(const QWidget* real) const;
    // Where the highlight of `real` goes: on its place now, or at `designed` (the step's own
    // place) while the screen does not show it. From then on the overlay lays its parts out again
    // whenever `real`, or a widget it lies in, moves, changes its size, shows or hides (a list
    // scrolled or laid out under the overlay), so that the highlight stays on it.
    QRect placeOn(QWidget* real, const QRect& designed);

    // The screen beneath that shows the step's parts (a TourPartsSource; held weakly), when it is
    // not the screen the overlay is presented over.
    void setPartsSource(QObject* source) { partsSource_ = source; }
    // The source's widget for `part`, null without one.
    QWidget* realPart(TourPart part) const;
    // The source's content offsets between which `part` stands whole in sight; nothing without one.
    std::optional<std::pair<int, int>> scrollRangeOf(TourPart part) const;
    // placeOn for the source's widget of `part`.
    QRect placeOn(TourPart part, const QRect& designed) { return placeOn(realPart(part), designed); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void viewDidLoad() override;
    // Lays the overlay's parts out; run again when a real widget a highlight stands on moves.
    virtual void placeParts() {}
    void paintEvent(QPaintEvent* event) override;
    // Shown: the parts are laid out on the screen beneath as it stands now.
    void showEvent(QShowEvent* event) override;

    // Dismisses the overlay without animation; `then` runs once it has gone.
    void dismissThen(std::function<void()> then);
    // The white close control of a step, named "closeButton", 44 points square; a tap runs `action`.
    QAbstractButton* makeCloseButton(std::function<void()> action);
    // Puts `close` where it covers neither a part of the step shown (its callout, highlight and
    // copies) nor a text or control of the screen beneath: centred over the bottom of the
    // overlay, above the bottom safe-area inset, when that is clear, else at the clear place
    // nearest to the centre along the bottom edge, then along the top edge below the top inset,
    // then just under and just over the step's callout (the least covered place when none is
    // clear). Run it whenever the step's parts are laid out.
    void placeCloseButton(QAbstractButton* close);

private:
    int topPadding_ = 0;
    void follow(QWidget* real);
    // The screen beneath that tells where its parts are: the named source, else the presenter.
    TourPartsSource* partsSourceNow() const;

    QList<QPointer<QWidget>> followed_;

    QPointer<QObject> partsSource_;
};

// A dashed outline around the real control a step points at: a 1-point line, dashes of 8 points
// with gaps of 4, corners rounded by 8 points, white unless a step gives it a colour. It draws
// nothing else: the control shows through.
class TourHighlightBox : public QWidget {
    Q_OBJECT
public:
    explicit TourHighlightBox(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    static constexpr qreal kLineWidth = 1;
    static constexpr qreal kDash = 8;
    static constexpr qreal kGap = 4;
    static constexpr qreal kCornerRadius = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
};

// The card of a step: its title, its text and a row of buttons under them (Previous at the left,
// then Next or OK at the right). The overlay sets its width (TourOverlayController::popupWidth)
// and where it stands.
class TourCalloutView : public QWidget {
    Q_OBJECT
public:
    explicit TourCalloutView(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* contentLabel() const { return contentLabel_; }

    void setTexts(const QString& title, const QString& content);
    // A button in the row, named `name`, titled `title`; a tap runs `action`. A secondary button
    // (Previous, Skip) is a blue title on white and stands at the left, the main ones at the right.
    LKButton* addButton(const QString& name, const QString& title, std::function<void()> action, bool secondary = false);

    // The width the card is laid out at, its height following its texts.
    void setCalloutWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LKLabel* titleLabel_ = nullptr;
    LKLabel* contentLabel_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform::ui {

class ViewController;

// The looks and numbers of one kind of sheet. Offsets place the panel by its bottom edge: the
// distance of that edge above the host's bottom edge (negative: below it).
struct SheetStyle {
    // The backdrop over the whole host: its colour and how far it dims at rest (its opacity).
    QColor backdropColor = Qt::black;
    double backdropAlpha = 0.6;
    // Whether the backdrop fades in along the opening slide; else it dims at once when the panel
    // has come in.
    bool dimWithSlide = false;
    // The panel at rest, and out of sight (none: its own height below the bottom edge).
    int restOffset = 0;
    std::optional<int> hiddenOffset;
    int openMs = 300;
    // The pace of every movement and height change of the panel.
    QEasingCurve::Type curve = QEasingCurve::InOutQuad;
    // The panel's corner radius (its layer's), and whether its top corners are cut round, the
    // backdrop showing beside them; else the panel is filled to its corners.
    qreal cornerRadius = 0;
    bool roundTopCorners = false;

    // The drag rule. The panel follows the finger; a drag down `closeDistance` points from rest
    // (or `closeFraction` of the panel's visible height at rest, or one that brings the panel's
    // top edge within `closeLine` points of the bottom edge) closes the sheet over `closeMs`. A
    // drag up beyond the host's height less `upperMargin` (less the top safe-area inset too when
    // `belowTopInset`), or one that brings the top edge to `topLimit` from the top, springs back
    // to rest over `springMs`; a released drag goes back over `returnMs`. 0 (or -1 for the upper limits) leaves a limit out; a sheet that is not
    // `draggable` stays where it is.
    struct Drag {
        bool draggable = true;
        int closeDistance = 0;
        double closeFraction = 0;
        int closeLine = 0;
        int closeMs = 200;
        int upperMargin = -1;
        bool belowTopInset = true;
        int topLimit = -1;
        int springMs = 300;
        int returnMs = 300;
    } drag;

    // The amount sheets (discount, deposit, payment amount): 10 points below the edge at rest,
    // 0.5 s in, then dimmed to 0.6.
    static SheetStyle amount(int hiddenOffset, int closeDistance, int upperMargin, int returnMs);
    // The editors that rise from the bottom edge (withholding, new other field): their top
    // corners cut round, 10 points below the edge at rest and 260 below it when closed, 0.5 s in;
    // a 170-point drag closes them.
    static SheetStyle editor(int returnMs);
    // The pull-up pickers: rounded, resting on the edge, 0.3 s in; the top edge 150 points above
    // the bottom edge closes them, 20 points from the top springs back.
    static SheetStyle pullUp();
    // The account picker: its top corners cut round, resting on the edge; a drag of a third of
    // what shows of it closes it over 0.3 s, 20 points from the top springs back.
    static SheetStyle accountPicker();
    // The contact confirmation popup: rounded, 10 points below the edge, 0.5 s in; a 240-point
    // drag closes it, a drag up beyond the host's height less the top inset less 330 points
    // springs back over 0.3 s.
    static SheetStyle contactPopup();
    // The document contact sheet: as the contact popup, but it springs back over 0.4 s.
    static SheetStyle documentContact();
    // The titled list of the kit: a light grey backdrop at half strength fading with the 0.3 s
    // slide; not dragged.
    static SheetStyle list();
    // The wheel pickers of the kit: 30 % black fading with the slide, waiting a second sheet
    // height below the edge; not dragged.
    static SheetStyle picker(int openMs, int sheetHeight);
    // The satisfaction surveys: their top corners cut round, resting on the edge; they rise over
    // 0.5 s on a strongly damped spring and dim to 0.6 once up. A drag down by half the panel's
    // height closes them; a released shorter one returns over 0.4 s.
    static SheetStyle survey();
};

// A sheet over the whole of its host: a backdrop and, at the bottom, a panel that the owner
// fills. It waits out of sight until `open` slides it to rest; `close` slides it out while the
// backdrop fades and then runs its completion (a second close while one runs does nothing). A
// drag on the panel follows the style's drag rule; a tap on the backdrop runs the tap handler.
// Every movement runs on ui::Animation, so tests advance the clock instead of waiting.
class Sheet : public QWidget {
    Q_OBJECT
public:
    // The panel is a plain widget, or `panel` (taken over from its parent) when given.
    Sheet(QWidget* host, const SheetStyle& style, QWidget* panel = nullptr);

    const SheetStyle& sheetStyle() const { return style_; }
    QWidget* backdrop() const { return backdrop_; }
    QWidget* panel() const { return panel_; }

    // The panel's bottom offset now, and its height (fixed, or its content's size hint).
    double offset() const { return offset_; }
    int panelHeight() const;
    // The panel's top edge now, where it is heading, and at rest, in the host's coordinates.
    int panelTop() const { return panel_->y(); }
    int targetTop() const;
    int restingTop() const;
    // Where the panel rests (the style's resting offset until changed); the panel stays put.
    double restOffset() const { return restOffset_; }
    void setRestOffset(double offset) { restOffset_ = offset; }
    bool isOpen() const { return open_; }
    bool isClosing() const { return closing_; }

    // Fixes the panel's height (-1: its content's size hint), at once or over `ms`.
    void setPanelHeight(int height, int ms = 0, std::function<void()> completion = {});
    // Moves the panel to `offset`, at once or over `ms`; `completion` runs when it gets there. A
    // movement while another runs takes over its end: the earlier completion runs when the panel
    // gets to the new place (a close drops it).
    void moveTo(double offset, int ms = 0, std::function<void()> completion = {});
    // Moves the panel to `offset` and makes it `height` high (-1: its content's height), at once
    // or over `ms`.
    void reframe(double offset, int height, int ms = 0, std::function<void()> completion = {});
    // Out of sight at once, the backdrop clear.
    void park();
    // Slides in to rest over the style's opening time and dims the backdrop.
    void open(std::function<void()> completion = {});
    // Back to rest over `ms`.
    void settle(int ms, std::function<void()> completion = {});
    // Slides out over `ms` while the backdrop fades, then runs `completion`.
    void close(int ms, std::function<void()> completion = {});
    // The same, sliding to `offset` instead of out of sight.
    void closeTo(double offset, int ms, std::function<void()> completion = {});
    // The close of a sheet that is a screen of its own: slides out over `ms`, then dismisses
    // `screen` (animated or not) and runs `then` once it is gone; nothing once `screen` is.
    void closeAndDismiss(ViewController* screen, int ms, bool animated, std::function<void()> then = {});
    // The same, sliding to `offset` instead of out of sight.
    void closeToAndDismiss(ViewController* screen, double offset, int ms, bool animated,
                           std::function<void()> then = {});

    bool isDragEnabled() const { return dragEnabled_; }
    void setDragEnabled(bool enabled) { dragEnabled_ = enabled; }
    // A drag of the panel by `translation` points (positive downwards); `ended` when lifted.
    void drag(double translation, bool ended);
    // Where drags on the panel go (by default: `drag`, the style's rule).
    void setDragHandler(std::function<void(double translation, bool ended)> handler)
    {
        dragHandler_ = std::move(handler);
    }
    // What a drag past the close threshold does (by default: close over the drag's close time).
    void setDragCloseHandler(std::function<void()> handler) { dragClose_ = std::move(handler); }
    // What a drag that springs back does, with the time it takes (by default: `settle`).
    void setSnapBackHandler(std::function<void(int ms)> handler) { snapBack_ = std::move(handler); }
    // What a tap on the backdrop does (by default: nothing).
    void setBackdropTapHandler(std::function<void()> handler) { backdropTap_ = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int hiddenOffset() const;
    // The host's height, or the screen's while the host has none yet.
    int hostHeight() const;
    void place();

    SheetStyle style_;
    QWidget* backdrop_ = nullptr;
    QWidget* panel_ = nullptr;
    std::function<void(double, bool)> dragHandler_;
    std::function<void()> dragClose_;
    std::function<void(int)> snapBack_;
    std::function<void()> backdropTap_;
    double offset_ = 0;
    double targetOffset_ = 0;
    double restOffset_ = 0;
    int fixedHeight_ = -1;
    double heightNow_ = -1;  // while a height change runs
    int generation_ = 0;     // of the running movement
    std::function<void()> pending_;  // what the running movement does at its end
    bool open_ = false;
    bool closing_ = false;
    bool dragEnabled_ = true;
    bool parked_ = true;  // out of sight until it moves: follows its own height there
};

}  // namespace platform::ui

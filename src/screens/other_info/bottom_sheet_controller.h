#pragma once

#include "components/base_view_controller.h"

#include <functional>

// The ground of the editors that rise from the bottom edge over the screen that opened them: a
// dimming backdrop (`cancelView`) over the whole window and a panel (`mainView`) placed by its top
// offset and height. Subclasses build the panel's content, choose where it rests and handle the
// drag; closing slides the panel out while the backdrop fades, dismisses the sheet and only then
// runs the follow-up (the answer to the opener). Present it over full screen, without animation.
class BottomSheetController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr double kBackdropAlpha = 0.6;

    explicit BottomSheetController(QWidget* parent = nullptr);

    QWidget* cancelView() const { return cancelView_; }
    QWidget* mainView() const { return mainView_; }
    // The panel's top offset from the top of the window, and its height.
    int panelTop() const { return panelTop_; }
    int panelHeight() const { return panelHeight_; }
    bool isClosing() const { return closing_; }

    // Slides the panel out over `ms`, fades the backdrop to 0, dismisses the sheet, then runs `then`.
    // A second close while one runs does nothing.
    void closeView(int ms, std::function<void()> then = {});

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Places the panel, at once or over `ms`; `completion` runs at the end. A placement while a
    // slide runs takes over its end: the panel goes to the new place, and the earlier completion
    // runs when it gets there (a close drops it).
    void placePanel(int top, int height, int ms = 0, std::function<void()> completion = {});
    void placePanelTop(int top, int ms = 0, std::function<void()> completion = {});
    // A drag on the panel moved the finger `translation` points down (negative: up) from where it
    // started; `ended` for the release.
    virtual void panelDragged(int translation, bool ended)
    {
        Q_UNUSED(translation);
        Q_UNUSED(ended);
    }
    // A tap on the backdrop.
    virtual void backdropTapped() {}

    // Sheets that rest on the bottom edge (their panel sized by its content, 10 points of it below
    // the edge): the panel takes its content's height below the screen, slides up over `ms` and
    // the backdrop dims.
    static constexpr int kBottomOpenOffset = -10;
    static constexpr int kBottomCloseDrag = 170;
    void fitPanelToContent();
    int bottomOpenTop() const;
    void slideInFromBottom(int ms);
    // The drag of such a sheet: 170 points down closes it over 0.2 s; dragged up beyond the screen
    // less the top inset less 240 it springs back over 0.3 s; released, over `releaseMs`.
    void dragBottomSheet(int translation, bool ended, int releaseMs);
    int screenHeight() const;

private:
    QWidget* cancelView_ = nullptr;
    QWidget* mainView_ = nullptr;
    int panelTop_ = 0;
    int panelHeight_ = 0;
    int dragStartY_ = 0;
    bool dragging_ = false;
    bool closing_ = false;
    std::function<void()> slideDone_;  // what the running slide of the panel does at its end
};

#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/sheet.h"

#include <functional>

// The ground of the editors that rise from the bottom edge over the screen that opened them: a
// ui::Sheet whose backdrop (`cancelView`) dims the whole window and whose panel (`mainView`) is
// placed by its top offset and height. Subclasses build the panel's content, choose where it rests
// and handle the drag; closing slides the panel out while the backdrop fades, dismisses the sheet
// and only then runs the follow-up (the answer to the opener). Present it over full screen,
// without animation.
class BottomSheetController : public BaseViewController {
    Q_OBJECT
public:
    explicit BottomSheetController(const platform::ui::SheetStyle& style, QWidget* parent = nullptr);

    const platform::ui::SheetStyle& sheetStyle() const { return style_; }
    QWidget* cancelView() const { return sheet_ ? sheet_->backdrop() : nullptr; }
    QWidget* mainView() const { return sheet_ ? sheet_->panel() : nullptr; }
    // The panel's top offset from the top of the window, and its height.
    int panelTop() const { return sheet_ ? sheet_->targetTop() : 0; }
    int panelHeight() const { return sheet_ ? sheet_->panelHeight() : 0; }
    bool isClosing() const { return sheet_ && sheet_->isClosing(); }

    // Slides the panel out over `ms`, fades the backdrop to 0, dismisses the sheet, then runs `then`.
    // A second close while one runs does nothing.
    void closeView(int ms, std::function<void()> then = {});
    // The same, sliding the panel until its bottom edge is `offset` points above the bottom edge of
    // the window (below it when negative), then dismissing the sheet animated or not.
    void closeViewTo(double offset, int ms, bool animated, std::function<void()> then = {});

protected:
    void viewDidLoad() override;
    // With a keyboard distance set, the keyboard manager is on (without its toolbar, a touch
    // outside the field ending its editing) from the sheet's appearing to its going.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setKeyboardDistance(int points) { keyboardDistance_ = points; }

    // Places the panel, at once or over `ms`; `completion` runs at the end. A placement while a
    // slide runs takes over its end: the panel goes to the new place, and the earlier completion
    // runs when it gets there (a close drops it).
    void placePanel(int top, int height, int ms = 0, std::function<void()> completion = {});
    void placePanelTop(int top, int ms = 0, std::function<void()> completion = {});
    // Where a drag starts from and springs back to: the panel's top offset at rest.
    void setRestingTop(int top);
    // A drag on the panel moved the finger `translation` points down (negative: up) from where it
    // started; `ended` for the release. By default the sheet's own drag rule.
    virtual void panelDragged(int translation, bool ended);
    // A drag that springs back, over `ms` (by default: back to the resting top).
    virtual void snapBack(int ms);
    // A tap on the backdrop.
    virtual void backdropTapped() {}

    // Sheets that rest on the bottom edge (their panel sized by its content, part of it below the
    // edge): the panel takes its content's height below the screen; `slideInFromBottom` slides it
    // up and then dims the backdrop.
    void fitPanelToContent();
    int bottomOpenTop() const;
    void slideInFromBottom();
    int screenHeight() const;

private:
    platform::ui::SheetStyle style_;
    platform::ui::Sheet* sheet_ = nullptr;
    int keyboardDistance_ = -1;  // none: the keyboard manager is left alone
};

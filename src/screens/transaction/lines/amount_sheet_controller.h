#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/sheet.h"

#include <functional>

namespace platform::ui {
class TextField;
}
class QVBoxLayout;

// The ground of the amount sheets (discount, deposit, payment amount): a ui::Sheet of the amount
// kind over the whole screen, its panel placed by its bottom offset (-10 at rest, the sheet's own
// hidden offset when out of sight; more negative is lower). Presented over the full screen
// without animation, it slides itself in and then dims the backdrop; closing slides it out while
// the backdrop fades, dismisses it without animation and only then runs what follows. A drag
// moves the sheet with the finger and closes it at the sheet's own distance. While it shows, the
// keyboard is handled as its metrics say.
class AmountSheetController : public BaseViewController {
    Q_OBJECT
public:
    // What the sheet does with the keyboard while it shows: the keyboard manager (no toolbar,
    // kKeyboardDistance points above the keyboard), with or without a touch outside the field
    // ending its editing, or nothing (a sheet that moves itself above the keyboard).
    enum class KeyboardUse { ManagerEndingEditingOnTouchOutside, Manager, Own };

    struct Metrics {
        int hiddenOffset;   // -260 or -200
        int closeDistance;  // a drag down this far closes the sheet at once
        int upperMargin;    // room left above the sheet when pulled up: H - T - upperMargin
        int returnMs;       // back to rest after a released drag
        KeyboardUse keyboard = KeyboardUse::ManagerEndingEditingOnTouchOutside;
    };

    // Points the keyboard manager keeps between the keyboard and the focused field of a sheet.
    static constexpr int kKeyboardDistance = 40;

    explicit AmountSheetController(const Metrics& metrics, QWidget* parent = nullptr);

    const platform::ui::SheetStyle& sheetStyle() const { return style_; }
    QWidget* vCancel() const { return sheet_->backdrop(); }
    QWidget* vMain() const { return sheet_->panel(); }
    double bottomOffset() const { return sheet_->offset(); }
    bool isPanEnabled() const { return sheet_->isDragEnabled(); }
    void setPanEnabled(bool enabled) { sheet_->setDragEnabled(enabled); }

    // The drag rule for a pan translated `y` points down (negative: up) in the sheet.
    void gestureMove(double y, bool ended);
    // Slides the sheet out over `ms`, dismisses it, then runs `then`.
    void closeView(int ms, std::function<void()> then = {});

protected:
    // The sheet's own content goes into this column.
    QVBoxLayout* sheetLayout() const { return sheetLayout_; }
    // The amount field of a sheet: at most `maxLength` characters (no limit when negative) of
    // "0123456789,"; `changed` runs after every accepted edit; the return key ends editing and lets
    // the sheet be dragged again.
    platform::ui::TextField* makeAmountField(const QString& name, std::function<void()> changed,
                                             int maxLength = 26);
    // Moves the sheet to the bottom `offset`, at once or over `ms`, then runs `completion`.
    void moveSheet(double offset, int ms, std::function<void()> completion = {});
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The backdrop's tap (the close action of each sheet).
    virtual void backdropTapped() = 0;

private:
    platform::ui::SheetStyle style_;
    KeyboardUse keyboard_;
    platform::ui::Sheet* sheet_ = nullptr;
    QVBoxLayout* sheetLayout_ = nullptr;
};

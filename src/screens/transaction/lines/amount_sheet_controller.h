#pragma once

#include "components/base_view_controller.h"

#include <functional>

namespace platform::ui {
class TextField;
}
class QVBoxLayout;

// The ground of the amount sheets (discount, deposit, payment amount): a dimmed backdrop over
// the whole screen and the sheet at the bottom, placed by its bottom offset (-10 at rest, the
// sheet's own hidden offset when out of sight; more negative is lower). Presented over the full
// screen without animation, it slides itself in and then dims the backdrop; closing slides it
// out while the backdrop fades, dismisses it without animation and only then runs what follows.
// A drag moves the sheet with the finger and closes it at the sheet's own distance.
class AmountSheetController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kRestOffset = -10;
    static constexpr int kOpenMs = 500;
    static constexpr double kBackdropAlpha = 0.6;

    struct Metrics {
        int hiddenOffset;   // -260 or -200
        int closeDistance;  // a drag down this far closes the sheet at once
        int upperMargin;    // room left above the sheet when pulled up: H - T - upperMargin
        int returnMs;       // back to rest after a released drag
    };

    explicit AmountSheetController(const Metrics& metrics, QWidget* parent = nullptr);

    QWidget* vCancel() const { return vCancel_; }
    QWidget* vMain() const { return vMain_; }
    double bottomOffset() const { return bottomOffset_; }
    bool isPanEnabled() const { return panEnabled_; }
    void setPanEnabled(bool enabled) { panEnabled_ = enabled; }

    // The drag rule for a pan translated `y` points down (negative: up) in the sheet.
    void gestureMove(double y, bool ended);
    // Slides the sheet out over `ms`, dismisses it, then runs `then`.
    void closeView(int ms, std::function<void()> then = {});

protected:
    // The sheet's own content goes into this column.
    QVBoxLayout* sheetLayout() const { return sheetLayout_; }
    // The amount field of a sheet: at most 26 characters of "0123456789,"; `changed` runs after
    // every accepted edit; the return key ends editing and lets the sheet be dragged again.
    platform::ui::TextField* makeAmountField(const QString& name, std::function<void()> changed);
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The backdrop's tap (the close action of each sheet).
    virtual void backdropTapped() = 0;

private:
    void setBottomOffset(double offset);
    void animateOffset(double to, int ms, std::function<void()> then = {});
    void placeSheet();

    Metrics metrics_;
    QWidget* vCancel_ = nullptr;
    QWidget* vMain_ = nullptr;
    QVBoxLayout* sheetLayout_ = nullptr;
    double bottomOffset_ = 0;
    bool panEnabled_ = true;
    bool closing_ = false;
    double pressY_ = 0;
    bool dragging_ = false;
};

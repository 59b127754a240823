#pragma once

#include "components/base_view.h"
#include "platform/ui/sheet.h"

#include <QPointer>
#include <functional>

class LKAlignedButton;
class QHBoxLayout;

// The ground of the full-window picker sheets: a ui::Sheet of the picker kind over the key window,
// its panel a coloured bar (with a Done button at its right end) over a wheel. Presenting borrows the view into the key window and slides the sheet up; closing slides
// it below the bottom edge, then hands the view back to the parent it had (hidden).
class LKSheetView : public BaseView {
    Q_OBJECT

public:
    static constexpr int kBarHeight = 50;
    static constexpr int kDoneWidth = 60;

    explicit LKSheetView(QWidget* parent = nullptr);

    QWidget* overlay() const { return sheet_ ? sheet_->backdrop() : nullptr; }
    QWidget* pickerContainer() const { return pickerContainer_; }
    QWidget* buttonContainer() const { return buttonContainer_; }
    LKAlignedButton* btnDone() const { return btnDone_; }

    // Puts the view over the key window and slides the sheet in; nothing without a window.
    void presentPicker();
    // From presentPicker until the closing slide has ended.
    bool isPresented() const;

protected:
    // Builds the backdrop and the sheet: the bar in `barColor` holding `barLayout`'s buttons and
    // Done (running `done`), then `wheel` under it.
    void buildSheet(const QColor& barColor, QWidget* wheel, std::function<void()> done);
    // The row of the bar's own buttons, left of Done.
    QHBoxLayout* barLayout() const { return barLayout_; }
    // Slides the sheet out over `ms`, fades the backdrop out, then takes the view away.
    void closeSheet(int ms);
    // Lays the sheet and its bar out at once.
    void layoutSheet();
    // How long the sheet takes to slide in.
    virtual int presentMs() const = 0;

private:
    platform::ui::Sheet* sheet_ = nullptr;
    QWidget* pickerContainer_ = nullptr;
    QWidget* buttonContainer_ = nullptr;
    QHBoxLayout* barLayout_ = nullptr;
    LKAlignedButton* btnDone_ = nullptr;
    QPointer<QWidget> home_;
    bool presented_ = false;
};

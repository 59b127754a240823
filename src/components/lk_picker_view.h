#pragma once

#include "components/lk_sheet_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

namespace platform::ui {
class WheelPicker;
}

// The rows of a picker sheet. Unanswered: no rows, empty titles.
class LKPickerViewDataSource {
public:
    virtual ~LKPickerViewDataSource() = default;
    virtual qint64 numberOfItems() { return 0; }
    virtual QString titleOfItemAtIndex(qint64 index)
    {
        Q_UNUSED(index);
        return QString();
    }
};

// Told where the wheel came to rest and which row Done submitted. Unanswered: nobody is told.
class LKPickerViewDelegate {
public:
    virtual ~LKPickerViewDelegate() = default;
    virtual void pickerViewDidSelectAtIndex(qint64 index) { Q_UNUSED(index); }
    virtual void pickerViewDidSubmitAtSelectedIndex(qint64 index) { Q_UNUSED(index); }
};

// A full-window sheet for choosing one entry of a list on a one-column wheel: a dim backdrop
// (which does not close it) and a sheet of a blue bar with Done over the wheel. It slides in
// over 0.5 seconds; Done reports the selected row and slides it out over 1 second.
class LKPickerView : public LKSheetView {
    Q_OBJECT

public:
    static constexpr int kPresentMs = 500;
    static constexpr int kDismissMs = 1000;

    explicit LKPickerView(QWidget* parent = nullptr);

    platform::ui::WheelPicker* pickerView() const { return pickerView_; }
    LKPickerViewDataSource* dataSource() const { return dataSource_.get(); }
    LKPickerViewDelegate* delegate() const { return delegate_.get(); }
    // Setting the data source reads the rows again.
    void setDataSource(LKPickerViewDataSource* dataSource);
    void setDelegate(LKPickerViewDelegate* delegate) { delegate_ = delegate; }

    // Turns the wheel to the row (animated); the delegate is not told.
    void selectPickerViewAtIndex(qint64 index);
    // Done: tells the delegate the selected row (-1 without rows), then slides the sheet out.
    void dismissPicker();

protected:
    void initialization() override;
    int presentMs() const override { return kPresentMs; }

private:
    platform::ui::WheelPicker* pickerView_ = nullptr;
    platform::ui::WeakDelegate<LKPickerViewDataSource> dataSource_;
    platform::ui::WeakDelegate<LKPickerViewDelegate> delegate_;
};

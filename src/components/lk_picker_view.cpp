/*
 * Feeds a wheel from a data source and passes its selections to a delegate, inside the sheet that
 * the base class builds. The wheel pulls its row count and titles through two callbacks that look
 * the source up at each call. Coming to rest on a row and pressing Done are reported separately,
 * and Done also closes the sheet.
 */
#include "components/lk_picker_view.h"

#include "platform/ui/wheel_picker.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <limits>

LKPickerView::LKPickerView(QWidget* parent) : LKSheetView(parent) {}

void LKPickerView::initialization()
{
    LKSheetView::initialization();
    setObjectName(QStringLiteral("pickerSheet"));
    platform::ui::WheelPickerStyle wheelStyle;
    wheelStyle.font = UIFontExt::customRegularFont(20);
    wheelStyle.textColor = UIColorExt::darkGreyColor();
    pickerView_ = new platform::ui::WheelPicker(nullptr, wheelStyle);
    pickerView_->setObjectName(QStringLiteral("pickerView"));
    pickerView_->setRowSource(
        [this] {
            LKPickerViewDataSource* source = dataSource_.get();
            const qint64 count = source ? source->numberOfItems() : 0;
            // The source counts in 64 bits and the wheel in int: -1 becomes 0, and 3000000000
            // becomes 2147483647.
            return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
        },
        [this](int row) {
            LKPickerViewDataSource* source = dataSource_.get();
            return source ? source->titleOfItemAtIndex(row) : QString();
        });
    connect(pickerView_, &platform::ui::WheelPicker::rowSelected, this, [this](int row) {
        if (LKPickerViewDelegate* target = delegate_.get())
            target->pickerViewDidSelectAtIndex(row);
    });
    buildSheet(UIColorExt::blueColor(), pickerView_, [this] { dismissPicker(); });
}

void LKPickerView::setDataSource(LKPickerViewDataSource* dataSource)
{
    dataSource_ = dataSource;
    // Must follow the assignment, because the reload reads through dataSource_.
    pickerView_->reloadAllComponents();
}

void LKPickerView::selectPickerViewAtIndex(qint64 index)
{
    // With 5 rows, 0 to 4 pass; -1 and 5 leave the wheel where it is.
    if (index < 0 || index >= pickerView_->numberOfRows())
        return;
    pickerView_->selectRow(static_cast<int>(index), true);
}

void LKPickerView::dismissPicker()
{
    if (LKPickerViewDelegate* target = delegate_.get())
        target->pickerViewDidSubmitAtSelectedIndex(pickerView_->selectedRow());
    closeSheet(kDismissMs);
}

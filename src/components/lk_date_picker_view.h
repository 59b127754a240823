#pragma once

#include "components/lk_sheet_view.h"
#include "platform/ui/weak_delegate.h"

#include <QDateTime>
#include <QString>

class LKAlignedButton;
class LKDatePickerView;
namespace platform::ui {
class DatePicker;
class ImageView;
}  // namespace platform::ui

// Told of the dates chosen when Done is tapped.
class LKDatePickerViewDelegate {
public:
    virtual ~LKDatePickerViewDelegate() = default;
    virtual void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                                const QDateTime& endDate)
    {
        Q_UNUSED(view);
        Q_UNUSED(startDate);
        Q_UNUSED(endDate);
    }
};

// The one control for choosing a date or a date range: over a dim backdrop a sheet slides up
// with a blue bar (a start tab, in range mode an end tab, Done) above a date wheel. An arrow
// marker under the bar points at the tab the wheel edits. Done hands both dates to the delegate
// and closes the sheet; a tap on the backdrop closes it without an answer.
class LKDatePickerView : public LKSheetView {
    Q_OBJECT

public:
    static constexpr int kSlideMs = 500;
    static constexpr int kTabWidth = 100;

    explicit LKDatePickerView(QWidget* parent = nullptr);

    LKAlignedButton* btnStartDate() const { return btnStartDate_; }
    LKAlignedButton* btnEndDate() const { return btnEndDate_; }
    platform::ui::ImageView* indicatorDate() const { return indicatorDate_; }
    platform::ui::DatePicker* datePicker() const { return datePicker_; }

    QDateTime startDate() const { return startDate_; }
    QDateTime endDate() const { return endDate_; }
    // 0 while the wheel edits the start date, 1 while it edits the end date.
    qint64 currentState() const { return currentState_; }
    QString locale() const { return locale_; }
    bool hasMultipleDatePicker() const { return hasMultipleDatePicker_; }
    LKDatePickerViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKDatePickerViewDelegate* delegate) { delegate_ = delegate; }

    // An absent date is now; an end before the start becomes the start. The wheel shows the
    // date of the active tab.
    void setStartDateAndEndDate(const QDateTime& startDate, const QDateTime& endDate);
    void setHasMultipleDatePicker(bool hasMultipleDatePicker);
    // The start tab's caption; an empty one shows the standard "Start".
    void setStartDateText(const QString& text);

    // Done: tells the delegate, then closes.
    void dismissPicker();
    // Closes without telling anybody (the backdrop's tap).
    void shouldCloseDatePicker();

protected:
    void initialization() override;
    int presentMs() const override { return kSlideMs; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnStartDateDidClick();
    void btnEndDateDidClick();
    void datePickerDidChangeValue(const QDateTime& date);
    void updateToolbarButton();
    QRect markerGeometry() const;

    LKAlignedButton* btnStartDate_ = nullptr;
    LKAlignedButton* btnEndDate_ = nullptr;
    platform::ui::ImageView* indicatorDate_ = nullptr;
    platform::ui::DatePicker* datePicker_ = nullptr;
    QDateTime startDate_;
    QDateTime endDate_;
    qint64 currentState_ = 0;
    QString startText_;
    QString locale_;
    bool hasMultipleDatePicker_ = false;
    platform::ui::WeakDelegate<LKDatePickerViewDelegate> delegate_;
};

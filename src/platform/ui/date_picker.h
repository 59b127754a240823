#pragma once

#include "platform/ui/wheel_picker.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

namespace platform::ui {

// A date-only picker: wheels for the day, the month (its full name in the picker's locale) and
// the year, in the order the locale writes a date ("en": month, day, year; otherwise day,
// month, year). The picker keeps the time of day of the date it was given; turning a wheel
// changes only the calendar day, and a day the new month lacks becomes its last day.
// Setting the date tells nobody; a date the user turned emits `dateChanged`.
class DatePicker : public QWidget {
    Q_OBJECT

public:
    // The years the wheel offers; a date outside them is kept but shown at the nearest year.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;

    explicit DatePicker(QWidget* parent = nullptr, const WheelPickerStyle& st = WheelPickerStyle());

    QDateTime date() const { return date_; }
    void setDate(const QDateTime& date);
    QString localeIdentifier() const { return locale_; }
    void setLocaleIdentifier(const QString& locale);

    WheelPicker* dayWheel() const { return day_; }
    WheelPicker* monthWheel() const { return month_; }
    WheelPicker* yearWheel() const { return year_; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void dateChanged(const QDateTime& date);

protected:
    // One band across the three wheels marks the chosen date.
    void paintEvent(QPaintEvent* event) override;

private:
    void arrangeColumns();
    void showDate();
    void wheelTurned();

    WheelPicker* day_;
    WheelPicker* month_;
    WheelPicker* year_;
    WheelPickerStyle st_;
    QStringList monthNames_;
    QString locale_ = QStringLiteral("en");
    QDateTime date_;
    int daysInMonth_ = 31;
};

}  // namespace platform::ui

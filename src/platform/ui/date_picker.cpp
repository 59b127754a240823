/*
 * Ties three wheels to one date: setDate() turns the wheels through showDate(), and a wheel the
 * user turns goes through wheelTurned() into date_ and the signal. The wheels read their rows
 * through callbacks on daysInMonth_ and monthNames_, so a change to either must be followed by
 * reloadAllComponents() on its wheel.
 */
#include "platform/ui/date_picker.h"

#include "platform/date_formatter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>

namespace platform::ui {

DatePicker::DatePicker(QWidget* parent, const WheelPickerStyle& st) : QWidget(parent), st_(st)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    WheelPickerStyle wheel = st;
    // The wheels get a copy without a band; st_ keeps the real colour for paintEvent().
    wheel.selectionColor = Qt::transparent;
    day_ = new WheelPicker(this, wheel);
    day_->setObjectName(QStringLiteral("dayWheel"));
    month_ = new WheelPicker(this, wheel);
    month_->setObjectName(QStringLiteral("monthWheel"));
    year_ = new WheelPicker(this, wheel);
    year_->setObjectName(QStringLiteral("yearWheel"));

    day_->setRowSource([this] { return daysInMonth_; }, [](int row) { return QString::number(row + 1); });
    month_->setRowSource([this] { return int(monthNames_.size()); }, [this](int row) { return monthNames_.value(row); });
    year_->setRowSource([] { return kLastYear - kFirstYear + 1; },
                        [](int row) { return QString::number(kFirstYear + row); });
    for (WheelPicker* wheel : {day_, month_, year_})
        connect(wheel, &WheelPicker::rowSelected, this, &DatePicker::wheelTurned);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Comes last because it needs the wheels and the row layout: it fills the month names and puts
    // the wheels into the layout.
    setLocaleIdentifier(locale_);
}

void DatePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF band(st_.selectionInset, height() / 2.0 - st_.rowHeight / 2.0, width() - 2.0 * st_.selectionInset,
                      st_.rowHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(st_.selectionColor);
    painter.drawRoundedRect(band, st_.selectionRadius, st_.selectionRadius);
}

QSize DatePicker::sizeHint() const
{
    return QSize(320, WheelPicker::kNaturalHeight);
}

void DatePicker::setLocaleIdentifier(const QString& locale)
{
    locale_ = locale;
    const DateFormatter names(QStringLiteral("MMMM"), locale_);
    monthNames_.clear();
    // Noon in the formatter's own time zone keeps a zone shift from moving the first of a month
    // into the month before.
    for (int month = 1; month <= 12; ++month)
        monthNames_.append(names.stringFromDate(QDateTime(QDate(2001, month, 1), QTime(12, 0), names.timeZone)));
    month_->reloadAllComponents();
    arrangeColumns();
    showDate();
}

void DatePicker::arrangeColumns()
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Taken out first, so that adding the wheels again sets a new order instead of listing them
    // twice.
    for (WheelPicker* wheel : {day_, month_, year_})
        row->removeWidget(wheel);
    const bool monthFirst = locale_.startsWith(QStringLiteral("en"));
    const QList<WheelPicker*> order = monthFirst ? QList<WheelPicker*>{month_, day_, year_}
                                                 : QList<WheelPicker*>{day_, month_, year_};
    for (WheelPicker* wheel : order)
        row->addWidget(wheel, wheel == month_ ? 2 : 1);
}

void DatePicker::setDate(const QDateTime& date)
{
    date_ = date;
    showDate();
}

void DatePicker::showDate()
{
    if (!date_.isValid())
        return;
    const QDate day = date_.date();
    // For 1850 the wheel shows 1900, while date_ keeps 1850 until a wheel is turned.
    const int year = std::clamp(day.year(), kFirstYear, kLastYear);
    // The day wheel needs its new row count before a day is selected: after a February it would
    // have no row for the 31st.
    daysInMonth_ = QDate(year, day.month(), 1).daysInMonth();
    day_->reloadAllComponents();
    year_->selectRow(year - kFirstYear);
    month_->selectRow(day.month() - 1);
    day_->selectRow(day.day() - 1);
}

void DatePicker::wheelTurned()
{
    const int year = kFirstYear + std::max(0, year_->selectedRow());
    const int month = 1 + std::max(0, month_->selectedRow());
    const int days = QDate(year, month, 1).daysInMonth();
    if (days != daysInMonth_) {
        daysInMonth_ = days;
        day_->reloadAllComponents();  // keeps the day, or the month's last one
    }
    // Read only after the reload: 31 January turned to February 2023 leaves 28 rows, so row 27
    // gives the 28th.
    const QDate day(year, month, 1 + std::max(0, day_->selectedRow()));
    const QTime time = date_.isValid() ? date_.time() : QTime(0, 0);
    // The old date's time zone is carried over with its time; without a valid date the result is
    // midnight in local time.
    date_ = date_.isValid() ? QDateTime(day, time, date_.timeZone()) : QDateTime(day, time);
    Q_EMIT dateChanged(date_);
}

}  // namespace platform::ui

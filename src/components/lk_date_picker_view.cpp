/*
 * Lets one wheel edit either a single date or both ends of a range. The two dates live in
 * startDate_ and endDate_, and currentState_ says which of them the wheel is showing. Wheel
 * changes are written to that date at once, while a tap on the other tab stores the wheel's value
 * and loads the other date. Each of these paths ends in updateToolbarButton, which redraws both
 * captions and moves the marker. Done passes the stored dates on and closes the sheet.
 */
#include "components/lk_date_picker_view.h"

#include "components/lk_aligned_button.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/ui/animation.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/image_view.h"
#include "utils/constants_date_format.h"
#include "utils/constants_language.h"
#include "utils/constants_layout.h"
#include "utils/language_util.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QMouseEvent>

using platform::ui::Animation;

namespace {
// The end tab's title while it is not the active one.
QColor dimmedWhite()
{
    // updateToolbarButton gives this colour to the start tab as well, while the end tab is the
    // active one.
    QColor color(Qt::white);
    color.setAlphaF(0.7);
    return color;
}

LKAlignedButton* makeTab(const QColor& titleColor, std::function<void()> action)
{
    // The title stays empty here because updateToolbarButton writes the caption and date later.
    LKAlignedButton* tab = LKAlignedButton::initWithTitle(QString(), QColor(Qt::transparent), titleColor, std::move(action));
    LKButtonStyle st = tab->buttonStyle();
    st.font = UIFontExt::smallFont();
    tab->applyStyle(st);
    tab->setFixedSize(LKDatePickerView::kTabWidth, LKSheetView::kBarHeight);  // from the bar's top to its bottom
    tab->setContentPadding(kPaddingTiny);
    return tab;
}
}  // namespace

LKDatePickerView::LKDatePickerView(QWidget* parent) : LKSheetView(parent) {}

void LKDatePickerView::initialization()
{
    LKSheetView::initialization();
    setObjectName(QStringLiteral("datePickerView"));
    btnStartDate_ = makeTab(Qt::white, [this] { btnStartDateDidClick(); });
    btnStartDate_->setObjectName(QStringLiteral("btnStartDate"));
    btnEndDate_ = makeTab(dimmedWhite(), [this] { btnEndDateDidClick(); });
    btnEndDate_->setObjectName(QStringLiteral("btnEndDate"));

    // Any language other than English gets the Indonesian locale. The wheel and the tab captions
    // share this value, so both write dates alike.
    locale_ = LanguageUtil::currentLanguage() == kLanguageEN ? QStringLiteral("en") : QStringLiteral("id_ID");
    platform::ui::WheelPickerStyle wheelStyle;
    wheelStyle.font = UIFontExt::customRegularFont(20);
    wheelStyle.textColor = UIColorExt::darkGreyColor();
    datePicker_ = new platform::ui::DatePicker(nullptr, wheelStyle);
    datePicker_->setObjectName(QStringLiteral("datePicker"));
    datePicker_->setLocaleIdentifier(locale_);
    connect(datePicker_, &platform::ui::DatePicker::dateChanged, this, &LKDatePickerView::datePickerDidChangeValue);

    // The bar's layout and the picker container are used only after this call, and the wheel has
    // to exist before it.
    buildSheet(UIColorExt::dodgerBlueColor(), datePicker_, [this] { dismissPicker(); });
    barLayout()->addWidget(btnStartDate_);
    barLayout()->addWidget(btnEndDate_);

    // The marker lies under the wheel, so only its part inside the bar shows.
    indicatorDate_ = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("ArrowUp"), Qt::white),
                                                 platform::ui::ImageView::ContentMode::ScaleAspectFit, pickerContainer());
    indicatorDate_->setObjectName(QStringLiteral("indicatorDate"));
    indicatorDate_->stackUnder(datePicker_);

    // Routes the backdrop's mouse events through eventFilter, where a tap closes the sheet.
    overlay()->installEventFilter(this);

    currentState_ = 0;
    // Must come last, as it writes to the wheel, both tabs and the marker. Two absent dates make
    // both ends the present moment.
    setStartDateAndEndDate(QDateTime(), QDateTime());
}

bool LKDatePickerView::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the left button and consumes it; everything else goes on to the base
    // class.
    if (watched == overlay() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        shouldCloseDatePicker();
        return true;
    }
    return LKSheetView::eventFilter(watched, event);
}

void LKDatePickerView::setStartDateAndEndDate(const QDateTime& startDate, const QDateTime& endDate)
{
    // The clock is read once, so two absent dates come out exactly equal.
    const QDateTime now = platform::Clock::now();
    startDate_ = startDate.isValid() ? startDate : now;
    endDate_ = endDate.isValid() ? endDate : now;
    // A start on the 10th with an end on the 3rd becomes the 10th for both. This also applies when
    // an absent start was just replaced by now and the given end lies in the past.
    if (endDate_ < startDate_)
        endDate_ = startDate_;
    datePicker_->setDate(currentState_ == 1 ? endDate_ : startDate_);
    updateToolbarButton();
}

void LKDatePickerView::setHasMultipleDatePicker(bool hasMultipleDatePicker)
{
    hasMultipleDatePicker_ = hasMultipleDatePicker;
    // The end tab stays in the bar's layout and is only narrowed to nothing; updateToolbarButton
    // empties its text in single mode.
    btnEndDate_->setFixedWidth(hasMultipleDatePicker ? kTabWidth : 0);
    layoutSheet();
    updateToolbarButton();
}

void LKDatePickerView::setStartDateText(const QString& text)
{
    startText_ = text;
    updateToolbarButton();
}

void LKDatePickerView::btnStartDateDidClick()
{
    // The check for the active tab matters: without it a second tap on the start tab would store
    // the wheel's start date as the end date.
    if (!hasMultipleDatePicker_ || currentState_ == 0)
        return;
    // The wheel still shows the end date here, so it is saved before the next line replaces it.
    endDate_ = datePicker_->date();
    datePicker_->setDate(startDate_);
    currentState_ = 0;
    updateToolbarButton();
}

void LKDatePickerView::btnEndDateDidClick()
{
    // Mirrors the start tab: ignored in single mode, and when the wheel already shows the end
    // date.
    if (!hasMultipleDatePicker_ || currentState_ == 1)
        return;
    startDate_ = datePicker_->date();
    datePicker_->setDate(endDate_);
    currentState_ = 1;
    updateToolbarButton();
}

void LKDatePickerView::datePickerDidChangeValue(const QDateTime& date)
{
    // In single mode the wheel moves only the start date and leaves endDate_ as it was.
    if (!hasMultipleDatePicker_) {
        startDate_ = date;
    } else if (currentState_ == 0) {
        // The date being edited wins and pushes the other along. With a range from the 5th to the
        // 8th, turning the start to the 11th gives the 11th for both.
        if (endDate_ < date)
            endDate_ = date;
        startDate_ = date;
    } else {
        // The same the other way round: turning the end of that range to the 3rd pulls the start
        // back to the 3rd.
        if (startDate_ > date)
            startDate_ = date;
        endDate_ = date;
    }
    updateToolbarButton();
}

void LKDatePickerView::updateToolbarButton()
{
    const auto& strings = platform::Localization::shared();
    const QString caption = startText_.isEmpty() ? strings.localized(QStringLiteral("Common-Start")) : startText_;
    const platform::DateFormatter formatter(kDateFormat1, locale_);
    btnStartDate_->setText(caption + QLatin1Char('\n') + formatter.stringFromDate(startDate_));
    btnEndDate_->setText(hasMultipleDatePicker_ ? strings.localized(QStringLiteral("Common-End")) + QLatin1Char('\n')
                                                      + formatter.stringFromDate(endDate_)
                                                : QString());

    // The current styles are copied and only the title colour is changed, so the font set in
    // makeTab survives.
    LKButtonStyle start = btnStartDate_->buttonStyle();
    LKButtonStyle end = btnEndDate_->buttonStyle();
    start.titleColor = currentState_ == 0 ? QColor(Qt::white) : dimmedWhite();
    end.titleColor = currentState_ == 1 ? QColor(Qt::white) : dimmedWhite();
    btnStartDate_->applyStyle(start);
    btnEndDate_->applyStyle(end);

    // The tabs have to be in place before the marker is worked out, because markerGeometry reads
    // their position.
    layoutSheet();
    // The marker slides only while the picker can be seen; otherwise it jumps straight to its
    // place.
    if (isVisible())
        Animation::slide(indicatorDate_, markerGeometry().topLeft(), kSlideMs);
    else
        indicatorDate_->move(markerGeometry().topLeft());
    // The slide is given only a position, so the size is set separately and takes effect at once.
    indicatorDate_->resize(markerGeometry().size());
}

QRect LKDatePickerView::markerGeometry() const
{
    // Top kPadding above the bar's bottom edge, centred under the active tab.
    const QWidget* tab = currentState_ == 1 ? static_cast<QWidget*>(btnEndDate_) : btnStartDate_;
    // In single mode there is no choice of tab to point out, so the marker gets no width.
    const int side = hasMultipleDatePicker_ ? kButtonHeightTiny : 0;
    // The marker is a child of the picker container, so the tab's centre is translated into that
    // widget's coordinates. A centre of 150 with a side of 30 puts the left edge at 135.
    const int centre = tab->mapTo(pickerContainer(), tab->rect().center()).x();
    // QRect::bottom() is one less than the true edge: a bar at 0 with height 44 reports 43, hence
    // the added 1.
    const int top = buttonContainer()->geometry().bottom() + 1 - kPadding;
    return QRect(centre - side / 2, top, side, kButtonHeightTiny);
}

void LKDatePickerView::resizeEvent(QResizeEvent* event)
{
    LKSheetView::resizeEvent(event);
    layoutSheet();
    // Set directly and without a slide, so the marker keeps up with the tabs during a resize.
    indicatorDate_->setGeometry(markerGeometry());
}

void LKDatePickerView::dismissPicker()
{
    // The delegate is told before the sheet starts to close; with no delegate the sheet just
    // closes.
    if (LKDatePickerViewDelegate* target = delegate_.get())
        target->datePickerViewDidSubmitWithStartDateAndEndDate(this, startDate_, endDate_);
    shouldCloseDatePicker();
}

void LKDatePickerView::shouldCloseDatePicker()
{
    closeSheet(kSlideMs);
}

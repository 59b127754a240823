/*
 * Builds the kit's form rows with the small controls inside them, and turns what the user does
 * there into calls on a delegate. In the one-line cells a replacement is first judged by the
 * EntryField filter; the field's textEdited signal then runs textDidChange(), which regroups a
 * currency amount before the delegate hears the text as it stands. Values set by code are not
 * reported: setText() sends no textEdited, the multi-line cell raises a flag while it is filled,
 * and the switch row listens to clicked alone. The amount row also locks and unlocks its field
 * around each round of editing.
 */
#include "components/text_field_subtitle_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/decimal_input.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

using platform::ui::ImageView;

namespace {

const QColor kErrorColor = UIColorExt::systemRedColor();  // the toolkit's red
constexpr int kCheckBoxSide = 22;
constexpr int kTextViewHeight = 72;
constexpr int kSwitchWidth = 51;
constexpr int kSwitchHeight = 31;

// Makes the frameless field shared by the amount row and the bare field row. Its filter asks for
// the number-only mode at the time of each change, so a later setNumberOnly() needs no new filter.
platform::ui::TextField* entryField(QWidget* parent, const char* name)
{
    auto* field = new platform::ui::TextField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFrame(false);
    field->setFont(UIFontExt::customRegularFont(EntryField::kFontSize));
    KitStyles::clearField(field);
    platform::ui::setTextColor(field, UIColorExt::defaultDetailTextColor());
    // The placeholder in the toolkit's lighter grey: a filled value in the detail grey must not look
    // like an empty field.
    QPalette colours = field->palette();
    colours.setColor(QPalette::PlaceholderText, UIColorExt::fieldPlaceholderColor());
    field->setPalette(colours);
    field->setShouldChangeCharacters([field](int, int, const QString& replacement) {
        return EntryField::shouldChangeCharacters(replacement, EntryField::isNumberOnly(field));
    });
    return field;
}

}  // namespace

namespace EntryField {

// One character outside the set refuses the whole replacement: in number-only mode "12,5" goes in,
// while "1.5" and "12a" leave the field unchanged. The empty replacement passes first, because it
// is how a deletion arrives.
bool shouldChangeCharacters(const QString& replacement, bool numberOnly)
{
    if (replacement.isEmpty() || !numberOnly)
        return true;
    // The plain range test admits 0 to 9 alone; QChar::isDigit() would also accept the decimal
    // digits of other scripts.
    for (const QChar c : replacement) {
        if (!(c.unicode() >= u'0' && c.unicode() <= u'9') && c != u',')
            return false;
    }
    return true;
}

// The mode has no flag of its own: it is read back from the hint that setNumberOnly() writes, so
// the keyboard asked for and the filter cannot disagree.
bool isNumberOnly(const QLineEdit* field)
{
    return field->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly);
}

void setNumberOnly(QLineEdit* field, bool numberOnly)
{
    // Only the keyboard changes: the field's other hints (auto-correction off) stay.
    Qt::InputMethodHints hints = field->inputMethodHints();
    hints.setFlag(Qt::ImhFormattedNumbersOnly, numberOnly);
    field->setInputMethodHints(hints);
}

QString currencyText(const QString& text)
{
    return NSStringExt::formatToNumberWithStringAndMaxDecimalDigit(text, kMaxDecimalDigits);
}

// Starts again from startPoints on every call, so a text that has become shorter gets its larger
// font back. With a start of 17 the size can fall 18 times, down to 8, before the minimum stops
// it; the limit of 40 passes stops it earlier only for a start above 28.
bool shrinkFontToFit(QLineEdit* field, double startPoints, double* points, int margin)
{
    double size = startPoints;
    QFont font = UIFontExt::customRegularFont(size);
    field->setFont(font);
    const double room = field->width() - margin;
    // A field no wider than its margin has no room at any size, so its font is left alone instead
    // of being shrunk to the minimum.
    bool fits = room > 0;
    if (fits) {
        // Bounded: at most kMaxShrinkPasses steps, never below kMinimumFontSize.
        for (int pass = 0; QFontMetricsF(font).horizontalAdvance(field->text()) > room; ++pass) {
            // Tested before the step is taken, so on failure the field keeps the last permitted
            // size, and that size is what `points` receives.
            if (pass >= kMaxShrinkPasses || size - kShrinkStep < kMinimumFontSize) {
                fits = false;
                break;
            }
            size -= kShrinkStep;
            // Halves round up: from 17, the first pass gives 16.5 and still sets 17 pixels, the
            // second gives 16 and sets 16. The drawn text therefore gets narrower on every second
            // pass only.
            font.setPixelSize(std::max(1, int(std::lround(size))));
            // Fractional sizes draw at the nearest whole pixel; measure what is drawn.
            field->setFont(font);
        }
    }
    if (points)
        *points = size;
    return fits;
}

}  // namespace EntryField

// Two fields steer the drawing: knob_ is the knob's place between the ends, and slide_ is the
// number of the latest movement. Whatever moves the knob takes a new number, and an animation step
// holding an older one does nothing.
ToggleSwitch::ToggleSwitch(QWidget* parent, double scale) : QAbstractButton(parent), scale_(scale)
{
    setCheckable(true);
    // Without a focus policy, a tap on the switch leaves the focus with the field being edited.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    // A tap or setChecked() puts the knob at its end at once.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        ++slide_;
        knob_ = on ? 1 : 0;
        update();
    });
}

void ToggleSwitch::setOn(bool on, bool animated)
{
    // Read before setChecked(), whose toggled signal runs the constructor's handler and puts knob_
    // at its new end at once.
    const double from = knob_;
    setChecked(on);
    const double to = on ? 1 : 0;
    // A knob already at its end has nothing to slide. The new number is still taken, so that a
    // slide under way cannot move the knob again afterwards.
    if (!animated || from == to) {
        ++slide_;
        knob_ = to;
        update();
        return;
    }
    const quint64 slide = ++slide_;
    // Undoes the jump made by the toggled handler, so the slide begins where the knob was last
    // drawn.
    knob_ = from;
    platform::ui::Animation::animate(this, "knob", kSlideMs, [this, slide, from, to](double progress) {
        if (slide != slide_)
            return;
        // Switched on from rest, a progress of 0.25 draws the knob at 0.25. If it is switched off
        // at that moment, the new slide runs from 0.25 to 0, and half way through it stands at
        // 0.125.
        knob_ = from + (to - from) * progress;
        update();
    });
}

QSize ToggleSwitch::sizeHint() const
{
    // At the default scale of 0.8 the 51 by 31 switch becomes 40.8 by 24.8, rounded to 41 by 25.
    return {int(std::lround(kSwitchWidth * scale_)), int(std::lround(kSwitchHeight * scale_))};
}

// A rounded track (the on colour or light grey) with a white knob at the end it is switched to;
// a disabled switch is greyed, its track in the grey of its colour, and drawn at half strength,
// so that a switch the user cannot change never passes for a live one in a lighter tint.
void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor trackColor = isChecked() ? UIColorExt::dodgerBlueColor() : UIColorExt::defaultGrayColor();
    if (!isEnabled()) {
        const int grey = qGray(trackColor.red(), trackColor.green(), trackColor.blue());
        trackColor = QColor(grey, grey, grey);
        painter.setOpacity(0.5);
    }
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);
    const qreal inset = 2;
    const qreal knob = track.height() - 2 * inset;
    const qreal left = track.left() + inset;
    // knob_ is spread over the knob's free travel. In a 41 by 25 switch the track runs from 0.5 to
    // 40.5 and the knob is 20 wide, so its left edge goes from 2.5 when off to 18.5 when on, with
    // 10.5 half way.
    const qreal x = left + (track.right() - inset - knob - left) * knob_;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
}

// The bar starts hidden and does not place itself: its owner sets its geometry and shows it while
// the text is being edited.
KeyboardDoneBar::KeyboardDoneBar(QWidget* parent, std::function<void()> done) : QWidget(parent)
{
    setObjectName(QStringLiteral("inputAccessoryView"));
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->addStretch(1);
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setObjectName(QStringLiteral("btnDone"));
    done_->setFlat(true);
    // If pressing the button took the focus from the text, the text's FocusOut would hide the bar
    // before the click was complete, and `done` would not run.
    done_->setFocusPolicy(Qt::NoFocus);
    done_->setFont(UIFontExt::customSemiBoldFont(kLabelSizeDefault));
    KitStyles::flatButton(done_, {.titleColor = UIColorExt::dodgerBlueColor()});
    row->addWidget(done_);
    connect(done_, &QPushButton::clicked, this, std::move(done));
    // Hidden explicitly, since a child widget otherwise appears together with its parent.
    hide();
}

TextFieldSubtitleCell::TextFieldSubtitleCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* column = rowLayout(this, style, QBoxLayout::TopToBottom);
    lblTitle_ = caption(style, "lblTitle");
    txtSubtitle_ = entryField(this, "txtSubtitle");
    column->addWidget(lblTitle_);
    column->addWidget(txtSubtitle_);

    setSelectionStyle(SelectionStyle::None);
    txtSubtitle_->setEnabled(false);  // locked: touches go to the row
    // The filter sees the ways out of editing that send no returnPressed, such as a tap into
    // another field.
    txtSubtitle_->installEventFilter(this);
    connect(this, &ReusableCell::tapped, this, &TextFieldSubtitleCell::shouldEditTextField);
    connect(txtSubtitle_, &QLineEdit::textEdited, this, &TextFieldSubtitleCell::textDidChange);
    connect(txtSubtitle_, &QLineEdit::returnPressed, this, &TextFieldSubtitleCell::textFieldShouldReturn);
}

void TextFieldSubtitleCell::configureCellWithTitle(const QString& title, const QString& placeholder, const QString& input)
{
    setTitle(title);
    setPlaceholder(placeholder);
    setInput(input);
}

void TextFieldSubtitleCell::setTitle(const QString& title)
{
    lblTitle_->setText(title);
}

void TextFieldSubtitleCell::setPlaceholder(const QString& placeholder)
{
    txtSubtitle_->setPlaceholderText(placeholder);
}

// Only the text changes: it is neither regrouped nor fitted, and the delegate is not told.
// fontSize() and textFits() keep their values from the last edit.
void TextFieldSubtitleCell::setInput(const QString& input)
{
    txtSubtitle_->setText(input);
}

// The two modes are independent: numberOnly limits what can be typed, inCurrencyMode regroups the
// text after an edit. Text already in the field stays as it is until the next edit.
void TextFieldSubtitleCell::setNumberOnly(bool numberOnly, bool inCurrencyMode)
{
    EntryField::setNumberOnly(txtSubtitle_, numberOnly);
    isCurrencyMode_ = inCurrencyMode;
}

// Typing does not remove the red; it stays until this is called with false.
void TextFieldSubtitleCell::setError(bool error)
{
    platform::ui::setTextColor(txtSubtitle_, error ? kErrorColor : UIColorExt::defaultDetailTextColor());
}

void TextFieldSubtitleCell::setFocus(bool focus)
{
    // A locked field cannot take the focus: only a tap on the row unlocks it.
    if (focus) {
        if (txtSubtitle_->isEnabled())
            txtSubtitle_->setFocus(Qt::OtherFocusReason);
    } else {
        txtSubtitle_->clearFocus();
    }
}

// Replaces the object name "txtSubtitle" given at construction, so a lookup by that name no longer
// finds the field.
void TextFieldSubtitleCell::setIdentifier(const QString& identifier)
{
    txtSubtitle_->setAccessibleName(identifier);
    txtSubtitle_->setObjectName(identifier);
}

void TextFieldSubtitleCell::shouldEditTextField()
{
    if (TextFieldSubtitleCellDelegate* delegate = delegate_.get())
        delegate->textFieldSubtitleCellDidStartEditing(this);
    // Unlocking has to come before setFocus(), because a disabled widget does not accept the
    // focus. The delegate has been told by then, while the field was still locked.
    txtSubtitle_->setEnabled(true);
    txtSubtitle_->setFocus(Qt::MouseFocusReason);
}

void TextFieldSubtitleCell::shouldDoneKeyboard()
{
    textFieldShouldReturn();
}

// The finish step: tell the delegate, then lock the field again. Leaving the field ends editing
// as well, which runs this step a second time; the delegate bears the repetition.
void TextFieldSubtitleCell::textFieldShouldReturn()
{
    if (TextFieldSubtitleCellDelegate* delegate = delegate_.get())
        delegate->textFieldSubtitleCellDidFinishEditing(this);
    // Disabling a focused field makes Qt take its focus away, and that FocusOut leads through
    // eventFilter() back into this method. The repetition ends there, as the field is by then
    // disabled and without focus.
    txtSubtitle_->setEnabled(false);
    txtSubtitle_->clearFocus();
}

// Qt also sends FocusOut when the window stops being the active one, so switching to another
// window finishes the editing and locks the field too. The event is passed on to the base class
// afterwards.
bool TextFieldSubtitleCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSubtitle_ && event->type() == QEvent::FocusOut)
        textFieldShouldReturn();
    return KitRowCell::eventFilter(watched, event);
}

void TextFieldSubtitleCell::textDidChange()
{
    // setText() does not send textEdited, so the regrouping does not call this method again. It
    // does move the cursor to the end of the text.
    if (isCurrencyMode_)
        txtSubtitle_->setText(EntryField::currencyText(txtSubtitle_->text()));
    // Fitted after the regrouping, since the added group dots make the text wider: "1234" has to
    // be measured as "1.234".
    textFits_ = EntryField::shrinkFontToFit(txtSubtitle_, EntryField::kFontSize, &fontSize_);
    if (TextFieldSubtitleCellDelegate* delegate = delegate_.get())
        delegate->textFieldSubtitleCellSubtitleDidChangeWithText(this, txtSubtitle_->text());
}

TextFieldCell::TextFieldCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    txtField_ = entryField(this, "txtField");
    row->addWidget(txtField_);
    setSelectionStyle(SelectionStyle::None);
    // Added to the hints already there; setNumberOnly() later changes its own flag alone, so this
    // one survives it.
    txtField_->setInputMethodHints(txtField_->inputMethodHints() | Qt::ImhNoPredictiveText);
    connect(txtField_, &QLineEdit::textEdited, this, &TextFieldCell::textDidChange);
    // Return just leaves the field. Unlike the amount row, this one is not locked and has no
    // finish message for its delegate.
    connect(txtField_, &QLineEdit::returnPressed, txtField_, [this] { txtField_->clearFocus(); });
}

void TextFieldCell::configureCellWithInput(const QString& input, const QString& placeholder)
{
    setInput(input);
    setPlaceholder(placeholder);
}

void TextFieldCell::setInput(const QString& input)
{
    txtField_->setText(input);
}

void TextFieldCell::setPlaceholder(const QString& placeholder)
{
    txtField_->setPlaceholderText(placeholder);
}

void TextFieldCell::setFocus(bool focus)
{
    if (focus)
        txtField_->setFocus(Qt::OtherFocusReason);
    else
        txtField_->clearFocus();
}

void TextFieldCell::setNumberOnly(bool numberOnly, bool inCurrencyMode)
{
    EntryField::setNumberOnly(txtField_, numberOnly);
    isCurrencyMode_ = inCurrencyMode;
}

// Reads the field a second time after the regrouping, so the delegate gets the text the user now
// sees and not the raw typing.
void TextFieldCell::textDidChange()
{
    if (isCurrencyMode_)
        txtField_->setText(EntryField::currencyText(txtField_->text()));
    tellTextDidChange(txtField_->text());
}

// The step a subclass overrides to send edits elsewhere, as TextFieldNewTableCell does; the
// currency regrouping has already been done by textDidChange().
void TextFieldCell::tellTextDidChange(const QString& text)
{
    if (TextFieldCellDelegate* delegate = delegate_.get())
        delegate->textFieldCellTextDidChangeWithText(this, text);
}

TextViewCell::TextViewCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* column = rowLayout(this, style, QBoxLayout::TopToBottom);
    lblPlaceholder_ = caption(style, "lblPlaceholder");
    textView_ = new QPlainTextEdit(this);
    textView_->setObjectName(QStringLiteral("textView"));
    textView_->setFrameShape(QFrame::NoFrame);
    textView_->setFont(UIFontExt::customRegularFont(EntryField::kFontSize));
    textView_->setFixedHeight(kTextViewHeight);
    textView_->setInputMethodHints(Qt::ImhNoPredictiveText);
    textView_->document()->setDocumentMargin(0);  // the text starts at the caption's left edge
    platform::ui::setTextColor(textView_, UIColorExt::defaultDetailTextColor());
    column->addWidget(lblPlaceholder_);
    column->addWidget(textView_);
    setSelectionStyle(SelectionStyle::None);

    // QPlainTextEdit has no signal for user edits alone: textChanged is also sent for
    // setPlainText(), so settingInput_ tells the two apart.
    connect(textView_, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingInput_)
            tellTextDidChange(textView_->toPlainText());
    });
    accessory_ = new KeyboardDoneBar(this, [this] { shouldCloseKeyboard(); });
    textView_->installEventFilter(this);
    // A tap on the row or on the caption starts editing.
    connect(this, &ReusableCell::tapped, this, &TextViewCell::selfDidTap);
    platform::ui::addTapRecognizer(lblPlaceholder_, [this] { selfDidTap(); });
}

void TextViewCell::configureCellWithPlaceholder(const QString& placeholder, const QString& text)
{
    setPlaceholder(placeholder);
    setInput(text);
}

void TextViewCell::setPlaceholder(const QString& placeholder)
{
    lblPlaceholder_->setText(placeholder);
}

QString TextViewCell::input() const
{
    return textView_->toPlainText();
}

// The flag needs to stand only for this call, because textChanged is sent before setPlainText()
// returns. Setting the text also resets the cursor and the undo history, even when the text is the
// same.
void TextViewCell::setInput(const QString& text)
{
    settingInput_ = true;
    textView_->setPlainText(text);
    settingInput_ = false;
}

void TextViewCell::tellTextDidChange(const QString& text)
{
    if (TextViewCellDelegate* delegate = delegate_.get())
        delegate->textViewCellTextDidChangeWithText(this, text);
}

void TextViewCell::selfDidTap()
{
    textView_->setFocus(Qt::MouseFocusReason);
}

void TextViewCell::shouldCloseKeyboard()
{
    textView_->clearFocus();
}

// The Done bar is not in the row's layout, so it is placed by hand along the bottom edge: in a row
// 120 high, a bar 30 high starts at 90. This is done while the bar is hidden as well, so it is in
// place when shown.
void TextViewCell::resizeEvent(QResizeEvent* event)
{
    KitRowCell::resizeEvent(event);
    const int barHeight = accessory_->sizeHint().height();
    accessory_->setGeometry(0, height() - barHeight, width(), barHeight);
}

bool TextViewCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textView_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        accessory_->setVisible(event->type() == QEvent::FocusIn);
        // The bar shares the bottom of the row with the text view, so it has to be on top to be
        // seen and clicked.
        accessory_->raise();
    }
    return KitRowCell::eventFilter(watched, event);
}

SwitchCell::SwitchCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    // Created without a parent; adding the label to the row's layout gives it one, and with it an
    // owner.
    lblTitle_ = LKLabel::initWithLabelSize(3, style.titleColor);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    switchPIN_ = new ToggleSwitch(this);
    switchPIN_->setObjectName(QStringLiteral("switchPIN"));
    row->addWidget(lblTitle_, 1);
    row->addWidget(switchPIN_, 0, Qt::AlignVCenter);
    setSelectionStyle(SelectionStyle::None);
    // clicked comes from the user's tap only, so setSwitchOn() is not echoed to the delegate. The
    // switch has already changed when the delegate hears of it, and `on` is the new state.
    connect(switchPIN_, &QAbstractButton::clicked, this, [this](bool on) {
        if (SwitchCellDelegate* delegate = delegate_.get())
            delegate->switchCellDidChangeState(this, on);
    });
}

void SwitchCell::setSwitchTitle(const QString& title)
{
    lblTitle_->setText(title);
}

void SwitchCell::setSwitchOn(bool on)
{
    switchPIN_->setOn(on, animatesSwitch_);
}

void SwitchCell::setSwitchDisable(bool disable)
{
    switchPIN_->setEnabled(!disable);
}

CheckBoxCell::CheckBoxCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    row->setSpacing(style.margin / 2);
    cbSelected_ = new ImageView(QIcon(), ImageView::ContentMode::ScaleAspectFit);
    cbSelected_->setObjectName(QStringLiteral("cbSelected"));
    cbSelected_->setFixedSize(kCheckBoxSide, kCheckBoxSide);
    lblTitle_ = LKLabel::initWithLabelSize(3, style.titleColor);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    row->addWidget(cbSelected_, 0, Qt::AlignVCenter);
    row->addWidget(lblTitle_, 1);
    // Gives the box its picture and image name from the start, in step with isSelected_, for a row
    // that is shown before it is configured.
    setCheckBoxSelected(false);
    connect(this, &ReusableCell::tapped, this, &CheckBoxCell::cellDidTapped);
}

void CheckBoxCell::configureCellWithTitle(const QString& title, bool isSelected)
{
    setTitle(title);
    setCheckBoxSelected(isSelected);
}

void CheckBoxCell::setTitle(const QString& title)
{
    lblTitle_->setText(title);
}

// Keeps state, image name and picture together. setIsSelected() changes the state alone, so after
// it the picture may show the other state until this runs.
void CheckBoxCell::setCheckBoxSelected(bool selected)
{
    isSelected_ = selected;
    imageName_ = selected ? QStringLiteral("Selected") : QStringLiteral("UnSelected");
    cbSelected_->setImage(UIImageExt::imageNamed(imageName_));
}

// With interaction off, mouse events pass through the row to whatever lies beneath it.
// cellDidTapped() reads the same attribute, so a direct call is ignored as well.
void CheckBoxCell::enableUserInteraction(bool enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

// Without a delegate the box does not change, since nobody could take the change.
void CheckBoxCell::cellDidTapped()
{
    CheckBoxCellDelegate* delegate = delegate_.get();
    if (!delegate || testAttribute(Qt::WA_TransparentForMouseEvents))
        return;
    // Only a delegate that takes the change flips the box: one that leaves the message
    // unanswered gets the box back as it was.
    const bool before = isSelected_;
    // Flipped before the call, so a delegate that asks the cell for isSelected() sees the same
    // value as its argument.
    setCheckBoxSelected(!before);
    // Raised before each message, because an earlier unanswered one leaves it false and an
    // override does not touch it. Only the base class's empty handler lowers it: an unselected box
    // is then flipped to selected, the handler clears the flag, and the box goes back to
    // unselected.
    delegate->answered_ = true;
    delegate->checkBoxCellDidChangeState(this, isSelected_);
    if (!delegate->answered_)
        setCheckBoxSelected(before);
}

#pragma once

#include "components/kit_cell_base.h"
#include "platform/ui/text_field.h"
#include "platform/ui/weak_delegate.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>

#include <functional>

class LKLabel;
class QPlainTextEdit;
class QPushButton;
class CheckBoxCell;
class SwitchCell;
class TextFieldCell;
class TextFieldSubtitleCell;
class TextViewCell;

namespace platform::ui {
class ImageView;
}

// The amount fields' typing rules and sizes, shared by the kit's text cells.
namespace EntryField {

// The amount field's face size, and how far and how often the shrink-to-fit step may shrink it.
inline constexpr double kFontSize = 17;
inline constexpr double kShrinkStep = 0.5;
inline constexpr double kMinimumFontSize = 8;
inline constexpr int kMaxShrinkPasses = 40;
// Room kept at the field's right end by the shrink-to-fit step.
inline constexpr int kFitMargin = 5;
// The most decimals of a currency field.
inline constexpr int kMaxDecimalDigits = 6;

// Whether a change to a field may go in: in number-only mode a non-empty replacement holding
// anything but the ten digits and "," is refused; every other change (deletions, any text in
// the default keyboard) is allowed. The replacement alone is judged, not the resulting text.
bool shouldChangeCharacters(const QString& replacement, bool numberOnly);

// Whether the field is in number-only mode (the numbers-and-punctuation keyboard).
bool isNumberOnly(const QLineEdit* field);
void setNumberOnly(QLineEdit* field, bool numberOnly);

// The currency form of what was typed: "." groups of three, "," before at most 6 decimals.
QString currencyText(const QString& text);

// Shrink to fit: from `startPoints`, makes the field's font 0.5 points smaller while its text is
// wider than the field less `margin` points. Stops at the minimum size or pass count; answers
// whether the text fits (false as well for a field that has no width yet, which keeps
// `startPoints`). `points` receives the size the font was left at.
bool shrinkFontToFit(QLineEdit* field, double startPoints, double* points = nullptr, int margin = kFitMargin);

}  // namespace EntryField

// The on/off switch of the app, at 0.8 of the standard switch size; a tap flips it and sends
// clicked(on); setChecked() and setOn() send no clicked().
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    // How long the knob takes to slide to the other end when the switch is set animated.
    static constexpr int kSlideMs = 250;

    explicit ToggleSwitch(QWidget* parent = nullptr, double scale = 0.8);
    QSize sizeHint() const override;

    // Turns the switch on or off; animated, the knob slides there on the animation clock.
    void setOn(bool on, bool animated);
    // Where the knob is drawn: 0 at the off end, 1 at the on end.
    double knobPosition() const { return knob_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale_;
    double knob_ = 0;
    // A slide under way ends when the switch is set again without one.
    quint64 slide_ = 0;
};

// A Done bar shown along the bottom of a multi-line field while it is being edited.
class KeyboardDoneBar : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardDoneBar(QWidget* parent, std::function<void()> done);
    QPushButton* doneButton() const { return done_; }

private:
    QPushButton* done_;
};

class TextFieldSubtitleCellDelegate {
public:
    virtual ~TextFieldSubtitleCellDelegate() = default;
    virtual void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text)
    {
        Q_UNUSED(cell);
        Q_UNUSED(text);
    }
    virtual void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) { Q_UNUSED(cell); }
    virtual void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) { Q_UNUSED(cell); }
};

class TextFieldCellDelegate {
public:
    virtual ~TextFieldCellDelegate() = default;
    virtual void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text)
    {
        Q_UNUSED(cell);
        Q_UNUSED(text);
    }
};

class TextViewCellDelegate {
public:
    virtual ~TextViewCellDelegate() = default;
    virtual void textViewCellTextDidChangeWithText(TextViewCell* cell, const QString& text)
    {
        Q_UNUSED(cell);
        Q_UNUSED(text);
    }
};

class SwitchCellDelegate {
public:
    virtual ~SwitchCellDelegate() = default;
    virtual void switchCellDidChangeState(SwitchCell* cell, bool on)
    {
        Q_UNUSED(cell);
        Q_UNUSED(on);
    }
};

// A delegate that does not override checkBoxCellDidChangeState leaves the box as it is.
class CheckBoxCellDelegate {
public:
    virtual ~CheckBoxCellDelegate() = default;
    virtual void checkBoxCellDidChangeState(CheckBoxCell* cell, bool selected)
    {
        Q_UNUSED(cell);
        Q_UNUSED(selected);
        answered_ = false;
    }

private:
    friend class CheckBoxCell;
    bool answered_ = true;
};

// An amount row: a caption and a field that stays locked until the row is tapped. Tapping
// unlocks it and gives it the focus; Return, Done and every other way out of editing lock it
// again (each telling the delegate). Number-only and currency modes, a red error look, and a
// font that shrinks to fit the amount.
class TextFieldSubtitleCell : public KitRowCell {
    Q_OBJECT
public:
    explicit TextFieldSubtitleCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    platform::ui::TextField* txtSubtitle() const { return txtSubtitle_; }
    bool isCurrencyMode() const { return isCurrencyMode_; }
    // The amount's font size after the last edit, and whether the amount fitted at that size.
    double fontSize() const { return fontSize_; }
    bool textFits() const { return textFits_; }

    TextFieldSubtitleCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TextFieldSubtitleCellDelegate* delegate) { delegate_ = delegate; }

    void configureCellWithTitle(const QString& title, const QString& placeholder, const QString& input);
    void setTitle(const QString& title);
    void setPlaceholder(const QString& placeholder);
    // The amount as it stands in the field.
    QString input() const { return txtSubtitle_->text(); }
    void setInput(const QString& input);
    void setNumberOnly(bool numberOnly, bool inCurrencyMode);
    void setError(bool error);
    void setFocus(bool focus);
    void setIdentifier(const QString& identifier);

    void shouldEditTextField();
    void shouldDoneKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Each edit of the user: in currency mode the text regrouped, then the font fitted and the
    // delegate told.
    virtual void textDidChange();

private:
    void textFieldShouldReturn();

    platform::ui::WeakDelegate<TextFieldSubtitleCellDelegate> delegate_;
    LKLabel* lblTitle_ = nullptr;
    platform::ui::TextField* txtSubtitle_ = nullptr;
    bool isCurrencyMode_ = false;
    double fontSize_ = EntryField::kFontSize;
    bool textFits_ = true;
};

// A bare field whose placeholder names it, with number-only and currency modes.
class TextFieldCell : public KitRowCell {
    Q_OBJECT
public:
    explicit TextFieldCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    platform::ui::TextField* txtField() const { return txtField_; }
    bool isCurrencyMode() const { return isCurrencyMode_; }
    TextFieldCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TextFieldCellDelegate* delegate) { delegate_ = delegate; }

    void configureCellWithInput(const QString& input, const QString& placeholder);
    // The text as it stands in the field.
    QString input() const { return txtField_->text(); }
    void setInput(const QString& input);
    void setPlaceholder(const QString& placeholder);
    void setFocus(bool focus);
    void setNumberOnly(bool numberOnly, bool inCurrencyMode);

protected:
    // Tells the delegate about a user's edit (the text as it now stands).
    virtual void tellTextDidChange(const QString& text);

private:
    void textDidChange();

    platform::ui::WeakDelegate<TextFieldCellDelegate> delegate_;
    platform::ui::TextField* txtField_ = nullptr;
    bool isCurrencyMode_ = false;
};

// A multi-line field under a caption that names it, with a Done bar while editing. A tap on the
// row or the caption starts editing.
class TextViewCell : public KitRowCell {
    Q_OBJECT
public:
    explicit TextViewCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    QPlainTextEdit* textView() const { return textView_; }
    LKLabel* lblPlaceholder() const { return lblPlaceholder_; }
    KeyboardDoneBar* inputAccessoryView() const { return accessory_; }
    TextViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TextViewCellDelegate* delegate) { delegate_ = delegate; }

    void configureCellWithPlaceholder(const QString& placeholder, const QString& text);
    void setPlaceholder(const QString& placeholder);
    // The text as it stands in the field.
    QString input() const;
    void setInput(const QString& text);
    void selfDidTap();
    void shouldCloseKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tells the delegate about a user's edit (the whole text).
    virtual void tellTextDidChange(const QString& text);

private:
    platform::ui::WeakDelegate<TextViewCellDelegate> delegate_;
    QPlainTextEdit* textView_ = nullptr;
    LKLabel* lblPlaceholder_ = nullptr;
    KeyboardDoneBar* accessory_ = nullptr;
    bool settingInput_ = false;
};

// A caption and an on/off switch.
class SwitchCell : public KitRowCell {
    Q_OBJECT
public:
    explicit SwitchCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    ToggleSwitch* switchPIN() const { return switchPIN_; }
    SwitchCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SwitchCellDelegate* delegate) { delegate_ = delegate; }

    void setSwitchTitle(const QString& title);
    // Sets the switch, animated in a row that animates its switch.
    void setSwitchOn(bool on);
    void setSwitchDisable(bool disable);
    // Tells apart the switches of one delegate.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Whether setSwitchOn slides the knob (off: it jumps).
    void setAnimatesSwitch(bool animates) { animatesSwitch_ = animates; }

private:
    platform::ui::WeakDelegate<SwitchCellDelegate> delegate_;
    bool animatesSwitch_ = false;
    int tag_ = 0;
    LKLabel* lblTitle_ = nullptr;
    ToggleSwitch* switchPIN_ = nullptr;
};

// A caption and a check box; a tap on the row flips the box when the delegate takes the change.
class CheckBoxCell : public KitRowCell {
    Q_OBJECT
public:
    explicit CheckBoxCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    platform::ui::ImageView* cbSelected() const { return cbSelected_; }
    // The name of the picture shown ("Selected" or "UnSelected").
    QString checkBoxImageName() const { return imageName_; }
    bool isSelected() const { return isSelected_; }
    // The state alone, without the picture.
    void setIsSelected(bool selected) { isSelected_ = selected; }
    CheckBoxCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CheckBoxCellDelegate* delegate) { delegate_ = delegate; }

    void configureCellWithTitle(const QString& title, bool isSelected);
    void setTitle(const QString& title);
    void setCheckBoxSelected(bool selected);
    void enableUserInteraction(bool enabled);
    void cellDidTapped();

private:
    platform::ui::WeakDelegate<CheckBoxCellDelegate> delegate_;
    LKLabel* lblTitle_ = nullptr;
    platform::ui::ImageView* cbSelected_ = nullptr;
    QString imageName_;
    bool isSelected_ = false;
};

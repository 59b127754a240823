#pragma once

#include "components/text_field_subtitle_cell.h"

class TextFieldSubtitleNewCell;

class TextFieldSubtitleNewCellDelegate {
public:
    virtual ~TextFieldSubtitleNewCellDelegate() = default;
    virtual void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleNewCell* cell) { Q_UNUSED(cell); }
    // After every change the user makes, with the whole text as it now stands.
    virtual void textFieldSubtitleCell(TextFieldSubtitleNewCell* cell, const QString& text) = 0;
    virtual void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleNewCell* cell) { Q_UNUSED(cell); }
};

// The product form's titled text-entry row: the amount row of the kit (a tap on the row starts
// editing; Return, Done or leaving the field ends it), told to its own delegate. Every tap is told
// as a start; Return is told as a finish twice (its own finish step, then the end of editing that
// step causes), any other end of editing once. Only in currency mode does typing regroup the
// text, fit the font and tell each change; outside it the field takes what is typed as it is and
// tells nothing. `configureCellWithTitle(title, placeholder, input)` and `setInput` are the kit
// row's.
class TextFieldSubtitleNewCell : public TextFieldSubtitleCell, private TextFieldSubtitleCellDelegate {
    Q_OBJECT
public:
    explicit TextFieldSubtitleNewCell(QWidget* parent = nullptr);

    TextFieldSubtitleNewCellDelegate* delegate() const { return newDelegate_.get(); }
    void setDelegate(TextFieldSubtitleNewCellDelegate* delegate) { newDelegate_ = delegate; }

    // True: the numbers-and-punctuation keyboard, and `currencyMode` decides whether the text is
    // formatted as an amount while the user types. False: the default keyboard, no formatting.
    void setNumberOnly(bool isNumber, bool currencyMode);

protected:
    void textDidChange() override;

private:
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;

    platform::ui::WeakDelegate<TextFieldSubtitleNewCellDelegate> newDelegate_;
};

#pragma once

#include "components/text_field_subtitle_cell.h"

class LKLabel;

// A caption at the leading edge and a one-line field beside it. In currency mode the amount is
// regrouped after every edit and its font shrinks from 17 points to fit the field, never below
// the kit's smallest amount size.
class CTTitleFieldCell : public TextFieldCell {
    Q_OBJECT
public:
    explicit CTTitleFieldCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    void setTitle(const QString& title);
    // The amount's font size after the last edit.
    double fontSize() const { return fontSize_; }

protected:
    void tellTextDidChange(const QString& text) override;

private:
    LKLabel* lblTitle_ = nullptr;
    double fontSize_ = EntryField::kFontSize;
};

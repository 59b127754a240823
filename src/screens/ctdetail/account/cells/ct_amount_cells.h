#pragma once

#include "components/kit_cell_base.h"
#include "components/text_field_subtitle_cell.h"

#include <functional>

class LKLabel;
class LKPopoverView;
class QBoxLayout;

namespace platform::ui {
class TextField;
}

// The amount row of the amount sub-editors: a caption and a right-aligned field that takes only
// "0123456789," and regroups what is typed with at most 6 decimals (capped at 100 in percent
// mode). After every change its font starts again at 17 points and shrinks in 0.5-point steps
// while the text is wider than the field less the fit margin, down to the kit's smallest size.
// Return ends editing.
class CTAmountCell : public KitRowCell {
    Q_OBJECT
public:
    static constexpr double kPercentLimit = 100;

    explicit CTAmountCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    platform::ui::TextField* txtAmount() const { return txtAmount_; }

    bool isPercentMode() const { return percent_; }
    void setPercentMode(bool percent) { percent_ = percent; }
    void setFitMargin(int margin) { fitMargin_ = margin; }
    // The size the font was left at by the last fitting.
    double fontSize() const { return fontSize_; }

    // Shows `text` as given.
    void setAmountText(const QString& text);
    // The field's text regrouped (and capped) as after a keystroke; an empty field stays empty.
    void reformat();
    // The typed amount without grouping points and white space at its ends: "1234567,5".
    QString plainAmount() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFont();

    LKLabel* lblTitle_ = nullptr;
    platform::ui::TextField* txtAmount_ = nullptr;
    bool percent_ = false;
    int fitMargin_ = EntryField::kFitMargin;
    double fontSize_ = EntryField::kFontSize;
};

// A caption and, at the right, a drop-down (the unit "Rp" / "%", or the before / after tax choice
// alone when the caption is left empty).
class CTPopoverCell : public KitRowCell {
    Q_OBJECT
public:
    explicit CTPopoverCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    LKPopoverView* popover() const { return popover_; }
    // The drop-down alone, its title where the captions of the other rows begin.
    void setCaptionHidden();

private:
    QBoxLayout* row_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKPopoverView* popover_ = nullptr;
};

// The Remove row: its text centred in the destructive colour.
class CTRemoveCell : public KitRowCell {
    Q_OBJECT
public:
    explicit CTRemoveCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());

    LKLabel* lblRemove() const { return lblRemove_; }

private:
    LKLabel* lblRemove_ = nullptr;
};

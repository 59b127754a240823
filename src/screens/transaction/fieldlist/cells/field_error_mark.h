#pragma once

#include "platform/ui/image_view.h"

class QWidget;

// The mark a field-list row carries while the last save left its field in error: the picture
// "Error-Form" (aspect fit), 20 by 20 points, vertically centred, its trailing edge 24 points
// inside the row's trailing margin. Each view tags its marks with its own number, so a row
// knows its mark again however often the view asks for it.
class FieldErrorMark : public platform::ui::ImageView {
    Q_OBJECT
public:
    static constexpr int kSide = 20;
    static constexpr int kTrailingInset = 24;
    // The tags the purchase and expense field lists give their marks.
    static constexpr int kPurchaseTag = 151;
    static constexpr int kExpenseTag = 999;

    FieldErrorMark(int tag, int trailingMargin, QWidget* row);

    int tag() const { return tag_; }

    // The mark of `tag` on `row`, or null.
    static FieldErrorMark* markOf(const QWidget* row, int tag);
    // With `show`: adds the mark when the row has none, else only sets its picture again.
    // Without: removes the row's mark. `trailingMargin` is the row's own trailing margin.
    static void update(QWidget* row, bool show, int tag, int trailingMargin);

private:
    int tag_;
};

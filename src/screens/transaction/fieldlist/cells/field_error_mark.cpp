/*
 * Keeps one error picture per tag on a row by searching the row's direct children, so no caller
 * stores a pointer and update() can run again on each refresh.
 */
#include "screens/transaction/fieldlist/cells/field_error_mark.h"

#include "platform/ui/placement.h"
#include "utils/uiimage_ext.h"

#include <QWidget>

namespace {

QIcon errorPicture()
{
    return UIImageExt::imageNamed(QStringLiteral("Error-Form"));
}

}  // namespace

FieldErrorMark::FieldErrorMark(int tag, int trailingMargin, QWidget* row)
    : platform::ui::ImageView(errorPicture(), ContentMode::ScaleAspectFit, row), tag_(tag)
{
    setObjectName(QStringLiteral("errorMark%1").arg(tag));
    const int trailing = trailingMargin + kTrailingInset;
    platform::ui::pin(this, [trailing](const QWidget* cell) {
        // For a row 320 wide and 44 high with trailingMargin 16, trailing is 40, so the mark sits
        // at x 260, y 12.
        return QRect(cell->width() - trailing - kSide, (cell->height() - kSide) / 2, kSide, kSide);
    });
}

FieldErrorMark* FieldErrorMark::markOf(const QWidget* row, int tag)
{
    if (!row)
        return nullptr;
    for (FieldErrorMark* mark : row->findChildren<FieldErrorMark*>(Qt::FindDirectChildrenOnly)) {
        if (mark->tag() == tag)
            return mark;
    }
    return nullptr;
}

void FieldErrorMark::update(QWidget* row, bool show, int tag, int trailingMargin)
{
    if (!row)
        return;
    FieldErrorMark* mark = markOf(row, tag);
    if (!show) {
        // Deleting null is harmless, and a deleted mark leaves the row's children, so the next
        // markOf() finds none.
        delete mark;
        return;
    }
    if (mark) {
        mark->setImage(errorPicture());
        return;
    }
    mark = new FieldErrorMark(tag, trailingMargin, row);
    // A child added to a row already on screen stays hidden until shown.
    mark->show();
    mark->raise();
}

#pragma once

// More numbers read off shown screens, beside laid_out.h: the name of a phone shape for a trace,
// and where a screen's More list opens.

#include "support/laid_out.h"

#include "components/lk_popover_view.h"
#include "platform/ui/popover.h"
#include "platform/ui/table_view.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace testsupport {

// A detail screen's More list, open in `window`: `width` points wide, its arrow pointing a third
// of that width left of the window's right edge.
inline QList<LaidOutNumber> moreListNumbers(QWidget* window, LKPopoverView* list, int width)
{
    return {
        {"More list width", width, [list] { return list && list->tableView() ? list->tableView()->width() : -1; }},
        {"More list points a third of its width in from the right", width / 3, [window] {
             auto* panel = window->findChild<platform::ui::PopoverPanel*>();
             return panel ? window->width() - (frameIn(panel).left() + panel->arrowX()) : -1;
         }},
    };
}

}  // namespace testsupport

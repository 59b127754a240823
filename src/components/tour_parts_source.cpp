/*
 * Works out between which two scroll offsets a rectangle of a table's content is wholly visible.
 */
#include "components/tour_parts_source.h"

#include "platform/ui/table_view.h"

#include <QRect>

#include <algorithm>

std::optional<std::pair<int, int>> tourScrollRangeShowing(const platform::ui::TableView* table, const QRect& place)
{
    if (!table || place.isEmpty())
        return std::nullopt;
    const int shown = table->viewport()->height();
    const int most = std::max(0, table->contentSize().height() - shown);
    // QRect::bottom() is the last row inside, hence the + 1: rows 900 to 949 in a 600 high
    // viewport over 2000 of content give 350 and 900.
    return std::pair{std::clamp(place.bottom() + 1 - shown, 0, most), std::clamp(place.top(), 0, most)};
}

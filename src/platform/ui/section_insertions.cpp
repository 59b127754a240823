/*
 * Carries a list's change into a table as row and section insertions, or as a full reload when
 * `added` is empty.
 */
#include "platform/ui/section_insertions.h"

#include "platform/ui/table_view.h"

namespace platform::ui {

void showInTable(TableView* table, const std::optional<SectionInsertions>& added, bool lastFooterChanged)
{
    if (!table)
        return;
    if (!added) {
        table->reloadData();
        return;
    }
    table->insertRows(added->rows, added->sections);
    // Asked for after the insertion, once the added sections are in the table.
    if (lastFooterChanged && table->numberOfSections() > 0)
        table->reloadFooterInSection(table->numberOfSections() - 1);
}

}  // namespace platform::ui

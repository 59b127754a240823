/*
 * Adapts the table's data source and delegate calls to the form's own counts and supplies empty
 * header and footer views.
 */
#include "screens/forms/entry_form_table.h"

#include "platform/ui/widget_colors.h"

using platform::ui::TableView;

QWidget* EntryFormTable::clearGap()
{
    // A new view without a parent on each call, so one gap is never shared between sections.
    auto* gap = new QWidget;
    platform::ui::setBackgroundColor(gap, Qt::transparent);
    return gap;
}

int EntryFormTable::numberOfSections(TableView*)
{
    return numberOfFormSections();
}

int EntryFormTable::numberOfRowsInSection(TableView*, int section)
{
    return numberOfFormAtSection(section);
}

QWidget* EntryFormTable::viewForHeaderInSection(TableView*, int)
{
    return clearGap();
}

QWidget* EntryFormTable::viewForFooterInSection(TableView*, int)
{
    return clearGap();
}

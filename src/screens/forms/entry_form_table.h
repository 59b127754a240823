#pragma once

#include "platform/ui/table_view.h"

// The table of an entry form, for every product and contact form: the form answers its own counts,
// and each section's header and footer is a clear gap unless the form gives a view of its own.
// The form's table adds its rows' heights, its gaps' heights and where a tap goes.
class EntryFormTable : public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
public:
    ~EntryFormTable() override = default;

    // The form's counts.
    virtual int numberOfFormSections() = 0;
    virtual int numberOfFormAtSection(int section) = 0;

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;

protected:
    // A plain view with a clear ground: a gap between the form's sections.
    static QWidget* clearGap();
};

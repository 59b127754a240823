#pragma once

// A small table standing in for a table entry form's: one section whose rows are configured by
// the test's function each time the table asks for them, as the forms' cell-for-row steps do.
#include "platform/ui/table_view.h"

#include <functional>

namespace testsupport {

class TableFormHost : public platform::ui::TableViewDataSource {
public:
    using Configure = std::function<platform::ui::TableViewCell*(platform::ui::TableView*, const platform::ui::IndexPath&)>;

    TableFormHost(int rows, Configure configure) : rows_(rows), configure_(std::move(configure)) {}

    // A table (without parent) with this host as its data source and automatic row heights.
    template <class... Cells>
    platform::ui::TableView* makeTable()
    {
        auto* table = new platform::ui::TableView;
        table->setObjectName(QStringLiteral("tableView"));
        (table->registerCell<Cells>(), ...);
        table->setDataSource(this);
        return table;
    }

    void setRows(int rows) { rows_ = rows; }
    int numberOfRowsInSection(platform::ui::TableView*, int) override { return rows_; }
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override
    {
        return configure_(table, indexPath);
    }

private:
    int rows_;
    Configure configure_;
};

}  // namespace testsupport

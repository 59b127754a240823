#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/table_view.h"

class LKLabel;
class QPushButton;
namespace platform::ui {
class ImageView;
}

// A detail row with an icon, a title, a toggle button and, under them, a nested table of five
// value rows that is as tall as its rows and never scrolls. The rows are laid out empty; the
// toggle does nothing of its own.
class TransactionTableCell : public BaseTableViewCell,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kValueRowCount = 5;

    explicit TransactionTableCell(QWidget* parent = nullptr);

    platform::ui::ImageView* imgIcon = nullptr;
    LKLabel* lblTitle = nullptr;
    QPushButton* btnToggle = nullptr;
    platform::ui::TableView* tableView = nullptr;
    // The nested table's height, kept equal to its content height.
    int tableViewHeight() const;

    int numberOfRowsInSection(platform::ui::TableView* table, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
};

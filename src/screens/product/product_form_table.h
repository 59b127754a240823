#pragma once

#include "screens/forms/entry_form_table.h"

class KitRowCell;

// The table of a product form, written once for both product forms: the five sections with the
// rows the form counts, the picture row's height, the clear gaps around each section that has
// rows (none around one without), and a tap routed by the row's place and tag to the unit,
// category, account or tax picker. A row that does not highlight (a locked account row) opens
// nothing. Each form makes its own cells.
class ProductFormTable : public EntryFormTable {
public:
    static constexpr int kImageRowHeight = 160;
    static constexpr int kOneLineRowHeight = 44;
    static constexpr int kHeaderHeight = 30;
    static constexpr int kFooterHeight = 15;

    ~ProductFormTable() override = default;

    // Where a tap on a picker row goes.
    virtual void shouldOpenUnitSelect() = 0;
    virtual void shouldOpenCategoriesSelect() = 0;
    virtual void shouldOpenAccountSelectWithCellTag(int tag) = 0;
    virtual void shouldOpenTaxSelectWithCellTag(int tag) = 0;

    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // A caption-over-value cell of either form, its two lines laid into the one row height.
    static void fitCaptionRow(KitRowCell* cell);

protected:
    // The height of a one-line row (the text fields and the switches): 44 points in both forms.
    virtual int oneLineRowHeight() const { return kOneLineRowHeight; }
    // The cell shown at a place, read for its highlighting. The older form asks the table for its
    // cell on screen; the view-based form keeps its cells and answers its own.
    virtual platform::ui::TableViewCell* formCellAt(platform::ui::TableView* tableView,
                                                    const platform::ui::IndexPath& indexPath);
};

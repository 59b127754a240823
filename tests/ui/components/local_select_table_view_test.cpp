// The local select list: sections and rows from the data source, check marks as it says, and
// taps told to the delegate.

#include "components/lk_list_item_cell.h"
#include "components/local_select_table_view.h"
#include "picker_fixture.h"

#include <QLabel>
#include <QTest>
#include <vector>

using platform::ui::IndexPath;

namespace {

// Acts as both data source and delegate for a local select list, with fixed industry titles in two
// sections. The fixture connects it to the view, shows it and reloads; the table then asks for
// counts, titles and check marks, and reports taps back. Marks come from the selected list alone
// and taps are only recorded, so a test changes a mark by editing that list and reloading.
class Industries : public LocalSelectTableViewDataSource, public LocalSelectTableViewDelegate {
public:
    qint64 numberOfResourcesSectionInTableView(LocalSelectTableView*) override { return answersSections ? 2 : 0; }
    qint64 tableViewNumberOfRowsInSection(LocalSelectTableView*, qint64 section) override
    {
        // These counts must match the lengths of the title lists below, 3 and 2.
        // QStringList::value() gives an empty string past the end, so a wrong count would show
        // blank rows and not crash.
        return section == 0 ? 3 : 2;
    }
    QString tableViewTitleOfResourceAtIndexPath(LocalSelectTableView*, const IndexPath& indexPath) override
    {
        static const QStringList first = {"Retail", "Wholesale", "Manufacturing"};
        static const QStringList second = {"Services", "Construction"};
        return indexPath.section == 0 ? first.value(indexPath.row) : second.value(indexPath.row);
    }
    bool tableViewIsResourceSelectedAtIndexPath(LocalSelectTableView*, const IndexPath& indexPath) override
    {
        return selected.contains(indexPath);
    }
    void tableViewDidSelectResourceAtIndexPath(LocalSelectTableView*, const IndexPath& indexPath) override
    {
        tapped.push_back(indexPath);
    }
    bool answersSections = true;
    QList<IndexPath> selected;
    std::vector<IndexPath> tapped;
};

class LocalSelectUi : public PickerTest {
protected:
    LKListItemCell* cellAt(int section, int row) const
    {
        // forRow() takes the row first, while this helper takes the section first. The cast gives
        // null when there is no cell or it is of another type.
        return qobject_cast<LKListItemCell*>(view->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    void showList()
    {
        view = BaseView::create<LocalSelectTableView>();
        view->setDataSource(&industries);
        view->setDelegate(&industries);
        view->setFixedHeight(600);
        show(view);
        view->reloadData();
        processEvents();
    }
    LocalSelectTableView* view = nullptr;
    Industries industries;
    LocalSelectTableViewDataSource silent;
};

}  // namespace

TEST_F(LocalSelectUi, RowsShowTheirTitlesAndEveryCheckMarkTheDataSourceGives)
{
    // Set before showList(), whose reload reads it. The two marks, on Retail and Construction, lie
    // in different sections, so one mark must not clear the other.
    industries.selected = {IndexPath::forRow(0, 0), IndexPath::forRow(1, 1)};
    showList();
    ASSERT_EQ(view->tableView()->numberOfSections(), 2);
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 3);
    ASSERT_TRUE(cellAt(1, 1));
    EXPECT_EQ(cellAt(1, 1)->textLabel()->text(), "Construction");
    EXPECT_TRUE(cellAt(0, 0)->isChecked());
    EXPECT_TRUE(cellAt(1, 1)->isChecked());
    EXPECT_FALSE(cellAt(0, 1)->isChecked());
    EXPECT_EQ(view->tableView()->geometry(), view->rect());
    screenshot(QStringLiteral("kit/local_select_table_view-two_checked"));

    QTest::mouseClick(cellAt(0, 2), Qt::LeftButton);
    ASSERT_EQ(industries.tapped.size(), 1u);
    EXPECT_EQ(industries.tapped[0], IndexPath::forRow(2, 0));
    EXPECT_FALSE(cellAt(0, 2)->isChecked());  // the marks change only when the owner reloads
    // A row below zero means no selection: the tap leaves no row selected in the table.
    EXPECT_FALSE(view->tableView()->indexPathForSelectedRow().row >= 0);
    industries.selected = {IndexPath::forRow(2, 0)};
    view->reloadData();
    processEvents();
    // The cell is looked up again and no pointer is kept from before, since a reload may put
    // another cell in its place.
    EXPECT_TRUE(cellAt(0, 2)->isChecked());
    EXPECT_FALSE(cellAt(0, 0)->isChecked());
}

TEST_F(LocalSelectUi, WithoutASectionCountNothingIsShown)
{
    // Makes the section count 0 while the row counts and titles would still answer, so the section
    // count alone decides that nothing is shown.
    industries.answersSections = false;
    showList();
    EXPECT_EQ(view->tableView()->numberOfSections(), 0);

    // The base data source overrides nothing, so its own default answers must also come to no
    // sections, here with no delegate set either.
    view->setDataSource(&silent);
    view->setDelegate(nullptr);
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->tableView()->numberOfSections(), 0);
}

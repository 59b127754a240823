// Title-over-content rows and their records, in a table the way the detail screens use them.
#include "components/show_title_content_cell.h"
#include "models/title_content_object.h"
#include "platform/ui/table_view.h"
#include "support/screen_test.h"

namespace {

using platform::ui::IndexPath;
using platform::ui::TableView;

// The detail screens' way: inset lines between rows, none under the last.
class DetailRows : public platform::ui::TableViewDataSource {
public:
    QList<std::shared_ptr<TitleContentObject>> rows{
        TitleContentObject::initWith(QStringLiteral("Billing address"),
                                     QStringLiteral("Jl. Sudirman 21, Kebayoran Baru, Jakarta Selatan 12190")),
        TitleContentObject::initWith(QStringLiteral("Memo"), QStringLiteral("Deliver before the end of the month")),
        TitleContentObject::initWith(QStringLiteral("Reference"), QStringLiteral("PO-2026-0117"))};

    int numberOfRowsInSection(TableView*, int) override { return int(rows.size()); }
    platform::ui::TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) override
    {
        // Works only for a cell class registered with the table beforehand, as the picture test
        // does before it sets this source.
        auto* cell = tableView->dequeueCell<ShowTitleContentCell>(indexPath);
        const auto& row = rows.at(indexPath.row);
        // The full line is off for all rows, the inset one on while another row follows. With
        // three rows, rows 0 and 1 give 1 < 3 and 2 < 3; row 2 gives 3 < 3, so the last has none.
        cell->loadData(row->title, row->content, false, indexPath.row + 1 < rows.size());
        return cell;
    }
};

class TitleContentUi : public testsupport::ScreenTest {};

}  // namespace

// The records are plain data, so this test needs no window and no fixture.
TEST(TitleContentObjects, TheRecordsKeepWhatTheyAreMadeWith)
{
    const auto header = HeaderObject::initWith(QStringLiteral("Other info"), QStringLiteral("3 fields"), true);
    EXPECT_EQ(header->name, QStringLiteral("Other info"));
    EXPECT_EQ(header->subtitle, QStringLiteral("3 fields"));
    EXPECT_TRUE(header->isExpand);
    const auto row = TitleContentObject::initWith(QStringLiteral("Memo"), QString());
    EXPECT_EQ(row->title, QStringLiteral("Memo"));
    // isNull() is stricter than isEmpty(): a missing content must stay null and not turn into an
    // empty text.
    EXPECT_TRUE(row->content.isNull());
}

TEST_F(TitleContentUi, TheFlagsSayExactlyWhichSeparatorsShow)
{
    auto* cell = show(new ShowTitleContentCell);
    // All four combinations run on one cell, so each load must also hide what the load before had
    // shown. The cell is on screen first, because isVisible() is false for a child of a hidden
    // widget.
    const struct {
        bool full, padding;
    } cases[] = {{false, false}, {true, true}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        cell->loadData(QStringLiteral("Message"), QStringLiteral("Thank you"), c.full, c.padding);
        EXPECT_EQ(cell->vLineFull()->isVisible(), c.full);
        EXPECT_EQ(cell->vLinePadding()->isVisible(), c.padding);
    }
    EXPECT_EQ(cell->lblTitle()->text(), QStringLiteral("Message"));
    EXPECT_EQ(cell->lblContent()->text(), QStringLiteral("Thank you"));
    // The layout places the line only once pending events are handled; before that its position
    // may be out of date.
    processEvents();
    // Mapped into the cell, so the inset of 16 holds however deep the line is nested.
    EXPECT_EQ(cell->vLinePadding()->mapTo(cell, QPoint()).x(), 16);
}

TEST_F(TitleContentUi, LoadingTextsLeavesTheSeparatorsAsTheScreenSetThem)
{
    auto* cell = show(BaseTableViewCell::create<ShowTitleAndContentTableViewCell>());
    cell->lineFullView()->hide();  // the detail screens' choice
    cell->loadData(QStringLiteral("Tags"), QStringLiteral("Retail, Jakarta"));
    // The second load must replace both texts and still leave the hidden line hidden.
    cell->loadData(QStringLiteral("Reference"), QStringLiteral("SO-88"));  // a reused row
    EXPECT_FALSE(cell->lineFullView()->isVisible());
    EXPECT_TRUE(cell->linePaddingLeftView()->isVisible());
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("Reference"));
    EXPECT_EQ(cell->contentLabel()->text(), QStringLiteral("SO-88"));
}

TEST_F(TitleContentUi, PictureOfDetailRows)
{
    auto* table = new TableView;
    table->registerCell<ShowTitleContentCell>();
    DetailRows rows;
    table->setDataSource(&rows);
    show(table);
    // Given after the table is shown; the events handled next let it lay out its rows before the
    // first cell is asked for.
    table->setFixedHeight(400);
    processEvents();
    auto* address = qobject_cast<ShowTitleContentCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(address, nullptr);
    // Higher than both labels together, so they stand one above the other with some space around
    // them.
    EXPECT_GT(address->height(), address->lblTitle()->height() + address->lblContent()->height());
    // Inside the list the separator is drawn in its own colour, not the list's white.
    const QImage row = address->grab().toImage();
    // Column 100 lies well to the right of the 16 inset, so the pixel falls on the line itself.
    EXPECT_EQ(row.pixelColor(100, address->vLinePadding()->geometry().top()), TitleContentRowStyle().line);
    screenshot(QStringLiteral("kit/show_title_content_cell-detail"));
}

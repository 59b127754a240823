// The cell bases' set-up hook and the typed registration of cells and header views, offscreen.
#include "components/base_collection_view_cell.h"
#include "components/base_table_view_cell.h"
#include "components/base_view.h"
#include "components/default_header.h"
#include "components/lk_label.h"
#include "components/uitableview_ext.h"
#include "kit_fixture.h"
#include "support/screen_test.h"
#include "platform/ui/animation.h"
#include "utils/constants_layout.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <memory>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// A cell whose label exists only once its set-up hook has run.
class NoteCell : public BaseTableViewCell {
    Q_OBJECT
public:
    using BaseTableViewCell::BaseTableViewCell;
    // Counted per cell and never reset, so a cell that is reused after a reload must still show 1.
    int runs = 0;
    // Null until the hook has run, and `loadData` uses it without a check. A cell handed out
    // before its set-up would crash there.
    LKLabel* lblNote = nullptr;

    void loadData(const QString& note) { lblNote->setText(note); }

protected:
    void initialization() override
    {
        BaseTableViewCell::initialization();
        ++runs;
        auto* row = new QVBoxLayout(this);
        row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
        lblNote = new LKLabel(this, LKLabelStyle::forSizeCode(2));
        lblNote->setObjectName(QStringLiteral("lblNote"));
        row->addWidget(lblNote);
    }
};

// The collection view counterpart of the cell above: it builds nothing and only counts the runs of
// its hook.
class ChipCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;
    int runs = 0;

protected:
    void initialization() override
    {
        BaseCollectionViewCell::initialization();
        ++runs;
    }
};

// Two sections of notes; the first section's header comes from the registered header class.
class Notes : public platform::ui::TableViewDataSource {
public:
    // Two rows and one row, so a first layout that shows everything hands out three cells. Tests
    // change this list directly and then reload the table.
    QList<QStringList> sections{{QStringLiteral("Paid in cash"), QStringLiteral("Delivered on Monday")},
                                {QStringLiteral("Second warehouse")}};
    // Adds an entry at each request, so a cell that is reused after a reload is listed again.
    QList<NoteCell*> handedOut;

    int numberOfSections(TableView*) override { return int(sections.size()); }
    int numberOfRowsInSection(TableView*, int section) override { return int(sections.at(section).size()); }
    platform::ui::TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) override
    {
        auto* cell = UITableViewExt::dequeueCell<NoteCell>(tableView, indexPath);
        cell->loadData(sections.at(indexPath.section).at(indexPath.row));  // its label exists already
        handedOut << cell;
        return cell;
    }
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override
    {
        auto* header = UITableViewExt::dequeueReusableHeaderFooterView<DefaultHeader>(tableView);
        header->configureHeaderTitle(QStringLiteral("Section %1").arg(section + 1));
        return header;
    }
};

class BaseCellUi : public testsupport::ScreenTest {
protected:
    // A table of `notes` with their cell and header classes registered by type.
    TableView* showNotes()
    {
        auto* table = new TableView;
        // Both classes are registered before the data source is set, because dequeuing a header
        // class that was never registered ends the program.
        UITableViewExt::registerCell<NoteCell>(table);
        UITableViewExt::registerHeaderFooter<DefaultHeader>(table);
        table->setDataSource(&notes);
        show(table);
        table->setFixedHeight(300);
        // Lets the table lay itself out, so its cells and headers exist when the caller gets it.
        // The height set above has room for all three rows.
        processEvents();
        return table;
    }

    Notes notes;
};

}  // namespace

TEST_F(BaseCellUi, ACellMadeByTheTableRunsItsSetUpOnceBeforeItIsHandedOut)
{
    TableView* table = showNotes();

    ASSERT_EQ(notes.handedOut.size(), 3);
    for (NoteCell* cell : notes.handedOut)
        EXPECT_EQ(cell->runs, 1);
    // `forRow` takes the row first and then the section, so this is the second note of the first
    // section.
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblNote"), table->cellForRowAtIndexPath(IndexPath::forRow(1, 0)))->text(),
              QStringLiteral("Delivered on Monday"));
    EXPECT_EQ(qobject_cast<DefaultHeader*>(table->headerViewForSection(1))->label()->text(), QStringLiteral("Section 2"));
    testsupport::saveScreenshot(window(), QStringLiteral("kit/base_cells-table"));

    // A reload hands the same cells out again: reuse never runs the hook a second time.
    notes.sections[0][0] = QStringLiteral("Paid by transfer");
    // The note is changed before the reload, since the table takes its texts from the data source
    // while it reloads.
    UITableViewExt::safeReloadSection(table, {0});
    processEvents();
    EXPECT_EQ(find<LKLabel>(QStringLiteral("lblNote"), table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)))->text(),
              QStringLiteral("Paid by transfer"));
    // Looks at the cells now living in the table instead of `handedOut`, so it would also find a
    // cell that had been made anew.
    for (NoteCell* cell : table->viewport()->findChildren<NoteCell*>())
        EXPECT_EQ(cell->runs, 1);
}

TEST_F(BaseCellUi, SafeReloadFollowsADataSourceWhoseSectionsChanged)
{
    TableView* table = showNotes();

    // The table still knows two sections when it is asked to reload the section at index 2. The
    // call has to take the new count from the data source and not fail on an index the table has
    // not seen.
    notes.sections.append(QStringList{QStringLiteral("Returned goods"), QStringLiteral("Credit note")});
    UITableViewExt::safeReloadSection(table, {2});
    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(2), 2);
}

// Without an animation a safe reload shows its rows at once; with one, only the reloaded sections'
// rows fade in, over the table's row animation time.
TEST_F(BaseCellUi, SafeReloadAnimatesOnlyWhenGivenAnAnimation)
{
    TableView* table = showNotes();
    // Looks the cell up at each call, because a reload may put another cell in the same place. Its
    // arguments are section and then row, the reverse of `forRow`.
    const auto opacityAt = [table](int section, int row) {
        return platform::ui::Animation::opacity(table->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    };

    UITableViewExt::safeReloadSection(table, {0, 1});
    // Read with no time advanced, so any fade at all would show as less than 1.
    EXPECT_EQ(opacityAt(0, 0), 1.0);
    EXPECT_EQ(opacityAt(1, 0), 1.0);

    UITableViewExt::safeReloadSection(table, {1}, UITableViewExt::RowAnimation::Fade);
    EXPECT_EQ(opacityAt(0, 0), 1.0) << "a section not reloaded stays as it is";
    EXPECT_LT(opacityAt(1, 0), 1.0);
    advance(TableView::kRowAnimationMs / 2);
    EXPECT_GT(opacityAt(1, 0), 0.0);
    EXPECT_LT(opacityAt(1, 0), 1.0);
    // Together with the half before it, this makes one and a half times the animation's length, so
    // the fade must be over.
    advance(TableView::kRowAnimationMs);
    EXPECT_EQ(opacityAt(1, 0), 1.0);
}

TEST(BaseCell, CellsMadeByTheirOwnersRunTheSetUpOnceAndAreNamedByTheirClass)
{
    const std::unique_ptr<NoteCell> made(BaseTableViewCell::create<NoteCell>());
    EXPECT_EQ(made->runs, 1);
    made->show();
    EXPECT_EQ(made->runs, 1);

    // Without `create` the first show runs the set-up, the same rule as for plain views.
    NoteCell plain;  // made without `create`: before it is first shown
    plain.show();
    EXPECT_EQ(plain.runs, 1);

    const std::unique_ptr<ChipCell> chip(BaseCollectionViewCell::create<ChipCell>());
    QWidget parent;
    chip->setParent(&parent);
    EXPECT_EQ(chip->runs, 1);
    // Taken out again before the end of the test: `parent` is destroyed before `chip` and would
    // delete its child, which the `unique_ptr` would then delete a second time.
    chip->setParent(nullptr);

    // The identifier is the bare class name, without the unnamed namespace these classes are
    // declared in.
    EXPECT_EQ(cellIdentifier<NoteCell>(), QStringLiteral("NoteCell"));
    EXPECT_EQ(cellIdentifier<ChipCell>(), QStringLiteral("ChipCell"));
}

TEST(BaseCellDeathTest, AHeaderClassThatWasNeverRegisteredStopsTheProgramNamingIt)
{
    // In this style GoogleTest starts the test program afresh for the death check instead of only
    // forking it, which is more dependable when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TableView table;
    // The call must end the process, and its error output must match this text. Naming the class
    // is part of the check, as it tells the developer which registration is absent.
    EXPECT_DEATH(UITableViewExt::dequeueReusableHeaderFooterView<DefaultHeader>(&table),
                 "Couldn't find UITableViewHeaderFooterView for DefaultHeader, make sure the view is registered");
}

#include "base_table_view_cell_test.moc"

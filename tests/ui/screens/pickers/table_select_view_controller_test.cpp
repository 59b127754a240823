// The resource picker and its view: sections across pages, the full list and the search list
// with their own paging (answers that no longer match are dropped), the delayed search, the
// empty, no-result and no-connection layers, one and several choices, None, the presented
// mode, and creation on demand.
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "support/told_failure.h"

#include "fake_picker_view_model.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/loading_footer.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/pickers/cells/table_select_row_cell.h"
#include "screens/pickers/name_input_dialog.h"
#include "screens/pickers/table_select_view_controller.h"
#include "models/select_type.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using Layer = LKTableSelectView::FrontLayer;
using namespace pickerfixtures;

namespace {

// Runs the real picker and its view against a fake view model whose requests wait in a log until a
// test answers them by index, so a test decides in which order answers land. open() builds the
// picker, hooks up the log, lets the test adjust the picker and then shows it, which records the
// request for page 1 as call 0. From there a test feeds answers or failures, acts on the picker or
// its view, and reads back the rows, the front layer and the further calls. Choices gather in one
// list for the whole test, and opener must be in place before open() runs.
class TableSelectViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The opener needs a navigation container: open() pushes the picker onto that stack, and
        // several tests check that the opener is on top again once the picker has left.
        opener = show(new ViewController, Container::Navigation);
        opener->setTitle(QStringLiteral("Form"));
    }

    // A picker pushed onto the opener's stack (or presented in a stack of its own).
    TableSelectViewController* open(qint64 kind, bool multiple = false, const QList<PickerItem>& preselected = {},
                                    bool popup = false,
                                    const std::function<void(TableSelectViewController*)>& setUp = {})
    {
        picker = new TableSelectViewController(kind, true, multiple, multiple, preselected, popup);
        // Hooked up before the picker is shown, because showing it sends the first request without
        // further prompting; a later hook would miss call 0, on which the tests' indices rest.
        log = withWaitingRequests(picker.data());
        picker->delegate.didSelectResource = [this](TableSelectViewController*, const PickerItem& item) {
            chosen << item;
        };
        // Runs after the recording delegate is set and before the picker is shown, so a test can
        // replace or clear that delegate, and values such as selectedID are there before the first
        // answer builds rows.
        if (setUp)
            setUp(picker);
        // A presented picker gets a navigation controller of its own, so its bar and buttons exist
        // there too, while navigationController() still means the opener's stack.
        if (popup)
            opener->presentViewController(new platform::ui::NavigationController(picker), true);
        else
            navigationController()->pushViewController(picker, false);
        // Presenting is animated, pushing is not; waiting the full transition in both cases gives
        // tests a settled screen.
        advance(platform::ui::Window::kTransitionMs);
        return picker;
    }
    LKTableSelectView* view() const { return picker->mView(); }
    FakePickerViewModel::Call& call(int i) { return log->calls[i]; }
    // The second argument of the callback counts pages, not records: two accounts answered with a
    // total of 2 still leave page 2 to load. Events are processed afterwards so that work the
    // answer queued is done before a test looks at the view.
    void answer(int i, const QList<PickerItem>& items, qint64 total)
    {
        call(i).onSuccess(items, total);
        processEvents();
    }
    // Keeps the section borders and the order within each section, so one comparison checks both
    // grouping and sorting, for example {{"Rent", "Utilities"}, {"Freight"}}.
    QList<QStringList> shownNames() const
    {
        QList<QStringList> sections;
        for (const auto& section : picker->valueArray()) {
            QStringList names;
            for (const auto& item : section)
                names << item.name;
            sections << names;
        }
        return sections;
    }
    // Calls the row handler directly instead of sending a mouse event, so the row need not be
    // scrolled into view; the position is section first, then row.
    void tapRow(int section, int row) { view()->didSelectRowAtIndexPath(view()->tableView(), IndexPath{section, row}); }

    ViewController* opener = nullptr;
    // Turns null by itself when the picker is destroyed, which can happen within a test once the
    // picker is popped or dismissed.
    QPointer<TableSelectViewController> picker;
    std::shared_ptr<FakePickerViewModel::Log> log;
    QList<PickerItem> chosen;
};

TEST_F(TableSelectViewControllerTest, AccountsGroupByCategoryAcrossPagesAndMarkTheSelectedAccount)
{
    // Account 12 comes back as the second record, in another category than the first, so it ends
    // up at section 1, row 0.
    open(4, false, {}, false, [](TableSelectViewController* p) { p->selectedID = 12; });
    EXPECT_EQ(picker->title(), QStringLiteral("Select Account"));
    EXPECT_EQ(view()->frontLayer(), Layer::Loading);
    ASSERT_EQ(log->calls.size(), 1);
    EXPECT_EQ(call(0).kind, 4);
    EXPECT_EQ(call(0).page, 1);
    answer(0,
           {account(11, QStringLiteral("Rent"), QStringLiteral("6-60001"), QStringLiteral("Expenses"), 4),
            account(12, QStringLiteral("Freight"), QStringLiteral("5-50001"), QStringLiteral("Cost of Sales"), 4)},
           2);
    EXPECT_EQ(view()->frontLayer(), Layer::None);
    // One page of two has come, so the list must still be ready to ask for more.
    EXPECT_FALSE(view()->isEndOfPage());
    // For single choice this call tells whether the row holds the record named by selectedID: true
    // for Freight (12), false for Rent (11).
    EXPECT_TRUE(picker->shouldSelectRowAtIndexPath(IndexPath{1, 0}));
    EXPECT_FALSE(picker->shouldSelectRowAtIndexPath(IndexPath{0, 0}));
    EXPECT_EQ(picker->subtitleForRowAtIndexPath(IndexPath{0, 0}), QStringLiteral("6-60001"));

    platform::ui::TableView* table = view()->tableView();
    platform::ui::TableViewCell* rent = table->cellForRowAtIndexPath(IndexPath{0, 0});
    platform::ui::TableViewCell* freight = table->cellForRowAtIndexPath(IndexPath{1, 0});
    // The cells are compared by address after page 2. Without this check two null pointers would
    // compare equal and the later expectations would pass with no cells at all.
    ASSERT_TRUE(rent && freight);
    EXPECT_NE(table->footerViewForSection(1), nullptr);  // the turning line under the last section

    picker->shouldLoadMoreData();
    ASSERT_EQ(log->calls.size(), 2);
    EXPECT_EQ(call(1).page, 2);
    answer(1,
           {account(13, QStringLiteral("Utilities"), QStringLiteral("6-60002"), QStringLiteral("Expenses"), 4),
            account(14, QStringLiteral("Depreciation"), QStringLiteral("6-60100"), QStringLiteral("Other Expenses"), 4)},
           2);
    // Sections stand in the order their category first appeared, not by name. Utilities joins the
    // existing Expenses section as its second row, while Other Expenses is new and goes to the
    // end.
    EXPECT_EQ(picker->keyArray(), (QStringList{"Expenses", "Cost of Sales", "Other Expenses"}));
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Rent", "Utilities"}, {"Freight"}, {"Depreciation"}}));
    EXPECT_TRUE(view()->isEndOfPage());
    // The page joined the rows shown: they keep their cells, and the line moved under the new last section.
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath{0, 0}), rent);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath{1, 0}), freight);
    EXPECT_NE(table->cellForRowAtIndexPath(IndexPath{0, 1}), nullptr);
    EXPECT_EQ(table->footerViewForSection(1), nullptr);
    EXPECT_NE(table->footerViewForSection(2), nullptr);
    // With page 2 of 2 loaded, a further ask must send nothing, so the count stays at 2.
    picker->shouldLoadMoreData();
    EXPECT_EQ(log->calls.size(), 2);
    screenshot(QStringLiteral("pickers/table_select-accounts"));
}

TEST_F(TableSelectViewControllerTest, AFullListPageArrivingDuringASearchStaysInTheFullList)
{
    open(16);
    answer(0, {contact(1, QStringLiteral("Ana"), QStringLiteral("ana@example.com"))}, 3);
    picker->shouldLoadMoreData();  // page 2 of the full list under way
    picker->tableSelectViewDidSearchWithKeyword(view(), QStringLiteral("bud"));
    ASSERT_EQ(log->calls.size(), 3);
    EXPECT_EQ(call(2).keyword, QStringLiteral("bud"));
    EXPECT_EQ(call(2).page, 1);

    answer(1, {contact(2, QStringLiteral("Citra"), QString())}, 3);  // the full list's page 2
    // valueArray() gives the list now in view, here the search list, which has no answer yet.
    // Citra must neither appear in it nor end its loading state.
    EXPECT_TRUE(picker->valueArray().isEmpty());
    EXPECT_EQ(view()->frontLayer(), Layer::Loading);
    answer(2, {contact(3, QStringLiteral("Budi"), QStringLiteral("budi@example.com"))}, 1);
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Budi"}}));
    EXPECT_TRUE(view()->isEndOfPage());
    screenshot(QStringLiteral("pickers/table_select-search"));

    picker->tableSelectViewDidClearSearching(view());
    // Citra arrived while the search was on, yet was kept: the full list returns with both of its
    // pages, without asking for page 2 again.
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Ana"}, {"Citra"}}));
    // The end is judged by the full list's own paging, 2 of 3 pages, not by the search that had
    // just reached its single page.
    EXPECT_FALSE(view()->isEndOfPage());
    // Clearing sends no search; the full list goes on from where it was.
    for (qsizetype i = 3; i < log->calls.size(); ++i) {
        // Whether showing the full list again asks for its next page at once is left open, so the
        // loop may run zero times. A request that was sent must carry no keyword and continue at
        // page 3.
        EXPECT_TRUE(call(int(i)).keyword.isEmpty());
        EXPECT_EQ(call(int(i)).page, 3);
    }
}

TEST_F(TableSelectViewControllerTest, AnswersToAnOlderKeywordOrASupersededPageAreDropped)
{
    open(14);
    answer(0, {tag(1, QStringLiteral("Promo"))}, 1);
    picker->tableSelectViewDidSearchWithKeyword(view(), QStringLiteral("a"));
    picker->tableSelectViewDidSearchWithKeyword(view(), QStringLiteral("ab"));
    ASSERT_EQ(log->calls.size(), 3);
    answer(1, {tag(2, QStringLiteral("Alpha"))}, 1);  // for "a": dropped
    // The picker is still searching, now for "ab"; showing Alpha here would put rows on screen
    // that belong to text no longer in force.
    EXPECT_TRUE(picker->valueArray().isEmpty());
    answer(2, {tag(3, QStringLiteral("Abc"))}, 1);
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Abc"}}));

    picker->tableSelectViewDidClearSearching(view());
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Promo"}}));
    picker->shouldRefresh();
    picker->shouldRefresh();  // a second pull supersedes the first
    ASSERT_EQ(log->calls.size(), 5);
    // Calls 0 to 2 were the full list and the two searches, and clearing sent none, so the two
    // refreshes are calls 3 and 4. Promo stays until the newer one is answered.
    answer(3, {tag(4, QStringLiteral("Late"))}, 1);
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Promo"}}));
    answer(4, {tag(5, QStringLiteral("Fresh"))}, 1);
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Fresh"}}));
}

TEST_F(TableSelectViewControllerTest, AFailedPageStepsBackAndTheRetryAsksForItAgain)
{
    open(13);
    answer(0, {tag(1, QStringLiteral("Beverages"), 13)}, 3);
    picker->shouldLoadMoreData();
    picker->shouldLoadMoreData();  // under way: nothing more is sent
    ASSERT_EQ(log->calls.size(), 2);
    // The failure is handed over twice, as an error object and as its bare code, because the
    // callback takes both.
    call(1).onFailure(failure(-1009, QStringLiteral("offline")), -1009);
    processEvents();
    // Asking for page 2 had moved the counter on. It must go back to 1 when the page fails, or the
    // retry would ask for page 3 and page 2 would be missing from the list.
    EXPECT_EQ(picker->showAllPaging().page(), 1);
    EXPECT_EQ(view()->frontLayer(), Layer::NoConnection);
    screenshot(QStringLiteral("pickers/table_select-no_connection"));

    QTest::mouseClick(find<QPushButton>(QStringLiteral("btnAction"), view()), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->calls.size(), 3);
    EXPECT_EQ(call(2).page, 2);
    answer(2, {tag(2, QStringLiteral("Bakery"), 13)}, 3);
    // Page 1 survived the failure: the retried page is added to Beverages instead of replacing it.
    EXPECT_EQ(shownNames(), (QList<QStringList>{{"Beverages", "Bakery"}}));
}

// An answer of the wrong shape on the first page is no empty list: the error view with its
// message and Retry, which asks for the page again.
TEST_F(TableSelectViewControllerTest, AnAnswerOfTheWrongShapeShowsTheErrorViewWithRetry)
{
    open(8);
    call(0).onFailure(failure(200, QStringLiteral("Invalid Response Format")), 200);
    processEvents();
    EXPECT_EQ(view()->frontLayer(), Layer::Error);
    // The failure must also end the loading state, since a page under way holds back further asks.
    EXPECT_FALSE(picker->showAllPaging().isLoading());
    auto* errorView = find<LKEmptyView>("errorView");
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->textLabel()->text(), QStringLiteral("Invalid Response Format"));
    screenshot(QStringLiteral("pickers/table_select-wrong_shape"));
    QTest::mouseClick(errorView->btnAction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(log->calls.size(), 2);
}

// A failed first page: the no-connection view (also for no answer at all) or the error view over
// the empty list, and beside it the retry alert for a time-out or the failure banner otherwise.
TEST_F(TableSelectViewControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::pickerFormFailures()) {
        SCOPED_TRACE(c.code);
        // A fresh picker for each code replaces both picker and log, so the indices start at 0
        // again and no paging state carries over from the case before.
        open(8);
        ASSERT_EQ(log->calls.size(), 1);
        call(0).onFailure(failure(c.code, QStringLiteral("Server error")), c.code);
        processEvents();
        testsupport::expectToldThenAskAgain(picker, view(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(log->calls.size(), 2) << "the same page asked again";
        // Takes the picker off the stack so the next round pushes onto the opener again.
        navigationController()->popViewController(false);
        // Runs six seconds of timers between cases, so that timed work of one case does not fire
        // in the middle of the next.
        advance(6000);
    }
}

TEST_F(TableSelectViewControllerTest, EmptyFullListAndEmptySearchShowTheirStates)
{
    open(14);
    answer(0, {}, 0);
    EXPECT_EQ(view()->frontLayer(), Layer::Empty);
    // An empty full list offers no search, whereas the search without matches further down keeps
    // the list searchable and offers to create the name instead.
    EXPECT_FALSE(view()->isSearchable());
    screenshot(QStringLiteral("pickers/table_select-empty"));
    close();

    // close() ended the first screen, so open() needs a new opener with a stack to push onto.
    opener = show(new ViewController, Container::Navigation);
    open(14);
    answer(0, {tag(1, QStringLiteral("Promo"))}, 1);
    EXPECT_TRUE(view()->isSearchable());
    EXPECT_TRUE(view()->isCreatable());
    view()->searchView()->searchField()->setText(QStringLiteral("Winter"));
    // The field is filled as well, since the handler is called directly to skip the typing delay
    // and would otherwise leave the field without the keyword.
    picker->tableSelectViewDidSearchWithKeyword(view(), QStringLiteral("Winter"));
    answer(1, {}, 0);
    EXPECT_EQ(view()->frontLayer(), Layer::NoResult);
    EXPECT_TRUE(view()->isCreatableWithName());
    EXPECT_TRUE(view()->labelAddNewWithName()->isVisible());
    processEvents();
    // The no-result layer must start no higher than the table, so that it does not cover what
    // stands above the list.
    EXPECT_GE(view()->emptyView()->geometry().top(), view()->tableView()->geometry().top());
    EXPECT_EQ(view()->labelAddNewWithName()->text(), QStringLiteral("+ Winter (New)"));
    // Both add labels: 44 points high, their text 16 in from the block's left edge and running to its right edge.
    QWidget* block = view()->labelAddNew()->parentWidget();
    for (LKLabel* label : {view()->labelAddNew(), view()->labelAddNewWithName()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // The contents rectangle is measured in the block's coordinates, so margins of the label
        // and of the widgets around it are both counted.
        const QRect text(label->mapTo(block, label->contentsRect().topLeft()), label->contentsRect().size());
        EXPECT_EQ(text.left(), 16);
        // QRect::right() is left + width - 1, so text reaching the edge of a block 320 wide ends
        // at 319, not 320.
        EXPECT_EQ(text.right(), block->width() - 1);
        EXPECT_EQ(label->height(), 44);
    }
    screenshot(QStringLiteral("pickers/table_select-no_result"));
}

TEST_F(TableSelectViewControllerTest, TheSearchWaitsASecondAndSendsTheTextAsTyped)
{
    open(15);
    answer(0, {contact(1, QStringLiteral("Ana"), QString(), 15)}, 1);
    auto* field = view()->searchView()->searchField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("a&b#c?d/e"));
    // Stops 100 ms short of the delay to show that nothing goes out early; the next 100 ms reach
    // it exactly.
    advance(LKTableSelectView::kSearchDelayMs - 100);
    EXPECT_EQ(log->calls.size(), 1);
    advance(100);
    ASSERT_EQ(log->calls.size(), 2);
    // These characters have a meaning in URLs. The keyword must reach the view model unescaped, as
    // encoding at this level would change what is searched for.
    EXPECT_EQ(call(1).keyword, QStringLiteral("a&b#c?d/e"));
    EXPECT_TRUE(picker->isSearching());

    // Deleting it all within a second clears the search without a request.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    advance(LKTableSelectView::kSearchDelayMs);
    EXPECT_FALSE(picker->isSearching());
    EXPECT_EQ(log->calls.size(), 2);
}

TEST_F(TableSelectViewControllerTest, TagsToggleInTheChosenSetAndDoneHandsItOver)
{
    QMap<qint64, PickerItem> saved;
    // The handler is installed before the picker is shown and writes to a local of the test, so it
    // must not run after the test has ended.
    open(14, true, {tag(1, QStringLiteral("Promo"))}, false, [&saved](TableSelectViewController* p) {
        p->delegate.didSaveResourcesOfDictionary = [&saved](TableSelectViewController*,
                                                            const QMap<qint64, PickerItem>& set) { saved = set; };
    });
    answer(0, {tag(1, QStringLiteral("Promo")), tag(2, QStringLiteral("Pantry")), tag(3, QStringLiteral("Seasonal"))},
           1);
    // The preselected tag counts from the start, and a count of one uses the singular wording.
    EXPECT_EQ(view()->labelInfo()->text(), QStringLiteral("1 tag selected"));
    auto* first = qobject_cast<CheckBoxCell*>(view()->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isSelected());
    // Promo and Pantry share section 0 and Seasonal stands in section 1. The set goes from {1} to
    // {} to {3} to {2, 3}, so the same tap handler both removes and adds.
    tapRow(0, 0);  // Promo off
    tapRow(1, 0);  // Seasonal on
    tapRow(0, 1);  // Pantry on
    EXPECT_EQ(view()->labelInfo()->text(), QStringLiteral("2 Tags selected"));
    screenshot(QStringLiteral("pickers/table_select-tags"));
    QTest::mouseClick(find<QToolButton>(QStringLiteral("btnDone")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // QMap gives its keys in ascending order, so 2 comes before 3 although Seasonal was tapped
    // first.
    EXPECT_EQ(saved.keys(), (QList<qint64>{2, 3}));
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(TableSelectViewControllerTest, PushedSingleChoiceAnswersThenPopsAndNoneAlwaysPops)
{
    open(18, false, {}, false, [](TableSelectViewController* p) {
        p->isShowNone = true;
        p->selectedID = 2;
        // Keeps the picker on the stack after a row is chosen, so the same picker can then be used
        // to try None.
        p->popAfterSelect = false;
    });
    answer(0, {warehouse(1, QStringLiteral("Bandung"), QStringLiteral("Jl. Asia Afrika 1")),
               warehouse(2, QStringLiteral("Jakarta"), QStringLiteral("Jl. Sudirman 5"))},
           1);
    EXPECT_EQ(view()->labelNone()->text(), QStringLiteral("None"));
    EXPECT_TRUE(picker->shouldSelectRowAtIndexPath(IndexPath{1, 0}));
    auto* row = qobject_cast<TableSelectRowCell*>(view()->tableView()->cellForRowAtIndexPath(IndexPath{1, 0}));
    ASSERT_NE(row, nullptr);
    // The row matching selectedID is marked by its text colour, so the colour is checked along
    // with the answer of shouldSelectRowAtIndexPath().
    EXPECT_EQ(row->textLabel()->palette().color(QPalette::WindowText), QColor(0x00, 0x9B, 0xDE));
    screenshot(QStringLiteral("pickers/table_select-warehouses"));

    tapRow(0, 0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].name, QStringLiteral("Bandung"));
    EXPECT_EQ(navigationController()->topViewController(), picker.data());  // popAfterSelect off

    int nones = 0;
    // Set long after the picker was shown; the handler is looked up when None is tapped, so late
    // changes to the delegate count.
    picker->delegate.didSelectNoneResource = [&nones](TableSelectViewController*) { ++nones; };
    view()->noneTapped();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(nones, 1);
    // None leaves the picker even though popAfterSelect is still false; that switch holds back the
    // row choice alone.
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(TableSelectViewControllerTest, PresentedPickerAnswersTheRowTappedEvenWhenTheListChangesMeanwhile)
{
    open(12, false, {}, true);
    answer(0, {paymentMethod(1, QStringLiteral("Cash")), paymentMethod(2, QStringLiteral("Transfer"))}, 1);
    tapRow(0, 1);
    // A refresh answer lands before the dismissal has run.
    picker->shouldRefresh();
    // The list now holds a single record with ID 9, so the tapped position (0, 1) no longer
    // exists. The picker must have kept the record at the tap, not the index path.
    answer(1, {paymentMethod(9, QStringLiteral("Giro"))}, 1);
    // A presented picker answers after its dismissal, not at the tap itself.
    EXPECT_TRUE(chosen.isEmpty());
    // Runs work queued with no delay, from which the dismissal starts; the next line gives the
    // transition its time.
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].ID, 2);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

TEST_F(TableSelectViewControllerTest, PresentedPickerWithoutAnAnswerStaysOpen)
{
    // Clears the handler open() has just set. With nobody to take the choice, a tap on a row must
    // not dismiss the picker.
    open(12, false, {}, true, [](TableSelectViewController* p) { p->delegate.didSelectResource = nullptr; });
    answer(0, {paymentMethod(1, QStringLiteral("Cash"))}, 1);
    tapRow(0, 0);
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_NE(opener->presentedViewController(), nullptr);
    // The close button does not depend on a delegate, so the user can still get out.
    QTest::mouseClick(find<QToolButton>(QStringLiteral("btnClose")), Qt::LeftButton);
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

// A presented picker of many closes by its own "ArrowLeft" at the left of its bar, Done alone at
// the right; the close answers nothing.
TEST_F(TableSelectViewControllerTest, APresentedPickersCloseArrowStandsAtTheLeftAndDoneAtTheRight)
{
    int saved = 0;
    open(14, true, {}, true, [&saved](TableSelectViewController* p) {
        p->delegate.didSaveResourcesOfDictionary = [&saved](TableSelectViewController*, const auto&) { ++saved; };
    });
    answer(0, {tag(1, QStringLiteral("Promo"))}, 1);
    EXPECT_EQ(picker->rightBarWidget(), find<QToolButton>(QStringLiteral("btnDone")));
    // The helper is given the object name of the button because this arrow is the picker's own and
    // not the navigation bar's.
    testsupport::tapOwnBackArrow(picker, QMargins(), QStringLiteral("btnClose"));
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    // Closing must not be mistaken for Done: neither the save handler nor the single-choice
    // handler may have run.
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(TableSelectViewControllerTest, ATagCreatedFromTheSearchJoinsTheChosenSetAndTheFullListReloads)
{
    open(14, true);
    answer(0, {tag(1, QStringLiteral("Promo"))}, 1);
    view()->searchView()->searchField()->setText(QStringLiteral("Winter"));
    picker->tableSelectViewDidSearchWithKeyword(view(), QStringLiteral("Winter"));
    answer(1, {}, 0);
    view()->addNewWithNameTapped();
    ASSERT_EQ(log->tagCalls.size(), 1);
    EXPECT_EQ(log->tagCalls[0].name, QStringLiteral("Winter"));
    EXPECT_EQ(log->tagCalls[0].kind, 14);

    // A refusal leaves everything as it was.
    log->tagCalls[0].onFailure(failure(422, QStringLiteral("Name taken")), 422);
    // A refused creation may not add to the chosen set or end the search, so the user can try the
    // same name again, as the next tap does.
    EXPECT_TRUE(picker->dictOfSelectedResources().isEmpty());
    EXPECT_TRUE(picker->isSearching());

    view()->addNewWithNameTapped();
    auto created = tag(40, QStringLiteral("Winter")).as<TransactionTag>();
    log->tagCalls[1].onSuccess(created);
    processEvents();
    // The new tag is chosen from the creation answer itself; the reload that would list it is
    // still waiting as call 2.
    EXPECT_TRUE(picker->dictOfSelectedResources().contains(40));
    EXPECT_FALSE(picker->isSearching());
    EXPECT_TRUE(view()->searchView()->getCurrentSearchKeyword().isEmpty());
    // The third call, after the first page and the search, must be the full list from page 1
    // without a keyword, since the new tag may belong anywhere in it.
    ASSERT_EQ(log->calls.size(), 3);
    EXPECT_EQ(call(2).page, 1);
    EXPECT_TRUE(call(2).keyword.isEmpty());
}

TEST_F(TableSelectViewControllerTest, TheAddNewRowOfCategoriesAsksForANameFirst)
{
    open(13, true);
    answer(0, {tag(1, QStringLiteral("Beverages"), 13)}, 1);
    view()->addNewTapped();
    advance(platform::ui::Window::kTransitionMs);
    // The cast is checked before use because the presented controller is null if the dialog did
    // not open.
    auto* dialog = qobject_cast<NameInputDialog*>(picker->presentedViewController());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textField()->placeholderText(), QStringLiteral("Add category"));
    screenshot(QStringLiteral("pickers/table_select-add_category"));
    QTest::keyClicks(dialog->textField(), QStringLiteral("Snacks"));
    QTest::mouseClick(dialog->btnSubmit(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The request goes out on submit, with the typed name and the picker's own kind.
    ASSERT_EQ(log->tagCalls.size(), 1);
    EXPECT_EQ(log->tagCalls[0].name, QStringLiteral("Snacks"));
    EXPECT_EQ(log->tagCalls[0].kind, 13);
}

TEST_F(TableSelectViewControllerTest, AContactCreatedOnTheSpotIsTheChoiceAndThePickerLeavesTheStack)
{
    std::function<void(const std::shared_ptr<Contact>&)> created;
    qint64 formType = 0;
    QString formName;
    // The maker is set on the class, not on one picker, and this one captures locals by reference.
    // It stays valid just as long as the test body runs.
    TableSelectViewController::setContactFormMaker(
        [&](qint64 type, const QString& name, bool fromPopup,
            std::function<void(const std::shared_ptr<Contact>&)> onCreated) {
            EXPECT_FALSE(fromPopup);  // pushed onto the picker's stack
            formType = type;
            formName = name;
            created = std::move(onCreated);
            return new ViewController;
        });
    open(17);
    answer(0, {}, 0);
    view()->addNewTapped();
    // Calling an empty std::function throws, so the test stops here if the form was not asked for.
    ASSERT_TRUE(created);
    // The picker translates its own kind for the form: 17 is handed on as type 2. The name is
    // empty because the plain add row was used and not a search text.
    EXPECT_EQ(formType, 2);
    EXPECT_TRUE(formName.isEmpty());
    auto contactRecord = contact(77, QStringLiteral("Toko Baru"), QString(), 17).as<Contact>();
    created(contactRecord);
    processEvents();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].ID, 77);
    const auto stack = navigationController()->viewControllers();
    // This holds whether the picker is merely off the stack or already destroyed, in which case
    // data() gives null.
    EXPECT_FALSE(stack.contains(picker.data()));
    // Removes the maker before its captured locals go out of scope; a later picker would otherwise
    // call into them.
    TableSelectViewController::setContactFormMaker({});
}

// The clear button ends a search at once, and the read of the keyword still waiting from the
// typing before it finds the field empty and ends it a second time.
TEST_F(TableSelectViewControllerTest, TheClearButtonEndsTheSearchAtOnceAndAgainWhenTheWaitingReadComes)
{
    struct Clears : LKTableSelectViewDelegate {
        int count = 0;
        void tableSelectViewDidClearSearching(LKTableSelectView*) override { ++count; }
    } clears;
    auto* selectView = BaseView::create<LKTableSelectView>();
    // The view has no parent to delete it, so the test owns it. Declared after clears, it is
    // destroyed first and its delegate outlives it.
    std::unique_ptr<LKTableSelectView> owned(selectView);
    selectView->setDelegate(&clears);
    // Starts the delayed read without putting text in the field, so the read finds it empty when
    // it comes.
    selectView->searchViewDidChangeCharactersInRangeWithNewString(selectView->searchView(), 0, 0, QStringLiteral("a"));
    selectView->resetSearchView();  // as the clear button does
    EXPECT_EQ(clears.count, 1);
    // The count is 1 straight after the reset, still 1 a millisecond before the delay is over and
    // 2 once it has passed, so a delegate must accept being told twice.
    advance(LKTableSelectView::kSearchDelayMs - 1);
    EXPECT_EQ(clears.count, 1);
    advance(1);
    EXPECT_EQ(clears.count, 2);
}

}  // namespace

namespace {

// The four makers of the picker: pushed or presented, with the chosen set they start from.
TEST(TableSelectViewControllerMakers, PushedOrPresentedWithTheirPreselectedRecords)
{
    const QList<PickerItem> chosen{tag(3, QStringLiteral("Grosir")), tag(5, QStringLiteral("Eceran"))};
    struct Case {
        TableSelectViewController* picker;
        bool presented;
        // Listed in ascending order because they are compared with the keys of a QMap.
        QList<qint64> chosenIDs;
    } cases[] = {
        {TableSelectViewController::initWithSelectType(SelectTypeTag, true, true, true), false, {}},
        {TableSelectViewController::initWithSelectTypePopup(SelectTypeTag, true, true, true), true, {}},
        {TableSelectViewController::initWithSelectType(SelectTypeTag, true, true, true, chosen), false, {3, 5}},
        {TableSelectViewController::initWithSelectTypePopup(SelectTypeTag, true, true, true, chosen), true, {3, 5}},
    };
    for (const Case& c : cases) {
        // The makers return pickers nobody owns yet. They were built together when the array was
        // filled, and each is deleted at the end of its round.
        std::unique_ptr<TableSelectViewController> picker(c.picker);
        EXPECT_EQ(picker->type(), SelectTypeTag);
        EXPECT_EQ(picker->isFromPopup(), c.presented);
        // The makers without a list must start from an empty set, those with one from its IDs,
        // before any page has been answered.
        EXPECT_EQ(picker->dictOfSelectedResources().keys(), c.chosenIDs);
    }
}

}  // namespace

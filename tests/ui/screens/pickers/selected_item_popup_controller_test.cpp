// The pull-up selection sheet and the term sheet: rows and radio marks, paging of the fetched
// kinds, empty and failed loads, fitting the panel, dragging, and the answer given only after
// the sheet is gone.
#include "support/screen_test.h"
#include "support/told_failure.h"

#include "platform/ui/sheet.h"

#include "pull_up_sheet_test.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/toast.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/window.h"
#include "screens/pickers/cells/new_select_tax_table_cell.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/shell/router.h"

#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using namespace pickerfixtures;

namespace {

// Follows a choice from the first request to the caller's completion, for the selection sheet and
// for the term sheet built on the same base. open() and openTerms() replace the sheet's requests
// with waiting ones, set the completion and present; a test then answers entries of `log` and
// reads rows, paging state and panel constraints. Fixed lists send no request and need only time
// to fit. What the completions were given collects in the fixture, so a test can also show that
// nothing was reported.
struct Heard {
    // The two lists grow together, one entry in each per completion, so items[i] belongs to
    // types[i].
    QList<QVariant> items;
    QList<qint64> types;
};

class SelectedItemPopupControllerTest : public PullUpSheetTest {
protected:

    // `setUp` runs after the type and the completion are set but before the sheet is presented,
    // which is the moment to give a preselected value.
    SelectedItemPopupController* open(qint64 type, const std::function<void(SelectedItemPopupController*)>& setUp = {})
    {
        auto* sheet = new SelectedItemPopupController;
        // The waiting requests must be in place before the sheet is presented, since the first
        // page is asked for as it opens.
        log = withWaitingRequests(sheet);
        sheet->selectType = type;
        // Every sheet a test opens writes to the same `heard`, so a check at the end of the test
        // covers them all.
        sheet->setCompletion([this](const QVariant& item, qint64 kind) {
            heard.items << item;
            heard.types << kind;
        });
        // The default argument is an empty function, and calling an empty std::function throws.
        if (setUp)
            setUp(sheet);
        presentSet(sheet);
        return sheet;
    }
    // Calls the sheet's selection method directly, so a row can be chosen without being scrolled
    // into view or hit by the mouse.
    void tap(SelectedItemPopupController* sheet, int row)
    {
        sheet->didSelectRowAtIndexPath(sheet->tableView(), IndexPath{0, row});
    }
    int screenHeight() const { return platform::Screen::main().height(); }

    Heard heard;
};

TEST_F(SelectedItemPopupControllerTest, PaymentMethodsMarkThePreselectedRowAndFitThePanel)
{
    auto* sheet = open(12, [](SelectedItemPopupController* s) {
        // A separate object from the one in the answer, so the row is matched by the method's
        // content, not by its address.
        s->paymentMethodSelected = paymentMethod(2, QStringLiteral("Transfer")).as<PaymentMethod>();
    });
    // Until the answer comes the panel keeps its initial height. The top is the screen height less
    // the panel's, so the panel stands on the bottom edge.
    EXPECT_EQ(sheet->heightMainViewConstraint(), PullUpSheetController::kInitialPanelHeight);
    EXPECT_EQ(sheet->topMainViewConstraint(), screenHeight() - PullUpSheetController::kInitialPanelHeight);
    ASSERT_EQ(log->calls.size(), 1);
    EXPECT_EQ(log->calls[0].kind, 12);
    EXPECT_TRUE(log->calls[0].keyword.isEmpty());
    answer(0, {paymentMethod(1, QStringLiteral("Cash")), paymentMethod(2, QStringLiteral("Transfer")),
               paymentMethod(3, QStringLiteral("Credit card")), paymentMethod(4, QStringLiteral("Cheque"))},
           0);
    EXPECT_EQ(sheet->rowTexts(), (QStringList{"Cash", "Transfer", "Credit card", "Cheque"}));
    EXPECT_FALSE(sheet->isRowSelected(0));
    EXPECT_TRUE(sheet->isRowSelected(1));
    // Four rows at 48 plus 56 make 248, and the top moves up to match, so the bottom edge stays
    // where it was.
    EXPECT_EQ(sheet->heightMainViewConstraint(), 4 * 48 + 56);
    EXPECT_EQ(sheet->topMainViewConstraint(), screenHeight() - 248);
    EXPECT_FALSE(sheet->loadingActivity()->isAnimating());
    screenshot(QStringLiteral("pickers/selected_item_popup-payment_methods"));
}

TEST_F(SelectedItemPopupControllerTest, PaymentMethodsAreOnePageWhateverTheAnswerSays)
{
    auto* sheet = open(12);
    // The answer claims three pages, but this type ends after one: the load-more below must not
    // add a second call.
    answer(0, {paymentMethod(1, QStringLiteral("Cash"))}, 3);
    EXPECT_TRUE(sheet->paging().isEndOfList());
    sheet->tableView()->triggerLoadMore();
    processEvents();
    EXPECT_EQ(log->calls.size(), 1);
    EXPECT_EQ(sheet->rowTexts(), QStringList{"Cash"});
}

TEST_F(SelectedItemPopupControllerTest, AccountsPageWithoutRaisingAPageThatIsNotSentAndStepBackOnFailure)
{
    auto* sheet = open(1);
    EXPECT_EQ(log->calls[0].kind, 1);
    EXPECT_EQ(log->calls[0].page, 1);
    // A load-more while page 1 is under way sends nothing and leaves the page as it is.
    sheet->tableView()->triggerLoadMore();
    processEvents();
    EXPECT_EQ(log->calls.size(), 1);
    EXPECT_EQ(sheet->paging().page(), 1);
    // Two pages are announced, so one more load is due.
    answer(0, {account(1, QStringLiteral("Cash"), QStringLiteral("1-10001"), QStringLiteral("Cash & Bank"), 1)}, 2);
    EXPECT_EQ(sheet->rowTexts(), QStringList{"(1-10001) Cash"});

    sheet->tableView()->triggerLoadMore();
    processEvents();
    ASSERT_EQ(log->calls.size(), 2);
    EXPECT_EQ(log->calls[1].page, 2);
    // The page was raised to 2 for this request and goes back to 1 when it fails. The next
    // load-more therefore asks for page 2 again and leaves no gap in the list.
    log->calls[1].onFailure(failure(500, QStringLiteral("Server error")), 500);
    EXPECT_EQ(sheet->paging().page(), 1);
    EXPECT_EQ(sheet->rowTexts(), QStringList{"(1-10001) Cash"});

    sheet->tableView()->triggerLoadMore();
    processEvents();
    ASSERT_EQ(log->calls.size(), 3);
    EXPECT_EQ(log->calls[2].page, 2);
    // The cell is kept from before the second page arrives. Getting the same pointer afterwards
    // shows that the new row was inserted without rebuilding the first one.
    platform::ui::TableViewCell* cash = sheet->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath{0, 0});
    ASSERT_NE(cash, nullptr);
    answer(2, {account(2, QStringLiteral("Bank"), QStringLiteral("1-10002"), QStringLiteral("Cash & Bank"), 1)}, 2);
    EXPECT_EQ(sheet->rowTexts(), (QStringList{"(1-10001) Cash", "(1-10002) Bank"}));
    EXPECT_EQ(sheet->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath{0, 0}), cash) << "the page joined the row there";
    // Page 2 of 2 has arrived, so the list is at its end and the table stops offering to load
    // more.
    EXPECT_TRUE(sheet->paging().isEndOfList());
    EXPECT_FALSE(sheet->tableView()->isLoadMoreEnabled());
}

TEST_F(SelectedItemPopupControllerTest, AnEmptyListShowsTheEmptyStateAndAnInvalidAnswerClearsTheSpinner)
{
    auto* sheet = open(12);
    answer(0, {}, 0);
    ASSERT_NE(sheet->mainView()->emptyView(), nullptr);
    EXPECT_TRUE(sheet->mainView()->emptyView()->isVisible());
    // The empty state needs more room than the initial panel, so the sheet grows even though it
    // has no rows.
    EXPECT_GT(sheet->heightMainViewConstraint(), PullUpSheetController::kInitialPanelHeight);
    screenshot(QStringLiteral("pickers/selected_item_popup-empty"));
    close();

    // The sheets are presented over `opener`, so it has to point at a controller on screen before
    // open() is called again.
    opener = show(new ViewController);
    auto* again = open(1);
    // The code is 200, yet this is a failure and must end the load like any other. A loading flag
    // left on would hold back later pages, since a load-more during a request sends nothing.
    log->calls[0].onFailure(failure(200, QStringLiteral("Invalid Response Format")),
                            200);
    processEvents();
    EXPECT_FALSE(again->loadingActivity()->isAnimating());
    EXPECT_FALSE(again->paging().isLoading());
}

// Beside the view over the empty list the failure is told by its code: the retry alert, the
// no-connection banner or a toast.
TEST_F(SelectedItemPopupControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        // Adds the code of the current pass to each message, as all passes fail on the same lines.
        SCOPED_TRACE(c.code);
        auto* sheet = open(1);
        log->calls[0].onFailure(failure(c.code, QStringLiteral("Server error")), c.code);
        advance(PullUpSheetController::kFitMs + 20);
        // The helper gets the wait as a function, because the clock is moved by the fixture.
        testsupport::expectToldThenAskAgain(sheet, sheet->mainView(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        // The first request and the one asked again, no more.
        EXPECT_EQ(log->calls.size(), 2);
        // The sheet goes without animation so that the next pass can present over the same opener;
        // the six seconds give whatever this pass put on screen time to leave.
        sheet->dismissViewController(false);
        advance(6000);
    }
}

TEST_F(SelectedItemPopupControllerTest, AFailedFirstPageShowsTheErrorViewWhoseRetryLoadsAgain)
{
    auto* sheet = open(1);
    log->calls[0].onFailure(failure(500, QStringLiteral("Server error")), 500);
    advance(PullUpSheetController::kFitMs + 20);
    // On an empty list the error view takes the place of the empty view, so the object name tells
    // which of the two is shown.
    LKEmptyView* shown = sheet->mainView()->emptyView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "errorView");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->textLabel()->text(), "Server error");
    // Beside it the failure is told as on a list with rows: a toast.
    ASSERT_NE(platform::ui::Toast::current(sheet), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(sheet)->message(), "Server error");
    EXPECT_GT(sheet->heightMainViewConstraint(), PullUpSheetController::kInitialPanelHeight);
    screenshot(QStringLiteral("pickers/selected_item_popup-error"));

    QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->calls.size(), 2);
    // Page 1 never arrived, so the retry asks for it again.
    EXPECT_EQ(log->calls[1].page, 1);
    answer(1, {account(1, QStringLiteral("Cash"), QStringLiteral("1-10001"), QStringLiteral("Cash & Bank"), 1)}, 1);
    // A successful answer takes the error view away, so `shown` is not used from here on.
    EXPECT_EQ(sheet->mainView()->emptyView(), nullptr);
    EXPECT_EQ(sheet->rowTexts(), QStringList{"(1-10001) Cash"});
}

TEST_F(SelectedItemPopupControllerTest, AChoiceMovesTheMarkAtOnceAndIsHeardOnlyAfterTheSheetIsGone)
{
    auto* sheet = open(20, [](SelectedItemPopupController* s) { s->stringSelected = QStringLiteral("Today"); });
    advance(PullUpSheetController::kFitMs + 20);
    // The periods are a fixed list: nothing is requested, and waiting for the fit is enough.
    EXPECT_TRUE(log->calls.isEmpty());
    ASSERT_EQ(sheet->rowTexts().size(), 9);
    EXPECT_EQ(sheet->rowTexts().at(3), QStringLiteral("This Month"));
    EXPECT_TRUE(sheet->isRowSelected(1));
    // Nine rows at 48 plus 56 make 488.
    EXPECT_EQ(sheet->heightMainViewConstraint(), 9 * 48 + 56);
    // The fixed list is fitted while the sheet still rises: the backdrop dims all the same.
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(sheet->cancelView()), sheet->sheetStyle().backdropAlpha);
    screenshot(QStringLiteral("pickers/selected_item_popup-periods"));

    QPointer<SelectedItemPopupController> alive(sheet);
    tap(sheet, 3);
    // The mark moves within the tap itself, before any time has passed.
    EXPECT_TRUE(sheet->isRowSelected(3));
    // At the end of the delay the sheet is only about to close, so the choice must not have been
    // heard yet. It may arrive only after the closing time and the window's transition that
    // follow.
    advance(PullUpSheetController::kChoiceDelayMs);
    EXPECT_TRUE(heard.items.isEmpty());
    advance(PullUpSheetController::kChoiceCloseMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    ASSERT_EQ(heard.items.size(), 1);
    EXPECT_EQ(heard.items[0].toString(), QStringLiteral("This Month"));
    EXPECT_EQ(heard.types[0], 20);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

TEST_F(SelectedItemPopupControllerTest, ClosingOrDraggingDownReportsNothingAndAShortDragSnapsBack)
{
    auto* sheet = open(21);
    advance(PullUpSheetController::kFitMs + 20);
    const int resting = sheet->topMainViewConstraint();
    // Three rows at 48 plus 56 make a panel of 200, resting that far above the bottom.
    EXPECT_EQ(resting, screenHeight() - (3 * 48 + 56));
    // While the finger is down the top follows it point for point; a positive distance moves the
    // panel down.
    sheet->panGestureView(40, false);
    EXPECT_EQ(sheet->topMainViewConstraint(), resting + 40);
    // Letting go after 40 points is too little to close, so the panel returns to where it rested.
    sheet->panGestureView(40, true);
    advance(PullUpSheetController::kFitMs + 20);
    EXPECT_EQ(sheet->topMainViewConstraint(), resting);
    // Dragged up to the top limit: back to rest.
    sheet->panGestureView(-resting + 10, false);
    advance(PullUpSheetController::kFitMs + 20);
    EXPECT_EQ(sheet->topMainViewConstraint(), resting);

    // Brings the top to 150 above the bottom. From a rest at 200 that is a drag of 50 on any
    // screen height, ten more than the one that snapped back, and it closes with the finger still
    // down.
    sheet->panGestureView(screenHeight() - 150 - resting, false);
    advance(platform::ui::SheetStyle::pullUp().drag.closeMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->presentedViewController(), nullptr);

    // The first sheet has gone, so the opener can present another. This one closes by its button,
    // which has a closing time of its own.
    auto* second = open(21);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("btnClose"), second), Qt::LeftButton);
    advance(PullUpSheetController::kCloseMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    // Covers both sheets: neither the drag nor the button counts as a choice.
    EXPECT_TRUE(heard.items.isEmpty());
}

TEST_F(SelectedItemPopupControllerTest, TheRouteOpensTheSheetOnTheNextTurnAndHandsOverTheChoice)
{
    QVariant got;
    // The route sets its own completion, so the choice lands in `got` and the fixture's `heard` is
    // not involved.
    Router::gotoSelectedItemPopup(opener, 21, QStringLiteral("Sales Quote"), QString(),
                                  [&got](const QVariant& item, qint64) { got = item; });
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    // Moves no time, but gives the event loop the turn on which the sheet is presented.
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    auto* sheet = qobject_cast<SelectedItemPopupController*>(opener->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The text given to the route preselects its row: "Sales Quote" is row 1, and the tapped row 2
    // is "Sales Invoice".
    EXPECT_TRUE(sheet->isRowSelected(1));
    tap(sheet, 2);
    advance(PullUpSheetController::kChoiceDelayMs);
    advance(PullUpSheetController::kChoiceCloseMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(got.toString(), QStringLiteral("Sales Invoice"));
}

// --- The term sheet ---

class NewSelectTermControllerTest : public SelectedItemPopupControllerTest {
protected:
    // The counterpart of open() for terms, with the same order: waiting requests first, then the
    // current term and the completion, and presenting last. A null term means that none is
    // current.
    NewSelectTermController* openTerms(const std::shared_ptr<Term>& current)
    {
        auto* sheet = new NewSelectTermController;
        log = withWaitingRequests(sheet);
        sheet->termSelected = current;
        sheet->setCompletion([this](const std::shared_ptr<Term>& term) { terms << term; });
        presentSet(sheet);
        return sheet;
    }
    // The term sheet hands over a Term and no type, so its choices are kept apart from `heard`.
    QList<std::shared_ptr<Term>> terms;
};

TEST_F(NewSelectTermControllerTest, TermsComeInOneAnswerAndTheChosenTermIsHeardAfterTheSheet)
{
    auto* sheet = openTerms(term(30, QStringLiteral("Net 30")).as<Term>());
    ASSERT_EQ(log->calls.size(), 1);
    EXPECT_EQ(log->calls[0].kind, 11);
    EXPECT_EQ(log->calls[0].page, 0);
    answer(0, {term(1, QStringLiteral("Cash on delivery")), term(30, QStringLiteral("Net 30")),
               term(60, QStringLiteral("Net 60"))},
           1);
    // Here the cell is asked of the table itself, so this also shows that the row is laid out in
    // the fitted panel.
    auto* marked = qobject_cast<NewSelectTaxTableCell*>(sheet->tableView()->cellForRowAtIndexPath(IndexPath{0, 1}));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->radioImageName(), QStringLiteral("ic-sale-radio-active"));
    EXPECT_EQ(sheet->heightMainViewConstraint(), 3 * 48 + 56);
    screenshot(QStringLiteral("pickers/new_select_term-content"));

    sheet->didSelectRowAtIndexPath(sheet->tableView(), IndexPath{0, 2});
    // The three stages of a choice in sequence: the delay, the sheet's closing and the window's
    // transition. Only then is the term heard.
    advance(PullUpSheetController::kChoiceDelayMs + PullUpSheetController::kChoiceCloseMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(terms.size(), 1);
    EXPECT_EQ(terms[0]->ID, 60);
}

// Each request asks for page 0 and its answer replaces the list; the loader at the end of the
// list raises the page counter and stays on until the counter reaches the answer's page count.
TEST_F(NewSelectTermControllerTest, TheEndOfListLoaderAsksAgainUntilThePageCountIsReached)
{
    auto* sheet = openTerms(nullptr);
    sheet->tableView()->triggerLoadMore();  // while the first request runs: counted, not sent
    processEvents();
    ASSERT_EQ(log->calls.size(), 1);
    // The counter started at 1 and was raised by the load-more that sent nothing.
    EXPECT_EQ(sheet->page(), 2);
    answer(0, {term(1, QStringLiteral("Net 15"))}, 3);
    // The counter stands at 2 and the answer names 3 pages, so the loader stays on.
    EXPECT_FALSE(sheet->isEndOfPage());
    EXPECT_TRUE(sheet->tableView()->isLoadMoreEnabled());
    // Raises the counter to 3 and, with no request running, sends one. Its answer names 3 pages
    // again, so the end is reached and the loader goes off.
    sheet->tableView()->triggerLoadMore();
    processEvents();
    ASSERT_EQ(log->calls.size(), 2);
    EXPECT_EQ(log->calls[1].page, 0);
    answer(1, {term(1, QStringLiteral("Net 15")), term(2, QStringLiteral("Net 30"))}, 3);
    EXPECT_EQ(sheet->arrayTerm().size(), 2);  // replaced, not appended
    EXPECT_TRUE(sheet->isEndOfPage());
    EXPECT_FALSE(sheet->tableView()->isLoadMoreEnabled());
}

TEST_F(NewSelectTermControllerTest, ACompanyWithoutTermsSeesTheEmptyStateNotAnError)
{
    auto* sheet = openTerms(nullptr);
    // An answer without terms is a success, so the empty state is shown and the request counts as
    // finished.
    answer(0, {}, 0);
    ASSERT_NE(sheet->mainView()->emptyView(), nullptr);
    EXPECT_TRUE(sheet->mainView()->emptyView()->isVisible());
    EXPECT_FALSE(sheet->isCallingApi());
    screenshot(QStringLiteral("pickers/new_select_term-empty"));
}

}  // namespace

/*
 * Runs the account picker sheet against a view model that queues each page request until the test
 * answers it. A test opens the sheet, takes the waiting request, answers it with accounts, an
 * error or a JSON page, and then checks grouping, paging, search and panel height. The sheet keeps
 * a full list and a search list side by side, and an answer must land in the one that asked for
 * it. A pick reaches the recording delegate only after the sheet has closed, so tests move the
 * clock on with advance() before reading it.
 */
#include "support/screen_test.h"
#include "support/told_failure.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "platform/localization.h"
#include "platform/ui/animation.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/pickers/account/select_payment_table_cell.h"
#include "screens/pickers/cells/payment_header_view_ui.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QJsonArray>
#include <QFontInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// The id is padded to four digits in the number, so id 3 gives "1-10003". A null category leaves
// the account without a category object, whereas an empty but non-null string would create one
// with an empty name.
std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& category)
{
    auto made = std::make_shared<Account>();
    made->ID = id;
    made->name = name;
    made->number = QStringLiteral("1-1%1").arg(id, 4, 10, QLatin1Char('0'));
    if (!category.isNull()) {
        made->category = std::make_shared<AccountCategory>();
        made->category->name = category;
    }
    return made;
}

// Holds every request for the test to answer.
class FakeAccounts : public ContactViewModel {
public:
    // One request with the completion that ends it. Until that completion is called the sheet is
    // still waiting, which lets a test look at the loading state or let other events overtake the
    // answer.
    struct Call {
        qint64 page;
        QString keyword;
        AccountPageCompletion completion;
    };
    // Mutable because the overridden request method is const and still has to record the call.
    mutable QList<Call> calls;
    void getAccountWithSelectType(qint64, qint64 page, const QString& keyword, AccountPageCompletion completion) const override
    {
        calls.append({page, keyword, std::move(completion)});
    }
};

class RecordingPick : public SelectPaymentControllerDelegate {
public:
    QList<qint64> picked;
    // Starts at a value open() does not pass, as does `isPayFrom`. The 1 and true checked after a
    // pick can therefore come only from the sheet.
    qint64 type = -1;
    bool isPayFrom = false;
    void selectAccount(const std::shared_ptr<Account>& chosen, qint64 selectType, bool payFrom) override
    {
        picked.append(chosen->ID);
        type = selectType;
        isPayFrom = payFrom;
    }
};

class OpenerScreen : public platform::ui::ViewController {};

class SelectPaymentControllerTest : public testsupport::ScreenTest {
protected:
    // The sheet holds the address of `pick`, a member of this fixture, so it is closed before the
    // fixture is destroyed.
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    // Opens the sheet; `riseMs` of its rise pass before the test goes on (all of it by default).
    void open(qint64 selectedID = 0, int riseMs = 400)
    {
        auto* opener = new OpenerScreen;
        show(opener);
        // The 1 and true given here are expected back in selectAccount() as selectType and
        // payFrom. The default selectedID of 0 matches none of the accounts, whose ids start at 1.
        sheet = OtherInfoStoryboard::makeAccountPicker(1, selectedID, true, &pick);
        auto vm = std::make_unique<FakeAccounts>();
        // The raw pointer is taken before the move, which empties `vm`. From then on the sheet's
        // side owns the fake, so `fake` may be used only while that view model lives, and each
        // open() points it to a new one.
        fake = vm.get();
        // Set before the sheet is presented, so that the request for page 1 goes to the fake and
        // is waiting when open() returns.
        sheet->setViewModel(std::move(vm));
        opener->presentViewController(sheet, false);
        advance(riseMs);
    }

    // Answers the oldest waiting request, so with two under way the order of the answers is the
    // order of asking. An empty list here is a successful page without accounts; a failure is sent
    // as std::nullopt by calling the completion directly.
    void answer(const QList<std::shared_ptr<Account>>& accounts, qint64 totalPages)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; it keeps
        // takeFirst() from running on an empty list.
        ASSERT_FALSE(fake->calls.isEmpty());
        // The call leaves the queue before its completion runs, so a request sent from inside the
        // completion is the only one added and can be checked on its own.
        auto call = fake->calls.takeFirst();
        call.completion(accounts, totalPages, {});
        processEvents();
    }

    // Ids run on from `from`: page(11, 3, "Bank") gives accounts 11, 12 and 13, named "Akun 11" to
    // "Akun 13".
    QList<std::shared_ptr<Account>> page(qint64 from, int count, const QString& category)
    {
        QList<std::shared_ptr<Account>> accounts;
        for (int i = 0; i < count; ++i)
            accounts.append(account(from + i, QStringLiteral("Akun %1").arg(from + i), category));
        return accounts;
    }

    // A QPointer turns null when the sheet is deleted, which lets a test ask about a sheet that
    // may already be gone after closing.
    QPointer<SelectPaymentController> sheet;
    FakeAccounts* fake = nullptr;
    RecordingPick pick;
};

TEST_F(SelectPaymentControllerTest, FirstPageGroupsByCategoryFitsTheSheetAndEndsTheList)
{
    open(3);
    // The keyboard manager keeps 80 points clear under the focused field, without a toolbar, and a
    // touch outside the field ends its editing.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 80);
    EXPECT_TRUE(keyboard.shouldResignOnTouchOutside());
    screenshot("other_info/select_payment-loading");
    ASSERT_EQ(fake->calls.size(), 1);
    EXPECT_EQ(fake->calls[0].page, 1);
    // Accounts 1, 2 and 4 share a category, 3 has another and 5 has none. Groups stand in the
    // order in which they first appear, not by alphabet; account 4 joins the first group although
    // 3 came in between, and the missing category becomes a group with an empty name.
    QList<std::shared_ptr<Account>> first = page(1, 2, "Kas & Bank");
    first.append(account(3, "Bank BCA", "Bank"));
    first.append(account(4, "Kas Kecil", "Kas & Bank"));
    first.append(account(5, "Tanpa kategori", QString()));
    answer(first, 1);
    EXPECT_EQ(sheet->characterArray(), (QStringList{"Kas & Bank", "Bank", ""}));
    EXPECT_EQ(sheet->accounts()[0].size(), 3);
    {
        // Each group's header is the sheet's own header view, 40 points high, naming the group.
        std::unique_ptr<QWidget> made(sheet->viewForHeaderInSection(sheet->tableView(), 1));
        auto* header = qobject_cast<PaymentHeaderViewUI*>(made.get());
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->lblTitle()->text(), QStringLiteral("Bank"));
        EXPECT_EQ(header->height(), 40);
        EXPECT_EQ(sheet->heightForHeaderInSection(sheet->tableView(), 1), 40);
    }
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
    // Three headers of 40 and five rows of 71 make 475, and the panel adds 56 for 531. The 44
    // points of the end line are not counted, so it can lie below the visible part until the list
    // is scrolled.
    EXPECT_EQ(sheet->heightContent(), 3 * 40 + 5 * 71);
    EXPECT_EQ(sheet->panelHeight(), sheet->heightContent() + 56);
    EXPECT_TRUE(sheet->searchView()->isVisible());
    {
        // The end line under the last group: 44 points of grey text in the small font, centred on white.
        auto* end = qobject_cast<QLabel*>(sheet->tableView()->footerViewForSection(2));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->text(), platform::localized("You have reached the end of the page", "Contact"));
        EXPECT_EQ(end->font(), UIFontExt::smallFont());
        EXPECT_EQ(QFontInfo(end->font()).pixelSize(), 14);
        EXPECT_EQ(sheet->heightForFooterInSection(sheet->tableView(), 2), 44);
        EXPECT_EQ(end->alignment(), Qt::AlignCenter);
        EXPECT_EQ(end->palette().color(end->backgroundRole()), QColor(Qt::white));
        EXPECT_EQ(end->palette().color(QPalette::WindowText), UIColorExt::mediumGreyColor());
    }
    // Section 1, row 0 is account 3, the only one in "Bank" and the id given to open().
    auto* chosen = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isActive());  // the account of selectedID
    EXPECT_EQ(sheet->titleLabel()->text(), "Select account (CoA)");
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "txt_search_account"), sheet->txtSearch());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "btn_clear_search_account"), sheet->clearButton());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "btn_cancel_search_account"), sheet->cancelSearchButton());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "btn_close_search_acccount"), sheet->closeButton());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "view_select_account"), sheet->mainView());
    screenshot("other_info/select_payment-content");
    // Scrolled to its end the list shows the end line under the last group.
    auto* table = sheet->tableView();
    // The largest offset is the content's height less the table's; max() keeps it from going
    // negative when everything fits.
    table->setContentOffset(QPoint(0, std::max(0, table->contentSize().height() - table->height())));
    processEvents();
    auto* end = table->footerViewForSection(2);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isVisible());
    EXPECT_EQ(end->height(), 44);
    screenshot("other_info/select_payment-end_of_list");
}

TEST_F(SelectPaymentControllerTest, AFirstPageThatArrivesWhileTheSheetRisesFitsTheSheetItShows)
{
    // Only 100 of the 300 ms have passed, so the new height arrives while the panel is still
    // moving towards its earlier place. The rise has to end at the new one.
    open(0, 100);  // the service answers before the 0.3 s rise is over
    QList<std::shared_ptr<Account>> first = page(1, 2, "Kas & Bank");
    first.append(page(3, 5, "Bank"));
    first.append(page(8, 1, "Kartu kredit"));
    answer(first, 1);
    advance(400);
    // Three headers, 2 + 5 + 1 rows and the 56 above the list: 120 + 568 + 56 = 744. On the
    // 812-point screen the panel's top then stands at 68.
    const int fit = 3 * 40 + 8 * 71 + 56;
    ASSERT_EQ(fit, 744);
    const QWidget* panel = sheet->mainView();
    EXPECT_EQ(panel->geometry(), QRect(0, 812 - fit, 375, fit));
    EXPECT_EQ(sheet->panelTop(), 812 - fit);
    // Changing the height in mid-rise must not leave the backdrop half faded in.
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(sheet->cancelView()), sheet->sheetStyle().backdropAlpha);
    // The list below the title and the search bar has the rest of the sheet.
    EXPECT_EQ(sheet->tableView()->mapTo(panel, QPoint(0, sheet->tableView()->height())).y(), fit);
    // Of the 744 points, 636 are left for the table. A table still sized for the earlier height
    // would run past the panel or stop short of it.
    EXPECT_EQ(sheet->tableView()->height(), fit - 56 - 52);
    screenshot("other_info/select_payment-fit_while_rising");
}

TEST_F(SelectPaymentControllerTest, TheKeyboardLiftsAShortSheetToTheTopInsetAndItsGoingLeavesItThere)
{
    open();
    answer(page(1, 2, "Kas & Bank"), 1);
    advance(400);
    // This comes to 238 points, less than the 240 of the assumed keyboard, which would cover a
    // panel left at the bottom entirely.
    const int fit = 40 + 2 * 71 + 56;
    ASSERT_EQ(sheet->panelTop(), 812 - fit);
    EXPECT_EQ(sheet->cancelSearchView()->width(), 0);  // no room for the cancel control yet
    // A keyboard without an end frame counts as one of 240 points.
    platform::ui::KeyboardManager::shared().keyboardWillShow(std::nullopt);
    EXPECT_EQ(sheet->heightOfKeyBoard(), 240);
    EXPECT_EQ(sheet->heightContent(), 812);
    advance(320);
    EXPECT_EQ(sheet->panelTop(), 0);  // the top inset
    // The panel is moved, not stretched: its top goes to 0 while its height stays 238, although
    // heightContent() now gives the full 812.
    EXPECT_EQ(sheet->panelHeight(), fit);
    EXPECT_TRUE(sheet->cancelSearchView()->isVisible());
    EXPECT_EQ(sheet->cancelSearchView()->width(), 71);
    // A second notice while the keyboard is up replaces the height, 240 by 300, and does not add
    // to it.
    platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 512, 375, 300));
    EXPECT_EQ(sheet->heightOfKeyBoard(), 300);
    // Hiding clears the keyboard height at once, but the panel does not drop back to 574; the
    // check after the wait would catch a delayed fall.
    platform::ui::KeyboardManager::shared().keyboardWillHide();
    EXPECT_EQ(sheet->heightOfKeyBoard(), 0);
    advance(320);
    EXPECT_EQ(sheet->panelTop(), 0);
}

TEST_F(SelectPaymentControllerTest, PagesGoOnUntilTheCountedTotalWhateverTheirLength)
{
    open();
    // Ten accounts sent, one numbered "0" left out by the reader: nine shown and more to come.
    QJsonArray sent;
    for (int i = 1; i <= 10; ++i)
        sent.append(QJsonObject{{"id", i}, {"name", QStringLiteral("Akun %1").arg(i)},
                                {"number", i == 4 ? QStringLiteral("0") : QStringLiteral("1-100%1").arg(i)}});
    ASSERT_EQ(fake->calls.size(), 1);
    // Feeds JSON through the real page reader into the sheet's own completion, so the dropping of
    // number "0" and the paging are tested together.
    ContactViewModel::readAccountPage(QJsonObject{{"data", sent}, {"total_pages", 3}}, fake->calls.takeFirst().completion);
    processEvents();
    ASSERT_EQ(sheet->accounts().size(), 1);
    EXPECT_EQ(sheet->accounts()[0].size(), 9);
    EXPECT_FALSE(sheet->hasReachedEndOfPage());
    sheet->loadMore();
    ASSERT_EQ(fake->calls.size(), 1);
    EXPECT_EQ(fake->calls[0].page, 2);
    answer(page(11, 4, QString()), 3);  // a short page that is not the last
    EXPECT_FALSE(sheet->hasReachedEndOfPage());
    sheet->loadMore();
    ASSERT_EQ(fake->calls.size(), 1);
    EXPECT_EQ(fake->calls[0].page, 3);
    answer(page(15, 10, QString()), 3);
    // None of these accounts has a category, so they all gather in one group: 9 + 4 + 10 = 23.
    EXPECT_EQ(sheet->accounts()[0].size(), 23);
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
    // Past the end, loadMore() must send nothing, or scrolling at the bottom would keep asking.
    sheet->loadMore();
    EXPECT_TRUE(fake->calls.isEmpty());
}

TEST_F(SelectPaymentControllerTest, LaterPagesJoinTheirGroupAndAnEmptyLaterPageKeepsTheList)
{
    open();
    answer(page(1, 10, "Kas & Bank"), 3);
    EXPECT_FALSE(sheet->hasReachedEndOfPage());
    sheet->loadMore();
    ASSERT_EQ(fake->calls.size(), 1);
    EXPECT_EQ(fake->calls[0].page, 2);
    answer(page(11, 10, "Kas & Bank"), 3);
    EXPECT_EQ(sheet->characterArray(), (QStringList{"Kas & Bank"}));
    EXPECT_EQ(sheet->accounts()[0].size(), 20);
    // One header, 20 rows and the 56 above them would need 1516 points; the screen has 812, so the
    // top stops at 0.
    EXPECT_EQ(sheet->panelTop(), 0);  // taller than the screen: the sheet takes it all
    sheet->loadMore();
    answer({}, 3);  // an empty later page ends the list and keeps what is shown
    EXPECT_EQ(sheet->accounts()[0].size(), 20);
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
    sheet->loadMore();
    EXPECT_TRUE(fake->calls.isEmpty());
}

TEST_F(SelectPaymentControllerTest, SearchAnswersGoToTheirOwnListAndStaleOnesAreDropped)
{
    open();
    answer(page(1, 10, "Kas & Bank"), 2);
    // Left unanswered on purpose: it stays first in the queue, ahead of the search request, so
    // that its answer comes back during the search.
    sheet->loadMore();  // page 2 of the full list is under way...
    QTest::keyClicks(sheet->txtSearch(), "BCA");
    // The search waits one second after typing. At 999 ms only the page 2 request is queued; the
    // next millisecond adds a single search for the whole text, not one per key.
    advance(999);
    EXPECT_EQ(fake->calls.size(), 1);
    advance(1);
    ASSERT_EQ(fake->calls.size(), 2);
    EXPECT_EQ(fake->calls[1].keyword, "BCA");
    EXPECT_EQ(sheet->tableView()->numberOfSections(), 0);  // the old rows are gone at once
    // Takes the older request, page 2. Its three accounts become the second group of the full list
    // while the search list stays empty.
    answer(page(11, 3, "Bank"), 2);  // ...and lands in the full list, not in the search
    EXPECT_EQ(sheet->accounts()[0].size(), 10);
    EXPECT_EQ(sheet->accounts()[1].size(), 3);
    EXPECT_TRUE(sheet->searchingPerAlphabet().isEmpty());
    answer({account(103, "Bank BCA", "Bank")}, 1);
    EXPECT_EQ(sheet->searchingAlphabets(), (QStringList{"Bank"}));
    EXPECT_EQ(sheet->tableView()->numberOfRowsInSection(0), 1);
    screenshot("other_info/select_payment-search_result");
    // Rows the list no longer has are answered safely.
    EXPECT_EQ(sheet->numberOfRowsInSection(sheet->tableView(), 5), 0);
    EXPECT_EQ(sheet->cellForRowAtIndexPath(sheet->tableView(), {3, 9}), nullptr);
    sheet->didSelectRowAtIndexPath(sheet->tableView(), {4, 2});
    // A valid tap answers only after the sheet has closed, so the empty list of picks means
    // something only once time has passed.
    advance(1000);
    EXPECT_TRUE(pick.picked.isEmpty());

    QTest::mouseClick(sheet->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isSearching());
    // The full list comes back from memory with both groups, including the page that arrived
    // during the search, and nothing is asked again.
    EXPECT_EQ(sheet->tableView()->numberOfSections(), 2);
    EXPECT_TRUE(fake->calls.isEmpty());
}

TEST_F(SelectPaymentControllerTest, ASearchWithoutHitsShowsNothing)
{
    open();
    answer(page(1, 4, "Kas & Bank"), 1);
    QTest::keyClicks(sheet->txtSearch(), "zzz");
    advance(1000);
    // No accounts and a total of 0 pages is a successful answer, so the sheet stays in its search
    // and shows no rows.
    answer({}, 0);
    EXPECT_TRUE(sheet->isSearching());
    EXPECT_EQ(sheet->tableView()->numberOfSections(), 0);
    // The height still follows the four accounts of the full list, 40 + 284 + 56 = 380, so the
    // panel does not shrink under the user's typing.
    EXPECT_EQ(sheet->panelHeight(), 40 + 4 * 71 + 56);  // as high as for the full list
    screenshot("other_info/select_payment-no_result");
}

TEST_F(SelectPaymentControllerTest, TappedRowClosesTheSheetThenAnswersTheOpener)
{
    open(2);
    answer(page(1, 3, "Kas & Bank"), 1);
    // The sheet opened with account 2 chosen, in row 1; this taps account 3, in row 2. The radio
    // moves at once, before the sheet has gone.
    sheet->didSelectRowAtIndexPath(sheet->tableView(), {0, 2});
    auto* before = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({0, 1}));
    auto* after = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({0, 2}));
    ASSERT_TRUE(before && after);
    EXPECT_FALSE(before->isActive());
    EXPECT_TRUE(after->isActive());
    // Only the first tap counts. If this one were taken too, account 1 would appear among the
    // picks below.
    sheet->didSelectRowAtIndexPath(sheet->tableView(), {0, 0});  // a second tap while it goes
    // Nothing may be answered while the sheet is still closing; the answer is looked for only
    // after the further wait.
    advance(399);
    EXPECT_TRUE(pick.picked.isEmpty());
    advance(400 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pick.picked, (QList<qint64>{3}));
    EXPECT_EQ(pick.type, 1);
    EXPECT_TRUE(pick.isPayFrom);
}

// Beside the view over the empty list the failure is told by its code: the retry alert, the
// no-connection banner or a toast.
TEST_F(SelectPaymentControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    // Every failure gets a sheet of its own, closed again at the end of the round, and the trace
    // names the code in a failed check.
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        open();
        ASSERT_EQ(fake->calls.size(), 1);
        platform::Error error;
        error.code = c.code;
        error.message = QStringLiteral("Server error");
        // std::nullopt marks the failure; an empty list would pass for a first page without
        // accounts.
        fake->calls.takeFirst().completion(std::nullopt, 0, error);
        processEvents();
        testsupport::expectToldThenAskAgain(sheet, find<BaseScreenView>(QStringLiteral("listView")), window(), c,
                                            QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(fake->calls.size(), 1) << "the first page asked again";
        close();
        // Gives messages shown for a limited time the chance to go before the next round looks for
        // its own.
        advance(6000);
    }
}

TEST_F(SelectPaymentControllerTest, AFailedFirstPageShowsTheErrorViewWhoseRetryLoadsAgain)
{
    open();
    ASSERT_EQ(fake->calls.size(), 1);
    platform::Error error;
    // Only the code is set. With the message left empty, the error view and the toast both fall
    // back to the same general text.
    error.code = 500;
    fake->calls.takeFirst().completion(std::nullopt, 0, error);  // a failed answer with no message
    processEvents();
    auto* list = find<BaseScreenView>(QStringLiteral("listView"));
    LKEmptyView* shown = list->emptyView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "errorView");
    EXPECT_TRUE(shown->isVisible());
    const QString general = platform::Localization::shared().localized(QStringLiteral("Common-SomethingWentWrong"));
    EXPECT_EQ(shown->textLabel()->text(), general);
    // Beside it the failure is told as on a list with rows: a toast.
    ASSERT_NE(platform::ui::Toast::current(sheet), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(sheet)->message(), general);
    screenshot("other_info/select_payment-error");

    QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(fake->calls.size(), 1);
    EXPECT_EQ(fake->calls.first().page, 1);
    // The error view goes as soon as the retry is sent, before any answer, so it does not stand
    // over a list that is loading.
    EXPECT_EQ(list->emptyView(), nullptr);
    answer(page(1, 3, QStringLiteral("Kas")), 1);
    EXPECT_EQ(sheet->accounts().size(), 1);
    EXPECT_EQ(list->emptyView(), nullptr);
}

TEST_F(SelectPaymentControllerTest, ClosingWithoutAPickAnswersNothingAndAFailureIsShown)
{
    open();
    ASSERT_EQ(fake->calls.size(), 1);
    // The lambda is called on the spot to build the error inside the argument list.
    fake->calls.takeFirst().completion(std::nullopt, 0, [] {
        platform::Error error;
        error.code = 500;
        error.message = QStringLiteral("Server error");
        return error;
    }());
    processEvents();
    // A failed answer must end the loading state just as a good one does.
    EXPECT_FALSE(sheet->fullListState().isLoading());
    QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    advance(500 + platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(pick.picked.isEmpty());
    // Closing may delete the sheet or only hide it. The null check comes first, so a deleted sheet
    // is not dereferenced.
    EXPECT_TRUE(sheet.isNull() || !sheet->isVisible());
}

TEST_F(SelectPaymentControllerTest, ATimedOutLaterSearchPageIsAskedAgainWithItsText)
{
    open();
    answer(page(1, 4, "Kas & Bank"), 1);
    QTest::keyClicks(sheet->txtSearch(), "BCA");
    advance(1000);
    // Page 1 of 3 for the search; page 2 follows below, so the request that times out is the one
    // for page 3.
    answer(page(11, 10, "Bank"), 3);
    sheet->loadMore();
    answer(page(21, 10, "Bank"), 3);
    sheet->loadMore();
    ASSERT_EQ(fake->calls.size(), 1);
    EXPECT_EQ(fake->calls[0].page, 3);
    platform::Error timedOut;
    timedOut.code = -1001;
    timedOut.message = QStringLiteral("The request timed out.");
    fake->calls.takeFirst().completion(std::nullopt, 0, timedOut);
    processEvents();
    ASSERT_NE(topAlert(), nullptr);
    tapOnTopAlert(platform::Localization::shared().localized(QStringLiteral("Common-Retry")));
    processEvents();
    ASSERT_EQ(fake->calls.size(), 1);
    // A failure does not move the page count on: the retry asks for page 3 with the same text,
    // neither skipping to 4 nor starting over.
    EXPECT_EQ(fake->calls[0].page, 3);
    EXPECT_EQ(fake->calls[0].keyword, "BCA");
    answer(page(31, 2, "Bank"), 3);
    // 10 + 10 + 2 = 22: the rows from before the failure are kept, and none is added twice.
    EXPECT_EQ(sheet->searchingPerAlphabet()[0].size(), 22);
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
    // Ended by an emptied text, the search gives back the full list with its own end, unasked.
    sheet->txtSearch()->selectAll();
    QTest::keyClick(sheet->txtSearch(), Qt::Key_Backspace);
    advance(1000);
    EXPECT_FALSE(sheet->isSearching());
    EXPECT_TRUE(fake->calls.isEmpty());
    // The four rows of the full list, not the 22 found by the search.
    EXPECT_EQ(sheet->tableView()->numberOfRowsInSection(0), 4);
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
}

TEST_F(SelectPaymentControllerTest, TheChosenAccountKeepsItsRadioInTheSearchResult)
{
    open(3);
    answer(page(1, 4, "Kas & Bank"), 1);
    auto* full = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({0, 2}));
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isActive());
    // The search brings its own record of the same account.
    QTest::keyClicks(sheet->txtSearch(), "Akun");
    advance(1000);
    // These are new objects with the same ids as those in the full list, so the chosen account has
    // to be recognised by its ID; comparing pointers would lose the radio. It also sits in row 1
    // here, not in row 2.
    answer({account(2, "Akun 2", "Kas & Bank"), account(3, "Akun 3", "Kas & Bank")}, 1);
    auto* other = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({0, 0}));
    auto* found = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(other && found);
    EXPECT_FALSE(other->isActive());
    EXPECT_TRUE(found->isActive());
    // A tap in the result moves the radio and answers that account.
    sheet->didSelectRowAtIndexPath(sheet->tableView(), {0, 0});
    // The cells fetched before the tap are read again, so the tap must update the visible cells in
    // place.
    EXPECT_TRUE(other->isActive());
    EXPECT_FALSE(found->isActive());
    advance(700 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pick.picked, (QList<qint64>{2}));
}

TEST_F(SelectPaymentControllerTest, ATapInAResultWithoutTheChosenAccountLeavesTheOtherRowsAsTheyAre)
{
    open(3);
    // Account 3 stands in row 2 of the full list, and the search result below has account 13 in
    // that same row. Going by the old row number instead of the ID would touch the wrong cell.
    answer(page(1, 4, "Kas & Bank"), 1);  // the chosen account drawn third
    QTest::keyClicks(sheet->txtSearch(), "Bank");
    advance(1000);
    answer(page(11, 3, "Bank"), 1);
    auto* third = dynamic_cast<SelectPaymentTableCell*>(sheet->tableView()->cellForRowAtIndexPath({0, 2}));
    ASSERT_NE(third, nullptr);
    // Taps account 11. The chosen account is not in the result, so there is no old radio to clear,
    // and row 2 must keep both its title and its unmarked state.
    sheet->didSelectRowAtIndexPath(sheet->tableView(), {0, 0});
    EXPECT_EQ(third->titleLabel()->text(), "Akun 13");
    EXPECT_FALSE(third->isActive());
    advance(700 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pick.picked, (QList<qint64>{11}));
}

}  // namespace

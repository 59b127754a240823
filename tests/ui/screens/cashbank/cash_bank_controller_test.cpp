// The cash and bank section with its real pages on fake requests: two or three tabs by the
// service's flag, the underline, the tabs and swipes, one pager whose pages follow a changed flag,
// the side menu's re-entry, the create menu by role and the detail of a saved document.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "fake_accounts.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/page_view_controller.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QPointer>
#include <QSet>
#include <QPushButton>
#include <QTest>

using cashbanktest::Call;
using cashbanktest::account;
using platform::ui::ViewController;

namespace {

// Sends both flags each time. A test that needs one of them absent has to build its answer itself.
QJsonObject flags(bool overview, bool balance)
{
    return QJsonObject{{"show_overview_cashbank", overview}, {"show_main_balance", balance}};
}

// Drives the section by hand: open() shows it and leaves its flag check pending, check() answers
// that and the page requests that follow, and tap() switches tabs and answers what the new page
// asks for. A test that wants a failure or an odd answer takes the pending call from the shared
// record instead of calling check().
class CashBankSectionTest : public testsupport::ScreenTest {
protected:
    CashBankController* open(const QStringList& roles = {QStringLiteral("owner")})
    {
        // Signing in comes before the section is made, because the create menu follows the roles
        // of the signed-in user.
        testsupport::signInAs(roles, testsupport::companyWith(false, false));
        screen = new CashBankController;
        // The maker can be called more than once, and each fake it makes writes to the same
        // record, so requests of the section and of its pages are counted together. The capture
        // copies the shared pointer, which keeps the record alive for as long as the maker holds
        // it. It is set before show(), as the first flag check has already gone out when open()
        // returns.
        screen->setViewModelMaker([calls = calls] { return std::make_unique<cashbanktest::FakeAccounts>(calls); });
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers the newest flag check, then every page request the shown page sent.
    void check(bool overview, bool balance = true)
    {
        // Takes the newest check, so after a re-entry it is the second request that gets the
        // answer, not the first.
        calls->last(Call::Kind::Flags).answer(flags(overview, balance));
        advance(1000);
        answerPages();
    }

    // Answers overview and account requests and leaves flag checks alone, without marking them, so
    // that a test can still answer or fail those itself.
    void answerPages()
    {
        // Goes by index and reads the size on each turn, because an answer may make a page send
        // another request. Such a request lands at the end of the list and is answered in the same
        // run, where an iterator could be left dangling.
        for (qsizetype index = 0; index < calls->all.size(); ++index) {
            // Keeps a request from being answered twice when a later tap() or check() runs through
            // the same list. The indexes mean something only for the current list, so a test that
            // clears calls->all must clear this set too.
            if (answered.contains(index))
                continue;
            // A copy, not a reference: a request added while this one is being answered could move
            // the list's storage.
            const Call call = calls->all.at(index);
            if (call.kind == Call::Kind::Overview) {
                answered.insert(index);
                call.answer(cashbanktest::object(R"({"overview": {
                    "receivable_next_30_days": {"total": "Rp 7.500.000"},
                    "payable_next_30_days": {"total": "Rp 4.600.000"},
                    "cash_balance": {"total": "Rp 77.750.000"},
                    "credit_card_balance": {"total": "Rp 4.000.000"}}})"));
            } else if (call.kind == Call::Kind::Accounts) {
                answered.insert(index);
                // Both account lists get this same answer, whichever category they ask for. The
                // fourth argument is the parent: account 103 lies under account 2, the other two
                // are roots.
                call.answer(QJsonObject{{"accounts", QJsonArray{account(1, "Kas", "1-10001", 0, "Rp 12.500.000"),
                                                                account(2, "Rekening Bank", "1-10002", 0, "Rp 63.250.000"),
                                                                account(103, "Bank BCA", "1-10003", 2, "Rp 45.250.000")}}});
            }
        }
        advance(1000);
        processEvents();
    }

    void tap(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets the page change finish first, since the page shown by a tap may send its request on
        // appearing, and answerPages() can answer only what is already in the record.
        advance(1000);
        answerPages();
    }

    // Needs the pager, which does not exist until a first flag check has succeeded; before that,
    // pageViewController() is null. A pager without a page gives null.
    ViewController* shownPage() const
    {
        const auto shown = screen->pageViewController()->viewControllers();
        return shown.isEmpty() ? nullptr : shown.last();
    }

    std::shared_ptr<cashbanktest::Calls> calls = std::make_shared<cashbanktest::Calls>();
    // Indexes into calls->all that answerPages() has dealt with.
    QSet<qsizetype> answered;
    // Turns null when the section is destroyed, which matters because several tests close it and
    // open another.
    QPointer<CashBankController> screen;
    const int w = platform::Screen::main().width();
};

TEST_F(CashBankSectionTest, WithTheOverviewThreeTabsShareTheBarAndTheOverviewComesFirst)
{
    open();
    EXPECT_EQ(calls->count(Call::Kind::Flags), 1);
    EXPECT_EQ(screen->pageViewController(), nullptr) << "no pages before the answer";
    // The default balance of true goes along with this answer and is what the credit card page is
    // asked about further down.
    check(true);
    ASSERT_EQ(screen->pages().size(), 3);
    EXPECT_NE(qobject_cast<CashBankOverviewController*>(shownPage()), nullptr);
    EXPECT_EQ(screen->selectedMenu(), CashBankMenu::overview);
    // Integer division, like the expected offsets below: a screen 375 wide gives a line of 125.
    EXPECT_EQ(screen->constraintWidthLine(), w / 3);
    EXPECT_EQ(screen->constraintLeftLine(), 0);
    EXPECT_TRUE(screen->btnOverview()->isVisibleTo(screen));
    screenshot("cashbank/section-three-tabs");

    tap(screen->btnCreditCard());
    EXPECT_EQ(shownPage(), screen->pages().last());
    EXPECT_EQ(screen->selectedMenu(), CashBankMenu::credit);
    // Multiplies before it divides, and the order shows when the width is no multiple of three:
    // 320 gives 213, while twice the line width would give 212.
    EXPECT_EQ(screen->constraintLeftLine(), 2 * w / 3);
    // The cast proves the page's type as well, and the assertion after it guards the two reads
    // that follow.
    auto* credit = qobject_cast<CashBankListController*>(screen->pages().last());
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->typeOfCashBank(), 9);
    EXPECT_TRUE(credit->canShowMainBalance());

    tap(screen->btnCashBank());
    EXPECT_EQ(shownPage(), screen->pages().at(1));
    EXPECT_EQ(screen->constraintLeftLine(), w / 3);
    screenshot("cashbank/section-accounts");
}

TEST_F(CashBankSectionTest, WithoutTheOverviewTwoTabsShareTheBarAndTheAccountsComeFirst)
{
    open();
    // A missing balance flag counts as false.
    calls->last(Call::Kind::Flags).answer(QJsonObject{{"show_overview_cashbank", false}});
    // These two steps repeat what check() does after its answer. check() itself cannot be used
    // here, since it sends the balance flag each time.
    advance(1000);
    answerPages();
    // An assertion, because the pages are indexed below and the credit tab's place depends on
    // there being two.
    ASSERT_EQ(screen->pages().size(), 2);
    EXPECT_FALSE(screen->btnOverview()->isVisibleTo(screen));
    EXPECT_EQ(screen->constraintWidthLine(), w / 2);
    EXPECT_EQ(screen->selectedMenu(), CashBankMenu::cashBank);
    EXPECT_FALSE(screen->canShowMainBalance());
    // The flag has to reach the page too, not just the section, as the page is what draws the
    // balances.
    EXPECT_FALSE(qobject_cast<CashBankListController*>(screen->pages().first())->canShowMainBalance());
    screenshot("cashbank/section-two-tabs");

    tap(screen->btnCreditCard());
    EXPECT_EQ(shownPage(), screen->pages().last());
    // With two tabs the second starts at half the width, for example 187 on a screen 375 wide,
    // where three tabs would put it at 250.
    EXPECT_EQ(screen->constraintLeftLine(), w / 2);
}

TEST_F(CashBankSectionTest, ASwipeSelectsTheTabOfThePageItEndsOn)
{
    open();
    check(true);
    auto* pager = screen->pageViewController();
    // Null on either side is how the section tells the pager that there is nothing further to
    // swipe to.
    EXPECT_EQ(screen->pageViewControllerViewControllerBefore(pager, screen->pages().first()), nullptr);
    EXPECT_EQ(screen->pageViewControllerViewControllerAfter(pager, screen->pages().last()), nullptr);
    EXPECT_EQ(screen->pageViewControllerViewControllerAfter(pager, screen->pages().first()), screen->pages().at(1));
    pager->setViewControllers(screen->pages().at(1), platform::ui::PageViewController::NavigationDirection::Forward,
                              false);
    // Stands in for the end of a swipe: the page was set without animation just above, and this
    // call reports a completed transition. The section has to work out the tab from the page the
    // pager now shows, as the call does not name it.
    screen->pageViewControllerDidFinishAnimating(pager, true, {}, true);
    EXPECT_EQ(screen->selectedMenu(), CashBankMenu::cashBank);
    EXPECT_EQ(screen->currentIndex(), 0) << "a swipe leaves the index the tabs asked for";
}

// Every answer used to add another pager, and a changed flag left tabs and pages out of step.
TEST_F(CashBankSectionTest, ReEntriesKeepOnePagerWhosePagesFollowAChangedFlag)
{
    open();
    check(true);
    platform::ui::PageViewController* pager = screen->pageViewController();
    // Holds the page pointers themselves, so the comparison after the re-entry fails if
    // equal-looking pages were built anew.
    const QList<ViewController*> first = screen->pages();

    screen->reloadDataFromLeftMenu();
    EXPECT_EQ(calls->count(Call::Kind::Flags), 2);
    // Both counts are taken after the re-entry but before its answer, so a rise of one below is
    // due to the answer or to the tap that follows it.
    const int accountLoads = calls->count(Call::Kind::Accounts);
    const int overviewLoads = calls->count(Call::Kind::Overview);
    check(true);
    EXPECT_EQ(screen->pageViewController(), pager);
    // Searches the children as well, because a second pager left in the section would not show
    // through the accessor.
    EXPECT_EQ(screen->findChildren<platform::ui::PageViewController*>().size(), 1);
    EXPECT_EQ(screen->pages(), first) << "the same flag keeps the pages";
    EXPECT_EQ(calls->count(Call::Kind::Overview), overviewLoads + 1) << "the shown overview loads again";
    // The list pages reload when they are shown next.
    tap(screen->btnCashBank());
    // A hidden list does not load along with the overview; its one extra request comes when its
    // tab is tapped.
    EXPECT_EQ(calls->count(Call::Kind::Accounts), accountLoads + 1);

    screen->reloadDataFromLeftMenu();
    // The overview goes while the pager stays: three pages become two, and the accounts page moves
    // up from second to first.
    check(false);
    EXPECT_EQ(screen->pageViewController(), pager);
    ASSERT_EQ(screen->pages().size(), 2);
    EXPECT_EQ(qobject_cast<CashBankOverviewController*>(screen->pages().first()), nullptr);
    EXPECT_FALSE(screen->btnOverview()->isVisibleTo(screen));
    EXPECT_EQ(shownPage(), screen->pages().first());
    tap(screen->btnCreditCard());
    EXPECT_EQ(shownPage(), screen->pages().last());
    // The last tab must still lead to the credit card list, which shows that tabs and pages were
    // renumbered together.
    EXPECT_EQ(qobject_cast<CashBankListController*>(shownPage())->typeOfCashBank(), 9);
}

TEST_F(CashBankSectionTest, AFailedFirstCheckShowsNoPagesAndTabsDoNothing)
{
    open();
    calls->last(Call::Kind::Flags).fail(platform::NetworkErrorCode::kNotConnected, QStringLiteral("offline"));
    advance(1000);
    EXPECT_FALSE(screen->vMain()->activityIndicator());
    EXPECT_EQ(screen->pageViewController(), nullptr);
    EXPECT_FALSE(screen->vMenu()->isVisibleTo(screen));
    // Called directly because the tab bar is hidden and cannot be clicked. There is no pager yet,
    // so the action must cope with a null one.
    screen->creditCardAction();
    screen->reloadDataFromLeftMenu();
    // The failure does not block later checks: a re-entry sends the second one.
    EXPECT_EQ(calls->count(Call::Kind::Flags), 2);
}

// The pager is made once the first check answers, after the section appeared: the account lists
// it shows later must still hear that they appear, or a re-entry never reloads them.
TEST_F(CashBankSectionTest, AReEntryReloadsBothAccountListsWhenTheyShowAgain)
{
    open();
    check(true);
    // Shows each list once, so that both have loaded and a later request can only be a reload.
    // That makes the two requests asserted below.
    tap(screen->btnCashBank());
    tap(screen->btnCreditCard());
    const int loads = calls->count(Call::Kind::Accounts);
    ASSERT_EQ(loads, 2);
    const int overviews = calls->count(Call::Kind::Overview);

    screen->reloadDataFromLeftMenu();
    check(true);
    EXPECT_EQ(calls->count(Call::Kind::Overview), overviews + 1);
    tap(screen->btnCashBank());
    EXPECT_EQ(calls->count(Call::Kind::Accounts), loads + 1) << "the cash and bank list reloads";
    tap(screen->btnCreditCard());
    EXPECT_EQ(calls->count(Call::Kind::Accounts), loads + 2) << "the credit card list reloads";
    // The count runs 2, 3, 4 and then stays at 4: a re-entry marks each list for one reload, and
    // showing the list uses that up.
    tap(screen->btnCashBank());
    EXPECT_EQ(calls->count(Call::Kind::Accounts), loads + 2) << "once per re-entry";
}

// A failed first check leaves no blank page: the failure and Retry stand where the pages go,
// and a retry that succeeds puts the pages in their place.
TEST_F(CashBankSectionTest, AFailedFirstCheckShowsTheFailureWithRetryWhereThePagesGo)
{
    // A server error shows the message it came with, while a lost connection shows a fixed
    // sentence in place of its own "offline".
    const struct {
        int code;
        QString message;
        QString shown;
    } cases[] = {
        {500, QStringLiteral("Server down"), QStringLiteral("Server down")},
        {platform::NetworkErrorCode::kNotConnected, QStringLiteral("offline"),
         QStringLiteral("Please check your connection and try again.")},
    };
    for (const auto& c : cases) {
        // Both are cleared together, since old indexes would make answerPages() skip requests of
        // the new section. The count of two flag checks after Retry also relies on starting from
        // an empty record.
        calls->all.clear();
        answered.clear();
        open();
        calls->last(Call::Kind::Flags).fail(c.code, c.message);
        advance(1000);
        // Held weakly because the section may either delete the view or hide it once a retry
        // succeeds; the check after the retry accepts both.
        QPointer<LKEmptyView> failure = screen->vMain()->findChild<LKEmptyView*>(QStringLiteral("errorView"));
        ASSERT_NE(failure, nullptr) << c.code;
        EXPECT_TRUE(failure->isVisible());
        EXPECT_EQ(failure->textLabel()->text(), c.shown);
        ASSERT_TRUE(failure->hasAction());
        EXPECT_TRUE(failure->geometry().top() >= screen->vMenu()->geometry().top());
        if (c.code == 500)
            screenshot(QStringLiteral("cashbank/cash_bank-first_check_failed"));

        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        // Retry has to send a real second check, which the next line then answers.
        EXPECT_EQ(calls->count(Call::Kind::Flags), 2) << c.code;
        check(true);
        EXPECT_TRUE(!failure || !failure->isVisible());
        ASSERT_NE(screen->pageViewController(), nullptr);
        EXPECT_TRUE(screen->pageViewController()->isVisible());
        close();
    }
}

TEST_F(CashBankSectionTest, TheCreateMenuFollowsTheRoles)
{
    for (const char* role : {"owner", "ultimate", "banker"}) {
        // Each role gets a section of its own, as open() signs in before making it. No flag check
        // is answered in this test, so the menu has to depend on the role alone.
        open({QLatin1String(role)});
        const auto items = screen->btnAction()->items();
        // Stops here on a wrong count, because the items are read by position next.
        ASSERT_EQ(items.size(), 3) << role;
        EXPECT_EQ(items.at(0)->objectName(), "itemBankWithdrawal");
        EXPECT_EQ(items.at(1)->objectName(), "itemBankDeposit");
        EXPECT_EQ(items.at(2)->objectName(), "itemBankTransfer");
        EXPECT_TRUE(screen->btnAction()->isVisibleTo(screen)) << role;
        close();
        calls->all.clear();
        answered.clear();
    }
    open({QStringLiteral("sales")});
    EXPECT_TRUE(screen->btnAction()->items().isEmpty());
    // Without items the button itself has to go, or it would open an empty menu.
    EXPECT_FALSE(screen->btnAction()->isVisibleTo(screen));
}

TEST_F(CashBankSectionTest, ACreateItemLogsItsEventAndASavedDocumentOpensItsDetail)
{
    open();
    check(true);
    screen->btnAction()->open();
    advance(1000);
    screenshot("cashbank/section-create-menu");
    // Position 1 is the deposit, between withdrawal and transfer.
    screen->btnAction()->items().at(1)->tap();
    advance(1000);
    EXPECT_EQ(testsupport::analyticsEventsNamed("RECEIVE_MONEY_CASH_BANK"), 1);
    // The deposit form opens on a new draft, with the section as the one it tells of a deposit.
    auto* form = qobject_cast<CreateBankDepositViewController*>(navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isEdit());
    // The section is also a delegate by inheritance, so it is cast to that base to compare
    // pointers of the same type.
    EXPECT_EQ(form->delegate(), static_cast<CreateBankDepositViewControllerDelegate*>(screen.data()));
    // Taken with the form already on the stack, so a null document must leave this exact depth.
    const auto depth = navigationController()->viewControllers().size();

    auto deposit = std::make_shared<TransInvoice>();
    deposit->ID = 77;
    deposit->type = 5;
    // The callback can come without a document, and opening a detail on null must not be tried.
    screen->onSuccessfullyCreatedBankDeposit(nullptr);
    EXPECT_EQ(navigationController()->viewControllers().size(), depth) << "no document, nothing opens";
    screen->onSuccessfullyCreatedBankDeposit(deposit);
    processEvents();
    EXPECT_NE(qobject_cast<TransactionDetailViewController*>(navigationController()->topViewController()), nullptr);
}

}  // namespace

// The section's numbers as it lies on the phone: the line under the chosen tab a third of the
// screen wide (half without the overview) at that tab's place, the tab titles' faces and the
// 64-point creation button.
TEST_F(CashBankSectionTest, NumbersOnTheLaidOutSection)
{
    for (const bool overview : {true, false}) {
        for (const QSize& phone : testsupport::kPhoneSizes) {
            SCOPED_TRACE(QStringLiteral("%1 x %2, overview %3").arg(phone.width()).arg(phone.height()).arg(overview).toStdString());
            // Set before the section opens, so that it is laid out at this size from the start.
            usePhoneSize(phone);
            calls->all.clear();
            answered.clear();
            open();
            check(overview);
            // The credit tab is chosen because its place differs between the two layouts: 250 with
            // the overview, 187.5 without.
            tap(screen->btnCreditCard());
            advance(1000);
            QWidget* line = find<QWidget>("vLine");
            // Kept fractional, so half the width is 187.5 here, where the integer w / 2 of the
            // other tests gives 187 for the same screen.
            const double share = overview ? 375.0 / 3 : 375.0 / 2;
            testsupport::expectLaidOut(testsupport::tabTitleFaces(screen->btnCreditCard(), screen->btnCashBank(), 14) + QList<testsupport::LaidOutNumber>{
                {"line width", share, [&] { return line->width(); }},
                {"line under the credit tab", overview ? 2 * share : share, [&] { return testsupport::frameIn(line, screen).left(); }},
                {"creation button width", 64, [&] { return screen->btnAction()->width(); }},
                {"creation button height", 64, [&] { return screen->btnAction()->height(); }},
            }, 1.0);
            close();
        }
    }
}

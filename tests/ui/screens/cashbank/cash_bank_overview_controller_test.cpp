// The cash and bank overview page: the four figures as the service writes them, the content
// hidden until a first load succeeds, and loads started by a pull.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "fake_accounts.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/window.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "support/records.h"
#include "support/told_failure.h"

#include <QPointer>
#include <QTest>

#include <functional>

using cashbanktest::Call;

namespace {

// The fixture and the fake view model share one log of requests, `calls`. A test opens the page,
// picks the recorded request out of the log, answers or fails it by hand, and calls advance(0)
// before it looks at the page. Nothing is answered by itself, so a test can hold the page in its
// loading state for as long as it needs.
class CashBankOverviewTest : public testsupport::ScreenTest {
protected:
    // The view model goes in before show(), so the page's own first load already lands in the log:
    // when open() returns, one Overview request is waiting for its answer.
    CashBankOverviewController* open()
    {
        testsupport::signInAs({QStringLiteral("owner")});
        screen = new CashBankOverviewController;
        screen->setViewModel(std::make_unique<cashbanktest::FakeAccounts>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // The screen owns the fake, but the fixture holds its own reference to the log, so recorded
    // requests stay readable after the screen is gone.
    std::shared_ptr<cashbanktest::Calls> calls = std::make_shared<cashbanktest::Calls>();
    // Becomes null by itself when the screen is destroyed.
    QPointer<CashBankOverviewController> screen;
};

TEST_F(CashBankOverviewTest, TheFiguresShowAsSentAfterAFailedFirstLoad)
{
    open();
    ASSERT_EQ(calls->count(Call::Kind::Overview), 1);
    EXPECT_TRUE(screen->vMain()->activityIndicator());
    calls->last(Call::Kind::Overview).fail(500, QStringLiteral("Server error"));
    advance(0);
    EXPECT_FALSE(screen->vMain()->activityIndicator());
    EXPECT_FALSE(screen->vContent()->isVisibleTo(screen)) << "nothing shows before a first load succeeds";
    // The blank page says what went wrong and offers Retry.
    QPointer<LKEmptyView> failure = screen->vMain()->emptyView();
    // Held in a QPointer because the later successful load may destroy this view; the check after
    // it accepts a view that is gone as well as one that is merely hidden.
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->objectName(), "errorView");
    EXPECT_EQ(failure->textLabel()->text(), "Server error");
    ASSERT_TRUE(failure->hasAction());

    // The pull starts a new request although no load has succeeded yet, so the count goes from 1
    // to 2.
    screen->scrollview()->triggerPullToRefresh();
    ASSERT_EQ(calls->count(Call::Kind::Overview), 2);
    // The totals are ready-made strings with two ways of writing a negative, brackets and a
    // leading minus. Both must reach the labels unchanged, so parsing and formatting them again
    // would fail here. The credit card entry has no total at all and must give an empty label, not
    // a zero.
    calls->last(Call::Kind::Overview).answer(cashbanktest::object(R"json({"overview": {
        "receivable_next_30_days": {"total": "Rp 7.500.000"},
        "payable_next_30_days": {"total": "(Rp 4.600.000)"},
        "cash_balance": {"total": "-Rp 77.750.000,50"},
        "credit_card_balance": {}}})json"));
    advance(0);
    processEvents();
    EXPECT_TRUE(screen->vContent()->isVisibleTo(screen));
    EXPECT_TRUE(!failure || !failure->isVisible());
    EXPECT_EQ(screen->lblReceivableValue()->text(), "Rp 7.500.000");
    EXPECT_EQ(screen->lblPayableValue()->text(), "(Rp 4.600.000)");
    EXPECT_EQ(screen->lblCashBalanceValue()->text(), "-Rp 77.750.000,50");
    EXPECT_EQ(screen->lblCreditCardBalanceValue()->text(), "");
    EXPECT_EQ(find<LKLabel>("lblCreditCardBalanceTitle")->text(), "Credit card balance");
    EXPECT_GE(screen->scrollview()->contentWidget()->minimumHeight(), screen->height())
        << "the content can always be pulled down";
    screenshot("cashbank/overview");
}

// A load asked for while another is under way is neither dropped nor merged. Answered in the order
// they were asked, the two give "Rp 1" and then "Rp 2", so a later answer overwrites the figure of
// an earlier one.
TEST_F(CashBankOverviewTest, TwoLoadsRunTogetherAndEachAnswerIsShown)
{
    open();
    screen->overviewCashBank();
    ASSERT_EQ(calls->count(Call::Kind::Overview), 2);
    // Picked by position, because last() would give the second request while the first is still
    // open.
    calls->of(Call::Kind::Overview).at(0).answer(
        cashbanktest::object(R"({"overview": {"cash_balance": {"total": "Rp 1"}}})"));
    advance(0);
    EXPECT_EQ(screen->lblCashBalanceValue()->text(), "Rp 1");
    calls->of(Call::Kind::Overview).at(1).answer(
        cashbanktest::object(R"({"overview": {"cash_balance": {"total": "Rp 2"}}})"));
    advance(0);
    EXPECT_EQ(screen->lblCashBalanceValue()->text(), "Rp 2");
    EXPECT_FALSE(screen->vMain()->activityIndicator());
}

}  // namespace

// Each page of the section before its first load: the error view (or the no-connection view) in
// its place and, beside it, what the code tells: the retry alert for a time-out, the
// no-connection banner, or a toast with the error's text. Its retry asks again.
TEST_F(CashBankOverviewTest, EachPageTellsAFailedFirstLoadByItsCodeBesideTheView)
{
    testsupport::signInAs({QStringLiteral("owner")});
    using Calls = std::shared_ptr<cashbanktest::Calls>;
    // The three controllers are different classes, so each page hands over its vMain() behind a
    // function and the loop can treat them alike.
    struct Page {
        BaseViewController* screen;
        std::function<BaseScreenView*()> view;
    };
    const struct {
        const char* name;
        Call::Kind kind;
        std::function<Page(const Calls&)> make;
    } pages[] = {
        {"overview", Call::Kind::Overview,
         [](const Calls& calls) {
             auto* page = new CashBankOverviewController;
             page->setViewModel(std::make_unique<cashbanktest::FakeAccounts>(calls));
             return Page{page, [page] { return page->vMain(); }};
         }},
        {"accounts", Call::Kind::Accounts,
         [](const Calls& calls) {
             auto* page = new CashBankListController;
             page->setTypeOfCashBank(CashBankListController::kCategoryCashBank);
             page->setViewModel(std::make_unique<cashbanktest::FakeAccounts>(calls));
             return Page{page, [page] { return page->vMain(); }};
         }},
        {"register", Call::Kind::Detail,
         [](const Calls& calls) {
             auto* page = new CashBankTransactionListController;
             auto account = std::make_shared<Account>();
             // The ID is all the account gets: the page has to cope with one that has no name,
             // number, category or total.
             account->ID = 103;
             page->setAccount(account);
             page->setViewModel(std::make_unique<cashbanktest::FakeAccounts>(calls));
             return Page{page, [page] { return page->vMain(); }};
         }},
    };
    for (const auto& p : pages) {
        for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
            SCOPED_TRACE(testing::Message() << p.name << " " << c.code);
            // A fresh log for each page and code, made before the page so that its fake writes to
            // this one. With the old log the count of 1 below would fail from the second round on.
            calls = std::make_shared<cashbanktest::Calls>();
            const Page page = p.make(calls);
            show(page.screen, Container::Navigation);
            processEvents();
            ASSERT_EQ(calls->count(p.kind), 1);
            calls->last(p.kind).fail(c.code, QStringLiteral("Server error"));
            advance(0);
            // The helper also sets off the retry, which is why the count is 2 afterwards. The
            // function passed in lets it run the clock through a window transition.
            testsupport::expectToldThenAskAgain(page.screen, page.view(), window(), c, QStringLiteral("Server error"),
                                                [this] { advance(platform::ui::Window::kTransitionMs); });
            EXPECT_EQ(calls->count(p.kind), 2);
            close();
            // The clock runs on after the page has closed, before the next round opens its page in
            // the same window.
            advance(6000);
        }
    }
}

// The page's numbers as it lies on the phone: its figures shorter than the screen, the page is
// one screen's height long and as wide as the screen.
TEST_F(CashBankOverviewTest, NumbersOnTheLaidOutPage)
{
    atEachPhoneSize([&](const QSize& phone) {
        // The log is emptied in place because the fixture, and so its log, is shared by the rounds
        // of all phone sizes.
        calls->all.clear();
        open();
        calls->last(Call::Kind::Overview).answer(cashbanktest::object(R"json({"overview": {
            "receivable_next_30_days": {"total": "Rp 7.500.000"}, "payable_next_30_days": {"total": "Rp 4.600.000"},
            "cash_balance": {"total": "Rp 77.750.000"}, "credit_card_balance": {"total": "Rp 4.000.000"}}})json"));
        advance(1000);
        // A precondition for the page length below: only when the figures are shorter than the
        // phone does the length come from the screen and not from the content.
        ASSERT_LT(screen->vContent()->height(), phone.height());
        // The expected length follows the phone while the width is 375 at each size.
        testsupport::expectLaidOut({
            {"page length", phone.height(), [&] { return screen->scrollview()->contentSize().height(); }},
            {"page width", 375, [&] { return screen->scrollview()->contentSize().width(); }},
        });
        close();
    });
}

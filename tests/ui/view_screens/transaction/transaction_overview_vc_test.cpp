// The view-based overview tab: purchases and expenses cards with texts looked up by key alone,
// the plural by the word's own text, failures that keep the figures, the spinner only on loads
// that no pull stands for.
#include "support/screen_test.h"

#include "fake_transaction_pages.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_overview.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/table_view.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/cells/overview_table_view_cell.h"
#include "view_screens/transaction/transaction_overview_vc.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;

using testsupport::failure;

namespace {

// Builds the figures by way of the dictionary parser, so the tests also cover how the keys are
// read. `type` picks a row of `keys` and must be 0, 1 or 2; anything else reads outside the array.
// The default counts put a plural and a singular side by side, 4 and 1, while the third card has 2
// in each case.
std::shared_ptr<TransOverview> overviewOf(qint64 type, qint64 firstCount = 4, qint64 secondCount = 1)
{
    // One row for each type, its columns in the order of the cards: for type 2 the first card
    // takes "expense_this_month" and the third "open_expense".
    const char* keys[3][3] = {{"open_purchase", "overdue_purchase", "payment_sent_last_30_days"},
                              {"open_invoice", "overdue_invoice", "payment_received_last_30_days"},
                              {"expense_this_month", "expense_last_30_days", "open_expense"}};
    const qint64 counts[3] = {firstCount, secondCount, 2};
    const char* totals[3] = {"Rp. 8.000.000,00", "Rp. 750.000,00", "Rp. 2.100.000,00"};
    QJsonObject overview;
    for (int i = 0; i < 3; ++i)
        overview.insert(QLatin1String(keys[type][i]), QJsonObject{{"count", counts[i]}, {"total", totals[i]}});
    return TransOverview::initWithDictionary(overview, type);
}


class TransactionOverviewVCTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    TransactionOverviewVC* open(qint64 type)
    {
        // The type and the fake service are set before the page is shown, because showing it
        // already sends the first request; the tests count on finding that one in `calls`.
        screen = new TransactionOverviewVC;
        screen->setProperty("type", type);
        screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
        show(screen.data());
        processEvents();
        return screen;
    }
    void answer(const std::shared_ptr<TransOverview>& overview)
    {
        // Runs the callback of the newest request only. An earlier one left waiting stays
        // unanswered, and with no request recorded last() has nothing to return.
        calls->overviews.last().onSuccess(overview, true);
        advance(0);
        processEvents();
    }
    void fail(int code)
    {
        calls->overviews.last().onFailure(failure(code), code);
        advance(0);
        processEvents();
    }
    // Looks the cell up afresh at each use, as a reload may put another one in the row. Null when
    // the row has no cell or one of another class, hence the ASSERT_NE before the labels are read.
    OverviewTableViewCell* cell() const
    {
        return qobject_cast<OverviewTableViewCell*>(screen->overviewTable()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    }

    // The same record is handed to the fake in open(), which is how the test sees what the page
    // asked for. Each test has its own fixture, so it starts empty.
    std::shared_ptr<pagestest::Calls> calls = std::make_shared<pagestest::Calls>();
    QPointer<TransactionOverviewVC> screen;
};

TEST_F(TransactionOverviewVCTest, PurchasesCardsAndThePluralOfTheWord)
{
    open(0);
    ASSERT_EQ(calls->overviews.size(), 1);
    EXPECT_EQ(calls->overviews.first().type, 0);
    EXPECT_TRUE(screen->activityLoading()->isAnimating());
    answer(overviewOf(0));
    EXPECT_FALSE(screen->activityLoading()->isAnimating());
    ASSERT_NE(cell(), nullptr);
    EXPECT_EQ(cell()->headerLabel->text(), QStringLiteral("Purchases"));
    EXPECT_EQ(cell()->titleFirstLabel->text(), QStringLiteral("Open"));
    // The counts come from overviewOf: 4 takes the plural and 1 the singular. The third card words
    // its 2 differently, with the period in place of the noun.
    EXPECT_EQ(cell()->descriptionFirstLabel->text(), QStringLiteral("4 transactions"));
    EXPECT_EQ(cell()->descriptionSecondLabel->text(), QStringLiteral("1 transaction"));
    EXPECT_EQ(cell()->titleThirdLabel->text(), QStringLiteral("Payment Sent"));
    EXPECT_EQ(cell()->descriptionThirdLabel->text(), QStringLiteral("2 from last 30 days"));
    EXPECT_EQ(cell()->transactionSecondLabel->text(), QStringLiteral("Rp. 750.000,00"));
    EXPECT_TRUE(cell()->expensesFirstLabel->isHidden());
    screenshot("view_screens/transaction_overview_vc-purchases");

    // In Indonesian the word carries no "s".
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    // Passing true marks the load as a pull, so the page's own indicator stays still. The new
    // language shows in the card once this second request is answered.
    screen->getOverview(true);
    EXPECT_FALSE(screen->activityLoading()->isAnimating()) << "a pull has its own spinner";
    answer(overviewOf(0, 5));
    EXPECT_EQ(cell()->descriptionFirstLabel->text(), QStringLiteral("5 transaksi"));
}

TEST_F(TransactionOverviewVCTest, ExpensesShowTheirOwnTitlesAndNoCounts)
{
    open(2);
    answer(overviewOf(2));
    ASSERT_NE(cell(), nullptr);
    EXPECT_EQ(cell()->headerLabel->text(), QStringLiteral("Expense"));
    EXPECT_EQ(cell()->expensesFirstLabel->text(), QStringLiteral("This month"));
    EXPECT_EQ(cell()->expensesSecondLabel->text(), QStringLiteral("Last 30 days"));
    EXPECT_EQ(cell()->expensesThirdLabel->text(), QStringLiteral("Open expenses"));
    // One cell class serves both kinds with separate labels, so the purchases' titles and counts
    // must be hidden here, just as expensesFirstLabel is hidden for purchases.
    for (auto* label : {cell()->titleFirstLabel, cell()->titleThirdLabel, cell()->descriptionSecondLabel})
        EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(cell()->expensesThirdLabel->isHidden());
    EXPECT_EQ(cell()->colorSecondView->palette().color(QPalette::Window), UIColorExt::colorWithHex(0xFFB700));
    screenshot("view_screens/transaction_overview_vc-expenses");
}

TEST_F(TransactionOverviewVCTest, FailuresKeepTheFiguresShown)
{
    open(0);
    answer(overviewOf(0));
    // This pull is the second request. It fails with 500 after a good answer, and the single
    // overview and its row must still be there.
    screen->overviewTable()->triggerPullToRefresh();
    fail(500);
    EXPECT_EQ(screen->overviews().size(), 1);
    EXPECT_EQ(screen->overviewTable()->numberOfRowsInSection(0), 1);

    screen->getOverview(true);
    // This code brings up a view with a button to try again, unlike the 500 above, after which
    // only the kept figures are checked.
    fail(-1005);
    ASSERT_NE(screen->mainView()->emptyView(), nullptr);
    screenshot("view_screens/transaction_overview_vc-no_connection");
    auto* tryAgain = screen->mainView()->emptyView()->findChild<QPushButton*>();
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    // Four requests: the one on opening, the pull, the direct getOverview(true) and this tap. The
    // tap is no pull, so the page's own indicator runs again.
    EXPECT_EQ(calls->overviews.size(), 4);
    EXPECT_TRUE(screen->activityLoading()->isAnimating());
}

}  // namespace

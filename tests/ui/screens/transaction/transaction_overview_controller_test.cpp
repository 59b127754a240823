// The overview page: the three cards of each kind with their counts (the English plural only),
// totals as sent, names for automated checks; failures that clear the figures and their retry;
// a kind without an overview; a tap that opens nothing.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "fake_transaction_lists.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "models/trans_overview.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/overview/cells/transaction_overview_cell.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "platform/ui/screen_factory.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "utils/uicolor_ext.h"
#include "services/document_changes.h"

#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using listtest::overviewOf;
using testsupport::failure;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// Looks the key up in the given string table at the moment of the call, so an expected text
// follows whichever language is current then. A text read before a language switch keeps its old
// wording.
QString text(const char* key, const char* table)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key), QString::fromLatin1(table));
}

// Each test opens the real screen over a fake view model that only records the requests for
// figures in calls. Nothing is answered until the test calls answer(), so the page can be checked
// both while it waits and after the figures or the error arrive.
class TransactionOverviewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // Sets the kind and the fake view model before the screen is shown, so the request that tests
    // find right after this call carries that kind and lands in calls. It can be called again
    // within one test once close() has run; screen then points to the new controller.
    TransactionOverviewController* open(qint64 overviewType)
    {
        // The storyboards have to be registered before the factory is asked for a controller by
        // storyboard name and identifier.
        AppStoryboards::registerAll();
        auto* made = platform::ui::ScreenFactory::shared().instantiate(TransactionStoryboard::kName,
                                                                       QStringLiteral("TransactionOverviewController"));
        screen = qobject_cast<TransactionOverviewController*>(made);
        EXPECT_NE(screen, nullptr);
        screen->setProperty("overviewType", overviewType);
        screen->setViewModel(std::make_unique<listtest::FakeTransactionLists>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Completes the newest request by hand, with figures or with an error. Earlier requests stay
    // as they are, so a test that reloads answers the reload and not the first load.
    void answer(const std::shared_ptr<TransOverview>& overview, const TransactionViewModel::Error& error = std::nullopt)
    {
        // A failed assertion here leaves only this helper, not the test that called it. It guards
        // last(), which must not be called on an empty list.
        ASSERT_FALSE(calls->overviews.isEmpty());
        calls->overviews.last().completion(overview, true, error);
        // Moves the test clock by nothing and then drains the event loop, so that work the
        // completion has queued is done before the test looks at the widgets.
        advance(0);
        processEvents();
    }

    TableView* table() const { return find<TableView>("tableview"); }
    // Gives the cell of the only row a loaded page has, or null when what the table returns is no
    // overview cell. It is looked up afresh on each call because reloads and new screens may
    // replace it.
    TransactionOverviewCell* cell() const
    {
        return qobject_cast<TransactionOverviewCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    }

    // Held here as a shared pointer, so the recorded completions outlive the screen. The test that
    // answers after the page is gone depends on this.
    std::shared_ptr<listtest::Calls> calls = std::make_shared<listtest::Calls>();
    // Does not own the controller and turns null once it is deleted.
    QPointer<TransactionOverviewController> screen;
};

TEST_F(TransactionOverviewControllerTest, EachKindFillsItsCards)
{
    // What one kind must show: its header, the three card titles in order, whether the count lines
    // are visible, and the name of its screenshot.
    struct Case {
        qint64 type;
        QString header;
        QStringList titles;
        bool counts;
        const char* picture;
    } cases[] = {
        {1, text("TransactionType-SalesInvoice", "Transaction"),
         {text("TransactionStatus-Open", "Transaction"), text("TransactionStatus-Overdue", "Transaction"),
          text("TransactionDetail-PaymentReceived", "Transaction")},
         true, "transaction/transaction_overview-sales"},
        {0, text("Purchases", "Transaction"),
         {text("TransactionStatus-Open", "Transaction"), text("TransactionStatus-Overdue", "Transaction"),
          text("Payment Sent", "Transaction")},
         true, "transaction/transaction_overview-purchases"},
        {2, text("Expense-Expense", "Expenses"),
         {QStringLiteral("This month"), QStringLiteral("Last 30 days"), QStringLiteral("Open expenses")},
         false, "transaction/transaction_overview-expenses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Forgets the requests of the pass before. Without it the second kind would find two
        // requests, and the check for exactly one would fail.
        calls->overviews.clear();
        open(c.type);
        ASSERT_EQ(calls->overviews.size(), 1);
        EXPECT_EQ(calls->overviews.first().overviewType, c.type);
        // Between request and answer the page shows its spinner and no row at all, rather than a
        // card with empty or zero figures.
        EXPECT_TRUE(screen->vMain()->activityIndicator());
        EXPECT_EQ(table()->numberOfRowsInSection(0), 0) << "no figures before the answer";

        answer(overviewOf(c.type));
        EXPECT_FALSE(screen->vMain()->activityIndicator());
        ASSERT_NE(cell(), nullptr);
        EXPECT_EQ(cell()->lblHeader->text(), c.header);
        // Compared as one list, so a failure prints all three titles and a swapped order is easy
        // to see.
        EXPECT_EQ((QStringList{cell()->lblFirstTitle->text(), cell()->lblSecondTitle->text(), cell()->lblThirdTitle->text()}),
                  c.titles);
        EXPECT_EQ(cell()->lblFirstTransaction->text(), QStringLiteral("Rp. 12.500.000,00"));
        EXPECT_EQ(cell()->lblThirdTransaction->text(), QStringLiteral("Rp. 3.400.000,00"));
        // isHidden() reads the label's own flag, whereas isVisible() would also depend on its
        // parents being shown.
        EXPECT_EQ(cell()->lblFirstDescription->isHidden(), !c.counts);
        EXPECT_EQ(cell()->lblThirdDescription->isHidden(), !c.counts);
        if (c.counts) {
            // overviewOf() without counts gives 5, 1 and 3 for the three cards. The 1 on the
            // second card shows the singular, "1 transaction", next to the plural of the first.
            EXPECT_EQ(cell()->lblFirstDescription->text(), QStringLiteral("5 transactions"));
            EXPECT_EQ(cell()->lblSecondDescription->text(), QStringLiteral("1 transaction"));
            EXPECT_EQ(cell()->lblThirdDescription->text(), QStringLiteral("3 from last 30 days"));
        } else {
            EXPECT_EQ(cell()->vFirstColor->palette().color(QPalette::Window), UIColorExt::colorWithHex(0xFFB700));
        }
        // These names are the same for every kind, though they speak of sales and received
        // payments: the loop checks them for purchases and expenses too. Automated checks find the
        // widgets by them, so they must not vary with the kind.
        EXPECT_EQ(cell()->vFirst->accessibleName(), QStringLiteral("widget_open_sales"));
        EXPECT_EQ(cell()->lblSecondDescription->accessibleName(), QStringLiteral("qty_overdue_sales"));
        EXPECT_EQ(cell()->lblThirdTransaction->accessibleName(), QStringLiteral("amount_payment_received"));
        screenshot(QString::fromLatin1(c.picture));
        close();
    }
}

// The arguments after the kind are the counts of the first, second and third card. With 0, 5, 1
// the first reads "0 transactions", as zero takes the plural, and the third reads "1 from last 30
// days", the same wording that a count of 3 gets.
TEST_F(TransactionOverviewControllerTest, CountsTakeThePluralOnlyInEnglishAndNeverOnTheThirdCard)
{
    EXPECT_EQ(TransactionOverviewCell::countText(0), QStringLiteral("0 transactions"));
    open(1);
    answer(overviewOf(1, 0, 5, 1));
    EXPECT_EQ(cell()->lblFirstDescription->text(), QStringLiteral("0 transactions"));
    EXPECT_EQ(cell()->lblThirdDescription->text(), QStringLiteral("1 from last 30 days"));

    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    // Read after the switch, so this is the Indonesian noun. The expected text is "5 " and the
    // bare noun, with no plural ending.
    const QString noun = text("EmptyTitle-Transaction", "Common").toLower();
    EXPECT_EQ(TransactionOverviewCell::countText(5), QStringLiteral("5 ") + noun);
    // The labels were filled under the former language. A new request and its answer fill them
    // again under the new one.
    screen->reloadApi();
    answer(overviewOf(1, 5, 1, 3));
    EXPECT_EQ(cell()->lblFirstDescription->text(), QStringLiteral("5 ") + noun);
    screenshot("transaction/transaction_overview-sales_id");
}

// The requests add up through the test: one from opening, a second from the pull, a third from
// reloadApi() and a fourth from the Retry button.
TEST_F(TransactionOverviewControllerTest, FailuresClearTheFiguresAndTheTimeOutRetries)
{
    open(1);
    answer(overviewOf(1));
    ASSERT_EQ(table()->numberOfRowsInSection(0), 1);

    // A failed pull after a good load empties the page and tells why.
    table()->triggerPullToRefresh();
    ASSERT_EQ(calls->overviews.size(), 2);
    answer(nullptr, failure(500, QStringLiteral("Something went wrong")));
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    // The controller must drop its stored figures along with the row; otherwise a later redraw
    // could bring back old numbers.
    EXPECT_EQ(screen->overviewObject(), nullptr);
    screenshot("transaction/transaction_overview-failed");

    screen->reloadApi();
    answer(nullptr, failure(-1001, QStringLiteral("The request timed out.")));
    // The time-out is told in an alert on top of the window, so the alert is found as the top view
    // controller.
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    // Gives the alert time to leave and the retry time to send its request before the requests are
    // counted.
    advance(1000);
    ASSERT_EQ(calls->overviews.size(), 4);
    answer(overviewOf(1));
    EXPECT_EQ(table()->numberOfRowsInSection(0), 1);

    // The answer after the page is gone does nothing.
    screen->reloadApi();
    close();
    // There is nothing left to compare here: the test passes if the late completion runs without
    // touching the deleted screen.
    calls->overviews.last().completion(overviewOf(1), true, std::nullopt);
}

// The figures follow a document saved, approved or deleted anywhere: one request per change.
TEST_F(TransactionOverviewControllerTest, ADocumentChangedAnywhereAsksForTheFiguresAgain)
{
    open(2);
    ASSERT_EQ(calls->overviews.size(), 1);
    // The posted document is an invoice while the page shows expenses, so a change of another kind
    // also asks again. The first request is still unanswered and does not hold the second back.
    DocumentChanges::post(std::make_shared<TransInvoice>());
    ASSERT_EQ(calls->overviews.size(), 2);
    EXPECT_EQ(calls->overviews.last().overviewType, 2);
}

// Kind 7 has no cards of its own. An answer still makes a row, so the cell exists, but its header
// and amount stay empty.
TEST_F(TransactionOverviewControllerTest, KindWithoutOverviewShowsTheCellEmptyAndATapOpensNothing)
{
    open(7);
    answer(overviewOf(7));
    ASSERT_NE(cell(), nullptr);
    EXPECT_EQ(cell()->lblHeader->text(), QString());
    EXPECT_EQ(cell()->lblFirstTransaction->text(), QString());
    // The selection is delivered straight to the controller. After a second, long enough for a
    // push to show, the navigation stack must still hold the root alone.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    advance(1000);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

}  // namespace

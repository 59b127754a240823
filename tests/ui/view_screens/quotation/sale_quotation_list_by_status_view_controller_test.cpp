// The view-based status list of sales quotes: pages of 20 until a page that does not bring
// exactly 20, the title's count, pull to refresh, the search (at every keystroke, trimmed, an
// older keyword's answer never winning), failures and the page asked again, the placeholder row,
// the rows' values, the detail route and the detail screen's reports.
#include "quotation_fixtures.h"
#include "support/own_back_arrow.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_storyboard.h"
#include "utils/constants_analytics.h"
#include "view_screens/quotation/cells/empty_sale_quotation_item_cell.h"
#include "view_screens/quotation/cells/show_order_table_cell.h"
#include "view_screens/quotation/quotation_list_view.h"
#include "view_screens/quotation/sale_quotation_list_by_status_view_controller.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using quotetest::quotes;

namespace {

class Opener : public QObject, public SaleQuotationListByStatusViewControllerDelegate {
public:
    void reloadSalesList(qint64 type) override { reloaded.append(type); }
    QList<qint64> reloaded;
};

class SaleQuotationListByStatusTest : public quotetest::QuotationScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, false, {{"id", 41}}));
    }

    SaleQuotationListByStatusViewController* open(bool isOpen = true, Container container = Container::Navigation)
    {
        screen = new SaleQuotationListByStatusViewController;
        screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
        screen->setIsOpen(isOpen);
        screen->setDelegate(&opener);
        show(screen.data(), container);
        processEvents();
        return screen;
    }

    QStringList keywordsSent(qsizetype from = 0) const
    {
        QStringList sent;
        for (qsizetype i = from; i < calls->statusPages.size(); ++i)
            sent.append(calls->statusPages[i].keyword);
        return sent;
    }
    TableView* table() const { return screen->tableView(); }
    QString toast() const
    {
        platform::ui::Toast* shown = platform::ui::Toast::current(screen);
        return shown ? shown->message() : QString();
    }

    QPointer<SaleQuotationListByStatusViewController> screen;
    Opener opener;
};

TEST_F(SaleQuotationListByStatusTest, PagesOfTwentyUntilAPageThatIsNotTwentyAndRefreshStartsAgain)
{
    open();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/20/"));
    answer(quotes(20), 45);
    EXPECT_EQ(screen->title(), QStringLiteral("Open Quotations (45)"));
    EXPECT_EQ(table()->numberOfRowsInSection(0), 20);
    EXPECT_TRUE(table()->isLoadMoreEnabled());
    screenshot("view_screens/sale_quotation_list_by_status-filled");

    // The next page follows the rows on screen, which keep their cells.
    platform::ui::TableViewCell* first = table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    ASSERT_NE(first, nullptr);
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/2/20/"));
    answer(quotes(20, 21), 45);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 40);
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), first) << "the page joined the rows there";
    EXPECT_TRUE(table()->isLoadMoreEnabled());

    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/3/20/"));
    answer(quotes(5, 41), 45);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 45);
    EXPECT_TRUE(screen->isEndOfPage());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    table()->scrollToRow(IndexPath::forRow(44, 0), TableView::ScrollPosition::Bottom);
    processEvents();
    screenshot("view_screens/sale_quotation_list_by_status-end");
    // The end asks for nothing more.
    const auto before = calls->statusPages.size();
    screen->scrollScreenShouldLoadMore(screen->mainView());
    EXPECT_EQ(calls->statusPages.size(), before);

    // Pull to refresh: page 1 again, in place of what was listed.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/20/"));
    answer(quotes(20), 45);
    EXPECT_EQ(screen->normalTransactions().size(), 20);
    EXPECT_EQ(screen->normalTransactions().first()->transactionNo, QStringLiteral("SQ/00001"));
    EXPECT_TRUE(table()->isLoadMoreEnabled());
}

TEST_F(SaleQuotationListByStatusTest, AnyPageSizeButTwentyEndsTheList)
{
    struct Case {
        int size;
        bool ended;
    };
    for (const Case& c : {Case{20, false}, Case{19, true}, Case{0, true}, Case{21, true}}) {
        open(false);
        EXPECT_EQ(lastRequest(), QStringLiteral("closed/1/20/"));
        answer(quotes(c.size), 60);
        EXPECT_EQ(screen->isEndOfPage(), c.ended) << c.size;
        EXPECT_EQ(table()->isLoadMoreEnabled(), !c.ended) << c.size;
        close();
    }
}

TEST_F(SaleQuotationListByStatusTest, NoQuotesShowOnePlaceholderRowThatOpensNothing)
{
    open(false, Container::Navigation);
    answer({}, 0);
    EXPECT_EQ(screen->title(), QStringLiteral("Closed Quotations (0)"));
    ASSERT_EQ(table()->numberOfRowsInSection(0), 1);
    auto* placeholder = qobject_cast<EmptySaleQuotationItemCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->constraintTopOfTitle(), 32);
    EXPECT_EQ(placeholder->emptyTitleLabel->text(), QStringLiteral("No sales quotes yet"));
    EXPECT_EQ(placeholder->emptyContentLabel->text(), QStringLiteral("The sales quotes you make show here."));
    screenshot("view_screens/sale_quotation_list_by_status-empty");

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    advance(1000);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

TEST_F(SaleQuotationListByStatusTest, SearchRunsAtEveryKeystrokeTrimmedAndAnOlderKeywordNeverWins)
{
    open();
    answer(quotes(20), 45);
    const auto from = calls->statusPages.size();
    QTest::keyClicks(screen->txtSearch(), QStringLiteral(" SQ "));
    // Each keystroke asks at once, trimmed of its spaces.
    EXPECT_EQ(keywordsSent(from), (QStringList{QString(), QStringLiteral("S"), QStringLiteral("SQ"), QStringLiteral("SQ")}));
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/20/SQ"));
    EXPECT_EQ(QuotationListView::trimmedKeyword(QStringLiteral("\t SQ 1 \t")), QStringLiteral("SQ 1"));

    // The newest keyword's answer comes first; older ones arriving later are dropped.
    answer(quotes(2, 100), 2);
    answer(quotes(20), 45, int(from) + 1);  // "S"
    answer(quotes(20), 45, int(from));      // ""
    EXPECT_EQ(screen->normalTransactions().size(), 2);
    EXPECT_EQ(screen->title(), QStringLiteral("Open Quotations (2)"));
    EXPECT_EQ(screen->keyword(), QStringLiteral("SQ"));

    // A second after the last keystroke the text is checked once more.
    advance(SaleQuotationListByStatusViewController::kSearchDelayMs);
    EXPECT_EQ(calls->statusPages.size(), from + 5);
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/20/SQ"));
    answer(quotes(20, 100), 30);
    screenshot("view_screens/sale_quotation_list_by_status-searching");

    // Load-more carries the keyword in force.
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/2/20/SQ"));
    answer(quotes(10, 120), 30);
    EXPECT_EQ(screen->normalTransactions().size(), 30);

    // The clear button lists every quote again at once, and nothing is checked later.
    auto* clear = screen->mainView()->searchView()->findChild<QAction*>(QStringLiteral("clearButton"));
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    EXPECT_EQ(screen->txtSearch()->text(), QString());
    EXPECT_EQ(lastRequest(), QStringLiteral("open/1/20/"));
    const auto afterClear = calls->statusPages.size();
    advance(SaleQuotationListByStatusViewController::kSearchDelayMs);
    EXPECT_EQ(calls->statusPages.size(), afterClear);
}

TEST_F(SaleQuotationListByStatusTest, AFailedPageKeepsTheListAndIsAskedAgain)
{
    open();
    answer(quotes(20), 45);

    // Any other failure: a toast; the page steps back, so load-more asks for page 2 again.
    table()->triggerLoadMore();
    fail(500);
    EXPECT_EQ(toast(), QStringLiteral("Something went wrong"));
    EXPECT_EQ(screen->normalTransactions().size(), 20);
    EXPECT_EQ(screen->transactionPage(), 1);
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("open/2/20/"));

    // No connection: the no-connection view, whose "try again" asks for the same page.
    fail(-1009);
    ASSERT_NE(screen->mainView()->emptyView(), nullptr);
    EXPECT_EQ(screen->normalTransactions().size(), 20);
    screenshot("view_screens/sale_quotation_list_by_status-no_connection");
    auto* tryAgain = screen->mainView()->emptyView()->findChild<QPushButton*>();
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    EXPECT_EQ(lastRequest(), QStringLiteral("open/2/20/"));

    // A time-out: the retry alert, whose Retry asks for the same page.
    fail(-1001);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(lastRequest(), QStringLiteral("open/2/20/"));
    answer(quotes(3, 21), 23);
    EXPECT_EQ(screen->normalTransactions().size(), 23);
}

TEST_F(SaleQuotationListByStatusTest, RowsShowTheQuoteAndItsBalanceDue)
{
    open();
    answer(quotes(2), 2);
    auto* row = qobject_cast<ShowOrderTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->orderTitleLabel->text(), QStringLiteral("SQ/00001"));
    EXPECT_EQ(row->nameLabel->text(), QStringLiteral("Toko Maju 1"));
    EXPECT_EQ(row->dateLabel->text(), QStringLiteral("20/03/2024"));
    EXPECT_EQ(row->balanceTitleLabel->text(), QStringLiteral("Balance due"));
    EXPECT_EQ(row->moneyLabel->text(), QStringLiteral("Rp. 1.000,00"));
    // Every row of the status list shows its line, the last one too.
    EXPECT_FALSE(row->lineView->isHidden());
    auto* last = qobject_cast<ShowOrderTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->lineView->isHidden());
}

TEST_F(SaleQuotationListByStatusTest, TheRowsAmountFollowsTheDocumentsKind)
{
    struct Case {
        qint64 type;
        qint64 status;
        double balanceDue;
        const char* shown;
    };
    const Case cases[] = {
        {20, 3, 10, "balance"},  // a quote always shows its balance due
        {1, 3, 0, "total"},      // a paid invoice
        {9, 4, 10, "balance"},   // a partly paid purchase invoice
        {3, 1, 0, "total"},      // an order with nothing left
        {16, 1, 5, "balance"},
        {8, 2, 0, "subtotal"},   // a journal entry, parentheses kept
        {4, 3, 0, "received"},   // a paid expense
        {4, 1, 10, "balance"},
    };
    for (const Case& c : cases) {
        auto document = testsupport::document(c.type, 1);
        document->status = c.status;
        document->balanceDue = c.balanceDue;
        document->balanceDueStr = QStringLiteral("balance");
        document->totalStr = QStringLiteral("total");
        document->subtotalStr = c.type == 8 ? QStringLiteral("(subtotal)") : QStringLiteral("subtotal");
        document->amountReceivedStr = QStringLiteral("received");
        const QString expected = c.type == 8 ? QStringLiteral("(subtotal)") : QString::fromLatin1(c.shown);
        EXPECT_EQ(ShowOrderTableCell::moneyText(*document), expected) << c.type << "/" << c.status;
    }
}

TEST_F(SaleQuotationListByStatusTest, AQuoteOpensItsDetailThroughTheRouter)
{
    open(true, Container::Navigation);
    auto list = quotes(2);
    list[1]->type = 25;  // a kind without a detail screen
    answer(list, 2);

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 0));
    advance(1000);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);

    QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), Qt::LeftButton);
    advance(1000);
    // The sales and purchase detail opens on the quote, answering the list.
    DetailTransactionViewController* detail = quotetest::openedDetail(navigationController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detailTransaction(), list[0]);
    EXPECT_EQ(detail->delegate(), screen.data());
    EXPECT_EQ(testsupport::analyticsEventsNamed(kAnalyticsTransactionDetailSales), 1);
}

TEST_F(SaleQuotationListByStatusTest, BothListsAreMadeByTheirIdentifiers)
{
    for (const char* name : {"SaleQuotationListByStatusViewController", "SalesQuotationListFirstVC"}) {
        platform::ui::ViewController* made = Router::instantiate(TransactionStoryboard::kName, QString::fromLatin1(name));
        ASSERT_NE(made, nullptr) << name;
        EXPECT_STREQ(made->metaObject()->className(), name);
        delete made;
    }
}

TEST_F(SaleQuotationListByStatusTest, TheDetailScreensReportsReloadPageOneAndAreToldOnLeaving)
{
    auto* root = new platform::ui::ViewController;
    show(root, Container::Navigation);
    screen = new SaleQuotationListByStatusViewController;
    screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
    screen->setIsOpen(true);
    screen->setDelegate(&opener);
    navigationController()->pushViewController(screen, false);
    processEvents();
    answer(quotes(20), 45);
    table()->triggerLoadMore();
    answer(quotes(20, 21), 45);

    // Leaving by the list's own arrow (its image 11 points to the left) without a change tells nobody.
    testsupport::tapOwnBackArrow(screen, QMargins(-11, 0, 0, 0));
    advance(1000);
    EXPECT_TRUE(opener.reloaded.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), root);

    // Again, with a search in the field and a quote changed in its detail.
    screen = new SaleQuotationListByStatusViewController;
    screen->setService(std::make_unique<pagestest::FakeTransactionPages>(calls));
    screen->setDelegate(&opener);
    navigationController()->pushViewController(screen, false);
    processEvents();
    answer(quotes(20), 45);
    screen->txtSearch()->setText(QStringLiteral("SQ"));
    screen->getHintsFromTextField();
    answer(quotes(3), 3);
    screen->reloadAfterSuccessWith(20);
    const auto before = calls->statusPages.size();
    advance(SaleQuotationListByStatusViewController::kReloadDelayMs - 1);
    EXPECT_EQ(calls->statusPages.size(), before);
    advance(1);
    EXPECT_EQ(lastRequest(), QStringLiteral("closed/1/20/"));
    EXPECT_EQ(screen->txtSearch()->text(), QStringLiteral("SQ"));
    answer(quotes(20), 45);

    // A deletion pops the detail screen and reloads page 1.
    QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), Qt::LeftButton);
    advance(1000);
    ASSERT_NE(quotetest::openedDetail(navigationController()), nullptr);
    screen->deleted(screen->normalTransactions().first());
    advance(1000);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    EXPECT_EQ(lastRequest(), QStringLiteral("closed/1/20/"));

    testsupport::tapOwnBackArrow(screen, QMargins(-11, 0, 0, 0));
    advance(1000);
    EXPECT_EQ(opener.reloaded, QList<qint64>{20});
    EXPECT_EQ(navigationController()->topViewController(), root);
}

// The list's bottom follows the keyboard: it rises by the keyboard's height over half a second
// as the keyboard shows, and goes back down as it hides; a list no longer on screen stays put.
TEST_F(SaleQuotationListByStatusTest, TheListsBottomFollowsTheKeyboard)
{
    for (const QSize size : {QSize(375, 812), QSize(375, 667)}) {
        open();
        window()->resize(size);
        answer(quotes(20), 45);
        processEvents();
        QWidget* list = screen->mainView();
        const auto bottomGap = [this, list] {
            return screen->height() - (list->mapTo(screen.data(), QPoint(0, list->height())).y());
        };
        EXPECT_EQ(bottomGap(), 0);
        const int keyboard = 291;
        platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, size.height() - keyboard, size.width(), keyboard));
        advance(SaleQuotationListByStatusViewController::kKeyboardMs / 2);
        EXPECT_GT(bottomGap(), 0) << "on its way";
        EXPECT_LT(bottomGap(), keyboard) << "on its way";
        advance(SaleQuotationListByStatusViewController::kKeyboardMs);
        EXPECT_EQ(bottomGap(), keyboard) << size.height();
        EXPECT_EQ(screen->constraintBotomOfMainView(), keyboard);
        if (size.height() == 812)
            screenshot("view_screens/sale_quotation_list_by_status-keyboard");
        platform::ui::KeyboardManager::shared().keyboardWillHide();
        advance(SaleQuotationListByStatusViewController::kKeyboardMs);
        EXPECT_EQ(bottomGap(), 0) << size.height();
        close();
    }

    // Once another screen covers it, the list no longer listens.
    open();
    answer(quotes(3), 3);
    auto* cover = new platform::ui::ViewController;
    navigationController()->pushViewController(cover, false);
    processEvents();
    platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 500, 375, 312));
    advance(SaleQuotationListByStatusViewController::kKeyboardMs);
    EXPECT_EQ(screen->constraintBotomOfMainView(), 0);
}

}  // namespace

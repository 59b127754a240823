// The transaction list: pages of 10 until the last counted page, the fill-up of a short first
// page, date sections, the empty view and the end footer, load-more near the end, the search with
// its own data set, failures and their retry, reloads after changes elsewhere, the names of the
// sales lists and opening a document.
#include "support/screen_test.h"

#include "fake_transaction_lists.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/empty_view_ui.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/loading_footer.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "platform/screen.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "support/laid_out.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "support/told_failure.h"
#include "utils/notification_names.h"
#include "services/document_changes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using testsupport::failure;
using listtest::listed;
using listtest::page;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// The detail screens' loads, held until the test answers them.
class HeldDetails : public TransactionViewModel {
public:
    explicit HeldDetails(std::shared_ptr<QList<TransactionViewModel::DocumentCompletion>> loads) : loads_(std::move(loads)) {}
    void getDetail(const TransInvoice&, DocumentCompletion completion) const override { loads_->append(completion); }
    void checkIfUserCanApprove(const TransInvoice&, FlagCompletion) const override {}

private:
    std::shared_ptr<QList<TransactionViewModel::DocumentCompletion>> loads_;
};

class TransactionListControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    TransactionListController* open(qint64 type = 1)
    {
        screen = new TransactionListController;
        screen->setProperty("transactionType", type);
        screen->setViewModel(std::make_unique<listtest::FakeTransactionLists>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers the list request `index` (the newest when -1) and lets the table redraw.
    void answer(const TransactionViewModel::Documents& documents, qint64 totalPages,
                const TransactionViewModel::Error& error = std::nullopt, int index = -1)
    {
        ASSERT_FALSE(calls->lists.isEmpty());
        const auto& call = index < 0 ? calls->lists.last() : calls->lists.at(index);
        call.completion(documents, error, totalPages);
        advance(0);
        processEvents();
    }

    TableView* table() const { return find<TableView>("tableview"); }
    int sections() const { return table()->numberOfSections(); }
    QString sectionTitle(int section) const
    {
        auto* header = qobject_cast<HeaderDefaultViewUI*>(table()->headerViewForSection(section));
        return header ? header->lblTitle()->text() : QString();
    }
    TransactionListCell* row(int section, int index) const
    {
        return qobject_cast<TransactionListCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(index, section)));
    }
    TransactionSearchCell* searchRow() const
    {
        return qobject_cast<TransactionSearchCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    }
    int lastFooterHeight() const { return screen->heightForFooterInSection(table(), sections() - 1); }
    bool showsEmptyView() const { return qobject_cast<EmptyViewUI*>(table()->footerViewForSection(0)) != nullptr; }
    bool showsEndFooter() const
    {
        return qobject_cast<LoadingFooter*>(table()->footerViewForSection(sections() - 1)) != nullptr;
    }
    // The last request as "page/key".
    QString lastRequest() const
    {
        return calls->lists.isEmpty() ? QString()
                                      : QStringLiteral("%1/%2").arg(calls->lists.last().page).arg(calls->lists.last().keyword);
    }
    void type(const QString& text)
    {
        QTest::keyClicks(searchRow()->txtSearch, text);
        advance(TransactionSearchCell::kKeywordDelayMs);
        processEvents();
    }

    std::shared_ptr<listtest::Calls> calls = std::make_shared<listtest::Calls>();
    QPointer<TransactionListController> screen;
};

TEST_F(TransactionListControllerTest, ShortFirstPageIsGroupedByDateAndFilledUpUntilAnEmptyPage)
{
    open();
    ASSERT_EQ(calls->lists.size(), 1);
    const auto& first = calls->lists.first();
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.keyword, QString());
    EXPECT_EQ(first.status, QString());
    EXPECT_TRUE(screen->isLoadedPage());
    EXPECT_TRUE(screen->vMain()->activityIndicator());

    // Received in the order 3, 5, 3 March: 5 March first, then both 3 March documents in order.
    answer(QList{listed(1, 1, QDate(2024, 3, 3)), listed(1, 2, QDate(2024, 3, 5)), listed(1, 3, QDate(2024, 3, 3))}, 1);
    ASSERT_EQ(sections(), 3);
    EXPECT_EQ(sectionTitle(1), QStringLiteral("Mar, 05 2024"));
    EXPECT_EQ(sectionTitle(2), QStringLiteral("Mar, 03 2024"));
    ASSERT_EQ(table()->numberOfRowsInSection(2), 2);
    EXPECT_EQ(row(2, 0)->lblTitle->text(), QStringLiteral("Sales Invoice #10001"));
    EXPECT_EQ(row(2, 1)->lblTitle->text(), QStringLiteral("Sales Invoice #10003"));
    EXPECT_EQ(row(1, 0)->lblBalance->text(), QStringLiteral("Rp. 2.000,00"));

    // Fewer than 10: page 2 at once; its empty answer ends the list without touching it.
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastRequest(), QStringLiteral("2/"));
    answer(QList<std::shared_ptr<TransInvoice>>{}, 1);
    EXPECT_EQ(sections(), 3);
    EXPECT_EQ(calls->lists.size(), 2);
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_EQ(lastFooterHeight(), TransactionListController::kEndFooterHeight);
    EXPECT_TRUE(showsEndFooter());
    EXPECT_EQ(screen->heightForFooterInSection(table(), 1), 0);
    screenshot("transaction/transaction_list-end_footer");

    // A pull asks for page 1 again; with the only document deleted elsewhere the list empties.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastRequest(), QStringLiteral("1/"));
    answer(QList<std::shared_ptr<TransInvoice>>{}, 0);
    EXPECT_EQ(sections(), 1);
    EXPECT_TRUE(showsEmptyView());
}

TEST_F(TransactionListControllerTest, SectionTitlesTakeTheInterfaceLanguagesMonthNames)
{
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    open(20);
    answer(QList{listed(20, 1, QDate(2024, 5, 5)), listed(20, 2, QDate(2024, 8, 17))}, 1);
    ASSERT_EQ(sections(), 3);
    EXPECT_EQ(sectionTitle(1), QStringLiteral("Agu, 17 2024"));
    EXPECT_EQ(sectionTitle(2), QStringLiteral("Mei, 05 2024"));
}

// The list and the overview page reach the bottom of the screen; the room below their rows (the
// bottom safe area, or 16 points without one) is their table's bottom inset, into which the last
// row scrolls.
TEST_F(TransactionListControllerTest, TheLastRowScrollsIntoTheBottomInsetOfTheListAndTheOverview)
{
    struct Case {
        const char* name;
        bool overview;
        int safeBottom;
        int inset;
    } cases[] = {{"list", false, 0, 16}, {"list_safe_area", false, 34, 34}, {"overview", true, 0, 16},
                 {"overview_safe_area", true, 34, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, 0, 0, c.safeBottom));
        calls->lists.clear();
        BaseScreenView* ground = nullptr;
        TableView* rows = nullptr;
        if (c.overview) {
            auto* overview = new TransactionOverviewController;
            overview->setViewModel(std::make_unique<listtest::FakeTransactionLists>(calls));
            show(overview, Container::Navigation);
            processEvents();
            ground = overview->vMain();
            rows = overview->tableview();
        } else {
            open();
            answer(page(1, 10), 1);
            window()->resize(375, 400);
            processEvents();
            ground = screen->vMain();
            rows = screen->tableview();
        }
        ASSERT_TRUE(ground && rows);
        EXPECT_EQ(rows->mapTo(ground, QPoint(0, rows->height())).y(), ground->height());
        EXPECT_EQ(rows->contentInset().bottom(), c.inset);
        if (!c.overview) {
            const int viewport = rows->viewport()->height();
            ASSERT_GT(rows->contentSize().height(), viewport);
            rows->setContentOffset(QPoint(0, rows->contentSize().height()));
            processEvents();
            EXPECT_EQ(rows->contentOffset().y(), rows->contentSize().height() + c.inset - viewport);
        }
        close();
    }
}

TEST_F(TransactionListControllerTest, FullPagesEndAtTheLastCountedPage)
{
    struct Case {
        int count;
        qint64 totalPages;
        bool ended;
    } cases[] = {{10, 1, true}, {10, 0, true}, {10, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalPages);
        calls->lists.clear();
        open();
        answer(page(1, c.count), c.totalPages);
        EXPECT_EQ(calls->lists.size(), 1) << "no fill-up after a full page";
        EXPECT_EQ(table()->isLoadMoreEnabled(), !c.ended);
        EXPECT_EQ(lastFooterHeight(), c.ended ? TransactionListController::kEndFooterHeight : 0);
        close();
    }
}

TEST_F(TransactionListControllerTest, ScrollingNearTheEndLoadsTheNextPageOnce)
{
    open();
    answer(page(1, 10), 3);
    screenshot("transaction/transaction_list-filled");
    EXPECT_EQ(table()->loadMoreDistance(), TransactionListController::kLoadMoreDistance);
    const int end = table()->contentSize().height() - table()->viewport()->height();
    ASSERT_GT(end, TransactionListController::kLoadMoreDistance);
    table()->setContentOffset(QPoint(0, end - TransactionListController::kLoadMoreDistance - 50));
    processEvents();
    EXPECT_EQ(calls->lists.size(), 1);
    table()->setContentOffset(QPoint(0, end - TransactionListController::kLoadMoreDistance + 20));
    processEvents();
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastRequest(), QStringLiteral("2/"));
    EXPECT_TRUE(screen->isCallingAPI());
    table()->triggerLoadMore();
    table()->triggerPullToRefresh();
    EXPECT_EQ(calls->lists.size(), 2) << "nothing more while page 2 loads";

    answer(page(1, 10, 11), 3);
    EXPECT_EQ(screen->normal().transactions.size(), 20);
    EXPECT_TRUE(table()->isLoadMoreEnabled());
}

TEST_F(TransactionListControllerTest, ALaterPageJoinsTheDateSectionsUnlessItBringsANewerDate)
{
    open();
    answer(page(1, 10), 3);
    ASSERT_EQ(sections(), 6);  // the search row, then 20 to 16 March
    TransactionListCell* newest = row(1, 0);
    ASSERT_NE(newest, nullptr);

    // One more of 16 March and older days: the rows there keep their cells.
    table()->triggerLoadMore();
    answer(QList{listed(1, 11, QDate(2024, 3, 16))} + page(1, 9, 12), 3);
    EXPECT_EQ(row(1, 0), newest);
    EXPECT_EQ(sections(), 11);
    ASSERT_EQ(table()->numberOfRowsInSection(5), 3);
    table()->scrollToRow(IndexPath::forRow(2, 5));
    ASSERT_NE(row(5, 2), nullptr);
    EXPECT_EQ(row(5, 2)->lblTitle->text(), QStringLiteral("Sales Invoice #10011"));
    EXPECT_EQ(sectionTitle(6), QStringLiteral("Mar, 15 2024"));


    // A day newer than every section's, with as many documents as each day has: its section comes
    // first and the list is grouped again.
    close();
    open();
    answer(page(1, 10), 3);
    table()->triggerLoadMore();
    answer(QList{listed(1, 21, QDate(2024, 3, 21)), listed(1, 22, QDate(2024, 3, 21))}, 3);
    EXPECT_EQ(sections(), 7);
    EXPECT_EQ(sectionTitle(1), QStringLiteral("Mar, 21 2024"));
    ASSERT_NE(row(1, 0), nullptr);
    EXPECT_EQ(row(1, 0)->lblTitle->text(), QStringLiteral("Sales Invoice #10021"));
    EXPECT_EQ(sectionTitle(2), QStringLiteral("Mar, 20 2024"));
    EXPECT_EQ(row(2, 0)->lblTitle->text(), QStringLiteral("Sales Invoice #10001"));
}

TEST_F(TransactionListControllerTest, EmptyKindShowsTheEmptyViewUnderTheSearchRow)
{
    open(9);
    answer(std::nullopt, 0);
    EXPECT_EQ(calls->lists.size(), 1) << "an empty first page asks for nothing more";
    EXPECT_EQ(sections(), 1);
    EXPECT_TRUE(showsEmptyView());
    EXPECT_EQ(screen->heightForFooterInSection(table(), 0), 812 - 166);
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_NE(searchRow(), nullptr);
    // A purchase list carries none of the sales lists' names.
    EXPECT_EQ(screen->vMain()->accessibleName(), QString());
    EXPECT_EQ(searchRow()->txtSearch->accessibleName(), QString());
    screenshot("transaction/transaction_list-empty");
}

TEST_F(TransactionListControllerTest, SearchKeepsItsOwnDataSetAndEndingItShowsTheWholeListAgain)
{
    open();
    answer(page(1, 10), 3);
    type(QStringLiteral("maju"));
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/maju"));
    EXPECT_TRUE(screen->isSearching());
    answer(QList{listed(1, 40, QDate(2024, 1, 9))}, 1);
    EXPECT_EQ(sections(), 2);
    EXPECT_EQ(calls->lists.size(), 2) << "a search is not filled up";
    EXPECT_TRUE(showsEndFooter());
    screenshot("transaction/transaction_list-searching");

    // Clearing the text shows the normal list without a request, load-more as it was.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(searchRow()->txtSearch, Qt::Key_Backspace);
    advance(TransactionSearchCell::kKeywordDelayMs);
    processEvents();
    EXPECT_EQ(calls->lists.size(), 2);
    EXPECT_FALSE(screen->isSearching());
    EXPECT_EQ(screen->normal().transactions.size(), 10);
    EXPECT_EQ(sections(), 6);
    EXPECT_TRUE(table()->isLoadMoreEnabled());

    // A search that finds nothing: the empty view; ending it brings the normal list back.
    type(QStringLiteral("zzz"));
    EXPECT_EQ(lastRequest(), QStringLiteral("1/zzz"));
    answer(QList<std::shared_ptr<TransInvoice>>{}, 0);
    EXPECT_TRUE(showsEmptyView());
    screenshot("transaction/transaction_list-no_result");
    screen->transactionDidFinishSearching();
    processEvents();
    EXPECT_EQ(sections(), 6);
}

TEST_F(TransactionListControllerTest, AnswerOfTheOtherDataSetStaysInItsOwnSet)
{
    open();
    type(QStringLiteral("kopi"));  // searching before page 1 of the whole list came
    ASSERT_EQ(calls->lists.size(), 2);
    answer(page(1, 10), 2, std::nullopt, 0);
    EXPECT_EQ(screen->normal().transactions.size(), 10);
    EXPECT_EQ(sections(), 1) << "the search shows nothing yet";
    answer(page(1, 2, 50), 1, std::nullopt, 1);
    EXPECT_EQ(screen->search().transactions.size(), 2);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1);

    // An answer for an older keyword is dropped.
    type(QStringLiteral("s"));
    EXPECT_EQ(lastRequest(), QStringLiteral("1/kopis"));
    const int pending = int(calls->lists.size()) - 1;
    type(QStringLiteral("x"));
    answer(page(1, 7, 70), 1, std::nullopt, pending);
    EXPECT_EQ(screen->search().transactions.size(), 2);
}

TEST_F(TransactionListControllerTest, FailuresKeepTheListAndRetryTheSamePage)
{
    open();
    answer(page(1, 10), 5);
    table()->triggerLoadMore();
    answer(page(1, 10, 11), 5);
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("3/"));

    // Timed out: the retry alert's Retry asks for page 3 again.
    answer(std::nullopt, 0, failure(-1001, QStringLiteral("The request timed out.")));
    EXPECT_EQ(screen->normal().transactions.size(), 20);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    screenshot("transaction/transaction_list-timed_out");
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(calls->lists.size(), 4);
    EXPECT_EQ(lastRequest(), QStringLiteral("3/"));

    // No connection: the banner, no new request; the list stays.
    answer(std::nullopt, 0, failure(-1009, QStringLiteral("offline")));
    advance(0);
    EXPECT_EQ(calls->lists.size(), 4);
    EXPECT_EQ(screen->normal().transactions.size(), 20);
    EXPECT_FALSE(screen->arrNotification().isEmpty());
}

// A failed first page: the error view (or the no-connection view) over the empty list and,
// beside it, what the code tells: the retry alert, the no-connection banner or a toast.
TEST_F(TransactionListControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        calls = std::make_shared<listtest::Calls>();
        open();
        answer(std::nullopt, 0, failure(c.code, QStringLiteral("Server error")));
        testsupport::expectToldThenAskAgain(screen, screen->vMain(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(calls->lists.size(), 2);
        close();
        advance(6000);
    }
}

// A first page of the wrong shape, or a failure whose body says nothing, is no empty list: the
// error view with Retry takes the empty view's place, and Retry asks for page 1 again. Rows of
// the wrong type are left out and the readable ones listed.
TEST_F(TransactionListControllerTest, AWrongShapedOrSilentFailureShowsTheErrorViewWithRetry)
{
    const auto errorViews = [this] { return window()->findChildren<LKEmptyView*>(QStringLiteral("errorView")); };
    const auto readAnswer = [this](const QJsonObject& body) {
        TransactionViewModel::readListAnswer(1, body, calls->lists.last().completion);
        advance(0);
        processEvents();
    };
    const auto tapRetry = [this] {
        QTest::mouseClick(find<LKEmptyView>("errorView")->btnAction(), Qt::LeftButton);
        advance(0);
        processEvents();
    };
    open();
    readAnswer(QJsonObject{{"sales_invoices", QJsonObject()}, {"total_pages", 1}});
    EXPECT_FALSE(showsEmptyView());
    ASSERT_EQ(errorViews().size(), 1);
    auto* errorView = find<LKEmptyView>("errorView");
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->textLabel()->text(), QStringLiteral("Invalid Response Format"));
    EXPECT_EQ(errorView->btnAction()->text(), QStringLiteral("Retry"));
    screenshot("transaction/transaction_list-wrong_shape");
    tapRetry();
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/"));

    // A failed page 1 whose body is `{}`: no message of its own, the general text.
    answer(std::nullopt, 0, failure(500, QString()));
    EXPECT_FALSE(showsEmptyView());
    ASSERT_EQ(errorViews().size(), 1);
    EXPECT_EQ(find<LKEmptyView>("errorView")->textLabel()->text(),
              platform::Localization::shared().localized(QStringLiteral("Common-SomethingWentWrong")));
    screenshot("transaction/transaction_list-failed_without_message");
    tapRetry();
    ASSERT_EQ(calls->lists.size(), 3);

    // One unreadable row among readable ones: the readable rows are listed.
    const QJsonObject first{{"id", 1}, {"transaction_no", "10001"}, {"transaction_date", "05/01/2024"}};
    QJsonObject other = first;
    other.insert("id", 2);
    other.insert("transaction_no", "10002");
    readAnswer(QJsonObject{{"sales_invoices", QJsonArray{first, 5, "x", other}}, {"total_pages", 1}});
    EXPECT_TRUE(errorViews().isEmpty());
    EXPECT_EQ(screen->normal().transactions.size(), 2);
    ASSERT_EQ(sections(), 2);
    ASSERT_NE(row(1, 1), nullptr);
    EXPECT_TRUE(row(1, 1)->lblTitle->text().contains("10002")) << row(1, 1)->lblTitle->text().toStdString();
}

TEST_F(TransactionListControllerTest, ClearSearchEmptiesTheFieldAndReloadsTheWholeList)
{
    auto* early = new TransactionListController;
    early->clearSearch();  // before its view loads: nothing
    delete early;

    open();
    answer(page(1, 10), 2);
    type(QStringLiteral("maju"));
    answer(page(1, 1), 1);
    screen->clearSearch();
    EXPECT_EQ(searchRow()->txtSearch->text(), QString());
    EXPECT_FALSE(screen->isSearching());
    EXPECT_EQ(lastRequest(), QStringLiteral("1/"));
    answer(page(1, 10, 30), 2);
    EXPECT_EQ(screen->normal().transactions.first()->transactionNo, QStringLiteral("10030"));
}

TEST_F(TransactionListControllerTest, ChangesElsewhereReloadThisKindOrSwitchTheSectionsTab)
{
    QList<qint64> switched;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kNavigateToOtherSalesTab, [&switched](const platform::Notification& n) {
            switched.append(n.userInfo.value(NotificationKey::kObject).toLongLong());
        });
    open();
    answer(page(1, 10), 2);

    // A document deleted from its detail screen: page 1 again half a second later.
    screen->shouldReloadPage(listed(1, 3, QDate(2024, 3, 1)), true);
    advance(499);
    EXPECT_EQ(calls->lists.size(), 1);
    advance(1);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/"));

    // A saved document of another kind asks the section for that kind's tab.
    screen->onSuccess(listed(3, 4, QDate(2024, 3, 1)), false, false, false);
    advance(TransactionListController::kReloadDelayMs);
    EXPECT_EQ(switched, QList<qint64>{3});
    EXPECT_EQ(calls->lists.size(), 2);

    screen->onEmailSuccessfullySent();
    advance(TransactionListController::kReloadDelayMs);
    EXPECT_EQ(calls->lists.size(), 3);
}

// A document saved, paid, approved or deleted anywhere reloads the list from page 1 (a payment
// changes its invoice's row, whatever kind was saved); the opener's own word on the same save
// comes with it and the two make one reload.
TEST_F(TransactionListControllerTest, ADocumentChangedAnywhereReloadsTheListOnce)
{
    open();
    answer(page(1, 10), 2);

    DocumentChanges::post(listed(2, 7, QDate(2024, 3, 1)));
    advance(TransactionListController::kReloadDelayMs - 1);
    EXPECT_EQ(calls->lists.size(), 1);
    advance(1);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/"));
    answer(page(1, 10), 2);

    const auto saved = listed(1, 11, QDate(2024, 3, 21));
    DocumentChanges::post(saved);
    screen->onSuccess(saved, false, false, false);
    advance(TransactionListController::kReloadDelayMs);
    EXPECT_EQ(calls->lists.size(), 3);
    advance(TransactionListController::kReloadDelayMs);
    EXPECT_EQ(calls->lists.size(), 3);
}

TEST_F(TransactionListControllerTest, SalesListNamesAndOpeningADocument)
{
    open(1);
    auto documents = page(1, 10);
    answer(documents, 1);
    EXPECT_EQ(screen->vMain()->accessibleName(), QStringLiteral("sales_invoice_lists"));
    EXPECT_EQ(searchRow()->txtSearch->accessibleName(), QStringLiteral("txt_search_field_sales_invoice"));
    EXPECT_EQ(row(1, 0)->lblTitle->accessibleName(), QStringLiteral("sales_invoice_item_name_[1, 0]"));

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    EXPECT_EQ(navigationController()->viewControllers().size(), 1) << "the search row opens nothing";
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 1));
    advance(1000);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->viewControllers().last());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail()->ID, documents[1]->ID);
    EXPECT_EQ(detail->property("isReloadPageParent").toBool(), false);
    EXPECT_EQ(detail->property("delegate").value<QObject*>(), screen.data());
}

TEST_F(TransactionListControllerTest, APaymentReceivedFromAnOpenedInvoiceShowsItPaidBackInTheList)
{
    open(1);
    const auto invoice = listed(1, 1, QDate(2024, 3, 20));
    answer(QList<std::shared_ptr<TransInvoice>>{invoice}, 1);
    ASSERT_EQ(row(1, 0)->lblBalance->text(), QStringLiteral("Rp. 1.000,00"));

    auto loads = std::make_shared<QList<TransactionViewModel::DocumentCompletion>>();
    const auto topDetail = [this, loads] {
        auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->viewControllers().last());
        if (detail)
            detail->setViewModel(std::make_unique<HeldDetails>(loads));
        return detail;
    };
    const auto back = [this](TransactionDetailController* detail) {
        QTest::mouseClick(testsupport::findIn<QPushButton>(detail, QStringLiteral("btn_back_transaction_detail")), Qt::LeftButton);
        advance(1000);
        processEvents();
    };

    // The invoice's detail, from its row.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    advance(1000);
    TransactionDetailController* invoiceDetail = topDetail();
    ASSERT_NE(invoiceDetail, nullptr);

    // The payment form saved a payment received and handed it back: the payment's own detail follows.
    auto payment = listed(2, 7, QDate(2024, 3, 20));
    invoiceDetail->onSuccess(payment, false, false, true);
    advance(TransactionDetailController::kOpenNewDetailDelayMs);
    processEvents();
    ASSERT_EQ(navigationController()->viewControllers().size(), 3);
    TransactionDetailController* paymentDetail = topDetail();
    ASSERT_NE(paymentDetail, nullptr);
    EXPECT_EQ(paymentDetail->detail()->ID, payment->ID);

    // Back to the invoice, which loads itself again, and back to the list.
    back(paymentDetail);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    const qsizetype before = calls->lists.size();
    back(invoiceDetail);
    ASSERT_EQ(navigationController()->viewControllers().size(), 1);
    advance(TransactionListController::kReloadDelayMs);
    ASSERT_EQ(calls->lists.size(), before + 1) << "the list asks for its first page again";
    EXPECT_EQ(lastRequest(), QStringLiteral("1/"));

    auto paid = listed(1, 1, QDate(2024, 3, 20), TransactionStatusPaid);
    paid->balanceDue = 0;
    paid->balanceDueStr = QStringLiteral("Rp. 0,00");
    answer(QList<std::shared_ptr<TransInvoice>>{paid}, 1);
    EXPECT_EQ(row(1, 0)->lblStatus->text(), QStringLiteral("Paid"));
    EXPECT_EQ(row(1, 0)->lblBalanceTitle->text(), QStringLiteral("Total"));
    EXPECT_EQ(row(1, 0)->lblBalance->text(), QStringLiteral("Rp. 1.500,00"));
}

}  // namespace

// The list's numbers as it lies on the phone: the search row's thin header and the date sections'
// thin footers (whole pixels for the 0.01 points given), the 44-point date headers as wide as the
// screen, the 60-point end-of-list footer with 16 points of room under it, and the empty view
// filling the screen under the search row (the screen's height less 166).
TEST_F(TransactionListControllerTest, NumbersOnTheLaidOutList)
{
    atEachPhoneSize([&](const QSize& phone) {
        calls->lists.clear();
        open();
        answer(QList{listed(1, 1, QDate(2024, 3, 5)), listed(1, 2, QDate(2024, 3, 3)), listed(1, 3, QDate(2024, 3, 3))} +
                   page(1, 7, 4),
               1);
        ASSERT_GE(sections(), 3);
        testsupport::expectLaidOut({
            {"search row's section header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"search row's section footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"date header height", 44, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"date header width", 375, [&] { return table()->headerViewForSection(1)->width(); }},
            {"date section's footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"end-of-list footer height", 60, [&] { return testsupport::laidOutFooterHeight(table(), sections() - 1); }},
            {"end-of-list footer width", 375, [&] { return table()->footerViewForSection(sections() - 1)->width(); }},
            {"room under the end-of-list footer", 16, [&] {
                 testsupport::roomBelowLastRow(table());
                 return table()->height() - (testsupport::frameIn(table()->footerViewForSection(sections() - 1), table()).bottom() + 1);
             }},
        });
        close();
        calls->lists.clear();
        open(9);
        answer(std::nullopt, 0);
        testsupport::expectLaidOut({
            {"empty view height", phone.height() - 166, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"empty view width", 375, [&] { return table()->footerViewForSection(0)->width(); }},
        });
        close();
    });
}

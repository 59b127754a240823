// The document sections with their real pages (the transaction list and overview, each with a
// fake of the transaction view model): a save, a delete, a change or the tab notice reloads the
// real list of the document's kind; the side menu's re-entry reloads the real overview and lists.
#include "section_stand_ins.h"

#include "models/enum_util.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/sales/sales_controller.h"
#include "screens/sales/section_container_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "support/records.h"
#include "utils/notification_names.h"

#include <functional>

namespace {

// Drops each detail request without calling its completion, so no company answer reaches the
// section during a test.
class QuietCompanies : public CompanyViewModel {
public:
    void getDetail(qint64, CompanyCompletion) const override {}
};

class SectionPagesTest : public testsupport::SectionScreenTest {
protected:
    // The sales section with its overview, every page shown once (so that each list has loaded).
    SalesController* openSales()
    {
        testsupport::signInAs({"owner"}, testsupport::companyWith(true, false));
        sales = new SalesController;
        sales->setViewModel(std::make_unique<testsupport::FakeOverviewViewModel>(flags));
        sales->setCompanyViewModel(std::make_unique<QuietCompanies>());
        show(sales, Container::Navigation);
        processEvents();
        // Answers the section's own overview request, held since the section was shown; with
        // nothing held the call does nothing. After an empty object the overview still stands
        // first of the four pages.
        flags->answer({});
        advance(1000);
        SectionContainerController* tabs = sales->container();
        // Walks backwards, 3, 2, 1, 0 with four pages, so the section is left on the overview with
        // each list already asked for once.
        for (int index = tabs->pages().size() - 1; index >= 0; --index) {
            tabs->selectPage(index, false);
            advance(1000);
        }
        return sales;
    }

    // Held jointly by the test and the fake view model of each section opened, so it carries over
    // from one openSales to the next.
    std::shared_ptr<testsupport::OverviewRequests> flags = std::make_shared<testsupport::OverviewRequests>();
    SalesController* sales = nullptr;
};

}  // namespace

TEST_F(SectionPagesTest, SalesPagesAreTheRealListsAndOverview)
{
    openSales();
    const QList<platform::ui::ViewController*>& pages = sales->container()->pages();
    // Stops the test if a page is missing, because at(3) below would be out of range.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(qobject_cast<TransactionOverviewController*>(pages.at(0)));
    const QList<qint64> kinds = {TransactionTypeSalesQuote, TransactionTypeSalesInvoice, TransactionTypeSalesOrder};
    for (int index = 1; index < 4; ++index) {
        // Page 0 is the overview, so the kinds are offset by one: page 1 is checked against
        // kinds.at(0), the quote.
        auto* list = qobject_cast<TransactionListController*>(pages.at(index));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->transactionType(), kinds.at(index - 1));
        EXPECT_TRUE(list->isLoadedPage());
        EXPECT_EQ(firstPageRequests(kinds.at(index - 1)), 1);
    }
}

TEST_F(SectionPagesTest, SaveDeleteChangeOrTabNoticeReloadsTheRealListOfTheKind)
{
    using Trigger = std::function<void(SectionContainerController*)>;
    const auto invoice = testsupport::document(TransactionTypeSalesInvoice, 8);
    const QList<std::pair<const char*, Trigger>> triggers = {
        {"save", [&](SectionContainerController* c) { c->onSuccess(invoice, false, false, false); }},
        {"delete", [&](SectionContainerController* c) { c->shouldReloadPage(invoice, true); }},
        {"approval", [&](SectionContainerController* c) { c->transactionDetailDidChange(invoice); }},
        {"tab notice",
         [](SectionContainerController*) {
             // Goes through the shared centre and not through the container passed in, so this
             // case also covers the section listening for the notice.
             platform::NotificationCenter::defaultCenter().post(
                 kNavigateToOtherSalesTab, nullptr, {{NotificationKey::kObject, qint64(TransactionTypeSalesInvoice)}});
         }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        openSales();
        const int before = firstPageRequests(TransactionTypeSalesInvoice);
        trigger(sales->container());
        advance(2000);
        // Opening made one request, so the trigger brings the count to 2. The quote list staying
        // at 1 shows that an invoice change leaves it alone.
        EXPECT_EQ(firstPageRequests(TransactionTypeSalesInvoice), before + 1);
        EXPECT_EQ(firstPageRequests(TransactionTypeSalesQuote), 1);
        close();
        // Each pass opens a new section against the same record. Without clearing it, the second
        // pass would count two quote requests and fail the check for 1.
        pageCalls->lists.clear();
    }
}

TEST_F(SectionPagesTest, SideMenuReentryReloadsTheRealOverviewAndEveryList)
{
    openSales();
    const qsizetype overviews = pageCalls->overviews.size();
    // Covers the section with another screen, so the route has to come back to the same
    // SalesController and not merely stay on it.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    processEvents();

    Router::gotoSalesVC(navigationController());
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), sales);
    // openSales answered the first request, so the one held now was sent by the re-entry.
    ASSERT_EQ(flags->held.size(), 1);
    flags->answer({});
    advance(1000);
    EXPECT_GT(pageCalls->overviews.size(), overviews);
    for (qint64 kind : {TransactionTypeSalesQuote, TransactionTypeSalesInvoice, TransactionTypeSalesOrder})
        EXPECT_EQ(firstPageRequests(kind), 2) << kind;
}

TEST_F(SectionPagesTest, ExpenseSaveReloadsTheRealList)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(true, false));
    auto* expenses = new ExpensesController;
    expenses->setCanShowOverview(true);
    show(expenses, Container::Navigation);
    advance(1000);
    ASSERT_TRUE(qobject_cast<TransactionOverviewController*>(expenses->pages().first()));
    expenses->expensesAction();
    advance(1000);
    auto* list = qobject_cast<TransactionListController*>(expenses->pages().last());
    // The null check comes first, so a last page of another class fails the assertion instead of
    // being dereferenced.
    ASSERT_TRUE(list && list->isLoadedPage());
    ASSERT_EQ(firstPageRequests(TransactionTypeExpense), 1);

    // The counts run on without clearing: 1 from opening the list, 2 after the save, 3 after the
    // delete.
    expenses->onSuccess(testsupport::document(TransactionTypeExpense, 9), false, false, false);
    advance(1000);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), 2);
    expenses->shouldReloadPage(testsupport::document(TransactionTypeExpense, 9), true);
    advance(1000);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), 3);
}

// The line picker: paged search in titled sections, one list request at a time, the warehouse,
// expense mode, the tax look-up before a line goes back, and the rows of both kinds.
#include "support/records.h"
#include "support/screen_test.h"
#include "support/told_failure.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "lines_test_support.h"

#include "models/trans_item.h"
#include "models/trx_create_normal.h"
#include "platform/main_queue.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "models/enum_util.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "session/realm_util.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace linestest;
using platform::ui::IndexPath;

namespace {

// Drives the line picker through a fake view model that records its list and tax requests in a
// shared Calls object, so the test decides when each request is answered and with what. The
// fixture signs in an owner, presents the picker over a root controller and keeps what the
// completion hands back in `picked`. A test typically opens the picker, checks the recorded
// request, completes it by its index and then reads the sections, the labels or the next request.
// The calls to processEvents and advance let queued work and transitions finish before a check.
// The last two tests need no picker and load product cells directly.
struct Picked {
    int count = 0;
    std::shared_ptr<TransItem> item;
    std::shared_ptr<Warehouse> warehouse;
};

class LinePicker : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        // The steps build on each other: the secret, then the realm, then the signed-in user and
        // company. The root is shown last, so whatever a test presents on it already finds a
        // session.
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        root = new platform::ui::ViewController;
        show(root);
    }
    void TearDown() override
    {
        // The hooks are one shared object, and one test installs a lambda that refers to its own
        // local variable. Resetting them here keeps a later test from calling into a finished one.
        LinesHooks::shared() = LinesHooks();
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    // `setUp` runs before the picker is presented, because presenting it sends the first list
    // request; a warehouse or expense mode set later would miss that request. The fake takes
    // `calls` as it is at this moment, so a test that wants empty records for a second picker must
    // replace `calls` before it calls this.
    SelectProductListController* open(const std::function<void(SelectProductListController*)>& setUp = {})
    {
        picker = new SelectProductListController;
        picker->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
        picker->setCompletion([this](const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse) {
            // Hand-backs are counted rather than flagged, so a line handed back twice fails the
            // checks for exactly 1.
            picked.count += 1;
            picked.item = item;
            picked.warehouse = warehouse;
        });
        if (setUp)
            setUp(picker);
        root->presentViewController(picker, false);
        advance(platform::ui::Window::kTransitionMs);
        return picker;
    }

    // `call` is the position of the request in the order sent, not its page: after a new search,
    // request 2 may well ask for page 1. `totalPages` is what the picker measures its paging
    // against.
    void answerProducts(int call, const QList<std::shared_ptr<Product>>& list, int totalPages)
    {
        calls->products.at(call).completion(list, totalPages, std::nullopt);
        processEvents();
    }

    // keyClicks sends the characters one by one, so a text of two letters changes the field twice
    // and can start a request after the first.
    void type(const QString& text)
    {
        auto* field = find<QLineEdit>("searchTextfield");
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    platform::ui::TableView* table() { return find<platform::ui::TableView>("tableView"); }

    // Shared with the fake view model, so requests can be read and completed from the test while
    // the picker owns the model.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    platform::ui::ViewController* root = nullptr;
    SelectProductListController* picker = nullptr;
    Picked picked;
};

TEST_F(LinePicker, FirstPageOfSeveralAsksForTheSecondAtOnceAndLaterPagesOnlyAtTheEnd)
{
    open([](SelectProductListController* p) { p->setWarehouse(warehouse(2, "Toko Bandung")); });
    ASSERT_EQ(calls->products.size(), 1);
    EXPECT_EQ(calls->products[0].page, 1);
    EXPECT_EQ(calls->products[0].keyword, "");
    EXPECT_EQ(calls->products[0].warehouseID, 2);
    screenshot("transaction/lines/select_product_list-loading");

    // Ten rows and a total of 3 pages: the picker asks for page 2 without any scrolling.
    answerProducts(0, products({"apple", "Avocado", "banana", "Cabe", "Daun", "Es", "Gula", "Garam", "Madu", "Nanas"}), 3);
    ASSERT_EQ(calls->products.size(), 2);  // page 2 at once
    EXPECT_EQ(calls->products[1].page, 2);
    answerProducts(1, products({"Anchor", "Zaitun", "Beras", "Cuka", "Daging", "Emping", "Gandum", "Jahe", "Kopi", "Lada"}, 11), 3);
    EXPECT_EQ(calls->products.size(), 2);  // page 3 waits for the end of the list

    // Letters are grouped without regard to case, so apple and Avocado share A. Page 1 opens A, B,
    // C, D, E, G, M and N; page 2 adds Anchor as the third row of A and opens Z, J, K and L as
    // they come. The titles are therefore not sorted again, and the last is L, not Z.
    const auto& sections = picker->products();
    EXPECT_EQ(sections.titles().mid(0, 3), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(sections.rowCount(0), 3);  // apple, Avocado, and Anchor of page 2
    EXPECT_EQ(sections.at(IndexPath::forRow(2, 0))->name, "Anchor");
    EXPECT_EQ(sections.titles().last(), "L");  // a new letter of page 2 goes after all others
    screenshot("transaction/lines/select_product_list-content");

    // Stands in for scrolling to the end, the only thing that asks for page 3 here. With page 3 of
    // 3 answered, the table stops offering to load more.
    table()->triggerLoadMore();
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].page, 3);
    answerProducts(2, products({"Wortel"}, 30), 3);
    EXPECT_TRUE(picker->pagingState().isEndOfList());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
}

// A group's header is 40 points high, the height of its section: it covers none of the row under it.
TEST_F(LinePicker, GroupHeadersAreFortyPointsHighAboveTheirRows)
{
    open();
    answerProducts(0, products({"apple", "Avocado", "banana"}), 1);
    for (int section = 0; section < 2; ++section) {
        SCOPED_TRACE(section);
        auto* header = qobject_cast<HeaderDefaultViewUI*>(table()->headerViewForSection(section));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->lblTitle()->text(), section == 0 ? "A" : "B");
        EXPECT_EQ(header->height(), 40);
        // The row's rectangle is in content coordinates and the header's geometry in the table's
        // visible area, so the scroll offset is added. QRect::bottom() is the last pixel inside: a
        // header at 0 with height 40 ends at 39, and the row must start at 40.
        EXPECT_EQ(table()->rectForRowAtIndexPath(IndexPath::forRow(0, section)).top(),
                  header->geometry().bottom() + 1 + table()->contentOffset().y());
    }
}

// The pages bring 3, 0, 1 and 2 rows, 6 in all. Paging goes on past the short and the empty page
// and ends only when page 4 of 4 is in.
TEST_F(LinePicker, ShortAndEmptyPagesKeepTheListAndOnlyThePageTotalEndsPaging)
{
    open();
    answerProducts(0, products({"Kopi", "Teh", "Gula"}), 4);  // a short first page of four
    ASSERT_EQ(calls->products.size(), 2);
    EXPECT_FALSE(picker->pagingState().isEndOfList());
    // An empty page still counts as loaded: the rows stay, and the next load asks for page 3
    // instead of page 2 again.
    answerProducts(1, {}, 4);
    EXPECT_EQ(picker->products().itemCount(), 3);
    EXPECT_FALSE(picker->pagingState().isEndOfList());
    table()->triggerLoadMore();
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].page, 3);
    answerProducts(2, products({"Madu"}, 20), 4);
    table()->triggerLoadMore();
    ASSERT_EQ(calls->products.size(), 4);
    answerProducts(3, products({"Susu", "Roti"}, 30), 4);
    EXPECT_EQ(picker->products().itemCount(), 6);
    EXPECT_TRUE(picker->pagingState().isEndOfList());
    // After the last page a further load must send nothing, so the count stays at 4.
    table()->triggerLoadMore();
    EXPECT_EQ(calls->products.size(), 4);
}

TEST_F(LinePicker, TypingWhileARequestRunsAsksForTheNewTextFromPageOneAndDropsTheOldAnswer)
{
    open();
    answerProducts(0, products({"Kopi", "Teh"}), 1);
    type("a");
    ASSERT_EQ(calls->products.size(), 2);
    EXPECT_EQ(calls->products[1].keyword, "a");
    // The request for "a" is still open, so the new text only waits. It is sent once that request
    // is answered, as request 2 below.
    type("b");
    EXPECT_EQ(calls->products.size(), 2);  // one list request at a time
    EXPECT_EQ(find<QPushButton>("cancelButton")->width(), 80);

    // Completing the request for "a" frees the way for "ab". Its row Apel would have opened a
    // section A, but the sections stay K and T from the list before the search.
    answerProducts(1, products({"Apel"}), 1);
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].keyword, "ab");
    EXPECT_EQ(calls->products[2].page, 1);
    EXPECT_EQ(picker->products().titles(), (QStringList{"K", "T"}));  // the answer for "a" is not shown

    answerProducts(2, products({"Abon"}), 1);
    EXPECT_EQ(picker->products().titles(), QStringList{"A"});
    screenshot("transaction/lines/select_product_list-search");

    // Cancel asks for page 1 without a keyword, and that answer replaces the list.
    QTest::mouseClick(find<QPushButton>("cancelButton"), Qt::LeftButton);
    ASSERT_EQ(calls->products.size(), 4);
    EXPECT_EQ(calls->products[3].keyword, "");
    EXPECT_EQ(calls->products[3].page, 1);
    EXPECT_EQ(find<QLineEdit>("searchTextfield")->text(), "");
}

// A failed first page: the error view (or the no-connection view) over the empty list and,
// beside it, what the code tells: the retry alert, the no-connection banner or a toast.
TEST_F(LinePicker, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        // Each round gets fresh records, so index 0 is the first request of this round's picker
        // and a count of 2 means exactly one repeat.
        calls = std::make_shared<Calls>();
        open();
        ASSERT_EQ(calls->products.size(), 1);
        calls->products[0].completion({}, 0, platform::Error{QString(), c.code, QStringLiteral("Server error"), 0, {}});
        advance(platform::ui::Window::kTransitionMs);
        testsupport::expectToldThenAskAgain(picker, find<BaseScreenView>("mainView"), window(), c,
                                            QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(calls->products.size(), 2);
        // This round's picker leaves the root before the next round presents another one on it.
        picker->dismissViewController(false);
        advance(6000);
    }
}

TEST_F(LinePicker, AFailedPageIsShownAndItsRetryAsksForThatPageAgain)
{
    open();
    answerProducts(0, products({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}), 4);
    // Page 2 was asked for as soon as page 1 of 4 came in, so request 1 is the one that times out.
    // A failure must not move the page on: Retry asks for page 2 again, neither starting over at 1
    // nor skipping to 3.
    calls->products[1].completion({}, 0, platform::Error{QString(), -1001, QStringLiteral("The request timed out."), 0, {}});
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(picker->products().itemCount(), 10);  // the rows shown stay
    auto* alert = qobject_cast<platform::ui::AlertController*>(picker->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].page, 2);
}

TEST_F(LinePicker, ExpenseModeListsAccountsByCategoryAndHandsOneBackWithoutATaxRequest)
{
    open([](SelectProductListController* p) { p->setIsExpenses(true); });
    // Expense mode replaces the product request with an account request; it does not send both.
    EXPECT_TRUE(calls->products.isEmpty());
    ASSERT_EQ(calls->accounts.size(), 1);
    EXPECT_EQ(calls->accounts[0].type, AccountTypeExpense);
    EXPECT_EQ(calls->accounts[0].priority, AccountPriorityCOGSExpense);
    EXPECT_FALSE(find<QWidget>("warehouseView")->isVisible());
    EXPECT_FALSE(find<QWidget>("viewCreateProduct")->isVisible());
    calls->accounts[0].completion({account(1, "Listrik", "Utilities"), account(2, "Tiket", "Travel"),
                                   account(3, "Air", "Utilities")},
                                  1, std::nullopt);
    processEvents();
    // Accounts are grouped by the whole category name in order of first appearance, so Utilities
    // comes before Travel. Air joins Listrik in section 0 although Tiket lies between them in the
    // answer, which makes it row 1 of that section.
    EXPECT_EQ(picker->accounts().titles(), (QStringList{"Utilities", "Travel"}));
    EXPECT_EQ(picker->accounts().rowCount(0), 2);
    screenshot("transaction/lines/select_product_list-expenses");

    picker->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 0));
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(calls->taxes.isEmpty());
    ASSERT_EQ(picked.count, 1);
    EXPECT_EQ(picked.item->itemName, "Air");
    EXPECT_EQ(picked.warehouse, nullptr);
}

TEST_F(LinePicker, AProductWithATaxIsHandedBackAfterTheTaxAnswerAndOneWithoutAtOnce)
{
    open();
    answerProducts(0, {product(1, "Kopi"), product(2, "Teh", 5, true, 5)}, 1);
    // Kopi fills section 0 and Teh section 1, so this picks Teh, whose tax ID is 5.
    picker->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    ASSERT_EQ(calls->taxes.size(), 1);
    EXPECT_EQ(calls->taxes[0].taxID, 5);
    // Even after the time of a whole transition nothing may be handed back, because the tax
    // request is still open.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(picked.count, 0);
    calls->taxes[0].completion(testsupport::tax(5, "PPN", 11), std::nullopt);
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(picked.count, 1);
    // The name comes from the tax answer, and the picker has closed itself by the time the line is
    // out.
    EXPECT_EQ(picked.item->tax->name, "PPN");
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(LinePicker, AFailedOrNamelessTaxAnswerHandsTheLineBackWithItsOwnTax)
{
    for (const bool fails : {true, false}) {
        // Both rounds share one fixture, so the count and the records are cleared before a new
        // picker opens.
        picked = {};
        calls = std::make_shared<Calls>();
        open();
        answerProducts(0, {product(2, "Teh", 5, true, 5)}, 1);
        picker->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
        ASSERT_EQ(calls->taxes.size(), 1);
        if (fails)
            calls->taxes[0].completion(nullptr, platform::Error{QString(), 500, QStringLiteral("Server error"), 500, {}});
        else
            calls->taxes[0].completion(testsupport::tax(5, "", 11), std::nullopt);
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_EQ(picked.count, 1) << fails;
        // In both rounds the line keeps the product's own tax: ID 5 without a name. A look-up that
        // brings nothing usable must not hold the line back or strip its tax.
        EXPECT_EQ(picked.item->tax->ID, 5) << fails;
        EXPECT_TRUE(picked.item->tax->name.isEmpty()) << fails;
    }
}

TEST_F(LinePicker, ChoosingNoWarehouseShowsUnassignedSearchesWithoutOneAndHandsNoneBack)
{
    // Starts at -1, so the check for 1 below shows that the hook ran and was given the ID of the
    // warehouse set on opening.
    qint64 preselected = -1;
    LinesHooks::shared().warehousePicker = [&preselected](auto*, qint64 selectedID, const QString& noneText,
                                                  LinesHooks::WarehouseAnswer answer) {
        preselected = selectedID;
        EXPECT_EQ(noneText, "Unassigned");
        // A null answer means that no warehouse was chosen, and it comes back at once, within the
        // click.
        answer(nullptr);
    };
    open([](SelectProductListController* p) { p->setWarehouse(warehouse(1, "Gudang Utama")); });
    answerProducts(0, {product(1, "Kopi")}, 1);
    EXPECT_EQ(find<LKLabel>("warehouseValueLabel")->text(), "Gudang Utama");
    QTest::mouseClick(find<QWidget>("warehouseView"), Qt::LeftButton);
    advance(0);
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(find<LKLabel>("warehouseValueLabel")->text(), "Unassigned");
    ASSERT_EQ(calls->products.size(), 2);
    // No warehouse travels as ID 0 in the request, and the change alone is enough to load the list
    // again.
    EXPECT_EQ(calls->products[1].warehouseID, 0);
    answerProducts(1, {product(1, "Kopi")}, 1);
    picker->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(picked.count, 1);
    // The warehouse given on opening must not return once it has been deselected.
    EXPECT_EQ(picked.warehouse, nullptr);
}

TEST_F(LinePicker, AQuoteHidesTheWarehouseRowAndACreatedProductGoesBackWithoutATaxRequest)
{
    // The created product carries tax ID 4, yet the line goes back without a look-up, unlike a
    // product picked from the list. The tax then holds just that ID.
    LinesHooks::shared().productCreator = [](auto*, LinesHooks::ProductAnswer created) { created(product(9, "Baru", 0, false, 4)); };
    open([](SelectProductListController* p) { p->setVariantType(TransactionVariantTypeQuote); });
    EXPECT_FALSE(find<QWidget>("warehouseView")->isVisible());
    QTest::mouseClick(find<QWidget>("viewCreateProduct"), Qt::LeftButton);
    advance(0);
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(calls->taxes.isEmpty());
    ASSERT_EQ(picked.count, 1);
    EXPECT_EQ(picked.item->itemName, "Baru");
    EXPECT_EQ(picked.item->tax->ID, 4);
}

TEST_F(LinePicker, TheRouterOpensItForAnExpenseDraftAndCloseHandsNothingBack)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeExpense;
    // This test builds the picker through initForDraft instead of open(), so it has to set the
    // view model itself before presenting. The draft's type alone switches to expense mode, which
    // the account request shows.
    picker = SelectProductListController::initForDraft(draft, [this](const auto& item, const auto&) {
        picked.count += 1;
        picked.item = item;
    });
    picker->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
    root->presentViewController(picker, false);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(calls->accounts.size(), 1);
    QTest::mouseClick(find<QPushButton>("closeButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(picked.count, 0);
}

// --- The rows ---

struct StockCase {
    double quantity;
    bool tracked;
    qint64 variant;
    bool outOfStock;
};

TEST_F(LinePicker, TheProductRowIsOutOfStockOnlyForATrackedNegativeStockOutsideQuotes)
{
    // A stock of 0 still reads "Stock"; it takes less than 0. At -1 a tracked product is out of
    // stock for variants 0 and 1 but not for 2, and an untracked one is not even at -5.
    const StockCase cases[] = {
        {0, true, 0, false}, {-1, true, 0, true}, {-1, true, 1, true}, {-1, true, 2, false}, {-5, false, 0, false},
    };
    for (const StockCase& c : cases) {
        auto* cell = ProductListItemTableCell::create<ProductListItemTableCell>();
        // The variant goes in before the product, since loading decides the title that is read
        // next.
        cell->setVariantType(c.variant);
        cell->loadProduct(*product(1, "Kopi", c.quantity, c.tracked), true);
        EXPECT_EQ(cell->stockTitleLabel()->text(), c.outOfStock ? "Out of Stock" : "Stock") << c.quantity << c.variant;
        // The cell was never placed in a table or window, so the test deletes it itself.
        delete cell;
    }
}

TEST_F(LinePicker, TheProductRowHidesWhatTheUserMayNotReadAndTheDividerWithoutACode)
{
    auto* cell = ProductListItemTableCell::create<ProductListItemTableCell>();
    auto p = product(1, "Kopi", -2);
    p->code.clear();
    cell->loadProduct(*p, false);
    EXPECT_TRUE(cell->lineHorizontalView()->isHidden());
    EXPECT_TRUE(cell->lineBottomView()->isHidden());
    EXPECT_EQ(cell->buyingValueLabel()->text(), "Rp. 10.000,00");
    EXPECT_EQ(cell->stockValueLabel()->text(), "-2 Pcs");

    // The same cell is loaded again for a user with fewer rights, so the buying price and stock
    // written for the owner must be emptied, not merely left unset. The selling price stays
    // readable.
    testsupport::signInAs({"sales"}, testsupport::companyWith(false, true));
    cell->loadProduct(*p, true);
    EXPECT_TRUE(cell->buyingTitleLabel()->text().isEmpty());
    EXPECT_TRUE(cell->buyingValueLabel()->text().isEmpty());
    EXPECT_TRUE(cell->stockTitleLabel()->text().isEmpty());
    EXPECT_TRUE(cell->stockValueLabel()->text().isEmpty());
    EXPECT_EQ(cell->sellingValueLabel()->text(), "Rp. 15.000,00");
    delete cell;
}

}  // namespace

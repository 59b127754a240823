// The view-based products section: the product tab's letter sections, pages and end line, the
// prices and stock by role, the search with its own list (a late answer never lands in the other
// mode), the empty, no-result and no-connection states (the panel goes as soon as the retry
// starts), a failed page asked for again; the warehouse tab by role and company, its cap of a
// hundred and its rows opening the real warehouse detail; the create button only with the create
// right, opening the real create screen; a created product opening its detail and reloading.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/table_view.h"
#include "product_section_fakes.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "support/told_failure.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_cell.h"
#include "view_screens/products/cells/warehouse_cell.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/product_view.h"
#include "view_screens/products/product_view_controller.h"
#include "view_screens/products/warehouse_detail_view_controller.h"
#include "view_screens/products/warehouse_table_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using productsection::Calls;
using productsection::FakeProducts;
using Products = ProductViewController::Products;
using Warehouses = ProductViewController::Warehouses;

namespace {

using productsection::product;

// Names count from 1 and IDs from firstID, so page(3, "Cabai Rawit", 30) gives "Cabai Rawit 1" to
// "Cabai Rawit 3" with IDs 30 to 32. Give a later page its own firstID to keep its IDs apart from
// those of the earlier ones.
Products page(int count, const QString& prefix, int firstID = 1)
{
    Products products;
    for (int i = 0; i < count; ++i)
        products << product(firstID + i, QStringLiteral("%1 %2").arg(prefix).arg(i + 1));
    return products;
}

// IDs and names both count from 1, so the row at index 1 is "Gudang 2" with ID 2.
Warehouses warehouses(int count)
{
    Warehouses list;
    for (int i = 0; i < count; ++i)
        list << productsection::warehouse(i + 1, QStringLiteral("Gudang %1").arg(i + 1));
    return list;
}

// Runs the real section over the fake view model. A test opens the section, finds its requests in
// calls, answers or fails them through the helpers, and then looks at the views or at the
// controller's lists.
class ProductViewSectionTest : public testsupport::ScreenTest {
protected:
    ProductViewController* open(const QStringList& roles = {"owner"}, bool warehouseFeature = true)
    {
        testsupport::signInAs(roles, testsupport::companyWith(false, warehouseFeature));
        section = new ProductViewController;
        // Must be set before the section is shown, because showing it already sends the first
        // requests. The maker reads the calls member when it runs, so a test that wants a fresh
        // record replaces calls before it calls open.
        section->setViewModelMaker([this] { return std::make_unique<FakeProducts>(calls); });
        // The navigation container gives the section a stack, which top() and the tests of detail
        // and create screens rely on.
        show(section.data(), Container::Navigation);
        processEvents();
        return section;
    }
    ProductView* view() const { return section->mView(); }
    ProductTableView* list() const { return view()->productView(); }
    TableView* table() const { return list()->tableView(); }
    // Answers the newest request by default, or the one at the given index. Passing std::nullopt
    // sends neither a list nor an error, which is a case of its own and not the same as an empty
    // list.
    void answer(const std::optional<Products>& products, int call = -1)
    {
        Calls::Page& request = call < 0 ? calls->pages.last() : calls->pages[call];
        request.completion(products, std::nullopt);
        processEvents();
    }
    // Completes a page request with an error and no list. The code decides which failure view the
    // section shows.
    void fail(int code, int call = -1)
    {
        Calls::Page& request = call < 0 ? calls->pages.last() : calls->pages[call];
        request.completion(std::nullopt, productsection::failure(code));
        processEvents();
    }
    // Completes the newest warehouse request and needs at least one to have been sent.
    void answerWarehouses(const Warehouses& rows)
    {
        calls->warehouseAnswers.last()(rows, std::nullopt);
        processEvents();
    }
    ProductCell* cellAt(int section, int row)
    {
        return qobject_cast<ProductCell*>(table()->cellForRowAtIndexPath(IndexPath{section, row}));
    }
    // Flattens the letter groups in section order. It reads the controller's groups and not the
    // table's cells, so rows outside the visible area count too.
    QStringList shownNames() const
    {
        QStringList names;
        for (const Products& group : section->perAlphabet())
            for (const auto& p : group)
                names << p->name;
        return names;
    }
    // False for a table without sections, which has no last footer to look at. Otherwise the last
    // section's footer must both exist and be visible.
    bool endLineShown()
    {
        const int last = table()->numberOfSections() - 1;
        if (last < 0)
            return false;
        processEvents();
        QWidget* footer = table()->footerViewForSection(last);
        return footer && footer->isVisible();
    }
    // A screen that has no empty view at all counts as not showing a panel.
    bool panelShown(BaseScreenView* screen) const { return screen->emptyView() && screen->emptyView()->isVisible(); }
    void loadMore()
    {
        list()->scrollView()->triggerLoadMore();
        processEvents();
    }
    // Types at the end of whatever the field holds, so clear it first when a new keyword is
    // wanted.
    void type(const QString& text)
    {
        list()->txtSearch()->setFocus();
        QTest::keyClicks(list()->txtSearch(), text);
    }
    void turnToTab(int index)
    {
        view()->tabBar()->buttons().at(index)->click();
        // The pager scrolls to the page over this time, so checks made earlier could still see the
        // page being left.
        advance(ProductView::kPagerScrollMs);
        processEvents();
    }
    platform::ui::ViewController* top() const { return section->navigationController()->topViewController(); }

    // Held by the fixture as well as by the fake, so stored completions can still be called after
    // the section is closed.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QPointer<ProductViewController> section;
};

TEST_F(ProductViewSectionTest, PagesOfTenInLetterSectionsUntilAShortPageEndsTheList)
{
    open();
    // Opening alone sends one request for page 1 without a keyword; the owner's warehouse request
    // is recorded in another list.
    ASSERT_EQ(calls->pages.size(), 1);
    EXPECT_EQ(calls->pages[0].page, 1);
    EXPECT_TRUE(calls->pages[0].keyword.isEmpty());
    EXPECT_EQ(testsupport::analyticsEventsNamed("Product Tab"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Product List"), 1);
    EXPECT_EQ(platform::UserDefaults::standard().stringForKey(kUserDefaultSelectedMenu), "Products");

    // A digit sorts before letters; a lower-case and an upper-case A share their section.
    Products first{product(1, "7 Up Kaleng"), product(2, "apel Malang"), product(3, "Alpukat Mentega")};
    // Brings the page to 3 + 7 = 10 products, a full page. The list therefore cannot be taken as
    // finished yet, and the load-more further down has something to ask for.
    first << page(7, "Beras Pandan", 10);
    // Set before the answer is given. These indexes follow the order of the answer: 1 is "apel
    // Malang", 2 is "Alpukat Mentega" and 3 is the first "Beras Pandan".
    first[1]->isBundle = true;
    first[2]->isArchive = true;
    first[3]->quantity = -1;
    answer(first);
    EXPECT_EQ(section->alphabets(), QStringList({"7", "A", "B"}));
    EXPECT_EQ(section->perAlphabet().at(1).at(0)->name, "apel Malang");
    EXPECT_EQ(section->perAlphabet().at(1).at(1)->name, "Alpukat Mentega");
    EXPECT_FALSE(endLineShown());
    // The sections are 7, A and B, so section 1, row 0 is "apel Malang", the bundle.
    ProductCell* apple = cellAt(1, 0);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->lblBuyingPrice()->text(), platform::localized("Product-BuyingPrice") + ": 9.000");
    EXPECT_EQ(apple->lblSellingPrice()->text(), platform::localized("Product-SellingPrice") + ": 15.000");
    EXPECT_EQ(apple->lblStock()->text(), first[1]->formattedQuantity());
    EXPECT_EQ(apple->lblStockTitle()->text(), platform::localized("Product-Stock"));
    EXPECT_EQ(apple->widthBundleStock(), NewProductCell::kBundleWidth);
    EXPECT_EQ(cellAt(1, 1)->lblStock()->text(), platform::localized("Product-Archive"));
    EXPECT_EQ(cellAt(1, 1)->lblStock()->palette().color(QPalette::WindowText), UIColorExt::orangeRedColor());
    // Section 2, row 0 is the product whose quantity was set to -1, which is why its caption
    // differs from the one of the apple row.
    EXPECT_EQ(cellAt(2, 0)->lblStockTitle()->text(), platform::localized("Product-OutOfStock"));
    screenshot("products/product_section-content");

    // A tapped row logs and opens the product's detail.
    section->productTableViewDidSelectAtIndexPath(list(), IndexPath{0, 0});
    EXPECT_EQ(testsupport::analyticsEventsNamed("DETAIL_PRODUCT"), 1);
    auto* detail = qobject_cast<ProductDetailViewController*>(top());
    ASSERT_NE(detail, nullptr);
    // Popped without animation, so that the list is on top again before more is loaded.
    section->navigationController()->popViewController(false);
    processEvents();

    loadMore();
    ASSERT_EQ(calls->pages.size(), 2);
    EXPECT_EQ(calls->pages[1].page, 2);
    // Three products are fewer than a page of ten, so this answer ends the list: 10 + 3 = 13 names
    // and the end line.
    answer(page(3, "Cabai Rawit", 30));
    EXPECT_EQ(shownNames().size(), 13);
    EXPECT_TRUE(list()->hasReachedEndOfPage());
    EXPECT_TRUE(endLineShown());
    list()->scrollView()->verticalScrollBar()->setValue(list()->scrollView()->verticalScrollBar()->maximum());
    processEvents();
    screenshot("products/product_section-end_of_list");
    // Called on the controller directly, past the scroll view, so the check shows that the
    // controller itself refuses to ask after the last page.
    section->scrollScreenShouldLoadMore(list());
    EXPECT_EQ(calls->pages.size(), 2) << "after the end nothing is asked";
}

TEST_F(ProductViewSectionTest, PricesStockTabsAndTheCreateButtonFollowTheRoles)
{
    struct Case {
        QStringList roles;
        bool warehouseFeature;
        bool buyingPrice;
        bool stock;
        bool createButton;
        QStringList tabs;
        QString picture;
    };
    const QString productTab = platform::localized("Product-Product").toUpper();
    const QString warehouseTab = platform::localized("Product-Warehouse").toUpper();
    // Sales may create but sees neither buying price nor stock, while the accountant sees both but
    // may not create, so these rights are tested apart. The last case keeps the owner's rights and
    // takes the feature from the company, which alone removes the warehouse tab.
    const QList<Case> cases = {
        {{"owner"}, true, true, true, true, {productTab, warehouseTab}, "create_button"},
        {{"sales"}, true, false, false, true, {productTab, warehouseTab}, "sales_user"},
        {{"accountant"}, true, true, true, false, {productTab, warehouseTab}, "no_create_button"},
        {{"owner"}, false, true, true, true, {productTab}, "no_warehouse_feature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.roles.join(",") + (c.warehouseFeature ? " warehouses" : "")).toStdString());
        // A fresh record for each case, so that its request counts start from zero.
        calls = std::make_shared<Calls>();
        // Logged events add up over the loop, so the check below compares the difference and not
        // the total.
        const int listedBefore = testsupport::analyticsEventsNamed("Warehouse List");
        open(c.roles, c.warehouseFeature);
        QStringList tabs;
        for (qint64 i = 0; i < view()->numberOfItemsAtLKTabBarView(view()->tabBar()); ++i)
            tabs << view()->titleOfItemAtIndex(view()->tabBar(), i);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(view()->pagerView()->numberOfItems(), c.tabs.size());
        // The warehouses are asked for as soon as the section opens, before anyone turns to their
        // tab, and not at all when there is no such tab.
        EXPECT_EQ(calls->warehousePages.size(), c.tabs.size() == 2 ? 1 : 0);
        EXPECT_EQ(testsupport::analyticsEventsNamed("Warehouse List") - listedBefore, c.tabs.size() == 2 ? 1 : 0);
        EXPECT_EQ(view()->btnAction()->isVisible(), c.createButton);
        answer(page(4, "Kopi Arabika"));
        ProductCell* row = cellAt(0, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->lblBuyingPrice()->text().isEmpty(), !c.buyingPrice);
        EXPECT_EQ(row->lblStock()->text().isEmpty(), !c.stock);
        EXPECT_EQ(row->lblStockTitle()->isVisible(), c.stock);
        screenshot("products/product_section-" + c.picture);
        close();
    }
}

TEST_F(ProductViewSectionTest, TheTabStripIsFiftyPointsHighAndNoneWhenHidden)
{
    open({"owner"}, true);
    EXPECT_EQ(view()->tabBar()->height(), 50);
    // Starts by hiding and goes through the change twice, so a height lost by the first hide or
    // doubled by a later show would be noticed.
    for (const bool shown : {false, true, false, true}) {
        view()->setTabBarVisible(shown);
        processEvents();
        EXPECT_EQ(view()->tabBar()->height(), shown ? 50 : 0) << shown;
        // The pager takes what the strip leaves, down to the view's bottom.
        EXPECT_EQ(view()->pagerView()->geometry().top(), shown ? 50 : 0) << shown;
        // QRect::bottom() is top + height - 1, so a pager reaching the end of a view 600 high has
        // its bottom at 599.
        EXPECT_EQ(view()->pagerView()->geometry().bottom(), view()->height() - 1) << shown;
    }
}

TEST_F(ProductViewSectionTest, ASearchKeepsItsOwnListAndALateAnswerNeverLandsInTheOther)
{
    open();
    // An empty list is a valid answer and brings up the list's own empty panel. The failure panels
    // tested elsewhere belong to the whole section view.
    answer(Products());
    EXPECT_TRUE(panelShown(list()));
    EXPECT_EQ(list()->emptyView()->textLabel()->text(), platform::localized("EmptyTitle-General"));
    screenshot("products/product_section-empty");
    section->scrollScreenShouldRefresh(list());
    EXPECT_FALSE(panelShown(list())) << "the empty panel goes as soon as the refresh starts";
    ASSERT_EQ(calls->pages.size(), 2);
    // A full page, so the plain list has not reached its end; that is checked again after the
    // search is cancelled.
    answer(page(10, "Kopi Arabika"));

    type("zz");
    advance(999);
    EXPECT_EQ(calls->pages.size(), 2) << "the keyword waits a second after the last key";
    advance(1);
    ASSERT_EQ(calls->pages.size(), 3);
    EXPECT_EQ(calls->pages[2].keyword, "zz");
    EXPECT_EQ(calls->pages[2].page, 1);
    EXPECT_TRUE(section->isSearching());
    answer(Products());
    EXPECT_TRUE(panelShown(list()));
    screenshot("products/product_section-no_result");

    // A search with rows, then one more page of it.
    list()->txtSearch()->clear();
    type("teh");
    // Clearing and retyping lead to one request in all: the count goes from 3 to 4, with no extra
    // search for the emptied field.
    advance(1000);
    ASSERT_EQ(calls->pages.size(), 4);
    // Ten rows again, since a short page would end the search list and the next load-more would
    // send nothing.
    answer(page(10, "Teh Melati", 50));
    EXPECT_FALSE(panelShown(list()));
    EXPECT_EQ(shownNames().first(), "Teh Melati 1");
    screenshot("products/product_section-search");

    // The search is cancelled while its next page is out: the full list shows as it was and the
    // late page leaves it alone.
    loadMore();
    ASSERT_EQ(calls->pages.size(), 5);
    EXPECT_EQ(calls->pages[4].keyword, "teh");
    EXPECT_EQ(calls->pages[4].page, 2);
    // Request 4, page 2 of "teh", is still unanswered when the search ends. Its completion then
    // arrives in the plain mode.
    list()->btnCancelDidClick();
    processEvents();
    EXPECT_FALSE(section->isSearching());
    EXPECT_FALSE(list()->hasReachedEndOfPage());
    answer(page(3, "Teh Late", 70));
    // Holds only if every shown name contains "Kopi". The size check after it is needed too,
    // because an empty list would pass this one.
    EXPECT_EQ(shownNames(), shownNames().filter("Kopi"));
    EXPECT_EQ(shownNames().size(), 10);
    // The ten rows of the first search page plus the three late ones.
    EXPECT_EQ(section->searchingList().size(), 13) << "the answer still joins its own list";
    EXPECT_EQ(calls->pages.size(), 5) << "ending a search asks nothing";
}

TEST_F(ProductViewSectionTest, AFailedPageIsAskedForAgainAndTheNoConnectionPanelGoesWithTheRetry)
{
    // Without the warehouse feature no warehouse request is sent, so the panels in this test come
    // from the product page alone.
    open({"owner"}, false);
    fail(-1009);
    ASSERT_TRUE(panelShown(view())) << "the panel covers the whole section";
    screenshot("products/product_section-no_connection");
    auto* tryAgain = view()->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    // Lets work queued by the click run without moving the clock, so the request must go out at
    // once.
    advance(0);
    ASSERT_EQ(calls->pages.size(), 2);
    EXPECT_EQ(calls->pages[1].page, 1);
    EXPECT_FALSE(panelShown(view())) << "the panel goes as soon as the retry starts";

    // A first page that fails otherwise shows the error view with Retry, never the empty state.
    fail(500);
    ASSERT_NE(view()->findChild<QWidget*>(QStringLiteral("errorView")), nullptr);
    section->scrollScreenShouldRefresh(list());
    answer(page(10, "Kopi Arabika"));
    EXPECT_FALSE(panelShown(view()));

    // A later page that fails keeps the rows and is asked for again by the next load-more.
    loadMore();
    EXPECT_EQ(calls->pages.last().page, 2);
    fail(500);
    // The failure must neither clear the rows nor move the page number on; otherwise the next
    // load-more would skip to page 3 and leave a gap.
    EXPECT_EQ(shownNames().size(), 10);
    loadMore();
    EXPECT_EQ(calls->pages.last().page, 2) << "the failed page is asked for again";
    // Sends no list and no error. If this were taken for an empty page, the list would end here
    // and the following load-more would not ask for page 2 again.
    answer(std::nullopt);
    EXPECT_EQ(shownNames().size(), 10) << "an answer without its list is a failure, not an empty page";
    loadMore();
    EXPECT_EQ(calls->pages.last().page, 2);
}

// The error view of a failed first page lies over the list, where the user sees its Retry.
// A failed first page: the no-connection view, or the error view over the empty list with the
// retry alert for a time-out or a toast beside it. Each asks for the page again.
TEST_F(ProductViewSectionTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    // Each failure gets its own record and its own section, so nothing told for one code can
    // satisfy the check for the next.
    for (const testsupport::ToldFailure& c : testsupport::viewFormFailures()) {
        SCOPED_TRACE(c.code);
        calls = std::make_shared<Calls>();
        open({"owner"}, false);
        fail(c.code);
        testsupport::expectToldThenAskAgain(section, view(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        // One request from opening and one from asking again, whichever way that failure offers
        // it.
        EXPECT_EQ(calls->pages.size(), 2);
        close();
        advance(6000);
    }
}

TEST_F(ProductViewSectionTest, TheErrorViewOfAFailedFirstPageLiesOverTheList)
{
    open({"owner"}, false);
    fail(500);
    auto* errorView = view()->findChild<QWidget*>(QStringLiteral("errorView"));
    ASSERT_NE(errorView, nullptr);
    EXPECT_TRUE(errorView->isVisible());
    auto* retry = errorView->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(retry, nullptr);
    // The centre of the button in window coordinates, where a user would press it.
    const QPoint middle = retry->mapTo(window(), retry->rect().center());
    QWidget* top = window()->childAt(middle);
    // childAt returns the topmost visible widget at that point, so anything lying over the error
    // view would be found instead. A child of the button, such as its label, also counts as the
    // button.
    EXPECT_TRUE(top == retry || retry->isAncestorOf(top))
        << "found " << (top ? top->metaObject()->className() : "nothing") << " over Retry";
    screenshot("products/product_section-first_page_failed");
    QTest::mouseClick(retry, Qt::LeftButton);
    advance(0);
    EXPECT_EQ(calls->pages.size(), 2);
}

TEST_F(ProductViewSectionTest, TheWarehouseTabListsAHundredAndItsRowsOpenTheDetailWithTheRight)
{
    open();
    answer(page(3, "Kopi Arabika"));
    ASSERT_EQ(calls->warehousePages, QList<qint64>({1}));
    WarehouseTableView* warehousesPage = view()->warehouseView();
    // More rows than are kept: of 120 answered, the controller holds 100, and the table shows the
    // same number.
    answerWarehouses(warehouses(120));
    EXPECT_EQ(section->warehouses().size(), ProductViewController::kWarehousePageSize);
    EXPECT_EQ(warehousesPage->tableView()->numberOfRowsInSection(0), 100);

    turnToTab(1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("WAREHOUSE_TAB_PRODUCT"), 1);
    EXPECT_EQ(view()->pagerView()->currentItemIndex(), 1);
    EXPECT_FALSE(view()->btnAction()->isVisible()) << "the create button stays on the product page";
    // Row 1 is the second warehouse, "Gudang 2", since the helper numbers them from 1.
    auto* row = qobject_cast<WarehouseCell*>(warehousesPage->tableView()->cellForRowAtIndexPath(IndexPath{0, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lblName()->text(), "Gudang 2");
    EXPECT_EQ(row->lblAddress()->text(), "Jl. Gudang 2, Bekasi");
    EXPECT_EQ(row->lblName()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    screenshot("products/product_section-warehouses");

    warehousesPage->didSelectRowAtIndexPath(warehousesPage->tableView(), IndexPath{0, 1});
    processEvents();
    EXPECT_EQ(testsupport::analyticsEventsNamed("WAREHOUSE_DETAIL"), 1);
    auto* detail = qobject_cast<WarehouseDetailViewController*>(top());
    ASSERT_NE(detail, nullptr);
    // Compares addresses: the detail has to work on the very object in the section's list, not on
    // an equal copy.
    EXPECT_EQ(detail->warehouse().get(), section->warehouses().at(1).get());
    // The request turns up in the same record, so the detail uses a view model made by the
    // section's maker.
    ASSERT_EQ(calls->details.size(), 1) << "the detail asks through the section's requests";
    section->navigationController()->popViewController(false);
    processEvents();

    // Pull to refresh asks for page 1 again; the spinner stops with the answer.
    warehousesPage->tableView()->triggerPullToRefresh();
    ASSERT_EQ(calls->warehousePages, QList<qint64>({1, 1}));
    // The two new rows replace the hundred old ones. If they were appended, the size would be 102
    // or stay at the cap.
    answerWarehouses(warehouses(2));
    EXPECT_FALSE(warehousesPage->tableView()->pullToRefreshControl()->isLoading());
    EXPECT_EQ(section->warehouses().size(), 2);

    // A swipe back to the products brings the button back without logging.
    view()->pagerView()->scrollToItemAtIndex(0, 0);
    advance(0);
    // The page was changed through the pager and no tab was clicked, so both the button and the
    // selected tab have to follow the pager.
    EXPECT_TRUE(view()->btnAction()->isVisible());
    EXPECT_EQ(view()->tabBar()->selectedIndex(), 0);
}

TEST_F(ProductViewSectionTest, WithoutTheDetailRightWarehouseRowsAreGreyAndOpenNothing)
{
    // Sales sees the warehouse tab but lacks the right to open a warehouse, so the rows are listed
    // without the blue name that the owner gets.
    open({"sales"});
    answer(page(3, "Kopi Arabika"));
    answerWarehouses(warehouses(2));
    turnToTab(1);
    WarehouseTableView* warehousesPage = view()->warehouseView();
    auto* row = qobject_cast<WarehouseCell*>(warehousesPage->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_NE(row, nullptr);
    // The platform's dark grey.
    EXPECT_EQ(row->lblName()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
    screenshot("products/product_section-warehouses_read_only");
    // The tap is still delivered to the list. Refusing it has to leave the section on top of the
    // stack, log nothing and send no detail request.
    warehousesPage->didSelectRowAtIndexPath(warehousesPage->tableView(), IndexPath{0, 0});
    processEvents();
    EXPECT_EQ(top(), section.data());
    EXPECT_EQ(testsupport::analyticsEventsNamed("WAREHOUSE_DETAIL"), 0);
    EXPECT_TRUE(calls->details.isEmpty());
}

TEST_F(ProductViewSectionTest, AnEmptyOrFailedWarehouseListShowsItsPanel)
{
    open();
    answer(page(3, "Kopi Arabika"));
    turnToTab(1);
    // An empty list shows the panel of the warehouse page only, unlike the lost connection below,
    // whose panel lies on the section's view.
    answerWarehouses({});
    EXPECT_TRUE(panelShown(view()->warehouseView()));
    screenshot("products/product_section-warehouses_empty");
    view()->warehouseView()->tableView()->triggerPullToRefresh();
    // Fails the second request, the one sent by the pull. The retry then makes the third.
    calls->warehouseAnswers.last()(std::nullopt, productsection::failure(-1009));
    processEvents();
    ASSERT_TRUE(panelShown(view()));
    auto* tryAgain = view()->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    EXPECT_EQ(calls->warehousePages.size(), 3);
    EXPECT_FALSE(panelShown(view()));
}

TEST_F(ProductViewSectionTest, TheCreateButtonOpensTheCreateScreenAndACreatedProductOpensAndReloads)
{
    open();
    answer(page(10, "Kopi Arabika"));
    type("kopi");
    advance(1000);
    answer(page(2, "Kopi Luwak", 40));
    // The test starts from a running search on purpose, so that creating a product has a search to
    // end.
    ASSERT_TRUE(section->isSearching());

    QTest::mouseClick(view()->btnAction(), Qt::LeftButton, {}, view()->btnAction()->rect().center());
    processEvents();
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_PRODUCT"), 1);
    auto* form = qobject_cast<ProductCreateViewController*>(top());
    ASSERT_NE(form, nullptr);
    // Leaves the form without creating anything, so the product reported below is the only one.
    section->navigationController()->popViewController(false);
    processEvents();

    // Taken just before the product is reported, so the counts below cover only what that report
    // and the later change cause.
    const qsizetype before = calls->pages.size();
    // Reports the product directly, without filling in the form.
    section->onSuccessfullyCreatedProduct(product(77, "Kopi Toraja"));
    processEvents();
    EXPECT_EQ(testsupport::lastBannerText(section->arrNotification()), platform::localized("Product-Created"));
    EXPECT_FALSE(section->isSearching());
    EXPECT_TRUE(list()->txtSearch()->text().isEmpty());
    // Waits out the whole keyword delay. Emptying the field could otherwise have left a search due
    // that an earlier check would miss.
    advance(1000);
    ASSERT_EQ(calls->pages.size(), before + 1) << "no search is started by emptying the field";
    EXPECT_EQ(calls->pages.last().page, 1);
    EXPECT_TRUE(calls->pages.last().keyword.isEmpty());
    auto* detail = qobject_cast<ProductDetailViewController*>(top());
    ASSERT_NE(detail, nullptr);

    // A product changed in its detail reloads the full list from page 1.
    section->navigationController()->popViewController(false);
    processEvents();
    // Must reload from page 1, since a changed name or stock can affect a row on any page already
    // loaded.
    section->onProductDetailChanged();
    EXPECT_EQ(calls->pages.size(), before + 2);
    EXPECT_EQ(calls->pages.last().page, 1);
}

// The fixture still holds the completions after the section has closed, as when the network
// answers late. They must notice that their section is gone before touching it.
TEST_F(ProductViewSectionTest, AnswersAfterTheSectionIsGoneDoNothing)
{
    open();
    close();
    ASSERT_FALSE(calls->pages.isEmpty());
    answer(page(3, "Kopi Arabika"));
    calls->warehouseAnswers.last()(warehouses(2), std::nullopt);
    processEvents();
    // Getting here is the whole check: a completion that still used the closed section could crash
    // before this line.
    SUCCEED();
}

}  // namespace

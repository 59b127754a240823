// The view-based product detail: its tabs by the user's rights, the info page's placeholders and
// rows by right and product, the More list by what the product allows, the documents page (rows,
// empty), the no-connection panel gone once a retry starts, a failed delete retried as a delete,
// the price pop-up, the stock and bundle screens, and a saved edit in the real product form
// reloading the detail.
#include "support/screen_test.h"

#include "../../screens/product/product_detail_fakes.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_notification_view.h"
#include "components/lk_label.h"
#include "components/lk_tab_bar_view.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "support/held_product_requests.h"
#include "support/records.h"
#include "support/test_support.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_bundle_info_cell.h"
#include "view_screens/products/cells/product_stock_info_cell.h"
#include "view_screens/products/cells/product_transaction_cell.h"
#include "view_screens/products/product_bundle_info_view_controller.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_detail_info_header.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_detail_transaction_view.h"
#include "view_screens/products/product_detail_view.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_price_view_controller.h"
#include "view_screens/products/product_stock_info_view_controller.h"
#include "view_screens/products/product_view_parts.h"

#include <QPushButton>
#include <QTest>

using productdetail::FakeProducts;
using productdetail::Requests;

namespace {

// Stands under the detail on the navigation stack and is its delegate too, so a test can see both
// whether the detail closed and how often it reported a change. Q_INTERFACES lets qobject_cast
// find the delegate interface on this object.
class Opener : public platform::ui::ViewController, public ProductDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductDetailViewControllerDelegate)
public:
    void onProductDetailChanged() override { ++changed; }
    int changed = 0;
};

// Fills just the three fields the tests look at: the type, which decides whether a row can be
// opened, the number and the signed quantity text. Everything else keeps the record's defaults.
std::shared_ptr<TransInvoice> document(qint64 type, const QString& number, const QString& quantity)
{
    auto d = std::make_shared<TransInvoice>();
    d->type = type;
    d->transactionNo = number;
    d->quantity = quantity;
    return d;
}

// The failure that brings up the no-connection panel. The tests set it against code -1001, which
// ends in an alert with a retry, and 500, which leaves the page without a panel.
const platform::Error kOffline{QStringLiteral("test"), -1009, QStringLiteral("offline")};

// Requests made through the fake products are recorded and stay open until the test calls the
// stored answer. A test can therefore check the state before an answer, then choose success or
// failure.
class ProductDetailScreenTest : public testsupport::ScreenTest {
protected:
    // Opens the detail on top of the opener. Signing in comes first because the tabs depend on the
    // user's rights, and the fake view model is set before the push so that it is in place when
    // the screen makes its first requests.
    void open(qint64 productID = 1, const QStringList& roles = {"owner"})
    {
        testsupport::signInAs(roles);
        opener = new Opener;
        show(opener.data(), Container::Navigation);
        screen = new ProductDetailViewController;
        screen->setViewModel(std::make_unique<FakeProducts>(requests));
        screen->setProduct(Product::initWithID(productID));
        screen->setDelegate(opener);
        navigationController()->pushViewController(screen, false);
        processEvents();
    }
    // The service refills the record it was asked about.
    void answerDetail(const QJsonObject& detail)
    {
        // Answers the latest request, so at least one must have been made. Calling it twice
        // without a new request in between fills the same record and runs the same callback again,
        // which the stock test does on purpose.
        const std::shared_ptr<Product> asked = requests->details.last();
        asked->setupDetailWithDictionary(detail);
        requests->detailAnswers.last()(asked, std::nullopt);
        processEvents();
    }
    // Like the detail answer, this writes into the record the request carried and hands that same
    // record back, so the screen and the request keep sharing one product.
    void answerDocuments(const QList<std::shared_ptr<TransInvoice>>& documents)
    {
        const std::shared_ptr<Product> asked = requests->documents.last();
        asked->transactions = documents;
        requests->documentAnswers.last()(asked, std::nullopt);
        processEvents();
    }
    // The top of the navigation stack, which shows pushed screens. Alerts and the price pop-up are
    // presented over it and are found through the window's top view controller instead.
    platform::ui::ViewController* top() const { return navigationController()->topViewController(); }
    ProductDetailInfoView* info() const { return screen->mView()->infoView(); }
    ProductDetailTransactionView* documents() const { return screen->mView()->transactionView(); }
    // The panel may not exist at all, so a null pointer counts as not shown. isVisible also needs
    // the parents to be on screen.
    bool panelShown() const
    {
        LKEmptyView* panel = screen->mView()->emptyView();
        return panel && panel->isVisible();
    }

    // Shared with the fake view model. A test that opens a second product puts a new object here
    // before calling open, so that counts and last answers start from nothing.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // These guarded pointers turn null when the controller is destroyed, so a screen that has
    // closed does not leave a dangling pointer in the fixture.
    QPointer<Opener> opener;
    QPointer<ProductDetailViewController> screen;
};

// Covers both states of a product known by its identifier alone: what the page shows while the
// request is open, and what the answer changes. It ends with the refresh of each page.
TEST_F(ProductDetailScreenTest, AnIdentifierOnlyProductShowsPlaceholdersUntilItsDetailArrives)
{
    open();
    ASSERT_EQ(requests->details.size(), 1);
    ASSERT_EQ(requests->documents.size(), 1);
    EXPECT_EQ(requests->details[0]->ID, 1);
    EXPECT_EQ(info()->lblCategory->text(), "-");
    EXPECT_EQ(info()->lblDescription->text(), "-");
    EXPECT_FALSE(info()->isCodeVisible());
    EXPECT_FALSE(info()->isStatusVisible());
    // isVisibleTo asks whether the row would show if the info page did, so it tests the row's own
    // state and not whether the page is on screen. The bundle row shows until the answer tells
    // that this product is no bundle.
    EXPECT_TRUE(info()->containerBundleInfo->isVisibleTo(info()));
    // With no detail there is no stock or price to open, so neither figure reacts to a tap yet.
    EXPECT_FALSE(info()->isTotalQtyTappable());
    EXPECT_FALSE(info()->isBuyingPriceTappable());
    // The More button waits for the detail, because the list of actions depends on the product.
    EXPECT_EQ(screen->rightBarWidget(), nullptr);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Product Detail"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Product Transaction List"), 1);
    advance(1000);  // the spinner fades in
    screenshot("products/product_detail-loading");

    answerDetail(productdetail::trackedDetail());
    EXPECT_EQ(screen->title(), platform::localized("ProductDetail-Title"));
    EXPECT_EQ(info()->lblName->text(), "Kopi Arabika 250g");
    EXPECT_EQ(info()->lblCode->text(), "Code: KP-001");
    EXPECT_TRUE(info()->isCodeVisible());
    EXPECT_FALSE(info()->isStatusVisible());
    EXPECT_EQ(info()->lblTotalQTY->text(), "52 Pcs");
    EXPECT_TRUE(info()->isTotalQtyTappable());
    EXPECT_EQ(info()->lblAVGCost->text(), "Rp. 45.000,00");
    EXPECT_EQ(info()->lblSellingPrice->text(), "Rp. 65.000,00");
    EXPECT_TRUE(info()->isQtyCostEqualWidth());
    EXPECT_TRUE(info()->isSellingBuyingPriceEqualWidth());
    EXPECT_EQ(info()->lblCategory->text(), "Minuman");
    EXPECT_EQ(info()->containerCategory->height(), 57) << "56.5 on the whole-point grid";
    EXPECT_FALSE(info()->containerBundleInfo->isVisibleTo(info()));
    // The documents page has a name label of its own, filled by the same detail answer although
    // its own request is still open.
    EXPECT_EQ(documents()->lblName->text(), "Kopi Arabika 250g");
    // The order matters: choices are reported by index, so 0 is Edit and 1 is Delete in the tests
    // that pick from this list.
    EXPECT_EQ(screen->actionDict(), QStringList({"Edit", "Delete"}));
    ASSERT_NE(screen->rightBarWidget(), nullptr);
    screenshot("products/product_detail-info");

    // Pulling the info page reads the detail again, the documents page the documents.
    info()->scrollDelegate()->scrollScreenShouldRefresh(info());
    // Each page reloads its own part: the detail count goes from 1 to 2 while the documents stay
    // at 1, and the next pull moves the documents to 2.
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_EQ(requests->documents.size(), 1);
    documents()->scrollDelegate()->scrollScreenShouldRefresh(documents());
    EXPECT_EQ(requests->documents.size(), 2);
}

// Opens three products in turn, each with a fresh request record, to separate what the user's
// rights hide from what the product itself lacks.
TEST_F(ProductDetailScreenTest, RowsFollowTheUsersRightsAndWhatTheProductHas)
{
    // A sales user reads documents and selling prices only: the quantity band goes and the
    // selling price spans the price band.
    open(1, {"sales"});
    answerDetail(productdetail::trackedDetail());
    EXPECT_FALSE(info()->containerQtyCost->isVisibleTo(info()));
    EXPECT_TRUE(info()->containerPrices->isVisibleTo(info()));
    EXPECT_FALSE(info()->containerBuyingPrice->isVisibleTo(info()));
    EXPECT_TRUE(info()->containerSellingPrice->isVisibleTo(info()));
    EXPECT_FALSE(info()->isSellingBuyingPriceEqualWidth());
    // Two prices side by side would get about half the width each. Asking for more than three
    // quarters, 240 of a 320 wide page for example, proves that the selling price took over the
    // free half.
    EXPECT_GT(info()->containerSellingPrice->width(), info()->width() * 3 / 4);
    // The quantities are hidden from this user but the documents are not, so both tabs remain.
    EXPECT_EQ(screen->mView()->tabBar()->buttons().size(), 2);
    close();

    // An archived product without a code or average cost.
    requests = std::make_shared<Requests>();
    open(9);
    answerDetail(productdetail::archivedDetail());
    EXPECT_FALSE(info()->isCodeVisible());
    EXPECT_TRUE(info()->isStatusVisible());
    EXPECT_EQ(info()->lblStatus->text(), platform::localized("Common-Archive"));
    EXPECT_TRUE(info()->containerTotalQty->isVisibleTo(info()));
    // Just the cost half of the band goes. The quantity half stays, unlike for the sales user,
    // where the whole band is hidden.
    EXPECT_FALSE(info()->containerAVGCost->isVisibleTo(info()));
    // An archived product offers no Delete, so the list is one entry long and index 1 does not
    // exist here.
    EXPECT_EQ(screen->actionDict(), QStringList({"Edit"}));
    screenshot("products/product_detail-archived");
    close();

    // Untracked and not bought: no quantity, a buying price of "-" neither blue nor tappable.
    requests = std::make_shared<Requests>();
    open(7);
    answerDetail(productdetail::untrackedDetail());
    EXPECT_FALSE(info()->containerQtyCost->isVisibleTo(info()));
    EXPECT_FALSE(info()->isTotalQtyTappable());
    EXPECT_FALSE(info()->isBuyingPriceTappable());
    // The selling price still opens, which shows that the tap is decided per price and not for the
    // band as a whole.
    EXPECT_TRUE(info()->isSellingPriceTappable());
}

// A missing right must remove the tab, the page behind it, the request and the analytics event
// together. One left behind would load or count something the user cannot see.
TEST_F(ProductDetailScreenTest, WithoutTheDocumentsRightThereIsOneTabAndNoDocumentRequest)
{
    open(1, {"stockist"});
    ASSERT_EQ(screen->mView()->tabBar()->buttons().size(), 1);
    EXPECT_EQ(screen->mView()->tabBar()->buttons().at(0)->text(), "DETAIL");
    EXPECT_EQ(screen->mView()->swipeView()->numberOfItems(), 1);
    EXPECT_TRUE(requests->documents.isEmpty());
    EXPECT_EQ(testsupport::analyticsEventsNamed("Product Transaction List"), 0);
    // Showing the page twice keeps one page; hiding it again leaves the info page alone.
    screen->mView()->setTransactionVisible(true);
    // The repeated call must not add the page again: the count is 2, the info page and one
    // documents page, not 3.
    screen->mView()->setTransactionVisible(true);
    EXPECT_EQ(screen->mView()->tabViews().size(), 2);
    screen->mView()->setTransactionVisible(false);
    // Compares the whole list, so it also proves that the page left is the info page and not just
    // that one page is left.
    EXPECT_EQ(screen->mView()->tabViews(), QList<QWidget*>({info()}));
}

// The documents request made on opening is left unanswered until the tab has been chosen, so the
// switch to the page is tested before any rows exist.
TEST_F(ProductDetailScreenTest, TheDocumentsPageListsRowsOrItsEmptyViewAndOpensSupportedKindsOnly)
{
    open();
    answerDetail(productdetail::trackedDetail());
    LKTabBarView* tabs = screen->mView()->tabBar();
    ASSERT_EQ(tabs->buttons().size(), 2);
    EXPECT_EQ(tabs->buttons().at(1)->text(), "TRANSACTIONS");
    tabs->buttons().at(1)->click();
    // Lets the pager finish its scroll before the current page index is read.
    advance(ProductDetailView::kPagerScrollMs);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_TAB_PRODUCT"), 1);
    EXPECT_EQ(screen->mView()->swipeView()->currentItemIndex(), 1);

    // Type 1 has a screen to open and type 13 has none. The pair gives one row of each kind for
    // the colour and tap checks below.
    answerDocuments({document(1, "SI-0001", "-2"), document(13, "X-1", "5")});
    ASSERT_EQ(documents()->tableView->numberOfRowsInSection(0), 2);
    auto* invoice = documents()->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0));
    auto* other = documents()->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(1, 0));
    ASSERT_TRUE(invoice && other);
    // static_cast does not check the type. The assertion above rules out null only, so this relies
    // on the table using ProductTransactionCell for its rows.
    auto* first = static_cast<ProductTransactionCell*>(invoice);
    auto* second = static_cast<ProductTransactionCell*>(other);
    EXPECT_EQ(first->lblStock()->text(), "-2");
    // The colour tells the user which rows open: blue for the supported kind, grey for the other.
    EXPECT_EQ(first->lblTransaction()->palette().color(QPalette::WindowText), UIColorExt::blueColor());
    EXPECT_EQ(second->lblTransaction()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
    screenshot("products/product_detail-transactions");

    // A product without a full-size picture ignores taps on its picture.
    QTest::mouseClick(documents()->imgProduct, Qt::LeftButton);
    QTest::mouseClick(info()->imgProduct, Qt::LeftButton);
    // Waits as long as a screen needs to appear. Checked at once, a picture viewer that was still
    // opening could be missed.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(window()->topViewController(), navigationController());

    // A kind without a screen opens nothing.
    screen->transactionDidSelectAtIndex(1);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen.data());

    // An empty list shows the empty view.
    documents()->scrollDelegate()->scrollScreenShouldRefresh(documents());
    // Answers the second request, made by the pull just before. Without that pull the last request
    // would be the one already answered with two rows.
    answerDocuments({});
    // The empty view is reached through a pointer that can be null, so the test stops here before
    // using it.
    ASSERT_NE(documents()->emptyView(), nullptr);
    EXPECT_TRUE(documents()->emptyView()->isVisible());
    screenshot("products/product_detail-empty_transactions");
}

// Both first requests fail offline but share one panel, and one tap on its button must repeat both
// loads.
TEST_F(ProductDetailScreenTest, TheNoConnectionPanelGoesAsSoonAsItsRetryStartsBothFailedLoads)
{
    open();
    // A failed load passes no product, just the error, so the screen has to keep using the record
    // it already holds.
    requests->detailAnswers.last()(nullptr, kOffline);
    requests->documentAnswers.last()(nullptr, kOffline);
    processEvents();
    ASSERT_TRUE(panelShown());
    screenshot("products/product_detail-no_connection");
    QTest::mouseClick(screen->mView()->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction")),
                      Qt::LeftButton);
    advance(0);
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_EQ(requests->documents.size(), 2);
    // The two new requests are still unanswered here, so the panel went because the retry began
    // and not because data came in.
    EXPECT_FALSE(panelShown());

    // Any other failure is a toast and the page stays as it was.
    requests->detailAnswers.last()(nullptr, productdetail::failure(500, "Server error"));
    processEvents();
    EXPECT_FALSE(panelShown());
}

// Takes one delete through an offline failure, a timeout and then success. Each retry has to
// repeat the delete and not the load that the screen also knows how to retry.
TEST_F(ProductDetailScreenTest, AFailedDeleteIsRetriedAsADeleteAndASuccessTellsTheOpenerAndCloses)
{
    open();
    answerDetail(productdetail::trackedDetail());
    QTest::mouseClick(screen->rightBarWidget(), Qt::LeftButton);
    processEvents();
    ASSERT_NE(screen->popover(), nullptr);
    screenshot("products/product_detail-more");
    // Index 1 is Delete in the list for this product. It asks for confirmation first, so no
    // request exists until Yes is tapped.
    screen->popoverViewDidSelectAtIndex(screen->popover(), 1);
    processEvents();
    auto* question = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->alertTitle(), platform::localized("Product-Delete"));
    EXPECT_EQ(question->message(), platform::localized("Product-DeleteConfirmation"));
    QTest::mouseClick(question->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(requests->deletes.size(), 1);
    // Logged on confirmation, before any answer. The event named "Delete Product", checked at the
    // end, is a separate one.
    EXPECT_EQ(testsupport::analyticsEventsNamed("DELETE_PRODUCT"), 1);

    // Offline: the panel's try-again deletes again, and reads nothing.
    requests->deleteAnswers.last()(kOffline);
    processEvents();
    ASSERT_TRUE(panelShown());
    QTest::mouseClick(screen->mView()->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction")),
                      Qt::LeftButton);
    advance(0);
    ASSERT_EQ(requests->deletes.size(), 2);
    // Detail and documents still stand at the one request each made on opening, so the button did
    // not fall back to reloading the page.
    EXPECT_EQ(requests->details.size(), 1);
    EXPECT_EQ(requests->documents.size(), 1);
    EXPECT_FALSE(panelShown());

    // Timed out: the alert's retry deletes again too.
    requests->deleteAnswers.last()(productdetail::failure(-1001, "timed out"));
    processEvents();
    auto* retry = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(requests->deletes.size(), 3);
    // Two failed attempts must not tell the opener anything, as the product still exists.
    EXPECT_EQ(opener->changed, 0);

    // No error means the delete succeeded. The opener is told once, not once for each of the three
    // attempts, and the detail leaves the stack.
    requests->deleteAnswers.last()(std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->changed, 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Delete Product"), 1);
    EXPECT_EQ(top(), opener.data());
}

// The pop-up is presented over the navigation controller and not pushed, so the window is asked
// for it, and after closing the window's top is the navigation controller again.
TEST_F(ProductDetailScreenTest, APriceOpensItsPopUpWhichAnyTapCloses)
{
    open();
    answerDetail(productdetail::trackedDetail());
    QTest::mouseClick(info()->containerBuyingPrice, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* popup = qobject_cast<ProductPriceViewController*>(window()->topViewController());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->productPrice(), ProductPriceViewController::kBuyingPrice);
    ProductPriceView* card = popup->mView();
    EXPECT_EQ(card->lblItemTitle->text(), platform::localized("ProductPrice-BuyingTitle"));
    EXPECT_EQ(card->lblPrice->text(), "Rp. 45.000,00");
    EXPECT_EQ(card->lblAccount->text(), "(5-50000) Cost of Goods Sold");
    EXPECT_EQ(card->lblTrackAccount->text(), "(1-10200) Inventory");
    EXPECT_TRUE(card->isTrackVisible());
    screenshot("products/product_detail-price_popup");
    // The tap lands on a label inside the card, not on the space around it, so it shows that the
    // card lets taps through to whatever closes the pop-up.
    QTest::mouseClick(card->lblPrice, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(window()->topViewController(), navigationController());
}

// Shows the pop-up directly with a prepared product, without opening a detail first. The two cases
// separate a product that is not tracked from a tracked one whose accounts are missing.
TEST_F(ProductDetailScreenTest, ThePriceCardHidesTheInventoryPartOfAnUntrackedProduct)
{
    const struct {
        QJsonObject detail;
        qint64 price;
        bool track;
        QString account;
    } cases[] = {
        {productdetail::untrackedDetail(), ProductPriceViewController::kSellingPrice, false, "(4-40100) Service Revenue"},
        {[] {
             // Still tracked, but with neither a selling nor an inventory account: the inventory
             // part stays visible and both account labels are empty, instead of the part being
             // hidden.
             QJsonObject tracked = productdetail::trackedDetail();
             tracked.remove("inventory_asset_account");
             tracked.remove("sell_account");
             return tracked;
         }(),
         ProductPriceViewController::kSellingPrice, true, ""},
    };
    for (const auto& c : cases) {
        auto* popup = new ProductPriceViewController;
        popup->initWithProduct(productdetail::detailed(c.detail), c.price);
        show(popup);
        EXPECT_EQ(popup->mView()->isTrackVisible(), c.track);
        EXPECT_EQ(popup->mView()->separator->isVisibleTo(popup), c.track);
        EXPECT_EQ(popup->mView()->lblAccount->text(), c.account);
        // Empty for different reasons: the first product has its inventory part hidden, the second
        // shows the part but has no account to name.
        EXPECT_EQ(popup->mView()->lblTrackAccount->text(), "");
        close();
    }
}

// The stock screen receives the detail's own product record, so it can show the total and the
// warehouse rows without this test answering a stock request.
TEST_F(ProductDetailScreenTest, TheQuantityOpensTheStockPerWarehouseOfTheSameRecord)
{
    open();
    answerDetail(productdetail::trackedDetail());
    // Set up twice: still one tap, one screen.
    answerDetail(productdetail::trackedDetail());
    QTest::mouseClick(info()->containerTotalQty, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* stock = qobject_cast<ProductStockInfoViewController*>(top());
    ASSERT_NE(stock, nullptr);
    // The three are the opener, the detail and one stock screen. A second tap handler left by the
    // repeated setup would push another and make four.
    EXPECT_EQ(navigationController()->viewControllers().size(), 3);
    // Compares the pointers, not the contents: both screens must hold the same record.
    EXPECT_EQ(stock->product(), screen->product());
    EXPECT_EQ(stock->title(), platform::localized("ProductDetail-StockInfo"));
    ProductStockInfoView* view = stock->mView();
    EXPECT_EQ(view->lblStockInfo->text(), "52 Pcs");
    EXPECT_TRUE(view->isCodeVisible());
    EXPECT_FALSE(view->isStatusVisible());
    ASSERT_EQ(view->tableView->numberOfRowsInSection(0), 2);
    auto* row = static_cast<ProductStockInfoCell*>(view->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    EXPECT_EQ(row->lblWarehouseName()->text(), "Gudang Utama");
    EXPECT_EQ(row->lblStock()->text(), "40 Pcs");
    screenshot("products/product_stock-rows");
}

// Products and costs share one table, products first. Here rows 0 and 1 are products and row 2 is
// a cost, and the row's place decides how it looks and whether it opens.
TEST_F(ProductDetailScreenTest, TheBundleLinkListsProductsThenCostsAndAProductRowOpensItsOwnDetail)
{
    open(11);
    answerDetail(productdetail::bundleDetail());
    ASSERT_TRUE(info()->containerBundleInfo->isVisibleTo(info()));
    screenshot("products/product_detail-bundle");
    QTest::mouseClick(info()->containerBundleInfo, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* bundle = qobject_cast<ProductBundleInfoViewController*>(top());
    ASSERT_NE(bundle, nullptr);
    ProductBundleInfoView* view = bundle->mView();
    EXPECT_EQ(view->lblBundleCost->text(), "Rp. 66.000,00");
    ASSERT_EQ(view->tableView->numberOfRowsInSection(0), 3);
    // The table is as tall as its content, so all its rows are laid out and it needs no scrolling
    // of its own.
    EXPECT_EQ(view->tableView->height(), view->tableView->contentSize().height());
    auto* cost = static_cast<ProductBundleInfoCell*>(view->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(2, 0)));
    EXPECT_EQ(cost->lblName()->text(), "Shipping Expense");
    EXPECT_EQ(cost->lblName()->palette().color(QPalette::WindowText), QColor(Qt::black));
    // isHidden reads the label's own state. A cost has no quantity line, while the product row
    // below shows its count and unit price, as in "2 x Rp. 8.000,00".
    EXPECT_TRUE(cost->lblQuantity()->isHidden());
    auto* component = static_cast<ProductBundleInfoCell*>(view->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(1, 0)));
    EXPECT_EQ(component->lblQuantity()->text(), "2 x Rp. 8.000,00");
    EXPECT_EQ(component->lblName()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    screenshot("products/product_bundle-rows");

    // Row 2 is the cost, so choosing it must leave the bundle screen on top. Row 1, chosen next,
    // is a product and pushes a detail.
    bundle->shouldOpenProductDetailOfItemAtIndex(2);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), bundle);
    bundle->shouldOpenProductDetailOfItemAtIndex(1);
    advance(platform::ui::Window::kTransitionMs);
    auto* nested = qobject_cast<ProductDetailViewController*>(top());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->product()->ID, 3);
    // The nested detail is opened for reading from a list, and nobody is set to hear about changes
    // made there.
    EXPECT_EQ(nested->delegate(), nullptr);
}

// Runs the edit across two real screens, the detail and the form, with just their services
// replaced. It covers the way back as well: the form's delegate call, the reload and the message
// to the opener.
TEST_F(ProductDetailScreenTest, EditOpensTheRealProductFormAndASavedEditReloadsTheDetail)
{
    open();
    answerDetail(productdetail::trackedDetail());
    // The choice is handled by its index alone, so it works with no popover: index 0 is Edit.
    screen->popoverViewDidSelectAtIndex(nullptr, 0);
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<ProductCreateViewController*>(top());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isEditMode());
    // The cast gives the detail's address as this interface. With several base classes it can
    // differ from the object's own address, so both sides have to be the same pointer type.
    EXPECT_EQ(form->delegate(), static_cast<ProductCreateViewControllerDelegate*>(screen.data()));
    EXPECT_EQ(testsupport::analyticsEventsNamed("EDIT_PRODUCT"), 1);

    EXPECT_NE(form->product(), screen->product()) << "the form edits a copy";

    // The form saves: it tells the detail and leaves, and the detail reads the product again.
    auto held = std::make_shared<testsupport::HeldProductRequests>();
    // Replaces the form's service before saving, so that the update is held in this list until the
    // test answers it.
    form->setViewModel(std::make_unique<testsupport::HoldingProducts>(held));
    form->shouldUpdateProduct();
    ASSERT_EQ(held->saves.size(), 1);
    EXPECT_TRUE(held->saves[0].isUpdate);
    EXPECT_EQ(held->saves[0].product->ID, 1);
    // The saved product with neither error set is a success. The form then leaves the stack and
    // the detail is on top again.
    held->saves[0].done(productdetail::detailed(productdetail::trackedDetail()), std::nullopt, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), screen.data());
    // The save reloads the detail, from 1 request to 2, but not the documents.
    EXPECT_EQ(requests->details.size(), 2);
    EXPECT_EQ(requests->documents.size(), 1);
    EXPECT_EQ(opener->changed, 1);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), platform::localized("Product-Updated"));
}

// Opens the stock screen by itself, with a product that already holds its stock, and checks that
// being offline covers the page while another error leaves it readable.
TEST_F(ProductDetailScreenTest, TheStockScreenCoversItselfOfflineAndKeepsItsRowsOnOtherFailures)
{
    testsupport::signInAs({"owner"});
    show(new platform::ui::ViewController, Container::Navigation);
    const std::shared_ptr<Product> product = productdetail::detailed(productdetail::archivedDetail());
    // Empties the unit's name to test the text built from quantity and unit: a quantity of 5
    // becomes "5 ", with the blank kept.
    product->unit->name.clear();
    auto* stock = new ProductStockInfoViewController;
    stock->setViewModel(std::make_unique<FakeProducts>(requests));
    stock->setProduct(product);
    navigationController()->pushViewController(stock, false);
    processEvents();
    ProductStockInfoView* view = stock->mView();
    // The header shows what the product holds; an archived product without a code.
    EXPECT_FALSE(view->isCodeVisible());
    EXPECT_TRUE(view->isStatusVisible());
    EXPECT_EQ(view->lblStockInfo->text(), "5 ");
    // The screen asks for fresh stock even though the product already has rows to show.
    ASSERT_EQ(requests->stocks.size(), 1);

    requests->stockAnswers.last()(nullptr, kOffline);
    processEvents();
    ASSERT_NE(view->emptyView(), nullptr);
    EXPECT_TRUE(view->emptyView()->isVisible());
    screenshot("products/product_stock-no_connection");
    QTest::mouseClick(view->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    advance(0);
    ASSERT_EQ(requests->stocks.size(), 2);
    // The panel may be removed or just hidden, and either counts as gone. The second request is
    // still open, so the start of the retry is what cleared it.
    EXPECT_TRUE(view->emptyView() == nullptr || !view->emptyView()->isVisible());

    // An answer of the wrong shape: a toast, the rows already shown stay.
    requests->stockAnswers.last()(nullptr, productdetail::failure(200, "Invalid Response Format"));
    processEvents();
    EXPECT_TRUE(view->emptyView() == nullptr || !view->emptyView()->isVisible());
    // The failed answer carried no product, so these two rows come from the record set before the
    // push.
    ASSERT_EQ(view->tableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(stock->stockOfWarehouseAtIndex(0), "40 ") << "a unit without a name leaves one blank";
}

// A bundle with its code and both lists emptied must still show its header. The screen gets just a
// product here, and no view model is set.
TEST_F(ProductDetailScreenTest, ABundleWithoutCodeOrComponentsShowsItsHeaderOverAnEmptyTable)
{
    testsupport::signInAs({"owner"});
    show(new platform::ui::ViewController, Container::Navigation);
    // Works on a copy of the bundle's fields. Inserting an existing key replaces its value, so the
    // rest of the product, its name included, stays as in the other bundle test.
    QJsonObject detail = productdetail::bundleDetail();
    detail.insert("code", "");
    detail.insert("product_bundles", QJsonArray());
    detail.insert("bundle_costs", QJsonArray());
    auto* bundle = new ProductBundleInfoViewController;
    bundle->setProduct(productdetail::detailed(detail));
    navigationController()->pushViewController(bundle, false);
    processEvents();
    EXPECT_FALSE(bundle->mView()->isCodeVisible());
    EXPECT_EQ(bundle->mView()->lblName->text(), "Paket Sarapan");
    EXPECT_EQ(bundle->mView()->tableView->numberOfRowsInSection(0), 0);
    // With no rows the content has no height, and the table, sized to its content, shrinks to
    // nothing instead of leaving a blank area.
    EXPECT_EQ(bundle->mView()->tableView->height(), 0);
    screenshot("products/product_bundle-empty");
}

// The head of the particulars as a view of its own: the picture, the name, the code and the
// archive line, filled by its owner.
TEST_F(ProductDetailScreenTest, TheInfoHeaderHoldsThePictureNameCodeAndStatus)
{
    // The header is created and shown without a controller, so the test fills the labels itself,
    // as an owner would.
    auto* header = show(BaseView::create<ProductDetailInfoHeader>());
    // Confirms that the four parts exist after creation, before the lines below use them.
    ASSERT_TRUE(header->imgProduct && header->lblProductName && header->lblCode && header->lblStatus);
    EXPECT_EQ(header->lblProductName->objectName(), "lblProductName");
    // An empty address stands for a product without a picture, so the header is drawn in that
    // state.
    header->imgProduct->showImageWithURL(QUrl());
    header->lblProductName->setText(QStringLiteral("Kopi Arabika 250g"));
    header->lblCode->setText(QStringLiteral("Code: KP-001"));
    header->lblStatus->setText(platform::localized("Product-Archive"));
    processEvents();
    screenshot("products/product_detail_info_header");
}

}  // namespace

#include "product_detail_view_controller_test.moc"

// What the product detail's information tab opens: the price pop-up (its mode's texts and
// accounts, the inventory section by the product's tracking, closing on any tap), the stock per
// warehouse (rows "<quantity> <unit>", the header boxes, a failed load and its retry, the opener's
// record refilled) and the bundle (components in order, the list as tall as its rows, a component
// product opening its own detail).
#include "support/screen_test.h"

#include "product_detail_fakes.h"

#include "components/lk_label.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/product/cells/new_product_bundle_info_cell.h"
#include "screens/product/cells/new_product_stock_info_cell.h"
#include "screens/product/product_bundle_info_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_price_controller.h"
#include "screens/product/product_routes.h"
#include "screens/product/product_stock_info_controller.h"
#include "support/records.h"
#include "utils/uicolor_ext.h"

#include <QPointer>
#include <QTest>

using namespace productdetail;
using platform::ui::IndexPath;

namespace {

// One Requests serves the whole test, so its lists keep growing when a test opens several screens;
// the helpers therefore work on the last entry.
class ProductSubScreensTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // The pop-up presented over a plain screen, as the information tab presents it.
    ProductPriceController* openPrice(const std::shared_ptr<Product>& product, ProductPrice mode)
    {
        auto* host = new platform::ui::ViewController;
        show(host);
        auto* popup = ProductRoutes::makeProductPrice(product, mode);
        host->presentViewController(popup, true);
        // The pop-up is presented with animation, so the clock moves on before a test reads or
        // clicks it.
        advance(600);
        processEvents();
        price = popup;
        return popup;
    }

    // The fake goes in before the screen is shown, because the screen asks for its stock while it
    // opens: one request is already recorded when this returns.
    ProductStockInfoController* openStock(const std::shared_ptr<Product>& product)
    {
        stock = ProductRoutes::makeProductStockInfo(product);
        stock->setViewModel(std::make_unique<FakeProducts>(requests));
        show(stock.data(), Container::Navigation);
        processEvents();
        return stock;
    }

    // Plays the view model's part. On success it refills the record that was asked about and hands
    // the same pointer back; on an error it leaves the record alone and passes a null product. An
    // empty error counts as success.
    void answerStock(const QJsonArray& rows, const ProductViewModel::Error& error = {})
    {
        // Needs a recorded request, since last() must not be called on an empty list. The copied
        // pointer keeps the product alive while the completion runs.
        const auto shown = requests->stocks.last();
        if (!error)
            shown->setupWarehouseInventoriesWithArray(rows);
        requests->stockAnswers.last()(error ? nullptr : shown, error);
        advance(0);
        processEvents();
    }

    // Sets no fake view model: the components come with the product, from the product_bundles and
    // bundle_costs of its detail.
    ProductBundleInfoController* openBundle(const std::shared_ptr<Product>& product)
    {
        bundle = ProductRoutes::makeProductBundleInfo(product);
        show(bundle.data(), Container::Navigation);
        advance(0);
        processEvents();
        return bundle;
    }

    LKLabel* label(const char* name) const { return find<LKLabel>(QLatin1String(name)); }

    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // These pointers become null by themselves when a screen is deleted, so a test that closes one
    // screen and opens another holds no dangling address.
    QPointer<ProductPriceController> price;
    QPointer<ProductStockInfoController> stock;
    QPointer<ProductBundleInfoController> bundle;
};

// An account reads as its number in brackets and then its name: number 5-50000 becomes "(5-50000)
// Cost of Goods Sold". The second half shows that tracking alone decides the inventory section.
TEST_F(ProductSubScreensTest, ThePriceShowsItsModesAccountAndTheInventorySectionByTracking)
{
    const auto tracked = detailed(trackedDetail());
    openPrice(tracked, ProductPrice::ProductPriceBuying);
    EXPECT_EQ(label("lblItemTitle")->text(), "Buying");
    EXPECT_EQ(label("lblPrice")->text(), "Rp. 45.000,00");
    EXPECT_EQ(label("lblAccount")->text(), "(5-50000) Cost of Goods Sold");
    EXPECT_EQ(label("lblTrackAccount")->text(), "(1-10200) Inventory");
    EXPECT_TRUE(price->isTrackVisible());
    // The section's icon stands beside its title, on the title's line.
    auto* icon = find<QWidget>("imgTrackTitle");
    EXPECT_TRUE(icon->isVisible());
    // geometry() counts from the parent's corner, so the frame comparison below means something
    // only while icon and title sit in the same container.
    EXPECT_EQ(icon->parentWidget(), find<QWidget>("containerTrack"));
    const QRect iconFrame = icon->geometry();
    const QRect titleFrame = label("lblTrackTitle")->geometry();
    EXPECT_LT(iconFrame.right(), titleFrame.left());
    // Centres are whole pixels, so two boxes on one line may differ by one when one height is even
    // and the other odd.
    EXPECT_LE(std::abs(iconFrame.center().y() - titleFrame.center().y()), 1);
    screenshot("product/price-buying");
    close();

    // A mode of neither price (any other raw value) fills no texts, and the product's tracking
    // still decides the section.
    const auto neither = static_cast<ProductPrice>(7);
    // The expected visibility equals the tracking flag in each row, while the inventory account
    // varies against it: the first row shows the section without an account, the second hides it
    // although the account is there.
    const struct {
        const char* name;
        ProductPrice mode;
        bool tracks;
        bool trackAccount;
        bool shows;
    } cases[] = {
        {"tracks, no inventory account", ProductPrice::ProductPriceSelling, true, false, true},
        {"does not track, has the account", ProductPrice::ProductPriceSelling, false, true, false},
        {"neither", ProductPrice::ProductPriceSelling, false, false, false},
        {"another mode, does not track", neither, false, true, false},
        {"another mode, tracks", neither, true, true, true},
    };
    for (const auto& c : cases) {
        QJsonObject answer = trackedDetail();
        answer.insert("track_inventory", c.tracks);
        // A missing account is sent as an explicit null here, whereas the sales account below is
        // dropped with its key.
        answer.insert("inventory_asset_account", c.trackAccount ? QJsonValue(account(13, "1-10200", "Inventory"))
                                                                : QJsonValue(QJsonValue::Null));
        // Without the sales account the selling mode still has its "Sales account" title but an
        // empty text under it, which the label checks below rely on.
        answer.remove("sell_account");
        openPrice(detailed(answer), c.mode);
        EXPECT_EQ(price->isTrackVisible(), c.shows) << c.name;
        EXPECT_EQ(find<QWidget>("containerTrack")->isVisible(), c.shows) << c.name;
        EXPECT_EQ(find<QWidget>("separator")->isVisible(), c.shows) << c.name;
        // A hidden section must also give up its height: the maximum is 0 exactly when the section
        // is not shown.
        EXPECT_EQ(find<QWidget>("containerTrack")->maximumHeight() == 0, !c.shows) << c.name;
        EXPECT_EQ(label("lblAccount")->text(), "") << c.name << ": no sales account";
        EXPECT_EQ(label("lblAccountTitle")->text(), c.mode == neither ? "" : "Sales account") << c.name;
        // True for the third row alone, so the screenshot is taken once.
        if (!c.tracks && !c.trackAccount)
            screenshot("product/price-selling-untracked");
        close();
    }
}

// Each target gets a freshly opened pop-up, because the click before has closed the last one.
TEST_F(ProductSubScreensTest, AnyTapOnThePopUpClosesIt)
{
    for (const char* where : {"vCard", "backdrop", "btnClose"}) {
        openPrice(detailed(trackedDetail()), ProductPrice::ProductPriceBuying);
        // "backdrop" is no widget name but stands for the pop-up's own widget; the other two are
        // looked up by name. The cast gives both branches the type QWidget*, and std::string makes
        // the comparison one of text and not of addresses.
        QWidget* target = std::string(where) == "backdrop" ? static_cast<QWidget*>(price.data())
                                                           : find<QWidget>(QLatin1String(where));
        // QTest clicks the middle of a widget when the point is null, which suits the card and the
        // button. The backdrop gets a point near its corner instead.
        QTest::mouseClick(target, Qt::LeftButton, {}, std::string(where) == "backdrop" ? QPoint(5, 5) : QPoint());
        advance(600);
        processEvents();
        // Holds whether the closed pop-up still exists or is already deleted, in which case the
        // pointer reads null and the screen on top does not.
        EXPECT_NE(window()->topViewController(), price.data()) << where;
        close();
    }
}

TEST_F(ProductSubScreensTest, StockRowsJoinTheQuantityAndTheProductsUnit)
{
    // The space belongs to the unit and not to the unit's name: quantity 5 with a nameless unit
    // gives "5 " with the space at its end, and no quantity with pcs gives " pcs". With no unit at
    // all and no quantity the text is empty.
    const struct {
        const char* name;
        QJsonValue unit;
        const char* quantity;
        const char* shown;
    } cases[] = {
        {"both", QJsonObject{{"id", 1}, {"name", "pcs"}}, "5", "5 pcs"},
        {"unit without a name", QJsonObject{{"id", 1}}, "5", "5 "},
        {"no quantity", QJsonObject{{"id", 1}, {"name", "pcs"}}, "", " pcs"},
        {"neither", QJsonValue::Null, "", ""},
    };
    for (const auto& c : cases) {
        QJsonObject answer = trackedDetail();
        answer.insert("unit", c.unit);
        openStock(detailed(answer));
        // The row carries a unit of its own, box, to prove that it is ignored: the first case must
        // read "5 pcs" and not "5 box".
        answerStock(QJsonArray{QJsonObject{{"id", 1}, {"name", "Gudang Utama"}, {"quantity", c.quantity},
                                           {"unit", QJsonObject{{"name", "box"}}}}});
        ASSERT_EQ(stock->numberOfWarehouses(), 1) << c.name;
        EXPECT_EQ(stock->stockOfWarehouseAtIndex(0), c.shown) << c.name;
        // The text is checked twice, in the controller's answer above and in the cell, so a cell
        // that was filled wrongly shows up too. The cast gives null if the table has no such row
        // or a cell of another class.
        auto* cell = qobject_cast<NewProductStockInfoCell*>(stock->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(cell->lblStock()->text(), c.shown) << c.name;
        EXPECT_EQ(cell->lblWarehouseName()->text(), "Gudang Utama") << c.name;
        close();
    }
}

TEST_F(ProductSubScreensTest, TheStockHeaderAndAFailedLoadThenItsRetry)
{
    const auto archived = detailed(archivedDetail());  // no code, archived
    // The archived detail inherits two warehouses from the tracked one. They are cleared so that
    // the 0 rows after the failure and the 2 after the retry come from the answers.
    archived->warehouseInventories.clear();
    openStock(archived);
    EXPECT_TRUE(stock->isCodeCollapsed());
    EXPECT_FALSE(stock->isStatusCollapsed());
    EXPECT_EQ(label("lblStatus")->text(), "Archived");
    EXPECT_EQ(label("lblStockInfo")->text(), "5 Pcs");
    EXPECT_EQ(stock->title(), "Stock per warehouse");
    ASSERT_EQ(requests->stocks.size(), 1);
    EXPECT_EQ(requests->stocks.first().get(), archived.get()) << "the opener's own record";

    // The failed answer must end the call, leave the list empty and put an alert on top; the retry
    // button of that alert then sends the second request.
    answerStock({}, failure(-1001));
    EXPECT_FALSE(stock->isCallingApi());
    EXPECT_EQ(stock->tableView()->numberOfRowsInSection(0), 0) << "no rows and no empty-state message";
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(300);
    processEvents();
    ASSERT_EQ(requests->stocks.size(), 2);
    // These rows hold 40 and 12, which is 52 together, yet the header goes on showing the 5 it was
    // opened with.
    answerStock(trackedDetail().value("warehouse_inventory").toArray());
    EXPECT_EQ(stock->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(archived->warehouseInventories.size(), 2) << "the opener's record was refilled";
    EXPECT_EQ(label("lblStockInfo")->text(), "5 Pcs") << "the header stays as handed over";
    screenshot("product/stock-filled");
    close();

    // A product with code and no archive mark: both boxes as laid out but the status box.
    openStock(detailed(trackedDetail()));
    // This detail has the code KP-001 and no archive key, the reverse of the record above, so the
    // two boxes swap their states.
    EXPECT_FALSE(stock->isCodeCollapsed());
    EXPECT_TRUE(stock->isStatusCollapsed());
    EXPECT_FALSE(find<QWidget>("containerStatus")->isVisible());
}

// The row index runs through the products first and goes on into the costs: with two products and
// one cost, rows 0 and 1 are products and row 2 is the account.
TEST_F(ProductSubScreensTest, TheBundleListsProductsThenAccountsAsTallAsItsRows)
{
    openBundle(detailed(bundleDetail()));
    ASSERT_EQ(bundle->numberOfProducts(), 3);
    EXPECT_EQ(label("lblBundleCost")->text(), "Rp. 66.000,00");
    EXPECT_FALSE(bundle->isCodeCollapsed());
    // The empty quantity of the account row is not compared with anything, because the text is
    // checked for links alone; such a row must hide its quantity label.
    const struct {
        const char* name;
        const char* quantity;
        bool link;
    } rows[] = {
        {"Kopi Arabika 250g", "1 x Rp. 45.000,00", true},
        {"Keripik Singkong Pedas", "2 x Rp. 8.000,00", true},
        {"Shipping Expense", "", false},
    };
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        auto* cell = qobject_cast<NewProductBundleInfoCell*>(bundle->tableView()->cellForRowAtIndexPath(IndexPath::forRow(i, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lblName()->text(), rows[i].name);
        EXPECT_EQ(cell->lblName()->palette().color(QPalette::WindowText),
                  rows[i].link ? UIColorExt::dodgerBlueColor() : QColor(Qt::black));
        EXPECT_EQ(cell->lblQuantity()->isVisible(), rows[i].link);
        // An account row gives its quantity line no height and so may be lower than a product row.
        // That is why the heights are summed cell by cell and not taken as three times one row.
        EXPECT_EQ(cell->lblQtyHeight(), rows[i].link ? NewProductBundleInfoCell::kQuantityHeight : 0);
        if (rows[i].link)
            EXPECT_EQ(cell->lblQuantity()->text(), rows[i].quantity);
        total += cell->height();
    }
    EXPECT_EQ(bundle->heightTableView(), total) << "the list shows whole, without scrolling";
    screenshot("product/bundle");

    bundle->shouldOpenProductDetailOfItemAtIndex(2);  // an account
    // Time passes before the check so that a screen opened by mistake would have arrived on the
    // stack by then.
    advance(600);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), bundle.data());
    // Row 1 opens the product of its product_id, 3; the 1102 in the same dictionary is the
    // component's own identifier.
    bundle->shouldOpenProductDetailOfItemAtIndex(1);
    advance(600);
    processEvents();
    auto* opened = qobject_cast<ProductDetailController*>(navigationController()->topViewController());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->product()->ID, 3);
}

// Covers what a bundle may lack: first the code, the costs and a usable product identifier, then
// the components as a whole.
TEST_F(ProductSubScreensTest, ABundleWithoutComponentsOrCodeOrOpenableProduct)
{
    QJsonObject answer = bundleDetail();
    answer.insert("code", "");
    answer.insert("product_bundles", QJsonArray{QJsonObject{{"product_id", 0}, {"product_name", "Lost product"},
                                                            {"quantity", "1"}}});
    answer.insert("bundle_costs", QJsonArray());
    openBundle(detailed(answer));
    EXPECT_TRUE(bundle->isCodeCollapsed());
    // The search is limited to the header, because the rows have name labels of their own.
    EXPECT_EQ(find<LKLabel>("lblName", find<QWidget>("vHeader"))->text(), "Paket Sarapan");
    EXPECT_TRUE(bundle->shouldEnableSeeDetailOfProductAtIndex(0)) << "shown as a link";
    bundle->shouldOpenProductDetailOfItemAtIndex(0);
    advance(600);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), bundle.data()) << "identifier 0 opens nothing";
    // The list has a single row, so index 5 lies past its end and must give an empty text.
    EXPECT_EQ(bundle->nameOfProductAtIndex(5), "");
    close();

    // Both lists are empty now, the costs since the first half, so there is no row and the list
    // takes no height.
    answer.insert("product_bundles", QJsonArray());
    openBundle(detailed(answer));
    EXPECT_EQ(bundle->numberOfProducts(), 0);
    EXPECT_EQ(bundle->heightTableView(), 0);
}

}  // namespace

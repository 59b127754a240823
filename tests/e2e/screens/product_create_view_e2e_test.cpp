// The product create screen against the sandbox's demo company, opened by its routes: the
// company's defaults fill a new product, a tax is picked from the real picker, and the create,
// the edit and the line picker's create send bodies that are compared whole with the ones written
// out below. The stored picture of an edited product is removed only when the user deleted it,
// and a newly picked one is uploaded.
#include "../services/catalogue_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/product.h"
#include "models/unit.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "view_screens/products/product_create_view.h"
#include "view_screens/products/product_create_view_controller.h"
#include "unreadable_product_saves.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

// The opener as the products section and the product detail are: a screen of the stack.
class Opener : public platform::ui::ViewController, public ProductCreateViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateViewControllerDelegate)
public:
    void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product) override { created.append(product); }
    void onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product) override { updated.append(product); }
    QList<std::shared_ptr<Product>> created;
    QList<std::shared_ptr<Product>> updated;
};

std::string indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

class ProductCreateViewE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }
    void TearDown() override
    {
        delete window;
        CatalogueE2E::TearDown();
    }

    // The screen pushed over its opener by its route, once the company's defaults (and an edited
    // product's stored picture) are in.
    ProductCreateViewController* open(const std::shared_ptr<Product>& product = nullptr)
    {
        delete window;
        opener = new Opener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        Router::gotoProductCreateView(opener, product);
        screen = qobject_cast<ProductCreateViewController*>(opener->navigationController()->topViewController());
        EXPECT_TRUE(screen);
        EXPECT_TRUE(settle([&] { return screen->product()->unit != nullptr; }));
        if (product && !product->imgURL.isEmpty())
            EXPECT_TRUE(settle([&] { return !screen->imageOfProduct().isNull(); }));
        // An edited product has its unit already: the defaults request is waited for by itself,
        // so that it is not counted among the requests of what the case does next.
        EXPECT_TRUE(settle([&] { return sent().contains(QStringLiteral("GET v1/products/new")); }));
        sandbox.clearRequests();
        return screen;
    }

    // Picks the row named `name` in the picker the form's row opens, as a tap would.
    void pick(int section, int row, const QString& name)
    {
        const auto path = platform::ui::IndexPath::forRow(row, section);
        screen->mView()->tableView()->scrollToRow(path);
        screen->mView()->didSelectRowAtIndexPath(screen->mView()->tableView(), path);
        auto* picker = qobject_cast<TableSelectViewController*>(opener->navigationController()->topViewController());
        ASSERT_TRUE(picker);
        ASSERT_TRUE(settle([&] { return !picker->valueArray().isEmpty(); }));
        const auto sections = picker->valueArray();
        for (int s = 0; s < sections.size(); ++s) {
            for (int r = 0; r < sections[s].size(); ++r) {
                if (sections[s][r].name == name) {
                    picker->tableSelectViewDidSelectRowAtIndexPath(picker->mView(), platform::ui::IndexPath::forRow(r, s));
                    settle([&] { return opener->navigationController()->topViewController() == screen; });
                    return;
                }
            }
        }
        FAIL() << "no row named " << name.toStdString();
    }

    QJsonObject firstBody() const { return sandbox.requests().first()["json"].toObject(); }

    // A product of the demo company as its detail screen holds it.
    std::shared_ptr<Product> storedProduct(qint64 id)
    {
        auto product = Product::initWithDictionary(QJsonObject());
        product->setupDetailWithDictionary(fetch(QStringLiteral("v1/products/%1").arg(id))["product"].toObject());
        return product;
    }

    QPointer<Opener> opener;
    QPointer<platform::ui::Window> window;
    QPointer<ProductCreateViewController> screen;
};

TEST_F(ProductCreateViewE2E, ANewProductTakesTheCompanysDefaultsAndIsCreatedWithTheBodyWrittenOut)
{
    open();
    screen->shouldUpdateProductWithName("Kopi Luwak 100g");
    screen->iTrackSwitchDidChangeState(true);
    screen->iBuySwitchDidChangeState(true);
    screen->shouldUpdateProductWithBuyingPrice("120.000");
    screen->iSellSwitchDidChangeState(true);
    screen->shouldUpdateProductWithSellingPrice("175.000,5");
    pick(ProductCreateSectionSell, 3, "PPN");
    sandbox.clearRequests();

    screen->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener->created.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{"POST v1/products"}) << "a new product without a picture sends nothing more";
    EXPECT_EQ(indented(firstBody()), indented(QJsonDocument::fromJson(R"({"product": {
        "buy_account_id": 8,
        "buy_price_per_unit": 120000,
        "buy_tax_id": -1,
        "description": "",
        "inventory_asset_account_id": 4,
        "is_bought": true,
        "is_sold": true,
        "name": "Kopi Luwak 100g",
        "product_code": "",
        "sell_account_id": 6,
        "sell_price_per_unit": 175000.5,
        "sell_tax_id": 1,
        "source": "ios",
        "track_inventory": "true",
        "unit_id": 1
    }})").object()));
    EXPECT_EQ(opener->created.first()->name, "Kopi Luwak 100g");
    EXPECT_TRUE(settle([&] { return opener->navigationController()->viewControllers().size() == 1; }))
        << "the screen leaves the stack";
}

// A save answered without a saved product it can read, for a create and for an edit, is no save:
// the screen says "Invalid Response Format" in its toast, stays with what was typed, and its opener
// hears of nothing.
TEST_F(ProductCreateViewE2E, ASaveAnsweredWithoutAReadableProductKeepsTheScreenWithWhatWasTyped)
{
    unreadableproductsaves::eachSave(
        [&](const char* body, bool edit) -> QWidget* {
            open(edit ? storedProduct(2) : nullptr);
            screen->shouldUpdateProductWithName("Kopi Luwak 100g");
            sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
            screen->shouldValidateAllRequiredData();
            return screen;
        },
        [&](const std::string& name) {
            EXPECT_EQ(opener->navigationController()->topViewController(), screen.data()) << name << ": the screen stays";
            EXPECT_EQ(screen->nameOfProduct(), "Kopi Luwak 100g") << name;
            EXPECT_TRUE(opener->created.isEmpty()) << name;
            EXPECT_TRUE(opener->updated.isEmpty()) << name;
        });
}

TEST_F(ProductCreateViewE2E, AnEditSendsItsBodyWholeAndTouchesTheStoredPictureOnlyAsTheUserDid)
{
    auto shown = storedProduct(2);
    open(shown);
    screen->shouldUpdateProductWithDescription("Teh hijau, 25 kantong");
    screen->shouldUpdateProductWithSellingPrice("19.000");
    screen->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener->updated.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{"PATCH v1/products/2"}) << "an untouched picture is left alone";
    EXPECT_EQ(indented(firstBody()), indented(QJsonDocument::fromJson(R"({"product": {
        "buy_account_id": 8,
        "buy_price_per_unit": 12000,
        "buy_tax_id": -1,
        "description": "Teh hijau, 25 kantong",
        "inventory_asset_account_id": 4,
        "is_bought": true,
        "is_sold": true,
        "name": "Teh Hijau Celup",
        "product_bundles_attributes": [],
        "product_code": "TH-002",
        "product_category_ids": [1],
        "sell_account_id": 6,
        "sell_price_per_unit": 19000,
        "sell_tax_id": -1,
        "source": "ios",
        "track_inventory": "true",
        "unit_id": 2
    }})").object()));
    EXPECT_EQ(opener->updated.first()->desc, "Teh hijau, 25 kantong");
    EXPECT_EQ(shown->desc, "Teh Hijau Celup, stok demo") << "the opener's own record waits for the saved one";

    // A picked picture is uploaded after the update.
    open(storedProduct(2));
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    screen->imagePickerDidFinishPicking(picture);
    screen->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener->updated.isEmpty(); }));
    EXPECT_EQ(sent(), (QStringList{"PATCH v1/products/2", "POST v1/products/2/upload_product_image"}));

    // Product 1 has a stored picture: the user deletes it, and the save removes it.
    auto withPicture = storedProduct(1);
    ASSERT_FALSE(withPicture->imgURL.isEmpty());
    open(withPicture);
    screen->shouldDeleteExistingImage();
    screen->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener->updated.isEmpty(); }));
    EXPECT_EQ(sent(), (QStringList{"PATCH v1/products/1", "DELETE v1/products/1/remove_product_image"}));
    EXPECT_TRUE(fetch("v1/products/1")["product"]["image"].isNull());
}

TEST_F(ProductCreateViewE2E, TheLinePickersCreateRowOpensTheScreenForASoldProductAndHearsOfItOnceItHasGone)
{
    auto* presenter = new platform::ui::ViewController;
    window = new platform::ui::Window;
    window->setRootViewController(presenter);
    window->show();
    QList<std::shared_ptr<Product>> answered;
    Router::gotoCreateProduct(presenter, [&answered](const std::shared_ptr<Product>& product) { answered.append(product); });
    ASSERT_TRUE(settle([&] {
        auto* stack = qobject_cast<platform::ui::NavigationController*>(window->topViewController());
        screen = stack ? qobject_cast<ProductCreateViewController*>(stack->topViewController()) : nullptr;
        return screen && screen->product()->unit;
    }));
    EXPECT_TRUE(screen->stateOfISellSwitch());
    EXPECT_TRUE(screen->shouldDisableISellSwitch());
    sandbox.clearRequests();

    screen->shouldUpdateProductWithName("Roti Sobek");
    screen->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !answered.isEmpty(); }));
    EXPECT_EQ(window->topViewController(), presenter) << "the screen's own stack has gone first";
    EXPECT_EQ(answered.first()->name, "Roti Sobek");
    EXPECT_EQ(sent(), QStringList{"POST v1/products"});
    EXPECT_EQ(indented(firstBody()), indented(QJsonDocument::fromJson(R"({"product": {
        "description": "",
        "is_bought": false,
        "is_sold": true,
        "name": "Roti Sobek",
        "product_code": "",
        "sell_account_id": 6,
        "sell_price_per_unit": null,
        "sell_tax_id": -1,
        "source": "ios",
        "track_inventory": "false",
        "unit_id": 1
    }})").object()));
}

}  // namespace

#include "product_create_view_e2e_test.moc"

// The product form against the sandbox's demo company: the company's defaults fill a new product,
// a tax is picked from the real picker, and the create and the edit send bodies that are compared
// whole with the ones written out below. The stored picture of an edited product is removed only
// when the user deleted it.
#include "../services/catalogue_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/product.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_routes.h"
#include "unreadable_product_saves.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

class Opener : public QObject, public ProductCreateControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate)
public:
    void updatedProduct(const std::shared_ptr<Product>& product) override { updated.append(product); }
    void createdProduct(const std::shared_ptr<Product>& product) override { created.append(product); }
    QList<std::shared_ptr<Product>> updated;
    QList<std::shared_ptr<Product>> created;
};

std::string indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

class ProductFormE2E : public CatalogueE2E {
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

    // The form over an opener's screen, once the company's defaults (and an edited product's
    // stored picture) are in.
    ProductCreateController* open(const std::shared_ptr<Product>& product = nullptr)
    {
        root = new platform::ui::ViewController;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(root));
        window->show();
        form = ProductRoutes::makeProductForm(product, &opener);
        EXPECT_TRUE(form);
        root->navigationController()->pushViewController(form, false);
        EXPECT_TRUE(settle([&] { return !form->isCallingApi(); }));
        if (product && !product->imgURL.isEmpty())
            EXPECT_TRUE(settle([&] { return !form->imageOfProduct().isNull(); }));
        sandbox.clearRequests();
        return form;
    }

    // Picks the row named `name` in the picker the form's row opens, as a tap would.
    void pick(int section, int row, const QString& name)
    {
        const auto path = platform::ui::IndexPath::forRow(row, section);
        ASSERT_TRUE(settle([&] {
            form->tableView()->scrollToRow(path);
            return form->tableView()->cellForRowAtIndexPath(path) != nullptr;
        }));
        form->didSelectRowAtIndexPath(form->tableView(), platform::ui::IndexPath::forRow(row, section));
        auto* picker = qobject_cast<TableSelectViewController*>(root->navigationController()->topViewController());
        ASSERT_TRUE(picker);
        ASSERT_TRUE(settle([&] { return !picker->valueArray().isEmpty(); }));
        const auto sections = picker->valueArray();
        for (int s = 0; s < sections.size(); ++s) {
            for (int r = 0; r < sections[s].size(); ++r) {
                if (sections[s][r].name == name) {
                    picker->tableSelectViewDidSelectRowAtIndexPath(picker->mView(), platform::ui::IndexPath::forRow(r, s));
                    settle([&] { return root->navigationController()->topViewController() == form; });
                    return;
                }
            }
        }
        FAIL() << "no row named " << name.toStdString();
    }


    QJsonObject firstBody() const { return sandbox.requests().first()["json"].toObject(); }

    // Product 1 of the demo company as its detail screen holds it.
    std::shared_ptr<Product> storedProduct(qint64 id)
    {
        auto product = Product::initWithDictionary(QJsonObject());
        product->setupDetailWithDictionary(fetch(QStringLiteral("v1/products/%1").arg(id))["product"].toObject());
        return product;
    }

    Opener opener;
    QPointer<platform::ui::Window> window;
    QPointer<platform::ui::ViewController> root;
    QPointer<ProductCreateController> form;
};

TEST_F(ProductFormE2E, ANewProductTakesTheCompanysDefaultsAndIsCreatedWithTheBodyWrittenOut)
{
    open();
    form->shouldUpdateProductWithName("Kopi Luwak 100g");
    form->iTrackSwitchDidChangeState(true);
    form->iBuySwitchDidChangeState(true);
    form->shouldUpdateProductWithBuyingPrice("120.000");
    form->iSellSwitchDidChangeState(true);
    form->shouldUpdateProductWithSellingPrice("175.000,5");
    pick(ProductCreateController::ProductCreateSectionSellInfo, 3, "PPN");
    sandbox.clearRequests();

    form->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener.created.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{"POST v1/products"}) << "a new product has no picture to remove";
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
    const auto created = opener.created.first();
    ASSERT_TRUE(created);
    EXPECT_GT(created->ID, 12);
    EXPECT_EQ(created->name, "Kopi Luwak 100g");
    EXPECT_TRUE(settle([&] { return root->navigationController()->viewControllers().size() == 1; }))
        << "the form leaves the stack";
}

// A save answered without a saved product it can read, for a create and for an edit, is no save:
// the form says "Invalid Response Format" in its toast, stays with what was typed, and its opener
// hears of nothing.
TEST_F(ProductFormE2E, ASaveAnsweredWithoutAReadableProductKeepsTheFormWithWhatWasTyped)
{
    unreadableproductsaves::eachSave(
        [&](const char* body, bool edit) -> QWidget* {
            delete window;
            open(edit ? storedProduct(2) : nullptr);
            form->shouldUpdateProductWithName("Kopi Luwak 100g");
            form->shouldUpdateProductWithCode("KL-100");
            sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
            form->shouldValidateAllRequiredData();
            return form;
        },
        [&](const std::string& name) {
            EXPECT_EQ(root->navigationController()->topViewController(), form.data()) << name << ": the form stays";
            EXPECT_EQ(form->nameOfProduct(), "Kopi Luwak 100g") << name;
            EXPECT_EQ(form->codeOfProduct(), "KL-100") << name;
            EXPECT_TRUE(opener.created.isEmpty()) << name;
            EXPECT_TRUE(opener.updated.isEmpty()) << name;
        });
}

TEST_F(ProductFormE2E, AnEditSendsItsBodyWholeAndRemovesTheStoredPictureOnlyWhenTheUserDeletedIt)
{
    auto shown = storedProduct(2);
    open(shown);
    form->shouldUpdateProductWithDescription("Teh hijau, 25 kantong");
    form->shouldUpdateProductWithSellingPrice("19.000");
    form->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener.updated.isEmpty(); }));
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
    EXPECT_EQ(opener.updated.first()->desc, "Teh hijau, 25 kantong");
    EXPECT_EQ(shown->desc, "Teh Hijau Celup, stok demo") << "the opener's own record waits for the saved one";

    // Product 1 has a stored picture: the user deletes it, and the save removes it.
    auto withPicture = storedProduct(1);
    ASSERT_FALSE(withPicture->imgURL.isEmpty());
    open(withPicture);
    form->shouldDeleteExistingImage();
    form->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return opener.updated.size() == 2; }));
    EXPECT_EQ(sent(), (QStringList{"PATCH v1/products/1", "DELETE v1/products/1/remove_product_image"}));
    EXPECT_TRUE(fetch("v1/products/1")["product"]["image"].isNull());
}

// Jasa Instalasi (8) was sold without its stock kept: switched on now, the service refuses the save
// and the form shows its reason and stays with the switch as the user left it.
TEST_F(ProductFormE2E, AProductThatMovedUntrackedIsRefusedItsStockAndTheFormSaysWhy)
{
    open(storedProduct(8));
    ASSERT_FALSE(form->stateOfITrackSwitch());
    ASSERT_FALSE(form->shouldDisableITrackSwitch());
    form->iTrackSwitchDidChangeState(true);
    form->shouldValidateAllRequiredData();
    platform::ui::Toast* toast = nullptr;
    ASSERT_TRUE(settle([&] { return (toast = platform::ui::Toast::current(form)); }));
    EXPECT_EQ(toast->message(), "Product has transactions and whether its stock is tracked cannot change");
    EXPECT_EQ(sent(), QStringList{"PATCH v1/products/8"});
    EXPECT_EQ(root->navigationController()->topViewController(), form.data());
    EXPECT_TRUE(opener.updated.isEmpty());
    EXPECT_FALSE(fetch("v1/products/8")["product"]["track_inventory"].toBool());
}

}  // namespace

#include "product_form_e2e_test.moc"

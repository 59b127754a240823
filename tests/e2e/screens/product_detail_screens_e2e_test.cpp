// The product detail against the sandbox's demo company over loopback: opened from a product row
// and from a document's line, it shows the service's product with the actions its flags allow and
// the documents that moved it; a delete removes the product and the list asks for its first page.
#include "screens_e2e_fixture.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/product/product_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_detail_transaction_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "support/records.h"

#include <QPointer>
#include <QTest>

namespace {

class ProductDetailScreensE2E : public ScreensE2E {
protected:
    int requestsTo(const QString& method, const QString& path) const
    {
        int count = 0;
        for (const QJsonValue& request : sandbox.requests())
            count += request["method"].toString() == method && request["path"].toString() == signedInPath(path);
        return count;
    }
    // Requests to `path` and to the paths below it: those a fault on `path` answers here.
    int requestsUnder(const QString& path) const
    {
        int count = 0;
        for (const QJsonValue& request : sandbox.requests()) {
            const QString at = request["path"].toString();
            count += at.endsWith(path) || at.contains(path + '/');
        }
        return count;
    }
};

TEST_F(ProductDetailScreensE2E, ARowOpensTheProductsDetailWithItsDocumentsAndADeleteReloadsTheList)
{
    auto* list = show(new ProductListController);
    ASSERT_TRUE(settle([&] { return !list->initials().isEmpty(); }));
    // "Jasa Pengiriman Kota" is on no document, so it may be deleted.
    std::shared_ptr<Product> row;
    platform::ui::IndexPath at;
    for (int group = 0; group < list->groups().size(); ++group) {
        for (int i = 0; i < list->groups().at(group).size(); ++i) {
            if (list->groups().at(group).at(i)->name == "Jasa Pengiriman Kota")
                row = list->groups().at(group).at(i), at = platform::ui::IndexPath::forRow(i, group);
        }
    }
    ASSERT_TRUE(row);
    list->didSelectRowAtIndexPath(list->tableView(), at);
    auto* detail = qobject_cast<ProductDetailController*>(list->navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(settle([&] { return !detail->isCallingApi() && !detail->actionsArray().isEmpty(); }));
    EXPECT_EQ(detail->product().get(), row.get());
    EXPECT_EQ(detail->actionsArray(), (QStringList{platform::localized("Common-Edit", "Common"),
                                                   platform::localized("Common-Delete", "Common")}));
    EXPECT_EQ(requestsTo("GET", QStringLiteral("v1/products/%1").arg(row->ID)), 1);
    EXPECT_EQ(requestsTo("GET", QStringLiteral("v1/products/%1/transaction_info").arg(row->ID)), 1);
    ASSERT_TRUE(settle([&] { return detail->productDetailTransaction()->productDetailLoaded(); }));

    sandbox.clearRequests();
    detail->popoverViewDidSelectAtIndex(detail->popOver(), 1);
    platform::ui::AlertController* alert = nullptr;
    ASSERT_TRUE(settle([&] { return (alert = qobject_cast<platform::ui::AlertController*>(window->topViewController())); }));
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Yes", "Common")), Qt::LeftButton);
    QPointer<ProductDetailController> leaving(detail);
    ASSERT_TRUE(settle([&] {
        return requestsTo("DELETE", QStringLiteral("v1/products/%1").arg(row->ID)) == 1 &&
               requestsTo("GET", QStringLiteral("v1/products/minified_data")) == 1 &&
               list->navigationController()->topViewController() == list;
    }));
    EXPECT_EQ(sandbox.requests().size(), 2) << "the delete, then the list's first page";
    const auto listed = [&list](const QString& name) {
        for (const auto& group : list->groups()) {
            for (const auto& product : group) {
                if (product->name == name)
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(settle([&] { return !list->initials().isEmpty() && !listed(row->name); }));
}

// A first detail answer that fails, or that holds no product, leaves nothing to show: the failure
// takes the pages' place with Retry (no edit or delete offered meanwhile), and Retry loads the
// product with its actions.
TEST_F(ProductDetailScreensE2E, AFailedFirstDetailShowsTheFailureAndRetryLoadsTheProductWithItsActions)
{
    const struct {
        const char* name;
        int status;
        const char* body;
        QString message;  // null: the HTTP client's own text
    } cases[] = {
        {"an empty server error", 500, "", QString()},
        {"a refusal", 422, R"({"errors": "Produk tidak ditemukan"})", "Produk tidak ditemukan"},
        {"no product", 200, "{}", "Invalid Response Format"},
        {"a null product", 200, R"({"product": null})", "Invalid Response Format"},
    };
    auto* list = show(new ProductListController);
    ASSERT_TRUE(settle([&] { return !list->initials().isEmpty(); }));
    const std::shared_ptr<Product> row = list->groups().at(0).at(0);
    for (const auto& c : cases) {
        // The detail and the documents of the product both get the hostile answer.
        sandbox.fault(QJsonObject{{"path", QStringLiteral("v1/products/%1").arg(row->ID)},
                                  {"status", c.status}, {"body", c.body}, {"count", 2}});
        sandbox.clearRequests();
        list->didSelectRowAtIndexPath(list->tableView(), platform::ui::IndexPath::forRow(0, 0));
        QPointer<ProductDetailController> detail =
            qobject_cast<ProductDetailController*>(list->navigationController()->topViewController());
        ASSERT_TRUE(detail) << c.name;
        LKEmptyView* failure = nullptr;
        ASSERT_TRUE(settle([&] {
            failure = detail->containerView()->emptyView();
            return failure && failure->isVisible();
        })) << c.name;
        EXPECT_EQ(failure->objectName(), "errorView") << c.name;
        if (c.message.isNull())
            EXPECT_FALSE(failure->textLabel()->text().isEmpty()) << c.name;
        else
            EXPECT_EQ(failure->textLabel()->text(), c.message) << c.name;
        EXPECT_TRUE(detail->actionsArray().isEmpty()) << c.name << ": nothing to edit or delete yet";
        ASSERT_TRUE(failure->hasAction()) << c.name;
        // Both hostile answers are spent before the retry, whichever of the two requests went last.
        ASSERT_TRUE(settle([&] { return requestsUnder(QStringLiteral("v1/products/%1").arg(row->ID)) >= 2; }))
            << c.name;

        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        ASSERT_TRUE(settle([&] { return !detail->isCallingApi() && !detail->actionsArray().isEmpty(); })) << c.name;
        EXPECT_FALSE(detail->containerView()->emptyView() && detail->containerView()->emptyView()->isVisible())
            << c.name;
        EXPECT_EQ(detail->product()->name, row->name) << c.name;
        EXPECT_EQ(requestsTo("GET", QStringLiteral("v1/products/%1").arg(row->ID)), 2) << c.name;
        list->navigationController()->popViewController(false);
    }
}

TEST_F(ProductDetailScreensE2E, ADocumentsLineOpensItsProductsDetail)
{
    auto* invoice = new TransactionDetailController;
    invoice->setDetail(testsupport::document(TransactionTypeSalesInvoice, 3101));
    show(invoice);
    ASSERT_TRUE(settle([&] { return invoice->tableview->numberOfSections() == 3 && !invoice->arrayHeader.isEmpty(); }));
    const qint64 itemID = invoice->detail()->items.value(0) ? invoice->detail()->items[0]->itemID : 0;
    ASSERT_GT(itemID, 0);
    invoice->didSelectRowAtIndexPath(invoice->tableview, platform::ui::IndexPath::forRow(0, 1));
    auto* detail = qobject_cast<ProductDetailController*>(invoice->navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->product()->ID, itemID);
    ASSERT_TRUE(settle([&] { return !detail->product()->name.isEmpty(); }));
    EXPECT_EQ(requestsTo("GET", QStringLiteral("v1/products/%1").arg(itemID)), 1);
}

}  // namespace

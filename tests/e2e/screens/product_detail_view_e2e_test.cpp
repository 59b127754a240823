// The view-based product detail against the sandbox's demo company over loopback: a product read
// with its documents, its stock per warehouse and a bundle's components (a component opening its
// own detail), and a delete after the question. The requests are compared whole (method, path,
// query, body).
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/product.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "view_screens/products/product_bundle_info_view_controller.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_detail_transaction_view.h"
#include "view_screens/products/product_detail_view.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_stock_info_view_controller.h"

#include <QPointer>
#include <QTest>

namespace {

class ProductDetailViewE2E : public ScreensE2E {
protected:
    ProductDetailViewController* openProduct(qint64 id)
    {
        root = show(new platform::ui::ViewController);
        auto* detail = new ProductDetailViewController;
        detail->setProduct(Product::initWithID(id));
        root->navigationController()->pushViewController(detail, false);
        return detail;
    }
    platform::ui::ViewController* top() const { return root->navigationController()->topViewController(); }
    // The detail's own read of product `id` is asked for and answered (its spinner gone).
    bool detailAnswered(ProductDetailViewController* detail, qint64 id) const
    {
        return !requestsTo(QStringLiteral("v1/products/%1").arg(id)).isEmpty() &&
               !detail->mView()->infoView()->activityIndicator();
    }
    // The toast a screen shows (null while it shows none).
    static platform::ui::Toast* toastOn(QWidget* screen)
    {
        const QList<platform::ui::Toast*> shown = screen->findChildren<platform::ui::Toast*>();
        return shown.isEmpty() ? nullptr : shown.first();
    }
    static QJsonObject get(const QString& path)
    {
        return QJsonObject{{"method", "GET"}, {"path", path}, {"query", QJsonObject()}};
    }

    QPointer<platform::ui::ViewController> root;
};

TEST_F(ProductDetailViewE2E, AProductIsReadWithItsDocumentsAndItsStockPerWarehouse)
{
    ProductDetailViewController* detail = openProduct(1);
    ASSERT_TRUE(settle([&] {
        return !detail->actionDict().isEmpty() && detail->mView()->transactionView()->tableView->numberOfRowsInSection(0) == 6;
    }));
    EXPECT_EQ(requestsTo("v1/products/1"), QJsonArray{get("v1/products/1")});
    EXPECT_EQ(requestsTo("v1/products/1/transaction_info"), QJsonArray{get("v1/products/1/transaction_info")});
    ProductDetailInfoView* info = detail->mView()->infoView();
    EXPECT_EQ(info->lblName->text(), "Kopi Arabika 250g");
    EXPECT_TRUE(info->isTotalQtyTappable());
    EXPECT_EQ(detail->titleOfTransactionAtIndex(0).isEmpty(), false);
    // The picture comes through the loader, which keeps no copy once it is shown.
    const QUrl picture = detail->product()->imgURL;
    ASSERT_TRUE(picture.isValid());
    const auto pictureAsked = [&] {
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString() == picture.path())
                return true;
        return false;
    };
    ASSERT_TRUE(settle([&] { return pictureAsked() && !platform::ui::ImageLoader::shared().isLoading(picture); }));
    EXPECT_TRUE(platform::ui::ImageLoader::shared().cachedImage(picture).isNull());

    sandbox.clearRequests();
    QTest::mouseClick(info->containerTotalQty, Qt::LeftButton);
    auto* stock = qobject_cast<ProductStockInfoViewController*>(top());
    ASSERT_NE(stock, nullptr);
    // The detail's answer already held the stock, so the rows show at once: what the screen waits
    // for is its own read, asked for and answered (its spinner gone).
    ASSERT_TRUE(settle([&] {
        return !requestsTo("v1/products/1/stock_info").isEmpty() && !stock->mView()->activityIndicator() &&
               stock->mView()->tableView->numberOfRowsInSection(0) == 2;
    }));
    EXPECT_EQ(requestsTo("v1/products/1/stock_info"), QJsonArray{get("v1/products/1/stock_info")});
    EXPECT_EQ(stock->nameOfWarehouseAtIndex(0).isEmpty(), false);
    EXPECT_EQ(sandbox.requests().size(), 1) << "the stock screen asks for the stock alone";
}

// A detail answer without its product is a failure told on the screen, not the opened product's
// empty labels shown as if they had been read; its edit and delete are not offered.
TEST_F(ProductDetailViewE2E, ADetailAnswerWithoutItsProductIsAFailureNotAnEmptyPage)
{
    // The detail and the register ("v1/products/1/transaction_info") are asked for at once and a
    // fault's path is matched as part of the request's: each gets one, whichever comes first.
    for (int i = 0; i < 2; ++i)
        sandbox.fault(QJsonObject{{"path", "v1/products/1"}, {"status", 200}, {"body", R"({"product": null})"}});
    ProductDetailViewController* detail = openProduct(1);
    platform::ui::Toast* toast = nullptr;
    ASSERT_TRUE(settle([&] { return detailAnswered(detail, 1) && (toast = toastOn(detail)) != nullptr; }));
    EXPECT_FALSE(toast->message().isEmpty());
    EXPECT_TRUE(detail->actionDict().isEmpty());
    EXPECT_EQ(requestsTo("v1/products/1"), QJsonArray{get("v1/products/1")});
}

TEST_F(ProductDetailViewE2E, ABundleListsItsComponentsAndAProductComponentOpensItsOwnDetail)
{
    ProductDetailViewController* detail = openProduct(11);
    ASSERT_TRUE(settle([&] { return !detail->actionDict().isEmpty(); }));
    ASSERT_TRUE(detail->mView()->infoView()->containerBundleInfo->isVisibleTo(detail->mView()->infoView()));
    QTest::mouseClick(detail->mView()->infoView()->containerBundleInfo, Qt::LeftButton);
    auto* bundle = qobject_cast<ProductBundleInfoViewController*>(top());
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->numberOfProducts(), 3);
    EXPECT_EQ(bundle->nameOfProductAtIndex(0), "Kopi Arabika 250g");
    EXPECT_EQ(bundle->shouldEnableSeeDetailOfProductAtIndex(2), false);

    sandbox.clearRequests();
    bundle->shouldOpenProductDetailOfItemAtIndex(1);
    auto* component = qobject_cast<ProductDetailViewController*>(top());
    ASSERT_NE(component, nullptr);
    // The bundle's row already named the component: its own detail is read once it offers its
    // options.
    ASSERT_TRUE(settle([&] { return !component->actionDict().isEmpty(); }));
    EXPECT_EQ(component->product()->name, "Keripik Singkong Pedas");
    EXPECT_EQ(requestsTo("v1/products/3"), QJsonArray{get("v1/products/3")});
}

TEST_F(ProductDetailViewE2E, ADeleteAfterTheQuestionRemovesTheProductAndClosesTheDetail)
{
    ProductDetailViewController* detail = openProduct(7);
    ASSERT_TRUE(settle([&] { return detail->actionDict().contains(platform::localized("Common-Delete")); }));
    sandbox.clearRequests();
    detail->shouldConfirmDeleteProduct();
    platform::ui::AlertController* alert = nullptr;
    ASSERT_TRUE(settle([&] { return (alert = qobject_cast<platform::ui::AlertController*>(window->topViewController())); }));
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return top() == root.data(); }));
    EXPECT_EQ(requestsTo("v1/products/7"),
              (QJsonArray{QJsonObject{{"method", "DELETE"}, {"path", "v1/products/7"}, {"query", QJsonObject()}}}));
    // Nothing else is changed; the detail's own reads (its documents, its picture) may still be
    // arriving on a busy machine.
    int changes = 0;
    for (const QJsonValue& request : sandbox.requests())
        changes += request["method"].toString() != QLatin1String("GET");
    EXPECT_EQ(changes, 1);

    // The service no longer knows it: a new detail fails and says so.
    sandbox.clearRequests();
    ProductDetailViewController* again = openProduct(7);
    ASSERT_TRUE(settle([&] { return detailAnswered(again, 7) && toastOn(again) != nullptr; }));
    EXPECT_EQ(requestsTo("v1/products/7"), QJsonArray{get("v1/products/7")});
    EXPECT_TRUE(again->actionDict().isEmpty());
}

}  // namespace

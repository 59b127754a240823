// The view-based products section against the sandbox's demo company over loopback: the product
// pages to their end and a search that narrows them, the warehouse list of the first hundred and
// a warehouse row's detail refilling the list's own record. The requests are compared whole
// (method, path, query).
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/product.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/scroll_view.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/product_view.h"
#include "view_screens/products/product_view_controller.h"
#include "view_screens/products/warehouse_detail_info_view.h"
#include "view_screens/products/warehouse_detail_view.h"
#include "view_screens/products/warehouse_detail_view_controller.h"
#include "view_screens/products/warehouse_table_view.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

namespace {

class ProductViewSectionE2E : public ScreensE2E {
protected:
    static QStringList names(const ProductViewController* section)
    {
        QStringList shown;
        for (const auto& group : section->perAlphabet())
            for (const auto& product : group)
                shown << product->name;
        return shown;
    }
    static QJsonObject productQuery(int page, const QString& key)
    {
        return QJsonObject{{"page", QString::number(page)}, {"page_size", "10"}, {"sort_order", "asc"}, {"key", key}};
    }
    static QJsonObject get(const QString& path, const QJsonObject& query)
    {
        return QJsonObject{{"method", "GET"}, {"path", path}, {"query", query}};
    }
};

TEST_F(ProductViewSectionE2E, TheProductPagesRunToTheirEndAndASearchNarrowsThem)
{
    ProductViewController* section = show(new ProductViewController);
    ASSERT_TRUE(settle([&] { return names(section).size() == 10; }));
    EXPECT_EQ(names(section).first(), "Buku Tulis A5");
    ProductTableView* list = section->mView()->productView();
    section->scrollScreenShouldLoadMore(list);
    ASSERT_TRUE(settle([&] { return names(section).size() == 12; }));
    EXPECT_TRUE(list->hasReachedEndOfPage());
    section->scrollScreenShouldLoadMore(list);  // after the end nothing is asked
    EXPECT_EQ(requestsTo("v1/products/minified_data"),
              (QJsonArray{get("v1/products/minified_data", productQuery(1, "")),
                          get("v1/products/minified_data", productQuery(2, ""))}));

    // The search runs a second after the last key, on the test clock; ending it asks nothing.
    platform::MainQueue::setManual(true);
    sandbox.clearRequests();
    list->txtSearch()->setFocus();
    QTest::keyClicks(list->txtSearch(), "Kopi");
    platform::MainQueue::advance(ProductTableView::kSearchDelayMs);
    ASSERT_TRUE(settle([&] { return section->isSearching() && names(section) == QStringList{"Kopi Arabika 250g"}; }));
    list->btnCancelDidClick();
    platform::MainQueue::setManual(false);
    EXPECT_EQ(names(section).size(), 12);
    EXPECT_EQ(requestsTo("v1/products/minified_data"),
              (QJsonArray{get("v1/products/minified_data", productQuery(1, "Kopi"))}));
}

TEST_F(ProductViewSectionE2E, TheWarehouseTabListsTheDemoWarehousesAndARowOpensItsDetail)
{
    ProductViewController* section = show(new ProductViewController);
    ASSERT_TRUE(settle([&] { return section->warehouses().size() == 2; }));
    EXPECT_EQ(section->warehouses().at(0)->name, "Gudang Utama");
    EXPECT_EQ(section->warehouses().at(1)->name, "Toko Bandung");
    const QJsonObject hundred{{"page", "1"}, {"page_size", "100"}, {"sort_order", "asc"}};
    // The warehouse list of the older layer, not the minified list.
    EXPECT_EQ(requestsTo("v1/warehouses"), (QJsonArray{get("v1/warehouses", hundred)}));
    EXPECT_TRUE(requestsTo("v1/warehouses/minified_data").isEmpty());

    sandbox.clearRequests();
    WarehouseTableView* warehouses = section->mView()->warehouseView();
    warehouses->didSelectRowAtIndexPath(warehouses->tableView(), platform::ui::IndexPath{0, 1});
    auto* detail = qobject_cast<WarehouseDetailViewController*>(section->navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->warehouse().get(), section->warehouses().at(1).get());
    WarehouseDetailInfoView* info = detail->mView()->infoView();
    ASSERT_TRUE(settle([&] { return info->lblCode()->text() == "TB-02"; }));
    EXPECT_EQ(info->lblName()->text(), "Toko Bandung");
    EXPECT_EQ(info->lblAddress()->text(), "Jl. Braga 10, Bandung");
    EXPECT_EQ(section->warehouses().at(1)->code, "TB-02") << "the answer refills the list's own record";
    const QString path = QStringLiteral("v1/warehouses/2");
    EXPECT_EQ(requestsTo(path), (QJsonArray{get(path, QJsonObject())}));

    // A pull on the list asks for the same hundred again.
    sandbox.clearRequests();
    section->navigationController()->popViewController(false);
    warehouses->tableView()->triggerPullToRefresh();
    ASSERT_TRUE(settle([&] { return !warehouses->tableView()->pullToRefreshControl()->isLoading(); }));
    EXPECT_EQ(requestsTo("v1/warehouses"), (QJsonArray{get("v1/warehouses", hundred)}));
}

TEST_F(ProductViewSectionE2E, AProductCreatedFromTheSectionOpensItsDetailAndTheFullListReloads)
{
    ProductViewController* section = show(new ProductViewController);
    ASSERT_TRUE(settle([&] { return names(section).size() == 10; }));
    platform::ui::FloatingActionButton* create = section->mView()->btnAction();
    ASSERT_TRUE(create->isVisible());
    QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    auto* form = qobject_cast<ProductCreateViewController*>(section->navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(settle([&] { return form->product()->unit != nullptr; }));
    form->shouldUpdateProductWithName("Air Mineral 600ml");
    sandbox.clearRequests();
    form->shouldValidateAllRequiredData();

    // The form leaves the stack under the new product's detail; the list starts again at page 1.
    ASSERT_TRUE(settle([&] {
        const auto stack = section->navigationController()->viewControllers();
        return stack.size() == 2 && qobject_cast<ProductDetailViewController*>(stack.last());
    }));
    ASSERT_TRUE(settle([&] { return names(section).contains("Air Mineral 600ml"); }));
    EXPECT_EQ(requestsTo("v1/products/minified_data"),
              (QJsonArray{get("v1/products/minified_data", productQuery(1, ""))}));
}

TEST_F(ProductViewSectionE2E, AProductDeletedInItsDetailLeavesTheSectionsList)
{
    ProductViewController* section = show(new ProductViewController);
    ASSERT_TRUE(settle([&] { return names(section).size() == 10; }));
    // "Jasa Pengiriman Kota" is on no document, so it may be deleted.
    platform::ui::IndexPath row;
    for (int group = 0; group < section->perAlphabet().size(); ++group) {
        for (int i = 0; i < section->perAlphabet().at(group).size(); ++i) {
            if (section->perAlphabet().at(group).at(i)->name == "Jasa Pengiriman Kota")
                row = platform::ui::IndexPath::forRow(i, group);
        }
    }
    ASSERT_TRUE(row.isValid());
    const qint64 id = section->perAlphabet().at(row.section).at(row.row)->ID;
    section->productTableViewDidSelectAtIndexPath(section->mView()->productView(), row);
    auto* detail = qobject_cast<ProductDetailViewController*>(section->navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(settle([&] { return detail->actionDict().contains(platform::localized("Common-Delete")); }));

    sandbox.clearRequests();
    detail->shouldConfirmDeleteProduct();
    platform::ui::AlertController* alert = nullptr;
    ASSERT_TRUE(settle(
        [&] { return (alert = qobject_cast<platform::ui::AlertController*>(window->topViewController())); }));
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Yes", "Common")), Qt::LeftButton);
    ASSERT_TRUE(settle([&] {
        return section->navigationController()->topViewController() == section && !names(section).isEmpty() &&
               !names(section).contains("Jasa Pengiriman Kota");
    }));
    const QString deleted = QStringLiteral("v1/products/%1").arg(id);
    EXPECT_EQ(requestsTo(deleted),
              (QJsonArray{QJsonObject{{"method", "DELETE"}, {"path", deleted}, {"query", QJsonObject()}}}));
    EXPECT_EQ(requestsTo("v1/products/minified_data"),
              (QJsonArray{get("v1/products/minified_data", productQuery(1, ""))}))
        << "the section starts its full list again";
}

}  // namespace

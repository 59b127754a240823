// The warehouse page of the products section against the sandbox's demo company over loopback:
// the list of the company's warehouses, and a row's detail refilling the list's own record.
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/warehouse.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/product/cells/warehouse_detail_cell.h"
#include "screens/product/product_controller.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"

namespace {

// Adds nothing to its base but a suite name of its own.
class WarehouseScreensE2E : public ScreensE2E {};

TEST_F(WarehouseScreensE2E, TheWarehousePageListsTheDemoWarehousesAndARowOpensItsCard)
{
    auto* section = new ProductController;
    show(section);
    // The section's pages are built after it is shown; the warehouse list is the last of the two.
    ASSERT_TRUE(settle([&] { return section->pages().size() == 2; }));
    section->warehouseButtonAction();
    auto* list = qobject_cast<WarehouseListController*>(section->pages().last());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(settle([&] { return !list->warehouseList().isEmpty(); }));
    QStringList names;
    for (const auto& warehouse : list->warehouseList())
        names << warehouse->name;
    EXPECT_EQ(names, (QStringList{"Gudang Utama", "Toko Bandung"}));
    EXPECT_EQ(list->warehouseList().first()->address, "Jl. Industri 5, Bekasi");
    bool askedHundred = false;
    for (const QJsonValue& request : sandbox.requests()) {
        const QString path = request["path"].toString();
        // The last matching request decides, so a later page asked for with another size would
        // fail the check too.
        if (path.contains(QStringLiteral("v1/warehouses/minified_data")))
            askedHundred = request["query"]["page_size"].toString() == QStringLiteral("100");
    }
    EXPECT_TRUE(askedHundred) << "the list asks for 100 warehouses a page";

    // Row 1 is the second warehouse, "Toko Bandung", whose id is 2 in the detail request checked
    // below.
    list->didSelectRowAtIndexPath(list->tableView(), platform::ui::IndexPath::forRow(1, 0));
    auto* detail = qobject_cast<WarehouseDetailController*>(section->navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    // Compares the pointers, not the contents: the detail works on the list's own record, so what
    // its answer fills in is seen by the list as well.
    EXPECT_EQ(detail->warehouse().get(), list->warehouseList().at(1).get());
    // The table becoming visible is the sign that the detail is ready; the request and the card
    // are checked only after it.
    ASSERT_TRUE(settle([&] { return detail->tableView()->isVisible(); }));
    bool askedDetail = false;
    for (const QJsonValue& request : sandbox.requests())
        askedDetail = askedDetail || request["path"].toString().contains(QStringLiteral("v1/warehouses/2"));
    EXPECT_TRUE(askedDetail);
    // The cast gives null if the row has no cell or one of another class, so the card is asserted
    // before its labels are read.
    auto* card = qobject_cast<WarehouseDetailCell*>(
        detail->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lblCode()->text(), "TB-02");
    EXPECT_EQ(card->lblAddress()->text(), "Jl. Braga 10, Bandung");
}

}  // namespace

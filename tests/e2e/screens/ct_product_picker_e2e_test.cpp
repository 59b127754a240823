// The product picker of a document line against the sandbox's demo catalogue over loopback: the
// page it asks for (the form's kind, the warehouse or none), the search it sends, and the rows it
// shows from the answers.
#include "screens_e2e_fixture.h"

#include "models/product.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "support/test_support.h"

#include <QJsonArray>

namespace {

class CTProductPickerE2E : public ScreensE2E {
protected:
    CTProductListViewController* open(std::optional<qint64> warehouseID, qint64 type)
    {
        auto* picker = new CTProductListViewController;
        picker->initWithWarehouseID(warehouseID, type);
        return show(picker);
    }
    QList<QJsonObject> productRequests() const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString() == signedInPath("internal/select2_resources/get_product"))
                found.append(request.toObject());
        return found;
    }
    static int rowCount(CTProductListViewController* picker)
    {
        int rows = 0;
        for (const auto& group : picker->groups())
            rows += int(group.size());
        return rows;
    }
};

TEST_F(CTProductPickerE2E, APurchasePickerAsksForTheWarehousesBoughtProductsAndSearchesByName)
{
    CTProductListViewController* picker = open(1, 1);
    ASSERT_TRUE(testsupport::settle([&] { return !picker->groups().isEmpty(); }));
    QList<QJsonObject> requests = productRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["method"].toString(), "GET");
    const QJsonObject firstQuery{{"page", "1"}, {"q", ""},           {"type", "purchase"},
                                 {"size", "10"}, {"warehouse_id", "1"}, {"exclude", ""}};
    EXPECT_EQ(requests[0]["query"].toObject(), firstQuery);
    // The demo company buys seven products that are not archived: one short page, the list's end.
    EXPECT_EQ(rowCount(picker), 7);
    EXPECT_TRUE(picker->mView()->hasReachedEndOfPage());

    sandbox.clearRequests();
    picker->productShouldSearchWithKeyword(QStringLiteral("Kopi"));
    ASSERT_TRUE(testsupport::settle([&] { return picker->alphabets() == QStringList{"K"}; }));
    requests = productRequests();
    ASSERT_EQ(requests.size(), 1);
    QJsonObject searchQuery = firstQuery;
    searchQuery["q"] = "Kopi";
    EXPECT_EQ(requests[0]["query"].toObject(), searchQuery);
    ASSERT_EQ(rowCount(picker), 1);
    EXPECT_EQ(picker->nameOfProductAtIndexPath(0, 0), "Kopi Arabika 250g");
    EXPECT_TRUE(picker->mView()->hasReachedEndOfPage());
}

TEST_F(CTProductPickerE2E, APickerWithoutWarehouseSendsNone)
{
    CTProductListViewController* picker = open(std::nullopt, 0);
    ASSERT_TRUE(testsupport::settle([&] { return !picker->groups().isEmpty(); }));
    const QList<QJsonObject> requests = productRequests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject query = requests[0]["query"].toObject();
    EXPECT_EQ(query["type"].toString(), "sales");
    EXPECT_EQ(query["warehouse_id"].toString(), "");
}

}  // namespace

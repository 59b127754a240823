// The product picker and the product line editor against the sandbox's demo catalogue over
// loopback: the page the picker asks for (the form's kind, the warehouse or none), the search it
// sends and the rows it shows; the tax detail the editor fetches for a line that only knows its
// tax's identifier.
#include "screens_e2e_fixture.h"

#include "models/product.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QLabel>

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

TEST_F(CTProductPickerE2E, TheEditorFetchesTheDetailOfATaxKnownOnlyByItsIdentifier)
{
    auto line = std::make_shared<TransItem>();
    line->itemName = QStringLiteral("Kopi Arabika 250g");
    line->QTY = 1;
    line->QTYString = QStringLiteral("1");
    line->tax = std::make_shared<TransTax>();
    line->tax->ID = 3;
    auto* editor = new CTProductDetailViewController;
    editor->setTransactionCreateType(1);
    editor->setProductDetailWithTransItem(line);
    show(editor);
    ASSERT_TRUE(testsupport::settle([&] { return !editor->cellTax()->detailTextLabel()->text().isEmpty(); }));
    EXPECT_EQ(editor->cellTax()->detailTextLabel()->text(), "PB1 10.00%");
    EXPECT_EQ(editor->tempItem()->tax->name, "PB1");
    bool asked = false;
    for (const QJsonValue& request : sandbox.requests())
        asked = asked || (request["method"].toString() == "GET" && request["path"].toString() == signedInPath("v1/taxes/3"));
    EXPECT_TRUE(asked);
}

}  // namespace

// The line picker against the sandbox's demo catalogue: its paging, its searches (typed
// characters with a meaning in addresses never change the request) and expense mode, over real
// HTTP on loopback.
#include "../services/catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/product.h"
#include "models/warehouse.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QUrlQuery>

namespace {

// Each case gets a signed-in staging sandbox, and the first three drive a picker through the
// helpers: open() builds it and loads its view, settleList() waits for paging to finish, and
// listRequests() reads back what the sandbox logged. The log grows until clearRequests(), so a
// case that counts the requests of one step clears it before that step.
class LinePickerE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start("staging");
    }
    void TearDown() override
    {
        // The picker goes before the base fixture is torn down. It is still null in the case that
        // never calls open(), where delete does nothing.
        delete picker;
        CatalogueE2E::TearDown();
    }

    void open(bool expenses = false)
    {
        picker = new SelectProductListController;
        // Mode and create type are set before the view loads, so the first list request already
        // asks for the right kind of record.
        picker->setIsExpenses(expenses);
        picker->setCreateType(0);
        picker->resize(375, 812);
        picker->loadViewIfNeeded();
    }

    // Waits until no list request runs any more (a page that asks for the next one sends it
    // from its own answer, so the picker is never idle in between).
    void settleList()
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(testsupport::waitUntil([this] { return !picker->pagingState().isLoading(); }));
    }

    QList<QJsonObject> listRequests(const QString& path) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString() == signedInPath(path))
                found.append(request.toObject());
        return found;
    }

    void type(const QString& text)
    {
        // The field is found by its object name. setText() does not emit textEdited as a user's
        // typing does, so the editing handler is called by hand.
        auto* field = picker->findChild<QLineEdit*>(QStringLiteral("searchTextfield"));
        field->setText(text);
        picker->searchTextfieldEditingChanged();
    }

    SelectProductListController* picker = nullptr;
};

}  // namespace

TEST_F(LinePickerE2E, TheFirstPageIsFollowedAtOnceByTheSecondAndPagingEndsWithTheLastPage)
{
    open();
    settleList();
    const QList<QJsonObject> requests = listRequests("internal/select2_resources/get_product");
    // Exactly two: this guards the indexing below and also shows that no third page was asked for
    // after the last one.
    ASSERT_EQ(requests.size(), 2);
    // The query is compared whole, so the keys without a value (q, warehouse_id, exclude) must
    // still be sent, as empty strings.
    const QJsonObject firstQuery{{"page", "1"},    {"q", ""},      {"type", "sales"},
                                 {"size", "10"},   {"warehouse_id", ""}, {"exclude", ""}};
    EXPECT_EQ(requests[0]["method"].toString(), "GET");
    EXPECT_EQ(requests[0]["query"].toObject(), firstQuery);
    QJsonObject secondQuery = firstQuery;
    secondQuery["page"] = "2";
    EXPECT_EQ(requests[1]["query"].toObject(), secondQuery);

    // The demo company sells 11 products that are not archived: 10 and 1.
    EXPECT_EQ(picker->products().itemCount(), 11);
    EXPECT_TRUE(picker->pagingState().isEndOfList());
    // The service answers by name, so each letter is one group, in order.
    EXPECT_EQ(picker->products().titles(), (QStringList{"B", "C", "G", "J", "K", "P", "T"}));
}

TEST_F(LinePickerE2E, SearchesSendTheTypedTextAsOneKeywordAndReplaceTheList)
{
    open();
    settleList();
    sandbox.clearRequests();

    // Sent unescaped, the & would end q after "Jasa " and start another key, and the # would cut
    // off the rest as a fragment.
    const QString tricky = QStringLiteral("Jasa & Kopi #1/2?x=y");
    type(tricky);
    settleList();
    QList<QJsonObject> requests = listRequests("internal/select2_resources/get_product");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["query"].toObject()["q"].toString(), tricky);
    EXPECT_EQ(requests[0]["query"].toObject()["page"].toString(), "1");
    EXPECT_EQ(requests[0]["query"].toObject().size(), 6);  // nothing leaked into further keys
    // The 11 products from opening are gone, so an empty answer clears the list too.
    EXPECT_EQ(picker->products().itemCount(), 0);

    sandbox.clearRequests();
    type(QStringLiteral("Jasa"));
    settleList();
    requests = listRequests("internal/select2_resources/get_product");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(picker->products().itemCount(), 2);
    EXPECT_EQ(picker->products().titles(), QStringList{"J"});
}

TEST_F(LinePickerE2E, ExpenseModeAsksForExpenseAccountsWithoutAWarehouse)
{
    open(true);
    settleList();
    const QList<QJsonObject> requests = listRequests("internal/select2_resources/get_account");
    // The number of account pages is not fixed here; one request is enough for the index below.
    ASSERT_GE(requests.size(), 1);
    const QJsonObject query = requests[0]["query"].toObject();
    EXPECT_EQ(query["type"].toString(), "expense");
    EXPECT_EQ(query["priority"].toString(), "cogs-expense");
    EXPECT_EQ(query["page"].toString(), "1");
    // Unlike the product query, which sends warehouse_id empty, this one must lack the key
    // altogether.
    EXPECT_FALSE(query.contains("warehouse_id"));
    EXPECT_TRUE(listRequests("internal/select2_resources/get_product").isEmpty());
    EXPECT_GT(picker->accounts().itemCount(), 0);
}

TEST_F(LinePickerE2E, TheLineEditorsStockRefreshReadsTheChosenWarehousesQuantities)
{
    auto kopi = demoProductLine(1, 1, 65000);
    kopi->isTrackInventory = true;
    // A starting value unlike both stocks awaited below (12, then 52), so neither wait can pass
    // before a refresh.
    kopi->currentProductStock = 40;
    auto* editor = new SelectEditProductViewController;
    editor->setProducts({kopi});
    auto first = std::make_shared<Warehouse>();
    first->ID = QJsonValue(1);
    first->name = QStringLiteral("Gudang Utama");
    editor->setWarehouse(first);
    editor->loadViewIfNeeded();

    auto second = std::make_shared<Warehouse>();
    second->ID = QJsonValue(2);
    second->name = QStringLiteral("Toko Bandung");
    auto teh = demoProductLine(2, 1, 18500);
    teh->isTrackInventory = true;
    // Adding teh with another warehouse must refresh kopi as well, hence both ids, "1,2", in the
    // one request.
    editor->selectedProductAndWarehouse(teh, second);
    EXPECT_TRUE(testsupport::waitUntil([&] { return kopi->currentProductStock == 12 && teh->currentProductStock == 35; }))
        << kopi->currentProductStock << " " << teh->currentProductStock;
    const QJsonArray requests = sandbox.requests();
    // The log is not cleared in this case, so a single entry also shows that loading the editor
    // with the first warehouse asked for no quantities.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].toObject()["path"].toString(),
              signedInPath("internal/products/get_product_quantity_per_warehouse/1,2"));
    EXPECT_EQ(requests[0].toObject()["query"].toObject()["warehouse_id"].toString(), "2");

    // Without a warehouse the lines take the whole stock: 3 of 52 pieces are no shortage.
    editor->selectedProductAndWarehouse(teh, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return kopi->currentProductStock == 52 && teh->currentProductStock == 135; }))
        << kopi->currentProductStock << " " << teh->currentProductStock;
    // TearDown deletes only the picker, so the editor is deleted here.
    delete editor;
}

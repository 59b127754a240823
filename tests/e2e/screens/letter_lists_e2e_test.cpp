// The product and customer lists against the sandbox's demo company when the first answer is
// hostile (a server error, an answer without its list, an answer that is not JSON): the failure
// and Retry stand where the list goes, and Retry asks for page 1 again and shows the company's rows.
#include "screens_e2e_fixture.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/paged_letter_list_view.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/product.h"
#include "platform/ui/table_view.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/product/product_list_controller.h"

#include <QTest>

namespace {

struct Hostile {
    const char* name;
    QJsonObject fault;
};

const Hostile kHostile[] = {
    {"server error", QJsonObject{{"status", 500}, {"body", R"({"errors": "Server down"})"}}},
    {"no list", QJsonObject{{"status", 200}, {"body", "{}"}}},
    {"not json", QJsonObject{{"status", 200}, {"body", "<html>busy</html>"}}},
};

class LetterListsE2E : public ScreensE2E {
protected:
    // Waits for the failure view of `view`, taps its Retry and waits for rows.
    template <class List>
    void retryUntilRows(List* list, const char* name)
    {
        LKEmptyView* failure = list->listView()->errorView();
        ASSERT_TRUE(settle([&] { return failure->isVisible(); })) << name;
        EXPECT_FALSE(list->tableView()->isVisible()) << name;
        EXPECT_FALSE(list->emptyView()->isVisible()) << name;
        ASSERT_TRUE(failure->hasAction()) << name;
        sandbox.clearRequests();
        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        ASSERT_TRUE(settle([&] { return list->tableView()->numberOfSections() > 0; })) << name;
        EXPECT_FALSE(failure->isVisible()) << name;
        EXPECT_TRUE(list->tableView()->isVisible()) << name;
    }
};

// An answer without its list, or whose rows are none of them readable (no identifier above 0, or
// no name as text), is a failure like any other: never a row of nothing.
TEST_F(LetterListsE2E, AHostileFirstProductPageShowsRetryAndRetryLoadsThePage)
{
    const Hostile badRow{"a row of the wrong types",
                         QJsonObject{{"status", 200}, {"body", R"({"products": [{"id": "x", "name": 5}]})"}}};
    const Hostile nullRows{"rows of nulls",
                           QJsonObject{{"status", 200},
                                       {"body", R"({"products": [{"id": null, "name": null, "sell_price_per_unit": null},
                                                                 {"id": 0, "name": "Nol"}, null]})"}}};
    for (const Hostile& c : {kHostile[0], kHostile[1], kHostile[2], badRow, nullRows}) {
        sandbox.fault(c.fault);
        auto* list = show(new ProductListController);
        retryUntilRows(list, c.name);
        // GET "v1/products/minified_data" with the page, ten a page, in ascending order, no keyword.
        const QJsonArray asked = requestsTo(QStringLiteral("v1/products/minified_data"));
        ASSERT_EQ(asked.size(), 1) << c.name;
        EXPECT_EQ(asked.at(0)["method"].toString(), "GET");
        EXPECT_EQ(asked.at(0)["query"].toObject(),
                  (QJsonObject{{"page", "1"}, {"page_size", "10"}, {"sort_order", "asc"}, {"key", ""}}))
            << c.name;
        EXPECT_EQ(list->groups().at(0).at(0)->name, "Buku Tulis A5");
    }
}

// An answer without its list, or whose rows are none of them readable, is a failure like any
// other: never a list with nothing in it yet.
TEST_F(LetterListsE2E, AHostileFirstCustomerPageShowsRetryAndRetryLoadsThePage)
{
    const Hostile unreadableRows{"unreadable rows",
                                 QJsonObject{{"status", 200}, {"body", R"({"customers": [1, "Budi"], "show_total": true})"}}};
    const Hostile badRows{"rows without an identifier or a name",
                          QJsonObject{{"status", 200},
                                      {"body", R"({"customers": [{"id": 0, "display_name": "Budi"}, {"display_name": "Ani"},
                                                                 {"id": 7, "display_name": 5}, {"id": null, "display_name": null}],
                                                  "show_total": true})"}}};
    for (const Hostile& c : {kHostile[0], kHostile[1], kHostile[2], unreadableRows, badRows}) {
        sandbox.fault(c.fault);
        auto* list = new ContactListController;
        list->setType(1);
        show(list);
        retryUntilRows(list, c.name);
        // GET "v1/customers" with the page, ten a page, in ascending order, "key" the keyword.
        const QJsonArray asked = requestsTo(QStringLiteral("v1/customers"));
        ASSERT_EQ(asked.size(), 1) << c.name;
        EXPECT_EQ(asked.at(0)["query"].toObject(),
                  (QJsonObject{{"page", "1"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "asc"}}))
            << c.name;
    }
}

// A page with some rows that cannot be read shows the others alone: no row named by a number, no
// blank row, no letter band without a name under it.
TEST_F(LetterListsE2E, APageShowsOnlyTheRowsThatCanBeRead)
{
    sandbox.fault(QJsonObject{{"status", 200},
                              {"body", R"({"products": [{"id": 901, "name": "Kopi Bubuk", "sell_price_per_unit": 25000},
                                                        {"id": "x", "name": 5}, {"id": 902, "name": null}, {}, 3]})"}});
    auto* products = show(new ProductListController);
    ASSERT_TRUE(settle([&] { return products->tableView()->numberOfSections() > 0; }));
    ASSERT_EQ(products->groups().size(), 1);
    ASSERT_EQ(products->groups().at(0).size(), 1);
    EXPECT_EQ(products->groups().at(0).at(0)->name, "Kopi Bubuk");
    EXPECT_EQ(products->groups().at(0).at(0)->ID, 901);

    sandbox.fault(QJsonObject{{"status", 200},
                              {"body", R"({"customers": [{"id": 0, "display_name": "Nol"}, {"id": 31, "display_name": "Budi"},
                                                         {"id": 32, "display_name": null}, {"id": "y"}],
                                          "show_total": true})"}});
    auto* customers = new ContactListController;
    customers->setType(1);
    show(customers);
    ASSERT_TRUE(settle([&] { return customers->tableView()->numberOfSections() > 0; }));
    EXPECT_EQ(customers->alphabets(), QStringList{"B"});
    ASSERT_EQ(customers->perAlphabet().at(0).size(), 1);
    EXPECT_EQ(customers->perAlphabet().at(0).at(0)->ID, 31);
}

// The service's texts show without the controls that would turn their direction: a failure's
// message over the product list, and the names of a customer page.
TEST_F(LetterListsE2E, TheServicesTextsShowWithoutTheirDirectionControls)
{
    sandbox.fault(QJsonObject{{"status", 500}, {"body", QString::fromUtf16(u"{\"errors\": \"Layanan \u202Esedang sibuk\u202C\"}")}});
    auto* products = show(new ProductListController);
    LKEmptyView* failure = products->listView()->errorView();
    ASSERT_TRUE(settle([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->textLabel()->text(), "Layanan sedang sibuk");

    sandbox.fault(QJsonObject{
        {"status", 200},
        {"body", QString::fromUtf16(u"{\"customers\": [{\"id\": 201, \"display_name\": \"Toko \u2067Budi\u2069 \u202Dfdp.exe\", "
                                    u"\"associate_company\": \"\u202BPT Maju\"}], \"show_total\": true}")}});
    auto* customers = new ContactListController;
    customers->setType(1);
    show(customers);
    ASSERT_TRUE(settle([&] { return customers->tableView()->numberOfSections() > 0; }));
    const std::shared_ptr<Contact> row = customers->groups().at(0).at(0);
    EXPECT_EQ(row->displayName, "Toko Budi fdp.exe");
    EXPECT_EQ(row->associateCompany, "PT Maju");
}

}  // namespace

// What the company and look-up requests carry, built without sending them.
#include "models/term.h"
#include "services/company_service.h"
#include "models/enum_util.h"
#include "services/lookup_resource.h"
#include "services/select_resources_service.h"
#include "session/bank_detail.h"
#include "session/company.h"

#include <QJsonObject>

#include <gtest/gtest.h>

// Each picker kind maps to a fixed pair of type and priority, with the category left empty. Kinds
// 4 to 7 share the type "expense" and differ by priority alone, so kind 5 gives "expense" with
// "inventory".
TEST(LookupRequests, AccountParametersOfEveryPickerKind)
{
    struct Case {
        qint64 kind;
        const char* type;
        const char* priority;
    };
    const Case cases[] = {
        {0, "account", "all"},       {1, "cash", "cash-bank"},       {2, "ap_and_ar", "ar"},
        {3, "ap_and_ar", "ap"},      {4, "expense", "cogs-expense"}, {5, "expense", "inventory"},
        {6, "expense", "cogs-product"}, {7, "expense", "sales"},
        // Any other kind asks for no subset.
        {8, "", ""}, {9, "", ""}, {-1, "", ""},
    };
    for (const Case& c : cases) {
        const QJsonObject expected{{"type", c.type}, {"priority", c.priority}, {"category", ""}};
        EXPECT_EQ(SelectResourcesService::getAccountResourceParameterWithAccountType(c.kind), expected) << c.kind;
    }
}

// The identifiers are joined as given, neither sorted nor made unique: {12, 7, 12} ends the path
// in "12,7,12". An empty list still keeps the closing slash.
TEST(LookupRequests, StockPathListsTheItemsInLineOrderRepeatsIncluded)
{
    EXPECT_EQ(LookupResource::stockPath({12, 7, 12}), "internal/products/get_product_quantity_per_warehouse/12,7,12");
    EXPECT_EQ(LookupResource::stockPath({}), "internal/products/get_product_quantity_per_warehouse/");
}

TEST(LookupRequests, TermQueryHasExactlyThreeKeys)
{
    EXPECT_EQ(LookupResource::termQuery(1, ""), (QJsonObject{{"page", 1}, {"q", ""}, {"type", "term"}}));
    // No keyword is the empty text, never null.
    EXPECT_EQ(LookupResource::termQuery(2, QString()), (QJsonObject{{"page", 2}, {"q", ""}, {"type", "term"}}));
}

// Whole objects are compared, so a key too many fails just as a key too few does. The exclude and
// category entries are sent as empty texts and not left out.
TEST(LookupRequests, QueryShapesCarryExactlyTheirKeys)
{
    EXPECT_EQ(LookupResource::pickerQuery("tag", 3, QString(), 20),
              (QJsonObject{{"type", "tag"}, {"page", 3}, {"q", ""}, {"size", 20}, {"exclude", ""}}));
    EXPECT_EQ(LookupResource::accountQuery("cash", "cash-bank", 1, "kas", 15),
              (QJsonObject{{"type", "cash"}, {"priority", "cash-bank"}, {"category", ""}, {"page", 1}, {"q", "kas"},
                           {"size", 15}, {"exclude", ""}}));
    // The warehouse is handed over as a JSON value, so that null can travel under its key and
    // differ from a key that is absent.
    EXPECT_EQ(LookupResource::productQuery("sales", 2, "kopi", 10, QJsonValue(QJsonValue::Null)),
              (QJsonObject{{"type", "sales"}, {"page", 2}, {"q", "kopi"}, {"size", 10}, {"exclude", ""},
                           {"warehouse_id", QJsonValue::Null}}));
    // The kinds' service words, "" for a kind without one.
    EXPECT_EQ(LookupResource::accountQueryOfKinds(AccountTypeExpense, AccountPriorityCOGSExpense, 2, "beban", 10),
              LookupResource::accountQuery("expense", "cogs-expense", 2, "beban", 10));
    // 42 has no service word as a type or as a priority, so both entries become empty and the rest
    // of the query stays the same.
    EXPECT_EQ(LookupResource::accountQueryOfKinds(42, 42, 1, "", 10), LookupResource::accountQuery("", "", 1, "", 10));
    // The stock look-up: a warehouse's identifier, or null for none.
    EXPECT_EQ(LookupResource::stockQuery(QJsonValue(2)), (QJsonObject{{"warehouse_id", 2}}));
    EXPECT_EQ(LookupResource::stockQuery(QJsonValue()), (QJsonObject{{"warehouse_id", QJsonValue::Null}}));
    // QJsonObject drops a key whose value is Undefined, so the query has to turn Undefined into
    // null for warehouse_id to be sent at all.
    EXPECT_EQ(LookupResource::stockQuery(QJsonValue(QJsonValue::Undefined)),
              (QJsonObject{{"warehouse_id", QJsonValue::Null}}));
    // A v1 list page: the keyword and the order only when given; a null keyword is sent as "".
    EXPECT_EQ(LookupResource::listPageQuery(4, 100), (QJsonObject{{"page", 4}, {"page_size", 100}}));
    // A null keyword is not the same as no keyword argument: the two-argument call above sends
    // neither key nor sort_order, while this one sends both.
    EXPECT_EQ(LookupResource::listPageQuery(1, 10, QString(), "asc"),
              (QJsonObject{{"page", 1}, {"page_size", 10}, {"key", ""}, {"sort_order", "asc"}}));
}

TEST(LookupRequests, CompanyUpdateBodyIsTheOlderBodyWithoutTaxInclusive)
{
    Company bare;  // no texts, no linked records
    bare.ID = 42;
    // Switched on so that the missing key below cannot be put down to a flag that was off.
    bare.useTaxInclusive = true;
    const QJsonObject body = CompanyService::updateBody(bare);
    ASSERT_EQ(body.keys(), QStringList{"company"});
    const QJsonObject company = body["company"].toObject();
    // The fixed count notices a key added to or lost from both bodies at once, which the
    // comparison with the older body would let through.
    EXPECT_EQ(company.size(), 40);
    EXPECT_FALSE(company.contains("use_tax_inclusive"));
    QJsonObject older = Company::getRequestDictionaryOfCompanyDetailWithCompany(bare)["company"].toObject();
    older.remove("use_tax_inclusive");
    EXPECT_EQ(company, older);
    // An absent key reads as Undefined, for which isNull() is false. These checks therefore prove
    // that each key is present and holds null.
    for (const char* text : {"name", "address", "company_email", "fax", "industry", "phone", "company_website"})
        EXPECT_TRUE(company[text].isNull()) << text;
    for (const char* id : {"company_currency_id", "preferred_invoice_term_id", "preferred_purchase_term_id",
                           "purchase_shipping_account_id", "sale_shipping_account_id", "company_bank_detail_attributes"})
        EXPECT_TRUE(company[id].isNull()) << id;
    EXPECT_EQ(company["source"].toString(), "ios");

    // An empty text travels as the empty text; the edited values and links as held.
    Company edited = bare;
    edited.name = "";
    edited.defaultInvoiceMessage = "Terima kasih";
    edited.preferredInvoiceTerm = std::make_shared<Term>();
    edited.preferredInvoiceTerm->ID = 3;
    edited.companyBankDetail = std::make_shared<BankDetail>();
    edited.companyBankDetail->ID = 9;
    edited.companyBankDetail->bankName = "Bank BCA";
    // Takes the body from the finished request this time, so it also shows that update() sends
    // what the company holds.
    const QJsonObject editedBody = CompanyService::update(edited).body().value()["company"].toObject();
    // Compared as a JSON value, because toString() would answer "" for null as well and hide the
    // difference between an empty and a missing name.
    EXPECT_EQ(editedBody["name"], QJsonValue(""));
    EXPECT_EQ(editedBody["defult_invoice_message"].toString(), "Terima kasih");
    EXPECT_EQ(editedBody["preferred_invoice_term_id"], QJsonValue(3));
    EXPECT_EQ(editedBody["company_bank_detail_attributes"]["id"], QJsonValue(9));
    EXPECT_EQ(editedBody["company_bank_detail_attributes"]["bank_name"].toString(), "Bank BCA");
    // The company's own identifier, 42 copied over from bare, forms the end of the path.
    EXPECT_EQ(CompanyService::update(edited).path(), "v1/companies/42");
}

// The look-up services of the older layer against the sandbox: what each method sends, how it
// pages and filters, and that every request ends in exactly one block.
#include "signed_in_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "services/resource_web_service.h"
#include "services/select_resources_service.h"
#include "session/record_store.h"

#include <httplib.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <functional>
#include <tuple>
#include <utility>

namespace {

// What a look-up ended with: the names of the records, the page count and the keyword handed
// back.
struct Lookup : WebOutcome {
    QStringList names;
    // Undefined marks that no page count was handed on, which differs from a count of 0. An unset
    // keyword is told apart from an empty one in the same way.
    QJsonValue totalPages{QJsonValue::Undefined};
    std::optional<QString> keyword;

    // The plain overloads below win over this template for their own types. A record type without
    // a `name` member needs such an overload before it can be collected here.
    template <class T>
    static QString nameOf(const T& record) { return record.name; }
    static QString nameOf(const Contact& record) { return record.displayName; }
    static QString nameOf(const TransInvoice& record) { return record.transactionNo; }

    template <class T>
    void take(const QList<std::shared_ptr<T>>& list)
    {
        // Counting calls instead of setting a flag reveals a block that runs twice. The names are
        // replaced, so they belong to the last list, and a null record leaves an empty name in its
        // place to keep the length.
        ++successes;
        names.clear();
        for (const auto& record : list)
            names << (record ? nameOf(*record) : QString());
    }
    template <class T>
    SelectResourcesService::ListBlock<T> paged()
    {
        // The block keeps a pointer to this Lookup, which therefore has to stay alive and in place
        // until the answer has arrived. The same holds for the other three.
        return [this](const QList<std::shared_ptr<T>>& list, const QJsonValue& pages) {
            take(list);
            totalPages = pages;
        };
    }
    template <class T>
    SelectResourcesService::KeywordListBlock<T> pagedSearch()
    {
        return [this](const QList<std::shared_ptr<T>>& list, const QJsonValue& pages, const QString& sent) {
            take(list);
            totalPages = pages;
            keyword = sent;
        };
    }
    template <class T>
    ResourceWebService::ListBlock<T> plain()
    {
        return [this](const QList<std::shared_ptr<T>>& list) { take(list); };
    }
    template <class T>
    ResourceWebService::KeywordListBlock<T> search()
    {
        return [this](const QList<std::shared_ptr<T>>& list, const QString& sent) {
            take(list);
            keyword = sent;
        };
    }
};

using Send = std::function<void(Lookup&)>;

class LookupServicesE2E : public SignedInE2E {
protected:
    static Lookup call(const Send& send) { return testsupport::recordOne<Lookup>(send); }

    static SelectResourcesService& select() { return SelectResourcesService::sharedInstance(); }
    static ResourceWebService& resources() { return ResourceWebService::sharedInstance(); }

    // One row of a table test. A member left out of `query` has to be absent from the request,
    // since check() compares whole objects.
    struct Case {
        const char* name;
        Send send;
        QString path;        // under the signed-in base
        QJsonObject query;   // every query member, as text
        QStringList names;   // of the records handed on
        QJsonValue totalPages;          // undefined: none handed on
        std::optional<QString> keyword;  // handed back
    };

    void check(const Case& c)
    {
        // Adds the row's name to the failures reported from here on, which otherwise would all
        // point to the same lines.
        SCOPED_TRACE(c.name);
        const Lookup outcome = call(c.send);
        EXPECT_EQ(outcome.successes, 1) << outcome.error.message.toStdString();
        // QJsonDocument takes an array or an object and no bare value, so the page count is
        // wrapped in an array for the message. An undefined count prints as [null].
        EXPECT_EQ(outcome.names, c.names) << outcome.names.join(" | ").toStdString() << " pages "
                                          << QJsonDocument(QJsonArray{outcome.totalPages}).toJson(QJsonDocument::Compact).toStdString();
        EXPECT_EQ(outcome.totalPages, c.totalPages);
        EXPECT_EQ(outcome.keyword, c.keyword);
        const QJsonObject request = onlyRequest();
        EXPECT_EQ(request["method"].toString(), "GET");
        EXPECT_EQ(request["path"].toString(), signedInPath(c.path));
        EXPECT_EQ(request["query"].toObject(), c.query);
        EXPECT_EQ(request["body"].toString(), "");
        expectSignedInHeaders(request["headers"].toObject());
    }
};

QJsonObject query(std::initializer_list<std::pair<const char*, const char*>> members)
{
    QJsonObject object;
    for (const auto& [key, value] : members)
        object.insert(QLatin1String(key), QLatin1String(value));
    return object;
}

const QString kSelect = QStringLiteral("internal/select2_resources/");

}  // namespace

TEST_P(LookupServicesE2E, SelectResourcesMethodsSendTheirLookUps)
{
    // These two are captured by reference in the rows that use them, because the service writes
    // page, keyword and size into the object it gets; the end of the test checks that. Account
    // type 1 gives type cash with priority cash-bank, and 4 gives expense with cogs-expense.
    QJsonObject cash = SelectResourcesService::getAccountResourceParameterWithAccountType(1);
    QJsonObject expense = SelectResourcesService::getAccountResourceParameterWithAccountType(4);
    // The rows differ in what they send: units, taxes, terms and contacts go without size and
    // exclude, while the tag look-ups send both. The full tax list names its keyword `key` rather
    // than `q` and is asked for from page 0.
    const Case cases[] = {
        {"accounts by picker kind",
         [&](Lookup& o) { select().getAccountResourceWithParameter(cash, 1, "bank", o.paged<Account>(), o.failure()); },
         kSelect + "get_account",
         query({{"type", "cash"}, {"priority", "cash-bank"}, {"category", ""}, {"page", "1"}, {"q", "bank"}, {"size", "10"}}),
         {"Bank BCA", "Bank Mandiri"}, 1, std::nullopt},
        {"accounts by picker kind, keyword handed back",
         [&](Lookup& o) {
             select().getAccountResourceWithParameterKey(expense, 1, "beban", o.pagedSearch<Account>(), o.failure());
         },
         kSelect + "get_account",
         query({{"type", "expense"}, {"priority", "cogs-expense"}, {"category", ""}, {"page", "1"}, {"q", "beban"}, {"size", "10"}}),
         {"Beban Pokok Pendapatan", "Beban Iklan & Promosi", "Beban Gaji", "Beban Telepon & Internet", "Beban Sewa",
          "Beban Perlengkapan Kantor", "Beban Transportasi"},
         1, QString("beban")},
        {"units", [](Lookup& o) { select().getUnitResourceOnPage(1, "", o.paged<Unit>(), o.failure()); },
         kSelect + "get_other", query({{"type", "unit"}, {"page", "1"}, {"q", ""}}),
         {"Pcs", "Box", "Kg", "Liter", "Jam", "Lusin"}, 1, std::nullopt},
        {"taxes", [](Lookup& o) { select().getTaxResourceOnPage(1, "pph", o.paged<TransTax>(), o.failure()); },
         kSelect + "get_tax", query({{"type", "tax"}, {"page", "1"}, {"q", "pph"}}),
         {"PPh 23"}, 1, std::nullopt},
        {"full tax list",
         [](Lookup& o) { select().getFullTaxDetailResourceOnPage(0, "ppn", o.paged<TransTax>(), o.failure()); },
         "v1/taxes/select2_index",
         query({{"page", "0"}, {"key", "ppn"}, {"type", "tax"}, {"size", "10"}, {"exclude", ""}}),
         {"PPN", "PPN + PB1"}, 1, std::nullopt},
        {"full tax list of 1000 rows",
         [](Lookup& o) { select().getFullTaxDetailResourceOnPage(0, "", 1000, o.paged<TransTax>(), o.failure()); },
         "v1/taxes/select2_index",
         query({{"page", "0"}, {"key", ""}, {"type", "tax"}, {"size", "1000"}, {"exclude", ""}}),
         {"PPN", "PPh 23", "PB1", "PPN + PB1"}, 1, std::nullopt},
        {"product categories",
         [](Lookup& o) { select().getCategoryResourceOnPage(1, "an", o.paged<TransactionTag>(), o.failure()); },
         kSelect + "get_taggings",
         query({{"type", "product_categories"}, {"page", "1"}, {"q", "an"}, {"size", "10"}, {"exclude", ""}}),
         // By name, as the pickers group them under their first letters.
         {"Makanan Ringan", "Minuman"}, 1, std::nullopt},
        {"tags", [](Lookup& o) { select().getTaggingResourceOnPage(1, "", o.paged<TransactionTag>(), o.failure()); },
         kSelect + "get_taggings",
         query({{"type", "tag"}, {"page", "1"}, {"q", ""}, {"size", "10"}, {"exclude", ""}}),
         {"Bandung", "Grosir", "Jakarta", "Online", "Promo"}, 1, std::nullopt},
        {"tags, keyword handed back",
         [](Lookup& o) { select().getSearchTagsResourceOnPage(1, "pro", o.pagedSearch<TransactionTag>(), o.failure()); },
         kSelect + "get_taggings",
         query({{"type", "tag"}, {"page", "1"}, {"q", "pro"}, {"size", "10"}, {"exclude", ""}}),
         {"Promo"}, 1, QString("pro")},
        {"terms", [](Lookup& o) { select().getTermResourceOnPage(2, "", o.paged<Term>(), o.failure()); },
         kSelect + "get_term", query({{"type", "term"}, {"page", "2"}, {"q", ""}}), {"Net 90", "End of Month"}, 2,
         std::nullopt},
        {"customers",
         [](Lookup& o) { select().getContactResourceForType(1, 1, "", o.paged<Contact>(), o.failure()); },
         kSelect + "get_person", query({{"type", "customer"}, {"page", "1"}, {"q", ""}}),
         // By name, as the contact list.
         {"Agus Prasetyo", "Andi Wijaya", "Bayu Nugroho", "Budi Santoso", "Citra Lestari", "Dewi Anggraini",
          "Eko Saputra", "Fitri Handayani", "Gilang Ramdani", "Hana Kurniawati"},
         3, std::nullopt},
        {"vendors, keyword handed back",
         [](Lookup& o) { select().getSearchContactResourceForType(2, 1, "PT", o.pagedSearch<Contact>(), o.failure()); },
         kSelect + "get_person", query({{"type", "vendor"}, {"page", "1"}, {"q", "PT"}}),
         {"PT Kertas Nusantara"}, 1, QString("PT")},
        {"everyone",
         [](Lookup& o) { select().getContactResourceForType(0, 1, "siti", o.paged<Contact>(), o.failure()); },
         kSelect + "get_person", query({{"type", "all"}, {"page", "1"}, {"q", "siti"}}), {"Siti Rahma"}, 1,
         std::nullopt},
        {"warehouses",
         [](Lookup& o) { select().getWarehouseResourceOnPage(1, "", o.paged<Warehouse>(), o.failure()); },
         "v1/warehouses/minified_data",
         query({{"page", "1"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "ASC"}, {"sort_key", "name"}}),
         {"Gudang Utama", "Toko Bandung"}, 1, std::nullopt},
        // The page is not sent.
        {"payment methods",
         [](Lookup& o) { select().getPaymentMethodResourceOnPage(5, "", o.paged<PaymentMethod>(), o.failure()); },
         "v1/payment_methods", query({{"key", ""}}),
         {"Cash", "Bank Transfer", "Check", "Credit Card", "Giro", "E-Wallet", "QRIS"}, 1, std::nullopt},
    };
    // Two rows reach beyond a single page. Terms asks for page 2 and gets the last two records
    // with a count of 2; customers gets the first ten names of three pages.
    for (const Case& c : cases)
        check(c);

    // The caller's parameters now hold the last page asked for.
    EXPECT_EQ(cash, (QJsonObject{{"type", "cash"}, {"priority", "cash-bank"}, {"category", ""}, {"page", 1},
                                 {"q", "bank"}, {"size", 10}}));
    // Page and size stay numbers in the caller's object, though the request shows them as "1" and
    // "10".
    EXPECT_EQ(expense, (QJsonObject{{"type", "expense"}, {"priority", "cogs-expense"}, {"category", ""}, {"page", 1},
                                    {"q", "beban"}, {"size", 10}}));

    // The term look-up of this service stores nothing.
    EXPECT_FALSE(RecordStore::objectForPrimaryKey<Term>(QJsonValue(qint64(11))));
}

TEST_P(LookupServicesE2E, ResourceMethodsSendTheirLookUps)
{
    // Item 1 stands on two lines. The path repeats it, giving 1,10,1, while the answer holds each
    // product once, so two names are expected for three lines.
    QList<std::shared_ptr<TransItem>> lines;
    for (const qint64 itemID : {1, 10, 1}) {
        lines.append(std::make_shared<TransItem>());
        lines.last()->itemID = itemID;
    }
    // These methods hand on no page count, apart from the account search, so most rows expect it
    // undefined. The term request also carries size and exclude here, which the other service
    // leaves out.
    const Case cases[] = {
        {"tags", [](Lookup& o) { resources().getTagOnPage(1, "", o.plain<TransactionTag>(), o.failure()); },
         kSelect + "get_taggings",
         query({{"page", "1"}, {"q", ""}, {"type", "tag"}, {"size", "10"}, {"exclude", ""}}),
         {"Bandung", "Grosir", "Jakarta", "Online", "Promo"}, QJsonValue::Undefined, std::nullopt},
        {"terms", [](Lookup& o) { resources().getTermOnPage(2, "", o.plain<Term>(), o.failure()); },
         kSelect + "get_term",
         query({{"page", "2"}, {"q", ""}, {"type", "term"}, {"size", "10"}, {"exclude", ""}}),
         {"Net 90", "End of Month"}, QJsonValue::Undefined, std::nullopt},
        {"products without a warehouse",
         [](Lookup& o) { resources().getProductOnPage(1, 0, "jasa", QJsonValue(), o.plain<Product>(), o.failure()); },
         kSelect + "get_product",
         query({{"page", "1"}, {"q", "jasa"}, {"type", "sales"}, {"size", "10"}, {"warehouse_id", ""}, {"exclude", ""}}),
         {"Jasa Instalasi", "Jasa Pengiriman Kota"}, QJsonValue::Undefined, std::nullopt},  // by name
        {"products of a warehouse for a bank deposit, keyword handed back",
         [](Lookup& o) {
             // The 4 selects the type bank_deposit, where the 0 of the row above gives sales. A
             // warehouse value of 2 is sent as "2"; the null value above becomes an empty text.
             resources().getSearchProductOnPage(1, 4, "kopi", QJsonValue(2), o.search<Product>(), o.failure());
         },
         kSelect + "get_product",
         query({{"page", "1"}, {"q", "kopi"}, {"type", "bank_deposit"}, {"size", "10"}, {"warehouse_id", "2"},
                {"exclude", ""}}),
         {"Kopi Arabika 250g"}, QJsonValue::Undefined, QString("kopi")},
        {"accounts by type",
         [](Lookup& o) { resources().getAccountWithType(0, 0, 1, "", o.plain<Account>(), o.failure()); },
         kSelect + "get_account",
         query({{"page", "1"}, {"q", ""}, {"type", "cash"}, {"priority", "cash-bank"}, {"category", ""},
                {"size", "30"}, {"exclude", ""}}),
         {"Kas", "Bank BCA", "Bank Mandiri", "Kas Kecil"}, QJsonValue::Undefined, std::nullopt},
        {"accounts by type, page count and keyword handed back",
         [](Lookup& o) {
             // This block takes a page count besides the keyword, which search() does not offer,
             // so it fills the Lookup itself. Capturing `o` by reference refers to the Lookup and
             // not to the parameter, so it stays valid after this lambda returns. The leading 1
             // and 2 give type account with priority all; the row above passes 0 and 0 for cash
             // with cash-bank.
             resources().getSearchAccountWithType(
                 1, 2, 1, "beban",
                 [&o](const QList<std::shared_ptr<Account>>& list, const QJsonValue& pages, const QString& sent) {
                     o.take(list);
                     o.totalPages = pages;
                     o.keyword = sent;
                 },
                 o.failure());
         },
         kSelect + "get_account",
         query({{"page", "1"}, {"q", "beban"}, {"type", "account"}, {"priority", "all"}, {"category", ""},
                {"size", "30"}, {"exclude", ""}}),
         {"Beban Pokok Pendapatan", "Beban Iklan & Promosi", "Beban Gaji", "Beban Telepon & Internet", "Beban Sewa",
          "Beban Perlengkapan Kantor", "Beban Transportasi", "Beban Bunga", "Beban Administrasi Bank"},
         1, QString("beban")},
        {"stock per warehouse of the document lines",
         [&lines](Lookup& o) { resources().getStockInfoForProducts(lines, QJsonValue(2), o.plain<Product>(), o.failure()); },
         "internal/products/get_product_quantity_per_warehouse/1,10,1", query({{"warehouse_id", "2"}}),
         {"Kopi Arabika 250g", "Gula Pasir 1kg"}, QJsonValue::Undefined, std::nullopt},
    };
    for (const Case& c : cases)
        check(c);

    // The term look-up of this service stores the terms it reads.
    const auto stored = RecordStore::objectForPrimaryKey<Term>(QJsonValue(qint64(11)));
    // Asserted because the checks below dereference it. The record comes from the terms row, which
    // therefore has to run first.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Net 90");
    EXPECT_EQ(stored->longetivity, 90);
}

TEST_P(LookupServicesE2E, EveryLookUpEndsInExactlyOneBlock)
{
    // The order matters: the cases after the loop pick sends[0], sends[1] and sends[2] by
    // position. Between them the five cover both services and the paged, keyword and plain kinds
    // of block.
    const Send sends[] = {
        [](Lookup& o) { select().getTaxResourceOnPage(1, "", o.paged<TransTax>(), o.failure()); },
        [](Lookup& o) { select().getSearchContactResourceForType(1, 1, "bu", o.pagedSearch<Contact>(), o.failure()); },
        [](Lookup& o) { select().getPaymentMethodResourceOnPage(1, "", o.paged<PaymentMethod>(), o.failure()); },
        [](Lookup& o) { resources().getTermOnPage(1, "", o.plain<Term>(), o.failure()); },
        [](Lookup& o) { resources().getStockInfoForProducts({401}, QJsonValue(), o.plain<Product>(), o.failure()); },
    };
    // A 2xx answer that is not a JSON object: the invalid-format error, never silence.
    for (const char* body : {"[1, 2]", "\"ok\"", "12", ""}) {
        // Four bodies times five look-ups make twenty answers. The fault is set again before every
        // send because one fault serves one request.
        for (const Send& send : sends) {
            sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
            const Lookup outcome = call(send);
            EXPECT_EQ(outcome.failures, 1) << body;
            // The transport succeeded, so the failure still reports the HTTP status 200, and the
            // message tells what was wrong.
            EXPECT_EQ(outcome.code, 200);
            EXPECT_EQ(outcome.error.message, "Invalid Response Format");
        }
    }
    // An object without the list is malformed too, not an empty list.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    // A search without matches, by contrast, succeeds with an empty list and a page count of 0, as
    // the test of the whole chart shows.
    const Lookup empty = call(sends[0]);
    EXPECT_EQ(empty.successes, 0);
    EXPECT_EQ(empty.failures, 1);
    EXPECT_EQ(empty.error.message, "Invalid Response Format");

    // A service error: its message and status.
    sandbox.fault(QJsonObject{{"status", 422}, {"body", R"({"errors": "Halaman tidak valid"})"}});
    const Lookup refused = call(sends[1]);
    EXPECT_EQ(refused.failures, 1);
    EXPECT_EQ(refused.code, 422);
    EXPECT_EQ(refused.error.message, "Halaman tidak valid");

    // 403: no block at all, and the session ends.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors": "Forbidden"})"}});
    // Sent directly and not through call(), because no block marks the end here; the wait below is
    // for the forced sign-out instead. This case comes last, as it ends the session the look-ups
    // above depend on.
    Lookup forbidden;
    sends[2](forbidden);
    EXPECT_TRUE(settle([this] { return forcedSignOuts > 0; }));
    EXPECT_EQ(forbidden.calls(), 0);
    EXPECT_EQ(forcedSignOuts, 1);
    EXPECT_FALSE(User::defaultUser());
}

TEST_P(LookupServicesE2E, SearchesHandBackTheKeywordTheyWereSentWith)
{
    // Two searches in flight, one of them answered late: each answer comes with its own keyword,
    // so that the screen can drop the one that no longer matches its search field.
    Lookup older;
    Lookup newer;
    // Holds one of the two answers back for 300 ms. Status 0 leaves the answer itself as it is:
    // both searches still end with their real lists.
    sandbox.fault(QJsonObject{{"delay_ms", 300}, {"status", 0}});
    QStringList arrivals;
    // Wraps the usual block of `outcome` and notes the keyword of each answer in the order of
    // arrival.
    const auto arriving = [&arrivals](Lookup& outcome) {
        return [&arrivals, &outcome](const QList<std::shared_ptr<Contact>>& list, const QJsonValue& pages,
                                     const QString& sent) {
            outcome.pagedSearch<Contact>()(list, pages, sent);
            arrivals << sent;
        };
    };
    select().getSearchContactResourceForType(0, 1, "ma", arriving(older), older.failure());
    select().getSearchContactResourceForType(0, 1, "maju", arriving(newer), newer.failure());
    ASSERT_TRUE(settle([&] { return older.calls() > 0 && newer.calls() > 0; }));
    // Whichever reached the service first was held back; each answer still names its own search.
    EXPECT_EQ(arrivals.size(), 2);
    EXPECT_EQ(older.keyword, QString("ma"));
    // The keyword matches inside names and without regard to case: "ma" finds Maju, Rahma and
    // Manis, and "maju" narrows this to one.
    EXPECT_EQ(older.names, (QStringList{"PT Maju Jaya", "Siti Rahma", "UD Gula Manis"}));
    EXPECT_EQ(newer.keyword, QString("maju"));
    EXPECT_EQ(newer.names, (QStringList{"PT Maju Jaya"}));

    Lookup product;
    resources().getSearchProductOnPage(1, 1, "gula", QJsonValue(), product.search<Product>(), product.failure());
    ASSERT_TRUE(settle([&] { return product.calls() > 0; }));
    EXPECT_EQ(product.keyword, QString("gula"));
    EXPECT_EQ(product.names, (QStringList{"Gula Pasir 1kg"}));
}

TEST_P(LookupServicesE2E, AccountLookUpPagesThroughTheWholeChart)
{
    // One object serves the four pages and the search after them; the page argument replaces the
    // page it still holds from the call before.
    QJsonObject all = SelectResourcesService::getAccountResourceParameterWithAccountType(0);
    qsizetype seen = 0;
    for (qint64 page = 1; page <= 4; ++page) {
        const Lookup outcome = call([&](Lookup& o) {
            select().getAccountResourceWithParameter(all, page, "", o.paged<Account>(), o.failure());
        });
        // The count belongs to the whole result and is the same on each page: 36 accounts at ten a
        // page make 4, three full pages and a last one of 6.
        EXPECT_EQ(outcome.totalPages, QJsonValue(4));
        EXPECT_EQ(outcome.names.size(), page < 4 ? 10 : 6) << page;
        seen += outcome.names.size();
    }
    EXPECT_EQ(seen, 36);  // the chart but Rekening Bank, which holds sub-accounts
    // A keyword that matches nothing: an empty first page and no pages.
    const Lookup none = call([&](Lookup& o) {
        select().getAccountResourceWithParameter(all, 1, "tidak ada", o.paged<Account>(), o.failure());
    });
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_EQ(none.totalPages, QJsonValue(0));
}

namespace {

// The expenses of the demo company as the tests of the unpaid expenses store them through the
// service, each as the look-up names it: CV Sumber Kopi's bill of 1.500.000 of two days ago, his
// bill of 750.000 of five days ago with 500.000 of it paid, PT Kertas Nusantara's of 2.200.000 of
// nine days ago, CV Sumber Kopi's of 480.000 of twelve days ago paid in full, UD Gula Manis's of
// 930.000 of twenty days ago, and PT Kertas Nusantara's expense paid when it was recorded.
struct Bills {
    // Both arrays share one index, and the tests name the bills by it: 1 is paid in part, 3 in
    // full, 5 was paid when recorded, and 0, 2 and 4 are open.
    qint64 ids[6] = {};
    QString numbers[6];
};

// Posts the six expenses and then the two payments straight over HTTP, so this preparation does
// not rest on the services under test. The payments need the ids that the expenses were given.
Bills storedBills(const testsupport::SandboxProcess& sandbox)
{
    httplib::Client client{"127.0.0.1", sandbox.port()};
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    const QString base = "/" + QString(Helper::isBuildProduction() ? "jwt/" : "") + Helper::getBaseCore() + "v1/";
    // Sends a record under `key` and returns the object under the same key of the answer. Without
    // an answer the object is empty, so the id becomes 0 and the number empty, after the EXPECT
    // has reported it.
    const auto post = [&](const char* word, const char* key, const QJsonObject& record) {
        const auto res = client.Post((base + word).toStdString(),
                                     QJsonDocument(QJsonObject{{QLatin1String(key), record}}).toJson().toStdString(),
                                     "application/json");
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : "no answer");
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))[key].toObject() : QJsonObject();
    };
    // Dates count back from today, so the bills keep their ages whenever the tests run.
    const auto day = [](int daysAgo) { return QDate::currentDate().addDays(-daysAgo).toString("dd/MM/yyyy"); };
    // Person, days ago, amount, and whether it is to be paid later. The position in this table is
    // the index used in Bills.
    const std::tuple<qint64, int, double, bool> kinds[] = {{205, 2, 1500000, true}, {205, 5, 750000, true},
                                                           {206, 9, 2200000, true}, {205, 12, 480000, true},
                                                           {207, 20, 930000, true}, {206, 1, 310000, false}};
    Bills bills;
    for (int i = 0; i < 6; ++i) {
        const auto& [person, daysAgo, amount, later] = kinds[i];
        // A row with `later` set sends expense_payable true and refund_from_id "0"; the last row
        // sends false and "1", which settles it as it is recorded.
        const QJsonObject stored = post("expenses", "expense",
                                        {{"person_id", person}, {"transaction_date", day(daysAgo)}, {"expense_payable", later},
                                         {"refund_from_id", later ? "0" : "1"},
                                         {"transaction_account_lines_attributes",
                                          QJsonArray{QJsonObject{{"account_id", 233}, {"debit", amount}}}}});
        bills.ids[i] = stored["id"].toInteger();
        bills.numbers[i] = stored["transaction_no"].toString();
    }
    // Bill 1 gets 500000 of its 750000, so 250000 stay open and it remains in the unpaid lists.
    // Bill 3 gets its full 480000 and drops out unless it is asked for as the related expense.
    for (const auto& [bill, amount] : {std::pair{1, 500000.0}, {3, 480000.0}})
        post("bank_withdrawals", "bank_withdrawal",
             {{"refund_from_id", 1}, {"pay_bill", true}, {"transaction_date", day(0)},
              {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"expense_id", bills.ids[bill]}, {"debit", amount}}}}});
    // Drops the set-up requests from the log, so that onlyRequest() later finds just the look-up.
    sandbox.clearRequests();
    return bills;
}

}  // namespace

TEST_P(LookupServicesE2E, UnpaidExpensesLeaveOutTheExpensesTheFormHolds)
{
    const Bills b = storedBills(sandbox);
    // Hides the fixture's Case here, so check() does not fit these rows and the loop does its own
    // comparing.
    struct Case {
        qint64 person;
        qint64 related;
        // These ids do not appear in the query. The first two rows send the same request, yet the
        // first ends with two names fewer: the client takes them out after the answer.
        QList<qint64> excluded;
        QJsonObject query;
        QStringList numbers;
    };
    // query() takes character pointers, so the digits need a named buffer that lives until the
    // table is built.
    const QByteArray related = QByteArray::number(b.ids[3]);
    // Bills 0, 1, 2 and 4 are unpaid; leaving out 0 and 2 gives 1 and 4. Person 205 has 0, 1 and
    // 3, of which 3 is paid in full and returns just when its id is sent as the related expense.
    // With 1 excluded and no related expense, 0 is left.
    const Case cases[] = {
        // Person and related expense 0: only the two base keys.
        {0, 0, {b.ids[0], b.ids[2]}, query({{"page", "1"}, {"q", ""}}), {b.numbers[1], b.numbers[4]}},
        {0, 0, {}, query({{"page", "1"}, {"q", ""}}), {b.numbers[0], b.numbers[1], b.numbers[2], b.numbers[4]}},
        {205, b.ids[3], {}, query({{"page", "1"}, {"q", ""}, {"person_id", "205"}, {"expense_id", related.constData()}}),
         {b.numbers[0], b.numbers[1], b.numbers[3]}},
        {205, 0, {b.ids[1]}, query({{"page", "1"}, {"q", ""}, {"person_id", "205"}}), {b.numbers[0]}},
    };
    for (const Case& c : cases) {
        const Lookup outcome = call([&](Lookup& o) {
            select().getUnpaidExpenseListForPersonID(c.person, c.related, 1, "", c.excluded, o.paged<TransInvoice>(),
                                                     o.failure());
        });
        EXPECT_EQ(outcome.names, c.numbers) << outcome.names.join(" | ").toStdString();
        EXPECT_EQ(outcome.totalPages, QJsonValue(1));  // the service's count, whatever was left out
        const QJsonObject request = onlyRequest();
        EXPECT_EQ(request["path"].toString(), signedInPath(kSelect + "get_unpaid_expense"));
        EXPECT_EQ(request["query"].toObject(), c.query);
    }
}

namespace {

// A look-up whose client operation lives elsewhere, sent as described.
class RawLookup : public Endpoint {
public:
    RawLookup(QString path, QJsonObject query) : path_(std::move(path)), query_(std::move(query)) {}
    QString baseCore() const override
    {
        // Has to match the prefix of the signed-in requests, with jwt/ in production;
        // storedBills() builds the same one by hand.
        return (Helper::isBuildProduction() ? QStringLiteral("jwt/") : QString()) + Helper::getBaseCore();
    }
    QString path() const override { return path_; }
    // Although this look-up is a GET, its query members are handed over through body(). The
    // filters tested below take effect, so they do reach the service.
    std::optional<QJsonObject> body() const override { return query_; }
    std::optional<EndpointHeaders> headers() const override { return Helper::getHeaderEnpoint(); }

private:
    QString path_;
    QJsonObject query_;
};

}  // namespace

TEST_P(LookupServicesE2E, UnpaidExpensesOfAPersonIncludeTheRelatedExpense)
{
    // The company's expenses are paid when recorded or wait for approval: none is to pay.
    const auto numbers = [](const QJsonObject& query) {
        const NetworkOutcome outcome = run([&](NetworkOutcome& o) {
            NetworkService::shared().get(RawLookup(kSelect + "get_unpaid_expense", query), o.success(), o.failure());
        });
        // The lists here fit on one page, so the count is 1, or 0 for an empty list.
        EXPECT_EQ(outcome.answer["total_pages"], QJsonValue(outcome.answer["data"].toArray().isEmpty() ? 0 : 1));
        QStringList found;
        for (const QJsonValue& expense : outcome.answer["data"].toArray())
            found << expense["transaction_no"].toString();
        return found;
    };
    // Has to come before storedBills(): it shows that nothing is to pay at the start, so the lists
    // below consist of the new bills alone.
    EXPECT_EQ(numbers({{"page", 1}, {"q", ""}}), QStringList());
    const Bills b = storedBills(sandbox);
    struct Case {
        QJsonObject query;
        QStringList numbers;
    };
    // Person 205 alone gets bills 0 and 1. Adding expense 3 brings back a bill paid in full.
    // Searching for a transaction number finds that one bill. Asking for expense 5 adds nothing,
    // and the list is the same as in the first row.
    const Case cases[] = {
        {{{"page", 1}, {"q", ""}}, {b.numbers[0], b.numbers[1], b.numbers[2], b.numbers[4]}},
        {{{"page", 1}, {"q", ""}, {"person_id", 205}}, {b.numbers[0], b.numbers[1]}},
        {{{"page", 1}, {"q", ""}, {"person_id", 205}, {"expense_id", b.ids[3]}}, {b.numbers[0], b.numbers[1], b.numbers[3]}},
        {{{"page", 1}, {"q", b.numbers[2]}}, {b.numbers[2]}},
        // The expense paid when recorded is never to pay.
        {{{"page", 1}, {"q", ""}, {"expense_id", b.ids[5]}}, {b.numbers[0], b.numbers[1], b.numbers[2], b.numbers[4]}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers(c.query), c.numbers);
}

// Without this line the TEST_P bodies above would not run; each runs once with "staging" and once
// with "production".
INSTANTIATE_TEST_SUITE_P(Flavours, LookupServicesE2E, ::testing::Values("staging", "production"));

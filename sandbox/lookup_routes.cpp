#include "lookup_support.h"
#include "sandbox_server.h"

#include <QDate>
#include <QStringList>

#include <set>

// The picker look-ups ("internal/select2_resources/..." and their kin): one page of a list,
// filtered by the keyword ("q", or "key" for the full tax list, warehouses and payment methods;
// the empty text filters nothing), with "total_pages"; plus the stock of products per warehouse
// and the expense overview.
//
// Collections, each seeded only when no other area has filled it: "terms", "payment_methods",
// "currencies", "units", "taxes", "tags", "product_categories", "warehouses", "contacts",
// "products" (with their stock per warehouse under "stocks"), "expenses".

namespace {

constexpr int kDefaultPageSize = 10;

void seedIfEmpty(DemoStore& store, const QString& collection, const QJsonArray& items)
{
    if (!store.all(collection).isEmpty())
        return;
    for (const QJsonValue& item : items)
        store.insert(collection, item.toObject());
}

QJsonArray named(qint64 firstID, const QStringList& names)
{
    QJsonArray items;
    qint64 id = firstID;
    for (const QString& name : names)
        items.append(QJsonObject{{"id", id++}, {"name", name}});
    return items;
}

QJsonObject term(qint64 id, const char* name, QJsonValue days)
{
    return QJsonObject{{"id", id}, {"name", QLatin1String(name)}, {"longetivity", days}};
}

QJsonObject tax(qint64 id, const char* name, double rate, QJsonArray children = {})
{
    return QJsonObject{{"id", id}, {"name", QLatin1String(name)}, {"rate", rate},
                       {"compound", false}, {"children", children}};
}

QJsonObject contact(qint64 id, const char* name, const char* type, const char* email)
{
    return QJsonObject{{"id", id},
                       {"display_name", QLatin1String(name)},
                       {"people_type", QLatin1String(type)},
                       {"email", QLatin1String(email)},
                       {"phone", QStringLiteral("0812-555-%1").arg(id)},
                       {"billing_address", "Jakarta"},
                       {"associate_company", QJsonValue::Null}};
}

QJsonObject product(qint64 id, const char* name, const char* code, double sell, double buy, qint64 unitID,
                    const char* unitName, bool sold, bool bought, QJsonObject stocks)
{
    return QJsonObject{
        {"id", id},
        {"name", QLatin1String(name)},
        {"product_code", QLatin1String(code)},
        {"is_sold", sold},
        {"is_bought", bought},
        {"sell_price_per_unit", sell},
        {"buy_price_per_unit", buy},
        {"sell_price_per_unit_currency_format", lookup::rupiah(sell)},
        {"buy_price_per_unit_currency_format", lookup::rupiah(buy)},
        {"unit", QJsonObject{{"id", unitID}, {"name", QLatin1String(unitName)}}},
        {"track_inventory", !stocks.isEmpty()},
        {"stocks", stocks},
    };
}

QJsonObject expense(qint64 id, int daysAgo, qint64 personID, const char* person, double amount, double remaining)
{
    const QDate date = QDate::currentDate().addDays(-daysAgo);
    return QJsonObject{
        {"id", id},
        {"transaction_no", QStringLiteral("EXP/%1").arg(10000 + id)},
        {"transaction_date", date.toString("dd/MM/yyyy")},
        {"due_date", date.addDays(30).toString("dd/MM/yyyy")},
        {"memo", QStringLiteral("Biaya operasional %1").arg(id)},
        {"person", QJsonObject{{"id", personID}, {"display_name", QLatin1String(person)}}},
        {"transaction_type", QJsonObject{{"id", 4}, {"name", "Expense"}}},
        {"transaction_status",
         remaining > 0 ? QJsonObject{{"id", 1}, {"name", "Open"}} : QJsonObject{{"id", 3}, {"name", "Paid"}}},
        {"original_amount", amount},
        {"original_amount_currency_format", lookup::rupiah(amount)},
        {"remaining", remaining},
        {"remaining_currency_format", lookup::rupiah(remaining)},
    };
}

void seed(DemoStore& store)
{
    seedIfEmpty(store, "terms",
                QJsonArray{term(1, "Cash on Delivery", 0), term(2, "Net 15", 15), term(3, "Net 30", 30),
                           term(4, "Net 60", 60), term(5, "Custom", QJsonValue::Null), term(6, "Net 7", 7),
                           term(7, "Net 10", 10), term(8, "Net 14", 14), term(9, "Net 21", 21),
                           term(10, "Net 45", 45), term(11, "Net 90", 90), term(12, "End of Month", 30)});
    seedIfEmpty(store, "payment_methods",
                named(1, {"Cash", "Bank Transfer", "Check", "Credit Card", "Giro", "E-Wallet", "QRIS"}));
    seedIfEmpty(store, "currencies",
                QJsonArray{
                    QJsonObject{{"id", 1}, {"code", "IDR"}, {"symbol", "Rp"}, {"country", "Indonesia"},
                                {"separator", ","}, {"delimiter", "."}, {"currency_in_words", "Rupiah"}},
                    QJsonObject{{"id", 2}, {"code", "USD"}, {"symbol", "$"}, {"country", "United States"},
                                {"separator", "."}, {"delimiter", ","}, {"currency_in_words", "Dollar"}},
                    QJsonObject{{"id", 3}, {"code", "SGD"}, {"symbol", "S$"}, {"country", "Singapore"},
                                {"separator", "."}, {"delimiter", ","}, {"currency_in_words", "Singapore Dollar"}},
                });
    seedIfEmpty(store, "units",
                named(1, {"Pcs", "Unit", "Box", "Kg", "Liter", "Meter", "Lusin", "Pak", "Rim", "Botol", "Karton"}));
    seedIfEmpty(store, "taxes",
                QJsonArray{tax(1, "PPN", 11), tax(2, "PPh 23", 2), tax(3, "PPh 21", 5), tax(4, "PPN 12%", 12),
                           tax(5, "PB1", 10),
                           tax(6, "PPN + PPh 23", 13, QJsonArray{tax(1, "PPN", 11), tax(2, "PPh 23", 2)})});
    seedIfEmpty(store, "tags", named(1, {"Jakarta", "Bandung", "Surabaya", "Online", "Grosir", "Proyek A",
                                         "Proyek B", "Promo", "Marketplace", "Reseller", "Ekspor", "Internal"}));
    seedIfEmpty(store, "product_categories",
                named(1, {"Elektronik", "Makanan", "Minuman", "Pakaian", "Alat Tulis", "Peralatan Rumah"}));
    seedIfEmpty(store, "warehouses",
                QJsonArray{
                    QJsonObject{{"id", 1}, {"name", "Gudang Utama"}, {"code", "GU"}, {"address", "Jakarta Utara"},
                                {"description", "Gudang pusat"}},
                    QJsonObject{{"id", 2}, {"name", "Gudang Bandung"}, {"code", "GB"}, {"address", "Bandung"},
                                {"description", QJsonValue::Null}},
                    QJsonObject{{"id", 3}, {"name", "Toko Depan"}, {"code", "TD"}, {"address", "Jakarta Pusat"},
                                {"description", "Stok etalase"}},
                });
    seedIfEmpty(store, "contacts",
                QJsonArray{contact(301, "Budi Santoso", "customer", "budi@pelanggan.test"),
                           contact(302, "Toko Sinar Jaya", "customer", "sinar@pelanggan.test"),
                           contact(303, "CV Mitra Abadi", "vendor", "mitra@pemasok.test"),
                           contact(304, "Siti Rahma", "customer", "siti@pelanggan.test"),
                           contact(305, "PT Sumber Makmur", "vendor", "sumber@pemasok.test"),
                           contact(306, "Warung Bu Ani", "customer", "ani@pelanggan.test"),
                           contact(307, "PT Kertas Nusantara", "vendor", "kertas@pemasok.test")});
    seedIfEmpty(store, "products",
                QJsonArray{
                    product(401, "Kopi Arabika 250g", "KOP-001", 85000, 52000, 1, "Pcs", true, true,
                            {{"1", 40}, {"2", 12}, {"3", 6}}),
                    product(402, "Teh Melati 100g", "TEH-001", 25000, 14000, 1, "Pcs", true, true,
                            {{"1", 120}, {"3", 30}}),
                    product(403, "Gula Aren 1kg", "GUL-001", 38000, 24000, 4, "Kg", true, true, {{"1", 55}}),
                    product(404, "Kertas A4 80gsm", "ATK-001", 52000, 41000, 9, "Rim", true, true,
                            {{"1", 18}, {"2", 25}}),
                    product(405, "Pulpen Hitam", "ATK-002", 3500, 2000, 3, "Box", true, true, {{"3", 90}}),
                    product(406, "Jasa Instalasi", "JSA-001", 250000, 0, 2, "Unit", true, false, {}),
                    product(407, "Jasa Konsultasi", "JSA-002", 500000, 0, 2, "Unit", true, false, {}),
                    product(408, "Galon Air Mineral", "MIN-001", 20000, 15000, 10, "Botol", true, true,
                            {{"1", 35}, {"2", 8}}),
                    product(409, "Kardus Kemasan", "PKG-001", 0, 4500, 11, "Karton", false, true, {{"1", 300}}),
                    product(410, "Kaos Polos Hitam", "PKN-001", 65000, 38000, 1, "Pcs", true, true,
                            {{"2", 44}, {"3", 10}}),
                    product(411, "Sewa Alat Pesta", "JSA-003", 750000, 0, 2, "Unit", true, false, {}),
                    product(412, "Minyak Goreng 2L", "MNY-001", 36000, 29000, 5, "Liter", true, true,
                            {{"1", 64}}),
                });
    seedIfEmpty(store, "expenses",
                QJsonArray{expense(601, 2, 303, "CV Mitra Abadi", 1500000, 1500000),
                           expense(602, 5, 303, "CV Mitra Abadi", 750000, 250000),
                           expense(603, 9, 305, "PT Sumber Makmur", 2200000, 2200000),
                           expense(604, 12, 303, "CV Mitra Abadi", 480000, 0),
                           expense(605, 20, 307, "PT Kertas Nusantara", 930000, 930000),
                           expense(606, 45, 305, "PT Sumber Makmur", 3100000, 0)});
}

int pageParam(const httplib::Request& req)
{
    return int(lookup::intParam(req, "page", 1));
}

int sizeParam(const httplib::Request& req, const char* key = "size")
{
    return int(lookup::intParam(req, key, kDefaultPageSize));
}

// The items of a collection whose texts match the keyword, in name order.
QJsonArray filtered(const DemoStore& store, const QString& collection, const QString& keyword,
                    std::initializer_list<const char*> keys, const char* sortKey = "name")
{
    QJsonArray rows;
    for (const QJsonValue& value : store.all(collection)) {
        if (lookup::matches(value.toObject(), keyword, keys))
            rows.append(value);
    }
    return lookup::sortedBy(rows, sortKey);
}

// A product row: "quantity" is the stock of the warehouse asked for, else of all warehouses.
QJsonObject productRow(QJsonObject product, const QString& warehouseID)
{
    const QJsonObject stocks = product.take("stocks").toObject();
    double quantity = 0;
    if (warehouseID.isEmpty()) {
        for (const QJsonValue& stock : stocks)
            quantity += stock.toDouble();
    } else {
        quantity = stocks.value(warehouseID).toDouble();
    }
    if (product.value("track_inventory").toBool()) {
        product.insert("quantity", quantity);
        product.insert("quantity_string", QString::number(quantity, 'f', 1));
    }
    return product;
}

QJsonObject overviewFigure(const QString& name, const QList<QJsonObject>& expenses, const char* amountKey)
{
    double total = 0;
    for (const QJsonObject& e : expenses)
        total += e.value(QLatin1String(amountKey)).toDouble();
    return QJsonObject{{"name", name},
                       {"count", qint64(expenses.size())},
                       {"total", lookup::rupiah(total)},
                       {"total_value", total}};
}

}  // namespace

void registerLookupRoutes(SandboxServer& server)
{
    seed(server.store());
    DemoStore& store = server.store();

    server.route("GET", R"(internal/select2_resources/get_term)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "terms", lookup::param(req, "q"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), sizeParam(req), "data"));
    });

    // Customers, vendors or both ("all").
    server.route("GET", R"(internal/select2_resources/get_person)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = lookup::param(req, "type");
        QJsonArray rows;
        for (const QJsonValue& value : filtered(store, "contacts", lookup::param(req, "q"), {"display_name", "email"},
                                                "display_name")) {
            if (type == QLatin1String("all") || type.isEmpty() || value.toObject().value("people_type").toString() == type)
                rows.append(value);
        }
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), kDefaultPageSize, "data"));
    });

    // Products a form of the given kind may use: sold ones for sales, bought ones for purchases.
    server.route("GET", R"(internal/select2_resources/get_product)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = lookup::param(req, "type");
        const QString warehouseID = lookup::param(req, "warehouse_id");
        QJsonArray rows;
        for (const QJsonValue& value : filtered(store, "products", lookup::param(req, "q"), {"name", "product_code"})) {
            const QJsonObject product = value.toObject();
            if (type == QLatin1String("sales") && !product.value("is_sold").toBool())
                continue;
            if (type == QLatin1String("purchase") && !product.value("is_bought").toBool())
                continue;
            rows.append(productRow(product, warehouseID));
        }
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), sizeParam(req), "data"));
    });

    // Tags or product categories.
    server.route("GET", R"(internal/select2_resources/get_taggings)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = lookup::param(req, "type");
        const QString collection = type == QLatin1String("product_categories") ? "product_categories" : "tags";
        const QJsonArray rows = filtered(store, collection, lookup::param(req, "q"), {"name"});
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), sizeParam(req), "data"));
    });

    server.route("GET", R"(internal/select2_resources/get_tax)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "taxes", lookup::param(req, "q"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), kDefaultPageSize, "data"));
    });

    server.route("GET", R"(internal/select2_resources/get_other)", [&store](const httplib::Request& req, httplib::Response& res) {
        if (lookup::param(req, "type") != QLatin1String("unit")) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Unknown look-up type"}}, 422);
            return;
        }
        const QJsonArray rows = filtered(store, "units", lookup::param(req, "q"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), kDefaultPageSize, "data"));
    });

    // Unpaid expenses, of one person when "person_id" is given; the expense named by
    // "expense_id" is listed even when it is paid (the payment being edited settles it).
    server.route("GET", R"(internal/select2_resources/get_unpaid_expense)",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const qint64 personID = lookup::intParam(req, "person_id", 0);
                     const qint64 expenseID = lookup::intParam(req, "expense_id", 0);
                     QJsonArray rows;
                     for (const QJsonValue& value : filtered(store, "expenses", lookup::param(req, "q"),
                                                             {"transaction_no", "memo"}, "transaction_no")) {
                         const QJsonObject e = value.toObject();
                         if (personID > 0 && e.value("person").toObject().value("id").toInteger() != personID)
                             continue;
                         if (e.value("remaining").toDouble() <= 0 && e.value("id").toInteger() != expenseID)
                             continue;
                         rows.append(e);
                     }
                     SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), kDefaultPageSize, "data"));
                 });

    server.route("GET", R"(v1/taxes/select2_index)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "taxes", lookup::param(req, "key"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), sizeParam(req), "company_taxes"));
    });

    server.route("GET", R"(v1/warehouses/minified_data)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString sortKey = lookup::param(req, "sort_key");
        const bool descending = lookup::param(req, "sort_order").compare("desc", Qt::CaseInsensitive) == 0;
        QJsonArray rows = filtered(store, "warehouses", lookup::param(req, "key"), {"name", "code"}, "id");
        if (sortKey == QLatin1String("name") || sortKey == QLatin1String("code"))
            rows = lookup::sortedBy(rows, sortKey == QLatin1String("name") ? "name" : "code", descending);
        SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), sizeParam(req, "page_size"), "warehouses"));
    });

    // Not paged: every matching method on one page.
    server.route("GET", R"(v1/payment_methods)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "payment_methods", lookup::param(req, "key"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, 1, int(std::max<qsizetype>(rows.size(), 1)), "payment_methods"));
    });

    // The stock of the listed products in one warehouse (all warehouses when none is given).
    server.route("GET", R"(internal/products/get_product_quantity_per_warehouse/([0-9,]*))",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const QString warehouseID = lookup::param(req, "warehouse_id");
                     QJsonArray products;
                     std::set<qint64> listed;
                     for (const QString& id : QString::fromStdString(req.matches[1].str()).split(',', Qt::SkipEmptyParts)) {
                         const qint64 productID = id.toLongLong();
                         if (!listed.insert(productID).second)
                             continue;
                         if (const auto product = store.find("products", productID))
                             products.append(QJsonObject{{"product", productRow(*product, warehouseID)}});
                     }
                     SandboxServer::sendJson(res, QJsonObject{{"products", products}});
                 });

    // The expense overview of both layers ("/" at the end or not), with the cash and bank flag.
    server.route("GET", R"(v1/overview/expenses/?)", [&store](const httplib::Request& req, httplib::Response& res) {
        const bool id = lookup::indonesian(req);
        const QDate today = QDate::currentDate();
        QList<QJsonObject> thisMonth;
        QList<QJsonObject> last30;
        QList<QJsonObject> open;
        for (const QJsonValue& value : store.all("expenses")) {
            const QJsonObject e = value.toObject();
            const QDate date = QDate::fromString(e.value("transaction_date").toString(), "dd/MM/yyyy");
            if (date.year() == today.year() && date.month() == today.month())
                thisMonth.append(e);
            if (date.isValid() && date.daysTo(today) <= 30)
                last30.append(e);
            if (e.value("remaining").toDouble() > 0)
                open.append(e);
        }
        SandboxServer::sendJson(
            res, QJsonObject{
                     {"overview",
                      QJsonObject{
                          {"expense_this_month", overviewFigure(id ? "Biaya bulan ini" : "This month", thisMonth,
                                                                "original_amount")},
                          {"expense_last_30_days",
                           overviewFigure(id ? "Biaya 30 hari terakhir" : "Last 30 days", last30, "original_amount")},
                          {"open_expense", overviewFigure(id ? "Biaya belum dibayar" : "Open expenses", open, "remaining")},
                      }},
                     {"show_overview_cashbank", true},
                 });
    });
}

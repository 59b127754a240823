/*
 * Registers the handlers that answer for the catalogue, after seeding the store that they all read
 * and write by reference. A list request filters its collection by keyword, sorts it where an
 * order is asked for, and cuts out a page; product lists build rows for that page alone. A product
 * write goes through a fixed chain: the body's record, its ids read, the refusals,
 * applyProductBody, the store, booksChanged, and then the detail rendered from what was stored.
 * Stock quantities and average prices are not members of the product but come from the journal at
 * the time of the answer. The helpers in the unnamed namespace build the answer shapes, so a
 * change to productRow shows in the product list, the look-up and the detail alike.
 */
#include "book_rules.h"
#include "catalogue_seed.h"
#include "document_index.h"
#include "journal_store.h"
#include "list_order.h"
#include "lookup_support.h"
#include "request_reading.h"
#include "role_rules.h"
#include "sandbox_server.h"

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// The catalogue of the demo company: products (units, prices, stock per warehouse, bundles,
// images, transactions), taxes, tags and product categories, warehouses and units, with the
// look-ups of the pickers that list them (products, accounts, tags, taxes, units).
//
// Products are kept in their own stored form (see catalogue_seed.cpp) and rendered into the
// service's answer shapes here: the list row of "minified_data" and the look-ups, the full
// detail, the stock and the transaction answers.

namespace {

using catalogue::intParam;
using catalogue::text;

// ---------------------------------------------------------------------------------------------
// Rendering

QJsonObject unitJson(DemoStore& store, qint64 unitID)
{
    // An id that finds nothing gives an empty object rather than an error; productRow tests for
    // that and writes null for both the unit and its name.
    const auto unit = store.find("units", unitID);
    return unit ? *unit : QJsonObject();
}

QJsonValue taxOrNull(DemoStore& store, qint64 taxID)
{
    // Id 0 is how a stored product says it has no tax, so it becomes null without a look-up. A tax
    // that can no longer be found also ends as null, through the empty object tested below.
    if (taxID <= 0)
        return QJsonValue::Null;
    const QJsonObject tax = catalogue::taxJson(store, taxID);
    return tax.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(tax);
}

// What the stock books say a product holds in a warehouse.
double stockIn(const DemoStore& store, const QJsonObject& product, qint64 warehouseID)
{
    // A warehouse without an entry for the product counts as 0, so callers need not tell "none
    // left" from "never held".
    return journal::productStock(store, product).inWarehouses.value(warehouseID);
}

// The address part of a product's stored picture, one no one can guess (the app loads pictures
// without its session): made when the picture is stored and kept with it until it is replaced or
// removed, so that a read only reads it; "" without one.
QString pictureLink(const DemoStore& store, qint64 productID)
{
    // The picture record is found by the product's own id, as storePicture files it; the product
    // itself holds only a file name.
    const auto image = store.find("product_images", productID);
    return image ? image->value("link").toString() : QString();
}

// Takes a product's picture out of the store, and with it its address.
void removePicture(DemoStore& store, qint64 productID)
{
    // Does nothing for a product without a picture, so callers need not check first. The link is
    // ended while the record is still at hand, since the record is the only place the address is
    // kept.
    if (const auto image = store.find("product_images", productID)) {
        sandboxEndFileLink(store, image->value("link").toString());
        store.remove("product_images", productID);
    }
}

// Stores `png` (base64) as a product's picture, in place of the one it had, at an address of its own.
void storePicture(DemoStore& store, qint64 productID, const QString& png)
{
    // The old picture goes first, and its address with it, because the new record takes the same
    // id. Replacing a picture therefore changes its address, and a URL from an earlier answer
    // should not be kept for later use.
    removePicture(store, productID);
    store.insert("product_images",
                 QJsonObject{{"id", productID}, {"png", png}, {"link", sandboxFileLink(store, "product_images", productID)}});
}

QJsonValue imageJson(DemoStore& store, const QJsonObject& product, const QString& host)
{
    // Both halves must be there for a picture to show: the file name on the product and the link
    // on the picture record. Either one missing gives null, which is also what the unsaved
    // defaults of a new product get.
    const QString fileName = product.value("image_file").toString();
    const QString link = fileName.isEmpty() ? QString() : pictureLink(store, product.value("id").toInteger());
    if (link.isEmpty())
        return QJsonValue::Null;
    // The host is the one the request named, so the app gets a URL on the same address it already
    // reaches the service by. The mini URL is the same file with a query added; the file route
    // below does not read that query.
    const QString url = QString("http://%1/files/products/%2/%3").arg(host, link, fileName);
    return QJsonObject{{"url", url}, {"mini_url", url + "?size=mini"}};
}

QString categoriesText(DemoStore& store, const QJsonArray& ids)
{
    QStringList names;
    for (const QJsonValue& id : ids) {
        // An id whose category is gone is skipped, so the joined text never has an empty name
        // between two commas.
        if (const auto category = store.find("product_categories", id.toInteger()))
            names << category->value("name").toString();
    }
    return names.join(", ");
}

QJsonArray categoriesJson(DemoStore& store, const QJsonArray& ids)
{
    QJsonArray categories;
    for (const QJsonValue& id : ids) {
        // Categories that cannot be found are left out here too, which keeps this array in step
        // with the text of categoriesText.
        if (const auto category = store.find("product_categories", id.toInteger()))
            categories.append(*category);
    }
    return categories;
}

bool hasTransactions(const QJsonObject& product)
{
    // Reads the two flags kept on the product, not the documents. A missing flag counts as false,
    // so a new product has no transactions.
    return product.value("has_sales").toBool() || product.value("has_purchase").toBool();
}

QJsonArray warehouseInventory(DemoStore& store, const QJsonObject& product)
{
    QJsonArray rows;
    const journal::ProductStock stock = journal::productStock(store, product);
    // Goes by the warehouses rather than by the stock, so a warehouse that holds nothing still
    // gets its row, with quantity 0. The stock is worked out once, before the loop.
    for (const QJsonValue& value : store.all("warehouses")) {
        const QJsonObject warehouse = value.toObject();
        rows.append(QJsonObject{
            {"id", warehouse.value("id")},
            {"name", warehouse.value("name")},
            {"code", warehouse.value("code")},
            // The service sends each stock as text.
            {"quantity", catalogue::numberText(stock.inWarehouses.value(warehouse.value("id").toInteger()))},
        });
    }
    return rows;
}

// What a product row carries besides its figures, as the detail does: its description, categories,
// accounts, taxes, bundle and stock per warehouse.
void insertProductParts(DemoStore& store, const QJsonObject& product, QJsonObject& detail)
{
    detail.insert("description", product.value("description").toString());
    detail.insert("bundle_info", product.value("is_bundle").toBool());
    detail.insert("product_categories", categoriesJson(store, product.value("category_ids").toArray()));
    detail.insert("buy_account", catalogue::accountOrNull(store, product.value("buy_account_id").toInteger()));
    detail.insert("sell_account", catalogue::accountOrNull(store, product.value("sell_account_id").toInteger()));
    // The stored account id may outlast tracking that was switched off; the answer hides it while
    // the product is not tracked.
    detail.insert("inventory_asset_account",
                  product.value("track_inventory").toBool()
                      ? catalogue::accountOrNull(store, product.value("inventory_asset_account_id").toInteger())
                      : QJsonValue(QJsonValue::Null));
    detail.insert("buy_tax", taxOrNull(store, product.value("buy_tax_id").toInteger()));
    detail.insert("sell_tax", taxOrNull(store, product.value("sell_tax_id").toInteger()));

    QJsonArray items;
    // Adds up both kinds of bundle parts, the component products and the account costs. Two pieces
    // of a component bought at 10,000 and a cost of 5,000 give 2 x 10,000 + 5,000 = 25,000.
    double bundleCost = 0;
    for (const QJsonValue& value : product.value("bundle_items").toArray()) {
        const QJsonObject item = value.toObject();
        const auto part = store.find("products", item.value("product_id").toInteger());
        // A component is priced at its present buying price, read from its own product, so the
        // bundle's total follows a price change without the bundle being saved again. A component
        // that is gone stays in the list with price 0 and an empty name.
        const double price = part ? part->value("buy_price").toDouble() : 0;
        const double quantity = item.value("quantity").toDouble();
        bundleCost += price * quantity;
        items.append(QJsonObject{
            {"id", item.value("id")},
            {"product_id", item.value("product_id")},
            {"account_id", QJsonValue::Null},  // a component is a product, not an account's cost
            {"product_name", part ? part->value("name") : QJsonValue("")},
            {"quantity", catalogue::numberText(quantity)},
            {"price_currency_format", catalogue::rupiah(price)},
            {"amount_currency_format", catalogue::rupiah(price * quantity)},
        });
    }
    QJsonArray costs;
    for (const QJsonValue& value : product.value("bundle_costs").toArray()) {
        const QJsonObject cost = value.toObject();
        const auto account = store.find("accounts", cost.value("account_id").toInteger());
        const double amount = cost.value("amount").toDouble();
        // A cost is a plain amount, so it is shown as one piece at that amount and joins the total
        // undivided.
        bundleCost += amount;
        costs.append(QJsonObject{
            {"id", cost.value("id")},
            {"account_id", cost.value("account_id")},
            {"product_id", QJsonValue::Null},  // a cost is an account's, not a product's
            {"product_name", ""},
            {"account_name", account ? account->value("name") : QJsonValue("")},
            {"quantity", catalogue::numberText(1)},
            {"price_currency_format", catalogue::rupiah(amount)},
            {"amount_currency_format", catalogue::rupiah(amount)},
        });
    }
    detail.insert("product_bundles", items);
    detail.insert("bundle_costs", costs);
    // Only a bundle has a total to show; for other products the text is empty even if they keep
    // leftover parts.
    detail.insert("total_bundle_cost_currency_format",
                  product.value("is_bundle").toBool() ? catalogue::rupiah(bundleCost) : QString());
    detail.insert("warehouse_inventory", warehouseInventory(store, product));
}

// The row of the product list and of the product look-up; `quantity` in place of the total
// when the look-up asks for one warehouse.
QJsonObject productRow(DemoStore& store, const QJsonObject& product, const QString& host,
                       std::optional<double> quantity = std::nullopt)
{
    const bool tracked = product.value("track_inventory").toBool();
    const double buy = product.value("buy_price").toDouble();
    const double sell = product.value("sell_price").toDouble();
    // The stock books' own quantity and average price, which add up to the stock account.
    const journal::ProductStock stock = journal::productStock(store, product);
    // The given quantity replaces only the figure on hand. The average price below stays that of
    // the whole stock, as the same product is worth the same in each warehouse.
    const double onHand = quantity.value_or(stock.held.quantity);
    // An untracked product has no stock to average over, so its buying price stands in. Its
    // quantity is null and its quantity text empty, which lets a reader tell "not counted" from a
    // tracked product with 0 left.
    const double average = tracked ? stock.held.price : buy;
    const QJsonObject unit = unitJson(store, product.value("unit_id").toInteger());
    QJsonObject row{
        {"id", product.value("id")},
        {"name", product.value("name")},
        {"code", product.value("code")},
        {"product_code", product.value("code")},
        {"buy_price_per_unit", buy},
        {"buy_price_per_unit_currency_format", catalogue::rupiah(buy)},
        {"sell_price_per_unit", sell},
        {"sell_price_per_unit_currency_format", catalogue::rupiah(sell)},
        {"average_price", average},
        {"average_price_currency_format", catalogue::rupiah(average)},
        {"quantity", tracked ? QJsonValue(onHand) : QJsonValue(QJsonValue::Null)},
        {"quantity_string", tracked ? catalogue::numberText(onHand) : QString()},
        {"unit", unit.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(unit)},
        {"unit_id", product.value("unit_id")},
        {"unit_name", unit.isEmpty() ? QJsonValue(QJsonValue::Null) : unit.value("name")},
        {"archive", product.value("archive").toBool()},
        {"track_inventory", tracked},
        {"is_bundle", product.value("is_bundle").toBool()},
        {"product_categories_string", categoriesText(store, product.value("category_ids").toArray())},
        {"image", imageJson(store, product, host)},
        {"is_sold", product.value("is_sold").toBool()},
        {"is_bought", product.value("is_bought").toBool()},
        {"buy_tax_id", product.value("buy_tax_id").toInteger()},
        {"sell_tax_id", product.value("sell_tax_id").toInteger()},
        {"editable", true},
        {"deletable", !hasTransactions(product)},
    };
    // Added last and by key, so a part inserted under a name the row already has would replace the
    // row's value. The two sets of keys are kept apart for that reason.
    insertProductParts(store, product, row);
    return row;
}

QJsonObject productDetail(DemoStore& store, const QJsonObject& product, const QString& host)
{
    // The detail is the list row with three flags added, so a member added to the row reaches the
    // detail as well.
    QJsonObject detail = productRow(store, product, host);
    detail.insert("has_sales", product.value("has_sales").toBool());
    detail.insert("has_purchase", product.value("has_purchase").toBool());
    detail.insert("has_transaction_before_last_close_the_book", product.value("closed_book").toBool());
    return detail;
}

QString hostOf(const httplib::Request& req)
{
    // Empty when the request has no Host header.
    return QString::fromStdString(req.get_header_value("Host"));
}

void notFound(httplib::Response& res, const QString& what)
{
    // The message is a single text under "errors", while a refused body answers with a list under
    // "error_full_messages"; the two shapes are not interchangeable for a reader.
    SandboxServer::sendJson(res, QJsonObject{{"errors", what + " not found"}}, 404);
}

void invalid(httplib::Response& res, const QStringList& problems)
{
    // Takes the whole list so that a form can show all its problems at once. Callers return
    // straight after it, before anything is stored.
    SandboxServer::sendJson(res, QJsonObject{{"error_full_messages", QJsonArray::fromStringList(problems)}}, 422);
}

bool matchesKeyword(const QJsonObject& object, const QString& keyword, const QStringList& fields)
{
    // A blank keyword matches everything, which is how a list without a search shows all its rows.
    // Otherwise one field containing the trimmed keyword is enough, whatever the case: " kop "
    // finds "Kopi". A field that is not text reads as empty and does not match.
    if (keyword.trimmed().isEmpty())
        return true;
    for (const QString& field : fields) {
        if (object.value(field).toString().contains(keyword.trimmed(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

using book_rules::truthOf;

qint64 idOrZero(const QJsonValue& value)
{
    // Anything but a positive whole number becomes 0, the stored form's "none". Text counts as no
    // number here, so "5" gives 0; ids sent as text have to be turned into numbers before the body
    // gets this far.
    const qint64 id = value.toInteger(0);
    return id > 0 ? id : 0;
}

// Writes a product request body into the stored form (its ids read by book_rules::productIdsRead
// and checked by book_rules::productRefusals); the keys a body leaves out keep their value.
void applyProductBody(DemoStore& store, QJsonObject& product, const QJsonObject& body, bool isCreate)
{
    // The name is the one key that a create writes even when the body leaves it out, so that a
    // stored product always has one to sort and search by. On an edit, a missing name leaves the
    // old one alone.
    if (body.contains("name") || isCreate)
        product.insert("name", body.value("name").toString().trimmed());
    if (body.contains("product_code"))
        product.insert("code", body.value("product_code").toString().trimmed());
    // A null description clears the text, and it is stored as an empty text rather than as null.
    if (body.contains("description"))
        product.insert("description", body.value("description").isNull() ? QString() : body.value("description").toString());
    if (body.contains("is_sold"))
        product.insert("is_sold", truthOf(body.value("is_sold")));
    if (body.contains("is_bought"))
        product.insert("is_bought", truthOf(body.value("is_bought")));
    if (body.contains("source"))
        product.insert("source", body.value("source"));
    if (body.contains("track_inventory"))
        product.insert("track_inventory", truthOf(body.value("track_inventory")));
    if (body.contains("inventory_asset_account_id"))
        product.insert("inventory_asset_account_id", idOrZero(body.value("inventory_asset_account_id")));
    if (body.contains("unit_id"))
        product.insert("unit_id", idOrZero(body.value("unit_id")));
    // Selling and buying have the same three keys under different prefixes. The body's
    // "sell_price_per_unit" is stored as "sell_price", and the rendering turns it back; the tax
    // and account keys have the same name on both sides.
    for (const char* side : {"sell", "buy"}) {
        const QString prefix = QString::fromLatin1(side);
        // A price that is sent but is not a number is stored as 0, while a price that is not sent
        // keeps its value.
        if (body.contains(prefix + "_price_per_unit"))
            product.insert(prefix + "_price", body.value(prefix + "_price_per_unit").toDouble(0));
        if (body.contains(prefix + "_tax_id")) {
            const qint64 taxID = idOrZero(body.value(prefix + "_tax_id"));
            // A tax that the store does not have is stored as 0, so the product then answers with
            // no tax instead of an id that leads nowhere.
            product.insert(prefix + "_tax_id", store.find("taxes", taxID) ? taxID : 0);
        }
        if (body.contains(prefix + "_account_id"))
            product.insert(prefix + "_account_id", idOrZero(body.value(prefix + "_account_id")));
    }
    // The list sent replaces the one stored, so an empty list takes the product out of all its
    // categories. Ids of unknown categories are dropped; the others keep the order they were sent
    // in.
    if (body.contains("product_category_ids")) {
        QJsonArray ids;
        for (const QJsonValue& id : body.value("product_category_ids").toArray()) {
            if (id.toInteger(0) > 0 && store.find("product_categories", id.toInteger()))
                ids.append(id.toInteger());
        }
        product.insert("category_ids", ids);
    }
    if (body.contains("product_bundles_attributes")) {
        // The bundle entries the form keeps, by their ids.
        QSet<qint64> kept;
        // Each element is read as a bare id, not as an object, and what is not a number counts as
        // 0.
        for (const QJsonValue& id : body.value("product_bundles_attributes").toArray())
            kept.insert(id.toInteger(0));
        QJsonArray items;
        // This can only take entries away. With entries 3 and 5 stored and [5, 9] sent, entry 5
        // stays as it was, 3 goes and 9 adds nothing. An empty list removes all of them, and the
        // bundle's account costs are not touched.
        for (const QJsonValue& item : product.value("bundle_items").toArray()) {
            if (kept.contains(item["id"].toInteger()))
                items.append(item);
        }
        product.insert("bundle_items", items);
    }
}

// The rows of one warehouse's stock, by product.
QJsonArray warehouseStockRows(DemoStore& store, qint64 warehouseID)
{
    QJsonArray rows;
    for (const QJsonValue& value : store.all("products")) {
        const QJsonObject product = value.toObject();
        // Products that are not tracked have no place in a warehouse and are left out, while a
        // tracked product with none here is listed at 0. The quantity is a number in these rows,
        // unlike the text that warehouseInventory writes.
        if (!product.value("track_inventory").toBool())
            continue;
        rows.append(QJsonObject{
            {"id", product.value("id")},
            {"name", product.value("name")},
            {"code", product.value("code")},
            {"quantity", stockIn(store, product, warehouseID)},
        });
    }
    return rows;
}

QJsonArray sortedWarehouses(DemoStore& store, const httplib::Request& req)
{
    const QString keyword = text(req, "key");
    QList<QJsonObject> warehouses;
    for (const QJsonValue& value : store.all("warehouses")) {
        if (matchesKeyword(value.toObject(), keyword, {"name", "code"}))
            warehouses.append(value.toObject());
    }
    // Any sort key other than "name" sorts by id, and any order other than "desc" ascends, so a
    // request that names neither gets the warehouses by rising id.
    const bool byName = text(req, "sort_key") == "name";
    const bool descending = text(req, "sort_order").compare("desc", Qt::CaseInsensitive) == 0;
    std::stable_sort(warehouses.begin(), warehouses.end(), [byName, descending](const QJsonObject& a, const QJsonObject& b) {
        const bool less = byName ? a["name"].toString().compare(b["name"].toString(), Qt::CaseInsensitive) < 0
                                 : a["id"].toInteger() < b["id"].toInteger();
        // Descending swaps the two sides instead of negating the ascending test. A negated test
        // would call two equal names each before the other, which std::stable_sort does not allow.
        // With the swap, equal names keep the store's order in both directions.
        const bool greater = byName ? b["name"].toString().compare(a["name"].toString(), Qt::CaseInsensitive) < 0
                                    : b["id"].toInteger() < a["id"].toInteger();
        return descending ? greater : less;
    });
    QJsonArray items;
    for (const QJsonObject& warehouse : warehouses)
        items.append(warehouse);
    return items;
}

QJsonArray taxesMatching(DemoStore& store, const QString& keyword)
{
    QJsonArray taxes;
    for (const QJsonValue& value : store.all("taxes")) {
        // The keyword is tested on the stored tax, but the row is its answer form from
        // catalogue::taxJson, the same form the single tax and the products' taxes are answered
        // in.
        if (matchesKeyword(value.toObject(), keyword, {"name"}))
            taxes.append(catalogue::taxJson(store, value["id"].toInteger()));
    }
    return taxes;
}

// The tag-like collections of the look-up and of the create requests.
QString taggingCollection(const QString& type)
{
    // Any type but "product_categories", an empty one included, means the tags.
    return type == "product_categories" ? QStringLiteral("product_categories") : QStringLiteral("tags");
}

void createTagging(DemoStore& store, const QString& collection, const QString& key, const httplib::Request& req,
                   httplib::Response& res)
{
    // The key names the record in the body and again in the answer, so "tag" is read from and
    // answered under the same member. Without a record the request ends before anything is stored.
    const auto tag = request_reading::record(req, res, key);
    if (!tag)
        return;
    const QString name = tag->value("name").toString().trimmed();
    // The name is trimmed before the rules see it, so what is checked is exactly what is stored.
    if (const QStringList problems = book_rules::taggingRefusals(store, collection, name); !problems.isEmpty()) {
        invalid(res, problems);
        return;
    }
    const QJsonObject created = store.insert(collection, QJsonObject{{"name", name}});
    SandboxServer::sendJson(res, QJsonObject{{key, created}}, 201);
}

}  // namespace

void registerCatalogueRoutes(SandboxServer& server)
{
    // Seeding comes before the loop below, which gives addresses to pictures that must already be
    // there. The handlers keep a reference to this store, so it has to live as long as they can be
    // called.
    catalogue::seedCatalogue(server.store());
    DemoStore& store = server.store();
    // The seeded pictures at addresses of their own, as an upload's.
    for (const QJsonValue& image : store.all("product_images")) {
        // Only a picture without a link gets one; a picture that already has an address keeps it.
        // Storing it again under its own id and with its own bytes is what adds the link.
        if (image["link"].toString().isEmpty())
            storePicture(store, image["id"].toInteger(), image["png"].toString());
    }

    // --- Products --------------------------------------------------------------------------

    server.route("GET", R"(v1/products/minified_data)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString keyword = text(req, "key");
        const bool descending = text(req, "sort_order").compare("desc", Qt::CaseInsensitive) == 0;
        QList<QJsonObject> products;
        for (const QJsonValue& value : store.all("products")) {
            if (matchesKeyword(value.toObject(), keyword, {"name", "code"}))
                products.append(value.toObject());
        }
        // Sorting has to come before the page is cut, or each page would be in order by itself but
        // not the list as a whole.
        listorder::sortByName(products, "name", descending);
        // Only the page's rows are built.
        const int page = intParam(req, "page", 1);
        const int perPage = intParam(req, "page_size", 10);
        QJsonArray rows;
        for (const QJsonObject& product : DemoStore::pageOf(products, page, perPage))
            rows.append(productRow(store, product, hostOf(req)));
        // The total is the number of products that matched, not of rows built, as the reader works
        // out from it how many pages there are.
        SandboxServer::sendJson(res, DemoStore::pageAnswer(rows, products.size(), page, perPage, "products"));
    });

    server.route("GET", R"(v1/products/new)", [&store](const httplib::Request& req, httplib::Response& res) {
        // Starting values for an empty form. Nothing is stored and no id is taken; id 0 finds no
        // picture. The detail is built by the same code as for a stored product, so the form reads
        // a single shape.
        const QJsonObject defaults{
            {"id", 0},
            {"name", ""},
            {"code", ""},
            {"unit_id", 1},
            {"is_sold", true},
            {"is_bought", true},
            {"track_inventory", false},
            {"sell_account_id", catalogue::kAccountSales},
            {"buy_account_id", catalogue::kAccountCostOfGoods},
            {"inventory_asset_account_id", catalogue::kAccountInventory},
        };
        QJsonObject product = productDetail(store, defaults, hostOf(req));
        // A new product offers its inventory account even before tracking is switched on.
        product.insert("inventory_asset_account", catalogue::accountOrNull(store, catalogue::kAccountInventory));
        SandboxServer::sendJson(res, QJsonObject{{"product", product}});
    });

    server.route("GET", R"(v1/products/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto product = store.find("products", request_reading::pathID(req, 1));
        if (!product)
            return notFound(res, "Product");
        QJsonObject detail = productDetail(store, *product, hostOf(req));
        // Replaces the row's quick answer, taken from the two flags, with the rule that the DELETE
        // route applies, so the detail offers a deletion exactly when that rule gives no refusal.
        // The list rows keep the answer from the flags.
        detail.insert("deletable", !book_rules::productDeleteRefusal(store, product->value("id").toInteger()));
        SandboxServer::sendJson(res, QJsonObject{{"product", detail}});
    });

    server.route("GET", R"(v1/products/(\d+)/stock_info)", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto product = store.find("products", request_reading::pathID(req, 1));
        if (!product)
            return notFound(res, "Product");
        SandboxServer::sendJson(res, QJsonObject{{"product", QJsonObject{
                                                               {"id", product->value("id")},
                                                               {"name", product->value("name")},
                                                               {"warehouse_inventory", warehouseInventory(store, *product)},
                                                           }}});
    });

    server.route("GET", R"(v1/products/(\d+)/transaction_info)", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        const auto product = store.find("products", id);
        if (!product)
            return notFound(res, "Product");
        // The stored documents that hold the product or moved its stock (a sale of a bundle holding
        // it), newest first, each with the quantity it moved, else the quantity of it that its
        // lines hold: those of the areas the user's roles open.
        const QHash<qint64, double> moved = journal::stockMovedBy(store, id);
        // Neither source is enough alone: a document can list the product without moving stock,
        // such as an order, and a sold bundle moves its components without naming them on a line.
        std::vector<qint64> ids = documentindex::withProduct(store, id);
        for (auto it = moved.begin(); it != moved.end(); ++it)
            ids.push_back(it.key());
        // A document may come from both sources, and std::unique drops only neighbours that are
        // equal, so the sort must come first. Lines in 4 and 9 and movements in 9 and 12 give 4,
        // 9, 12, with 9 listed once.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QList<QJsonObject> holding;
        // Taken once for the whole answer, so that all its rows are judged overdue or not against
        // the same day.
        const QDate today = QDate::currentDate();
        const QJsonArray roles = sandboxSessionRoles(store, req);
        for (const packed::Value& value : store.inPlace("documents", ids)) {
            // Checked before the lines are read, so a document outside the user's areas leaves no
            // trace in the answer, not even in a count.
            if (!sandboxRolesReadDocument(roles, value["_type"].toInteger()))
                continue;
            double quantity = 0;
            bool holds = false;
            // A product may stand on several lines of one document, and their quantities add up:
            // lines of 2 and 3 show as 5.
            for (const packed::Value line : value["transaction_lines_attributes"].toArray()) {
                if (line["product"]["id"].toInteger() == id) {
                    holds = true;
                    quantity += line["quantity"].toDouble();
                }
            }
            if (const auto movedBy = moved.constFind(value["id"].toInteger()); movedBy != moved.constEnd()) {
                holds = true;
                // What the journal says was moved takes the place of the sum of the lines instead
                // of adding to it. Movements carry a sign, so one of -5 shows as 5; the row's type
                // tells which way it went.
                quantity = std::fabs(*movedBy);
            }
            // An id can come back from the two sources without either test holding for this
            // product; such a document is skipped rather than shown with quantity 0.
            if (!holds)
                continue;
            holding << QJsonObject{{"id", value["id"].toJson()},
                                   {"transaction_no", value["transaction_no"].toJson()},
                                   {"status", books::statusJson(books::statusOn(value, today))["name"].toString().toLower()},
                                   {"transaction_type_id", QString::number(value["_type"].toInteger())},
                                   {"type", value["transaction_type"]["name"].toJson()},
                                   {"quantity", catalogue::numberText(quantity)},
                                   {"transaction_date", value["transaction_date"].toJson()}};
        }
        // Dates are stored as day, month, year, which do not sort as text: "31/12/2023" would come
        // after "02/01/2024". A date that cannot be read is a null QDate, which is earlier than
        // any valid one and so ends up last.
        const auto dateOf = [](const QJsonObject& row) {
            return QDate::fromString(row["transaction_date"].toString(), "dd/MM/yyyy");
        };
        // Documents of the same day stay in the order they were collected in, as the sort is
        // stable.
        std::stable_sort(holding.begin(), holding.end(),
                         [&dateOf](const QJsonObject& a, const QJsonObject& b) { return dateOf(a) > dateOf(b); });
        QJsonArray rows;
        for (const QJsonObject& row : holding)
            rows.append(row);
        SandboxServer::sendJson(res, QJsonObject{{"product", QJsonObject{{"id", id}, {"transactions", rows}}}});
    });

    server.route("POST", R"(v1/products)", [&store](const httplib::Request& req, httplib::Response& res) {
        // Gives a create the values that its body may leave out: flags off, lists empty and no
        // unit. Members that are not set here, such as the prices and tax ids, are read as 0 by
        // the rendering until a body names them.
        QJsonObject product{
            {"unit_id", 0}, {"is_sold", false}, {"is_bought", false}, {"track_inventory", false},
            {"category_ids", QJsonArray()}, {"bundle_items", QJsonArray()}, {"bundle_costs", QJsonArray()},
            {"stock", QJsonObject()},
        };
        const auto sent = request_reading::record(req, res, "product");
        if (!sent)
            return;
        const QJsonObject body = book_rules::productIdsRead(*sent);
        // No existing product is passed, which is how the rules tell a create from an edit. The
        // check runs on the ids as read, the same body that applyProductBody then writes.
        if (const QStringList problems = book_rules::productRefusals(store, body, std::nullopt); !problems.isEmpty())
            return invalid(res, problems);
        applyProductBody(store, product, body, true);
        const QJsonObject stored = store.insert("products", product);
        SandboxServer::booksChanged();
        // Rendered from what the store gave back, because only that carries the id of the new
        // product.
        SandboxServer::sendJson(res, QJsonObject{{"product", productDetail(store, stored, hostOf(req))}}, 201);
    });

    server.route("PATCH", R"(v1/products/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        auto product = store.find("products", id);
        // The id is checked before the body, so an unknown product answers 404 whatever was sent
        // with it.
        if (!product)
            return notFound(res, "Product");
        const auto sent = request_reading::record(req, res, "product");
        if (!sent)
            return;
        const QJsonObject body = book_rules::productIdsRead(*sent);
        if (const QStringList problems = book_rules::productRefusals(store, body, product); !problems.isEmpty())
            return invalid(res, problems);
        // Works on a copy of the stored product, so the members that the body leaves out go back
        // with the values they had. The store changes only at the update below.
        applyProductBody(store, *product, body, false);
        const auto stored = store.update("products", id, *product);
        SandboxServer::booksChanged();
        SandboxServer::sendJson(res, QJsonObject{{"product", productDetail(store, *stored, hostOf(req))}});
    });

    server.route("DELETE", R"(v1/products/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        const auto product = store.find("products", id);
        if (!product)
            return notFound(res, "Product");
        // Asked again here even though the detail already told the app whether a deletion is
        // possible, since a document may have come to use the product in the meantime.
        if (const auto refusal = book_rules::productDeleteRefusal(store, id)) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", *refusal}}, 422);
            return;
        }
        store.remove("products", id);
        // The picture is a record of its own in another collection and does not go with the
        // product; without this step its address would still be there to answer.
        removePicture(store, id);
        SandboxServer::sendJson(res, QJsonObject{{"message", "Product deleted"}});
    });

    server.route("POST", R"(v1/products/(\d+)/upload_product_image)", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        const auto product = store.find("products", id);
        if (!product)
            return notFound(res, "Product");
        if (!req.has_file("product[image]"))
            return invalid(res, {"Image can't be blank"});
        const httplib::MultipartFormData file = req.get_file_value("product[image]");
        const QByteArray bytes = QByteArray::fromStdString(file.content);
        // The rule gets both the content type that was declared and the bytes themselves. It runs
        // before storePicture, so a refused upload leaves the earlier picture in place.
        if (const auto refusal = book_rules::productImageRefusal(QString::fromStdString(file.content_type), bytes))
            return invalid(res, {*refusal});
        // Kept as base64 because the store holds JSON, which has no type for raw bytes; the file
        // route turns it back.
        storePicture(store, id, QString::fromLatin1(bytes.toBase64()));
        // The name is fixed, whatever the uploaded file was called, because the file route matches
        // "image.png" alone. This member is also what lets imageJson look for the link at all.
        const auto stored = store.update("products", id, QJsonObject{{"image_file", "image.png"}});
        SandboxServer::sendJson(res, QJsonObject{{"product", productDetail(store, *stored, hostOf(req))}});
    });

    server.route("DELETE", R"(v1/products/(\d+)/remove_product_image)", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        if (!store.find("products", id))
            return notFound(res, "Product");
        // A product that has no picture passes through unharmed, so a repeated removal answers
        // like the first one.
        removePicture(store, id);
        // Null reads as an empty file name in imageJson, so the answer below already shows the
        // product without an image.
        const auto stored = store.update("products", id, QJsonObject{{"image_file", QJsonValue::Null}});
        SandboxServer::sendJson(res, QJsonObject{{"product", productDetail(store, *stored, hostOf(req))}});
    });

    // The stored pictures themselves.
    server.routeAbsolute("GET", R"(/files/products/([0-9a-f]+)/image\.png)", [&store](const httplib::Request& req, httplib::Response& res) {
        // The product's id is not part of the path, only the link, which is looked up among the
        // product pictures. An ended or unknown link gives a bare 404, without the JSON message of
        // the other routes, since an image loader asks here.
        const auto image = sandboxLinkedFile(store, QString::fromStdString(req.matches[1].str()), "product_images");
        if (!image) {
            res.status = 404;
            return;
        }
        res.set_content(QByteArray::fromBase64(image->value("png").toString().toLatin1()).toStdString(), "image/png");
    });

    // --- Warehouses --------------------------------------------------------------------------

    const auto warehouseList = [&store](const httplib::Request& req, httplib::Response& res) {
        SandboxServer::sendJson(res, DemoStore::page(sortedWarehouses(store, req), intParam(req, "page", 1),
                                                     intParam(req, "page_size", 10), "warehouses"));
    };
    // Both paths share one handler. "minified_data" cannot be taken for a warehouse id, as the
    // route for a single warehouse matches digits only.
    server.route("GET", R"(v1/warehouses)", warehouseList);
    server.route("GET", R"(v1/warehouses/minified_data)", warehouseList);

    server.route("GET", R"(v1/warehouses/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        const auto warehouse = store.find("warehouses", id);
        if (!warehouse)
            return notFound(res, "Warehouse");
        QJsonObject detail = *warehouse;
        // Added to a copy, so the stored warehouse does not come to hold stock figures that the
        // next posting would make stale.
        detail.insert("warehouse_inventory", warehouseStockRows(store, id));
        SandboxServer::sendJson(res, QJsonObject{{"warehouse", detail}});
    });

    // --- Taxes -------------------------------------------------------------------------------

    server.route("GET", R"(v1/taxes)", [&store](const httplib::Request& req, httplib::Response& res) {
        // The tax routes give the same rows and differ in their parameter names: the keyword is
        // "q" here and "key" in the look-up that follows. The page length is "size" in both, where
        // the product and warehouse lists read "page_size".
        SandboxServer::sendJson(res, DemoStore::page(taxesMatching(store, text(req, "q")), intParam(req, "page", 1),
                                                     intParam(req, "size", 10), "company_taxes"));
    });

    server.route("GET", R"(v1/taxes/select2_index)", [&store](const httplib::Request& req, httplib::Response& res) {
        SandboxServer::sendJson(res, DemoStore::page(taxesMatching(store, text(req, "key")), intParam(req, "page", 1),
                                                     intParam(req, "size", 10), "company_taxes"));
    });

    server.route("GET", R"(v1/taxes/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonObject tax = catalogue::taxJson(store, request_reading::pathID(req, 1));
        // An unknown id shows as an empty object from taxJson, not as a missing value, so
        // emptiness is the test.
        if (tax.isEmpty())
            return notFound(res, "Tax");
        SandboxServer::sendJson(res, QJsonObject{{"company_tax", tax}});
    });

    // --- Tags and product categories ---------------------------------------------------------

    server.route("POST", R"(v1/tags)", [&store](const httplib::Request& req, httplib::Response& res) {
        createTagging(store, "tags", "tag", req, res);
    });
    server.route("POST", R"(v1/product_categories)", [&store](const httplib::Request& req, httplib::Response& res) {
        createTagging(store, "product_categories", "product_category", req, res);
    });

    // --- Look-ups of the pickers -------------------------------------------------------------

    server.route("GET", R"(internal/select2_resources/get_product)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = text(req, "type");
        const QString warehouse = text(req, "warehouse_id");
        // A missing or unreadable warehouse id converts to 0, which asks for no warehouse in
        // particular; the rows then show the total quantity.
        const qint64 warehouseID = warehouse.toLongLong();
        QList<QJsonObject> products;
        for (const QJsonValue& value : store.all("products")) {
            const QJsonObject product = value.toObject();
            // Archived products cannot be picked for a new line, though the product list still
            // shows them, marked by their "archive" member.
            if (product.value("archive").toBool() || !matchesKeyword(product, text(req, "q"), {"name", "code"}))
                continue;
            if (type == "sales" && !product.value("is_sold").toBool())
                continue;
            // Purchases and expenses both offer what the company buys. A type that is none of the
            // three named here filters nothing, so it gets sold and bought products alike.
            if ((type == "purchase" || type == "expense") && !product.value("is_bought").toBool())
                continue;
            products.append(product);
        }
        // By name, as the product list.
        listorder::sortByName(products, "name");
        const int page = intParam(req, "page", 1);
        const int perPage = intParam(req, "size", 10);
        QJsonArray rows;
        // The warehouse's stock is worked out only for the rows of this page, as is the rest of
        // each row.
        for (const QJsonObject& product : DemoStore::pageOf(products, page, perPage))
            rows.append(productRow(store, product, hostOf(req),
                                   warehouseID > 0 ? std::optional<double>(stockIn(store, product, warehouseID)) : std::nullopt));
        SandboxServer::sendJson(res, DemoStore::pageAnswer(rows, products.size(), page, perPage, "data"));
    });

    server.route("GET", R"(internal/select2_resources/get_account)", [&store](const httplib::Request& req, httplib::Response& res) {
        // Joins the two parameters into the form that the accounts' "lookup_kinds" are kept in, so
        // type "a" with priority "b" looks for "a/b". With both left out the kind is "/", which
        // asks for all accounts, as "account/all" does.
        const QString kind = text(req, "type") + "/" + text(req, "priority");
        const bool everything = kind == "/" || kind == "account/all";
        // An account with sub-accounts takes no postings of its own: no look-up a document picks
        // its accounts from offers it (the cash and bank tree shows it above them).
        const QSet<qint64> parents = book_rules::accountsWithSubAccounts(store);
        QJsonArray rows;
        // In number order, as the chart lists them.
        for (const QJsonValue& value : lookup::sortedBy(store.all("accounts"), "number")) {
            QJsonObject account = value.toObject();
            const QStringList kinds = account.value("lookup_kinds").toVariant().toStringList();
            // The parent test stands outside the kind test on purpose: an account with
            // sub-accounts is left out even when everything is asked for.
            if ((!everything && !kinds.contains(kind)) || parents.contains(account.value("id").toInteger()))
                continue;
            if (!matchesKeyword(account, text(req, "q"), {"name", "number"}))
                continue;
            rows.append(catalogue::accountAnswer(store, account));
        }
        SandboxServer::sendJson(res, DemoStore::page(rows, intParam(req, "page", 1), intParam(req, "size", 10), "data"));
    });

    server.route("GET", R"(internal/select2_resources/get_taggings)", [&store](const httplib::Request& req, httplib::Response& res) {
        QList<QJsonObject> taggings;
        // One route serves two collections, chosen by the type; the rows are the stored records as
        // they are.
        for (const QJsonValue& value : store.all(taggingCollection(text(req, "type")))) {
            if (matchesKeyword(value.toObject(), text(req, "q"), {"name"}))
                taggings.append(value.toObject());
        }
        // By name, as the pickers list them under their first letters.
        listorder::sortByName(taggings, "name");
        QJsonArray rows;
        for (const QJsonObject& tagging : taggings)
            rows.append(tagging);
        SandboxServer::sendJson(res, DemoStore::page(rows, intParam(req, "page", 1), intParam(req, "size", 10), "data"));
    });

    server.route("GET", R"(internal/select2_resources/get_tax)", [&store](const httplib::Request& req, httplib::Response& res) {
        SandboxServer::sendJson(res, DemoStore::page(taxesMatching(store, text(req, "q")), intParam(req, "page", 1),
                                                     intParam(req, "size", 10), "data"));
    });

    server.route("GET", R"(internal/select2_resources/get_other)", [&store](const httplib::Request& req, httplib::Response& res) {
        QJsonArray rows;
        // Units are the only kind that has rows here. Another type gets an ordinary empty page
        // rather than an error, so a picker simply shows nothing to choose.
        if (text(req, "type") == "unit") {
            for (const QJsonValue& value : store.all("units")) {
                if (matchesKeyword(value.toObject(), text(req, "q"), {"name"}))
                    rows.append(value);
            }
        }
        SandboxServer::sendJson(res, DemoStore::page(rows, intParam(req, "page", 1), intParam(req, "size", 10), "data"));
    });
}

// The stand-in's stock books: each product's movements at a running average in date order, and the
// store's keeping of them, which re-costs only what comes after a change.
#include "catalogue_seed.h"
#include "demo_store.h"
#include "journal_store.h"
#include "stock.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

namespace {

// The chart below names these accounts for products 1 and 3 alike, so a sale touching both posts
// to a single pair of accounts. The bundle test relies on that when it adds up postings by
// account.
constexpr qint64 kInventory = 4, kCostOfGoods = 8;

// Product 1 and 3 are kept in stock; 9 is a bundle of one of the first and two of the third.
books::Chart chartWith(double openingOf1, double buyPriceOf1)
{
    // Every test of the pure costing starts from this chart; only product 1's opening and buy
    // price vary. Product 3 stays at 10 pieces at 8000, so expected figures for it are fixed.
    books::Chart chart;
    chart.costOfGoods = kCostOfGoods;
    chart.defaultWarehouse = 1;
    // The buy price goes in twice. The empty braces between are the components, filled only for
    // the bundle, and the opening, which is set below.
    books::Chart::Product first{6, kCostOfGoods, kInventory, buyPriceOf1, {}, {}, buyPriceOf1};
    // An opening of 0 leaves the map empty instead of adding a warehouse with nothing in it. In
    // the map the key is the warehouse and the value the quantity.
    if (openingOf1 != 0)
        first.opening = {{1, openingOf1}};
    // The bundle has 0 for both accounts and no opening of its own: it is only a recipe, one of
    // product 1 and two of product 3 for each bundle sold.
    chart.products = {{1, first},
                      {3, {6, kCostOfGoods, kInventory, 8000, {}, {{1, 10}}, 8000}},
                      {9, {6, 0, 0, 0, {{1, 1}, {3, 2}}, {}, 0}}};
    return chart;
}

QJsonObject line(qint64 product, double quantity, double rate)
{
    // The amount is worked out here from quantity and rate, so a line cannot disagree with itself.
    // Discount and tax stay empty, which leaves the rate as the full price that enters the average
    // on a purchase.
    return QJsonObject{{"product", QJsonObject{{"id", product}}}, {"quantity", quantity}, {"rate", rate},
                       {"amount", quantity * rate}, {"discount", 0}, {"line_tax", QJsonObject()}};
}

// A sale or purchase of one product (`type`), dated `date` (dd/MM/yyyy).
QJsonObject document(qint64 id, qint64 type, const QString& date, const QJsonArray& lines, qint64 warehouse = 1)
{
    // The transaction number follows from the id, so saving the same id again gives an edit under
    // the same number.
    QJsonObject document{{"id", id},
                         {"_type", type},
                         {"transaction_no", QString("D/%1").arg(id)},
                         {"transaction_date", date},
                         {"warehouse", QJsonObject{{"id", warehouse}}},
                         {"transaction_lines_attributes", lines}};
    // The totals come last because they are computed from the lines already in the object.
    // Changing lines after this call would leave totals of the old ones.
    books::writeTotals(document, books::totalsOf(document));
    return document;
}

QJsonObject sale(qint64 id, const QString& date, qint64 product, double quantity)
{
    // The selling rate is the same for every sale and far from any buy price in the cases, so a
    // cost taken from the sale's own rate would show up at once.
    return document(id, books::kSalesInvoice, date, {line(product, quantity, 99000)});
}

QJsonObject purchase(qint64 id, const QString& date, qint64 product, double quantity, double rate)
{
    return document(id, books::kPurchaseInvoice, date, {line(product, quantity, rate)});
}

}  // namespace

TEST(SandboxStock, EachSaleCostsTheAverageOfWhatIsHeldOnItsDate)
{
    struct Case {
        const char* name;
        double opening;  // of product 1, at its buy price
        double buyPrice;
        // List order and date order differ in some cases. In the back-dated one, the sale of 01/01
        // takes 2 at 10000, leaving 8 worth 8000000 cents; the purchase makes that 18 worth
        // 24000000; the sale of 10/01 then takes 5/18 of it, 6666667, and 13 worth 17333333
        // remain.
        QList<QJsonObject> documents;              // in the order they were entered
        // A purchase can have a cost too. With nothing held, a sale of 5 at the buy price of 10000
        // leaves -5 worth -5000000 cents. Buying 10 at 12000 adds 12000000, but the 5 left must be
        // worth 6000000, so the purchase itself carries the missing 1000000.
        QHash<qint64, qint64> costs;               // document -> what its goods of product 1 cost, cents
        // May be negative: 4 held and 6 sold leave -2, still valued at the last average of 10000,
        // so the worth is -2000000 cents.
        double quantity;                           // what product 1 holds at the end
        qint64 worth;                              // and what that is worth, cents
    };
    // A price of 0 is a real price and not a missing one: 10 at 10000 plus 10 at 0 are 20 at 5000,
    // so selling 4 costs 2000000 cents. Were the free goods left out of the average, the same sale
    // would cost 4000000.
    const Case cases[] = {
        {"everything sold, then a new purchase sold at its own price", 180, 15000,
         {sale(1, "01/02/2024", 1, 180), purchase(2, "02/02/2024", 1, 40, 10000), sale(3, "03/02/2024", 1, 40)},
         {{1, 270000000}, {3, 40000000}}, 0, 0},
        {"a sale dated before the first purchase is costed at the buy price, and made good by the purchase", 0, 10000,
         {purchase(1, "20/12/2024", 1, 10, 12000), sale(2, "01/12/2024", 1, 5)},
         {{2, 5000000}, {1, 1000000}}, 5, 6000000},
        {"a back-dated purchase re-costs the sales after it", 10, 10000,
         {sale(1, "10/01/2024", 1, 5), purchase(2, "05/01/2024", 1, 10, 16000), sale(3, "01/01/2024", 1, 2)},
         {{3, 2000000}, {1, 6666667}}, 13, 17333333},
        {"a purchase at a price of 0 enters the average", 10, 10000,
         {purchase(1, "01/03/2024", 1, 10, 0), sale(2, "02/03/2024", 1, 4)},
         {{2, 2000000}}, 16, 8000000},
        {"a sale of more than is held leaves it short at the last average", 4, 10000,
         {sale(1, "01/03/2024", 1, 6)},
         {{1, 6000000}}, -2, -2000000},
        {"what is a year later does not move an earlier sale's cost", 10, 10000,
         {sale(1, "01/06/2025", 1, 5), purchase(2, "01/06/2026", 1, 10, 50000)},
         {{1, 5000000}}, 15, 55000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const books::Chart chart = chartWith(c.opening, c.buyPrice);
        const books::Stock stock = books::stockOfDocuments(c.documents, chart);
        // Only the documents a case lists are checked here, and only for product 1. A document
        // without an entry reads as 0 through value(), so a lost cost fails as a wrong number.
        for (auto it = c.costs.begin(); it != c.costs.end(); ++it)
            EXPECT_EQ(stock.costs.value(it.key()).value(1), it.value()) << "document " << it.key();
        EXPECT_DOUBLE_EQ(stock.held.value(1).quantity, c.quantity);
        EXPECT_EQ(stock.held.value(1).cents, c.worth);
        // The price is kept unrounded while the worth is in whole cents, so they agree only to
        // half a cent: 13 times 13333.33... is 17333333.33 cents against a stored 17333333.
        EXPECT_NEAR(stock.held.value(1).quantity * stock.held.value(1).price * 100, double(c.worth), 0.5);
        // The opening and all documents of these cases are in warehouse 1, so that warehouse must
        // hold exactly the product's total.
        EXPECT_DOUBLE_EQ(stock.inWarehouses.value(1).value(1), c.quantity);
        // Entered in date order, the same documents make the same books.
        QList<QJsonObject> reversed(c.documents.rbegin(), c.documents.rend());
        // No case has two documents on one date, so the dates alone settle the order. A new case
        // with a shared date would also test how ties are broken.
        const books::Stock again = books::stockOfDocuments(reversed, chart);
        EXPECT_EQ(again.held.value(1), stock.held.value(1));
        EXPECT_EQ(again.costs, stock.costs);
    }
}

TEST(SandboxStock, ABundleSoldMovesItsComponentsAndADraftOrAnOrderNothing)
{
    const books::Chart chart = chartWith(5, 10000);
    // Both documents would take one piece of product 1 if they counted, giving 1 or 2 at the end
    // instead of 3.
    QJsonObject draft = sale(2, "02/01/2024", 1, 1);
    draft.insert("_needs_approval", true);
    QJsonObject order = sale(3, "02/01/2024", 1, 1);
    order.insert("_type", books::kSalesOrder);
    const books::Stock stock = books::stockOfDocuments(
        {document(1, books::kSalesInvoice, "01/01/2024", {line(9, 2, 95000)}, 2), draft, order}, chart);
    // Two bundles take 2 of product 1 and 4 of product 3. The sale is from warehouse 2 while the
    // openings lie in warehouse 1, so warehouse 2 goes below zero although the product as a whole
    // does not.
    EXPECT_DOUBLE_EQ(stock.held.value(1).quantity, 3);
    EXPECT_DOUBLE_EQ(stock.held.value(3).quantity, 10 - 4);
    EXPECT_DOUBLE_EQ(stock.inWarehouses.value(1).value(2), -2);
    EXPECT_DOUBLE_EQ(stock.inWarehouses.value(3).value(1), 10);
    EXPECT_DOUBLE_EQ(stock.inWarehouses.value(3).value(2), -4);
    // The average belongs to the product and not to the warehouse: 2 at 10000 and 4 at 8000,
    // though warehouse 2 never held any. The bundle has no cost entry; its components do.
    EXPECT_EQ(stock.costs.value(1), (QHash<qint64, qint64>{{1, 2000000}, {3, 3200000}}));
    EXPECT_FALSE(stock.held.contains(9));
    // The costs are what the sale posts to the cost of goods from the stock account.
    QJsonObject costed = document(1, books::kSalesInvoice, "01/01/2024", {line(9, 2, 95000)}, 2);
    costed.insert("_costs", books::costsJson(stock.costs.value(1)));
    qint64 cost = 0, inventory = 0;
    // Postings are signed, so the cost of goods gains what the stock account loses: 2000000 +
    // 3200000 = 5200000 cents. Summing by account keeps the check independent of how many postings
    // carry the amount.
    for (const books::Posting& p : books::postingsOf(costed, chart)) {
        cost += p.account == kCostOfGoods ? p.cents : 0;
        inventory += p.account == kInventory ? p.cents : 0;
    }
    EXPECT_EQ(cost, 5200000);
    EXPECT_EQ(inventory, -5200000);
}

namespace {

// The stand-in's store with its catalogue, and documents saved, edited and deleted through the
// journal as the routes do.
class StoredStock : public ::testing::Test {
protected:
    void SetUp() override { catalogue::seedCatalogue(store); }

    QList<QJsonObject> stored() const
    {
        QList<QJsonObject> documents;
        for (const QJsonValue& value : store.all("documents"))
            documents.append(value.toObject());
        return documents;
    }

    void save(const QJsonObject& document)
    {
        // The version already stored is handed over with the new one, so that an edit can replace
        // the old movement instead of adding a second one.
        journal::save(store, document, store.find("documents", document["id"].toInteger()));
    }

    // The store's figures are those of every stored document costed at once.
    void expectAsIfCostedAtOnce(const std::string& where)
    {
        SCOPED_TRACE(where);
        const books::Chart chart = journal::chartOf(store);
        const books::Stock expected = books::stockOfDocuments(stored(), chart);
        qint64 worth = 0, opening = 0;
        // The expected figures are computed afresh from the stored documents, which makes the
        // one-pass costing the yardstick for the store's step-by-step upkeep.
        for (auto it = expected.held.begin(); it != expected.held.end(); ++it) {
            const journal::ProductStock own = journal::productStock(store, *store.find("products", it.key()));
            EXPECT_EQ(own.held, *it) << "product " << it.key();
            // A named copy is needed: value() returns a temporary, and begin and end taken from
            // two separate calls would belong to different hashes.
            const QHash<qint64, double> warehouses = expected.inWarehouses.value(it.key());
            for (auto at = warehouses.begin(); at != warehouses.end(); ++at)
                EXPECT_DOUBLE_EQ(own.inWarehouses.value(at.key()), *at) << "product " << it.key() << ", warehouse " << at.key();
            worth += it->cents;
            opening += books::openingOf(chart.products.value(it.key())).cents;
        }
        for (const QJsonObject& document : stored()) {
            const qint64 id = document["id"].toInteger();
            const qint64 type = document["_type"].toInteger();
            if (type == books::kSalesInvoice || type == books::kPurchaseInvoice)
                EXPECT_EQ(document["_costs"].toObject(), books::costsJson(expected.costs.value(id))) << "document " << id;
        }
        // What the stock account moved is what the products' worth moved.
        EXPECT_EQ(journal::totalsUntil(store, QDate()).value(catalogue::kAccountInventory), worth - opening);
    }

    DemoStore store;
};

}  // namespace

TEST_F(StoredStock, ASaleMovesItsProductInItsWarehouseAnEditByItsDifferenceAndADeletionBack)
{
    // Looks the product up anew on each call, so every check sees the figures after the latest
    // save and not a copy from before it.
    const auto kopi = [this] { return journal::productStock(store, *store.find("products", 1)); };
    const double before = kopi().held.quantity;
    const double inToko = kopi().inWarehouses.value(2);
    save(document(5001, books::kSalesInvoice, "02/01/2024", {line(1, 5, 65000)}, 2));
    EXPECT_DOUBLE_EQ(kopi().held.quantity, before - 5);
    EXPECT_DOUBLE_EQ(kopi().inWarehouses.value(2), inToko - 5);
    // The same id makes this an edit from 5 to 3. The result must be 3 below the start; 8 below
    // would mean the first version was still counted.
    save(document(5001, books::kSalesInvoice, "02/01/2024", {line(1, 3, 65000)}, 2));
    EXPECT_DOUBLE_EQ(kopi().held.quantity, before - 3);
    EXPECT_DOUBLE_EQ(kopi().inWarehouses.value(2), inToko - 3);
    journal::remove(store, *store.find("documents", 5001));
    EXPECT_DOUBLE_EQ(kopi().held.quantity, before);
    EXPECT_DOUBLE_EQ(kopi().inWarehouses.value(2), inToko);
    expectAsIfCostedAtOnce("after the deletion");
}

TEST_F(StoredStock, DocumentsEnteredInAnyOrderMakeTheBooksOfTheSameDocumentsInDateOrder)
{
    // A fixed seed repeats the same run with a given build. Another standard library may draw
    // other numbers, as the distribution's algorithm is not laid down by the standard.
    std::mt19937 random(72);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    QList<qint64> ids;
    for (int job = 0; job < 150; ++job) {
        const QString date = QDate(2024, 1, 1).addDays(pick(0, 120)).toString("dd/MM/yyyy");
        // Of the ten values, 0 to 2 buy, 3 to 6 sell, 7 and 8 edit and 9 deletes. While no
        // document is left to edit or delete, 7 to 9 fall through to a new sale.
        const int what = pick(0, 9);
        if (what == 9 && !ids.isEmpty()) {
            // Taking the id out of the list matters: a later job that drew a deleted id would
            // dereference a lookup that finds nothing.
            const qint64 id = ids.takeAt(pick(0, int(ids.size()) - 1));
            journal::remove(store, *store.find("documents", id));
        } else if (what == 7 && !ids.isEmpty()) {
            // An edit that keeps the lines, on its own date or another.
            const QJsonObject old = *store.find("documents", ids.at(pick(0, int(ids.size()) - 1)));
            // Rebuilding the document from its basic fields drops whatever the store had added,
            // such as its costs, as a form sending the document again would.
            save(document(old["id"].toInteger(), old["_type"].toInteger(), pick(0, 1) ? old["transaction_date"].toString() : date,
                          old["transaction_lines_attributes"].toArray(), old["warehouse"]["id"].toInteger()));
        } else {
            // A new document, or an edit of one (another date, other lines).
            const qint64 id = what == 8 && !ids.isEmpty() ? ids.at(pick(0, int(ids.size()) - 1)) : 6000 + job;
            const qint64 product = QList<qint64>{1, 3, 4, 11}.at(pick(0, 3));
            // Product 11 is only ever sold in this test; a buying job that draws it becomes a
            // sale.
            const bool buying = what < 3 && product != 11;
            // About one quantity in five is halved, so 7 becomes 3.5 and fractions enter the
            // average. Purchase rates run from 0 to 30000 in steps of 5000, free goods included.
            QJsonArray lines{line(product, pick(1, 12) * (pick(0, 4) ? 1 : 0.5), buying ? pick(0, 6) * 5000 : 70000)};
            if (pick(0, 3) == 0)
                lines.append(line(buying ? 1 : 11, pick(1, 3), buying ? 40000 : 95000));
            save(document(id, buying ? books::kPurchaseInvoice : books::kSalesInvoice, date, lines, pick(1, 2)));
            if (!ids.contains(id))
                ids.append(id);
        }
        // Checking after each job, and not once at the end, ties a difference to the very change
        // that caused it. The return below keeps that first failure from being repeated by all
        // later jobs.
        expectAsIfCostedAtOnce("job " + std::to_string(job));
        if (::testing::Test::HasFailure())
            return;
    }
}

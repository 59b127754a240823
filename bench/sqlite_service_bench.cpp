// The reference of the stand-in's answers at 20,000 documents: what a plain service over SQLite
// spends on the same answers beyond its HTTP and session (the stand-in's floor, measured over
// HTTP by bench/scripts/stand_in_instructions.sh): the statements it runs for an answer's figures
// and the answer's text written with Qt's compact JSON writer from the rows SQLite returned.
//
// The database, in memory, holds the chart of the seed, its contacts and products, and 20,000
// documents of the store-growth mix (bench/scripts/stand_in_fill.py: seven in ten sales invoices,
// two purchase invoices and one expense paid from the cash, over the three years before this
// month) with their lines and postings (as the stand-in's books post them, `books::postingsOf`),
// the postings indexed by day; triggers keep each account's monthly sums and each month's cash
// moves by the account on their other side; an FTS5 table holds the documents' numbers for the
// keyword search. Run with `lekora_bench --instructions --benchmark_filter=SqliteService`.
#include "bench_check.h"
#include "store_growth_mix.h"

#include "books.h"
#include "catalogue_seed.h"
#include "demo_store.h"
#include "journal_store.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Sets both the size of the fill and its density: documentOf divides by it to spread the dates,
// and service() takes the database as ready only when it holds more postings than this.
constexpr int kDocuments = 20000;

// Being kept out of line gives the measured work a call of its own, so it stays apart from the
// benchmark loop around it instead of being merged into it.
template <class Step>
[[gnu::noinline]] void measured(const Step& step)
{
    step();
}

// Numbers months without a gap across years, so a range of months is a plain integer range and key
// - 1 is the month before. December 2023 gives 2023 * 12 + 11 = 24287 and January 2024 gives
// 24288. The same key is stored in postings.month and from there in both sum tables, so the
// queries must bind months through this function.
int monthKey(const QDate& date)
{
    return date.year() * 12 + date.month() - 1;
}

// Both the fill and the periods of the reports are counted from this date, which keeps them in
// step whatever day the benchmark runs.
QDate thisMonth()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

QDate lastYearStart()
{
    return QDate(QDate::currentDate().year() - 1, 1, 1);
}

using benchmix::ref;

// The `i`th document of the fill, in the form the stand-in's books read, due 30 days on.
QJsonObject documentOf(int i)
{
    // Multiplying before dividing keeps the fraction: i / kDocuments alone would be 0 for each
    // document. Document 0 falls 1095 days before this month, document 10000 falls 1095 - 547 =
    // 548 days before, and document 19999 falls 1095 - 1094 = 1 day before. Dates never go back as
    // i grows, about 18 documents share a day, and the current month gets none.
    const QDate date = thisMonth().addDays(-3 * 365 + qint64(i) * 3 * 365 / kDocuments);
    QJsonObject d = benchmix::storeGrowthDocument(i, date, 1, QStringLiteral("Listrik"));
    // Saver::save reads this text back with the same format, so the two must change together; a
    // mismatch would give an invalid date there.
    d.insert("due_date", date.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    return d;
}

// Statements run in this order, since the indexes and triggers name tables made before them. Money
// is in whole cents with debits positive, and days are Julian day numbers. The two cash triggers
// make the order of postings within a group irrelevant: for an expense of 50000 and cash of
// -50000, if the expense comes first it finds no cash and adds nothing, then the cash posting
// takes it in; if the cash comes first, the expense adds itself. Either way cash_moves gains 50000
// once, given one cash posting per group.
const char* const kSchema[] = {
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, number TEXT, name TEXT, indent INTEGER, category INTEGER, "
    "category_name TEXT, sign INTEGER)",
    "CREATE TABLE contacts (id INTEGER PRIMARY KEY, name TEXT)",
    "CREATE TABLE products (id INTEGER PRIMARY KEY, name TEXT, unit TEXT)",
    "CREATE TABLE documents (id INTEGER PRIMARY KEY, kind INTEGER, day INTEGER, due_day INTEGER, number TEXT, "
    "person INTEGER, total INTEGER)",
    "CREATE INDEX documents_by_day ON documents (kind, day)",
    "CREATE TABLE lines (document INTEGER, product INTEGER, description TEXT, quantity REAL, rate INTEGER, "
    "amount INTEGER)",
    "CREATE INDEX lines_by_document ON lines (document)",
    "CREATE TABLE postings (document INTEGER, grp INTEGER, day INTEGER, month INTEGER, account INTEGER, "
    "cents INTEGER)",
    "CREATE INDEX postings_by_day ON postings (day, account)",
    "CREATE INDEX postings_by_group ON postings (document, grp)",
    "CREATE TABLE month_sums (account INTEGER, month INTEGER, cents INTEGER, PRIMARY KEY (account, month)) "
    "WITHOUT ROWID",
    "CREATE TABLE cash_moves (account INTEGER, month INTEGER, cents INTEGER, PRIMARY KEY (month, account)) "
    "WITHOUT ROWID",
    "CREATE TRIGGER month_sum AFTER INSERT ON postings BEGIN "
    "INSERT INTO month_sums VALUES (NEW.account, NEW.month, NEW.cents) "
    "ON CONFLICT (account, month) DO UPDATE SET cents = cents + excluded.cents; END",
    // A posting beside a cash posting of its group moves the cash; a cash posting takes in the
    // group's other postings already there.
    "CREATE TRIGGER cash_move_other AFTER INSERT ON postings WHEN "
    "(SELECT category FROM accounts WHERE id = NEW.account) IS NOT 3 AND EXISTS (SELECT 1 FROM postings c "
    "JOIN accounts a ON a.id = c.account WHERE c.document = NEW.document AND c.grp = NEW.grp AND a.category = 3) "
    "BEGIN INSERT INTO cash_moves VALUES (NEW.account, NEW.month, NEW.cents) "
    "ON CONFLICT (month, account) DO UPDATE SET cents = cents + excluded.cents; END",
    "CREATE TRIGGER cash_move_cash AFTER INSERT ON postings WHEN "
    "(SELECT category FROM accounts WHERE id = NEW.account) IS 3 BEGIN "
    "INSERT INTO cash_moves SELECT o.account, NEW.month, o.cents FROM postings o JOIN accounts a ON a.id = o.account "
    "WHERE o.document = NEW.document AND o.grp = NEW.grp AND a.category IS NOT 3 AND true "
    "ON CONFLICT (month, account) DO UPDATE SET cents = cents + excluded.cents; END",
    "CREATE VIRTUAL TABLE search USING fts5(number, name)",
};

// Rounds instead of truncating, because a decimal amount is seldom exact in binary: 0.29 * 100
// comes out just below 29 and a plain cast would give 28.
qint64 cents(double amount)
{
    return qRound64(amount * 100);
}

// The service's save: the document, its lines and postings (the triggers keep the sums), its
// search text.
struct Saver {
    // Prepared once and reused for each document, so SQLite parses the four statements a single
    // time. Values are bound by position, and exec() sets the position back to the first
    // placeholder for the next row.
    QSqlQuery document, line, posting, text;
    // The schema must exist on an open connection before this runs, since SQLite resolves the
    // table names while preparing.
    explicit Saver(const QSqlDatabase& db) : document(db), line(db), posting(db), text(db)
    {
        document.prepare(QStringLiteral("INSERT INTO documents VALUES (?, ?, ?, ?, ?, ?, ?)"));
        line.prepare(QStringLiteral("INSERT INTO lines VALUES (?, ?, ?, ?, ?, ?)"));
        posting.prepare(QStringLiteral("INSERT INTO postings VALUES (?, ?, ?, ?, ?, ?)"));
        text.prepare(QStringLiteral("INSERT INTO search (rowid, number, name) VALUES (?, ?, ?)"));
    }
    // Opens no transaction of its own; the caller wraps it, once around the whole fill or once per
    // saved invoice. The id has to be new, as it is the primary key of documents and the rowid in
    // search.
    void save(const QJsonObject& d, const QString& personName, const books::Chart& chart)
    {
        const qint64 id = d["id"].toInteger();
        const QDate day = QDate::fromString(d["transaction_date"].toString(), QStringLiteral("dd/MM/yyyy"));
        const QDate due = QDate::fromString(d["due_date"].toString(), QStringLiteral("dd/MM/yyyy"));
        const qint64 kind = d["_type"].toInteger();
        document.addBindValue(id);
        document.addBindValue(kind);
        // A day number turns period filters and sorting by date into integer comparisons, which
        // the index on (kind, day) can serve.
        document.addBindValue(day.toJulianDay());
        document.addBindValue(due.toJulianDay());
        document.addBindValue(d["transaction_no"].toString());
        document.addBindValue(d["person"]["id"].toInteger());
        // The total is taken from the document as it stands, not added up from its lines, so it
        // must have been worked out before the save.
        document.addBindValue(cents(d["total"].toDouble()));
        document.exec();
        // A line without a description still binds an empty value; leaving the bind out would
        // shift the quantity, rate and amount one column to the left.
        for (const QJsonValue& l : d["transaction_lines_attributes"].toArray()) {
            line.addBindValue(id);
            line.addBindValue(l["product"]["id"].toInteger());
            line.addBindValue(l["description"].toString());
            line.addBindValue(l["quantity"].toDouble());
            line.addBindValue(cents(l["rate"].toDouble()));
            line.addBindValue(cents(l["amount"].toDouble()));
            line.exec();
        }
        // Each insert here fires the triggers, so month_sums and cash_moves are up to date as soon
        // as the loop ends. The group number needs to be unique only within its document, because
        // the triggers match on document and group together.
        for (const books::Posting& p : books::postingsOf(d, chart)) {
            posting.addBindValue(id);
            posting.addBindValue(p.group);
            posting.addBindValue(day.toJulianDay());
            // The month is stored beside the day so that the triggers can add to the sums without
            // working out a calendar date in SQL.
            posting.addBindValue(monthKey(day));
            posting.addBindValue(p.account);
            posting.addBindValue(p.cents);
            posting.exec();
        }
        // Using the document's id as the rowid lets the keyword search go from a match straight to
        // documents.id, with no column for it in the search table.
        text.addBindValue(id);
        text.addBindValue(d["transaction_no"].toString());
        text.addBindValue(personName);
        text.exec();
    }
};

// What outlives the fill. The chart is kept because later saves still have to derive postings,
// `people` gives the name stored as search text, and `categoryNames` gives the balance sheet its
// groups. `ready` stays false unless the database opened, the checked statements succeeded and the
// postings are there.
struct Service {
    QSqlDatabase db;
    books::Chart chart;
    QHash<qint64, QString> people;
    QHash<qint64, QString> categoryNames;
    bool ready = false;
};

// The call stands before `&& ok` so that the statement runs even after an earlier failure, while
// `ok` never turns true again once it is false.
void exec(const QSqlDatabase& db, const QString& statement, bool& ok)
{
    QSqlQuery query(db);
    ok = query.exec(statement) && ok;
}

// Builds the database on the first call and hands out the same one afterwards, so the benchmarks
// share a single fill and whatever a save adds stays visible to queries that run later.
Service& service()
{
    static Service made = [] {
        Service s;
        // Only a source for the chart, contacts, products and units. The documents in the database
        // come from documentOf, not from this store.
        DemoStore store;
        catalogue::seedCatalogue(store);
        journal::rebuild(store);
        s.chart = journal::chartOf(store);
        s.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqlite_service"));
        // An in-memory database belongs to its one connection; a second connection under this name
        // would open an empty one. That is why each query is made on service().db.
        s.db.setDatabaseName(QStringLiteral(":memory:"));
        if (!s.db.open())
            return s;
        bool ok = true;
        for (const char* statement : kSchema)
            exec(s.db, QLatin1String(statement), ok);
        // One transaction for the whole fill spares a commit for each of the many thousand
        // inserts.
        s.db.transaction();
        QSqlQuery account(s.db);
        account.prepare(QStringLiteral("INSERT INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // Accounts go in before any document, because the cash triggers look up an account's
        // category. For an account not yet there the lookup gives NULL, which counts as not cash,
        // and the move would be missed.
        for (const QJsonValue& a : store.all(QStringLiteral("accounts"))) {
            const qint64 id = a["id"].toInteger();
            account.addBindValue(id);
            account.addBindValue(a["number"].toString());
            account.addBindValue(a["name"].toString());
            // A negative indent becomes 0, the top level. This matters for the figures, since
            // writeGroups adds only rows of indent 0 to a category's total.
            account.addBindValue(std::max(a["indent"].toInt(), 0));
            account.addBindValue(a["category"]["id"].toInteger());
            account.addBindValue(a["category"]["name"].toString());
            // The side on which the account's balance grows, as the books read it.
            account.addBindValue(s.chart.isDebitNatured(id) ? 1 : -1);
            // Several accounts share a category; inserting the same key again just overwrites the
            // name, so one entry per category remains.
            s.categoryNames.insert(a["category"]["id"].toInteger(), a["category"]["name"].toString());
            ok = account.exec() && ok;
        }
        QSqlQuery contact(s.db);
        contact.prepare(QStringLiteral("INSERT INTO contacts VALUES (?, ?)"));
        for (const QJsonValue& c : store.all(QStringLiteral("persons"))) {
            s.people.insert(c["id"].toInteger(), c["display_name"].toString());
            contact.addBindValue(c["id"].toInteger());
            contact.addBindValue(c["display_name"].toString());
            ok = contact.exec() && ok;
        }
        QSqlQuery product(s.db);
        product.prepare(QStringLiteral("INSERT INTO products VALUES (?, ?, ?)"));
        // Products name their unit by id, so the names are gathered first and stored with the
        // product, which spares the reports a join. An unknown id gives an empty unit.
        QHash<qint64, QString> units;
        for (const QJsonValue& u : store.all(QStringLiteral("units")))
            units.insert(u["id"].toInteger(), u["name"].toString());
        for (const QJsonValue& p : store.all(QStringLiteral("products"))) {
            product.addBindValue(p["id"].toInteger());
            product.addBindValue(p["name"].toString());
            product.addBindValue(units.value(p["unit_id"].toInteger()));
            ok = product.exec() && ok;
        }
        Saver saver(s.db);
        for (int i = 0; i < kDocuments; ++i) {
            const QJsonObject d = documentOf(i);
            saver.save(d, s.people.value(d["person"]["id"].toInteger()), s.chart);
        }
        s.db.commit();
        QSqlQuery count(s.db);
        // Saver::save returns no result, so the number of postings serves as the check on the
        // documents: it must exceed 20,000, which means more than one posting per document on
        // average.
        s.ready = ok && count.exec(QStringLiteral("SELECT COUNT(*) FROM postings")) && count.next() &&
                  count.value(0).toInt() > kDocuments;
        return s;
    }();
    return made;
}

// The first call pays for the whole fill, so it has to come before the timed loop.
bool serviceReady(benchmark::State& state)
{
    return workDone(state, service().ready, "SQLite did not take the documents");
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Turns cents into text with two decimals: 2500000 gives "25000.00" and -5 gives "-0.05". Sums
// stay in integers until this point, so no rounding builds up along the way.
QString amountText(qint64 cents)
{
    return QString::number(double(cents) / 100, 'f', 2);
}

// A figure is a list with one entry per period, and these reports cover one period, so the list
// has a single entry.
QJsonArray totalList(qint64 cents, const QString& period)
{
    return QJsonArray{QJsonObject{{"period", period},
                                  {"balance", amountText(cents)},
                                  {"percentage", QJsonValue::Null},
                                  {"show_percentage_in_period", QJsonValue::Null}}};
}

// An account row of a report's group.
QJsonObject accountRow(const QSqlQuery& q, qint64 balance, const QString& period)
{
    // Reads columns by position, so a query used here must select id, number, name, indent,
    // category and category name in that order. Note that the number is column 1 and the name
    // column 2.
    return QJsonObject{{"id", q.value(0).toLongLong()},
                       {"name", q.value(2).toString()},
                       {"number", q.value(1).toString()},
                       {"indent", q.value(3).toInt()},
                       {"category", QJsonObject{{"id", q.value(4).toLongLong()}, {"name", q.value(5).toString()}}},
                       {"data", totalList(balance, period)},
                       {"currency_list_id", QJsonValue::Null},
                       {"company_tax_id", QJsonValue::Null}};
}

// Groups of the rows `q` answers (id, number, name, indent, category, its name, cents): each
// category's accounts under `names` of the category, with its total.
QHash<qint64, qint64> writeGroups(QSqlQuery& q, const QHash<qint64, QString>& names, const QString& period,
                                  QJsonObject& answer)
{
    // Rows are gathered by category first and written afterwards. A category in `names` without
    // rows thus still appears, with an empty list and a zero total, while one missing from `names`
    // is left out of the answer but kept in the returned totals.
    QHash<qint64, QJsonArray> rows;
    QHash<qint64, qint64> totals;
    while (q.next()) {
        const qint64 category = q.value(4).toLongLong();
        const qint64 balance = q.value(6).toLongLong();
        rows[category].append(accountRow(q, balance, period));
        if (q.value(3).toInt() == 0)
            totals[category] += balance;
    }
    // The hash has no fixed order, but QJsonObject keeps its keys sorted, so the text of the
    // answer doesn't depend on it.
    for (const auto& [category, name] : names.asKeyValueRange())
        answer.insert(name, QJsonObject{{"accounts", QJsonObject{{"array", rows.value(category)}}},
                                        {"total", totalList(totals.value(category), period)}});
    return totals;
}

// The left join and COALESCE keep accounts that had no postings in the period, with a balance of
// 0. The sign turns each sum to the side on which the account grows: an income account with
// -2500000 cents and sign -1 reads 2500000. Both months are included in the range. The literals 13
// to 17 must agree with the category constants of `books` by which the rows are grouped.
const QString kPlRows = QStringLiteral(
    "SELECT a.id, a.number, a.name, a.indent, a.category, a.category_name, a.sign * COALESCE(s.cents, 0) "
    "FROM accounts a LEFT JOIN (SELECT account, SUM(cents) AS cents FROM month_sums WHERE month BETWEEN ? AND ? "
    "GROUP BY account) s ON s.account = a.id WHERE a.category BETWEEN 13 AND 17 ORDER BY a.category, a.number");

// The profit and loss of the whole months from `start` to `end`.
QByteArray profitAndLoss(const QDate& start, const QDate& end)
{
    QSqlQuery q(service().db);
    // The rows are read once from first to last, so Qt need not keep those already passed. It has
    // to be set before the query is executed.
    q.setForwardOnly(true);
    q.prepare(kPlRows);
    q.addBindValue(monthKey(start));
    q.addBindValue(monthKey(end));
    q.exec();
    const QString period = dateText(start) + " - " + dateText(end);
    QJsonObject answer;
    const QHash<qint64, QString> names{{books::kIncomeCategory, "primary_income"},
                                       {books::kCostOfGoodsCategory, "cost_of_good_sold"},
                                       {books::kExpenseCategory, "expense"},
                                       {books::kOtherIncomeCategory, "other_income"},
                                       {books::kOtherExpenseCategory, "other_expense"}};
    const QHash<qint64, qint64> t = writeGroups(q, names, period, answer);
    // Each figure is read on the side it grows: income on the credit side, costs on the debit side.
    const qint64 gross = t.value(books::kIncomeCategory) - t.value(books::kCostOfGoodsCategory);
    // In cents, with income 10000, cost of goods 6000, expenses 2500, other income 500 and other
    // expenses 200, gross is 4000, operating is 1500 and net is 1800.
    const qint64 operating = gross - t.value(books::kExpenseCategory);
    const qint64 net = operating + t.value(books::kOtherIncomeCategory) - t.value(books::kOtherExpenseCategory);
    answer.insert("gross_profit", totalList(gross, period));
    answer.insert("header", QJsonObject{{"report_date", period},
                                        {"currency_format", "Rp"},
                                        {"net_operating_income", totalList(operating, period)},
                                        {"net_income", totalList(net, period)},
                                        {"total_comprehensive_income", totalList(net, period)}});
    // Written as an empty group with zero, which is why the total comprehensive income in the
    // header equals the net income.
    answer.insert("other_comprehensive_income_loss",
                  QJsonObject{{"accounts", QJsonObject{{"array", QJsonArray()}}}, {"total", totalList(0, period)}});
    return QJsonDocument(QJsonObject{{"profit_and_loss", answer}}).toJson(QJsonDocument::Compact);
}

// The result of the profit and loss accounts over both months and those between. Credits are
// negative in the sums, so the minus makes a profit positive: income of -10000 and costs of 6000
// add up to -4000 and give 4000. When no row matches, SUM gives one row holding NULL, which reads
// as 0.
qint64 earningsOf(int fromMonth, int toMonth)
{
    QSqlQuery q(service().db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT -SUM(s.cents) FROM month_sums s JOIN accounts a ON a.id = s.account "
                             "WHERE a.category BETWEEN 13 AND 17 AND s.month BETWEEN ? AND ?"));
    q.addBindValue(fromMonth);
    q.addBindValue(toMonth);
    q.exec();
    return q.next() ? q.value(0).toLongLong() : 0;
}

// The balance sheet on `end` (a month's last day), its earnings from the first of `start`'s year.
QByteArray balanceSheet(const QDate& start, const QDate& end)
{
    QSqlQuery q(service().db);
    q.setForwardOnly(true);
    // There is no lower bound on the month, since a balance is the sum of all movements up to the
    // end, unlike the profit and loss, which counts only its period.
    q.prepare(QStringLiteral(
        "SELECT a.id, a.number, a.name, a.indent, a.category, a.category_name, a.sign * COALESCE(s.cents, 0) "
        "FROM accounts a LEFT JOIN (SELECT account, SUM(cents) AS cents FROM month_sums WHERE month <= ? "
        "GROUP BY account) s ON s.account = a.id WHERE a.category NOT BETWEEN 13 AND 17 "
        "ORDER BY a.category, a.number"));
    q.addBindValue(monthKey(end));
    q.exec();
    const QString date = dateText(end);
    QHash<qint64, QString> names;
    // The query leaves out the profit and loss categories because the earnings rows carry their
    // result; naming them here would add groups that are empty.
    for (const auto& [category, name] : service().categoryNames.asKeyValueRange())
        if (category < books::kIncomeCategory || category > books::kOtherExpenseCategory)
            names.insert(category, name);
    QJsonObject answer;
    const QHash<qint64, qint64> totals = writeGroups(q, names, date, answer);
    // The split falls at the month of `start`. For a start in March 2024, key 24290, the earlier
    // earnings cover keys up to 24289 and the current ones begin at 24290, so no month is counted
    // twice or lost.
    const qint64 earlier = earningsOf(0, monthKey(start) - 1);
    const qint64 current = earningsOf(monthKey(start), monthKey(end));
    qint64 all = earlier + current;
    for (const qint64 total : totals)
        all += total;
    answer.insert("earnings", QJsonArray{QJsonObject{{"id", 3114}, {"name", "Earnings up to Last Period"},
                                                     {"data", totalList(earlier, date)}},
                                         QJsonObject{{"id", 3115}, {"name", "Current Period Earnings"},
                                                     {"data", totalList(current, date)}}});
    answer.insert("header", QJsonObject{{"report_date", date}, {"currency_format", "Rp"}});
    answer.insert("total_assets", totalList(all, date));
    answer.insert("total_liability_and_equity", totalList(all, date));
    return QJsonDocument(QJsonObject{{"balance_sheet", answer}}).toJson(QJsonDocument::Compact);
}

// The cash flow of the whole months from `start` to `end`: the cash at the start and each
// account's moves against the cash.
QByteArray cashFlow(const QDate& start, const QDate& end)
{
    QSqlQuery opening(service().db);
    opening.setForwardOnly(true);
    // Strictly before the first month, so that the period's own moves are not counted in the
    // opening balance as well. Cash grows on the debit side, so the sum needs no change of sign.
    opening.prepare(QStringLiteral("SELECT SUM(s.cents) FROM month_sums s JOIN accounts a ON a.id = s.account "
                                   "WHERE a.category = 3 AND s.month < ?"));
    opening.addBindValue(monthKey(start));
    opening.exec();
    const qint64 cash = opening.next() ? opening.value(0).toLongLong() : 0;
    QSqlQuery q(service().db);
    q.setForwardOnly(true);
    // A move is stored with the sign of the posting on the other side, the opposite of what
    // happened to the cash. An expense of 50000 therefore reads -50000, money going out. The inner
    // join lists only accounts that moved cash in the period, and the key of cash_moves starts
    // with the month, which suits this range.
    q.prepare(QStringLiteral("SELECT a.id, a.number, a.name, a.category, a.category_name, -SUM(m.cents) "
                             "FROM cash_moves m JOIN accounts a ON a.id = m.account WHERE m.month BETWEEN ? AND ? "
                             "GROUP BY a.id ORDER BY a.category, a.number"));
    q.addBindValue(monthKey(start));
    q.addBindValue(monthKey(end));
    q.exec();
    const QString period = dateText(start) + " - " + dateText(end);
    QJsonArray operating;
    qint64 moved = 0;
    while (q.next()) {
        moved += q.value(5).toLongLong();
        operating.append(QJsonObject{{"account", QJsonObject{{"id", q.value(0).toLongLong()},
                                                             {"number", q.value(1).toString()},
                                                             {"name", q.value(2).toString()}}},
                                     {"category", q.value(4).toString()},
                                     {"data", totalList(q.value(5).toLongLong(), period)}});
    }
    // Each move is reported as operating whatever its category, so the net movement equals that
    // group's total. With an opening balance of 1000000 and moves of -50000 the closing balance is
    // 950000.
    const QJsonObject answer{{"header", QJsonObject{{"report_date", period}, {"currency_format", "Rp"}}},
                             {"operating_activities", QJsonObject{{"array", operating}, {"total", totalList(moved, period)}}},
                             {"investing_activities", QJsonObject{{"array", QJsonArray()}, {"total", totalList(0, period)}}},
                             {"financing_activities", QJsonObject{{"array", QJsonArray()}, {"total", totalList(0, period)}}},
                             {"net_cash_movement", totalList(moved, period)},
                             {"opening_balance", totalList(cash, period)},
                             {"closing_balance", totalList(cash + moved, period)}};
    return QJsonDocument(QJsonObject{{"cash_flow", answer}}).toJson(QJsonDocument::Compact);
}

// Sales by customer of the days from `start` to `end`: every line of the period's sales invoices
// under its customer, the customers by name.
QByteArray salesByCustomer(const QDate& start, const QDate& end)
{
    QSqlQuery q(service().db);
    q.setForwardOnly(true);
    // Ordering by person after the name keeps two customers of the same name apart; otherwise
    // their rows could mix and the loop below would open a new group at each switch. The day and
    // the id then put a customer's invoices in order of date.
    q.prepare(QStringLiteral(
        "SELECT d.person, c.name, d.id, d.day, d.number, l.product, p.name, l.description, l.amount, l.quantity, "
        "p.unit, l.rate FROM documents d JOIN lines l ON l.document = d.id JOIN contacts c ON c.id = d.person "
        "JOIN products p ON p.id = l.product WHERE d.kind = ? AND d.day BETWEEN ? AND ? "
        "ORDER BY c.name, d.person, d.day, d.id"));
    q.addBindValue(books::kSalesInvoice);
    q.addBindValue(start.toJulianDay());
    q.addBindValue(end.toJulianDay());
    q.exec();
    QJsonArray report;
    QJsonArray lines;
    // The -1 marks that no customer's group is open yet, so the first row doesn't write an empty
    // one.
    qint64 person = -1, subtotal = 0, total = 0;
    QString name;
    // Writes the group gathered so far and resets the lines and subtotal for the next one. The
    // array put into the report is a value of its own, so clearing `lines` doesn't touch it.
    const auto close = [&] {
        if (person >= 0)
            report.append(QJsonObject{{"customer", QJsonObject{{"id", person}, {"name", name}}},
                                      {"transactions", lines},
                                      {"subtotal", amountText(subtotal)}});
        lines = QJsonArray();
        subtotal = 0;
    };
    while (q.next()) {
        if (q.value(0).toLongLong() != person) {
            close();
            person = q.value(0).toLongLong();
            name = q.value(1).toString();
        }
        const qint64 amount = q.value(8).toLongLong();
        subtotal += amount;
        total += amount;
        lines.append(QJsonObject{{"id", q.value(2).toLongLong()},
                                 {"transaction_date", dateText(QDate::fromJulianDay(q.value(3).toLongLong()))},
                                 {"type", "Sales Invoice"},
                                 {"transaction_no", q.value(4).toString()},
                                 {"product_name", q.value(6).toString()},
                                 {"product_id", q.value(5).toLongLong()},
                                 {"description", q.value(7).toString()},
                                 {"amount", amountText(amount)},
                                 {"quantity", QString::number(q.value(9).toDouble())},
                                 {"unit", q.value(10).toString()},
                                 {"unit_price", amountText(q.value(11).toLongLong())}});
    }
    // The last customer has no following row to trigger the close, so without this call that group
    // would be missing from the report although the grand total counts it. With no rows at all it
    // adds nothing.
    close();
    const QJsonObject answer{
        {"header", QJsonObject{{"currency", "Rp"}, {"report_date", dateText(start) + " - " + dateText(end)}}},
        {"grand_total", amountText(total)},
        {"report", report}};
    return QJsonDocument(QJsonObject{{"sales_by_customers", answer}}).toJson(QJsonDocument::Compact);
}

// This month's dashboard: the sales, purchases and expenses of the month (their sum, count, what
// is overdue) and its profit and loss by category.
QByteArray dashboard()
{
    const QDate start = thisMonth();
    // Going to the first of the next month and back one day gives the right last day for any month
    // length: 1 February 2024 leads to 1 March and then 29 February.
    const QDate end = start.addMonths(1).addDays(-1);
    const QString period = dateText(start) + " - " + dateText(end);
    QSqlQuery q(service().db);
    q.setForwardOnly(true);
    // One statement serves the three cards. COALESCE is there because SUM over no documents is
    // NULL. A document counts as overdue with its full total, and only when its due day is before
    // today; one due today does not.
    q.prepare(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(total), 0), COALESCE(SUM(CASE WHEN due_day < ? THEN total "
                             "ELSE 0 END), 0) FROM documents WHERE kind = ? AND day BETWEEN ? AND ?"));
    QJsonObject answer;
    const std::pair<const char*, qint64> cards[] = {
        {"sales_info", books::kSalesInvoice}, {"purchases_info", books::kPurchaseInvoice}, {"expenses_info", books::kExpense}};
    for (const auto& [key, kind] : cards) {
        // The bound values follow the placeholders in the text, so today comes first, ahead of the
        // kind and the period, because the CASE stands in the select list.
        q.addBindValue(QDate::currentDate().toJulianDay());
        q.addBindValue(kind);
        q.addBindValue(start.toJulianDay());
        q.addBindValue(end.toJulianDay());
        q.exec();
        // An aggregate without GROUP BY returns exactly one row, even for a month without
        // documents, so there is a row to step onto.
        q.next();
        answer.insert(QLatin1String(key), QJsonObject{{"count", q.value(0).toLongLong()},
                                                      {"total", amountText(q.value(1).toLongLong())},
                                                      {"overdue", amountText(q.value(2).toLongLong())},
                                                      {"period", period}});
    }
    QSqlQuery pl(service().db);
    pl.setForwardOnly(true);
    // The minus applies to all categories alike, so income shows positive and costs negative:
    // expenses of 50000 cents come out as "-500.00", where the profit and loss report shows them
    // positive. Categories without postings this month don't appear.
    pl.prepare(QStringLiteral("SELECT a.category, a.category_name, -SUM(s.cents) FROM month_sums s JOIN accounts a "
                              "ON a.id = s.account WHERE s.month = ? AND a.category BETWEEN 13 AND 17 GROUP BY a.category"));
    pl.addBindValue(monthKey(start));
    pl.exec();
    QJsonArray figures;
    while (pl.next())
        figures.append(QJsonObject{{"id", pl.value(0).toLongLong()}, {"name", pl.value(1).toString()},
                                   {"amount", amountText(pl.value(2).toLongLong())}});
    answer.insert("profit_loss_info", QJsonObject{{"figures", figures}, {"period", period}});
    answer.insert("start_date", dateText(start));
    answer.insert("end_date", dateText(end));
    return QJsonDocument(QJsonObject{{"dashboard", answer}}).toJson(QJsonDocument::Compact);
}

// The keyword search of the sales invoices: its count and its first page of ten, the newest first.
QByteArray search(const QString& keyword)
{
    // Makes an FTS5 query on the number column only: INV becomes number:"INV"*, a prefix match on
    // the last word of the phrase. The quotes make characters such as a slash part of the text
    // instead of query syntax, so the keyword itself must not contain a double quote.
    const QString match = QStringLiteral("number:\"%1\"*").arg(keyword);
    QSqlQuery count(service().db);
    count.setForwardOnly(true);
    // The total needs its own query because the page stops at ten rows. Both use the same
    // conditions, so the count and the page describe the same set; the filter on kind is needed
    // since the search table holds documents of all kinds.
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM documents WHERE kind = ? AND id IN "
                                 "(SELECT rowid FROM search WHERE search MATCH ?)"));
    count.addBindValue(books::kSalesInvoice);
    count.addBindValue(match);
    count.exec();
    const qint64 total = count.next() ? count.value(0).toLongLong() : 0;
    QSqlQuery page(service().db);
    page.setForwardOnly(true);
    // Many documents share a day, so the id settles their order; without it SQLite could choose
    // any ten among equals.
    page.prepare(QStringLiteral("SELECT d.id, d.number, d.day, d.due_day, d.person, c.name, d.total FROM documents d "
                                "JOIN contacts c ON c.id = d.person WHERE d.kind = ? AND d.id IN "
                                "(SELECT rowid FROM search WHERE search MATCH ?) ORDER BY d.day DESC, d.id DESC LIMIT 10"));
    page.addBindValue(books::kSalesInvoice);
    page.addBindValue(match);
    page.exec();
    // The documents table holds no payments, so the remaining amount below repeats the total.
    QJsonArray rows;
    while (page.next())
        rows.append(QJsonObject{{"id", page.value(0).toLongLong()},
                                {"transaction_no", page.value(1).toString()},
                                {"transaction_date", dateText(QDate::fromJulianDay(page.value(2).toLongLong()))},
                                {"due_date", dateText(QDate::fromJulianDay(page.value(3).toLongLong()))},
                                {"person", QJsonObject{{"id", page.value(4).toLongLong()}, {"display_name", page.value(5).toString()}}},
                                {"original_amount", amountText(page.value(6).toLongLong())},
                                {"remaining", amountText(page.value(6).toLongLong())}});
    // Adding 9 rounds the page count up: 10 matches give 1 page, 11 give 2 and none give 0.
    const QJsonObject answer{{"sales_invoices", rows},
                             {"total_count", total},
                             {"current_page", 1},
                             {"total_pages", (total + 9) / 10}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// Shared frame of the benchmarks that only read. The database is made ready before the loop, so
// the fill stays out of the figures, and each pass runs the queries and writes the JSON anew.
template <class Answer>
void answerBench(benchmark::State& state, const Answer& answer)
{
    if (!serviceReady(state))
        return;
    QByteArray text;
    for (auto _ : state) {
        measured([&] { text = answer(); });
        // Makes the compiler treat the text as used, so that it can't drop the work behind it.
        benchmark::DoNotOptimize(text.data());
    }
    // The size of the last answer, which puts the cost in relation to the amount of text written.
    state.counters["answer_bytes"] = double(text.size());
}

// The fill ends the day before this month, so apart from saved invoices this measures the report
// with zero balances: the accounts are still all listed.
void BM_SqliteServiceProfitLossThisMonth(benchmark::State& state)
{
    answerBench(state, [] { return profitAndLoss(thisMonth(), thisMonth().addMonths(1).addDays(-1)); });
}

// Runs to 31 December; the months still to come have no sums and add nothing.
void BM_SqliteServiceProfitLossThisYear(benchmark::State& state)
{
    const int year = QDate::currentDate().year();
    answerBench(state, [year] { return profitAndLoss(QDate(year, 1, 1), QDate(year, 12, 31)); });
}

// Last year lies wholly within the three years of the fill, so all twelve months contribute sums.
void BM_SqliteServiceProfitLossLastYear(benchmark::State& state)
{
    answerBench(state, [] { return profitAndLoss(lastYearStart(), lastYearStart().addYears(1).addDays(-1)); });
}

// Unlike the profit and loss of this month, this adds up the sums of the whole fill, because
// balances reach back to the first posting.
void BM_SqliteServiceBalanceSheetThisMonth(benchmark::State& state)
{
    answerBench(state, [] { return balanceSheet(thisMonth(), thisMonth().addMonths(1).addDays(-1)); });
}

void BM_SqliteServiceBalanceSheetLastYearEnd(benchmark::State& state)
{
    answerBench(state, [] { return balanceSheet(lastYearStart(), lastYearStart().addYears(1).addDays(-1)); });
}

void BM_SqliteServiceCashFlowLastYear(benchmark::State& state)
{
    answerBench(state, [] { return cashFlow(lastYearStart(), lastYearStart().addYears(1).addDays(-1)); });
}

// With no fill documents in the current month, this shows the fixed cost of the query and of a
// report that is nearly empty.
void BM_SqliteServiceSalesByCustomerThisMonth(benchmark::State& state)
{
    answerBench(state, [] { return salesByCustomer(thisMonth(), thisMonth().addMonths(1).addDays(-1)); });
}

// The heaviest read by rows: a year holds about a third of the fill, some 6,700 documents, and
// seven in ten of them are sales invoices, each giving a row per line.
void BM_SqliteServiceSalesByCustomerLastYear(benchmark::State& state)
{
    answerBench(state, [] { return salesByCustomer(lastYearStart(), lastYearStart().addYears(1).addDays(-1)); });
}

void BM_SqliteServiceDashboard(benchmark::State& state)
{
    answerBench(state, [] { return dashboard(); });
}

void BM_SqliteServiceSearch(benchmark::State& state)
{
    answerBench(state, [] { return search(QStringLiteral("INV")); });
}

// A save of a new sales invoice of today: the document as the request gives it (its total worked
// out), its rows and postings in one transaction, and the saved document written as the answer.
void BM_SqliteServiceSaveInvoice(benchmark::State& state)
{
    if (!serviceReady(state))
        return;
    Service& s = service();
    // Made before the loop, so preparing the four statements isn't part of the measured save.
    Saver saver(s.db);
    qint64 next = 1000000;
    QByteArray text;
    for (auto _ : state) {
        measured([&] {
            QJsonObject d{{"id", ++next},
                          {"_type", books::kSalesInvoice},
                          {"transaction_no", QStringLiteral("INV/%1").arg(next)},
                          {"transaction_date", dateText(QDate::currentDate())},
                          {"due_date", dateText(QDate::currentDate().addDays(30))},
                          {"person", ref(203)},
                          {"warehouse", ref(1)},
                          {"transaction_lines_attributes",
                           QJsonArray{QJsonObject{{"product", ref(7)}, {"quantity", 1}, {"rate", 25000}, {"amount", 25000},
                                                  {"discount", 0}, {"line_tax", QJsonObject()}}}}};
            // Has to come before the save, which stores the total it finds in the document, and
            // before the answer, which is written from this same object.
            books::writeTotals(d, books::totalsOf(d));
            // One transaction makes the document, its lines, its postings and the sums kept by the
            // triggers take effect together, with a single commit inside the measured step.
            s.db.transaction();
            saver.save(d, s.people.value(203), s.chart);
            s.db.commit();
            // The answer comes from the document in memory; nothing is read back from the
            // database.
            text = QJsonDocument(QJsonObject{{"sales_invoice", d}}).toJson(QJsonDocument::Compact);
        });
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["answer_bytes"] = double(text.size());
}

}  // namespace

BENCHMARK(BM_SqliteServiceProfitLossThisMonth);
BENCHMARK(BM_SqliteServiceProfitLossThisYear);
BENCHMARK(BM_SqliteServiceProfitLossLastYear);
BENCHMARK(BM_SqliteServiceBalanceSheetThisMonth);
BENCHMARK(BM_SqliteServiceBalanceSheetLastYearEnd);
BENCHMARK(BM_SqliteServiceCashFlowLastYear);
BENCHMARK(BM_SqliteServiceSalesByCustomerThisMonth);
BENCHMARK(BM_SqliteServiceSalesByCustomerLastYear);
BENCHMARK(BM_SqliteServiceDashboard);
BENCHMARK(BM_SqliteServiceSearch);
// Registered last because it adds invoices to the shared database. In the library's default order
// the reading benchmarks have finished by then and saw only the fill.
BENCHMARK(BM_SqliteServiceSaveInvoice);

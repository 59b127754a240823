#include "books.h"
#include "catalogue_seed.h"
#include "journal_store.h"
#include "export_files.h"
#include "json_text.h"
#include "request_reading.h"
#include "sandbox_server.h"
#include "role_rules.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The report menu, the four reports of the first resource (balance sheet, profit and loss,
// cash flow, sales by customer), the second cash-flow resource with its layouts, and the
// exports: real CSV, spreadsheet and PDF files that the sandbox makes itself.
//
// Every figure is read from the journal (journal.h, journal_store.h): the balance sheet, the
// profit and loss and the cash flow from the postings of the stored documents, the sales by
// customer from the period's documents on the same basis as the profit and loss's sales income.
//
// Collections: "report_cash_flow_layouts"; the files made by export requests lie on a shelf of their
// own (ExportFiles::Shelf), apart from the books.

namespace {

// ---------------------------------------------------------------------------------------------
// Texts

// The service's display form of an amount: "1.250.000,00", "-35.000.000,00".
QString amountText(double value)
{
    return books::amountText(value);
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate dateOfText(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

QString param(const httplib::Request& req, const char* key)
{
    return QString::fromStdString(req.get_param_value(key));
}

// The period a request asks for: its "start_date" and "end_date", each open when not sent.
struct Period {
    QDate start;
    QDate end;
    bool contains(const QDate& date) const
    {
        return (!start.isValid() || date >= start) && (!end.isValid() || date <= end);
    }
    QString reportDate() const
    {
        const QDate last = end.isValid() ? end : QDate::currentDate();
        return start.isValid() ? dateText(start) + QStringLiteral(" - ") + dateText(last) : dateText(last);
    }
};

Period periodOf(const httplib::Request& req)
{
    return Period{dateOfText(param(req, "start_date")), dateOfText(param(req, "end_date"))};
}

// A request whose period cannot be read is refused with its reason (422), rather than read as a
// period open at that end: a date sent that is no day ("31/12/2O26"), or a start after its end
// (`endsToday`: a report that ends today when it names no end, as the balance sheet does). True
// when the request was refused.
bool refusedPeriod(const httplib::Request& req, httplib::Response& res, bool endsToday = false)
{
    QString reason;
    const Period asked = periodOf(req);
    const QDate end = asked.end.isValid() || !endsToday ? asked.end : QDate::currentDate();
    if (!param(req, "start_date").isEmpty() && !asked.start.isValid())
        reason = QStringLiteral("Start date is not a valid date");
    else if (!param(req, "end_date").isEmpty() && !asked.end.isValid())
        reason = QStringLiteral("End date is not a valid date");
    else if (asked.start.isValid() && end.isValid() && asked.start > end)
        reason = QStringLiteral("Start date cannot be after the end date (%1)").arg(dateText(end));
    if (reason.isEmpty())
        return false;
    SandboxServer::sendJson(res, QJsonObject{{"errors", reason}}, 422);
    return true;
}

QSet<qint64> idsOf(const QString& list)
{
    QSet<qint64> ids;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

// ---------------------------------------------------------------------------------------------
// Seed

// The category a balance sheet group's rows name.
QJsonObject categoryOfGroup(const QString& group)
{
    static const QMap<QString, std::pair<int, QString>> categories{
        {"current_assets", {1, "Kas & Bank"}},      {"fixed_assets", {5, "Aktiva Tetap"}},
        {"other_assets", {6, "Aktiva Lainnya"}},    {"depreciations", {7, "Depresiasi & Amortisasi"}},
        {"current_liabilities", {8, "Kewajiban Lancar"}}, {"long_liabilities", {10, "Kewajiban Jangka Panjang"}},
        {"equity", {11, "Ekuitas"}},                {"primary_income", {12, "Pendapatan"}},
        {"cost_of_good_sold", {13, "Harga Pokok Penjualan"}}, {"expense", {14, "Beban"}},
        {"other_income", {15, "Pendapatan Lainnya"}}, {"other_expense", {16, "Beban Lainnya"}},
    };
    const auto category = categories.value(group);
    return QJsonObject{{"id", category.first}, {"name", category.second}};
}

}  // namespace

void seedReports(DemoStore& store)
{
    if (!store.all("report_cash_flow_layouts").isEmpty())
        return;
    store.insert("report_cash_flow_layouts", QJsonObject{{"id", 301}, {"template_name", "Standar"}, {"type", 1},
                                                         {"selected", true}, {"is_default", true}});
    store.insert("report_cash_flow_layouts", QJsonObject{{"id", 302}, {"template_name", "Ringkas"}, {"type", 2},
                                                         {"selected", false}, {"is_default", false}});
}

namespace {

// ---------------------------------------------------------------------------------------------
// Report answers

// The chart's accounts as a report lists them, read once an answer: each category's accounts in
// number order, each with its place in the tree of accounts.
class ChartAccounts {
public:
    explicit ChartAccounts(const DemoStore& store)
    {
        QHash<qint64, QJsonObject> trees;
        for (const QJsonValue& extra : store.all("account_balances"))
            trees.insert(extra["id"].toInteger(), extra.toObject());
        std::vector<std::pair<QString, QJsonObject>> numbered;
        for (const QJsonValue& value : store.all("accounts"))
            numbered.emplace_back(value["number"].toString(), value.toObject());
        std::stable_sort(numbered.begin(), numbered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [number, account] : numbered) {
            const qint64 id = account.value("id").toInteger();
            const auto tree = trees.constFind(id);
            const QJsonObject category = account.value("category").toObject();
            Row row{id, number, account.value("name").toString(), category,
                    tree == trees.constEnd() ? -1 : tree->value("indent").toInt(),
                    tree != trees.constEnd() && tree->value("parent_id").toInteger() > 0};
            byCategory_[category.value("id").toInteger()].append(std::move(row));
        }
    }

    struct Row {
        qint64 id = 0;
        QString number;
        QString name;
        QJsonObject category;
        int indent = -1;         // its indent in the tree, -1 when the tree does not hold it
        bool hasParent = false;  // a sub-account
    };
    // The accounts of a category of the chart, in number order.
    const QList<Row>& of(qint64 category) const
    {
        static const QList<Row> none;
        const auto it = byCategory_.constFind(category);
        return it == byCategory_.constEnd() ? none : *it;
    }

private:
    QHash<qint64, QList<Row>> byCategory_;
};

// The balance sheet's groups, each of the chart's categories in order (cash and bank first, as
// Cash & Bank shows them).
const std::pair<const char*, QList<qint64>> kBalanceSheetGroups[] = {
    {"current_assets", {books::kCashAndBankCategory, books::kReceivableCategory, books::kOtherCurrentAssetCategory,
                        books::kInventoryCategory}},
    {"fixed_assets", {books::kFixedAssetCategory}},
    {"other_assets", {books::kOtherAssetCategory}},
    {"depreciations", {books::kDepreciationCategory}},
    {"current_liabilities", {books::kPayableCategory, books::kCreditCardCategory, books::kOtherCurrentLiabilityCategory}},
    {"long_liabilities", {books::kLongTermLiabilityCategory}},
    {"equity", {books::kEquityCategory}},
};

// A report's row: an account with its figure.
struct ReportRow {
    qint64 id = 0;
    QString number;
    QString name;
    int indent = 0;
    QJsonObject category;
    double balance = 0;
};

// The accounts of a balance sheet group with their balances.
QList<ReportRow> accountsOfGroup(const ChartAccounts& chart, const QString& group, const QHash<qint64, double>& balances)
{
    QList<ReportRow> list;
    const QJsonObject category = categoryOfGroup(group);
    for (const auto& [name, categories] : kBalanceSheetGroups) {
        if (group != QLatin1String(name))
            continue;
        for (const qint64 of : categories) {
            for (const ChartAccounts::Row& a : chart.of(of))
                list << ReportRow{a.id, a.number, a.name, a.hasParent ? 1 : 0, category, balances.value(a.id)};
        }
    }
    return list;
}

// The tag rule of a request: "tag_ids" combined by "tag_logic" (0 or "and": all, 1 or "or": any).
struct TagRule {
    QSet<qint64> tags;
    bool any = false;
    // A stored document by its "tags".
    bool admitsDocument(const packed::Value& document) const
    {
        if (tags.isEmpty())
            return true;
        QSet<qint64> own;
        for (const packed::Value tag : document["tags"].toArray())
            own.insert(tag["id"].toInteger());
        return admitsTags(own);
    }
    bool admitsTags(const QSet<qint64>& own) const
    {
        if (tags.isEmpty())
            return true;
        return any ? own.intersects(tags) : own.contains(tags);
    }
};

TagRule tagRuleOf(const httplib::Request& req)
{
    const QString logic = param(req, "tag_logic");
    return TagRule{idsOf(param(req, "tag_ids")), logic == QLatin1String("1") || logic == QLatin1String("or")};
}

// The stored documents of a period that the request's tags admit, as the journal reads them.
QList<books::Entry> entriesOfPeriod(const DemoStore& store, const Period& period, const TagRule& tags)
{
    if (tags.tags.isEmpty())
        return journal::entriesDated(store, period.start, period.end);
    return journal::entriesDated(store, period.start, period.end,
                                 [&tags](const packed::Value& document) { return tags.admitsDocument(document); });
}

// Each account's postings of a period that the request's tags admit.
books::AccountTotals totalsOfPeriod(const DemoStore& store, const Period& period, const TagRule& tags)
{
    if (tags.tags.isEmpty())
        return journal::totalsBetween(store, period.start, period.end);
    books::AccountTotals totals;
    for (const books::Entry& entry : entriesOfPeriod(store, period, tags))
        books::addTo(totals, entry.postings);
    return totals;
}

// The deepest indent shown: "account_depth" N shows indents below N; "none" shows all.
int depthLimitOf(const httplib::Request& req)
{
    bool ok = false;
    const int depth = param(req, "account_depth").toInt(&ok);
    return ok && depth >= 1 ? depth : std::numeric_limits<int>::max();
}

// One period's figure; the reports compare no periods, so there is no percentage of another period.
QJsonArray totalList(double value, const QString& period)
{
    return QJsonArray{QJsonObject{{"period", period},
                                  {"balance", amountText(value)},
                                  {"percentage", QJsonValue::Null},
                                  {"show_percentage_in_period", QJsonValue::Null}}};
}

// Writes one period's figure, as `totalList` makes it.
void writeTotal(JsonText& json, double value, const QString& period)
{
    json.beginArray()
        .beginObject()
        .key("period").value(period)
        .key("balance").value(amountText(value))
        .key("percentage").null()
        .key("show_percentage_in_period").null()
        .endObject()
        .endArray();
}

// Writes a report group's members "accounts" ({"array": [...]}, the rows above `depthLimit`) and
// "total" (`total`, else the sum of its top accounts: sub-accounts are part of their parent's
// balance) into the open object, and the same rows into the export `table` under `caption`.
void writeGroup(JsonText& json, const QList<ReportRow>& rows, const QString& period, int depthLimit,
                std::optional<double> total, ExportFiles::Table* table, const QString& caption)
{
    double sum = 0;
    if (table)
        table->rows << QStringList{caption, QString(), QString()};
    json.key("accounts").beginObject().key("array").beginArray();
    for (const ReportRow& row : rows) {
        if (row.indent == 0)
            sum += row.balance;
        if (row.indent >= depthLimit)
            continue;
        json.beginObject()
            .key("id").value(row.id)
            .key("name").value(row.name)
            .key("number").value(row.number)
            .key("indent").value(row.indent)
            .key("category").value(QJsonValue(row.category))
            .key("data");
        writeTotal(json, row.balance, period);
        // The books keep every account in the company's own currency and tie none to a tax.
        json.key("currency_list_id").null().key("company_tax_id").null().endObject();
        if (table)
            table->rows << QStringList{row.number, row.name, amountText(row.balance)};
    }
    json.endArray().endObject().key("total");
    writeTotal(json, total.value_or(sum), period);
    if (table)
        table->rows << QStringList{QString(), "Total " + caption, amountText(total.value_or(sum))};
}

// The balance sheet on the period's end (today when not sent): every account of the balance
// sheet's categories with its balance from the journal, and in the equity the earnings up to the
// period's start (the first of January of its end's year when not sent) and the period's own,
// which is the profit and loss's net income of the period. Its JSON text.
QByteArray balanceSheet(const DemoStore& store, const httplib::Request& req, ExportFiles::Table* table)
{
    const Period asked = periodOf(req);
    const QDate end = asked.end.isValid() ? asked.end : QDate::currentDate();
    const Period period{asked.start.isValid() ? asked.start : QDate(end.year(), 1, 1), end};
    const QString date = dateText(end);
    const int depth = depthLimitOf(req);
    const books::Chart chart = journal::chartOf(store);
    const QHash<qint64, double> balances = books::balancesOf(journal::totalsUntil(store, end), chart);
    const double earlier = books::earningsOf(journal::totalsUntil(store, period.start.addDays(-1)), chart);
    const double current = books::profitAndLossOf(totalsOfPeriod(store, period, TagRule{}), chart).netIncome();
    const ChartAccounts accountsOfChart(store);
    JsonText json;
    json.beginObject();
    double assets = 0;
    double liabilities = 0;
    double equity = 0;
    for (const auto& [name, categories] : kBalanceSheetGroups) {
        const QString group = QLatin1String(name);
        QList<ReportRow> accounts = accountsOfGroup(accountsOfChart, group, balances);
        if (group == QLatin1String("equity")) {
            // Worked out, not posted: rows without a number of the chart.
            accounts << ReportRow{3114, QString(), "Earnings up to Last Period", 0, categoryOfGroup(group), earlier};
            accounts << ReportRow{3115, QString(), "Current Period Earnings", 0, categoryOfGroup(group), current};
        }
        double sum = 0;
        for (const ReportRow& row : accounts)
            sum += row.indent == 0 ? row.balance : 0;
        json.key(name).beginObject();
        writeGroup(json, accounts, date, depth, sum, table, group);
        json.endObject();
        if (group.endsWith(QLatin1String("assets")) || group == QLatin1String("depreciations"))
            assets += sum;
        else if (group.endsWith(QLatin1String("liabilities")))
            liabilities += sum;
        else
            equity += sum;
    }
    json.key("header").beginObject().key("report_date").value(date).key("currency_format").value("Rp");
    json.key("total_assets");
    writeTotal(json, assets, date);
    json.key("total_liability_and_equity");
    writeTotal(json, liabilities + equity, date);
    json.endObject().endObject();
    if (table)
        table->title = "Balance Sheet " + date;
    return json.text();
}

// The profit and loss of the period's stored documents (with the request's tags), each account of
// the chart's income, cost and expense categories under its group with its figure (books.h). Its
// JSON text.
QByteArray profitAndLoss(const DemoStore& store, const httplib::Request& req, ExportFiles::Table* table)
{
    const Period period = periodOf(req);
    const QString date = period.reportDate();
    const TagRule tags = tagRuleOf(req);
    const int depth = depthLimitOf(req);

    const books::ProfitAndLoss figures =
        books::profitAndLossOf(totalsOfPeriod(store, period, tags), journal::chartOf(store));
    if (table)
        table->title = "Profit & Loss " + date;

    JsonText json;
    json.beginObject();
    const double net = figures.netIncome();
    json.key("header").beginObject().key("report_date").value(date).key("currency_format").value("Rp");
    json.key("net_operating_income");
    writeTotal(json, figures.netOperatingIncome(), date);
    json.key("net_income");
    writeTotal(json, net, date);
    json.key("total_comprehensive_income");
    writeTotal(json, net, date);
    json.endObject();
    // A group's rows: the chart's accounts of its category in number order.
    const ChartAccounts chart(store);
    const auto group = [&](const char* name, qint64 category, double total) {
        QList<ReportRow> rows;
        for (const ChartAccounts::Row& a : chart.of(category))
            rows << ReportRow{a.id, a.number, a.name, std::max(a.indent, 0), a.category, figures.accounts.value(a.id)};
        json.key(name).beginObject();
        writeGroup(json, rows, date, depth, total, table, QLatin1String(name));
    };
    group("primary_income", books::kIncomeCategory, figures.income);
    json.endObject();
    group("cost_of_good_sold", books::kCostOfGoodsCategory, figures.costOfGoods);
    json.key("gross_profit");
    writeTotal(json, figures.grossProfit(), date);
    json.endObject();
    group("expense", books::kExpenseCategory, figures.expense);
    json.endObject();
    group("other_income", books::kOtherIncomeCategory, figures.otherIncome);
    json.endObject();
    group("other_expense", books::kOtherExpenseCategory, figures.otherExpense);
    json.endObject();
    json.key("other_comprehensive_income_loss").beginObject().key("accounts").beginObject().key("array").beginArray();
    json.endArray().endObject().key("total");
    writeTotal(json, 0, date);
    json.endObject().endObject();
    if (table)
        table->rows << QStringList{QString(), "Net Income", amountText(net)};
    return json.text();
}

// The cash flow of the period's documents (with the request's tags): the opening balance is what
// the cash and bank accounts held at the period's start, each movement stands under the account
// on its other side.
books::CashFlow cashFlowOf(const DemoStore& store, const Period& period, const TagRule& tags, const books::Chart& chart)
{
    const double opening =
        period.start.isValid()
            ? books::cashOf(books::balancesOf(journal::totalsUntil(store, period.start.addDays(-1)), chart), chart)
            : 0;
    if (tags.tags.isEmpty())
        return journal::cashFlowBetween(store, period.start, period.end, opening, chart);
    return books::cashFlowOf(entriesOfPeriod(store, period, tags), opening, chart);
}

// The accounts on the other side of the period's cash movements, in number order, with their
// movement.
QList<std::pair<QJsonObject, double>> cashFlowAccounts(const DemoStore& store, const books::CashFlow& flow)
{
    QList<std::pair<QJsonObject, double>> accounts;
    for (auto it = flow.byAccount.begin(); it != flow.byAccount.end(); ++it) {
        const auto stored = store.find("accounts", it.key());
        accounts.append({stored ? *stored : QJsonObject{{"id", it.key()}}, it.value()});
    }
    std::sort(accounts.begin(), accounts.end(), [](const auto& a, const auto& b) {
        return a.first["number"].toString() < b.first["number"].toString();
    });
    return accounts;
}

QJsonObject cashFlowV1(const DemoStore& store, const httplib::Request& req, ExportFiles::Table* table)
{
    const Period period = periodOf(req);
    const QString date = period.reportDate();
    const TagRule tags = tagRuleOf(req);
    QJsonArray income;
    QJsonArray expense;
    QJsonArray other;
    double incomeSum = 0;
    double expenseSum = 0;
    double otherSum = 0;
    const books::CashFlow flow = cashFlowOf(store, period, tags, journal::chartOf(store));
    for (const auto& [a, amount] : cashFlowAccounts(store, flow)) {
        const QJsonObject row{{"account", QJsonObject{{"id", a["id"]},
                                                      {"account_name", a["name"]},
                                                      {"account_number", a["number"]},
                                                      {"indent", 0},
                                                      {"category", a["category"]},
                                                      {"balance", totalList(amount, date)}}}};
        if (books::activityOf(a["category"]["id"].toInteger()) != books::Activity::Operating) {
            other.append(row);
            otherSum += amount;
        } else if (amount >= 0) {
            income.append(row);
            incomeSum += amount;
        } else {
            expense.append(row);
            expenseSum += amount;
        }
    }
    const double movement = flow.movement;
    const double opening = flow.opening;
    const QJsonObject answer{
        {"header", QJsonObject{{"start_date", date}, {"currency", "Rp"}}},
        {"operating_activities", QJsonObject{{"income", income},
                                             {"expense", expense},
                                             {"total_operating_income", totalList(incomeSum, date)},
                                             {"total_operating_expense", totalList(expenseSum, date)},
                                             {"total_operating_activities", totalList(incomeSum + expenseSum, date)}}},
        {"non_operating_activities",
         QJsonObject{{"other", other}, {"total_non_operating_activities", totalList(otherSum, date)}}},
        {"summary", QJsonObject{{"opening_balance", totalList(opening, date)},
                                {"closing_balance", totalList(flow.closing(), date)},
                                {"net_cash_movement", totalList(movement, date)},
                                {"net_bank_revaluation", totalList(0, date)}}},
        {"net_cash_movement", totalList(movement, date)},
    };
    if (table) {
        table->title = "Cash Flow " + date;
        for (const QJsonArray& rows : {income, expense, other}) {
            for (const QJsonValue& row : rows)
                table->rows << QStringList{row["account"]["account_number"].toString(),
                                           row["account"]["account_name"].toString(),
                                           row["account"]["balance"][0]["balance"].toString()};
        }
        table->rows << QStringList{QString(), "Net Cash Movement", amountText(movement)};
    }
    return answer;
}

// The sales by customer of the period's stored documents of the kind asked for (sales invoices
// unless "transaction_type_id" names orders or quotes), for the customers of "person_id" (every
// one when not sent); every line of a document under the document's "id". Its JSON text.
QByteArray salesByCustomers(const DemoStore& store, const httplib::Request& req)
{
    static const QMap<qint64, QString> kinds{
        {books::kSalesInvoice, "Sales Invoice"}, {books::kSalesOrder, "Sales Order"}, {20, "Sales Quote"}};
    const Period period = periodOf(req);
    const QString kindText = param(req, "transaction_type_id");
    const qint64 kind = kindText.isEmpty() ? books::kSalesInvoice : kindText.toLongLong();
    const qint64 type = kinds.contains(kind) ? kind : 0;
    // The period's documents read in place: none is built.
    const books::SalesByCustomer sales =
        books::salesByCustomer(journal::datedInPlace(store, period.start, period.end), type,
                               idsOf(param(req, "person_id")), books::Period{period.start, period.end});

    JsonText json;
    json.beginObject()
        .key("header").beginObject().key("currency").value("Rp").key("report_date").value(period.reportDate()).endObject()
        .key("grand_total").value(amountText(sales.total))
        .key("report").beginArray();
    const QString kindName = kinds.value(kind);
    for (const books::CustomerSales& customer : sales.customers) {
        json.beginObject().key("customer").beginObject().key("id").value(customer.customer).key("name").value(customer.name);
        json.key("transactions").beginArray();
        for (const books::SaleLine& line : customer.lines) {
            json.beginObject()
                .key("id").value(line.document)
                .key("transaction_date").value(dateText(line.date))
                .key("type").value(kindName)
                .key("transaction_no").value(line.number)
                .key("product_name").value(line.productName)
                .key("product_id").value(line.product)
                .key("description").value(line.description)
                .key("amount").value(amountText(line.amount))
                .key("quantity").value(QString::number(line.quantity))
                .key("unit").value(line.unit)
                .key("unit_price").value(amountText(line.rate))
                .endObject();
        }
        json.endArray().key("subtotal").value(amountText(customer.subtotal)).endObject().endObject();
    }
    json.endArray().endObject();
    return json.text();
}

QJsonObject cashFlowLayout(const DemoStore& store, const QString& templateId)
{
    bool ok = false;
    const qint64 id = templateId.toLongLong(&ok);
    if (ok) {
        if (const auto layout = store.find("report_cash_flow_layouts", id))
            return *layout;
    }
    for (const QJsonValue& value : store.all("report_cash_flow_layouts")) {
        if (value["selected"].toBool())
            return value.toObject();
    }
    return {};
}

QJsonObject summaryBalance(double value)
{
    return QJsonObject{{"balance", amountText(value)}, {"percentage", 0}, {"show_percentage_in_period", false}};
}

// The second cash-flow report; `showAccount` lists the accounts of every line (the compact
// layout leaves them out otherwise).
QJsonObject cashFlowV2(const DemoStore& store, const httplib::Request& req, bool showAccount, ExportFiles::Table* table)
{
    const Period period = periodOf(req);
    const QJsonObject layout = cashFlowLayout(store, param(req, "templateId"));
    const bool compact = layout["type"].toInt() == 2;
    const TagRule tags = tagRuleOf(req);
    static const QStringList activityLabels{"Arus kas dari aktivitas operasional", "Arus kas dari aktivitas investasi",
                                            "Arus kas dari aktivitas pendanaan"};
    const books::CashFlow flow = cashFlowOf(store, period, tags, journal::chartOf(store));
    const QList<std::pair<QJsonObject, double>> moved = cashFlowAccounts(store, flow);
    QJsonArray activities;
    if (table)
        table->title = "Cash Flow (" + layout["template_name"].toString() + ") " + period.reportDate();
    for (int activity = 0; activity < activityLabels.size(); ++activity) {
        // One line a category of the accounts on the other side, in the order they come.
        QList<qint64> categories;
        for (const auto& [a, amount] : moved) {
            const qint64 category = a["category"]["id"].toInteger();
            if (int(books::activityOf(category)) == activity && !categories.contains(category))
                categories << category;
        }
        QJsonArray lines;
        double activityTotal = 0;
        for (const qint64 category : categories) {
            QJsonArray accounts;
            double lineTotal = 0;
            QString label;
            for (const auto& [a, amount] : moved) {
                if (a["category"]["id"].toInteger() != category)
                    continue;
                label = a["category"]["name"].toString();
                lineTotal += amount;
                accounts.append(QJsonObject{{"id", a["id"]},
                                            {"name", a["name"]},
                                            {"number", a["number"]},
                                            {"balance", QJsonArray{amountText(amount)}},
                                            {"percentage", QJsonArray{0}}});
                if (table && (showAccount || !compact))
                    table->rows << QStringList{a["number"].toString(), a["name"].toString(), amountText(amount)};
            }
            activityTotal += lineTotal;
            lines.append(QJsonObject{{"type", 2},
                                     {"balance", QJsonArray{amountText(lineTotal)}},
                                     {"data", QJsonArray()},
                                     {"group", "line"},
                                     {"label", label},
                                     {"account", compact && !showAccount ? QJsonArray() : accounts}});
            if (table)
                table->rows << QStringList{QString(), label, amountText(lineTotal)};
        }
        activities.append(QJsonObject{{"type", 1},
                                      {"balance", QJsonArray{amountText(activityTotal)}},
                                      {"data", lines},
                                      {"group", "activity"},
                                      {"label", activityLabels.at(activity)},
                                      {"account", QJsonArray()}});
    }
    const double movement = flow.movement;
    if (table)
        table->rows << QStringList{QString(), "Net Cash Movement", amountText(movement)};
    return QJsonObject{
        {"id", 77},
        {"header", QJsonObject{{"currency", "Rp"}, {"company_name", "PT Lekora Demo"}}},
        {"report_setting", QJsonObject{{"report_name", "Laporan Arus Kas"},
                                       {"layout_name", layout["template_name"]},
                                       {"report_type", 2},
                                       {"template_id", layout["id"]}}},
        {"summary", QJsonArray{QJsonObject{{"period", period.reportDate()},
                                           {"net_cash_movement", summaryBalance(movement)},
                                           {"net_bank_revaluation", summaryBalance(0)},
                                           {"closing_balance", summaryBalance(flow.closing())},
                                           {"opening_balance", summaryBalance(flow.opening)}}}},
        {"data", activities},
    };
}

QJsonArray reportMenu()
{
    const auto entry = [](int key, const QString& id, const QString& en) {
        return QJsonObject{{"key", key}, {"id", id}, {"en", en}};
    };
    return QJsonArray{
        QJsonObject{{"tab_key", 1},
                    {"tab_name", "Business Overview"},
                    {"tab_name_bahasa", "Ringkasan Bisnis"},
                    {"tab_content", QJsonArray{entry(1, "Neraca", "Balance Sheet"),
                                               entry(2, "Laba Rugi", "Profit & Loss"),
                                               entry(3, "Arus Kas", "Cash Flow"),
                                               entry(4, "Buku Besar", "General Ledger")}}},
        QJsonObject{{"tab_key", "2"},
                    {"tab_name", "Sales"},
                    {"tab_name_bahasa", "Penjualan"},
                    {"tab_content", QJsonArray{entry(11, "Penjualan per Pelanggan", "Sales By Customer"),
                                               entry(12, "Umur Piutang", "Aged Receivables")}}},
        QJsonObject{{"tab_key", 3},
                    {"tab_name", "Taxes"},
                    {"tab_name_bahasa", "Pajak"},
                    {"tab_content", QJsonArray{entry(21, "Ringkasan Pajak", "Tax Summary")}}},
    };
}

bool isExportType(const QString& type)
{
    return type == QLatin1String("csv") || type == QLatin1String("xlsx") || type == QLatin1String("pdf");
}

// Keeps a made file on the shelf of exports, of the books of the request's company; its address
// part, one no one can guess.
QString storeExport(ExportFiles::Shelf& shelf, const DemoStore& store, const QString& fileName, const QString& exportType,
                    const QByteArray& bytes)
{
    const QString token = sandboxRandomHex(16);
    shelf.keep(token, ExportFiles::Shelf::File{store.company(), fileName, ExportFiles::contentTypeOf(exportType), bytes});
    return token;
}

// The export `file` if the request names it by its file name.
void sendExport(const std::optional<ExportFiles::Shelf::File>& file, const httplib::Request& req, httplib::Response& res)
{
    if (!file || file->name != QString::fromStdString(req.matches[2].str())) {
        SandboxServer::sendJson(res, QJsonObject{{"errors", "File not found"}}, 404);
        return;
    }
    res.set_header("Content-Disposition", ("attachment; filename=\"" + file->name + "\"").toStdString());
    res.set_content(file->bytes.toStdString(), file->contentType.toStdString());
}

}  // namespace

void registerReportRoutes(SandboxServer& server)
{
    seedReports(server.store());
    DemoStore& store = server.store();
    // The files the exports made, apart from the books: an export is a read.
    const auto shelf = std::make_shared<ExportFiles::Shelf>();

    // A user whose roles open no report gets the menu without any group.
    server.route("GET", R"(v1/reports/menu)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray groups = sandboxMayReach(store, req, SandboxArea::Reports) ? reportMenu() : QJsonArray();
        SandboxServer::sendJson(res, QJsonObject{{"report_credentials", QJsonObject{{"report", groups}}}});
    });

    server.route("GET", R"(v1/balance_sheet)", [&store](const httplib::Request& req, httplib::Response& res) {
        if (refusedPeriod(req, res, true))
            return;
        SandboxServer::sendJsonText(res, "{\"balance_sheet\":" + balanceSheet(store, req, nullptr) + '}');
    });
    server.route("GET", R"(v1/profit_and_loss)", [&store](const httplib::Request& req, httplib::Response& res) {
        if (refusedPeriod(req, res))
            return;
        SandboxServer::sendJsonText(res, "{\"profit_and_loss\":" + profitAndLoss(store, req, nullptr) + '}');
    });
    server.route("GET", R"(v1/cash_flow)", [&store](const httplib::Request& req, httplib::Response& res) {
        if (refusedPeriod(req, res))
            return;
        SandboxServer::sendJson(res, QJsonObject{{"cash_flow", cashFlowV1(store, req, nullptr)}});
    });
    server.route("GET", R"(v1/sales_by_customers)", [&store](const httplib::Request& req, httplib::Response& res) {
        if (refusedPeriod(req, res))
            return;
        SandboxServer::sendJsonText(res, "{\"sales_by_customers\":" + salesByCustomers(store, req) + '}');
    });

    // Exports of the first resource: the answer names the file's full address.
    using Builder = std::function<void(const DemoStore&, const httplib::Request&, ExportFiles::Table*)>;
    const QList<std::pair<std::string, Builder>> exports{
        {"balance_sheet", [](const DemoStore& s, const httplib::Request& r, ExportFiles::Table* t) { balanceSheet(s, r, t); }},
        {"profit_and_loss", [](const DemoStore& s, const httplib::Request& r, ExportFiles::Table* t) { profitAndLoss(s, r, t); }},
        {"cash_flow", [](const DemoStore& s, const httplib::Request& r, ExportFiles::Table* t) { cashFlowV1(s, r, t); }}};
    for (const auto& exportKind : exports) {
        const std::string kind = exportKind.first;
        const Builder builder = exportKind.second;
        server.route("GET", "v1/" + kind + "/export",
                     [&server, &store, shelf, kind, builder](const httplib::Request& req, httplib::Response& res) {
                         if (refusedPeriod(req, res, kind == "balance_sheet"))
                             return;
                         const QString type = param(req, "export_type");
                         if (!isExportType(type)) {
                             SandboxServer::sendJson(res, QJsonObject{{"errors", "Export type is not supported"}}, 422);
                             return;
                         }
                         ExportFiles::Table table;
                         table.header = QStringList{"Number", "Account", "Balance"};
                         builder(store, req, &table);
                         const QString fileName = QString::fromStdString(kind) + "." + type;
                         // The app downloads the file outside its session: its address is one no
                         // one can guess.
                         const QString link = storeExport(*shelf, store, fileName, type, ExportFiles::fileOfType(type, table));
                         SandboxServer::sendJson(res, QJsonObject{{"url", QString("http://127.0.0.1:%1/exports/%2/%3")
                                                                              .arg(server.port())
                                                                              .arg(link, fileName)}});
                     });
    }
    server.routeAbsolute("GET", R"(/exports/([0-9a-f]+)/([^/]+))", [shelf](const httplib::Request& req, httplib::Response& res) {
        sendExport(shelf->find(QString::fromStdString(req.matches[1].str())), req, res);
    });

    // The second cash-flow resource: the report, or with "export_type" the path of its file.
    server.route("GET", R"(v2/cash_flow)", [&store, shelf](const httplib::Request& req, httplib::Response& res) {
        if (refusedPeriod(req, res))
            return;
        if (!req.has_param("export_type")) {
            SandboxServer::sendJson(res, QJsonObject{{"cash_flow", cashFlowV2(store, req, false, nullptr)}});
            return;
        }
        const QString type = param(req, "export_type");
        if (!isExportType(type)) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Export type is not supported"}}, 422);
            return;
        }
        ExportFiles::Table table;
        table.header = QStringList{"Number", "Line", "Amount"};
        cashFlowV2(store, req, param(req, "show_account") == QLatin1String("true"), &table);
        const QString fileName = "cash_flow." + type;
        const QString link = storeExport(*shelf, store, fileName, type, ExportFiles::fileOfType(type, table));
        SandboxServer::sendJson(res, QJsonObject{{"path", QString("/api/v2/cash_flow/exports/%1/%2").arg(link, fileName)}});
    });
    // Read in the session: only a file of the session's own company.
    server.route("GET", R"(v2/cash_flow/exports/([0-9a-f]+)/([^/]+))", [&store, shelf](const httplib::Request& req, httplib::Response& res) {
        auto file = shelf->find(QString::fromStdString(req.matches[1].str()));
        if (file && file->company != store.company())
            file.reset();
        sendExport(file, req, res);
    });
    server.route("GET", R"(v2/cash_flow/list_layout)", [&store](const httplib::Request&, httplib::Response& res) {
        SandboxServer::sendJson(res, QJsonObject{{"list_layouts", store.all("report_cash_flow_layouts")}});
    });
}

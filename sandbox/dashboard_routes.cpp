#include "books.h"
#include "journal_store.h"
#include "sandbox_server.h"
#include "role_rules.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>

// The dashboard: all four cards at once, or one card for a chosen period, worked out from the
// stored documents of the period (journal_store.h: only those are read), so that every save
// moves them; a draft waiting for its approval counts in none.

namespace {

// The dashboard's form of an amount: "Rp 1.250.000,00", "-Rp 35.000,00".
QString amountText(double value)
{
    return books::amountText(value, QStringLiteral("Rp "));
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

struct Period {
    QString name;  // "day", "week", "month", "quarter", "year", "custom"
    QDate start;
    QDate end;
};

// The period a card request asks for; without dates, the named period around today.
Period periodOf(const QString& name, const QString& startText, const QString& endText)
{
    const QDate today = QDate::currentDate();
    Period period{name, QDate::fromString(startText, "dd/MM/yyyy"), QDate::fromString(endText, "dd/MM/yyyy")};
    if (period.start.isValid() && period.end.isValid())
        return period;
    if (name == QLatin1String("day")) {
        period.start = period.end = today;
    } else if (name == QLatin1String("week")) {
        period.start = today.addDays(1 - today.dayOfWeek());
        period.end = period.start.addDays(6);
    } else if (name == QLatin1String("quarter")) {
        period.start = QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1);
        period.end = period.start.addMonths(3).addDays(-1);
    } else if (name == QLatin1String("year")) {
        period.start = QDate(today.year(), 1, 1);
        period.end = QDate(today.year(), 12, 31);
    } else {
        if (!period.start.isValid())
            period.start = QDate(today.year(), today.month(), 1);
        if (!period.end.isValid())
            period.end = QDate(today.year(), today.month(), today.daysInMonth());
        if (name != QLatin1String("custom"))
            period.name = QStringLiteral("month");
    }
    return period;
}

QJsonObject figure(qint64 count, double total)
{
    return QJsonObject{{"count", count}, {"total_value", total}, {"total", amountText(total)}};
}

QJsonObject figure(const books::Figure& f)
{
    return figure(f.count, f.total);
}

// The open, overdue and all invoices of the period, and what its payments paid (books.h).
QJsonObject documentCard(const packed::Objects& documents, qint64 type, const QStringList& keys)
{
    const books::DocumentCard card = books::documentCard(documents.values(), type, QDate::currentDate());
    return QJsonObject{{keys[0], figure(card.open)},
                       {keys[1], figure(card.overdue)},
                       {keys[2], figure(card.all)},
                       {keys[3], figure(card.paid)}};
}

QJsonObject expenseCard(const packed::Objects& documents)
{
    const QList<packed::Value> expenses = books::expensesOf(documents.values());
    double total = 0;
    for (const packed::Value& e : expenses)
        total += e["original_amount"].toDouble();
    QJsonArray top;
    for (const packed::Value& e : expenses.mid(0, 5)) {
        const double amount = e["original_amount"].toDouble();
        top.append(QJsonObject{{"expense", QJsonObject{{"id", e["id"].toJson()},
                                                       {"amount_float", amount},
                                                       {"amount_percentage", total > 0 ? amount * 100.0 / total : 0.0},
                                                       {"amount", amountText(amount)},
                                                       {"transaction_no", e["transaction_no"].toJson()}}}});
    }
    return QJsonObject{{"top_5_expense", top}, {"total", amountText(total)}, {"total_float", total}};
}

// Income and spending of the last six months up to the period's end, as the profit and loss of
// each month has them.
QJsonObject profitLossCard(const DemoStore& store, const Period& period)
{
    QJsonArray months;
    double maxValue = 0;
    const QDate last(period.end.year(), period.end.month(), 1);
    const books::Chart chart = journal::chartOf(store);
    for (int back = 5; back >= 0; --back) {
        const QDate first = last.addMonths(-back);
        const Period month{"month", first, first.addMonths(1).addDays(-1)};
        const books::ProfitAndLoss figures = books::profitAndLossOf(journal::monthTotals(store, first), chart);
        const double income = figures.income + figures.otherIncome;
        const double expense = figures.costOfGoods + figures.expense + figures.otherExpense;
        maxValue = std::max({maxValue, income, expense});
        months.append(QJsonObject{{"month_display", first.toString("MMM yyyy")},
                                  {"income_float", income},
                                  {"income", amountText(income)},
                                  {"expense_float", expense},
                                  {"expense", amountText(expense)},
                                  {"profit_loss", amountText(income - expense)},
                                  {"start_date", dateText(month.start)},
                                  {"end_date", dateText(month.end)}});
    }
    return QJsonObject{{"max_value", maxValue}, {"content", months}};
}

// A card over the stored documents of its period (`documents`, read once for every card of the
// period; read for the card when none are given).
QJsonObject cardOf(const DemoStore& store, const QString& card, const Period& period,
                   const packed::Objects* read = nullptr)
{
    if (card == QLatin1String("profit_loss"))
        return profitLossCard(store, period);
    const packed::Objects documents = read ? *read : journal::datedInPlace(store, period.start, period.end);
    if (card == QLatin1String("sales"))
        return documentCard(documents, books::kSalesInvoice,
                            {"open_invoice", "overdue_invoice", "total_invoice", "payment_received"});
    if (card == QLatin1String("purchases"))
        return documentCard(documents, books::kPurchaseInvoice,
                            {"open_purchases", "overdue_purchases", "total_purchase", "payment_sent"});
    return expenseCard(documents);
}

void addPeriod(QJsonObject& answer, const Period& period)
{
    answer.insert("period", period.name);
    answer.insert("currency_format", "Rp");
    answer.insert("start_date", dateText(period.start));
    answer.insert("end_date", dateText(period.end));
}

}  // namespace

void registerDashboardRoutes(SandboxServer& server)
{
    DemoStore& store = server.store();

    // The whole dashboard for this month ("v1/dashboard/" with its slash is the same resource).
    // The summary holds the cards of the areas the user's roles open; the others are left out.
    server.route("GET", R"(v1/dashboard/?)", [&store](const httplib::Request& req, httplib::Response& res) {
        const Period period = periodOf("month", QString(), QString());
        const std::pair<const char*, std::pair<const char*, SandboxArea>> cards[] = {
            {"sales_info", {"sales", SandboxArea::Sales}},
            {"purchases_info", {"purchases", SandboxArea::Purchases}},
            {"expenses_info", {"expenses", SandboxArea::Expenses}},
            {"profit_loss_info", {"profit_loss", SandboxArea::Reports}},
        };
        QJsonObject dashboard;
        const packed::Objects documents = journal::datedInPlace(store, period.start, period.end);
        for (const auto& [key, card] : cards) {
            if (sandboxMayReach(store, req, card.second))
                dashboard.insert(key, cardOf(store, card.first, period, &documents));
        }
        addPeriod(dashboard, period);
        SandboxServer::sendJson(res, QJsonObject{{"dashboard", dashboard}});
    });

    server.route("GET", R"(v1/dashboard/(sales|purchases|expenses|profit_loss))",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const QString compare = QString::fromStdString(req.get_param_value("compare_type"));
                     if (!QStringList{"day", "week", "month", "quarter", "year", "custom"}.contains(compare)) {
                         SandboxServer::sendJson(res, QJsonObject{{"errors", "Compare type is not valid"}}, 422);
                         return;
                     }
                     const Period period = periodOf(compare, QString::fromStdString(req.get_param_value("start_date")),
                                                    QString::fromStdString(req.get_param_value("end_date")));
                     QJsonObject answer{{"content", cardOf(store, QString::fromStdString(req.matches[1].str()), period)}};
                     addPeriod(answer, period);
                     SandboxServer::sendJson(res, answer);
                 });
}

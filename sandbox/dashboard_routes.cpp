#include "books.h"
#include "sandbox_server.h"
#include "role_rules.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>

// The dashboard: all four cards at once, or one card for a chosen period, worked out from the
// stored documents of the period (transaction_routes.cpp), so that every save moves them.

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

// The stored documents of a card's kind dated in the period ("sales": sales invoices, "purchase":
// purchase invoices, "expense": expenses), each with its date, due date, amount and what was paid
// on it; a draft waiting for its approval counts for nothing yet.
QList<QJsonObject> documentsOf(const DemoStore& store, const QString& kind, const Period& period)
{
    const qint64 type = kind == QLatin1String("sales") ? books::kSalesInvoice
                        : kind == QLatin1String("purchase") ? books::kPurchaseInvoice
                                                            : books::kExpense;
    QList<QJsonObject> list;
    for (const QJsonValue& value : store.all("documents")) {
        const QJsonObject stored = value.toObject();
        const QDate date = QDate::fromString(stored["transaction_date"].toString(), "dd/MM/yyyy");
        if (stored["_type"].toInteger() != type || !date.isValid() || date < period.start || date > period.end ||
            stored["transaction_status"]["id"].toInteger() == books::kDraft)
            continue;
        const QDate due = QDate::fromString(stored["due_date"].toString(), "dd/MM/yyyy");
        const double amount = stored["original_amount"].toDouble();
        list << QJsonObject{{"id", stored["id"]},
                            {"transaction_no", stored["transaction_no"]},
                            {"transaction_date", date.toString(Qt::ISODate)},
                            {"due_date", (due.isValid() ? due : date).toString(Qt::ISODate)},
                            {"amount", amount},
                            {"paid", amount - stored["remaining"].toDouble()}};
    }
    return list;
}

QJsonObject figure(qint64 count, double total)
{
    return QJsonObject{{"count", count}, {"total_value", total}, {"total", amountText(total)}};
}

// Open, overdue and all documents of the period, and what was paid on them.
QJsonObject documentCard(const DemoStore& store, const QString& kind, const Period& period,
                         const QStringList& keys)
{
    const QDate today = QDate::currentDate();
    qint64 open = 0, overdue = 0;
    double openTotal = 0, overdueTotal = 0, total = 0, paid = 0;
    const QList<QJsonObject> documents = documentsOf(store, kind, period);
    for (const QJsonObject& d : documents) {
        const double due = d["amount"].toDouble() - d["paid"].toDouble();
        total += d["amount"].toDouble();
        paid += d["paid"].toDouble();
        if (due <= 0)
            continue;
        if (QDate::fromString(d["due_date"].toString(), Qt::ISODate) < today) {
            ++overdue;
            overdueTotal += due;
        } else {
            ++open;
            openTotal += due;
        }
    }
    return QJsonObject{{keys[0], figure(open, openTotal)},
                       {keys[1], figure(overdue, overdueTotal)},
                       {keys[2], figure(documents.size(), total)},
                       {keys[3], figure(documents.size(), paid)}};
}

QJsonObject expenseCard(const DemoStore& store, const Period& period)
{
    QList<QJsonObject> expenses = documentsOf(store, "expense", period);
    double total = 0;
    for (const QJsonObject& e : expenses)
        total += e["amount"].toDouble();
    std::stable_sort(expenses.begin(), expenses.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a["amount"].toDouble() > b["amount"].toDouble();
    });
    QJsonArray top;
    for (const QJsonObject& e : expenses.mid(0, 5)) {
        const double amount = e["amount"].toDouble();
        top.append(QJsonObject{{"expense", QJsonObject{{"id", e["id"]},
                                                       {"amount_float", amount},
                                                       {"amount_percentage", total > 0 ? amount * 100.0 / total : 0.0},
                                                       {"amount", amountText(amount)},
                                                       {"transaction_no", e["transaction_no"]}}}});
    }
    return QJsonObject{{"top_5_expense", top}, {"total", amountText(total)}, {"total_float", total}};
}

// Income and spending of the last six months up to the period's end.
QJsonObject profitLossCard(const DemoStore& store, const Period& period)
{
    QJsonArray months;
    double maxValue = 0;
    const QDate last(period.end.year(), period.end.month(), 1);
    for (int back = 5; back >= 0; --back) {
        const QDate first = last.addMonths(-back);
        const Period month{"month", first, first.addMonths(1).addDays(-1)};
        double income = 0, expense = 0;
        for (const QJsonObject& d : documentsOf(store, "sales", month))
            income += d["amount"].toDouble();
        for (const QString& kind : {QStringLiteral("purchase"), QStringLiteral("expense")}) {
            for (const QJsonObject& d : documentsOf(store, kind, month))
                expense += d["amount"].toDouble();
        }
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

QJsonObject cardOf(const DemoStore& store, const QString& card, const Period& period)
{
    if (card == QLatin1String("sales"))
        return documentCard(store, "sales", period, {"open_invoice", "overdue_invoice", "total_invoice", "payment_received"});
    if (card == QLatin1String("purchases"))
        return documentCard(store, "purchase", period, {"open_purchases", "overdue_purchases", "total_purchase", "payment_sent"});
    if (card == QLatin1String("expenses"))
        return expenseCard(store, period);
    return profitLossCard(store, period);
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
        for (const auto& [key, card] : cards) {
            if (sandboxMayReach(store, req, card.second))
                dashboard.insert(key, cardOf(store, card.first, period));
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

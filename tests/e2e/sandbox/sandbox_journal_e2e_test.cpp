// The stand-in service keeps one journal: a save, a payment and its deletion move the balance sheet,
// the registers, the dashboard and the reports together, and they agree with each other after each.
#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using testsupport::SandboxProcess;

namespace {

class SandboxJournalE2E : public ::testing::Test {
protected:
    SandboxProcess sandbox;
    httplib::Client client = signedInClient(sandbox);

    static httplib::Client signedInClient(const SandboxProcess& sandbox)
    {
        httplib::Client client{"127.0.0.1", sandbox.port()};
        client.set_bearer_token_auth(sandbox.signIn().toStdString());
        return client;
    }

    static std::string pathOf(const QString& path) { return ("/" + Helper::getBaseCore() + path).toStdString(); }

    QJsonObject get(const QString& path)
    {
        const auto res = client.Get(pathOf(path));
        EXPECT_TRUE(res && res->status == 200) << path.toStdString();
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
    }

    QJsonObject send(const char* method, const QString& path, const QJsonObject& body = {})
    {
        const std::string json = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        const auto res = QLatin1String(method) == QLatin1String("DELETE") ? client.Delete(pathOf(path))
                                                                           : client.Post(pathOf(path), json, "application/json");
        EXPECT_TRUE(res && (res->status == 200 || res->status == 201)) << path.toStdString() << " " << (res ? res->body : "");
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
    }

    // "1.234.567,50", "Rp. -35.000,00", "(1.000,00)" as cents.
    static qint64 cents(const QString& text)
    {
        QString digits;
        for (const QChar c : text) {
            if (c.isDigit())
                digits += c;
        }
        const qint64 value = digits.toLongLong();
        return text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('(')) ? -value : value;
    }

    static QString today() { return QDate::currentDate().toString("dd/MM/yyyy"); }
    static QString yearStart() { return QDate(QDate::currentDate().year(), 1, 1).toString("dd/MM/yyyy"); }

    // A row of a report group by its account number (or its name), as cents.
    static qint64 rowOf(const QJsonObject& report, const char* group, const QString& number)
    {
        for (const QJsonValue& row : report[group]["accounts"]["array"].toArray()) {
            if (row["number"].toString() == number || row["name"].toString() == number)
                return cents(row["data"][0]["balance"].toString());
        }
        ADD_FAILURE() << "no row " << number.toStdString() << " in " << group;
        return 0;
    }

    // The balance sheet of today, checked to balance with this year's net income as its current
    // earnings; answers the receivables.
    qint64 receivablesOnTheSheet()
    {
        const QJsonObject sheet = get("v1/balance_sheet?end_date=" + today())["balance_sheet"].toObject();
        const QJsonObject header = sheet["header"].toObject();
        EXPECT_EQ(cents(header["total_assets"][0]["balance"].toString()),
                  cents(header["total_liability_and_equity"][0]["balance"].toString()));
        const QJsonObject profitAndLoss =
            get("v1/profit_and_loss?start_date=" + yearStart() + "&end_date=" + today())["profit_and_loss"].toObject();
        EXPECT_EQ(rowOf(sheet, "equity", "Current Period Earnings"), cents(profitAndLoss["header"]["net_income"][0]["balance"].toString()));
        return rowOf(sheet, "current_assets", "1-10100");
    }

    qint64 kas()
    {
        for (const QJsonValue& account : get("v1/accounts/?category_id=3")["accounts"].toArray()) {
            if (account["name"].toString() == QLatin1String("Kas"))
                return cents(account["balance"].toString());
        }
        ADD_FAILURE() << "no Kas";
        return 0;
    }

    qint64 paymentsReceivedThisMonth()
    {
        const QJsonObject answer = get("v1/dashboard");
        return cents(answer["dashboard"]["sales_info"]["payment_received"]["total"].toString());
    }

    // What Budi Santoso owes, as the customer list shows it.
    qint64 budiOwes()
    {
        const QJsonArray customers = get("v1/customers?key=Budi")["customers"].toArray();
        EXPECT_EQ(customers.size(), 1);
        return cents(customers.at(0)["balance_currency_format"].toString());
    }

    QJsonObject invoice(qint64 id) { return get(QString("v1/sales_invoices/%1").arg(id))["sales_invoice"].toObject(); }
};

}  // namespace

TEST_F(SandboxJournalE2E, AnInvoiceItsDepositAndItsPaymentMoveEveryFigureTogether)
{
    const qint64 receivables = receivablesOnTheSheet();
    const qint64 kasBefore = kas();
    const qint64 paidBefore = paymentsReceivedThisMonth();
    const qint64 owed = budiOwes();

    // An invoice of 100.000 with a 30.000 deposit into Kas.
    const QJsonObject saved = send("POST", "v1/sales_invoices",
                                   {{"sales_invoice",
                                     QJsonObject{{"person_id", 201},
                                                 {"transaction_date", today()},
                                                 {"due_date", today()},
                                                 {"deposit", 30000},
                                                 {"deposit_to_id", "1"},
                                                 {"transaction_lines_attributes",
                                                  QJsonArray{QJsonObject{{"product_id", 8}, {"quantity", 1}, {"rate", 100000}}}}}}})["sales_invoice"]
                                  .toObject();
    const qint64 id = saved["id"].toInteger();
    ASSERT_GT(id, 0);
    EXPECT_EQ(cents(saved["remaining_currency_format"].toString()), 7000000);
    EXPECT_EQ(receivablesOnTheSheet(), receivables + 7000000);
    EXPECT_EQ(kas(), kasBefore + 3000000);
    EXPECT_EQ(paymentsReceivedThisMonth(), paidBefore) << "a deposit is no payment received";
    EXPECT_EQ(budiOwes(), owed + 7000000);

    // Its payment lowers the receivables again and pays it.
    const QJsonObject payment =
        send("POST", "v1/receive_payments",
             {{"receive_payment",
               QJsonObject{{"person_id", 201},
                           {"transaction_date", today()},
                           {"deposit_to_id", 1},
                           {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", id}, {"amount", 70000}}}}}}})["receive_payment"]
            .toObject();
    EXPECT_EQ(receivablesOnTheSheet(), receivables);
    EXPECT_EQ(kas(), kasBefore + 10000000);
    EXPECT_EQ(paymentsReceivedThisMonth(), paidBefore + 7000000);
    EXPECT_EQ(budiOwes(), owed);
    EXPECT_EQ(invoice(id).value("transaction_status")["id"].toInt(), 3);  // Paid
    EXPECT_EQ(cents(invoice(id)["remaining_currency_format"].toString()), 0);

    // The payment deleted puts everything back but the deposit.
    send("DELETE", QString("v1/receive_payments/%1").arg(payment["id"].toInteger()));
    EXPECT_EQ(receivablesOnTheSheet(), receivables + 7000000);
    EXPECT_EQ(kas(), kasBefore + 3000000);
    EXPECT_EQ(paymentsReceivedThisMonth(), paidBefore);
    EXPECT_EQ(invoice(id).value("transaction_status")["id"].toInt(), 1);  // Open
    EXPECT_EQ(cents(invoice(id)["remaining_currency_format"].toString()), 7000000);

    // Kas's register: every row a document, its rows summing to its balance.
    const QJsonObject firstPage = get("internal/accounts/1/transactions?page=1&page_size=100")["accounts"].toObject();
    qint64 sum = 0;
    for (const QJsonValue& row : firstPage["transactions"].toArray()) {
        sum += cents(row["debit_currency_format"].toString()) - cents(row["credit_currency_format"].toString());
        EXPECT_FALSE(row["transaction_no"].toString().isEmpty());
    }
    EXPECT_EQ(sum, kas());
    EXPECT_EQ(cents(firstPage["balance_string"].toString()), kas());
}

TEST_F(SandboxJournalE2E, PayMoneyToTheRentStandsInTheProfitAndLossAndTheCashFlowOfItsDay)
{
    const QString day = "?start_date=" + today() + "&end_date=" + today();
    const qint64 rentBefore = rowOf(get("v1/profit_and_loss" + day)["profit_and_loss"].toObject(), "expense", "6-60400");
    const QJsonObject flowBefore = get("v1/cash_flow" + day)["cash_flow"].toObject();
    send("POST", "v1/bank_withdrawals",
         {{"bank_withdrawal",
           QJsonObject{{"transaction_date", today()},
                       {"refund_from_id", 1},
                       {"transaction_account_lines_attributes",
                        QJsonArray{QJsonObject{{"account_id", 233}, {"debit", 450000}, {"description", "Sewa"}}}}}}});
    const QJsonObject profitAndLoss = get("v1/profit_and_loss" + day)["profit_and_loss"].toObject();
    EXPECT_EQ(rowOf(profitAndLoss, "expense", "6-60400"), rentBefore + 45000000);

    // The day's cash flow: the rent among the day's movements, from the cash the day opened with.
    const QJsonObject flow = get("v1/cash_flow" + day)["cash_flow"].toObject();
    const auto balance = [](const QJsonObject& f, const char* key) { return cents(f["summary"][key][0]["balance"].toString()); };
    EXPECT_EQ(balance(flow, "opening_balance"), balance(flowBefore, "opening_balance"));
    EXPECT_EQ(balance(flow, "net_cash_movement"), balance(flowBefore, "net_cash_movement") - 45000000);
    EXPECT_EQ(balance(flow, "opening_balance") + balance(flow, "net_cash_movement"), balance(flow, "closing_balance"));
    bool rent = false;
    for (const QJsonValue& row : flow["operating_activities"]["expense"].toArray())
        rent = rent || row["account"]["account_number"].toString() == QLatin1String("6-60400");
    EXPECT_TRUE(rent);

    // Yesterday's cash flow knows nothing of it, and closes where today's opens.
    const QString yesterday = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
    const QJsonObject before = get("v1/cash_flow?start_date=" + yesterday + "&end_date=" + yesterday)["cash_flow"].toObject();
    EXPECT_EQ(balance(before, "closing_balance"), balance(flow, "opening_balance"));
}

TEST_F(SandboxJournalE2E, OneRuleForDraftsInTheDashboardAndTheOverviews)
{
    // EXP/00002 waits for its approval: neither counts it.
    const QJsonObject dashboard = get("v1/dashboard")["dashboard"].toObject();
    const QJsonObject overview = get("v1/overview/expenses")["overview"].toObject();
    EXPECT_EQ(cents(dashboard["expenses_info"]["total"].toString()),
              cents(overview["expense_this_month"]["total"].toString()));
}

// The stand-in service keeps one journal: a save, a payment and its deletion move the balance sheet,
// the registers, the dashboard and the reports together, and they agree with each other after each.
#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QDate>
#include <QList>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

using testsupport::SandboxProcess;

namespace {

// Drives a SandboxProcess over HTTP as a signed-in client and compares money figures read from
// different endpoints before and after a write. The readers below each fetch afresh, so a test
// keeps the "before" value in a local, writes through send() or refused(), and reads again.
// Amounts arrive as formatted text and are compared as whole cents by cents(). Most expectations
// are differences from the "before" value, so they hold whatever the books started with. The
// helpers record failures with EXPECT or ADD_FAILURE and carry on with an empty or zero value, so
// one bad answer can show up as several failures.
class SandboxJournalE2E : public ::testing::Test {
protected:
    // Must stay declared before client: members are initialised in declaration order, and the
    // client's initialiser asks this process for its port and a sign-in.
    SandboxProcess sandbox;
    httplib::Client client = signedInClient(sandbox);

    // Signs in once and puts the token on the client, so every request made through it carries the
    // bearer header without the tests mentioning it.
    static httplib::Client signedInClient(const SandboxProcess& sandbox)
    {
        httplib::Client client{"127.0.0.1", sandbox.port()};
        client.set_bearer_token_auth(sandbox.signIn().toStdString());
        return client;
    }

    // Callers give paths without a leading slash, such as "v1/dashboard" or
    // "internal/accounts/1/transactions"; the slash and the base from Helper are put in front
    // here.
    static std::string pathOf(const QString& path) { return ("/" + Helper::getBaseCore() + path).toStdString(); }

    // Reads a path and answers its JSON object. A status other than 200 fails the test but the
    // body is still parsed; without any response the answer is an empty object, whose members then
    // read as undefined, "" or 0.
    QJsonObject get(const QString& path)
    {
        const auto res = client.Get(pathOf(path));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(res && res->status == 200) << path.toStdString();
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
    }

    // A write that has to succeed, with 200 or 201. DELETE goes without the body, PATCH and
    // anything else, which means POST, with it. A write meant to be turned down belongs in
    // refused(), or on the client directly when it is a DELETE.
    QJsonObject send(const char* method, const QString& path, const QJsonObject& body = {})
    {
        const std::string json = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        const auto res = QLatin1String(method) == QLatin1String("DELETE")  ? client.Delete(pathOf(path))
                         : QLatin1String(method) == QLatin1String("PATCH") ? client.Patch(pathOf(path), json, "application/json")
                                                                           : client.Post(pathOf(path), json, "application/json");
        EXPECT_TRUE(res && (res->status == 200 || res->status == 201)) << path.toStdString() << " " << (res ? res->body : "");
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
    }

    // "1.234.567,50", "Rp. -35.000,00", "(1.000,00)" as cents.
    static qint64 cents(const QString& text)
    {
        // Keeps the digits and drops separators and currency, so the text must carry its two
        // decimals: "100.000,00" gives 10000000, while "100.000" would give 100000, a hundredth of
        // what is meant. Text without digits, as from a missing member, gives 0.
        QString digits;
        for (const QChar c : text) {
            if (c.isDigit())
                digits += c;
        }
        const qint64 value = digits.toLongLong();
        // A minus sign or an opening bracket anywhere makes the amount negative: "(1.000,00)" is
        // -100000.
        return text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('(')) ? -value : value;
    }

    static QString today() { return QDate::currentDate().toString("dd/MM/yyyy"); }
    static QString yearStart() { return QDate(QDate::currentDate().year(), 1, 1).toString("dd/MM/yyyy"); }

    // A row of a report group by its account number (or its name), as cents.
    static qint64 rowOf(const QJsonObject& report, const char* group, const QString& number)
    {
        // Searches the rows of the one group given and takes the first whose number or name
        // matches. The name serves rows asked for by title, such as "Current Period Earnings".
        for (const QJsonValue& row : report[group]["accounts"]["array"].toArray()) {
            if (row["number"].toString() == number || row["name"].toString() == number)
                return cents(row["data"][0]["balance"].toString());
        }
        // A missing row is a failure and not a silent zero, so a test reading an account before
        // its first movement also requires the report to list it already.
        ADD_FAILURE() << "no row " << number.toStdString() << " in " << group;
        return 0;
    }

    // The balance sheet of today, checked to balance with this year's net income as its current
    // earnings; answers the receivables.
    qint64 receivablesOnTheSheet()
    {
        // Every call repeats the checks below, so each place a test asks for the receivables also
        // proves that the sheet balances at that moment.
        const QJsonObject sheet = get("v1/balance_sheet?end_date=" + today())["balance_sheet"].toObject();
        const QJsonObject header = sheet["header"].toObject();
        EXPECT_EQ(cents(header["total_assets"][0]["balance"].toString()),
                  cents(header["total_liability_and_equity"][0]["balance"].toString()));
        // The profit and loss runs from 1 January to today because its net income has to equal the
        // sheet's current earnings, which cover the same days.
        const QJsonObject profitAndLoss =
            get("v1/profit_and_loss?start_date=" + yearStart() + "&end_date=" + today())["profit_and_loss"].toObject();
        EXPECT_EQ(rowOf(sheet, "equity", "Current Period Earnings"), cents(profitAndLoss["header"]["net_income"][0]["balance"].toString()));
        return rowOf(sheet, "current_assets", "1-10100");
    }

    // Kas's balance as the account list shows it, found by its name among the accounts of category
    // 3. This is the running balance, which also counts documents dated after today; the sheet's
    // figure for the same account does not.
    qint64 kas()
    {
        for (const QJsonValue& account : get("v1/accounts/?category_id=3")["accounts"].toArray()) {
            if (account["name"].toString() == QLatin1String("Kas"))
                return cents(account["balance"].toString());
        }
        ADD_FAILURE() << "no Kas";
        return 0;
    }

    // The dashboard's figure for receive_payments documents; a deposit taken on an invoice does
    // not raise it.
    qint64 paymentsReceivedThisMonth()
    {
        const QJsonObject answer = get("v1/dashboard");
        return cents(answer["dashboard"]["sales_info"]["payment_received"]["total"].toString());
    }

    // What Budi Santoso owes, as the customer list shows it.
    qint64 budiOwes()
    {
        const QJsonArray customers = get("v1/customers?key=Budi")["customers"].toArray();
        // The search has to find exactly one customer, or the balance read from the first row
        // could be someone else's. With no customer the row is undefined and the balance reads as
        // 0.
        EXPECT_EQ(customers.size(), 1);
        return cents(customers.at(0)["balance_currency_format"].toString());
    }

    // Fetches the stored invoice anew, so a test sees what was kept and not just what the write
    // answered.
    QJsonObject invoice(qint64 id) { return get(QString("v1/sales_invoices/%1").arg(id))["sales_invoice"].toObject(); }

    // A row of today's balance sheet, and of this year's profit and loss, by account number.
    qint64 onTheSheet(const char* group, const char* number)
    {
        return rowOf(get("v1/balance_sheet?end_date=" + today())["balance_sheet"].toObject(), group, number);
    }
    // Cost of goods sold this year, account 5-50000. Tests take it before and after a sale, and
    // the difference is what that sale was costed at.
    qint64 costOfGoods()
    {
        return rowOf(get("v1/profit_and_loss?start_date=" + yearStart() + "&end_date=" + today())["profit_and_loss"].toObject(),
                     "cost_of_good_sold", "5-50000");
    }

    // A write the service refuses: its first reason.
    QString refused(const char* method, const QString& path, const QJsonObject& body)
    {
        // The counterpart of send() for writes that must be answered with 422. It knows PATCH and
        // POST alone: any other method would go out as a POST.
        const std::string json = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        const auto res = QLatin1String(method) == QLatin1String("PATCH") ? client.Patch(pathOf(path), json, "application/json")
                                                                         : client.Post(pathOf(path), json, "application/json");
        EXPECT_TRUE(res && res->status == 422) << path.toStdString() << " " << (res ? res->body : "");
        // Write refusals carry a list of reasons in "error_full_messages"; the first is compared
        // word for word. The reports put theirs in "errors" as a plain string instead.
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["error_full_messages"][0].toString()
                   : QString();
    }

    // A sale to Budi of `lines` ([product, quantity, rate]) dated today, with the fields given.
    static QJsonObject sale(const QList<std::tuple<qint64, double, double>>& lines, QJsonObject fields = {})
    {
        // Builds the bare document, without the "sales_invoice" or "sales_order" key, so the same
        // body serves both kinds.
        QJsonArray array;
        for (const auto& [product, quantity, rate] : lines)
            array.append(QJsonObject{{"product_id", product}, {"quantity", quantity}, {"rate", rate}});
        // These three go in after the caller's fields and replace any of the same name. A test
        // that needs another date or lines with tax therefore sets them on the returned object,
        // not in `fields`.
        fields.insert("person_id", 201);
        fields.insert("transaction_date", today());
        fields.insert("transaction_lines_attributes", array);
        return fields;
    }
};

}  // namespace

TEST_F(SandboxJournalE2E, AnInvoiceItsDepositAndItsPaymentMoveEveryFigureTogether)
{
    // All four figures are taken before the first write, since the expectations further down are
    // measured from them.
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
    // ASSERT, because without an id every later request would go to a document that does not
    // exist.
    ASSERT_GT(id, 0);
    // 100.000 less the 30.000 deposit leaves 70.000, in cents 7000000. The line names no tax, so
    // none is added.
    EXPECT_EQ(cents(saved["remaining_currency_format"].toString()), 7000000);
    // The receivables rise by what is left to pay, not by the invoice's full 100.000, and Kas
    // takes the 30.000 in the same step.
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
    // The 70.000 paid brings the receivables and Budi's debt back to where they began, while Kas
    // now holds deposit and payment: 30.000 + 70.000 = 100.000.
    EXPECT_EQ(receivablesOnTheSheet(), receivables);
    EXPECT_EQ(kas(), kasBefore + 10000000);
    EXPECT_EQ(paymentsReceivedThisMonth(), paidBefore + 7000000);
    EXPECT_EQ(budiOwes(), owed);
    EXPECT_EQ(invoice(id).value("transaction_status")["id"].toInt(), 3);  // Paid
    EXPECT_EQ(cents(invoice(id)["remaining_currency_format"].toString()), 0);

    // The payment deleted puts everything back but the deposit.
    send("DELETE", QString("v1/receive_payments/%1").arg(payment["id"].toInteger()));
    // The deposit belongs to the invoice and not to the payment, so Kas falls back to 30.000 above
    // its start and the invoice is open for 70.000 again.
    EXPECT_EQ(receivablesOnTheSheet(), receivables + 7000000);
    EXPECT_EQ(kas(), kasBefore + 3000000);
    EXPECT_EQ(paymentsReceivedThisMonth(), paidBefore);
    EXPECT_EQ(invoice(id).value("transaction_status")["id"].toInt(), 1);  // Open
    EXPECT_EQ(cents(invoice(id)["remaining_currency_format"].toString()), 7000000);

    // Kas's register: every row a document, its rows summing to its balance.
    const QJsonObject firstPage = get("internal/accounts/1/transactions?page=1&page_size=100")["accounts"].toObject();
    qint64 sum = 0;
    for (const QJsonValue& row : firstPage["transactions"].toArray()) {
        // Kas is an asset account: debits raise it and credits lower it.
        sum += cents(row["debit_currency_format"].toString()) - cents(row["credit_currency_format"].toString());
        EXPECT_FALSE(row["transaction_no"].toString().isEmpty());
    }
    EXPECT_EQ(sum, kas());
    EXPECT_EQ(cents(firstPage["balance_string"].toString()), kas());
}

TEST_F(SandboxJournalE2E, PayMoneyToTheRentStandsInTheProfitAndLossAndTheCashFlowOfItsDay)
{
    // The period is today alone, so both reports contain just what is dated today.
    const QString day = "?start_date=" + today() + "&end_date=" + today();
    // The rent account's row has to be in the report even if nothing was booked today, as rowOf()
    // fails on a missing one.
    const qint64 rentBefore = rowOf(get("v1/profit_and_loss" + day)["profit_and_loss"].toObject(), "expense", "6-60400");
    // Taken before the withdrawal, because the service may already hold movements of today; the
    // checks below look at the change.
    const QJsonObject flowBefore = get("v1/cash_flow" + day)["cash_flow"].toObject();
    send("POST", "v1/bank_withdrawals",
         {{"bank_withdrawal",
           QJsonObject{{"transaction_date", today()},
                       {"refund_from_id", 1},
                       {"transaction_account_lines_attributes",
                        QJsonArray{QJsonObject{{"account_id", 233}, {"debit", 450000}, {"description", "Sewa"}}}}}}});
    const QJsonObject profitAndLoss = get("v1/profit_and_loss" + day)["profit_and_loss"].toObject();
    // The line names account 233, and the report shows it as 6-60400: 450.000 is 45000000 cents.
    EXPECT_EQ(rowOf(profitAndLoss, "expense", "6-60400"), rentBefore + 45000000);

    // The day's cash flow: the rent among the day's movements, from the cash the day opened with.
    const QJsonObject flow = get("v1/cash_flow" + day)["cash_flow"].toObject();
    // Picks one figure of the cash flow's summary, so two answers can be compared without fetching
    // them again.
    const auto balance = [](const QJsonObject& f, const char* key) { return cents(f["summary"][key][0]["balance"].toString()); };
    // The opening balance is the cash before the day, so a payment made during the day must leave
    // it alone; only the movement falls.
    EXPECT_EQ(balance(flow, "opening_balance"), balance(flowBefore, "opening_balance"));
    EXPECT_EQ(balance(flow, "net_cash_movement"), balance(flowBefore, "net_cash_movement") - 45000000);
    // Ties the three figures together: what the day opened with plus its movement is what it
    // closes with.
    EXPECT_EQ(balance(flow, "opening_balance") + balance(flow, "net_cash_movement"), balance(flow, "closing_balance"));
    // The totals could be right with the rent filed elsewhere, so its row is also looked for among
    // the operating expenses.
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
    // The two totals are compared with each other and not with a fixed amount, so they have to
    // count drafts by the same rule whatever the month holds.
    EXPECT_EQ(cents(dashboard["expenses_info"]["total"].toString()),
              cents(overview["expense_this_month"]["total"].toString()));
}

TEST_F(SandboxJournalE2E, AnEditStoresWhatItsBodySaysAndAWithholdingTakenOffIsGone)
{
    const qint64 receivables = receivablesOnTheSheet();
    // 100.000 with PPN and a 2 % withholding: 111.000 less 2.000.
    QJsonObject body = sale({{8, 1, 100000}}, {{"witholding_account_id", "121"}, {"witholding_type", "percent"},
                                               {"witholding_value", 2}});
    // Replaces the line that sale() made, which has no tax. With tax 1 the line is 100.000 plus
    // 11.000.
    body["transaction_lines_attributes"] = QJsonArray{QJsonObject{{"product_id", 8}, {"quantity", 1}, {"rate", 100000}, {"line_tax_id", 1}}};
    const qint64 id = send("POST", "v1/sales_invoices", {{"sales_invoice", body}}).value("sales_invoice")["id"].toInteger();
    // The 2 % is taken of the 100.000 before tax: 111.000 - 2.000 = 109.000. Taken of the taxed
    // amount it would be 2.220.
    EXPECT_EQ(cents(invoice(id).value("remaining_currency_format").toString()), 10900000);
    EXPECT_EQ(receivablesOnTheSheet(), receivables + 10900000);

    // Edited to 200.000 without it, as the app sends it: the withholding's members as null.
    body["transaction_lines_attributes"] = QJsonArray{QJsonObject{{"product_id", 8}, {"quantity", 1}, {"rate", 200000}, {"line_tax_id", 1}}};
    // The members are sent as explicit nulls, not left out: the edit has to read null as "none"
    // and drop the stored withholding.
    for (const char* key : {"witholding_account_id", "witholding_type", "witholding_value"})
        body[key] = QJsonValue::Null;
    send("PATCH", QString("v1/sales_invoices/%1").arg(id), {{"sales_invoice", body}});
    const QJsonObject edited = invoice(id);
    // The answer names no withholding: none for the account, nothing withheld.
    EXPECT_TRUE(edited["witholding_account"].isNull());
    EXPECT_EQ(edited["witholding_amount"].toDouble(-1), 0.0);
    // 200.000 plus 22.000 tax. Had the 2 % survived the edit, 218.000 would be left.
    EXPECT_EQ(cents(edited["remaining_currency_format"].toString()), 22200000);
    EXPECT_EQ(receivablesOnTheSheet(), receivables + 22200000);

    // A payment edited the same way keeps no withholding either.
    QJsonObject payment{{"person_id", 201}, {"transaction_date", today()}, {"deposit_to_id", 1},
                        {"witholding_account_id", "121"}, {"witholding_type", "value"}, {"witholding_value", 1000},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", id}, {"amount", 50000}}}}};
    const qint64 paymentID = send("POST", "v1/receive_payments", {{"receive_payment", payment}}).value("receive_payment")["id"].toInteger();
    // Taken after the payment is stored, so the difference seen below comes from the edit alone.
    const qint64 kasBefore = kas();
    for (const char* key : {"witholding_account_id", "witholding_type", "witholding_value"})
        payment[key] = QJsonValue::Null;
    const QJsonObject stored =
        send("PATCH", QString("v1/receive_payments/%1").arg(paymentID), {{"receive_payment", payment}}).value("receive_payment").toObject();
    EXPECT_TRUE(stored["witholding"].isNull());
    // Of the 50.000 paid, 1.000 was withheld and 49.000 reached Kas. Without the withholding the
    // full 50.000 does, which is 100000 cents more.
    EXPECT_EQ(kas(), kasBefore + 100000) << "the 1.000 withheld is paid into Kas now";
}

TEST_F(SandboxJournalE2E, AnOrdersDepositAndPaymentsArePaidOnTheInvoiceMadeFromIt)
{
    const qint64 receivables = receivablesOnTheSheet();
    const qint64 kasBefore = kas();
    // A sales order of 111.000 with a 30.000 deposit into Kas.
    const QJsonObject order = send("POST", "v1/sales_orders",
                                   {{"sales_order", sale({{8, 1, 111000}}, {{"deposit", 30000}, {"deposit_to_id", "1"}})}}).value("sales_order")
                                  .toObject();
    EXPECT_EQ(kas(), kasBefore + 3000000);
    // The order itself posts no receivable; its deposit does, as a credit of 30.000 to the
    // customer.
    EXPECT_EQ(receivablesOnTheSheet(), receivables - 3000000) << "what was paid in advance is owed back until invoiced";

    // The invoice made from it owes the rest, and no more can be paid on it.
    const qint64 id = send("POST", "v1/sales_invoices",
                           {{"sales_invoice", sale({{8, 1, 111000}}, {{"selected_po_id", order["id"]}})}}).value("sales_invoice")["id"]
                          .toInteger();
    // 111.000 less the 30.000 paid on the order leaves 81.000, although the invoice's own body
    // names no deposit. The link is "selected_po_id", which here carries the sales order's id.
    EXPECT_EQ(cents(invoice(id).value("remaining_currency_format").toString()), 8100000);
    EXPECT_EQ(invoice(id).value("transaction_status")["id"].toInt(), 4);  // Partial
    // From 30.000 below the start, the invoice adds its 111.000: -30.000 + 111.000 = 81.000 above
    // it.
    EXPECT_EQ(receivablesOnTheSheet(), receivables + 8100000);
    // One rupiah more than is left, the smallest whole amount that has to be refused.
    const QJsonObject receipt{{"person_id", 201}, {"transaction_date", today()}, {"deposit_to_id", 1},
                              {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", id}, {"amount", 81001}}}}};
    EXPECT_EQ(refused("POST", "v1/receive_payments", {{"receive_payment", receipt}}),
              "A payment of Rp. 81.001,00 is more than the Rp. 81.000,00 left to pay on " + invoice(id).value("transaction_no").toString());

    // PO/00002's payment of 100.000 is paid on PI/00004, the invoice made from it.
    const QJsonObject purchase = get("v1/purchase_invoices/3104").value("purchase_invoice").toObject();
    EXPECT_EQ(cents(purchase["remaining_currency_format"].toString()), 98000000);
}

TEST_F(SandboxJournalE2E, ASaleCostsTheAverageOfWhatIsHeldOnItsDayAndABundleItsComponents)
{
    // Kopi Arabika: 52 held, each worth 45.000; 24 more bought today at 30.000 make 76 worth
    // 3.060.000.
    send("POST", "v1/purchase_invoices",
         {{"purchase_invoice",
           QJsonObject{{"person_id", 205}, {"transaction_date", today()}, {"warehouse_id", 1},
                       {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 24}, {"rate", 30000}}}}}}});
    // Taken after the purchase and before the sale: buying raises the stock, and the cost must
    // move when something is sold.
    const qint64 cost = costOfGoods();
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{1, 1, 65000}})}});
    // 52 x 45.000 + 24 x 30.000 = 3.060.000, over 76 pieces 40.263,16 each, so one piece costs
    // 4026316 cents.
    const qint64 one = std::llround(306000000.0 / 76);
    EXPECT_EQ(costOfGoods(), cost + one);
    // Paket Sarapan sells a Kopi Arabika and two Keripik Singkong (330 held at 8.000 each).
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{11, 2, 95000}})}});
    // Two bundles take two Kopi Arabika out of the 75 left. What they are worth is the total less
    // the rounded cost already booked: (306000000 - 4026316) x 2 / 75 rounds to 8052632 cents.
    // Rounding a unit price first and multiplying would drift from the books.
    const qint64 twoMore = std::llround(double(306000000 - one) * 2 / 75);
    // Each bundle also takes two Keripik Singkong, so four at 8.000, or 800000 cents, are added.
    EXPECT_EQ(costOfGoods(), cost + one + twoMore + 4 * 800000);
}

namespace {

// What the stock screens show of the products, against the balance sheet's stock account.
class SandboxStockE2E : public SandboxJournalE2E {
protected:
    static QString daysAgo(int days) { return QDate::currentDate().addDays(-days).toString("dd/MM/yyyy"); }

    // The balance sheet's stock account today ("Persediaan Barang").
    qint64 stockAccount() { return onTheSheet("current_assets", "1-10200"); }

    // What the product list shows: each product's quantity times its average price, added up.
    qint64 productListWorth()
    {
        // Added up unrounded and turned into cents once at the end, so the rounding of single
        // products cannot pile up against the stock account.
        double worth = 0;
        // The whole list has to fit on this page of 100, or the worth would miss products that the
        // stock account includes.
        for (const QJsonValue& row : get("v1/products/minified_data?page=1&page_size=100")["products"].toArray()) {
            // Untracked products stand in no stock account and their quantity is null, so they are
            // left out.
            if (row["track_inventory"].toBool())
                worth += row["quantity"].toDouble() * row["average_price"].toDouble();
        }
        return std::llround(worth * 100);
    }

    // A product's quantity as the list, the detail, its stock screen, the warehouse detail and the
    // line editor's look-up each show it; the one figure when they agree, in `warehouse`.
    std::pair<double, double> quantityOf(qint64 product, qint64 warehouse)
    {
        // Stays 0 when the list has no such product, and then disagrees with the detail below
        // unless that also says 0.
        double listed = 0;
        for (const QJsonValue& row : get("v1/products/minified_data?page=1&page_size=100")["products"].toArray()) {
            if (row["id"].toInteger() == product)
                listed = row["quantity"].toDouble();
        }
        const QJsonObject detail = get(QString("v1/products/%1").arg(product))["product"].toObject();
        EXPECT_EQ(detail["quantity"].toDouble(), listed);
        // The text form must be the plain number, 52 as "52", without trailing decimals.
        EXPECT_EQ(detail["quantity_string"].toString(), QString::number(listed, 'g', 16));
        // Hides the fixture's rowOf() inside this method: it finds a warehouse's row by id and
        // gives the quantity. Going through a QVariant reads the quantity whether the screen sends
        // it as a number or as text.
        const auto rowOf = [warehouse](const QJsonArray& rows) {
            for (const QJsonValue& row : rows) {
                if (row["id"].toInteger() == warehouse)
                    return row["quantity"].toVariant().toDouble();
            }
            ADD_FAILURE() << "no warehouse " << warehouse;
            return 0.0;
        };
        const double there = rowOf(detail["warehouse_inventory"].toArray());
        const QJsonObject stockInfo = get(QString("v1/products/%1/stock_info").arg(product));
        EXPECT_EQ(rowOf(stockInfo["product"]["warehouse_inventory"].toArray()), there);
        // Unlike the product's own screens, which must have a row for the warehouse, the
        // warehouse's list may leave out a product it holds none of; that counts as 0.
        double inWarehouse = 0;
        const QJsonObject warehouseDetail = get(QString("v1/warehouses/%1").arg(warehouse));
        for (const QJsonValue& row : warehouseDetail["warehouse"]["warehouse_inventory"].toArray()) {
            if (row["id"].toInteger() == product)
                inWarehouse = row["quantity"].toDouble();
        }
        EXPECT_EQ(inWarehouse, there);
        // The look-up used while a line is edited, asked for one product in one warehouse.
        const QJsonObject looked = get(QString("internal/products/get_product_quantity_per_warehouse/%1?warehouse_id=%2")
                                           .arg(product)
                                           .arg(warehouse));
        EXPECT_EQ(looked["products"][0]["product"]["quantity"].toDouble(), there);
        // First the quantity over all warehouses, then the one in `warehouse`: product 1 in
        // warehouse 2 starts as (52, 12).
        return {listed, there};
    }

    // Answers the complete body with its "purchase_invoice" key, where sale() gives the bare
    // document. The goods go into warehouse 1 and the line has no tax, so quantity times rate is
    // exactly what the stock gains.
    QJsonObject purchase(qint64 product, double quantity, double rate, const QString& date)
    {
        return QJsonObject{{"purchase_invoice",
                            QJsonObject{{"person_id", 205}, {"transaction_date", date}, {"warehouse_id", 1},
                                        {"transaction_lines_attributes",
                                         QJsonArray{QJsonObject{{"product_id", product}, {"quantity", quantity}, {"rate", rate}}}}}}};
    }
};

}  // namespace

TEST_F(SandboxStockE2E, ASaleMovesWhatEveryStockScreenShowsAndTheListAddsUpToTheStockAccount)
{
    // The list and the account must agree before any write, or the later comparisons would blame
    // the sale for an older difference.
    EXPECT_EQ(productListWorth(), stockAccount());
    EXPECT_EQ(quantityOf(1, 2), std::make_pair(52.0, 12.0));
    // Five Kopi Arabika sold from Toko Bandung.
    const qint64 id = send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{1, 5, 65000}}, {{"warehouse_id", 2}})}})
                          .value("sales_invoice")["id"]
                          .toInteger();
    // Five fewer both in total and in warehouse 2. Warehouse 1 keeps its 40, which shows that the
    // sale drew on the warehouse it named.
    EXPECT_EQ(quantityOf(1, 2), std::make_pair(47.0, 7.0));
    EXPECT_EQ(quantityOf(1, 1).second, 40);
    EXPECT_EQ(productListWorth(), stockAccount());
    // An edit moves it by its difference, a deletion back.
    send("PATCH", QString("v1/sales_invoices/%1").arg(id), {{"sales_invoice", sale({{1, 2, 65000}}, {{"warehouse_id", 2}})}});
    // The edit from 5 to 2 gives three back, 47 + 3 = 50 and 7 + 3 = 10. Taking the new 2 off
    // without returning the old 5 would give 45 and 5.
    EXPECT_EQ(quantityOf(1, 2), std::make_pair(50.0, 10.0));
    EXPECT_EQ(productListWorth(), stockAccount());
    send("DELETE", QString("v1/sales_invoices/%1").arg(id));
    EXPECT_EQ(quantityOf(1, 2), std::make_pair(52.0, 12.0));
    // Paket Sarapan sells its components: a Kopi Arabika and two Keripik Singkong each.
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{11, 3, 95000}}, {{"warehouse_id", 1}})}});
    // Three bundles take three Kopi Arabika out of warehouse 1: 52 - 3 and 40 - 3. The sale names
    // no component; the service has to work them out from product 11.
    EXPECT_EQ(quantityOf(1, 1), std::make_pair(49.0, 37.0));
    // Two for each bundle, so six leave the total and warehouse 1 alike.
    EXPECT_EQ(quantityOf(3, 1), std::make_pair(330.0 - 6, 250.0 - 6));
    EXPECT_EQ(productListWorth(), stockAccount());
}

TEST_F(SandboxStockE2E, WhatIsBoughtAfterEverythingWasSoldIsCostedAtItsOwnPrice)
{
    // The total over all warehouses is then sold from warehouse 1, and the (0, 0) at the end
    // expects nothing to be left in either figure.
    const double held = quantityOf(4, 1).first;
    // With nothing held, the first sale would not empty the stock and the test would prove
    // nothing.
    ASSERT_GT(held, 0);
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{4, held, 22000}}, {{"warehouse_id", 1}})}});
    send("POST", "v1/purchase_invoices", purchase(4, 40, 10000, today()));
    // Taken after the selling-out, so the old price's cost is already in it and only the second
    // sale counts.
    const qint64 cost = costOfGoods();
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{4, 40, 22000}}, {{"warehouse_id", 1}})}});
    // 40 x 10.000 = 400.000: nothing of the old average may linger once the quantity has passed
    // through zero.
    EXPECT_EQ(costOfGoods(), cost + 40000000);
    EXPECT_EQ(quantityOf(4, 1), std::make_pair(0.0, 0.0));
    EXPECT_EQ(productListWorth(), stockAccount());
}

TEST_F(SandboxStockE2E, ABackDatedPurchaseRecostsTheSalesAfterItAsIfEnteredInDateOrder)
{
    // Teh Hijau Celup: 135 held ten days ago, each worth 12.000; ten sold today.
    const qint64 cost = costOfGoods();
    const qint64 stock = stockAccount();
    // Both documents are made by lambdas so that the very same pair can be entered first as sale
    // then purchase, and later the other way round.
    const auto sell = [&] {
        return send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{2, 10, 18500}}, {{"warehouse_id", 1}})}})
            .value("sales_invoice")["id"]
            .toInteger();
    };
    const auto buy = [&] {
        return send("POST", "v1/purchase_invoices", purchase(2, 100, 20000, daysAgo(10))).value("purchase_invoice")["id"].toInteger();
    };
    qint64 sold = sell();
    // With only the old stock there, ten cost 10 x 12.000 = 120.000.
    EXPECT_EQ(costOfGoods(), cost + 10 * 1200000);
    // 100 bought ten days ago at 20.000: 235 worth 3.620.000 held before the sale.
    qint64 bought = buy();
    // 135 x 12.000 + 100 x 20.000 = 3.620.000 over 235 pieces; ten of them cost 154.042,55, in
    // cents 15404255. The sale was stored before the purchase, so its posted cost has to be worked
    // out again.
    const qint64 recosted = std::llround(362000000.0 * 10 / 235);
    EXPECT_EQ(costOfGoods(), cost + recosted);
    // The stock gains the 2.000.000 bought and loses the cost as worked out anew, not the 120.000
    // first booked.
    EXPECT_EQ(stockAccount(), stock + 200000000 - recosted);
    EXPECT_EQ(productListWorth(), stockAccount());
    // Entered in date order, the same two documents make the same books.
    send("DELETE", QString("v1/sales_invoices/%1").arg(sold));
    send("DELETE", QString("v1/purchase_invoices/%1").arg(bought));
    // With both documents gone the books must be back to the cent; a cost left behind by the
    // recosting would show here, before the second round starts.
    EXPECT_EQ(costOfGoods(), cost);
    EXPECT_EQ(stockAccount(), stock);
    bought = buy();
    sold = sell();
    // The same figures as after the back-dated purchase, so the order of entry has left no trace.
    EXPECT_EQ(costOfGoods(), cost + recosted);
    EXPECT_EQ(stockAccount(), stock + 200000000 - recosted);
}

// Whether a product's stock is kept, and in which account, stays once an invoice moved it, so that
// the books never depend on which old invoices are edited: a switch is refused with its reason and
// stores nothing, and the product list keeps adding up to the stock account.
TEST_F(SandboxStockE2E, WhetherAndWhereAProductsStockIsKeptStaysOnceAnInvoiceMovedIt)
{
    // Creates an untracked product and answers its id. The flag is sent as the text "false", and
    // the service has to read it as such.
    const auto newProduct = [&](const char* name) {
        return send("POST", "v1/products",
                    {{"product", QJsonObject{{"name", name}, {"unit_id", 1}, {"is_sold", true}, {"is_bought", true},
                                             {"track_inventory", "false"}}}})
            .value("product")["id"]
            .toInteger();
    };
    // Teh Tarik, untracked, bought 10 and sold 4.
    const qint64 moved = newProduct("Teh Tarik");
    send("POST", "v1/purchase_invoices", purchase(moved, 10, 5000, today()));
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{moved, 4, 8000}}, {{"warehouse_id", 1}})}});
    const QString movedPath = QString("v1/products/%1").arg(moved);
    // The part of a product's body that switches its tracking on and names the account its stock
    // is kept in.
    const auto tracking = [](const QJsonValue& account) {
        return QJsonObject{{"track_inventory", "true"}, {"inventory_asset_account_id", account}};
    };
    // Counted after Teh Tarik was created, so the refused creation among the cases below must
    // leave exactly this number.
    const qint64 products = get("v1/products/minified_data?page=1&page_size=100")["total_count"].toInteger();
    // Each case is a write with the reason it must be refused for: switching tracking on or off
    // after a movement, moving the stock to another account, and creating a tracked product with
    // account -1.
    const struct {
        const char* what;
        const char* method;
        QString path;
        QJsonObject product;
        QString reason;
    } cases[] = {
        {"switched on after it moved", "PATCH", movedPath, tracking(4),
         "Product has transactions and whether its stock is tracked cannot change"},
        {"Kopi Arabika switched off", "PATCH", "v1/products/1", {{"track_inventory", "false"}},
         "Product has transactions and whether its stock is tracked cannot change"},
        {"Kopi Arabika kept in another account", "PATCH", "v1/products/1", tracking(6),
         "Product has transactions and its inventory account cannot change"},
        {"a new tracked product whose defaults failed to load", "POST", "v1/products",
         QJsonObject{{"name", "Teh Susu"}, {"unit_id", 1}, {"track_inventory", "true"}, {"inventory_asset_account_id", -1}},
         "Inventory account can't be blank"},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure inside the loop, including those recorded within
        // refused().
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refused(c.method, c.path, {{"product", c.product}}), c.reason);
    }
    // A refusal alone is not enough: the products are read back to see that tracking, account and
    // product count are as they were.
    EXPECT_FALSE(get(movedPath).value("product")["track_inventory"].toBool());
    const QJsonObject kopi = get("v1/products/1")["product"].toObject();
    EXPECT_TRUE(kopi["track_inventory"].toBool());
    EXPECT_EQ(kopi["inventory_asset_account"]["id"].toInteger(), 4);
    EXPECT_EQ(get("v1/products/minified_data?page=1&page_size=100")["total_count"].toInteger(), products);
    // One more sale of each leaves the list adding up to the stock account.
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{moved, 1, 8000}, {1, 1, 65000}}, {{"warehouse_id", 1}})}});
    // The untracked product was sold again and still shows no quantity, as null and not as a
    // number.
    EXPECT_TRUE(get(movedPath).value("product")["quantity"].isNull());
    EXPECT_EQ(productListWorth(), stockAccount());
    // A product no invoice moved yet may start keeping its stock.
    const qint64 fresh = newProduct("Teh Manis");
    // The same change that was refused for Teh Tarik passes here, so it is the movement and not
    // the change itself that decides.
    send("PATCH", QString("v1/products/%1").arg(fresh), {{"product", tracking(4)}});
    EXPECT_TRUE(get(QString("v1/products/%1").arg(fresh)).value("product")["track_inventory"].toBool());
}

// A product's transactions list every document that moved its stock: a bundle's sale is among its
// components', with what it took of each.
TEST_F(SandboxStockE2E, ABundlesSaleIsAmongItsComponentsTransactions)
{
    const qint64 id = send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{11, 3, 95000}}, {{"warehouse_id", 1}})}})
                          .value("sales_invoice")["id"]
                          .toInteger();
    // Finds this invoice's row in a product's transactions, or answers an empty object when the
    // product does not list it; the last check relies on that.
    const auto rowOf = [&](qint64 product) {
        for (const QJsonValue& row : get(QString("v1/products/%1/transaction_info").arg(product)).value("product")["transactions"].toArray()) {
            if (row["id"].toInteger() == id)
                return row.toObject();
        }
        return QJsonObject();
    };
    // Paket Sarapan by its own line; a Kopi Arabika and two Keripik Singkong in each; not Teh Hijau.
    for (const auto& [product, quantity] : {std::pair{11, "3"}, {1, "3"}, {3, "6"}}) {
        SCOPED_TRACE(product);
        const QJsonObject row = rowOf(product);
        EXPECT_EQ(row["quantity"].toString(), quantity);
        EXPECT_EQ(row["transaction_type_id"].toString(), "1");
    }
    // Shows that the list follows what the sale took: product 2 is no part of the bundle and must
    // not have the row.
    EXPECT_TRUE(rowOf(2).isEmpty());
}

TEST_F(SandboxJournalE2E, AWithdrawalPaysTheBillsItNamesAndItsWithholdingPosts)
{
    const qint64 payables = onTheSheet("current_liabilities", "2-20100");
    const QJsonObject bill =
        send("POST", "v1/expenses",
             {{"expense", QJsonObject{{"person_id", 206}, {"transaction_date", today()}, {"expense_payable", true},
                                      {"transaction_account_lines_attributes",
                                       QJsonArray{QJsonObject{{"account_id", 233}, {"debit", 250000}}}}}}}).value("expense")
            .toObject();
    // Marked payable, the expense leaves Kas alone and raises the payables by its 250.000.
    EXPECT_EQ(onTheSheet("current_liabilities", "2-20100"), payables + 25000000);
    // Cost and Kas are read between the expense and its payment, so the checks below see the
    // payment only.
    const qint64 cost = costOfGoods();
    const qint64 kasBefore = kas();

    // Paid by a withdrawal that pays bills: the expense is paid, payables are back.
    send("POST", "v1/bank_withdrawals",
         {{"bank_withdrawal",
           QJsonObject{{"refund_from_id", 1}, {"transaction_date", today()}, {"pay_bill", true},
                       {"transaction_account_lines_attributes",
                        QJsonArray{QJsonObject{{"expense_id", bill["id"]}, {"debit", 250000}}}}}}});
    // The withdrawal's line names an expense_id in place of an account_id; that is what ties the
    // money to this expense and settles it.
    const QJsonObject paid = get(QString("v1/expenses/%1").arg(bill["id"].toInteger())).value("expense").toObject();
    EXPECT_EQ(paid["transaction_status"]["id"].toInt(), 3);  // Paid
    EXPECT_EQ(cents(paid["remaining_currency_format"].toString()), 0);
    EXPECT_EQ(onTheSheet("current_liabilities", "2-20100"), payables);
    EXPECT_EQ(kas(), kasBefore - 25000000);
    EXPECT_EQ(costOfGoods(), cost) << "a bill paid is no cost of goods";

    // A withdrawal of 100.000 with a 2 % withholding: Kas pays 98.000, the withholding account
    // holds the rest.
    const qint64 withheld = onTheSheet("current_liabilities", "2-20500");
    send("POST", "v1/bank_withdrawals",
         {{"bank_withdrawal",
           QJsonObject{{"refund_from_id", 1}, {"transaction_date", today()}, {"witholding_account_id", "181"},
                       {"witholding_type", "percent"}, {"witholding_value", 2},
                       {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 233}, {"debit", 100000}}}}}}});
    // 2 % of 100.000 is 2.000: Kas pays 98.000, or 9800000 cents, on top of the earlier 250.000,
    // and the 2.000 stand as a liability.
    EXPECT_EQ(kas(), kasBefore - 25000000 - 9800000);
    EXPECT_EQ(onTheSheet("current_liabilities", "2-20500"), withheld + 200000);
}

TEST_F(SandboxJournalE2E, AnInvoiceOfNothingToPayIsPaid)
{
    const QJsonObject saved = send("POST", "v1/sales_invoices",
                                   {{"sales_invoice", sale({{1, 1, 65000}}, {{"discount_type_name", "percent"}, {"discount_unit", 100}})}})
                                  ["sales_invoice"]
                                      .toObject();
    // 65.000 with a 100 % discount comes to 0. No payment can ever arrive for it, so it has to be
    // paid from the start instead of staying open.
    EXPECT_EQ(cents(saved["original_amount_currency_format"].toString()), 0);
    EXPECT_EQ(invoice(saved["id"].toInteger()).value("transaction_status")["id"].toInt(), 3);  // Paid
}

TEST_F(SandboxJournalE2E, ADocumentDatedAfterTodayIsInItsRegistersAndTheirBalancesAndNotInTheSheetOfToday)
{
    const qint64 kasBefore = kas();
    const qint64 receivables = receivablesOnTheSheet();
    // The same account as kas() reads, but as of today. The two readings are kept apart because
    // the documents below move the first and not the second.
    const qint64 kasOnTheSheet = onTheSheet("current_assets", "1-10001");
    const qint64 budiBefore = budiOwes();
    const QString later = QDate::currentDate().addDays(3).toString("dd/MM/yyyy");
    send("POST", "v1/bank_deposits",
         {{"bank_deposit", QJsonObject{{"deposit_to_id", 1}, {"transaction_date", later},
                                       {"transaction_account_lines_attributes",
                                        QJsonArray{QJsonObject{{"account_id", 6}, {"credit", 500000}}}}}}});
    QJsonObject body = sale({{8, 2, 150000}});
    // Replaces the date of today that sale() put in.
    body.insert("transaction_date", later);
    const QString number = send("POST", "v1/sales_invoices", {{"sales_invoice", body}}).value("sales_invoice")["transaction_no"].toString();

    // Kas's register lists the deposit first, and its balance is what its rows add up to, as the
    // account list shows it.
    const QJsonObject page = get("internal/accounts/1/transactions?order_desc=true&page=1&page_size=1000")["accounts"].toObject();
    const QJsonArray rows = page["transactions"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.at(0)["transaction_date"].toString(), later);
    // Guards the sum: with a second page, the rows added up here would be only a part of the
    // balance.
    EXPECT_EQ(page["total_pages"].toInt(), 1);
    qint64 sum = 0;
    for (const QJsonValue& row : rows)
        sum += qint64(std::llround(row["debit"].toDouble() * 100)) - qint64(std::llround(row["credit"].toDouble() * 100));
    EXPECT_EQ(cents(page["balance_string"].toString()), sum);
    EXPECT_EQ(sum, kasBefore + 50000000);
    EXPECT_EQ(kas(), sum);

    // Budi's register holds the invoice and his balance owes it; so does the product's.
    EXPECT_EQ(budiOwes(), budiBefore + 30000000);
    bool listed = false;
    for (const QJsonValue& row : get("internal/persons/201/customer_transactions").value("customer")["transactions"].toArray())
        listed = listed || row["transaction"]["transaction_no"].toString() == number;
    EXPECT_TRUE(listed) << number.toStdString();
    // Reset before the second search, or the hit in Budi's register would pass for one in the
    // product's.
    listed = false;
    for (const QJsonValue& row : get("v1/products/8/transaction_info").value("product")["transactions"].toArray())
        listed = listed || row["transaction_no"].toString() == number;
    EXPECT_TRUE(listed) << number.toStdString();

    // The balance sheet of today is today's.
    EXPECT_EQ(onTheSheet("current_assets", "1-10001"), kasOnTheSheet);
    EXPECT_EQ(receivablesOnTheSheet(), receivables);
}

TEST_F(SandboxJournalE2E, TheNextThirtyDaysOfTheCashAndBankOverviewCountWhatFallsDueInThem)
{
    // Reads one box of the overview as its count and its total in cents. Comparing both shows a
    // document that is counted but not added, or the reverse.
    const auto figure = [this](const char* key) {
        const QJsonObject value = get("v1/overview/registers").value("overview")[QLatin1String(key)].toObject();
        return std::pair{value["count"].toInteger(), cents(value["total"].toString())};
    };
    const auto [payableCount, payable] = figure("payable_next_30_days");
    const auto [receivableCount, receivable] = figure("receivable_next_30_days");
    const auto in = [](int days) { return QDate::currentDate().addDays(days).toString("dd/MM/yyyy"); };
    // Records a bill that falls due in `dueIn` days. Expenses take an account line and must be
    // marked payable, purchase invoices take a product line; `key` is the name the body is wrapped
    // in.
    const auto bill = [&](const char* kind, const char* key, int dueIn, double amount) {
        QJsonObject body{{"person_id", 205}, {"transaction_date", today()}, {"due_date", in(dueIn)}};
        if (QLatin1String(kind) == QLatin1String("v1/expenses")) {
            body.insert("expense_payable", true);
            body.insert("transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 233}, {"debit", amount}}});
        } else {
            body.insert("transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"rate", amount}}});
        }
        send("POST", kind, {{key, body}});
    };
    bill("v1/purchase_invoices", "purchase_invoice", 10, 40000);
    bill("v1/purchase_invoices", "purchase_invoice", 60, 700000);
    // Days 30 and 31 mark the edge: the thirtieth day still counts, the one after it does not.
    bill("v1/expenses", "expense", 30, 15000);
    bill("v1/expenses", "expense", 31, 900000);
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{8, 1, 20000}}, {{"due_date", in(5)}})}});
    send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{8, 1, 600000}}, {{"due_date", in(45)}})}});
    // Counted are the 40.000 due in 10 days and the 15.000 due in 30, two bills of 55.000
    // together. The amounts all differ, so a bill wrongly taken in shows in the total.
    EXPECT_EQ(figure("payable_next_30_days"), std::pair(payableCount + 2, payable + 5500000));
    // Only the 20.000 due in 5 days counts; the 600.000 due in 45 stays out.
    EXPECT_EQ(figure("receivable_next_30_days"), std::pair(receivableCount + 1, receivable + 2000000));
}

TEST_F(SandboxJournalE2E, AnInvoiceThatTookItsOrdersDepositIsNotDeletedAndAfterEveryDeleteTheFiguresAgree)
{
    // Receivables on the sheet, what the customers owe as their list shows it, and what the
    // sales overview says is open: one figure.
    const auto expectTheThreeAgree = [this](const char* when) {
        SCOPED_TRACE(when);
        qint64 owed = 0;
        for (const QJsonValue& customer : get("v1/customers?page_size=100")["customers"].toArray())
            owed += cents(customer["balance_currency_format"].toString());
        const QJsonObject overview = get("v1/overview/sales")["overview"].toObject();
        // Open and overdue are added, so the overview must put each unpaid invoice in one of the
        // two; one standing in both would be counted twice.
        const qint64 open = cents(overview["open_invoice"]["total"].toString()) + cents(overview["overdue_invoice"]["total"].toString());
        const qint64 receivables = receivablesOnTheSheet();
        EXPECT_EQ(owed, receivables);
        EXPECT_EQ(open, receivables);
    };
    // Run before any write, so that a later mismatch can be put down to the step named in its
    // trace.
    expectTheThreeAgree("as seeded");
    const QJsonObject order = send("POST", "v1/sales_orders",
                                   {{"sales_order", sale({{8, 1, 150000}}, {{"deposit", 100000}, {"deposit_to_id", "1"}})}})
                                  .value("sales_order")
                                  .toObject();
    const QJsonObject made = send("POST", "v1/sales_invoices",
                                  {{"sales_invoice", sale({{8, 1, 150000}}, {{"selected_po_id", order["id"]}})}})
                                 .value("sales_invoice")
                                 .toObject();
    expectTheThreeAgree("the invoice took the deposit");

    const QString path = QString("v1/sales_invoices/%1").arg(made["id"].toInteger());
    // Sent on the client itself, since send() expects a success and refused() sends no DELETE.
    const auto res = client.Delete(pathOf(path));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["error_full_messages"][0].toString(),
              "Transaction is paid by the advance of " + order["transaction_no"].toString() + " and cannot be deleted");
    // Refused means kept: the invoice can still be read, and it tells the app beforehand that it
    // cannot be deleted.
    EXPECT_EQ(invoice(made["id"].toInteger())["transaction_no"], made["transaction_no"]);
    EXPECT_FALSE(invoice(made["id"].toInteger())["deletable"].toBool()) << "the app offers no delete";
    // INV/00013 took what SOP/00001 paid on SO/00003.
    const auto seeded = client.Delete(pathOf("v1/sales_invoices/3103"));
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->status, 422);
    expectTheThreeAgree("after the refused deletes");

    // An invoice of the order that took none of it goes, and so does any other.
    const QJsonObject second = send("POST", "v1/sales_orders", {{"sales_order", sale({{8, 2, 150000}})}}).value("sales_order").toObject();
    const qint64 fromSecond = send("POST", "v1/sales_invoices",
                                   {{"sales_invoice", sale({{8, 1, 150000}}, {{"selected_po_id", second["id"]}})}})
                                  .value("sales_invoice")["id"]
                                  .toInteger();
    send("DELETE", QString("v1/sales_invoices/%1").arg(fromSecond));
    expectTheThreeAgree("after an invoice of an order without an advance is deleted");
    const qint64 plain = send("POST", "v1/sales_invoices", {{"sales_invoice", sale({{8, 1, 90000}})}}).value("sales_invoice")["id"].toInteger();
    send("DELETE", QString("v1/sales_invoices/%1").arg(plain));
    expectTheThreeAgree("after a plain invoice is deleted");
}

TEST_F(SandboxJournalE2E, ThePayMoneyBillPickerListsTheExpensesStillToPayAndAWithdrawalPaysThePickedOne)
{
    // Each row becomes "number remaining", so one comparison covers which expenses are listed,
    // their order and what is left on each. The argument is put straight after "q=": plain text
    // searches, while text starting with "&" leaves the search empty and adds another parameter.
    const auto picker = [this](const QString& query = QString()) {
        QStringList rows;
        for (const QJsonValue& row : get("internal/select2_resources/get_unpaid_expense?page=1&q=" + query)["data"].toArray())
            rows << row["transaction_no"].toString() + " " + row["remaining_currency_format"].toString();
        return rows;
    };
    // The company's expenses are paid when recorded or wait for approval: none is to pay.
    EXPECT_EQ(picker(), QStringList());
    // With `later` the expense is payable and names no paying account ("0"); otherwise it is paid
    // from account 1 when recorded and must not appear in the picker.
    const auto expense = [this](qint64 person, int daysAgo, double amount, bool later) {
        return send("POST", "v1/expenses",
                    {{"expense", QJsonObject{{"person_id", person},
                                             {"transaction_date", QDate::currentDate().addDays(-daysAgo).toString("dd/MM/yyyy")},
                                             {"expense_payable", later}, {"refund_from_id", later ? "0" : "1"},
                                             {"transaction_account_lines_attributes",
                                              QJsonArray{QJsonObject{{"account_id", 233}, {"debit", amount}}}}}}})
            .value("expense")
            .toObject();
    };
    const QJsonObject rent = expense(206, 2, 250000, true);
    const QJsonObject courier = expense(205, 0, 100000, true);
    expense(206, 0, 75000, false);  // paid from Kas when recorded
    const QString rentNo = rent["transaction_no"].toString(), courierNo = courier["transaction_no"].toString();
    // The courier's expense, dated today and recorded last, comes before the rent of two days ago;
    // the one paid from Kas is missing.
    EXPECT_EQ(picker(), (QStringList{courierNo + " Rp. 100.000,00", rentNo + " Rp. 250.000,00"}));
    EXPECT_EQ(picker("&person_id=206"), QStringList{rentNo + " Rp. 250.000,00"});
    EXPECT_EQ(picker(rentNo), QStringList{rentNo + " Rp. 250.000,00"});

    // A withdrawal dated before the expense is refused; one of today pays it in part.
    const auto withdrawal = [&](int daysAgo, double amount) {
        return QJsonObject{{"bank_withdrawal",
                            QJsonObject{{"refund_from_id", 1}, {"pay_bill", true},
                                        {"transaction_date", QDate::currentDate().addDays(-daysAgo).toString("dd/MM/yyyy")},
                                        {"transaction_account_lines_attributes",
                                         QJsonArray{QJsonObject{{"expense_id", rent["id"]}, {"debit", amount}}}}}}};
    };
    const qint64 payables = onTheSheet("current_liabilities", "2-20100");
    const qint64 kasBefore = kas();
    // Three days ago is one day before the rent. The reason names both the expense and its date,
    // and Kas must not have moved.
    EXPECT_EQ(refused("POST", "v1/bank_withdrawals", withdrawal(3, 100000)),
              "A payment of " + rentNo + " cannot be dated before it (" + rent["transaction_date"].toString() + ")");
    EXPECT_EQ(kas(), kasBefore);
    send("POST", "v1/bank_withdrawals", withdrawal(0, 100000));
    // 250.000 - 100.000 = 150.000: the row stays in the picker with what is left, and the expense
    // is partly paid (4).
    EXPECT_EQ(picker("&person_id=206"), QStringList{rentNo + " Rp. 150.000,00"});
    EXPECT_EQ(onTheSheet("current_liabilities", "2-20100"), payables - 10000000);
    EXPECT_EQ(kas(), kasBefore - 10000000);
    EXPECT_EQ(get(QString("v1/expenses/%1").arg(rent["id"].toInteger())).value("expense")["transaction_status"]["id"].toInt(), 4);

    // Paid in full it leaves the picker, but for the withdrawal that paid it being edited.
    send("POST", "v1/bank_withdrawals", withdrawal(0, 150000));
    EXPECT_EQ(picker(), QStringList{courierNo + " Rp. 100.000,00"});
    // Naming the expense_id keeps a fully paid expense in the list at 0, so an edit of the
    // withdrawal can still show what it pays.
    EXPECT_EQ(picker(QString("&expense_id=%1").arg(rent["id"].toInteger())),
              (QStringList{courierNo + " Rp. 100.000,00", rentNo + " Rp. 0,00"}));
    const QJsonObject overview = get("v1/overview/expenses")["overview"].toObject();
    // The courier's 100.000 is all that is open now.
    EXPECT_EQ(cents(overview["open_expense"]["total"].toString()), 10000000);
}

TEST_F(SandboxJournalE2E, AReportAskedWithADateItCannotReadIsRefusedWithItsReason)
{
    // The call is qualified because the local of the same name hides the method, even within its
    // own initialiser.
    const QString today = SandboxJournalE2E::today();
    const QString tomorrow = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    const QString afterEnd = "Start date cannot be after the end date (31/05/2026)";
    // The unreadable dates cover a letter within the year, a day the month does not have,
    // year-first order and missing leading zeros. The others put the start after the end. An
    // absent end date counts as today for the balance sheet, so a start of tomorrow is refused
    // there, while the profit and loss accepts the same open end.
    const struct {
        QString path;
        QString reason;  // "" when it is read
    } cases[] = {
        {"v1/balance_sheet?end_date=31/12/2O26", "End date is not a valid date"},
        {"v1/profit_and_loss?start_date=01/01/2026&end_date=31/12/2O26", "End date is not a valid date"},
        {"v1/cash_flow?start_date=31/02/2026&end_date=31/03/2026", "Start date is not a valid date"},
        {"v1/sales_by_customers?start_date=01/01/2026&end_date=2026-12-31", "End date is not a valid date"},
        {"v2/cash_flow?start_date=1/1/2026", "Start date is not a valid date"},
        {"v1/profit_and_loss/export?export_type=pdf&end_date=31/12/2O26", "End date is not a valid date"},
        {"v1/balance_sheet?start_date=01/06/2026&end_date=31/05/2026", afterEnd},
        {"v1/balance_sheet?start_date=" + tomorrow, "Start date cannot be after the end date (" + today + ")"},
        {"v1/balance_sheet/export?export_type=csv&start_date=01/06/2026&end_date=31/05/2026", afterEnd},
        {"v1/profit_and_loss?start_date=01/06/2026&end_date=31/05/2026", afterEnd},
        {"v1/cash_flow?start_date=01/06/2026&end_date=31/05/2026", afterEnd},
        {"v2/cash_flow?start_date=01/06/2026&end_date=31/05/2026", afterEnd},
        {"v1/sales_by_customers?start_date=01/06/2026&end_date=31/05/2026", afterEnd},
        // What it reads: one day, an open end, and none.
        {"v1/balance_sheet?start_date=31/05/2026&end_date=31/05/2026", ""},
        {"v1/profit_and_loss?start_date=" + tomorrow, ""},
        {"v1/cash_flow?end_date=31/05/2026", ""},
        {"v1/sales_by_customers", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto res = client.Get(pathOf(c.path));
        // ASSERT, as the response is dereferenced below.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.reason.isEmpty() ? 200 : 422) << res->body.substr(0, 200);
        if (!c.reason.isEmpty())
            EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["errors"].toString(), c.reason);
    }
}

TEST_F(SandboxJournalE2E, AnEditThatNamesNoDateKeepsTheDocumentsDate)
{
    const QString earlier = QDate::currentDate().addDays(-9).toString("dd/MM/yyyy");
    QJsonObject body = sale({{1, 1, 65000}});
    body.insert("transaction_date", earlier);
    const qint64 id = send("POST", "v1/sales_invoices", {{"sales_invoice", body}})["sales_invoice"].toObject()["id"].toInteger();
    ASSERT_GT(id, 0);
    // Three ways for an edit to name no date: the member missing, null, and empty text.
    for (const QJsonValue& date : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null), QJsonValue("")}) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{date}).toJson(QJsonDocument::Compact).toStdString());
        QJsonObject edit = sale({{1, 2, 65000}});
        // sale() dates its body today, so the date must come out first; otherwise the missing case
        // would be an ordinary change of date.
        edit.remove("transaction_date");
        if (!date.isUndefined())
            edit.insert("transaction_date", date);
        const QJsonObject edited =
            send("PATCH", QString("v1/sales_invoices/%1").arg(id), {{"sales_invoice", edit}})["sales_invoice"].toObject();
        EXPECT_EQ(edited["transaction_date"].toString(), earlier);
        // The write's answer and the stored invoice are both checked, since either could show a
        // date the other does not.
        EXPECT_EQ(invoice(id)["transaction_date"].toString(), earlier);
    }
}

// A report asked with tags reads the documents that hold them, one without tags the sums the store
// keeps: over documents that all hold the tag, the two agree, whichever days a period starts and
// ends on (a month's 1st or 2nd, its 28th or its last, across a year's end).
TEST_F(SandboxJournalE2E, AReportAskedWithTagsAgreesWithTheSameReportWithoutThemOverTheDocumentsThatHoldThem)
{
    // Documents of a year that holds no other: Promo's (tag 1) sales, expenses and deposits on the
    // edges of its months.
    const int year = QDate::currentDate().year() + 3;
    const auto day = [](int y, int m, int d) { return QDate(y, m, d).toString("dd/MM/yyyy"); };
    int n = 0;
    for (const auto& [y, m, d] : {std::tuple{year - 1, 12, 1}, {year - 1, 12, 2}, {year - 1, 12, 28}, {year - 1, 12, 31},
                                  {year, 1, 1}, {year, 1, 2}, {year, 1, 28}, {year, 1, 31}, {year, 2, 1}, {year, 2, 28}}) {
        // The amounts run from 10.000 to 100.000, a different one for each day, so a day wrongly
        // taken in or left out changes the totals.
        const double amount = 10000.0 * ++n;
        QJsonObject invoice = sale({{1, 1, amount}}, {{"tag_ids", QJsonArray{1}}});
        invoice.insert("transaction_date", day(y, m, d));
        send("POST", "v1/sales_invoices", {{"sales_invoice", invoice}});
        send("POST", "v1/expenses",
             {{"expense", QJsonObject{{"person_id", 206}, {"refund_from_id", "1"}, {"transaction_date", day(y, m, d)},
                                      {"tag_ids", QJsonArray{1}},
                                      {"transaction_account_lines_attributes",
                                       QJsonArray{QJsonObject{{"account_id", 10}, {"debit", amount / 4}}}}}}});
        send("POST", "v1/bank_deposits",
             {{"bank_deposit", QJsonObject{{"deposit_to_id", 104}, {"transaction_date", day(y, m, d)}, {"tag_ids", QJsonArray{1}},
                                           {"transaction_account_lines_attributes",
                                            QJsonArray{QJsonObject{{"account_id", 6}, {"credit", amount / 2}}}}}}});
    }
    // The first period, 2 December to 28 January, takes the second to the seventh day: sales of
    // 20.000 up to 70.000, together 270.000. It leaves out 1 December and 31 January, which lie
    // just outside.
    const std::pair<QDate, QDate> periods[] = {
        {QDate(year - 1, 12, 2), QDate(year, 1, 28)}, {QDate(year - 1, 12, 1), QDate(year, 1, 31)},
        {QDate(year, 1, 2), QDate(year, 2, 28)},      {QDate(year - 1, 12, 28), QDate(year, 1, 2)},
        {QDate(year, 1, 1), QDate(year, 1, 28)},      {QDate(year - 1, 12, 31), QDate(year, 2, 1)},
    };
    for (const auto& [start, end] : periods) {
        const QString period = "start_date=" + start.toString("dd/MM/yyyy") + "&end_date=" + end.toString("dd/MM/yyyy");
        SCOPED_TRACE(period.toStdString());
        for (const char* report : {"profit_and_loss", "cash_flow"}) {
            SCOPED_TRACE(report);
            const QJsonObject plain = get(QString("v1/%1?%2").arg(report, period));
            const QJsonObject tagged = get(QString("v1/%1?%2&tag_ids=1").arg(report, period));
            // Two empty answers would be equal, so the comparison counts for something only when
            // there is a report.
            ASSERT_FALSE(plain.isEmpty());
            // Compares the whole answers, not just the totals, so rows, headers and texts have to
            // match as well.
            EXPECT_EQ(tagged, plain);
        }
        const QJsonObject plain = get("v2/cash_flow?" + period);
        EXPECT_EQ(get("v2/cash_flow?" + period + "&tag_ids=1"), plain);
    }
    // The tags are read: another tag's report of the same period holds none of them.
    const QString first = "v1/profit_and_loss?start_date=" + day(year - 1, 12, 2) + "&end_date=" + day(year, 1, 28);
    const auto netIncome = [this](const QString& path) {
        const QJsonObject report = get(path)["profit_and_loss"].toObject();
        return cents(report["header"]["net_income"][0]["balance"].toString());
    };
    EXPECT_NE(netIncome(first + "&tag_ids=1"), 0);
    // If the tags were ignored, both reports would be equal above and yet prove nothing. Tag 2 is
    // on none of these documents, so its net income must be 0 where tag 1's is not.
    EXPECT_EQ(netIncome(first + "&tag_ids=2"), 0);
}

// Writes that arrive at once: the stand-in checks and stores each against the books as the writes
// before it left them, so that its rules hold as they hold for writes sent one after another.
#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

using testsupport::SandboxProcess;

namespace {

constexpr int kWriters = 32;

std::string pathOf(const QString& path)
{
    return ("/" + Helper::getBaseCore() + path).toStdString();
}

QJsonObject jsonOf(const httplib::Result& res)
{
    return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
}

struct Answer {
    int status = 0;
    QJsonObject body;
};

// Sends one request per writer (`send(client, i)` for writer i), all released at once: each writer
// has its connection open before the barrier lets them go.
std::vector<Answer> atOnce(const SandboxProcess& sandbox, const QString& token,
                           const std::function<httplib::Result(httplib::Client&, int)>& send)
{
    std::vector<Answer> answers(kWriters);
    std::latch ready(kWriters);
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", sandbox.port());
            client.set_keep_alive(true);
            client.set_read_timeout(60);
            client.set_bearer_token_auth(token.toStdString());
            client.Get(pathOf("v1/taxes"));  // opens the connection
            ready.arrive_and_wait();
            const httplib::Result res = send(client, i);
            answers[size_t(i)] = Answer{res ? res->status : 0, jsonOf(res)};
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    return answers;
}

httplib::Result post(httplib::Client& client, const QString& list, const QString& key, const QJsonObject& record)
{
    return client.Post(pathOf(list), QJsonDocument(QJsonObject{{key, record}}).toJson(QJsonDocument::Compact).toStdString(),
                       "application/json");
}

// A sales invoice of one line of Rp 20.000 for the seeded customer 201.
QJsonObject invoice(const QString& token = QString())
{
    QJsonObject body{{"person_id", 201},
                     {"transaction_lines_attributes",
                      QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"rate", 20000}}}}};
    if (!token.isEmpty())
        body.insert("token", token);
    return body;
}

QJsonObject payment(qint64 invoiceID, double amount)
{
    return QJsonObject{{"person_id", 201},
                       {"deposit_to_id", 1},
                       {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", invoiceID}, {"amount", amount}}}}};
}

class SandboxRaceE2E : public ::testing::Test {
protected:
    QJsonObject get(const QString& path)
    {
        httplib::Client client("127.0.0.1", sandbox.port());
        client.set_bearer_token_auth(token.toStdString());
        const auto res = client.Get(pathOf(path));
        return res && res->status == 200 ? jsonOf(res) : QJsonObject();
    }

    // A new invoice of Rp 20.000, stored.
    QJsonObject storedInvoice()
    {
        httplib::Client client("127.0.0.1", sandbox.port());
        client.set_bearer_token_auth(token.toStdString());
        const auto res = post(client, "v1/sales_invoices", "sales_invoice", invoice());
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : std::string());
        const QJsonObject stored = jsonOf(res)["sales_invoice"].toObject();
        EXPECT_EQ(stored["remaining"].toDouble(), 20000) << QJsonDocument(stored).toJson().toStdString();
        return stored;
    }

    // The receive payments stored against `invoiceID`.
    int paymentsOf(qint64 invoiceID)
    {
        int count = 0;
        const QJsonArray payments = get("v1/receive_payments?page_size=1000")["receive_payments"].toArray();
        for (const QJsonValue& value : payments) {
            for (const QJsonValue& record : value["records"].toArray())
                count += record["transaction_id"].toInteger() == invoiceID;
        }
        return count;
    }

    const SandboxProcess sandbox;
    const QString token = sandbox.signIn();
};

}  // namespace

TEST_F(SandboxRaceE2E, CreatesAtOnceGetANumberEachAndARetriedCreateMakesOneDocument)
{
    // Each create its own number.
    const std::vector<Answer> created = atOnce(sandbox, token, [](httplib::Client& client, int i) {
        return post(client, "v1/sales_invoices", "sales_invoice", invoice(QStringLiteral("race-%1").arg(i)));
    });
    QSet<QString> numbers;
    for (const Answer& answer : created) {
        ASSERT_EQ(answer.status, 201) << QJsonDocument(answer.body).toJson().toStdString();
        numbers.insert(answer.body["sales_invoice"]["transaction_no"].toString());
    }
    EXPECT_EQ(numbers.size(), kWriters) << "a number was given twice";

    // One create sent again and again with its token (an answer lost each time): one document.
    const std::vector<Answer> retried = atOnce(sandbox, token, [](httplib::Client& client, int) {
        return post(client, "v1/sales_invoices", "sales_invoice", invoice(QStringLiteral("one-save")));
    });
    QSet<qint64> ids;
    for (const Answer& answer : retried) {
        ASSERT_EQ(answer.status, 201);
        ids.insert(answer.body["sales_invoice"]["id"].toInteger());
    }
    EXPECT_EQ(ids.size(), 1);
    int withToken = 0;
    for (const QJsonValue& value : get("v1/sales_invoices?page_size=1000")["sales_invoices"].toArray())
        withToken += value["token"].toString() == QLatin1String("one-save");
    EXPECT_EQ(withToken, 1);
}

TEST_F(SandboxRaceE2E, PaymentsAtOnceNeverPayMoreThanTheInvoiceAsks)
{
    const QJsonObject stored = storedInvoice();
    const qint64 id = stored["id"].toInteger();
    // 32 payments of a quarter each: four are taken, the rest find nothing left to pay.
    const std::vector<Answer> answers = atOnce(sandbox, token, [id](httplib::Client& client, int) {
        return post(client, "v1/receive_payments", "receive_payment", payment(id, 5000));
    });
    int taken = 0;
    for (const Answer& answer : answers) {
        EXPECT_TRUE(answer.status == 201 || answer.status == 422) << answer.status;
        taken += answer.status == 201;
    }
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(paymentsOf(id), 4);
    EXPECT_EQ(get(QStringLiteral("v1/sales_invoices/%1").arg(id))["sales_invoice"].toObject()["remaining"].toDouble(), 0);
}

TEST_F(SandboxRaceE2E, ADeleteAtOnceWithPaymentsGoesOnlyWhenNoneWasTaken)
{
    const qint64 id = storedInvoice()["id"].toInteger();
    // Half pay a little of the invoice, half delete it.
    const std::vector<Answer> answers = atOnce(sandbox, token, [id](httplib::Client& client, int i) {
        if (i % 2 == 0)
            return post(client, "v1/receive_payments", "receive_payment", payment(id, 100));
        return client.Delete(pathOf(QStringLiteral("v1/sales_invoices/%1").arg(id)));
    });
    int paid = 0;
    int deleted = 0;
    for (int i = 0; i < kWriters; ++i) {
        const int status = answers[size_t(i)].status;
        EXPECT_TRUE(status == (i % 2 == 0 ? 201 : 200) || status == 422 || status == 404) << i << ": " << status;
        (i % 2 == 0 ? paid : deleted) += status == 201 || status == 200;
    }
    const bool stillThere = !get(QStringLiteral("v1/sales_invoices/%1").arg(id)).isEmpty();
    EXPECT_EQ(paymentsOf(id), paid);
    if (deleted > 0) {
        // Deleted once, before any payment was taken; every later payment found no invoice.
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(stillThere);
    } else {
        EXPECT_GT(paid, 0);
        EXPECT_TRUE(stillThere);
    }
}

// The journal the store keeps beside the documents: what a period's readers answer from the month
// sums (the cash flow's among them) and the postings kept as numbers is what the stored documents'
// own postings add up to, through saves, edits (to another day or month) and deletions.
#include "catalogue_seed.h"
#include "demo_store.h"
#include "journal_store.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

QJsonObject ref(qint64 id)
{
    return QJsonObject{{"id", id}};
}

// The stored documents' entries dated from `start` to `end` (each end open when invalid), by day
// and then by id, each read from the document itself.
QList<books::Entry> entriesOfDocuments(const DemoStore& store, const QDate& start, const QDate& end)
{
    QList<books::Entry> entries;
    for (const QJsonValue& value : store.all("documents")) {
        const books::Entry entry = books::entryOf(value.toObject());
        if (entry.date.isValid() && (!start.isValid() || entry.date >= start) && (!end.isValid() || entry.date <= end))
            entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(), [](const books::Entry& a, const books::Entry& b) {
        return std::pair(a.date, a.document) < std::pair(b.date, b.document);
    });
    return entries;
}

// Each account's sum, without the accounts that sum to nothing.
QMap<qint64, qint64> nonZero(const books::AccountTotals& totals)
{
    QMap<qint64, qint64> kept;
    for (auto it = totals.begin(); it != totals.end(); ++it) {
        if (it.value() != 0)
            kept.insert(it.key(), it.value());
    }
    return kept;
}

using PostingRow = std::tuple<qint64, qint64, int, int>;
QList<PostingRow> rowsOf(const QList<books::Posting>& postings)
{
    QList<PostingRow> rows;
    for (const books::Posting& p : postings)
        rows.append({p.account, p.cents, p.group, int(p.part)});
    return rows;
}

class StoredJournal : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalogue::seedCatalogue(store);
        journal::rebuild(store);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // A day from the middle of November 2023 to the end of April 2024, across the year's end; one
    // in four at a month's edge (its 1st, its 2nd, its 28th or its last day), where a period's
    // whole months and its days meet.
    QString date()
    {
        if (pick(0, 3) == 0) {
            const QDate month = QDate(2023, 12, 1).addMonths(pick(0, 4));
            const int days[] = {1, 2, 28, month.daysInMonth()};
            return QDate(month.year(), month.month(), days[pick(0, 3)]).toString("dd/MM/yyyy");
        }
        return QDate(2023, 11, 15).addDays(pick(0, 167)).toString("dd/MM/yyyy");
    }

    // A new document (or `id` again): a sale of a service, an expense paid from cash or a deposit
    // into the bank, or a payment of a stored sale.
    QJsonObject document(qint64 id)
    {
        const QJsonArray stored = store.all("documents");
        const int kind = pick(0, stored.isEmpty() ? 2 : 3);
        const double amount = pick(1, 400) * 500.0;
        QJsonObject d{{"id", id}, {"transaction_no", QString("D/%1").arg(id)}, {"transaction_date", date()}};
        if (kind == 0) {
            d.insert("_type", books::kSalesInvoice);
            d.insert("person", ref(201));
            d.insert("transaction_lines_attributes",
                     QJsonArray{QJsonObject{{"product", ref(7 + pick(0, 1))}, {"quantity", pick(1, 4)}, {"rate", amount},
                                            {"amount", amount * 1}, {"discount", 0}, {"line_tax", QJsonObject()}}});
        } else if (kind == 1) {
            d.insert("_type", books::kExpense);
            d.insert("person", ref(206));
            d.insert("pay_from", ref(1));
            d.insert("transaction_account_lines_attributes",
                     QJsonArray{QJsonObject{{"account", ref(10)}, {"debit", amount}, {"credit", 0}, {"line_tax", QJsonObject()}}});
        } else if (kind == 2) {
            d.insert("_type", books::kBankDeposit);
            d.insert("deposit_to", ref(2));
            d.insert("transaction_account_lines_attributes",
                     QJsonArray{QJsonObject{{"account", ref(7)}, {"debit", amount}, {"credit", 0}, {"line_tax", QJsonObject()}}});
        } else {
            d.insert("_type", books::kReceivePayment);
            d.insert("person", ref(201));
            d.insert("deposit_to", ref(1 + pick(0, 1)));
            const QJsonObject paid = stored.at(pick(0, int(stored.size()) - 1)).toObject();
            d.insert("records", QJsonArray{QJsonObject{{"transaction_id", paid["id"]}, {"amount", amount / 100}}});
        }
        books::writeTotals(d, books::totalsOf(d));
        return d;
    }

    void expectReadersAnswerTheDocuments(const std::string& where)
    {
        SCOPED_TRACE(where);
        // Whole months, a part of one, parts of two, open ends, and a period that ends before it
        // starts; one that starts on a month's 2nd or ends on a 28th that is not its last day, and
        // ones across the year's end.
        const QDate none;
        const std::pair<QDate, QDate> periods[] = {
            {none, none},
            {QDate(2024, 1, 1), QDate(2024, 3, 31)},
            {QDate(2024, 1, 15), QDate(2024, 2, 10)},
            {QDate(2024, 2, 3), QDate(2024, 2, 20)},
            {QDate(2024, 2, 1), QDate(2024, 2, 20)},
            {QDate(2024, 2, 10), QDate(2024, 2, 29)},
            {QDate(2024, 1, 31), QDate(2024, 4, 1)},
            {none, QDate(2024, 3, 14)},
            {QDate(2024, 3, 16), none},
            {none, QDate(2024, 4, 30)},
            {QDate(2024, 4, 1), QDate(2024, 3, 31)},
            {QDate(2024, 3, 2), QDate(2024, 3, 31)},
            {QDate(2024, 1, 2), QDate(2024, 2, 28)},
            {QDate(2024, 3, 1), QDate(2024, 3, 28)},
            {QDate(2023, 12, 2), QDate(2024, 1, 28)},
            {QDate(2023, 12, 1), QDate(2024, 1, 31)},
            {QDate(2023, 11, 20), QDate(2024, 2, 10)},
            {QDate(2023, 12, 31), QDate(2024, 1, 1)},
            {none, QDate(2023, 12, 31)},
            {QDate(2024, 1, 1), none},
        };
        for (const auto& [start, end] : periods) {
            SCOPED_TRACE(start.toString("dd/MM/yyyy").toStdString() + " - " + end.toString("dd/MM/yyyy").toStdString());
            const QList<books::Entry> expected = entriesOfDocuments(store, start, end);
            books::AccountTotals sums;
            for (const books::Entry& entry : expected)
                books::addTo(sums, entry.postings);
            EXPECT_EQ(nonZero(journal::totalsBetween(store, start, end)), nonZero(sums));
            if (!start.isValid())
                EXPECT_EQ(nonZero(journal::totalsUntil(store, end)), nonZero(sums));
            // The cash flow of the cash moves kept by month, as the documents' own postings give it.
            const books::Chart chart = journal::chartOf(store);
            const books::CashFlow flow = journal::cashFlowBetween(store, start, end, 10.0, chart);
            const books::CashFlow flowExpected = books::cashFlowOf(expected, 10.0, chart);
            EXPECT_EQ(flow.movement, flowExpected.movement);
            EXPECT_EQ(flow.opening, 10.0);
            EXPECT_TRUE(flow.byAccount == flowExpected.byAccount);
            // A reader that keeps some documents (a report asked with tags) reads those in place.
            const auto sales = [](const packed::Value& d) { return d["_type"].toInteger() == books::kSalesInvoice; };
            QList<qint64> kept, keptExpected;
            for (const books::Entry& entry : journal::entriesDated(store, start, end, sales))
                kept.append(entry.document);
            for (const books::Entry& entry : expected) {
                if (entry.type == books::kSalesInvoice)
                    keptExpected.append(entry.document);
            }
            EXPECT_EQ(kept, keptExpected);
            const QList<books::Entry> entries = journal::entriesDated(store, start, end);
            QList<qint64> dated;
            for (const QJsonObject& d : journal::documentsDated(store, start, end))
                dated.append(d["id"].toInteger());
            ASSERT_EQ(entries.size(), expected.size());
            ASSERT_EQ(dated.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(entries[i].document, expected[i].document);
                EXPECT_EQ(dated[i], expected[i].document);
                EXPECT_EQ(entries[i].type, expected[i].type);
                EXPECT_EQ(entries[i].date, expected[i].date);
                EXPECT_EQ(rowsOf(entries[i].postings), rowsOf(expected[i].postings)) << "document " << expected[i].document;
            }
        }
    }

    DemoStore store;
    std::mt19937 random{2024};
};

}  // namespace

TEST_F(StoredJournal, APeriodsReadersAnswerWhatItsDocumentsPostThroughSavesEditsAndDeletions)
{
    QList<qint64> ids;
    for (int job = 0; job < 160; ++job) {
        const int what = pick(0, 9);
        if (what >= 8 && !ids.isEmpty()) {
            const qint64 id = ids.takeAt(pick(0, int(ids.size()) - 1));
            journal::remove(store, *store.find("documents", id));
        } else if (what >= 6 && !ids.isEmpty()) {
            // An edit: another day, perhaps of another month, and other figures.
            const qint64 id = ids.at(pick(0, int(ids.size()) - 1));
            journal::save(store, document(id), store.find("documents", id));
        } else {
            const qint64 id = 9000 + job;
            journal::save(store, document(id), std::nullopt);
            ids.append(id);
        }
        if (job % 8 == 7)
            expectReadersAnswerTheDocuments("job " + std::to_string(job));
        if (::testing::Test::HasFailure())
            return;
    }
}

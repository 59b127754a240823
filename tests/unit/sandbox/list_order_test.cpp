// The stand-in service's document lists: newest first by date, then number, then id; a page is
// that order's slice.
#include "list_order.h"

#include <gtest/gtest.h>

namespace {

// Just the three fields the order depends on; the search test adds its own to these.
QJsonObject document(qint64 id, const QString& number, const QString& date)
{
    return QJsonObject{{"id", id}, {"transaction_no", number}, {"transaction_date", date}};
}

QList<qint64> idsOf(const QList<QJsonObject>& documents)
{
    QList<qint64> ids;
    for (const QJsonObject& d : documents)
        ids << d["id"].toInteger();
    return ids;
}

}  // namespace

TEST(ListOrder, DatesAreReadAsDayMonthYearAndAnythingElseIsNoDate)
{
    // The key is year * 10000 + month * 100 + day, so 27/12/2026 gives 20260000 + 1200 + 27 =
    // 20261227 and comparing keys compares dates.
    EXPECT_EQ(listorder::dateKey("27/12/2026"), 20261227);
    // Compared as text, "31/12/2025" would come after "01/01/2026"; the key has to put the year
    // first.
    EXPECT_LT(listorder::dateKey("31/12/2025"), listorder::dateKey("01/01/2026"));
    // The whole text must fit the pattern: a two-digit year, other separators or one trailing
    // space already make it no date. Zero is below the key of a real date, which puts such
    // documents last in a newest-first list.
    for (const char* none : {"", "2026-12-27", "27/12/26", "aa/bb/cccc", "27.12.2026", "27/12/2026 "})
        EXPECT_EQ(listorder::dateKey(QString::fromLatin1(none)), 0) << none;
}

TEST(ListOrder, NewestFirstByDateThenNumberThenIdAndEveryPageIsItsSlice)
{
    // Ids in the order of creation: a sale of today stored before older ones, numbers past 9.
    const QList<QJsonObject> documents{
        document(1, "INV/00032", "27/12/2026"), document(2, "INV/00009", "05/01/2024"),
        document(3, "INV/00010", "05/01/2024"), document(4, "INV/00031", "20/12/2026"),
        document(5, "INV/00010", "05/01/2024"), document(6, "", "no date"),
        document(7, "INV/00033", "01/01/2027"),
    };
    // 7, 1 and 4 follow from their dates. 2, 3 and 5 share 05/01/2024, so INV/00010 goes before
    // INV/00009, and of the two with INV/00010 the higher id, 5, goes first. 6 has no date and
    // ends the list.
    const QList<qint64> newest{7, 1, 4, 5, 3, 2, 6};
    EXPECT_EQ(idsOf(listorder::newestFirst(documents)), newest);
    for (int perPage : {1, 2, 3, 10}) {
        // Pages run past the end on purpose. With 3 to a page, page 3 is mid(6, 3), which holds
        // only id 6, and page 4 starts at 9, beyond the seven documents, so it must be empty.
        for (int page = 1; page <= 8; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page << " of " << perPage);
            EXPECT_EQ(idsOf(listorder::newestFirstPage(documents, page, perPage)), newest.mid((page - 1) * perPage, perPage));
            // The same page chosen from the documents read in place.
            std::vector<listorder::Entry> entries;
            for (const QJsonObject& d : documents) {
                // These bytes live for one turn of the loop while the entries are used after it,
                // so an Entry must not depend on the packed document it was read from.
                const QByteArray bytes = packed::pack(d);
                entries.push_back(listorder::entryOf(packed::Value::of(bytes)));
            }
            const std::vector<qint64> ids = listorder::newestFirstPageIds(entries, page, perPage);
            EXPECT_EQ(QList<qint64>(ids.begin(), ids.end()), newest.mid((page - 1) * perPage, perPage));
        }
    }
}

TEST(ListOrder, ASearchAnswersWhatComparingEachDocumentWithoutRegardToCaseAnswers)
{
    DemoStore store;
    store.keepDigests(
        "documents",
        [](const QJsonObject& d) {
            const listorder::Entry entry = listorder::entryOf(d);
            // The status sits at index 1, where the keep filter below reads it as keys[1]; the two
            // must change together.
            return DemoStore::Keys{1, d["status"].toInteger(), entry.date, entry.number, 0};
        },
        listorder::searchText);
    const QStringList names{"Toko Maju Jaya", "CV Sumber ÄPFEL", "Café Ελλάς", "STRASSE Bäckerei", "PT Budi"};
    QList<QJsonObject> documents;
    // The cycles of 13 numbers, 9 dates, 5 names, 3 tag choices and 2 statuses mix the fields.
    // Documents nine apart share a date but not a number, so within a date the number decides.
    for (qint64 i = 0; i < 40; ++i) {
        QJsonObject d = document(100 + i, QString("INV/%1").arg(i % 13, 5, 10, QChar('0')),
                                 QString("%1/12/2026").arg(1 + i % 9, 2, 10, QChar('0')));
        d.insert("person", QJsonObject{{"display_name", names[i % names.size()]}});
        d.insert("tags_string", i % 3 ? QString("Grosir, Promo") : QString());
        d.insert("status", i % 2 ? 1 : 3);
        // What insert returns is kept, so the expected pages are worked out from the documents as
        // the store answers them.
        documents << store.insert("documents", d);
    }
    // The empty keyword matches every document. "ελλάσ" ends in the ordinary sigma while the name
    // ends in the final one, and folding case makes them equal. "Jaya INV" finds nothing, because
    // the number stands before the name in the searched text.
    for (const char* keyword : {"", "inv/0000", "INV/00012", "maju", "äpfel", "ÄpFeL", "ελλάσ", "ΕΛΛΆΣ", "strasse",
                                "BÄCK", "promo", "grosir, PROMO", " Budi", "Jaya INV", "nothing"}) {
        SCOPED_TRACE(keyword);
        const QString needle = QString::fromUtf8(keyword);
        for (const int status : {0, 1}) {
            QList<QJsonObject> matching;
            for (const QJsonObject& d : documents) {
                // The plain comparison that the store's search must agree with: number, name and
                // tags in this order with one space between, so a keyword with a space in it can
                // match across two fields.
                const QString haystack = d["transaction_no"].toString() + " " + d["person"]["display_name"].toString() +
                                         " " + d["tags_string"].toString();
                if (haystack.contains(needle, Qt::CaseInsensitive) && (status == 0 || d["status"].toInteger() == status))
                    matching << d;
            }
            // Status 0 stands for no filter; 1 keeps the documents with an odd i.
            const auto keep = [status](const DemoStore::Digest& d) { return status == 0 || d.keys[1] == status; };
            for (const int page : {1, 2, 5}) {
                const listorder::IdPage found =
                    listorder::searchPage(store, "documents", 1, listorder::searchNeedle(needle), keep, page, 3);
                // The total counts all matches, not just the ones on this page, and stays the same
                // on a page past the end.
                EXPECT_EQ(found.total, matching.size());
                const QList<qint64> expected = idsOf(listorder::newestFirstPage(matching, page, 3));
                EXPECT_EQ(QList<qint64>(found.ids.begin(), found.ids.end()), expected) << "page " << page;
            }
        }
    }
}

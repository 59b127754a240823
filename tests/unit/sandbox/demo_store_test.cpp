// The stand-in service's store: each company its own books, the service's collections shared.
#include "demo_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Reads the collection as the store's current company sees it, so the same call gives other names
// inside a CompanyScope. The names keep the store's order, which the tests compare as well.
QStringList namesIn(const DemoStore& store, const QString& collection)
{
    QStringList names;
    for (const QJsonValue& object : store.all(collection))
        names << object["name"].toString();
    return names;
}

}  // namespace

// The current company is a state of the store: the calls that follow go to its books until a scope
// changes it. Documents belong to the company, users to the whole service.
TEST(DemoStoreCompanies, EachCompanyReachesItsOwnBooksAndTheServiceCollectionsAreShared)
{
    DemoStore store;
    store.insert("documents", QJsonObject{{"id", 1}, {"name", "before the home is named"}});
    // What was stored before this call becomes the home company's: the first document must be
    // found beside "home" further down.
    store.setHomeCompany(11);
    store.insert("documents", QJsonObject{{"name", "home"}});
    store.insert("users", QJsonObject{{"id", 501}, {"name", "owner"}});
    {
        // The scope switches the store to company 12 until the end of the block. It has to be a
        // named variable, since an unnamed one would end at once and the calls below would reach
        // the home books.
        const DemoStore::CompanyScope scope(store, 12);
        EXPECT_EQ(store.company(), 12);
        EXPECT_TRUE(store.all("documents").isEmpty());
        EXPECT_FALSE(store.find("documents", 1));
        EXPECT_EQ(namesIn(store, "users"), QStringList{"owner"});
        // No id is given, so the store picks one and returns the object with it.
        const QJsonObject own = store.insert("documents", QJsonObject{{"name", "second"}});
        // Fresh ids stay unique across companies; counters are the company's own.
        EXPECT_GT(own["id"].toInteger(), 1001);
        // The first number taken is the start asked for, 100. The home company gets 100 from the
        // same counter further down, which shows that this call did not move it.
        EXPECT_EQ(store.takeNumber("lines", 100, 10), 100);
        {
            // Company 0 stands for the home company. When this inner scope ends, the store must go
            // back to company 12, the one before it, and not to the home company.
            const DemoStore::CompanyScope home(store, 0);
            EXPECT_EQ(namesIn(store, "documents"), (QStringList{"before the home is named", "home"}));
        }
        EXPECT_EQ(namesIn(store, "documents"), QStringList{"second"});
    }
    EXPECT_EQ(store.company(), 11);
    EXPECT_EQ(store.takeNumber("lines", 100, 10), 100);
    // The home company can be named by its own id as well; it reaches the same books as 0 did
    // above.
    const DemoStore::CompanyScope home(store, 11);
    EXPECT_EQ(namesIn(store, "documents"), (QStringList{"before the home is named", "home"}));
}

// Two different copies are kept here: the new books, with which an unknown company starts, and the
// seed, to which all companies return. The order of the calls decides what each of them holds.
TEST(DemoStoreCompanies, ANewCompanyStartsWithTheKeptBooksAndAResetRestoresEveryCompany)
{
    DemoStore store;
    store.setHomeCompany(11);
    store.insert("accounts", QJsonObject{{"id", 1}, {"name", "Kas"}});
    store.insert("documents", QJsonObject{{"id", 7}, {"name", "home sale"}});
    {
        const DemoStore::CompanyScope second(store, 12);
        // A name that no collection has is passed over, and the accounts are copied all the same.
        store.copyFromHome({"accounts", "no such collection"});
        // Keeps company 12's books as they are now, with the accounts and no documents. The sale
        // below is inserted afterwards, so it must not turn up in a new company.
        store.keepAsNewBooks();
        store.insert("documents", QJsonObject{{"id", 8}, {"name", "second sale"}});
    }
    // Called outside the scope, yet it has to cover company 12 as well: "second sale" is expected
    // back after the reset.
    store.keepAsSeed();
    {
        // Company 40 has not been used before. Entering it is enough to give it the kept new
        // books; no call creates it.
        const DemoStore::CompanyScope signedUp(store, 40);
        EXPECT_EQ(namesIn(store, "accounts"), QStringList{"Kas"});
        EXPECT_TRUE(store.all("documents").isEmpty());
        store.insert("documents", QJsonObject{{"name", "new company's sale"}});
    }
    {
        const DemoStore::CompanyScope second(store, 12);
        store.remove("documents", 8);
        store.update("accounts", 1, QJsonObject{{"name", "Kas Besar"}});
    }
    store.remove("documents", 7);

    // By now all three companies differ from the seed: the home sale and the second sale are gone,
    // an account has a new name, and company 40 has a sale of its own.
    store.resetToSeed();
    EXPECT_EQ(namesIn(store, "documents"), QStringList{"home sale"});
    const DemoStore::CompanyScope second(store, 12);
    EXPECT_EQ(namesIn(store, "documents"), QStringList{"second sale"});
    EXPECT_EQ(namesIn(store, "accounts"), QStringList{"Kas"});
    // Company 40 came after the seed was kept, so there is nothing of it to restore. It starts
    // again from the new books, without the sale it had.
    const DemoStore::CompanyScope signedUp(store, 40);
    EXPECT_TRUE(store.all("documents").isEmpty());
}

// A digest is a short row of numbers kept beside an object. It must follow inserts, updates,
// removals, copies and resets, or a reader of the digests would see other figures than the objects
// hold.
TEST(DemoStoreCompanies, DigestsFollowEveryChangeOfTheirCompanysObjects)
{
    DemoStore store;
    store.setHomeCompany(11);
    store.insert("documents", QJsonObject{{"id", 1}, {"total", 10}});
    // Puts the total in the first of the five keys and 0 in the rest, so the test can read it back
    // as keys[0].
    const auto digest = [](const QJsonObject& object) { return DemoStore::Keys{object["total"].toInteger(), 0, 0, 0, 0}; };
    // Object 1 is already stored at this point; its digest has to be made now and not at its next
    // change.
    store.keepDigests("documents", digest);
    const auto totals = [&store] {
        QList<std::pair<qint64, qint64>> list;
        store.visitDigests("documents", [&list](const DemoStore::Digest& d) { list.append({d.id, d.keys[0]}); });
        // Sorted by id, so the comparisons do not depend on the order in which the digests are
        // visited.
        std::sort(list.begin(), list.end());
        return list;
    };
    using Totals = QList<std::pair<qint64, qint64>>;
    EXPECT_EQ(totals(), (Totals{{1, 10}}));
    store.insert("documents", QJsonObject{{"id", 2}, {"total", 20}});
    store.update("documents", 1, QJsonObject{{"total", 15}});
    EXPECT_EQ(totals(), (Totals{{1, 15}, {2, 20}}));
    // The seed holds totals 15 and 20. Object 3 comes later, and object 2 is removed later, so the
    // reset at the end has to undo both.
    store.keepAsSeed();
    store.insert("documents", QJsonObject{{"id", 3}, {"total", 30}});
    store.remove("documents", 2);
    store.update("documents", 3, QJsonObject{{"total", 35}});
    EXPECT_EQ(totals(), (Totals{{1, 15}, {3, 35}}));
    store.remove("documents", 3);
    // Removing an object that is already gone must leave the other digests alone; object 1's is
    // expected to be still there.
    store.remove("documents", 3);
    EXPECT_EQ(totals(), (Totals{{1, 15}}));
    {
        const DemoStore::CompanyScope second(store, 12);
        EXPECT_TRUE(totals().isEmpty());
        // The copy takes the home books as they are now, with object 1 alone, and not as the seed
        // has them. The digest function was given once, in the home company, and serves here too.
        store.copyFromHome({"documents"});
        EXPECT_EQ(totals(), (Totals{{1, 15}}));
    }
    store.resetToSeed();
    EXPECT_EQ(totals(), (Totals{{1, 15}, {2, 20}}));
}

// Covers three kinds of index: sets of ids under a key, sums under a key, and rows in the order of
// their place. The test itself fills them; no documents are involved.
TEST(DemoStoreCompanies, IndexesBelongToTheirCompanysBooksAndComeBackWithTheSeed)
{
    DemoStore store;
    store.setHomeCompany(11);
    // Added as 30 and then 10, yet read back as 10, 30: a set gives its ids in rising order
    // whatever the order of adding.
    store.addToSet("by_month", 5, 30);
    store.addToSet("by_month", 5, 10);
    store.addToSet("by_month", 7, 20);
    // The last argument is the sign with which the figures are added. A later call with -1 takes
    // the same figures out again.
    store.addToSums("totals", 5, {{1, 100}, {2, -100}}, 1);
    store.addToSums("totals", 7, {{1, 50}, {3, -50}}, 1);
    // Rows are put in out of order on purpose. Places compare number by number from the left, so
    // {10, 7, 1} comes first, then {20, 3, 0}, then {20, 5, 0}, which gives the rows 1, 3, 2.
    store.putRow("moves", 1, {20, 5, 0}, {2});
    store.putRow("moves", 1, {10, 7, 1}, {1});
    store.putRow("moves", 1, {20, 3, 0}, {3});
    store.keepAsSeed();
    // Rows come in the order of their place, from the first at or after the one asked for.
    const auto rowsFrom = [&store](const DemoStore::Place& from) {
        std::vector<double> firsts;
        store.visitRows("moves", 1, from, [&firsts](const DemoStore::Place&, const DemoStore::Row& row) {
            firsts.push_back(row[0]);
            // True asks for the next row, so the walk goes on to the last one.
            return true;
        });
        return firsts;
    };
    EXPECT_EQ(rowsFrom({0, 0, 0}), (std::vector<double>{1, 3, 2}));
    EXPECT_EQ(rowsFrom({20, 4, 0}), (std::vector<double>{2}));
    // Strictly before: the row at {20, 3, 0} itself does not count, and the answer is the one at
    // {10, 7, 1}. Before the first place there is no row, and the result is empty.
    EXPECT_EQ(store.rowBefore("moves", 1, {20, 3, 0})->second[0], 1);
    EXPECT_FALSE(store.rowBefore("moves", 1, {10, 7, 1}));
    store.removeRow("moves", 1, {20, 3, 0});
    EXPECT_EQ(rowsFrom({0, 0, 0}), (std::vector<double>{1, 2}));

    EXPECT_EQ(store.setOf("by_month", 5), (std::vector<qint64>{10, 30}));
    // Both ends belong to the range. The result goes key by key, so 20 from key 7 follows 30 from
    // key 5; it is not sorted as a whole.
    EXPECT_EQ(store.setsBetween("by_month", 4, 7), (std::vector<qint64>{10, 30, 20}));
    EXPECT_EQ(store.setsBetween("by_month", 6, 6), std::vector<qint64>());
    EXPECT_EQ(store.sumsUntil("totals", 6), (DemoStore::Sums{{1, 100}, {2, -100}}));
    // Sums are added up over all keys up to and including the one given: 100 from key 5 and 50
    // from key 7 make 150 for entry 1.
    EXPECT_EQ(store.sumsUntil("totals", 7), (DemoStore::Sums{{1, 150}, {2, -100}, {3, -50}}));

    store.removeFromSet("by_month", 5, 10);
    // Nothing is stored under key 9; taking an id out of it must do nothing.
    store.removeFromSet("by_month", 9, 10);
    store.addToSums("totals", 5, {{1, 100}, {2, -100}}, -1);
    EXPECT_EQ(store.setOf("by_month", 5), (std::vector<qint64>{30}));
    // Figures taken back leave entries of 0 and do not disappear, so a reader has to expect zeros.
    EXPECT_EQ(store.sumsOf("totals", 5), (DemoStore::Sums{{1, 0}, {2, 0}}));
    {
        const DemoStore::CompanyScope second(store, 12);
        EXPECT_TRUE(store.setOf("by_month", 5).empty());
        EXPECT_TRUE(store.sumsUntil("totals", 99).empty());
        EXPECT_TRUE(rowsFrom({0, 0, 0}).empty());
        // Added after the seed was kept, so this 99 must be gone when company 12 is looked at
        // again at the end.
        store.addToSet("by_month", 5, 99);
    }
    store.resetToSeed();
    EXPECT_EQ(store.setOf("by_month", 5), (std::vector<qint64>{10, 30}));
    EXPECT_EQ(rowsFrom({0, 0, 0}), (std::vector<double>{1, 3, 2}));
    store.clearFamily("by_month");
    EXPECT_TRUE(store.setsBetween("by_month", 0, 99).empty());
    store.clearFamily("moves");
    EXPECT_TRUE(rowsFrom({0, 0, 0}).empty());
    const DemoStore::CompanyScope second(store, 12);
    EXPECT_TRUE(store.setOf("by_month", 5).empty());
}

// The five keys have fixed parts here: kind, state, two for the place in the order, and a tag. One
// stored row thus serves the ordered walk, the counts by state and the search by tag.
TEST(DemoStoreCompanies, EachKindsDigestsStayInTheirOrderCountedByStateAndFoundByTag)
{
    DemoStore store;
    store.setHomeCompany(11);
    // {kind, state, place, place, tag}: two kinds, places that tie on the first key.
    store.keepDigests("documents", [](const QJsonObject& o) {
        return DemoStore::Keys{o["kind"].toInteger(), o["state"].toInteger(), o["date"].toInteger(),
                               o["number"].toInteger(), o["tag"].toInteger()};
    });
    const auto put = [&store](qint64 id, qint64 kind, qint64 state, qint64 date, qint64 number, qint64 tag) {
        store.insert("documents", QJsonObject{{"id", id}, {"kind", kind}, {"state", state}, {"date", date},
                                              {"number", number}, {"tag", tag}});
    };
    put(1, 1, 1, 20261227, 32, 7);
    put(2, 1, 3, 20240105, 9, 0);
    put(3, 1, 1, 20240105, 10, 7);
    put(4, 2, 1, 20261231, 1, 7);
    put(5, 1, 3, 20240105, 10, 0);
    // Walks one kind from its last place backwards. Returning false ends the walk: with "most" at
    // 2 the second id makes the condition false, and two ids come back.
    const auto newest = [&store](qint64 kind, int most) {
        std::vector<qint64> ids;
        store.visitKindFromLast("documents", kind, [&](const DemoStore::Digest& d) {
            ids.push_back(d.id);
            return int(ids.size()) < most;
        });
        return ids;
    };
    using Ids = std::vector<qint64>;
    using States = std::map<qint64, qint64>;
    // Documents 3 and 5 have the same date and number, so the id decides and the higher one, 5,
    // comes first. Document 2 has the same date but number 9, and so comes last.
    EXPECT_EQ(newest(1, 99), (Ids{1, 5, 3, 2}));
    EXPECT_EQ(newest(1, 2), (Ids{1, 5}));
    EXPECT_EQ(newest(2, 99), (Ids{4}));
    EXPECT_EQ(newest(3, 99), Ids());
    EXPECT_EQ(store.statesOfKind("documents", 1), (States{{1, 2}, {3, 2}}));
    // Document 4 has tag 7 too but is of kind 2, so it is not found here.
    EXPECT_EQ(store.idsOfKindWithTag("documents", 1, 7), (Ids{1, 3}));
    // A tag of 0 means no tag: documents 2 and 5 have it, and still nothing is found under it.
    EXPECT_EQ(store.idsOfKindWithTag("documents", 1, 0), Ids());
    // Gives the highest second place key of the kind, here the number 32. The last argument is the
    // answer for a kind without documents; -7 is used because no document has it.
    EXPECT_EQ(store.highestOfKind("documents", 1, -7), 32);
    EXPECT_EQ(store.highestOfKind("documents", 2, -7), 1);
    EXPECT_EQ(store.highestOfKind("documents", 3, -7), -7);
    store.keepAsSeed();

    // A change moves a digest in its kind's order and between its states; a removal takes it out.
    store.update("documents", 2, QJsonObject{{"date", 20270101}, {"state", 1}, {"tag", 8}});
    store.remove("documents", 1);
    // Document 2 got the newest date and moves from the last place to the first. Its state changed
    // from 3 to 1 while document 1 left state 1, so state 1 still counts two and state 3 one.
    EXPECT_EQ(newest(1, 99), (Ids{2, 5, 3}));
    EXPECT_EQ(store.statesOfKind("documents", 1), (States{{1, 2}, {3, 1}}));
    EXPECT_EQ(store.idsOfKindWithTag("documents", 1, 7), (Ids{3}));
    EXPECT_EQ(store.idsOfKindWithTag("documents", 1, 8), (Ids{2}));
    EXPECT_EQ(store.highestOfKind("documents", 1, -7), 10) << "the highest goes with its document";
    {
        const DemoStore::CompanyScope second(store, 12);
        EXPECT_EQ(newest(1, 99), Ids());
        // The order has to come along with the copied documents, without their being inserted one
        // by one.
        store.copyFromHome({"documents"});
        EXPECT_EQ(newest(1, 99), (Ids{2, 5, 3}));
    }
    store.resetToSeed();
    EXPECT_EQ(newest(1, 99), (Ids{1, 5, 3, 2}));
    EXPECT_EQ(store.statesOfKind("documents", 1), (States{{1, 2}, {3, 2}}));
}

// Two documents that differ in their id alone are stored, so the store is free to keep their equal
// parts once. Whether it does or not, a change to one must not show in the other.
TEST(DemoStoreSharing, ObjectsStoredAlikeReadBackAsStoredAndChangeAlone)
{
    // The same steps run for both ways of keeping a collection, each time with a new store, and
    // both must give the same answers.
    for (const bool packedCollection : {false, true}) {
        SCOPED_TRACE(packedCollection ? "packed" : "as objects");
        DemoStore store;
        store.setHomeCompany(11);
        if (packedCollection)
            store.keepPacked("documents");
        const QJsonObject person{{"id", 202}, {"display_name", "Siti Rahma"}};
        // Empty arrays stand at two depths, in the line and in the document, and must come back as
        // empty arrays and not go missing.
        const QJsonObject line{{"product", QJsonObject{{"id", 6}, {"name", "Pulpen"}}}, {"quantity", 3}, {"tags", QJsonArray()}};
        const QJsonObject first{{"id", 1}, {"person", person}, {"lines", QJsonArray{line}}, {"tags", QJsonArray()}};
        QJsonObject second = first;
        second.insert("id", 2);
        store.insert("documents", first);
        store.insert("documents", second);
        EXPECT_EQ(*store.find("documents", 1), first);
        EXPECT_EQ(*store.find("documents", 2), second);

        // A change to one object's part leaves the other's as it was.
        QJsonObject renamed = person;
        renamed.insert("display_name", "Siti R.");
        store.update("documents", 1, QJsonObject{{"person", renamed}});
        // What find returns is the reader's own copy. The changes made to it below are not stored,
        // as nothing passes them to update.
        QJsonObject read = *store.find("documents", 2);
        QJsonObject readPerson = read["person"].toObject();
        EXPECT_EQ(readPerson["display_name"].toString(), "Siti Rahma");
        readPerson.insert("display_name", "changed by a reader");
        read.insert("person", readPerson);
        EXPECT_EQ(store.find("documents", 2)->value("person")["display_name"].toString(), "Siti Rahma");
        EXPECT_EQ(store.find("documents", 1)->value("person")["display_name"].toString(), "Siti R.");
    }
}

// A collection kept packed answers as one kept as objects does, whatever was stored before it was
// packed, and its objects are read in place.
TEST(DemoStorePacked, APackedCollectionAnswersAsObjectsAndIsReadInPlace)
{
    DemoStore store;
    store.setHomeCompany(11);
    const QJsonObject first{{"id", 1}, {"name", "Satu"}, {"lines", QJsonArray{QJsonObject{{"qty", 2.5}}}}};
    store.insert("documents", first);
    // The seed is kept while the collection still holds plain objects. The reset further down must
    // bring it back into a collection that is packed by then.
    store.keepAsSeed();
    store.keepPacked("documents");
    store.insert("documents", QJsonObject{{"id", 2}, {"name", "Dua"}, {"tag", QJsonValue()}});
    EXPECT_EQ(store.find("documents", 1), first);
    // An update changes the fields it is given and returns the whole object, but the id is not one
    // of them: the 9 is ignored and the object stays under 2. Its null "tag" has to stay a null
    // and not drop out.
    EXPECT_EQ(store.update("documents", 2, QJsonObject{{"name", "Dua lagi"}, {"id", 9}})->value("name"), "Dua lagi");
    EXPECT_EQ(store.find("documents", 2), (QJsonObject{{"id", 2}, {"name", "Dua lagi"}, {"tag", QJsonValue()}}));
    EXPECT_EQ(store.findWhere("documents", "name", "Dua lagi")->value("id").toInteger(), 2);
    EXPECT_FALSE(store.findWhere("documents", "name", "Dua"));
    EXPECT_EQ(namesIn(store, "documents"), (QStringList{"Satu", "Dua lagi"}));

    QList<qint64> seen;
    // The objects come in the order asked for, 2 before 1. Id 7 does not exist and is left out
    // without a gap, so a result cannot be matched to its id by position.
    for (const packed::Value& object : store.inPlace("documents", {2, 7, 1}))
        seen << object["id"].toInteger();
    EXPECT_EQ(seen, (QList<qint64>{2, 1}));

    // Copies to a new company and the seed (kept before the collection was packed) come back whole.
    {
        const DemoStore::CompanyScope second(store, 12);
        store.copyFromHome({"documents"});
        EXPECT_EQ(namesIn(store, "documents"), (QStringList{"Satu", "Dua lagi"}));
    }
    EXPECT_TRUE(store.remove("documents", 1));
    EXPECT_FALSE(store.find("documents", 1));
    store.resetToSeed();
    EXPECT_EQ(namesIn(store, "documents"), (QStringList{"Satu"}));
    // Taken before the removal on purpose: the result has to keep the packed data alive by itself,
    // although the store no longer has the object.
    const packed::Objects handedOut = store.inPlace("documents", {1});
    store.remove("documents", 1);
    ASSERT_EQ(handedOut.size(), 1);
    EXPECT_EQ(handedOut.values().first().toJsonObject(), first) << "what was handed out stays readable";
    EXPECT_EQ(handedOut.values().first()["lines"].at(0)["qty"].toDouble(), 2.5);
}

// A lookup files objects under a text worked out from them. A text can have several ids, and the
// filing must follow each change of the objects.
TEST(DemoStoreLookups, ALookupFindsTheObjectsUnderATextAsTheyChangeInTheSharedAndTheCompanysCollections)
{
    DemoStore store;
    store.setHomeCompany(11);
    // Objects stored before the lookup is kept are filed too.
    store.insert("users", QJsonObject{{"id", 501}, {"email", "Owner@Lekora.test"}});
    store.insert("documents", QJsonObject{{"id", 1}, {"number", "INV/1"}});
    store.keepLookup("users", "email", [](const QJsonObject& user) { return user["email"].toString().toLower(); });
    store.keepLookup("documents", "number", [](const QJsonObject& d) { return d["number"].toString(); });
    const auto ids = [&store](const char* collection, const char* lookup, const char* text) {
        const std::vector<qint64> found = store.lookedUp(collection, lookup, text);
        return QList<qint64>(found.begin(), found.end());
    };
    store.insert("users", QJsonObject{{"id", 503}, {"email", "sales@lekora.test"}});
    // Same text as user 503 once in lower case, with a lower id but inserted later. The ids come
    // back in rising order, and findLookedUp gives the first, 502.
    store.insert("users", QJsonObject{{"id", 502}, {"email", "SALES@lekora.test"}});
    store.insert("users", QJsonObject{{"id", 504}});  // no text: filed nowhere
    EXPECT_EQ(ids("users", "email", "owner@lekora.test"), QList<qint64>{501});
    EXPECT_EQ(ids("users", "email", "sales@lekora.test"), (QList<qint64>{502, 503}));
    EXPECT_EQ(store.findLookedUp("users", "email", "sales@lekora.test")->value("id").toInteger(), 502);
    // User 504 has no email, but asking for the empty text must not find that user.
    EXPECT_TRUE(ids("users", "email", "").isEmpty());
    store.keepAsSeed();

    // The new text must be filed and the old one dropped. With user 503 removed as well, nothing
    // is left under the sales address.
    store.update("users", 502, QJsonObject{{"email", "clerk@lekora.test"}});
    store.remove("users", 503);
    EXPECT_TRUE(ids("users", "email", "sales@lekora.test").isEmpty());
    EXPECT_EQ(ids("users", "email", "clerk@lekora.test"), QList<qint64>{502});
    {
        const DemoStore::CompanyScope second(store, 12);
        EXPECT_FALSE(store.findLookedUp("documents", "number", "INV/1"));
        // The same number as the home company's document 1. Each company has to find its own
        // document under it.
        store.insert("documents", QJsonObject{{"id", 2}, {"number", "INV/1"}});
        EXPECT_EQ(ids("documents", "number", "INV/1"), QList<qint64>{2});
        // The shared collection's lookup is the same in every company.
        EXPECT_EQ(ids("users", "email", "clerk@lekora.test"), QList<qint64>{502});
    }
    EXPECT_EQ(ids("documents", "number", "INV/1"), QList<qint64>{1});
    store.resetToSeed();
    // The shared users go back to the seed too, and their lookup with them: 502 is under its old
    // text again and 503 is back.
    EXPECT_EQ(ids("users", "email", "sales@lekora.test"), (QList<qint64>{502, 503}));
    EXPECT_TRUE(ids("users", "email", "clerk@lekora.test").isEmpty());
}

// Beside the keys, a digest can hold a text to search in. The test moves rows and rewrites texts
// to show that a text stays with its own row.
TEST(DemoStoreCompanies, EachDigestKeepsItsObjectsSearchTextThroughEveryChange)
{
    DemoStore store;
    store.setHomeCompany(11);
    store.keepDigests(
        "documents", [](const QJsonObject& d) { return DemoStore::Keys{1, 0, d["day"].toInteger(), 0, 0}; },
        [](const QJsonObject& d) { return d["name"].toString(); });
    // Gives the ids of kind 1 whose text contains the needle. They are sorted from high to low
    // here, so the order of the visit does not matter.
    const auto found = [&store](const QString& needle) {
        QList<qint64> ids;
        store.visitKindContaining("documents", 1, needle, [&ids](const DemoStore::Digest& d) { ids << d.id; });
        std::sort(ids.begin(), ids.end(), std::greater<>());
        return ids;
    };
    for (qint64 id = 1; id <= 4; ++id)
        store.insert("documents", QJsonObject{{"id", id}, {"day", id}, {"name", QString("toko %1").arg(id)}});
    EXPECT_EQ(found("toko"), (QList<qint64>{4, 3, 2, 1}));
    // The last row takes the place of one that goes: its text goes with it.
    store.remove("documents", 2);
    EXPECT_EQ(found("toko 4"), QList<qint64>{4});
    EXPECT_EQ(found("toko 2"), QList<qint64>{});
    store.update("documents", 4, QJsonObject{{"name", "warung"}});
    EXPECT_EQ(found("toko"), (QList<qint64>{3, 1}));
    EXPECT_EQ(found("warung"), QList<qint64>{4});
    // An empty needle is contained in any text, so all the objects left are found.
    EXPECT_EQ(found(""), (QList<qint64>{4, 3, 1}));
    // Texts written again, longer and shorter, and rows coming and going while the buffer that
    // holds them is written again without what they left: each row keeps its own text.
    for (int round = 0; round < 24; ++round) {
        // The tail of z goes through 0, 6, 12 and 18 letters, so texts both grow and shrink. The
        // last round is 23, and 23 % 4 * 6 leaves 18 letters, which the checks below rely on.
        for (const qint64 id : {1, 3, 4})
            store.update("documents", id, QJsonObject{{"name", QString("toko %1 ").arg(id) + QString(round % 4 * 6, 'z')}});
        store.insert("documents", QJsonObject{{"id", 100 + round}, {"day", 100 + round}, {"name", "warung"}});
        // An even round removes the document it has just inserted. An odd round names the one
        // before, which is already gone, so its own stays. That leaves the odd ids from 101 to
        // 123.
        store.remove("documents", 100 + round - (round % 2));
    }
    EXPECT_EQ(found("toko 3"), QList<qint64>{3});
    EXPECT_EQ(found("toko 1 " + QString(18, 'z')), QList<qint64>{1});
    // One letter more than the longest text has: a match would mean that the search ran on from
    // one row's text into the next.
    EXPECT_EQ(found(QString(19, 'z')), QList<qint64>{});
    EXPECT_EQ(found("warung"), (QList<qint64>{123, 121, 119, 117, 115, 113, 111, 109, 107, 105, 103, 101}));
}

// Holds one reader in the middle of a walk and asks for an object from another thread. If readers
// shut each other out, the second would wait for as long as the walk lasts.
TEST(DemoStoreReaders, AReaderWalkingTheStoreLetsAnotherReaderIn)
{
    DemoStore store;
    store.keepDigests("documents", [](const QJsonObject& d) { return DemoStore::Keys{1, 0, d["day"].toInteger(), 0, 0}; });
    // One document, so the visitor below runs once. That matters, because a promise can be set one
    // time and a second set_value would throw.
    store.insert("documents", QJsonObject{{"id", 1}, {"day", 1}, {"name", "toko"}});
    std::promise<void> walking;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::thread walker([&] {
        store.visitDigests("documents", [&](const DemoStore::Digest&) {
            walking.set_value();
            released.wait();
        });
    });
    // Waits until the walker is inside its visit. Otherwise the other reader might be done before
    // the walk began, and the test would show nothing.
    walking.get_future().wait();
    // The walk goes on until the other reader has its answer (or long after it should have).
    std::future<std::optional<QJsonObject>> other = std::async(std::launch::async, [&store] { return store.find("documents", 1); });
    // A wait with a limit, as a plain get() would hang for good if the reader were shut out: the
    // walker is not released until the next line.
    const bool answeredMeanwhile = other.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Comes before any check, so the walker can finish whatever the answer was. The join must
    // follow, as a thread still joinable when it is destroyed ends the program.
    release.set_value();
    walker.join();
    EXPECT_TRUE(answeredMeanwhile);
    EXPECT_EQ(other.get().value_or(QJsonObject())["name"].toString(), "toko");
}

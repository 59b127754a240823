/*
 * Runs ObjectStore against files in the data directory: storing and querying JSON objects by type,
 * transactions, migration, refusal of unfit files, and upkeep. A store opens its file at the first
 * use, and migration and upkeep run as part of that. Changes go through write(), which commits on
 * true and rolls back on false or an exception. Most tests use the file test.store and need it to
 * be absent at the start, since a file left at version 27 would be refused by a store at version
 * 1.
 */
#include "platform/object_store.h"

#include "platform/app_paths.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::ObjectStore;

namespace {

// Stores made with this configuration share one file, which is how the tests reopen a store or
// raise its version.
ObjectStore::Configuration config(qint64 version, ObjectStore::Migration migration = {})
{
    ObjectStore::Configuration c;
    c.fileName = QStringLiteral("test.store");
    c.schemaVersion = version;
    c.migration = std::move(migration);
    return c;
}

QJsonObject company(qint64 id, const QString& name)
{
    // The flag is true here and the migration test sets it to false, which is how that change
    // shows.
    return QJsonObject{{"ID", id}, {"name", name}, {"useTaxInclusive", true}};
}

QStringList names(const QList<ObjectStore::Object>& objects)
{
    QStringList result;
    for (const auto& o : objects)
        result << o.fields.value("name").toString();
    return result;
}

}  // namespace

TEST(ObjectStore, StoresReadsAndQueriesObjectsInStoringOrder)
{
    ObjectStore store(config(1));
    ASSERT_TRUE(store.open());
    EXPECT_EQ(QFileInfo(store.filePath()).absolutePath(), QFileInfo(platform::AppPaths::dataDirectory()).absoluteFilePath());

    // addOrUpdate returns a row id, or 0 on failure, so the chain turns false at the first call
    // that fails and the whole write is rolled back.
    ASSERT_TRUE(store.write([&] {
        return store.addOrUpdate("Company", "ID", company(3, "Cahaya")) && store.addOrUpdate("Company", "ID", company(1, "Abadi")) &&
               store.addOrUpdate("Notice", "ID", QJsonObject{{"ID", "n-1"}, {"manageID", 7}, {"isOpened", false}}) &&
               store.addOrUpdate("Notice", "ID", QJsonObject{{"ID", "n-2"}, {"manageID", 7}, {"isOpened", true}}) &&
               store.addOrUpdate("Notice", "ID", QJsonObject{{"ID", "n-3"}, {"manageID", 8}});
    }));

    // ID 3 was stored before ID 1 and comes first: the order is that of storing, not of the keys.
    EXPECT_EQ(names(store.objects("Company")), QStringList({"Cahaya", "Abadi"}));
    ASSERT_TRUE(store.objectForPrimaryKey("Company", 1).has_value());
    EXPECT_EQ(store.objectForPrimaryKey("Company", 1)->fields.value("name").toString(), "Abadi");
    EXPECT_FALSE(store.objectForPrimaryKey("Company", 2).has_value());
    EXPECT_FALSE(store.objectForPrimaryKey("Company", "1").has_value());  // keys keep their kind

    EXPECT_EQ(store.count("Notice", {{"manageID", 7}}), 2);
    // An object has to meet both conditions. n-1 and n-2 share manageID 7, but n-2 is opened.
    const auto unopened = store.objects("Notice", {{"manageID", 7}, {"isOpened", false}});
    ASSERT_EQ(unopened.size(), 1);
    EXPECT_EQ(unopened.first().fields.value("ID").toString(), "n-1");
    EXPECT_EQ(store.count("Notice", {{"isOpened", QJsonValue::Null}}), 1);  // missing reads as null
    EXPECT_EQ(store.objects("Notice", {}, 1).size(), 1);
    EXPECT_TRUE(store.objects("Nothing").isEmpty());
    EXPECT_EQ(store.count("Nothing"), 0);
}

TEST(ObjectStore, ValuesSurviveAReopenExactly)
{
    const qint64 big = 9007199254740993;  // beyond 2^53
    {
        // This store ends with the block, so the one below has to read the values from the file.
        // Neither calls open(); the first access does it.
        ObjectStore store(config(1));
        ASSERT_TRUE(store.write([&] {
            return store.addOrUpdate("Company", "ID", QJsonObject{{"ID", big}, {"name", "Besar"}, {"fax", QJsonValue::Null},
                                                                 {"total", 12.5}, {"note", ""}});
        }));
    }
    ObjectStore store(config(1));
    const auto found = store.objectForPrimaryKey("Company", big);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->fields.value("ID").toInteger(), big);
    EXPECT_TRUE(found->fields.value("fax").isNull());
    EXPECT_DOUBLE_EQ(found->fields.value("total").toDouble(), 12.5);
    // An empty string stays a string and doesn't turn into null, unlike fax, which was stored as
    // null.
    EXPECT_TRUE(found->fields.value("note").isString());
    EXPECT_EQ(store.count("Company", {{"ID", big}}), 1);
    // As a double, big would round to big - 1, so a comparison in doubles would find one object
    // here.
    EXPECT_EQ(store.count("Company", {{"ID", big - 1}}), 0);
}

TEST(ObjectStore, AddOrUpdateReplacesTheObjectWithTheSameKeyInItsPlace)
{
    ObjectStore store(config(1));
    ASSERT_TRUE(store.write([&] {
        store.addOrUpdate("Company", "ID", company(1, "Satu"));
        store.addOrUpdate("Company", "ID", company(2, "Dua"));
        return store.addOrUpdate("Company", "ID", company(1, "Satu Baru")) != 0;
    }));
    // The changed object was written last but keeps the first place. Deleting it and adding it
    // again would have put it behind "Dua".
    EXPECT_EQ(names(store.objects("Company")), QStringList({"Satu Baru", "Dua"}));

    // Types without a primary key get a new object at every add.
    ASSERT_TRUE(store.write([&] {
        return store.add("Group", QJsonObject{{"name", "a"}}) && store.add("Group", QJsonObject{{"name", "a"}});
    }));
    const auto groups = store.objects("Group");
    ASSERT_EQ(groups.size(), 2);
    // Row ids grow from one add to the next, and they are what tells two objects with equal fields
    // apart.
    EXPECT_LT(groups[0].rowId, groups[1].rowId);
    EXPECT_TRUE(store.objectForRowId("Group", groups[1].rowId).has_value());

    // A null key is a key like any other.
    ASSERT_TRUE(store.write([&] {
        return store.addOrUpdate("Currency", "code", QJsonObject{{"code", QJsonValue::Null}, {"ID", 1}}) &&
               store.addOrUpdate("Currency", "code", QJsonObject{{"code", QJsonValue::Null}, {"ID", 2}});
    }));
    EXPECT_EQ(store.count("Currency"), 1);
}

TEST(ObjectStore, ChangesHappenOnlyInsideOneWriteTransactionAtATime)
{
    ObjectStore store(config(1));
    // Outside a transaction changes are refused: addOrUpdate gives 0, removeObjects gives false,
    // and nothing is stored.
    EXPECT_EQ(store.addOrUpdate("Company", "ID", company(1, "x")), 0);
    EXPECT_FALSE(store.removeObjects("Company"));
    EXPECT_EQ(store.count("Company"), 0);

    ASSERT_TRUE(store.beginWrite());
    EXPECT_TRUE(store.isInWriteTransaction());
    EXPECT_FALSE(store.beginWrite());  // no nesting
    // write() needs a transaction of its own, so it fails inside an open one. The open one goes
    // on, as the next change shows.
    EXPECT_FALSE(store.write([] { return true; }));
    EXPECT_NE(store.addOrUpdate("Company", "ID", company(1, "x")), 0);
    EXPECT_EQ(store.count("Company"), 1);  // the write sees its own change
    // Read after the change and before the commit, so the step of one belongs to the commit.
    const quint64 commits = store.committedWriteCount();
    EXPECT_TRUE(store.commitWrite());
    EXPECT_EQ(store.committedWriteCount(), commits + 1);
    EXPECT_FALSE(store.isInWriteTransaction());
}

TEST(ObjectStore, AFailedOrThrowingWriteIsRolledBack)
{
    ObjectStore store(config(1));
    ASSERT_TRUE(store.write([&] { return store.addOrUpdate("Company", "ID", company(1, "Tetap")) != 0; }));
    const quint64 generation = store.generation();

    // This write changes an existing object, adds a second one and makes a new type before it
    // returns false, so the rollback has all three to undo.
    EXPECT_FALSE(store.write([&] {
        store.addOrUpdate("Company", "ID", company(1, "Berubah"));
        store.addOrUpdate("Company", "ID", company(2, "Baru"));
        store.add("Fresh", QJsonObject{{"a", 1}});
        return false;
    }));
    EXPECT_EQ(names(store.objects("Company")), QStringList({"Tetap"}));
    EXPECT_TRUE(store.objects("Fresh").isEmpty());
    EXPECT_NE(store.generation(), generation);  // holders of records read before must let them go

    // The exception reaches the caller, but after the rollback: no transaction stays open, and the
    // removal made before the throw is undone.
    EXPECT_THROW(store.write([&]() -> bool {
        store.removeObjects("Company");
        throw std::runtime_error("failed half-way");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store.isInWriteTransaction());
    EXPECT_EQ(store.count("Company"), 1);

    // Tables made in a cancelled write are made again by the next one.
    EXPECT_TRUE(store.write([&] { return store.add("Fresh", QJsonObject{{"a", 2}}) != 0; }));
    EXPECT_EQ(store.count("Fresh"), 1);
}

// Statements are kept from use to use: moved to another file, the store reads and writes that
// file alone, and values bound for one use do not linger into the next.
TEST(ObjectStore, AStoreMovedToAnotherFileReadsAndWritesThatFile)
{
    ObjectStore::Configuration first = config(1);
    first.fileName = QStringLiteral("first.store");
    ObjectStore::Configuration second = config(1);
    second.fileName = QStringLiteral("second.store");
    // Either file may be left from an earlier run. Removing one that doesn't exist just returns
    // false.
    QFile::remove(platform::AppPaths::dataDirectory() + QStringLiteral("/first.store"));
    QFile::remove(platform::AppPaths::dataDirectory() + QStringLiteral("/second.store"));

    ObjectStore store(first);
    ASSERT_TRUE(store.write([&] { return store.addOrUpdate("Company", "ID", company(1, "Pertama")) != 0; }));
    // The same query runs again below on the second file, so a kept statement still tied to the
    // first file would find "Pertama" there.
    EXPECT_EQ(names(store.objects("Company", {{"name", "Pertama"}})), QStringList({"Pertama"}));

    // From here on the same object works on the second file, without a close() or open() from the
    // test.
    store.setConfiguration(second);
    EXPECT_TRUE(store.objects("Company").isEmpty());
    ASSERT_TRUE(store.write([&] {
        return store.addOrUpdate("Company", "ID", company(2, "Kedua")) && store.addOrUpdate("Company", "ID", company(2, "Kedua lagi"));
    }));
    EXPECT_EQ(names(store.objects("Company")), QStringList({"Kedua lagi"}));
    EXPECT_TRUE(store.objects("Company", {{"name", "Pertama"}}).isEmpty());
    EXPECT_FALSE(store.objectForPrimaryKey("Company", 1).has_value());

    // Going back finds the first file as it was left: "Pertama" is there, and ID 2 went into the
    // second file alone.
    store.setConfiguration(first);
    EXPECT_EQ(names(store.objects("Company")), QStringList({"Pertama"}));
    EXPECT_EQ(store.count("Company", {{"ID", 2}}), 0);
}

TEST(ObjectStore, RemovesOneObjectOrTheMatchingOnes)
{
    ObjectStore store(config(1));
    ASSERT_TRUE(store.write([&] {
        store.addOrUpdate("Notice", "ID", QJsonObject{{"ID", "a"}, {"manageID", 1}});
        store.addOrUpdate("Notice", "ID", QJsonObject{{"ID", "b"}, {"manageID", 2}});
        return store.addOrUpdate("Notice", "ID", QJsonObject{{"ID", "c"}, {"manageID", 2}}) != 0;
    }));
    // The store gives out the row ids, so the id of "a", stored first, is taken from a query.
    const qint64 first = store.objects("Notice").first().rowId;
    ASSERT_TRUE(store.write([&] { return store.removeObject("Notice", first); }));
    EXPECT_EQ(store.count("Notice"), 2);
    ASSERT_TRUE(store.write([&] { return store.removeObjects("Notice", {{"manageID", 2}}); }));
    EXPECT_EQ(store.count("Notice"), 0);
    // Removing from a type that was never stored counts as success.
    EXPECT_TRUE(store.write([&] { return store.removeObjects("NeverMade"); }));
}

TEST(ObjectStore, SqlLookingValuesAreStoredAsPlainData)
{
    // These texts hold quotes or SQL that would change a statement they were pasted into. They
    // serve as key, as value and as condition, and have to come back letter for letter.
    ObjectStore store(config(1));
    const QStringList hostile{
        "'); DROP TABLE \"Company\"; --",
        "\" OR 1=1 --",
        "x' OR 'a'='a",
        "$.ID') IS 1 OR ('1",
        "Robert'); DELETE FROM sqlite_master;--",
    };
    ASSERT_TRUE(store.write([&] {
        for (const QString& text : hostile) {
            if (!store.addOrUpdate("Company", "code", QJsonObject{{"code", text}, {"name", text}}))
                return false;
        }
        return true;
    }));
    EXPECT_EQ(store.count("Company"), hostile.size());
    for (const QString& text : hostile) {
        const auto found = store.objectForPrimaryKey("Company", text);
        ASSERT_TRUE(found.has_value()) << qPrintable(text);
        EXPECT_EQ(found->fields.value("name").toString(), text);
        EXPECT_EQ(store.count("Company", {{"name", text}}), 1);
    }
    // Pasted into a statement, this condition would hold for every row. Bound as data it matches
    // none, since no object has that name.
    EXPECT_EQ(store.count("Company", {{"name", "' OR '1'='1"}}), 0);

    // Names are declared by code: anything but a plain identifier is refused.
    EXPECT_TRUE(store.objects("Company", {{"name') OR 1=1 --", "x"}}).isEmpty());
    // Reading with a refused name gives an empty result and no error, while a write that uses one
    // fails.
    EXPECT_EQ(store.count("Company\"; DROP TABLE \"Company"), 0);
    EXPECT_FALSE(store.write([&] { return store.add("Bad Name", QJsonObject{}) != 0; }));
    EXPECT_EQ(store.count("Company"), hostile.size());
}

TEST(ObjectStore, MigratesAnOlderFileOnceAndRecordsTheNewVersion)
{
    {
        ObjectStore older(config(25));
        ASSERT_TRUE(older.write([&] {
            return older.addOrUpdate("Company", "ID", company(1, "Satu")) && older.addOrUpdate("Company", "ID", company(2, "Dua"));
        }));
        EXPECT_EQ(older.schemaVersion(), 25);
    }

    int runs = 0;
    qint64 seenVersion = -1;
    // Gets the store and the version found in the file. It already runs in a write transaction, so
    // it calls update() directly; a write() in here would fail as nested.
    const auto migration = [&](ObjectStore& store, qint64 oldVersion) {
        ++runs;
        seenVersion = oldVersion;
        EXPECT_TRUE(store.isInWriteTransaction());
        for (auto object : store.objects("Company")) {
            // This changes the loop's own copy. The store sees nothing of it until update() puts
            // the fields back under the same row id.
            object.fields.insert("useTaxInclusive", false);
            store.update("Company", object.rowId, object.fields);
        }
    };
    {
        ObjectStore store(config(26, migration));
        // Asking for the version opens the file, so the migration from 25 to 26 has run by the
        // next line.
        EXPECT_EQ(store.schemaVersion(), 26);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(seenVersion, 25);
        for (const auto& object : store.objects("Company")) {
            // The default of true makes a missing field fail the check as well as an unchanged
            // one.
            EXPECT_FALSE(object.fields.value("useTaxInclusive").toBool(true));
            EXPECT_FALSE(object.fields.value("name").toString().isEmpty());
        }
    }
    ObjectStore again(config(26, migration));
    EXPECT_TRUE(again.open());
    EXPECT_EQ(runs, 1);  // already at 26: nothing runs

    // A fresh file records its version without migrating.
    ObjectStore::Configuration fresh = config(26, migration);
    fresh.fileName = "fresh.store";
    ObjectStore freshStore(fresh);
    EXPECT_EQ(freshStore.schemaVersion(), 26);
    EXPECT_EQ(runs, 1);
}

TEST(ObjectStore, AFailedMigrationLeavesTheFileAsItWas)
{
    {
        ObjectStore older(config(25));
        ASSERT_TRUE(older.write([&] { return older.addOrUpdate("Company", "ID", company(1, "Satu")) != 0; }));
    }
    {
        // The objects are removed before the throw, so finding the company again further down
        // shows that the removal was undone.
        ObjectStore store(config(26, [](ObjectStore& s, qint64) {
            s.removeObjects("Company");
            throw std::runtime_error("migration failed");
        }));
        EXPECT_FALSE(store.open());
        // -1 is the version of a store that couldn't open. Reads then find nothing, and no write
        // can begin.
        EXPECT_EQ(store.schemaVersion(), -1);
        EXPECT_TRUE(store.objects("Company").isEmpty());
        EXPECT_FALSE(store.beginWrite());
    }
    // The version was not raised either: a store at 25 opens the file without a migration and
    // finds its one object.
    ObjectStore older(config(25));
    EXPECT_EQ(older.schemaVersion(), 25);
    EXPECT_EQ(older.count("Company"), 1);
}

TEST(ObjectStore, RefusesANewerFileOrOneThatIsNoStore)
{
    {
        ObjectStore newer(config(27));
        ASSERT_TRUE(newer.write([&] { return newer.addOrUpdate("Company", "ID", company(1, "Satu")) != 0; }));
    }
    {
        ObjectStore store(config(26));
        // Versions only go up. A file at 27 is not opened by a store at 26, which keeps its
        // contents from being changed by an older schema.
        EXPECT_FALSE(store.open());
        EXPECT_TRUE(store.objects("Company").isEmpty());
    }
    EXPECT_EQ(ObjectStore(config(27)).count("Company"), 1);  // untouched

    QFile junk(platform::AppPaths::dataDirectory() + "/junk.store");
    // A file of 4096 times x is no store. The open fails, and so do the writes after it.
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    ObjectStore::Configuration c = config(26);
    c.fileName = "junk.store";
    ObjectStore store(c);
    EXPECT_FALSE(store.open());
    EXPECT_FALSE(store.write([] { return true; }));
    EXPECT_EQ(store.addOrUpdate("Company", "ID", company(1, "x")), 0);
}

TEST(ObjectStore, DefaultStoreFollowsTheDefaultConfiguration)
{
    // The default configuration is shared by the process, so it is kept here and put back at the
    // end.
    const ObjectStore::Configuration saved = ObjectStore::defaultConfiguration();
    ObjectStore::setDefaultConfiguration(config(3));
    ObjectStore& store = ObjectStore::defaultStore();
    EXPECT_EQ(QFileInfo(store.filePath()).fileName(), "test.store");
    EXPECT_EQ(store.schemaVersion(), 3);
    ObjectStore::setDefaultConfiguration(saved);
}

TEST(ObjectStore, UpkeepRunsOnceTheFileHasOpenedAndMayUseTheStore)
{
    // The upkeep needs the store but goes into the configuration before the store exists. The
    // pointer is set once the store is made, and has to be set before the first access, which runs
    // the upkeep.
    ObjectStore* self = nullptr;
    int runs = 0;
    ObjectStore::Configuration c = config(1);
    c.upkeep = [&] {
        ++runs;
        // Reads and writes from inside the upkeep find the store open (no second open, no loop).
        self->write([&] { return self->addOrUpdate("Company", "ID", company(runs, "Kept")); });
    };
    ObjectStore store(c);
    self = &store;
    EXPECT_EQ(runs, 0);  // nothing before the first access
    // The upkeep has finished before the count is taken, so the object it stored is already
    // included.
    EXPECT_EQ(store.count("Company"), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(store.count("Company"), 1);
    EXPECT_EQ(runs, 1);
    // After close() the next read opens the file again, which brings the second run and the second
    // object.
    store.close();
    EXPECT_EQ(store.objects("Company").size(), 2);  // each open has its upkeep
    EXPECT_EQ(runs, 2);
}

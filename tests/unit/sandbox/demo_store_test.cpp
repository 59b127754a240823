// The stand-in service's store: each company its own books, the service's collections shared.
#include "demo_store.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList namesIn(const DemoStore& store, const QString& collection)
{
    QStringList names;
    for (const QJsonValue& object : store.all(collection))
        names << object["name"].toString();
    return names;
}

}  // namespace

TEST(DemoStoreCompanies, EachCompanyReachesItsOwnBooksAndTheServiceCollectionsAreShared)
{
    DemoStore store;
    store.insert("documents", QJsonObject{{"id", 1}, {"name", "before the home is named"}});
    store.setHomeCompany(11);
    store.insert("documents", QJsonObject{{"name", "home"}});
    store.insert("users", QJsonObject{{"id", 501}, {"name", "owner"}});
    {
        const DemoStore::CompanyScope scope(store, 12);
        EXPECT_EQ(store.company(), 12);
        EXPECT_TRUE(store.all("documents").isEmpty());
        EXPECT_FALSE(store.find("documents", 1));
        EXPECT_EQ(namesIn(store, "users"), QStringList{"owner"});
        const QJsonObject own = store.insert("documents", QJsonObject{{"name", "second"}});
        // Fresh ids stay unique across companies; counters are the company's own.
        EXPECT_GT(own["id"].toInteger(), 1001);
        EXPECT_EQ(store.takeNumber("lines", 100, 10), 100);
        {
            const DemoStore::CompanyScope home(store, 0);
            EXPECT_EQ(namesIn(store, "documents"), (QStringList{"before the home is named", "home"}));
        }
        EXPECT_EQ(namesIn(store, "documents"), QStringList{"second"});
    }
    EXPECT_EQ(store.company(), 11);
    EXPECT_EQ(store.takeNumber("lines", 100, 10), 100);
    const DemoStore::CompanyScope home(store, 11);
    EXPECT_EQ(namesIn(store, "documents"), (QStringList{"before the home is named", "home"}));
}

TEST(DemoStoreCompanies, ANewCompanyStartsWithTheKeptBooksAndAResetRestoresEveryCompany)
{
    DemoStore store;
    store.setHomeCompany(11);
    store.insert("accounts", QJsonObject{{"id", 1}, {"name", "Kas"}});
    store.insert("documents", QJsonObject{{"id", 7}, {"name", "home sale"}});
    {
        const DemoStore::CompanyScope second(store, 12);
        store.copyFromHome({"accounts", "no such collection"});
        store.keepAsNewBooks();
        store.insert("documents", QJsonObject{{"id", 8}, {"name", "second sale"}});
    }
    store.keepAsSeed();
    {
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

    store.resetToSeed();
    EXPECT_EQ(namesIn(store, "documents"), QStringList{"home sale"});
    const DemoStore::CompanyScope second(store, 12);
    EXPECT_EQ(namesIn(store, "documents"), QStringList{"second sale"});
    EXPECT_EQ(namesIn(store, "accounts"), QStringList{"Kas"});
    const DemoStore::CompanyScope signedUp(store, 40);
    EXPECT_TRUE(store.all("documents").isEmpty());
}

TEST(DemoStoreCompanies, DigestsFollowEveryChangeOfTheirCompanysObjects)
{
    DemoStore store;
    store.setHomeCompany(11);
    store.insert("documents", QJsonObject{{"id", 1}, {"total", 10}});
    const auto digest = [](const QJsonObject& object) { return DemoStore::Keys{object["total"].toInteger(), 0, 0, 0, 0}; };
    store.keepDigests("documents", digest);
    const auto totals = [&store] {
        QList<std::pair<qint64, qint64>> list;
        for (const DemoStore::Digest& d : store.digests("documents"))
            list.append({d.id, d.keys[0]});
        std::sort(list.begin(), list.end());
        return list;
    };
    using Totals = QList<std::pair<qint64, qint64>>;
    EXPECT_EQ(totals(), (Totals{{1, 10}}));
    store.insert("documents", QJsonObject{{"id", 2}, {"total", 20}});
    store.update("documents", 1, QJsonObject{{"total", 15}});
    EXPECT_EQ(totals(), (Totals{{1, 15}, {2, 20}}));
    store.keepAsSeed();
    store.insert("documents", QJsonObject{{"id", 3}, {"total", 30}});
    store.remove("documents", 2);
    store.update("documents", 3, QJsonObject{{"total", 35}});
    EXPECT_EQ(totals(), (Totals{{1, 15}, {3, 35}}));
    store.remove("documents", 3);
    store.remove("documents", 3);
    EXPECT_EQ(totals(), (Totals{{1, 15}}));
    {
        const DemoStore::CompanyScope second(store, 12);
        EXPECT_TRUE(totals().isEmpty());
        store.copyFromHome({"documents"});
        EXPECT_EQ(totals(), (Totals{{1, 15}}));
    }
    store.resetToSeed();
    EXPECT_EQ(totals(), (Totals{{1, 15}, {2, 20}}));
}

/*
 * Fills Localization with small tables and checks which text a key yields for the current
 * language, including the fallbacks for a missing table, key or language. setTable gives a
 * language its texts, setCurrentLanguage chooses among the languages, and localized looks up. The
 * last test goes through Localization::shared(), which the free function platform::localized
 * reads, so its tables go into state shared by the whole process.
 */
#include "platform/localization.h"

#include <gtest/gtest.h>

using platform::Localization;

TEST(Localization, LooksUpByKeyTableAndLanguage)
{
    Localization l;
    // A string at the top level is a flat key; an object there is a named table with keys of its
    // own.
    l.setTable("en", QJsonObject{{"Common-Save", "Save"}, {"Transaction", QJsonObject{{"TransactionDetail-BalanceDue", "Balance Due"}}}});
    l.setTable("id", QJsonObject{{"Common-Save", "Simpan"}, {"Reports", QJsonObject{{"Reports", "Laporan"}, {"Today", "Hari Ini"}}}});

    struct Case {
        const char* language;
        const char* key;
        const char* table;
        const char* expected;
    };
    // The fallback to English depends on the language, not on the key. "fr" has no texts at all
    // and gets "Save", but "id" has texts without the balance one and gets the key back, although
    // English has it.
    const Case cases[] = {
        {"en", "Common-Save", "", "Save"},
        {"id", "Common-Save", "", "Simpan"},
        {"en", "TransactionDetail-BalanceDue", "Transaction", "Balance Due"},
        {"en", "Common-Save", "Transaction", "Save"},          // not in the table: the flat key
        {"id", "TransactionDetail-BalanceDue", "Transaction", "TransactionDetail-BalanceDue"},  // missing: the key
        {"en", "No-Such-Key", "", "No-Such-Key"},
        {"fr", "Common-Save", "", "Save"},                     // no table for the language: the default one
        {"id", "Reports", "", "Laporan"},                      // a key that names a table: its text in there
        {"id", "Today", "Reports", "Hari Ini"},
    };
    for (const Case& c : cases) {
        l.setCurrentLanguage(c.language);
        EXPECT_EQ(l.localized(c.key, c.table), c.expected) << c.language << " " << c.key;
    }
}

TEST(Localization, BundledTablesLoadBothLanguages)
{
    Localization l;
    l.loadBundledTables();
    EXPECT_TRUE(l.hasTable("en"));
    EXPECT_TRUE(l.hasTable("id"));
    // Loading the tables chooses no language; that takes a call of its own.
    EXPECT_TRUE(l.currentLanguage().isEmpty());
    l.setCurrentLanguage("id");
    EXPECT_EQ(l.localized("Common-Save"), "Simpan");
}

TEST(Localization, AUnsetSystemLanguageCountsAsEnglish)
{
    // The C locale stands for no real language, and the answer is a list holding "en" alone.
    EXPECT_EQ(platform::preferredLanguages(QLocale::c()), QStringList{"en"});
    const QStringList indonesian = platform::preferredLanguages(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    ASSERT_FALSE(indonesian.isEmpty());
    EXPECT_TRUE(indonesian.first().startsWith("id")) << indonesian.first().toStdString();
}

TEST(Localization, TheSharedTextHelperAnswersWhatTheSharedTablesHold)
{
    Localization& shared = Localization::shared();
    shared.setTable("en", QJsonObject{{"Common-Save", "Save"},
                                      {"Común", "Shared"},
                                      {"Common", QJsonObject{{"Common-OK", "OK"}}},
                                      {"Setting", QJsonObject{{"Keamanan-Kunci", "Lock"}}}});
    shared.setCurrentLanguage("en");

    // Literal and QString keys have to give the same text, with and without a table.
    EXPECT_EQ(platform::localized("Common-Save"), "Save");
    EXPECT_EQ(platform::localized(QStringLiteral("Common-Save")), "Save");
    EXPECT_EQ(platform::localized("Común"), "Shared");  // a UTF-8 literal key
    EXPECT_EQ(platform::localized("Common-OK", "Common"), "OK");
    EXPECT_EQ(platform::localized(QStringLiteral("Keamanan-Kunci"), QStringLiteral("Setting")), "Lock");
    EXPECT_EQ(platform::localized("No-Such-Key", "Common"), "No-Such-Key");
}

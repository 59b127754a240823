#include "models/null_cleaner.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Nested {
    QString label;
    QList<QString*> declaredTextFields() { return {&label}; }
};

struct BaseRecord {
    QString baseName;
    QList<QString*> declaredTextFields() { return {&baseName}; }
};

struct Record : BaseRecord {
    QString name;
    QString memo;
    qint64 number = 0;
    bool flag = false;
    QStringList list;
    std::shared_ptr<Nested> nested;
    QList<QString*> declaredTextFields() { return {&name, &memo}; }
};

struct NoTexts : BaseRecord {
    qint64 number = 0;
    QList<QString*> declaredTextFields() { return {}; }
};

}  // namespace

TEST(NullCleaner, BlanksAbsentEmptyAndNullTextsOnly)
{
    struct Case {
        QString value;
        QString expected;
    };
    const Case cases[] = {
        {QString(), ""},
        {"", ""},
        {"(null)", ""},
        {"(NULL)", "(NULL)"},
        {" (null)", " (null)"},
        {"(null) ", "(null) "},
        {"null", "null"},
        {" ", " "},
        {"Rp. 0", "Rp. 0"},
    };
    for (const Case& c : cases) {
        Record record;
        record.name = c.value;
        NullCleaner::cleanClass(record);
        EXPECT_EQ(record.name, c.expected) << qPrintable(c.value);
        EXPECT_FALSE(record.name.isNull()) << qPrintable(c.value);
    }
}

TEST(NullCleaner, TouchesOnlyTheTextFieldsTheClassDeclaresItself)
{
    auto record = std::make_shared<Record>();
    record->memo = "(null)";
    record->nested = std::make_shared<Nested>();
    NullCleaner::cleanClass(record);

    EXPECT_FALSE(record->name.isNull());
    EXPECT_EQ(record->memo, "");
    EXPECT_TRUE(record->baseName.isNull());        // inherited: kept
    EXPECT_TRUE(record->nested->label.isNull());   // nested record: kept
    EXPECT_TRUE(record->list.isEmpty());
    EXPECT_EQ(record->number, 0);
    EXPECT_FALSE(record->flag);

    NoTexts noTexts;
    NullCleaner::cleanClass(noTexts);
    EXPECT_TRUE(noTexts.baseName.isNull());

    Record* absent = nullptr;
    NullCleaner::cleanClass(absent);
    NullCleaner::cleanClass(std::shared_ptr<Record>());
}

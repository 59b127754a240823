#include "models/enum_util.h"
#include "models/record_reading.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

const RecordReading::KeyTable& tableOfTest()
{
    static const RecordReading::KeyTable keys{"id", "name", "amount", "flag", "list", "child", "missing"};
    return keys;
}

// Every reading through the one-walk fields equals the reading by key, for keys inside and
// outside the table, on members of every kind (nulls, wrong kinds, missing keys, duplicates),
// also when objects of the same size but other keys follow one another (the remembered shapes
// must not be taken for theirs) and when a shape comes back.
TEST(RecordReadingFields, ReadsAsTheReadersByKey)
{
    const char* const objects[] = {
        R"({"id": 1, "name": "a"})",
        R"({"id": 1, "nam": "b"})",
        R"({"ie": 1, "name": "c"})",
        R"({"id": 1, "name": "a"})",
        R"({"name": "d", "x": 1})",
        R"({"id": 12, "name": "Kopi", "amount": 2.5, "flag": true, "list": [1], "child": {"a": 1}, "extra": "x"})",
        R"({"id": "7", "name": 42, "amount": "1e3", "flag": "yes", "list": {"a": 1}, "child": [1], "extra": null})",
        R"({"id": null, "name": null, "amount": null, "flag": null, "list": null, "child": null})",
        R"({"id": 9007199254740993, "name": [], "amount": false, "flag": 0.5, "list": "x", "child": "y"})",
        R"({"id": 1, "id": 2, "name": "first", "name": "last", "extra": 1, "extra": 2})",
        R"({})",
    };
    const char* const keys[] = {"id", "name", "amount", "flag", "list", "child", "missing", "extra", "absent"};
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* json : objects) {
            const QJsonObject object = parsed(json);
            const RecordReading::Fields fields(tableOfTest(), object);
            for (const char* name : keys) {
                const QString key = QString::fromLatin1(name);
                SCOPED_TRACE(std::string(json) + " key " + name);
                EXPECT_EQ(fields.value(key), object.value(key));
                EXPECT_EQ(fields.has(key), NSDictionaryExt::hasKey(object, key));
                EXPECT_EQ(fields.text(key), RecordReading::textForKey(object, key));
                EXPECT_FALSE(fields.text(key).isNull());
                EXPECT_EQ(fields.integer(key), NSDictionaryExt::integerValueForKey(object, key));
                EXPECT_EQ(fields.real(key), NSDictionaryExt::doubleValueForKey(object, key));
                EXPECT_EQ(fields.truth(key), NSDictionaryExt::boolValueForKey(object, key));
                EXPECT_EQ(fields.object(key), RecordReading::objectForKey(object, key));
                EXPECT_EQ(fields.array(key), RecordReading::arrayForKey(object, key));
            }
        }
    }
}

// The last of a duplicate key wins, in the decoded object and in the records read from it.
TEST(RecordReadingFields, LastDuplicateKeyWins)
{
    const QJsonObject object = parsed(R"({"id": 1, "transaction_no": "A", "id": 2, "transaction_no": "B",
        "transaction_lines_attributes": [{"rate": 1, "description": "x", "rate": 3, "description": "y"}]})");
    EXPECT_EQ(object.value(QStringLiteral("id")).toInteger(), 2);

    const auto document = TransInvoice::initWithDictionary(object, TransactionTypeSalesInvoice);
    EXPECT_EQ(document->ID, 2);
    EXPECT_EQ(document->transactionNo, QStringLiteral("B"));
    ASSERT_EQ(document->items.size(), 1);
    EXPECT_EQ(document->items.first()->rate, 3.0);
    EXPECT_EQ(document->items.first()->desc, QStringLiteral("y"));
}

// A key written in the program (a QStringLiteral) is found again by where its characters lie:
// it must give the number of its own table, for tables that number the same keys differently,
// alike with a key of the same text made at run time, and for the empty key and a key outside.
TEST(RecordReadingFields, KeysOfTheProgramFindTheirNumberInEachTable)
{
    static const RecordReading::KeyTable reordered{"child", "", "name", "id"};
    const RecordReading::KeyTable* tables[] = {&tableOfTest(), &reordered};
    const QString literals[] = {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("child"),
                                QStringLiteral(""), QString(), QStringLiteral("nowhere")};
    for (int pass = 0; pass < 2; ++pass) {
        for (const RecordReading::KeyTable* table : tables) {
            for (const QString& literal : literals) {
                SCOPED_TRACE(literal.toStdString());
                const QString madeAtRunTime = QString::fromLatin1(literal.toLatin1());
                EXPECT_EQ(table->numberOf(literal), table->numberOf(QStringView(madeAtRunTime)));
            }
        }
    }
    EXPECT_EQ(reordered.numberOf(QStringLiteral("id")), 3);
    EXPECT_EQ(tableOfTest().numberOf(QStringLiteral("id")), 0);
    EXPECT_EQ(reordered.numberOf(QStringLiteral("")), 1);
    EXPECT_EQ(tableOfTest().numberOf(QStringLiteral("")), -1);

    const QJsonObject object = parsed(R"({"name": "Kopi", "id": 4, "child": {"a": 1}})");
    const RecordReading::Fields first(tableOfTest(), object);
    const RecordReading::Fields second(reordered, object);
    EXPECT_EQ(first.integer(QStringLiteral("id")), 4);
    EXPECT_EQ(second.integer(QStringLiteral("id")), 4);
    EXPECT_EQ(second.text(QStringLiteral("name")), QStringLiteral("Kopi"));
    EXPECT_EQ(first.object(QStringLiteral("child")), object.value(QStringLiteral("child")).toObject());
}

// A key in UTF-8 finds the number its text has in the table: among keys of one length, keys of
// 63 characters and more, a repeated key (its first number), and none for a key the table lacks.
TEST(RecordReadingFields, KeysInUtf8FindTheNumberOfTheSameText)
{
    const std::string longKey(63, 'k');
    const std::string longerKey(70, 'k');
    static const RecordReading::KeyTable table{"type", "unit", "id", "type", "", "transaction_no", "x"};
    const RecordReading::KeyTable withLong{longKey.c_str(), longerKey.c_str(), "a"};
    for (const char* key : {"type", "unit", "id", "", "transaction_no", "x", "typo", "uni", "units", "y", "ID"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(table.numberOf(std::string_view(key)), table.numberOf(QStringView(QString::fromLatin1(key))));
    }
    EXPECT_EQ(table.numberOf(std::string_view("type")), 0);
    EXPECT_EQ(table.numberOf(std::string_view("unit")), 1);
    EXPECT_EQ(table.numberOf(std::string_view("transaction_no")), 4);
    EXPECT_EQ(table.numberOf(std::string_view("typo")), -1);
    EXPECT_EQ(withLong.numberOf(std::string_view(longKey)), 0);
    EXPECT_EQ(withLong.numberOf(std::string_view(longerKey)), 1);
    EXPECT_EQ(withLong.numberOf(std::string_view(std::string(64, 'k'))), -1);
    EXPECT_EQ(withLong.numberOf(std::string_view("a")), 2);
}

}  // namespace

namespace {

// A row names a record when its identifier reads above 0 and its required texts are JSON strings;
// a list's rows that do not are left out, and a list of nothing else is no page of rows.
TEST(RecordReadingRows, ARowWithoutItsIdentifierOrTextsIsLeftOutAndAListOfNothingElseIsNone)
{
    const struct {
        const char* row;
        bool readable;
    } rows[] = {
        {R"({"id": 3, "name": "Kopi"})", true},
        {R"({"id": "12", "name": "Kopi"})", true},
        {R"({"id": 0, "name": "Kopi"})", false},
        {R"({"id": -4, "name": "Kopi"})", false},
        {R"({"id": "x", "name": "Kopi"})", false},
        {R"({"id": null, "name": "Kopi"})", false},
        {R"({"name": "Kopi"})", false},
        {R"({"id": 3, "name": 5})", false},
        {R"({"id": 3, "name": null})", false},
        {R"({"id": 3})", false},
        {"{}", false},
    };
    for (const auto& c : rows)
        EXPECT_EQ(RecordReading::isReadableRow(parsed(c.row), {"name"}), c.readable) << c.row;

    const auto read = [](const QJsonObject& row) {
        return RecordReading::isReadableRow(row, {"name"}) ? std::make_shared<QString>(row.value("name").toString())
                                                           : nullptr;
    };
    const auto names = [&](const char* list) -> std::optional<QStringList> {
        const auto records = RecordReading::readableRows(QJsonDocument::fromJson(QByteArray(list)).array(), read);
        if (!records)
            return std::nullopt;
        QStringList shown;
        for (const auto& record : *records)
            shown << *record;
        return shown;
    };
    EXPECT_EQ(names(R"([{"id": 1, "name": "A"}, {"id": 0, "name": "B"}, 7, null, {"id": 2, "name": "C"}])"),
              (QStringList{"A", "C"}));
    EXPECT_EQ(names("[]"), QStringList());
    EXPECT_EQ(names(R"([{"id": 0, "name": "B"}, {"id": "x", "name": 5}, 7])"), std::nullopt);
    EXPECT_EQ(names(R"([null, "row"])"), std::nullopt);
}

}  // namespace

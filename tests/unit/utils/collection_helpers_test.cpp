#include "utils/alphabet_util.h"
#include "utils/array_ext.h"
#include "utils/array_util.h"

#include "platform/localization.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Row {
    QString name;
    QDateTime transactionDate;
    QVariant value;  // a property of any kind; invalid = missing
};
using Rows = QList<std::shared_ptr<Row>>;

std::shared_ptr<Row> row(const QString& name, const QVariant& value = {}, const QDateTime& date = {})
{
    return std::make_shared<Row>(Row{name, date, value});
}

QStringList namesOf(const Rows& rows)
{
    QStringList names;
    for (const auto& r : rows)
        names.append(r->name);
    return names;
}

QDateTime day(int y, int mo, int d, int h = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, 0), QTimeZone::systemTimeZone());
}

class CollectionTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(QString()); }
};

}  // namespace

TEST_F(CollectionTest, DistinctDatesAreSortedAndWrittenInTheAppLanguage)
{
    const Rows rows = {row("a", {}, day(2024, 3, 5, 0)), row("b", {}, day(2024, 1, 20)), row("c", {}, day(2024, 3, 5, 0)),
                       row("d", {}, day(2024, 12, 1)), row("e")};
    struct Case {
        const char* language;
        const char* pattern;
        bool ascending;
        QStringList expected;
    };
    const Case cases[] = {
        {"en", "dd/MM/yyyy", false, {"01/12/2024", "05/03/2024", "20/01/2024"}},
        {"en", "dd/MM/yyyy", true, {"20/01/2024", "05/03/2024", "01/12/2024"}},
        {"en", "MMM, dd yyyy", false, {"Dec, 01 2024", "Mar, 05 2024", "Jan, 20 2024"}},
        {"id", "MMMM", false, {"Desember", "Maret", "Januari"}},
        {"fr", "MMMM", true, {"Januari", "Maret", "Desember"}},  // any language but "en" formats as Indonesian
    };
    for (const Case& c : cases) {
        platform::Localization::shared().setCurrentLanguage(c.language);
        EXPECT_EQ(ArrayUtil::distinctDateFromArray(rows, &Row::transactionDate, c.pattern, c.ascending), c.expected)
            << c.language << " " << c.pattern;
    }
    // Two moments of one day are two dates: the texts are not made distinct again.
    const Rows sameDay = {row("a", {}, day(2024, 3, 5, 8)), row("b", {}, day(2024, 3, 5, 9))};
    EXPECT_EQ(ArrayUtil::distinctDateFromArray(sameDay, &Row::transactionDate, "dd/MM/yyyy", true),
              QStringList({"05/03/2024", "05/03/2024"}));
    EXPECT_TRUE(ArrayUtil::distinctDateFromArray(Rows(), &Row::transactionDate, "dd/MM/yyyy", true).isEmpty());
}

TEST_F(CollectionTest, DistinctTextsAreUpperCasedInPlainOrder)
{
    const Rows rows = {row("b"), row("B"), row("a"), row("zeta"), row("Éclair"), row("10"), row("1"), row("ß")};
    EXPECT_EQ(ArrayUtil::distinctArray(rows, &Row::name), QStringList({"1", "10", "A", "B", "SS", "ZETA", "ÉCLAIR"}));

    // A missing value adds the empty text, which comes first; numbers count by their text.
    const Rows values = {row("x", "b"), row("y"), row("z", qint64(5)), row("w", 2.5)};
    EXPECT_EQ(ArrayUtil::distinctArray(values, &Row::value), QStringList({"", "2.5", "5", "B"}));
    EXPECT_TRUE(ArrayUtil::distinctArray(Rows(), &Row::name).isEmpty());

    // Code point order: a character beyond the Basic Multilingual Plane sorts after U+FFxx.
    EXPECT_TRUE(ArrayUtil::isInPlainOrder(QString::fromUtf8("\uFF21"), QString::fromUtf8("\U0001D400")));
    EXPECT_TRUE(ArrayUtil::isInPlainOrder("AB", "ABC"));
    EXPECT_FALSE(ArrayUtil::isInPlainOrder("b", "B"));
}

TEST_F(CollectionTest, FilteringComparesNumbersAsIntegersAndTextsUpperCased)
{
    struct Case {
        QVariant property;
        QVariant value;
        bool matches;
    };
    const Case cases[] = {
        {qint64(5), "5", true},
        {qint64(5), "5x", true},           // read as 5
        {qint64(5), "  +5", true},
        {5.9, "5", true},                  // the number is cut toward zero
        {-5.9, "-5", true},
        {qint64(5), qint64(5), true},
        {qint64(5), 5.7, true},
        {qint64(0), "abc", true},          // no digits read as 0
        {qint64(5), "6", false},
        {qint64(9007199254740993), "9007199254740993", true},
        {qint64(9007199254740993), "9007199254740992", false},
        {1e300, "99999999999999999999999", true},  // both held at the top of the range
        {"abc", "abc", false},             // the caller's value is not upper-cased
        {"abc", "ABC", true},
        {"05/03/2024", "05/03/2024", true},
        {QVariant(), "", true},             // a missing value is the empty text
        {QVariant(), "x", false},
        {"", QVariant(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrayUtil::propertyMatches(c.property, c.value), c.matches)
            << c.property.toString().toStdString() << " vs " << c.value.toString().toStdString();

    const Rows rows = {row("first", "abc"), row("second", qint64(7)), row("third", "ABC"), row("fourth", "Abc")};
    EXPECT_EQ(namesOf(ArrayUtil::filterArray(rows, &Row::value, "ABC")), QStringList({"first", "third", "fourth"}));
    EXPECT_EQ(namesOf(ArrayUtil::filterArray(rows, &Row::value, "7")), QStringList({"second"}));
    // An accessor given as a lambda.
    const auto nameLength = [](const std::shared_ptr<Row>& r) { return qint64(r->name.size()); };
    EXPECT_EQ(namesOf(ArrayUtil::filterArray(rows, nameLength, 5)), QStringList({"first", "third"}));
    EXPECT_TRUE(ArrayUtil::filterArray(Rows(), &Row::value, "x").isEmpty());
}

TEST_F(CollectionTest, GroupingByDateKeysPutsEveryRowInItsSection)
{
    // The register rows' own date texts are the section keys of the date grouping.
    const Rows rows = {row("a", "05/03/2024", day(2024, 3, 5)), row("b", "01/03/2024", day(2024, 3, 1)),
                       row("c", "05/03/2024", day(2024, 3, 5))};
    QStringList grouped;
    for (const QString& key : ArrayUtil::distinctDateFromArray(rows, &Row::transactionDate, "dd/MM/yyyy", false))
        grouped.append(key + ":" + namesOf(ArrayUtil::filterArray(rows, &Row::value, key)).join(","));
    EXPECT_EQ(grouped, QStringList({"05/03/2024:a,c", "01/03/2024:b"}));
}

TEST_F(CollectionTest, AlphabetSections)
{
    const Rows rows = {row("budi"), row("Andi"), row("bayu"), row("1st")};
    EXPECT_EQ(AlphabetUtil::alphabetWithArray(rows, &Row::name), QStringList({"1", "A", "B"}));
    EXPECT_EQ(AlphabetUtil::alphabetWithArray(rows, &Row::name, true), QStringList({"1", "A", "B"}));
    EXPECT_EQ(AlphabetUtil::alphabetWithArray(rows, &Row::name, false), QStringList({"B", "A", "1"}));
    EXPECT_EQ(namesOf(AlphabetUtil::filterWithArray(rows, &Row::name, "B")), QStringList({"budi", "bayu"}));
    EXPECT_TRUE(AlphabetUtil::filterWithArray(rows, &Row::name, "b").isEmpty());

    const Rows wide = {row("Zaki"), row("Élise"), row("ßtraße"), row("-minus"), row(""), row("Ärzte")};
    EXPECT_EQ(AlphabetUtil::alphabetWithArray(wide, &Row::name), QStringList({"", "-", "SS", "Z", "Ä", "É"}));
    EXPECT_EQ(namesOf(AlphabetUtil::filterWithArray(wide, &Row::name, "SS")), QStringList({"ßtraße"}));

    // Every element lands in exactly one section, the empty and missing ones included.
    const Rows mixed = {row("x", "kiwi"), row("y"), row("z", ""), row("w", "Kale"), row("v", qint64(42))};
    qsizetype total = 0;
    for (const QString& letter : AlphabetUtil::alphabetWithArray(mixed, &Row::value))
        total += AlphabetUtil::filterWithArray(mixed, &Row::value, letter).size();
    EXPECT_EQ(total, mixed.size());
    EXPECT_TRUE(AlphabetUtil::alphabetWithArray(Rows(), &Row::name).isEmpty());
}

TEST_F(CollectionTest, DifferenceKeepsWhatIsInExactlyOneList)
{
    EXPECT_EQ(ArrayExt::difference<QString>({"a", "b", "c"}, {"b", "c", "d"}), QStringList({"a", "d"}));
    EXPECT_TRUE(ArrayExt::difference<QString>({"a", "b"}, {"b", "a"}).isEmpty());
    EXPECT_EQ(ArrayExt::difference<QString>({"a", "a", "b"}, {"b"}), QStringList({"a"}));
    EXPECT_EQ(ArrayExt::difference<int>({}, {3, 3, 4}), QList<int>({3, 4}));
    EXPECT_TRUE(ArrayExt::difference<int>({}, {}).isEmpty());
}

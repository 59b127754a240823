/*
 * Feeds JSON in its good, odd and broken shapes to the account readers and checks the records they
 * build. There are separate readers for the plain list, for two cash-flow layouts and for the cash
 * and bank list, which becomes a tree. They differ in how they treat the same gap, so the cases
 * tell a null text from an empty one, an undefined JSON value from a zero, and a missing record
 * from one with nothing in it. Lists come from a shared fixture file or from JSON written in the
 * case. Search, long names, copying and the industry list follow at the end.
 */
#include "models/account.h"
#include "models/enum_util.h"

#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// JSON that doesn't parse gives an empty object without an error, so a typing slip in a table row
// would be tested as {}.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// A key that the fixture lacks gives an undefined value, which the readers turn into an empty
// list; the size checks in the cases catch that.
QJsonValue fixtureList(const char* key)
{
    return testsupport::fixtureObject("models/accounts.json").value(QLatin1String(key));
}

// A reader that went through a double would give 9007199254740992, one less, and the ID would name
// another account.
constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

// Describes a total with nothing in it: the record itself exists, its texts are null and not just
// empty, and its JSON values are undefined. The ASSERT leaves only this helper, so the calling
// case goes on.
void expectTotalAbsent(const std::shared_ptr<AccountTotal>& total, const char* what)
{
    ASSERT_TRUE(total) << what;
    EXPECT_TRUE(total->periodStr.isNull()) << what;
    EXPECT_FALSE(total->period.isValid()) << what;
    EXPECT_TRUE(total->balance.isNull()) << what;
    EXPECT_TRUE(total->percentage.isUndefined()) << what;
    EXPECT_TRUE(total->showPercentageInPeriod.isUndefined()) << what;
}

// Keeps the list's order, so one comparison checks both which accounts are there and how they are
// sorted. The entries are dereferenced unchecked: a list must not contain null pointers.
QList<qint64> idsOf(const QList<std::shared_ptr<Account>>& accounts)
{
    QList<qint64> ids;
    for (const auto& account : accounts)
        ids.append(account->ID);
    return ids;
}

}  // namespace

TEST(Account, PlainReaderKeepsAnswerShapesAndLeavesOutNumberZero)
{
    const auto accounts = Account::initWithArray(fixtureList("accounts"));
    // "0"-numbered Cash, null, a text and a number-0 account are left out.
    ASSERT_EQ(idsOf(accounts), (QList<qint64>{10, 12, kBigID, 14, 15, 17}));

    // The indexes below are positions after the left-out rows are gone, not positions in the
    // fixture.
    const Account& cash = *accounts[0];
    EXPECT_EQ(cash.name, "Cash");
    EXPECT_EQ(cash.number, "1-10001");
    EXPECT_EQ(cash.indent, QJsonValue(1));
    EXPECT_EQ(cash.category->ID, 3);
    EXPECT_EQ(cash.category->name, "Cash & Bank");
    EXPECT_EQ(cash.total->periodStr, "31/01/2020");
    EXPECT_EQ(cash.total->period.date(), QDate(2020, 1, 31));
    EXPECT_EQ(cash.total->balance, "(500)");  // "total" when "balance" is empty; minus as parentheses
    EXPECT_EQ(cash.total->percentage, QJsonValue(12.5));
    EXPECT_EQ(cash.total->showPercentageInPeriod, QJsonValue(true));
    EXPECT_EQ(cash.currencyListID, "IDR");
    EXPECT_EQ(cash.companyTaxID, QJsonValue(4));
    // The plain reader takes no type, so the field stays 0; the cash and bank reader sets it from
    // its argument.
    EXPECT_EQ(cash.type, 0);
    EXPECT_TRUE(cash.children.isEmpty());
    EXPECT_EQ(cash.longName(), "(1-10001) Cash");

    EXPECT_EQ(accounts[1]->name, "Current Period Earnings");
    EXPECT_EQ(accounts[1]->number, "");
    EXPECT_EQ(accounts[1]->total->balance, "1.000");
    // An empty number still gets its parentheses. The placeholder account further down has a null
    // number and shows its name alone.
    EXPECT_EQ(accounts[1]->longName(), "() Current Period Earnings");

    // No "data", an empty list and an object in its place all give a total with nothing in it.
    for (qsizetype i : {2, 3, 4})
        expectTotalAbsent(accounts[i]->total, qPrintable(accounts[i]->name));
    // What a gap turns into depends on the field: the category is still a record, with ID 0 and a
    // null name, the indent is undefined, and the company tax falls back to 0.
    EXPECT_EQ(accounts[2]->category->ID, 0);
    EXPECT_TRUE(accounts[2]->category->name.isNull());
    EXPECT_TRUE(accounts[2]->indent.isUndefined());
    EXPECT_TRUE(accounts[2]->currencyListID.isNull());
    EXPECT_EQ(accounts[2]->companyTaxID, QJsonValue(0));

    const Account& wrong = *accounts[4];
    EXPECT_EQ(wrong.category->ID, 0);  // a text where the category object belongs
    EXPECT_TRUE(wrong.indent.isUndefined());
    EXPECT_EQ(wrong.companyTaxID, QJsonValue(0));

    // Name, number and currency are always held as texts, while the company tax keeps the JSON
    // type it came with.
    const Account& numbers = *accounts[5];
    EXPECT_EQ(numbers.name, "5");
    EXPECT_EQ(numbers.number, "1.5");
    EXPECT_EQ(numbers.currencyListID, "360");
    EXPECT_EQ(numbers.companyTaxID, QJsonValue("7"));  // as sent
    expectTotalAbsent(numbers.total, "null period");
}

// Anything but an object gives a null pointer, whereas an empty object gives an account with ID 0.
// Callers therefore have to test the pointer before the fields.
TEST(Account, PlainReaderGivesNoAccountForNothing)
{
    for (const QJsonValue& value : {QJsonValue(), QJsonValue(QJsonValue::Null), QJsonValue("x"), QJsonValue(QJsonArray{1})})
        EXPECT_FALSE(Account::initWithDictionary(value));
    const auto empty = Account::initWithDictionary(QJsonObject());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ID, 0);
    EXPECT_TRUE(empty->number.isNull());
    // These two names lose the number that was sent: "3-9999" becomes an empty text, just because
    // of the name.
    for (const char* name : {"Earnings up to Last Period", "Accumulated other comprehensive income"}) {
        const auto earnings = Account::initWithDictionary(QJsonObject{{"name", name}, {"number", "3-9999"}});
        ASSERT_TRUE(earnings) << name;
        EXPECT_EQ(earnings->number, "") << name;
    }
    EXPECT_TRUE(Account::initWithArray(QJsonValue()).isEmpty());
    // A lone object is not taken for a list of one.
    EXPECT_TRUE(Account::initWithArray(QJsonObject{{"id", 1}}).isEmpty());
}

TEST(AccountTotal, BalanceTextAndPeriod)
{
    struct Case {
        const char* json;
        const char* balance;  // nullptr: absent
    };
    // The balance falls back to "total" and then to "income" while the earlier text is empty: ""
    // with a total of "-500" gives "(500)". Leading minus signs and the blanks around the digits
    // go, so "--1.500 \n" gives "(1.500)". A minus that stands alone, inside the text or after a
    // currency stays as it is.
    const Case cases[] = {
        {R"({"balance": "", "total": "-500"})", "(500)"},
        {R"({"balance": "-"})", "-"},
        {R"({"balance": "12-3"})", "12-3"},
        {R"({"balance": "- 7"})", "(7)"},
        {R"({"balance": "--1.500 \n"})", "(1.500)"},
        {R"({"balance": "Rp. -5"})", "Rp. -5"},
        {R"({"total": "", "income": "300"})", "300"},
        {R"({"balance": -250.5})", "(250.5)"},
        {R"({"balance": ""})", ""},
        {R"({"balance": null, "total": null})", nullptr},
        {R"({})", nullptr},
    };
    for (const Case& c : cases) {
        const auto total = AccountTotal::initWithDictionary(parse(c.json));
        // Qt compares a null and an empty string as equal, so absence has to be asked for with
        // isNull. That is what separates {"balance": ""} from a null balance.
        if (c.balance == nullptr) {
            EXPECT_TRUE(total->balance.isNull()) << c.json;
        } else {
            EXPECT_FALSE(total->balance.isNull()) << c.json;
            EXPECT_EQ(total->balance, QString::fromUtf8(c.balance)) << c.json;
        }
    }

    struct PeriodCase {
        const char* json;
        const char* periodStr;  // nullptr: absent
        QDate period;           // null: no date
    };
    // The text is kept whatever it says, but a date comes only from day/month/year with a day that
    // exists: "31/02/2020" and "2020-01-31" keep their text and have no date.
    const PeriodCase periods[] = {
        {R"({"period": "31/01/2020"})", "31/01/2020", QDate(2020, 1, 31)},
        {R"({"period": "01/12/1999"})", "01/12/1999", QDate(1999, 12, 1)},
        {R"({"period": ""})", "", QDate()},
        {R"({"period": "2020-01-31"})", "2020-01-31", QDate()},
        {R"({"period": "31/02/2020"})", "31/02/2020", QDate()},
        {R"({"period": 20200131})", "20200131", QDate()},
        {R"({"period": null})", nullptr, QDate()},
    };
    for (const PeriodCase& c : periods) {
        const auto total = AccountTotal::initWithDictionary(parse(c.json));
        if (c.periodStr == nullptr)
            EXPECT_TRUE(total->periodStr.isNull()) << c.json;
        else
            EXPECT_EQ(total->periodStr, QString::fromUtf8(c.periodStr)) << c.json;
        EXPECT_EQ(total->period.isValid(), c.period.isValid()) << c.json;
        if (c.period.isValid())
            EXPECT_EQ(total->period.date(), c.period) << c.json;
    }

    // A null element still gives a total, an empty one, so the positions in the result match those
    // in the answer.
    const auto totals = AccountTotal::initWithArray(QJsonDocument::fromJson(R"([{"balance": "1"}, null])").array());
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0]->balance, "1");
    expectTotalAbsent(totals[1], "null element");
}

// Neither layout drops a row: a null account or an element that is no object becomes an account
// with ID 0. The layouts differ in the balance, which the first puts in parentheses and the second
// leaves as sent.
TEST(Account, CashFlowRowsOfBothLayouts)
{
    const auto first = Account::initWithCashFlowArray(fixtureList("cash_flow"));
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[0]->ID, 1);
    EXPECT_EQ(first[0]->name, "Sales");
    EXPECT_EQ(first[0]->number, "4-1");
    EXPECT_EQ(first[0]->indent, QJsonValue(2));
    EXPECT_EQ(first[0]->category->name, "Income");
    EXPECT_EQ(first[0]->total->balance, "(1.000)");
    EXPECT_EQ(first[0]->total->percentage, QJsonValue("10%"));
    EXPECT_EQ(first[1]->ID, 0);  // "account": null
    expectTotalAbsent(first[2]->total, "empty balance list");
    EXPECT_EQ(first[3]->ID, 0);  // a row that is no object

    const auto second = Account::initWithCashFlowV2Array(fixtureList("cash_flow_v2"));
    ASSERT_EQ(second.size(), 5);
    EXPECT_EQ(second[0]->name, "Cash");
    EXPECT_EQ(second[0]->number, "1-1");
    EXPECT_EQ(second[0]->total->balance, "-2.000");  // as sent: no parentheses
    EXPECT_EQ(second[0]->total->percentage, QJsonValue(12.5));
    EXPECT_TRUE(second[0]->total->periodStr.isNull());
    EXPECT_TRUE(second[0]->total->showPercentageInPeriod.isUndefined());
    // The second layout sets no category at all, not even an empty record, so code that shows
    // these rows has to check the pointer.
    EXPECT_FALSE(second[0]->category);
    EXPECT_TRUE(second[0]->indent.isUndefined());
    // Empty lists, texts and objects in place of the lists, and null elements leave the total empty.
    for (qsizetype i : {1, 2, 3}) {
        // Rows 1, 2 and 3 have the IDs 3, 4 and 5.
        EXPECT_EQ(second[i]->ID, i + 2);
        expectTotalAbsent(second[i]->total, "second layout");
    }
    EXPECT_EQ(second[4]->total->balance, "7000");
    EXPECT_EQ(second[4]->total->percentage, QJsonValue("1,5"));

    const auto summary = AccountTotal::initWithCashFlowV2SummaryDictionary(
        parse(R"({"balance": "-Rp 1", "percentage": 50, "show_percentage_in_period": false})"));
    EXPECT_EQ(summary->balance, "-Rp 1");
    EXPECT_EQ(summary->percentage, QJsonValue(50));
    EXPECT_EQ(summary->showPercentageInPeriod, QJsonValue(false));
    // An empty summary has an empty balance, not a null one, unlike the total that
    // AccountTotal::initWithDictionary makes from {}.
    const auto emptySummary = AccountTotal::initWithCashFlowV2SummaryDictionary(QJsonObject());
    EXPECT_FALSE(emptySummary->balance.isNull());
    EXPECT_EQ(emptySummary->balance, "");
    EXPECT_TRUE(emptySummary->percentage.isUndefined());

    EXPECT_TRUE(Account::initWithCashFlowArray(QJsonValue()).isEmpty());
    EXPECT_TRUE(Account::initWithCashFlowV2Array(QJsonValue("x")).isEmpty());
}

// The reader goes through the list once and hangs each account under a parent it has already read.
// An account without a parent becomes a root. One whose parent isn't there yet is dropped, and so
// are those that name the dropped one.
TEST(Account, CashAndBankTreeFollowsInputOrder)
{
    const auto roots = Account::initCashCreditWithArray(fixtureList("cash_accounts"), 3);
    // 4 names a parent that never comes and 5 names the dropped 4.
    ASSERT_EQ(idsOf(roots), (QList<qint64>{1, 6, 7, 8, 9, 10, 11}));
    const Account& cash = *roots[0];
    EXPECT_EQ(idsOf(cash.children), (QList<qint64>{2, 12}));
    EXPECT_EQ(idsOf(cash.children[0]->children), (QList<qint64>{3}));
    EXPECT_TRUE(cash.children[0]->children[0]->children.isEmpty());
    // Searches the whole tree, so the two are shown to be gone and not just hung in some other
    // place.
    EXPECT_FALSE(Account::accountWithID(4, roots));
    EXPECT_FALSE(Account::accountWithID(5, roots));

    EXPECT_EQ(cash.name, "Cash");
    EXPECT_EQ(cash.number, "1-10001");
    EXPECT_EQ(cash.indent, QJsonValue(0));
    EXPECT_EQ(cash.category->ID, 3);
    EXPECT_EQ(cash.category->name, "Cash & Bank");
    EXPECT_EQ(cash.total->balance, "Rp. 1.000");
    EXPECT_TRUE(cash.total->periodStr.isNull());
    EXPECT_TRUE(cash.total->percentage.isUndefined());
    EXPECT_TRUE(cash.currencyListID.isNull());

    const Account& drawer = *cash.children[0]->children[0];
    // The second argument of the reader ends up on every level of the tree, not only on the roots.
    EXPECT_EQ(drawer.type, 3);
    EXPECT_EQ(drawer.number, "");
    EXPECT_EQ(drawer.indent, QJsonValue(0));
    EXPECT_EQ(drawer.category->ID, 0);
    // Without a category this reader gives an empty name, where the plain reader gives a null one.
    EXPECT_EQ(drawer.category->name, "");
    EXPECT_EQ(drawer.total->balance, "");
    // The indent is passed on with the type it was sent in, here a text.
    EXPECT_EQ(roots.last()->indent, QJsonValue("3"));

    // A child that comes before its parent is dropped.
    const auto reversed = Account::initCashCreditWithArray(
        QJsonDocument::fromJson(R"([{"id": 2, "parent": [{"id": 1}]}, {"id": 1}])").array(), 2);
    // Account 2 asks for parent 1 before 1 has been read and is lost; nothing goes back for it
    // later.
    ASSERT_EQ(idsOf(reversed), (QList<qint64>{1}));
    EXPECT_TRUE(reversed[0]->children.isEmpty());
    EXPECT_EQ(reversed[0]->type, 2);

    EXPECT_TRUE(Account::initCashCreditWithArray(QJsonValue(), 3).isEmpty());
    EXPECT_EQ(Account::initCashCreditWithArray(QJsonArray{QJsonValue(), 5}, 3).size(), 2);  // elements read as {}
}

TEST(Account, DepthFirstSearch)
{
    // The number 7 occurs twice on purpose: as a child of the first root and as a root of its own.
    // It shows which of the two a search finds and which one gets the children.
    const auto roots = Account::initCashCreditWithArray(QJsonDocument::fromJson(R"([
        {"id": 1, "name": "first root"},
        {"id": 7, "name": "first root's child", "parent": [{"id": 1}]},
        {"id": 3, "name": "second root"},
        {"id": 4, "parent": [{"id": 3}]},
        {"id": 5, "name": "grandchild", "parent": [{"id": 4}]},
        {"id": 7, "name": "third root"},
        {"id": 8, "parent": [{"id": 7}]}
    ])").array(), 1);
    ASSERT_EQ(idsOf(roots), (QList<qint64>{1, 3, 7}));
    ASSERT_TRUE(Account::accountWithID(5, roots));
    EXPECT_EQ(Account::accountWithID(5, roots)->name, "grandchild");
    EXPECT_EQ(Account::accountWithID(7, roots)->name, "first root's child");  // first met in pre-order
    // Account 8 names parent 7 and lands under the first one met, the child of root 1, though the
    // root numbered 7 was read just before it. Finding a parent follows the same order as
    // accountWithID.
    EXPECT_EQ(idsOf(roots[0]->children[0]->children), (QList<qint64>{8}));
    EXPECT_FALSE(Account::accountWithID(99, roots));
    EXPECT_FALSE(Account::accountWithID(1, {}));

    // A long chain of parents makes a deep tree; reading, searching and releasing it stays safe.
    QJsonArray chain;
    constexpr int kDepth = 3000;
    // Account 1 names parent 0, which is not in the list, and still becomes the single root: a
    // parent number of 0 counts as none. Every later account hangs under the one before it, so the
    // tree is 3000 levels deep.
    for (int id = 1; id <= kDepth; ++id)
        chain.append(QJsonObject{{"id", id}, {"parent", QJsonArray{QJsonObject{{"id", id - 1}}}}});
    const auto deep = Account::initCashCreditWithArray(chain, 1);
    ASSERT_EQ(deep.size(), 1);
    ASSERT_TRUE(Account::accountWithID(kDepth, deep));
    // The last account has no children, which shows that the search went down to the end of the
    // chain.
    EXPECT_TRUE(Account::accountWithID(kDepth, deep)->children.isEmpty());
}

TEST(Account, PlaceholderLongNameAndCopy)
{
    const auto placeholder = Account::initSimpleAccountWithAccountName("Select receivable account");
    // -1 tells a placeholder from an account that was read without a number, whose ID is 0.
    EXPECT_EQ(placeholder->ID, -1);
    EXPECT_TRUE(placeholder->number.isNull());
    EXPECT_FALSE(placeholder->category);
    EXPECT_EQ(placeholder->longName(), "Select receivable account");
    Account named;
    // Filling "(%1) %2" one text at a time would first give "(%2) %2" and then "(%1 Cash) %1
    // Cash". Both texts have to go in at once.
    named.number = "%2";
    named.name = "%1 Cash";
    EXPECT_EQ(named.longName(), "(%2) %1 Cash");  // texts are not read as placeholders

    const auto roots = Account::initCashCreditWithArray(fixtureList("cash_accounts"), 3);
    const auto source = roots[0];
    // Sets the fields that the cash and bank reader leaves unset, since a copy of default values
    // would prove nothing.
    source->isExpanded = true;
    source->listChildId = {"2", "12"};
    source->currencyListID = "IDR";
    source->companyTaxID = 4;
    const auto copy = source->copy();
    EXPECT_EQ(copy->ID, 1);
    EXPECT_EQ(copy->name, "Cash");
    EXPECT_EQ(copy->number, "1-10001");
    EXPECT_EQ(copy->indent, source->indent);
    EXPECT_EQ(copy->type, 3);
    EXPECT_EQ(copy->currencyListID, "IDR");
    EXPECT_EQ(copy->companyTaxID, QJsonValue(4));
    EXPECT_TRUE(copy->isExpanded);
    // The list of child numbers is the one field set above that the copy starts without.
    EXPECT_TRUE(copy->listChildId.isEmpty());
    EXPECT_EQ(copy->children, source->children);  // the same child records

    // Changes the copy at three depths. The list of children is its own, though the accounts in it
    // are shared, and the category and the total are separate records, so the source keeps its 2
    // children, its category name and its balance.
    copy->children.append(Account::initSimpleAccountWithAccountName("new"));
    copy->category->name = "Changed";
    copy->total->balance = "Changed";
    EXPECT_EQ(source->children.size(), 2);
    EXPECT_EQ(source->category->name, "Cash & Bank");
    EXPECT_EQ(source->total->balance, "Rp. 1.000");

    // An account that no reader built has null pointers for its category and total; copying has to
    // carry them over without following them.
    const Account bare;
    const auto bareCopy = bare.copy();
    EXPECT_FALSE(bareCopy->category);
    EXPECT_FALSE(bareCopy->total);
}

TEST(Industry, ElevenNamesInCodeOrder)
{
    const QStringList names = Industry::listOfAvailableIndustries();
    ASSERT_EQ(names.size(), 11);
    // The position in the list is the industry code, so the two must run in step: a name added,
    // removed or moved without its code would shift every later one.
    for (qint64 code = 0; code <= 10; ++code) {
        EXPECT_EQ(names[code], EnumUtil::localizedNameForCompanyIndustryType(code)) << code;
        EXPECT_FALSE(names[code].isEmpty()) << code;
    }
}

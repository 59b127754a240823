/*
 * Covers both directions of the dashboard data: reading answers into cards and building the query
 * that asks for them. Dashboard::initWithDictionary reads a whole answer, makes a card for each
 * section that has content and gives those cards the period and currency of the answer, while the
 * cards' own readers handle a single section and leave that shared part unset. DashboardFilter
 * goes the other way, turning a card type into a path word and a period into date parameters. The
 * current time is passed to getParam as an argument, so the expected dates do not depend on the
 * day the tests run.
 */
#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "models/expense_data.h"
#include "models/profit_loss_data.h"
#include "models/sales_purchase_data.h"

#include "support/test_support.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QJsonObject summary()
{
    return testsupport::fixtureObject("models/dashboard.json").value("summary").toObject();
}

// The clock time lies in the middle of the day on purpose: the expected parameters are whole dates
// and must not depend on it.
const QDateTime kNow(QDate(2024, 5, 10), QTime(15, 45));  // a Friday

}  // namespace

TEST(DashboardRecords, SummaryCardsShareThePeriodOfTheWholeAnswer)
{
    // The fixture holds one answer with a usable start date, an unreadable end date and sections
    // of varying completeness, so one read exercises both the shared period and the gaps in the
    // figures.
    const auto dashboard = Dashboard::initWithDictionary(summary());
    ASSERT_TRUE(dashboard);
    ASSERT_TRUE(dashboard->sales);
    EXPECT_FALSE(dashboard->purchase);  // {} gives no card
    ASSERT_TRUE(dashboard->expense);
    ASSERT_TRUE(dashboard->profitLoss);
    // The cards are visited through their common base, since the period and currency live there.
    // Purchase is left out because it is null for this answer.
    for (const DashboardBase* card : std::initializer_list<const DashboardBase*>{
             dashboard->sales.get(), dashboard->expense.get(), dashboard->profitLoss.get()}) {
        EXPECT_EQ(card->compareType, DashboardCompareTypeThisQuarter);
        EXPECT_EQ(card->currencyFormat, "Rp");
        EXPECT_EQ(card->startDateStr, "01/04/2024");
        EXPECT_EQ(card->startDate.date(), QDate(2024, 4, 1));
        // The text is kept as received even when no date can be read from it; only the parsed date
        // is invalid, and the start date beside it is unaffected.
        EXPECT_EQ(card->endDateStr, "not a date");
        EXPECT_FALSE(card->endDate.isValid());
    }

    // Figures as sent: a missing or null key, or a value of another kind, stays absent.
    const auto& sales = *dashboard->sales;
    EXPECT_EQ(sales.openInvoice->count.toInteger(), 3);
    EXPECT_DOUBLE_EQ(sales.openInvoice->total.toDouble(), 4500000.5);
    EXPECT_EQ(sales.openInvoice->totalStr, "Rp 4.500.000,50");
    EXPECT_EQ(sales.overdueInvoice->count.toInteger(), 1);
    EXPECT_TRUE(sales.overdueInvoice->total.isUndefined());
    EXPECT_TRUE(sales.totalInvoice->count.isUndefined());
    EXPECT_TRUE(sales.totalInvoice->total.isUndefined());
    EXPECT_EQ(sales.totalInvoice->totalStr, "7");
    // The figure object exists although it has no text, so callers of a present sales card reach
    // it without a null check.
    ASSERT_TRUE(sales.paymentReceived);
    EXPECT_TRUE(sales.paymentReceived->totalStr.isNull());

    const auto& expense = *dashboard->expense;
    ASSERT_EQ(expense.topExpenses.size(), 7);  // every element sent
    EXPECT_EQ(expense.topExpenses[0]->ID, 5);
    EXPECT_EQ(expense.topExpenses[0]->transaction, "EXP/1");
    EXPECT_EQ(expense.topExpenses[0]->formattedPercentage(), "13 %");
    EXPECT_EQ(expense.topExpenses[1]->formattedPercentage(), "33 %");
    // An element without usable values stays in the list as a record with ID 0, an empty amount
    // and "0 %", so the count remains that of the answer.
    EXPECT_EQ(expense.topExpenses[2]->ID, 0);
    EXPECT_EQ(expense.topExpenses[2]->amountStr, "");
    EXPECT_EQ(expense.topExpenses[2]->formattedPercentage(), "0 %");
    EXPECT_EQ(expense.totalStr, "Rp 5.000.000,00");
    EXPECT_DOUBLE_EQ(expense.total, 5000000);

    const auto& profitLoss = *dashboard->profitLoss;
    EXPECT_EQ(profitLoss.maxValue.toInteger(), 4200000);
    // Trimming keeps the end of the list: of six months, positions 2 to 5 remain, which makes
    // January 2024 the first and April 2024 the last.
    ASSERT_EQ(profitLoss.content.size(), 4);  // the last four of six
    EXPECT_EQ(profitLoss.content[0]->monthDisplay, "Jan 2024");
    EXPECT_EQ(profitLoss.content[0]->endDate.date(), QDate(2024, 1, 31));
    EXPECT_EQ(profitLoss.content[1]->profitLoss, "Rp 7,50");
    EXPECT_DOUBLE_EQ(profitLoss.content[1]->income.toDouble(), 10.5);
    EXPECT_EQ(profitLoss.content[3]->monthDisplay, "Apr 2024");
    // The last month has gaps, yet its income reads as 0 and its text as empty, and the unreadable
    // start date stays invalid.
    EXPECT_EQ(profitLoss.content[3]->incomeStr, "");
    EXPECT_EQ(profitLoss.content[3]->income.toInteger(), 0);
    EXPECT_FALSE(profitLoss.content[3]->startDate.isValid());
}

TEST(DashboardRecords, EmptyAnswersAndPerCardAnswers)
{
    // A null section counts as no section, and an unknown period does no harm. The Dashboard
    // itself is still created, which is why it can be dereferenced without a check.
    const auto empty = Dashboard::initWithDictionary(QJsonObject{{"sales_info", QJsonValue::Null}, {"period", "fortnight"}});
    EXPECT_FALSE(empty->sales || empty->purchase || empty->expense || empty->profitLoss);

    QJsonObject periodless = summary();
    // An empty period text gives kNotFound in the cards of a whole answer, which differs from the
    // 0 of a card that was never given a period.
    periodless.insert("period", "");
    EXPECT_EQ(Dashboard::initWithDictionary(periodless)->sales->compareType, EnumUtil::kNotFound);

    // A card read from a per-card answer leaves its base fields unset.
    const auto card = DashboardPurchase::initWithDictionary(QJsonObject{{"period", "year"}, {"open_purchases", 3}});
    ASSERT_TRUE(card);
    // The 0 of an unset card is also the code of the "day" period, so the value alone does not
    // tell whether a period was read.
    EXPECT_EQ(card->compareType, 0);
    EXPECT_TRUE(card->currencyFormat.isNull());
    EXPECT_FALSE(card->startDate.isValid());
    ASSERT_TRUE(card->openPurchase);  // not an object: a figure with nothing
    EXPECT_TRUE(card->openPurchase->count.isUndefined());
    // The answer has no key for payments at all, and the figure is created nonetheless.
    ASSERT_TRUE(card->paymentSent);

    // An empty object gives a null pointer, not a blank card. That is how the {} section of the
    // summary ends up without a purchase card.
    EXPECT_FALSE(DashboardSales::initWithDictionary({}));
    EXPECT_FALSE(DashboardExpense::initWithDictionary({}));
    EXPECT_FALSE(DashboardProfitLoss::initWithDictionary({}));
    // The string "x" is no object but still yields a record, so three elements in give three
    // records out.
    const auto three = ProfitLossData::initWithArray(QJsonArray{QJsonObject{}, QJsonObject{}, "x"});
    EXPECT_EQ(three.size(), 3);
    EXPECT_TRUE(ProfitLossData::initWithArray(QJsonValue()).isEmpty());
    // Any key makes the object non-empty, so a card is returned. Content that is not an array
    // merely leaves it without months.
    EXPECT_EQ(DashboardProfitLoss::initWithDictionary(QJsonObject{{"content", "no"}})->content.size(), 0);
}

TEST(DashboardFilterQuery, PathWordsOfTheCards)
{
    // The last two codes belong to no card and fall back to "profit_loss".
    const QList<std::pair<qint64, QString>> cases{
        {DashboardTypeSales, "sales"},          {DashboardTypePurchases, "purchases"}, {DashboardTypeExpenses, "expenses"},
        {DashboardTypeProfitLoss, "profit_loss"}, {7, "profit_loss"},                  {-1, "profit_loss"}};
    for (const auto& [type, word] : cases)
        EXPECT_EQ(DashboardFilter(type, 0, {}, {}).getType(), word) << type;
}

TEST(DashboardFilterQuery, PeriodsFromAFixedNow)
{
    const QDateTime march1(QDate(2024, 3, 1), QTime(9, 0));
    const QDateTime march5(QDate(2024, 3, 5), QTime(9, 0));
    // Start and end are the dates put into the filter, not the expected result. Apart from the
    // custom period, they must have no effect on the answer.
    struct Case {
        qint64 compareType;
        QDateTime start;
        QDateTime end;
        QJsonObject expected;
    };
    // From Friday 10 May 2024 the week is 6 to 12 May, the quarter 1 April to 30 June and the year
    // 1 January to 31 December, dates being written day first. A custom period sends just the
    // dates it has, so a missing end leaves out the key instead of sending an empty text. Code 6
    // is no period and sends no dates.
    const QList<Case> cases{
        // Day: today both, whatever dates the filter carries: a custom range's end date kept by
        // the card never widens a "day" card into a range up to today.
        {DashboardCompareTypeToday, march1, march5,
         {{"compare_type", "day"}, {"start_date", "10/05/2024"}, {"end_date", "10/05/2024"}}},
        {DashboardCompareTypeToday, {}, {}, {{"compare_type", "day"}, {"start_date", "10/05/2024"}, {"end_date", "10/05/2024"}}},
        {DashboardCompareTypeThisWeek, march1, march5,
         {{"compare_type", "week"}, {"start_date", "06/05/2024"}, {"end_date", "12/05/2024"}}},
        {DashboardCompareTypeThisMonth, {}, {}, {{"compare_type", "month"}, {"start_date", "01/05/2024"}, {"end_date", "31/05/2024"}}},
        {DashboardCompareTypeThisQuarter, march1, march5,
         {{"compare_type", "quarter"}, {"start_date", "01/04/2024"}, {"end_date", "30/06/2024"}}},
        {DashboardCompareTypeThisYear, {}, {}, {{"compare_type", "year"}, {"start_date", "01/01/2024"}, {"end_date", "31/12/2024"}}},
        {DashboardCompareTypeCustom, march1, march5,
         {{"compare_type", "custom"}, {"start_date", "01/03/2024"}, {"end_date", "05/03/2024"}}},
        {DashboardCompareTypeCustom, march1, {}, {{"compare_type", "custom"}, {"start_date", "01/03/2024"}}},
        {DashboardCompareTypeCustom, {}, {}, {{"compare_type", "custom"}}},
        {6, march1, march5, {{"compare_type", ""}}},
    };
    for (const Case& c : cases) {
        const DashboardFilter filter(DashboardTypePurchases, c.compareType, c.start, c.end);
        // Whole objects are compared, so an unexpected extra key fails as surely as a wrong date.
        EXPECT_EQ(filter.getParam(kNow), c.expected) << c.compareType;
    }
    // Weeks run Monday to Sunday: on a Sunday the Monday six days before, on a Monday its Sunday.
    const DashboardFilter week(DashboardTypeSales, DashboardCompareTypeThisWeek, {}, {});
    const QJsonObject sunday = week.getParam(QDateTime(QDate(2024, 5, 12), QTime(8, 0)));
    EXPECT_EQ(sunday.value("start_date").toString(), "06/05/2024");
    EXPECT_EQ(sunday.value("end_date").toString(), "12/05/2024");
    const QJsonObject monday = week.getParam(QDateTime(QDate(2024, 5, 13), QTime(8, 0)));
    EXPECT_EQ(monday.value("start_date").toString(), "13/05/2024");
    EXPECT_EQ(monday.value("end_date").toString(), "19/05/2024");
    // Period code 2 is the month. February 2024 must end on the 29th, so the last day has to come
    // from the calendar and not from a fixed length.
    const QJsonObject leapMonth = DashboardFilter(0, 2, {}, {}).getParam(QDateTime(QDate(2024, 2, 14), QTime(12, 0)));
    EXPECT_EQ(leapMonth.value("end_date").toString(), "29/02/2024");
    // A filter without a period.
    EXPECT_EQ(DashboardFilter().getParam(kNow), (QJsonObject{{"compare_type", ""}}));
}

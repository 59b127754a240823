#include "models/menu_enums.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <unordered_set>

TEST(MenuEnums, RawValuesAreDeclarationPositions)
{
    EXPECT_EQ(rawValue(NotificationOption::selectAll), 3);
    EXPECT_EQ(rawValue(CashBankMenu::credit), 2);
    EXPECT_EQ(rawValue(NotificationMenu::RequireApproval), 1);
    EXPECT_EQ(rawValue(RequireApproveType::expenses), 2);

    EXPECT_EQ(fromRawValue<CreateHeaderTypeType>(7), CreateHeaderTypeType::payFrom);
    EXPECT_EQ(fromRawValue<CreateHeaderTypeType>(0), CreateHeaderTypeType::selectPerson);
    EXPECT_EQ(fromRawValue<ModuleMenu>(3), ModuleMenu::order);
    EXPECT_EQ(fromRawValue<ProductDetailMenu>(1), ProductDetailMenu::transaction);
}

TEST(MenuEnums, IntegersThatAreNoRawValueGiveNoCase)
{
    EXPECT_FALSE(fromRawValue<ModuleMenu>(4));
    EXPECT_FALSE(fromRawValue<ContactMenu>(2));
    EXPECT_FALSE(fromRawValue<ContactMenu>(-1));
    EXPECT_FALSE(fromRawValue<CreateHeaderTypeType>(8));
    EXPECT_FALSE(fromRawValue<NotificationOption>(std::numeric_limits<qint64>::max()));
    EXPECT_FALSE(fromRawValue<ProductMenu>(std::numeric_limits<qint64>::min()));
}

TEST(MenuEnums, ValuesCompareAndHashByCase)
{
    EXPECT_EQ(ShippingInfoType::via, ShippingInfoType::via);
    EXPECT_NE(ShippingInfoType::via, ShippingInfoType::fee);
    EXPECT_EQ(qHash(HeaderInfoType::memo), qHash(HeaderInfoType::memo));

    QSet<HeaderInfoType> headers = {HeaderInfoType::none, HeaderInfoType::tags, HeaderInfoType::tags};
    EXPECT_EQ(headers.size(), 2);
    EXPECT_TRUE(headers.contains(HeaderInfoType::tags));
    EXPECT_FALSE(headers.contains(HeaderInfoType::product));

    QHash<CreateTransactionType, int> counts;
    counts[CreateTransactionType::new_] += 1;
    counts[CreateTransactionType::new_] += 1;
    counts[CreateTransactionType::normal] += 1;
    EXPECT_EQ(counts.value(CreateTransactionType::new_), 2);
    EXPECT_EQ(counts.value(CreateTransactionType::send), 0);

    std::unordered_set<ModuleMenu> tabs = {ModuleMenu::overview, ModuleMenu::order, ModuleMenu::order};
    EXPECT_EQ(tabs.size(), 2u);
}

TEST(MenuEnums, CashBankPages)
{
    // Overview shown: pages are raw values.
    EXPECT_EQ(cashBankMenuForPage(0, true), CashBankMenu::overview);
    EXPECT_EQ(cashBankMenuForPage(2, true), CashBankMenu::credit);
    EXPECT_FALSE(cashBankMenuForPage(3, true));
    EXPECT_EQ(pageForCashBankMenu(CashBankMenu::credit, true), 2);
    // Overview hidden: page 0 is the cash and bank list, any other page the credit list.
    EXPECT_EQ(cashBankMenuForPage(0, false), CashBankMenu::cashBank);
    EXPECT_EQ(cashBankMenuForPage(1, false), CashBankMenu::credit);
    EXPECT_EQ(cashBankMenuForPage(5, false), CashBankMenu::credit);
    EXPECT_EQ(pageForCashBankMenu(CashBankMenu::cashBank, false), 0);
    EXPECT_EQ(pageForCashBankMenu(CashBankMenu::credit, false), 1);
    EXPECT_FALSE(pageForCashBankMenu(CashBankMenu::overview, false));
}

TEST(MenuEnums, HistoryTabsAndHubTabKinds)
{
    EXPECT_EQ(historyOrderTabForPage(1), HistoryOrderTab::payment);
    EXPECT_EQ(historyOrderTabForPage(2), HistoryOrderTab::delivery);
    EXPECT_EQ(historyOrderTabForPage(3), HistoryOrderTab::invoice);
    EXPECT_EQ(historyOrderTabForPage(-1), HistoryOrderTab::invoice);

    const std::pair<ModuleMenu, qint64> sales[] = {
        {ModuleMenu::overview, 3}, {ModuleMenu::quote, 20}, {ModuleMenu::invoice, 1}, {ModuleMenu::order, 3}};
    for (const auto& [tab, kind] : sales)
        EXPECT_EQ(salesTransactionTypeForModuleMenu(tab), kind) << rawValue(tab);
    const std::pair<ModuleMenu, qint64> purchases[] = {
        {ModuleMenu::overview, 16}, {ModuleMenu::quote, 16}, {ModuleMenu::invoice, 9}, {ModuleMenu::order, 16}};
    for (const auto& [tab, kind] : purchases)
        EXPECT_EQ(purchaseTransactionTypeForModuleMenu(tab), kind) << rawValue(tab);
}

/*
 * Checks how TransactionUtil turns a product, an account or an expense into a transaction line.
 * The product test sends one fixture through five create types, which decide the tax, the rate and
 * the two stock figures while the identity fields stay the same. The account and expense tests
 * build a line, check it, then change one field of the source record and build again, so the
 * second result shows the effect of that field alone. The tests share no mutable state.
 */
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_util.h"
#include "models/unit.h"

#include "unit/models/draft_test_support.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNoLimit = 9.223372036854776e18;  // 2^63

// Sales and purchase values differ (25000 and 18000, tax 3 and tax 4), so a line built from the
// wrong side fails. Both taxes have rate 11, which leaves their identity to tell them apart.
Product coffee()
{
    Product p;
    p.ID = 101;
    p.name = "Kopi Arabika";
    p.code = "P-01";
    p.desc = "Biji 250 g";
    p.unit = std::make_shared<Unit>();
    p.unit->ID = 2;
    p.isTrackInventory = true;
    p.quantity = 12;
    p.sellingPrice = 25000;
    p.buyingPrice = 18000;
    p.sellTax = testsupport::tax(3, "PPN", 11);
    p.buyTax = testsupport::tax(4, "PPN Masukan", 11);
    return p;
}

}  // namespace

TEST(TransactionUtilLines, ProductLineBySide)
{
    const Product product = coffee();
    // The stock of 12 reaches the line for a sale; a purchase gets the no-limit value instead, and
    // the other three types get zeros and no tax.
    const struct {
        qint64 createType;
        std::shared_ptr<TransTax> tax;
        double rate;
        double stock;
        double maxQuantity;
    } cases[] = {
        {TransactionCreateTypeSales, product.sellTax, 25000, 12, kNoLimit},
        {TransactionCreateTypePurchase, product.buyTax, 18000, kNoLimit, kNoLimit},
        {TransactionCreateTypeExpense, nullptr, 0, 0, 0},
        {TransactionCreateTypeBankWithdrawal, nullptr, 0, 0, 0},
        {TransactionCreateTypeBankDeposit, nullptr, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.createType);
        const auto item = TransactionUtil::transactionItemWithProduct(product, c.createType);
        EXPECT_EQ(item->itemID, 101);
        EXPECT_EQ(item->itemName, "Kopi Arabika");
        EXPECT_EQ(item->itemCode, "P-01");
        EXPECT_EQ(item->desc, "Biji 250 g");
        EXPECT_EQ(item->unit, product.unit);  // the product's own record
        EXPECT_TRUE(item->isTrackInventory);
        EXPECT_EQ(item->QTY, 1);
        EXPECT_EQ(item->QTYString, "1");
        // Compares pointers: the line must hold the product's own tax object, and an equal copy
        // would fail.
        EXPECT_EQ(item->tax, c.tax);
        EXPECT_EQ(item->rate, c.rate);
        EXPECT_EQ(item->currentProductStock, c.stock);
        EXPECT_EQ(item->maxAllowedQty, c.maxQuantity);
        EXPECT_EQ(item->discount, 0);
        // The amount stays 0 although quantity is 1 and the rate may be 25000, so building a line
        // does not multiply them.
        EXPECT_EQ(item->amount, 0);
        EXPECT_TRUE(item->rateStr.isNull());
        EXPECT_EQ(item->person, nullptr);
    }
}

TEST(TransactionUtilLines, AccountLineCarriesTheDefaultTaxIdentifier)
{
    Account account;
    // This is 2^53 + 1, which becomes 9007199254740992 if it passes through a double on the way to
    // itemID.
    account.ID = 9007199254740993;
    account.name = "Beban Listrik";
    account.number = "6-60001";
    account.companyTaxID = QJsonValue(qint64(7));
    auto item = TransactionUtil::transactionItemWithAccount(account);
    EXPECT_EQ(item->itemID, 9007199254740993);
    EXPECT_EQ(item->itemName, "Beban Listrik");
    EXPECT_EQ(item->accountNumber, "6-60001");
    ASSERT_NE(item->tax, nullptr);
    EXPECT_EQ(item->tax->ID, 7);
    EXPECT_TRUE(item->tax->name.isNull());
    EXPECT_EQ(item->tax->rate, 0);
    EXPECT_EQ(item->QTY, 0);
    EXPECT_EQ(item->rate, 0);

    // An undefined tax identifier still yields a tax object, now with ID 0, so a null check does
    // not reveal a missing default tax.
    account.companyTaxID = QJsonValue(QJsonValue::Undefined);
    item = TransactionUtil::transactionItemWithAccount(account);
    ASSERT_NE(item->tax, nullptr);
    EXPECT_EQ(item->tax->ID, 0);
}

TEST(TransactionUtilLines, ExpenseLineIsNamedAfterTheExpense)
{
    TransInvoice expense;
    expense.type = TransactionTypeExpense;
    expense.ID = 90;
    expense.transactionNo = "10023";
    expense.total = 450000;
    expense.balanceDue = 150000;
    expense.personID = 40;
    expense.personName = "PLN";
    auto item = TransactionUtil::transactionItemWithExpense(expense);
    EXPECT_EQ(item->itemID, 90);
    EXPECT_EQ(item->itemName, "Expense #10023");
    EXPECT_EQ(item->rate, 450000);
    EXPECT_EQ(item->balanceDue, 150000);
    ASSERT_NE(item->person, nullptr);
    EXPECT_EQ(item->person->ID, 40);
    EXPECT_EQ(item->person->displayName, "PLN");
    EXPECT_EQ(item->QTY, 0);
    EXPECT_EQ(item->tax, nullptr);

    // A number that already begins with the prefix is taken as it is, not prefixed twice.
    expense.transactionNo = "Expense #10023";
    EXPECT_EQ(TransactionUtil::transactionItemWithExpense(expense)->itemName, "Expense #10023");
    expense.transactionNo = "expense #7";  // the check is case-sensitive
    EXPECT_EQ(TransactionUtil::transactionItemWithExpense(expense)->itemName, "Expense #expense #7");
}

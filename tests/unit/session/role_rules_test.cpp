/*
 * Checks the role rules of RoleUtil and RoleUserUtil against tables that name, for each rule, the
 * roles it accepts and the company switch it needs. The rules take no arguments: they read the
 * signed-in user and the selected company, so a test signs somebody in first and then calls them.
 * The table tests cover one role at a time; the later tests cover combined roles, letter case,
 * missing companies, reports, tours and changes during a session. Where the two classes answer
 * differently, the difference is expected and pinned here.
 */
#include "session/company.h"
#include "session/role_user_util.h"
#include "session/role_util.h"

#include "platform/user_defaults.h"
#include "utils/constants_menu.h"

#include "session_fixture.h"
#include "support/records.h"

#include <QJsonArray>

using testsupport::companyWith;
using testsupport::signInAs;

namespace {

// The table tests walk this list, so a role missing from it is never tried, and a name misspelled
// in a table's accepted roles shows up only as a failure of the rule that does accept the real
// one.
const QStringList kAllRoles = {"owner", "report_reader", "ultimate", "administrator", "banker", "sales",
                               "purchasing", "expenses", "stockist", "accountant", "list_manager",
                               "sales_order_quote", "sales_payment", "purchase_order_quote", "purchase_payment",
                               "require_sales_approval"};

// One row pairs a rule with its expected answer. The rules are static functions without arguments,
// so a plain function pointer is enough and both classes can share the type.
struct Rule {
    const char* name;
    bool (*check)();
    // Separated by single spaces and compared as whole words, so "sales" does not also admit
    // "sales_payment".
    const char* accepted;   // the roles that pass, each alone
    // Text other than "usePO" or "" is taken to mean the warehouse switch, so a misspelled
    // condition would be checked against the wrong switch without any notice.
    const char* condition;  // "usePO", "warehouse" or "": the company switch the rule needs as well
};

// Every rule of the class, with the roles it accepts.
const Rule kRoleUtilRules[] = {
        {"isEligibleEdit", &RoleUtil::isEligibleEdit, "owner ultimate list_manager", ""},
        {"isEligibleDashboardSales", &RoleUtil::isEligibleDashboardSales, "owner ultimate", ""},
        {"isEligibleDashboardPurchases", &RoleUtil::isEligibleDashboardPurchases, "owner ultimate", ""},
        {"isEligibleDashboardExpenses", &RoleUtil::isEligibleDashboardExpenses, "owner ultimate", ""},
        {"isEligibleDashboardProfitLoss", &RoleUtil::isEligibleDashboardProfitLoss, "owner ultimate", ""},
        {"isEligibleReportBalanceSheet", &RoleUtil::isEligibleReportBalanceSheet, "owner ultimate", ""},
        {"isEligibleReportProfitLoss", &RoleUtil::isEligibleReportProfitLoss, "owner ultimate", ""},
        {"isEligibleReportCashFlow", &RoleUtil::isEligibleReportCashFlow, "owner ultimate", ""},
        {"isEligibleCashBankIndex", &RoleUtil::isEligibleCashBankIndex, "owner ultimate", ""},
        {"isEligibleCashBankTransferFundsRead", &RoleUtil::isEligibleCashBankTransferFundsRead, "owner ultimate", ""},
        {"isEligibleCashBankTransferFundsCreate", &RoleUtil::isEligibleCashBankTransferFundsCreate, "owner ultimate banker", ""},
        {"isEligibleCashBankReceiveMoneyRead", &RoleUtil::isEligibleCashBankReceiveMoneyRead, "owner ultimate", ""},
        {"isEligibleCashBankReceiveMoneyCreate", &RoleUtil::isEligibleCashBankReceiveMoneyCreate, "owner ultimate banker", ""},
        {"isEligibleCashBankPayMoneyRead", &RoleUtil::isEligibleCashBankPayMoneyRead, "owner ultimate", ""},
        {"isEligibleCashBankPayMoneyCreate", &RoleUtil::isEligibleCashBankPayMoneyCreate, "owner ultimate banker", ""},
        {"isEligibleSalesOverview", &RoleUtil::isEligibleSalesOverview, "owner ultimate sales sales_payment accountant", ""},
        {"isEligibleSalesInvoiceRead", &RoleUtil::isEligibleSalesInvoiceRead, "owner ultimate sales sales_payment accountant", ""},
        {"isEligibleSalesInvoiceCreate", &RoleUtil::isEligibleSalesInvoiceCreate, "owner ultimate sales", ""},
        {"isEligibleSalesOrderRead", &RoleUtil::isEligibleSalesOrderRead, "owner ultimate sales sales_payment sales_order_quote accountant stockist", "usePO"},
        {"isEligibleSalesOrderReadWithPrice", &RoleUtil::isEligibleSalesOrderReadWithPrice, "owner ultimate sales sales_payment sales_order_quote accountant", "usePO"},
        {"isEligibleSalesOrderCreate", &RoleUtil::isEligibleSalesOrderCreate, "owner ultimate sales_order_quote", "usePO"},
        {"isEligibleSalesQuoteRead", &RoleUtil::isEligibleSalesQuoteRead, "owner ultimate sales sales_order_quote accountant", ""},
        {"isEligibleSalesQuoteCreate", &RoleUtil::isEligibleSalesQuoteCreate, "owner ultimate sales_order_quote", ""},
        {"isEligibleSalesQuoteReadWithPrice", &RoleUtil::isEligibleSalesQuoteReadWithPrice, "owner ultimate sales sales_payment sales_order_quote", "usePO"},
        {"isEligibleSalesPaymentRead", &RoleUtil::isEligibleSalesPaymentRead, "owner ultimate sales sales_payment sales_order_quote accountant", ""},
        {"isEligibleSalesPaymentCreate", &RoleUtil::isEligibleSalesPaymentCreate, "owner ultimate sales_payment", ""},
        {"isEligibleSalesReturnRead", &RoleUtil::isEligibleSalesReturnRead, "owner ultimate", ""},
        {"isEligibleSalesReturnCreate", &RoleUtil::isEligibleSalesReturnCreate, "owner ultimate", ""},
        {"isEligibleSalesApproval", &RoleUtil::isEligibleSalesApproval, "require_sales_approval", ""},
        {"isEligibleAccountant", &RoleUtil::isEligibleAccountant, "accountant", ""},
        {"isEligibleOwnerUltimate", &RoleUtil::isEligibleOwnerUltimate, "owner ultimate administrator", ""},
        {"isEligiblePurchaseOverview", &RoleUtil::isEligiblePurchaseOverview, "owner ultimate purchasing purchase_payment accountant", ""},
        {"isEligiblePurchaseInvoiceRead", &RoleUtil::isEligiblePurchaseInvoiceRead, "owner ultimate purchasing purchase_payment accountant", ""},
        {"isEligiblePurchaseInvoiceCreate", &RoleUtil::isEligiblePurchaseInvoiceCreate, "owner ultimate purchasing", ""},
        {"isEligiblePurchaseOrderRead", &RoleUtil::isEligiblePurchaseOrderRead, "owner ultimate purchasing purchase_payment purchase_order_quote accountant stockist", "usePO"},
        {"isEligiblePurchaseOrderReadWithPrice", &RoleUtil::isEligiblePurchaseOrderReadWithPrice, "owner ultimate purchasing purchase_payment purchase_order_quote accountant", "usePO"},
        {"isEligiblePurchaseOrderCreate", &RoleUtil::isEligiblePurchaseOrderCreate, "owner ultimate purchase_order_quote", "usePO"},
        {"isEligiblePurchasePaymentRead", &RoleUtil::isEligiblePurchasePaymentRead, "owner ultimate purchasing purchase_payment purchase_order_quote accountant", ""},
        {"isEligiblePurchasePaymentCreate", &RoleUtil::isEligiblePurchasePaymentCreate, "owner ultimate purchase_payment", ""},
        {"isEligiblePurchaseReturnRead", &RoleUtil::isEligiblePurchaseReturnRead, "owner ultimate", ""},
        {"isEligiblePurchaseReturnCreate", &RoleUtil::isEligiblePurchaseReturnCreate, "owner ultimate", ""},
        {"isEligibleExpenseRead", &RoleUtil::isEligibleExpenseRead, "owner ultimate expenses accountant", ""},
        {"isEligibleExpenseCreate", &RoleUtil::isEligibleExpenseCreate, "owner ultimate expenses", ""},
        {"isEligibleCustomerRead", &RoleUtil::isEligibleCustomerRead, "owner ultimate sales sales_payment sales_order_quote accountant", ""},
        {"isEligibleCustomerCreate", &RoleUtil::isEligibleCustomerCreate, "owner ultimate sales sales_payment sales_order_quote", ""},
        {"isEligibleVendorRead", &RoleUtil::isEligibleVendorRead, "owner ultimate purchasing purchase_payment purchase_order_quote accountant expenses", ""},
        {"isEligibleVendorCreate", &RoleUtil::isEligibleVendorCreate, "owner ultimate purchasing purchase_payment purchase_order_quote", ""},
        {"isEligibleProductRead", &RoleUtil::isEligibleProductRead, "owner ultimate stockist", ""},
        {"isEligibleProductCreate", &RoleUtil::isEligibleProductCreate, "owner ultimate stockist sales sales_order_quote purchasing purchase_order_quote", ""},
        {"isEligibleProductBuyInfoRead", &RoleUtil::isEligibleProductBuyInfoRead, "owner ultimate purchasing purchase_order_quote purchase_payment accountant", ""},
        {"isEligibleProductBuyInfoReadWithPrice", &RoleUtil::isEligibleProductBuyInfoReadWithPrice, "owner ultimate", ""},
        {"isEligibleProductBuyInfoCreate", &RoleUtil::isEligibleProductBuyInfoCreate, "owner ultimate purchasing purchase_order_quote purchase_payment", ""},
        {"isEligibleProductBuyInfoCreateWithPrice", &RoleUtil::isEligibleProductBuyInfoCreateWithPrice, "owner ultimate", ""},
        {"isEligibleProductSellInfoRead", &RoleUtil::isEligibleProductSellInfoRead, "owner ultimate sales sales_order_quote sales_payment accountant", ""},
        {"isEligibleProductSellInfoReadWithPrice", &RoleUtil::isEligibleProductSellInfoReadWithPrice, "owner ultimate", ""},
        {"isEligibleProductSellInfoCreate", &RoleUtil::isEligibleProductSellInfoCreate, "owner ultimate sales sales_order_quote sales_payment", ""},
        {"isEligibleProductSellInfoCreateWithPrice", &RoleUtil::isEligibleProductSellInfoCreateWithPrice, "owner ultimate", ""},
        {"isEligibleProductDetailRead", &RoleUtil::isEligibleProductDetailRead, "owner ultimate purchasing purchase_order_quote purchase_payment sales sales_order_quote sales_payment stockist accountant", ""},
        {"isEligibleProductTransactionRead", &RoleUtil::isEligibleProductTransactionRead, "owner ultimate purchasing purchase_order_quote purchase_payment sales sales_order_quote sales_payment accountant", ""},
        {"isEligibleProductTransactionEdit", &RoleUtil::isEligibleProductTransactionEdit, "owner ultimate", ""},
        {"isEligibleProductInventoryInfoRead", &RoleUtil::isEligibleProductInventoryInfoRead, "owner ultimate stockist accountant", ""},
        {"isEligibleProductInventoryInfoCreate", &RoleUtil::isEligibleProductInventoryInfoCreate, "owner ultimate stockist", ""},
        {"isEligibleProductTrackInfoCreate", &RoleUtil::isEligibleProductTrackInfoCreate, "owner ultimate stockist", ""},
        {"isEligibleWarehouseOtherListRead", &RoleUtil::isEligibleWarehouseOtherListRead, "owner ultimate stockist accountant sales sales_order_quote sales_payment purchasing purchase_order_quote purchase_payment", ""},
        {"isEligibleWarehouseDetailRead", &RoleUtil::isEligibleWarehouseDetailRead, "owner ultimate stockist accountant", ""},
        {"isEligibleWarehouseRead", &RoleUtil::isEligibleWarehouseRead, "owner ultimate stockist accountant sales sales_order_quote sales_payment purchasing purchase_order_quote purchase_payment", "warehouse"},
        {"isEligibleWarehouseCreate", &RoleUtil::isEligibleWarehouseCreate, "owner ultimate stockist", ""},
        {"isEligibleOptionCompanyListRead", &RoleUtil::isEligibleOptionCompanyListRead, "owner ultimate administrator", ""},
        {"isEligibleOptionCompanyDetailRead", &RoleUtil::isEligibleOptionCompanyDetailRead, "owner ultimate administrator", ""},
        {"isEligibleOptionTransactionEdit", &RoleUtil::isEligibleOptionTransactionEdit, "owner ultimate administrator list_manager", ""},
        {"isEligibleOptionTransactionRead", &RoleUtil::isEligibleOptionTransactionRead, "owner ultimate administrator sales sales_payment sales_order_quote purchasing purchase_payment purchase_order_quote", ""},
        {"isEligibleOptionTransactionSalesRead", &RoleUtil::isEligibleOptionTransactionSalesRead, "owner ultimate administrator sales sales_payment sales_order_quote", ""},
        {"isEligibleOptionTransactionPurchaseRead", &RoleUtil::isEligibleOptionTransactionPurchaseRead, "owner ultimate administrator purchasing purchase_payment purchase_order_quote", ""},
        {"isEligibleOptionLanguageRead", &RoleUtil::isEligibleOptionLanguageRead, "owner ultimate administrator", ""},
        {"isEligibleOptionPushNotificationRead", &RoleUtil::isEligibleOptionPushNotificationRead, "owner ultimate administrator", ""},
        {"isEligibleOptionContactUsRead", &RoleUtil::isEligibleOptionContactUsRead, "owner ultimate administrator", ""},
        {"isEligibleOptionGuideBookRead", &RoleUtil::isEligibleOptionGuideBookRead, "owner ultimate administrator", ""},
        {"isEligibleOptionAppInfoRead", &RoleUtil::isEligibleOptionAppInfoRead, "owner ultimate administrator", ""},
        {"isEligibleAverageCostRead", &RoleUtil::isEligibleAverageCostRead, "owner ultimate purchase_order_quote purchasing accountant stockist", ""},
        {"isEligibleApprovalSaleList", &RoleUtil::isEligibleApprovalSaleList, "owner ultimate sales sales_order_quote sales_payment stockist accountant", ""},
        {"isEligibleApprovelButtonSalesQuote", &RoleUtil::isEligibleApprovelButtonSalesQuote, "owner ultimate sales_order_quote", ""},
        {"isEligibleApprovelButtonSalesInvoice", &RoleUtil::isEligibleApprovelButtonSalesInvoice, "owner ultimate sales", ""},
        {"isEligibleApprovelButtonSalesOrder", &RoleUtil::isEligibleApprovelButtonSalesOrder, "owner ultimate sales_order_quote", ""},
        {"isEligibleApprovelButtonReceivePayment", &RoleUtil::isEligibleApprovelButtonReceivePayment, "owner ultimate sales sales_payment", ""},
        {"isEligibleSaleDeposit", &RoleUtil::isEligibleSaleDeposit, "owner ultimate administrator sales_payment", ""},
        {"isEligibleSaleOnlyInvoice", &RoleUtil::isEligibleSaleOnlyInvoice, "sales", ""},
        {"isEligibleSaleOnlyOrderQuote", &RoleUtil::isEligibleSaleOnlyOrderQuote, "sales_order_quote", ""},
        {"isEligiblePurchaseDeposit", &RoleUtil::isEligiblePurchaseDeposit, "owner ultimate administrator purchase_payment", ""},
        {"isEligiblePurchaseOnlyInvoice", &RoleUtil::isEligiblePurchaseOnlyInvoice, "purchasing", ""},
        {"isEligiblePurchaseOnlyOrderQuote", &RoleUtil::isEligiblePurchaseOnlyOrderQuote, "purchase_order_quote", ""},
};

// The rows are not copies of the other table even where the names agree:
// isEligibleSalesQuoteReadWithPrice accepts "sales" in RoleUtil but not here. Changing one class
// to match the other breaks a row.
const Rule kRoleUserUtilRules[] = {
        {"isEligibleEditOwnerUtimateManager", &RoleUserUtil::isEligibleEditOwnerUtimateManager, "owner ultimate list_manager", ""},
        {"isEligibleOwnerUtimate", &RoleUserUtil::isEligibleOwnerUtimate, "owner ultimate", ""},
        {"isEligibleOwnerUtimateBanker", &RoleUserUtil::isEligibleOwnerUtimateBanker, "owner ultimate banker", ""},
        {"isEligibleSalesOverview", &RoleUserUtil::isEligibleSalesOverview, "owner ultimate sales sales_payment accountant", ""},
        {"isEligibleOwnerUtimateSales", &RoleUserUtil::isEligibleOwnerUtimateSales, "owner ultimate sales", ""},
        {"isEligibleSalesOrderRead", &RoleUserUtil::isEligibleSalesOrderRead, "owner ultimate sales sales_payment sales_order_quote accountant stockist", "usePO"},
        {"isEligibleSalesOrderReadWithPrice", &RoleUserUtil::isEligibleSalesOrderReadWithPrice, "owner ultimate sales sales_payment sales_order_quote accountant", "usePO"},
        {"isEligibleSalesOrderCreate", &RoleUserUtil::isEligibleSalesOrderCreate, "owner ultimate sales_order_quote", "usePO"},
        {"isEligibleSalesQuoteRead", &RoleUserUtil::isEligibleSalesQuoteRead, "owner ultimate sales sales_order_quote accountant", ""},
        {"isEligibleOwnerUtimateOrderQuote", &RoleUserUtil::isEligibleOwnerUtimateOrderQuote, "owner ultimate sales_order_quote", ""},
        {"isEligibleSalesQuoteReadWithPrice", &RoleUserUtil::isEligibleSalesQuoteReadWithPrice, "owner ultimate sales_payment sales_order_quote", "usePO"},
        {"isEligibleSalesPaymentRead", &RoleUserUtil::isEligibleSalesPaymentRead, "owner ultimate sales sales_payment sales_order_quote accountant", ""},
        {"isEligibleSalesPaymentCreate", &RoleUserUtil::isEligibleSalesPaymentCreate, "owner ultimate sales_payment", ""},
        {"isEligibleApproval", &RoleUserUtil::isEligibleApproval, "require_sales_approval", ""},
        {"isEligibleAccountant", &RoleUserUtil::isEligibleAccountant, "accountant", ""},
        {"isEligibleOwnerUltimateAdmin", &RoleUserUtil::isEligibleOwnerUltimateAdmin, "owner ultimate administrator", ""},
        {"isEligiblePurchaseOverview", &RoleUserUtil::isEligiblePurchaseOverview, "owner ultimate purchasing purchase_payment accountant", ""},
        {"isEligibleVendorCreate", &RoleUserUtil::isEligibleVendorCreate, "owner ultimate purchasing purchase_payment purchase_order_quote", ""},
        {"isEligibleCustomerCreate", &RoleUserUtil::isEligibleCustomerCreate, "owner ultimate sales sales_payment sales_order_quote", ""},
};

// The "menu_grouping" of a sign-in answer: one group per menu, each named in English.
QJsonObject withMenus(const QStringList& englishNames)
{
    // With {"Dashboard", "Reports"} this gives the groups "menu1" and "menu2", each holding a
    // content array with one menu, keyed 1 and 2. The running number keeps the group names
    // distinct; a repeated name would replace the earlier group in the object.
    QJsonObject grouping;
    int key = 1;
    for (const QString& name : englishNames) {
        const QJsonObject menu{{"key", key}, {"id", name}, {"en", name}};
        grouping.insert(QString("menu%1").arg(key), QJsonObject{{"content", QJsonArray{menu}}});
        ++key;
    }
    return QJsonObject{{"menu_grouping", grouping}};
}

// Adds the table check to the session fixture. It is a template so that the array's length is
// deduced and a new row needs no count kept elsewhere.
class RoleRulesTest : public SessionTest {
protected:
    // Signs in a user holding one role and checks every rule against its accepted roles.
    template <size_t N>
    void expectTable(const Rule (&rules)[N], bool usePO, bool warehouse)
    {
        for (const QString& role : kAllRoles) {
            // Signing in replaces the previous user, so exactly one role is held while the rules
            // below run. A failed assertion here leaves only this helper: the remaining roles are
            // skipped, but the calling test goes on with its next table.
            ASSERT_TRUE(signInAs({role}, companyWith(usePO, warehouse)));
            for (const Rule& rule : rules) {
                const QString condition = rule.condition;
                // A rule without a condition ignores both switches. For example,
                // isEligibleSalesOrderRead with usePO off is expected to fail even for "owner",
                // while isEligibleSalesInvoiceRead still passes.
                const bool switchOn = condition.isEmpty() || (condition == "usePO" ? usePO : warehouse);
                // The role must be listed and the switch must be on; neither makes up for the
                // other.
                const bool expected = QString(rule.accepted).split(' ').contains(role) && switchOn;
                // The comparison runs both ways, so a rule that lets in one role too many fails
                // just like one that shuts a listed role out. EXPECT keeps going, and the message
                // names rule, role and switches because hundreds of checks share this line.
                EXPECT_EQ(rule.check(), expected) << rule.name << " for " << role.toStdString()
                                                  << " usePO=" << usePO << " warehouse=" << warehouse;
            }
        }
    }
};

}  // namespace

TEST_F(RoleRulesTest, EveryRuleAgainstEveryRoleAlone)
{
    // With both switches on, the conditions cannot hide a wrong role list; with both off, the rows
    // with a condition must fail for every role and the others must not change.
    expectTable(kRoleUtilRules, true, true);
    expectTable(kRoleUtilRules, false, false);
    expectTable(kRoleUserUtilRules, true, true);
    // No row of this table depends on the warehouse switch, so only usePO is varied.
    expectTable(kRoleUserUtilRules, false, true);
}

TEST_F(RoleRulesTest, NobodySignedInPassesNothing)
{
    User::clearUser();
    // Even rules with a single accepted role and no company condition have to answer no, and they
    // have to do so without a user to read from.
    for (const Rule& rule : kRoleUtilRules)
        EXPECT_FALSE(rule.check()) << rule.name;
    for (const Rule& rule : kRoleUserUtilRules)
        EXPECT_FALSE(rule.check()) << rule.name;
    EXPECT_FALSE(RoleUtil::checkRole("owner"));
    EXPECT_FALSE(RoleUtil::checkAccess({"owner"}));
    // An empty list asks for nothing, yet without a user the answer is still no. With a user
    // signed in, RoleUtil gives the opposite answer to the same call, as tested further down.
    EXPECT_FALSE(RoleUtil::checkCompoundAccess({}));
    EXPECT_FALSE(RoleUtil::isEligibleReport());
    EXPECT_FALSE(RoleUtil::isEligibleTour({}));
    EXPECT_FALSE(RoleUserUtil::checkRole("owner"));
    EXPECT_FALSE(RoleUserUtil::checkAccess({"owner"}));
    EXPECT_FALSE(RoleUserUtil::checkCompoundAccess({}));
}

TEST_F(RoleRulesTest, TheCaseOfStoredRoles)
{
    // Compared exactly by RoleUtil's rules, without case by checkRole and by RoleUserUtil.
    ASSERT_TRUE(signInAs({"Owner", "sales"}, companyWith(true, true)));
    // The stored role is "Owner" and the rule looks for "owner", so the exact comparison fails;
    // "sales" is stored in lower case and passes on the next line.
    EXPECT_FALSE(RoleUtil::isEligibleDashboardSales());
    EXPECT_TRUE(RoleUtil::isEligibleSalesInvoiceCreate());
    EXPECT_TRUE(RoleUtil::checkRole("owner"));
    EXPECT_TRUE(RoleUtil::checkRole("OWNER"));
    // checkRole ignored case for this same text just above, but checkAccess compares exactly. The
    // two cannot be exchanged for one another.
    EXPECT_FALSE(RoleUtil::checkAccess({"OWNER"}));
    EXPECT_TRUE(RoleUserUtil::isEligibleOwnerUtimate());
    // Passes through either role, since the customer rule lists both "owner" and "sales" and this
    // class reads the stored roles without case.
    EXPECT_TRUE(RoleUserUtil::isEligibleCustomerCreate());
    EXPECT_TRUE(RoleUserUtil::checkRole("OWNER"));
    EXPECT_FALSE(RoleUserUtil::checkAccess({"OWNER"}));  // the given texts are not lower-cased
    // Unlike checkAccess in the same class, the compound check also ignores the case of the texts
    // it is given: "OWNER" finds "Owner" and "Sales" finds "sales".
    EXPECT_TRUE(RoleUserUtil::checkCompoundAccess({"OWNER", "Sales"}));

    ASSERT_TRUE(signInAs({"Expenses", "List_Manager"}, companyWith(false, false)));
    // The pair of expenses and list manager grants vendor creation, as the next test shows in
    // lower case. Here the stored spelling has capitals, so RoleUserUtil accepts the pair and
    // RoleUtil does not.
    EXPECT_TRUE(RoleUserUtil::isEligibleVendorCreate());
    EXPECT_FALSE(RoleUtil::isEligibleVendorCreate());
}

TEST_F(RoleRulesTest, AnyOfAndAllOf)
{
    struct Case {
        QStringList held;
        bool vendorCreate;
    };
    // Vendor creation can be reached in two ways: by one of the purchase roles, or by holding
    // "expenses" and "list_manager" together. The single-role tables cannot show the second way,
    // which is why these rows exist.
    const Case cases[] = {
        {{"expenses"}, false},
        {{"expenses", "list_manager"}, true},  // both together, and no purchase role
        {{"list_manager"}, false},
        {{"list_manager", "purchasing"}, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(signInAs(c.held, companyWith(false, false)));
        EXPECT_EQ(RoleUtil::isEligibleVendorCreate(), c.vendorCreate) << c.held.join('#').toStdString();
        EXPECT_EQ(RoleUserUtil::isEligibleVendorCreate(), c.vendorCreate) << c.held.join('#').toStdString();
    }

    ASSERT_TRUE(signInAs({"sales", "stockist"}, companyWith(true, true)));
    // One match is enough for checkAccess: "banker" is not held but "stockist" is. An empty list
    // offers nothing to match and so fails, whereas the compound check below finds nothing missing
    // and passes.
    EXPECT_TRUE(RoleUtil::checkAccess({"banker", "stockist"}));
    EXPECT_FALSE(RoleUtil::checkAccess({}));
    EXPECT_TRUE(RoleUtil::checkCompoundAccess({}));
    EXPECT_TRUE(RoleUtil::checkCompoundAccess({"stockist", "sales"}));
    // "stockist" is held but "owner" is not, and a single missing role fails the compound check.
    EXPECT_FALSE(RoleUtil::checkCompoundAccess({"stockist", "owner"}));
    EXPECT_FALSE(RoleUtil::checkRole(QString()));
    EXPECT_FALSE(RoleUserUtil::checkAccess({}));
    EXPECT_TRUE(RoleUserUtil::checkCompoundAccess({}));

    // A user without roles holds none, and an empty role text is no role.
    ASSERT_TRUE(signInAs({}, companyWith(true, true)));
    // For a user without roles the two classes part ways on an empty list: RoleUtil says yes
    // because nothing is missing, RoleUserUtil says no. With at least one role held, as above,
    // both say yes.
    EXPECT_TRUE(RoleUtil::checkCompoundAccess({}));
    EXPECT_FALSE(RoleUserUtil::checkCompoundAccess({}));
    // An empty role list must not be read as a list holding one empty text, or these two checks
    // would pass.
    EXPECT_FALSE(RoleUtil::checkRole(""));
    EXPECT_FALSE(RoleUtil::checkAccess({""}));
}

TEST_F(RoleRulesTest, CompanySwitchesNeedASelectedCompany)
{
    // An owner is used throughout the first part, so a refusal can only come from the company and
    // not from the role.
    ASSERT_TRUE(signInAs({"owner"}, companyWith(false, false)));
    EXPECT_FALSE(RoleUtil::isEligibleSalesOrderRead());
    EXPECT_FALSE(RoleUtil::isEligibleSalesOrderCreate());
    EXPECT_FALSE(RoleUtil::isEligiblePurchaseOrderRead());
    EXPECT_FALSE(RoleUtil::isEligiblePurchaseOrderCreate());
    EXPECT_TRUE(RoleUtil::isEligibleSalesInvoiceRead());
    EXPECT_FALSE(RoleUtil::isEligibleWarehouseRead());
    // Reading a warehouse's detail does not need the switch, although reading the warehouse list
    // does.
    EXPECT_TRUE(RoleUtil::isEligibleWarehouseDetailRead());

    ASSERT_TRUE(signInAs({"owner"}, QJsonObject{{"id", 12}, {"name", "CV Tanpa Fitur"}}));  // no feature record
    // A company without a feature record counts as having its switches off, so the rules must cope
    // with the record being absent.
    EXPECT_FALSE(RoleUtil::isEligibleSalesOrderRead());
    EXPECT_FALSE(RoleUtil::isEligibleWarehouseRead());
    auto user = signInAs({"owner"}, companyWith(true, true));
    ASSERT_TRUE(user);
    // The live user is changed directly, without a new sign-in. The rules must notice this at once
    // and must not follow the empty pointer or answer from the company read earlier.
    user->selectedCompany = nullptr;  // no selected company
    EXPECT_FALSE(RoleUtil::isEligibleSalesOrderRead());
    EXPECT_FALSE(RoleUtil::isEligibleWarehouseRead());
    EXPECT_FALSE(RoleUserUtil::isEligibleSalesOrderCreate());
    // Rules without a company condition go on working from the roles alone when no company is
    // selected.
    EXPECT_TRUE(RoleUtil::isEligibleSalesInvoiceRead());

    // The role stays the same in both sign-ins and only usePO changes, so the change of answer
    // comes from the switch.
    ASSERT_TRUE(signInAs({"sales_payment"}, companyWith(true, false)));
    EXPECT_TRUE(RoleUserUtil::isEligibleSalesQuoteReadWithPrice());
    ASSERT_TRUE(signInAs({"sales_payment"}, companyWith(false, false)));
    EXPECT_FALSE(RoleUserUtil::isEligibleSalesQuoteReadWithPrice());
}

TEST_F(RoleRulesTest, ReportsComeFromTheStoredMenus)
{
    // isEligibleReport is driven by the stored menu names and not by a role in the tables, so it
    // needs a sign-in answer with a menu grouping.
    const QJsonObject reportsMenu = withMenus({"Dashboard", "Reports"});
    ASSERT_TRUE(signInAs({"report_reader"}, companyWith(true, true), reportsMenu));
    EXPECT_TRUE(RoleUtil::isEligibleReport());
    // "report_reader" is accepted by none of the listed rules; having the reports menu must not
    // open anything else.
    for (const Rule& rule : kRoleUtilRules)
        EXPECT_FALSE(rule.check()) << rule.name;

    // The menu's English name has to be exactly "Reports". Even an owner gets no reports from
    // "reports", so the role does not stand in for the menu.
    const QJsonObject lowerCaseMenu = withMenus({"reports"});
    ASSERT_TRUE(signInAs({"owner"}, companyWith(true, true), lowerCaseMenu));
    EXPECT_FALSE(RoleUtil::isEligibleReport());
}

TEST_F(RoleRulesTest, ToursStillToOffer)
{
    // A tour is no longer offered once its preference is set or once it is marked closed in the
    // structure passed in. The steps below remove the reasons for an offer one by one until none
    // is left.
    auto& defaults = platform::UserDefaults::standard();
    // The customer report tour depends on the reports menu, so the owner is signed in with one;
    // otherwise that tour would not take part in the checks.
    const QJsonObject reportsMenu = withMenus({"Reports"});
    ASSERT_TRUE(signInAs({"owner"}, companyWith(true, true), reportsMenu));
    RoleUtil::ClosedTours closed;
    EXPECT_TRUE(RoleUtil::isEligibleTour(closed));  // the sales quote tour is neither done nor closed

    // Three of the four tours are now marked done in the defaults. The expense tour stays open, so
    // one remaining tour is enough for a yes.
    defaults.setObject(true, "kCheckSalesQuoteTour");
    defaults.setObject(true, "kCheckSalesApprovalTour");
    defaults.setObject(true, "kCheckCustomerReportTour");
    EXPECT_TRUE(RoleUtil::isEligibleTour(closed));  // the expense tour is left
    closed.isClosedExpense = true;
    // Three tours are done and the fourth is closed, so nothing is left to offer. Done and closed
    // count alike here.
    EXPECT_FALSE(RoleUtil::isEligibleTour(closed));

    // A preference stored as false reads as not done, so the customer report tour is offered again
    // until it is closed two lines down.
    defaults.setObject(false, "kCheckCustomerReportTour");
    EXPECT_TRUE(RoleUtil::isEligibleTour(closed));
    closed.isClosedCustomerTour = true;
    EXPECT_FALSE(RoleUtil::isEligibleTour(closed));

    // A role that may use none of the four features is offered no tour.
    defaults.removeObjectForKey("kCheckSalesQuoteTour");
    // The quote tour was made available again just before, so the refusal comes from the banker's
    // role and not from the tour being done.
    ASSERT_TRUE(signInAs({"banker"}, companyWith(true, true)));
    EXPECT_FALSE(RoleUtil::isEligibleTour({}));
    // Of the toured features, a stockist may use the sales approval list, so the answer follows
    // that tour alone: no while it is marked done, yes as soon as the mark is removed.
    ASSERT_TRUE(signInAs({"stockist"}, companyWith(true, true)));
    EXPECT_FALSE(RoleUtil::isEligibleTour({}));  // the approval tour is done
    defaults.removeObjectForKey("kCheckSalesApprovalTour");
    EXPECT_TRUE(RoleUtil::isEligibleTour({}));
}

// Guards the values that the rules keep between calls. Each step first asks rules so that
// something is kept, then changes the session in another way and asks again; an answer left over
// from the step before would fail. A new way to change the user or company needs a step here too.
TEST_F(RoleRulesTest, TheRulesSeeEveryChangeOfTheUserOrTheCompany)
{
    // What the rules read is kept between changes, and each change is seen at the next rule.
    ASSERT_TRUE(signInAs({"owner"}, companyWith(true, true)));
    // These calls matter beyond their own answers: they fill what is kept for the owner, so the
    // next sign-in has something out of date to replace.
    EXPECT_TRUE(RoleUtil::isEligibleDashboardSales());
    EXPECT_TRUE(RoleUtil::isEligibleSalesOrderRead());
    EXPECT_TRUE(RoleUtil::checkRole("OWNER"));

    // Another user signs in.
    ASSERT_TRUE(signInAs({"sales", "stockist"}, companyWith(true, true)));
    // The same rule passed for the owner a few lines up, so a stale set of roles would show here.
    EXPECT_FALSE(RoleUtil::isEligibleDashboardSales());
    EXPECT_TRUE(RoleUtil::isEligibleSalesInvoiceCreate());
    EXPECT_TRUE(RoleUserUtil::isEligibleOwnerUtimateSales());
    // The answer stays yes, but for a different reason: it now comes from "sales" and "stockist"
    // instead of "owner".
    EXPECT_TRUE(RoleUtil::isEligibleSalesOrderRead());

    // The selected company comes again with the user's roles in it and another switch.
    ASSERT_TRUE(Company::initWithDictionary(companyWith(false, true, {{"roles", QJsonArray{"stockist"}}})));
    // Nobody signed in again. Storing the selected company with a "roles" array was enough to
    // replace the user's roles, so "sales" is gone and only "stockist" remains.
    EXPECT_FALSE(RoleUtil::isEligibleSalesInvoiceCreate());
    EXPECT_FALSE(RoleUserUtil::isEligibleOwnerUtimateSales());
    // "stockist" is still held, which shows that the roles were replaced and not merely emptied.
    EXPECT_TRUE(RoleUtil::isEligibleProductRead());
    EXPECT_FALSE(RoleUtil::isEligibleSalesOrderRead());  // the company no longer uses orders
    // The warehouse switch is still on in the new company data and "stockist" is accepted, so this
    // rule keeps passing while the order rule above turned off.
    EXPECT_TRUE(RoleUtil::isEligibleWarehouseRead());

    // Signed out.
    User::clearUser();
    // Signing out has to drop the kept roles as well; the same question was answered with yes just
    // before.
    EXPECT_FALSE(RoleUtil::isEligibleProductRead());
    EXPECT_FALSE(RoleUserUtil::checkRole("stockist"));
    // An empty list passes for a signed-in user, so this refusal shows that the missing user
    // itself is noticed, not just the missing roles.
    EXPECT_FALSE(RoleUtil::checkCompoundAccess({}));
}

/*
 * Answers permission questions by matching the signed-in user's role texts against a role list
 * written into each rule. A checkAccess rule needs just one listed role, so roles add up: a second
 * role can open more but never closes anything. Some rules also require a company feature switch,
 * vendor creation accepts a pair of roles through checkCompoundAccess, and the report rule looks
 * at menus instead. The tour rule builds on other rules, so changing a role list it uses also
 * changes which tours are offered. No state is kept here; roles, company and menus are asked for
 * on each call.
 */
#include "session/role_util.h"

#include "session/company.h"
#include "session/company_feature.h"
#include "session/menu.h"
#include "session/signed_in_user.h"
#include "session/user.h"

#include "platform/user_defaults.h"
#include "utils/constants_menu.h"
#include "utils/preference_keys.h"

namespace {

// Reads the lasting mark that a tour is done. It is separate from the ClosedTours flags that the
// caller passes in; isEligibleTour offers a tour only when neither is set.
bool isTourDone(const QString& preferenceKey)
{
    return platform::UserDefaults::standard().boolForKey(preferenceKey);
}

}  // namespace

bool RoleUtil::checkRole(const QString& role)
{
    // The null test matters because Qt treats a null and an empty string as equal: without it a
    // null role would match an empty stored role text. Lower-casing both sides lets "Owner" find a
    // stored "OWNER".
    return !role.isNull() && SignedInUser::roles().lowerCased.contains(role.toLower());
}

// Looks for one entry common to the user's roles and the list, comparing the texts as stored. A
// user holding sales and then stockist passes a list of owner and stockist on the second turn of
// the loop. Without held roles there is nothing to match, so the answer is false.
bool RoleUtil::checkAccess(const QStringList& roles)
{
    for (const QString& held : SignedInUser::roles().asStored) {
        if (roles.contains(held))
            return true;
    }
    return false;
}

bool RoleUtil::checkCompoundAccess(const QStringList& roles)
{
    // Needed for the empty list: the loop below would then run zero times and report true even
    // with nobody signed in.
    if (!SignedInUser::user())
        return false;
    const QStringList& held = SignedInUser::roles().asStored;
    // Walks the required roles, the reverse of checkAccess: the first one the user lacks settles
    // the answer, and further held roles do not matter.
    for (const QString& role : roles) {
        if (!held.contains(role))
            return false;
    }
    return true;
}

bool RoleUtil::isEligibleReport()
{
    // The local shared pointer keeps the user alive while its menus are walked.
    const std::shared_ptr<User> user = SignedInUser::user();
    if (!user)
        return false;
    // Null groups and null entries are skipped rather than ending the search. Only entries
    // directly in a group are tested, and the name must match exactly, including case.
    for (const std::shared_ptr<MenuGrouping>& group : user->arrayOfMenu()) {
        if (!group)
            continue;
        for (const std::shared_ptr<Menu>& menu : group->menus) {
            if (menu && menu->nameEN == kMenuTitleReports)
                return true;
        }
    }
    return false;
}

// The tests of each tour run from left to right, so the preference is read only for a user who may
// use the feature. For example, an owner with the quote tour done and the approval tour closed in
// this run still gets true if the Reports menu is present and the customer report tour is neither
// done nor closed.
bool RoleUtil::isEligibleTour(const ClosedTours& closed)
{
    if (isEligibleSalesQuoteCreate() && !isTourDone(kCheckSalesQuoteTour) && !closed.isClosedSalesQuoteTour)
        return true;
    // Tied to the approval list rule, not to isEligibleSalesApproval, so holding the approval role
    // alone does not bring up this tour.
    if (isEligibleApprovalSaleList() && !isTourDone(kCheckSalesApprovalTour) && !closed.isClosedSalesApprovalTour)
        return true;
    if (isEligibleReport() && !isTourDone(kCheckCustomerReportTour) && !closed.isClosedCustomerTour)
        return true;
    return isEligibleExpenseCreate() && !isTourDone(kCheckExpensesTour) && !closed.isClosedExpense;
}

bool RoleUtil::isEligibleEdit()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleListManager});
}

bool RoleUtil::isEligibleDashboardSales()
{
    // The same owner-or-ultimate pair is written out again in the dashboard, financial report and
    // cash and bank read rules below, so widening one leaves the others as they are.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleDashboardPurchases()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleDashboardExpenses()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleDashboardProfitLoss()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleReportBalanceSheet()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleReportProfitLoss()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleReportCashFlow()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleCashBankIndex()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleCashBankTransferFundsRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleCashBankTransferFundsCreate()
{
    // A banker passes the three cash and bank create rules but not their read counterparts, so a
    // true answer here does not imply read access.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleBanker});
}

bool RoleUtil::isEligibleCashBankReceiveMoneyRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleCashBankReceiveMoneyCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleBanker});
}

bool RoleUtil::isEligibleCashBankPayMoneyRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleCashBankPayMoneyCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleBanker});
}

bool RoleUtil::isEligibleSalesOverview()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleAccountant});
}

bool RoleUtil::isEligibleSalesInvoiceRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleAccountant});
}

bool RoleUtil::isEligibleSalesInvoiceCreate()
{
    // Narrower than reading: sales payment and accountant users can read invoices but fail here.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales});
}

bool RoleUtil::isEligibleSalesOrderRead()
{
    // The company switch is asked for only after the roles match; the member pointer selects which
    // switch. Both must hold, so even an owner gets false when the company has usePO off.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant, kUserRoleStockist}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligibleSalesOrderReadWithPrice()
{
    // The role list of isEligibleSalesOrderRead without the stockist: a user who is only a
    // stockist may read orders but not their prices.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligibleSalesOrderCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesOrderQuote}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligibleSalesQuoteRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleAccountant});
}

bool RoleUtil::isEligibleSalesQuoteCreate()
{
    // Independent of the usePO switch, unlike order creation with the same roles. It also decides
    // who can be offered the sales quote tour.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesOrderQuote});
}

bool RoleUtil::isEligibleSalesQuoteReadWithPrice()
{
    // Not a subset of isEligibleSalesQuoteRead: sales payment is accepted only here, accountant
    // only there, and this rule also needs usePO. Neither answer can stand in for the other.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligibleSalesPaymentRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant});
}

bool RoleUtil::isEligibleSalesPaymentCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesPayment});
}

bool RoleUtil::isEligibleSalesReturnRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleSalesReturnCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleSalesApproval()
{
    // Owner and ultimate are not listed, so they pass only if the approval role is held as well.
    return checkAccess({kUserRoleApproval});
}

bool RoleUtil::isEligibleAccountant()
{
    return checkAccess({kUserRoleAccountant});
}

bool RoleUtil::isEligibleOwnerUltimate()
{
    // Administrators pass too, so a true answer does not prove that the user is an owner or
    // ultimate.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligiblePurchaseOverview()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRoleAccountant});
}

bool RoleUtil::isEligiblePurchaseInvoiceRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRoleAccountant});
}

bool RoleUtil::isEligiblePurchaseInvoiceCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing});
}

bool RoleUtil::isEligiblePurchaseOrderRead()
{
    // Mirrors the sales order rules: the stockist passes here but not in the price variant below,
    // and both depend on usePO.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote, kUserRoleAccountant, kUserRoleStockist}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligiblePurchaseOrderReadWithPrice()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote, kUserRoleAccountant}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligiblePurchaseOrderCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchaseOrderQuote}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUtil::isEligiblePurchasePaymentRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote, kUserRoleAccountant});
}

bool RoleUtil::isEligiblePurchasePaymentCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasePayment});
}

bool RoleUtil::isEligiblePurchaseReturnRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligiblePurchaseReturnCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleExpenseRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleExpenses, kUserRoleAccountant});
}

bool RoleUtil::isEligibleExpenseCreate()
{
    // Accountants can read expenses but not create them. This rule also gates the expense tour,
    // the last one isEligibleTour tries.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleExpenses});
}

bool RoleUtil::isEligibleCustomerRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant});
}

bool RoleUtil::isEligibleCustomerCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote});
}

bool RoleUtil::isEligibleVendorRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote, kUserRoleAccountant, kUserRoleExpenses});
}

bool RoleUtil::isEligibleVendorCreate()
{
    // An expenses user can read vendors but needs list_manager as well to create one; either of
    // the two alone fails. The five roles in the first list suffice by themselves, and then the
    // pair is not checked.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote}) || checkCompoundAccess({kUserRoleExpenses, kUserRoleListManager});
}

bool RoleUtil::isEligibleProductRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist});
}

bool RoleUtil::isEligibleProductCreate()
{
    // Wider than isEligibleProductRead: a sales user gets true here and false there, so creating
    // does not imply that rule.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRolePurchasing, kUserRolePurchaseOrderQuote});
}

bool RoleUtil::isEligibleProductBuyInfoRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchaseOrderQuote, kUserRolePurchasePayment, kUserRoleAccountant});
}

bool RoleUtil::isEligibleProductBuyInfoReadWithPrice()
{
    // Seeing buy information and seeing its price are separate questions: a purchasing user passes
    // isEligibleProductBuyInfoRead but fails here. The sell side is split the same way.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleProductBuyInfoCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchaseOrderQuote, kUserRolePurchasePayment});
}

bool RoleUtil::isEligibleProductBuyInfoCreateWithPrice()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleProductSellInfoRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment, kUserRoleAccountant});
}

bool RoleUtil::isEligibleProductSellInfoReadWithPrice()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleProductSellInfoCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment});
}

bool RoleUtil::isEligibleProductSellInfoCreateWithPrice()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleProductDetailRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchaseOrderQuote, kUserRolePurchasePayment, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment, kUserRoleStockist, kUserRoleAccountant});
}

bool RoleUtil::isEligibleProductTransactionRead()
{
    // The roles of isEligibleProductDetailRead without the stockist, who may open a product's
    // details but not its transactions.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchaseOrderQuote, kUserRolePurchasePayment, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment, kUserRoleAccountant});
}

bool RoleUtil::isEligibleProductTransactionEdit()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUtil::isEligibleProductInventoryInfoRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist, kUserRoleAccountant});
}

bool RoleUtil::isEligibleProductInventoryInfoCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist});
}

bool RoleUtil::isEligibleProductTrackInfoCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist});
}

bool RoleUtil::isEligibleWarehouseOtherListRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist, kUserRoleAccountant, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment, kUserRolePurchasing, kUserRolePurchaseOrderQuote, kUserRolePurchasePayment});
}

bool RoleUtil::isEligibleWarehouseDetailRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist, kUserRoleAccountant});
}

bool RoleUtil::isEligibleWarehouseRead()
{
    // Accepts the same roles as isEligibleWarehouseOtherListRead, but the company's warehouse
    // switch must be on as well. isEligibleWarehouseCreate does not test that switch.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist, kUserRoleAccountant, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment, kUserRolePurchasing, kUserRolePurchaseOrderQuote, kUserRolePurchasePayment}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::warehouse);
}

bool RoleUtil::isEligibleWarehouseCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleStockist});
}

bool RoleUtil::isEligibleOptionCompanyListRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleOptionCompanyDetailRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleOptionTransactionEdit()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator, kUserRoleListManager});
}

bool RoleUtil::isEligibleOptionTransactionRead()
{
    // The union of the sales and purchase rules below. A role added to one of those must be added
    // here too for this rule to keep covering both.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote});
}

bool RoleUtil::isEligibleOptionTransactionSalesRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote});
}

bool RoleUtil::isEligibleOptionTransactionPurchaseRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote});
}

bool RoleUtil::isEligibleOptionLanguageRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleOptionPushNotificationRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleOptionContactUsRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleOptionGuideBookRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleOptionAppInfoRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUtil::isEligibleAverageCostRead()
{
    // Stockists pass here although they fail isEligibleProductBuyInfoRead; for purchase payment
    // users it is the other way round.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchaseOrderQuote, kUserRolePurchasing, kUserRoleAccountant, kUserRoleStockist});
}

bool RoleUtil::isEligibleApprovalSaleList()
{
    // Also gates the sales approval tour. Being let into the list does not grant the approval
    // buttons, which have narrower lists of their own: an accountant passes here and fails all
    // four.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleSalesPayment, kUserRoleStockist, kUserRoleAccountant});
}

bool RoleUtil::isEligibleApprovelButtonSalesQuote()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesOrderQuote});
}

bool RoleUtil::isEligibleApprovelButtonSalesInvoice()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales});
}

bool RoleUtil::isEligibleApprovelButtonSalesOrder()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesOrderQuote});
}

bool RoleUtil::isEligibleApprovelButtonReceivePayment()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment});
}

bool RoleUtil::isEligibleSaleDeposit()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator, kUserRoleSalesPayment});
}

bool RoleUtil::isEligibleSaleOnlyInvoice()
{
    // Tests that the sales role is present, not that it is the only one. A user with sales and
    // owner passes; an owner without sales does not.
    return checkAccess({kUserRoleSales});
}

bool RoleUtil::isEligibleSaleOnlyOrderQuote()
{
    return checkAccess({kUserRoleSalesOrderQuote});
}

bool RoleUtil::isEligiblePurchaseDeposit()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator, kUserRolePurchasePayment});
}

bool RoleUtil::isEligiblePurchaseOnlyInvoice()
{
    return checkAccess({kUserRolePurchasing});
}

bool RoleUtil::isEligiblePurchaseOnlyOrderQuote()
{
    // As with the other Only rules, further roles do not turn the answer to false, and owner or
    // ultimate alone is not enough.
    return checkAccess({kUserRolePurchaseOrderQuote});
}

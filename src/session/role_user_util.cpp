/*
 * Decides what the signed-in user may see or do by comparing the roles held, already in lower
 * case, with fixed lists of roles. The isEligible methods are named lists handed to checkAccess,
 * where one matching role is enough; some also require the usePO feature of the selected company.
 * Nothing is cached here, so each call reflects the roles and company of that moment.
 */
#include "session/role_user_util.h"

#include "session/company.h"
#include "session/company_feature.h"
#include "session/signed_in_user.h"
#include "session/user.h"

#include "utils/constants_menu.h"

namespace {

using namespace Constants::Role;

}  // namespace

bool RoleUserUtil::checkRole(const QString& role)
{
    // A null role is refused at once; any other text is compared without regard to case.
    return !role.isNull() && SignedInUser::roles().lowerCased.contains(role.toLower());
}

// Only the held roles are in lower case; `roles` is compared as given, so its entries must be in
// lower case to match. With no roles held the answer is false.
bool RoleUserUtil::checkAccess(const QStringList& roles)
{
    for (const QString& held : SignedInUser::roles().lowerCased) {
        if (roles.contains(held))
            return true;
    }
    return false;
}

// Every role in the list must be held, unlike in checkAccess. Here the entries are lowered first,
// so their case does not matter.
bool RoleUserUtil::checkCompoundAccess(const QStringList& roles)
{
    const QStringList& held = SignedInUser::roles().lowerCased;
    // Without this check, an empty list would be granted to a user who holds no roles, because the
    // loop below would find nothing missing.
    if (held.isEmpty())
        return false;
    for (const QString& role : roles) {
        if (!held.contains(role.toLower()))
            return false;
    }
    return true;
}

bool RoleUserUtil::isEligibleEditOwnerUtimateManager()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleListManager});
}

bool RoleUserUtil::isEligibleOwnerUtimate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate});
}

bool RoleUserUtil::isEligibleOwnerUtimateBanker()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleBanker});
}

bool RoleUserUtil::isEligibleSalesOverview()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleAccountant});
}

bool RoleUserUtil::isEligibleOwnerUtimateSales()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales});
}

bool RoleUserUtil::isEligibleSalesOrderRead()
{
    // The role check comes first, so the company's feature is looked up only for a user whose role
    // allows it.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant, kUserRoleStockist}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUserUtil::isEligibleSalesOrderReadWithPrice()
{
    // The same list as for reading orders but without kUserRoleStockist: a user with only that
    // role can read orders but does not pass the check for prices.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUserUtil::isEligibleSalesOrderCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesOrderQuote}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUserUtil::isEligibleSalesQuoteRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesOrderQuote, kUserRoleAccountant});
}

bool RoleUserUtil::isEligibleOwnerUtimateOrderQuote()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesOrderQuote});
}

bool RoleUserUtil::isEligibleSalesQuoteReadWithPrice()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesPayment, kUserRoleSalesOrderQuote}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUserUtil::isEligibleSalesPaymentRead()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant});
}

bool RoleUserUtil::isEligibleSalesPaymentCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSalesPayment});
}

bool RoleUserUtil::isEligibleApproval()
{
    // Owner and ultimate are not in this list, so an owner without the approval role does not
    // pass.
    return checkAccess({kUserRoleApproval});
}

bool RoleUserUtil::isEligibleAccountant()
{
    return checkAccess({kUserRoleAccountant});
}

bool RoleUserUtil::isEligibleOwnerUltimateAdmin()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleAdministrator});
}

bool RoleUserUtil::isEligiblePurchaseOverview()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRoleAccountant});
}

bool RoleUserUtil::isEligibleVendorCreate()
{
    // Two ways in: one role from the first list, or expenses and list manager together. A user
    // with only kUserRoleExpenses fails both, and adding kUserRoleListManager lets the second
    // succeed.
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote}) || checkCompoundAccess({kUserRoleExpenses, kUserRoleListManager});
}

bool RoleUserUtil::isEligibleCustomerCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote});
}

#include "session/role_user_util.h"

#include "session/company.h"
#include "session/company_feature.h"
#include "session/user.h"

#include "utils/constants_menu.h"

namespace {

using namespace Constants::Role;

// The signed-in user's role texts, lower-cased, in stored order; none for an empty role text.
QStringList lowerCasedRoles(const User& user)
{
    QStringList roles;
    for (const QString& role : user.getUserRoles()) {
        if (!role.isEmpty())
            roles.append(role.toLower());
    }
    return roles;
}

}  // namespace

bool RoleUserUtil::checkRole(const QString& role)
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user || role.isNull())
        return false;
    return lowerCasedRoles(*user).contains(role.toLower());
}

bool RoleUserUtil::checkAccess(const QStringList& roles)
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return false;
    for (const QString& held : lowerCasedRoles(*user)) {
        if (roles.contains(held))
            return true;
    }
    return false;
}

bool RoleUserUtil::checkCompoundAccess(const QStringList& roles)
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return false;
    const QStringList held = lowerCasedRoles(*user);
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
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote, kUserRoleAccountant, kUserRoleStockist}) && CompanyFeature::ofSelectedCompany(&CompanyFeature::usePO);
}

bool RoleUserUtil::isEligibleSalesOrderReadWithPrice()
{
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
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRolePurchasing, kUserRolePurchasePayment, kUserRolePurchaseOrderQuote}) || checkCompoundAccess({kUserRoleExpenses, kUserRoleListManager});
}

bool RoleUserUtil::isEligibleCustomerCreate()
{
    return checkAccess({kUserRoleOwner, kUserRoleUltimate, kUserRoleSales, kUserRoleSalesPayment, kUserRoleSalesOrderQuote});
}

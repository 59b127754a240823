/*
 * Decides whether the tours stay off and whether an entry form shows its discount and deposit, and
 * passes the forced sign-out on. The form rules test the form's type and variant first, then fall
 * back on a switch of the selected company. No state is kept here: the user is asked for again on
 * each call.
 */
#include "session/helpers_session.h"

#include "models/enum_util.h"
#include "session/company.h"
#include "session/credential_util.h"
#include "session/role_util.h"
#include "session/user.h"
#include "utils/constants_sign_on.h"

namespace Helpers {

namespace {

constexpr qint64 kOverviewPurchases = 0;
constexpr qint64 kOverviewSales = 1;

// The selected company of the signed-in user, if any.
std::shared_ptr<Company> selectedCompany()
{
    const std::shared_ptr<User> user = User::defaultUser();
    return user ? user->selectedCompany : nullptr;
}

bool companySwitch(bool Company::*flag)
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company ? (*company).*flag : false;
}

}  // namespace

void forceLogout()
{
    CredentialUtil::forceLogout();
}

bool isDisableTour()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return true;
    return Constants::Whitelist::isTestAccountEmail(user->email);
}

bool isShowDiscount(qint64 type, qint64 variantType, bool isConvert)
{
    // Comes before the switch, so a sales quote shows the discount even when `discountSale` is
    // off.
    if (type == kOverviewSales && variantType == TransactionVariantTypeQuote)
        return true;
    // Tested before the plain type checks, so a converted invoice of type 2 gives false too, not
    // the true at the end.
    if (variantType == TransactionVariantTypeInvoice && isConvert)
        return false;
    if (type == kOverviewSales)
        return companySwitch(&Company::discountSale);
    if (type == kOverviewPurchases)
        return companySwitch(&Company::discountPurchase);
    return true;
}

bool isShowDeposit(qint64 type, qint64 variantType)
{
    // Anything but an invoice counts as an order or quote in the role tests below.
    const bool invoice = variantType == TransactionVariantTypeInvoice;
    if (type == kOverviewSales) {
        // Roles can only hide the deposit, never force it on. Without the deposit right, a holder
        // of just the invoice-only role gets false for variant 0; for variant 1 both inner tests
        // fail and `depositSale` decides.
        if (!RoleUtil::isEligibleSaleDeposit()
            && ((RoleUtil::isEligibleSaleOnlyInvoice() && invoice)
                || (RoleUtil::isEligibleSaleOnlyOrderQuote() && !invoice)))
            return false;
        return companySwitch(&Company::depositSale);
    }
    if (type == kOverviewPurchases) {
        if (!RoleUtil::isEligiblePurchaseDeposit()
            && ((RoleUtil::isEligiblePurchaseOnlyInvoice() && invoice)
                || (RoleUtil::isEligiblePurchaseOnlyOrderQuote() && !invoice)))
            return false;
        return companySwitch(&Company::depositPurchase);
    }
    return true;
}

}  // namespace Helpers

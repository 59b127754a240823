#pragma once

#include <QString>
#include <QStringList>

// The access rules of the newer screens. They read the stored user like RoleUtil, but ignore
// the case of the user's stored role texts (a stored "Owner" passes as "owner").
class RoleUserUtil {
public:
    // Whether the user holds the role; both sides lower-cased.
    static bool checkRole(const QString& role);
    // Whether one of the user's roles, lower-cased, is in the list (an empty list: false).
    static bool checkAccess(const QStringList& roles);
    // Whether every listed role, lower-cased, is among the user's lower-cased roles; a user
    // without roles never passes, even with an empty list.
    static bool checkCompoundAccess(const QStringList& roles);

    static bool isEligibleEditOwnerUtimateManager();
    static bool isEligibleOwnerUtimate();
    static bool isEligibleOwnerUtimateBanker();
    static bool isEligibleSalesOverview();
    static bool isEligibleOwnerUtimateSales();
    static bool isEligibleSalesOrderRead();  // and the company uses orders
    static bool isEligibleSalesOrderReadWithPrice();  // and the company uses orders
    static bool isEligibleSalesOrderCreate();  // and the company uses orders
    static bool isEligibleSalesQuoteRead();
    static bool isEligibleOwnerUtimateOrderQuote();
    static bool isEligibleSalesQuoteReadWithPrice();  // and the company uses orders
    static bool isEligibleSalesPaymentRead();
    static bool isEligibleSalesPaymentCreate();
    static bool isEligibleApproval();
    static bool isEligibleAccountant();
    static bool isEligibleOwnerUltimateAdmin();
    static bool isEligiblePurchaseOverview();
    static bool isEligibleVendorCreate();  // or holds both expenses and list_manager
    static bool isEligibleCustomerCreate();
};

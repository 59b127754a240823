#pragma once

#include <QString>
#include <QStringList>

// The access rules: whether a screen, tab, create button, price, stock figure, settings entry,
// approval button or guided tour is offered to the signed-in user. Every rule reads the signed-in
// user (its roles, selected company and the company's feature switches, its menus) as
// SignedInUser keeps it: from the store once, again only after the user or the company may have
// changed, so a rule asked for every row of a list costs no read. It answers false when nobody is
// signed in or what it reads is missing.
//
// The rules compare role texts exactly (case-sensitive): a stored "Owner" is not "owner". The
// newer screens' rules that ignore case are in RoleUserUtil.
class RoleUtil {
public:
    // Whether the user holds the role, compared without regard to case.
    static bool checkRole(const QString& role);
    // Whether the user holds at least one of the roles (an empty list: false).
    static bool checkAccess(const QStringList& roles);
    // Whether the user holds every one of the roles (an empty list: true for a signed-in user).
    static bool checkCompoundAccess(const QStringList& roles);

    // Each rule: checkAccess with its list of accepted roles, and its further condition.
    static bool isEligibleEdit();
    static bool isEligibleDashboardSales();
    static bool isEligibleDashboardPurchases();
    static bool isEligibleDashboardExpenses();
    static bool isEligibleDashboardProfitLoss();
    static bool isEligibleReportBalanceSheet();
    static bool isEligibleReportProfitLoss();
    static bool isEligibleReportCashFlow();
    static bool isEligibleCashBankIndex();
    static bool isEligibleCashBankTransferFundsRead();
    static bool isEligibleCashBankTransferFundsCreate();
    static bool isEligibleCashBankReceiveMoneyRead();
    static bool isEligibleCashBankReceiveMoneyCreate();
    static bool isEligibleCashBankPayMoneyRead();
    static bool isEligibleCashBankPayMoneyCreate();
    static bool isEligibleSalesOverview();
    static bool isEligibleSalesInvoiceRead();
    static bool isEligibleSalesInvoiceCreate();
    static bool isEligibleSalesOrderRead();  // and the company uses orders
    static bool isEligibleSalesOrderReadWithPrice();  // and the company uses orders
    static bool isEligibleSalesOrderCreate();  // and the company uses orders
    static bool isEligibleSalesQuoteRead();
    static bool isEligibleSalesQuoteCreate();
    static bool isEligibleSalesQuoteReadWithPrice();  // and the company uses orders
    static bool isEligibleSalesPaymentRead();
    static bool isEligibleSalesPaymentCreate();
    static bool isEligibleSalesReturnRead();
    static bool isEligibleSalesReturnCreate();
    static bool isEligibleSalesApproval();
    static bool isEligibleAccountant();
    static bool isEligibleOwnerUltimate();
    static bool isEligiblePurchaseOverview();
    static bool isEligiblePurchaseInvoiceRead();
    static bool isEligiblePurchaseInvoiceCreate();
    static bool isEligiblePurchaseOrderRead();  // and the company uses orders
    static bool isEligiblePurchaseOrderReadWithPrice();  // and the company uses orders
    static bool isEligiblePurchaseOrderCreate();  // and the company uses orders
    static bool isEligiblePurchasePaymentRead();
    static bool isEligiblePurchasePaymentCreate();
    static bool isEligiblePurchaseReturnRead();
    static bool isEligiblePurchaseReturnCreate();
    static bool isEligibleExpenseRead();
    static bool isEligibleExpenseCreate();
    static bool isEligibleCustomerRead();
    static bool isEligibleCustomerCreate();
    static bool isEligibleVendorRead();
    static bool isEligibleVendorCreate();  // or holds both expenses and list_manager
    static bool isEligibleProductRead();
    static bool isEligibleProductCreate();
    static bool isEligibleProductBuyInfoRead();
    static bool isEligibleProductBuyInfoReadWithPrice();
    static bool isEligibleProductBuyInfoCreate();
    static bool isEligibleProductBuyInfoCreateWithPrice();
    static bool isEligibleProductSellInfoRead();
    static bool isEligibleProductSellInfoReadWithPrice();
    static bool isEligibleProductSellInfoCreate();
    static bool isEligibleProductSellInfoCreateWithPrice();
    static bool isEligibleProductDetailRead();
    static bool isEligibleProductTransactionRead();
    static bool isEligibleProductTransactionEdit();
    static bool isEligibleProductInventoryInfoRead();
    static bool isEligibleProductInventoryInfoCreate();
    static bool isEligibleProductTrackInfoCreate();
    static bool isEligibleWarehouseOtherListRead();
    static bool isEligibleWarehouseDetailRead();
    static bool isEligibleWarehouseRead();  // and the company uses warehouses
    static bool isEligibleWarehouseCreate();
    static bool isEligibleOptionCompanyListRead();
    static bool isEligibleOptionCompanyDetailRead();
    static bool isEligibleOptionTransactionEdit();
    static bool isEligibleOptionTransactionRead();
    static bool isEligibleOptionTransactionSalesRead();
    static bool isEligibleOptionTransactionPurchaseRead();
    static bool isEligibleOptionLanguageRead();
    static bool isEligibleOptionPushNotificationRead();
    static bool isEligibleOptionContactUsRead();
    static bool isEligibleOptionGuideBookRead();
    static bool isEligibleOptionAppInfoRead();
    static bool isEligibleAverageCostRead();
    static bool isEligibleApprovalSaleList();
    static bool isEligibleApprovelButtonSalesQuote();
    static bool isEligibleApprovelButtonSalesInvoice();
    static bool isEligibleApprovelButtonSalesOrder();
    static bool isEligibleApprovelButtonReceivePayment();
    static bool isEligibleSaleDeposit();
    static bool isEligibleSaleOnlyInvoice();
    static bool isEligibleSaleOnlyOrderQuote();
    static bool isEligiblePurchaseDeposit();
    static bool isEligiblePurchaseOnlyInvoice();
    static bool isEligiblePurchaseOnlyOrderQuote();

    // Whether one of the user's top-level stored menus is named "Reports" (roles play no part).
    static bool isEligibleReport();

    // The guided tours closed in the current run (kept by the application delegate).
    struct ClosedTours {
        bool isClosedSalesQuoteTour = false;
        bool isClosedSalesApprovalTour = false;
        bool isClosedCustomerTour = false;
        bool isClosedExpense = false;
    };
    // Whether at least one guided tour is still to be offered: the sales quote, sales approval,
    // customer report and expense tours in this order, each when the user may use its feature,
    // the tour is not marked done in the preferences and not closed in this run.
    static bool isEligibleTour(const ClosedTours& closed);
};

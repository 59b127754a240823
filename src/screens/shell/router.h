#pragma once

#include <memory>

class LKNavigationViewController;
class TransInvoice;

// Navigation between screens that no single screen owns.
class Router {
public:
    Router() = delete;

    // The detail screen of a document named by an opened push notification (only its ID and type
    // need be known), as the root of a new navigation controller that the caller presents and
    // owns: TransactionDetailController (storyboard "Transaction") for sales invoices, received
    // payments, sales orders, expenses, purchase invoices, purchase payments, purchase orders and
    // sales quotes; TransactionDetailViewController for every other kind.
    static LKNavigationViewController* gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice);
};

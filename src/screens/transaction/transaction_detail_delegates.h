#pragma once

#include <QtPlugin>

#include <memory>

class TransInvoice;

// Told by the newer detail screen when the user leaves it after a change made there (an
// approval among them) or after a delete (`deleted` true). A list adopts it (Q_INTERFACES) so
// that the router hands it to the detail screen as its delegate.
class TransactionDetailControllerDelegate {
public:
    virtual ~TransactionDetailControllerDelegate() = default;
    virtual void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) = 0;
};

// Told by the table-view detail screen whenever a document was created, edited or deleted while
// it was open.
class TransactionDetailViewControllerDelegate {
public:
    virtual ~TransactionDetailViewControllerDelegate() = default;
    virtual void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) = 0;
};

Q_DECLARE_INTERFACE(TransactionDetailControllerDelegate, "TransactionDetailControllerDelegate")
Q_DECLARE_INTERFACE(TransactionDetailViewControllerDelegate, "TransactionDetailViewControllerDelegate")

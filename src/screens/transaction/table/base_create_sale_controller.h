#pragma once

#include "screens/transaction/form/base_create_controller.h"

#include <QString>
#include <QUrl>

class TRXInvoiceSales;

// The base of the sales table form and of the two other-info sub-forms: the frame of
// BaseCreateController (bar, discard prompt, update and create calls, attachment picking, upload,
// deletion and opening) with the sales save choices and the sales attachment rules.
//
// Saving a new document: a sales draft is created at once, as the kind it is, when the user's
// sales wait for approval; otherwise the save-choice sheet of its kind is offered ("create_new",
// "create_send" and the kind, the first two left out for an invoice or order made from an order or
// a quote). A new draft of any other kind is not saved here.
//
// Attachments: photos are sent as JPEG at quality 0.7 and refused with a banner when that is over
// kMaxImageFileSize; documents over that size are refused the same way; a document goes under its
// plain file name.
class BaseCreateSaleController : public BaseCreateController {
    Q_OBJECT
public:
    explicit BaseCreateSaleController(QWidget* parent = nullptr);

    void showCreateInvoiceAcctionSheet(const std::shared_ptr<Transaction>& draft) override;
    void showCreateOrderAcctionSheet(const std::shared_ptr<Transaction>& draft) override;
    void showCreateSaleQuoteAcctionSheet(const std::shared_ptr<Transaction>& draft);

    // The localised text of a sales variant's kind: "SalesCreate-Quote" for 2, "SalesCreate-Order"
    // for any other non-zero variant, "SalesCreate-Invoice" for 0.
    static QString kindText(qint64 variantType);
    // The name a picked document is sent under: the address's last part, decoded, cut to its base
    // name, without quotes or control characters ("attachment" when nothing is left).
    static QString attachmentNameOfDocument(const QUrl& url);

protected:
    void submitNewDraft(const std::shared_ptr<Transaction>& draft) override;

private:
    void showSalesSheet(const std::shared_ptr<Transaction>& draft, bool withNewAndSend);
};

#pragma once

#include "screens/transaction/viewer/document_viewing.h"

#include <QString>
#include <QUrl>

#include <memory>

class CreateTransactionController;
class NewSendEmailController;
class OpenDocumentWebController;
class OtherFieldViewController;
class OtherFieldViewControllerDelegate;
class QObject;
class TRXCreateNormal;
class TransInvoice;
class TransactionDetailController;

namespace platform::ui {
class ViewController;
}

// The document area's screens as the router opens them: each maker answers a new screen of the
// "Transaction" storyboards with its inputs set through its typed setters, or null when the
// screen factory makes none of its class. A delegate is the opener when it adopts the screen's
// delegate interface, else null.
namespace TransactionRoutes {

// The detail of a document the newer detail screen shows (see servedByDetail):
// the document, whether the opener reloads after a change (`isReloadPageParent`) and whether it
// was opened from a draft.
TransactionDetailController* makeDetail(const std::shared_ptr<TransInvoice>& document, bool isReloadPageParent,
                                        bool isFromDraft, QObject* delegate);
// Whether the newer detail screen shows documents of `type` (TransactionType).
bool servedByDetail(qint64 type);

// The entry form on `draft` (its term's custom mark taken from the term).
CreateTransactionController* makeCreateTransaction(const std::shared_ptr<TRXCreateNormal>& draft, bool isFromTour,
                                                   QObject* delegate);

// The history of a document: the order history for orders, the other history for invoices and
// expenses; null for other kinds.
platform::ui::ViewController* makeHistory(const std::shared_ptr<TransInvoice>& document);

// The send-by-e-mail screen of a document.
NewSendEmailController* makeSendEmail(const std::shared_ptr<TransInvoice>& document, QObject* delegate);

// The viewer of a downloaded document at `urlLocalLink`, titled `title`.
OpenDocumentWebController* makeDocumentViewer(const QString& urlLocalLink, const QString& title);
// The viewer of a local file shown as `kind` whatever its name ends in.
OpenDocumentWebController* makeDocumentViewer(const QUrl& file, const QString& title, DocumentViewing::Kind kind);

// The table forms' other-field sheet for a document of the family (1 sales, 0 purchases) and
// variant, converting from an order or not, answering `delegate`.
OtherFieldViewController* makeOtherField(qint64 overviewType, qint64 variantType, bool isConvertFromOrder,
                                         OtherFieldViewControllerDelegate* delegate);

}  // namespace TransactionRoutes

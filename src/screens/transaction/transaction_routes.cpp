/*
 * Opens the document area's screens: each maker asks the shared screen factory for a screen by
 * storyboard and identifier, passes in the inputs and returns it to the caller. The names used are
 * those TransactionStoryboard::load registers, so that call has to come first. A null from the
 * factory is returned before any setter runs. servedByDetail only answers a question; makeDetail
 * does not consult it, so the caller decides beforehand.
 */
#include "screens/transaction/transaction_routes.h"

#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "platform/ui/screen_factory.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/history/order/history_order_controller.h"
#include "screens/transaction/history/other/history_other_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/table/other_field_view_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "screens/transaction/viewer/open_document_web_controller.h"

namespace TransactionRoutes {

namespace {

const platform::ui::ScreenFactory& factory()
{
    return platform::ui::ScreenFactory::shared();
}

// Works for a history class that derives from ViewController and has a setDetail taking the shared
// document; the two order and other history screens are built through it.
template <class History>
platform::ui::ViewController* makeHistoryOf(const QString& identifier, const std::shared_ptr<TransInvoice>& document)
{
    auto* history = factory().make<History>(TransactionStoryboard::kName, identifier);
    if (history)
        history->setDetail(document);
    return history;
}

}  // namespace

// Kinds left out of the list, such as TransactionTypeSalesDelivery, answer false, so a new kind
// stays off this screen until it is added here.
bool servedByDetail(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeReceivePayment:
    case TransactionTypeSalesOrder:
    case TransactionTypeExpense:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchasePayment:
    case TransactionTypePurchaseOrder:
    case TransactionTypeSalesQuote:
        return true;
    default:
        return false;
    }
}

TransactionDetailController* makeDetail(const std::shared_ptr<TransInvoice>& document, bool isReloadPageParent,
                                        bool isFromDraft, QObject* delegate)
{
    auto* detail = factory().make<TransactionDetailController>(TransactionStoryboard::kName,
                                                               TransactionStoryboard::kTransactionDetailController);
    if (!detail)
        return nullptr;
    detail->isReloadPageParent = isReloadPageParent;
    detail->setDetail(document);
    // This is a starting value: the answer to getDetail raises the flag when the loaded document
    // is a draft, and does not lower it otherwise.
    detail->isFromDraftTransaction = isFromDraft;
    detail->setDelegateObject(delegate);
    return detail;
}

CreateTransactionController* makeCreateTransaction(const std::shared_ptr<TRXCreateNormal>& draft, bool isFromTour,
                                                   QObject* delegate)
{
    auto* form = factory().make<CreateTransactionController>(TransactionStoryboard::kCreateTransaction,
                                                             TransactionStoryboard::kCreateTransactionController);
    if (!form)
        return nullptr;
    // The mark is written into the caller's own shared draft, not a copy, and before the form
    // receives it. A draft without a term keeps the mark it had, and a null draft is passed on as
    // it is.
    if (draft && draft->term)
        draft->isTermCustom = draft->term->isCustom();
    form->setTransaction(draft);
    form->setFromTour(isFromTour);
    form->setDelegateObject(delegate);
    return form;
}

platform::ui::ViewController* makeHistory(const std::shared_ptr<TransInvoice>& document)
{
    // The type is read next, so a null document has to stop here. Callers therefore get null for
    // no document, for a kind without a history (a payment, for instance) and for a screen the
    // factory did not make.
    if (!document)
        return nullptr;
    switch (document->type) {
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return makeHistoryOf<HistoryOrderController>(TransactionStoryboard::kHistoryOrderController, document);
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
    case TransactionTypeExpense:
        return makeHistoryOf<HistoryOtherController>(TransactionStoryboard::kHistoryOtherController, document);
    default:
        return nullptr;
    }
}

NewSendEmailController* makeSendEmail(const std::shared_ptr<TransInvoice>& document, QObject* delegate)
{
    auto* email = factory().make<NewSendEmailController>(TransactionStoryboard::kNewSendEmail,
                                                         TransactionStoryboard::kNewSendEmailController);
    if (!email)
        return nullptr;
    email->setDelegateObject(delegate);
    email->setInvoice(document);
    return email;
}

OpenDocumentWebController* makeDocumentViewer(const QString& urlLocalLink, const QString& title)
{
    auto* viewer = factory().make<OpenDocumentWebController>(TransactionStoryboard::kOpenDocumentWebController,
                                                             TransactionStoryboard::kOpenDocumentWebController);
    if (!viewer)
        return nullptr;
    viewer->setUrlLocalLinkText(urlLocalLink);
    // A null title is swapped for a non-null string, so the viewer is not handed a null QString.
    viewer->setTitleLocal(title.isNull() ? QString(QLatin1String("")) : title);
    return viewer;
}

OpenDocumentWebController* makeDocumentViewer(const QUrl& file, const QString& title, DocumentViewing::Kind kind)
{
    OpenDocumentWebController* viewer = makeDocumentViewer(file.toString(), title);
    if (viewer)
        viewer->setDocumentKind(kind);
    return viewer;
}

OtherFieldViewController* makeOtherField(qint64 overviewType, qint64 variantType, bool isConvertFromOrder,
                                         OtherFieldViewControllerDelegate* delegate)
{
    auto* sheet = factory().make<OtherFieldViewController>(TransactionStoryboard::kOtherFieldViewController,
                                                           TransactionStoryboard::kOtherFieldViewController);
    if (!sheet)
        return nullptr;
    sheet->setOverviewType(overviewType);
    sheet->setVariantType(variantType);
    sheet->setIsConvertFromOrder(isConvertFromOrder);
    sheet->setDelegate(delegate);
    return sheet;
}

}  // namespace TransactionRoutes

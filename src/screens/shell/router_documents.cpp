// The documents' routes: details, the entry form, history, e-mail, and the pop-ups over the entry
// form and the detail screen.
#include "screens/shell/router.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/cashbank_routes.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/ctdetail/ctdetail_routes.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/ctdetail/ctdetail_routes.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/ctdetail/text/ct_memo_view_controller.h"
#include "screens/ctdetail/text/ct_multiline_message_view_controller.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/ctdetail/ctdetail_routes.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_discount_view_controller.h"
#include "screens/ctdetail/shipping/ct_shipping_fee_view_controller.h"
#include "screens/ctdetail/text/ct_customer_ref_no_view_controller.h"
#include "screens/ctdetail/text/ct_message_view_controller.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/fieldlist/fieldlist_routes.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "models/transaction_convert_util.h"
#include "models/trx_create_normal.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router_support.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_create_routes.h"
#include "view_screens/products/product_section_routes.h"
#include "view_screens/products/warehouse_detail_view_controller.h"
#include "screens/product/product_view_model.h"
#include "view_screens/products/product_bundle_info_view_controller.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_price_view_controller.h"
#include "view_screens/products/product_stock_info_view_controller.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "screens/transaction/fieldlist/create_expense_view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/transaction/fieldlist/fieldlist_routes.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/lines/base_line_editor_controller.h"
#include "screens/transaction/lines/lines_routes.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_routes.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/expenses/expenses_routes.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/transaction/transaction_routes.h"
#include "session/analytics_helper.h"
#include "view_screens/detail/transaction_detail_view_controller.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/detail_transaction_view_controller.h"
#include "view_screens/detail/email/send_email_view_controller.h"
#include "view_screens/detail/history/transaction_history_order_view_controller.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"

#include <QHash>

using platform::ui::NavigationController;
using platform::ui::ViewController;
using RouterSupport::delegateOf;

namespace {

// The older detail screen of a document kind the newer one does not show; the caller hears of
// changes when it adopts TransactionDetailViewControllerDelegate.
TransactionDetailViewController* olderDetail(const std::shared_ptr<TransInvoice>& document, QObject* delegate = nullptr)
{
    // Invoice and delegate are both set before the screen is handed out, so whoever pushes or
    // wraps it gets it ready to show. The raw pointer passes to the receiver; nothing here keeps
    // it. The delegate defaults to null for gotoDetailFromNoti, which has no calling screen to
    // report to.
    auto* detail = new TransactionDetailViewController;
    detail->setInvoice(document);
    detail->setDelegate(delegate);
    return detail;
}

// The detail screen of a document's kind, its inputs set; null for kinds no detail serves.
ViewController* makeDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                           bool isReloadPageParent, bool fromDraft)
{
    // The null test has to stay first, since the second test reads through the pointer. An
    // unsupported document stops here even if its type is listed in the switch below.
    if (!document || !document->isSupportedTransaction())
        return nullptr;
    // The newer detail gets first claim on a type, so the switch below sees just the types
    // servedByDetail refuses. Adding a type to servedByDetail moves it to the newer screen even
    // while its case label is still listed below.
    if (TransactionRoutes::servedByDetail(document->type))
        return TransactionRoutes::makeDetail(document, isReloadPageParent, fromDraft,
                                             delegateOf<TransactionDetailControllerDelegate>(caller));
    // The older screen takes neither isReloadPageParent nor fromDraft, so for these kinds both
    // flags are dropped. A sales return that falls through to here opens the same way from
    // gotoTransactionDetail and from gotoTransactionDetailFromDraft.
    switch (document->type) {
    case TransactionTypeBankDeposit:
    case TransactionTypeBankTransfer:
    case TransactionTypeBankWithdrawal:
    case TransactionTypeJournalEntry:
    case TransactionTypeSalesOrderPayment:
    case TransactionTypeSalesReturn:
    case TransactionTypePurchaseOrderPayment:
    case TransactionTypePurchaseReturn:
    case TransactionTypePurchaseQuote:
        return olderDetail(document, delegateOf<TransactionDetailViewControllerDelegate>(caller));
    default:
        // A type that neither the newer detail nor the list above covers ends up as null, and both
        // detail routes pass that null on to RouterSupport::push as it is.
        return nullptr;
    }
}

}  // namespace

void Router::gotoTransactionDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                                   bool isReloadPageParent)
{
    // The last argument is what separates this route from gotoTransactionDetailFromDraft: false
    // here, true there. Everything else, including the choice between newer and older screen, is
    // shared through makeDetail.
    RouterSupport::push(caller, makeDetail(caller, document, isReloadPageParent, false));
}

void Router::gotoTransactionDetailFromDraft(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                                            bool isReloadPageParent, bool isFromDraft)
{
    Q_UNUSED(isFromDraft);  // its only caller opens drafts: the mark is always set
    // The literal true goes in instead of the parameter, so a call with isFromDraft set to false
    // would still open the document as a draft.
    RouterSupport::push(caller, makeDetail(caller, document, isReloadPageParent, true));
}

// Starts a blank document: logs the event for its kind, wraps the type in a new draft and lets
// gotoCreateTransactionUI open the form. For TransactionTypeSalesQuote that means
// CREATE_SALES_QUOTE is logged, then a draft whose type is the sales quote is pushed.
void Router::gotoCreateTransaction(ViewController* caller, bool isFromTour, qint64 type)
{
    // Built once, on the first call, and read from then on. Kinds without an entry still open
    // their form; they just log nothing.
    static const QHash<qint64, QString> events = {
        {TransactionTypeSalesInvoice, QStringLiteral("CREATE_SALES_INVOICE")},
        {TransactionTypeSalesOrder, QStringLiteral("CREATE_SALES_ORDER")},
        {TransactionTypeExpense, QStringLiteral("CREATE_EXPENSE")},
        {TransactionTypePurchaseInvoice, QStringLiteral("CREATE_PURCHASE_INVOICE")},
        {TransactionTypePurchaseOrder, QStringLiteral("CREATE_PURCHASE_ORDER")},
        {TransactionTypeSalesQuote, QStringLiteral("CREATE_SALES_QUOTE")},
    };
    // The contains test keeps value() from returning an empty string for an unlisted type, which
    // would otherwise be logged as an event name.
    if (events.contains(type))
        AnalyticsHelper::logEventWithMessage(events.value(type));
    auto draft = std::make_shared<TRXCreateNormal>();
    // The type is the one field filled in here; the rest of the draft keeps what its constructor
    // gives it.
    draft->type = type;
    gotoCreateTransactionUI(caller, isFromTour, draft);
}

// The shared last step for new and edited documents: gotoCreateTransaction arrives with a blank
// draft, gotoEdit with a converted one. It logs no event, so a new document has to come through
// gotoCreateTransaction to be counted.
void Router::gotoCreateTransactionUI(ViewController* caller, bool isFromTour,
                                     const std::shared_ptr<TRXCreateNormal>& transaction)
{
    RouterSupport::push(caller, TransactionRoutes::makeCreateTransaction(
                                    transaction, isFromTour, delegateOf<CreateTransactionControllerDelegate>(caller)));
}

void Router::gotoDetailTransactionView(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    RouterSupport::push(caller, DetailDocumentsRoutes::makeDetailTransaction(
                                    document, delegateOf<DetailTransactionViewControllerDelegate>(caller)));
}

// Turns a saved document into a draft and opens it in the same entry form as a new one. It goes
// straight to gotoCreateTransactionUI, so an edit does not log one of the CREATE_ events.
void Router::gotoEdit(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    // Both the type test and the converters below dereference the document, so a null one has to
    // leave here.
    if (!document)
        return;
    // Received and purchase payments have a converter of their own; every other type takes the
    // general update conversion. A sales invoice, for instance, makes this false and goes through
    // convertToUpdateTransaction.
    const bool payment =
        document->type == TransactionTypeReceivePayment || document->type == TransactionTypePurchasePayment;
    std::shared_ptr<TRXCreateNormal> draft = payment ? TransactionConvertUtil::convertToPayment(*document, true)
                                                     : TransactionConvertUtil::convertToUpdateTransaction(*document);
    // When the conversion yields no draft, the edit ends without opening a form and without
    // telling the caller.
    if (!draft)
        return;
    // The false is isFromTour: an edit is not part of the tour.
    gotoCreateTransactionUI(caller, false, draft);
}

// History takes no delegate, so this route gives the screen no way to report back to the caller.
// gotoTransactionHistoryView builds its screen from DetailDocumentsRoutes instead; the two are
// separate routes.
void Router::gotoHistory(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    RouterSupport::push(caller, TransactionRoutes::makeHistory(document));
}

// The delegate looked up here is NewSendEmailControllerDelegate, while gotoSendEmailView looks up
// SendEmailViewControllerDelegate. A screen that uses both routes has to adopt both interfaces to
// hear from both.
void Router::gotoSendEmail(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    RouterSupport::push(caller,
                        TransactionRoutes::makeSendEmail(document, delegateOf<NewSendEmailControllerDelegate>(caller)));
}

void Router::gotoCashBankDetailVC(ViewController* caller, const std::shared_ptr<Account>& account,
                                  bool canShowMainBalance)
{
    RouterSupport::push(caller, CashBankRoutes::makeTransactionList(
                                    account, canShowMainBalance,
                                    RouterSupport::delegateOf<CashBankTransactionListControllerDelegate>(caller)));
}

// The bank and field-list form routes from here on share one shape: the draft goes to the factory
// unchecked, the caller is looked up under the delegate type of that form, and the result is
// pushed. A new form needs its own delegate type in the lookup, or the caller is matched against
// the wrong interface.
void Router::gotoCreateBankWithdrawal(ViewController* caller, const std::shared_ptr<TRXWithdrawal>& draft)
{
    RouterSupport::push(caller, CashBankRoutes::makeCreateBankWithdrawal(
                                    draft, delegateOf<CreateBankWithdrawalViewControllerDelegate>(caller)));
}

void Router::gotoCreatePurchase(ViewController* caller, const std::shared_ptr<TRXPurchase>& draft)
{
    RouterSupport::push(caller, FieldListRoutes::makeCreatePurchase(
                                    draft, delegateOf<CreatePurchaseViewControllerDelegate>(caller)));
}

void Router::gotoCreateExpenseForm(ViewController* caller, const std::shared_ptr<TRXExpense>& draft)
{
    RouterSupport::push(caller, FieldListRoutes::makeCreateExpense(
                                    draft, delegateOf<CreateExpenseViewControllerDelegate>(caller)));
}

void Router::gotoCreatePaymentForm(ViewController* caller, const std::shared_ptr<TRXPayment>& draft)
{
    RouterSupport::push(caller, FieldListRoutes::makeCreatePayment(
                                    draft, delegateOf<CreatePaymentViewControllerDelegate>(caller)));
}

void Router::gotoCreateBankDeposit(ViewController* caller, const std::shared_ptr<TRXDeposit>& draft)
{
    RouterSupport::push(caller, CashBankRoutes::makeCreateBankDeposit(
                                    draft, delegateOf<CreateBankDepositViewControllerDelegate>(caller)));
}

// Takes the same TRXExpense draft as gotoCreateExpenseForm but opens a different form, and looks
// the caller up as CreateSaleQuoteViewControllerDelegate rather than
// CreateExpenseViewControllerDelegate. Moving a caller from one route to the other therefore means
// changing the interface it adopts.
void Router::gotoCreateExpenses(ViewController* caller, const std::shared_ptr<TRXExpense>& draft)
{
    RouterSupport::push(caller, ExpensesRoutes::makeCreateExpenses(
                                    draft, false, delegateOf<CreateSaleQuoteViewControllerDelegate>(caller)));
}

// The delegate comes in as its own argument instead of being derived from the caller, so the
// object that receives the result need not be the screen that presents the sheet.
void Router::gotoWithholdingSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& withholding,
                                  bool isHiddenRecycle, WithholdingViewControllerDelegate* delegate)
{
    // Checked before the sheet is built, so leaving early has nothing to free.
    // gotoAccountPickerSheet builds first and has to delete instead.
    if (!caller)
        return;
    if (ViewController* sheet = ExpensesRoutes::makeWithholdingSheet(withholding, isHiddenRecycle, delegate)) {
        // Set before presenting, so that the presentation starts out in this style.
        sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        caller->presentViewController(sheet, true);
    }
}

void Router::gotoCreateBankTransfer(ViewController* caller, const std::shared_ptr<TRXTransfer>& draft)
{
    RouterSupport::push(caller, CashBankRoutes::makeCreateBankTransfer(
                                    draft, RouterSupport::delegateOf<CreateBankTransferViewControllerDelegate>(caller)));
}

// Wraps the bare ID in a Product and forwards to the overload below, whose null check also covers
// an initWithID that returns nothing. The screen starts from whatever initWithID puts into that
// object, not from a product the caller has already loaded.
void Router::gotoProductDetail(ViewController* caller, qint64 productID)
{
    gotoProductDetail(caller, Product::initWithID(productID));
}

void Router::gotoProductDetail(ViewController* caller, const std::shared_ptr<Product>& product)
{
    if (!product)
        return;
    // Uses ProductRoutes and ProductDetailControllerDelegate. gotoProductDetailView opens another
    // screen, from ProductViewRoutes, with ProductDetailViewControllerDelegate; the near-identical
    // names are easy to swap by mistake.
    RouterSupport::push(caller, ProductRoutes::makeProductDetail(
                                    product, RouterSupport::delegateOf<ProductDetailControllerDelegate>(caller)));
}

// --- Field sub-editors ---

void Router::gotoContactDetailEditor(ViewController* caller, const std::shared_ptr<Contact>& contact, qint64 createType,
                                     qint64 contactSelectType)
{
    // The sub-editors in this group are given the caller itself as their last argument, without a
    // delegateOf lookup here. Which interface the caller must adopt is therefore settled on the
    // editor's side, and this call gives no hint of a mismatch.
    RouterSupport::push(caller, CTDetailRoutes::makeContactDetailEditor(contact, createType, contactSelectType, caller));
}

void Router::gotoAccountDetailEditor(ViewController* caller, const std::shared_ptr<TransItem>& line)
{
    RouterSupport::push(caller, CTDetailRoutes::makeAccountDetailEditor(line, caller));
}

void Router::gotoBillingAddressEditor(ViewController* caller, const QString& address)
{
    RouterSupport::push(caller, CTDetailRoutes::makeBillingAddressEditor(address, caller));
}

void Router::gotoMemoEditor(ViewController* caller, const QString& memo)
{
    RouterSupport::push(caller, CTDetailRoutes::makeMemoEditor(memo, caller));
}

void Router::gotoTagListEditor(ViewController* caller, const QList<std::shared_ptr<TransactionTag>>& tags)
{
    RouterSupport::push(caller, CTDetailRoutes::makeTagListEditor(tags, caller));
}

void Router::gotoAccountPickerSheet(ViewController* caller, qint64 selectType, qint64 selectedID, bool isPayFrom,
                                    SelectPaymentControllerDelegate* delegate)
{
    // Built before the caller is checked, so one test below handles both a missing caller and a
    // missing sheet.
    ViewController* sheet = OtherInfoStoryboard::makeAccountPicker(selectType, selectedID, isPayFrom, delegate);
    if (!caller || !sheet) {
        // Until it is presented the sheet belongs to this function, so with no caller to show it,
        // it would leak without this delete. If it is the sheet that is null, the delete does
        // nothing.
        delete sheet;
        return;
    }
    sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    caller->presentViewController(sheet, true);
}

// --- Pop-ups ---

void Router::gotoSelectPersonEditPopup(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft,
                                       const std::shared_ptr<Contact>& contact, qint64 contactType,
                                       bool isDisableName)
{
    if (!caller)
        return;
    // delegateOf yields a plain QObject pointer, while the factory wants the interface itself,
    // hence the second cast. qobject_cast gives null for a null input or an object that lacks the
    // interface, so a caller that does not adopt it leads to a null delegate rather than a bad
    // pointer.
    auto* delegate = qobject_cast<SelectEditPersonControllerDelegate*>(delegateOf<SelectEditPersonControllerDelegate>(caller));
    presentDeferred(caller, ContactRoutes::makeSelectEditPerson(draft, contact, contactType, isDisableName, delegate));
}

void Router::gotoCreateContact(ViewController* caller, qint64 contactType)
{
    if (!caller)
        return;
    auto* delegate = qobject_cast<ContactCreateViewControllerDelegate*>(delegateOf<ContactCreateViewControllerDelegate>(caller));
    // Wrapping happens only once a form exists, so a factory that returns null leads to nothing
    // being presented instead of an empty wrapper. The delegate is cast to its interface as in
    // gotoSelectPersonEditPopup.
    if (ViewController* form = ContactRoutes::makeContactCreateForm(contactType, true, delegate))
        presentDeferred(caller, RouterSupport::wrapped(form));
}

void Router::gotoSelectProduct(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft)
{
    // The picker factory takes the draft by reference, so a null draft must not reach the
    // dereference below. gotoSelectProductLine opens a picker from separate values when there is
    // no draft.
    if (!draft)
        return;
    presentDeferred(caller, LinesRoutes::makeProductPicker(*draft, delegateOf<SelectProductListControllerDelegate>(caller)));
}

void Router::gotoCreateProduct(ViewController* caller, std::function<void(const std::shared_ptr<Product>&)> created)
{
    // The callback is moved into the create stack, so it is spent after this line. Without a
    // caller no stack is built, and the callback passed in here is dropped without being called.
    if (caller)
        presentDeferred(caller, ProductViewRoutes::makeSoldProductCreateStack(std::move(created)));
}

// One route for two jobs: a product opens the edit form, a null product opens the create form.
// Null is thus a valid input here, unlike in gotoProductDetailView, where it ends the call.
void Router::gotoProductCreateView(ViewController* caller, const std::shared_ptr<Product>& product)
{
    if (!caller)
        return;
    QObject* delegate = delegateOf<ProductCreateViewControllerDelegate>(caller);
    RouterSupport::push(caller, product ? ProductViewRoutes::makeProductEdit(product, delegate)
                                        : ProductViewRoutes::makeProductCreate(delegate));
}

// The view model is taken by value, so the calling code gives it up whatever happens. With a
// caller it moves on to the warehouse screen's factory; without one it is destroyed on the early
// return. That destruction needs the full ProductViewModel type, which is why its header must stay
// included.
void Router::gotoWarehouseDetailView(ViewController* caller, const std::shared_ptr<Warehouse>& warehouse,
                                     std::unique_ptr<ProductViewModel> viewModel)
{
    if (!caller)
        return;
    RouterSupport::push(caller, ProductViewRoutes::makeWarehouseDetail(warehouse, std::move(viewModel)));
}

void Router::gotoProductDetailView(ViewController* caller, const std::shared_ptr<Product>& product)
{
    if (!caller || !product)
        return;
    RouterSupport::push(caller, ProductViewRoutes::makeProductDetail(
                                    product, delegateOf<ProductDetailViewControllerDelegate>(caller)));
}

void Router::gotoProductStockInfoView(ViewController* caller, const std::shared_ptr<Product>& product)
{
    RouterSupport::push(caller, ProductViewRoutes::makeProductStockInfo(product));
}

void Router::gotoProductBundleInfoView(ViewController* caller, const std::shared_ptr<Product>& product)
{
    RouterSupport::push(caller, ProductViewRoutes::makeProductBundleInfo(product));
}

void Router::gotoProductPriceView(ViewController* caller, const std::shared_ptr<Product>& product, qint64 productPrice)
{
    // Same pattern as gotoAccountPickerSheet: build first, then free the pop-up if there is no
    // caller to present it. No presentation style is set here, so the pop-up keeps the one it was
    // built with.
    ViewController* popup = ProductViewRoutes::makeProductPrice(product, productPrice);
    if (!caller || !popup) {
        delete popup;
        return;
    }
    caller->presentViewController(popup, true);
}

// The delegate is passed in separately and handed on untouched, so the object told about the new
// product may differ from the screen that pushes the form.
void Router::gotoNewProductForm(ViewController* caller, const QString& name, bool sells, QObject* delegate)
{
    if (!caller)
        return;
    RouterSupport::push(caller, ProductRoutes::makeNewProductForm(name, sells, delegate));
}

// The warehouse stays optional all the way to the factory, so "no warehouse given" remains
// distinct from any ID, zero included.
void Router::gotoProductLinePicker(ViewController* caller, std::optional<qint64> warehouseID, qint64 type)
{
    RouterSupport::push(caller, CTDetailRoutes::makeProductPicker(warehouseID, type, caller));
}

// The caller only does the pushing; form is what the editor gets as its last argument. Passing the
// caller there instead would tie the edited line to the wrong object whenever the two differ.
void Router::gotoProductLineEditor(ViewController* caller, const std::shared_ptr<TransItem>& line,
                                   const CTProductLineSettings& settings, QObject* form)
{
    RouterSupport::push(caller, CTDetailRoutes::makeProductDetailEditor(line, settings, form));
}

void Router::gotoSelectEditProduct(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft,
                                   const QList<std::shared_ptr<TransItem>>& products)
{
    if (!draft)
        return;
    // Expense drafts are edited under another delegate interface than all other types. A screen
    // that opens this editor for both an expense and, say, a sales invoice has to adopt both
    // interfaces. Both lookups give a QObject pointer, which lets the factory take either through
    // one parameter.
    QObject* delegate = draft->type == TransactionTypeExpense
                            ? delegateOf<EditExpensesItemViewControllerDelegate>(caller)
                            : delegateOf<SelectEditProductViewControllerDelegate>(caller);
    presentDeferred(caller, LinesRoutes::makeLinesEditor(*draft, products, delegate));
}

void Router::gotoSelectProductLine(ViewController* caller, qint64 variantType,
                                   const std::shared_ptr<Warehouse>& warehouse, qint64 createType)
{
    // This is the makeProductPicker overload that works without a draft, from variant type,
    // warehouse and create type. It looks up the same delegate interface as gotoSelectProduct, so
    // one implementation in the caller serves both routes.
    presentDeferred(caller, LinesRoutes::makeProductPicker(variantType, warehouse, createType,
                                                           delegateOf<SelectProductListControllerDelegate>(caller)));
}

// The counterpart of gotoSelectEditProduct for callers without a draft. With no draft type to look
// at, it does not branch for expenses and looks up SelectEditProductViewControllerDelegate in
// every case. Note that createType comes before the warehouse here, the reverse of
// gotoSelectProductLine; swapping the two integers would still compile.
void Router::gotoEditProductLines(ViewController* caller, qint64 variantType, qint64 createType,
                                  const std::shared_ptr<Warehouse>& warehouse,
                                  const QList<std::shared_ptr<TransItem>>& products, bool isHiddenSelectProduct)
{
    presentDeferred(caller, LinesRoutes::makeProductLinesEditor(variantType, createType, warehouse, products,
                                                                isHiddenSelectProduct,
                                                                delegateOf<SelectEditProductViewControllerDelegate>(caller)));
}

void Router::gotoProductionListPicker(ViewController* caller, qint64 variantType,
                                      const std::shared_ptr<Warehouse>& warehouse, qint64 createType)
{
    presentDeferred(caller, LinesRoutes::makeProductionListPicker(
                                variantType, warehouse, createType,
                                delegateOf<SelectProductionListViewControllerDelegate>(caller)));
}

// --- Notified documents ---

LKNavigationViewController* Router::gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice)
{
    // Unlike the other routes, this one has no caller to push onto: it returns the screen inside a
    // new navigation controller, and whoever receives it has to show and own it. A null invoice
    // counts as type 0, which avoids reading through the pointer here.
    const qint64 type = invoice ? invoice->type : 0;
    ViewController* screen = nullptr;
    // The same newer-before-older choice as in makeDetail, but without its support test and its
    // list of older kinds: any type the newer detail does not serve gets the older screen, where
    // makeDetail might return null. Neither branch sets a delegate.
    if (TransactionRoutes::servedByDetail(type))
        screen = TransactionRoutes::makeDetail(invoice, false, false, nullptr);
    else
        screen = olderDetail(invoice);
    return new LKNavigationViewController(screen);
}

// --- The bank withdrawal form's expense sub-editors ---

void Router::gotoExpenseListPicker(ViewController* caller, qint64 personID, qint64 relatedExpenseID,
                                   const QList<qint64>& excludedExpenseIDs)
{
    // The list picker reports through CTExpenseListViewControllerDelegate, whereas the detail
    // editor below receives the caller directly. Both take the same person, related expense and
    // excluded IDs, so a form should pass matching values to the two.
    RouterSupport::push(caller, CTDetailRoutes::makeExpenseListPicker(
                                    personID, relatedExpenseID, excludedExpenseIDs,
                                    RouterSupport::delegateOf<CTExpenseListViewControllerDelegate>(caller)));
}

void Router::gotoExpenseDetailEditor(ViewController* caller, qint64 personID, qint64 relatedExpenseID,
                                     const QList<qint64>& excludedExpenseIDs, const std::shared_ptr<TransItem>& line)
{
    RouterSupport::push(caller,
                        CTDetailRoutes::makeExpenseDetailEditor(personID, relatedExpenseID, excludedExpenseIDs, line, caller));
}

void Router::gotoWithholdingEditor(ViewController* caller, qint64 withholdingType, const QString& amount,
                                   const std::shared_ptr<Account>& account)
{
    RouterSupport::push(caller, CTDetailRoutes::makeWithholdingEditor(withholdingType, amount, account, caller));
}

void Router::gotoContactDetailEditor(ViewController* caller, const std::shared_ptr<Contact>& contact, qint64 createType,
                                     qint64 contactSelectType, bool lockPerson, bool lockEmail, bool lockBillingAddress,
                                     bool hideRemove)
{
    // Calls the factory itself rather than the shorter overload, because that one pushes at once
    // and returns nothing, leaving no editor to apply the locks to. The concrete type is kept for
    // the same reason: setDisableChangePerson is called on it.
    CTContactDetailViewController* editor =
        CTDetailRoutes::makeContactDetailEditor(contact, createType, contactSelectType, caller);
    // The test protects the setter alone; the push below runs either way. The locks go in before
    // the push, so the editor is not shown with its fields open first.
    if (editor)
        editor->setDisableChangePerson(lockPerson, lockEmail, lockBillingAddress, hideRemove);
    RouterSupport::push(caller, editor);
}

void Router::gotoMessageEditor(ViewController* caller, const QString& message)
{
    RouterSupport::push(caller, CTDetailRoutes::makeMessageEditor(message, caller));
}

void Router::gotoCustomerRefNoEditor(ViewController* caller, const QString& refNo, qint64 createType)
{
    RouterSupport::push(caller, CTDetailRoutes::makeCustomerRefNoEditor(refNo, createType, caller));
}

void Router::gotoShippingFeeEditor(ViewController* caller, const QString& amount, const QString& shippingAddress,
                                   const QString& billingAddress, const QDateTime& shippingDate, const QString& shipVia,
                                   const QString& trackingNo, bool amountLocked)
{
    // The amount travels as text, as in the discount, deposit and withholding editors, and is not
    // parsed on the way. Three neighbouring pairs of arguments are plain strings too, so a swapped
    // address or tracking number would not be caught by the compiler; keep the order in step with
    // the factory.
    RouterSupport::push(caller, CTDetailRoutes::makeShippingFeeEditor(amount, shippingAddress, billingAddress,
                                                                      shippingDate, shipVia, trackingNo, amountLocked,
                                                                      caller));
}

void Router::gotoDiscountEditor(ViewController* caller, qint64 discountType, const QString& amount,
                                bool isTaxAfterDiscount)
{
    RouterSupport::push(caller, CTDetailRoutes::makeDiscountEditor(discountType, amount, isTaxAfterDiscount, caller));
}

void Router::gotoDepositEditor(ViewController* caller, const QString& amount, const std::shared_ptr<Account>& account)
{
    RouterSupport::push(caller, CTDetailRoutes::makeDepositEditor(amount, account, caller));
}

void Router::gotoTransactionHistoryView(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    RouterSupport::push(caller, DetailDocumentsRoutes::makeTransactionHistory(document));
}

void Router::gotoTransactionHistoryOrderView(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    RouterSupport::push(caller, DetailDocumentsRoutes::makeTransactionHistoryOrder(document));
}

void Router::gotoPaymentTransactionDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& payment)
{
    // Looks up the same DetailTransactionViewControllerDelegate as gotoDetailTransactionView, so a
    // caller that adopts it once is found by both routes. Its methods may then be called from
    // either screen.
    RouterSupport::push(caller, DetailDocumentsRoutes::makePaymentTransactionDetail(
                                    payment, delegateOf<DetailTransactionViewControllerDelegate>(caller)));
}

void Router::gotoSendEmailView(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    RouterSupport::push(caller,
                        DetailDocumentsRoutes::makeSendEmail(document, delegateOf<SendEmailViewControllerDelegate>(caller)));
}

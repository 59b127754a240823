/*
 * Works out edit, delete, approval, PDF and menu choices from a document's type and status plus
 * flags the caller passes in. Two shared kind lists lie under several answers: isClosedToChanges()
 * serves both the edit and the delete rule, and isShownKind() serves draft editing, the approve
 * line and the approval log, so a change to either list moves more than one answer. The menu
 * builders append items in display order, and mainMenu() joins two of the lists. No state is kept
 * between calls: DetailRoles::current() takes a snapshot of the user's roles, which the caller
 * then hands to the builders that need it.
 */
#include "screens/transaction/detail/transaction_detail_rules.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "services/helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/string_ext.h"

#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace {

using Rules = TransactionDetailRules;

// Journal entries, order payments and returns: neither edited nor deleted from the screen.
bool isClosedToChanges(qint64 type)
{
    // A kind added here loses Edit outside drafts and Delete altogether. Draft editing does not
    // consult this list; it goes by isShownKind().
    return Rules::isTypeIn(type,
                           {TransactionTypeJournalEntry, TransactionTypeSalesOrderPayment, TransactionTypeSalesReturn,
                            TransactionTypePurchaseOrderPayment, TransactionTypePurchaseReturn});
}

// Purchase quotes and bank deposits, transfers and withdrawals are not listed, so their drafts get
// neither Edit nor the approve line, while the delete rule still accepts these kinds.
bool isShownKind(qint64 type)
{
    return Rules::isTypeIn(type,
                           {TransactionTypeSalesInvoice, TransactionTypeReceivePayment, TransactionTypeSalesOrder,
                            TransactionTypeExpense, TransactionTypePurchaseInvoice, TransactionTypePurchasePayment,
                            TransactionTypePurchaseOrder, TransactionTypeSalesQuote});
}

// The title must arrive ready for display, since no lookup happens here; the image name is read as
// Latin-1.
Rules::MenuItem item(Rules::MenuAction action, const QString& title, const char* image)
{
    return {action, title, QString::fromLatin1(image)};
}

// Any action other than ConvertToOrder gets the invoice title, so pass only the two conversion
// actions.
Rules::MenuItem convertItem(Rules::MenuAction action)
{
    return item(action,
                platform::localized(action == Rules::MenuAction::ConvertToOrder ? "Convert to order" : "Convert to invoice", "Transaction"),
                "ic-sale-create-transaction");
}

Rules::MenuItem approvalLogItem()
{
    // Shown as written: the title is not looked up.
    return item(Rules::MenuAction::ApprovalLog, QStringLiteral("Approval log"), "ic-approve-log");
}

Rules::MenuItem downloadItem()
{
    return item(Rules::MenuAction::DownloadPdf, platform::localized("TransactionDetail-DownloadAsPDF", "Transaction"), "ic-sale-download");
}

// The list differs from the one in usesExportWay() by bank withdrawals alone: they are offered the
// download here but are not named there for the export road. Check both lists when adding a kind.
bool offersDownload(const TransInvoice& document)
{
    return document.isTransactionTypeSalesPurchase() ||
           Rules::isTypeIn(document.type, {TransactionTypeBankWithdrawal, TransactionTypeExpense,
                                           TransactionTypeReceivePayment, TransactionTypePurchasePayment});
}

QString shareLinkTitle(qint64 type)
{
    // The fallback word; the menu asks for this title only for sales invoices, quotes and orders,
    // so here it stands for quotes.
    QString word = QStringLiteral("quote");
    if (type == TransactionTypeSalesInvoice)
        word = QStringLiteral("invoice");
    else if (type == TransactionTypeSalesOrder)
        word = QStringLiteral("order");
    // The localized text holds a "%@" placeholder, which QString::arg() would not fill, hence the
    // replace. A text such as "Share %@ link" would become "Share order link" for a sales order.
    // The inserted word itself is not localized.
    return platform::localized("TransactionDetail-ShareLink", "Transaction").replace(QStringLiteral("%@"), word);
}

}  // namespace

// --- Edit and delete ---

bool TransactionDetailRules::isTypeIn(qint64 type, std::initializer_list<qint64> types)
{
    // An empty list matches nothing. Kinds and status codes are both plain qint64, so the compiler
    // cannot notice a status compared with a list of kinds.
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool TransactionDetailRules::isSupportedInvoiceDeleteOption(qint64 type)
{
    return !isClosedToChanges(type);
}

bool TransactionDetailRules::isSupportedEditOption(const TransInvoice& document)
{
    if (isClosedToChanges(document.type))
        return false;
    // Only the two payment kinds are held to the record count: a received payment with 2 records
    // is refused, one with 1 or 0 passes, and an invoice passes whatever its count.
    const bool payment =
        document.type == TransactionTypeReceivePayment || document.type == TransactionTypePurchasePayment;
    return !(payment && document.records.size() > 1);
}

bool TransactionDetailRules::isSupportedEditDraftTransaction(qint64 type)
{
    return isShownKind(type);
}

bool TransactionDetailRules::isCheckEditable(const TransInvoice& document)
{
    // Drafts return here, so neither isEditable nor the record count matters to them. A draft
    // received payment with 3 records can be edited; the same payment out of draft cannot.
    if (document.status == TransactionStatusDraft)
        return isSupportedEditDraftTransaction(document.type);
    return document.isEditable && isSupportedEditOption(document);
}

// There is no draft branch as in isCheckEditable(), so a draft sales invoice with isDeletable
// false offers Edit but not Delete.
bool TransactionDetailRules::isCheckDeletable(const TransInvoice& document)
{
    return document.isDeletable && isSupportedInvoiceDeleteOption(document.type);
}

QList<TransactionDetailRules::OptionRow> TransactionDetailRules::optionRows(const TransInvoice& document)
{
    // The list has one to three rows and their positions shift: with Edit refused and Delete
    // allowed, Delete is at index 0 and Cancel at 1. Map a tapped index through this list, not
    // through the enum's values.
    QList<OptionRow> rows;
    if (isCheckEditable(document))
        rows << OptionRow::Edit;
    if (isCheckDeletable(document))
        rows << OptionRow::Delete;
    rows << OptionRow::Cancel;
    return rows;
}

// Tests the same two rules as optionRows(). A new optional row there needs its test here too, or
// the button stays hidden when that row is the only one.
bool TransactionDetailRules::isOptionButtonVisible(const TransInvoice& document)
{
    // The delete test first, the edit test only when it fails.
    return isCheckDeletable(document) || isCheckEditable(document);
}

QString TransactionDetailRules::deleteEventName(qint64 type)
{
    // Orders and quotes share the invoice event of their side, sales or purchase. The delete rule
    // lets through any kind not closed to changes, so a kind without a case here can still be
    // deletable and gives an empty name.
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypeSalesQuote:
        return QStringLiteral("Delete Sales Invoice");
    case TransactionTypeReceivePayment:
        return QStringLiteral("Delete Receive Payment");
    case TransactionTypeExpense:
        return QStringLiteral("Delete Expense");
    case TransactionTypeBankDeposit:
        return QStringLiteral("Delete Bank Deposit");
    case TransactionTypeBankTransfer:
        return QStringLiteral("Delete Bank Transfer");
    case TransactionTypeBankWithdrawal:
        return QStringLiteral("Delete Bank Withdrawal");
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
    case TransactionTypePurchaseQuote:
        return QStringLiteral("Delete Purchase Invoice");
    case TransactionTypePurchasePayment:
        return QStringLiteral("Delete Purchase Payment");
    default:
        return QString();
    }
}

QString TransactionDetailRules::deleteSuccessKey(qint64 type)
{
    // Names the same twelve kinds as deleteEventName() but groups them by form, not by side: sales
    // and purchase orders share one key. A new deletable kind needs a case in both switches. The
    // result is a key to look up, not text to show.
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
        return QStringLiteral("TransactionInvoice-DeleteSuccess");
    case TransactionTypeReceivePayment:
    case TransactionTypePurchasePayment:
        return QStringLiteral("TransactionPayment-DeleteSuccess");
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return QStringLiteral("TransactionOrder-DeleteSuccess");
    case TransactionTypeExpense:
        return QStringLiteral("TransactionExpense-DeleteSuccess");
    case TransactionTypeBankDeposit:
        return QStringLiteral("TransactionDeposit-DeleteSuccess");
    case TransactionTypeBankTransfer:
        return QStringLiteral("TransactionTransfer-DeleteSuccess");
    case TransactionTypeBankWithdrawal:
        return QStringLiteral("TransactionWithdrawal-DeleteSuccess");
    case TransactionTypePurchaseQuote:
    case TransactionTypeSalesQuote:
        return QStringLiteral("TransactionQuote-DeleteSuccess");
    default:
        return QString();
    }
}

// --- Approval ---

bool TransactionDetailRules::isApproveLineVisible(qint64 status, qint64 type, bool userCanApprove)
{
    return status == TransactionStatusDraft && isShownKind(type) && userCanApprove;
}

bool TransactionDetailRules::showApprovalLog(const TransInvoice& document, bool isFromDraftTransaction)
{
    // A paid invoice is settled here by the flag alone, before the kind list is read. A paid sales
    // invoice opened outside the draft flow gives false; an overdue one gives true whatever the
    // flag.
    if (document.isTransactionTypeInvoice() && document.status == TransactionStatusPaid)
        return isFromDraftTransaction;
    return isShownKind(document.type);
}

QString TransactionDetailRules::approvalEventName(qint64 type)
{
    // Narrower than isApproveLineVisible(): purchase kinds and expenses can show the approve line
    // yet have no name here, so the caller has to expect an empty result.
    switch (type) {
    case TransactionTypeSalesInvoice:
        return kAnalyticsApprovalSalesInvoice;
    case TransactionTypeReceivePayment:
        return kAnalyticsApprovalReceivePayment;
    case TransactionTypeSalesOrder:
        return kAnalyticsApprovalSalesOrder;
    case TransactionTypeSalesQuote:
        return kAnalyticsApprovalSalesQuote;
    default:
        return QString();
    }
}

// --- PDF ---

bool TransactionDetailRules::usesExportWay(const TransInvoice& document)
{
    return document.isTransactionTypeSalesPurchase() ||
           Rules::isTypeIn(document.type,
                           {TransactionTypeReceivePayment, TransactionTypePurchasePayment, TransactionTypeExpense});
}

QString TransactionDetailRules::exportEventName(qint64 type)
{
    // Grouped by area, so received and sent payments share the cash and bank event. Purchase
    // quotes and the bank kinds have no case.
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypeSalesQuote:
        return kAnalyticsExportPDFSales;
    case TransactionTypeReceivePayment:
    case TransactionTypePurchasePayment:
        return kAnalyticsExportPDFCashBank;
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
        return kAnalyticsExportPDFPurchase;
    case TransactionTypeExpense:
        return kAnalyticsExportPDFExpenses;
    default:
        return QString();
    }
}

bool TransactionDetailRules::isDownloadableAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString TransactionDetailRules::documentViewerTitle(const TransInvoice& document)
{
    // The separator is added even when the number is empty, so the title then ends in " - ".
    return Helper::getLocalization(document.type) + QStringLiteral(" - ") + document.transactionNo;
}

// --- Floating menus ---

TransactionDetailRules::DetailRoles TransactionDetailRules::DetailRoles::current()
{
    // The values are copied once, so a later change of roles shows only after another call. Taking
    // roles as an argument lets the menu builders run without a session.
    DetailRoles roles;
    roles.salesOrderCreate = RoleUtil::isEligibleSalesOrderCreate();
    roles.salesInvoiceCreate = RoleUtil::isEligibleSalesInvoiceCreate();
    roles.salesPaymentCreate = RoleUtil::isEligibleSalesPaymentCreate();
    roles.purchaseInvoiceCreate = RoleUtil::isEligiblePurchaseInvoiceCreate();
    roles.purchasePaymentCreate = RoleUtil::isEligiblePurchasePaymentCreate();
    roles.cashBankPayMoneyCreate = RoleUtil::isEligibleCashBankPayMoneyCreate();
    return roles;
}

QList<TransactionDetailRules::MenuItem> TransactionDetailRules::convertToItems(const TransInvoice& document,
                                                                               const DetailRoles& roles)
{
    const qint64 status = document.status;
    QList<MenuItem> items;
    // The role tested is the one for the document to be created, not for the one on screen: a
    // sales order needs the right to create sales invoices. Kinds without a case give an empty
    // list.
    switch (document.type) {
    case TransactionTypeSalesQuote:
        // An open quote with both roles gets both items, the order first; in any other status it
        // gets neither.
        if (roles.salesOrderCreate && status == TransactionStatusOpen)
            items << convertItem(MenuAction::ConvertToOrder);
        if (roles.salesInvoiceCreate && status == TransactionStatusOpen)
            items << convertItem(MenuAction::ConvertToInvoice);
        break;
    case TransactionTypeSalesOrder:
        // Overdue is excluded here but not in the purchase order branch below, so the two
        // conditions are not interchangeable.
        if (roles.salesInvoiceCreate &&
            !Rules::isTypeIn(status, {TransactionStatusClosed, TransactionStatusOverdue, TransactionStatusDraft}))
            items << convertItem(MenuAction::ConvertToInvoice);
        break;
    case TransactionTypeSalesInvoice:
        // Statuses are ruled out, not listed, so a status added later would offer the payment item
        // unless it is excluded here.
        if (roles.salesPaymentCreate && status != TransactionStatusPaid && status != TransactionStatusDraft)
            items << item(MenuAction::ReceivePayment, platform::localized("TransactionType-ReceivePayment", "Transaction"),
                          "ic-sale-payment");
        break;
    case TransactionTypePurchaseOrder:
        if (roles.purchaseInvoiceCreate && status != TransactionStatusClosed && status != TransactionStatusDraft)
            items << convertItem(MenuAction::ConvertToInvoice);
        break;
    default:
        break;
    }
    return items;
}

QList<TransactionDetailRules::MenuItem> TransactionDetailRules::mainMenu(const TransInvoice& document,
                                                                         const DetailRoles& roles,
                                                                         bool showApprovalLog)
{
    // The items appear in the order of this sum, so swapping the operands would move the
    // conversions to the end.
    return convertToItems(document, roles) + itemsAfterConvertTo(document, roles, showApprovalLog);
}

QList<TransactionDetailRules::MenuItem> TransactionDetailRules::itemsAfterConvertTo(const TransInvoice& document,
                                                                                    const DetailRoles& roles,
                                                                                    bool showApprovalLog)
{
    const qint64 type = document.type;
    const qint64 status = document.status;
    QList<MenuItem> items;
    // The parameter hides the static method of the same name inside this function, so the caller
    // has to work the flag out beforehand, and paymentMenu() expects the same.
    if (showApprovalLog)
        items << approvalLogItem();
    if (offersDownload(document))
        items << downloadItem();
    if (document.isTransactionTypeSalesPurchase())
        items << item(MenuAction::SendEmail, platform::localized("TransactionDetail-SendEmail", "Transaction"), "ic-sale-send-email");
    if (Rules::isTypeIn(type, {TransactionTypeSalesInvoice, TransactionTypeSalesQuote, TransactionTypeSalesOrder}))
        items << item(MenuAction::ShareLink, shareLinkTitle(type), "ic-sale-share-link");
    // Here "open" means neither paid nor draft, which is wider than TransactionStatusOpen: an
    // overdue purchase invoice counts as open and can offer the payment item.
    const bool open = status != TransactionStatusPaid && status != TransactionStatusDraft;
    // Payments for expenses and purchase invoices close the menu, while the payment item of a
    // sales invoice comes from convertToItems() and so stands at its start.
    if (type == TransactionTypeExpense && open && roles.cashBankPayMoneyCreate)
        items << item(MenuAction::PayBill, StringExt::capitalizingFirstLetter(platform::localized("TransactionCreate-PayBill", "Transaction")),
                      "icon-pay-bill-blue");
    if (type == TransactionTypePurchaseInvoice && open && roles.purchasePaymentCreate)
        items << item(MenuAction::SendPayment,
                      StringExt::capitalizingFirstLetter(platform::localized("TransactionCreate-SendPayment", "Transaction")),
                      "icon_purchase_payment");
    return items;
}

// The document's kind is not checked to be a payment, so the caller chooses between this and
// mainMenu(). No roles are taken because neither item depends on one.
QList<TransactionDetailRules::MenuItem> TransactionDetailRules::paymentMenu(const TransInvoice& document,
                                                                            bool showApprovalLog)
{
    QList<MenuItem> items;
    if (showApprovalLog)
        items << approvalLogItem();
    if (offersDownload(document))
        items << downloadItem();
    return items;
}

QString TransactionDetailRules::sendEmailEventName(qint64 type)
{
    return type == TransactionTypePurchaseInvoice ? kAnalyticsSendEmailPurchase : kAnalyticsSendEmailSales;
}

QString TransactionDetailRules::shareLinkEventName(qint64 type)
{
    // The last return is the fallback for quotes, matching shareLinkTitle(). Another shareable
    // kind has to be added to both functions and to the list in itemsAfterConvertTo().
    if (type == TransactionTypeSalesInvoice)
        return kAnalyticsShareInvoiceLinkSales;
    if (type == TransactionTypeSalesOrder)
        return Constants::Analytics::kAnalyticsShareOrderLinkSales;
    return kAnalyticsShareQuoteLinkSales;
}

QString TransactionDetailRules::paymentEventName(qint64 type)
{
    // Unlike deleteEventName(), this has no empty result: any kind but a sales invoice gets the
    // purchase event, so ask only for a document that has a payment action.
    return type == TransactionTypeSalesInvoice ? kAnalyticsReceivePaymentSales : kAnalyticsSendPaymentPurchase;
}

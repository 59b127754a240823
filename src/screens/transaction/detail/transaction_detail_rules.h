#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

class TransInvoice;

// What the detail screen offers for a document, as plain decisions over the document, the
// user's rules and the screen's flags: the edit and delete entries, the title-bar buttons, the
// approve line, the floating menus, the PDF road and the analytics event names. Nothing here
// shows anything, sends anything or reads the session (but DetailRoles::current()).
class TransactionDetailRules {
public:
    TransactionDetailRules() = delete;

    // Whether `type` (a document kind or status code) is one of `types`.
    static bool isTypeIn(qint64 type, std::initializer_list<qint64> types);

    // --- Edit and delete ---

    // Every kind but journal entries, order payments and returns may be deleted.
    static bool isSupportedInvoiceDeleteOption(qint64 type);
    // Not journal entries, order payments and returns; payments only while they pay at most one document.
    static bool isSupportedEditOption(const TransInvoice& document);
    // The kinds the screen shows: their drafts can always be edited.
    static bool isSupportedEditDraftTransaction(qint64 type);
    // The Edit rule: a draft by its kind alone, anything else by the service's flag and the kind.
    static bool isCheckEditable(const TransInvoice& document);
    // The Delete rule: the service's flag and the kind; the status plays no part.
    static bool isCheckDeletable(const TransInvoice& document);

    // The rows of the option sheet, in order; "Common-Cancel" always closes it.
    enum class OptionRow { Edit, Delete, Cancel };
    static QList<OptionRow> optionRows(const TransInvoice& document);
    // The option button shows exactly when the sheet has more than Cancel.
    static bool isOptionButtonVisible(const TransInvoice& document);

    // "Delete Sales Invoice" and its siblings; empty for kinds without an event.
    static QString deleteEventName(qint64 type);
    // The success banner's key ("TransactionQuote-DeleteSuccess"); empty for kinds without one.
    static QString deleteSuccessKey(qint64 type);

    // --- Approval ---

    // The approve line replaces the plain one for a draft of a shown kind the user may approve.
    static bool isApproveLineVisible(qint64 status, qint64 type, bool userCanApprove);
    // Whether the menus offer the approval log: a paid invoice only when opened as a draft,
    // every shown kind otherwise.
    static bool showApprovalLog(const TransInvoice& document, bool isFromDraftTransaction);
    // "APPROVED_SALES_INVOICE" and its siblings; empty for kinds without an event.
    static QString approvalEventName(qint64 type);

    // --- PDF ---

    // The export road (export, then the download of the answer's address) or the direct PDF.
    static bool usesExportWay(const TransInvoice& document);
    // "EXPORT_PDF_SALES" and its siblings; empty for kinds without an event.
    static QString exportEventName(qint64 type);
    // An exported file's address is downloaded only when it is an absolute http or https address
    // with a host: anything else is not a file the service made.
    static bool isDownloadableAddress(const QString& address);
    // The viewer's title: the kind's name, " - " and the number.
    static QString documentViewerTitle(const TransInvoice& document);

    // --- Floating menus ---

    // The user's rules that the menus read.
    struct DetailRoles {
        bool salesOrderCreate = false;
        bool salesInvoiceCreate = false;
        bool salesPaymentCreate = false;
        bool purchaseInvoiceCreate = false;
        bool purchasePaymentCreate = false;
        bool cashBankPayMoneyCreate = false;

        // The signed-in user's rules now.
        static DetailRoles current();
    };

    enum class MenuAction {
        ConvertToOrder,
        ConvertToInvoice,
        ReceivePayment,
        ApprovalLog,
        DownloadPdf,
        SendEmail,
        ShareLink,
        PayBill,
        SendPayment,
    };
    struct MenuItem {
        MenuAction action;
        QString title;
        QString image;
    };

    // The menu of every kind but payments, in the order the items are added.
    static QList<MenuItem> mainMenu(const TransInvoice& document, const DetailRoles& roles, bool showApprovalLog);
    // The conversion and payment items that open the main menu.
    static QList<MenuItem> convertToItems(const TransInvoice& document, const DetailRoles& roles);
    // The rest of the main menu, after those.
    static QList<MenuItem> itemsAfterConvertTo(const TransInvoice& document, const DetailRoles& roles,
                                               bool showApprovalLog);
    // The menu of received and sent payments: the approval log and the download.
    static QList<MenuItem> paymentMenu(const TransInvoice& document, bool showApprovalLog);

    // "SEND_EMAIL_PURCHASE" for purchase invoices, "SEND_EMAIL_SALES" otherwise.
    static QString sendEmailEventName(qint64 type);
    // "SHARE_INVOICE_LINK_SALES", "SHARE_ORDER_LINK_SALES" or "SHARE_QUOTE_LINK_SALES".
    static QString shareLinkEventName(qint64 type);
    // "RECEIVE_PAYMENT_SALES" for sales invoices, "SEND_PAYMENT_PURCHASE" otherwise.
    static QString paymentEventName(qint64 type);
};

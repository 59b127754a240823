// What the detail screen offers for a document: edit and delete, the approve line, the approval
// log, the PDF road and the floating menus, by kind, status, the service's flags and the user's rules.
#include "screens/transaction/detail/transaction_detail_rules.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"

#include "support/records.h"

#include <gtest/gtest.h>

namespace {

using Rules = TransactionDetailRules;
using Action = Rules::MenuAction;

// Builds the smallest document the rules can judge. The flags default to false, so a test that
// leaves them out gets a document the service lets nobody edit or delete. The paid documents are
// sales invoices with the identifiers 100, 101 and so on, put into records; their number is what
// decides whether a payment can be edited.
std::shared_ptr<TransInvoice> documentOf(qint64 type, qint64 status, bool editable = false, bool deletable = false,
                                         int paidDocuments = 0)
{
    auto document = testsupport::document(type, 42, QStringLiteral("DOC/0042"));
    document->status = status;
    document->isEditable = editable;
    document->isDeletable = deletable;
    for (int i = 0; i < paidDocuments; ++i)
        document->records << testsupport::document(TransactionTypeSalesInvoice, 100 + i);
    return document;
}

// Keeps the order of the items, so a comparison with an expected list also fails when a menu holds
// the right actions in the wrong places. Titles and images are dropped here and have a test of
// their own.
QList<Action> actionsOf(const QList<Rules::MenuItem>& items)
{
    QList<Action> actions;
    for (const Rules::MenuItem& item : items)
        actions << item.action;
    return actions;
}

// The rights are filled in by position. A flag added to DetailRoles must be added here too, or it
// keeps its default and the menus below are no longer tested with full rights.
Rules::DetailRoles allRoles()
{
    return {true, true, true, true, true, true};
}

// Titles are compared as English text, so each test starts with the tables loaded and the language
// set to English. Localization is one object shared by the whole process.
class TransactionDetailRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    }
    // Without this the English setting would outlive the test and reach whichever test runs next
    // in the same process.
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(QString()); }
};

}  // namespace

// Each row gives a document and the two expected answers; the option button and the option rows
// are then derived from those answers. Edit depends on kind, draft status, flag and number of paid
// documents, while delete follows its own flag for the kinds that allow it. So a paid payment of
// two documents with both flags set can be deleted but not edited.
TEST_F(TransactionDetailRulesTest, EditAndDeleteFollowKindDraftFlagsAndPaidDocuments)
{
    struct Case {
        qint64 type;
        qint64 status;
        bool editable;
        bool deletable;
        // How many invoices the payment covers. Two block editing of a paid payment, while one or
        // none leaves the decision to the flag.
        int paid;
        bool edit;
        bool remove;
    };
    const Case cases[] = {
        // A draft is edited by its kind alone, whatever the flag.
        {TransactionTypeSalesInvoice, TransactionStatusDraft, false, false, 0, true, false},
        {TransactionTypeSalesQuote, TransactionStatusDraft, false, true, 0, true, true},
        // Otherwise the service's flags decide.
        {TransactionTypeSalesInvoice, TransactionStatusOpen, true, false, 0, true, false},
        {TransactionTypeSalesInvoice, TransactionStatusOpen, false, true, 0, false, true},
        {TransactionTypeSalesOrder, TransactionStatusPending, false, false, 0, false, false},
        {TransactionTypeSalesOrder, TransactionStatusPending, true, false, 0, true, false},
        // A payment of two documents is not edited, unless it is a draft; one document is.
        {TransactionTypeReceivePayment, TransactionStatusPaid, true, true, 2, false, true},
        {TransactionTypeReceivePayment, TransactionStatusDraft, true, true, 2, true, true},
        {TransactionTypePurchasePayment, TransactionStatusPaid, true, false, 1, true, false},
        {TransactionTypePurchasePayment, TransactionStatusPaid, true, false, 0, true, false},
        // Journal entries, order payments and returns: never, whatever the flags.
        {TransactionTypeJournalEntry, TransactionStatusOpen, true, true, 0, false, false},
        {TransactionTypeSalesReturn, TransactionStatusDraft, true, true, 0, false, false},
        {TransactionTypePurchaseOrderPayment, TransactionStatusOpen, true, true, 0, false, false},
        // Other kinds: the flags, but never as drafts.
        {TransactionTypeBankWithdrawal, TransactionStatusOpen, true, true, 0, true, true},
        {TransactionTypeBankWithdrawal, TransactionStatusDraft, true, false, 0, false, false},
    };
    for (const Case& c : cases) {
        const auto document = documentOf(c.type, c.status, c.editable, c.deletable, c.paid);
        const QString name = QStringLiteral("type %1 status %2").arg(c.type).arg(c.status);
        EXPECT_EQ(Rules::isCheckEditable(*document), c.edit) << name.toStdString();
        EXPECT_EQ(Rules::isCheckDeletable(*document), c.remove) << name.toStdString();
        // The button has no column of its own: it must show as soon as one of the two actions is
        // possible, and stay hidden when neither is.
        EXPECT_EQ(Rules::isOptionButtonVisible(*document), c.edit || c.remove) << name.toStdString();
        // The rows have a fixed order, edit before delete. Cancel closes the list even when
        // nothing else is offered: a journal entry gives Cancel alone, a deletable open invoice
        // gives Delete and Cancel.
        QList<Rules::OptionRow> rows;
        if (c.edit)
            rows << Rules::OptionRow::Edit;
        if (c.remove)
            rows << Rules::OptionRow::Delete;
        rows << Rules::OptionRow::Cancel;
        EXPECT_EQ(Rules::optionRows(*document), rows) << name.toStdString();
    }
}

// The message key follows the form of the document (quote, order, payment), whereas the event name
// follows its side of the business, so a sales quote shares the event of the sales invoice. A
// journal entry, which cannot be deleted, has neither.
TEST_F(TransactionDetailRulesTest, DeleteMessagesAndEventsByKind)
{
    EXPECT_EQ(Rules::deleteSuccessKey(TransactionTypeSalesQuote), "TransactionQuote-DeleteSuccess");
    EXPECT_EQ(Rules::deleteSuccessKey(TransactionTypePurchaseOrder), "TransactionOrder-DeleteSuccess");
    EXPECT_EQ(Rules::deleteSuccessKey(TransactionTypePurchasePayment), "TransactionPayment-DeleteSuccess");
    // QString compares a null and an empty text as equal, so this accepts both. The other checks
    // against QString() in these tests work the same way.
    EXPECT_EQ(Rules::deleteSuccessKey(TransactionTypeJournalEntry), QString());
    EXPECT_EQ(Rules::deleteEventName(TransactionTypeSalesQuote), "Delete Sales Invoice");
    EXPECT_EQ(Rules::deleteEventName(TransactionTypePurchaseOrder), "Delete Purchase Invoice");
    EXPECT_EQ(Rules::deleteEventName(TransactionTypeExpense), "Delete Expense");
    EXPECT_EQ(Rules::deleteEventName(TransactionTypeJournalEntry), QString());
}

// The approve line needs three things at once, and each refused case below takes away exactly one
// of them: the right, then the draft status, then a kind that has the line.
TEST_F(TransactionDetailRulesTest, TheApproveLineNeedsADraftOfAShownKindAndTheUsersRight)
{
    EXPECT_TRUE(Rules::isApproveLineVisible(TransactionStatusDraft, TransactionTypeSalesInvoice, true));
    EXPECT_TRUE(Rules::isApproveLineVisible(TransactionStatusDraft, TransactionTypeReceivePayment, true));
    EXPECT_FALSE(Rules::isApproveLineVisible(TransactionStatusDraft, TransactionTypeSalesInvoice, false));
    EXPECT_FALSE(Rules::isApproveLineVisible(TransactionStatusOpen, TransactionTypeSalesInvoice, true));
    EXPECT_FALSE(Rules::isApproveLineVisible(TransactionStatusDraft, TransactionTypeBankWithdrawal, true));

    // The approval log: a paid invoice only when opened from the drafts; a sales order always.
    const auto paidInvoice = documentOf(TransactionTypeSalesInvoice, TransactionStatusPaid);
    // The second argument tells whether the screen was opened from the drafts. It changes the
    // answer for a paid invoice, but cannot give a bank deposit a log, because the kind is decided
    // on its own.
    EXPECT_FALSE(Rules::showApprovalLog(*paidInvoice, false));
    EXPECT_TRUE(Rules::showApprovalLog(*paidInvoice, true));
    EXPECT_TRUE(Rules::showApprovalLog(*documentOf(TransactionTypeSalesInvoice, TransactionStatusOpen), false));
    EXPECT_TRUE(Rules::showApprovalLog(*documentOf(TransactionTypeSalesOrder, TransactionStatusPaid), false));
    EXPECT_FALSE(Rules::showApprovalLog(*documentOf(TransactionTypeBankDeposit, TransactionStatusOpen), true));

    // Not every kind has an event for its approval: a purchase invoice gives an empty name.
    EXPECT_EQ(Rules::approvalEventName(TransactionTypeSalesInvoice), "APPROVED_SALES_INVOICE");
    EXPECT_EQ(Rules::approvalEventName(TransactionTypeReceivePayment), "APPROVED_RECEIVED_PAYMENT");
    EXPECT_EQ(Rules::approvalEventName(TransactionTypePurchaseInvoice), QString());
}

// Taking the export way and having an event are separate questions. A sales return is exported yet
// has no event name, so a caller must be ready for an empty name even when the export is allowed.
TEST_F(TransactionDetailRulesTest, ThePdfRoadAndItsEventByKind)
{
    struct Case {
        qint64 type;
        bool export_;
        const char* event;
    };
    const Case cases[] = {
        {TransactionTypeSalesOrder, true, "EXPORT_PDF_SALES"},
        {TransactionTypeSalesQuote, true, "EXPORT_PDF_SALES"},
        {TransactionTypeReceivePayment, true, "EXPORT_PDF_CASH_BANK"},
        {TransactionTypePurchasePayment, true, "EXPORT_PDF_CASH_BANK"},
        {TransactionTypePurchaseOrder, true, "EXPORT_PDF_PURCHASE"},
        {TransactionTypeExpense, true, "EXPORT_PDF_EXPENSES"},
        {TransactionTypeSalesReturn, true, ""},
        {TransactionTypeBankWithdrawal, false, ""},
        {TransactionTypeJournalEntry, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::usesExportWay(*documentOf(c.type, TransactionStatusOpen)), c.export_) << c.type;
        EXPECT_EQ(Rules::exportEventName(c.type), QString::fromLatin1(c.event)) << c.type;
    }
    // The title is the localized kind, a dash and the document's number. Without a number the dash
    // stays, which gives "Sales Order - " with a blank at its end. The 1 is a status in this line
    // but an identifier in the next, as the two helpers take different arguments.
    EXPECT_EQ(Rules::documentViewerTitle(*documentOf(TransactionTypeSalesOrder, 1)), "Sales Order - DOC/0042");
    EXPECT_EQ(Rules::documentViewerTitle(*testsupport::document(TransactionTypeSalesOrder, 1)), "Sales Order - ");
}

// The exported file is fetched without the session's headers: only a web address is taken.
TEST_F(TransactionDetailRulesTest, OnlyWebAddressesAreDownloaded)
{
    for (const char* address : {"http://127.0.0.1:8787/files/transaction_pdfs/1/SO.pdf",
                                "https://files.example.test/a/b.pdf?sig=1", "HTTPS://files.example.test/b.pdf"})
        EXPECT_TRUE(Rules::isDownloadableAddress(QString::fromLatin1(address))) << address;
    for (const char* address : {"file:///etc/passwd", "/files/transaction_pdfs/1/SO.pdf", "ftp://files.example.test/a.pdf",
                                "javascript:alert(1)", "http://", "http:///a.pdf", "data:application/pdf;base64,JVBERi0=",
                                "qrc:/resources/en.json", "not an address"})
        EXPECT_FALSE(Rules::isDownloadableAddress(QString::fromLatin1(address))) << address;
}

// The whole menu is compared, order included, with every right granted, so only kind, status and
// the log flag vary. Conversions and receiving a payment come first, but sending a payment and
// paying a bill come last. Status removes just those entries: an accepted quote loses both
// conversions and a paid invoice loses the payment, while download stays in every row.
TEST_F(TransactionDetailRulesTest, TheMainMenuByKindStatusAndRules)
{
    struct Case {
        qint64 type;
        qint64 status;
        // Handed to the menu as a ready answer. The menu does not work it out again, so the same
        // kind is listed both with and without the log.
        bool approvalLog;
        QList<Action> actions;
    };
    const QList<Case> cases = {
        {TransactionTypeSalesQuote, TransactionStatusOpen, true,
         {Action::ConvertToOrder, Action::ConvertToInvoice, Action::ApprovalLog, Action::DownloadPdf, Action::SendEmail,
          Action::ShareLink}},
        {TransactionTypeSalesQuote, TransactionStatusAccepted, false,
         {Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypeSalesOrder, TransactionStatusOpen, true,
         {Action::ConvertToInvoice, Action::ApprovalLog, Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypeSalesOrder, TransactionStatusOverdue, false, {Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypeSalesOrder, TransactionStatusClosed, false, {Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypeSalesInvoice, TransactionStatusPartial, false,
         {Action::ReceivePayment, Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypeSalesInvoice, TransactionStatusPaid, false, {Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypeSalesInvoice, TransactionStatusDraft, true,
         {Action::ApprovalLog, Action::DownloadPdf, Action::SendEmail, Action::ShareLink}},
        {TransactionTypePurchaseOrder, TransactionStatusOpen, false, {Action::ConvertToInvoice, Action::DownloadPdf, Action::SendEmail}},
        {TransactionTypePurchaseOrder, TransactionStatusClosed, false, {Action::DownloadPdf, Action::SendEmail}},
        {TransactionTypePurchaseInvoice, TransactionStatusOverdue, true,
         {Action::ApprovalLog, Action::DownloadPdf, Action::SendEmail, Action::SendPayment}},
        {TransactionTypePurchaseInvoice, TransactionStatusDraft, false, {Action::DownloadPdf, Action::SendEmail}},
        {TransactionTypeExpense, TransactionStatusOpen, true, {Action::ApprovalLog, Action::DownloadPdf, Action::PayBill}},
        {TransactionTypeExpense, TransactionStatusPaid, false, {Action::DownloadPdf}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionsOf(Rules::mainMenu(*documentOf(c.type, c.status), allRoles(), c.approvalLog)), c.actions)
            << "type " << c.type << " status " << c.status;

    // Payments: the approval log and the download, nothing else.
    EXPECT_EQ(actionsOf(Rules::paymentMenu(*documentOf(TransactionTypeReceivePayment, TransactionStatusOpen), true)),
              (QList<Action>{Action::ApprovalLog, Action::DownloadPdf}));
    // With the flag off the download is all that remains, so a payment's menu is not empty.
    EXPECT_EQ(actionsOf(Rules::paymentMenu(*documentOf(TransactionTypePurchasePayment, TransactionStatusPaid), false)),
              (QList<Action>{Action::DownloadPdf}));
}

// Default-constructed roles grant nothing, so each test switches on only the right it is about.
// All documents are open, a status in which the full menu offers these actions; whatever is absent
// here is absent because of the rights.
TEST_F(TransactionDetailRulesTest, TheUsersRulesTakeAwayConversionsAndPayments)
{
    Rules::DetailRoles ordersOnly;
    ordersOnly.salesOrderCreate = true;
    // An open quote can become an order or an invoice, and each target has its own right. With the
    // order right alone the invoice entry must go, and the other way round below.
    EXPECT_EQ(actionsOf(Rules::convertToItems(*documentOf(TransactionTypeSalesQuote, TransactionStatusOpen), ordersOnly)),
              QList<Action>{Action::ConvertToOrder});
    Rules::DetailRoles invoicesOnly;
    invoicesOnly.salesInvoiceCreate = true;
    EXPECT_EQ(actionsOf(Rules::convertToItems(*documentOf(TransactionTypeSalesQuote, TransactionStatusOpen), invoicesOnly)),
              QList<Action>{Action::ConvertToInvoice});
    const Rules::DetailRoles none;
    for (const qint64 type : {TransactionTypeSalesQuote, TransactionTypeSalesOrder, TransactionTypeSalesInvoice,
                              TransactionTypePurchaseOrder})
        EXPECT_TRUE(Rules::convertToItems(*documentOf(type, TransactionStatusOpen), none).isEmpty()) << type;
    // The log flag is off, so a missing right is the only reason for a shorter menu: Pay bill
    // disappears here and Send payment below. Download and, for the purchase invoice, email do not
    // depend on these rights.
    const QList<Action> expense = actionsOf(Rules::mainMenu(*documentOf(TransactionTypeExpense, TransactionStatusOpen), none, false));
    EXPECT_EQ(expense, QList<Action>{Action::DownloadPdf});
    const QList<Action> purchase =
        actionsOf(Rules::mainMenu(*documentOf(TransactionTypePurchaseInvoice, TransactionStatusOpen), none, false));
    EXPECT_EQ(purchase, (QList<Action>{Action::DownloadPdf, Action::SendEmail}));
}

TEST_F(TransactionDetailRulesTest, MenuTitlesAndImages)
{
    // Looks an action up in the full menu and joins its title and image, so one comparison covers
    // both. An action that is not in the menu gives an empty text and fails the comparison. The
    // log flag is on, since the approval log could not be found otherwise.
    const auto titleOf = [](qint64 type, qint64 status, Action action) {
        for (const Rules::MenuItem& item : Rules::mainMenu(*documentOf(type, status), allRoles(), true))
            if (item.action == action)
                return item.title + QStringLiteral(" | ") + item.image;
        return QString();
    };
    // Status 1 has to be one in which payments and conversions are offered; in a closed or paid
    // status the lookups for them would come back empty.
    EXPECT_EQ(titleOf(TransactionTypeSalesInvoice, 1, Action::ShareLink), "Share invoice link | ic-sale-share-link");
    EXPECT_EQ(titleOf(TransactionTypeSalesOrder, 1, Action::ShareLink), "Share order link | ic-sale-share-link");
    EXPECT_EQ(titleOf(TransactionTypeSalesQuote, 1, Action::ShareLink), "Share quote link | ic-sale-share-link");
    // Image names are matched to the letter and mix hyphens with underscores, so they cannot be
    // built from a common pattern.
    EXPECT_EQ(titleOf(TransactionTypeExpense, 1, Action::PayBill), "Pay bill | icon-pay-bill-blue");
    EXPECT_EQ(titleOf(TransactionTypePurchaseInvoice, 1, Action::SendPayment), "Send payment | icon_purchase_payment");
    EXPECT_EQ(titleOf(TransactionTypeSalesInvoice, 1, Action::ReceivePayment), "Receive Payment | ic-sale-payment");
    EXPECT_EQ(titleOf(TransactionTypeSalesQuote, 1, Action::ConvertToOrder),
              "Convert to order | ic-sale-create-transaction");
    EXPECT_EQ(titleOf(TransactionTypeSalesOrder, 1, Action::ApprovalLog), "Approval log | ic-approve-log");
    EXPECT_EQ(titleOf(TransactionTypeSalesOrder, 1, Action::DownloadPdf), "Download as PDF | ic-sale-download");

    EXPECT_EQ(Rules::sendEmailEventName(TransactionTypePurchaseInvoice), "SEND_EMAIL_PURCHASE");
    EXPECT_EQ(Rules::sendEmailEventName(TransactionTypePurchaseOrder), "SEND_EMAIL_SALES");
    // The event for sharing a link names the kind of document, so an order and a quote are told
    // apart.
    EXPECT_EQ(Rules::shareLinkEventName(TransactionTypeSalesOrder), "SHARE_ORDER_LINK_SALES");
    EXPECT_EQ(Rules::shareLinkEventName(TransactionTypeSalesQuote), "SHARE_QUOTE_LINK_SALES");
    EXPECT_EQ(Rules::paymentEventName(TransactionTypeSalesInvoice), "RECEIVE_PAYMENT_SALES");
    EXPECT_EQ(Rules::paymentEventName(TransactionTypePurchaseInvoice), "SEND_PAYMENT_PURCHASE");
}

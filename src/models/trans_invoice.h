#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class Account;
class Term;
class TransAttachment;
class TransItem;
class TransStatus;
class TransTax;
class TransactionTag;
class Warehouse;
namespace RecordReading {
class Node;
}

// A business document of any kind (invoices, orders, quotes, deliveries, payments, expenses,
// bank deposits, transfers and withdrawals, journal entries, returns), also a row of a document
// list, an approval list, the payment lines of a payment and the registers of products,
// accounts and contacts. `type` is the TransactionType code; every other field is filled as far
// as the answer for that kind carries it.
//
// A record made by a reader never holds an absent text: missing, null, empty and "(null)" texts
// are all "". A new record starts with empty texts as well.
class TransInvoice {
public:
    TransInvoice();

    QString token;    // carried into drafts; the service's "token", else a new random UUID
    QString typeStr;  // the kind's name as sent
    qint64 type = 0;  // TransactionType
    qint64 ID = 0;
    qint64 recordID = 0;  // payment line: the line's own id (`ID` is the paid document)
    QString transactionNo;
    qint64 personID = 0;
    QString personName;  // in expense lists: the first line's name
    QString personAddress;
    QString email;
    QString balanceDueStr;
    qint64 status = 0;  // TransactionStatus
    QString transactionDateStr;  // "dd/MM/yyyy" as sent
    QString dueDateStr;          // a sales quote's expiry date
    QString invoiceDateStr;
    QDateTime transactionDate;
    QDateTime dueDate;
    QDateTime updatedAt;
    QDateTime createdAt;
    std::shared_ptr<TransStatus> transactionStatus;  // list rows only
    double balanceDue = 0.0;
    double subtotal = 0.0;
    double discountPerLine = 0.0;
    double discount = 0.0;      // whole-document discount as an amount
    double discountUnit = 0.0;  // as entered, read by `discountType`
    bool isTaxAfterDiscount = false;
    QList<std::shared_ptr<TransTax>> arrTax;  // tax summary rows; returns add a returned-tax row
    double shippingFee = 0.0;
    double withholding = 0.0;      // as an amount
    double withholdingUnit = 0.0;  // as entered, read by `withholdingType`
    QString withholdingAccount;
    QString withholdingCategory;
    QString withholdingAccountDisplay;  // "(number) name"
    qint64 withholdingAccountID = 0;
    double deposit = 0.0;
    bool disableLink = false;  // not to be opened from a history row
    std::shared_ptr<Account> depositAccount;
    double total = 0.0;
    double amountReceived = 0.0;
    double creditMemoBalance = 0.0;
    qint64 discountType = 0;     // DiscountType, or EnumUtil::kNotFound
    qint64 withholdingType = 0;  // WithholdingType, or EnumUtil::kNotFound
    std::shared_ptr<Term> term;
    QString subtotalStr;
    QString discountPerLineStr;
    QString discountStr;
    QString shippingFeeStr;
    QString withholdingStr;
    QString depositStr;
    QString totalStr;  // in an account register row: the signed debit or credit
    QString amountReceivedStr;
    QString creditMemoBalanceStr;
    double debit = 0.0;
    QString debitStr;
    double credit = 0.0;
    QString creditStr;
    QString payFrom;
    std::shared_ptr<Account> payFromAccount;
    QString refundFromName;
    QString refundFrom;  // "(number) name"
    std::shared_ptr<Account> refundFromAccount;
    std::shared_ptr<TransInvoice> orderOrigin;  // ID 0 stands for no origin
    std::shared_ptr<TransInvoice> quoteOrigin;  // ID 0 stands for no origin
    QList<std::shared_ptr<TransInvoice>> deliveryOriginList;
    QString billingAddress;
    QString shippingAddress;
    QString shippingVia;
    QDateTime shippingDate;
    QString shippingTrackNo;
    QString shippingDetail;  // composed from date, carrier and tracking number
    QString customerRefNumber;
    QString currency;
    QString tags;
    QString message;
    QString memo;
    QString desc;
    QString category;
    QString paymentMethod;
    qint64 paymentMethodID = 0;
    std::shared_ptr<Warehouse> warehouse;
    // "has_returns", "has_payments", "has_deliveries", "has_histories"; a missing key reads false.
    QMap<QString, bool> hasDictionary;
    QString quantity;  // register rows: the quantity moved, as sent
    bool isReconciled = false;
    bool isEditable = false;
    bool isDeletable = false;
    bool isPayable = false;
    bool isShipped = false;
    bool hasCreditMemos = false;
    bool isItemTypeExpense = false;
    bool isUseTaxInclusive = false;
    QList<std::shared_ptr<TransItem>> items;
    QList<std::shared_ptr<TransAttachment>> attachments;
    QList<std::shared_ptr<TransInvoice>> records;  // a payment's payment lines; else empty
    QList<std::shared_ptr<TransactionTag>> tagList;

    // --- Readers of documents (create and edit answers, lists, approvals, payment lines) ---

    // Full reader: a create or edit answer (the object under the kind's singular key).
    static std::shared_ptr<TransInvoice> initWithDictionary(const QJsonObject& dictionary);
    // List reader: a row of a document list whose kind the caller knows.
    static std::shared_ptr<TransInvoice> initWithDictionary(const QJsonObject& dictionary, qint64 type);
    static std::shared_ptr<TransInvoice> initWithDictionary(const RecordReading::Node& dictionary, qint64 type);
    // Approval-list row.
    static std::shared_ptr<TransInvoice> initWithSalesDictionary(const QJsonObject& dictionary);
    // One element of a payment's "records": a paid document and the part paid on it.
    static std::shared_ptr<TransInvoice> initRecordsWithDictionary(const QJsonObject& dictionary);
    // The array forms read each element in order and skip elements that are not objects.
    static QList<std::shared_ptr<TransInvoice>> initWithArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransInvoice>> initWithArray(const QJsonValue& array, qint64 type);
    // The same readings of a node (a Qt JSON value or a value of a decoded answer).
    static QList<std::shared_ptr<TransInvoice>> initWithArray(const RecordReading::Node& array);
    static QList<std::shared_ptr<TransInvoice>> initWithArray(const RecordReading::Node& array, qint64 type);
    static QList<std::shared_ptr<TransInvoice>> initWithArrayDic(const QJsonValue& array);
    static QList<std::shared_ptr<TransInvoice>> initRecordsWithArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransInvoice>> initRecordsWithArray(const RecordReading::Node& array);

    // --- Detail and register rows ---

    // Refills this record from a detail answer; `type` and `typeStr` stay when the answer has none.
    void setupDetailWithDictionary(const QJsonObject& dictionary);
    void setupDetailWithDictionary(const RecordReading::Node& dictionary);
    static std::shared_ptr<TransInvoice> initProductTransactionWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransInvoice> initAccountTransactionWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransInvoice> initContactTransactionWithDictionary(const QJsonObject& dictionary);
    static QList<std::shared_ptr<TransInvoice>> initProductTransactionsWithArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransInvoice>> initAccountTransactionsWithArray(const QJsonValue& array);
    // The register rows a list shows: those with an identifier above 0 and their "transaction_no"
    // and "transaction_date" as texts, in order; none when the list has rows and not one of them
    // can be read.
    static std::optional<QList<std::shared_ptr<TransInvoice>>> initReadableAccountTransactionsWithArray(
        const QJsonValue& array);
    static QList<std::shared_ptr<TransInvoice>> initContactTransactionsWithArray(const QJsonValue& array);

    // --- Kind predicates ---

    bool isSupportedTransaction() const;          // 1..12, 16..20: opens in a detail screen
    bool isTransactionTypeSalesPurchase() const;  // invoices, orders, quotes, returns, deliveries
    bool isTransactionTypeInvoice() const;        // 1, 9
    bool isTransactionTypeOrder() const;          // 3, 16
    bool isTransactionTypePurchase() const;       // purchase side, purchase payments included
    bool isTransactionTypePayment() const;        // 2, 11, 17, 10
    bool isTransactionTypeAccount() const;        // 5, 6, 7
    bool isTransactionTypeExpense() const;        // 4, 8
    // Invoices: returns or payments; orders: any related document; expenses: payments.
    bool shouldShowHistory() const;

    // --- Display texts ---

    QString displayTypeTransactionNumber() const;  // "Sales Invoice #SI-1"
    QString formattedPersonNameDetail() const;     // "name (email)", or the name alone
    QString transactionDateDisplay() const;        // "MMM, dd yyyy"; null without a date
    QString dueDateDisplay() const;

    // Tax summaries over `arrTax`, in order.
    QString taxName() const;    // each name followed by "\n"
    QString taxAmount() const;  // each formatted amount followed by "\n"
    QString taxNameAll(const QString& separator) const;  // each name followed by the separator
    double totalTaxAmount() const;

    // A document adds no attributes to analytics events.
    QVariantMap toCustomEventDictionary() const;

    // A new, independent record. The nested records are copies of their own; the lists are new
    // lists holding the same elements. `transactionStatus`, `withholdingCategory`,
    // `hasCreditMemos`, `creditMemoBalance` and `creditMemoBalanceStr` keep new-record values.
    std::shared_ptr<TransInvoice> copy() const;

    // The text fields that NullCleaner::cleanClass cleans.
    QList<QString*> declaredTextFields();
};

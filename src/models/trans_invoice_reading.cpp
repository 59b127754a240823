// The readers of documents: create and edit answers, list rows, approval rows, payment lines,
// the detail answer and the rows of the product, account and contact registers.
#include "models/trans_invoice.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/null_cleaner.h"
#include "models/record_reading.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_item.h"
#include "models/trans_status.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "utils/constants_date_format.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>
#include <QUuid>

namespace {

using NSDictionaryExt::boolValueForKey;
using NSDictionaryExt::doubleValueForKey;
using NSDictionaryExt::integerValueForKey;
using RecordReading::arrayForKey;
using RecordReading::boolValueForKey;
using RecordReading::doubleValueForKey;
using RecordReading::integerValueForKey;
using RecordReading::Members;
using RecordReading::Node;
using RecordReading::objectForKey;
using RecordReading::textForKey;

// The keys that the document readers read from a document object.
const RecordReading::KeyTable& documentKeys()
{
    // Built on the first call and shared by all later ones; C++ guarantees that a function-local
    // static is initialised once, even with several threads. The entries stand in byte order, so
    // "witholdingType" comes before "witholding_account" because a capital T sorts below the
    // underscore. Each key that a reader below asks of Members is listed here, including those
    // joined at run time from a prefix and "_currency_format", so a new key read through Members
    // belongs in this table as well.
    static const RecordReading::KeyTable keys{
        "account_category", "address", "amount", "amount_receive", "amount_receive_currency_format",
        "attachments", "created_at", "credit_memo_balance", "credit_memo_balance_currency_format",
        "currency_code", "deletable", "deliveries", "deposit", "deposit_currency_format", "deposit_to",
        "description", "disable_link", "discount_lines", "discount_lines_currency_format", "discount_per_lines",
        "discount_per_lines_currency_format", "discount_price", "discount_price_currency_format",
        "discount_type", "discount_unit", "discount_whole", "discount_whole_currency_format", "due_date",
        "editable", "email", "expiry_date", "has_credit_memos", "has_deliveries", "has_payments", "id",
        "invoice_date", "invoices", "is_payable", "is_shipped", "memo", "message", "original_amount",
        "original_amount_currency_format", "pay_from", "payment_method", "payment_received_amount",
        "payment_received_amount_currency_format", "payments", "person", "person_id", "person_name",
        "purchase_deliveries", "purchase_order", "purchase_quote", "records", "reference_no", "refund_from",
        "remaining", "remaining_currency_format", "return_amount_currency_format", "returned_tax",
        "returned_tax_currency_format", "returned_witholding_amount",
        "returned_witholding_amount_currency_format", "sales_deliveries", "sales_order", "sales_quote",
        "ship_via", "shipping_address", "shipping_date", "shipping_price", "shipping_price_currency_format",
        "subtotal", "subtotal_currency_format", "tags", "tags_string", "tax_after_discount", "tax_details",
        "term", "token", "total", "total_credit", "total_credit_currency_format", "total_currency_format",
        "total_debit", "total_debit_currency_format", "tracking_no", "transaction_account_lines",
        "transaction_account_lines_attributes", "transaction_date", "transaction_lines_attributes",
        "transaction_no", "transaction_return_lines_attributes", "transaction_status", "transaction_type",
        "updated_at", "use_tax_inclusive", "warehouse", "witholding", "witholdingType", "witholding_account",
        "witholding_amount", "witholding_amount_currency_format", "witholding_type", "witholding_value"};
    return keys;
}

// ---------------------------------------------------------------------------
// Small readings
// ---------------------------------------------------------------------------

bool isPaymentKind(qint64 kind)
{
    // Covers payments of orders as well as payments of invoices. The detail reader uses the answer
    // to pick the withholding source and to keep a payment away from "original_amount".
    return kind == TransactionTypeReceivePayment || kind == TransactionTypePurchasePayment ||
           kind == TransactionTypeSalesOrderPayment || kind == TransactionTypePurchaseOrderPayment;
}

// Return kinds show the returned amount in list rows, and in the detail answer they get an extra
// tax row and their own withholding keys.
bool isReturnKind(qint64 kind)
{
    return kind == TransactionTypeSalesReturn || kind == TransactionTypePurchaseReturn;
}

// "(number) name", also when both are empty.
QString accountDisplay(const QString& number, const QString& name)
{
    // Both values go in with one arg call, which replaces the two markers in a single pass, so a
    // "%2" inside an account number stays as it is. Number "1-100" and name "Cash" give "(1-100)
    // Cash"; two empty texts give "() ", so callers cannot test the result for emptiness to learn
    // whether there is an account.
    return QStringLiteral("(%1) %2").arg(number, name);
}

// The account reader on the value under the key: no account when it is missing, null or not an object.
std::shared_ptr<Account> accountOf(const Members& fields, const QString& key)
{
    // The object test comes before the reader is called, so callers get a null pointer for an
    // absent account and have to check it before use.
    const Node account = fields.value(key);
    return account.isObject() ? Account::initWithDictionary(account.toJsonValue()) : nullptr;
}

// Unlike accountOf there is no test for a missing object: the warehouse reader is called in every
// case, so its own handling of the object decides what a document without a warehouse gets.
std::shared_ptr<Warehouse> warehouseOf(const Members& fields)
{
    return Warehouse::initWithDictionary(fields.object(QStringLiteral("warehouse")).toJsonObject());
}

// An unsaved term of the object; a term whose name or length cannot be read keeps its identifier.
std::shared_ptr<Term> unsavedTermOf(const Node& term)
{
    // The object is taken once and used for both attempts, so the fallback works on the same data
    // as the full reading.
    const QJsonObject given = term.toJsonObject();
    if (auto read = Term::initUnsaveWithDictionary(given))
        return read;
    // The second attempt passes an object holding nothing but the "id", which drops the name or
    // length that made the first one fail. With an "id" of 4 and an unreadable length, the result
    // is a term that still carries 4, so the document keeps its link to the term.
    return Term::initUnsaveWithDictionary(QJsonObject{{QStringLiteral("id"), NSDictionaryExt::valueForKey(given, QStringLiteral("id"))}});
}

// The term of a create or edit answer. A term that the answer carries (an object with an "id")
// is stored in the local store; an answer without one gets the unsaved term of nothing (ID 0)
// and stores nothing, so that no made-up term ever lands in the store.
std::shared_ptr<Term> storedTermOf(const Members& fields)
{
    // The key test asks for "id" inside the term, not just for a term object, because the reader
    // called next writes to the local store.
    const Node term = fields.object(QStringLiteral("term"));
    if (RecordReading::hasKey(term, QStringLiteral("id"))) {
        // A null result means that the storing reader could not make a term from the object. The
        // code then falls through to the unsaved reading, which may still save the identifier, so
        // the caller gets a term in more cases than the store does.
        if (auto stored = Term::initWithDictionary(term.toJsonObject()))
            return stored;
    }
    return unsavedTermOf(term);
}

// ---------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------

// Date step: "dd/MM/yyyy"; an empty or unreadable text gives no date.
QDateTime serviceDate(const QString& text)
{
    // Returns early so that the formatter is not built for a field that was not sent. The result
    // is an invalid QDateTime, so users of the date must check isValid() and not look for a
    // special value.
    if (text.isEmpty())
        return QDateTime();
    // The fixed POSIX locale keeps the reading independent of the language and region settings of
    // the device, which matters because the text comes from the service and not from the user.
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).dateFromString(text);
}

// Same pattern and same empty result as serviceDate, but read with the Indonesian locale. It is
// used for "shipping_date" only; the other day dates of a document go through serviceDate.
QDateTime shippingDateOf(const QString& text)
{
    if (text.isEmpty())
        return QDateTime();
    return platform::DateFormatter(kDateFormat2, QStringLiteral("id_ID")).dateFromString(text);
}

// "created_at" and "updated_at": the 24-hour pattern, the 12-hour one, then the 24-hour one in
// British English. The final Z is a letter; the device's zone decides the instant.
QDateTime timeStamp(const QString& text)
{
    if (text.isEmpty())
        return QDateTime();
    // The order is part of the result, since the first pattern that reads the text wins. The table
    // holds pointers to the pattern constants, so the strings are not copied on each call.
    const std::pair<const QString*, const char*> attempts[] = {
        {&kDateFormat4, "en_US_POSIX"},
        {&kDateFormat6, "en_US_POSIX"},
        {&kDateFormat4, "en_GB"},
    };
    // A text in the 12-hour form fails the first attempt, is read by the second, and the third is
    // not tried. A text that fits none of them leaves the loop and gives an invalid date, the same
    // result as an empty text.
    for (const auto& [pattern, locale] : attempts) {
        const QDateTime date = platform::DateFormatter(*pattern, QLatin1String(locale)).dateFromString(text);
        if (date.isValid())
            return date;
    }
    return QDateTime();
}

// ---------------------------------------------------------------------------
// Steps shared by the readers
// ---------------------------------------------------------------------------

void tokenStep(TransInvoice& invoice, const Members& fields)
{
    // After this step the token is not empty. Without one in the answer a random UUID is made, so
    // reading the same answer twice gives two different tokens, and a detail answer without a
    // token replaces the one the invoice held before.
    invoice.token = fields.text(QStringLiteral("token"));
    if (invoice.token.isEmpty())
        invoice.token = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Fills the text and the number of the balance as a pair. The caller names the last key to try for
// the text: "amount" for create, edit and list answers, "return_amount_currency_format" for the
// detail answer.
void balanceDueStep(TransInvoice& invoice, const Members& fields, const QString& lastKey)
{
    invoice.balanceDueStr = fields.text(QStringLiteral("remaining_currency_format"));
    invoice.balanceDue = fields.real(QStringLiteral("remaining"));
    // The text alone decides the switch, and the number follows it so that both come from the same
    // source. With no "remaining_currency_format" and an "original_amount" of 500, the balance
    // becomes 500, even if "remaining" held another number.
    if (invoice.balanceDueStr.isEmpty()) {
        invoice.balanceDueStr = fields.text(QStringLiteral("original_amount_currency_format"));
        invoice.balanceDue = fields.real(QStringLiteral("original_amount"));
    }
    // The last fallback supplies text only; the number stays the one read from "original_amount".
    if (invoice.balanceDueStr.isEmpty())
        invoice.balanceDueStr = fields.text(lastKey);
}

// Product lines win; then account lines under either of their two keys. `hasReturns` tells
// whether any product line is marked as having a return.
QList<std::shared_ptr<TransItem>> linesStep(const Members& fields, bool& hasReturns)
{
    // Passes hasReturns by reference, so the product reader reports the mark while it builds the
    // lines. The account line readers do not take it: when they supply the lines, the flag keeps
    // the value it had after this call.
    auto items = TransItem::initWithArray(fields.array(QStringLiteral("transaction_lines_attributes")), hasReturns);
    if (items.isEmpty())
        items = TransItem::initWithAccountArray(fields.array(QStringLiteral("transaction_account_lines")));
    // The second account key is tried only when the first gave no lines. An answer that fills both
    // keys therefore uses "transaction_account_lines", and lines of two sources are not mixed in
    // one list.
    if (items.isEmpty()) {
        items = TransItem::initWithAccountArray(
            fields.array(QStringLiteral("transaction_account_lines_attributes")));
    }
    return items;
}

// The returns flag comes from the lines and not from a key of the answer, so linesStep has to run
// first and its result is handed in here.
QMap<QString, bool> flagsStep(const Members& fields, bool hasReturns)
{
    // The history flag is worked out from the arrays themselves: one entry in any of the three is
    // enough. It can therefore differ from "has_payments" and "has_deliveries", which are taken
    // from the answer as sent.
    const bool hasHistories = fields.array(QStringLiteral("payments")).size() > 0 ||
                              fields.array(QStringLiteral("deliveries")).size() > 0 ||
                              fields.array(QStringLiteral("invoices")).size() > 0;
    // All four keys are present whatever the answer held, so a lookup of one of these names finds
    // an entry and a missing source shows up as false, not as a missing key.
    return {
        {QStringLiteral("has_returns"), hasReturns},
        {QStringLiteral("has_payments"), fields.truth(QStringLiteral("has_payments"))},
        {QStringLiteral("has_deliveries"), fields.truth(QStringLiteral("has_deliveries"))},
        {QStringLiteral("has_histories"), hasHistories},
    };
}

// Asks the invoice itself for its kind, so the readers set the type before they call this step.
// The else branch matters to the detail reader, which fills an existing object: without the
// clearing, payment lines of an earlier filling would stay on a document that is no longer a
// payment.
void paymentLinesStep(TransInvoice& invoice, const Members& fields)
{
    if (invoice.isTransactionTypePayment())
        invoice.records = TransInvoice::initRecordsWithArray(fields.array(QStringLiteral("records")));
    else
        invoice.records.clear();
}

// Runs over the whole object and so comes last in each reader that fills one; a field assigned
// after it would miss the cleaning.
void finishingStep(TransInvoice& invoice)
{
    NullCleaner::cleanClass(invoice);
}

// The fields that the full and the list reader read alike.
void readDocumentFields(TransInvoice& invoice, const Members& fields)
{
    // Leaves type, status, balance, term, due date and person name to the callers, because the two
    // readers take those from different keys or by different rules. The fields set here may still
    // be overwritten afterwards, as the list reader does with the total text of returns.
    invoice.ID = fields.integer(QStringLiteral("id"));
    invoice.transactionNo = fields.text(QStringLiteral("transaction_no"));
    // The address is taken from the nested person here, whereas the detail answer has an "email"
    // of its own that comes first.
    invoice.email = textForKey(fields.object(QStringLiteral("person")), QStringLiteral("email"));
    invoice.transactionDateStr = fields.text(QStringLiteral("transaction_date"));
    invoice.transactionDate = serviceDate(invoice.transactionDateStr);
    // Starts as false and is filled by linesStep on the next line; flagsStep uses it further down.
    // Moving the flags above the lines would report no returns for each document.
    bool hasReturns = false;
    invoice.items = linesStep(fields, hasReturns);
    invoice.attachments = TransAttachment::initWithArray(fields.array(QStringLiteral("attachments")));
    invoice.subtotal = fields.real(QStringLiteral("subtotal"));
    invoice.subtotalStr = fields.text(QStringLiteral("subtotal_currency_format"));
    invoice.discountPerLine = fields.real(QStringLiteral("discount_per_lines"));
    invoice.discountPerLineStr = fields.text(QStringLiteral("discount_per_lines_currency_format"));
    invoice.discount = fields.real(QStringLiteral("discount_price"));
    invoice.discountStr = fields.text(QStringLiteral("discount_price_currency_format"));
    invoice.discountUnit = fields.real(QStringLiteral("discount_unit"));
    invoice.arrTax = TransTax::initWithArray(fields.array(QStringLiteral("tax_details")));
    invoice.shippingFee = fields.real(QStringLiteral("shipping_price"));
    invoice.shippingFeeStr = fields.text(QStringLiteral("shipping_price_currency_format"));
    invoice.withholdingStr = fields.text(QStringLiteral("witholding_amount_currency_format"));
    const Node withholdingAccount = fields.object(QStringLiteral("witholding_account"));
    invoice.withholdingAccount = textForKey(withholdingAccount, QStringLiteral("name"));
    // Reads the account name that the line before has just stored, so these two assignments cannot
    // change places.
    invoice.withholdingAccountDisplay = accountDisplay(textForKey(withholdingAccount, QStringLiteral("number")),
                                                       invoice.withholdingAccount);
    invoice.deposit = fields.real(QStringLiteral("deposit"));
    invoice.depositStr = fields.text(QStringLiteral("deposit_currency_format"));
    invoice.depositAccount = accountOf(fields, QStringLiteral("deposit_to"));
    invoice.amountReceived = fields.real(QStringLiteral("amount_receive"));
    invoice.amountReceivedStr = fields.text(QStringLiteral("amount_receive_currency_format"));
    const double originalAmount = fields.real(QStringLiteral("original_amount"));
    // A positive original amount wins over the plain total. An "original_amount" of 200 with a
    // "total" of 150 gives 200; an original amount that is 0 gives 150.
    invoice.total = originalAmount > 0 ? originalAmount : fields.real(QStringLiteral("total"));
    invoice.totalStr = fields.text(QStringLiteral("original_amount_currency_format"));
    // The text is chosen by whether the original text is empty, and the number by whether the
    // original amount is above zero. The two tests are separate, so a change to one does not move
    // the other.
    if (invoice.totalStr.isEmpty())
        invoice.totalStr = fields.text(QStringLiteral("total_currency_format"));
    invoice.billingAddress = fields.text(QStringLiteral("address"));
    invoice.shippingAddress = fields.text(QStringLiteral("shipping_address"));
    // Uses the date text as it was sent, without parsing it, so a date in an unexpected form still
    // reaches the screen. The fuller text with carrier and tracking number is built only for the
    // detail answer.
    invoice.shippingDetail = QStringLiteral("%1 : %2").arg(platform::localized("TransactionDetail-ShippingDate", "Transaction"),
                                                          fields.text(QStringLiteral("shipping_date")));
    invoice.customerRefNumber = fields.text(QStringLiteral("reference_no"));
    invoice.currency = fields.text(QStringLiteral("currency_code"));
    invoice.warehouse = warehouseOf(fields);
    invoice.tags = fields.text(QStringLiteral("tags_string"));
    invoice.message = fields.text(QStringLiteral("message"));
    invoice.memo = fields.text(QStringLiteral("memo"));
    invoice.desc = fields.text(QStringLiteral("description"));
    invoice.paymentMethod = textForKey(fields.object(QStringLiteral("payment_method")), QStringLiteral("name"));
    invoice.category = fields.text(QStringLiteral("account_category"));
    // Has to stay below the reading of the lines, which sets hasReturns.
    invoice.hasDictionary = flagsStep(fields, hasReturns);
    invoice.isEditable = fields.truth(QStringLiteral("editable"));
    invoice.isDeletable = fields.truth(QStringLiteral("deletable"));
    invoice.isShipped = fields.truth(QStringLiteral("is_shipped"));
    invoice.isUseTaxInclusive = fields.truth(QStringLiteral("use_tax_inclusive"));
}

// Common loop of the array readers. The reader is called at once for each element and is not kept,
// so its lambda may capture locals of the caller.
template <class Reader>
QList<std::shared_ptr<TransInvoice>> readEach(const Node& array, Reader reader)
{
    QList<std::shared_ptr<TransInvoice>> invoices;
    // The array size is an upper bound, since elements that are not objects are left out.
    invoices.reserve(array.size());
    array.forEach([&](const Node& element) {
        // Skips anything that is not an object, so a reader is not run on a null or a number. An
        // array of an object, a null and another object gives two invoices in their original
        // order, which means that positions in the result need not match positions in the array.
        if (element.isObject())
            invoices.append(reader(element));
    });
    return invoices;
}

}  // namespace

// ---------------------------------------------------------------------------
// Create and edit answers, lists, approvals, payment lines
// ---------------------------------------------------------------------------

std::shared_ptr<TransInvoice> TransInvoice::initWithDictionary(const QJsonObject& dictionary)
{
    // Binds the answer to the shared key table; the steps below look up their keys through this
    // one object.
    const Members fields(documentKeys(), Node(dictionary));
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    const Node transactionType = fields.object(QStringLiteral("transaction_type"));
    // The type is read first because the choice of the due date key and the test for payment lines
    // further down depend on it.
    d.type = integerValueForKey(transactionType, QStringLiteral("id"));
    d.typeStr = textForKey(transactionType, QStringLiteral("name"));
    tokenStep(d, fields);

    const Node person = fields.object(QStringLiteral("person"));
    d.personID = integerValueForKey(person, QStringLiteral("id"));
    d.personName = textForKey(person, QStringLiteral("display_name"));
    // The display name is preferred and the plain name is the substitute.
    if (d.personName.isEmpty())
        d.personName = textForKey(person, QStringLiteral("name"));
    // Without a name in the nested person, both values are taken from the flat keys, so the
    // identifier and the name describe the same contact. An identifier found in a nameless person
    // object is replaced as well.
    if (d.personName.isEmpty()) {
        d.personID = fields.integer(QStringLiteral("person_id"));
        d.personName = fields.text(QStringLiteral("person_name"));
    }

    balanceDueStep(d, fields, QStringLiteral("amount"));
    d.status = integerValueForKey(fields.object(QStringLiteral("transaction_status")), QStringLiteral("id"));
    // This reading has a side effect: a term with an "id" is written to the local store. The list
    // reader with a given type and the detail reader use the unsaved term for the document itself,
    // so showing a document does not change the store through its own term.
    d.term = storedTermOf(fields);
    // A sales quote has an expiry date in place of a due date. Both end in the same two fields, so
    // code that shows or sorts by the due date needs no case for quotes.
    d.dueDateStr = fields.text(d.type == TransactionTypeSalesQuote ? QStringLiteral("expiry_date")
                                                                               : QStringLiteral("due_date"));
    d.dueDate = serviceDate(d.dueDateStr);

    readDocumentFields(d, fields);
    d.discountType = EnumUtil::discountTypeWithID(
        integerValueForKey(fields.object(QStringLiteral("discount_type")), QStringLiteral("id")));
    // The withholding amounts are flat keys of a create or edit answer but sit in a nested
    // "witholding" object in a list row, which is why they are not part of readDocumentFields.
    d.withholding = fields.real(QStringLiteral("witholding_amount"));
    d.withholdingUnit = fields.real(QStringLiteral("witholding_value"));
    d.withholdingType = EnumUtil::withholdingTypeWithString(fields.text(QStringLiteral("witholdingType")));
    d.disableLink = fields.truth(QStringLiteral("disable_link"));
    // Only the create, edit and detail readings parse the shipping date; list rows carry it as
    // text within the shipping detail.
    d.shippingDate = shippingDateOf(fields.text(QStringLiteral("shipping_date")));
    d.shippingVia = fields.text(QStringLiteral("ship_via"));
    d.shippingTrackNo = fields.text(QStringLiteral("tracking_no"));
    d.tagList = TransactionTag::initWithArray(fields.array(QStringLiteral("tags")));
    d.paymentMethodID =
        integerValueForKey(fields.object(QStringLiteral("payment_method")), QStringLiteral("id"));

    // Needs the type set at the top of this method. The cleaning that follows has to remain the
    // last step, so new fields go above these two calls.
    paymentLinesStep(d, fields);
    finishingStep(d);
    return invoice;
}

// Entry for callers that hold a plain JSON object. The array reader calls the Node version
// directly with its elements, so the rules for list rows are in one place.
std::shared_ptr<TransInvoice> TransInvoice::initWithDictionary(const QJsonObject& dictionary, qint64 type)
{
    return initWithDictionary(Node(dictionary), type);
}

std::shared_ptr<TransInvoice> TransInvoice::initWithDictionary(const Node& dictionary, qint64 type)
{
    // Reads one list row. The given type stands in when the row does not name its own, and no term
    // is stored, so a long list can be read without a write to the store for each row.
    const Members fields(documentKeys(), dictionary);
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    const Node transactionType = fields.object(QStringLiteral("transaction_type"));
    d.typeStr = textForKey(transactionType, QStringLiteral("name"));
    // The name of the type decides, not its number. If the row has a type object without a name,
    // the type given by the caller is used even when that object has an "id".
    d.type = d.typeStr.isEmpty() ? type : integerValueForKey(transactionType, QStringLiteral("id"));

    // Comes before the person and balance steps on purpose: the expense rule needs the lines, and
    // the return rule replaces the total text that is set in here.
    readDocumentFields(d, fields);

    const Node person = fields.object(QStringLiteral("person"));
    d.personName = textForKey(person, QStringLiteral("display_name"));
    if (d.personName.isEmpty())
        d.personName = textForKey(person, QStringLiteral("name"));
    // Expense rows show the item name of their first line where others show the contact, and this
    // overrides a name found in the row. The test looks at the type asked for by the caller, and
    // the check for lines keeps first() from being called on an empty list, which Qt does not
    // allow.
    if (type == TransactionTypeExpense && !d.items.isEmpty())
        d.personName = d.items.first()->itemName;

    balanceDueStep(d, fields, QStringLiteral("amount"));
    // Returns show the returned amount both as balance and as total. Only the two texts change;
    // the numbers keep the values from balanceDueStep and readDocumentFields. Moving this block
    // above either of those calls would undo it.
    if (isReturnKind(d.type)) {
        d.balanceDueStr = fields.text(QStringLiteral("return_amount_currency_format"));
        d.totalStr = fields.text(QStringLiteral("return_amount_currency_format"));
    }

    const Node status = fields.object(QStringLiteral("transaction_status"));
    d.status = integerValueForKey(status, QStringLiteral("id"));
    // Made for each row, so after this reading the pointer is set even if the row has no status
    // object. It repeats the numeric status and adds the names in English and Indonesian for
    // display.
    d.transactionStatus = std::make_shared<TransStatus>();
    d.transactionStatus->ID = d.status;
    d.transactionStatus->nameEN = textForKey(status, QStringLiteral("name"));
    d.transactionStatus->nameID = textForKey(status, QStringLiteral("name_bahasa"));

    // The unsaved reading gives the row a term for display without touching the local store.
    d.term = unsavedTermOf(fields.object(QStringLiteral("term")));
    d.dueDateStr = fields.text(QStringLiteral("due_date"));
    d.dueDate = serviceDate(d.dueDateStr);

    // In list rows the amounts are members of this nested object. The text of the withheld amount
    // and the account come from flat document keys in readDocumentFields.
    const Node withholding = fields.object(QStringLiteral("witholding"));
    d.withholding = doubleValueForKey(withholding, QStringLiteral("amount"));
    d.withholdingUnit = doubleValueForKey(withholding, QStringLiteral("witholding_value"));
    // Read as a number in list rows, where anything but 0 disables the link: 1 gives true and 0
    // gives false. The create and detail readers take the same key as a truth value.
    d.disableLink = fields.real(QStringLiteral("disable_link")) != 0;

    paymentLinesStep(d, fields);
    finishingStep(d);
    return invoice;
}

std::shared_ptr<TransInvoice> TransInvoice::initWithSalesDictionary(const QJsonObject& dictionary)
{
    // These rows are flat and use their own key names, such as "transaction_number" and
    // "total_amount", so they are read straight from the object and not through the document key
    // table.
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    d.transactionNo = textForKey(dictionary, QStringLiteral("transaction_number"));
    d.ID = integerValueForKey(dictionary, QStringLiteral("transaction_id"));
    // Here "transaction_type" is the number itself and not an object with "id" and "name", so the
    // type gets no name. It has to be read before the due date, whose key depends on it.
    d.type = integerValueForKey(dictionary, QStringLiteral("transaction_type"));
    d.personName = textForKey(dictionary, QStringLiteral("person_name"));
    d.dueDateStr = textForKey(dictionary, d.type == TransactionTypeSalesQuote ? QStringLiteral("expiry_date")
                                                                               : QStringLiteral("due_date"));
    d.transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    d.transactionDate = serviceDate(d.transactionDateStr);
    // The row has one key for the balance, which is read once as text for display and once as a
    // number. The total below is handled in the same way.
    d.balanceDueStr = textForKey(dictionary, QStringLiteral("balance_due"));
    d.balanceDue = doubleValueForKey(dictionary, QStringLiteral("balance_due"));
    d.totalStr = textForKey(dictionary, QStringLiteral("total_amount"));
    d.total = doubleValueForKey(dictionary, QStringLiteral("total_amount"));
    finishingStep(d);
    return invoice;
}

std::shared_ptr<TransInvoice> TransInvoice::initRecordsWithDictionary(const QJsonObject& dictionary)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    // A payment line has two identifiers: its own and that of the document it pays. A line with
    // "id" 7 and "transaction_id" 42 gives recordID 7 and ID 42, so opening the paid document goes
    // through ID and editing the line through recordID.
    d.recordID = integerValueForKey(dictionary, QStringLiteral("id"));
    d.ID = integerValueForKey(dictionary, QStringLiteral("transaction_id"));
    d.transactionNo = textForKey(dictionary, QStringLiteral("transaction_no"));
    d.dueDateStr = textForKey(dictionary, QStringLiteral("transaction_due_date"));
    d.dueDate = serviceDate(d.dueDateStr);
    // The balance belongs to the paid document, while the total further down is the amount of this
    // payment line, so the two are not expected to agree.
    d.balanceDueStr = textForKey(dictionary, QStringLiteral("transaction_balance_due_currency_format"));
    d.balanceDue = doubleValueForKey(dictionary, QStringLiteral("transaction_balance_due"));
    d.type = integerValueForKey(dictionary, QStringLiteral("transaction_type_id"));
    d.typeStr = textForKey(dictionary, QStringLiteral("transaction_type"));
    d.desc = textForKey(dictionary, QStringLiteral("description"));
    // The line has a single text, which is kept under both names so that code reading either field
    // finds it.
    d.memo = d.desc;
    d.total = doubleValueForKey(dictionary, QStringLiteral("amount"));
    d.totalStr = textForKey(dictionary, QStringLiteral("amount_currency_format"));
    finishingStep(d);
    return invoice;
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArray(const QJsonValue& array)
{
    // Wraps the JSON value so that both forms of the call share the loop over nodes.
    return initWithArray(Node(array));
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArray(const Node& array)
{
    // Without a type each element goes through the reader for create and edit answers, so a term
    // that an element carries is written to the local store. Callers that only want to show rows
    // should be aware of this difference from the version with a type.
    return readEach(array, [](const Node& element) { return initWithDictionary(element.toJsonObject()); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArray(const QJsonValue& array, qint64 type)
{
    return initWithArray(Node(array), type);
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArray(const Node& array, qint64 type)
{
    // The type is the same for the whole array but acts only as a fallback: a row that names its
    // own type keeps it, so a mixed list is read correctly.
    return readEach(array, [type](const Node& element) { return initWithDictionary(element, type); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArrayDic(const QJsonValue& array)
{
    return readEach(Node(array), [](const Node& element) { return initWithSalesDictionary(element.toJsonObject()); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initRecordsWithArray(const QJsonValue& array)
{
    return initRecordsWithArray(Node(array));
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initRecordsWithArray(const Node& array)
{
    // Elements are turned into plain objects because the payment line reader works on those and
    // has its own short set of keys.
    return readEach(array, [](const Node& element) { return initRecordsWithDictionary(element.toJsonObject()); });
}

// ---------------------------------------------------------------------------
// Detail answer
// ---------------------------------------------------------------------------

namespace {

// An origin document (order or quote): a new record, blank when the answer's "id" is JSON null.
std::shared_ptr<TransInvoice> originOf(const Node& origin, qint64 originType)
{
    // Made before the test, so the caller gets an object in both cases and tells a missing origin
    // by its content, not by a null pointer.
    auto invoice = std::make_shared<TransInvoice>();
    if (origin.member(QStringLiteral("id")).isNull())
        return invoice;
    // Only identifier, number and type are filled, which is enough to show the origin and to open
    // it; the other fields keep their initial values. The type comes from the caller, since it
    // follows from the kind of the document being read.
    invoice->ID = integerValueForKey(origin, QStringLiteral("id"));
    invoice->transactionNo = textForKey(origin, QStringLiteral("transaction_no"));
    invoice->type = originType;
    return invoice;
}

// Joins up to three labelled parts. The line break belongs to the start of the carrier and
// tracking parts, so a text with a date alone ends without one.
QString shippingTextOf(const QString& dateText, const QDateTime& date, const QString& carrier,
                       const QString& trackingNo)
{
    QString text;
    // The date part needs a text that could also be read as a date. An unreadable date is left out
    // here, while the carrier and the tracking number still appear.
    if (!dateText.isEmpty() && date.isValid())
        text += QStringLiteral("%1 : %2").arg(platform::localized("TransactionDetail-ShippingDate", "Transaction"), dateText);
    if (!carrier.isEmpty())
        text += QStringLiteral("\n%1 : %2").arg(platform::localized("TransactionDetail-ShippingVia", "Transaction"), carrier);
    if (!trackingNo.isEmpty())
        text += QStringLiteral("\n%1 : %2").arg(platform::localized("TransactionDetail-TrackingNumber", "Transaction"), trackingNo);
    return text;
}

}  // namespace

// Fills the invoice it is called on and makes no new one, so pointers that others hold to this
// object see the detail values.
void TransInvoice::setupDetailWithDictionary(const QJsonObject& dictionary)
{
    setupDetailWithDictionary(Node(dictionary));
}

void TransInvoice::setupDetailWithDictionary(const Node& dictionary)
{
    const Members fields(documentKeys(), dictionary);
    // 1. Kind: the answer's, else the one already held.
    const Node transactionType = fields.object(QStringLiteral("transaction_type"));
    // A value of 0 stands for an answer that names no kind. The invoice, usually known from a list
    // row, then keeps the type it has, and the local variable takes that same value.
    qint64 kind = integerValueForKey(transactionType, QStringLiteral("id"));
    if (kind == 0)
        kind = type;
    // Stored before anything else, because paymentLinesStep at the end asks the invoice for its
    // kind. The branches in between use the local variable, which already includes the fallback.
    if (kind > 0)
        type = kind;
    const QString typeName = textForKey(transactionType, QStringLiteral("name"));
    // An answer without a type name leaves the earlier one in place instead of blanking it.
    if (!typeName.isEmpty())
        typeStr = typeName;
    const bool isPayment = isPaymentKind(kind);
    const bool isReturn = isReturnKind(kind);

    // 2, 3. Identity and contact.
    tokenStep(*this, fields);
    ID = fields.integer(QStringLiteral("id"));
    transactionNo = fields.text(QStringLiteral("transaction_no"));
    const Node person = fields.object(QStringLiteral("person"));
    personID = integerValueForKey(person, QStringLiteral("id"));
    personAddress = textForKey(person, QStringLiteral("address"));
    personName = textForKey(person, QStringLiteral("display_name"));
    if (personName.isEmpty())
        personName = textForKey(person, QStringLiteral("name"));
    // Name and identifier are replaced together, as in the create reader, so they cannot come from
    // two different contacts.
    if (personName.isEmpty()) {
        personName = fields.text(QStringLiteral("person_name"));
        personID = fields.integer(QStringLiteral("person_id"));
    }
    email = fields.text(QStringLiteral("email"));
    // The person's address fills in only for the kinds named in this condition. For other kinds an
    // empty "email" stays empty.
    if (email.isEmpty() && (kind == TransactionTypeReceivePayment || kind == TransactionTypePurchasePayment ||
                            kind == TransactionTypePurchaseOrderPayment))
        email = textForKey(person, QStringLiteral("email"));

    // 4. Balance, status, term.
    balanceDueStep(*this, fields, QStringLiteral("return_amount_currency_format"));
    // Without a status in the answer the old value is not kept, unlike the type above; it is
    // overwritten by whatever the missing object reads as.
    status = integerValueForKey(fields.object(QStringLiteral("transaction_status")), QStringLiteral("id"));
    term = unsavedTermOf(fields.object(QStringLiteral("term")));

    // 5, 6. Dates and time stamps.
    transactionDateStr = fields.text(QStringLiteral("transaction_date"));
    dueDateStr = fields.text(QStringLiteral("due_date"));
    // The substitute is chosen by an empty text and not by the kind, so a document that carries
    // only an expiry date gets it as its due date. The parsing below has to follow this choice.
    if (dueDateStr.isEmpty())
        dueDateStr = fields.text(QStringLiteral("expiry_date"));
    invoiceDateStr = fields.text(QStringLiteral("invoice_date"));
    transactionDate = serviceDate(transactionDateStr);
    dueDate = serviceDate(dueDateStr);
    updatedAt = timeStamp(fields.text(QStringLiteral("updated_at")));
    createdAt = timeStamp(fields.text(QStringLiteral("created_at")));

    // 7. Lines and attachments.
    bool hasReturns = false;
    items = linesStep(fields, hasReturns);
    // Return lines are the last source, after product lines and both account keys. They do not
    // touch hasReturns, which describes the product lines only.
    if (items.isEmpty()) {
        items = TransItem::initWithReturnLineArray(
            fields.array(QStringLiteral("transaction_return_lines_attributes")));
    }
    attachments = TransAttachment::initWithArray(fields.array(QStringLiteral("attachments")));

    // 8. Subtotal and discounts.
    subtotal = fields.real(QStringLiteral("subtotal"));
    subtotalStr = fields.text(QStringLiteral("subtotal_currency_format"));
    discountPerLineStr = fields.text(QStringLiteral("discount_per_lines_currency_format"));
    discountPerLine = fields.real(QStringLiteral("discount_per_lines"));
    // The detail answer may name the discount on the lines in two ways. Text and number change
    // over together: with no "discount_per_lines_currency_format" and a "discount_lines" of 10,
    // the discount is 10 and its text comes from the matching key.
    if (discountPerLineStr.isEmpty()) {
        discountPerLineStr = fields.text(QStringLiteral("discount_lines_currency_format"));
        discountPerLine = fields.real(QStringLiteral("discount_lines"));
    }
    discountStr = fields.text(QStringLiteral("discount_price_currency_format"));
    discount = fields.real(QStringLiteral("discount_price"));
    // The discount on the whole document follows the same rule, with "discount_whole" as the
    // substitute for "discount_price".
    if (discountStr.isEmpty()) {
        discountStr = fields.text(QStringLiteral("discount_whole_currency_format"));
        discount = fields.real(QStringLiteral("discount_whole"));
    }
    discountUnit = fields.real(QStringLiteral("discount_unit"));
    isTaxAfterDiscount = fields.truth(QStringLiteral("tax_after_discount"));

    // 9. Taxes; a return adds its returned tax.
    arrTax = TransTax::initWithArray(fields.array(QStringLiteral("tax_details")));
    // The returned tax is added after the tax details and without a test of its amount, so the tax
    // list of a return has at least this one entry and it stands last.
    if (isReturn) {
        auto returned = std::make_shared<TransTax>();
        returned->name = platform::localized("TransactionDetail-ReturnedTax", "Transaction");
        returned->amount = fields.real(QStringLiteral("returned_tax"));
        returned->amountStr = fields.text(QStringLiteral("returned_tax_currency_format"));
        arrTax.append(returned);
    }

    // 10. Shipping fee.
    shippingFeeStr = fields.text(QStringLiteral("shipping_price_currency_format"));
    shippingFee = fields.real(QStringLiteral("shipping_price"));

    // 11. Withholding: the withholding account of a document, or the "witholding" object of a payment.
    Node withholdingObject = fields.object(QStringLiteral("witholding_account"));
    // The object is declared before the branch because the withholding type further down needs it
    // again. For a payment it is replaced before the reference to it is bound, so the readings
    // below use the payment's own object.
    if (isPayment) {
        withholdingObject = fields.object(QStringLiteral("witholding"));
        const Node& w = withholdingObject;
        withholdingAccountID = integerValueForKey(w, QStringLiteral("account_id"));
        withholdingAccount = textForKey(w, QStringLiteral("witholding_account_name"));
        withholdingCategory = textForKey(objectForKey(w, QStringLiteral("category")), QStringLiteral("name"));
        withholdingAccountDisplay =
            accountDisplay(textForKey(w, QStringLiteral("witholding_account_number")), withholdingAccount);
        // For a payment, text, amount and unit are all members of the nested object, and none of
        // the flat document keys is used.
        withholdingStr = textForKey(w, QStringLiteral("amount_currency_format"));
        withholding = doubleValueForKey(w, QStringLiteral("amount"));
        withholdingUnit = doubleValueForKey(w, QStringLiteral("value"));
    } else {
        const Node& w = withholdingObject;
        withholdingAccountID = integerValueForKey(w, QStringLiteral("id"));
        withholdingAccount = textForKey(w, QStringLiteral("name"));
        withholdingCategory = textForKey(objectForKey(w, QStringLiteral("category")), QStringLiteral("name"));
        withholdingAccountDisplay = accountDisplay(textForKey(w, QStringLiteral("number")), withholdingAccount);
        withholdingUnit = fields.real(QStringLiteral("witholding_value"));
        // Builds the text and number keys from one prefix, so they cannot drift apart. A return
        // reads "returned_witholding_amount" and "returned_witholding_amount_currency_format";
        // other documents read "witholding_amount" with the same ending.
        const QString prefix = isReturn ? QStringLiteral("returned_witholding_amount") : QStringLiteral("witholding_amount");
        withholdingStr = fields.text(prefix + QStringLiteral("_currency_format"));
        withholding = fields.real(prefix);
    }

    // 12. Deposit.
    depositStr = fields.text(QStringLiteral("deposit_currency_format"));
    deposit = fields.real(QStringLiteral("deposit"));
    depositAccount = accountOf(fields, QStringLiteral("deposit_to"));

    // 13. Amount received: invoices, orders and sales quotes carry "payment_received_amount".
    const bool receivesPayments =
        kind == TransactionTypeSalesInvoice || kind == TransactionTypePurchaseInvoice ||
        kind == TransactionTypeSalesOrder || kind == TransactionTypePurchaseOrder || kind == TransactionTypeSalesQuote;
    // The choice is made once and used for both the number and the text. A sales invoice reads
    // "payment_received_amount" and "payment_received_amount_currency_format"; a payment reads
    // "amount_receive" and its matching text.
    const QString receivedKey = receivesPayments ? QStringLiteral("payment_received_amount") : QStringLiteral("amount_receive");
    amountReceived = fields.real(receivedKey);
    amountReceivedStr = fields.text(receivedKey + QStringLiteral("_currency_format"));

    // 14 to 16. Debit and credit totals, pay-from and refund accounts.
    debit = fields.real(QStringLiteral("total_debit"));
    debitStr = fields.text(QStringLiteral("total_debit_currency_format"));
    credit = fields.real(QStringLiteral("total_credit"));
    creditStr = fields.text(QStringLiteral("total_credit_currency_format"));
    payFrom = textForKey(fields.object(QStringLiteral("pay_from")), QStringLiteral("name"));
    // The name above is for display, while the account object may be null when the answer has no
    // "pay_from". The same holds for the refund account and its texts below.
    payFromAccount = accountOf(fields, QStringLiteral("pay_from"));
    isPayable = fields.truth(QStringLiteral("is_payable"));
    const Node refund = fields.object(QStringLiteral("refund_from"));
    refundFromName = textForKey(refund, QStringLiteral("name"));
    refundFrom = accountDisplay(textForKey(refund, QStringLiteral("number")), refundFromName);
    refundFromAccount = accountOf(fields, QStringLiteral("refund_from"));

    // 17, 18. Total; a payment's total is always "total".
    const QString originalText = fields.text(QStringLiteral("original_amount_currency_format"));
    totalStr = !originalText.isEmpty() && !isPayment ? originalText
                                                      : fields.text(QStringLiteral("total_currency_format"));
    const double originalAmount = fields.real(QStringLiteral("original_amount"));
    // With an "original_amount" of 500 and a "total" of 200, an invoice gets 500 and a payment
    // gets 200. The text before it follows the same payment rule but tests for an empty text, not
    // for a positive amount.
    total = originalAmount > 0 && !isPayment ? originalAmount : fields.real(QStringLiteral("total"));
    disableLink = fields.truth(QStringLiteral("disable_link"));

    // 19 to 21. Origins.
    const bool isPurchaseInvoiceOrDelivery = kind == TransactionTypePurchaseInvoice || kind == TransactionTypePurchaseDelivery;
    // Stays 0 for kinds that have no order of their own behind them, such as a quote.
    qint64 orderType = 0;
    if (kind == TransactionTypeSalesInvoice || kind == TransactionTypeSalesDelivery)
        orderType = TransactionTypeSalesOrder;
    else if (isPurchaseInvoiceOrDelivery)
        orderType = TransactionTypePurchaseOrder;
    // Kinds outside the purchase side look under "sales_order", and the type passed along is 0
    // unless the kind is a sales invoice or delivery. The result is an object in each case, so
    // readers of the origin need no null check.
    orderOrigin = originOf(fields.object(isPurchaseInvoiceOrDelivery ? QStringLiteral("purchase_order")
                                                                                : QStringLiteral("sales_order")),
                           orderType);

    // An order can come from a quote but not from another order, so purchase orders are added here
    // and are not part of the test for the order origin.
    const bool isPurchaseQuoteSide = isPurchaseInvoiceOrDelivery || kind == TransactionTypePurchaseOrder;
    qint64 quoteType = 0;
    if (kind == TransactionTypeSalesInvoice || kind == TransactionTypeSalesDelivery || kind == TransactionTypeSalesOrder)
        quoteType = TransactionTypeSalesQuote;
    else if (isPurchaseQuoteSide)
        quoteType = TransactionTypePurchaseQuote;
    quoteOrigin = originOf(fields.object(isPurchaseQuoteSide ? QStringLiteral("purchase_quote")
                                                                        : QStringLiteral("sales_quote")),
                           quoteType);

    // Each delivery is read in full by the create reader, so reading a detail answer can still
    // write the terms of its deliveries to the local store, although the document's own term is
    // left unsaved.
    deliveryOriginList = initWithArray(fields.array(kind == TransactionTypePurchaseInvoice
                                                                   ? QStringLiteral("purchase_deliveries")
                                                                   : QStringLiteral("sales_deliveries")));

    // 22 to 24. Addresses and shipping.
    billingAddress = fields.text(QStringLiteral("address"));
    shippingAddress = fields.text(QStringLiteral("shipping_address"));
    const QString shippingDateText = fields.text(QStringLiteral("shipping_date"));
    // Parsed before the shipping text is put together, because shippingTextOf leaves the date out
    // when this value is not valid.
    shippingDate = shippingDateOf(shippingDateText);
    shippingVia = fields.text(QStringLiteral("ship_via"));
    shippingTrackNo = fields.text(QStringLiteral("tracking_no"));
    shippingDetail = shippingTextOf(shippingDateText, shippingDate, shippingVia, shippingTrackNo);

    // 25. The rest of the document.
    customerRefNumber = fields.text(QStringLiteral("reference_no"));
    currency = fields.text(QStringLiteral("currency_code"));
    warehouse = warehouseOf(fields);
    tagList = TransactionTag::initWithArray(fields.array(QStringLiteral("tags")));
    tags = fields.text(QStringLiteral("tags_string"));
    message = fields.text(QStringLiteral("message"));
    memo = fields.text(QStringLiteral("memo"));
    desc = fields.text(QStringLiteral("description"));
    const Node method = fields.object(QStringLiteral("payment_method"));
    paymentMethod = textForKey(method, QStringLiteral("name"));
    paymentMethodID = integerValueForKey(method, QStringLiteral("id"));
    category = fields.text(QStringLiteral("account_category"));

    // 26 to 29. Flags and kinds.
    hasDictionary = flagsStep(fields, hasReturns);
    discountType = EnumUtil::discountTypeWithID(
        integerValueForKey(fields.object(QStringLiteral("discount_type")), QStringLiteral("id")));
    withholdingType = EnumUtil::withholdingTypeWithString(fields.text(QStringLiteral("witholding_type")));
    // When the document itself names no known type, the "type" of the object chosen in step 11 is
    // tried: the withholding account for a document, the "witholding" object for a payment. If
    // that fails too, the value stays kNotFound.
    if (withholdingType == EnumUtil::kNotFound)
        withholdingType = EnumUtil::withholdingTypeWithString(textForKey(withholdingObject, QStringLiteral("type")));
    isEditable = fields.truth(QStringLiteral("editable"));
    isDeletable = fields.truth(QStringLiteral("deletable"));
    isShipped = fields.truth(QStringLiteral("is_shipped"));
    isUseTaxInclusive = fields.truth(QStringLiteral("use_tax_inclusive"));
    hasCreditMemos = fields.truth(QStringLiteral("has_credit_memos"));
    creditMemoBalance = fields.real(QStringLiteral("credit_memo_balance"));
    creditMemoBalanceStr = fields.text(QStringLiteral("credit_memo_balance_currency_format"));
    // The first line speaks for the whole document. The test for an empty list comes first, so a
    // document without lines gives false and first() is not called on an empty list.
    isItemTypeExpense = !items.isEmpty() && items.first()->isExpense;

    // 30.
    paymentLinesStep(*this, fields);
    // Stays at the very end, after the payment lines, so that everything set by this method is
    // covered.
    finishingStep(*this);
}

// ---------------------------------------------------------------------------
// Register rows
// ---------------------------------------------------------------------------

std::shared_ptr<TransInvoice> TransInvoice::initProductTransactionWithDictionary(const QJsonObject& dictionary)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    d.ID = integerValueForKey(dictionary, QStringLiteral("id"));
    d.transactionNo = textForKey(dictionary, QStringLiteral("transaction_no"));
    // This register sends the status as a word, which is mapped to the numeric status here; the
    // contact register sends an object with an "id" instead.
    d.status = EnumUtil::transactionStatusWithString(textForKey(dictionary, QStringLiteral("status")));
    // The type goes through its text first and is then read as a number, so "12" becomes 12.
    d.type = NSDictionaryExt::integerReading(QJsonValue(textForKey(dictionary, QStringLiteral("transaction_type_id"))));
    d.typeStr = textForKey(dictionary, QStringLiteral("type"));
    d.quantity = textForKey(dictionary, QStringLiteral("quantity"));
    d.transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    d.transactionDate = serviceDate(d.transactionDateStr);
    finishingStep(d);
    return invoice;
}

std::shared_ptr<TransInvoice> TransInvoice::initAccountTransactionWithDictionary(const QJsonObject& dictionary)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    // The contact is a nested object here, and only its display name is used; there is no fallback
    // to a plain name.
    d.personName = textForKey(objectForKey(dictionary, QStringLiteral("person")), QStringLiteral("display_name"));
    d.ID = integerValueForKey(dictionary, QStringLiteral("id"));
    d.transactionNo = textForKey(dictionary, QStringLiteral("transaction_no"));
    d.memo = textForKey(dictionary, QStringLiteral("memo"));
    d.isReconciled = boolValueForKey(dictionary, QStringLiteral("is_reconciled"));
    d.type = integerValueForKey(dictionary, QStringLiteral("transaction_type_id"));
    d.typeStr = textForKey(dictionary, QStringLiteral("type"));
    d.quantity = textForKey(dictionary, QStringLiteral("quantity"));
    d.transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    d.transactionDate = serviceDate(d.transactionDateStr);
    // The row has separate debit and credit columns, and the invoice has one total, so the side is
    // shown by the sign. A debit of 150 shows the debit text as sent; with a debit of 0 and a
    // credit text of "50.00" the total reads "-50.00". Only the text is set, not the numeric
    // total.
    if (doubleValueForKey(dictionary, QStringLiteral("debit")) > 0)
        d.totalStr = textForKey(dictionary, QStringLiteral("debit_currency_format"));
    else
        d.totalStr = QStringLiteral("-") + textForKey(dictionary, QStringLiteral("credit_currency_format"));
    finishingStep(d);
    return invoice;
}

std::shared_ptr<TransInvoice> TransInvoice::initContactTransactionWithDictionary(const QJsonObject& dictionary)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    // Identifier, number and type sit in this nested object, while amounts, dates and status
    // belong to the row around it. Reading the "id" from the row itself would not give the
    // transaction's identifier from that object.
    const QJsonObject transaction = objectForKey(dictionary, QStringLiteral("transaction"));
    d.ID = integerValueForKey(transaction, QStringLiteral("id"));
    d.transactionNo = textForKey(transaction, QStringLiteral("transaction_no"));
    d.type = integerValueForKey(transaction, QStringLiteral("transaction_type_id"));
    d.typeStr = textForKey(dictionary, QStringLiteral("type"));
    d.status = integerValueForKey(objectForKey(dictionary, QStringLiteral("transaction_status")), QStringLiteral("id"));
    // Total and balance are filled as texts only, so code that calculates with the numeric fields
    // gets no values from rows of this register.
    d.totalStr = textForKey(dictionary, QStringLiteral("amount"));
    d.balanceDueStr = textForKey(dictionary, QStringLiteral("remaining_currency_format"));
    d.desc = textForKey(dictionary, QStringLiteral("description"));
    d.transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    d.transactionDate = serviceDate(d.transactionDateStr);
    d.dueDateStr = textForKey(dictionary, QStringLiteral("due_date"));
    d.dueDate = serviceDate(d.dueDateStr);
    finishingStep(d);
    return invoice;
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initProductTransactionsWithArray(const QJsonValue& array)
{
    // Elements that are not objects are dropped by readEach, so the result may be shorter than the
    // array.
    return readEach(Node(array), [](const Node& element) { return initProductTransactionWithDictionary(element.toJsonObject()); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initAccountTransactionsWithArray(const QJsonValue& array)
{
    // Takes each object as it is, even without a number or date. Callers that must tell unusable
    // rows apart use the readable version below.
    return readEach(Node(array), [](const Node& element) { return initAccountTransactionWithDictionary(element.toJsonObject()); });
}

std::optional<QList<std::shared_ptr<TransInvoice>>> TransInvoice::initReadableAccountTransactionsWithArray(
    const QJsonValue& array)
{
    // The result is optional, so the caller can tell an answer that could not be read from one
    // that has no rows.
    return RecordReading::readableRows(array, [](const QJsonObject& row) {
        // A row has to pass the check on its number and date keys before it is turned into an
        // invoice. A null pointer marks a row that failed, and RecordReading::readableRows decides
        // what follows from that.
        return RecordReading::isReadableRow(row, {"transaction_no", "transaction_date"})
                   ? initAccountTransactionWithDictionary(row)
                   : nullptr;
    });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initContactTransactionsWithArray(const QJsonValue& array)
{
    // Same loop as the other registers; the difference lies in the row reader, which expects the
    // nested "transaction" object.
    return readEach(Node(array), [](const Node& element) { return initContactTransactionWithDictionary(element.toJsonObject()); });
}

// The readers of documents: create and edit answers, list rows, approval rows, payment lines,
// the detail answer and the rows of the product, account and contact registers.
#include "models/trans_invoice.h"

#include "models/account.h"
#include "models/enum_util.h"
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
using RecordReading::objectForKey;
using RecordReading::textForKey;

// ---------------------------------------------------------------------------
// Small readings
// ---------------------------------------------------------------------------

bool isPaymentKind(qint64 kind)
{
    return kind == TransactionTypeReceivePayment || kind == TransactionTypePurchasePayment ||
           kind == TransactionTypeSalesOrderPayment || kind == TransactionTypePurchaseOrderPayment;
}

bool isReturnKind(qint64 kind)
{
    return kind == TransactionTypeSalesReturn || kind == TransactionTypePurchaseReturn;
}

QString transactionText(const char* key)
{
    return platform::Localization::shared().localized(QLatin1String(key), QStringLiteral("Transaction"));
}

// "(number) name", also when both are empty.
QString accountDisplay(const QString& number, const QString& name)
{
    return QStringLiteral("(%1) %2").arg(number, name);
}

// The account reader on the object under the key (an empty object when it is missing or not an object).
std::shared_ptr<Account> accountOf(const QJsonObject& dictionary, const QString& key)
{
    return Account::initWithDictionary(QJsonValue(objectForKey(dictionary, key)));
}

std::shared_ptr<Warehouse> warehouseOf(const QJsonObject& dictionary)
{
    return Warehouse::initWithDictionary(objectForKey(dictionary, QStringLiteral("warehouse")));
}

// An unsaved term of the object; a term whose name or length cannot be read keeps its identifier.
std::shared_ptr<Term> unsavedTermOf(const QJsonObject& term)
{
    if (auto read = Term::initUnsaveWithDictionary(term))
        return read;
    return Term::initUnsaveWithDictionary(QJsonObject{{QStringLiteral("id"), term.value(QStringLiteral("id"))}});
}

// The term of a create or edit answer. A term that the answer carries (an object with an "id")
// is stored in the local store; an answer without one gets the unsaved term of nothing (ID 0)
// and stores nothing, so that no made-up term ever lands in the store.
std::shared_ptr<Term> storedTermOf(const QJsonObject& dictionary)
{
    const QJsonObject term = objectForKey(dictionary, QStringLiteral("term"));
    if (NSDictionaryExt::hasKey(term, QStringLiteral("id"))) {
        if (auto stored = Term::initWithDictionary(term))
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
    if (text.isEmpty())
        return QDateTime();
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).dateFromString(text);
}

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
    const std::pair<const QString*, const char*> attempts[] = {
        {&kDateFormat4, "en_US_POSIX"},
        {&kDateFormat6, "en_US_POSIX"},
        {&kDateFormat4, "en_GB"},
    };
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

void tokenStep(TransInvoice& invoice, const QJsonObject& dictionary)
{
    invoice.token = textForKey(dictionary, QStringLiteral("token"));
    if (invoice.token.isEmpty())
        invoice.token = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void balanceDueStep(TransInvoice& invoice, const QJsonObject& dictionary, const QString& lastKey)
{
    invoice.balanceDueStr = textForKey(dictionary, QStringLiteral("remaining_currency_format"));
    invoice.balanceDue = doubleValueForKey(dictionary, QStringLiteral("remaining"));
    if (invoice.balanceDueStr.isEmpty()) {
        invoice.balanceDueStr = textForKey(dictionary, QStringLiteral("original_amount_currency_format"));
        invoice.balanceDue = doubleValueForKey(dictionary, QStringLiteral("original_amount"));
    }
    if (invoice.balanceDueStr.isEmpty())
        invoice.balanceDueStr = textForKey(dictionary, lastKey);
}

// Product lines win; then account lines under either of their two keys.
QList<std::shared_ptr<TransItem>> linesStep(const QJsonObject& dictionary)
{
    auto items = TransItem::initWithArray(arrayForKey(dictionary, QStringLiteral("transaction_lines_attributes")));
    if (items.isEmpty())
        items = TransItem::initWithAccountArray(arrayForKey(dictionary, QStringLiteral("transaction_account_lines")));
    if (items.isEmpty()) {
        items = TransItem::initWithAccountArray(
            arrayForKey(dictionary, QStringLiteral("transaction_account_lines_attributes")));
    }
    return items;
}

QMap<QString, bool> flagsStep(const QJsonObject& dictionary)
{
    bool hasReturns = false;
    for (const QJsonValue& line : arrayForKey(dictionary, QStringLiteral("transaction_lines_attributes"))) {
        if (boolValueForKey(line.toObject(), QStringLiteral("has_return_line"))) {
            hasReturns = true;
            break;
        }
    }
    const bool hasHistories = !arrayForKey(dictionary, QStringLiteral("payments")).isEmpty() ||
                              !arrayForKey(dictionary, QStringLiteral("deliveries")).isEmpty() ||
                              !arrayForKey(dictionary, QStringLiteral("invoices")).isEmpty();
    return {
        {QStringLiteral("has_returns"), hasReturns},
        {QStringLiteral("has_payments"), boolValueForKey(dictionary, QStringLiteral("has_payments"))},
        {QStringLiteral("has_deliveries"), boolValueForKey(dictionary, QStringLiteral("has_deliveries"))},
        {QStringLiteral("has_histories"), hasHistories},
    };
}

void paymentLinesStep(TransInvoice& invoice, const QJsonObject& dictionary)
{
    if (invoice.isTransactionTypePayment())
        invoice.records = TransInvoice::initRecordsWithArray(arrayForKey(dictionary, QStringLiteral("records")));
    else
        invoice.records.clear();
}

void finishingStep(TransInvoice& invoice)
{
    NullCleaner::cleanClass(invoice);
}

// The fields that the full and the list reader read alike.
void readDocumentFields(TransInvoice& invoice, const QJsonObject& dictionary)
{
    invoice.ID = integerValueForKey(dictionary, QStringLiteral("id"));
    invoice.transactionNo = textForKey(dictionary, QStringLiteral("transaction_no"));
    invoice.email = textForKey(objectForKey(dictionary, QStringLiteral("person")), QStringLiteral("email"));
    invoice.transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    invoice.transactionDate = serviceDate(invoice.transactionDateStr);
    invoice.items = linesStep(dictionary);
    invoice.attachments = TransAttachment::initWithArray(arrayForKey(dictionary, QStringLiteral("attachments")));
    invoice.subtotal = doubleValueForKey(dictionary, QStringLiteral("subtotal"));
    invoice.subtotalStr = textForKey(dictionary, QStringLiteral("subtotal_currency_format"));
    invoice.discountPerLine = doubleValueForKey(dictionary, QStringLiteral("discount_per_lines"));
    invoice.discountPerLineStr = textForKey(dictionary, QStringLiteral("discount_per_lines_currency_format"));
    invoice.discount = doubleValueForKey(dictionary, QStringLiteral("discount_price"));
    invoice.discountStr = textForKey(dictionary, QStringLiteral("discount_price_currency_format"));
    invoice.discountUnit = doubleValueForKey(dictionary, QStringLiteral("discount_unit"));
    invoice.arrTax = TransTax::initWithArray(arrayForKey(dictionary, QStringLiteral("tax_details")));
    invoice.shippingFee = doubleValueForKey(dictionary, QStringLiteral("shipping_price"));
    invoice.shippingFeeStr = textForKey(dictionary, QStringLiteral("shipping_price_currency_format"));
    invoice.withholdingStr = textForKey(dictionary, QStringLiteral("witholding_amount_currency_format"));
    const QJsonObject withholdingAccount = objectForKey(dictionary, QStringLiteral("witholding_account"));
    invoice.withholdingAccount = textForKey(withholdingAccount, QStringLiteral("name"));
    invoice.withholdingAccountDisplay = accountDisplay(textForKey(withholdingAccount, QStringLiteral("number")),
                                                       invoice.withholdingAccount);
    invoice.deposit = doubleValueForKey(dictionary, QStringLiteral("deposit"));
    invoice.depositStr = textForKey(dictionary, QStringLiteral("deposit_currency_format"));
    invoice.depositAccount = accountOf(dictionary, QStringLiteral("deposit_to"));
    invoice.amountReceived = doubleValueForKey(dictionary, QStringLiteral("amount_receive"));
    invoice.amountReceivedStr = textForKey(dictionary, QStringLiteral("amount_receive_currency_format"));
    const double originalAmount = doubleValueForKey(dictionary, QStringLiteral("original_amount"));
    invoice.total = originalAmount > 0 ? originalAmount : doubleValueForKey(dictionary, QStringLiteral("total"));
    invoice.totalStr = textForKey(dictionary, QStringLiteral("original_amount_currency_format"));
    if (invoice.totalStr.isEmpty())
        invoice.totalStr = textForKey(dictionary, QStringLiteral("total_currency_format"));
    invoice.billingAddress = textForKey(dictionary, QStringLiteral("address"));
    invoice.shippingAddress = textForKey(dictionary, QStringLiteral("shipping_address"));
    invoice.shippingDetail = QStringLiteral("%1 : %2").arg(transactionText("TransactionDetail-ShippingDate"),
                                                          textForKey(dictionary, QStringLiteral("shipping_date")));
    invoice.customerRefNumber = textForKey(dictionary, QStringLiteral("reference_no"));
    invoice.currency = textForKey(dictionary, QStringLiteral("currency_code"));
    invoice.warehouse = warehouseOf(dictionary);
    invoice.tags = textForKey(dictionary, QStringLiteral("tags_string"));
    invoice.message = textForKey(dictionary, QStringLiteral("message"));
    invoice.memo = textForKey(dictionary, QStringLiteral("memo"));
    invoice.desc = textForKey(dictionary, QStringLiteral("description"));
    invoice.paymentMethod = textForKey(objectForKey(dictionary, QStringLiteral("payment_method")), QStringLiteral("name"));
    invoice.category = textForKey(dictionary, QStringLiteral("account_category"));
    invoice.hasDictionary = flagsStep(dictionary);
    invoice.isEditable = boolValueForKey(dictionary, QStringLiteral("editable"));
    invoice.isDeletable = boolValueForKey(dictionary, QStringLiteral("deletable"));
    invoice.isShipped = boolValueForKey(dictionary, QStringLiteral("is_shipped"));
    invoice.isUseTaxInclusive = boolValueForKey(dictionary, QStringLiteral("use_tax_inclusive"));
}

template <class Reader>
QList<std::shared_ptr<TransInvoice>> readEach(const QJsonValue& array, Reader reader)
{
    QList<std::shared_ptr<TransInvoice>> invoices;
    const QJsonArray elements = array.toArray();
    invoices.reserve(elements.size());
    for (const QJsonValue& element : elements) {
        if (element.isObject())
            invoices.append(reader(element.toObject()));
    }
    return invoices;
}

}  // namespace

// ---------------------------------------------------------------------------
// Create and edit answers, lists, approvals, payment lines
// ---------------------------------------------------------------------------

std::shared_ptr<TransInvoice> TransInvoice::initWithDictionary(const QJsonObject& dictionary)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    const QJsonObject transactionType = objectForKey(dictionary, QStringLiteral("transaction_type"));
    d.type = integerValueForKey(transactionType, QStringLiteral("id"));
    d.typeStr = textForKey(transactionType, QStringLiteral("name"));
    tokenStep(d, dictionary);

    const QJsonObject person = objectForKey(dictionary, QStringLiteral("person"));
    d.personID = integerValueForKey(person, QStringLiteral("id"));
    d.personName = textForKey(person, QStringLiteral("display_name"));
    if (d.personName.isEmpty())
        d.personName = textForKey(person, QStringLiteral("name"));
    if (d.personName.isEmpty()) {
        d.personID = integerValueForKey(dictionary, QStringLiteral("person_id"));
        d.personName = textForKey(dictionary, QStringLiteral("person_name"));
    }

    balanceDueStep(d, dictionary, QStringLiteral("amount"));
    d.status = integerValueForKey(objectForKey(dictionary, QStringLiteral("transaction_status")), QStringLiteral("id"));
    d.term = storedTermOf(dictionary);
    d.dueDateStr = textForKey(dictionary, d.type == TransactionTypeSalesQuote ? QStringLiteral("expiry_date")
                                                                               : QStringLiteral("due_date"));
    d.dueDate = serviceDate(d.dueDateStr);

    readDocumentFields(d, dictionary);
    d.discountType = EnumUtil::discountTypeWithID(
        integerValueForKey(objectForKey(dictionary, QStringLiteral("discount_type")), QStringLiteral("id")));
    d.withholding = doubleValueForKey(dictionary, QStringLiteral("witholding_amount"));
    d.withholdingUnit = doubleValueForKey(dictionary, QStringLiteral("witholding_value"));
    d.withholdingType = EnumUtil::withholdingTypeWithString(textForKey(dictionary, QStringLiteral("witholdingType")));
    d.disableLink = boolValueForKey(dictionary, QStringLiteral("disable_link"));
    d.shippingDate = shippingDateOf(textForKey(dictionary, QStringLiteral("shipping_date")));
    d.shippingVia = textForKey(dictionary, QStringLiteral("ship_via"));
    d.shippingTrackNo = textForKey(dictionary, QStringLiteral("tracking_no"));
    d.tagList = TransactionTag::initWithArray(arrayForKey(dictionary, QStringLiteral("tags")));
    d.paymentMethodID =
        integerValueForKey(objectForKey(dictionary, QStringLiteral("payment_method")), QStringLiteral("id"));

    paymentLinesStep(d, dictionary);
    finishingStep(d);
    return invoice;
}

std::shared_ptr<TransInvoice> TransInvoice::initWithDictionary(const QJsonObject& dictionary, qint64 type)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    const QJsonObject transactionType = objectForKey(dictionary, QStringLiteral("transaction_type"));
    d.typeStr = textForKey(transactionType, QStringLiteral("name"));
    d.type = d.typeStr.isEmpty() ? type : integerValueForKey(transactionType, QStringLiteral("id"));

    readDocumentFields(d, dictionary);

    const QJsonObject person = objectForKey(dictionary, QStringLiteral("person"));
    d.personName = textForKey(person, QStringLiteral("display_name"));
    if (d.personName.isEmpty())
        d.personName = textForKey(person, QStringLiteral("name"));
    if (type == TransactionTypeExpense && !d.items.isEmpty())
        d.personName = d.items.first()->itemName;

    balanceDueStep(d, dictionary, QStringLiteral("amount"));
    if (isReturnKind(d.type)) {
        d.balanceDueStr = textForKey(dictionary, QStringLiteral("return_amount_currency_format"));
        d.totalStr = textForKey(dictionary, QStringLiteral("return_amount_currency_format"));
    }

    const QJsonObject status = objectForKey(dictionary, QStringLiteral("transaction_status"));
    d.status = integerValueForKey(status, QStringLiteral("id"));
    d.transactionStatus = std::make_shared<TransStatus>();
    d.transactionStatus->ID = d.status;
    d.transactionStatus->nameEN = textForKey(status, QStringLiteral("name"));
    d.transactionStatus->nameID = textForKey(status, QStringLiteral("name_bahasa"));

    d.term = unsavedTermOf(objectForKey(dictionary, QStringLiteral("term")));
    d.dueDateStr = textForKey(dictionary, QStringLiteral("due_date"));
    d.dueDate = serviceDate(d.dueDateStr);

    const QJsonObject withholding = objectForKey(dictionary, QStringLiteral("witholding"));
    d.withholding = doubleValueForKey(withholding, QStringLiteral("amount"));
    d.withholdingUnit = doubleValueForKey(withholding, QStringLiteral("witholding_value"));
    d.disableLink = NSDictionaryExt::realReading(NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("disable_link"))) != 0;

    paymentLinesStep(d, dictionary);
    finishingStep(d);
    return invoice;
}

std::shared_ptr<TransInvoice> TransInvoice::initWithSalesDictionary(const QJsonObject& dictionary)
{
    auto invoice = std::make_shared<TransInvoice>();
    TransInvoice& d = *invoice;
    d.transactionNo = textForKey(dictionary, QStringLiteral("transaction_number"));
    d.ID = integerValueForKey(dictionary, QStringLiteral("transaction_id"));
    d.type = integerValueForKey(dictionary, QStringLiteral("transaction_type"));
    d.personName = textForKey(dictionary, QStringLiteral("person_name"));
    d.dueDateStr = textForKey(dictionary, d.type == TransactionTypeSalesQuote ? QStringLiteral("expiry_date")
                                                                               : QStringLiteral("due_date"));
    d.transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    d.transactionDate = serviceDate(d.transactionDateStr);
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
    d.recordID = integerValueForKey(dictionary, QStringLiteral("id"));
    d.ID = integerValueForKey(dictionary, QStringLiteral("transaction_id"));
    d.transactionNo = textForKey(dictionary, QStringLiteral("transaction_no"));
    d.dueDateStr = textForKey(dictionary, QStringLiteral("transaction_due_date"));
    d.dueDate = serviceDate(d.dueDateStr);
    d.balanceDueStr = textForKey(dictionary, QStringLiteral("transaction_balance_due_currency_format"));
    d.balanceDue = doubleValueForKey(dictionary, QStringLiteral("transaction_balance_due"));
    d.type = integerValueForKey(dictionary, QStringLiteral("transaction_type_id"));
    d.typeStr = textForKey(dictionary, QStringLiteral("transaction_type"));
    d.desc = textForKey(dictionary, QStringLiteral("description"));
    d.memo = d.desc;
    d.total = doubleValueForKey(dictionary, QStringLiteral("amount"));
    d.totalStr = textForKey(dictionary, QStringLiteral("amount_currency_format"));
    finishingStep(d);
    return invoice;
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArray(const QJsonValue& array)
{
    return readEach(array, [](const QJsonObject& element) { return initWithDictionary(element); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArray(const QJsonValue& array, qint64 type)
{
    return readEach(array, [type](const QJsonObject& element) { return initWithDictionary(element, type); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initWithArrayDic(const QJsonValue& array)
{
    return readEach(array, [](const QJsonObject& element) { return initWithSalesDictionary(element); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initRecordsWithArray(const QJsonValue& array)
{
    return readEach(array, [](const QJsonObject& element) { return initRecordsWithDictionary(element); });
}

// ---------------------------------------------------------------------------
// Detail answer
// ---------------------------------------------------------------------------

namespace {

// An origin document (order or quote): a new record, blank when the answer's "id" is JSON null.
std::shared_ptr<TransInvoice> originOf(const QJsonObject& origin, qint64 originType)
{
    auto invoice = std::make_shared<TransInvoice>();
    if (origin.value(QStringLiteral("id")).isNull())
        return invoice;
    invoice->ID = integerValueForKey(origin, QStringLiteral("id"));
    invoice->transactionNo = textForKey(origin, QStringLiteral("transaction_no"));
    invoice->type = originType;
    return invoice;
}

QString shippingTextOf(const QString& dateText, const QDateTime& date, const QString& carrier,
                       const QString& trackingNo)
{
    QString text;
    if (!dateText.isEmpty() && date.isValid())
        text += QStringLiteral("%1 : %2").arg(transactionText("TransactionDetail-ShippingDate"), dateText);
    if (!carrier.isEmpty())
        text += QStringLiteral("\n%1 : %2").arg(transactionText("TransactionDetail-ShippingVia"), carrier);
    if (!trackingNo.isEmpty())
        text += QStringLiteral("\n%1 : %2").arg(transactionText("TransactionDetail-TrackingNumber"), trackingNo);
    return text;
}

}  // namespace

void TransInvoice::setupDetailWithDictionary(const QJsonObject& dictionary)
{
    // 1. Kind: the answer's, else the one already held.
    const QJsonObject transactionType = objectForKey(dictionary, QStringLiteral("transaction_type"));
    qint64 kind = integerValueForKey(transactionType, QStringLiteral("id"));
    if (kind == 0)
        kind = type;
    if (kind > 0)
        type = kind;
    const QString typeName = textForKey(transactionType, QStringLiteral("name"));
    if (!typeName.isEmpty())
        typeStr = typeName;
    const bool isPayment = isPaymentKind(kind);
    const bool isReturn = isReturnKind(kind);

    // 2, 3. Identity and contact.
    tokenStep(*this, dictionary);
    ID = integerValueForKey(dictionary, QStringLiteral("id"));
    transactionNo = textForKey(dictionary, QStringLiteral("transaction_no"));
    const QJsonObject person = objectForKey(dictionary, QStringLiteral("person"));
    personID = integerValueForKey(person, QStringLiteral("id"));
    personAddress = textForKey(person, QStringLiteral("address"));
    personName = textForKey(person, QStringLiteral("display_name"));
    if (personName.isEmpty())
        personName = textForKey(person, QStringLiteral("name"));
    if (personName.isEmpty()) {
        personName = textForKey(dictionary, QStringLiteral("person_name"));
        personID = integerValueForKey(dictionary, QStringLiteral("person_id"));
    }
    email = textForKey(dictionary, QStringLiteral("email"));
    if (email.isEmpty() && (kind == TransactionTypeReceivePayment || kind == TransactionTypePurchasePayment ||
                            kind == TransactionTypePurchaseOrderPayment))
        email = textForKey(person, QStringLiteral("email"));

    // 4. Balance, status, term.
    balanceDueStep(*this, dictionary, QStringLiteral("return_amount_currency_format"));
    status = integerValueForKey(objectForKey(dictionary, QStringLiteral("transaction_status")), QStringLiteral("id"));
    term = unsavedTermOf(objectForKey(dictionary, QStringLiteral("term")));

    // 5, 6. Dates and time stamps.
    transactionDateStr = textForKey(dictionary, QStringLiteral("transaction_date"));
    dueDateStr = textForKey(dictionary, QStringLiteral("due_date"));
    if (dueDateStr.isEmpty())
        dueDateStr = textForKey(dictionary, QStringLiteral("expiry_date"));
    invoiceDateStr = textForKey(dictionary, QStringLiteral("invoice_date"));
    transactionDate = serviceDate(transactionDateStr);
    dueDate = serviceDate(dueDateStr);
    updatedAt = timeStamp(textForKey(dictionary, QStringLiteral("updated_at")));
    createdAt = timeStamp(textForKey(dictionary, QStringLiteral("created_at")));

    // 7. Lines and attachments.
    items = linesStep(dictionary);
    if (items.isEmpty()) {
        items = TransItem::initWithReturnLineArray(
            arrayForKey(dictionary, QStringLiteral("transaction_return_lines_attributes")));
    }
    attachments = TransAttachment::initWithArray(arrayForKey(dictionary, QStringLiteral("attachments")));

    // 8. Subtotal and discounts.
    subtotal = doubleValueForKey(dictionary, QStringLiteral("subtotal"));
    subtotalStr = textForKey(dictionary, QStringLiteral("subtotal_currency_format"));
    discountPerLineStr = textForKey(dictionary, QStringLiteral("discount_per_lines_currency_format"));
    discountPerLine = doubleValueForKey(dictionary, QStringLiteral("discount_per_lines"));
    if (discountPerLineStr.isEmpty()) {
        discountPerLineStr = textForKey(dictionary, QStringLiteral("discount_lines_currency_format"));
        discountPerLine = doubleValueForKey(dictionary, QStringLiteral("discount_lines"));
    }
    discountStr = textForKey(dictionary, QStringLiteral("discount_price_currency_format"));
    discount = doubleValueForKey(dictionary, QStringLiteral("discount_price"));
    if (discountStr.isEmpty()) {
        discountStr = textForKey(dictionary, QStringLiteral("discount_whole_currency_format"));
        discount = doubleValueForKey(dictionary, QStringLiteral("discount_whole"));
    }
    discountUnit = doubleValueForKey(dictionary, QStringLiteral("discount_unit"));
    isTaxAfterDiscount = boolValueForKey(dictionary, QStringLiteral("tax_after_discount"));

    // 9. Taxes; a return adds its returned tax.
    arrTax = TransTax::initWithArray(arrayForKey(dictionary, QStringLiteral("tax_details")));
    if (isReturn) {
        auto returned = std::make_shared<TransTax>();
        returned->name = transactionText("TransactionDetail-ReturnedTax");
        returned->amount = doubleValueForKey(dictionary, QStringLiteral("returned_tax"));
        returned->amountStr = textForKey(dictionary, QStringLiteral("returned_tax_currency_format"));
        arrTax.append(returned);
    }

    // 10. Shipping fee.
    shippingFeeStr = textForKey(dictionary, QStringLiteral("shipping_price_currency_format"));
    shippingFee = doubleValueForKey(dictionary, QStringLiteral("shipping_price"));

    // 11. Withholding: the withholding account of a document, or the "witholding" object of a payment.
    QJsonObject withholdingObject = objectForKey(dictionary, QStringLiteral("witholding_account"));
    if (isPayment) {
        withholdingObject = objectForKey(dictionary, QStringLiteral("witholding"));
        const QJsonObject& w = withholdingObject;
        withholdingAccountID = integerValueForKey(w, QStringLiteral("account_id"));
        withholdingAccount = textForKey(w, QStringLiteral("witholding_account_name"));
        withholdingCategory = textForKey(objectForKey(w, QStringLiteral("category")), QStringLiteral("name"));
        withholdingAccountDisplay =
            accountDisplay(textForKey(w, QStringLiteral("witholding_account_number")), withholdingAccount);
        withholdingStr = textForKey(w, QStringLiteral("amount_currency_format"));
        withholding = doubleValueForKey(w, QStringLiteral("amount"));
        withholdingUnit = doubleValueForKey(w, QStringLiteral("value"));
    } else {
        const QJsonObject& w = withholdingObject;
        withholdingAccountID = integerValueForKey(w, QStringLiteral("id"));
        withholdingAccount = textForKey(w, QStringLiteral("name"));
        withholdingCategory = textForKey(objectForKey(w, QStringLiteral("category")), QStringLiteral("name"));
        withholdingAccountDisplay = accountDisplay(textForKey(w, QStringLiteral("number")), withholdingAccount);
        withholdingUnit = doubleValueForKey(dictionary, QStringLiteral("witholding_value"));
        const QString prefix = isReturn ? QStringLiteral("returned_witholding_amount") : QStringLiteral("witholding_amount");
        withholdingStr = textForKey(dictionary, prefix + QStringLiteral("_currency_format"));
        withholding = doubleValueForKey(dictionary, prefix);
    }

    // 12. Deposit.
    depositStr = textForKey(dictionary, QStringLiteral("deposit_currency_format"));
    deposit = doubleValueForKey(dictionary, QStringLiteral("deposit"));
    depositAccount = accountOf(dictionary, QStringLiteral("deposit_to"));

    // 13. Amount received: invoices, orders and sales quotes carry "payment_received_amount".
    const bool receivesPayments =
        kind == TransactionTypeSalesInvoice || kind == TransactionTypePurchaseInvoice ||
        kind == TransactionTypeSalesOrder || kind == TransactionTypePurchaseOrder || kind == TransactionTypeSalesQuote;
    const QString receivedKey = receivesPayments ? QStringLiteral("payment_received_amount") : QStringLiteral("amount_receive");
    amountReceived = doubleValueForKey(dictionary, receivedKey);
    amountReceivedStr = textForKey(dictionary, receivedKey + QStringLiteral("_currency_format"));

    // 14 to 16. Debit and credit totals, pay-from and refund accounts.
    debit = doubleValueForKey(dictionary, QStringLiteral("total_debit"));
    debitStr = textForKey(dictionary, QStringLiteral("total_debit_currency_format"));
    credit = doubleValueForKey(dictionary, QStringLiteral("total_credit"));
    creditStr = textForKey(dictionary, QStringLiteral("total_credit_currency_format"));
    payFrom = textForKey(objectForKey(dictionary, QStringLiteral("pay_from")), QStringLiteral("name"));
    payFromAccount = accountOf(dictionary, QStringLiteral("pay_from"));
    isPayable = boolValueForKey(dictionary, QStringLiteral("is_payable"));
    const QJsonObject refund = objectForKey(dictionary, QStringLiteral("refund_from"));
    refundFromName = textForKey(refund, QStringLiteral("name"));
    refundFrom = accountDisplay(textForKey(refund, QStringLiteral("number")), refundFromName);
    refundFromAccount = accountOf(dictionary, QStringLiteral("refund_from"));

    // 17, 18. Total; a payment's total is always "total".
    const QString originalText = textForKey(dictionary, QStringLiteral("original_amount_currency_format"));
    totalStr = !originalText.isEmpty() && !isPayment ? originalText
                                                      : textForKey(dictionary, QStringLiteral("total_currency_format"));
    const double originalAmount = doubleValueForKey(dictionary, QStringLiteral("original_amount"));
    total = originalAmount > 0 && !isPayment ? originalAmount : doubleValueForKey(dictionary, QStringLiteral("total"));
    disableLink = boolValueForKey(dictionary, QStringLiteral("disable_link"));

    // 19 to 21. Origins.
    const bool isPurchaseInvoiceOrDelivery = kind == TransactionTypePurchaseInvoice || kind == TransactionTypePurchaseDelivery;
    qint64 orderType = 0;
    if (kind == TransactionTypeSalesInvoice || kind == TransactionTypeSalesDelivery)
        orderType = TransactionTypeSalesOrder;
    else if (isPurchaseInvoiceOrDelivery)
        orderType = TransactionTypePurchaseOrder;
    orderOrigin = originOf(objectForKey(dictionary, isPurchaseInvoiceOrDelivery ? QStringLiteral("purchase_order")
                                                                                : QStringLiteral("sales_order")),
                           orderType);

    const bool isPurchaseQuoteSide = isPurchaseInvoiceOrDelivery || kind == TransactionTypePurchaseOrder;
    qint64 quoteType = 0;
    if (kind == TransactionTypeSalesInvoice || kind == TransactionTypeSalesDelivery || kind == TransactionTypeSalesOrder)
        quoteType = TransactionTypeSalesQuote;
    else if (isPurchaseQuoteSide)
        quoteType = TransactionTypePurchaseQuote;
    quoteOrigin = originOf(objectForKey(dictionary, isPurchaseQuoteSide ? QStringLiteral("purchase_quote")
                                                                        : QStringLiteral("sales_quote")),
                           quoteType);

    deliveryOriginList = initWithArray(arrayForKey(dictionary, kind == TransactionTypePurchaseInvoice
                                                                   ? QStringLiteral("purchase_deliveries")
                                                                   : QStringLiteral("sales_deliveries")));

    // 22 to 24. Addresses and shipping.
    billingAddress = textForKey(dictionary, QStringLiteral("address"));
    shippingAddress = textForKey(dictionary, QStringLiteral("shipping_address"));
    const QString shippingDateText = textForKey(dictionary, QStringLiteral("shipping_date"));
    shippingDate = shippingDateOf(shippingDateText);
    shippingVia = textForKey(dictionary, QStringLiteral("ship_via"));
    shippingTrackNo = textForKey(dictionary, QStringLiteral("tracking_no"));
    shippingDetail = shippingTextOf(shippingDateText, shippingDate, shippingVia, shippingTrackNo);

    // 25. The rest of the document.
    customerRefNumber = textForKey(dictionary, QStringLiteral("reference_no"));
    currency = textForKey(dictionary, QStringLiteral("currency_code"));
    warehouse = warehouseOf(dictionary);
    tagList = TransactionTag::initWithArray(arrayForKey(dictionary, QStringLiteral("tags")));
    tags = textForKey(dictionary, QStringLiteral("tags_string"));
    message = textForKey(dictionary, QStringLiteral("message"));
    memo = textForKey(dictionary, QStringLiteral("memo"));
    desc = textForKey(dictionary, QStringLiteral("description"));
    const QJsonObject method = objectForKey(dictionary, QStringLiteral("payment_method"));
    paymentMethod = textForKey(method, QStringLiteral("name"));
    paymentMethodID = integerValueForKey(method, QStringLiteral("id"));
    category = textForKey(dictionary, QStringLiteral("account_category"));

    // 26 to 29. Flags and kinds.
    hasDictionary = flagsStep(dictionary);
    discountType = EnumUtil::discountTypeWithID(
        integerValueForKey(objectForKey(dictionary, QStringLiteral("discount_type")), QStringLiteral("id")));
    withholdingType = EnumUtil::withholdingTypeWithString(textForKey(dictionary, QStringLiteral("witholding_type")));
    if (withholdingType == EnumUtil::kNotFound)
        withholdingType = EnumUtil::withholdingTypeWithString(textForKey(withholdingObject, QStringLiteral("type")));
    isEditable = boolValueForKey(dictionary, QStringLiteral("editable"));
    isDeletable = boolValueForKey(dictionary, QStringLiteral("deletable"));
    isShipped = boolValueForKey(dictionary, QStringLiteral("is_shipped"));
    isUseTaxInclusive = boolValueForKey(dictionary, QStringLiteral("use_tax_inclusive"));
    hasCreditMemos = boolValueForKey(dictionary, QStringLiteral("has_credit_memos"));
    creditMemoBalance = doubleValueForKey(dictionary, QStringLiteral("credit_memo_balance"));
    creditMemoBalanceStr = textForKey(dictionary, QStringLiteral("credit_memo_balance_currency_format"));
    isItemTypeExpense = !items.isEmpty() && items.first()->isExpense;

    // 30.
    paymentLinesStep(*this, dictionary);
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
    d.status = EnumUtil::transactionStatusWithString(textForKey(dictionary, QStringLiteral("status")));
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
    const QJsonObject transaction = objectForKey(dictionary, QStringLiteral("transaction"));
    d.ID = integerValueForKey(transaction, QStringLiteral("id"));
    d.transactionNo = textForKey(transaction, QStringLiteral("transaction_no"));
    d.type = integerValueForKey(transaction, QStringLiteral("transaction_type_id"));
    d.typeStr = textForKey(dictionary, QStringLiteral("type"));
    d.status = integerValueForKey(objectForKey(dictionary, QStringLiteral("transaction_status")), QStringLiteral("id"));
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
    return readEach(array, [](const QJsonObject& element) { return initProductTransactionWithDictionary(element); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initAccountTransactionsWithArray(const QJsonValue& array)
{
    return readEach(array, [](const QJsonObject& element) { return initAccountTransactionWithDictionary(element); });
}

QList<std::shared_ptr<TransInvoice>> TransInvoice::initContactTransactionsWithArray(const QJsonValue& array)
{
    return readEach(array, [](const QJsonObject& element) { return initContactTransactionWithDictionary(element); });
}

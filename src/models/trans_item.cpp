/*
 * Turns the JSON lines of a business document into TransItem objects, writes them back as request
 * bodies, and builds the texts and sums shown for a line. Product, account and return lines each
 * have their own reader, and the list readers run one of these over the elements of an array. The
 * readers store numbers next to ready-made texts; the display methods mostly prefer a stored text
 * and compute from the numbers when it is empty. The writers send numbers and IDs, and the caller
 * must pick the writer that fits the line, since none of them checks isExpense.
 */
#include "models/trans_item.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/record_reading.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "utils/amount_format.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QJsonArray>

#include <cstdio>

namespace {

using RecordReading::boolValueForKey;
using RecordReading::doubleValueForKey;
using RecordReading::integerValueForKey;
using RecordReading::Node;
using RecordReading::objectForKey;
using RecordReading::textForKey;

// A member's number written as decimal text: "0" when missing, integers without fraction
// digits, others in the shortest form of at most 16 significant digits.
QString decimalText(const Node& value)
{
    // A JSON number keeps its own text. Anything else goes through real() first, so the text
    // agrees with the double that the caller stores beside it.
    if (value.type() == QJsonValue::Double)
        return value.text();
    return NSDictionaryExt::textReading(QJsonValue(value.real()));
}

// The unit and the tax that every line read from the service carries.
void readUnitAndTax(TransItem& item, const Node& unit, const Node& tax)
{
    // Both pointers are replaced whatever the nodes hold, so code that must tell whether a tax
    // applies has to look at its ID or rate text, not just at the pointer.
    item.unit = Unit::initWithDictionary(unit);
    item.tax = TransTax::initWithDictionary(tax);
}

void readUnitAndTax(TransItem& item, const Node& line)
{
    readUnitAndTax(item, objectForKey(line, QStringLiteral("unit")), objectForKey(line, QStringLiteral("line_tax")));
}

// "debit" when it is positive, else "credit"; the credit text gets a leading "-".
void readDebitOrCredit(TransItem& item, const Node& line)
{
    // A debit of zero or less counts as no debit. With debit 0, credit 500 and credit text "Rp
    // 500", amount becomes 500 and amountStr "-Rp 500": the minus is added to the text only, and
    // the number stays as sent.
    const double debit = doubleValueForKey(line, QStringLiteral("debit"));
    if (debit > 0) {
        item.amount = debit;
        item.amountStr = textForKey(line, QStringLiteral("debit_currency_format"));
    } else {
        item.amount = doubleValueForKey(line, QStringLiteral("credit"));
        item.amountStr = QStringLiteral("-") + textForKey(line, QStringLiteral("credit_currency_format"));
    }
}

// Applies one reader to the elements in array order. Since elements that are not objects are
// dropped, the result can be shorter than the array, and an index in one need not match the other.
template <class Reader>
QList<std::shared_ptr<TransItem>> readEach(const Node& array, Reader reader)
{
    QList<std::shared_ptr<TransItem>> items;
    items.reserve(array.size());
    array.forEach([&](const Node& element) {
        if (element.isObject())
            items.append(reader(element));
    });
    return items;
}

QJsonValue taxIDOrNull(const std::shared_ptr<TransTax>& tax)
{
    // The ID test is needed besides the pointer test because a line read without a tax still
    // carries a TransTax object. The key is then sent with an explicit null instead of being left
    // out.
    return tax && tax->ID > 0 ? QJsonValue(tax->ID) : QJsonValue(QJsonValue::Null);
}

// The body keys shared by the four writers: "id" of a saved line and the description.
QJsonObject bodyBase(const TransItem& item)
{
    QJsonObject body;
    if (item.ID != 0)
        body.insert(QStringLiteral("id"), item.ID);
    // A null description is sent as an empty string, so the key is present in each body.
    body.insert(QStringLiteral("description"), NSStringExt::nullToEmptyWithString(item.desc));
    return body;
}

// The number as printf's "%.0f" writes it (halves round to even: 12.5 gives 12).
QString wholeNumberText(double number)
{
    // The largest finite double takes 309 digits with "%.0f", so 400 characters hold any value
    // with its sign and terminator.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", number);
    return QString::fromLatin1(buffer);
}

// The three forms of a line's summary.
QString summary(const QString& unitName, double discount, const QString& quantity, const QString& price,
                const QString& discountText)
{
    // Without a unit the discount is always shown, even as "Disc 0%"; with a unit it appears only
    // when above zero. The texts go into a single arg() call, so a "%1" inside a unit name is not
    // taken for a placeholder.
    if (unitName.isEmpty())
        return QStringLiteral("%1 x %2 - Disc %3%").arg(quantity, price, discountText);
    if (discount > 0)
        return QStringLiteral("%1 %2 x %3 - Disc %4%").arg(quantity, unitName, price, discountText);
    return QStringLiteral("%1 %2 x %3").arg(quantity, unitName, price);
}

// A product line, and whether it is marked as having a return.
std::shared_ptr<TransItem> readProductLine(const Node& dictionary, bool* hasReturnLine)
{
    // Static, so the table is built on the first call and reused for every later line. It names
    // the same keys that are read below; keep the two in step when adding a field.
    static const RecordReading::KeyTable lineKeys{"id", "description", "quantity", "remaining_quantity", "rate",
                                                  "rate_currency_format", "amount", "amount_currency_format",
                                                  "discount", "unit", "line_tax", "product", "has_return_line"};
    const RecordReading::Members line(lineKeys, dictionary);
    // Callers that don't need the mark pass null.
    if (hasReturnLine)
        *hasReturnLine = line.truth(QStringLiteral("has_return_line"));
    auto item = std::make_shared<TransItem>();
    static const RecordReading::KeyTable productKeys{"id", "name", "track_inventory"};
    const RecordReading::Members product(productKeys, line.object(QStringLiteral("product")));
    // ID identifies the line itself, while itemID identifies the product it refers to; the writers
    // send them under separate keys.
    item->ID = line.integer(QStringLiteral("id"));
    item->itemID = product.integer(QStringLiteral("id"));
    item->itemName = product.text(QStringLiteral("name"));
    item->isTrackInventory = product.truth(QStringLiteral("track_inventory"));
    item->desc = line.text(QStringLiteral("description"));
    const Node quantity = line.value(QStringLiteral("quantity"));
    item->QTY = quantity.real();
    item->QTYString = decimalText(quantity);
    const Node remainingQuantity = line.value(QStringLiteral("remaining_quantity"));
    item->remainingQTY = remainingQuantity.real();
    item->remainingQTYString = decimalText(remainingQuantity);
    item->rate = line.real(QStringLiteral("rate"));
    item->rateStr = line.text(QStringLiteral("rate_currency_format"));
    item->amount = line.real(QStringLiteral("amount"));
    item->amountStr = line.text(QStringLiteral("amount_currency_format"));
    item->discount = line.real(QStringLiteral("discount"));
    // The same key is read twice, as a number for the sums and as text for detail().
    item->discountStr = line.text(QStringLiteral("discount"));
    readUnitAndTax(*item, line.object(QStringLiteral("unit")), line.object(QStringLiteral("line_tax")));
    return item;
}

}  // namespace

std::shared_ptr<TransItem> TransItem::initWithDictionary(const QJsonObject& dictionary)
{
    return readProductLine(Node(dictionary), nullptr);
}

QList<std::shared_ptr<TransItem>> TransItem::initWithArray(const QJsonValue& array)
{
    return readEach(Node(array), [](const Node& line) { return readProductLine(line, nullptr); });
}

QList<std::shared_ptr<TransItem>> TransItem::initWithArray(const QJsonValue& array, bool& anyReturnLine)
{
    return initWithArray(Node(array), anyReturnLine);
}

QList<std::shared_ptr<TransItem>> TransItem::initWithArray(const RecordReading::Node& array, bool& anyReturnLine)
{
    // Reset first, so an empty list reports false whatever the caller's variable held before.
    anyReturnLine = false;
    return readEach(array, [&anyReturnLine](const Node& line) {
        // readProductLine overwrites its flag for each line, so a fresh local is used and merged
        // afterwards. For lines marked true then false, passing anyReturnLine directly would end
        // with false.
        bool hasReturnLine = false;
        auto item = readProductLine(line, &hasReturnLine);
        anyReturnLine = anyReturnLine || hasReturnLine;
        return item;
    });
}

std::shared_ptr<TransItem> TransItem::initWithAccountDictionary(const QJsonObject& dictionary)
{
    return initWithAccountDictionary(Node(dictionary));
}

std::shared_ptr<TransItem> TransItem::initWithAccountDictionary(const RecordReading::Node& dictionary)
{
    auto item = std::make_shared<TransItem>();
    const Node account = objectForKey(dictionary, QStringLiteral("account"));
    const Node expense = objectForKey(dictionary, QStringLiteral("expense"));
    // The expense ID decides the kind of line: 1 or more means that the line pays an expense,
    // anything else that it is booked on an account.
    const qint64 expenseID = integerValueForKey(expense, QStringLiteral("id"));
    item->isExpense = expenseID >= 1;

    item->ID = integerValueForKey(dictionary, QStringLiteral("id"));
    if (item->isExpense) {
        // From here on itemID is an expense ID, which toExpenseDictionary() sends as "expense_id".
        // For an expense numbered 10023 the name reads "Expense #10023".
        item->itemID = expenseID;
        item->itemName = QStringLiteral("%1 #%2").arg(
            EnumUtil::englishDisplayStringForTransactionType(TransactionTypeExpense),
            textForKey(expense, QStringLiteral("transaction_no")));
        item->rate = doubleValueForKey(expense, QStringLiteral("original_amount"));
        item->balanceDue = doubleValueForKey(expense, QStringLiteral("remaining"));
    } else {
        item->itemID = integerValueForKey(account, QStringLiteral("id"));
        item->itemName = textForKey(account, QStringLiteral("name"));
        item->rate = doubleValueForKey(dictionary, QStringLiteral("rate"));
    }
    // The account fields are read for both kinds of line, not only in the account branch.
    item->isTrackInventory = boolValueForKey(account, QStringLiteral("track_inventory"));
    item->accountNumber = textForKey(account, QStringLiteral("number"));
    item->QTY = doubleValueForKey(dictionary, QStringLiteral("quantity"));
    item->discount = doubleValueForKey(dictionary, QStringLiteral("discount"));
    item->discountStr = textForKey(dictionary, QStringLiteral("discount"));
    item->desc = textForKey(dictionary, QStringLiteral("description"));
    readDebitOrCredit(*item, dictionary);
    readUnitAndTax(*item, dictionary);
    return item;
}

QList<std::shared_ptr<TransItem>> TransItem::initWithAccountArray(const QJsonValue& array)
{
    return initWithAccountArray(Node(array));
}

QList<std::shared_ptr<TransItem>> TransItem::initWithAccountArray(const RecordReading::Node& array)
{
    return readEach(array, [](const Node& line) { return initWithAccountDictionary(line); });
}

std::shared_ptr<TransItem> TransItem::initWithReturnLineDictionary(const QJsonObject& dictionary)
{
    return initWithReturnLineDictionary(Node(dictionary));
}

std::shared_ptr<TransItem> TransItem::initWithReturnLineDictionary(const RecordReading::Node& dictionary)
{
    auto item = std::make_shared<TransItem>();
    const Node account = objectForKey(dictionary, QStringLiteral("account"));
    // The line is first read as an account line; the name found here then decides whether the
    // product values replace these.
    item->ID = integerValueForKey(dictionary, QStringLiteral("id"));
    item->itemID = integerValueForKey(account, QStringLiteral("id"));
    item->itemName = textForKey(account, QStringLiteral("name"));
    item->accountNumber = textForKey(account, QStringLiteral("number"));
    item->QTY = double(integerValueForKey(dictionary, QStringLiteral("quantity")));
    item->rate = doubleValueForKey(dictionary, QStringLiteral("rate"));
    item->discount = doubleValueForKey(dictionary, QStringLiteral("discount"));
    item->discountStr = textForKey(dictionary, QStringLiteral("discount"));
    item->desc = textForKey(dictionary, QStringLiteral("description"));
    readDebitOrCredit(*item, dictionary);
    readUnitAndTax(*item, dictionary);

    // A line without an account name returns a product: its values come from the original line.
    if (item->itemName.isEmpty()) {
        // Only the product, quantity, rate, discount and unit name come from the original line.
        // The ID, description, amount, its text and the tax remain those of the return line, as
        // the return has its own.
        const Node original = objectForKey(dictionary, QStringLiteral("transaction_line"));
        const Node product = objectForKey(original, QStringLiteral("product"));
        item->itemID = integerValueForKey(product, QStringLiteral("id"));
        item->itemName = textForKey(product, QStringLiteral("name"));
        item->QTY = double(integerValueForKey(original, QStringLiteral("quantity")));
        item->rate = doubleValueForKey(original, QStringLiteral("rate"));
        item->discount = doubleValueForKey(original, QStringLiteral("discount"));
        item->discountStr = textForKey(original, QStringLiteral("discount"));
        // Here "unit" is read as text, the name itself, and not as an object. A new Unit is made
        // that gets nothing but this name; when the name is empty, the unit read from the return
        // line stays.
        const QString unitName = textForKey(original, QStringLiteral("unit"));
        if (!unitName.isEmpty()) {
            item->unit = std::make_shared<Unit>();
            item->unit->name = unitName;
        }
    }
    return item;
}

QList<std::shared_ptr<TransItem>> TransItem::initWithReturnLineArray(const QJsonValue& array)
{
    return initWithReturnLineArray(Node(array));
}

QList<std::shared_ptr<TransItem>> TransItem::initWithReturnLineArray(const RecordReading::Node& array)
{
    return readEach(array, [](const Node& line) { return initWithReturnLineDictionary(line); });
}

QJsonObject TransItem::toDictionary() const
{
    QJsonObject body = bodyBase(*this);
    // Quantity, rate and discount are sent, but not the amount.
    body.insert(QStringLiteral("product_id"), itemID);
    body.insert(QStringLiteral("quantity"), QTY);
    body.insert(QStringLiteral("rate"), rate);
    body.insert(QStringLiteral("discount"), discount);
    // A line without a unit sends 0, unlike a missing tax, which is sent as null.
    body.insert(QStringLiteral("unit_id"), unit ? unit->ID : qint64(0));
    body.insert(QStringLiteral("line_tax_id"), taxIDOrNull(tax));
    return body;
}

QJsonObject TransItem::toDebitAccountDictionary() const
{
    QJsonObject body = bodyBase(*this);
    body.insert(QStringLiteral("account_id"), itemID);
    body.insert(QStringLiteral("debit"), amount);
    body.insert(QStringLiteral("line_tax_id"), taxIDOrNull(tax));
    return body;
}

QJsonObject TransItem::toCreditAccountDictionary() const
{
    QJsonObject body = bodyBase(*this);
    body.insert(QStringLiteral("account_id"), itemID);
    // The amount goes out as stored; the key alone tells credit from debit.
    body.insert(QStringLiteral("credit"), amount);
    body.insert(QStringLiteral("line_tax_id"), taxIDOrNull(tax));
    return body;
}

QJsonObject TransItem::toExpenseDictionary() const
{
    QJsonObject body = bodyBase(*this);
    // itemID must hold an expense ID here, as initWithAccountDictionary() sets it for a line with
    // isExpense. No tax key is written.
    body.insert(QStringLiteral("expense_id"), itemID);
    body.insert(QStringLiteral("debit"), amount);
    return body;
}

QString TransItem::detail() const
{
    // A stored text wins over its number, so changing rate or discount alone does not change this
    // summary; the matching text has to be cleared or updated too. Without a stored text, a
    // discount of 12.5 is shown as "12".
    const QString price = !rateStr.isEmpty() ? rateStr : NSStringExt::formattedWithCurrencyWithNumber(rate);
    const QString discountText = !discountStr.isEmpty() ? discountStr : wholeNumberText(discount);
    const QString quantity = NSStringExt::formattedWithoutCurrencyWithNumber(QTY, 2);
    return summary(unit ? unit->name : QString(), discount, quantity, price, discountText);
}

QString TransItem::detailShort(bool showCurrency, const QString& currency) const
{
    // The price is always formatted from rate, never taken from rateStr, so this form follows
    // later changes of the number. The currency parameter matters only when showCurrency is true.
    const QString price = showCurrency
                              ? QStringLiteral("%1 %2").arg(currency, NSStringExt::formatDoubleToString(rate, 2))
                              : NSStringExt::formattedWithCurrencyWithNumber(rate);
    const QString discountText = NSStringExt::formattedWithoutCurrencyWithNumber(discount, 2);
    const QString quantity = NSStringExt::formattedWithoutCurrencyWithNumber(QTY, 2);
    return summary(unit ? unit->name : QString(), discount, quantity, price, discountText);
}

QString TransItem::displayTax() const
{
    // A tax object without a rate text counts as no tax, which covers lines that were read without
    // one.
    if (!tax || tax->rateStr.isEmpty())
        return QStringLiteral("");
    return QStringLiteral("Taxable %1 %2%").arg(tax->name, tax->rateStr);
}

QString TransItem::formattedSubtotal() const
{
    if (!amountStr.isEmpty())
        return amountStr;
    // The discount is a percentage: 2 pieces at 10000 with 5 percent off give 2 * (10000 * 0.95) =
    // 19000.
    return NSStringExt::formattedWithCurrencyWithNumber(QTY * (rate * (1 - discount / 100)));
}

QString TransItem::formattedAmount() const
{
    // Ignores amountStr, so a credit line appears here without the minus that its stored text has.
    return NSStringExt::formattedWithCurrencyWithNumber(amount);
}

double TransItem::subtotalWithoutDiscount() const
{
    return QTY * rate;
}

double TransItem::discountAmount() const
{
    // For 2 pieces at 10000 and 5 percent this is 20000 * 5 / 100 = 1000, which subtotal() takes
    // off to reach 19000.
    return subtotalWithoutDiscount() * discount / 100;
}

double TransItem::subtotal() const
{
    return subtotalWithoutDiscount() - discountAmount();
}

std::shared_ptr<TransItem> TransItem::copy() const
{
    // Copies every member, but the shared pointers still point at the source's objects until they
    // are replaced below.
    auto item = std::make_shared<TransItem>(*this);
    item->itemCode = QString();
    item->remainingQTYString = QString();
    // With this text empty, formattedSubtotal() of the copy computes from its own numbers, so it
    // follows edits to quantity, rate or discount. rateStr and discountStr are kept, and detail()
    // goes on showing them.
    item->amountStr = QString();
    // Separate objects keep a change to the copy's unit, tax or person from reaching the source
    // line; a null pointer stays null.
    item->unit = unit ? std::make_shared<Unit>(*unit) : nullptr;
    item->tax = tax ? tax->copy() : nullptr;
    item->person = person ? person->copy() : nullptr;
    return item;
}

#include "book_rules.h"

#include "books.h"

#include <QHash>
#include <QJsonArray>
#include <QList>

#include <cmath>

namespace book_rules {

namespace {

// Amounts are compared to the cent.
constexpr double kCent = 0.005;

qint64 typeOf(const QJsonObject& document)
{
    return document.value("_type").toInteger();
}

bool isDraft(const QJsonObject& document)
{
    return document.value("_needs_approval").toBool() && !document.value("_approved").toBool();
}

bool isInvoice(qint64 type)
{
    return type == books::kSalesInvoice || type == books::kPurchaseInvoice;
}

// A payment of the sales side (from a customer); the others are the purchase side's.
bool isSalesPayment(qint64 type)
{
    return type == books::kReceivePayment || type == books::kSalesOrderPayment;
}

bool isSalesDocument(qint64 type)
{
    return type == books::kSalesInvoice || type == books::kSalesOrder;
}

// An identifier of a body, sent as a number or as its decimal text.
qint64 idOf(const QJsonValue& value)
{
    return value.isString() ? value.toString().toLongLong() : value.toInteger();
}

QString money(double amount)
{
    return books::rupiah(amount);
}

QString quantityText(double quantity)
{
    return QString::number(quantity, 'g', 16);
}

// The refusals of a body, each added once, in the order found.
class Problems {
public:
    void add(const QString& problem)
    {
        if (!list_.contains(problem))
            list_ << problem;
    }

    // A number that is no amount the books keep. Anything but a number is read as 0 elsewhere.
    void amount(const QString& what, const QJsonValue& value)
    {
        if (!value.isDouble())
            return;
        const double amount = value.toDouble();
        if (!std::isfinite(amount) || std::fabs(amount) > kLargestAmount)
            add(QString("%1 is too large (at most %2)").arg(what, money(kLargestAmount)));
    }

    void notNegative(const QString& what, const QJsonValue& value)
    {
        amount(what, value);
        if (value.toDouble() < 0)
            add(QString("%1 must be greater than or equal to 0").arg(what));
    }

    void percentage(const QString& what, const QJsonValue& value)
    {
        notNegative(what, value);
        if (value.toDouble() > 100)
            add(QString("%1 must be at most 100%").arg(what));
    }

    // An id that names nothing in the collection; 0 (or none) names nothing and asks for nothing.
    void known(const DemoStore& store, const QString& collection, qint64 id, const QString& what)
    {
        if (id != 0 && !store.find(collection, id))
            add(QString("%1 does not exist").arg(what));
    }

    void text(const QString& what, const QJsonValue& value)
    {
        if (value.toString().size() > kLongestText)
            add(QString("%1 is too long (at most %2 characters)").arg(what).arg(kLongestText));
    }

    // A date sent as text that is no date; the date of the answer when it is one.
    QDate date(const QString& what, const QJsonValue& value)
    {
        const QString text = value.toString();
        if (text.isEmpty())
            return QDate();
        const QDate date = serviceDate(text);
        if (!date.isValid())
            add(QString("%1 is not a valid date").arg(what));
        return date;
    }

    QStringList list() const { return list_; }

private:
    QStringList list_;
};

QList<QJsonObject> documentsOf(const DemoStore& store)
{
    QList<QJsonObject> documents;
    for (const QJsonValue& value : store.all("documents"))
        documents.append(value.toObject());
    return documents;
}

// What the stored payments (but `exceptPayment`, and drafts, which pay nothing) paid on a document.
double paidOn(const QList<QJsonObject>& documents, qint64 id, qint64 exceptPayment)
{
    double paid = 0;
    for (const QJsonObject& document : documents) {
        if (!books::isPayment(typeOf(document)) || isDraft(document) || document.value("id").toInteger() == exceptPayment)
            continue;
        for (const QJsonValue& record : document.value("records").toArray()) {
            if (record["transaction_id"].toInteger() == id)
                paid += record["amount"].toDouble();
        }
    }
    return paid;
}

// What a document is due in all: its total less its withholding and deposit; nothing for an
// expense paid at once, which its account paid when it was recorded.
double dueOf(const QJsonObject& document)
{
    if (typeOf(document) == books::kExpense && !document.value("is_payable").toBool())
        return 0;
    return document.value("original_amount").toDouble() - document.value("witholding_amount").toDouble() -
           document.value("deposit").toDouble();
}

void checkProductLine(const DemoStore& store, const QJsonObject& line, Problems& problems)
{
    problems.amount("Quantity", line.value("quantity"));
    problems.amount("Rate", line.value("rate"));
    const QJsonValue discount = line.value("discount");
    problems.amount("Line discount", discount);
    if (discount.toDouble() < 0 || discount.toDouble() > 100)
        problems.add("Line discount must be between 0 and 100%");
    problems.known(store, "taxes", idOf(line.value("line_tax_id")), "Tax");
    problems.text("Description", line.value("description"));
}

void checkAccountLine(const DemoStore& store, const QJsonObject& line, Problems& problems)
{
    problems.amount("Amount", line.value("debit"));
    problems.amount("Amount", line.value("credit"));
    // A withdrawal that pays bills has a line of each expense it pays, on no account.
    if (!line.contains("expense_id") && !store.find("accounts", idOf(line.value("account_id"))))
        problems.add("Account does not exist");
    problems.known(store, "taxes", idOf(line.value("line_tax_id")), "Tax");
    problems.text("Description", line.value("description"));
}

void checkRecord(const DemoStore& store, qint64 type, const QJsonObject& record, Problems& problems)
{
    problems.amount("Amount", record.value("amount"));
    problems.text("Description", record.value("description"));
    const auto paid = store.find("documents", record.value("transaction_id").toInteger());
    if (!paid || !books::isPayable(typeOf(*paid)))
        return;
    const QString number = paid->value("transaction_no").toString();
    if (isSalesPayment(type) && !isSalesDocument(typeOf(*paid)))
        problems.add(QString("%1 is a purchase and cannot be paid by a customer payment").arg(number));
    else if (!isSalesPayment(type) && isSalesDocument(typeOf(*paid)))
        problems.add(QString("%1 is a sale and cannot be paid by a payment to a vendor").arg(number));
}

}  // namespace

bool isVisibleName(const QString& name)
{
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                          category == QChar::Mark_Enclosing;
        if (QChar::isPrint(c) && !QChar::isSpace(c) && !mark)
            return true;
    }
    return false;
}

QDate serviceDate(const QString& text)
{
    return QDate::fromString(text, "dd/MM/yyyy");
}

QStringList bodyRefusals(const DemoStore& store, qint64 type, const QJsonObject& body,
                         const std::optional<QJsonObject>& existing)
{
    Problems problems;
    for (const QJsonValue& line : body.value("transaction_lines_attributes").toArray())
        checkProductLine(store, line.toObject(), problems);
    const QJsonArray accountLines = body.value("transaction_account_lines_attributes").toArray();
    double accountLinesAmount = 0;
    for (const QJsonValue& line : accountLines) {
        checkAccountLine(store, line.toObject(), problems);
        accountLinesAmount += std::fabs(line["debit"].toDouble()) + std::fabs(line["credit"].toDouble());
    }
    if (books::isPayment(type)) {
        for (const QJsonValue& record : body.value("records_attributes").toArray())
            checkRecord(store, type, record.toObject(), problems);
    }
    if ((type == books::kBankDeposit || type == books::kBankWithdrawal) && !accountLines.isEmpty() &&
        accountLinesAmount <= 0)
        problems.add("Amount must be greater than 0");
    if (type == books::kBankTransfer) {
        problems.amount("Transfer amount", body.value("transfer_amount"));
        const qint64 from = idOf(body.value("refund_from_id"));
        if (from != 0 && from == idOf(body.value("deposit_to_id")))
            problems.add("A transfer must be between two different accounts");
    }

    problems.notNegative("Shipping", body.value("shipping_price"));
    if (body.value("discount_type_name").toString().compare("percent", Qt::CaseInsensitive) == 0)
        problems.percentage("Discount", body.value("discount_unit"));
    else
        problems.notNegative("Discount", body.value("discount_unit"));
    problems.notNegative("Deposit", body.value("deposit"));
    if (body.value("witholding_type").toString() == "percent")
        problems.percentage("Withholding", body.value("witholding_value"));
    else
        problems.notNegative("Withholding", body.value("witholding_value"));

    problems.known(store, "accounts", idOf(body.value("deposit_to_id")), "Account");
    problems.known(store, "accounts", idOf(body.value("refund_from_id")), "Account");
    problems.known(store, "accounts", idOf(body.value("witholding_account_id")), "Withholding account");
    problems.known(store, "warehouses", idOf(body.value("warehouse_id")), "Warehouse");
    problems.known(store, "terms", idOf(body.value("term_id")), "Term");
    for (const QJsonValue& tag : body.value("tag_ids").toArray())
        problems.known(store, "tags", idOf(tag), "Tag");

    const QDate date = problems.date("Transaction date", body.value("transaction_date"));
    const QDate due = problems.date("Due date", body.value("due_date"));
    problems.date("Expiry date", body.value("expiry_date"));
    problems.date("Shipping date", body.value("shipping_date"));
    const bool hasDueDate = isInvoice(type) || books::isOrder(type) ||
                            (type == books::kExpense && body.value("expense_payable").toBool());
    if (hasDueDate && date.isValid() && due.isValid() && due < date)
        problems.add("Due date cannot be before the transaction date");

    const QString number = body.value("transaction_no").toString();
    problems.text("Number", number);
    if (!number.isEmpty()) {
        const qint64 self = existing ? existing->value("id").toInteger() : 0;
        for (const QJsonValue& other : store.all("documents")) {
            if (other["_type"].toInteger() == type && other["transaction_no"].toString() == number &&
                other["id"].toInteger() != self) {
                problems.add(QString("Number %1 has already been taken").arg(number));
                break;
            }
        }
    }
    for (const auto& [key, what] : {std::pair{"memo", "Memo"}, {"message", "Message"}, {"address", "Address"},
                                    {"shipping_address", "Shipping address"}, {"reference_no", "Reference number"},
                                    {"email", "Email"}})
        problems.text(what, body.value(key));
    return problems.list();
}

QStringList documentRefusals(const DemoStore& store, const QJsonObject& document,
                             const std::optional<QJsonObject>& existing)
{
    Problems problems;
    const qint64 type = typeOf(document);
    const qint64 id = existing ? existing->value("id").toInteger() : 0;
    const double total = document.value("original_amount").toDouble();
    if (!std::isfinite(total) || std::fabs(total) > kLargestAmount ||
        std::fabs(document.value("subtotal").toDouble()) > kLargestAmount)
        problems.add(QString("Total is too large (at most %1)").arg(money(kLargestAmount)));
    const double subtotal = document.value("subtotal").toDouble();
    if (document.value("discount_price").toDouble() > subtotal + kCent)
        problems.add(QString("Discount cannot be more than the subtotal (%1)").arg(money(subtotal)));
    if (document.value("deposit").toDouble() > total + kCent)
        problems.add(QString("Deposit cannot be more than the total (%1)").arg(money(total)));
    if (!books::isPayment(type) && document.value("witholding_amount").toDouble() > total + kCent)
        problems.add(QString("Withholding cannot be more than the total (%1)").arg(money(total)));
    if (!problems.list().isEmpty())
        return problems.list();

    // The company's documents, read only by the rules that need them.
    std::optional<QList<QJsonObject>> stored;
    const auto documents = [&]() -> const QList<QJsonObject>& {
        if (!stored)
            stored = documentsOf(store);
        return *stored;
    };
    if (books::isPayment(type) && !isDraft(document)) {
        // What this payment pays on each document, a document named twice counted once.
        QList<qint64> order;
        QHash<qint64, double> paying;
        for (const QJsonValue& record : document.value("records").toArray()) {
            const qint64 paid = record["transaction_id"].toInteger();
            if (!paying.contains(paid))
                order << paid;
            paying[paid] += record["amount"].toDouble();
        }
        for (const qint64 paid : order) {
            const auto target = store.find("documents", paid);
            if (!target)
                continue;
            const double left = std::max(0.0, dueOf(*target) - paidOn(documents(), paid, id));
            if (paying.value(paid) > left + kCent)
                problems.add(QString("A payment of %1 is more than the %2 left to pay on %3")
                                 .arg(money(paying.value(paid)), money(left), target->value("transaction_no").toString()));
        }
    }
    if (existing && books::isPayable(type)) {
        const double paid = paidOn(documents(), id, 0);
        if (paid > 0 && dueOf(document) < paid - kCent)
            problems.add(QString("The balance due cannot be less than what has been paid (%1)").arg(money(paid)));
    }
    const qint64 orderID = document.value("_order_id").toInteger();
    // An invoice is made from an order as far as is left of it; an edit of it later may change
    // its lines as any invoice's.
    if (!existing && isInvoice(type) && orderID > 0 && !isDraft(document)) {
        const auto order = store.find("documents", orderID);
        QHash<qint64, double> left;
        QHash<qint64, QString> names;
        for (const QJsonValue& line : order ? order->value("transaction_lines_attributes").toArray() : QJsonArray()) {
            const qint64 product = line["product"]["id"].toInteger();
            left[product] += line["quantity"].toDouble();
            names.insert(product, line["product"]["name"].toString());
        }
        for (const QJsonObject& other : documents()) {
            if (!isInvoice(typeOf(other)) || other.value("_order_id").toInteger() != orderID || isDraft(other) ||
                other.value("id").toInteger() == id)
                continue;
            for (const QJsonValue& line : other.value("transaction_lines_attributes").toArray())
                left[line["product"]["id"].toInteger()] -= line["quantity"].toDouble();
        }
        QHash<qint64, double> invoicing;
        for (const QJsonValue& line : document.value("transaction_lines_attributes").toArray())
            invoicing[line["product"]["id"].toInteger()] += line["quantity"].toDouble();
        for (auto it = invoicing.begin(); it != invoicing.end(); ++it) {
            if (!left.contains(it.key()))
                continue;  // a line the order does not have
            const double remaining = std::max(0.0, left.value(it.key()));
            if (it.value() > remaining + 1e-9)
                problems.add(QString("%1 has only %2 of %3 left to invoice")
                                 .arg(order->value("transaction_no").toString(), quantityText(remaining),
                                      names.value(it.key())));
        }
    }
    return problems.list();
}

std::optional<QString> documentDeleteRefusal(const DemoStore& store, const QJsonObject& document)
{
    const qint64 id = document.value("id").toInteger();
    // What points at the document, by the kind of the documents that do, the first kind named first.
    const QList<std::pair<QList<qint64>, const char*>> kinds{
        {{books::kReceivePayment, books::kPurchasePayment, books::kSalesOrderPayment, books::kPurchaseOrderPayment},
         "payments"},
        {{books::kSalesInvoice, books::kPurchaseInvoice}, "invoices"},
        {{books::kSalesOrder, books::kPurchaseOrder}, "orders"},
        {{21, 22}, "deliveries"},
        {{12, 18}, "returns"},
    };
    QList<qint64> pointing;
    for (const QJsonValue& value : store.all("documents")) {
        const QJsonObject other = value.toObject();
        if (other.value("id").toInteger() == id)
            continue;
        bool points = other.value("_order_id").toInteger() == id || other.value("_quote_id").toInteger() == id ||
                      other.value("_links").toArray().contains(QJsonValue(id));
        for (const QJsonValue& record : other.value("records").toArray())
            points = points || record["transaction_id"].toInteger() == id;
        if (points)
            pointing << typeOf(other);
    }
    if (pointing.isEmpty())
        return std::nullopt;
    for (const auto& [types, name] : kinds) {
        for (const qint64 type : types) {
            if (pointing.contains(type))
                return QString("Transaction has %1 and cannot be deleted").arg(name);
        }
    }
    return QString("Transaction has documents made from it and cannot be deleted");
}

std::optional<QString> personDeleteRefusal(const DemoStore& store, qint64 personID)
{
    const auto person = store.find("persons", personID);
    bool used = person && person->value("has_transactions").toBool();
    for (const QJsonValue& document : store.all("documents"))
        used = used || document["_person_id"].toInteger() == personID || document["person"]["id"].toInteger() == personID;
    if (!used)
        return std::nullopt;
    return QString("Contact has transactions and cannot be deleted");
}

std::optional<QString> productDeleteRefusal(const DemoStore& store, qint64 productID)
{
    const auto product = store.find("products", productID);
    bool used = product && (product->value("has_sales").toBool() || product->value("has_purchase").toBool());
    for (const QJsonValue& document : store.all("documents")) {
        for (const QJsonValue& line : document["transaction_lines_attributes"].toArray())
            used = used || line["product"]["id"].toInteger() == productID;
    }
    if (!used)
        return std::nullopt;
    return QString("Product has transactions and cannot be deleted");
}

QList<QJsonObject> documentsWithoutAttachment(const DemoStore& store, qint64 attachmentID)
{
    QList<QJsonObject> changed;
    for (const QJsonValue& value : store.all("documents")) {
        QJsonObject document = value.toObject();
        QJsonArray kept;
        for (const QJsonValue& attachment : document["attachments"].toArray()) {
            if (attachment["id"].toInteger() != attachmentID)
                kept.append(attachment);
        }
        if (kept.size() == document["attachments"].toArray().size())
            continue;
        document.insert("attachments", kept);
        changed.append(document);
    }
    return changed;
}

}  // namespace book_rules

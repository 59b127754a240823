/*
 * Judges writes to the demo books and answers with the texts of the refusals; an empty list or
 * empty optional lets the write through. A document is judged twice: bodyRefusals reads the body
 * as sent, packed in a Write with the stored document it edits, and documentRefusals reads the
 * finished document, packed in a Stored, once its figures are worked out. Ids are read as numbers,
 * so a body has to pass through idsRead or its siblings beforehand. Contacts and products run
 * their own lists of rules over a RecordWrite, while deletes, tags, attachments, company settings
 * and sign-ups have single functions. The store is only read here; the document index narrows
 * which documents a rule has to look at.
 */
#include "book_rules.h"

#include "document_index.h"

#include "books.h"
#include "catalogue_seed.h"
#include "journal.h"

#include <QHash>
#include <QSet>
#include <QJsonArray>
#include <QList>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <tuple>

namespace book_rules {

namespace {

// Amounts are compared to the cent.
constexpr double kCent = 0.005;

qint64 typeOf(const QJsonObject& document)
{
    return document.value("_type").toInteger();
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

// The documents of a customer and those of a vendor; the others (expenses) may be anyone's.
bool isSaleSide(qint64 type)
{
    return isSalesDocument(type) || isSalesPayment(type) || type == books::kSalesReturn || type == books::kSalesQuote ||
           type == books::kSalesDelivery;
}

// Not the negation of isSaleSide: an expense, for one, is in neither set, so contactRefusals takes
// a contact of either kind for it and hasProductLines asks no goods lines of it.
bool isPurchaseSide(qint64 type)
{
    return type == books::kPurchaseInvoice || type == books::kPurchaseOrder || type == books::kPurchasePayment ||
           type == books::kPurchaseOrderPayment || type == books::kPurchaseReturn || type == books::kPurchaseQuote ||
           type == books::kPurchaseDelivery;
}

// The documents of goods: a customer's or a vendor's but their payments.
bool hasProductLines(qint64 type)
{
    return (isSaleSide(type) || isPurchaseSide(type)) && !books::isPayment(type);
}

// An identifier of a body as idsRead left it; 0 for none, and for a value that is no id.
qint64 idOf(const QJsonValue& value)
{
    return value.toInteger();
}

// The ids a document body names, each with the name its refusal gives it: its own members, its
// lists of ids, and those of each of its lines and records.
struct IdMember {
    const char* key;
    const char* what;
    // The app sends -1 here for none (an attachment list begins with it).
    bool minusOneIsNone = false;
};
// idsRead turns these members into numbers and figureRefusals checks their form from the same
// table, so an id added here gets both. That the id names something stored is asked elsewhere, by
// contactRefusals, accountRefusals and originRefusals, and needs a line of its own there.
constexpr IdMember kBodyIds[] = {{"person_id", "Person"},
                                 {"deposit_to_id", "Account"},
                                 {"refund_from_id", "Account"},
                                 {"witholding_account_id", "Withholding account"},
                                 {"warehouse_id", "Warehouse"},
                                 {"term_id", "Term"},
                                 {"payment_method_id", "Payment method"},
                                 {"selected_po_id", "Order"},
                                 {"selected_pq_id", "Quote"}};
// The third value lets -1 pass for attachments alone; a -1 among the tags is refused as no valid
// id.
constexpr IdMember kBodyIdLists[] = {{"tag_ids", "Tag"}, {"included_attachment_ids", "Attachment", true}};
// An array of objects in a body. Its ids share one refusal text, so a line with a malformed
// product and a malformed tax gives a single problem.
struct PartIds {
    const char* key;   // the body's array of parts
    const char* what;  // the name a refusal gives any of their ids
    // An initializer_list does not own its elements. Those of kPartIds live as long as that table
    // because they are written in its own initialiser; a PartIds filled from a list made elsewhere
    // could be left pointing at nothing.
    std::initializer_list<const char*> ids;
};
// The ids of a contact's and of a product's body, where the app sends -1 (and 0) for none.
constexpr IdMember kPersonIds[] = {{"default_ar_account_id", "Account receivable", true},
                                   {"default_ap_account_id", "Account payable", true},
                                   {"term_id", "Term", true}};
constexpr IdMember kProductIds[] = {{"unit_id", "Unit", true},
                                    {"sell_tax_id", "Sell tax", true},
                                    {"buy_tax_id", "Buy tax", true},
                                    {"sell_account_id", "Sell account", true},
                                    {"buy_account_id", "Buy account", true},
                                    {"inventory_asset_account_id", "Inventory account", true}};
// Both are lists of plain ids, not of objects. Only the categories may hold -1 for none; a bundle
// item of -1 is refused.
constexpr IdMember kProductIdLists[] = {{"product_category_ids", "Product category", true},
                                        {"product_bundles_attributes", "Bundle item"}};
// The ids of a company profile update: what its settings link to (the app sends null for none).
constexpr IdMember kCompanyIds[] = {{"company_currency_id", "Currency", true},
                                    {"preferred_invoice_term_id", "Invoice term", true},
                                    {"preferred_purchase_term_id", "Purchase term", true},
                                    {"sale_shipping_account_id", "Sales shipping account", true},
                                    {"purchase_shipping_account_id", "Purchase shipping account", true}};
// Read by idsRead to convert the ids and by figureRefusals to check them. The name given to each
// part has to fit all of its ids, since a refusal does not say which of them was wrong.
const PartIds kPartIds[] = {
    {"transaction_lines_attributes", "A line's product, unit or tax", {"product_id", "unit_id", "line_tax_id"}},
    {"transaction_account_lines_attributes", "A line's account, expense or tax", {"account_id", "expense_id", "line_tax_id"}},
    {"records_attributes", "Transaction", {"transaction_id"}},
};

// One id as a body sent it, read (see idsRead).
QJsonValue readId(const QJsonValue& value)
{
    if (!value.isString())
        return value;
    const QString text = value.toString().trimmed();
    // Blank text becomes null, which the rules take as naming nothing, and not a malformed id.
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Null);
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // Text that is no whole number stays text so that Problems::id can refuse it: "12" becomes 12,
    // while "12a" is kept as sent. Turned into 0 it would pass for no id at all.
    return ok ? QJsonValue(id) : value;
}

// The body with each of its id `members` and each id of its id `lists` read.
QJsonObject withIdsRead(QJsonObject read, std::span<const IdMember> members, std::span<const IdMember> lists)
{
    for (const IdMember& member : members) {
        // A member the body leaves out stays out. Rules further on tell an absent member from an
        // empty one, as productRecordRefusals does for unit_id, so inserting a null here would
        // change their answer.
        if (read.contains(member.key))
            read.insert(member.key, readId(read.value(member.key)));
    }
    for (const IdMember& list : lists) {
        // A member that is not an array is left as it was sent; the rules that loop over it then
        // see an empty list.
        if (!read.value(list.key).isArray())
            continue;
        QJsonArray ids;
        for (const QJsonValue& id : read.value(list.key).toArray())
            ids.append(readId(id));
        read.insert(list.key, ids);
    }
    return read;
}

QString money(double amount)
{
    return books::rupiah(amount);
}

QString quantityText(double quantity)
{
    return QString::number(quantity, 'g', 16);
}

// An absent or unreadable date gives an invalid QDate, so callers test isValid before they
// compare.
QDate dateOf(const QJsonObject& document)
{
    return serviceDate(document.value("transaction_date").toString());
}

// The date a body gives its document: an edit's own date when it names none, a create's today.
QDate dateOfBody(const Write& write)
{
    const QString text = write.body.value("transaction_date").toString();
    // Only an empty text falls back to the stored date or to today. A text that is no date comes
    // back invalid, which makes the date comparisons of the callers stand aside while dateRefusals
    // reports the text itself.
    if (!text.isEmpty())
        return serviceDate(text);
    return write.existing ? dateOf(*write.existing) : QDate::currentDate();
}

// The refusals of a rule, each added once, in the order found.
class Problems {
public:
    void add(const QString& problem)
    {
        if (!list_.contains(problem))
            list_ << problem;
    }
    void addIf(const std::optional<QString>& problem)
    {
        if (problem)
            add(*problem);
    }

    // An amount the books keep: a number (or nothing) within kLargestAmount.
    void amount(const QString& what, const QJsonValue& value)
    {
        if (value.isNull() || value.isUndefined())
            return;
        if (!value.isDouble()) {
            add(QString("%1 is not a number").arg(what));
            return;
        }
        const double amount = value.toDouble();
        // The test for a finite number is needed beside the limit: NaN compares false with
        // everything, so the limit alone would let it through. The absolute value holds negative
        // amounts to the same bound.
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
        // Both ends are allowed: 0 and 100 pass, 100.5 is refused here and -1 by notNegative.
        if (value.toDouble() > 100)
            add(QString("%1 must be at most 100%").arg(what));
    }

    // An id as idsRead left it: a whole number from 0 to the largest an id can be (nothing or
    // null names nothing; 0 names none, and -1 too where `minusOneIsNone`). A number below 0,
    // above 2^63 or with a fraction names nothing the books could keep, so it is no id.
    void id(const QString& what, const QJsonValue& value, bool minusOneIsNone = false)
    {
        if (value.isNull() || value.isUndefined())
            return;
        // The default of -2 marks what is no whole number in range, and it has to differ from -1,
        // which some members allow. So 7 stays 7, while 7.5 and "abc" become -2 and are refused
        // whether or not -1 means none.
        const qint64 id = value.isDouble() ? value.toInteger(-2) : -2;
        if (id < 0 && !(minusOneIsNone && id == -1))
            add(QString("%1 is not a valid id").arg(what));
    }

    // Each of the id `members` and each id of the id `lists` of a body, each list naming a record
    // once.
    void ids(const QJsonObject& body, std::span<const IdMember> members, std::span<const IdMember> lists = {})
    {
        for (const IdMember& member : members)
            id(member.what, body.value(member.key), member.minusOneIsNone);
        for (const IdMember& list : lists) {
            QSet<qint64> named;
            for (const QJsonValue& each : body.value(list.key).toArray()) {
                id(list.what, each, list.minusOneIsNone);
                // Only real ids can be duplicates: [-1, 5, 5] gives one refusal, for the 5, and a
                // repeated 0 or -1 gives none. The local id hides the method id from here to the
                // end of the loop body, which is why the check of the form comes before it.
                const qint64 id = each.toInteger(0);
                if (id > 0 && named.contains(id))
                    add(QString("%1 is named more than once").arg(list.what));
                named.insert(id);
            }
        }
    }

    // An id that names nothing in the collection; 0 (or none) names nothing and asks for nothing.
    void known(const DemoStore& store, const QString& collection, qint64 id, const QString& what)
    {
        // A negative id is passed over here, because its form is the business of the id check;
        // reporting it twice would tell the sender that a malformed id is a missing record.
        if (id > 0 && !store.find(collection, id))
            add(QString("%1 does not exist").arg(what));
    }

    void text(const QString& what, const QJsonValue& value) { addIf(lengthRefusal(what, value, kLongestText)); }

    // A date sent as text that is no date; the date of the answer when it is one.
    QDate date(const QString& what, const QJsonValue& value)
    {
        const QString text = value.toString();
        // A date that is absent, empty or not text is no problem by itself. The caller gets an
        // invalid QDate and has to test it before comparing.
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

// A body without the member, or with something else than an array in it, gives an empty array, so
// the loops of the rules do nothing. Whether lines are required is asked separately, by kind of
// document, at the end of lineRefusals. The two readers below work the same way.
QJsonArray productLinesOf(const QJsonObject& body)
{
    return body.value("transaction_lines_attributes").toArray();
}

QJsonArray accountLinesOf(const QJsonObject& body)
{
    return body.value("transaction_account_lines_attributes").toArray();
}

QJsonArray recordsOf(const QJsonObject& body)
{
    return body.value("records_attributes").toArray();
}

// The account a bank document moves its money into (a deposit) or out of (a withdrawal).
qint64 bankAccountOf(const Write& write)
{
    if (write.type == books::kBankDeposit)
        return idOf(write.body.value("deposit_to_id"));
    if (write.type == books::kBankWithdrawal)
        return idOf(write.body.value("refund_from_id"));
    // 0 says that the document has no such account; lineRefusals compares its lines with the
    // account only when it is above 0.
    return 0;
}

// An account a body names where it posts, when it holds sub-accounts (`parents`): its reason.
std::optional<QString> subAccountsRefusal(const DemoStore& store, const QSet<qint64>& parents, qint64 account)
{
    // Ids of 0 and -1 name no account and pass. Callers gather the parents once and test each of
    // their accounts against that set, so the balances are not read again for each line.
    if (account <= 0 || !parents.contains(account))
        return std::nullopt;
    const auto record = store.find("accounts", account);
    const QString name = record ? record->value("name").toString() : QString();
    return QString("%1 has sub-accounts and takes no postings of its own").arg(name.isEmpty() ? QString("Account") : name);
}

}  // namespace

// One pass over the balance records: an account counts as a parent as soon as one record names it
// in parent_id, and a parent_id of 0 or none is skipped. The result holds ids only and is a
// snapshot of the store at the time of the call.
QSet<qint64> accountsWithSubAccounts(const DemoStore& store)
{
    QSet<qint64> parents;
    for (const QJsonValue& extra : store.all("account_balances")) {
        if (const qint64 parent = extra["parent_id"].toInteger(); parent > 0)
            parents.insert(parent);
    }
    return parents;
}

// Takes the JSON value true and the exact text "true". Everything else is false, including the
// number 1 and the text "True", so a switch sent in another form reads as off.
bool truthOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString() == QLatin1String("true");
    return value.toBool();
}

// Returns a converted copy and leaves the caller's body alone. It has to run before the rules:
// idOf gives 0 for text, so an unread "12" would look to the rules that search the store like no
// id at all.
QJsonObject idsRead(const QJsonObject& body)
{
    QJsonObject read = withIdsRead(body, kBodyIds, kBodyIdLists);
    for (const PartIds& part : kPartIds) {
        if (!read.value(part.key).isArray())
            continue;
        QJsonArray parts;
        for (const QJsonValue& value : read.value(part.key).toArray()) {
            // An element that is no object reads here as an empty object, so it is told apart by
            // isObject and put back unchanged. The array keeps its length and its order.
            QJsonObject each = value.toObject();
            for (const char* key : part.ids) {
                if (value.isObject() && each.contains(key))
                    each.insert(key, readId(each.value(key)));
            }
            parts.append(value.isObject() ? QJsonValue(each) : value);
        }
        read.insert(part.key, parts);
    }
    return read;
}

QJsonObject personIdsRead(const QJsonObject& body)
{
    return withIdsRead(body, kPersonIds, {});
}

QJsonObject productIdsRead(const QJsonObject& body)
{
    return withIdsRead(body, kProductIds, kProductIdLists);
}

QJsonObject companyIdsRead(const QJsonObject& update)
{
    return withIdsRead(update, kCompanyIds, {});
}

// True as soon as one code point would show. Spaces, control and format characters and marks
// without a letter do not count, so a name made of zero-width characters is blank, though trimming
// may leave it non-empty. In a letter followed by a combining accent the letter is what counts.
bool isVisibleName(const QString& name)
{
    // Read as whole code points: in UTF-16 a character beyond the basic plane is two surrogates,
    // neither of which could be judged by itself.
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                          category == QChar::Mark_Enclosing;
        // The Hangul fillers are letters that show nothing.
        const bool filler = c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
        if (QChar::isPrint(c) && !QChar::isSpace(c) && !mark && !filler)
            return true;
    }
    return false;
}

// Day first, so 05/02/2023 is the fifth of February. Another layout, such as 2023-02-05, or a day
// that does not exist, such as 31/02/2023, gives an invalid date and no error.
QDate serviceDate(const QString& text)
{
    return QDate::fromString(text, "dd/MM/yyyy");
}

std::optional<QString> lengthRefusal(const QString& what, const QJsonValue& value, int longest)
{
    // The length is counted in UTF-16 units, so one emoji may count as two, and a text of exactly
    // the longest length passes. A value that is not text reads as empty and passes as well.
    if (value.toString().size() <= longest)
        return std::nullopt;
    return QString("%1 is too long (at most %2 characters)").arg(what).arg(longest);
}

QStringList contactRefusals(const Write& write)
{
    Problems problems;
    const qint64 type = write.type;
    const qint64 personID = idOf(write.body.value("person_id"));
    // The bank's documents and a journal entry may name a contact, one that exists.
    if (type == books::kBankDeposit || type == books::kBankTransfer || type == books::kBankWithdrawal ||
        type == books::kJournalEntry) {
        // For these four kinds the contact is optional: an id of 0 is accepted, and only a
        // positive id that names nobody is refused.
        problems.known(write.store, "persons", personID, "Person");
        return problems.list();
    }
    const auto person = write.store.find("persons", personID);
    // Everything below reads the contact, so the rule stops here. The answer is the same for a
    // contact left out and for one that is not in the store.
    if (!person)
        return {"Person can't be blank"};
    // Only the two plain mismatches are refused. A contact whose people_type is neither "vendor"
    // nor "customer" can stand on either side, and a document of neither side, such as an expense,
    // takes both kinds.
    const QString kind = person->value("people_type").toString();
    if (isSaleSide(type) && kind == "vendor")
        problems.add(QString("%1 is a vendor and cannot be the customer of a sale").arg(person->value("display_name").toString()));
    else if (isPurchaseSide(type) && kind == "customer")
        problems.add(QString("%1 is a customer and cannot be the vendor of a purchase").arg(person->value("display_name").toString()));
    return problems.list();
}

// Checks each line by itself against the store, then whether the kind of document needs lines at
// all. Equal problems of several lines are told once, and the text does not say which line was
// meant.
QStringList lineRefusals(const Write& write)
{
    Problems problems;
    const DemoStore& store = write.store;
    const QJsonArray productLines = productLinesOf(write.body);
    for (const QJsonValue& value : productLines) {
        const QJsonObject line = value.toObject();
        // A line gets at most one of these three answers, the most basic first: with an unknown
        // product, its quantity and rate are not judged. The discount, tax and unit below are
        // judged in either case.
        if (!store.find("products", idOf(line.value("product_id"))))
            problems.add("Product can't be blank");
        else if (line.value("quantity").toDouble() <= 0)
            problems.add("Quantity must be greater than 0");
        else if (line.value("rate").toDouble() < 0)
            problems.add("Rate must be greater than or equal to 0");
        const double discount = line.value("discount").toDouble();
        // Read as a percentage of the line: 0 and 100 are allowed, 100.5 is not.
        if (discount < 0 || discount > 100)
            problems.add("Line discount must be between 0 and 100%");
        problems.known(store, "taxes", idOf(line.value("line_tax_id")), "Tax");
        problems.known(store, "units", idOf(line.value("unit_id")), "Unit");
    }
    const QJsonArray accountLines = accountLinesOf(write.body);
    const qint64 bankAccount = bankAccountOf(write);
    for (const QJsonValue& value : accountLines) {
        const QJsonObject line = value.toObject();
        const double debit = line.value("debit").toDouble();
        const double credit = line.value("credit").toDouble();
        if (debit < 0 || credit < 0)
            problems.add("Amount must be greater than or equal to 0");
        if (debit > 0 && credit > 0)
            problems.add("A line cannot have both a debit and a credit");
        // The presence of the member decides what the line is, not its value: a line that carries
        // expense_id is judged as a payment of an expense, and its account_id is not looked at.
        if (line.contains("expense_id")) {
            // A withdrawal that pays bills has a line of each expense it pays, on no account.
            const auto expense = store.find("documents", idOf(line.value("expense_id")));
            // The order of this chain matters, as the later steps read the expense that this one
            // makes sure of. After it come an expense paid when recorded, one still waiting for
            // approval, and a payment dated before the expense; a payment on the same day passes.
            // Only the first that applies is told.
            if (write.type != books::kBankWithdrawal || !expense || typeOf(*expense) != books::kExpense)
                problems.add("Expense does not exist");
            else if (!expense->value("is_payable").toBool())
                problems.add(QString("%1 was paid when it was recorded").arg(expense->value("transaction_no").toString()));
            else if (books::isDraft(*expense))
                problems.add(QString("%1 is waiting for approval and cannot be paid yet")
                                 .arg(expense->value("transaction_no").toString()));
            else if (const QDate paying = dateOfBody(write), expenseDate = dateOf(*expense);
                     paying.isValid() && expenseDate.isValid() && paying < expenseDate)
                problems.add(QString("A payment of %1 cannot be dated before it (%2)")
                                 .arg(expense->value("transaction_no").toString(),
                                      expense->value("transaction_date").toString()));
        } else if (!store.find("accounts", idOf(line.value("account_id")))) {
            problems.add("Account does not exist");
        } else if (bankAccount > 0 && idOf(line.value("account_id")) == bankAccount) {
            // With deposit_to_id 5, a line on account 5 would move the money from the account to
            // itself. The withdrawal has the same rule with refund_from_id.
            problems.add(write.type == books::kBankDeposit ? "A deposit cannot come from the account it goes into"
                                                           : "A withdrawal cannot go to the account it comes from");
        }
        problems.known(store, "taxes", idOf(line.value("line_tax_id")), "Tax");
    }
    // Asked by kind, after the lines: a payment may come without goods lines, as recordRefusals
    // asks it for records instead.
    if (hasProductLines(write.type) && productLines.isEmpty())
        problems.add("Transaction lines can't be blank");
    if ((write.type == books::kExpense || write.type == books::kBankDeposit || write.type == books::kBankWithdrawal) &&
        accountLines.isEmpty())
        problems.add("Transaction account lines can't be blank");
    return problems.list();
}

QStringList recordRefusals(const Write& write)
{
    // bodyRefusals runs this for each kind of document, so the others leave at once and their
    // records, if any are sent, are not judged here.
    if (!books::isPayment(write.type))
        return {};
    Problems problems;
    const QJsonArray records = recordsOf(write.body);
    if (records.isEmpty())
        problems.add("Records can't be blank");
    const QDate date = dateOfBody(write);
    // A record's own id names one of the records of the payment it edits (a new record has none).
    QSet<qint64> own;
    // A new payment has no stored records, so the set stays empty and any positive record id in
    // its body is refused. In an edit this keeps a body from naming a record of some other
    // payment.
    for (const QJsonValue& record : write.existing.value_or(QJsonObject()).value("records").toArray())
        own.insert(record["id"].toInteger());
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        if (const qint64 id = idOf(record.value("id")); id > 0 && !own.contains(id))
            problems.add("Record does not exist");
        const auto paid = write.store.find("documents", idOf(record.value("transaction_id")));
        // The paid document has to exist and be of a payable kind. The rest of the checks read it,
        // so the loop goes on with the next record and this one gets no further refusal.
        if (!paid || !books::isPayable(typeOf(*paid))) {
            problems.add("Transaction can't be blank");
            continue;
        }
        if (record.value("amount").toDouble() <= 0)
            problems.add("Amount must be greater than 0");
        const QString number = paid->value("transaction_no").toString();
        if (isSalesPayment(write.type) && !isSalesDocument(typeOf(*paid)))
            problems.add(QString("%1 is a purchase and cannot be paid by a customer payment").arg(number));
        else if (!isSalesPayment(write.type) && isSalesDocument(typeOf(*paid)))
            problems.add(QString("%1 is a sale and cannot be paid by a payment to a vendor").arg(number));
        // A contact pays (is paid) what it owes (is owed): another's document would read paid
        // while both contacts' balances went wrong.
        else if (paid->value("_person_id").toInteger() != idOf(write.body.value("person_id")))
            problems.add(QString("%1 belongs to another %2 and cannot be paid by this payment")
                             .arg(number, isSalesPayment(write.type) ? "customer" : "vendor"));
        // What waits for its approval counts in no figure yet, so nothing can pay it.
        if (books::isDraft(*paid))
            problems.add(QString("%1 is waiting for approval and cannot be paid yet").arg(number));
        // A payment may be dated on the day of its document but not before: for an invoice of
        // 10/03/2024, 10/03/2024 passes and 09/03/2024 is refused. If either date is unreadable
        // nothing is compared.
        const QDate paidDate = dateOf(*paid);
        if (date.isValid() && paidDate.isValid() && date < paidDate)
            problems.add(QString("A payment of %1 cannot be dated before it (%2)")
                             .arg(number, paid->value("transaction_date").toString()));
    }
    return problems.list();
}

namespace {

bool isQuote(qint64 type)
{
    return type == books::kSalesQuote || type == books::kPurchaseQuote;
}

// Why the document a body is made from (`origin`, which it would be `made` by, "invoiced by") is
// not of the body's own side and contact.
std::optional<QString> originRefusal(const Write& write, const QJsonObject& origin, const char* made)
{
    // Tests the side first and the contact second, and gives only the first that fails. For a
    // sales invoice that names purchase order 7 the text reads "7 is a purchase and cannot be
    // invoiced by a sale"; `made` supplies the verb, so it has to fit both sentences.
    const QString number = origin.value("transaction_no").toString();
    const bool sale = isSaleSide(write.type);
    if (isSaleSide(typeOf(origin)) != sale)
        return QString("%1 is a %2 and cannot be %3 a %4").arg(number, sale ? "purchase" : "sale", made, sale ? "sale" : "purchase");
    if (origin.value("_person_id").toInteger() != idOf(write.body.value("person_id")))
        return QString("%1 belongs to another %2 and cannot be %3 this %4")
            .arg(number, sale ? "customer" : "vendor", made, isInvoice(write.type) ? "invoice" : "order");
    return std::nullopt;
}

}  // namespace

QStringList originRefusals(const Write& write)
{
    Problems problems;
    const DemoStore& store = write.store;
    // That the order exists is asked of any document naming one; its side and contact only of an
    // invoice.
    if (const qint64 id = idOf(write.body.value("selected_po_id")); id > 0) {
        const auto order = store.find("documents", id);
        if (!order || !books::isOrder(typeOf(*order)))
            problems.add("Order does not exist");
        else if (isInvoice(write.type))
            problems.addIf(originRefusal(write, *order, "invoiced by"));
    }
    // A quote can become an order or an invoice, so both are held to its side and contact; other
    // kinds only have to name a quote that exists.
    if (const qint64 id = idOf(write.body.value("selected_pq_id")); id > 0) {
        const auto quote = store.find("documents", id);
        if (!quote || !isQuote(typeOf(*quote)))
            problems.add("Quote does not exist");
        else if (isInvoice(write.type) || books::isOrder(write.type))
            problems.addIf(originRefusal(write, *quote, "made into"));
    }
    return problems.list();
}

// Judges the numbers of the body before any total is worked out from them: their type, their size
// and the form of the ids. It does not search the store, so a well-formed id that names nothing
// passes here and is caught by the rules that look it up.
QStringList figureRefusals(const Write& write)
{
    Problems problems;
    const QJsonObject& body = write.body;
    for (const QJsonValue& value : productLinesOf(body)) {
        const QJsonObject line = value.toObject();
        problems.amount("Quantity", line.value("quantity"));
        problems.amount("Rate", line.value("rate"));
        problems.amount("Line discount", line.value("discount"));
    }
    double accountLinesAmount = 0;
    for (const QJsonValue& value : accountLinesOf(body)) {
        const QJsonObject line = value.toObject();
        problems.amount("Amount", line.value("debit"));
        problems.amount("Amount", line.value("credit"));
        // Absolute values keep a debit of 50 and a credit of 50 from cancelling out: the sum is
        // 100, and the test below catches only a bank document whose lines are all zero.
        accountLinesAmount += std::fabs(line.value("debit").toDouble()) + std::fabs(line.value("credit").toDouble());
    }
    for (const QJsonValue& value : recordsOf(body))
        problems.amount("Amount", value["amount"]);
    // A deposit or withdrawal without lines is left to lineRefusals, so that it is not told about
    // a missing amount as well.
    if ((write.type == books::kBankDeposit || write.type == books::kBankWithdrawal) && !accountLinesOf(body).isEmpty() &&
        accountLinesAmount <= 0)
        problems.add("Amount must be greater than 0");
    if (write.type == books::kBankTransfer) {
        problems.amount("Transfer amount", body.value("transfer_amount"));
        if (body.value("transfer_amount").toDouble() <= 0)
            problems.add("Transfer amount must be greater than 0");
    }
    problems.notNegative("Shipping", body.value("shipping_price"));
    // The kind of discount picks the limit: 150 is a valid amount of money but no valid
    // percentage. A body that names no kind has its discount read as an amount.
    if (body.value("discount_type_name").toString().compare("percent", Qt::CaseInsensitive) == 0)
        problems.percentage("Discount", body.value("discount_unit"));
    else
        problems.notNegative("Discount", body.value("discount_unit"));
    problems.notNegative("Deposit", body.value("deposit"));
    if (body.value("witholding_type").toString() == "percent")
        problems.percentage("Withholding", body.value("witholding_value"));
    else
        problems.notNegative("Withholding", body.value("witholding_value"));
    // Indexing a part that is no object, or one that lacks the member, gives undefined, which the
    // id check takes as naming nothing.
    for (const PartIds& part : kPartIds) {
        for (const QJsonValue& value : body.value(part.key).toArray()) {
            for (const char* key : part.ids)
                problems.id(part.what, value[key]);
        }
    }
    problems.ids(body, kBodyIds, kBodyIdLists);
    return problems.list();
}

// Asks first for the accounts that the kind of document cannot do without, then checks that
// whatever else the body names exists, needed or not.
QStringList accountRefusals(const Write& write)
{
    Problems problems;
    const DemoStore& store = write.store;
    const QJsonObject& body = write.body;
    const qint64 type = write.type;
    const qint64 to = idOf(body.value("deposit_to_id"));
    const qint64 from = idOf(body.value("refund_from_id"));
    // Refuses an account that cannot be found, not only one left out. A customer payment into an
    // unknown account 999 therefore gets two answers: this reason and, from the check of existence
    // below, "Account does not exist".
    const auto needs = [&](qint64 account, const char* reason) {
        if (!store.find("accounts", account))
            problems.add(reason);
    };
    if (type == books::kReceivePayment || type == books::kSalesOrderPayment || type == books::kBankDeposit)
        needs(to, "Deposit to can't be blank");
    // An expense to be paid later has no account yet, so expense_payable lifts the demand; one
    // paid at once is treated like a payment.
    if (type == books::kPurchasePayment || type == books::kPurchaseOrderPayment || type == books::kBankWithdrawal ||
        (type == books::kExpense && !body.value("expense_payable").toBool()))
        needs(from, "Pay from can't be blank");
    if (type == books::kBankTransfer) {
        needs(from, "Transfer from can't be blank");
        needs(to, "Deposit to can't be blank");
        // Without the test for 0, a transfer naming neither account would also be told that its
        // two accounts are the same.
        if (from != 0 && from == to)
            problems.add("A transfer must be between two different accounts");
    }
    // A deposit on an invoice or order goes into (a purchase's comes out of) an account.
    if (body.value("deposit").toDouble() > 0 && (isInvoice(type) || books::isOrder(type)))
        needs(isSalesDocument(type) ? to : from, "Deposit account can't be blank");
    problems.known(store, "accounts", to, "Account");
    problems.known(store, "accounts", from, "Account");
    problems.known(store, "accounts", idOf(body.value("witholding_account_id")), "Withholding account");
    problems.known(store, "warehouses", idOf(body.value("warehouse_id")), "Warehouse");
    problems.known(store, "terms", idOf(body.value("term_id")), "Term");
    problems.known(store, "payment_methods", idOf(body.value("payment_method_id")), "Payment method");
    for (const QJsonValue& tag : body.value("tag_ids").toArray())
        problems.known(store, "tags", idOf(tag), "Tag");
    for (const QJsonValue& attachment : body.value("included_attachment_ids").toArray())
        problems.known(store, "transaction_attachments", idOf(attachment), "Attachment");
    return problems.list();
}

QStringList postingAccountRefusals(const Write& write)
{
    // The parents are gathered once for the whole body. In books without sub-accounts the rule
    // ends here, before it reads a line.
    const QSet<qint64> parents = accountsWithSubAccounts(write.store);
    if (parents.isEmpty())
        return {};
    Problems problems;
    // These are the accounts the document posts to besides its lines; the two accounts of a bank
    // transfer are covered by the first two keys. The same parent named twice is told once, since
    // both texts are equal.
    for (const char* key : {"deposit_to_id", "refund_from_id", "witholding_account_id"})
        problems.addIf(subAccountsRefusal(write.store, parents, idOf(write.body.value(key))));
    for (const QJsonValue& line : accountLinesOf(write.body))
        problems.addIf(subAccountsRefusal(write.store, parents, idOf(line["account_id"])));
    return problems.list();
}

// An attachment belongs to one transaction at most. The document being edited is passed over by
// its id, so it can keep what it already holds; for a new document that id is 0.
QStringList attachmentRefusals(const Write& write)
{
    Problems problems;
    const qint64 self = write.existing ? write.existing->value("id").toInteger() : 0;
    for (const QJsonValue& value : write.body.value("included_attachment_ids").toArray()) {
        const qint64 id = idOf(value);
        if (id <= 0)
            continue;
        // The index gives candidates, and each is asked again whether it really holds the
        // attachment before it counts against the body.
        for (const packed::Value& holder : write.store.inPlace("documents", documentindex::withAttachment(write.store, id))) {
            if (holder["id"].toInteger() != self && documentindex::holdsAttachment(holder, id))
                problems.add("Attachment belongs to another transaction");
        }
    }
    return problems.list();
}

namespace {

// An attachment that no stored document holds is its uploader's alone: whether `userID` may not
// take in or delete the attachment `id` for that reason.
bool heldByNoneAndNotUploadedBy(const DemoStore& store, qint64 id, qint64 userID)
{
    // A stored holder settles the question: the uploader no longer matters then. So user 2 can
    // save a document that already holds an attachment user 1 uploaded, while a free attachment of
    // user 1 is closed to user 2.
    const packed::Objects holders = store.inPlace("documents", documentindex::withAttachment(store, id));
    if (std::any_of(holders.begin(), holders.end(),
                    [id](const packed::Value& document) { return documentindex::holdsAttachment(document, id); }))
        return false;
    const auto attachment = store.find("transaction_attachments", id);
    // An attachment that is not in the store is no case for this rule, and accountRefusals reports
    // it for a document body. A user id of 0 or less stands for no known user, who cannot claim
    // any free attachment, not even one without a recorded uploader.
    return attachment && (userID <= 0 || attachment->value("_uploaded_by").toInteger() != userID);
}

}  // namespace

// bodyRefusals does not include this rule, since a Write carries no user. Whoever stores a
// document for a user has to ask it separately and join the answers.
QStringList attachmentUploaderRefusals(const DemoStore& store, const QJsonObject& body, qint64 userID)
{
    Problems problems;
    for (const QJsonValue& value : body.value("included_attachment_ids").toArray()) {
        const qint64 id = idOf(value);
        if (id > 0 && heldByNoneAndNotUploadedBy(store, id, userID))
            problems.add("Only the one who uploaded the attachment can attach it to a transaction");
    }
    return problems.list();
}

QStringList dateRefusals(const Write& write)
{
    Problems problems;
    const QJsonObject& body = write.body;
    // Problems::date both reports unreadable text and returns the date, so one call serves the
    // check of the form and the comparison below.
    const QDate date = problems.date("Transaction date", body.value("transaction_date"));
    const QDate due = problems.date("Due date", body.value("due_date"));
    problems.date("Expiry date", body.value("expiry_date"));
    problems.date("Shipping date", body.value("shipping_date"));
    const bool hasDueDate = isInvoice(write.type) || books::isOrder(write.type) ||
                            (write.type == books::kExpense && body.value("expense_payable").toBool());
    // A due date equal to the transaction date passes. Both dates have to be readable, so a
    // malformed one brings its own refusal and no second one about their order.
    if (hasDueDate && date.isValid() && due.isValid() && due < date)
        problems.add("Due date cannot be before the transaction date");
    return problems.list();
}

QStringList numberRefusals(const Write& write)
{
    Problems problems;
    const QString number = write.body.value("transaction_no").toString().trimmed();
    problems.text("Number", number);
    // An empty or blank number is no problem here and is not compared with others; only a number
    // that was really sent can be taken.
    if (number.isEmpty())
        return problems.list();
    const qint64 self = write.existing ? write.existing->value("id").toInteger() : 0;
    // Candidates come from the index and are then compared in full: same kind, another document,
    // and the same text without regard to case or outer spaces. "inv-7 " clashes with "INV-7" of
    // the same kind, while an order and an invoice may share a number.
    const packed::Objects candidates = write.store.inPlace("documents", documentindex::numbered(write.store, write.type, number));
    const bool taken = std::any_of(candidates.begin(), candidates.end(), [&](const packed::Value& other) {
        return other["_type"].toInteger() == write.type && other["id"].toInteger() != self &&
               other["transaction_no"].toString().trimmed().compare(number, Qt::CaseInsensitive) == 0;
    });
    if (taken)
        problems.add(QString("Number %1 has already been taken").arg(number));
    return problems.list();
}

QStringList textRefusals(const Write& write)
{
    Problems problems;
    // Only the length is judged. A member that is absent or not text reads as empty and passes.
    for (const auto& [key, what] : {std::pair{"memo", "Memo"}, {"message", "Message"}, {"address", "Address"},
                                    {"shipping_address", "Shipping address"}, {"reference_no", "Reference number"},
                                    {"email", "Email"}})
        problems.text(what, write.body.value(key));
    for (const QJsonValue& line : productLinesOf(write.body))
        problems.text("Description", line["description"]);
    for (const QJsonValue& line : accountLinesOf(write.body))
        problems.text("Description", line["description"]);
    for (const QJsonValue& record : recordsOf(write.body))
        problems.text("Description", record["description"]);
    return problems.list();
}

// Runs the rules that need nothing but the body, the stored document and the store. All of them
// run even when an early one refuses, so the sender sees the problems together, and no rule may
// rely on an earlier one having passed.
QStringList bodyRefusals(const DemoStore& store, qint64 type, const QJsonObject& body,
                         const std::optional<QJsonObject>& existing)
{
    const Write write{store, type, body, existing};
    QStringList problems;
    // The order here is the order of the answers. Two rules can give the same text, as
    // lineRefusals and accountRefusals do with "Account does not exist", hence the check for
    // duplicates across rules.
    for (const auto rule : {contactRefusals, figureRefusals, lineRefusals, recordRefusals, originRefusals, accountRefusals,
                            postingAccountRefusals, attachmentRefusals, dateRefusals, numberRefusals, textRefusals}) {
        for (const QString& problem : rule(write)) {
            if (!problems.contains(problem))
                problems << problem;
        }
    }
    return problems;
}

Stored::Stored(const DemoStore& store, const QJsonObject& document, const std::optional<QJsonObject>& existing)
    : store(store), document(document), existing(existing)
{
}

// Filled on the first call and kept, so the rules that run over one Stored share a single reading
// of the store. A change made to the store afterwards is not seen; a new Stored is needed for
// that.
const QList<QJsonObject>& Stored::documents() const
{
    if (!documents_) {
        // The rules read what pays the document, what it pays and the orders of both: the documents
        // that are, pay or were made from one of those.
        QSet<qint64> related{existing ? existing->value("id").toInteger() : 0, document.value("_order_id").toInteger()};
        // For a payment on invoice 20, which was made from order 10, both 20 and 10 become
        // related. That also brings in the other payments of the invoice and whatever else was
        // made from or paid on the order.
        for (const auto& [paid, amount] : books::paysOf(document)) {
            related.insert(paid);
            if (const auto target = store.find("documents", paid))
                related.insert(target->value("_order_id").toInteger());
        }
        // 0 stands for a new document or for no order. Left in the set, it would match the
        // documents without an order in the test below.
        related.remove(0);
        std::set<qint64> ids(related.cbegin(), related.cend());
        for (const qint64 id : related) {
            const std::vector<qint64> naming = documentindex::naming(store, id);
            ids.insert(naming.begin(), naming.end());
        }
        documents_.emplace();
        for (const packed::Value& other : store.inPlace("documents", std::vector<qint64>(ids.begin(), ids.end()))) {
            // The index may offer more than belongs here, so each candidate is tested again: it
            // has to be related itself, be made from a related document, or pay one.
            const QList<std::pair<qint64, double>> pays = books::paysOf(other);
            if (related.contains(other["id"].toInteger()) || related.contains(other["_order_id"].toInteger()) ||
                std::any_of(pays.cbegin(), pays.cend(), [&related](const auto& paid) { return related.contains(paid.first); }))
                documents_->append(other.toJsonObject());
        }
    }
    return *documents_;
}

// Judges the figures of the finished document by themselves, without other documents. The limits
// allow half a cent of rounding, so a deposit of 100.004 passes on a total of 100.
QStringList totalRefusals(const Stored& stored)
{
    Problems problems;
    const QJsonObject& document = stored.document;
    const double total = document.value("original_amount").toDouble();
    const double subtotal = document.value("subtotal").toDouble();
    if (!std::isfinite(total) || std::fabs(total) > kLargestAmount || std::fabs(subtotal) > kLargestAmount)
        problems.add(QString("Total is too large (at most %1)").arg(money(kLargestAmount)));
    // The document's discount is taken from the lines after their own discounts; one taken after
    // their tax (the tax worked out before the discount) from the lines with their tax, as the
    // app's entry form works out what is left to pay.
    const double discounted = subtotal - document.value("discount_per_lines").toDouble();
    double tax = 0;
    // With a subtotal of 1000 and line discounts of 100, the document's discount can be at most
    // 900. If the tax is worked out before the discount and comes to 99, the limit is 999, and the
    // refusal then names the subtotal with its tax.
    if (books::taxesBeforeDiscount(document)) {
        for (const QJsonValue& entry : document.value("tax_details").toArray())
            tax += entry["tax_amount"].toDouble();
    }
    if (document.value("discount_price").toDouble() > discounted + tax + kCent)
        problems.add(tax != 0 ? QString("Discount cannot be more than the subtotal with its tax (%1)").arg(money(discounted + tax))
                              : QString("Discount cannot be more than the subtotal (%1)").arg(money(discounted)));
    // A deposit and a withholding are named only when the document has them.
    const double deposit = document.value("deposit").toDouble();
    if (deposit > 0 && deposit > total + kCent)
        problems.add(QString("Deposit cannot be more than the total (%1)").arg(money(total)));
    // A payment keeps its withholding in a nested witholding object and other documents in the
    // flat witholding_amount, so each kind is read in its own place.
    if (books::isPayment(typeOf(document))) {
        const double withheld = document.value("witholding")["amount"].toDouble();
        if (withheld > 0 && withheld > total + kCent)
            problems.add(QString("Withholding cannot be more than the amount paid (%1)").arg(money(total)));
    } else {
        // The parts are judged alone first and together only when each fits. On a total of 100, a
        // deposit of 60 and a withholding of 50 pass one by one but make 110 and are refused as a
        // pair.
        const double withheld = document.value("witholding_amount").toDouble();
        if (withheld > 0 && withheld > total + kCent)
            problems.add(QString("Withholding cannot be more than the total (%1)").arg(money(total)));
        // Each within the total, but both together above it: nothing would be left to owe.
        else if (deposit > 0 && withheld > 0 && deposit <= total + kCent && deposit + withheld > total + kCent)
            problems.add(QString("Deposit and withholding cannot be more than the total (%1)").arg(money(total)));
    }
    // A total below nothing that none of the figures above explains.
    if (problems.list().isEmpty() && total < -kCent)
        problems.add(QString("Total cannot be less than 0 (%1)").arg(money(total)));
    return problems.list();
}

// Compares what this document pays with what the other documents leave open on each target. A
// draft pays nothing yet, so it is not judged while it waits.
QStringList paymentRefusals(const Stored& stored)
{
    const QList<std::pair<qint64, double>> pays = books::paysOf(stored.document);
    if (pays.isEmpty() || books::isDraft(stored.document))
        return {};
    // What this document pays on each document, a document named twice counted once.
    QList<qint64> order;
    // The amounts are summed by target, while the list beside the hash keeps the order in which
    // targets were first named, because a QHash has no order of its own and the refusals would
    // come out shuffled.
    QHash<qint64, double> paying;
    for (const auto& [paid, amount] : pays) {
        if (!paying.contains(paid))
            order << paid;
        // Two records of 60 on an invoice with 100 due would each fit, but together they make 120
        // and are refused.
        paying[paid] += amount;
    }
    // What the others paid: the stored documents without this one's former self.
    const qint64 self = stored.existing ? stored.existing->value("id").toInteger() : 0;
    QList<QJsonObject> others;
    for (const QJsonObject& document : stored.documents()) {
        // In an edit the stored version of this payment is left out, or it would count against
        // itself: with 100 due and an old payment of 80, changing it to 90 has 100 left to draw
        // on, not 20. A new document has no former self, so all are kept.
        if (document.value("id").toInteger() != self || self == 0)
            others.append(document);
    }
    const books::Paid paid = books::paidOn(others);
    Problems problems;
    for (const qint64 id : order) {
        const auto target = stored.store.find("documents", id);
        if (!target)
            continue;
        // Held at 0 so that a target already paid beyond its due gives no negative amount in the
        // text. With 100 due and 40 paid by others, 60 is left; 60 passes and 61 is refused.
        const double left = std::max(0.0, books::dueOf(*target) - paid.on(id));
        if (paying.value(id) > left + kCent)
            problems.add(QString("A payment of %1 is more than the %2 left to pay on %3")
                             .arg(money(paying.value(id)), money(left), target->value("transaction_no").toString()));
    }
    return problems.list();
}

QStringList paidEditRefusals(const Stored& stored)
{
    // A new document cannot have been paid yet, and a kind that is not payable has no payments to
    // protect.
    if (!stored.existing || !books::isPayable(typeOf(stored.document)))
        return {};
    const qint64 id = stored.existing->value("id").toInteger();
    // The payments of the document (a payment's records or a withdrawal's lines name it).
    double paid = 0;
    QDate firstPayment;
    for (const QJsonObject& other : stored.documents()) {
        // A payment still waiting for approval neither adds to what was paid nor sets the date of
        // the first payment.
        if (books::isDraft(other))
            continue;
        for (const auto& [target, amount] : books::paysOf(other)) {
            if (target != id)
                continue;
            paid += amount;
            const QDate date = dateOf(other);
            if (date.isValid() && (!firstPayment.isValid() || date < firstPayment))
                firstPayment = date;
        }
    }
    if (paid <= 0)
        return {};
    Problems problems;
    // With 90 already paid, an edit that brings the due down to 80 is refused; one that brings it
    // to exactly 90 passes.
    if (books::dueOf(stored.document) < paid - kCent)
        problems.add(QString("The balance due cannot be less than what has been paid (%1)").arg(money(paid)));
    if (stored.document.value("_person_id").toInteger() != stored.existing->value("_person_id").toInteger())
        problems.add("A document with payments cannot be moved to another contact");
    const QDate date = dateOf(stored.document);
    // The counterpart of the date rule in recordRefusals: there a payment cannot be placed before
    // its document, here the document cannot be moved past its earliest payment. The same day is
    // allowed by both.
    if (date.isValid() && firstPayment.isValid() && date > firstPayment)
        problems.add(QString("A document cannot be dated after its payments (the first on %1)")
                         .arg(firstPayment.toString("dd/MM/yyyy")));
    return problems.list();
}

// Works out, product by product, what the order still has open and compares it with the new
// invoice. stored.documents() supplies the other invoices, since the order of the document is
// among its related ids.
QStringList orderQuantityRefusals(const Stored& stored)
{
    const QJsonObject& document = stored.document;
    const qint64 orderID = document.value("_order_id").toInteger();
    // An invoice is made from an order as far as is left of it; an edit of it later may change
    // its lines as any invoice's.
    if (stored.existing || !isInvoice(typeOf(document)) || orderID <= 0 || books::isDraft(document))
        return {};
    const auto order = stored.store.find("documents", orderID);
    QHash<qint64, double> left;
    QHash<qint64, QString> names;
    for (const QJsonValue& line : order ? order->value("transaction_lines_attributes").toArray() : QJsonArray()) {
        const qint64 product = line["product"]["id"].toInteger();
        // Quantities are added up by product, so an order with lines of 3 and 2 of one product
        // offers 5, however the invoices split them.
        left[product] += line["quantity"].toDouble();
        names.insert(product, line["product"]["name"].toString());
    }
    for (const QJsonObject& other : stored.documents()) {
        if (!isInvoice(typeOf(other)) || other.value("_order_id").toInteger() != orderID || books::isDraft(other))
            continue;
        for (const QJsonValue& line : other.value("transaction_lines_attributes").toArray())
            left[line["product"]["id"].toInteger()] -= line["quantity"].toDouble();
    }
    QHash<qint64, double> invoicing;
    for (const QJsonValue& line : document.value("transaction_lines_attributes").toArray())
        invoicing[line["product"]["id"].toInteger()] += line["quantity"].toDouble();
    Problems problems;
    for (auto it = invoicing.begin(); it != invoicing.end(); ++it) {
        if (!left.contains(it.key()))
            continue;  // a line the order does not have
        const double remaining = std::max(0.0, left.value(it.key()));
        // An order of 10 with 4 invoiced leaves 6, so lines of 4 and 3 of that product, 7
        // together, are refused. The small margin absorbs binary fractions: 0.1 + 0.2 comes out
        // slightly above 0.3 and would otherwise be too much.
        if (it.value() > remaining + 1e-9)
            problems.add(QString("%1 has only %2 of %3 left to invoice")
                             .arg(order->value("transaction_no").toString(), quantityText(remaining),
                                  names.value(it.key())));
    }
    return problems.list();
}

QStringList documentRefusals(const DemoStore& store, const QJsonObject& document,
                             const std::optional<QJsonObject>& existing)
{
    const Stored stored(store, document, existing);
    // Stops at the document's own figures: the rules after this compare its amounts with those of
    // other documents, and their answers would mean little if the amounts were already refused.
    if (const QStringList figures = totalRefusals(stored); !figures.isEmpty())
        return figures;
    QStringList problems;
    // The three rules share one Stored, so the related documents are read at most once, and not at
    // all if each rule leaves early.
    for (const auto rule : {paymentRefusals, paidEditRefusals, orderQuantityRefusals})
        problems << rule(stored);
    return problems;
}

namespace {

// A rule of a record's body, run in order with the others of its record.
using RecordRule = QStringList (*)(const RecordWrite&);

// Named like the rule for the records of a payment but told apart by its arguments. It runs the
// given rules in order, all of them even after a refusal, and keeps the first of equal texts.
QStringList recordRefusals(std::initializer_list<RecordRule> rules, const RecordWrite& write)
{
    Problems problems;
    for (const RecordRule rule : rules) {
        for (const QString& problem : rule(write))
            problems.add(problem);
    }
    return problems.list();
}

// A name a create names always, and an edit when its body sends one: its refusals.
QStringList nameRefusals(const RecordWrite& write, const char* key, const QString& what)
{
    // An edit that leaves the name out keeps the stored one, which is not judged again. An edit
    // that sends an empty or null name is refused like a create without one.
    if (!write.body.contains(key) && write.existing)
        return {};
    Problems problems;
    const QString name = write.body.value(key).toString().trimmed();
    if (!isVisibleName(name))
        problems.add(QString("%1 can't be blank").arg(what));
    problems.addIf(lengthRefusal(what, name, kLongestName));
    return problems.list();
}

// A product's price, sent as a number: what the books keep of it.
QStringList priceRefusals(const QJsonObject& body, const char* key, const QString& what)
{
    if (!body.contains(key))
        return {};
    // A price that is not a number reads as 0 and is not refused here; the rule concerns only the
    // sign and the size.
    const double price = body.value(key).toDouble(0);
    if (price < 0)
        return {QString("%1 must be greater than or equal to 0").arg(what)};
    // Written as a negation so that NaN, which is not less than or equal to anything, is refused
    // along with amounts above the limit.
    if (!(price <= kLargestAmount))
        return {QString("%1 is too large").arg(what)};
    return {};
}

}  // namespace

QStringList personNameRefusals(const RecordWrite& write)
{
    return nameRefusals(write, "display_name", "Display name");
}

QStringList personTextRefusals(const RecordWrite& write)
{
    Problems problems;
    const QJsonObject& body = write.body;
    for (const auto& [key, what, longest] :
         {std::tuple{"billing_address", "Billing address", kLongestText}, {"address", "Address", kLongestText},
          {"email", "Email", kLongestName}, {"phone", "Phone", kLongestName}, {"dodive", "Other details", kLongestText}}) {
        if (body.contains(key))
            problems.addIf(lengthRefusal(what, body.value(key), longest));
    }
    // The e-mail the contact will have: the body's (a text, else none) or the one it keeps.
    const QString email = body.contains("email") ? body.value("email").toString()
                                                 : (write.existing ? write.existing->value("email").toString() : QString());
    // An empty e-mail is allowed. Beyond that only an @ is asked for, not the full form of an
    // address.
    if (!email.isEmpty() && !email.contains('@'))
        problems.add("Email is invalid");
    return problems.list();
}

QStringList personFigureRefusals(const RecordWrite& write)
{
    Problems problems;
    for (const char* key : {"max_credit_limit", "opening_balance"}) {
        if (!write.body.contains(key))
            continue;
        const QJsonValue value = write.body.value(key);
        // Stricter than the rule for product prices: null counts as nothing sent, but a text is
        // refused. The branches exclude one another, so a member gets one refusal at most.
        if (!value.isNull() && !value.isDouble())
            problems.add(QString("%1 is not a number").arg(key));
        else if (value.isDouble() && value.toDouble() < 0)
            problems.add(QString("%1 must be greater than or equal to 0").arg(key));
        else if (value.isDouble() && value.toDouble() > kLargestAmount)
            problems.add(QString("%1 is too large").arg(key));
    }
    return problems.list();
}

QStringList personRecordRefusals(const RecordWrite& write)
{
    Problems problems;
    // The form of the ids comes first. The lookups below skip ids that are not positive, so
    // without this check a malformed one would go through unmentioned.
    problems.ids(write.body, kPersonIds);
    // The receivable account one of the receivables, the payable one of the payables, and neither
    // one that holds sub-accounts.
    const QSet<qint64> parents = accountsWithSubAccounts(write.store);
    for (const auto& [key, what, category, kind] :
         {std::tuple{"default_ar_account_id", "Account receivable", books::kReceivableCategory, "receivable"},
          std::tuple{"default_ap_account_id", "Account payable", books::kPayableCategory, "payable"}}) {
        const qint64 id = idOf(write.body.value(key));
        problems.known(write.store, "accounts", id, what);
        const auto account = id > 0 ? write.store.find("accounts", id) : std::nullopt;
        // Either no account was named or it is unknown, which the line above has already reported;
        // there is nothing left to compare.
        if (!account)
            continue;
        // The category decides, not the name: an existing account of another category is refused
        // as default receivable or payable account.
        if (account->value("category").toObject().value("id").toInteger() != category)
            problems.add(QString("%1 is not a %2 account")
                             .arg(account->value("name").toString().isEmpty() ? QString("Account") : account->value("name").toString(),
                                  kind));
        problems.addIf(subAccountsRefusal(write.store, parents, id));
    }
    problems.known(write.store, "terms", idOf(write.body.value("term_id")), "Term");
    return problems.list();
}

QStringList personRefusals(const DemoStore& store, const QJsonObject& body, const std::optional<QJsonObject>& existing)
{
    return recordRefusals({personNameRefusals, personTextRefusals, personRecordRefusals, personFigureRefusals},
                          RecordWrite{store, body, existing});
}

QStringList productNameRefusals(const RecordWrite& write)
{
    return nameRefusals(write, "name", "Name");
}

QStringList productTextRefusals(const RecordWrite& write)
{
    Problems problems;
    problems.addIf(lengthRefusal("Description", write.body.value("description"), kLongestText));
    return problems.list();
}

// The code is sent as product_code but compared with the member code of the stored products.
QStringList productCodeRefusals(const RecordWrite& write)
{
    if (!write.body.contains("product_code"))
        return {};
    Problems problems;
    const QString code = write.body.value("product_code").toString().trimmed();
    problems.addIf(lengthRefusal("Product code", code, kLongestName));
    const qint64 self = write.existing ? write.existing->value("id").toInteger() : 0;
    for (const QJsonValue& other : write.store.all("products")) {
        // Products without a code do not clash with one another, and a product does not clash with
        // itself. Case does not matter: "ab-1" is taken once "AB-1" exists.
        if (!code.isEmpty() && other["code"].toString().compare(code, Qt::CaseInsensitive) == 0 &&
            other["id"].toInteger() != self)
            problems.add("Product code has already been taken");
    }
    return problems.list();
}

QStringList productRecordRefusals(const RecordWrite& write)
{
    const QJsonObject& body = write.body;
    Problems problems;
    problems.ids(body, kProductIds, kProductIdLists);
    // Once sent, the unit is looked up whatever its value: -1, null and text are searched for as
    // id 0 and not skipped, unlike the optional ids around it. An edit that does not touch the
    // unit leaves the member out.
    if (body.contains("unit_id") && !write.store.find("units", std::max<qint64>(0, body.value("unit_id").toInteger(0))))
        problems.add("Unit is invalid");
    for (const QJsonValue& category : body.value("product_category_ids").toArray())
        problems.known(write.store, "product_categories", idOf(category), "Product category");
    // A bundle's entries are its own: an id names one of the entries the product holds (a new
    // product holds none).
    if (body.value("product_bundles_attributes").isArray()) {
        QSet<qint64> own;
        for (const QJsonValue& item : write.existing.value_or(QJsonObject()).value("bundle_items").toArray())
            own.insert(item["id"].toInteger());
        for (const QJsonValue& item : body.value("product_bundles_attributes").toArray()) {
            // The list holds plain ids. An entry of 0 or less is no claim on a stored item and is
            // passed over.
            if (idOf(item) > 0 && !own.contains(idOf(item)))
                problems.add("Bundle item does not exist");
        }
    }
    problems.known(write.store, "taxes", idOf(body.value("sell_tax_id")), "Sell tax");
    problems.known(write.store, "taxes", idOf(body.value("buy_tax_id")), "Buy tax");
    // The accounts its sales and purchases post to (productStockRefusals asks that its inventory
    // account exists).
    problems.known(write.store, "accounts", idOf(body.value("sell_account_id")), "Sell account");
    problems.known(write.store, "accounts", idOf(body.value("buy_account_id")), "Buy account");
    // The inventory account is included in this check although its existence is asked elsewhere:
    // an account that exists can still be one that holds sub-accounts.
    const QSet<qint64> parents = accountsWithSubAccounts(write.store);
    for (const char* key : {"sell_account_id", "buy_account_id", "inventory_asset_account_id"})
        problems.addIf(subAccountsRefusal(write.store, parents, idOf(body.value(key))));
    return problems.list();
}

namespace {

// Whether a stored invoice moved the product `id`, or would move it were its stock kept: a
// purchase or a sale of it, or a sale of a bundle holding it.
bool productMoved(const DemoStore& store, qint64 id)
{
    // Looks for an invoice among the documents with the given product; orders, quotes and
    // deliveries do not count as a movement. With salesOnly a purchase invoice does not count
    // either.
    const auto movesOf = [&store](qint64 product, bool salesOnly) {
        const packed::Objects documents = store.inPlace("documents", documentindex::withProduct(store, product));
        return std::any_of(documents.begin(), documents.end(), [salesOnly](const packed::Value& document) {
            const qint64 type = document["_type"].toInteger();
            return type == books::kSalesInvoice || (!salesOnly && type == books::kPurchaseInvoice);
        });
    };
    if (movesOf(id, false))
        return true;
    // Reached only when no invoice has the product itself. If product 5 is an item of bundle 9, a
    // sales invoice of 9 counts as moving 5, while a purchase invoice of 9 does not, hence the
    // true.
    for (const QJsonValue& bundle : store.all("products")) {
        const QJsonArray items = bundle["bundle_items"].toArray();
        const bool holds = std::any_of(items.begin(), items.end(),
                                       [id](const QJsonValue& item) { return item["product_id"].toInteger() == id; });
        if (holds && movesOf(bundle["id"].toInteger(), true))
            return true;
    }
    return false;
}

}  // namespace

// Protects the stock history: once invoices have moved a product, neither the switch for tracking
// nor the inventory account may change. Both states are worked out first, because an edit may
// leave out either member and then keeps the stored value.
QStringList productStockRefusals(const RecordWrite& write)
{
    const QJsonObject& body = write.body;
    const std::optional<QJsonObject>& existing = write.existing;
    // Whether its stock is kept and in which account, before the write and after it (as the
    // product route stores them).
    const bool wasTracked = existing && truthOf(existing->value("track_inventory"));
    const qint64 wasAccount = wasTracked ? existing->value("inventory_asset_account_id").toInteger() : 0;
    const bool tracked = body.contains("track_inventory") ? truthOf(body.value("track_inventory")) : wasTracked;
    // An untracked product counts as having account 0, before as well as after. A body that names
    // an inventory account for a product that stays untracked therefore changes nothing, and the
    // rule below does not apply.
    qint64 account = 0;
    if (tracked)
        account = body.contains("inventory_asset_account_id") ? body.value("inventory_asset_account_id").toInteger(0)
                                                              : (existing ? existing->value("inventory_asset_account_id").toInteger() : 0);
    // The comparison stands before productMoved because that one searches documents and may go
    // through the bundles; an edit that changes neither point does not pay for it.
    if (existing && (tracked != wasTracked || account != wasAccount) &&
        productMoved(write.store, existing->value("id").toInteger())) {
        // Turning tracking on or off also changes the account from or to 0, so this reason comes
        // first and the one about the account is left for products tracked both before and after.
        if (tracked != wasTracked)
            return {"Product has transactions and whether its stock is tracked cannot change"};
        return {"Product has transactions and its inventory account cannot change"};
    }
    // A tracked product needs an existing account even if the edit does not mention it, since the
    // stored value is then the one tested.
    if (tracked && (account <= 0 || !write.store.find("accounts", account)))
        return {"Inventory account can't be blank"};
    return {};
}

QStringList productFigureRefusals(const RecordWrite& write)
{
    return priceRefusals(write.body, "sell_price_per_unit", "Sell price") +
           priceRefusals(write.body, "buy_price_per_unit", "Buy price");
}

// The rules run in this order and their answers come in the same order. The name and code rules
// compare with the stored product, so an edit has to hand it over; without it the product would be
// judged as new.
QStringList productRefusals(const DemoStore& store, const QJsonObject& body, const std::optional<QJsonObject>& existing)
{
    return recordRefusals({productNameRefusals, productTextRefusals, productCodeRefusals, productRecordRefusals,
                           productStockRefusals, productFigureRefusals},
                          RecordWrite{store, body, existing});
}

// Gives a single reason, the first that applies: documents that point at this one, in the order of
// the kinds below, then an advance that this invoice took from its order. A document that nothing
// names can go.
std::optional<QString> documentDeleteRefusal(const DemoStore& store, const QJsonObject& document)
{
    const qint64 id = document.value("id").toInteger();
    // What points at the document, by the kind of the documents that do, the first kind named first.
    const QList<std::pair<QList<qint64>, const char*>> kinds{
        {{books::kReceivePayment, books::kPurchasePayment, books::kSalesOrderPayment, books::kPurchaseOrderPayment,
          books::kBankWithdrawal},
         "payments"},
        {{books::kSalesInvoice, books::kPurchaseInvoice}, "invoices"},
        {{books::kSalesOrder, books::kPurchaseOrder}, "orders"},
        {{books::kSalesDelivery, books::kPurchaseDelivery}, "deliveries"},
        {{books::kSalesReturn, books::kPurchaseReturn}, "returns"},
    };
    // An invoice made from an order: the order and what else takes or pays its advance.
    const qint64 order = isInvoice(typeOf(document)) ? document.value("_order_id").toInteger() : 0;
    // Begins with the document itself, which the loop below passes over, so that paidOn sees the
    // invoice together with its order, the order's other documents and their payments.
    QList<QJsonObject> ofOrder{document};
    QList<qint64> pointing;
    // Only the documents naming it, or naming its order, can point at it or take its order's advance.
    std::set<qint64> candidates;
    for (const qint64 named : {id, order}) {
        const std::vector<qint64> naming = documentindex::naming(store, named);
        candidates.insert(naming.begin(), naming.end());
    }
    // The index is asked for the documents that name the order, so the order itself is added by
    // hand.
    if (order > 0)
        candidates.insert(order);
    for (const packed::Value& other : store.inPlace("documents", std::vector<qint64>(candidates.begin(), candidates.end()))) {
        if (other.value("id").toInteger() == id)
            continue;
        const QList<std::pair<qint64, double>> pays = books::paysOf(other);
        if (order > 0 && (other.value("id").toInteger() == order || other.value("_order_id").toInteger() == order ||
                          std::any_of(pays.cbegin(), pays.cend(), [order](const auto& paid) { return paid.first == order; })))
            ofOrder.append(other.toJsonObject());
        // A document points at this one if it was made from it as an order or a quote, links to
        // it, or pays it. Its kind is noted once, however many ways it points.
        bool points = other.value("_order_id").toInteger() == id || other.value("_quote_id").toInteger() == id ||
                      documentindex::linksTo(other, id);
        for (const auto& [paid, amount] : pays)
            points = points || paid == id;
        if (points)
            pointing << other.value("_type").toInteger();
    }
    // The order of the table picks the wording: an invoice with both a payment and a return is
    // said to have payments.
    for (const auto& [types, name] : kinds) {
        for (const qint64 type : types) {
            if (pointing.contains(type))
                return QString("Transaction has %1 and cannot be deleted").arg(name);
        }
    }
    // Catches a pointing document of a kind the table does not list, such as another quote, so
    // that it still blocks the delete.
    if (!pointing.isEmpty())
        return QString("Transaction has documents made from it and cannot be deleted");
    // What was paid for the order in advance and this invoice took: without the invoice it would
    // be paid for nothing.
    if (order > 0 && books::paidOn(ofOrder).byOrders.value(id) > 0) {
        const auto origin = store.find("documents", order);
        return QString("Transaction is paid by the advance of %1 and cannot be deleted")
            .arg(origin ? origin->value("transaction_no").toString() : QString());
    }
    return std::nullopt;
}

std::optional<QString> personDeleteRefusal(const DemoStore& store, qint64 personID)
{
    const auto person = store.find("persons", personID);
    // Either sign is enough: the flag on the contact or a document that names it. A contact
    // flagged as used stays even if the index finds no document for it.
    const bool used = (person && person->value("has_transactions").toBool()) || !documentindex::ofContact(store, personID).empty();
    if (!used)
        return std::nullopt;
    return QString("Contact has transactions and cannot be deleted");
}

std::optional<QString> productDeleteRefusal(const DemoStore& store, qint64 productID)
{
    const auto product = store.find("products", productID);
    // The same two signs as for a contact, with one flag for sales and one for purchases. A
    // product that is unknown to the store but still named by documents counts as used too.
    const bool used = (product && (product->value("has_sales").toBool() || product->value("has_purchase").toBool())) ||
                      !documentindex::withProduct(store, productID).empty();
    if (!used)
        return std::nullopt;
    return QString("Product has transactions and cannot be deleted");
}

std::optional<QString> attachmentDeleteRefusal(const DemoStore& store, qint64 attachmentID, qint64 userID)
{
    // Speaks only for an attachment that no document holds. One that is held passes here whoever
    // asks, so the caller has to decide separately what becomes of the documents that hold it.
    if (!heldByNoneAndNotUploadedBy(store, attachmentID, userID))
        return std::nullopt;
    return QString("Only the one who uploaded the attachment can delete it");
}

std::optional<QString> attachmentNameRefusal(const QString& name)
{
    if (const auto tooLong = lengthRefusal("Name", name, kLongestName))
        return tooLong;
    // Names such as "." and ".." stand for folders in a file path. An empty name passes, and the
    // test for it is needed because its count of dots, 0, equals its size.
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size())
        return QString("Name cannot be dots alone");
    return std::nullopt;
}

// Returns changed copies and stores nothing; the caller has to write them back. Together they are
// the documents that would otherwise still name an attachment that is gone.
QList<QJsonObject> documentsWithoutAttachment(const DemoStore& store, qint64 attachmentID)
{
    QList<QJsonObject> changed;
    for (const qint64 id : documentindex::withAttachment(store, attachmentID)) {
        std::optional<QJsonObject> held = store.find("documents", id);
        if (!held)
            continue;
        QJsonObject& document = *held;
        QJsonArray kept;
        for (const QJsonValue& attachment : document["attachments"].toArray()) {
            if (attachment["id"].toInteger() != attachmentID)
                kept.append(attachment);
        }
        // Nothing was taken out, so the document did not hold the attachment after all; leaving it
        // out keeps the caller from writing it back unchanged.
        if (kept.size() == document["attachments"].toArray().size())
            continue;
        document.insert("attachments", kept);
        changed.append(document);
    }
    return changed;
}

// Works on the name without its outer spaces, so the caller should store it trimmed as well. Stops
// at the first problem and compares without regard to case: " Retail" is taken if "retail" exists
// in the same collection.
QStringList taggingRefusals(const DemoStore& store, const QString& collection, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!isVisibleName(trimmed))
        return {"Name can't be blank"};
    if (const auto tooLong = lengthRefusal("Name", trimmed, kLongestName))
        return {*tooLong};
    for (const QJsonValue& other : store.all(collection)) {
        if (other["name"].toString().compare(trimmed, Qt::CaseInsensitive) == 0)
            return {"Name has already been taken"};
    }
    return {};
}

// A document can be approved once: it has to ask for approval and not have it yet. A document that
// asked for none gets the same answer as one already approved.
std::optional<QString> approvalRefusal(const QJsonObject& document)
{
    if (!document.value("_needs_approval").toBool() || document.value("_approved").toBool())
        return QString("Transaction can't be approved");
    return std::nullopt;
}

QStringList emailAddresses(const QString& list)
{
    QStringList addresses;
    // Blank parts are dropped and the others trimmed, so "a, ,b" gives a and b, and a list of
    // commas alone gives nothing, which emailRefusals then reports as blank.
    for (const QString& part : list.split(',', Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            addresses << part.trimmed();
    }
    return addresses;
}

QStringList emailRefusals(const QJsonObject& email)
{
    if (emailAddresses(email.value("email_to").toString()).isEmpty())
        return {"Email to can't be blank"};
    return {};
}

std::optional<QString> productImageRefusal(const QString& contentType, const QByteArray& bytes)
{
    // Both the declared type and the first bytes have to say PNG, so a file of another format sent
    // under that type is refused. What follows the signature is not examined.
    if (contentType != "image/png" || !bytes.startsWith(catalogue::pngSignature()))
        return QString("Image must be a PNG picture");
    return std::nullopt;
}

std::optional<QString> companyNameRefusal(const QJsonObject& update)
{
    // An update that leaves the name out keeps the stored one; a name that is sent but blank, null
    // or not text is refused.
    if (update.contains("name") && update.value("name").toString().trimmed().isEmpty())
        return QString("Name can't be blank");
    return std::nullopt;
}

QStringList companyRecordRefusals(const DemoStore& store, const QJsonObject& update)
{
    Problems problems;
    // First the form of each id, then whether it names a stored record. A setting that is left
    // out, null, 0 or -1 passes both and links to nothing.
    problems.ids(update, kCompanyIds);
    problems.known(store, "currencies", idOf(update.value("company_currency_id")), "Currency");
    problems.known(store, "terms", idOf(update.value("preferred_invoice_term_id")), "Invoice term");
    problems.known(store, "terms", idOf(update.value("preferred_purchase_term_id")), "Purchase term");
    problems.known(store, "accounts", idOf(update.value("sale_shipping_account_id")), "Sales shipping account");
    problems.known(store, "accounts", idOf(update.value("purchase_shipping_account_id")), "Purchase shipping account");
    return problems.list();
}

std::optional<QString> companyMemberRefusal(const QString& key, const QJsonValue& value)
{
    // The text is made from the key itself, so new settings need no table: sale_shipping_address
    // becomes "Sale shipping address".
    QString what = key;
    what.replace(QLatin1Char('_'), QLatin1Char(' '));
    // An empty key has no first character to change, and reading one would be out of range.
    if (!what.isEmpty())
        what[0] = what[0].toUpper();
    // A setting holds a single value. Nested values are refused before the length check, which
    // would read them as empty text and pass them.
    if (value.isArray() || value.isObject())
        return QString("%1 is invalid").arg(what);
    // The texts that may be long: addresses and the default messages of documents; every other
    // text is a name, a number or an address of one line.
    const bool longText = key.contains(QLatin1String("address")) || key.contains(QLatin1String("message"));
    return lengthRefusal(what, value, longText ? kLongestText : kLongestName);
}

QStringList signUpRefusals(const QJsonObject& user, bool emailTaken)
{
    const QJsonObject company = user.value("company").toObject();
    QStringList problems;
    if (user.value("full_name").toString().trimmed().isEmpty())
        problems << "Full name can't be blank";
    // Whether the address is taken is looked up by the caller; it is told only for an address that
    // could be valid, so the two refusals do not come together.
    if (!user.value("email").toString().trimmed().contains('@'))
        problems << "Email is invalid";
    else if (emailTaken)
        problems << "Email has already been taken";
    // Unlike the other fields the password is not trimmed: spaces at its ends count towards the
    // six characters.
    if (user.value("password").toString().size() < 6)
        problems << "Password is too short (minimum is 6 characters)";
    if (company.value("name").toString().trimmed().isEmpty())
        problems << "Company name can't be blank";
    // The app's languages: 1 English, 2 Bahasa Indonesia (none, when it sends none).
    if (const QJsonValue language = company.value("language_id");
        !language.isUndefined() && !language.isNull() &&
        !(language.isDouble() && (language.toDouble() == 1 || language.toDouble() == 2)))
        problems << "Language does not exist";
    // The longest lengths are checked after the required fields. An absent optional field, such as
    // the phone or the industry, reads as empty text and passes.
    for (const auto& [what, value, longest] :
         {std::tuple{"Full name", user.value("full_name"), kLongestName},
          std::tuple{"Email", user.value("email"), kLongestName},
          std::tuple{"Phone", user.value("phone"), kLongestName},
          std::tuple{"Password", user.value("password"), kLongestPassword},
          std::tuple{"Company name", company.value("name"), kLongestName},
          std::tuple{"Industry", company.value("industry"), kLongestName}}) {
        if (const auto tooLong = lengthRefusal(QLatin1String(what), value, longest))
            problems << *tooLong;
    }
    return problems;
}

}  // namespace book_rules

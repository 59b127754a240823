#pragma once

#include "demo_store.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What the stand-in service refuses to keep, in one place beside its books: the checks of a
// document body before it is built and of the document as it would be stored, of the contacts',
// products', tags' and the company's bodies, of an approval, an e-mail and a new account, and the
// reasons a record others use cannot be deleted. Each answers its reasons as a user reads them
// (the first one is what the app shows), or nothing when the service keeps the record; none
// changes the store, so that the routes answer 422 with the reasons and store nothing. What a
// route reads of the request itself (a body without its record, a file part missing, a query
// parameter it does not know), who may reach a route (role_rules, session_guard) and the sign-in's
// checks of its codes stay with the routes.
namespace book_rules {

// The largest amount the books keep (Rp 10.000.000.000.000): every amount, line and total to
// the cent exactly, and no sum of them beyond what a figure can be written as.
inline constexpr double kLargestAmount = 1e13;
// The longest text a document keeps (a memo, a message, an address, a line's description).
inline constexpr int kLongestText = 5000;

// A flag as a body sends it: a JSON boolean, or the text "true" or "false".
bool truthOf(const QJsonValue& value);

// A name a user can see: at least one character that is neither blank nor invisible (a
// zero-width space, a joiner, a direction mark, a filler or a control character alone is no name).
bool isVisibleName(const QString& name);

// A date as the service takes it ("dd/MM/yyyy"), invalid for any other text or a day that does
// not exist ("31/02/2026").
QDate serviceDate(const QString& text);

// The longest name or code a record keeps (a contact's, a product's).
inline constexpr int kLongestName = 255;

// A text above `longest` characters: its reason ("Name is too long (at most 255 characters)").
std::optional<QString> lengthRefusal(const QString& what, const QJsonValue& value, int longest);

// A document body with each id it names read once, as the rules and the books then read it: a
// number as it is, its decimal text (the app sends some ids so) as that number, a blank text as
// none (null); any other value stays as it came, for figureRefusals to refuse. The ids are the
// body's contact, accounts, warehouse, term, payment method, order and quote, its tags and
// attachments, each line's product, unit, account, expense and tax, and each record's document.
QJsonObject idsRead(const QJsonObject& body);
// The same of a contact's body (its receivable and payable accounts and its term), of a
// product's (its unit, taxes, accounts, categories and bundle entries) and of a company profile
// update (its currency, terms and shipping accounts), read before its rules and kept as read.
QJsonObject personIdsRead(const QJsonObject& body);
QJsonObject productIdsRead(const QJsonObject& body);
QJsonObject companyIdsRead(const QJsonObject& update);

// The accounts that hold sub-accounts. Each holds what its sub-accounts hold and takes no postings
// of its own: no look-up offers one, and no body names one where it would post.
QSet<qint64> accountsWithSubAccounts(const DemoStore& store);

// A create (`existing` empty) or an edit of a document of kind `type`, as the rules read it (its
// body as idsRead gave it).
struct Write {
    const DemoStore& store;
    qint64 type;
    const QJsonObject& body;
    const std::optional<QJsonObject>& existing;
};

// The rules of a body, each of its own part of it; none reads more of the store than it names.
// The contact: one for every document but the bank's and a journal entry (which may name one that
// exists), and a customer for a sale (a vendor for a purchase).
QStringList contactRefusals(const Write& write);
// The lines: a product line's product, a quantity above 0, a rate of at least 0 and a discount of
// 0..100 %; an account line's account (or the expense a withdrawal pays, which must wait for its
// payment and not for its approval, and not be dated after the withdrawal), a debit or a credit
// of at least 0 and not both, and not the account the bank document moves its money from or into;
// a known tax and unit. The lines a kind needs.
QStringList lineRefusals(const Write& write);
// A payment's records: at least one, each of an invoice or order of the payment's side and of
// its own contact that counts in the books (not one waiting for its approval), of an amount above
// 0, and the payment not dated before it; a record's own id one of the edited payment's records.
QStringList recordRefusals(const Write& write);
// The documents a body is made from: an order ("selected_po_id") and a quote ("selected_pq_id"),
// each that it names one that exists, and on an invoice (an order or invoice for a quote) one of
// the body's own side and contact.
QStringList originRefusals(const Write& write);
// The figures: every amount a number within kLargestAmount (an amount sent as text is none), and
// every id a whole number from 0 to the largest an id can be (a text idsRead left, -1 and 1e308
// are none; an attachment list may begin with -1, as the app sends it); shipping, discount, deposit
// and withholding of at least 0, a percentage at most 100, a withdrawal or deposit above 0, a
// transfer's amount above 0; a list of ids (tags, attachments) naming each once.
QStringList figureRefusals(const Write& write);
// The accounts the money goes to or comes from: a payment's, a bank document's, a paid expense's,
// a deposit's; a transfer between two; each id named (accounts, warehouse, term, payment method, tags,
// attachments) of a record that exists.
QStringList accountRefusals(const Write& write);
// The accounts the document posts to (the one its money goes to or comes from, a deposit's, a
// withholding's, each account line's): none that holds sub-accounts.
QStringList postingAccountRefusals(const Write& write);
// The attachments: none that another document holds (an attachment belongs to one document).
QStringList attachmentRefusals(const Write& write);
// The attachments a document takes in that no document holds yet: each only by the one who
// uploaded it ("_uploaded_by"), the account `userID` (0 without a session).
QStringList attachmentUploaderRefusals(const DemoStore& store, const QJsonObject& body, qint64 userID);
// The dates: each a date, a due date not before the document's.
QStringList dateRefusals(const Write& write);
// The number: within kLongestText, and no other document of the kind has it, whatever its case
// or the blanks around it.
QStringList numberRefusals(const Write& write);
// The texts (memo, message, addresses, reference, e-mail, a line's description): each within
// kLongestText.
QStringList textRefusals(const Write& write);

// Every rule of a body (the contact, the figures, the lines, the records, the origins, the accounts, the
// accounts it posts to, the attachments, the dates, the number, the texts, in that order): what the service refuses in the
// body of a create or an edit (as idsRead gave it) before it builds the document.
QStringList bodyRefusals(const DemoStore& store, qint64 type, const QJsonObject& body,
                         const std::optional<QJsonObject>& existing);

// A document as it would be stored (its totals worked out, its "_order_id" and "records" set),
// with the company's other documents (read only by the rules that need them).
class Stored {
public:
    Stored(const DemoStore& store, const QJsonObject& document, const std::optional<QJsonObject>& existing);
    const DemoStore& store;
    const QJsonObject& document;
    const std::optional<QJsonObject>& existing;
    // The stored documents that the rules of payments and orders read: this one as it is stored now
    // (an edit's former self), what it pays, the orders of both, and the documents that pay one of
    // them or were made from one.
    const QList<QJsonObject>& documents() const;

private:
    mutable std::optional<QList<QJsonObject>> documents_;
};

// A total, subtotal, discount, deposit or withholding the books cannot keep: a total beyond
// kLargestAmount, a discount above the subtotal after the lines' own discounts (one taken after
// the tax, books::taxesBeforeDiscount, above it with its tax), a deposit or withholding above the total, or
// both together above it (a payment's withholding above its amount). Each names only what the
// document holds.
QStringList totalRefusals(const Stored& stored);
// A payment above what is left to pay of each document it pays (what the other payments, and
// for an invoice made from an order the order's advance, left of it).
QStringList paymentRefusals(const Stored& stored);
// An edit of an invoice or order that payments paid: not below what they paid, not to another
// contact, and not dated after any of them.
QStringList paidEditRefusals(const Stored& stored);
// An invoice made from an order with more of a product than is left of it to invoice (when it is
// made: an edit may change its lines).
QStringList orderQuantityRefusals(const Stored& stored);

// Every rule of the document as it would be stored, in that order (the figures first: the others
// read them).
QStringList documentRefusals(const DemoStore& store, const QJsonObject& document,
                             const std::optional<QJsonObject>& existing);

// A contact's or a product's create (`existing` empty) or edit body, as the rules read it. A
// member the body leaves out keeps its stored value, and is not checked again.
struct RecordWrite {
    const DemoStore& store;
    const QJsonObject& body;
    const std::optional<QJsonObject>& existing;
};

// The rules of a contact's body, each of its own part of it:
// the display name: one a user can see, within kLongestName (asked of a create always);
QStringList personNameRefusals(const RecordWrite& write);
// the texts (the addresses and other details within kLongestText, e-mail and phone within
// kLongestName) and an e-mail with an "@";
QStringList personTextRefusals(const RecordWrite& write);
// the receivable and payable accounts and the term (as personIdsRead gave them): each a valid id
// (-1 and 0 name none, as the app sends them) of one that exists, the receivable one of the
// receivables and the payable one of the payables, neither with sub-accounts;
QStringList personRecordRefusals(const RecordWrite& write);
// the credit limit and the opening balance: a number (or null) from 0 to kLargestAmount.
QStringList personFigureRefusals(const RecordWrite& write);
// Every rule of a contact's body, in that order.
QStringList personRefusals(const DemoStore& store, const QJsonObject& body, const std::optional<QJsonObject>& existing);

// The rules of a product's body, each of its own part of it:
// the name: one a user can see, within kLongestName (asked of a create always);
QStringList productNameRefusals(const RecordWrite& write);
// the description within kLongestText;
QStringList productTextRefusals(const RecordWrite& write);
// the code: within kLongestName, and no other product has it, whatever its case;
QStringList productCodeRefusals(const RecordWrite& write);
// the ids (as productIdsRead gave them; -1 and 0 name none, as the app sends them): a unit, taxes,
// categories (each once) and sell and buy accounts that exist, and no account that holds
// sub-accounts; bundle entries (each once) of the product's own;
QStringList productRecordRefusals(const RecordWrite& write);
// the stock: a product whose stock is kept names an inventory account that exists, and once an
// invoice moved the product (or a bundle holding it, sold) neither whether its stock is kept nor
// its inventory account changes, so that the books never depend on which old invoices are edited;
QStringList productStockRefusals(const RecordWrite& write);
// the sell and buy prices: from 0 to kLargestAmount.
QStringList productFigureRefusals(const RecordWrite& write);
// Every rule of a product's body, in that order.
QStringList productRefusals(const DemoStore& store, const QJsonObject& body, const std::optional<QJsonObject>& existing);

// Why a stored document cannot be deleted: another document points at it (a payment, an invoice
// made from an order, an order made from a quote, a delivery, a return), or it is an invoice that
// took some of its order's advance (the order's deposit and payments), which would then pay for
// nothing while receivables (payables) kept it.
std::optional<QString> documentDeleteRefusal(const DemoStore& store, const QJsonObject& document);
// Why a contact cannot be deleted: a document is the contact's.
std::optional<QString> personDeleteRefusal(const DemoStore& store, qint64 personID);
// Why a product cannot be deleted: a document has a line of it.
std::optional<QString> productDeleteRefusal(const DemoStore& store, qint64 productID);
// Why the account `userID` cannot delete an attachment: one that no document holds yet is only
// its uploader's ("_uploaded_by"). Whether he may read the document holding one is his roles'
// (role_rules.h).
std::optional<QString> attachmentDeleteRefusal(const DemoStore& store, qint64 attachmentID, qint64 userID);
// Why an upload cannot keep the file name `name`: one above kLongestName, or "." or ".." (a name
// of dots alone would be a step in the file's address, not its last part).
std::optional<QString> attachmentNameRefusal(const QString& name);
// The documents that include the attachment, each without it: an attachment the user deletes is
// taken off every document that includes it, so that none points at it afterwards.
QList<QJsonObject> documentsWithoutAttachment(const DemoStore& store, qint64 attachmentID);

// What the service refuses of its other records, each answering its reasons as above.

// A tag's or a product category's name (`collection` "tags" or "product_categories"), trimmed: one
// a user can see, within kLongestName, and no other of the collection has it, whatever its case.
// The first reason alone.
QStringList taggingRefusals(const DemoStore& store, const QString& collection, const QString& name);
// Why a stored document cannot be approved: it waits for no approval, or it has one already.
std::optional<QString> approvalRefusal(const QJsonObject& document);
// The addresses of an e-mail's address list ("a@b.co, c@d.co"): each trimmed, blanks left out.
QStringList emailAddresses(const QString& list);
// A document's e-mail ("email_to", "cc_to", ...): at least one address to send it to.
QStringList emailRefusals(const QJsonObject& email);
// A product's picture, as its file part came: a PNG, sent as one.
std::optional<QString> productImageRefusal(const QString& contentType, const QByteArray& bytes);

// A company profile update's name, when the update sends one: not blank.
std::optional<QString> companyNameRefusal(const QJsonObject& update);
// The ids of a company profile update (as companyIdsRead gave them; -1 and 0 name none, and so
// does null, as the app sends it): each a valid id of a currency, a term (the invoices' and the
// purchases') and an account (the shipping of sales and of purchases) that exist, in the books of
// the company it updates.
QStringList companyRecordRefusals(const DemoStore& store, const QJsonObject& update);
// A member `key` ("bank_address") of a company profile update: a text, number, flag or null; a
// text within kLongestText for an address or a document message, within kLongestName otherwise.
// The reason names the member in words ("Bank address is too long (at most 5000 characters)").
std::optional<QString> companyMemberRefusal(const QString& key, const QJsonValue& value);

// The longest password an account keeps: what a person types.
inline constexpr int kLongestPassword = 128;
// A new account's body (the "user" with its "company"): a full name, an e-mail with an "@" that
// no account has (`emailTaken`: one has it), a password of 6 characters or more, the company's
// name and a language of the app's (1 or 2, or none); names, e-mail and phone within kLongestName,
// the password within kLongestPassword.
QStringList signUpRefusals(const QJsonObject& user, bool emailTaken);

}  // namespace book_rules

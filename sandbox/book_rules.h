#pragma once

#include "demo_store.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the stand-in service refuses to keep, in one place beside its books: the checks of a
// document body before it is built and of the document as it would be stored, and the reasons a
// record others use cannot be deleted. Each answers its reasons as a user reads them (the first
// one is what the app shows), or nothing when the service keeps the record; none changes the
// store, so that the routes answer 422 with the reasons and store nothing.
namespace book_rules {

// The largest amount the books keep (Rp 10.000.000.000.000): every amount, line and total to
// the cent exactly, and no sum of them beyond what a figure can be written as.
inline constexpr double kLargestAmount = 1e13;
// The longest text a document keeps (a memo, a message, an address, a line's description).
inline constexpr int kLongestText = 5000;

// A name a user can see: at least one character that is neither blank nor invisible (a
// zero-width space, a joiner, a direction mark or a control character alone is no name).
bool isVisibleName(const QString& name);

// A date as the service takes it ("dd/MM/yyyy"), invalid for any other text or a day that does
// not exist ("31/02/2026").
QDate serviceDate(const QString& text);

// What the service refuses in the body of a create (`existing` empty) or an edit of a document
// of `type`, read from the body and the store: amounts that are no finite amount within
// kLargestAmount, negative shipping, discount, deposit or withholding, a line discount outside
// 0..100 %, an unknown tax, account, warehouse, term or tag, texts above kLongestText, dates that
// are no date or a due date before the date, a number another document of the kind has, a
// withdrawal or deposit of 0, a transfer to its own account, and a payment of a document of the
// other side.
QStringList bodyRefusals(const DemoStore& store, qint64 type, const QJsonObject& body,
                         const std::optional<QJsonObject>& existing);

// What the service refuses of a document as it would be stored (its totals worked out, its
// "_order_id" and "records" set): a total beyond kLargestAmount, a deposit above the total, a
// payment above what is left to pay of each document it pays (what other payments left of it),
// an invoice edited below what payments paid on it, and an invoice made from an order with more
// of a product than is left of it to invoice (when it is made: an edit may change its lines).
QStringList documentRefusals(const DemoStore& store, const QJsonObject& document,
                             const std::optional<QJsonObject>& existing);

// Why a stored document cannot be deleted: another document points at it (a payment, an invoice
// made from an order, an order made from a quote, a delivery, a return).
std::optional<QString> documentDeleteRefusal(const DemoStore& store, const QJsonObject& document);
// Why a contact cannot be deleted: a document is the contact's.
std::optional<QString> personDeleteRefusal(const DemoStore& store, qint64 personID);
// Why a product cannot be deleted: a document has a line of it.
std::optional<QString> productDeleteRefusal(const DemoStore& store, qint64 productID);
// The documents that include the attachment, each without it: an attachment the user deletes is
// taken off every document that includes it, so that none points at it afterwards.
QList<QJsonObject> documentsWithoutAttachment(const DemoStore& store, qint64 attachmentID);

}  // namespace book_rules

#pragma once

#include "demo_store.h"
#include "journal.h"
#include "stock.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <functional>

#include <optional>

// The journal kept with the store: each stored document carries its postings ("_postings") and its
// day ("_day", a Julian day), made once when it is saved; beside the documents the store keeps
// indexes (DemoStore's id sets, sums and numbers) that let a figure read only what it answers:
// each account's postings in each month, the documents of each month by their day with their
// postings as numbers (a period's reports read no document), the documents posting to each
// account, the payments and invoices pointing at each document, and each contact's documents with
// their postings. A save re-posts the document and settles only the documents it touches (itself,
// what it pays, the order it was made from) with the payments and invoices pointing at them.
//
// Beside them the store keeps the stock books (stock.h): each product's movements in date order
// with what each cost and what the product held after it, and what it holds in each warehouse. A
// save or a deletion takes the document's movements out and puts its new ones in, re-costs each
// product it moves from the first movement that changed on (only those after it, up to the first
// after the change that leaves what it left before), and posts again the documents whose cost
// moved.
namespace journal {

books::Chart chartOf(const DemoStore& store);
// What the journal needs of a stored product (its stored form: catalogue_seed.h).
books::Chart::Product productOf(const QJsonObject& product);

// What a product holds now (its quantity, what it is worth and its average price) and its quantity
// in each warehouse; a product whose stock is not kept holds its opening stock.
struct ProductStock {
    books::Held held;
    QHash<qint64, double> inWarehouses;
};
ProductStock productStock(const DemoStore& store, const QJsonObject& product);
// The stored documents that moved the stock of the product `product` (a sale of a bundle moves its
// components'), each with the quantity it moved (goods in above 0), by document id.
QHash<qint64, double> stockMovedBy(const DemoStore& store, qint64 product);

// Stores `document` in place of `before` (none for a new one) with its postings, and settles what
// it touches; answers the stored form.
QJsonObject save(DemoStore& store, QJsonObject document, const std::optional<QJsonObject>& before);
// Takes a stored document out of the store and its journal; settles what it touched.
void remove(DemoStore& store, const QJsonObject& document);
// Posts every stored document again and settles them all (after the seed).
void rebuild(DemoStore& store);

// The stored documents dated from `start` to `end` (each end open when invalid), oldest first;
// with `keep`, those it keeps (each read in place, only those built).
QList<QJsonObject> documentsDated(const DemoStore& store, const QDate& start, const QDate& end,
                                  const std::function<bool(const packed::Value&)>& keep = {});
// The same documents to be read in place.
packed::Objects datedInPlace(const DemoStore& store, const QDate& start, const QDate& end);
// Each account's postings summed up to `until` (every posting when invalid).
books::AccountTotals totalsUntil(const DemoStore& store, const QDate& until);
// Each account's postings dated from `start` to `end` (each end open when invalid) summed: the
// sums the store keeps of each whole month, and the postings of the days of a month taken in part.
books::AccountTotals totalsBetween(const DemoStore& store, const QDate& start, const QDate& end);
// The cash flow of the documents dated from `start` to `end` (each end open when invalid): what the
// store keeps of each whole month's cash moves, and the postings of the days of a month taken in part.
books::CashFlow cashFlowBetween(const DemoStore& store, const QDate& start, const QDate& end, double openingCash,
                                const books::Chart& chart);
// The stored documents dated from `start` to `end` (each end open when invalid) as the journal
// reads them, oldest first, from the postings the store keeps as numbers beside them; with
// `keep`, those it keeps, each read in place for it.
QList<books::Entry> entriesDated(const DemoStore& store, const QDate& start, const QDate& end,
                                 const std::function<bool(const packed::Value&)>& keep = {});
// Each account's postings in the whole month of `month`.
books::AccountTotals monthTotals(const DemoStore& store, const QDate& month);
// The stored documents posting to the account or to one below it, oldest first, to be read in place.
packed::Objects documentsOfAccount(const DemoStore& store, qint64 account, const books::Chart& chart);

// The stored documents of a contact ("_person_id"), oldest first, to be read in place.
packed::Objects documentsOfPerson(const DemoStore& store, qint64 person);
// What a customer owes (the receivables its documents posted) or what is owed to a vendor (the
// payables).
double personBalance(const DemoStore& store, qint64 person, bool vendor);

QList<books::Entry> entriesOf(const packed::Objects& documents);

}  // namespace journal

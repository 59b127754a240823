#pragma once

#include "journal.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>

// The stock of the stand-in's books: what each product whose stock is kept holds, in each
// warehouse, and what it is worth, at a running average in date order. Pure functions: the chart
// (each product's opening stock, buy price and accounts) and the documents' dated movements in,
// what each movement costs and each product's holding out; journal_store.cpp keeps them with the
// store and re-costs only a product's movements after the one that changed.
namespace books {

// One movement of a product: goods in (quantity above 0: a purchase, at what it cost) or out
// (below 0: a sale, costed at the running average). Movements run in the order of their place:
// by date, then by document, then by their order within the document.
struct Movement {
    qint64 product = 0;
    qint64 warehouse = 0;
    QDate date;
    qint64 document = 0;
    int order = 0;
    double quantity = 0;
    qint64 cents = 0;  // goods in: what they cost, as the purchase posts them to the stock account
};
bool isBefore(const Movement& a, const Movement& b);

// What a product holds after its movements so far.
struct Held {
    double quantity = 0;
    qint64 cents = 0;  // what it is worth: its share of the stock account
    // The average price of a unit: cents / quantity while any is held; else the last one (at first
    // the product's buy price), at which stock sold short is valued.
    double price = 0;
};
bool operator==(const Held& a, const Held& b);

// The holding a product starts from: its opening stock in every warehouse at its opening price
// (its average price; the buy price when it holds none).
Held openingOf(const Chart::Product& product);

// One movement at a running average, with what it takes to the cost of goods (`cost`; negative
// when it gives back):
// - goods out while more is held leave at the average, cents x quantity / held, rounded to the
//   cent; when they take all that is held (or more) they take all it is worth, and what is sold
//   short is valued at the last average price;
// - goods in add what they cost to what is held (a purchase at a price of 0 lowers the average);
//   when stock was sold short, what comes in is worth its own price, and what the short sales
//   were costed at is made good to it (the difference goes to the cost of goods).
Held afterMovement(const Held& held, const Movement& movement, qint64& cost);

// The movements of a stored document, in its order: a sales invoice's product lines out of its
// warehouse (a bundle's components by their quantity in one bundle), a purchase invoice's in, each
// at its line's share of the purchase (what it posts to the stock account). Only products whose
// stock is kept move; a draft moves nothing, nor does any other kind. A document without a
// warehouse moves the stock of the chart's default warehouse.
QList<Movement> movementsOf(const QJsonObject& document, const Chart& chart);

// Every product's stock after `movements` (in any order), from its opening stock.
struct Stock {
    QHash<qint64, Held> held;                            // by product: each whose stock is kept
    QHash<qint64, QHash<qint64, double>> inWarehouses;   // product -> warehouse -> quantity
    QHash<qint64, QHash<qint64, qint64>> costs;          // document -> product -> what it cost
};
Stock stockOf(QList<Movement> movements, const Chart& chart);
// The same over the movements of stored documents.
Stock stockOfDocuments(const QList<QJsonObject>& documents, const Chart& chart);

// A document's costs by product as the journal reads them (its "_costs"): postingsOf posts each
// to the product's cost of goods out of its stock account.
QJsonObject costsJson(const QHash<qint64, qint64>& costs);

// A quantity kept to a millionth of a unit, so that sums of quantities stay what they add up to.
double quantityOf(double quantity);

}  // namespace books

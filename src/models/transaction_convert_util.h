#pragma once

#include "models/menu_enums.h"  // ConvertToType

#include <QList>

#include <memory>

class TRXCreateNormal;
class TransInvoice;
class TransItem;

// The target of `TransactionConvertUtil::convertToUpdateTransaction` (ConvertToType): edit the
// same document, or make a new order or invoice from it.

// Turns a stored document, as the detail request delivered it, into a new entry-form draft: an
// edit of the document, a conversion (quote to order or invoice, order to invoice, purchase
// order to purchase invoice) or a payment. The operations only copy and normalise values, on
// copies of the document and of its lines: a draft that is dropped leaves the caller's document
// as it was.
class TransactionConvertUtil {
public:
    // Lines of a document converted from another, and lines of an edit, are never short of
    // stock: their limits are set to 2^64.
    static constexpr double kUnbounded = 18446744073709551616.0;

    // With `none`, a draft that edits the same document; with `order`, a new sales order from
    // a quote; with `invoice`, a new sales invoice from a quote or an order, or a new purchase
    // invoice from a purchase order.
    static std::shared_ptr<TRXCreateNormal> convertToUpdateTransaction(const TransInvoice& from,
                                                                       ConvertToType toType = ConvertToType::none);
    // `isEdit` false: a new payment of the sales or purchase invoice `from`; true: an edit of
    // the stored received or purchase payment `from`.
    static std::shared_ptr<TRXCreateNormal> convertToPayment(const TransInvoice& from, bool isEdit);

private:
    // The same line records in the same order, each prepared for the entry form: price and
    // discount texts, stock limit, and (with `takeRemaining`) the quantity still open.
    static QList<std::shared_ptr<TransItem>> adjustItemsForEdit(const QList<std::shared_ptr<TransItem>>& items,
                                                                bool limitQuantity, bool takeRemaining);
};

#pragma once

#include <QString>

class TransInvoice;

namespace TransactionHeading {

// The heading of a document's screen: its localised kind and, when known, its number
// ("Sales Invoice INV/00012"); "" for no document.
QString titleFor(const TransInvoice* invoice);

}  // namespace TransactionHeading

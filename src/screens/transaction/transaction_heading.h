#pragma once

#include <QString>

class QLabel;
class TransInvoice;

namespace platform::ui {
class ViewController;
}

namespace TransactionHeading {

// The heading of a document's screen: its localised kind and, when known, its number
// ("Sales Invoice INV/00012"); "" for no document.
QString titleFor(const TransInvoice* invoice);

// Lays out the centred heading label ("documentHeading") of a document screen.
QLabel* install(platform::ui::ViewController* screen);
// Shows the document's heading as the screen's title and in the label (when laid out).
void show(platform::ui::ViewController* screen, QLabel* label, const TransInvoice* invoice);

}  // namespace TransactionHeading

/*
 * Builds a document's heading from its localised kind and number, then puts that one text in the
 * screen's title and in the label that install() made, if there is one; without a document both
 * are emptied.
 */
#include "screens/transaction/transaction_heading.h"

#include "platform/ui/view_controller.h"

#include <QLabel>
#include <QVBoxLayout>

#include "models/trans_invoice.h"
#include "services/helper.h"

namespace TransactionHeading {

QString titleFor(const TransInvoice* invoice)
{
    if (!invoice)
        return QStringLiteral("");
    const QString kind = Helper::getLocalization(invoice->type);
    const QString number = invoice->transactionNo.trimmed();
    if (number.isEmpty())
        return kind;
    if (kind.isEmpty())
        return number;
    // "Sales Invoice" and " INV/7 " give "Sales Invoice INV/7"; the returns above keep a stray
    // space out when either part is empty.
    return kind + QLatin1Char(' ') + number;
}

QLabel* install(platform::ui::ViewController* screen)
{
    auto* layout = new QVBoxLayout(screen);
    auto* label = new QLabel(screen);
    label->setObjectName(QStringLiteral("documentHeading"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
}

void show(platform::ui::ViewController* screen, QLabel* label, const TransInvoice* invoice)
{
    const QString text = titleFor(invoice);
    screen->setTitle(text);
    if (label)
        label->setText(text);
}

}  // namespace TransactionHeading

#include "screens/transaction/transaction_heading.h"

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
    return kind + QLatin1Char(' ') + number;
}

}  // namespace TransactionHeading

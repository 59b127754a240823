// The request paths of the entry-form drafts.
#include "services/helper.h"

#include "models/enum_util.h"
#include "models/trx_create.h"

// A draft with id 0 or below gets the bare collection path; id 42 adds "/42" to it.
QString Helper::getUrl(const TRXCreate& transaction)
{
    QString path = QStringLiteral("v1/") + EnumUtil::pathForTransactionType(transaction.type);
    if (transaction.id > 0)
        path += QStringLiteral("/") + QString::number(transaction.id);
    return path;
}

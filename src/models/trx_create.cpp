#include "models/trx_create.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"

#include <QUuid>

TRXCreate::TRXCreate()
    : uuidString(newToken())
    , status(TransactionStatusOpen)
    , transactionNo(QStringLiteral(""))
    , transactionDate(QDateTime::currentDateTime())
    , memo(QStringLiteral(""))
{
}

TRXCreate::~TRXCreate() = default;

QString TRXCreate::newToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

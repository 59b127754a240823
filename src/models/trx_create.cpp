/*
 * Gives each new draft its starting values, among them a random UUID token, written without braces
 * so that it has 36 characters, and in upper case.
 */
#include "models/trx_create.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"

#include <QUuid>

TRXCreate::TRXCreate()
    : uuidString(newToken())
    , status(TransactionStatusOpen)
    , transactionNo(QStringLiteral(""))
    , transactionDate(platform::Clock::now())
    , memo(QStringLiteral(""))
{
}

TRXCreate::~TRXCreate() = default;

QString TRXCreate::newToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

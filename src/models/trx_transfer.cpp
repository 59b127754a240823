/*
 * Formats the amount of a bank transfer and builds its request body straight from the model's
 * fields, without changing them.
 */
#include "models/trx_transfer.h"

#include "models/account.h"
#include "models/form_model_values.h"

using namespace FormModelValues;

QString TRXTransfer::formattedTransferAmount() const
{
    return currencyText(transferAmount);
}

QString TRXTransfer::formattedEditableTransferAmount() const
{
    return editableAmountText(transferAmount);
}

QJsonObject TRXTransfer::toDictionary() const
{
    QJsonObject body;
    // The source account goes under "refund_from_id" and the destination under "deposit_to_id";
    // swapping them would reverse the transfer. An account not yet chosen is sent as 0.
    body.insert(QStringLiteral("refund_from_id"), transferFromAccount ? transferFromAccount->ID : qint64(0));
    body.insert(QStringLiteral("deposit_to_id"), depositToAccount ? depositToAccount->ID : qint64(0));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(transactionDate));
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    // The "token" key is filled from UUIDString.
    body.insert(QStringLiteral("token"), UUIDString);
    body.insert(QStringLiteral("transfer_amount"), transferAmount);
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    return body;
}

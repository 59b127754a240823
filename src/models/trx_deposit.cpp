#include "models/trx_deposit.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/form_model_values.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"

using namespace FormModelValues;

QJsonArray TRXDeposit::getItemsDictionary() const
{
    QJsonArray lines;
    for (const auto& line : items) {
        if (line)
            lines.append(line->toCreditAccountDictionary());
    }
    return lines;
}

QJsonObject TRXDeposit::toDictionary() const
{
    QJsonObject body;
    body.insert(QStringLiteral("deposit_to_id"), depositToAccount ? depositToAccount->ID : qint64(0));
    body.insert(QStringLiteral("person_id"),
                person && person->ID >= 1 ? QJsonValue(person->ID) : QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(transactionDate));
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("token"), UUIDString);
    body.insert(QStringLiteral("transaction_account_lines_attributes"), getItemsDictionary());
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    return body;
}

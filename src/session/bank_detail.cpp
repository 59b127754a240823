/*
 * Imports a bank account from a service answer and converts it to and from its stored form. The
 * import, storedFields and readStoredFields loop over one table of texts, so a further text needs
 * a member and a row there.
 */
#include "session/bank_detail.h"

#include "models/stored_values.h"
#include "session/record_store.h"
#include "utils/nsdictionary_ext.h"

namespace {

struct TextField {
    QString BankDetail::*field;
    const char* name;
    const char* answerKey;
};

// The second column is the key in the local store, the third the key in the service's answer.
// Changing a stored name would make readStoredFields miss the values saved under the old one.
const TextField kTexts[] = {
    {&BankDetail::accountName, "accountName", "account_name"},
    {&BankDetail::accountNumber, "accountNumber", "account_number"},
    {&BankDetail::bankAddress, "bankAddress", "bank_address"},
    {&BankDetail::bankBranch, "bankBranch", "bank_branch"},
    {&BankDetail::bankName, "bankName", "bank_name"},
    {&BankDetail::swiftCode, "swiftCode", "swift_code"},
};

}  // namespace

QString BankDetail::primaryKey()
{
    return QStringLiteral("ID");
}

std::shared_ptr<BankDetail> BankDetail::initWithDictionary(const QJsonObject& dictionary)
{
    // Everything is read into a local object first, so a text of the wrong kind ends the import
    // before the store is touched.
    BankDetail values;
    values.ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    for (const TextField& t : kTexts) {
        if (!StoredValues::readTextEmptyWhenNull(dictionary, QLatin1String(t.answerKey), values.*t.field))
            return nullptr;
    }
    // The whole record is replaced, not merged: a text missing from this answer also loses the
    // value stored before.
    return RecordStore::importObject<BankDetail>(QJsonValue(values.ID),
                                                 [&values](BankDetail& detail) { detail = values; });
}

QString BankDetail::storedTypeName()
{
    return QStringLiteral("BankDetail");
}

QJsonValue BankDetail::storedKey() const
{
    return QJsonValue(ID);
}

QJsonObject BankDetail::storedFields() const
{
    QJsonObject fields{{QStringLiteral("ID"), ID}};
    for (const TextField& t : kTexts)
        fields.insert(QLatin1String(t.name), StoredValues::fromText(this->*t.field));
    return fields;
}

void BankDetail::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    for (const TextField& t : kTexts)
        this->*t.field = StoredValues::toText(fields.value(QLatin1String(t.name)));
}

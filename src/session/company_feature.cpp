/*
 * Turns the feature object of a service answer into a stored record and back, driven by one table
 * that ties each boolean member to its stored name and its answer key. Import, writing and reading
 * all loop over that table, so they agree on the switches; the identifier is outside it and
 * handled separately. A further lookup reads one switch by way of the signed-in user and the
 * selected company.
 */
#include "session/company_feature.h"

#include "models/stored_values.h"
#include "session/company.h"
#include "session/record_store.h"
#include "session/signed_in_user.h"
#include "session/user.h"
#include "utils/nsdictionary_ext.h"

namespace {

// Field name and answer key of each switch.
struct Switch {
    bool CompanyFeature::*field;
    const char* name;
    const char* answerKey;
};

// A new switch needs a member in the class and a row here; the three loops below then pick it up.
// Changing a stored name cuts the reading off from records written under the old one.
constexpr Switch kSwitches[] = {
    {&CompanyFeature::usePO, "usePO", "use_po"},
    {&CompanyFeature::warehouse, "warehouse", "warehouse"},
    {&CompanyFeature::quote, "quote", "quote"},
    {&CompanyFeature::printReceipt, "printReceipt", "print_receipt"},
    {&CompanyFeature::draftCashTransaction, "draftCashTransaction", "draft_cash_transaction"},
    {&CompanyFeature::enableOverpayment, "enableOverpayment", "enable_overpayment"},
    {&CompanyFeature::useScreenSharing, "useScreenSharing", "use_screen_sharing"},
    {&CompanyFeature::useNewBankRecon, "useNewBankRecon", "use_new_bank_recon"},
};

}  // namespace

QString CompanyFeature::primaryKey()
{
    return QStringLiteral("ID");
}

std::shared_ptr<CompanyFeature> CompanyFeature::initWithDictionary(const QJsonObject& dictionary, qint64 companyID)
{
    CompanyFeature values;
    values.ID = companyID;
    for (const Switch& s : kSwitches)
        values.*s.field = NSDictionaryExt::boolValueForKey(dictionary, QLatin1String(s.answerKey));
    // The callback overwrites the whole object, ID included, so `values.ID` must already equal the
    // key passed here.
    return RecordStore::importObject<CompanyFeature>(QJsonValue(companyID),
                                                     [&values](CompanyFeature& feature) { feature = values; });
}

QString CompanyFeature::storedTypeName()
{
    return QStringLiteral("CompanyFeature");
}

QJsonValue CompanyFeature::storedKey() const
{
    return QJsonValue(ID);
}

QJsonObject CompanyFeature::storedFields() const
{
    QJsonObject fields{{QStringLiteral("ID"), ID}};
    for (const Switch& s : kSwitches)
        fields.insert(QLatin1String(s.name), this->*s.field);
    return fields;
}

void CompanyFeature::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    for (const Switch& s : kSwitches)
        this->*s.field = StoredValues::toBool(fields.value(QLatin1String(s.name)));
}

bool CompanyFeature::ofSelectedCompany(bool CompanyFeature::*flag)
{
    const std::shared_ptr<User> user = SignedInUser::user();
    // The tests run in the order of the links, so none is followed while null. A false result
    // means either switched off or not known.
    if (!user || !user->selectedCompany || !user->selectedCompany->companyFeature)
        return false;
    return (*user->selectedCompany->companyFeature).*flag;
}

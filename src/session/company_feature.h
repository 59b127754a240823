#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

// The feature switches of one company, stored under the company's identifier.
class CompanyFeature {
public:
    qint64 ID = 0;  // the company's identifier
    bool usePO = false;
    bool warehouse = false;
    bool quote = false;
    bool printReceipt = false;
    bool draftCashTransaction = false;
    bool enableOverpayment = false;
    bool useScreenSharing = false;
    bool useNewBankRecon = false;

    static QString primaryKey();  // "ID"

    // Stored import of a company answer's "feature" object under `companyID`, in one write
    // transaction of its own; missing switches are false. Nothing when the store refuses it.
    static std::shared_ptr<CompanyFeature> initWithDictionary(const QJsonObject& dictionary, qint64 companyID);

    // A switch of the signed-in user's selected company; false when anything is missing.
    static bool ofSelectedCompany(bool CompanyFeature::*flag);

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};

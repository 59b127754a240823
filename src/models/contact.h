#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class Account;
class Term;
class TransInvoice;

// A customer or vendor of the company. The readers leave no text field absent: a missing,
// null, empty or "(null)" text reads as "".
class Contact {
public:
    qint64 ID = 0;
    qint64 type = 0;  // ContactType: customer (1), vendor (2), all (0)
    QString displayName;
    QString associateCompany;
    QString shippingAddress;  // "address": shown as the company address
    QString billingAddress;
    QString taxNumber;
    QString email;
    QString phone;
    QString dodive;  // mobile number
    QString fax;
    QString balanceCurrencyFormatStr;  // the balance shown in lists ("balance_currency_format" of a list answer)
    QString openingBalanceFormatStr;   // the opening balance shown by the detail ("balance_currency_format" of a detail)
    std::shared_ptr<Term> defaultTerm;
    std::shared_ptr<Account> accountReceivable;
    std::shared_ptr<Account> accountPayable;
    bool isDeletable = false;
    bool isArchivable = false;
    bool isEditable = false;

    // The contact's register: rows in the order received, one heading per day (newest first)
    // and the rows of each heading's day.
    QList<std::shared_ptr<TransInvoice>> transactions;
    QStringList arrTransactionDate;
    QList<QList<std::shared_ptr<TransInvoice>>> transactionPerDate;

    bool isDisableMaxCreditLimit = false;
    QJsonValue maxCreditLimit{QJsonValue::Undefined};  // as sent; undefined when missing or null
    QJsonValue openingBalance{QJsonValue::Undefined};  // as sent; undefined when missing or null

    // List reader (lists, pickers, create and edit answers); `type` is used when the object
    // carries no "people_type".
    static std::shared_ptr<Contact> initWithDictionary(const QJsonObject& dictionary, qint64 type);
    // One contact per element, in order, all with the same type; anything but an array gives none.
    static QList<std::shared_ptr<Contact>> initWithArray(const QJsonValue& array, qint64 type);
    // A stored contact as a list's row gives it (the list reader): none without an identifier above
    // 0 or without its "display_name" as text, a row no list shows.
    static std::shared_ptr<Contact> initReadableWithDictionary(const QJsonObject& dictionary, qint64 type);
    // The stored contacts of a list's rows, in order, the rows that cannot be read left out; none
    // when the list has rows and not one of them can be read.
    static std::optional<QList<std::shared_ptr<Contact>>> initReadableWithArray(const QJsonValue& array, qint64 type);

    // Detail reader: refills this contact. The list balance, the permission flags and the
    // register stay as they are; the type changes only when the object carries one.
    void setDetailWithDictionary(const QJsonObject& dictionary);

    // Replaces the register with the rows of one answer ("transactions" of the contact's
    // transaction answer): headings "MMM, dd yyyy", newest first. A missing or null array gives
    // an empty register.
    void setTransactionWithArray(const QJsonValue& array);

    // The body of a create (false) or edit (true) request: {"customer": {...}} or
    // {"vendor": {...}}; nothing for a contact that is neither customer nor vendor.
    std::optional<QJsonObject> toDictionaryForEdit(bool isEdit) const;

    // The attributes that describe the contact in an analytics event: "ID", "Type" (the
    // localised kind, "" for neither kind) and "DisplayName".
    QVariantMap toCustomEventDictionary() const;

    // A new contact: the term and the two accounts are copies of their own, the lists are new
    // lists holding the same records.
    std::shared_ptr<Contact> copy() const;

    // The text fields that NullCleaner::cleanClass cleans.
    QList<QString*> declaredTextFields();

private:
    void readSharedFields(const QJsonObject& dictionary);
};

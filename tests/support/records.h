#pragma once

// Builders of the records and users that tests hand to the code: only what a builder names is
// set, every other field keeps its default.
#include "session/user.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Account;
class Contact;
class Report;
class TransInvoice;
class TransItem;
class TransTax;
class TransactionTag;

namespace testsupport {

// A record of type T with only its identifier.
template <typename T>
std::shared_ptr<T> withID(qint64 id)
{
    auto record = std::make_shared<T>();
    record->ID = id;
    return record;
}

// A stored document of the kind `type`.
std::shared_ptr<TransInvoice> document(qint64 type, qint64 id, const QString& number = QString());
std::shared_ptr<Contact> contact(qint64 id, const QString& displayName = QString());
std::shared_ptr<TransactionTag> tag(const QJsonValue& id);
std::shared_ptr<Account> account(qint64 id, const QString& name = QStringLiteral("Cash"));
// A tax, or a tax group when it has components.
std::shared_ptr<TransTax> tax(qint64 id, const QString& name, double rate, bool compound = false,
                              const QList<std::shared_ptr<TransTax>>& components = {});
std::shared_ptr<TransItem> productLine(double qty, double rate, double discount = 0,
                                       const std::shared_ptr<TransTax>& lineTax = nullptr, double amount = 0);
std::shared_ptr<TransItem> accountLine(double amount, const std::shared_ptr<TransTax>& lineTax = nullptr);
// A report of the type with a new filter.
std::shared_ptr<Report> reportOfType(qint64 type);

// Signs a user in as the sign-in answer would store it: the given roles and, unless `company` is
// empty, that selected company; `extra` adds or replaces answer fields. Replaces any stored user
// (the local store must be set up).
std::shared_ptr<User> signInAs(const QStringList& roles, const QJsonObject& company = {},
                               const QJsonObject& extra = {});
// A company with its feature switches; `more` adds or replaces fields.
QJsonObject companyWith(bool usePO, bool warehouse, const QJsonObject& more = {});

}  // namespace testsupport

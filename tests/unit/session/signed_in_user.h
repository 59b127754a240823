#pragma once

#include "session/user.h"
#include "session_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>

// Signs a user in as the sign-in answer would store it: the given roles and, unless `company` is
// empty, that selected company. Replaces any stored user.
inline std::shared_ptr<User> signInAs(const QStringList& roles, const QJsonObject& company = {},
                                      const QJsonObject& extra = {})
{
    QJsonObject answer{{"id", 501},
                       {"name", "Sari"},
                       {"email", "sari@contoh.invalid"},
                       {"token", "session-token"},
                       {"roles", QJsonArray::fromStringList(roles)}};
    if (!company.isEmpty())
        answer.insert("company", company);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        answer.insert(it.key(), it.value());
    User::clearUser();
    return User::initWithDictionary(answer);
}

// A company with its feature switches.
inline QJsonObject companyWith(bool usePO, bool warehouse, const QJsonObject& switches = {})
{
    QJsonObject company{{"id", 11},
                        {"name", "PT Maju Jaya"},
                        {"feature", QJsonObject{{"use_po", usePO}, {"warehouse", warehouse}}}};
    for (auto it = switches.begin(); it != switches.end(); ++it)
        company.insert(it.key(), it.value());
    return company;
}

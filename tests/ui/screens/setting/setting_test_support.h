#pragma once

// What the settings area's screen tests share: the bundle of version 2.3.1 (120) with the
// notice settings, and a company model whose company refresh the test answers by hand.
#include "platform/bundle.h"
#include "screens/company/company_view_model.h"
#include "session/user.h"

#include <QJsonObject>
#include <QList>

namespace settingtest {

// The built information dictionary with version 2.3.1, build 120 and `more` on top.
inline QJsonObject bundleWith(const QJsonObject& more = {})
{
    platform::Bundle::setInfoDictionaryOverride(std::nullopt);
    QJsonObject info = platform::Bundle::infoDictionary();
    info.insert("CFBundleShortVersionString", "2.3.1");
    info.insert("CFBundleVersion", "120");
    info.insert("CFBundleName", "Lekora");
    for (auto it = more.begin(); it != more.end(); ++it)
        info.insert(it.key(), it.value());
    return info;
}

// Holds every company refresh until the test answers it.
class HeldCompanies : public CompanyViewModel {
public:
    void getDetail(qint64, CompanyCompletion) const override {}
    void switchCompany(qint64 companyID, UserCompletion completion) const override
    {
        switched.append(companyID);
        held.append(std::move(completion));
    }
    // Answers the oldest refresh still held.
    void answer(const std::optional<platform::Error>& error = std::nullopt) const
    {
        if (held.isEmpty())
            return;
        UserCompletion completion = held.takeFirst();
        completion(error ? nullptr : User::defaultUser(), error);
    }
    mutable QList<qint64> switched;
    mutable QList<UserCompletion> held;
};

}  // namespace settingtest

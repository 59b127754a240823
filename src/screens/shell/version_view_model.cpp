/*
 * Requests the version record and hands its numbers and link, or an error, to one completion.
 */
#include "screens/shell/version_view_model.h"

#include "services/answer_reading.h"
#include "services/network_service.h"
#include "services/version_service.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonObject>

// Accepts text alone: "42" with spaces around it gives 42, while a JSON number 42, "1.2" or a
// missing value gives 0.
qint64 VersionViewModel::wholeNumber(const QJsonValue& value)
{
    if (!value.isString())
        return 0;
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok, 10);
    return ok ? number : 0;
}

void VersionViewModel::readVersionAnswer(const QJsonValue& answer, const Completion& completion)
{
    if (!answer.isObject()) {
        completion(0, 0, std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonObject object = answer.toObject();
    const qint64 current = wholeNumber(NSDictionaryExt::valueForKey(object, QStringLiteral("current_version")));
    const qint64 minimum = wholeNumber(NSDictionaryExt::valueForKey(object, QStringLiteral("min_version")));
    const QJsonValue extra = NSDictionaryExt::valueForKey(object, QStringLiteral("extra"));
    // The minimum goes before the current version; both are qint64, so swapping them would still
    // compile. The link holds a value even when extra is no string; nullopt comes with an error.
    completion(minimum, current, extra.isString() ? extra.toString() : QString(""), std::nullopt);
}

void VersionViewModel::getLatestVersion(Completion completion) const
{
    // The callbacks capture the completion and not this, so they don't need the view model to
    // outlive the request.
    NetworkService::shared().get(
        VersionService::getVersion(), [completion](const QJsonValue& answer) { readVersionAnswer(answer, completion); },
        [completion](const platform::Error& error) { completion(0, 0, std::nullopt, error); });
}

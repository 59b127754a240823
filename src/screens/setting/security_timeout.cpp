#include "screens/setting/security_timeout.h"

#include "platform/localization.h"

namespace SecurityTimeout {

const QList<qint64>& intervals()
{
    static const QList<qint64> kIntervals = {0, 15, 30, 60, 120, 300, 600};
    return kIntervals;
}

QStringList texts(const QString& table)
{
    const auto& strings = platform::Localization::shared();
    // The tables write the number's place as "@" (or as the format placeholder "%@").
    const auto withNumber = [&](const char* key, const char* number) {
        QString text = strings.localized(QString::fromLatin1(key), table);
        text.replace(QStringLiteral("%@"), QString::fromLatin1(number));
        return text.replace(QLatin1Char('@'), QString::fromLatin1(number));
    };
    return {
        strings.localized(QStringLiteral("Security-Immediately"), table),
        withNumber("Security-Seconds", "15"),
        withNumber("Security-Seconds", "30"),
        withNumber("Security-Minute", "1"),
        withNumber("Security-Minutes", "2"),
        withNumber("Security-Minutes", "5"),
        withNumber("Security-Minutes", "10"),
    };
}

}  // namespace SecurityTimeout

#include "platform/date_formatter.h"

#include "platform/icu_text.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QHash>

#include <cmath>
#include <memory>
#include <utility>

namespace platform {

namespace {

using icutext::fromIcu;
using icutext::toIcu;

QTimeZone effectiveZone(const QTimeZone& zone)
{
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

// ICU's zone for a Qt zone: by its IANA identifier, or, for a zone ICU does not know (a fixed
// offset such as "UTC+07:00"), a fixed zone with the same standard offset.
icu::TimeZone* makeIcuZone(const QTimeZone& zone)
{
    const QByteArray id = zone.id();
    icu::TimeZone* icuZone = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData()));
    icu::UnicodeString icuId;
    icuZone->getID(icuId);
    if (icuId != icu::UnicodeString(u"Etc/Unknown"))
        return icuZone;
    delete icuZone;
    const int offsetMs = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) * 1000;
    return new icu::SimpleTimeZone(offsetMs, icu::UnicodeString::fromUTF8(id.constData()));
}

icu::Locale makeLocale(const QString& identifier)
{
    if (identifier.isEmpty())
        return icu::Locale::getDefault();
    return icu::Locale(identifier.toUtf8().constData());
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const DateFormatter& settings)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = makeLocale(settings.localeIdentifier);
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(settings.dateFormat), locale, status);
    if (U_FAILURE(status))
        return nullptr;
    auto calendar = std::make_unique<icu::GregorianCalendar>(makeIcuZone(effectiveZone(settings.timeZone)), locale, status);
    if (U_FAILURE(status))
        return nullptr;
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
    return format;
}

// Building an ICU formatter costs far more than using one, and record readers format and parse
// thousands of dates with a handful of patterns. Formatters are kept per thread by pattern,
// locale and zone; the cache is small and starts over when full.
icu::SimpleDateFormat* cachedFormat(const DateFormatter& settings)
{
    constexpr qsizetype kMaxCached = 32;
    thread_local QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> cache;
    const QTimeZone zone = effectiveZone(settings.timeZone);
    const QString key = settings.dateFormat + QChar(0x1f) + settings.localeIdentifier + QChar(0x1f) +
                        QString::fromUtf8(zone.id()) + QChar(0x1f) +
                        QString::number(zone.standardTimeOffset(QDateTime::currentDateTimeUtc()));
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it->get();
    std::shared_ptr<icu::SimpleDateFormat> format = makeFormat(settings);
    if (!format)
        return nullptr;
    if (cache.size() >= kMaxCached)
        cache.clear();
    cache.insert(key, format);
    return format.get();
}

}  // namespace

DateFormatter::DateFormatter(QString pattern, QString locale, QTimeZone zone)
    : dateFormat(std::move(pattern)), localeIdentifier(std::move(locale)), timeZone(std::move(zone))
{
}

QString DateFormatter::stringFromDate(const QDateTime& date) const
{
    if (!date.isValid())
        return {};
    icu::SimpleDateFormat* format = cachedFormat(*this);
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QDateTime DateFormatter::dateFromString(const QString& text) const
{
    if (text.isEmpty() || dateFormat.isEmpty())
        return {};
    icu::SimpleDateFormat* format = cachedFormat(*this);
    if (!format)
        return {};
    const icu::UnicodeString source = toIcu(text);
    icu::ParsePosition position(0);
    const UDate instant = format->parse(source, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length() || !std::isfinite(instant))
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(instant), effectiveZone(timeZone));
}

}  // namespace platform

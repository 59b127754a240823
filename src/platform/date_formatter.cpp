#include "platform/date_formatter.h"

#include "platform/icu_text.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

using icutext::fromIcu;
using icutext::toIcu;

QTimeZone effectiveZone(const QTimeZone& zone)
{
    return zone.isValid() ? zone : SystemTimeZone::current();
}

// Whether ICU knows the zone by its identifier; otherwise makeIcuZone gives a fixed zone with
// the zone's present standard offset.
bool icuKnowsZone(const QByteArray& id)
{
    std::unique_ptr<icu::TimeZone> icuZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
    icu::UnicodeString icuId;
    icuZone->getID(icuId);
    return icuId != icu::UnicodeString(u"Etc/Unknown");
}

// ICU's zone for a Qt zone: by its IANA identifier, or, for a zone ICU does not know (a fixed
// offset such as "UTC+07:00"), a fixed zone with the same standard offset.
icu::TimeZone* makeIcuZone(const QTimeZone& zone)
{
    const QByteArray id = zone.id();
    if (icuKnowsZone(id))
        return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData()));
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

// A pattern made only of fixed-width numeric fields and literal text ("dd/MM/yyyy",
// "yyyy-MM-dd'T'HH:mm:ss.000'Z'") can be read without ICU's text parser: a text of exactly that
// shape (each field as many ASCII digits as the pattern's letters, each literal as written)
// gives its field values, which are set on a cleared copy of the formatter's calendar, as
// ICU's parser does, so the instant and the checks of a strict calendar are the same. Any other
// text goes through ICU's parser.
struct ShapeElement {
    QChar literal;  // when field is UCAL_FIELD_COUNT
    UCalendarDateFields field = UCAL_FIELD_COUNT;
    int width = 0;
    int offset = 0;  // added to the digits' value (months count from 0)
};
using Shape = std::vector<ShapeElement>;

std::optional<Shape> numericShape(const QString& pattern)
{
    Shape shape;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                shape.push_back({c});
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (quoted || !letter) {
            shape.push_back({c});
            ++i;
            continue;
        }
        qsizetype run = i;
        while (run < pattern.size() && pattern.at(run) == c)
            ++run;
        const int width = int(run - i);
        ShapeElement element;
        element.width = width;
        switch (c.unicode()) {
        case 'y': element.field = UCAL_YEAR; break;
        case 'M': element.field = UCAL_MONTH; element.offset = -1; break;
        case 'd': element.field = UCAL_DATE; break;
        case 'H': element.field = UCAL_HOUR_OF_DAY; break;
        case 'm': element.field = UCAL_MINUTE; break;
        case 's': element.field = UCAL_SECOND; break;
        default: return std::nullopt;
        }
        // Four-digit years and two-digit others only: other widths read differently.
        if (width != (element.field == UCAL_YEAR ? 4 : 2))
            return std::nullopt;
        shape.push_back(element);
        i = run;
    }
    if (quoted)
        return std::nullopt;
    return shape;
}

// The instant a text of the shape states; nothing when the text is not of the shape (or has a
// year before 1000, left to ICU's parser), an invalid instant when the calendar refuses it.
std::optional<std::optional<UDate>> readShape(const QString& text, const Shape& shape, icu::Calendar& calendar)
{
    int values[UCAL_FIELD_COUNT];
    qsizetype at = 0;
    for (const ShapeElement& element : shape) {
        if (element.field == UCAL_FIELD_COUNT) {
            if (at >= text.size() || text.at(at) != element.literal)
                return std::nullopt;
            ++at;
            continue;
        }
        if (at + element.width > text.size())
            return std::nullopt;
        int value = 0;
        for (int k = 0; k < element.width; ++k) {
            const char16_t digit = text.at(at + k).unicode();
            if (digit < u'0' || digit > u'9')
                return std::nullopt;
            value = value * 10 + (digit - u'0');
        }
        if (element.field == UCAL_YEAR && value < 1000)
            return std::nullopt;
        values[element.field] = value + element.offset;
        at += element.width;
    }
    if (at != text.size())
        return std::nullopt;
    calendar.clear();
    for (const ShapeElement& element : shape) {
        if (element.field != UCAL_FIELD_COUNT)
            calendar.set(element.field, values[element.field]);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UDate instant = calendar.getTime(status);
    if (U_FAILURE(status))
        return std::optional<UDate>();
    return std::optional<UDate>(instant);
}

// Building an ICU formatter costs far more than using one, and record readers format and parse
// thousands of dates with a handful of patterns. Formatters are kept per thread by pattern,
// locale and zone (for a zone ICU does not know, also by its present standard offset); the
// cache is small, looked up in order, and starts over when full.
struct CachedFormat {
    QString pattern;
    QString locale;
    QByteArray zoneId;
    std::optional<int> fixedOffset;  // the zone's standard offset, for a zone ICU does not know
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::optional<Shape> shape;               // for a pattern of numeric fields only
    std::unique_ptr<icu::Calendar> calendar;  // a copy of the format's, for reading the shape
};

CachedFormat* cachedFormat(const DateFormatter& settings)
{
    constexpr size_t kMaxCached = 32;
    thread_local std::vector<CachedFormat> cache;
    const QTimeZone zone = effectiveZone(settings.timeZone);
    const QByteArray zoneId = zone.id();
    std::optional<int> offset;
    const auto presentOffset = [&] {
        if (!offset)
            offset = zone.standardTimeOffset(QDateTime::currentDateTimeUtc());
        return *offset;
    };
    for (CachedFormat& entry : cache) {
        if (entry.pattern == settings.dateFormat && entry.locale == settings.localeIdentifier &&
            entry.zoneId == zoneId && (!entry.fixedOffset || *entry.fixedOffset == presentOffset()))
            return &entry;
    }
    std::unique_ptr<icu::SimpleDateFormat> format = makeFormat(settings);
    if (!format)
        return nullptr;
    if (cache.size() >= kMaxCached)
        cache.clear();
    cache.reserve(kMaxCached);  // entries stay in place while the cache fills
    const std::optional<int> fixedOffset = icuKnowsZone(zoneId) ? std::nullopt : std::optional<int>(presentOffset());
    std::optional<Shape> shape = numericShape(settings.dateFormat);
    std::unique_ptr<icu::Calendar> calendar(shape ? format->getCalendar()->clone() : nullptr);
    if (!calendar)
        shape.reset();
    cache.push_back(CachedFormat{settings.dateFormat, settings.localeIdentifier, zoneId, fixedOffset, std::move(format),
                                 std::move(shape), std::move(calendar)});
    return &cache.back();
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
    const CachedFormat* cached = cachedFormat(*this);
    if (!cached)
        return {};
    icu::UnicodeString text;
    cached->format->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QDateTime DateFormatter::dateFromString(const QString& text) const
{
    if (text.isEmpty() || dateFormat.isEmpty())
        return {};
    CachedFormat* cached = cachedFormat(*this);
    if (!cached)
        return {};
    UDate instant = 0;
    if (const auto read = cached->shape ? readShape(text, *cached->shape, *cached->calendar) : std::nullopt) {
        if (!*read)
            return {};
        instant = **read;
    } else {
        const icu::UnicodeString source = toIcu(text);
        icu::ParsePosition position(0);
        instant = cached->format->parse(source, position);
        if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
            return {};
    }
    if (!std::isfinite(instant))
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(instant), effectiveZone(timeZone));
}

}  // namespace platform

/*
 * Turns doubles into text and back through ICU, with explicit settings in place of locale data.
 * Both directions look in a per-thread cache keyed by the settings that matter to them, and on a
 * miss build an ICU object on the symbols from makeSymbols. Writing formats bare digits and then
 * adds the affixes by sign, while reading leaves the affixes to the ICU parser, which is why the
 * two cache keys differ. An ICU failure comes back as an empty string or no value.
 */
#include "platform/number_formatter.h"

#include "platform/icu_text.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

using icutext::fromIcu;
using icutext::toIcu;

UNumberFormatRoundingMode icuRounding(NumberFormatter::RoundingMode mode)
{
    switch (mode) {
    case NumberFormatter::RoundingMode::Ceiling: return UNUM_ROUND_CEILING;
    case NumberFormatter::RoundingMode::Floor: return UNUM_ROUND_FLOOR;
    case NumberFormatter::RoundingMode::Down: return UNUM_ROUND_DOWN;
    case NumberFormatter::RoundingMode::Up: return UNUM_ROUND_UP;
    case NumberFormatter::RoundingMode::HalfEven: return UNUM_ROUND_HALFEVEN;
    case NumberFormatter::RoundingMode::HalfDown: return UNUM_ROUND_HALFDOWN;
    case NumberFormatter::RoundingMode::HalfUp: return UNUM_ROUND_HALFUP;
    }
    // Reached only by a value outside the enum, such as one cast from an integer; it then rounds
    // as the default setting does.
    return UNUM_ROUND_HALFEVEN;
}

// Built-in symbols (no locale data to load) with our two separators.
std::unique_ptr<icu::DecimalFormatSymbols> makeSymbols(const NumberFormatter& settings)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DecimalFormatSymbols> symbols(icu::DecimalFormatSymbols::createWithLastResortData(status));
    if (U_FAILURE(status) || !symbols)
        return nullptr;
    const icu::UnicodeString grouping = toIcu(settings.groupingSeparator);
    const icu::UnicodeString decimal = toIcu(settings.decimalSeparator);
    symbols->setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, grouping);
    symbols->setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, grouping);
    symbols->setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, decimal);
    symbols->setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, decimal);
    // stringFromNumber recognises a negative by this exact character at the front of the digits,
    // so the two must change together.
    symbols->setSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol, icu::UnicodeString(u"-"));
    return symbols;
}

// The parser for the settings (fraction digits and rounding play no part in reading).
std::unique_ptr<icu::DecimalFormat> makeParser(const NumberFormatter& settings)
{
    std::unique_ptr<icu::DecimalFormatSymbols> symbols = makeSymbols(settings);
    if (!symbols)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    // The pattern supplies groups of three digits; its affixes are replaced below. The format
    // takes ownership of the symbols, hence release().
    auto format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"#,##0.###"), symbols.release(), status);
    if (U_FAILURE(status))
        return nullptr;
    format->setGroupingUsed(settings.usesGroupingSeparator);
    format->setPositivePrefix(toIcu(settings.positivePrefix));
    format->setPositiveSuffix(toIcu(settings.positiveSuffix));
    format->setNegativePrefix(toIcu(settings.negativePrefix));
    format->setNegativeSuffix(toIcu(settings.negativeSuffix));
    // With exponents off, "1E5" stops after the "1", and numberFromString refuses it for the text
    // left over.
    format->setParseNoExponent(true);
    // Strict parsing keeps misplaced grouping from being skipped over: "1.23" is not read as 123
    // when "." groups thousands.
    format->setLenient(false);
    return format;
}

// Building an ICU formatter costs far more than using one, and record readers format thousands
// of amounts with a handful of settings. The formatters are kept per thread with the settings
// that shaped them; the cache is small, looked up in order, and starts over when full.
constexpr qsizetype kMaxCached = 32;

// The settings that shape the digit formatter (affixes are added around its digits).
struct DigitSettings {
    QString grouping;
    QString decimal;
    bool usesGrouping;
    int integerDigits;
    int minFraction;
    int maxFraction;
    NumberFormatter::RoundingMode rounding;

    bool operator==(const DigitSettings&) const = default;
};

// The settings that shape the parser (fraction digits and rounding play no part in reading).
struct ParseSettings {
    QString grouping;
    QString decimal;
    bool usesGrouping;
    QString positivePrefix;
    QString positiveSuffix;
    QString negativePrefix;
    QString negativeSuffix;

    bool operator==(const ParseSettings&) const = default;
};

// Keeps one format per distinct settings value. The entries hold unique_ptrs, so a returned
// pointer survives the vector growing but not the clear() in find: use it before the next find on
// the same cache.
template <class Settings, class Format>
class FormatCache {
public:
    // Calls make only on a miss. A null from make is not stored, so the next call with the same
    // settings tries again.
    template <class Make>
    const Format* find(const Settings& settings, Make make)
    {
        for (const auto& entry : entries_) {
            if (entry.first == settings)
                return entry.second.get();
        }
        std::unique_ptr<const Format> format = make();
        if (!format)
            return nullptr;
        // Clearing waits until the new format exists, so a failed build costs no entries. With 32
        // kept, a 33rd distinct setting empties the cache and leaves just itself.
        if (entries_.size() >= kMaxCached)
            entries_.clear();
        entries_.emplace_back(settings, std::move(format));
        return entries_.back().second.get();
    }

private:
    std::vector<std::pair<Settings, std::unique_ptr<const Format>>> entries_;
};

// The digits with a bare "-" for negatives; a negative value that rounds to zero shows none.
const icu::number::LocalizedNumberFormatter* cachedFormatter(const NumberFormatter& settings)
{
    thread_local FormatCache<DigitSettings, icu::number::LocalizedNumberFormatter> cache;
    // The maximum is settled first because it bounds the minimum: a minimum of 4 with a maximum of
    // 2 becomes 2 and 2.
    const int maxFraction =
        std::clamp(settings.maximumFractionDigits, 0, NumberFormatter::kMaximumFractionDigitsLimit);
    // The clamped values form the key, so settings that differ only beyond the limits share a
    // formatter. Whatever setting the lambda below reads must be in this key, or a formatter built
    // for other settings would be returned.
    const DigitSettings digits{settings.groupingSeparator,
                               settings.decimalSeparator,
                               settings.usesGroupingSeparator,
                               std::clamp(settings.minimumIntegerDigits, 0, 100),
                               std::clamp(settings.minimumFractionDigits, 0, maxFraction),
                               maxFraction,
                               settings.roundingMode};
    return cache.find(digits, [&]() -> std::unique_ptr<const icu::number::LocalizedNumberFormatter> {
        const std::unique_ptr<icu::DecimalFormatSymbols> symbols = makeSymbols(settings);
        if (!symbols)
            return nullptr;
        // The formatter keeps its own copy of the symbols.
        return std::make_unique<const icu::number::LocalizedNumberFormatter>(
            icu::number::NumberFormatter::with()
                .symbols(*symbols)
                .grouping(digits.usesGrouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                .integerWidth(icu::number::IntegerWidth::zeroFillTo(digits.integerDigits))
                .precision(icu::number::Precision::minMaxFraction(digits.minFraction, digits.maxFraction))
                .roundingMode(icuRounding(digits.rounding))
                .sign(UNUM_SIGN_NEGATIVE)
                .locale(icu::Locale::getRoot()));
    });
}

// The affixes belong to this key because the parser matches them in the text; the key has to cover
// every setting makeParser reads.
const icu::DecimalFormat* cachedParser(const NumberFormatter& settings)
{
    thread_local FormatCache<ParseSettings, icu::DecimalFormat> cache;
    const ParseSettings parse{settings.groupingSeparator, settings.decimalSeparator, settings.usesGroupingSeparator,
                              settings.positivePrefix,    settings.positiveSuffix,   settings.negativePrefix,
                              settings.negativeSuffix};
    return cache.find(parse, [&] { return makeParser(settings); });
}

}  // namespace

QString NumberFormatter::stringFromNumber(double value) const
{
    const icu::number::LocalizedNumberFormatter* formatter = cachedFormatter(*this);
    if (!formatter)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString digits;
    if (std::isfinite(value)) {
        // The shortest decimal that reads back as the same double; ICU rounds that decimal.
        char decimal[64];
        // to_chars writes no terminator, so the length is worked out from written.ptr. With
        // half-up rounding to two digits, 2.675 goes in as "2.675" and comes out as 2,68.
        const std::to_chars_result written = std::to_chars(decimal, decimal + sizeof decimal, value);
        if (written.ec != std::errc())
            return {};
        digits = formatter->formatDecimal(icu::StringPiece(decimal, static_cast<int32_t>(written.ptr - decimal)), status)
                     .toString(status);
    } else {
        digits = formatter->formatDouble(value, status).toString(status);
    }
    if (U_FAILURE(status))
        return {};
    // The sign is read from the rounded digits, not from value. With the defaults, -1234.5 gives
    // "-1.234,5", whose "-" is cut off and replaced by the negative affixes, while -0.004 gives
    // "0" and takes the positive ones.
    if (digits.startsWith(icu::UnicodeString(u"-")))
        return negativePrefix + fromIcu(digits.tempSubString(1)) + negativeSuffix;
    return positivePrefix + fromIcu(digits) + positiveSuffix;
}

std::optional<double> NumberFormatter::numberFromString(const QString& text) const
{
    if (text.isEmpty())
        return std::nullopt;
    const icu::DecimalFormat* format = cachedParser(*this);
    if (!format)
        return std::nullopt;
    const icu::UnicodeString source = toIcu(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format->parse(source, result, position);
    // Both numbers count UTF-16 units. "12abc" parses as 12 but stops at 2 of 5, so it is refused
    // rather than cut short.
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    // A number too large for a double is infinite by now and is refused, as is an infinity or NaN
    // the parser recognised.
    if (U_FAILURE(status) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace platform

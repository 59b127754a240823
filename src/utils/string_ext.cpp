/*
 * Measures, slices, matches and trims text. Positions and lengths given to the slicing functions
 * count graphemes, not UTF-16 units, so an accented letter or a joined emoji is not split;
 * startIndex does that conversion for subString, and subscript builds on subString. Both pattern
 * checks here and in NSStringExt run through RegexMatch.
 */
#include "utils/string_ext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace StringExt {

namespace {

// The UTF-16 position after the first character (0 for the empty text).
qsizetype firstCharacterEnd(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end < 0 ? text.size() : end;
}

}  // namespace

QString capitalizingFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("");
    const QString first = text.left(firstCharacterEnd(text)).toUpper();
    const QString lower = text.toLower();
    // The cut is found again in the lowered text because lower-casing can change the length: "İ"
    // becomes "i" plus a combining dot.
    return first + lower.mid(firstCharacterEnd(lower));
}

double width(const QString& text, double height, const QFont& font)
{
    Q_UNUSED(height);  // the width is unlimited, so the text never wraps and the height changes nothing
    if (text.isEmpty())
        return 0.0;
    const QFontMetricsF metrics(font);
    // Line breaks in the text still count, so this is the width of the widest line, rounded up to
    // a whole unit.
    return std::ceil(metrics.size(0, text).width());
}

qsizetype startIndex(const QString& text, qsizetype n)
{
    if (n <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // Past the last boundary the result stays at the end: "abc" with n = 5 gives 3.
        if (next < 0)
            return text.size();
        position = next;
    }
    return position;
}

QString subString(const QString& text, qsizetype from, qsizetype length)
{
    const qsizetype start = startIndex(text, from);
    // For "hello", from 1 and length 3 give units 1 to 4, "ell". A negative start uses up part of
    // the length: from -2 with length 5 returns the first three characters.
    const qsizetype end = startIndex(text, from + std::max<qsizetype>(length, 0));
    return text.mid(start, end - start);
}

QString subscript(const QString& text, qsizetype offset)
{
    if (offset < 0)
        return QString();
    return subString(text, offset, 1);
}

bool RegexMatch(const QString& text, const QString& format)
{
    // Anchoring makes the pattern cover the whole text, so a match inside a longer text is not
    // enough. An invalid pattern counts as no match.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(format));
    return expression.isValid() && expression.match(text).hasMatch();
}

bool isValidEmail(const QString& text)
{
    return RegexMatch(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}"));
}

QString appendNewLineObject(const QString& text, const QString& line)
{
    if (line.isEmpty())
        return text;
    return text + QLatin1Char('\n') + line;
}

QString trimmingBlanks(const QString& text)
{
    // Line breaks are not blanks here, so they survive at both ends, unlike with
    // QString::trimmed().
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

}  // namespace StringExt

/*
 * Turns strings into display or mail text, keeping nothing between calls. Capitalisation cuts the
 * text at its first grapheme, sends that piece through ICU and lower-cases the rest with Qt. The
 * mail body renders a named image, encodes it as PNG and then Base64, and sets it between two
 * escaped paragraphs.
 */
#include "utils/nsstring_ext.h"

#include "platform/icu_text.h"
#include "utils/string_ext.h"
#include "utils/uiimage_ext.h"

#include <QBuffer>
#include <QImage>
#include <QTextBoundaryFinder>

#include <unicode/locid.h>
#include <unicode/stringoptions.h>

#include <algorithm>

namespace NSStringExt {

namespace {

// The app image "LogoLight" as PNG bytes; empty when it cannot be drawn.
QByteArray logoLightPng()
{
    const QImage image = UIImageExt::renderedImageNamed(QStringLiteral("LogoLight"));
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}

QString titleCased(const QString& text)
{
    icu::UnicodeString unicode = platform::icutext::toIcu(text);
    // The root locale keeps the result independent of the user's language: "i" gives "I" under
    // Turkish settings too.
    unicode.toTitle(nullptr, icu::Locale::getRoot(), U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return platform::icutext::fromIcu(unicode);
}

// The embeddings and overrides (U+202A to U+202E) and the isolates (U+2066 to U+2069).
bool isDirectionControl(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}

}  // namespace

bool isValidEmail(const QString& text)
{
    return StringExt::RegexMatch(text, QStringLiteral("^.+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2}[A-Za-z]*$"));
}

QString nullToEmptyWithString(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString withoutDirectionControls(QString text)
{
    // Most texts hold none: those are handed back without a copy.
    if (std::none_of(text.cbegin(), text.cend(), isDirectionControl))
        return text;
    // Edits the by-value parameter, so the caller's string keeps its controls.
    text.removeIf(isDirectionControl);
    return text;
}

QString capitalizedFirstLetterString(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("");
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype firstEnd = finder.toNextBoundary();
    // Without a usable boundary the whole text counts as the first character.
    if (firstEnd <= 0)
        firstEnd = text.size();
    // Later words lose their capitals too: "hELLO World" gives "Hello world".
    return titleCased(text.left(firstEnd)) + text.mid(firstEnd).toLower();
}

QString bodyEmailWithDescription(const QString& description, const QString& footer)
{
    const QString logo = QString::fromLatin1(logoLightPng().toBase64());
    // The three-argument arg() replaces all markers in one pass, so a "%2" typed in the
    // description stays literal instead of receiving the logo.
    return QStringLiteral("<html><body><p>%1</p><p><b><img src='data:image/png;base64,%2'></b></p><p>%3</p></body></html>")
        .arg(description.toHtmlEscaped(), logo, footer.toHtmlEscaped());
}

}  // namespace NSStringExt

#include "utils/nsstring_ext.h"

#include "platform/icu_text.h"
#include "utils/string_ext.h"
#include "utils/uiimage_ext.h"

#include <QBuffer>
#include <QImage>
#include <QTextBoundaryFinder>

#include <unicode/locid.h>
#include <unicode/stringoptions.h>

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
    unicode.toTitle(nullptr, icu::Locale::getRoot(), U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return platform::icutext::fromIcu(unicode);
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

QString capitalizedFirstLetterString(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("");
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype firstEnd = finder.toNextBoundary();
    if (firstEnd <= 0)
        firstEnd = text.size();
    return titleCased(text.left(firstEnd)) + text.mid(firstEnd).toLower();
}

QString bodyEmailWithDescription(const QString& description, const QString& footer)
{
    const QString logo = QString::fromLatin1(logoLightPng().toBase64());
    return QStringLiteral("<html><body><p>%1</p><p><b><img src='data:image/png;base64,%2'></b></p><p>%3</p></body></html>")
        .arg(description.toHtmlEscaped(), logo, footer.toHtmlEscaped());
}

}  // namespace NSStringExt

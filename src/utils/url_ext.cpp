/*
 * Reads a media type or a query value out of an address and builds the dialling and mailing ones.
 * The functions share no state, and each answers odd input with a fallback value, not an error.
 */
#include "utils/url_ext.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QUrlQuery>

namespace URLExt {

QString mimeType(const QUrl& url)
{
    // Only the path is looked at, so "/a/Scan.PDF?v=2" gives "pdf".
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (!extension.isEmpty()) {
        const QMimeDatabase database;
        const QMimeType type =
            database.mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
        // Qt answers an unknown extension with its default type, which is turned down here so that
        // the image fallback applies.
        if (type.isValid() && !type.isDefault())
            return type.name();
    }
    return QStringLiteral("image/png");
}

QString valueOf(const QUrl& url, const QString& name)
{
    if (!url.isValid() || !url.hasQuery())
        return QString();
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        if (item.first == name)
            return item.second;
    }
    return QString();
}

QUrl telephoneUrl(const QString& number)
{
    const QString trimmed = number.trimmed();
    QString digits;
    for (const QChar c : trimmed)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    if (digits.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    // " +12 (34) 5" becomes "tel:+12345".
    url.setPath(trimmed.startsWith(QLatin1Char('+')) ? QLatin1Char('+') + digits : digits);
    return url;
}

QUrl mailUrl(const QString& addresses)
{
    const QString trimmed = addresses.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode takes the text literally, so a "%" typed in it is not read as an escape.
    url.setPath(trimmed, QUrl::DecodedMode);
    return url;
}

}  // namespace URLExt

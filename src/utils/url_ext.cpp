#include "utils/url_ext.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QUrlQuery>

namespace URLExt {

QString mimeType(const QUrl& url)
{
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (!extension.isEmpty()) {
        const QMimeDatabase database;
        const QMimeType type =
            database.mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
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

}  // namespace URLExt

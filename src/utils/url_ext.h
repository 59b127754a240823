#pragma once

#include <QString>

class QUrl;

// Operations on web and file addresses.
namespace URLExt {

// The media type of the file by the extension of its address (compared without regard to case);
// "image/png" when there is no extension or no type is registered for it.
QString mimeType(const QUrl& url);

// The value of the first query item with exactly this name, percent-escapes decoded. A null
// QString when the address is invalid, has no query, has no such item or the item has no "=";
// an item written "name=" gives the empty (non-null) text.
QString valueOf(const QUrl& url, const QString& name);

}  // namespace URLExt

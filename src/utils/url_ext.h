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

// The address that dials `number`: the fixed "tel" scheme with the number's digits, after a "+"
// when the number starts with one. Every other character is dropped, so separators and the
// characters a dialler reads as pauses, codes or options (";", ",", "#", "*", "?") never reach it.
// An empty (invalid) address when the number has no digit.
QUrl telephoneUrl(const QString& number);

// The address that writes to `addresses` (one address, or several separated by commas): the
// fixed "mailto" scheme with the trimmed addresses as its path, so that "?" or "&" in them can
// not add a subject, a body or more recipients. An empty (invalid) address for a blank text.
QUrl mailUrl(const QString& addresses);

}  // namespace URLExt

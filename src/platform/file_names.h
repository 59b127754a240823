#pragma once

#include <QString>

namespace platform {

// File names the app makes or is given (a document's PDF, a download's suggested name).
namespace FileNames {

// The name made safe to stand as one file name in any folder: every path separator ("/", "\"),
// every character some file systems cannot hold (: * ? " < > |) and every control character
// becomes "_"; blanks at both ends are trimmed. A name that is then empty, "." or ".." gives "".
// "Invoice_INV/00032.pdf" becomes "Invoice_INV_00032.pdf". A name longer than kMaxNameBytes
// bytes of UTF-8 (what file systems take) is shortened at a character's end before its extension,
// which it keeps.
QString safeFileName(const QString& name);
inline constexpr int kMaxNameBytes = 255;

}  // namespace FileNames

}  // namespace platform

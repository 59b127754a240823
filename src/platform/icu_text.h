#pragma once

// Text conversion between Qt and ICU, for the formatter implementations only (keeps ICU out of
// every other header).
#include <QString>

#include <unicode/unistr.h>

namespace platform::icutext {

inline icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

inline QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace platform::icutext

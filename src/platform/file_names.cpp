#include "platform/file_names.h"

#include <QPair>

namespace platform::FileNames {

namespace {

// Bytes of the character starting at `at` in UTF-8, and how many UTF-16 units it takes.
QPair<int, int> characterAt(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {4, 2};
    const char16_t u = c.unicode();
    return {u < 0x80 ? 1 : u < 0x800 ? 2 : 3, 1};
}

int utf8Size(const QString& text)
{
    int bytes = 0;
    for (qsizetype at = 0; at < text.size();) {
        const auto [size, units] = characterAt(text, at);
        bytes += size;
        at += units;
    }
    return bytes;
}

// `text` cut at a character's end to at most `bytes` bytes of UTF-8.
QString cutToBytes(const QString& text, int bytes)
{
    int used = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const auto [size, units] = characterAt(text, at);
        if (used + size > bytes)
            break;
        used += size;
        at += units;
    }
    return text.left(at);
}

// The longest extension kept when a name is shortened (".xlsx" and the like, never a long tail).
constexpr int kMaxExtensionBytes = 16;

// A name longer than the file systems take, shortened before its extension.
QString shortened(const QString& name)
{
    if (utf8Size(name) <= kMaxNameBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString extension = dot > 0 ? name.mid(dot) : QString();
    if (utf8Size(extension) > kMaxExtensionBytes)
        extension.clear();
    const QString stem = extension.isEmpty() ? name : name.left(dot);
    return cutToBytes(stem, kMaxNameBytes - utf8Size(extension)).trimmed() + extension;
}

}  // namespace

QString safeFileName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        safe.append(control || kForbidden.contains(c) ? QLatin1Char('_') : c);
    }
    safe = shortened(safe.trimmed());
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

}  // namespace platform::FileNames

#include "platform/file_names.h"

namespace platform::FileNames {

QString safeFileName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        safe.append(control || kForbidden.contains(c) ? QLatin1Char('_') : c);
    }
    safe = safe.trimmed();
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

}  // namespace platform::FileNames

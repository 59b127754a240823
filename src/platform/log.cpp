/*
 * Builds and writes the release line, with the source path shortened where it can be.
 */
#include "platform/log.h"

#include <QDebug>

namespace platform {

Q_LOGGING_CATEGORY(lcApp, "lekora.app", QtWarningMsg)

QString releaseLine(const char* sourceFile)
{
    QString path = QString::fromUtf8(sourceFile ? sourceFile : "");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The last match counts: "/src/app/src/ui/a.cpp" gives "src/ui/a.cpp"; a path without "/src/"
    // stays whole.
    const qsizetype src = path.lastIndexOf(QLatin1String("/src/"));
    if (src >= 0)
        path = path.mid(src + 1);
    return QStringLiteral("release file=========") + path;
}

void logRelease(const char* sourceFile)
{
    qInfo().noquote() << releaseLine(sourceFile);
}

}  // namespace platform

#include "platform/app_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString& rootOverride()
{
    static QString root;
    return root;
}

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return path;
}
}  // namespace

QString AppPaths::dataDirectory()
{
    if (!rootOverride().isEmpty())
        return ensured(rootOverride());
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppPaths::documentsDirectory()
{
    if (!rootOverride().isEmpty())
        return ensured(rootOverride() + QStringLiteral("/Documents"));
    return ensured(dataDirectory() + QStringLiteral("/Documents"));
}

void AppPaths::setRootOverride(const QString& root)
{
    rootOverride() = root;
}

}  // namespace platform

/*
 * The folder getters pick a root, the override if one is set and the standard location otherwise,
 * and create what is missing. The data and documents folders pass through ensured(), which also
 * sets their mode, while the pictures folder is only created. The file helpers set the owner-only
 * mode both at creation and on files that already exist.
 */
#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <sys/stat.h>

namespace platform {

namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString& rootOverride()
{
    static QString root;
    return root;
}

// The folder, made when missing; its mode is set when it is made and the first time this
// process sees it (a folder an older release made readable by others).
QString ensured(const QString& path)
{
    static QSet<QString> secured;
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(path);
        // A folder deleted while the process runs is made anew, so its remembered mode no longer
        // counts.
        secured.remove(path);
    }
    // A path is remembered only once its mode was set, so a failure is tried again on the next
    // call.
    if (!secured.contains(path) && QFile::setPermissions(path, kOwnerOnlyFolder))
        secured.insert(path);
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

QString AppPaths::picturesDirectory()
{
    const QString path = rootOverride().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                             : rootOverride() + QStringLiteral("/Pictures");
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

void AppPaths::setRootOverride(const QString& root)
{
    rootOverride() = root;
}

bool AppPaths::prepareOwnerOnlyFile(const QString& path)
{
    QFile file(path);
    // NewOnly refuses an existing file; the second exists() accepts one that appeared between the
    // first check and the open.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile) && !file.exists())
        return false;
    file.close();
    return QFile::setPermissions(path, kOwnerOnlyFile);
}

bool AppPaths::openOwnerOnly(QFile& file, QIODevice::OpenMode mode)
{
    // The mode given to open() applies only to a file it creates, hence the second step for
    // existing ones.
    return file.open(mode, kOwnerOnlyFile) && file.setPermissions(kOwnerOnlyFile);
}

void AppPaths::restrictNewFilesToOwner()
{
    ::umask(S_IRWXG | S_IRWXO);
}

}  // namespace platform

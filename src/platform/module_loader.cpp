/*
 * Turns a plugin file into a live QObject by checking that the file exists, letting Qt load it and
 * asking `fits` about the instance, with a different message for each failure.
 */
#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {

QObject* loadModule(const QString& file, const QString& name, const std::function<bool(QObject*)>& fits,
                    QString* error)
{
    // Gives every failure exit the same null result; `error` itself may be null.
    const auto fail = [error](const QString& why) -> QObject* {
        if (error)
            *error = why;
        return nullptr;
    };
    const QString where = QDir::toNativeSeparators(file);
    if (!QFileInfo::exists(file))
        return fail(QStringLiteral("%1 %2 is missing").arg(name, where));
    // The loader stays: the module is never unloaded while the process runs.
    auto* loader = new QPluginLoader(file, QCoreApplication::instance());
    // Set before `instance()`, which does the loading: load hints have no effect on a plugin
    // already loaded.
    loader->setLoadHints(QLibrary::PreventUnloadHint);
    QObject* instance = loader->instance();
    if (!instance || !fits(instance)) {
        // A non-null instance here means that `fits` refused it.
        const QString why = instance ? QStringLiteral("the file %1 is not %2").arg(where, name)
                                     : QStringLiteral("%1 %2 could not be loaded: %3").arg(name, where, loader->errorString());
        loader->deleteLater();
        return fail(why);
    }
    return instance;
}

}  // namespace platform

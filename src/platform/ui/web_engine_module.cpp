#include "platform/ui/web_engine_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace platform::ui {

namespace {

struct ModuleState {
    bool tried = false;
    WebEngineMaker* maker = nullptr;
    QString error;
};

ModuleState& state()
{
    static ModuleState module;
    return module;
}

}  // namespace

WebEngineMaker* WebEngineModule::loadFrom(const QString& file, QString* error)
{
    const auto fail = [error](const QString& why) -> WebEngineMaker* {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!QFileInfo::exists(file))
        return fail(QStringLiteral("the web engine module %1 is missing").arg(QDir::toNativeSeparators(file)));
    // The loader stays: the module is never unloaded while the process runs.
    auto* loader = new QPluginLoader(file, QCoreApplication::instance());
    loader->setLoadHints(QLibrary::PreventUnloadHint);
    QObject* instance = loader->instance();
    auto* maker = qobject_cast<WebEngineMaker*>(instance);
    if (!maker) {
        const QString why = instance ? QStringLiteral("the file %1 is not the web engine module")
                                           .arg(QDir::toNativeSeparators(file))
                                     : QStringLiteral("the web engine module %1 could not be loaded: %2")
                                           .arg(QDir::toNativeSeparators(file), loader->errorString());
        loader->deleteLater();
        return fail(why);
    }
    return maker;
}

QByteArray WebEngineModule::engineSwitches(const QByteArray& given)
{
    const QByteArray switches = given.trimmed();
    if (switches.contains("gpu"))
        return switches;
    return switches.isEmpty() ? QByteArrayLiteral("--disable-gpu") : switches + " --disable-gpu";
}

void WebEngineModule::prepareEngineStart()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineSwitches(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

WebEngineMaker* WebEngineModule::maker()
{
    ModuleState& module = state();
    if (!module.tried) {
        module.tried = true;
        prepareEngineStart();
        module.maker = loadFrom(path(), &module.error);
        if (!module.maker)
            qWarning("web pages cannot be shown: %s", qPrintable(module.error));
    }
    return module.maker;
}

QString WebEngineModule::error()
{
    return state().error;
}

QString WebEngineModule::path()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(LEKORA_WEB_ENGINE_MODULE_FILE);
}

bool WebEngineModule::isLoaded()
{
    return state().maker != nullptr;
}

}  // namespace platform::ui

#include "platform/ui/web_engine_module.h"

#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QLoggingCategory>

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
    QObject* instance = loadModule(file, QStringLiteral("the web engine module"),
                                   [](QObject* object) { return qobject_cast<WebEngineMaker*>(object) != nullptr; }, error);
    return qobject_cast<WebEngineMaker*>(instance);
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

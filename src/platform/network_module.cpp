#include "platform/http_transport.h"

#include "platform/module_loader.h"

#include <QCoreApplication>

namespace platform {

namespace {

struct ModuleState {
    bool tried = false;
    HttpTransportMaker* maker = nullptr;
    QString error;
};

ModuleState& state()
{
    static ModuleState module;
    return module;
}

}  // namespace

HttpTransportMaker* NetworkModule::maker()
{
    ModuleState& module = state();
    if (!module.tried) {
        module.tried = true;
        module.maker = qobject_cast<HttpTransportMaker*>(
            loadModule(path(), QStringLiteral("the network module"),
                       [](QObject* object) { return qobject_cast<HttpTransportMaker*>(object) != nullptr; }, &module.error));
        if (!module.maker)
            qWarning("no request can be sent: %s", qPrintable(module.error));
    }
    return module.maker;
}

QString NetworkModule::error()
{
    return state().error;
}

QString NetworkModule::path()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(LEKORA_NETWORK_MODULE_FILE);
}

bool NetworkModule::isLoaded()
{
    return state().maker != nullptr;
}

}  // namespace platform

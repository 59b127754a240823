#include "platform/http_transport.h"

#include "platform/module_loader.h"

#include <QCoreApplication>

namespace platform {

namespace {

struct ModuleState {
    HttpTransportMaker* maker = nullptr;
    QString error;
    QString pathOverride;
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
    // Until it has loaded, every ask tries again: a module put in place meanwhile (or a
    // file that could not be read a moment ago) serves the next request, such as a Retry.
    if (!module.maker) {
        QString error;
        module.maker = qobject_cast<HttpTransportMaker*>(
            loadModule(path(), QStringLiteral("the network module"),
                       [](QObject* object) { return qobject_cast<HttpTransportMaker*>(object) != nullptr; }, &error));
        if (!module.maker && error != module.error)
            qWarning("no request can be sent: %s", qPrintable(error));
        module.error = module.maker ? QString() : error;
    }
    return module.maker;
}

QString NetworkModule::error()
{
    return state().error;
}

QString NetworkModule::path()
{
    if (!state().pathOverride.isEmpty())
        return state().pathOverride;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(LEKORA_NETWORK_MODULE_FILE);
}

void NetworkModule::setPathOverride(const QString& path)
{
    state().pathOverride = path;
}

bool NetworkModule::isLoaded()
{
    return state().maker != nullptr;
}

}  // namespace platform

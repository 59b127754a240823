#pragma once

#include <QString>

#include <functional>

class QObject;

namespace platform {

// Loads the Qt plugin in `file` for good (it is never unloaded while the process runs) and answers
// its instance when `fits` takes it; otherwise null, with `error` saying why, naming the module as
// `name` ("the network module").
QObject* loadModule(const QString& file, const QString& name, const std::function<bool(QObject*)>& fits,
                    QString* error);

}  // namespace platform

#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace testsupport {

// The console lines of `type` written while `run` runs, with that type switched on in `category`
// (when one is given) for the while.
inline QStringList consoleLinesWhile(QtMsgType type, const std::function<void()>& run,
                                     QLoggingCategory* category = nullptr)
{
    static QStringList lines;
    static QtMsgType kept = QtInfoMsg;
    lines.clear();
    kept = type;
    const bool wasEnabled = category && category->isEnabled(type);
    if (category)
        category->setEnabled(type, true);
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
        if (t == kept)
            lines << m;
    });
    run();
    qInstallMessageHandler(previous);
    if (category)
        category->setEnabled(type, wasEnabled);
    return lines;
}

}  // namespace testsupport

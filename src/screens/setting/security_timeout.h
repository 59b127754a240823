#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The PIN time-out choices that both security settings screens offer: how long the app may stay
// in the background before the PIN is asked again.
namespace SecurityTimeout {

// 0, 15, 30, 60, 120, 300 and 600 seconds.
const QList<qint64>& intervals();
// The texts of the choices in the same order: "Security-Immediately", then "Security-Seconds"
// with 15 and 30, "Security-Minute" with 1 and "Security-Minutes" with 2, 5 and 10, each looked
// up in `table` (empty: the app's tables) with the number in place of its placeholder.
QStringList texts(const QString& table);

}  // namespace SecurityTimeout

/*
 * Gives the record templates their store and the text under which live records are kept.
 */
#include "session/record_store.h"

namespace RecordStore {

platform::ObjectStore& store()
{
    return platform::ObjectStore::defaultStore();
}

namespace detail {

QString keyText(const QJsonValue& key)
{
    switch (key.type()) {
    case QJsonValue::String:
        return QStringLiteral("s:") + key.toString();
    case QJsonValue::Double:
        // The letter keeps kinds of key apart: integer 5 gives "i:5", text "5" gives "s:5" and
        // 12.5 gives "d:12.5". Seventeen digits keep different doubles distinct.
        if (key.toVariant().typeId() == QMetaType::LongLong)
            return QStringLiteral("i:") + QString::number(key.toInteger());
        return QStringLiteral("d:") + QString::number(key.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return QStringLiteral("i:") + QString::number(key.toBool() ? 1 : 0);
    default:
        return QStringLiteral("n:");
    }
}

}  // namespace detail

}  // namespace RecordStore

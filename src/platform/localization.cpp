/*
 * Keeps one JSON table per language and answers a key with its text. The free functions go to the
 * shared instance, whose shorter overloads fill in the table name and language and end in the
 * lookup. Tables have to be loaded or set first, since until then a key comes back as itself.
 */
#include "platform/localization.h"

#include <QFile>
#include <QJsonDocument>

namespace platform {

Localization& Localization::shared()
{
    static Localization localization;
    return localization;
}

void Localization::loadBundledTables()
{
    // A language whose file cannot be opened is skipped with a warning, so its texts come from the
    // default language's table.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("id")}) {
        QFile file(QStringLiteral(":/resources/%1.json").arg(language));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("localization: no string table for %s", qPrintable(language));
            continue;
        }
        setTable(language, QJsonDocument::fromJson(file.readAll()).object());
    }
}

void Localization::setTable(const QString& language, const QJsonObject& table)
{
    tables_.insert(language, table);
}

bool Localization::hasTable(const QString& language) const
{
    return tables_.contains(language);
}

QString Localization::currentLanguage() const
{
    return current_;
}

void Localization::setCurrentLanguage(const QString& language)
{
    current_ = language;
}

void Localization::setDefaultLanguage(const QString& language)
{
    default_ = language;
}

QString localized(QAnyStringView key)
{
    return Localization::shared().localized(key.toString());
}

QString localized(QAnyStringView key, QAnyStringView table)
{
    return Localization::shared().localized(key.toString(), table.toString());
}

QString Localization::localized(const QString& key) const
{
    return localized(key, QString());
}

QString Localization::localized(const QString& key, const QString& table) const
{
    return localized(key, table, current_.isEmpty() ? default_ : current_);
}

QString Localization::localized(const QString& key, const QString& table, const QString& language) const
{
    // The fallback is by whole table, not by key: a key missing from an existing "id" table is not
    // sought in "en" but returned as it is.
    const QString text = lookup(tables_.contains(language) ? language : default_, key, table);
    return text.isNull() ? key : text;
}

QString Localization::lookup(const QString& language, const QString& key, const QString& table) const
{
    const auto it = tables_.constFind(language);
    if (it == tables_.constEnd())
        return {};
    // A miss in the named table, or an unknown table name, falls through to the top-level keys.
    if (!table.isEmpty()) {
        const QJsonValue sub = it->value(table);
        if (sub.isObject()) {
            const QJsonValue v = sub.toObject().value(key);
            if (v.isString())
                return v.toString();
        }
    }
    const QJsonValue v = it->value(key);
    // With {"Transaction": {"Transaction": "Transaksi"}}, looking up "Transaction" without a table
    // gives "Transaksi"; without the inner entry the result is null and the caller answers the
    // key.
    if (v.isObject())  // a key that also names a table keeps its own text in that table
        return v.toObject().value(key).toString();
    return v.isString() ? v.toString() : QString();
}

QStringList preferredLanguages(const QLocale& system)
{
    if (system.language() == QLocale::C)
        return {QStringLiteral("en")};
    return system.uiLanguages();
}

}  // namespace platform

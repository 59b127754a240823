#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// Localised strings: one table per language code ("en", "id"), loaded from
// resources/en.json and resources/id.json, and a current language.
//
// A table is a JSON object of key -> text. A member whose value is an object is a named
// sub-table ("Transaction": { ... }), looked up with `localized(key, table)`.
// A key found nowhere answers the key itself.
class Localization {
public:
    static Localization& shared();

    // Loads "en.json" and "id.json" from the app's resources.
    void loadBundledTables();
    void setTable(const QString& language, const QJsonObject& table);
    bool hasTable(const QString& language) const;

    QString currentLanguage() const;  // may be empty before a language is set
    void setCurrentLanguage(const QString& language);
    // The language whose table serves when the current language has none.
    void setDefaultLanguage(const QString& language);

    QString localized(const QString& key) const;
    QString localized(const QString& key, const QString& table) const;
    QString localized(const QString& key, const QString& table, const QString& language) const;

private:
    QString lookup(const QString& language, const QString& key, const QString& table) const;

    QHash<QString, QJsonObject> tables_;
    QString current_;
    QString default_ = QStringLiteral("en");
};

// The text of `key` in the current language, from the named table `table` when one is given: what
// Localization::shared() answers (the key itself when no table has it). Keys and table names are
// UTF-8 or ASCII literals or texts.
QString localized(QAnyStringView key);
QString localized(QAnyStringView key, QAnyStringView table);

// The device's languages, most preferred first ("id-ID", "en-US", ...). A system without a
// language setting (the "C" or POSIX locale) counts as English, the language texts fall back to,
// so that dates and numbers follow the texts.
QStringList preferredLanguages(const QLocale& system = QLocale::system());

}  // namespace platform

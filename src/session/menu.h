#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// A side-menu entry that the service allows the signed-in user, stored under its `key`.
class Menu {
public:
    QString key;     // the entry's "key" as decimal text
    QString nameID;  // name in Indonesian
    QString nameEN;  // name in English
    QList<std::shared_ptr<Menu>> content;  // nothing fills it

    static QString primaryKey();  // "key"

    // The accepted entries of `array` in order, each stored by the import below; not itself stored.
    static QList<std::shared_ptr<Menu>> initWithArray(const QJsonArray& array);
    // Stores one entry ("key", "id", "en") in one write transaction of its own and gives it when
    // its English name is one of the eight section titles; otherwise (or without a usable "key")
    // nothing. A non-empty `parentKey` stores the entry under "<parentKey>-<key>".
    static std::shared_ptr<Menu> initWithDictionary(const QJsonObject& dictionary, const QString& parentKey = QString());

    // `nameID` when the current language is "id", otherwise `nameEN`.
    QString name() const;

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};

// One group of side-menu entries. Groups have no primary key: every group made is a new
// stored record; only the user import makes them.
class MenuGrouping {
public:
    QList<std::shared_ptr<Menu>> menus;
    qint64 storeRowID = 0;  // identity in the local store, 0 until stored

    static QString primaryKey();  // "" (none)

    static QString storedTypeName();
    QJsonValue storedKey() const;  // the store row, which the user's list links by
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};

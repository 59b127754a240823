#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A payment term. Stored terms live in the local object store under their `ID`; unsaved
// terms (pickers, documents, contacts, the "no term" placeholder) are plain records that no
// import stores. A term named exactly "Custom" has no fixed length: its documents carry a
// due date that the user enters.
class Term {
public:
    qint64 ID = 0;
    QString name;                        // none when the answer has no name
    std::optional<qint64> longetivity;   // days from a document's date to its due date

    static QString primaryKey();  // "ID"

    // Stored import of a term object ("id", "name", "longetivity") through the keeper, in one
    // write transaction of its own; the stored term, or nothing when the object cannot be read
    // or stored (nothing either while no keeper is set).
    static std::shared_ptr<Term> initWithDictionary(const QJsonObject& dictionary);
    // Stored terms of the objects in order; elements that give nothing are left out.
    static QList<std::shared_ptr<Term>> initWithArray(const QJsonArray& array);

    // Where the stored imports keep the terms they read: the local store, set by the session at
    // start (TermStore::install()). It answers the stored term, or nothing when it cannot store.
    using Keeper = std::function<std::shared_ptr<Term>(const Term& values)>;
    static void setKeeper(Keeper keeper);

    // Unsaved terms, read the same way; an empty object gives ID 0 and no name.
    static std::shared_ptr<Term> initUnsaveWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<Term> initFromDic(const QJsonObject& dictionary);
    static QList<std::shared_ptr<Term>> initUnsaveWithArray(const QJsonArray& array);
    static QList<std::shared_ptr<Term>> initFromArrayDic(const QJsonArray& array);
    // The placeholder of no term: ID -1, the given name, no length; never stored.
    static std::shared_ptr<Term> initSimpleTermWithTermName(const QString& termName);

    bool isCustom() const;
    // An unsaved term with the same values (a copy of a stored term is not stored).
    std::shared_ptr<Term> copy() const;

    // Stored form (see session/record_store.h).
    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};

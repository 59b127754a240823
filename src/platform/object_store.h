#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class QSqlQuery;

namespace platform {

// The embedded object store: one SQLite file (through Qt Sql) holding typed objects.
//
// Layout. Every object type has a table of its own, named after the type:
//     rowid  INTEGER PRIMARY KEY AUTOINCREMENT   the object's identity in the file and its storing order
//     pk     (any)   UNIQUE                       the primary key's value, NULL for types without one
//     doc    TEXT                                 the object's fields as one JSON object
// A field is looked up inside the JSON document (json_extract), so the few queries the
// records make (equality of one or two fields) need no column of their own, and a layout
// change needs no table change: fields a newer layout adds read as their defaults, fields
// it drops are dropped at the next write of the object.
//
// Safety. Every value (keys, field values, JSON paths) travels as a bound parameter. Type and
// field names are declared by code, never taken from input; a name that is not a plain
// identifier ([A-Za-z_][A-Za-z0-9_]*) is refused, so no input can change what the SQL does.
//
// Transactions. Objects change only inside a write transaction (beginWrite / commitWrite, or
// `write`). Write transactions do not nest. Reads inside a write transaction see its changes.
//
// Versions. The file records its schema version (SQLite's user_version). Opening a file of a
// lower version runs the configuration's migration inside one write transaction and records
// the new version with it; a fresh file just records the version; a file of a higher version,
// or one that is not a store, is not opened and stays as it is (every operation then fails
// quietly: reads give nothing, writes give false).
//
// Everything runs on the main thread.
class ObjectStore {
public:
    using Migration = std::function<void(ObjectStore& store, qint64 oldSchemaVersion)>;

    struct Configuration {
        // The file; a relative name lives in AppPaths::dataDirectory() (resolved at every access,
        // so the store follows the data folder when it changes).
        QString fileName = QStringLiteral("default.realm");
        qint64 schemaVersion = 0;
        Migration migration;  // may be empty
        // Runs after every successful open, once the file is ready (it may read and write the
        // store); may be empty. Work a launch owes the stored records goes here, so that it is
        // done when the store is first needed, not before.
        std::function<void()> upkeep;
    };

    struct Object {
        qint64 rowId = 0;
        QJsonObject fields;
    };

    // Conditions that must all hold: field name -> value (a JSON scalar; null matches a field
    // that is null or missing).
    using Query = QList<QPair<QString, QJsonValue>>;

    explicit ObjectStore(Configuration configuration);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // The process-wide store that the records use; it follows the default configuration.
    static ObjectStore& defaultStore();
    static Configuration defaultConfiguration();
    // Makes `configuration` the default; the default store reopens with it at its next access.
    static void setDefaultConfiguration(const Configuration& configuration);

    void setConfiguration(const Configuration& configuration);
    const Configuration& configuration() const { return configuration_; }
    QString filePath() const;

    // Opens the file when needed (or reopens it at a new path); answers whether the store is usable.
    bool open();
    void close();
    // The version recorded in the file; -1 when the store cannot be opened.
    qint64 schemaVersion();
    // Changes whenever objects held in memory may no longer match the file: at every (re)open,
    // close and cancelled write. Holders of cached records compare it. Opens the store when needed.
    quint64 generation();
    // Write transactions committed since the process started: holders of values read from the
    // store compare it to know when to read them again.
    quint64 committedWriteCount() const { return committedWrites_; }

    bool beginWrite();
    bool commitWrite();
    void cancelWrite();
    bool isInWriteTransaction() const { return inWrite_; }
    // Runs `body` in a write transaction of its own: commits when it answers true, cancels when
    // it answers false or throws (the exception goes on). False when the write could not begin
    // (already in a write, store unusable), when `body` answered false or the commit failed.
    bool write(const std::function<bool()>& body);

    // Reads, in storing order.
    std::optional<Object> objectForPrimaryKey(const QString& type, const QJsonValue& key);
    std::optional<Object> objectForRowId(const QString& type, qint64 rowId);
    QList<Object> objects(const QString& type, const Query& query = {}, int limit = -1);
    qint64 count(const QString& type, const Query& query = {});

    // Writes (only inside a write transaction).
    // Adds the object, or replaces the one with the same value of its `primaryKeyField`
    // (kept in its storing place). Answers the object's rowid, 0 on failure.
    qint64 addOrUpdate(const QString& type, const QString& primaryKeyField, const QJsonObject& fields);
    // Adds a new object of a type without a primary key; answers its rowid, 0 on failure.
    qint64 add(const QString& type, const QJsonObject& fields);
    // Replaces the fields of the object with this rowid.
    bool update(const QString& type, qint64 rowId, const QJsonObject& fields);
    bool removeObject(const QString& type, qint64 rowId);
    // Removes the objects that match (all of the type for an empty query).
    bool removeObjects(const QString& type, const Query& query = {});

private:
    bool ensureOpen();
    bool openAt(const QString& path);
    bool prepareSchema();
    bool hasTable(const QString& type);
    bool ensureTable(const QString& type);
    bool canWrite(const QString& type);
    std::optional<QString> whereClause(const Query& query, QList<QVariant>& bindings) const;
    QList<Object> select(const QString& type, const QString& where, const QList<QVariant>& bindings, int limit);
    class Statement;
    // The open file's statement of this SQL, prepared at its first use and kept until the store
    // closes; null when it does not prepare.
    QSqlQuery* prepared(const QString& sql);

    Configuration configuration_;
    QString connectionName_;
    QString openPath_;
    bool opened_ = false;
    QString failedPath_;  // the path that last failed to open; not retried until the configuration changes
    bool opening_ = false;
    bool inWrite_ = false;
    quint64 generation_ = 1;
    quint64 committedWrites_ = 0;
    QSet<QString> knownTables_;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> statements_;
};

}  // namespace platform

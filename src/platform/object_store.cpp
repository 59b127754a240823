/*
 * Keeps typed JSON objects in one SQLite file that is opened when first needed. Reads and writes
 * pass through ensureOpen, which compares the current path with the open one; openAt sets up the
 * connection and has prepareSchema bring the file to the configured version. Writing methods also
 * pass canWrite, which asks for a begun transaction and makes the table on demand. Prepared
 * statements and the names of known tables are kept between calls and dropped in close().
 * generation_ moves on when a close or rollback may have left cached objects stale.
 */
#include "platform/object_store.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace platform {

namespace {

// Type and field names are declared by code; anything else is refused.
bool isPlainName(const QString& name)
{
    // An empty name fails, and so does one that starts with a digit. The pattern is compiled once
    // and reused.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return pattern.match(name).hasMatch();
}

// The name goes into the SQL unescaped, so isPlainName must have passed first. The quotes let a
// type named like an SQL keyword, such as Order, serve as a table.
QString quotedTable(const QString& type)
{
    return QLatin1Char('"') + type + QLatin1Char('"');
}

// The SQL value of a JSON scalar; nothing for lists and objects.
std::optional<QVariant> sqlValue(const QJsonValue& value)
{
    // There are two kinds of empty answer: an invalid QVariant binds as NULL, while nullopt means
    // the caller must refuse the value. A field missing from an object arrives as Undefined and so
    // becomes NULL.
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QVariant();
    case QJsonValue::Bool:
        // json_extract gives 1 and 0 for true and false, so the bound value has to be a number
        // too.
        return QVariant(qlonglong(value.toBool() ? 1 : 0));
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        // Integers stay 64-bit: as a double, 9007199254740993 would turn into 9007199254740992 and
        // match another key.
        if (v.typeId() == QMetaType::LongLong)
            return QVariant(qlonglong(value.toInteger()));
        return QVariant(value.toDouble());
    }
    case QJsonValue::String:
        return QVariant(value.toString());
    default:
        return std::nullopt;
    }
}

QString documentText(const QJsonObject& fields)
{
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

QJsonObject fieldsOfDocument(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

ObjectStore::Configuration& defaultConfigurationSlot()
{
    static ObjectStore::Configuration configuration;
    return configuration;
}

// Qt finds connections by name and replaces one when its name is added again, so each store takes
// its own number. The counter has no lock and relies on stores being made on the main thread.
quint64 nextConnectionNumber()
{
    static quint64 number = 0;
    return ++number;
}

}  // namespace

ObjectStore::ObjectStore(Configuration configuration)
    : configuration_(std::move(configuration))
    , connectionName_(QStringLiteral("lekora-object-store-%1").arg(nextConnectionNumber()))
{
}

ObjectStore::~ObjectStore()
{
    close();
}

ObjectStore& ObjectStore::defaultStore()
{
    // Lives as long as the process: the SQL connection registry may be gone before static
    // destructors run, so this store is never destroyed; every write is committed already.
    static ObjectStore* store = new ObjectStore(defaultConfigurationSlot());
    return *store;
}

ObjectStore::Configuration ObjectStore::defaultConfiguration()
{
    return defaultConfigurationSlot();
}

void ObjectStore::setDefaultConfiguration(const Configuration& configuration)
{
    // The slot serves defaultConfiguration() and a default store not yet built; a store that
    // exists holds its own copy and is told separately.
    defaultConfigurationSlot() = configuration;
    defaultStore().setConfiguration(configuration);
}

void ObjectStore::setConfiguration(const Configuration& configuration)
{
    close();
    configuration_ = configuration;
    failedPath_.clear();
}

QString ObjectStore::filePath() const
{
    return QDir(AppPaths::dataDirectory()).filePath(configuration_.fileName);
}

bool ObjectStore::open()
{
    return ensureOpen();
}

void ObjectStore::close()
{
    // After a failed openAt a connection can be registered while opened_ is false, and it still
    // has to be removed. With neither, the call changes nothing, not even generation_.
    if (!opened_ && !QSqlDatabase::contains(connectionName_))
        return;
    // Qt wants the queries and QSqlDatabase handles of a connection gone before removeDatabase,
    // hence this clear and the inner block around db.
    statements_.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (inWrite_)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    opened_ = false;
    inWrite_ = false;
    openPath_.clear();
    knownTables_.clear();
    ++generation_;
}

bool ObjectStore::ensureOpen()
{
    // A migration calls store methods while openAt is still running; they get the connection being
    // prepared, and a changed path cannot close it under them.
    if (opening_)
        return opened_;
    const QString path = filePath();
    if (opened_ && path == openPath_)
        return true;
    // Without this, each access to a file that does not open would repeat the attempt and its
    // warning.
    if (path == failedPath_)
        return false;
    close();
    if (openAt(path)) {
        // opened_ and openPath_ are set by now, so store calls made by upkeep do not open the file
        // again. Upkeep may also close the store, so opened_ is read afresh afterwards.
        if (configuration_.upkeep)
            configuration_.upkeep();
        return opened_;
    }
    failedPath_ = path;
    return false;
}

namespace {

// Commits go to a log beside the file, synced when the log is folded into the file rather than at
// every commit: a commit costs no wait on the disk, and the store stays whole after a crash (a
// commit of the last moments before a power loss may be lost, never half kept). Where the log
// cannot be used (a file system without shared memory), the store keeps SQLite's default journal.
void useWriteAheadLog(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next() &&
        query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

}  // namespace

bool ObjectStore::openAt(const QString& path)
{
    opening_ = true;
    // The file is made owner-only before SQLite opens it; SQLite gives its journal and WAL files
    // the mode of the database file.
    AppPaths::prepareOwnerOnlyFile(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(path);
        opened_ = db.open();
        if (!opened_)
            qWarning("object store: cannot open %s: %s", qPrintable(path), qPrintable(db.lastError().text()));
        else
            useWriteAheadLog(db);
    }
    if (opened_) {
        openPath_ = path;
        opened_ = prepareSchema();
    }
    opening_ = false;
    if (!opened_) {
        close();
        return false;
    }
    // The very first open takes generation_ from 1 to 2; reopening an open store adds two, one in
    // close() and one here.
    ++generation_;
    return true;
}

bool ObjectStore::prepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    qint64 tables = 0;
    qint64 version = 0;
    {
        QSqlQuery query(db);
        // SQLite reads the file only when a statement needs it, so this first query is what
        // exposes a file that is no database.
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
            qWarning("object store: %s is not a readable store", qPrintable(openPath_));
            return false;
        }
        tables = query.value(0).toLongLong();
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return false;
        version = query.value(0).toLongLong();
    }

    const qint64 target = configuration_.schemaVersion;
    // The version is our own integer, not input; PRAGMA takes no bound parameters.
    const QString setVersion = QStringLiteral("PRAGMA user_version = %1").arg(target);

    // Only a file with neither tables nor a version is fresh. One with tables at version 0 is an
    // existing store and is migrated when the target is higher.
    if (tables == 0 && version == 0) {
        QSqlQuery query(db);
        return query.exec(setVersion);
    }
    if (version == target)
        return true;
    if (version > target) {
        qWarning("object store: %s has schema version %lld, newer than %lld; left untouched", qPrintable(openPath_),
                 version, target);
        return false;
    }

    if (!db.transaction())
        return false;
    // Set by hand because the transaction was begun on db directly: canWrite then accepts the
    // migration's changes, and beginWrite refuses to nest.
    inWrite_ = true;
    bool migrated = true;
    try {
        // Called once with the version found: for a file at 2 and a target of 5 it gets 2 and has
        // to cover all the steps. An exception counts as failure and goes no further.
        if (configuration_.migration)
            configuration_.migration(*this, version);
    } catch (...) {
        migrated = false;
    }
    if (migrated) {
        // The version is recorded before the commit, in the same transaction as the migrated data,
        // so that a rollback undoes both.
        QSqlQuery query(db);
        migrated = query.exec(setVersion);
    }
    if (migrated)
        migrated = db.commit();
    if (!migrated) {
        db.rollback();
        qWarning("object store: migration of %s from version %lld failed", qPrintable(openPath_), version);
    }
    inWrite_ = false;
    knownTables_.clear();
    return migrated;
}

qint64 ObjectStore::schemaVersion()
{
    if (!ensureOpen())
        return -1;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

quint64 ObjectStore::generation()
{
    // Opening first lets a pending path change count in the number returned. A store that cannot
    // open still answers with its current number.
    ensureOpen();
    return generation_;
}

bool ObjectStore::beginWrite()
{
    if (inWrite_) {
        qWarning("object store: write transactions do not nest");
        return false;
    }
    if (!ensureOpen())
        return false;
    if (!QSqlDatabase::database(connectionName_, false).transaction())
        return false;
    inWrite_ = true;
    return true;
}

bool ObjectStore::commitWrite()
{
    if (!inWrite_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    // The write is over whichever way the commit goes. A failed commit can leave the transaction
    // open in SQLite, so it is rolled back and the known tables are forgotten, as in cancelWrite.
    inWrite_ = false;
    if (!db.commit()) {
        qWarning("object store: commit failed: %s", qPrintable(db.lastError().text()));
        db.rollback();
        knownTables_.clear();
        ++generation_;
        return false;
    }
    ++committedWrites_;
    return true;
}

void ObjectStore::cancelWrite()
{
    if (!inWrite_)
        return;
    QSqlDatabase::database(connectionName_, false).rollback();
    inWrite_ = false;
    knownTables_.clear();  // tables made in the write are gone with it
    ++generation_;
}

bool ObjectStore::write(const std::function<bool()>& body)
{
    if (!beginWrite())
        return false;
    bool keep = false;
    try {
        // An empty function counts as false and cancels. The body must leave the transaction open:
        // if it commits by itself, commitWrite finds none and the result is false.
        keep = body && body();
    } catch (...) {
        cancelWrite();
        throw;
    }
    if (!keep) {
        cancelWrite();
        return false;
    }
    return commitWrite();
}

// A kept statement in use: bound again for each use, and finished when its user is done with it,
// so that no read stays open between uses.
class ObjectStore::Statement {
public:
    // Statements with the same SQL share one kept query, so a second one alive at the same time
    // would disturb the rows of the first. The pointer is null when the SQL did not prepare, so
    // operator-> is for use after exec answered true.
    Statement(ObjectStore& store, const QString& sql) : query_(store.prepared(sql)) {}
    ~Statement()
    {
        if (query_)
            query_->finish();
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    QSqlQuery* operator->() const { return query_; }

    // Runs it with these values bound in order.
    bool exec(const QList<QVariant>& values)
    {
        if (!query_)
            return false;
        for (const QVariant& value : values)
            query_->addBindValue(value);
        return query_->exec();
    }

private:
    QSqlQuery* query_;
};

QSqlQuery* ObjectStore::prepared(const QString& sql)
{
    // Values are placeholders, so the key is the shape of the query: the same type and number of
    // conditions reuse one statement whatever the values. SQL that fails to prepare is not kept.
    if (const auto kept = statements_.find(sql); kept != statements_.end())
        return kept->second.get();
    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(connectionName_, false));
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        return nullptr;
    return statements_.emplace(sql, std::move(query)).first->second.get();
}

bool ObjectStore::hasTable(const QString& type)
{
    // Only tables that were found are remembered; a missing one may be made later, so it is looked
    // up again.
    if (knownTables_.contains(type))
        return true;
    Statement query(*this, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    if (!query.exec({type}) || !query->next())
        return false;
    knownTables_.insert(type);
    return true;
}

bool ObjectStore::ensureTable(const QString& type)
{
    if (hasTable(type))
        return true;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // pk has no declared type, so the text "12" and the integer 12 are different keys, and UNIQUE
    // admits many NULLs for types without a key. AUTOINCREMENT keeps the id of a deleted object
    // from going to a new one.
    const bool made = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 ("
                                                "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                "pk UNIQUE, "
                                                "doc TEXT NOT NULL)")
                                     .arg(quotedTable(type)));
    if (made)
        knownTables_.insert(type);
    return made;
}

bool ObjectStore::canWrite(const QString& type)
{
    if (!inWrite_) {
        qWarning("object store: objects change only inside a write transaction");
        return false;
    }
    if (!isPlainName(type) || !ensureOpen())
        return false;
    return ensureTable(type);
}

// Builds one condition per pair and appends its path and value to bindings in that order: field
// "done" with true adds "json_extract(doc, ?) IS ?" with "$.done" and 1. IS, unlike =, also
// matches NULL. An empty string means no conditions, nullopt a refused query, and callers must
// keep the two apart.
std::optional<QString> ObjectStore::whereClause(const Query& query, QList<QVariant>& bindings) const
{
    QStringList conditions;
    for (const auto& [field, value] : query) {
        if (!isPlainName(field))
            return std::nullopt;
        const std::optional<QVariant> bound = sqlValue(value);
        if (!bound)
            return std::nullopt;
        conditions << QStringLiteral("json_extract(doc, ?) IS ?");
        bindings << QVariant(QStringLiteral("$.") + field) << *bound;
    }
    if (conditions.isEmpty())
        return QString();
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QList<ObjectStore::Object> ObjectStore::select(const QString& type, const QString& where,
                                               const QList<QVariant>& bindings, int limit)
{
    QList<Object> result;
    // hasTable comes before the SELECT because SQLite does not prepare a query on a missing table;
    // an unknown type simply has no objects.
    if (!isPlainName(type) || !ensureOpen() || !hasTable(type))
        return result;
    QString sql = QStringLiteral("SELECT id, doc FROM %1%2 ORDER BY id").arg(quotedTable(type), where);
    QList<QVariant> values = bindings;
    // A negative limit means none, while 0 gives no rows. It is bound last because its placeholder
    // follows those in where.
    if (limit >= 0) {
        sql += QStringLiteral(" LIMIT ?");
        values.append(limit);
    }
    Statement query(*this, sql);
    if (!query.exec(values))
        return result;
    while (query->next())
        result.append(Object{query->value(0).toLongLong(), fieldsOfDocument(query->value(1).toString())});
    return result;
}

std::optional<ObjectStore::Object> ObjectStore::objectForPrimaryKey(const QString& type, const QJsonValue& key)
{
    const std::optional<QVariant> bound = sqlValue(key);
    if (!bound)
        return std::nullopt;
    // A null key matches rows stored without one, and the one with the lowest id is returned.
    const QList<Object> found = select(type, QStringLiteral(" WHERE pk IS ?"), {*bound}, 1);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<ObjectStore::Object> ObjectStore::objectForRowId(const QString& type, qint64 rowId)
{
    const QList<Object> found = select(type, QStringLiteral(" WHERE id = ?"), {QVariant(qlonglong(rowId))}, 1);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<ObjectStore::Object> ObjectStore::objects(const QString& type, const Query& query, int limit)
{
    QList<QVariant> bindings;
    const std::optional<QString> where = whereClause(query, bindings);
    if (!where)
        return {};
    return select(type, *where, bindings, limit);
}

qint64 ObjectStore::count(const QString& type, const Query& query)
{
    QList<QVariant> bindings;
    const std::optional<QString> where = whereClause(query, bindings);
    if (!where || !isPlainName(type) || !ensureOpen() || !hasTable(type))
        return 0;
    Statement sql(*this, QStringLiteral("SELECT count(*) FROM %1%2").arg(quotedTable(type), *where));
    if (!sql.exec(bindings) || !sql->next())
        return 0;
    return sql->value(0).toLongLong();
}

qint64 ObjectStore::addOrUpdate(const QString& type, const QString& primaryKeyField, const QJsonObject& fields)
{
    if (primaryKeyField.isEmpty())
        return add(type, fields);
    if (!isPlainName(primaryKeyField) || !canWrite(type))
        return 0;
    // When the key field is missing, key is NULL. The lookup below uses IS, so a second object
    // without a key replaces the first instead of being added.
    const std::optional<QVariant> key = sqlValue(fields.value(primaryKeyField));
    if (!key)
        return 0;
    qint64 rowId = 0;
    {
        // The block finishes the lookup before the table is changed. 0 can stand for not found
        // because SQLite numbers these rows from 1.
        Statement find(*this, QStringLiteral("SELECT id FROM %1 WHERE pk IS ? LIMIT 1").arg(quotedTable(type)));
        if (!find.exec({*key}))
            return 0;
        if (find->next())
            rowId = find->value(0).toLongLong();
    }
    if (rowId != 0)
        return update(type, rowId, fields) ? rowId : 0;

    Statement insert(*this, QStringLiteral("INSERT INTO %1 (pk, doc) VALUES (?, ?)").arg(quotedTable(type)));
    if (!insert.exec({*key, documentText(fields)}))
        return 0;
    return insert->lastInsertId().toLongLong();
}

qint64 ObjectStore::add(const QString& type, const QJsonObject& fields)
{
    if (!canWrite(type))
        return 0;
    Statement insert(*this, QStringLiteral("INSERT INTO %1 (pk, doc) VALUES (NULL, ?)").arg(quotedTable(type)));
    if (!insert.exec({documentText(fields)}))
        return 0;
    return insert->lastInsertId().toLongLong();
}

bool ObjectStore::update(const QString& type, qint64 rowId, const QJsonObject& fields)
{
    if (!canWrite(type))
        return false;
    Statement query(*this, QStringLiteral("UPDATE %1 SET doc = ? WHERE id = ?").arg(quotedTable(type)));
    // A missing row counts as failure. The pk column is not touched, so the fields must carry the
    // same primary key value as before.
    return query.exec({documentText(fields), qlonglong(rowId)}) && query->numRowsAffected() == 1;
}

bool ObjectStore::removeObject(const QString& type, qint64 rowId)
{
    if (!canWrite(type))
        return false;
    Statement query(*this, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quotedTable(type)));
    // Unlike update, this answers true when no row had the id.
    return query.exec({qlonglong(rowId)});
}

bool ObjectStore::removeObjects(const QString& type, const Query& query)
{
    QList<QVariant> bindings;
    const std::optional<QString> where = whereClause(query, bindings);
    // A refused query must stop here: taken as an empty clause, it would delete every object of
    // the type.
    if (!where || !canWrite(type))
        return false;
    Statement sql(*this, QStringLiteral("DELETE FROM %1%2").arg(quotedTable(type), *where));
    return sql.exec(bindings);
}

}  // namespace platform

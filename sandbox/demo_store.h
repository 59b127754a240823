#pragma once

#include "packed_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <shared_mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

// The data of the demo service, kept in memory: named collections of JSON objects with integer
// "id"s. Route handlers of every service area read and change it; it is safe to use from the
// server's worker threads: reads share the store (a walk holds it only against writes), and a
// write has it to itself for its one call.
//
// Each company keeps its own books: every collection but the service's own (accounts and their
// sessions, the company list, the look-ups every company shares; see `isShared`) is held once per
// company. A thread reads and changes the books of the company of its `CompanyScope`, and those of
// the home company without one (the seeds of the areas fill the home company's).
class DemoStore {
public:
    // While it lives, the calls of this thread on `store` reach the books of `company` (the home
    // company's for 0). Scopes nest: the previous one comes back when it goes.
    class CompanyScope {
    public:
        CompanyScope(const DemoStore& store, qint64 company);
        ~CompanyScope();
        CompanyScope(const CompanyScope&) = delete;
        CompanyScope& operator=(const CompanyScope&) = delete;

    private:
        qint64 previous_;
    };

    // Every object of a collection, in id order.
    QJsonArray all(const QString& collection) const;
    std::optional<QJsonObject> find(const QString& collection, qint64 id) const;
    // The first object of a collection, in id order, whose text `field` is `value`; the others are
    // compared in place, not copied.
    std::optional<QJsonObject> findWhere(const QString& collection, const QString& field, const QString& value) const;

    // Ids filed beside a collection under a text that a function gives of each object, in a hash,
    // so that the objects under a text are found without reading the others (a session by its
    // token, an account by its e-mail). From now on every object of `collection` (shared or in
    // every company's books) is filed in `lookup` under the text that `key` makes of it (a pure
    // function of the object; an empty text files nothing).
    void keepLookup(const QString& collection, const QString& lookup, std::function<QString(const QJsonObject&)> key);
    // The ids filed under `text` in `lookup`, ascending (a lookup that is not kept stops the
    // program: the store was set up wrongly).
    std::vector<qint64> lookedUp(const QString& collection, const QString& lookup, const QString& text) const;
    // The object of the lowest id filed under `text` in `lookup`.
    std::optional<QJsonObject> findLookedUp(const QString& collection, const QString& lookup, const QString& text) const;
    // From now on the objects of `collection` are kept packed (packed_json.h), in about the size of
    // their compact text: `find` and `all` build them again when they are read, and `inPlace` hands
    // them out to be read in place.
    void keepPacked(const QString& collection);
    // The objects of `ids` that are there, in the order of `ids`, to be read in place (their bytes
    // shared with the store, not copied; an object of a collection not kept packed is packed for
    // the reader).
    packed::Objects inPlace(const QString& collection, const std::vector<qint64>& ids) const;
    // A fresh id, as `insert` hands out for an object without one (unique across companies).
    qint64 takeID();
    // Stores a copy with a fresh "id" (unless it carries one) and returns it.
    QJsonObject insert(const QString& collection, QJsonObject object);
    // Merges `changes` into the stored object; the updated object, or nothing when absent.
    std::optional<QJsonObject> update(const QString& collection, qint64 id, const QJsonObject& changes);
    bool remove(const QString& collection, qint64 id);

    // The next number of a named counter kept with the company's books (the first call answers
    // `first`, each later one `step` more), so that a reset hands out the same numbers again.
    qint64 takeNumber(const QString& counter, qint64 first, qint64 step);

    // The company whose books a thread without a scope reaches; books filled before it is named
    // become its books.
    void setHomeCompany(qint64 company);
    // The company whose books this thread reaches now.
    qint64 company() const;
    // Whether a collection belongs to the service rather than to a company's books.
    static bool isShared(const QString& collection);
    // Copies the named collections of the home company's books into those of this thread's company.
    void copyFromHome(std::initializer_list<const char*> collections);
    // The books of this thread's company as they are now become those that a company without
    // books of its own (one signed up while the service runs) starts with.
    void keepAsNewBooks();

    // A few integers of each object of a collection, kept beside it as it changes, so that a list
    // can filter and order many objects without reading them.
    using Keys = std::array<qint64, 5>;
    struct Digest {
        qint64 id;
        Keys keys;
    };
    // From now on every object of `collection`, in every company's books, has the digest that
    // `digest` makes of it (a pure function of the object), and beside it the text that
    // `searchText` makes of it, if given (a pure function too): what a keyword search compares.
    void keepDigests(const QString& collection, std::function<Keys(const QJsonObject&)> digest,
                     std::function<QString(const QJsonObject&)> searchText = {});
    // Calls `visit` with each digest of this thread's company's objects of `collection`, in no
    // particular order, without copying them; `visit` must not call the store.
    void visitDigests(const QString& collection, const std::function<void(const Digest&)>& visit) const;
    // A digest's first key names its kind, the second its state, the third and fourth its place in
    // its kind's order (then its id), the fifth a tag to look it up by (0: none). Beside the rows
    // the store keeps each kind's digests in that order, counted by state, and the ids by tag, so
    // that a page of one kind costs what its rows cost, whatever the collection holds.
    // Walks the digests of `kind` from the last in that order while `visit` answers true; `visit`
    // must not call the store.
    void visitKindFromLast(const QString& collection, qint64 kind, const std::function<bool(const Digest&)>& visit) const;
    // Calls `visit` with each digest of `kind` whose search text (see keepDigests) contains
    // `needle` as it is, in no particular order, reading no object: the texts lie side by side in
    // one buffer, read from end to end; `visit` must not call the store.
    void visitKindContaining(const QString& collection, qint64 kind, const QString& needle,
                             const std::function<void(const Digest&)>& visit) const;
    // How many digests of `kind` are in each state.
    std::map<qint64, qint64> statesOfKind(const QString& collection, qint64 kind) const;
    // The ids of `kind` with `tag` (not 0), ascending.
    std::vector<qint64> idsOfKindWithTag(const QString& collection, qint64 kind, qint64 tag) const;
    // The largest fourth key of the digests of `kind` (`none` when it has none).
    qint64 highestOfKind(const QString& collection, qint64 kind, qint64 none) const;

    // Ids filed beside a collection under keys that a function gives of each object, so that a
    // reader finds the objects naming something without reading every object. From now on every
    // object of `collection`, in every company's books, is filed in `index` under each key that
    // `keys` makes of it (a pure function of the object; a key of 0 files nothing).
    void keepIndex(const QString& collection, const QString& index,
                   std::function<std::vector<qint64>(const QJsonObject&)> keys);
    // The ids of this thread's company's objects of `collection` filed under `key` in `index`,
    // ascending (an index that is not kept stops the program: the store was set up wrongly).
    std::vector<qint64> indexed(const QString& collection, const QString& index, qint64 key) const;

    // Indexes kept beside the collections, in each company's books (reset and copied with them),
    // for readers that keep them up to date themselves. A family of id sets: the ids kept under
    // each key, ascending.
    void addToSet(const QString& family, qint64 key, qint64 id);
    void removeFromSet(const QString& family, qint64 key, qint64 id);
    std::vector<qint64> setOf(const QString& family, qint64 key) const;
    // The ids of every key from `first` to `last` (each end included), by key and then by id.
    std::vector<qint64> setsBetween(const QString& family, qint64 first, qint64 last) const;
    // A family of sums: under each key, an integer amount by item (cents by account).
    using Sums = std::map<qint64, qint64>;
    void addToSums(const QString& family, qint64 key, const Sums& amounts, int sign);
    Sums sumsOf(const QString& family, qint64 key) const;
    // The sums of every key up to `last` (included) added up.
    Sums sumsUntil(const QString& family, qint64 last) const;
    // The sums of every key from `first` to `last` (each end included) added up.
    Sums sumsBetween(const QString& family, qint64 first, qint64 last) const;
    // A family of ordered rows: under each key, rows of numbers in the order of their place.
    using Place = std::array<qint64, 3>;
    using Row = std::array<double, 8>;
    void putRow(const QString& family, qint64 key, const Place& place, const Row& row);
    void removeRow(const QString& family, qint64 key, const Place& place);
    // Calls `visit` with the rows of `key` from the first at or after `from` on, in order, while it
    // answers true; `visit` must not call the store.
    void visitRows(const QString& family, qint64 key, const Place& from,
                   const std::function<bool(const Place&, const Row&)>& visit) const;
    // The last row of `key` before `place`, if any.
    std::optional<std::pair<Place, Row>> rowBefore(const QString& family, qint64 key, const Place& place) const;
    // A family of numbered records: under each key, runs of integers of any length in the order
    // of their place (a document's postings by its day, under its month).
    using Numbers = std::vector<qint64>;
    void putNumbers(const QString& family, qint64 key, const Place& place, Numbers numbers);
    void removeNumbers(const QString& family, qint64 key, const Place& place);
    // Calls `visit` with the records of every key from `first` to `last` (each end included), by
    // key and then by place; `visit` must not call the store.
    void visitNumbers(const QString& family, qint64 first, qint64 last,
                      const std::function<void(const Place&, const Numbers&)>& visit) const;
    // Empties every kind of the family.
    void clearFamily(const QString& family);

    // Keeps the present contents as the seed; `resetToSeed` puts them back, every company's books.
    void keepAsSeed();
    void resetToSeed();

    // One page of `items` (pages count from 1): {"<itemsKey>": [...], "total_pages": n, "current_page": p, "total_count": c}.
    static QJsonObject page(const QJsonArray& items, int page, int perPage, const QString& itemsKey);
    // Page `page` of `items` (pages count from 1).
    static QList<QJsonObject> pageOf(const QList<QJsonObject>& items, int page, int perPage);
    // The same answer for a page already taken out: `slice` is page `page` of `totalCount` items.
    static QJsonObject pageAnswer(const QJsonArray& slice, qsizetype totalCount, int page, int perPage,
                                  const QString& itemsKey);

private:
    // An object as the store keeps it: as itself, or packed in a collection kept packed.
    struct Kept {
        QJsonObject object;
        QByteArray packed;
    };
    using Collections = std::map<QString, std::map<qint64, Kept>>;
    // The search texts of a collection's digests, one after another in one buffer, so that a
    // search reads them from end to end as they lie in memory. A text that changes is written
    // again at the end (or in its own place when it is no longer); the buffer is written again
    // without the texts that left it once they take more than half of it.
    struct TextBuffer {
        struct Span {
            quint32 from = 0;
            quint32 size = 0;
        };
        std::vector<char16_t> chars;
        std::vector<Span> spans;  // by row
        size_t unused = 0;        // chars no row's text holds
        void append(const QString& text);
        void replace(size_t row, const QString& text);
        // The last row takes the place of `row`, which goes.
        void eraseByLast(size_t row);

    private:
        Span written(const QString& text);
        void compact();
    };
    // A collection's digests side by side, so that a list reads them at memory speed.
    struct DigestTable {
        std::vector<Digest> rows;
        TextBuffer texts;  // by row: the search texts, when the collection keeps them
        std::unordered_map<qint64, size_t> at;  // id -> row
        std::set<std::array<qint64, 4>> ordered;  // {kind, place, place, id}
        std::map<std::pair<qint64, qint64>, qint64> states;  // {kind, state} -> how many
        std::set<std::array<qint64, 3>> tagged;  // {kind, tag, id}
        std::set<std::array<qint64, 3>> byFourth;  // {kind, fourth key, id}
        void put(qint64 id, const Keys& keys, QString text);
        void erase(qint64 id);

    private:
        void add(const Digest& digest, int sign);
    };
    // The ids of a collection filed under each key, and the keys of each id; `Key()` files nothing.
    template <class Key>
    struct IdsByKey {
        std::unordered_map<Key, std::set<qint64>> ids;
        std::unordered_map<qint64, std::vector<Key>> keys;
        void put(qint64 id, std::vector<Key> keysOfId);
        void erase(qint64 id);
        // The ids filed under `key`, ascending.
        std::vector<qint64> under(const Key& key) const;
    };
    using KeyIndex = IdsByKey<qint64>;
    // The ids of a collection filed under the text each object gives.
    using TextIndex = IdsByKey<QString>;
    using Lookups = std::map<QString, std::map<QString, TextIndex>>;  // by collection, then by name
    using Indexer = std::function<std::vector<qint64>(const QJsonObject&)>;
    struct Books {
        Collections collections;
        std::map<QString, qint64> counters;
        std::map<QString, DigestTable> digests;
        std::map<QString, std::map<QString, KeyIndex>> indexes;  // by collection, then by name
        Lookups lookups;
        std::map<QString, std::map<qint64, std::set<qint64>>> sets;
        std::map<QString, std::map<qint64, Sums>> sums;
        std::map<QString, std::map<qint64, std::map<Place, Row>>> rows;
        std::map<QString, std::map<qint64, std::map<Place, Numbers>>> numbers;
    };
    struct Contents {
        Collections shared;
        Lookups sharedLookups;
        std::map<qint64, Books> books;  // by company
        qint64 nextId = 1000;
    };

    qint64 companyKey() const;
    // This thread's company's books to change (made when the company has none yet); the store
    // must be held to itself.
    Books& books();
    // The same books to read, while the store is shared: a company without books of its own
    // reads those that it would start with.
    const Books& booksToRead() const;
    // The collections that hold `collection`: the shared ones or this thread's company's books.
    Collections& holder(const QString& collection);
    const Collections& holderToRead(const QString& collection) const;

    // Stores `object` under `id` in `collection` of `holder`, with its digest and in its indexes.
    void put(Collections& holder, const QString& collection, qint64 id, const QJsonObject& object);
    // Gives `object` of `collection` in `books` its digest and files it in the collection's indexes.
    void file(Books& books, const QString& collection, qint64 id, const QJsonObject& object) const;
    QJsonObject objectOf(const Kept& kept) const;
    // The packed bytes of `kept` (packed for the reader when its collection is not kept packed).
    static QByteArray bytesOf(const Kept& kept);
    // Walks the rows of the digests of `kind` from the last in their order while `visit` answers true.
    void visitRowsOfKindFromLast(const QString& collection, qint64 kind,
                                 const std::function<bool(const DigestTable&, size_t)>& visit) const;
    // Digests and files every object of `collection` in `books` again.
    void digestAll(Books& books, const QString& collection);
    // The lookups of `collection` in this thread's company's books or the shared ones.
    Lookups& lookupsOf(const QString& collection);
    const Lookups& lookupsToRead(const QString& collection) const;
    // Files `object` in the lookups of `collection` kept in `lookups`.
    void fileLookups(Lookups& lookups, const QString& collection, qint64 id, const QJsonObject& object) const;
    // Files every object of `collection` in `objects` in its lookup `name` again.
    void lookUpAll(Lookups& lookups, const Collections& objects, const QString& collection, const QString& name) const;

    std::map<QString, std::function<Keys(const QJsonObject&)>> digesters_;
    std::map<QString, std::function<QString(const QJsonObject&)>> searchTexts_;
    std::map<QString, std::map<QString, std::function<QString(const QJsonObject&)>>> lookupKeys_;  // by collection, then by name
    std::map<QString, std::map<QString, Indexer>> indexers_;  // by collection, then by name
    std::set<QString> packed_;
    mutable std::shared_mutex mutex_;
    Contents contents_;
    Contents seed_;
    std::optional<Books> newBooks_;
    qint64 homeCompany_ = 0;
};

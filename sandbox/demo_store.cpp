/*
 * Keeps the sandbox's data in memory: shared collections once, and for each company a set of books
 * with its collections and the digests, indexes, lookups, sets, sums, rows and numbers beside
 * them. A thread chooses its company with CompanyScope, and each access resolves to those books.
 * Public calls take one shared_mutex, shared to read and exclusive to write, while the private
 * helpers rely on the caller's lock. Writes of objects go through put, which refiles the derived
 * tables, so these stay in step. The keep functions register what is derived and must run before
 * the matching reads.
 */
#include "demo_store.h"

#include <QJsonDocument>

#include <algorithm>
#include <limits>
#include <mutex>
#include <shared_mutex>

namespace {

// Takes `member` out of the family of `outer` kept under `key`, and the family itself once it is
// empty, so that an index keeps no empty families.
template <class Outer, class Key, class Member>
void eraseAndDropEmpty(Outer& outer, const Key& key, const Member& member)
{
    // Works for a family that is a set as well as one that is a map, since erase takes the member
    // or the map's key alike. A missing key or member is no error.
    const auto it = outer.find(key);
    if (it == outer.end())
        return;
    it->second.erase(member);
    if (it->second.empty())
        outer.erase(it);
}

// Reads share the store; a write has it to itself.
using Reading = std::shared_lock<std::shared_mutex>;
using Writing = std::unique_lock<std::shared_mutex>;

// The company whose books this thread reaches (0: the home company's).
thread_local qint64 servedCompany = 0;

// The collections of the service itself, kept once for every company.
constexpr std::array<const char*, 10> kSharedCollections = {
    "companies", "csat_feedbacks", "currencies", "file_links", "payment_methods",
    "sessions",  "sso_codes",      "user_infos", "users",      "version_manager",
};

}  // namespace

// Remembers the company that was set before, so scopes can nest. The setting belongs to the
// thread, not to the store passed in, and a thread started inside a scope does not inherit it.
DemoStore::CompanyScope::CompanyScope(const DemoStore&, qint64 company) : previous_(servedCompany)
{
    servedCompany = company;
}

// Puts back the outer company. Scopes must therefore end in reverse order and on the thread that
// opened them, as local variables do.
DemoStore::CompanyScope::~CompanyScope()
{
    servedCompany = previous_;
}

bool DemoStore::isShared(const QString& collection)
{
    // Decides for every access whether an object lives once for all or in a company's books. A
    // collection missing from the list is kept separately for each company.
    return std::any_of(kSharedCollections.begin(), kSharedCollections.end(),
                       [&collection](const char* name) { return collection == QLatin1String(name); });
}

// Takes no lock itself, as its callers already hold one; homeCompany_ only changes under the write
// lock. A thread that has set no company reaches the home company's books.
qint64 DemoStore::companyKey() const
{
    return servedCompany > 0 ? servedCompany : homeCompany_;
}

// Creates the books on first use, so it needs the write lock. A new company starts with a copy of
// newBooks_ if there is one, while the home company starts empty.
DemoStore::Books& DemoStore::books()
{
    const qint64 key = companyKey();
    auto it = contents_.books.find(key);
    if (it == contents_.books.end())
        it = contents_.books.emplace(key, key != homeCompany_ && newBooks_ ? *newBooks_ : Books()).first;
    return it->second;
}

// Must not create anything, because readers share the lock. A company that has not written yet
// sees the template that its first write would copy, so reading before and after that write gives
// the same starting data.
const DemoStore::Books& DemoStore::booksToRead() const
{
    static const Books none;
    const qint64 key = companyKey();
    if (const auto it = contents_.books.find(key); it != contents_.books.end())
        return it->second;
    return key != homeCompany_ && newBooks_ ? *newBooks_ : none;
}

// For writers only: for a company's collection it may create the books through books(). Readers
// use holderToRead.
DemoStore::Collections& DemoStore::holder(const QString& collection)
{
    return isShared(collection) ? contents_.shared : books().collections;
}

const DemoStore::Collections& DemoStore::holderToRead(const QString& collection) const
{
    return isShared(collection) ? contents_.shared : booksToRead().collections;
}

// The one way an object enters a collection. `collections` must come from holder() for the same
// thread, because the company's side tables are looked up again through books() below.
void DemoStore::put(Collections& collections, const QString& collection, qint64 id, const QJsonObject& object)
{
    Kept& kept = collections[collection][id];
    // Exactly one of the two forms is filled, and a null `packed` is how objectOf and bytesOf know
    // that the plain object holds the data.
    if (packed_.count(collection) > 0)
        kept = Kept{QJsonObject(), packed::pack(object)};
    else
        kept = Kept{object, QByteArray()};
    // The address tells which kind of collection this is. Shared collections get lookups only;
    // digests and indexes exist just in a company's books.
    if (&collections != &contents_.shared)
        file(books(), collection, id, object);
    else
        fileLookups(contents_.sharedLookups, collection, id, object);
}

// Replaces the entries of one object in all tables kept for its collection. It must be given the
// whole object, not only the changed fields, since the old entries are thrown away.
void DemoStore::file(Books& books, const QString& collection, qint64 id, const QJsonObject& object) const
{
    if (const auto digester = digesters_.find(collection); digester != digesters_.end()) {
        const auto text = searchTexts_.find(collection);
        // The search text stays in step with the digest: without a text function an empty text is
        // filed, so each digest row still has its text.
        books.digests[collection].put(id, digester->second(object),
                                      text != searchTexts_.end() ? text->second(object) : QString());
    }
    if (const auto indexers = indexers_.find(collection); indexers != indexers_.end()) {
        for (const auto& [name, keys] : indexers->second)
            books.indexes[collection][name].put(id, keys(object));
    }
    fileLookups(books.lookups, collection, id, object);
}

void DemoStore::fileLookups(Lookups& lookups, const QString& collection, qint64 id, const QJsonObject& object) const
{
    const auto keys = lookupKeys_.find(collection);
    if (keys == lookupKeys_.end())
        return;
    // A lookup has one text per object. An object whose text is empty is filed nowhere, because
    // put drops empty keys.
    for (const auto& [name, key] : keys->second)
        lookups[collection][name].put(id, {key(object)});
}

void DemoStore::lookUpAll(Lookups& lookups, const Collections& objects, const QString& collection,
                          const QString& name) const
{
    // Starts from an empty index, so nothing filed by an earlier key function stays behind. The
    // key function must already be registered, or at() below would throw.
    TextIndex& index = lookups[collection][name];
    index = TextIndex();
    const auto it = objects.find(collection);
    if (it == objects.end())
        return;
    const auto& key = lookupKeys_.at(collection).at(name);
    for (const auto& [id, kept] : it->second)
        index.put(id, {key(objectOf(kept))});
}

DemoStore::Lookups& DemoStore::lookupsOf(const QString& collection)
{
    return isShared(collection) ? contents_.sharedLookups : books().lookups;
}

const DemoStore::Lookups& DemoStore::lookupsToRead(const QString& collection) const
{
    return isShared(collection) ? contents_.sharedLookups : booksToRead().lookups;
}

// May be called when objects are already stored: the lookup is then filled from them, for all
// companies and for the shared collections.
void DemoStore::keepLookup(const QString& collection, const QString& lookup,
                           std::function<QString(const QJsonObject&)> key)
{
    const Writing lock(mutex_);
    lookupKeys_[collection][lookup] = std::move(key);
    // The seed is filled too; otherwise resetToSeed would bring back contents whose lookup is
    // empty.
    for (Contents* contents : {&contents_, &seed_}) {
        if (isShared(collection)) {
            lookUpAll(contents->sharedLookups, contents->shared, collection, lookup);
            continue;
        }
        for (auto& [company, books] : contents->books)
            lookUpAll(books.lookups, books.collections, collection, lookup);
    }
    // Companies that get their books later copy this template, lookup included.
    if (newBooks_ && !isShared(collection))
        lookUpAll(newBooks_->lookups, newBooks_->collections, collection, lookup);
}

std::vector<qint64> DemoStore::lookedUp(const QString& collection, const QString& lookup, const QString& text) const
{
    const Reading lock(mutex_);
    // A lookup nobody keeps would find nothing for everything: that is a store set up wrongly.
    if (const auto kept = lookupKeys_.find(collection); kept == lookupKeys_.end() || kept->second.count(lookup) == 0)
        qFatal("The lookup %s of %s is read but not kept", qPrintable(lookup), qPrintable(collection));
    const Lookups& lookups = lookupsToRead(collection);
    const auto ofCollection = lookups.find(collection);
    if (ofCollection == lookups.end())
        return {};
    const auto named = ofCollection->second.find(lookup);
    if (named == ofCollection->second.end())
        return {};
    return named->second.under(text);
}

std::optional<QJsonObject> DemoStore::findLookedUp(const QString& collection, const QString& lookup,
                                                   const QString& text) const
{
    // lookedUp has released its lock before find takes one; holding it across both would lock the
    // same shared_mutex twice on one thread. If the object is removed in between, find gives
    // nothing.
    const std::vector<qint64> ids = lookedUp(collection, lookup, text);
    return ids.empty() ? std::nullopt : find(collection, ids.front());
}

QJsonObject DemoStore::objectOf(const Kept& kept) const
{
    // Tests for null, not for empty: put leaves a null array for plain objects.
    return kept.packed.isNull() ? kept.object : packed::unpack(kept.packed);
}

// Objects of a collection that is not packed are packed on the spot, so readers in place work with
// either form, only slower.
QByteArray DemoStore::bytesOf(const Kept& kept)
{
    return kept.packed.isNull() ? packed::pack(kept.object) : kept.packed;
}

void DemoStore::keepPacked(const QString& collection)
{
    const Writing lock(mutex_);
    // A second call for the same collection ends here, as its objects are packed already and later
    // ones are packed by put.
    if (!packed_.insert(collection).second)
        return;
    const auto pack = [&collection](Collections& collections) {
        const auto it = collections.find(collection);
        if (it == collections.end())
            return;
        for (auto& [id, kept] : it->second) {
            if (kept.packed.isNull())
                kept = Kept{QJsonObject(), packed::pack(kept.object)};
        }
    };
    // Converts what is already stored, in the current contents, the seed and the template, so that
    // a reset or a new company does not bring back the plain form.
    for (Contents* contents : {&contents_, &seed_}) {
        pack(contents->shared);
        for (auto& [company, books] : contents->books)
            pack(books.collections);
    }
    if (newBooks_)
        pack(newBooks_->collections);
}

// The result follows the order of the ids, and ids that are not found are skipped, so it can be
// shorter than the list and must not be matched to it by position.
packed::Objects DemoStore::inPlace(const QString& collection, const std::vector<qint64>& ids) const
{
    const Reading lock(mutex_);
    QList<QByteArray> bytes;
    const Collections& collections = holderToRead(collection);
    const auto it = collections.find(collection);
    if (it != collections.end()) {
        bytes.reserve(qsizetype(ids.size()));
        for (const qint64 id : ids) {
            // QByteArray shares its data, so a packed object is not copied here. The result stays
            // valid after the lock is released, since a later write puts a new array in place of
            // the old one.
            if (const auto found = it->second.find(id); found != it->second.end())
                bytes.append(bytesOf(found->second));
        }
    }
    return packed::Objects(std::move(bytes));
}

// Rebuilds the tables of one collection from its objects. Clearing comes first and happens even
// when the collection has no objects, so no ids remain that the collection no longer holds.
void DemoStore::digestAll(Books& books, const QString& collection)
{
    const auto digester = digesters_.find(collection);
    const auto indexers = indexers_.find(collection);
    const auto lookups = lookupKeys_.find(collection);
    if (digester != digesters_.end())
        books.digests[collection] = DigestTable();
    if (indexers != indexers_.end())
        books.indexes[collection].clear();
    if (lookups != lookupKeys_.end())
        books.lookups[collection].clear();
    const auto objects = books.collections.find(collection);
    if (objects == books.collections.end() ||
        (digester == digesters_.end() && indexers == indexers_.end() && lookups == lookupKeys_.end()))
        return;
    // file fills digests, indexes and lookups together, which is why all three are cleared above
    // even when only one kind has changed.
    for (const auto& [id, kept] : objects->second)
        file(books, collection, id, objectOf(kept));
}

// Registering an index again under the same name replaces its key function, and the rebuild files
// the stored objects by the new one.
void DemoStore::keepIndex(const QString& collection, const QString& index, Indexer keys)
{
    const Writing lock(mutex_);
    indexers_[collection][index] = std::move(keys);
    for (auto& [company, books] : contents_.books)
        digestAll(books, collection);
    if (newBooks_)
        digestAll(*newBooks_, collection);
}

// Like a lookup, but by number and only for a company's own books. An unregistered name ends the
// process; a key without objects gives an empty list.
std::vector<qint64> DemoStore::indexed(const QString& collection, const QString& index, qint64 key) const
{
    const Reading lock(mutex_);
    // An index nobody keeps would answer nothing for everything: that is a store set up wrongly.
    if (const auto kept = indexers_.find(collection); kept == indexers_.end() || kept->second.count(index) == 0)
        qFatal("The index %s of %s is read but not kept", qPrintable(index), qPrintable(collection));
    const Books& own = booksToRead();
    const auto ofCollection = own.indexes.find(collection);
    if (ofCollection == own.indexes.end())
        return {};
    const auto named = ofCollection->second.find(index);
    if (named == ofCollection->second.end())
        return {};
    return named->second.under(key);
}

// Files an id under several keys. Keys equal to the default value (0, or an empty text) mean
// "none" and are dropped: {5, 0, 5, 3} is sorted to {0, 3, 5, 5}, made unique as {0, 3, 5}, and
// kept as {3, 5}.
template <class Key>
void DemoStore::IdsByKey<Key>::put(qint64 id, std::vector<Key> keysOfId)
{
    // Takes the id out of its old keys first. Without it the id would still be found under them,
    // and the emplace below would leave the old key list in place.
    erase(id);
    // unique only drops equal neighbours, so the sort has to come first.
    std::sort(keysOfId.begin(), keysOfId.end());
    keysOfId.erase(std::unique(keysOfId.begin(), keysOfId.end()), keysOfId.end());
    keysOfId.erase(std::remove(keysOfId.begin(), keysOfId.end(), Key()), keysOfId.end());
    if (keysOfId.empty())
        return;
    for (const Key& key : keysOfId)
        ids[key].insert(id);
    // Moved only after the loop has read it. This reverse list is what erase uses to find the id's
    // keys.
    keys.emplace(id, std::move(keysOfId));
}

template <class Key>
void DemoStore::IdsByKey<Key>::erase(qint64 id)
{
    // Reads the id's own keys from the reverse list, so only those families are touched rather
    // than the whole index. An unknown id is no error.
    const auto found = keys.find(id);
    if (found == keys.end())
        return;
    for (const Key& key : found->second)
        eraseAndDropEmpty(ids, key, id);
    keys.erase(found);
}

template <class Key>
std::vector<qint64> DemoStore::IdsByKey<Key>::under(const Key& key) const
{
    const auto found = ids.find(key);
    return found == ids.end() ? std::vector<qint64>() : std::vector<qint64>(found->second.begin(), found->second.end());
}

// Registers how a collection's objects are digested and rebuilds the table at once for all
// companies and the template. The search text is optional, and leaving it out also removes one
// registered earlier.
void DemoStore::keepDigests(const QString& collection, std::function<Keys(const QJsonObject&)> digest,
                            std::function<QString(const QJsonObject&)> searchText)
{
    const Writing lock(mutex_);
    digesters_[collection] = std::move(digest);
    if (searchText)
        searchTexts_[collection] = std::move(searchText);
    else
        searchTexts_.erase(collection);
    for (auto& [company, books] : contents_.books)
        digestAll(books, collection);
    if (newBooks_)
        digestAll(*newBooks_, collection);
}

// The visitor runs while the read lock is held, so it must not call back into the store: a write
// there would wait for its own thread's lock for ever.
void DemoStore::visitDigests(const QString& collection, const std::function<void(const Digest&)>& visit) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto it = own.digests.find(collection);
    if (it == own.digests.end())
        return;
    // Comes in the order of the table's rows, which is not sorted: erasing a row moves the last
    // one into its place.
    for (const Digest& digest : it->second.rows)
        visit(digest);
}

void DemoStore::addToSet(const QString& family, qint64 key, qint64 id)
{
    const Writing lock(mutex_);
    books().sets[family][key].insert(id);
}

void DemoStore::removeFromSet(const QString& family, qint64 key, qint64 id)
{
    const Writing lock(mutex_);
    eraseAndDropEmpty(books().sets[family], key, id);
}

std::vector<qint64> DemoStore::setOf(const QString& family, qint64 key) const
{
    // A range from the key to itself, so a single key and a range share the same code and bounds.
    return setsBetween(family, key, key);
}

// Both ends are included. With keys 3, 5 and 9, the range 4 to 8 gives the ids of 5 only. An id
// held under two keys of the range comes twice.
std::vector<qint64> DemoStore::setsBetween(const QString& family, qint64 first, qint64 last) const
{
    const Reading lock(mutex_);
    std::vector<qint64> ids;
    const Books& own = booksToRead();
    const auto sets = own.sets.find(family);
    if (sets == own.sets.end())
        return ids;
    for (auto it = sets->second.lower_bound(first); it != sets->second.end() && it->first <= last; ++it)
        ids.insert(ids.end(), it->second.begin(), it->second.end());
    return ids;
}

// Call with sign 1 to add amounts and with -1 and the same amounts to take them back: 100 added to
// an item and then taken away leaves it at 0. The item itself stays in the sums.
void DemoStore::addToSums(const QString& family, qint64 key, const Sums& amounts, int sign)
{
    const Writing lock(mutex_);
    Sums& sums = books().sums[family][key];
    for (const auto& [item, amount] : amounts)
        sums[item] += sign * amount;
}

DemoStore::Sums DemoStore::sumsOf(const QString& family, qint64 key) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto sums = own.sums.find(family);
    if (sums == own.sums.end())
        return {};
    const auto it = sums->second.find(key);
    return it == sums->second.end() ? Sums() : it->second;
}

// Starts at the lowest possible number, so negative keys are counted too.
DemoStore::Sums DemoStore::sumsUntil(const QString& family, qint64 last) const
{
    return sumsBetween(family, std::numeric_limits<qint64>::min(), last);
}

// Adds item by item over all keys from first to last, both included: key 1 with {7: 100} and key 2
// with {7: -30, 8: 50} give {7: 70, 8: 50}.
DemoStore::Sums DemoStore::sumsBetween(const QString& family, qint64 first, qint64 last) const
{
    const Reading lock(mutex_);
    Sums total;
    const Books& own = booksToRead();
    const auto sums = own.sums.find(family);
    if (sums == own.sums.end())
        return total;
    for (auto it = sums->second.lower_bound(first); it != sums->second.end() && it->first <= last; ++it) {
        for (const auto& [item, amount] : it->second)
            total[item] += amount;
    }
    return total;
}

// A row already at the same place is replaced, so a changed row needs no removal as long as its
// place stays the same. If the place changes, the caller must remove the old one.
void DemoStore::putRow(const QString& family, qint64 key, const Place& place, const Row& row)
{
    const Writing lock(mutex_);
    books().rows[family][key][place] = row;
}

void DemoStore::removeRow(const QString& family, qint64 key, const Place& place)
{
    const Writing lock(mutex_);
    eraseAndDropEmpty(books().rows[family], key, place);
}

// Goes upwards from `from`, that place included, until the visitor returns false or the key's rows
// end. The visitor runs under the read lock and must not call back into the store.
void DemoStore::visitRows(const QString& family, qint64 key, const Place& from,
                          const std::function<bool(const Place&, const Row&)>& visit) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto rows = own.rows.find(family);
    if (rows == own.rows.end())
        return;
    const auto ofKey = rows->second.find(key);
    if (ofKey == rows->second.end())
        return;
    for (auto it = ofKey->second.lower_bound(from); it != ofKey->second.end(); ++it) {
        if (!visit(it->first, it->second))
            return;
    }
}

// Finds the nearest row strictly before the place; a row at the place itself does not count, and
// the place need not hold one.
std::optional<std::pair<DemoStore::Place, DemoStore::Row>> DemoStore::rowBefore(const QString& family, qint64 key,
                                                                                 const Place& place) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto rows = own.rows.find(family);
    if (rows == own.rows.end())
        return std::nullopt;
    const auto ofKey = rows->second.find(key);
    if (ofKey == rows->second.end())
        return std::nullopt;
    // lower_bound gives the first row at or after the place, so the one wanted is a step back. If
    // that is already the first row, nothing lies before it, and stepping back would leave the
    // map.
    auto it = ofKey->second.lower_bound(place);
    if (it == ofKey->second.begin())
        return std::nullopt;
    --it;
    return std::make_pair(it->first, it->second);
}

void DemoStore::putNumbers(const QString& family, qint64 key, const Place& place, Numbers numbers)
{
    const Writing lock(mutex_);
    books().numbers[family][key][place] = std::move(numbers);
}

void DemoStore::removeNumbers(const QString& family, qint64 key, const Place& place)
{
    const Writing lock(mutex_);
    eraseAndDropEmpty(books().numbers[family], key, place);
}

// Goes key by key from first to last, both included, and place by place within each. Unlike
// visitRows it cannot be stopped early.
void DemoStore::visitNumbers(const QString& family, qint64 first, qint64 last,
                             const std::function<void(const Place&, const Numbers&)>& visit) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto numbers = own.numbers.find(family);
    if (numbers == own.numbers.end())
        return;
    for (auto it = numbers->second.lower_bound(first); it != numbers->second.end() && it->first <= last; ++it) {
        for (const auto& [place, record] : it->second)
            visit(place, record);
    }
}

// Clears the name in all four kinds of tables, since a family may use more than one, but only for
// the thread's company.
void DemoStore::clearFamily(const QString& family)
{
    const Writing lock(mutex_);
    books().sets.erase(family);
    books().sums.erase(family);
    books().rows.erase(family);
    books().numbers.erase(family);
}

// Files a digest in the sorted tables, or takes it out when the sign is negative. Key 0 is the
// kind, 1 the state, 2 and 3 the order, 4 the tag. Id 9 with keys {1, 4, 30, 17, 0} goes into
// ordered as {1, 30, 17, 9}, into byFourth as {1, 17, 9}, raises the count of {1, 4}, and is not
// tagged.
void DemoStore::DigestTable::add(const Digest& digest, int sign)
{
    const Keys& k = digest.keys;
    if (sign > 0) {
        ordered.insert({k[0], k[2], k[3], digest.id});
        ++states[{k[0], k[1]}];
        if (k[4] != 0)
            tagged.insert({k[0], k[4], digest.id});
        byFourth.insert({k[0], k[3], digest.id});
        return;
    }
    // Must get the same keys that were filed, or the old entries stay behind; callers therefore
    // take a row out before changing it.
    ordered.erase({k[0], k[2], k[3], digest.id});
    byFourth.erase({k[0], k[3], digest.id});
    // A count that falls to zero is erased, so statesOfKind lists no states without rows.
    if (const auto state = states.find({k[0], k[1]}); state != states.end() && --state->second <= 0)
        states.erase(state);
    tagged.erase({k[0], k[4], digest.id});
}

void DemoStore::DigestTable::put(qint64 id, const Keys& keys, QString text)
{
    // A new id gets the next row number. rows and texts must grow together, as the search reads
    // both by the same number.
    const auto [row, added] = at.try_emplace(id, rows.size());
    if (added) {
        rows.push_back(Digest{id, keys});
        texts.append(text);
    } else {
        // The old keys leave the sorted tables while the row still holds them; after the next line
        // they would be lost.
        add(rows[row->second], -1);
        rows[row->second].keys = keys;
        texts.replace(row->second, text);
    }
    add(rows[row->second], 1);
}

void DemoStore::DigestTable::erase(qint64 id)
{
    const auto row = at.find(id);
    if (row == at.end())
        return;
    // The last row takes the place of the one that goes.
    const size_t place = row->second;
    // Done before the row is overwritten below, since its keys are needed to find its entries. The
    // place was copied out first because erasing from `at` ends the iterator.
    add(rows[place], -1);
    at.erase(row);
    // The texts make the same move, last into the gap, so the row numbers still match.
    texts.eraseByLast(place);
    // Skipped when the row is itself the last one; otherwise `at` would get back the id just
    // erased. With ids 4, 7, 9 and 4 erased, the rows become 9, 7 and `at` maps 9 to 0.
    if (place + 1 < rows.size()) {
        rows[place] = rows.back();
        at[rows[place].id] = place;
    }
    rows.pop_back();
}

// Adds the text at the end of the buffer and returns where it lies. The start is taken before the
// insert, and the caller stores the span.
DemoStore::TextBuffer::Span DemoStore::TextBuffer::written(const QString& text)
{
    const Span span{quint32(chars.size()), quint32(text.size())};
    chars.insert(chars.end(), text.utf16(), text.utf16() + text.size());
    return span;
}

void DemoStore::TextBuffer::append(const QString& text)
{
    spans.push_back(written(text));
}

void DemoStore::TextBuffer::replace(size_t row, const QString& text)
{
    Span& span = spans[row];
    if (size_t(text.size()) <= span.size) {
        // In its own place: what it no longer takes is left unused.
        std::copy(text.utf16(), text.utf16() + text.size(), chars.begin() + span.from);
        // Counted before the size is overwritten: a text of 10 units replaced by one of 6 leaves 4
        // unused. The condition above keeps the difference from going below zero.
        unused += span.size - size_t(text.size());
        span.size = quint32(text.size());
    } else {
        // A longer text does not fit in its place, so the whole old stretch becomes unused and the
        // text is written anew at the end.
        unused += span.size;
        span = written(text);
    }
    compact();
}

void DemoStore::TextBuffer::eraseByLast(size_t row)
{
    // Only the span goes now; its characters stay in the buffer as unused until compact drops
    // them.
    unused += spans[row].size;
    spans[row] = spans.back();
    spans.pop_back();
    compact();
}

void DemoStore::TextBuffer::compact()
{
    // Waits until more than half is unused, so the cost of copying is spread over many changes: of
    // 100 units, 50 unused are left alone and 51 are cleared out.
    if (unused <= chars.size() / 2)
        return;
    std::vector<char16_t> kept;
    kept.reserve(chars.size() - unused);
    for (Span& span : spans) {
        const quint32 from = quint32(kept.size());
        // Copies from the old start, so span.from may be changed only after this line. Row numbers
        // stay as they are; only the places in the buffer move.
        kept.insert(kept.end(), chars.begin() + span.from, chars.begin() + span.from + span.size);
        span.from = from;
    }
    chars = std::move(kept);
    unused = 0;
}

// Visits the rows of a kind from the highest down, by key 2, then key 3, then id, until the
// visitor returns false. It runs under the read lock, so the visitor must not call back into the
// store.
void DemoStore::visitRowsOfKindFromLast(const QString& collection, qint64 kind,
                                        const std::function<bool(const DigestTable&, size_t)>& visit) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto it = own.digests.find(collection);
    if (it == own.digests.end())
        return;
    const DigestTable& table = it->second;
    const qint64 most = std::numeric_limits<qint64>::max();
    // Lands just behind the last row of the kind, or at the end; the loop steps back before it
    // reads, so the end is never read.
    auto from = table.ordered.upper_bound({kind, most, most, most});
    while (from != table.ordered.begin()) {
        --from;
        // The fourth number of an entry is the id, which `at` turns into the row. Meeting another
        // kind means that this one has no more rows.
        if ((*from)[0] != kind || !visit(table, table.at.at((*from)[3])))
            return;
    }
}

void DemoStore::visitKindFromLast(const QString& collection, qint64 kind,
                                  const std::function<bool(const Digest&)>& visit) const
{
    visitRowsOfKindFromLast(collection, kind,
                            [&visit](const DigestTable& table, size_t row) { return visit(table.rows[row]); });
}

// Compares the characters exactly, case included, so the needle must be in the form that the
// search text function produces. An empty needle matches each row of the kind. Visits in row
// order, which is not sorted.
void DemoStore::visitKindContaining(const QString& collection, qint64 kind, const QString& needle,
                                    const std::function<void(const Digest&)>& visit) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto it = own.digests.find(collection);
    if (it == own.digests.end())
        return;
    const DigestTable& table = it->second;
    // A view onto the needle's own characters, without a copy.
    const std::u16string_view wanted(reinterpret_cast<const char16_t*>(needle.utf16()), size_t(needle.size()));
    // The rows and their texts' places side by side, read in row order.
    for (size_t row = 0; row < table.rows.size(); ++row) {
        if (table.rows[row].keys[0] != kind)
            continue;
        const TextBuffer::Span span = table.texts.spans[row];
        // The view covers this row's text alone, so a match cannot run over into the next text in
        // the buffer.
        if (std::u16string_view(table.texts.chars.data() + span.from, span.size).find(wanted) != std::u16string_view::npos)
            visit(table.rows[row]);
    }
}

std::map<qint64, qint64> DemoStore::statesOfKind(const QString& collection, qint64 kind) const
{
    const Reading lock(mutex_);
    std::map<qint64, qint64> counts;
    const Books& own = booksToRead();
    const auto it = own.digests.find(collection);
    if (it == own.digests.end())
        return counts;
    const qint64 least = std::numeric_limits<qint64>::min();
    // Starting at the lowest possible state reaches all states of the kind, negative ones too, and
    // the loop ends at the next kind.
    for (auto state = it->second.states.lower_bound({kind, least});
         state != it->second.states.end() && state->first.first == kind; ++state)
        counts[state->first.second] = state->second;
    return counts;
}

// Gives the largest key 3 among the rows of the kind, or `none` when it has no rows.
qint64 DemoStore::highestOfKind(const QString& collection, qint64 kind, qint64 none) const
{
    const Reading lock(mutex_);
    const Books& own = booksToRead();
    const auto it = own.digests.find(collection);
    if (it == own.digests.end())
        return none;
    const qint64 most = std::numeric_limits<qint64>::max();
    const auto after = it->second.byFourth.upper_bound({kind, most, most});
    if (after == it->second.byFourth.begin())
        return none;
    const auto last = std::prev(after);
    // The entry before the bound can belong to a lower kind. With rows for kinds 1 and 3 only,
    // asking for 2 lands on the last of kind 1, so the kind has to be checked.
    return (*last)[0] == kind ? (*last)[1] : none;
}

std::vector<qint64> DemoStore::idsOfKindWithTag(const QString& collection, qint64 kind, qint64 tag) const
{
    const Reading lock(mutex_);
    std::vector<qint64> ids;
    const Books& own = booksToRead();
    const auto it = own.digests.find(collection);
    // Rows with tag 0 are never filed as tagged, so 0 has nothing to find.
    if (it == own.digests.end() || tag == 0)
        return ids;
    const qint64 least = std::numeric_limits<qint64>::min();
    for (auto found = it->second.tagged.lower_bound({kind, tag, least});
         found != it->second.tagged.end() && (*found)[0] == kind && (*found)[1] == tag; ++found)
        ids.push_back((*found)[2]);
    return ids;
}

// Unpacks and copies the whole collection, so the result can be used without a lock; later writes
// do not show in it.
QJsonArray DemoStore::all(const QString& collection) const
{
    const Reading lock(mutex_);
    QJsonArray items;
    const Collections& collections = holderToRead(collection);
    const auto it = collections.find(collection);
    if (it != collections.end()) {
        for (const auto& [id, kept] : it->second)
            items.append(objectOf(kept));
    }
    return items;
}

std::optional<QJsonObject> DemoStore::find(const QString& collection, qint64 id) const
{
    const Reading lock(mutex_);
    const Collections& collections = holderToRead(collection);
    const auto it = collections.find(collection);
    if (it == collections.end())
        return std::nullopt;
    const auto found = it->second.find(id);
    if (found == it->second.end())
        return std::nullopt;
    return objectOf(found->second);
}

// Goes through the collection object by object and returns the first match; a registered lookup
// avoids this scan.
std::optional<QJsonObject> DemoStore::findWhere(const QString& collection, const QString& field,
                                                const QString& value) const
{
    const Reading lock(mutex_);
    const Collections& collections = holderToRead(collection);
    const auto it = collections.find(collection);
    if (it == collections.end())
        return std::nullopt;
    // Converted once before the loop, so that packed objects can be compared by their bytes and
    // only the match is unpacked.
    const QByteArray wanted = value.toUtf8();
    for (const auto& [id, kept] : it->second) {
        if (kept.packed.isNull() ? kept.object.value(field).toString() == value
                                 : packed::Value::of(kept.packed).value(field).utf8() == QUtf8StringView(wanted))
            return objectOf(kept);
    }
    return std::nullopt;
}

qint64 DemoStore::takeID()
{
    const Writing lock(mutex_);
    // One counter serves all companies and collections, so an id handed out here is not given out
    // again until a reset to the seed.
    return ++contents_.nextId;
}

// Returns the object as stored, with its id. A positive id that is already taken in the collection
// replaces the object there.
QJsonObject DemoStore::insert(const QString& collection, QJsonObject object)
{
    const Writing lock(mutex_);
    qint64 id = object.value("id").toInteger(0);
    if (id <= 0) {
        id = ++contents_.nextId;
        object.insert("id", id);
    }
    // Keeps the counter at or above each id that was brought along: with the counter at 40,
    // inserting id 100 makes the next new id 101.
    contents_.nextId = std::max(contents_.nextId, id);
    put(holder(collection), collection, id, object);
    return object;
}

// Merges the changes into the stored object: keys not named keep their values, and a null is
// stored as null rather than removing the key. An unknown id gives nothing and creates nothing.
std::optional<QJsonObject> DemoStore::update(const QString& collection, qint64 id, const QJsonObject& changes)
{
    const Writing lock(mutex_);
    Collections& collections = holder(collection);
    auto it = collections.find(collection);
    if (it == collections.end())
        return std::nullopt;
    auto found = it->second.find(id);
    if (found == it->second.end())
        return std::nullopt;
    QJsonObject object = objectOf(found->second);
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        // The object is kept under its id, so changing the field would make the two disagree.
        if (change.key() != QLatin1String("id"))
            object.insert(change.key(), change.value());
    }
    // Stores the merged object whole, which also refiles its digest, index and lookup entries.
    put(collections, collection, id, object);
    return object;
}

// Also takes the id out of the derived tables, which would otherwise still return it. Sets, sums,
// rows and numbers are not touched: the caller who filed them must remove them.
bool DemoStore::remove(const QString& collection, qint64 id)
{
    const Writing lock(mutex_);
    Collections& collections = holder(collection);
    auto it = collections.find(collection);
    if (it == collections.end() || it->second.erase(id) == 0)
        return false;
    if (Lookups& lookups = lookupsOf(collection); lookups.count(collection) > 0) {
        for (auto& [name, index] : lookups[collection])
            index.erase(id);
    }
    if (&collections != &contents_.shared) {
        if (const auto digests = books().digests.find(collection); digests != books().digests.end())
            digests->second.erase(id);
        if (const auto indexes = books().indexes.find(collection); indexes != books().indexes.end()) {
            for (auto& [name, index] : indexes->second)
                index.erase(id);
        }
    }
    return true;
}

// The first call for a counter gives `first`, and later calls ignore that argument: with first 100
// and step 10 come 100, 110, 120. Each company counts for itself.
qint64 DemoStore::takeNumber(const QString& counter, qint64 first, qint64 step)
{
    const Writing lock(mutex_);
    const auto it = books().counters.try_emplace(counter, first).first;
    const qint64 number = it->second;
    it->second += step;
    return number;
}

void DemoStore::setHomeCompany(qint64 company)
{
    const Writing lock(mutex_);
    if (company == homeCompany_)
        return;
    // Takes the map node out and gives it a new key, so the books filled so far move to the new
    // home company without being copied.
    auto filled = contents_.books.extract(homeCompany_);
    homeCompany_ = company;
    if (!filled.empty()) {
        filled.key() = company;
        contents_.books.insert(std::move(filled));
    }
}

qint64 DemoStore::company() const
{
    const Reading lock(mutex_);
    return companyKey();
}

// Replaces the named collections of the thread's company with the home company's. Collections the
// home company does not have are left as they are.
void DemoStore::copyFromHome(std::initializer_list<const char*> collections)
{
    const Writing lock(mutex_);
    Books& own = books();
    const Books& home = contents_.books[homeCompany_];
    for (const char* name : collections) {
        const auto it = home.collections.find(QLatin1String(name));
        // When the thread's company is the home company, both names mean the same books and there
        // is nothing to copy.
        if (it != home.collections.end() && &own != &home) {
            own.collections[it->first] = it->second;
            // Only the objects were copied, so the derived tables are rebuilt from them.
            digestAll(own, it->first);
        }
    }
}

// Takes a copy of the current company's books as the template for companies that have none yet;
// later changes to these books do not reach it.
void DemoStore::keepAsNewBooks()
{
    const Writing lock(mutex_);
    newBooks_ = books();
}

// Copies all companies' books, the shared collections and the id counter as one state.
void DemoStore::keepAsSeed()
{
    const Writing lock(mutex_);
    seed_ = contents_;
}

// Ids and number counters go back too, so values given out since the seed are given out again. The
// registered functions, the template and the home company are not part of the contents and stay.
void DemoStore::resetToSeed()
{
    const Writing lock(mutex_);
    contents_ = seed_;
}

QJsonObject DemoStore::page(const QJsonArray& items, int page, int perPage, const QString& itemsKey)
{
    perPage = std::max(perPage, 1);
    page = std::max(page, 1);
    QJsonArray slice;
    // For 25 items, page 3 of 10 runs from index 20 to 24, and a page past the end is empty. The
    // multiplication is done in qsizetype so that a large page number does not overflow an int.
    for (qsizetype i = qsizetype(page - 1) * perPage; i < items.size() && i < qsizetype(page) * perPage; ++i)
        slice.append(items.at(i));
    return pageAnswer(slice, items.size(), page, perPage, itemsKey);
}

QList<QJsonObject> DemoStore::pageOf(const QList<QJsonObject>& items, int page, int perPage)
{
    perPage = std::max(perPage, 1);
    // A page below 1 counts as the first, as in pageAnswer, so the rows and the reported page
    // agree.
    const qsizetype from = qsizetype(std::max(page, 1) - 1) * perPage;
    return from < items.size() ? items.mid(from, perPage) : QList<QJsonObject>();
}

QJsonObject DemoStore::pageAnswer(const QJsonArray& slice, qsizetype totalCount, int page, int perPage,
                                  const QString& itemsKey)
{
    perPage = std::max(perPage, 1);
    // Rounds up: 25 items by 10 make (25 + 9) / 10 = 3 pages, and no items make 0 pages while
    // current_page is still at least 1. A page past the last is reported as asked.
    const int totalPages = int((totalCount + perPage - 1) / perPage);
    return QJsonObject{{itemsKey, slice}, {"total_pages", totalPages}, {"current_page", std::max(page, 1)},
                       {"total_count", totalCount}};
}

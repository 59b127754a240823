/*
 * Reads payment terms from JSON and converts them to and from their stored form. Stored and
 * unsaved imports share one reader: the stored path reads into a temporary and returns what the
 * installed keeper answers, while the unsaved path returns the new record itself. The keeper must
 * be set before a stored import can give a term. The list forms run the matching single import
 * over each object.
 */
#include "models/term.h"

#include "models/stored_values.h"
#include "utils/nsdictionary_ext.h"

namespace {

// The values of a term object; false when one has a kind a term cannot hold.
bool readTerm(const QJsonObject& dictionary, Term& term)
{
    // The id cannot make the reading fail; a wrong kind in the name or the length does. The term
    // may then be partly filled, so callers must drop it on false.
    term.ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    return StoredValues::readText(dictionary, QStringLiteral("name"), term.name) &&
           StoredValues::readOptionalInteger(dictionary, QStringLiteral("longetivity"), term.longetivity);
}

Term::Keeper& installedKeeper()
{
    // Created on first use and empty until setKeeper assigns through the returned reference. All
    // stored imports in the process share it.
    static Term::Keeper keeper;
    return keeper;
}

template <class Reader>
QList<std::shared_ptr<Term>> readEach(const QJsonArray& array, Reader reader)
{
    QList<std::shared_ptr<Term>> terms;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        // Elements that are not objects or cannot be read are dropped, so positions in the result
        // need not match those in the array.
        if (auto term = reader(element.toObject()))
            terms.append(term);
    }
    return terms;
}

}  // namespace

QString Term::primaryKey()
{
    return QStringLiteral("ID");
}

std::shared_ptr<Term> Term::initWithDictionary(const QJsonObject& dictionary)
{
    Term values;
    if (!readTerm(dictionary, values))
        return nullptr;
    // Calling an empty std::function throws, hence the test before the call.
    return installedKeeper() ? installedKeeper()(values) : nullptr;
}

void Term::setKeeper(Keeper keeper)
{
    installedKeeper() = std::move(keeper);
}

QList<std::shared_ptr<Term>> Term::initWithArray(const QJsonArray& array)
{
    return readEach(array, &Term::initWithDictionary);
}

std::shared_ptr<Term> Term::initUnsaveWithDictionary(const QJsonObject& dictionary)
{
    auto term = std::make_shared<Term>();
    if (!readTerm(dictionary, *term))
        return nullptr;
    return term;
}

std::shared_ptr<Term> Term::initFromDic(const QJsonObject& dictionary)
{
    return initUnsaveWithDictionary(dictionary);
}

QList<std::shared_ptr<Term>> Term::initUnsaveWithArray(const QJsonArray& array)
{
    return readEach(array, &Term::initUnsaveWithDictionary);
}

QList<std::shared_ptr<Term>> Term::initFromArrayDic(const QJsonArray& array)
{
    return readEach(array, &Term::initFromDic);
}

std::shared_ptr<Term> Term::initSimpleTermWithTermName(const QString& termName)
{
    auto term = std::make_shared<Term>();
    // Differs from the ID 0 of a term read from an empty object.
    term->ID = -1;
    term->name = termName;
    return term;
}

bool Term::isCustom() const
{
    // The match is case-sensitive, so "custom" does not count.
    return name == QLatin1String("Custom");
}

std::shared_ptr<Term> Term::copy() const
{
    return std::make_shared<Term>(*this);
}

QString Term::storedTypeName()
{
    return QStringLiteral("Term");
}

QJsonValue Term::storedKey() const
{
    return QJsonValue(ID);
}

QJsonObject Term::storedFields() const
{
    // These key names must match those in readStoredFields, or a written value is not found again
    // on reading.
    return QJsonObject{
        {QStringLiteral("ID"), ID},
        {QStringLiteral("name"), StoredValues::fromText(name)},
        {QStringLiteral("longetivity"), StoredValues::fromOptionalInteger(longetivity)},
    };
}

void Term::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    name = StoredValues::toText(fields.value(QStringLiteral("name")));
    longetivity = StoredValues::toOptionalInteger(fields.value(QStringLiteral("longetivity")));
}

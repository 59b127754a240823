/*
 * Hands Term a callback that imports a record under the term's `ID` and copies all its values.
 */
#include "session/term_store.h"

#include "models/term.h"
#include "session/record_store.h"

namespace TermStore {

void install()
{
    Term::setKeeper([](const Term& values) {
        return RecordStore::importObject<Term>(QJsonValue(values.ID), [&values](Term& term) { term = values; });
    });
}

}  // namespace TermStore

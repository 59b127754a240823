#pragma once

#include <QList>
#include <QSet>

// Operations on lists of values.
namespace ArrayExt {

// The values that occur in exactly one of the two lists, each once (a value repeated within
// one list counts once): those of `list` in their order, then those of `other`.
template <typename T>
QList<T> difference(const QList<T>& list, const QList<T>& other)
{
    const QSet<T> inList(list.cbegin(), list.cend());
    const QSet<T> inOther(other.cbegin(), other.cend());
    QList<T> result;
    QSet<T> kept;
    for (const T& value : list) {
        if (!inOther.contains(value) && !kept.contains(value)) {
            kept.insert(value);
            result.append(value);
        }
    }
    for (const T& value : other) {
        if (!inList.contains(value) && !kept.contains(value)) {
            kept.insert(value);
            result.append(value);
        }
    }
    return result;
}

}  // namespace ArrayExt

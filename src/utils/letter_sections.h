#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The letter sections of a list sorted by name: each row goes under the first user-perceived
// character of its upper-cased name (so "apple" and "Avocado" share "A", and a name starting with
// a digit or a sign has that character for a section of its own). The sections follow the order
// in which their letters first come in the list, unsorted, and each keeps its rows in list order.
namespace LetterSections {

// The section letter of `name`; empty for an empty name (those rows share one untitled section).
QString initialOf(const QString& name);

template <class T>
void group(const QList<T>& rows, const std::function<QString(const T&)>& nameOf, QStringList* initials,
           QList<QList<T>>* groups)
{
    initials->clear();
    groups->clear();
    for (const T& row : rows) {
        const QString initial = initialOf(nameOf(row));
        const qsizetype at = initials->indexOf(initial);
        if (at < 0) {
            initials->append(initial);
            groups->append(QList<T>{row});
        } else {
            (*groups)[at].append(row);
        }
    }
}

}  // namespace LetterSections

#pragma once

#include <QHash>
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

// The letter sections of a list that grows page by page: the rows of a later page join the
// sections of their letters, or open new ones after the others, without the list being grouped
// again (the same sections as group() over the whole list).
template <class T>
class Grouping {
public:
    const QStringList& initials() const { return initials_; }
    const QList<QList<T>>& groups() const { return groups_; }

    void clear()
    {
        initials_.clear();
        groups_.clear();
        index_.clear();
    }
    void add(const QList<T>& rows, const std::function<QString(const T&)>& nameOf)
    {
        for (const T& row : rows) {
            const QString initial = initialOf(nameOf(row));
            const auto at = index_.constFind(initial);
            if (at == index_.constEnd()) {
                index_.insert(initial, int(initials_.size()));
                initials_.append(initial);
                groups_.append(QList<T>{row});
            } else {
                groups_[*at].append(row);
            }
        }
    }
    void regroup(const QList<T>& rows, const std::function<QString(const T&)>& nameOf)
    {
        clear();
        add(rows, nameOf);
    }

private:
    QStringList initials_;
    QList<QList<T>> groups_;
    QHash<QString, int> index_;
};

}  // namespace LetterSections

#pragma once

#include "platform/ui/index_path.h"

#include <QList>

#include <optional>

namespace platform::ui {

// What a list of rows in titled sections gained from one state to the next: the new rows' index
// paths and the new sections' indexes, as they are in the later state (a new section's rows come
// with it). A table takes them with TableView::insertRows().
struct SectionInsertions {
    QList<IndexPath> rows;
    QList<int> sections;
};

// The insertions that make `before` into `after` (sections by their titles, rows as they compare
// with ==), or none when `after` is not `before` with rows and sections added: a row or a section
// gone or moved. One walk over the rows of both.
template <class Title, class Row>
std::optional<SectionInsertions> insertionsBetween(const QList<Title>& titlesBefore, const QList<QList<Row>>& before,
                                                   const QList<Title>& titlesAfter, const QList<QList<Row>>& after)
{
    if (titlesBefore.size() != before.size() || titlesAfter.size() != after.size())
        return std::nullopt;
    SectionInsertions insertions;
    qsizetype old = 0;
    for (qsizetype section = 0; section < after.size(); ++section) {
        if (old >= before.size() || !(titlesAfter.at(section) == titlesBefore.at(old))) {
            insertions.sections.append(int(section));
            continue;
        }
        const QList<Row>& was = before.at(old);
        const QList<Row>& is = after.at(section);
        qsizetype kept = 0;
        for (qsizetype row = 0; row < is.size(); ++row) {
            if (kept < was.size() && is.at(row) == was.at(kept))
                ++kept;
            else
                insertions.rows.append(IndexPath::forRow(int(row), int(section)));
        }
        if (kept != was.size())
            return std::nullopt;
        ++old;
    }
    if (old != before.size())
        return std::nullopt;
    return insertions;
}

}  // namespace platform::ui

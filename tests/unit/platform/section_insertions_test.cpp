// What a list in titled sections gained between two states: rows and sections added anywhere are
// insertions; a row or a section gone or moved is none (the table reloads).
#include "platform/ui/section_insertions.h"

#include <gtest/gtest.h>

using platform::ui::IndexPath;
using platform::ui::insertionsBetween;

namespace {

// One state of the list after the change, tried against the same state before it. titlesAfter and
// after run side by side, a title for each list of rows. insertions tells whether a result is
// expected at all; rows and sections are compared only then, so refusals leave them empty.
struct Case {
    const char* what;
    QStringList titlesAfter;
    QList<QList<int>> after;
    bool insertions;
    // Positions count in the state after: in "rows at the ends" the new 4 stands third in section
    // 0, so {0, 2}. A whole new section is named in sections alone, its rows not here.
    QList<IndexPath> rows;
    QList<int> sections;
};

}  // namespace

TEST(SectionInsertions, RowsAndSectionsAddedAnywhereAreInsertionsAndAnythingElseIsNone)
{
    const QStringList titles{"A", "C"};
    const QList<QList<int>> before{{1, 2}, {3}};
    const Case cases[] = {
        {"nothing new", {"A", "C"}, {{1, 2}, {3}}, true, {}, {}},
        {"rows at the ends", {"A", "C"}, {{1, 2, 4}, {3, 5}}, true, {IndexPath{0, 2}, IndexPath{1, 1}}, {}},
        {"a row in front", {"A", "C"}, {{0, 1, 2}, {3}}, true, {IndexPath{0, 0}}, {}},
        {"sections before, between and after", {"0", "A", "B", "C", "D"}, {{9}, {1, 2}, {7}, {3}, {8}}, true, {},
         {0, 2, 4}},
        {"a row gone", {"A", "C"}, {{1}, {3}}, false, {}, {}},
        {"rows swapped", {"A", "C"}, {{2, 1}, {3}}, false, {}, {}},
        {"a section gone", {"A"}, {{1, 2}}, false, {}, {}},
        {"sections swapped", {"C", "A"}, {{3}, {1, 2}}, false, {}, {}},
        {"a row moved to another section", {"A", "C"}, {{1}, {2, 3}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        const auto found = insertionsBetween(titles, before, c.titlesAfter, c.after);
        ASSERT_EQ(found.has_value(), c.insertions) << c.what;
        if (!found)
            continue;
        EXPECT_EQ(found->rows, c.rows) << c.what;
        EXPECT_EQ(found->sections, c.sections) << c.what;
    }
}

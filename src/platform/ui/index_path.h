#pragma once

#include <QHashFunctions>

#include <compare>

namespace platform::ui {

// A row (or item) of a section in a table or collection view. The default one is invalid.
struct IndexPath {
    int section = -1;
    int row = -1;

    static IndexPath forRow(int row, int section) { return IndexPath{section, row}; }

    int item() const { return row; }
    bool isValid() const { return section >= 0 && row >= 0; }

    friend bool operator==(const IndexPath&, const IndexPath&) = default;
    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

inline size_t qHash(const IndexPath& path, size_t seed = 0)
{
    return qHashMulti(seed, path.section, path.row);
}

}  // namespace platform::ui

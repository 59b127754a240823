#pragma once

// A finger on a sheet's panel: pressed 20 points down its left part and moved down by `dy` points
// in two steps, each event at its own moment of the test clock (`advance` moves it on).
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <functional>

namespace sheettest {

// Returns where the finger now is, in the panel's coordinates, for the release.
inline QPoint fingerDown(QWidget* panel, int dy, const std::function<void(int ms)>& advance)
{
    const QPoint start = panel->mapToGlobal(QPoint(40, 20));
    const auto at = [panel, start](int y) { return panel->mapFromGlobal(start + QPoint(0, y)); };
    QTest::mousePress(panel, Qt::LeftButton, {}, at(0));
    advance(16);
    QTest::mouseMove(panel, at(dy / 2));
    advance(16);
    QTest::mouseMove(panel, at(dy));
    advance(16);
    return at(dy);
}

}  // namespace sheettest

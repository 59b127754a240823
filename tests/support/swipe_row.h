#pragma once

#include "platform/ui/table_view.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace testsupport {

// Drags the row to the left with the mouse, as a finger would, until its trailing buttons show;
// `top` is the window the table is in.
inline void swipeRowToTheLeft(platform::ui::TableView* table, const platform::ui::IndexPath& path, QWidget* top)
{
    table->scrollToRow(path, platform::ui::TableView::ScrollPosition::Middle);
    QCoreApplication::processEvents();
    auto* cell = table->cellForRowAtIndexPath(path);
    ASSERT_NE(cell, nullptr);
    const QPoint from = cell->mapTo(top, QPoint(cell->width() - 40, cell->height() / 2));
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(top->windowHandle(), from + QPoint(-15 * i, 0));
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, from + QPoint(-180, 0));
    QCoreApplication::processEvents();
}

}  // namespace testsupport

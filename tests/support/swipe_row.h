#pragma once

#include "platform/ui/table_view.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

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

// What a swipe button draws, read from its pixels: the runs of pixel rows that hold anything but
// the button's fill, top to bottom (first and last row of each), and how far left and right of the
// button's middle the top run reaches.
struct DrawnRowAction {
    QList<std::pair<int, int>> bands;
    int topBandLeft = -1;
    int topBandRight = -1;
};

inline DrawnRowAction readDrawnRowAction(QAbstractButton* button)
{
    DrawnRowAction drawn;
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = image.pixel(1, 1);
    int start = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        for (int x = 0; y < image.height() && x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != fill;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            drawn.bands.append({start, y - 1});
            start = -1;
        }
    }
    if (drawn.bands.isEmpty())
        return drawn;
    for (int y = drawn.bands.first().first; y <= drawn.bands.first().second; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fill) {
                drawn.topBandLeft = drawn.topBandLeft < 0 ? x : std::min(drawn.topBandLeft, x);
                drawn.topBandRight = std::max(drawn.topBandRight, x);
            }
    return drawn;
}

// The button draws a picture of at most `iconSize` high, centred, above its title.
inline void expectPictureAboveTitle(QAbstractButton* button, int iconSize)
{
    ASSERT_NE(button, nullptr);
    const DrawnRowAction drawn = readDrawnRowAction(button);
    ASSERT_EQ(drawn.bands.size(), 2) << button->objectName().toStdString() << ": a picture and a title under it";
    const auto [pictureTop, pictureBottom] = drawn.bands.first();
    EXPECT_LE(pictureBottom - pictureTop + 1, iconSize) << button->objectName().toStdString();
    EXPECT_GE(pictureBottom - pictureTop + 1, iconSize / 2) << button->objectName().toStdString();
    EXPECT_LT(pictureBottom, drawn.bands.last().first) << button->objectName().toStdString();
    EXPECT_LT(pictureBottom, button->height() / 2) << button->objectName().toStdString();
    EXPECT_GT(drawn.bands.last().first, button->height() / 2 - 2) << button->objectName().toStdString();
    EXPECT_LE(std::abs(drawn.topBandLeft + drawn.topBandRight - button->width()), 3) << button->objectName().toStdString();
}

}  // namespace testsupport

// The app keeps its light look on a desktop whose colour scheme is dark.
#include "app/application_launch.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(LaunchLightStyle, ADarkDesktopPaletteGivesWayToTheLightOne)
{
    // The application palette is shared by the whole process, so it is kept here and put back at
    // the end; otherwise the dark colours would reach tests that run later.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);

    ApplicationLaunch::forceLightStyle();
    QWidget screen;
    // Checks both the application's palette and that of a widget made after the call. Lightness
    // runs from 0 to 255: the dark window colour 0x20 has 32, so it would fail the first check.
    for (const QPalette& palette : {QApplication::palette(), screen.palette()}) {
        EXPECT_GT(palette.color(QPalette::Window).lightness(), 128);
        EXPECT_GT(palette.color(QPalette::Base).lightness(), 128);
        EXPECT_LT(palette.color(QPalette::WindowText).lightness(), 128);
        EXPECT_LT(palette.color(QPalette::Text).lightness(), 128);
    }
    QApplication::setPalette(before);
}

}  // namespace

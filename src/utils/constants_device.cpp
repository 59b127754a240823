/*
 * Reads the primary screen once and derives the size and the tablet answer from that cached value,
 * so they always agree. The first call must follow the creation of QGuiApplication; an earlier one
 * fixes 0 x 0 for the process.
 */
#include "utils/constants_device.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSizeF>

#include <algorithm>

namespace {

QSizeF primaryScreenSize()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen != nullptr ? QSizeF(screen->geometry().size()) : QSizeF(0, 0);
}

const QSizeF& screenSizeAtFirstUse()
{
    static const QSizeF size = primaryScreenSize();
    return size;
}

}  // namespace

namespace Constants::DeviceType {

bool isTabletSized(const QSizeF& screenSize)
{
    // Sorting the sides makes orientation irrelevant.
    const double shorter = std::min(screenSize.width(), screenSize.height());
    const double longer = std::max(screenSize.width(), screenSize.height());
    // Bounds are inclusive: 1024 x 768 passes, 360 x 800 fails on its shorter side.
    return shorter >= 600 && shorter <= 1024 && longer >= 960 && longer <= 1366;
}

bool isIpad()
{
    static const bool value = isTabletSized(screenSizeAtFirstUse());
    return value;
}

}  // namespace Constants::DeviceType

namespace Constants::Size {

double width()
{
    return screenSizeAtFirstUse().width();
}

double height()
{
    return screenSizeAtFirstUse().height();
}

}  // namespace Constants::Size

#pragma once

class QSizeF;

// The device: tablet or phone, and the main screen's size. Each is taken once, at first use,
// from the primary screen of the running application, and keeps that value for the process.

namespace Constants::DeviceType {

// True when the primary screen is tablet-sized (see isTabletSized); a phone otherwise,
// also when there is no screen.
bool isIpad();

// The rule: a screen is tablet-sized when, in logical pixels, its shorter side lies between
// 600 and 1024 and its longer side between 960 and 1366 (7-inch to 13-inch tablets).
// Phones are narrower; desktop monitors and the offscreen test screen (800 x 600) fall outside too.
bool isTabletSized(const QSizeF& screenSize);

}  // namespace Constants::DeviceType

namespace Constants::Size {

// The primary screen's geometry in logical pixels (0 without a screen).
double width();
double height();

}  // namespace Constants::Size

#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Registers the faces of the app's type family (Inter, from the system's shared font folders)
// with the application's font database, so that every machine draws text alike, offscreen
// included. Needs the GUI application; later calls do nothing. Answers whether every face
// was found and loaded. The family also becomes the application's default font, so text that
// names no font of its own is drawn in it too.
bool loadBundledFonts();

// Registers only the face of `family` with `weight` (a QFont::Weight) and `italic` (the regular
// face when there is no such face); later calls for it do nothing. The app's named fonts
// (UIFontExt) load their face this way when they are made, so the launch loads only the faces its
// first screen draws.
bool loadBundledFace(const QString& family, int weight, bool italic);

// `face` made smaller, a pixel at a time and no smaller than `smallestPixels`, until `text` fits
// `width` on one line (a tab title that must show whole in its tab).
QFont fontFittingWidth(QFont face, const QString& text, int width, int smallestPixels);

}  // namespace platform

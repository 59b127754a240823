#pragma once

#include <QSize>
#include <QtGlobal>

class QIcon;
class QImage;
class QString;

// The app's named images (resources/images: line icons and the app's own drawings, SVG or PNG).
namespace UIImageExt {

// The resource path of the image `name`; empty when the app has no image of that name. In the
// file name every character but a letter, a digit, "-" or "_" is "_" ("Cash & Bank" is
// Cash___Bank.svg), so a name from a stored menu cannot point outside the image folder.
QString pathForImageNamed(const QString& name);

// The image `name` as an icon that draws sharp at any size; a null icon when there is none.
QIcon imageNamed(const QString& name);

// The image `name` drawn into `size` logical pixels (its own size when `size` is not valid),
// aspect ratio kept and centred, for a screen of `devicePixelRatio`; a null image when there is none.
QImage renderedImageNamed(const QString& name, QSize size = {}, qreal devicePixelRatio = 1.0);

}  // namespace UIImageExt

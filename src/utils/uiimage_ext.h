#pragma once

#include <QImageIOHandler>
#include <QSize>
#include <QtGlobal>

#include <optional>

class QByteArray;
class QColor;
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

// The image `name` with the shapes of its "tintLayer" group painted in `color`: every fill and
// stroke of the group that is not "none" (its own, inherited or of its children) takes the
// colour. An image without that group comes out unchanged; a null icon when there is none.
QIcon imageNamedWithColor(const QString& name, const QColor& color);
// The same on the text of an SVG drawing; a text that is no SVG comes back unchanged.
QByteArray svgWithTintColor(const QByteArray& svg, const QColor& color);

// A picture of 1 by 1 pixel filled with `color`.
QImage imageWithColor(const QColor& color);

// The picture with every pixel it covers painted in `color`, its shape (alpha) kept: a picture
// without an alpha channel comes back as a plain rectangle of the colour.
QImage changeTintColor(const QImage& image, const QColor& color);

// The picture drawn upright (`orientation` is how its pixels are stored, as a camera reports it)
// at exactly `size` pixels, resampled smoothly or fast as `quality` says.
QImage resizedImage(const QImage& image, QSize size, Qt::TransformationMode quality = Qt::SmoothTransformation,
                    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone);

// The JPEG data of the picture at `quality` (0 to 100; the highest by default); empty when it
// cannot be written.
QByteArray jpegData(const QImage& image, int quality = 100);

// The picture itself when its highest-quality JPEG data is within `maxBytes`, else the first
// copy shrunk by 80 % a side, again and again from the source, whose data fits. Nothing when even
// the smallest copy (a side reaching one pixel, or 60 passes) does not fit, or for no picture.
std::optional<QImage> compressWithMaxSize(const QImage& image, qint64 maxBytes);

}  // namespace UIImageExt

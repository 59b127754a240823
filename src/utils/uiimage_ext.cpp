#include "utils/uiimage_ext.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace UIImageExt {

namespace {

constexpr const char* kImageFolder = ":/resources/images/";

// Longest side of a drawing, in pixels: a larger box is cut to it (4096 x 4096 is 64 MiB).
constexpr int kMaxSide = 4096;

qreal usableRatio(qreal devicePixelRatio)
{
    return std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
}

QSize pixelSize(QSize logical, qreal ratio)
{
    const int width = static_cast<int>(std::ceil(std::min<qreal>(logical.width() * ratio, kMaxSide)));
    const int height = static_cast<int>(std::ceil(std::min<qreal>(logical.height() * ratio, kMaxSide)));
    return {width, height};
}

}  // namespace

QString pathForImageNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    // The file of "Cash & Bank" is Cash___Bank.svg: every character but a letter, a digit, "-" or "_"
    // is written "_", so no name can reach outside the image folder.
    QString file = name;
    for (QChar& c : file) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'-' || c == u'_';
        if (!plain)
            c = u'_';
    }
    for (const char* suffix : {".svg", ".png"}) {
        const QString path = QLatin1String(kImageFolder) + file + QLatin1String(suffix);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QIcon imageNamed(const QString& name)
{
    const QString path = pathForImageNamed(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QImage renderedImageNamed(const QString& name, QSize size, qreal devicePixelRatio)
{
    const QString path = pathForImageNamed(name);
    if (path.isEmpty())
        return {};
    const qreal ratio = usableRatio(devicePixelRatio);
    if (!path.endsWith(QLatin1String(".svg"))) {
        QImage image(path);
        if (image.isNull() || !size.isValid())
            return image;
        QImage scaled = image.scaled(pixelSize(size, ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        return scaled;
    }

    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize logical = size.isValid() ? size : renderer.defaultSize();
    const QSize pixels = pixelSize(logical, ratio);
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fit the drawing into the box without stretching it.
        const QSizeF fitted = QSizeF(renderer.defaultSize()).scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        const QPointF origin((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2);
        renderer.render(&painter, QRectF(origin, fitted));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace UIImageExt

/*
 * Finds pictures in the app's resources by name, makes icons and images of them, and tints, scales
 * and encodes pictures. Lookups by name go through pathForImageNamed, whose result decides between
 * the SVG and the PNG route. A tinted icon is made by rewriting the SVG text before it is parsed,
 * while changeTintColor recolours finished pixels. Untinted SVG icons stay in a hash for the life
 * of the program, and copies of an icon share one parsed drawing. compressWithMaxSize alternates
 * between resizedImage and jpegData until the encoded picture fits.
 */
#include "utils/uiimage_ext.h"

#include "platform/log.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace UIImageExt {

namespace {

// The leading ":" addresses Qt's resource system, not a folder on disk.
constexpr const char* kImageFolder = ":/resources/images/";

// Longest side of a drawing, in pixels: a larger box is cut to it (4096 x 4096 is 64 MiB).
constexpr int kMaxSide = 4096;

// Zero, a negative number, infinity and NaN all become 1.0, so later sizes are not multiplied by a
// useless factor.
qreal usableRatio(qreal devicePixelRatio)
{
    return std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
}

// Rounds up so that no part of a pixel is lost: 25 at ratio 1.25 is 31.25 and gives 32. The limit
// is applied before the cast, which keeps a huge product from overflowing int. Each side is cut
// separately, so 5000 x 100 becomes 4096 x 100 and the callers fit the picture into that box.
QSize pixelSize(QSize logical, qreal ratio)
{
    const int width = static_cast<int>(std::ceil(std::min<qreal>(logical.width() * ratio, kMaxSide)));
    const int height = static_cast<int>(std::ceil(std::min<qreal>(logical.height() * ratio, kMaxSide)));
    return {width, height};
}

// An icon drawn from SVG text at whatever size it is asked for. The drawing is parsed once and
// shared by the icon's copies, and so are the pictures drawn of it, the last few sizes asked for
// (a screen draws its icons again at every paint); its own size answers `availableSizes` without
// drawing anything.
class SvgDataIconEngine : public QIconEngine {
public:
    explicit SvgDataIconEngine(const QByteArray& svg) : drawing_(std::make_shared<Drawing>(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer& renderer = drawing_->renderer;
        if (!renderer.isValid())
            return;
        // Keeps the proportions and centres the rest: a 24 x 24 drawing in a 48 x 24 rectangle
        // stays 24 x 24 and starts 12 units from the left.
        const QSizeF fitted = QSizeF(renderer.defaultSize()).scaled(QSizeF(rect.size()), Qt::KeepAspectRatio);
        const QPointF origin(rect.x() + (rect.width() - fitted.width()) / 2, rect.y() + (rect.height() - fitted.height()) / 2);
        renderer.render(painter, QRectF(origin, fitted));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize own = ownSize();
        // A drawing that failed to parse has no size of its own, so the requested one is returned
        // unchanged.
        return own.isEmpty() ? size : own.scaled(size, Qt::KeepAspectRatio);
    }

    // Every mode and state draws alike.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        for (const auto& [drawnSize, drawn] : drawing_->pictures) {
            if (drawnSize == size)
                return drawn;
        }
        QPixmap pixmap(size);
        // A new pixmap has undefined content, so it must be cleared before a drawing that leaves
        // gaps is painted on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        // Painting has to end before the pixmap is put in the list and shared with the caller.
        painter.end();
        // The oldest drawn picture goes first, however often it was used, because a hit above does
        // not move its entry.
        if (drawing_->pictures.size() == kKeptPictures)
            drawing_->pictures.removeFirst();
        drawing_->pictures.append({size, pixmap});
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        const QSize own = ownSize();
        return own.isEmpty() ? QList<QSize>() : QList<QSize>{own};
    }

    // The copy takes over the shared pointer, so both engines use the same renderer and the same
    // kept pictures.
    QIconEngine* clone() const override { return new SvgDataIconEngine(*this); }
    QString key() const override { return QStringLiteral("lekora-svg-data"); }

private:
    static constexpr qsizetype kKeptPictures = 4;
    struct Drawing {
        explicit Drawing(const QByteArray& svg) : renderer(svg) {}
        QSvgRenderer renderer;
        QList<std::pair<QSize, QPixmap>> pictures;  // the last sizes drawn, the oldest first
    };

    QSize ownSize() const { return drawing_->renderer.isValid() ? drawing_->renderer.defaultSize() : QSize(); }

    // Shared by all clones: a picture drawn through one is found by the others.
    std::shared_ptr<Drawing> drawing_;
};

}  // namespace

QString pathForImageNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    // The file of "Cash & Bank" is Cash___Bank.svg: every character but a letter, a digit, "-" or "_"
    // is written "_", so no name can reach outside the image folder.
    QString file = name;
    // "../x" becomes "___x". Different names can meet in one file, as "A B" and "A_B" do.
    for (QChar& c : file) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'-' || c == u'_';
        if (!plain)
            c = u'_';
    }
    // The SVG is tried first, so it wins when both files exist.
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
    if (path.isEmpty() || !path.endsWith(QLatin1String(".svg")))
        return path.isEmpty() ? QIcon() : QIcon(path);
    // Screens ask for the same few icons again and again: each drawing is read and parsed once.
    static QHash<QString, QIcon> parsed;
    // The key is the path, not the name, so names that lead to the same file share one icon. The
    // hash has no lock; calls belong on one thread.
    auto found = parsed.constFind(path);
    if (found != parsed.constEnd())
        return *found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // QIcon takes ownership of the engine. A file that could not be opened is not entered above,
    // so the next call tries it again.
    return *parsed.insert(path, QIcon(new SvgDataIconEngine(file.readAll())));
}

QImage renderedImageNamed(const QString& name, QSize size, qreal devicePixelRatio)
{
    const QString path = pathForImageNamed(name);
    if (path.isEmpty())
        return {};
    const qreal ratio = usableRatio(devicePixelRatio);
    if (!path.endsWith(QLatin1String(".svg"))) {
        QImage image(path);
        // Without a valid size the bitmap is returned with its own pixels and the requested ratio
        // is not applied.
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
    // QSize counts 0 x 10 as valid but also as empty, so such a request ends here with a null
    // image.
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is changed further and returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fit the drawing into the box without stretching it.
        const QSizeF fitted = QSizeF(renderer.defaultSize()).scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        const QPointF origin((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2);
        renderer.render(&painter, QRectF(origin, fitted));
    }
    // Set only after drawing, because the painter worked in raw pixels; an earlier ratio of 2
    // would have scaled those coordinates again. A size of 20 x 20 at ratio 2 thus gives 40 x 40
    // pixels shown as 20 x 20.
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace UIImageExt

namespace UIImageExt {

namespace {

// The id of the SVG element whose content takes the tint; a drawing without it comes back
// unchanged.
const QString kTintLayerId = QStringLiteral("tintLayer");
// Shrinking stops after this many passes (0.8^60 of a side is below one pixel for any picture).
constexpr int kMaxShrinkPasses = 60;
constexpr int kShrinkPercent = 80;


// Any other value counts as paint, a gradient reference included, and is replaced by the flat
// tint.
bool paints(const QString& value)
{
    return !value.isEmpty() && value != QLatin1String("none");
}

}  // namespace

// Copies the document token by token and replaces paints only inside the tint layer. An invalid
// colour, a parse error or a missing layer returns the input bytes, so a half-written result is
// not handed out.
QByteArray svgWithTintColor(const QByteArray& svg, const QColor& color)
{
    if (!color.isValid())
        return svg;
    // This form leaves out the alpha, which is written as the layer's opacity further down.
    const QString paint = color.name(QColor::HexRgb);
    QByteArray out;
    QXmlStreamReader reader(svg);
    // Names and namespace declarations pass through as written.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&out);
    // Fill and stroke as each open element inherits them (SVG's defaults: black fill, no stroke),
    // and how deep inside the tint layer the reader is (0: outside).
    struct Inherited {
        QString fill;
        QString stroke;
    };
    QList<Inherited> inherited{{QStringLiteral("black"), QStringLiteral("none")}};
    int tintDepth = 0;
    bool tinted = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return svg;
        if (reader.tokenType() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            Inherited own = inherited.last();
            if (attributes.hasAttribute(QStringLiteral("fill")))
                own.fill = attributes.value(QStringLiteral("fill")).toString();
            if (attributes.hasAttribute(QStringLiteral("stroke")))
                own.stroke = attributes.value(QStringLiteral("stroke")).toString();
            // One entry per open element, removed at its end tag; the entry with the defaults
            // stays at the bottom, so last() has something to read.
            inherited.append(own);
            // An element with the same id inside an open layer is treated as a plain child, so the
            // opacity is not applied a second time.
            const bool opensLayer = tintDepth == 0 && attributes.value(QStringLiteral("id")) == kTintLayerId;
            if (tintDepth > 0 || opensLayer) {
                // Counts the open elements within the layer: the layer is 1, its child 2, and the
                // end tags bring it back to 0, where tinting stops.
                ++tintDepth;
                tinted = true;
                writer.writeStartElement(reader.qualifiedName().toString());
                for (const QXmlStreamAttribute& attribute : attributes) {
                    const QStringView name = attribute.qualifiedName();
                    const bool colour = name == QLatin1String("fill") || name == QLatin1String("stroke");
                    writer.writeAttribute(attribute.qualifiedName().toString(),
                                          colour && paints(attribute.value().toString()) ? paint
                                                                                          : attribute.value().toString());
                }
                // The layer takes the colour for what its children inherit.
                if (opensLayer && !attributes.hasAttribute(QStringLiteral("fill")) && paints(own.fill))
                    writer.writeAttribute(QStringLiteral("fill"), paint);
                // These extra attributes must follow the start tag directly, before any child is
                // written. With the defaults a layer without attributes gains a fill but no
                // stroke.
                if (opensLayer && !attributes.hasAttribute(QStringLiteral("stroke")) && paints(own.stroke))
                    writer.writeAttribute(QStringLiteral("stroke"), paint);
                if (opensLayer && color.alpha() < 255)
                    writer.writeAttribute(QStringLiteral("opacity"), QString::number(color.alphaF()));
                // The start tag is already written, so the common copy at the end of the loop must
                // be skipped.
                continue;
            }
        } else if (reader.tokenType() == QXmlStreamReader::EndElement) {
            inherited.removeLast();
            if (tintDepth > 0)
                --tintDepth;
        }
        writer.writeCurrentToken(reader);
    }
    return tinted ? out : svg;
}

QIcon imageNamedWithColor(const QString& name, const QColor& color)
{
    const QString path = pathForImageNamed(name);
    if (path.isEmpty())
        return {};
    if (!path.endsWith(QLatin1String(".svg")))
        return QIcon(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each call reads and parses the file again, since the icon depends on the colour and is not
    // kept. A PNG was returned above in its own colours.
    return QIcon(new SvgDataIconEngine(svgWithTintColor(file.readAll(), color)));
}

QImage imageWithColor(const QColor& color)
{
    // One pixel is enough for a flat colour, because stretching it gives the same colour
    // everywhere.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage changeTintColor(const QImage& image, const QColor& color)
{
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel()) {
        // Every pixel is covered: an opaque rectangle of the colour.
        QImage plain(image.size(), QImage::Format_RGB32);
        // A new image starts with ratio 1, so the source's ratio is copied to keep its logical
        // size.
        plain.setDevicePixelRatio(image.devicePixelRatio());
        plain.fill(color);
        return plain;
    }
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    // SourceIn draws the colour weighted by the alpha already there: opaque red over a pixel of
    // alpha 128 gives red at alpha 128, and clear pixels stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), tinted.size()), color);
    return tinted;
}

QImage resizedImage(const QImage& image, QSize size, Qt::TransformationMode quality,
                    QImageIOHandler::Transformations orientation)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage upright = image;
    // This value has the mirror, flip and quarter-turn bits all set; a single rotation replaces
    // those three steps.
    if (orientation == QImageIOHandler::TransformationRotate270) {
        upright = upright.transformed(QTransform().rotate(270));
    } else if (orientation != QImageIOHandler::TransformationNone) {
        // Mirroring has to come before the quarter turn, since the two do not commute: swapping
        // them would turn a mirrored picture the wrong way. With both bits set the result is a
        // half turn.
        upright = upright.mirrored(orientation & QImageIOHandler::TransformationMirror,
                                   orientation & QImageIOHandler::TransformationFlip);
        if (orientation & QImageIOHandler::TransformationRotate90)
            upright = upright.transformed(QTransform().rotate(90));
    }
    return upright.scaled(size, Qt::IgnoreAspectRatio, quality);
}

QByteArray jpegData(const QImage& image, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave part of a file behind, so the bytes are cleared and empty data means
    // failure.
    if (!image.save(&buffer, "JPG", quality))
        data.clear();
    return data;
}

std::optional<QImage> compressWithMaxSize(const QImage& image, qint64 maxBytes)
{
    if (image.isNull())
        return std::nullopt;
    QImage current = image;
    QByteArray data = jpegData(current);
    for (int pass = 0; data.size() > maxBytes; ++pass) {
        // Each pass takes 80 percent of the last size: 100 x 50 becomes 80 x 40, then 64 x 32.
        // Rounding stops the shrinking at small sides, as 2 gives 1.6 and returns to 2.
        const QSize next(static_cast<int>(std::lround(current.width() * kShrinkPercent / 100.0)),
                         static_cast<int>(std::lround(current.height() * kShrinkPercent / 100.0)));
        // Past the smallest picture that can still shrink, the data cannot fit.
        if (pass == kMaxShrinkPasses || next.isEmpty() || next == current.size())
            return std::nullopt;
        // Scales from the original picture each time, so the blur of repeated scaling does not add
        // up.
        current = resizedImage(image, next, Qt::SmoothTransformation);
        data = jpegData(current);
        qCDebug(platform::lcApp, "While End - The imagedata size is currently: %f KB", double(data.size() / 1024));
    }
    // The result is the picture at the size that fitted, not the JPEG bytes; a caller that needs
    // those encodes it again.
    return current;
}

}  // namespace UIImageExt

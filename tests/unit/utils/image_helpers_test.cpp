// One-colour pictures, tinting, upright resizing, shrinking a photo to a byte limit, recolouring SVGs.
#include "utils/uiimage_ext.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// A photo-like picture whose JPEG data is large: noise compresses badly.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run, so the JPEG sizes compared below are
    // repeatable.
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The top byte is set to full alpha and only the three colour bytes are random.
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

}  // namespace

TEST(ImageHelpers, OneColourPictureIsOnePixel)
{
    const QImage image = UIImageExt::imageWithColor(QColor(0x57, 0xC1, 0xE8));
    EXPECT_EQ(image.size(), QSize(1, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0x57, 0xC1, 0xE8));
}

TEST(ImageHelpers, TintKeepsTheShapeOrFillsAnOpaquePicture)
{
    // The format needs an alpha channel for the shape to live in. A new QImage has undefined
    // pixels, so it is cleared before painting.
    QImage shape(10, 10, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is read; an active painter must not
        // outlive or overlap other use of its image. The next test does the same.
        QPainter painter(&shape);
        painter.fillRect(0, 0, 5, 10, Qt::black);
    }
    // The alpha is kept and the colour replaced: the painted left half turns red and the empty
    // right half stays fully transparent.
    const QImage tinted = UIImageExt::changeTintColor(shape, Qt::red);
    EXPECT_EQ(tinted.size(), shape.size());
    EXPECT_EQ(tinted.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(tinted.pixelColor(7, 5).alpha(), 0);

    // RGB32 has no alpha channel and so no shape to keep. Every pixel takes the tint, and the
    // result has no alpha either.
    QImage opaque(4, 4, QImage::Format_RGB32);
    opaque.fill(Qt::white);
    const QImage filled = UIImageExt::changeTintColor(opaque, Qt::blue);
    EXPECT_FALSE(filled.hasAlphaChannel());
    EXPECT_EQ(filled.pixelColor(3, 3), QColor(Qt::blue));
}

TEST(ImageHelpers, APhotoTakenTurnedComesBackUpright)
{
    // Stored landscape with the camera turned: the top left pixel belongs at the top right.
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::white);
    {
        QPainter painter(&stored);
        painter.fillRect(0, 0, 40, 40, Qt::red);
    }
    // The target size is that of the upright picture, so 400 x 300 becomes 300 x 400 without
    // scaling. A quarter turn clockwise moves the red square from the top left to columns 260 to
    // 299 of the top rows: (295, 5) is red and (5, 5) is white.
    const QImage upright = UIImageExt::resizedImage(stored, QSize(300, 400), Qt::SmoothTransformation,
                                                    QImageIOHandler::TransformationRotate90);
    EXPECT_EQ(upright.size(), QSize(300, 400));
    EXPECT_EQ(upright.pixelColor(295, 5), QColor(Qt::red));
    EXPECT_EQ(upright.pixelColor(5, 5), QColor(Qt::white));

    // Without a transformation the picture is only halved, and the red square covers the first 20
    // columns and rows.
    const QImage plain = UIImageExt::resizedImage(stored, QSize(200, 150), Qt::FastTransformation);
    EXPECT_EQ(plain.size(), QSize(200, 150));
    EXPECT_EQ(plain.pixelColor(2, 2), QColor(Qt::red));
}

TEST(ImageHelpers, APhotoShrinksByAFifthAPassUntilItsDataFits)
{
    const QImage photo = noise(500, 400);
    // Used as the limit below, so data of exactly the limit must count as fitting.
    const qint64 full = UIImageExt::jpegData(photo).size();

    // Fits at once: the same picture.
    const auto same = UIImageExt::compressWithMaxSize(photo, full);
    ASSERT_TRUE(same.has_value());
    // Equal cache keys mean the same shared pixel data, so the photo was neither redrawn nor
    // copied.
    EXPECT_EQ(same->cacheKey(), photo.cacheKey());

    // Fits after two passes: 400 x 320, then 320 x 256, each drawn from the source.
    const qint64 second = UIImageExt::jpegData(UIImageExt::resizedImage(photo, QSize(320, 256))).size();
    // The limit is the exact data size of the second pass, so the first pass must be too large for
    // it. Noise makes sure of that, as its data grows with the number of pixels.
    const auto twice = UIImageExt::compressWithMaxSize(photo, second);
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(twice->size(), QSize(320, 256));
    EXPECT_LE(UIImageExt::jpegData(*twice).size(), second);
}

TEST(ImageHelpers, ALimitNoPictureCanMeetEndsInsteadOfShrinkingForever)
{
    // Ten bytes cannot hold even the headers of a JPEG, so shrinking runs out of pixels first and
    // gives no value. A null picture gives none either, however generous the limit.
    EXPECT_FALSE(UIImageExt::compressWithMaxSize(noise(64, 48), 10).has_value());
    EXPECT_FALSE(UIImageExt::compressWithMaxSize(QImage(), 1000).has_value());
}

TEST(ImageHelpers, TheTintLayerOfAnSvgTakesTheColour)
{
    // The layer has no stroke of its own and its path inherits one from the root, while the circle
    // carries its own fill. The rectangle outside the layer shows whether the recolouring stays
    // inside.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" fill="none" stroke="#A4D55D" stroke-width="2">
  <rect x="0" y="0" width="4" height="4" fill="#FF0000" stroke="none"/>
  <g id="tintLayer">
    <path d="M2 12h20" />
    <circle cx="12" cy="12" r="3" fill="#00FF00" />
  </g>
</svg>)";
    const QString tinted = QString::fromUtf8(UIImageExt::svgWithTintColor(svg, QColor(0x00, 0x30, 0x3C)));
    // The stroke is set on the group, so children without their own inherit it. The colour is
    // written in lower case, as QColor::name() gives it.
    EXPECT_TRUE(tinted.contains(R"(<g id="tintLayer" stroke="#00303c">)")) << tinted.toStdString();
    EXPECT_TRUE(tinted.contains(R"(fill="#00303c")"));                // the circle's own fill
    EXPECT_TRUE(tinted.contains(R"(fill="#FF0000" stroke="none")"));  // outside the layer: untouched
    EXPECT_FALSE(tinted.contains(R"(<g id="tintLayer" stroke="#00303c" fill)"));  // no fill where none was

    // Data that does not parse as XML comes back byte for byte.
    EXPECT_EQ(UIImageExt::svgWithTintColor("not an svg <", Qt::red), QByteArray("not an svg <"));

    // A line icon of the app drawn in the new colour.
    const QImage drawn = UIImageExt::imageNamedWithColor("Success", QColor(0, 0, 255)).pixmap(48, 48).toImage();
    int painted = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            // Edge pixels are partly transparent through antialiasing and may be rounded, so only
            // fully opaque ones are compared.
            if (pixel.alpha() == 255) {
                ++painted;
                EXPECT_EQ(pixel, QColor(0, 0, 255));
            }
        }
    }
    // Without this an empty picture would pass, since the loop would have compared nothing.
    EXPECT_GT(painted, 20);
}

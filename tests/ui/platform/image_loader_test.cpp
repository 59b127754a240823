// The remote-image loader against a loopback server: placeholder first, the picture once here,
// the memory cache, one request for overlapping asks, a reused view keeping only its latest
// address, and answers that are no picture.
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "support/loopback_server.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ImageLoader;
using platform::ui::ImageView;

namespace {

// Every test picture is one flat 8 by 8 colour, so a single pixel is enough to tell which picture
// a view shows.
QByteArray png(const QColor& color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Samples a pixel near the middle of what the view holds now, whether placeholder or loaded
// picture. It reads the view's image rather than the screen, so the views need not be shown.
QColor shownColour(const ImageView& view)
{
    return view.image().pixmap(QSize(8, 8)).toImage().pixelColor(4, 4);
}

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The loader outlives each test while the fixture does not. A picture left in its cache
        // could be shown at once and upset the request counts and the placeholder checks.
        ImageLoader::shared().clearMemoryCache();
        server.serve("/red.png", png(Qt::red), "image/png");
        server.serve("/blue.png", png(Qt::blue), "image/png");
        // Served as image/png although the bytes are no PNG, so the failure comes from decoding
        // and not from the content type.
        server.serve("/broken.png", "not a picture", "image/png");
        QImage grey(8, 8, QImage::Format_ARGB32);
        grey.fill(Qt::gray);
        placeholder = QIcon(QPixmap::fromImage(grey));
    }

    bool waitForColour(const ImageView& view, const QColor& colour)
    {
        // Runs the event loop while it polls, which the network replies need in order to arrive.
        // It returns false after ten seconds without the colour.
        return QTest::qWaitFor([&] { return shownColour(view) == colour; }, 10000);
    }

    // Each test gets its own fixture and so its own server, which keeps the request counts of one
    // test out of the next.
    testsupport::LoopbackServer server;
    QIcon placeholder;
};

TEST_F(ImageLoaderTest, ShowsThePlaceholderThenThePictureAndCachesIt)
{
    ImageView first;
    ImageView second;
    ImageLoader::shared().setImage(&first, server.url("/red.png"), placeholder);
    // Asked before the event loop has run, so the first request is still open. The second view
    // must join it, which the count of 1 below confirms.
    ImageLoader::shared().setImage(&second, server.url("/red.png"), placeholder);
    // Still no event loop turn, so no answer can have been handled and the placeholder must be
    // what shows.
    EXPECT_EQ(shownColour(first), QColor(Qt::gray));
    ASSERT_TRUE(waitForColour(first, Qt::red));
    ASSERT_TRUE(waitForColour(second, Qt::red));
    EXPECT_EQ(server.requestCount("/red.png"), 1);
    EXPECT_FALSE(ImageLoader::shared().cachedImage(server.url("/red.png")).isNull());

    ImageView third;
    ImageLoader::shared().setImage(&third, server.url("/red.png"), placeholder);
    EXPECT_EQ(shownColour(third), QColor(Qt::red));  // from the cache, at once
    EXPECT_EQ(server.requestCount("/red.png"), 1);
}

TEST_F(ImageLoaderTest, AReusedViewKeepsOnlyItsLatestPicture)
{
    ImageView view;
    ImageLoader::shared().setImage(&view, server.url("/red.png"), placeholder);
    ImageLoader::shared().setImage(&view, server.url("/blue.png"), placeholder);
    ASSERT_TRUE(waitForColour(view, Qt::blue));
    // The blue picture may arrive before the red one. Only once the red request has ended too has
    // a late answer had its chance to overwrite the view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().isLoading(server.url("/red.png")); }, 10000));
    EXPECT_EQ(shownColour(view), QColor(Qt::blue));
    // Given no address afterwards, the late picture does not come back either.
    ImageLoader::shared().clearMemoryCache();
    // With the cache just emptied, this starts a real request again instead of showing red at
    // once. The empty address then takes the view away from it while it is still open.
    ImageLoader::shared().setImage(&view, server.url("/red.png"), placeholder);
    ImageLoader::shared().setImage(&view, QUrl(), placeholder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().isLoading(server.url("/red.png")); }, 10000));
    EXPECT_EQ(shownColour(view), QColor(Qt::gray));
}

TEST_F(ImageLoaderTest, NoPictureOrNoAddressLeavesThePlaceholder)
{
    ImageView view;
    ImageLoader::shared().setImage(&view, server.url("/broken.png"), placeholder);
    // A picture that cannot be decoded must still end its request, otherwise isLoading would stay
    // true and this wait would run out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().isLoading(server.url("/broken.png")); }, 10000));
    EXPECT_EQ(server.requestCount("/broken.png"), 1);
    EXPECT_EQ(shownColour(view), QColor(Qt::gray));
    ImageLoader::shared().setImage(&view, server.url("/missing.png"), placeholder);
    // This text parses as a relative address without a scheme, and it takes the view over from the
    // request for the missing picture made just before.
    ImageLoader::shared().setImage(&view, QUrl("not a url"), placeholder);
    EXPECT_EQ(shownColour(view), QColor(Qt::gray));
    EXPECT_EQ(server.requestCount("not a url"), 0);
}

TEST_F(ImageLoaderTest, AViewThatIsGoneIsLeftAlone)
{
    auto* view = new ImageView;
    ImageLoader::shared().setImage(view, server.url("/red.png"), placeholder);
    // Deleted before the event loop runs, so the answer is handled when the view no longer exists.
    delete view;
    // There is no view left to look at, so the cache shows that the answer was handled: the
    // picture is kept even though nobody is waiting for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().cachedImage(server.url("/red.png")).isNull(); }, 10000));
}

}  // namespace

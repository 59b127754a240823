// What the remote-image loader refuses: addresses that are not web links, and pictures whose
// decoded pixels would exceed its limit.
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "support/loopback_server.h"

#include <QBuffer>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ImageLoader;
using platform::ui::ImageView;

namespace {

// The encoder packs one flat colour very tightly, so side sets the decoded size while the byte
// count stays small.
QByteArray png(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ImageLoaderLimitsTest, DecodesUpToTheLimitOnly)
{
    EXPECT_FALSE(ImageLoader::decode(png(16)).isNull());
    const QByteArray huge = png(4096);  // 64 MB of pixels in a small file
    // Keeps the encoded file small, so the refusal on the next line can only be about the decoded
    // pixels.
    EXPECT_LT(huge.size(), 1024 * 1024);
    EXPECT_TRUE(ImageLoader::decode(huge).isNull());
    EXPECT_TRUE(ImageLoader::decode("not a picture").isNull());
}

TEST(ImageLoaderLimitsTest, OnlyWebLinksAreAskedFor)
{
    testsupport::LoopbackServer server;
    server.serve("/huge.png", png(4096), "image/png");
    // The loader is shared by the whole process, so pictures cached by an earlier test are dropped
    // first.
    ImageLoader::shared().clearMemoryCache();
    ImageView view;
    for (const char* refused : {"file:///etc/hostname", "ftp://127.0.0.1/a.png", "data:image/png;base64,AAAA"}) {
        ImageLoader::shared().setImage(&view, QUrl(refused), QIcon());
        // Asked straight after setImage, with no event loop turn between, so false means that no
        // request was started, not that one has already ended.
        EXPECT_FALSE(ImageLoader::shared().isLoading(QUrl(refused))) << refused;
    }
    ImageLoader::shared().setImage(&view, server.url("/huge.png"), QIcon());
    // Waits for the request to end rather than for a picture, because a refused picture never
    // arrives and such a wait would use up its ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().isLoading(server.url("/huge.png")); }, 10000));
    EXPECT_TRUE(ImageLoader::shared().cachedImage(server.url("/huge.png")).isNull());
    EXPECT_TRUE(view.image().isNull());
}

}  // namespace

/*
 * Fetches pictures over HTTP for image views and for callers with a completion, and caches the
 * views' decoded pictures by URL. setImage() answers from the cache or queues the view under its
 * URL, where the first one in the queue starts the request; arrived() then empties that queue and
 * serves the views. Each view carries the URL it last asked for as a property, so a late answer
 * cannot replace a newer picture. downloadImage() uses neither cache nor queue, but shares
 * decode() and its size limit.
 */
#include "platform/ui/image_loader.h"

#include "platform/http_client.h"
#include "platform/ui/image_view.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace platform::ui {

namespace {
const char* const kUrlProperty = "imageLoaderUrl";

ImageLoader* sharedLoader = nullptr;

// The shared loader goes at the very start of the application's end, while the application can
// still hand its network thread the last events: torn down after the application object, or kept
// to the end of the process, that thread would still be delivering events while the application
// is half gone, and one delivered then crashes.
void deleteSharedLoader()
{
    delete sharedLoader;
    sharedLoader = nullptr;
}
}  // namespace

ImageLoader& ImageLoader::shared()
{
    if (!sharedLoader) {
        sharedLoader = new ImageLoader;
        qAddPostRoutine(deleteSharedLoader);
    }
    return *sharedLoader;
}

ImageLoader::ImageLoader()
    : http_(std::make_unique<platform::HttpClient>())
{
    cache_.setMaxCost(kCacheBytes);
}

ImageLoader::~ImageLoader() = default;

void ImageLoader::setImage(ImageView* view, const QUrl& url, const QIcon& placeholder)
{
    if (!view)
        return;
    const QString scheme = url.scheme().toLower();
    const bool loadable = url.isValid() && !url.host().isEmpty() &&
                          (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    // Set before anything else: an empty value for an unusable URL also keeps a picture still on
    // its way from landing in the view.
    view->setProperty(kUrlProperty, loadable ? url.toString() : QString());
    if (!loadable) {
        view->setImage(placeholder);
        return;
    }
    const QString key = url.toString();
    if (const QImage* cached = cache_.object(key)) {
        view->setImage(*cached);
        return;
    }
    view->setImage(placeholder);
    auto& waiting = waiting_[key];
    waiting.append(QPointer<ImageView>(view));
    // A request for this URL is already running, and its answer serves the whole queue.
    if (waiting.size() > 1)
        return;
    QPointer<ImageLoader> self(this);
    http_->get(
        key, std::nullopt, {},
        [self, url](const platform::HttpClient::Response& response) {
            if (self)
                self->arrived(url, decode(response.body));
        },
        [self, url](const platform::HttpClient::Response&, const platform::Error&) {
            // A null picture still empties the queue; otherwise later calls for this URL would
            // join it and start no new request. The views keep their placeholder.
            if (self)
                self->arrived(url, QImage());
        });
}

void ImageLoader::downloadImage(const QUrl& url, ImageCompletion completion)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (completion)
            completion(QImage(), Error{kNetworkErrorDomain, NetworkErrorCode::kBadUrl, QStringLiteral("unsupported URL"), 0, {}});
        return;
    }
    // Shared because both callbacks need the one completion.
    auto done = std::make_shared<ImageCompletion>(std::move(completion));
    http_->get(
        url.toString(), std::nullopt, {},
        [done](const platform::HttpClient::Response& response) {
            const QImage image = decode(response.body);
            if (!*done)
                return;
            // An answer that arrived but cannot be decoded is reported as an error, with the
            // response's status.
            if (image.isNull())
                (*done)(image, Error{kNetworkErrorDomain, NetworkErrorCode::kUnknown,
                                     QStringLiteral("The downloaded file is not a picture."), response.status, {}});
            else
                (*done)(image, std::nullopt);
        },
        [done](const platform::HttpClient::Response&, const platform::Error& error) {
            if (*done)
                (*done)(QImage(), error);
        });
}

void ImageLoader::arrived(const QUrl& url, const QImage& image)
{
    const QString key = url.toString();
    const QList<QPointer<ImageView>> views = waiting_.take(key);
    if (image.isNull())
        return;
    // The cost is the size in bytes, capped at the cache's limit because QCache deletes at once an
    // object that costs more than its maximum.
    cache_.insert(key, new QImage(image), static_cast<int>(std::min<qsizetype>(image.sizeInBytes(), kCacheBytes)));
    for (const QPointer<ImageView>& view : views) {
        // Skips views that are gone or have since asked for another URL.
        if (view && view->property(kUrlProperty).toString() == key)
            view->setImage(image);
    }
}

QImage ImageLoader::decode(const QByteArray& body)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size comes from the header, before any pixels are decoded, at four bytes a pixel. The
    // 64-bit product matters: 50000 x 50000 is 2,500,000,000, too much for a 32-bit int.
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxDecodedBytes)
        return QImage();
    // Formats that do not tell their size up front are held by the reader's own limit.
    reader.setAllocationLimit(int(kMaxDecodedBytes / (1024 * 1024)));
    // Gives a null image on failure, which both callers check for.
    return reader.read();
}

// Returns a null image on a miss. The copy shares its pixels and stays valid after the cache drops
// its own.
QImage ImageLoader::cachedImage(const QUrl& url) const
{
    const QImage* cached = cache_.object(url.toString());
    return cached ? *cached : QImage();
}

// Requests under way are not stopped, and their pictures enter the cache when they arrive.
void ImageLoader::clearMemoryCache()
{
    cache_.clear();
}

}  // namespace platform::ui

#pragma once

#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "platform/error.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class HttpClient;
}

namespace platform::ui {

class ImageView;

// Loads pictures from the network into image views, with a memory cache. A view shows the
// placeholder until its picture arrives; a view that has been given another address (a reused
// cell) or is gone by then is left alone. Requests for one address that overlap go out once. An
// answer that is no picture leaves the placeholder.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int kCacheBytes = 32 * 1024 * 1024;
    // The largest picture decoded (its pixels at 4 bytes each): a bigger one is no picture.
    static constexpr qint64 kMaxDecodedBytes = 32 * 1024 * 1024;

    static ImageLoader& shared();
    ImageLoader();
    ~ImageLoader() override;

    // Shows `placeholder` in `view`, then the picture at `url` once it is here (at once when it is
    // cached). An empty or invalid address, or one that is not http or https, loads nothing.
    void setImage(ImageView* view, const QUrl& url, const QIcon& placeholder);

    // Fetches the picture at `url` (http or https) for code that keeps the picture itself; the
    // completion gets it, or a null image and the error (an answer that is no picture is one).
    using ImageCompletion = std::function<void(const QImage& image, const std::optional<platform::Error>& error)>;
    void downloadImage(const QUrl& url, ImageCompletion completion);

    // Whether a request for `url` is under way.
    bool isLoading(const QUrl& url) const { return waiting_.contains(url.toString()); }
    // The cached picture of `url` (a null image when none).
    QImage cachedImage(const QUrl& url) const;
    void clearMemoryCache();
    // The picture in `body`, or a null image when it is none or decodes above kMaxDecodedBytes.
    static QImage decode(const QByteArray& body);

private:
    void arrived(const QUrl& url, const QImage& image);

    std::unique_ptr<platform::HttpClient> http_;
    QCache<QString, QImage> cache_;
    QHash<QString, QList<QPointer<ImageView>>> waiting_;
};

}  // namespace platform::ui

/*
 * Builds the head of a product detail page: a round, tappable picture at the left and a column
 * with the name, code and status lines beside it. makeProductHeader() creates the widgets and
 * returns plain pointers to them, while ProductImageView looks after its own loading and uses
 * shownURL_ to match late answers to the current picture.
 */
#include "view_screens/products/product_view_parts.h"

#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/product_screen_parts.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>

namespace {

constexpr int kPictureBorder = 3;

}  // namespace

ProductImageView::ProductImageView(QWidget* parent, int size, std::function<void()> tapped)
    : ImageView(parent, ContentMode::ScaleAspectFill)
{
    setObjectName(QStringLiteral("imgProduct"));
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    platform::ui::Layer* layer = platform::ui::Layer::of(this);
    // Half the side makes the square a circle. Dividing by 2.0 keeps the half point of an odd
    // size: 75 gives 37.5, not 37.
    layer->setCornerRadius(size / 2.0);
    layer->setMasksToBounds(true);
    layer->setBorderWidth(kPictureBorder);
    layer->setBorderColor(QColor(Qt::white));
    platform::ui::addTapRecognizer(this, std::move(tapped));
    setImage(UIImageExt::imageNamed(QStringLiteral("Product-Placeholder")));
}

void ProductImageView::showImageWithURL(const QUrl& url)
{
    // Set before the empty check, so clearing the picture also makes a load still under way stale.
    // If A is asked for and then B, A's answer finds B here and is dropped.
    shownURL_ = url;
    if (url.isEmpty()) {
        setImage(UIImageExt::imageNamed(QStringLiteral("Product-Placeholder")));
        return;
    }
    platform::ui::ImageLoader::shared().downloadImage(
        url, platform::ui::guarded(this, [this, url](const QImage& loaded, const std::optional<platform::Error>& error) {
            if (error || shownURL_ != url)
                return;
            // A deep copy gives the view pixels of its own, independent of the image the loader
            // handed over.
            setImage(loaded.copy());
            platform::ui::ImageLoader::shared().clearMemoryCache();
        }));
}

ProductHeaderParts makeProductHeader(QWidget* parent, int pictureSize, std::function<void()> imageTapped)
{
    ProductHeaderParts made;
    made.containerHeader = new QWidget(parent);
    made.containerHeader->setObjectName(QStringLiteral("containerHeader"));
    platform::ui::setBackgroundColor(made.containerHeader, Qt::white);
    auto* row = new QHBoxLayout(made.containerHeader);
    row->setContentsMargins(kPadding, 0, 0, 0);
    row->setSpacing(0);
    made.imgProduct = new ProductImageView(made.containerHeader, pictureSize, std::move(imageTapped));
    row->addWidget(made.imgProduct, 0, Qt::AlignVCenter);
    const ProductScreenParts::Header lines = ProductScreenParts::makeHeader(made.containerHeader);
    made.lblName = lines.lblName;
    // The label pointer goes in null and is filled by the call, which returns the line's
    // container.
    made.containerCode = ProductScreenParts::addHeaderLine(lines, "containerCode", made.lblCode, "lblCode");
    made.containerStatus = ProductScreenParts::addHeaderLine(lines, "containerStatus", made.lblStatus, "lblStatus");
    // Stretch 1 gives the text all the width the fixed-size picture leaves.
    row->addWidget(lines.header, 1);
    return made;
}

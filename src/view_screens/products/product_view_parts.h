#pragma once

#include "platform/ui/image_view.h"

#include <QUrl>

#include <functional>

class LKLabel;

// The product's round picture on the product detail's pages ("imgProduct"), with a white border;
// a tap runs the handler it was made with.
class ProductImageView : public platform::ui::ImageView {
    Q_OBJECT
public:
    ProductImageView(QWidget* parent, int size, std::function<void()> tapped);

    // "Product-Placeholder" without an address; otherwise the picture once it has loaded, after
    // which the loader's cache is emptied (the detail keeps no copy of it). A failed load leaves
    // the view as it was; an answer for an address the view no longer shows is dropped.
    void showImageWithURL(const QUrl& url);
    const QUrl& shownURL() const { return shownURL_; }

private:
    QUrl shownURL_;
};

// The white head of a product detail page: the round picture beside the product's name, its code
// line and its archive line; the two lines collapse to no height when empty (setCodeAndStatus).
struct ProductHeaderParts {
    QWidget* containerHeader = nullptr;
    ProductImageView* imgProduct = nullptr;
    LKLabel* lblName = nullptr;
    QWidget* containerCode = nullptr;
    LKLabel* lblCode = nullptr;
    QWidget* containerStatus = nullptr;
    LKLabel* lblStatus = nullptr;
};
ProductHeaderParts makeProductHeader(QWidget* parent, int pictureSize, std::function<void()> imageTapped);

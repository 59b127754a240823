#pragma once

#include "components/base_view.h"

class LKLabel;
class ProductImageView;

// The head of a product's particulars as a view of its own: the round picture beside the name,
// the code line and the archive line, the product detail page's head. It holds its parts and
// nothing else; its owner fills them.
class ProductDetailInfoHeader : public BaseView {
    Q_OBJECT
public:
    explicit ProductDetailInfoHeader(QWidget* parent = nullptr);

    ProductImageView* imgProduct = nullptr;
    LKLabel* lblProductName = nullptr;
    LKLabel* lblCode = nullptr;
    LKLabel* lblStatus = nullptr;

protected:
    void initialization() override;
};

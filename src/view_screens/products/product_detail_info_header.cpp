/*
 * Builds a stand-alone product head from the shared header parts and publishes its picture and
 * labels through public pointers, which stay null until initialization() has run.
 */
#include "view_screens/products/product_detail_info_header.h"

#include "components/lk_label.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_view_parts.h"

#include <QVBoxLayout>

ProductDetailInfoHeader::ProductDetailInfoHeader(QWidget* parent) : BaseView(parent) {}

void ProductDetailInfoHeader::initialization()
{
    BaseView::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The picture matches the info tab's size; no tap handler is passed here.
    const ProductHeaderParts header = makeProductHeader(this, ProductDetailInfoView::kPictureSize, {});
    column->addWidget(header.containerHeader);
    imgProduct = header.imgProduct;
    lblProductName = header.lblName;
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblCode = header.lblCode;
    lblStatus = header.lblStatus;
}

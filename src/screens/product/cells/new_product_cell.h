#pragma once

#include "components/base_table_view_cell.h"

#include <QColor>

class LKLabel;
namespace platform::ui {
class ImageView;
}

// The row of the product list: the name (with a small bundle mark for bundles), the buying and
// selling prices, and the stock under its title, or the "Archived" mark in the stock's place.
// The list computes every text; an empty price leaves its label empty and an empty stock hides
// the stock title. Every configure() sets everything a configure() may change, so a reused row
// keeps nothing of the one it showed before.
class NewProductCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kBundleWidth = 12;
    static constexpr int kBundleLeading = 8;

    explicit NewProductCell(QWidget* parent = nullptr);

    void configureCellWithProductName(const QString& productName, const QString& buyingPrice,
                                      const QString& sellingPrice, const QString& stock, bool hasStock,
                                      bool shouldShowBundleInfo, bool isArchive);

    LKLabel* lblProductName() const { return lblProductName_; }
    LKLabel* lblStockTitle() const { return lblStockTitle_; }
    LKLabel* lblBuyingPrice() const { return lblBuyingPrice_; }
    LKLabel* lblStock() const { return lblStock_; }
    LKLabel* lblSellingPrice() const { return lblSellingPrice_; }
    platform::ui::ImageView* imgBundleStock() const { return imgBundleStock_; }
    int widthBundleStock() const { return widthBundleStock_; }
    int leadingBundleStock() const { return leadingBundleStock_; }

protected:
    // The stock captions and the archived mark this row shows, and the mark's colour.
    struct StockTexts {
        QString inStock;
        QString outOfStock;
        QString archived;
        QColor archivedColor;
    };
    virtual StockTexts stockTexts() const;

    void initialization() override;

private:
    LKLabel* lblProductName_ = nullptr;
    LKLabel* lblStockTitle_ = nullptr;
    LKLabel* lblBuyingPrice_ = nullptr;
    LKLabel* lblStock_ = nullptr;
    LKLabel* lblSellingPrice_ = nullptr;
    platform::ui::ImageView* imgBundleStock_ = nullptr;
    QWidget* bundleGap_ = nullptr;
    int widthBundleStock_ = 0;
    int leadingBundleStock_ = 0;
};

#pragma once

#include "components/base_table_view_cell.h"

#include <QColor>

class LKLabel;
namespace platform::ui {
class ImageView;
}

// What a product row shows, each text as its list words it.
struct ProductRow {
    QString name;
    QString buyingPrice;  // the whole line; empty leaves it empty
    QString sellingPrice;
    QString stock;  // empty hides the stock's title
    bool hasStock = false;  // else the stock and its title show out of stock, in red
    bool isBundle = false;  // the small bundle mark beside the name
    bool isArchived = false;  // the archived mark in the stock's place
};

// The row of the product lists: the name (with a small bundle mark for bundles), the buying and
// selling prices, and the stock under its title, or the "Archived" mark in the stock's place.
// Each list builds the row's value; every configure() sets everything a configure() may change,
// so a reused row keeps nothing of the one it showed before.
class NewProductCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kBundleWidth = 12;
    static constexpr int kBundleLeading = 8;

    explicit NewProductCell(QWidget* parent = nullptr);

    void configure(const ProductRow& row);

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

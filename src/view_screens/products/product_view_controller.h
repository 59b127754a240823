#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/picker_letter_list.h"
#include "screens/product/product_view_model.h"
#include "screens/shell/base_center_view_controller.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/warehouse_table_view.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Product;
class ProductView;
class Warehouse;

// The view-based products section: a products tab (the company's products ten a page in the
// service's order, in sections by the upper-cased first character of the name, with a search of
// its own one second after the last keystroke, pull to refresh and the next page at the end) and,
// for users who may read warehouses in a company that uses them, a warehouses tab (the first 100
// warehouses, pull to refresh). The floating create button over the product page shows only for
// users who may create products. A product row opens the product's detail, the create button the
// product create screen, and a warehouse row the warehouse's detail for users who may read it.
//
// The products are a picker letter list (PickerLetterList), as in the product picker: the full
// list and the search each keep their own rows and paging, and ending a search shows the full list
// as it was, with its end of list. Unlike the picker, its failures show over the whole section
// page, and a reload of the full list empties the search field. A created product, or one changed
// or deleted in its detail, brings the full list back from page 1.
class ProductViewController : public BaseCenterViewController,
                              public ProductTableViewDataSource,
                              public ProductTableViewDelegate,
                              public WarehouseTableViewDataSource,
                              public WarehouseTableViewDelegate,
                              public BaseScrollScreenViewDelegate,
                              public ProductCreateViewControllerDelegate,
                              public ProductDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateViewControllerDelegate ProductDetailViewControllerDelegate)
public:
    using Products = QList<std::shared_ptr<Product>>;
    using Warehouses = QList<std::shared_ptr<Warehouse>>;
    using ViewModelMaker = std::function<std::unique_ptr<ProductViewModel>()>;

    // The warehouses asked for: one page, never a further one.
    static constexpr int kWarehousePageSize = 100;

    explicit ProductViewController(QWidget* parent = nullptr);
    ~ProductViewController() override;

    // Makes the requests of the section and of the warehouse detail it opens; a test hands in
    // fakes before the section loads.
    void setViewModelMaker(ViewModelMaker maker) { viewModelMaker_ = std::move(maker); }

    ProductView* mView() const { return mView_; }
    bool isSearching() const { return list_ && list_->isSearching(); }
    QString keyword() const { return isSearching() ? list_->shown().keyword() : QString(); }
    // The letters and groups of the list shown.
    const QStringList& alphabets() const;
    const QList<Products>& perAlphabet() const;
    const Products& products() const { return rowsOf(false); }
    const Products& searchingList() const { return rowsOf(true); }
    const Warehouses& warehouses() const { return warehouses_; }

    // ProductTableViewDataSource.
    int numberOfAlphabetsAtProductTableView(ProductTableView* view) override;
    QString letterOfAlphabetAtSection(ProductTableView* view, int section) override;
    int numberOfProductsAtSection(ProductTableView* view, int section) override;
    QString nameOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    QString buyingPriceOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    QString sellingPriceOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    QString stockOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    bool shouldShowBundleStockAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    bool hasStockAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    bool isArchiveAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;

    // ProductTableViewDelegate.
    void productTableViewDidSelectAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath) override;
    void productTableViewDidBeginSearching(ProductTableView* view) override;
    void productTableViewDidFinishSearching(ProductTableView* view) override;
    void productTableViewShouldSearchWithKeyword(ProductTableView* view, const QString& keyword) override;
    void productTableViewActionButtonDidClick(ProductTableView* view) override;

    // WarehouseTableViewDataSource / WarehouseTableViewDelegate.
    qint64 numberOfWarehousesAtWarehouseTableView(WarehouseTableView* view) override;
    QString nameOfWarehouseAtIndex(WarehouseTableView* view, qint64 index) override;
    QString addressOfWarehouseAtIndex(WarehouseTableView* view, qint64 index) override;
    bool isWarehouseClickableAtIndex(WarehouseTableView* view, qint64 index) override;
    void warehouseTableViewDidSelectAtIndex(WarehouseTableView* view, qint64 index) override;
    void warehouseTableViewShouldRefresh(WarehouseTableView* view) override;

    // BaseScrollScreenViewDelegate: the product list's pull to refresh and next page.
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

    // ProductCreateViewControllerDelegate: a new product opens and the full list reloads.
    void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product) override;
    // ProductDetailViewControllerDelegate: the product detail changed or deleted its product, and
    // the full list reloads.
    void onProductDetailChanged() override;

protected:
    void viewDidLoad() override;

private:
    using Request = platform::ui::PagedListState::Request;

    const Products& rowsOf(bool search) const;
    void getProducts(bool search, const Request& request);
    // Leaves the search, empties the field and loads page 1 of the full list.
    void reloadFullList();
    void getWarehouses();
    void applyWarehouses(const std::optional<Warehouses>& warehouses, const ProductViewModel::Error& error);
    std::shared_ptr<Product> productAt(const platform::ui::IndexPath& indexPath) const;
    std::shared_ptr<Warehouse> warehouseAt(qint64 index) const;
    void openProductDetailWithProduct(const std::shared_ptr<Product>& product);

    ViewModelMaker viewModelMaker_;
    std::unique_ptr<ProductViewModel> viewModel_;
    ProductView* mView_ = nullptr;
    std::unique_ptr<PickerLetterList<Product, ProductTableView>> list_;
    Warehouses warehouses_;
};

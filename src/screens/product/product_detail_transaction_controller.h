#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/product/product_view_model.h"

#include <QMetaObject>

#include <memory>

class BaseScreenView;
class LKEmptyView;
class ProductDetailTransactionController;
class LKLabel;
class Product;

namespace platform::ui {
class ImageView;
class ScrollView;
}  // namespace platform::ui

// What a holder of the documents page may hear of it: that a load ended. The container sets no
// delegate and the page tells it nothing yet.
class ProductDetailTransactionControllerDelegate {
public:
    virtual ~ProductDetailTransactionControllerDelegate() = default;
    virtual void productDetailTransactionControllerDidLoad(ProductDetailTransactionController* page) = 0;
};

// The documents page of the product detail: under a header with the product's picture, name,
// code and archive mark, every document that moved the product with the quantity the service
// reports for it. A row whose document kind has a detail screen is blue and opens it; a tap on
// the picture opens the full-size picture in the viewer; pulling the page reloads the list.
//
// The list is a table that does not scroll by itself, as high as its rows, inside the page's
// scroll area. The container hands the page its product, and the documents when it has loaded
// them already; otherwise the page asks for them itself.
class ProductDetailTransactionController : public BaseViewController,
                                           public platform::ui::TableViewDataSource,
                                           public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit ProductDetailTransactionController(QWidget* parent = nullptr);
    ~ProductDetailTransactionController() override;

    // Set by the opener before the page loads; after each load, the answer's product.
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    const std::shared_ptr<Product>& product() const { return product_; }
    // The container has loaded the product's documents into `product` already: the page shows
    // them when it loads, with no request of its own.
    void setProductDetailLoaded(bool loaded) { productDetailLoaded_ = loaded; }
    bool productDetailLoaded() const { return productDetailLoaded_; }
    void setDelegate(ProductDetailTransactionControllerDelegate* delegate) { delegate_ = delegate; }
    ProductDetailTransactionControllerDelegate* delegate() const { return delegate_; }
    // A test hands in a fake before the page loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    // Loads the documents (also the pull-to-refresh and the retry after a failure); nothing while
    // a load runs or without a product.
    void getProductTransaction();
    // Stops following the table's height; the container calls it before it goes.
    void releaseObservers();

    bool isCallingApi() const { return isCallingApi_; }
    bool isFirstLoading() const { return isFirstLoading_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    QWidget* mainView() const { return mainView_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    LKEmptyView* emptyView() const { return emtpyView_; }
    BaseScreenView* loadingView() const { return loadingView_; }
    platform::ui::ImageView* imgProduct() const { return imgProduct_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void configTableView();
    void setupData();
    void setupDetailWithProduct(const Product& product);
    void setupDetailWithName(const QString& name, const QString& code, const QString& status, const QUrl& imgURL);
    void setCodeVisible(bool visible);
    void setStatusVisible(bool visible);
    void showLoading();
    void hideLoading();
    void showEmptyView(bool isShowEmpty);
    void reloadData();
    int numberOfTransactions() const;
    QString titleOfTransactionAtIndex(int index) const;
    QString stockOfTransactionAtIndex(int index) const;
    bool isTransactionAvailableAtIndex(int index) const;
    void transactionDidSelectAtIndex(int index);
    void imageProductDidClick();
    void showEmptyFor(const Product& product);

    std::unique_ptr<ProductViewModel> productVM_;
    std::shared_ptr<Product> product_;
    bool isCallingApi_ = false;
    bool isFirstLoading_ = true;
    bool productDetailLoaded_ = false;
    ProductDetailTransactionControllerDelegate* delegate_ = nullptr;

    platform::ui::ScrollView* scrollView_ = nullptr;
    QWidget* mainView_ = nullptr;
    platform::ui::ImageView* imgProduct_ = nullptr;
    LKLabel* lblName_ = nullptr;
    QWidget* containerCode_ = nullptr;
    LKLabel* lblCode_ = nullptr;
    QWidget* containerStatus_ = nullptr;
    LKLabel* lblStatus_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    BaseScreenView* loadingView_ = nullptr;
    LKEmptyView* emtpyView_ = nullptr;
    QMetaObject::Connection tableHeight_;
};

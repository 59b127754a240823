#pragma once

#include "components/record_detail_frame.h"
#include "platform/ui/weak_delegate.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_detail_transaction_view.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class Product;
class ProductDetailView;
class ProductViewModel;
class TransInvoice;

// The opener of the product detail, told when the product was edited or deleted (before the
// screen goes).
class ProductDetailViewControllerDelegate {
public:
    virtual ~ProductDetailViewControllerDelegate() = default;
    virtual void onProductDetailChanged() = 0;
};
Q_DECLARE_INTERFACE(ProductDetailViewControllerDelegate, "ProductDetailViewControllerDelegate")

// One product in two tabs: its particulars (the rows the signed-in user may read: stock, average
// cost, prices; the stock opens the stock per warehouse, a price its pop-up, the bundle link the
// components, the picture the full-size picture) and, for users who may read them, the documents
// that moved it (a tap opens a document's detail). The More button offers Edit and Delete as the
// product allows. The detail and the documents load when the screen loads; each pull refreshes
// its own page; a failed load covers the screen with the no-connection panel (gone as soon as a
// load starts again), offers a retry after a time-out or shows a toast.
class ProductDetailViewController : public RecordDetailFrame,
                                    public ProductDetailInfoViewDelegate,
                                    public ProductDetailTransactionViewDataSource,
                                    public ProductDetailTransactionViewDelegate,
                                    public ProductCreateViewControllerDelegate,
                                    public TransactionDetailControllerDelegate,
                                    public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateViewControllerDelegate TransactionDetailControllerDelegate
                     TransactionDetailViewControllerDelegate)
public:
    explicit ProductDetailViewController(QWidget* parent = nullptr);
    ~ProductDetailViewController() override;

    // Set by the opener before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    // The opener when it adopts ProductDetailViewControllerDelegate; held weakly.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    const std::shared_ptr<Product>& product() const { return product_; }
    ProductDetailViewControllerDelegate* delegate() const;
    ProductDetailView* mView() const { return mView_; }

    void getProductDetail();
    void getProductTransaction();
    void shouldOpenEditProduct();
    void shouldConfirmDeleteProduct();
    void shouldDeleteProduct();
    void shouldOpenProductImageFull();

    // ProductDetailInfoViewDelegate.
    void productDetailInfoViewDidSelectStockInfo() override;
    void productDetailInfoViewDidSelectBundleInfo() override;
    void productDetailInfoViewDidSelectSellingPrice() override;
    void productDetailInfoViewDidSelectBuyingPrice() override;
    void productDetailInfoViewDidSelectImage() override;

    // ProductDetailTransactionViewDataSource / ProductDetailTransactionViewDelegate.
    int numberOfTransactions() override;
    QString titleOfTransactionAtIndex(int index) override;
    QString stockOfTransactionAtIndex(int index) override;
    bool isTransactionAvailableAtIndex(int index) override;
    void transactionDidSelectAtIndex(int index) override;
    void productDetailTransactionViewDidSelectImage() override;

    // ProductCreateViewControllerDelegate: a saved edit reloads the detail.
    void onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product) override;

    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate: a changed
    // document reloads the documents.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void viewDidLoad() override;
    void loadDetail() override { getProductDetail(); }
    void loadDocuments() override { getProductTransaction(); }
    BaseScrollScreenView* infoPage() const override;
    BaseScreenView* failureCover() const override;
    QString titleText() const override;
    void editRecord() override { shouldOpenEditProduct(); }
    void deleteRecord() override { shouldConfirmDeleteProduct(); }

private:
    void setupView();
    void applyDetail();
    void openPrice(qint64 productPrice);
    void tellDelegate();
    std::shared_ptr<TransInvoice> documentAt(int index) const;

    std::unique_ptr<ProductViewModel> viewModel_;
    QPointer<QObject> delegate_;
    std::shared_ptr<Product> product_;
    ProductDetailView* mView_ = nullptr;
    bool showsTransactions_ = false;
};

#pragma once

#include "components/base_view_controller.h"
#include "components/lk_popover_view.h"
#include "models/menu_enums.h"
#include "platform/ui/page_view_controller.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_info_controller.h"
#include "screens/product/product_detail_transaction_controller.h"
#include "screens/product/product_view_model.h"
#include "view_screens/products/product_create_view_controller.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class BaseScreenView;
class Product;
class QPushButton;

// Told that the product of a detail screen was changed or deleted.
class ProductDetailControllerDelegate {
public:
    virtual ~ProductDetailControllerDelegate() = default;
    virtual void productDetailChanged() = 0;
};
Q_DECLARE_INTERFACE(ProductDetailControllerDelegate, "ProductDetailControllerDelegate")

// The detail of one product: a tab bar over a pager of the information tab and, for users who may
// read a product's documents, the transactions tab. It loads the product's detail (which refills
// the product it was given) and its documents, decides from the user's roles and the product's
// own flags what the information tab shows, and offers Edit and Delete in its "More" list as the
// service's "editable" and "deletable" allow. After an edit or a delete the delegate hears of it.
class ProductDetailController : public BaseViewController,
                                public platform::ui::PageViewControllerDataSource,
                                public platform::ui::PageViewControllerDelegate,
                                public LKPopoverViewDataSource,
                                public LKPopoverViewDelegate,
                                public ProductDetailInfoControllerDelegate,
                                public ProductCreateControllerDelegate,
                                public ProductCreateViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate ProductCreateViewControllerDelegate)
public:
    static constexpr int kTabBarHeight = 44;
    static constexpr int kSelectViewHeight = 3;
    static constexpr int kActionListWidth = 120;

    explicit ProductDetailController(QWidget* parent = nullptr);
    ~ProductDetailController() override;

    // Set by the opener before the screen loads; the detail answer refills this same object.
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    const std::shared_ptr<Product>& product() const { return product_; }
    // The opener when it adopts ProductDetailControllerDelegate; held weakly.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    // What tests read.
    QPushButton* btnDetail() const { return btnDetail_; }
    QPushButton* btnTransaction() const { return btnTransaction_; }
    QPushButton* btnMore() const { return btnMore_; }
    QWidget* selectView() const { return selectView_; }
    int btnDetailTraillingConstraint() const { return btnDetailTraillingConstraint_; }
    int selectViewLeadingConstraint() const { return selectViewLeadingConstraint_; }
    int selectViewWidthConstraint() const { return selectViewWidthConstraint_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    ProductDetailInfoController* productDetailInfo() const { return productDetailInfo_; }
    ProductDetailTransactionController* productDetailTransaction() const { return productDetailTransaction_; }
    ProductDetailMenu selectedMenu() const { return selectedMenu_; }
    int currentIndex() const { return currentIndex_; }
    bool isCallingApi() const { return isCallingApi_; }
    bool isHidenTransaction() const { return isHidenTransaction_; }
    const QStringList& actionsArray() const { return actionsArray_; }
    LKPopoverView* popOver() const { return popOver_; }
    BaseScreenView* containerView() const { return containerView_; }

    void detaiButtonAction();
    void transactionButtonAction();
    void shouldShowActionList();

    // ProductDetailInfoControllerDelegate.
    void pullToRefresh() override;
    // ProductCreateControllerDelegate.
    void updatedProduct(const std::shared_ptr<Product>& product) override;
    void createdProduct(const std::shared_ptr<Product>& product) override;
    // ProductCreateViewControllerDelegate: the view-based form's answers, as the form's.
    void onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product) override { updatedProduct(product); }
    void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product) override { createdProduct(product); }

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

    // LKPopoverViewDataSource / LKPopoverViewDelegate: the action list.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

private:
    void build();
    void setupUI();
    void createView();
    void setPageIndex(int index);
    void setSelectedMenu(ProductDetailMenu menu);
    void switchMenu();
    void placeSelectView();
    void getProductDetail();
    void getProductTransaction();
    void setupProductDetailInfo(const std::shared_ptr<Product>& product);
    void shouldShowActionButton();
    void shouldOpenEditProduct();
    void shouldConfirmDeleteProduct();
    void deleteProduct();
    ProductDetailControllerDelegate* delegate() const;

    std::shared_ptr<Product> product_;
    QPointer<QObject> delegate_;
    std::unique_ptr<ProductViewModel> productVM_;
    ProductDetailMenu selectedMenu_ = ProductDetailMenu::detail;
    int currentIndex_ = 0;
    bool isCallingApi_ = false;
    // A detail answer has been shown once.
    bool detailShown_ = false;
    bool isHidenTransaction_ = false;
    QStringList actionsArray_;
    int btnDetailTraillingConstraint_ = 0;
    int selectViewLeadingConstraint_ = 0;
    int selectViewWidthConstraint_ = 0;

    QList<platform::ui::ViewController*> pages_;
    QPointer<ProductDetailInfoController> productDetailInfo_;
    QPointer<ProductDetailTransactionController> productDetailTransaction_;
    QWidget* tabBar_ = nullptr;
    QPushButton* btnDetail_ = nullptr;
    QPushButton* btnTransaction_ = nullptr;
    QPushButton* btnMore_ = nullptr;
    QWidget* selectView_ = nullptr;
    // The pages' area; it shows the failure of a first detail load in their place.
    BaseScreenView* containerView_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
    LKPopoverView* popOver_ = nullptr;
};

#pragma once

#include "platform/ui/floating_action_button.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_view_model.h"
#include "components/base_view_controller.h"

#include <QStringList>

#include <memory>

class LKEmptyView;
class Product;
class QLineEdit;
class QPushButton;
namespace platform::ui {
class ActivityIndicator;
class ScrollView;
}  // namespace platform::ui

// The product page of the products section: the company's products ten a page, in letter
// sections by the first character of the upper-cased name in the service's order, with a search
// run one second after the last keystroke (a list of its own), pull-to-refresh, the next page at
// the end of the list, prices and stock as the user's roles allow, and the add button for users
// who may create products. A row opens the product's detail. It is a plain screen, not a centre
// screen of the side menu: the section around it is that screen, and a page turned away must not
// switch the side menu off.
//
// The page scrolls as a whole: the search row and the table, which does not scroll by itself and
// is as high as its rows, lie in one scroll area that carries pull-to-refresh and the next page.
//
// The full list and the search each keep their own paging: only the answer to the newest request
// of a list counts, a search typed while a request runs is sent once that request ends, and an
// empty first page shows the no-result view over the list (the rows are kept for when the search ends).
class ProductListController : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate,
                              public platform::ui::FloatingActionButtonDelegate,
                              public ProductCreateControllerDelegate,
                              public ProductDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate ProductDetailControllerDelegate)
public:
    static constexpr int kSearchDelayMs = 1000;
    static constexpr int kHeaderHeight = 40;
    static constexpr int kFooterHeight = 44;
    static constexpr int kAddButtonSize = 50;

    using Products = QList<std::shared_ptr<Product>>;

    explicit ProductListController(QWidget* parent = nullptr);
    ~ProductListController() override;

    // A test hands in its own before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    // The section of each product, in order of first appearance, and the products of each.
    static void groupByInitial(const Products& products, QStringList* initials, QList<Products>* groups);

    bool isSearching() const { return isSearching_; }
    const QStringList& initials() const { return isSearching_ ? searchingAlphabets_ : productAlphabets_; }
    const QList<Products>& groups() const { return isSearching_ ? searchingPerAlphabet_ : productPerAlphabet_; }
    bool hasReachedEndOfPage() const;
    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    LKEmptyView* emptyView() const { return emptyView_; }
    platform::ui::FloatingActionButton* addButton() const { return addButton_; }

    // The product detail or the form changed the products: back to page 1 of the full list.
    void productDetailChanged() override;
    void onProductDetailChanged() { productDetailChanged(); }
    void btnCancelTouchUpInside();
    void scrollViewRefresh();
    void scrollViewLoadMore();
    // Stops following the table's height; the products section calls it before it goes.
    void releaseObservers();

    // ProductCreateControllerDelegate.
    void updatedProduct(const std::shared_ptr<Product>& product) override;
    void createdProduct(const std::shared_ptr<Product>& product) override;
    // FloatingActionButtonDelegate: a tap on the add button opens the product form.
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    using List = platform::ui::PagedList<std::shared_ptr<Product>>;

    void build();
    void searchTextChanged();
    void getHintsFromTextField();
    void leaveSearch();
    void reloadFullList();
    void send(bool search, const platform::ui::PagedListState::Request& request);
    void applyAnswer(bool search, const platform::ui::PagedListState::Request& request,
                     const std::optional<Products>& products, const ProductViewModel::Error& error);
    void sendPendingSearch();
    void regroup(bool search);
    void showNoResultFoundView(bool shown);
    void stopSpinners();
    void reloadData();
    std::shared_ptr<Product> productAt(const platform::ui::IndexPath& indexPath) const;
    void openProductDetailWithProduct(const std::shared_ptr<Product>& product);

    std::unique_ptr<ProductViewModel> productVM_;
    List productList_;
    List searchingList_;
    bool isSearching_ = false;
    quint64 searchGeneration_ = 0;
    // The keyword to search once the running request ends (a search typed meanwhile).
    std::optional<QString> pendingSearch_;
    QStringList productAlphabets_;
    QList<Products> productPerAlphabet_;
    QStringList searchingAlphabets_;
    QList<Products> searchingPerAlphabet_;

    QLineEdit* txtSearch_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    platform::ui::ScrollView* scrollView_ = nullptr;
    QWidget* vContent_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    QMetaObject::Connection tableHeight_;
    platform::ui::ActivityIndicator* loadingIcon_ = nullptr;
    LKEmptyView* emptyView_ = nullptr;
    platform::ui::FloatingActionButton* addButton_ = nullptr;
};

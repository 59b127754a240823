#pragma once

#include "components/paged_letter_list.h"
#include "platform/ui/floating_action_button.h"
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
// The page is a paged letter-section list (PagedLetterList): the full list and the search each
// keep their own paging, only the answer to the newest request of a list counts, and here a search
// typed while a request runs is sent once that request ends.
class ProductListController : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate,
                              public platform::ui::FloatingActionButtonDelegate,
                              public ProductCreateControllerDelegate,
                              public ProductDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate ProductDetailControllerDelegate)
public:
    static constexpr int kSearchDelayMs = PagedLetterList<Product>::kSearchDelayMs;
    static constexpr int kHeaderHeight = PagedLetterListView::kHeaderHeight;
    static constexpr int kFooterHeight = PagedLetterListView::kFooterHeight;
    static constexpr int kAddButtonSize = PagedLetterListView::kAddButtonSize;

    using Products = QList<std::shared_ptr<Product>>;

    explicit ProductListController(QWidget* parent = nullptr);
    ~ProductListController() override;

    // A test hands in its own before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    // The section of each product, in order of first appearance, and the products of each.
    static void groupByInitial(const Products& products, QStringList* initials, QList<Products>* groups);

    bool isSearching() const { return list_ && list_->isSearching(); }
    const QStringList& initials() const;
    const QList<Products>& groups() const;
    bool hasReachedEndOfPage() const { return list_ && list_->hasReachedEndOfPage(); }
    QLineEdit* txtSearch() const { return view_ ? view_->txtSearch() : nullptr; }
    QPushButton* btnCancel() const { return view_ ? view_->btnCancel() : nullptr; }
    platform::ui::ScrollView* scrollView() const { return view_ ? view_->scrollView() : nullptr; }
    platform::ui::TableView* tableView() const { return view_ ? view_->tableView() : nullptr; }
    LKEmptyView* emptyView() const { return view_ ? view_->emptyView() : nullptr; }
    PagedLetterListView* listView() const { return view_; }
    platform::ui::FloatingActionButton* addButton() const { return view_ ? view_->addButton() : nullptr; }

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
    void send(bool search, const platform::ui::PagedListState::Request& request);
    void openProductDetailWithProduct(const std::shared_ptr<Product>& product);

    std::unique_ptr<ProductViewModel> productVM_;
    PagedLetterListView* view_ = nullptr;
    std::unique_ptr<PagedLetterList<Product>> list_;
};

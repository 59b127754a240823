#pragma once

#include "components/paged_letter_list_screen.h"
#include "platform/ui/floating_action_button.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_view_model.h"

#include <QStringList>

#include <memory>

class Product;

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
// The page is a paged letter-section list screen (PagedLetterListScreen): the full list and the
// search each keep their own paging and only the answer to the newest request of a list counts.
// Unlike the contact list, a search typed while a request runs is sent once that request ends,
// the field has a cancel button, and the page has its own add button, shown by role.
class ProductListController : public PagedLetterListScreen<Product>,
                              public platform::ui::FloatingActionButtonDelegate,
                              public ProductCreateControllerDelegate,
                              public ProductDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate ProductDetailControllerDelegate)
public:
    using Products = Rows;

    explicit ProductListController(QWidget* parent = nullptr);
    ~ProductListController() override;

    // A test hands in its own before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    // The section of each product, in order of first appearance, and the products of each.
    static void groupByInitial(const Products& products, QStringList* initials, QList<Products>* groups);

    // The product detail or the form changed the products: back to page 1 of the full list.
    void productDetailChanged() override;
    void onProductDetailChanged() { productDetailChanged(); }

    // ProductCreateControllerDelegate.
    void updatedProduct(const std::shared_ptr<Product>& product) override;
    void createdProduct(const std::shared_ptr<Product>& product) override;
    // FloatingActionButtonDelegate: a tap on the add button opens the product form.
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void sendPage(bool search, const Request& request) override;
    void rowSelected(const std::shared_ptr<Product>& product) override;

private:
    void openProductDetailWithProduct(const std::shared_ptr<Product>& product);

    std::unique_ptr<ProductViewModel> productVM_;
};

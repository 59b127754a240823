#pragma once

#include "components/base_view_controller.h"
#include "components/picker_letter_list.h"
#include "screens/ctdetail/product/ct_product_list_view.h"
#include "screens/ctdetail/product/ct_product_view_model.h"
#include "screens/product/product_create_controller.h"

#include <QPointer>
#include <QStringList>
#include <QtPlugin>

#include <memory>
#include <optional>

class Product;

// Told of the product the user picked, or created from the picker. The picker stays on the stack:
// the one told pushes the next screen above it.
class CTProductListViewControllerDelegate {
public:
    virtual ~CTProductListViewControllerDelegate() = default;
    virtual void productDidSelect(const std::shared_ptr<Product>& product) = 0;
};
#define CTProductListViewControllerDelegate_iid "CTProductListViewControllerDelegate"
Q_DECLARE_INTERFACE(CTProductListViewControllerDelegate, CTProductListViewControllerDelegate_iid)

// The product picker of a document line: the products of one warehouse for one kind of entry
// form (TransactionCreateType), ten a page, in letter sections, with a search of its own list,
// pull-to-refresh, the next page near the end, prices and stock as the user's roles allow, and
// two ways to create a product on the spot ("+ Add new", and "+ <name> (New)" after a search
// without results). The lists are a picker letter list (PickerLetterList): the full list and the
// search each keep their own paging, so an answer always lands in the list that asked for it, and
// ending a search shows the full list as it was. Unlike the contact picker, an empty search also
// opens the entry that creates the searched product.
class CTProductListViewController : public BaseViewController,
                                    public CTProductListViewDataSource,
                                    public CTProductListViewDelegate,
                                    public BaseScrollScreenViewDelegate,
                                    public ProductCreateControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate)
public:
    using Products = QList<std::shared_ptr<Product>>;

    explicit CTProductListViewController(QWidget* parent = nullptr);
    ~CTProductListViewController() override;

    // Inputs, set before the picker loads: the warehouse whose products are listed (none: every
    // warehouse) and the kind of form that asks (0 sales, 1 purchase, ...).
    void initWithWarehouseID(std::optional<qint64> warehouseID, qint64 type);
    // The receiver of the pick when it adopts CTProductListViewControllerDelegate; held weakly.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // A test hands in a fake before the picker loads.
    void setViewModel(std::unique_ptr<CTProductViewModel> viewModel);

    CTProductListView* mView() const { return mView_; }
    std::optional<qint64> warehouseID() const { return warehouseID_; }
    qint64 type() const { return type_; }
    bool isSearching() const { return list_.isSearching(); }
    QString keyword() const { return isSearching() ? list_.shown().keyword() : QString(); }
    // The letters and groups of the list on screen.
    const QStringList& alphabets() const { return list_.letters(); }
    const QList<Products>& groups() const { return list_.groups(); }

    // The section letters of `products` (distinct upper-cased first characters, sorted) and the
    // products under each, in list order; a product without a name is under no letter.
    static void groupByAlphabet(const Products& products, QStringList* alphabets, QList<Products>* groups);
    // A price line of a row: "<caption>: <price>" with the localised caption, or "" without a price.
    static QString priceLine(const char* captionKey, const QString& price);

    // CTProductListViewDataSource
    int numberOfAlphabets() override;
    QString letterOfAlphabetAtSection(int section) override;
    int numberOfProductsAtSection(int section) override;
    QString nameOfProductAtIndexPath(int section, int row) override;
    QString buyingPriceOfProductAtIndexPath(int section, int row) override;
    QString sellingPriceOfProductAtIndexPath(int section, int row) override;
    QString stockOfProductAtIndexPath(int section, int row) override;
    bool shouldShowBundleStockAtIndexPath(int section, int row) override;
    bool hasStockAtIndexPath(int section, int row) override;
    bool isArchiveAtIndexPath(int section, int row) override;
    // CTProductListViewDelegate
    void productDidSelectAtIndexPath(int section, int row) override;
    void productDidFinishSearching() override;
    void productShouldSearchWithKeyword(const QString& keyword) override;
    void productShouldCreateNew() override;
    void productShouldCreateNewWithName(const QString& name) override;
    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;
    // ProductCreateControllerDelegate: a product created here is handed on as if picked.
    void updatedProduct(const std::shared_ptr<Product>& product) override;
    void createdProduct(const std::shared_ptr<Product>& product) override;

protected:
    void viewDidLoad() override;

private:
    void send(bool search, const platform::ui::PagedListState::Request& request);
    std::shared_ptr<Product> productAt(int section, int row) const { return list_.rowAt(section, row); }
    void openProductForm(const QString& name);

    std::unique_ptr<CTProductViewModel> viewModel_;
    QPointer<QObject> delegate_;
    CTProductListView* mView_ = nullptr;
    std::optional<qint64> warehouseID_;
    qint64 type_ = 0;
    PickerLetterList<Product, CTProductListView> list_;
};

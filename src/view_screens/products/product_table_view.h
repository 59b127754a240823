#pragma once

#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/product/ct_product_list_view.h"

#include <QPointer>

class ProductTableView;

// Gives the product list view its sections and rows. A question left unanswered counts as no
// sections or rows, an empty text and NO.
class ProductTableViewDataSource {
public:
    virtual ~ProductTableViewDataSource() = default;
    virtual int numberOfAlphabetsAtProductTableView(ProductTableView* view) { Q_UNUSED(view); return 0; }
    virtual QString letterOfAlphabetAtSection(ProductTableView* view, int section)
    {
        Q_UNUSED(view); Q_UNUSED(section); return {};
    }
    virtual int numberOfProductsAtSection(ProductTableView* view, int section)
    {
        Q_UNUSED(view); Q_UNUSED(section); return 0;
    }
    virtual QString nameOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return {};
    }
    virtual QString buyingPriceOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return {};
    }
    virtual QString sellingPriceOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return {};
    }
    virtual QString stockOfProductAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return {};
    }
    virtual bool shouldShowBundleStockAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return false;
    }
    virtual bool hasStockAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return false;
    }
    virtual bool isArchiveAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath); return false;
    }
};

// Told what the user does in the product list view; an event nobody answers is dropped. Refresh
// and the next page come through the scroll delegate of the view's base.
class ProductTableViewDelegate {
public:
    virtual ~ProductTableViewDelegate() = default;
    virtual void productTableViewDidSelectAtIndexPath(ProductTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view); Q_UNUSED(indexPath);
    }
    virtual void productTableViewDidBeginSearching(ProductTableView* view) { Q_UNUSED(view); }
    virtual void productTableViewDidFinishSearching(ProductTableView* view) { Q_UNUSED(view); }
    virtual void productTableViewShouldSearchWithKeyword(ProductTableView* view, const QString& keyword)
    {
        Q_UNUSED(view); Q_UNUSED(keyword);
    }
    virtual void productTableViewActionButtonDidClick(ProductTableView* view) { Q_UNUSED(view); }
};

// The product page of the view-based products section: the search field (its keyword told a
// second after the last keystroke; its clear button and Cancel end the search at once) over the
// products in letter sections, pull to refresh and the next page at the end of the list, and the
// end-of-list line under the last section once the owner marks the end. The table does not scroll
// by itself and is as high as its rows: the page scrolls as a whole. Rows are `ProductCell`s; the
// buying price line is asked for only when the user may read buying prices.
//
// It holds no data: everything comes from its data source, and what the user does goes to its
// delegate. It is the product picker's list without the picker's add-new entries.
//
// The create button is the section's floating button, handed in with setActionButton(); its tap
// comes back through btnActionDidClick(), and setCreateButtonVisible() decides whether it shows.
class ProductTableView : public CTProductListView,
                         public CTProductListViewDataSource,
                         public CTProductListViewDelegate {
    Q_OBJECT
public:
    explicit ProductTableView(QWidget* parent = nullptr);

    ProductTableViewDataSource* productDataSource() const { return productDataSource_.get(); }
    void setDataSource(ProductTableViewDataSource* dataSource) { productDataSource_ = dataSource; }
    ProductTableViewDelegate* productDelegate() const { return productDelegate_.get(); }
    void setDelegate(ProductTableViewDelegate* delegate) { productDelegate_ = delegate; }

    platform::ui::FloatingActionButton* btnAction() const { return btnAction_; }
    void setActionButton(platform::ui::FloatingActionButton* button);
    bool isCreateButtonVisible() const { return createButtonVisible_; }
    void setCreateButtonVisible(bool visible);
    void btnActionDidClick();

Q_SIGNALS:
    void createButtonVisibleChanged(bool visible);

public:
    // CTProductListViewDataSource: the list's questions, passed on to the data source.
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

    // CTProductListViewDelegate: the list's events, passed on to the delegate.
    void productDidSelectAtIndexPath(int section, int row) override;
    void productDidBeginSearching() override;
    void productDidFinishSearching() override;
    void productShouldSearchWithKeyword(const QString& keyword) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<ProductTableViewDataSource> productDataSource_;
    platform::ui::WeakDelegate<ProductTableViewDelegate> productDelegate_;
    QPointer<platform::ui::FloatingActionButton> btnAction_;
    bool createButtonVisible_ = true;
};

#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/zero_height_constraint.h"

#include <QUrl>

class LKLabel;
class ProductImageView;

// What the documents tab of the product detail asks its owner, one row at a time. An owner that
// leaves an operation out answers no rows, empty texts and rows that open nothing.
class ProductDetailTransactionViewDataSource {
public:
    virtual ~ProductDetailTransactionViewDataSource() = default;
    virtual int numberOfTransactions() { return 0; }
    virtual QString titleOfTransactionAtIndex(int index) { Q_UNUSED(index); return QString(); }
    virtual QString stockOfTransactionAtIndex(int index) { Q_UNUSED(index); return QString(); }
    virtual bool isTransactionAvailableAtIndex(int index) { Q_UNUSED(index); return false; }
};

// What the documents tab tells its owner: a tapped row, a tapped picture. (Refreshing goes
// through the scroll delegate; transactionShouldRefresh is never sent.)
class ProductDetailTransactionViewDelegate {
public:
    virtual ~ProductDetailTransactionViewDelegate() = default;
    virtual void transactionDidSelectAtIndex(int index) { Q_UNUSED(index); }
    virtual void transactionShouldRefresh() {}
    virtual void productDetailTransactionViewDidSelectImage() {}
};

// The documents tab of the product detail: the product's round picture, name, code and archive
// mark over the documents that moved it (kind and number, quantity). The table does not scroll
// by itself: it is as tall as its rows and the page's scroll view, which carries pull to
// refresh, scrolls the whole page. The code and status lines collapse when empty.
class ProductDetailTransactionView : public BaseScrollScreenView,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 64;

    explicit ProductDetailTransactionView(QWidget* parent = nullptr);

    ProductDetailTransactionViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ProductDetailTransactionViewDataSource* dataSource) { dataSource_ = dataSource; }
    ProductDetailTransactionViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductDetailTransactionViewDelegate* delegate) { delegate_ = delegate; }

    void setupDetailWithName(const QString& name, const QString& code, const QString& status, const QUrl& image);
    void reloadData();

    bool isCodeVisible() const { return !heightCode_.isInstalled(); }
    bool isStatusVisible() const { return !heightStatus_.isInstalled(); }

    ProductImageView* imgProduct = nullptr;
    LKLabel* lblName = nullptr;
    QWidget* containerCode = nullptr;
    LKLabel* lblCode = nullptr;
    QWidget* containerStatus = nullptr;
    LKLabel* lblStatus = nullptr;
    platform::ui::TableView* tableView = nullptr;

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* table, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* table, int section) override;
    int heightForFooterInSection(platform::ui::TableView* table, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* table, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    void imageDidClick();

    platform::ui::WeakDelegate<ProductDetailTransactionViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ProductDetailTransactionViewDelegate> delegate_;
    ZeroHeightConstraint heightCode_;
    ZeroHeightConstraint heightStatus_;
};

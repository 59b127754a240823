/*
 * Adapts the base product list to the section's own data source and delegate. The view installs
 * itself as the base list's source and delegate, packs the section and row numbers it gets into an
 * IndexPath, and passes the call on with itself as the sender. Both targets are held weakly and
 * checked at each call, so a missing one gives an empty answer or drops the event. The create
 * button is only ever hidden here; showing it is left to whoever hears
 * createButtonVisibleChanged().
 */
#include "view_screens/products/product_table_view.h"

#include "components/lk_label.h"
#include "platform/ui/floating_action_button.h"
#include "session/role_util.h"

using platform::ui::IndexPath;
using platform::ui::TableView;

ProductTableView::ProductTableView(QWidget* parent) : CTProductListView(parent) {}

void ProductTableView::initialization()
{
    CTProductListView::initialization();
    // The section creates products through its floating button, not through the picker's entry.
    txtAddNew()->hide();
    // The base class must be named: this class declares its own setDataSource() and setDelegate()
    // for the section's types, and they hide the base ones.
    CTProductListView::setDataSource(this);
    CTProductListView::setDelegate(this);
}

// --- The create button -----------------------------------------------------------------------

void ProductTableView::setActionButton(platform::ui::FloatingActionButton* button)
{
    // A button handed in after setCreateButtonVisible(false) has to be hidden now, since that call
    // had no button to hide.
    btnAction_ = button;
    if (btnAction_ && !createButtonVisible_)
        btnAction_->hide();
}

// The page the button stands over decides the rest (the section's view hears of the change).
void ProductTableView::setCreateButtonVisible(bool visible)
{
    // Stored before the signal goes out, because ProductView reads the flag again instead of using
    // the argument. The signal is sent even when the value has not changed.
    createButtonVisible_ = visible;
    if (btnAction_ && !visible)
        btnAction_->hide();
    Q_EMIT createButtonVisibleChanged(visible);
}

void ProductTableView::btnActionDidClick()
{
    // ProductView receives the button's tap and calls this, which turns it into an event for the
    // delegate.
    if (productDelegate_)
        productDelegate_->productTableViewActionButtonDidClick(this);
}

// --- Questions to the data source ------------------------------------------------------------

int ProductTableView::numberOfAlphabets()
{
    return productDataSource_ ? productDataSource_->numberOfAlphabetsAtProductTableView(this) : 0;
}

QString ProductTableView::letterOfAlphabetAtSection(int section)
{
    return productDataSource_ ? productDataSource_->letterOfAlphabetAtSection(this, section) : QString();
}

int ProductTableView::numberOfProductsAtSection(int section)
{
    return productDataSource_ ? productDataSource_->numberOfProductsAtSection(this, section) : 0;
}

QString ProductTableView::nameOfProductAtIndexPath(int section, int row)
{
    return productDataSource_ ? productDataSource_->nameOfProductAtIndexPath(this, IndexPath{section, row}) : QString();
}

// Each price is withheld from a user who may not read it, whatever the data source would give, as
// the product detail withholds it.
QString ProductTableView::buyingPriceOfProductAtIndexPath(int section, int row)
{
    // The right is asked for at each call and not stored, so this view has nothing to reset when
    // the user's role changes. The empty text is the same as for a missing data source.
    if (!productDataSource_ || !RoleUtil::isEligibleProductBuyInfoRead())
        return QString();
    return productDataSource_->buyingPriceOfProductAtIndexPath(this, IndexPath{section, row});
}

QString ProductTableView::sellingPriceOfProductAtIndexPath(int section, int row)
{
    // Selling prices have their own right, so a user may see one price of a product and not the
    // other.
    if (!productDataSource_ || !RoleUtil::isEligibleProductSellInfoRead())
        return QString();
    return productDataSource_->sellingPriceOfProductAtIndexPath(this, IndexPath{section, row});
}

QString ProductTableView::stockOfProductAtIndexPath(int section, int row)
{
    // Unlike the two prices, the stock is not tied to a user right here.
    return productDataSource_ ? productDataSource_->stockOfProductAtIndexPath(this, IndexPath{section, row})
                              : QString();
}

bool ProductTableView::shouldShowBundleStockAtIndexPath(int section, int row)
{
    // Without a data source this is false, the same answer as the source's own default.
    return productDataSource_ && productDataSource_->shouldShowBundleStockAtIndexPath(this, IndexPath{section, row});
}

bool ProductTableView::hasStockAtIndexPath(int section, int row)
{
    return productDataSource_ && productDataSource_->hasStockAtIndexPath(this, IndexPath{section, row});
}

bool ProductTableView::isArchiveAtIndexPath(int section, int row)
{
    return productDataSource_ && productDataSource_->isArchiveAtIndexPath(this, IndexPath{section, row});
}

// --- Events to the delegate ------------------------------------------------------------------

void ProductTableView::productDidSelectAtIndexPath(int section, int row)
{
    if (productDelegate_)
        productDelegate_->productTableViewDidSelectAtIndexPath(this, IndexPath{section, row});
}

void ProductTableView::productDidBeginSearching()
{
    if (productDelegate_)
        productDelegate_->productTableViewDidBeginSearching(this);
}

void ProductTableView::productDidFinishSearching()
{
    if (productDelegate_)
        productDelegate_->productTableViewDidFinishSearching(this);
}

void ProductTableView::productShouldSearchWithKeyword(const QString& keyword)
{
    // The keyword is passed on unchanged, even when empty; the search itself is the delegate's
    // work.
    if (productDelegate_)
        productDelegate_->productTableViewShouldSearchWithKeyword(this, keyword);
}

// The product list view and its rows, and the warehouse list view, against small stand-in data
// sources: the buying price withheld without the right whatever the source gives, one keyword a
// second after the last key, a quiet clearSearchText, the end line only under the last section;
// the row's stock caption, colours, archived mark and bundle room on one reused row; the
// warehouse list with a source that answers nothing and its pull to refresh.
#include "support/screen_test.h"

#include "components/base_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "support/records.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_cell.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/warehouse_table_view.h"

#include <QLineEdit>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// Plays both roles for the list. Both prices are answered whoever is signed in, so a blank price
// in a row can only come from the view, and events keeps the search callbacks in the order they
// arrived.
class Source : public QObject, public ProductTableViewDataSource, public ProductTableViewDelegate {
public:
    // Read afresh on each call, so a test can change it and reload to give the same view another
    // shape.
    int sections = 2;
    QStringList events;
    int numberOfAlphabetsAtProductTableView(ProductTableView*) override { return sections; }
    QString letterOfAlphabetAtSection(ProductTableView*, int section) override { return section ? "B" : "A"; }
    int numberOfProductsAtSection(ProductTableView*, int) override { return 2; }
    QString nameOfProductAtIndexPath(ProductTableView*, const IndexPath& path) override
    {
        return QStringLiteral("Produk %1-%2").arg(path.section).arg(path.row);
    }
    QString buyingPriceOfProductAtIndexPath(ProductTableView*, const IndexPath&) override { return "Buy: 9.000"; }
    QString sellingPriceOfProductAtIndexPath(ProductTableView*, const IndexPath&) override { return "Sell: 15.000"; }
    void productTableViewDidFinishSearching(ProductTableView*) override { events << "finish"; }
    void productTableViewShouldSearchWithKeyword(ProductTableView*, const QString& keyword) override
    {
        events << "search " + keyword;
    }
};

class ProductTableViewTest : public testsupport::ScreenTest {
protected:
    // The roles are signed in before the view exists, so that its rows are built under the rights
    // being tested. The source must be set before reloadData, which is what fills the table.
    ProductTableView* open(const QStringList& roles)
    {
        testsupport::signInAs(roles);
        view = BaseView::create<ProductTableView>();
        view->setDataSource(&source);
        view->setDelegate(&source);
        show(view.data());
        view->reloadData();
        processEvents();
        return view;
    }
    ProductCell* cellAt(int section, int row)
    {
        // Gives null when there is no cell at the path or it is of another class, so check the
        // result before using it.
        return qobject_cast<ProductCell*>(view->tableView()->cellForRowAtIndexPath(IndexPath{section, row}));
    }
    QWidget* footer(int section) const { return view->tableView()->footerViewForSection(section); }

    Source source;
    QPointer<ProductTableView> view;
};

// Each price shows only to a user who may read it, as in the product detail.
TEST_F(ProductTableViewTest, EachPriceShowsOnlyWithItsRight)
{
    struct Case {
        QStringList roles;
        bool buying;
        bool selling;
    };
    // The owner reads both prices, and the other two roles read one each, in opposite ways. Two
    // rights swapped by mistake would therefore fail, not just a missing check.
    for (const Case& c : QList<Case>{{{"owner"}, true, true}, {{"sales"}, false, true}, {{"purchasing"}, true, false}}) {
        SCOPED_TRACE(c.roles.join(",").toStdString());
        open(c.roles);
        ASSERT_NE(cellAt(0, 0), nullptr);
        EXPECT_EQ(cellAt(0, 0)->lblBuyingPrice()->text(), c.buying ? "Buy: 9.000" : "");
        EXPECT_EQ(cellAt(0, 0)->lblSellingPrice()->text(), c.selling ? "Sell: 15.000" : "");
        EXPECT_FALSE(view->txtAddNew()->isVisible()) << "the section creates through its own button";
        close();
    }
}

TEST_F(ProductTableViewTest, OneKeywordASecondAfterTheLastKeyAndAQuietClear)
{
    open({"owner"});
    view->txtSearch()->setFocus();
    QTest::keyClicks(view->txtSearch(), "kop");
    // The pause is shorter than a second, so the next key has to restart the wait. At the later
    // check 1599 ms have passed since "kop" and 999 ms since "i"; a wait counted from the earlier
    // keys would already have searched.
    advance(600);
    QTest::keyClicks(view->txtSearch(), "i");
    advance(999);
    EXPECT_TRUE(source.events.isEmpty());
    // Completes the 1000 ms after the last key. One event is expected for the whole word, with no
    // earlier "search kop" before it.
    advance(1);
    EXPECT_EQ(source.events, QStringList({"search kopi"}));

    // Emptied from code, the field tells nobody, also not when the keyword it had would be due.
    QTest::keyClicks(view->txtSearch(), "x");
    // A keyword is waiting at this point because of the "x" just typed. Clearing must drop that
    // wait as well as stay silent itself, hence the full second before the events are compared.
    view->clearSearchText();
    advance(1000);
    EXPECT_TRUE(view->txtSearch()->text().isEmpty());
    EXPECT_EQ(source.events, QStringList({"search kopi"}));
    // Cancelling reports the end of the search and nothing else: no search for an empty keyword is
    // added.
    view->btnCancelDidClick();
    EXPECT_EQ(source.events, QStringList({"search kopi", "finish"}));
}

TEST_F(ProductTableViewTest, TheEndLineStandsUnderTheLastSectionOnly)
{
    open({"owner"});
    view->setHasReachedEndOfPage(true);
    view->reloadData();
    processEvents();
    // Sections count from 0, so with two of them only index 1 may carry the end line, although the
    // flag is set for the whole list.
    EXPECT_EQ(footer(0), nullptr);
    EXPECT_NE(footer(1), nullptr);
    // The end flag is still set here, so the reload has to cope with having no last section to put
    // the line under.
    source.sections = 0;
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->tableView()->numberOfSections(), 0);
}

// One row configured again and again, so that each case also shows nothing of the one before stays.
TEST_F(ProductTableViewTest, TheRowSetsCaptionColoursMarkAndRoomOnEveryConfiguration)
{
    // Made without a table or a parent, so no one else frees it and the test deletes it at the
    // end.
    auto* cell = BaseTableViewCell::create<ProductCell>();
    struct Case {
        QString stock;
        bool hasStock, bundle, archive;
        QString caption, shownStock;
        QColor stockColour;
        bool captionShown;
    };
    // The order matters, since each case has to undo the one before. The second drops the bundle
    // room and turns the stock red, the third hides the caption for an empty stock, the fourth
    // lets the archived mark win over being out of stock, and the last must bring back the
    // caption, the grey and a bundle width of 0.
    const QList<Case> cases = {
        {"12 Pcs", true, true, false, platform::localized("Product-Stock"), "12 Pcs", UIColorExt::darkGreyColor(), true},
        {"-3 Pcs", false, false, false, platform::localized("Product-OutOfStock"), "-3 Pcs", UIColorExt::systemRedColor(),
         true},
        {"", true, false, false, platform::localized("Product-Stock"), "", UIColorExt::darkGreyColor(), false},
        {"5 Pcs", false, true, true, "", platform::localized("Product-Archive"), UIColorExt::orangeRedColor(), true},
        {"7 Pcs", true, false, false, platform::localized("Product-Stock"), "7 Pcs", UIColorExt::darkGreyColor(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock.toStdString() + (c.archive ? " archived" : ""));
        cell->configure({"Kopi", "", "Sell", c.stock, c.hasStock, c.bundle, c.archive});
        EXPECT_EQ(cell->lblStockTitle()->text(), c.caption);
        EXPECT_EQ(cell->lblStock()->text(), c.shownStock);
        EXPECT_EQ(cell->lblStock()->palette().color(QPalette::WindowText), c.stockColour);
        // The cell is never put on screen, so isVisible would be false in every case. isHidden
        // tells whether the caption itself was hidden.
        EXPECT_EQ(!cell->lblStockTitle()->isHidden(), c.captionShown);
        EXPECT_EQ(cell->widthBundleStock(), c.bundle ? NewProductCell::kBundleWidth : 0);
        EXPECT_EQ(cell->leadingBundleStock(), c.bundle ? NewProductCell::kBundleLeading : 0);
    }
    delete cell;
}

// Overrides none of the data source's methods, so the list gets only the interface's own defaults.
// The one thing it records is the number of refresh requests.
class Silent : public QObject, public WarehouseTableViewDataSource, public WarehouseTableViewDelegate {
public:
    int refreshes = 0;
    void warehouseTableViewShouldRefresh(WarehouseTableView*) override { ++refreshes; }
};

TEST_F(ProductTableViewTest, AWarehouseListWithoutAnswersIsEmptyAndItsPullRunsUntilStopped)
{
    Silent silent;
    auto* list = show(BaseView::create<WarehouseTableView>());
    list->setDataSource(&silent);
    list->setDelegate(&silent);
    list->reloadData();
    processEvents();
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    list->tableView()->triggerPullToRefresh();
    EXPECT_EQ(silent.refreshes, 1);
    // Two seconds without an answer show that the spinner has no time limit of its own; it runs
    // until the owner of the list stops it.
    advance(2000);
    EXPECT_TRUE(list->tableView()->pullToRefreshControl()->isLoading());
    // This is how the owner ends a refresh. The count checked after it stays at 1, so stopping
    // does not ask for another one.
    list->setScrollViewAnimating(false);
    EXPECT_FALSE(list->tableView()->pullToRefreshControl()->isLoading());
    EXPECT_EQ(silent.refreshes, 1);
}

}  // namespace

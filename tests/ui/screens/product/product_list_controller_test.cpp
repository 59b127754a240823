// The product list: letter sections over pages of ten, the end line, prices and stock by role,
// the debounced search with its own list (a search typed during a request, an answer that came
// too late), the no-result view, a failed page asked for again, the add button and a created
// product; and the row cell's marks, also on reuse.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_notification_view.h"
#include "components/paged_letter_list_view.h"
#include "components/lk_label.h"
#include "models/product.h"
#include "platform/error.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "screens/product/cells/new_product_cell.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_view_model.h"
#include "support/records.h"
#include "utils/uicolor_ext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using platform::ui::IndexPath;
using Products = ProductListController::Products;

namespace {

const QStringList kEveryProductRole{"owner"};
const QStringList kSalesRolesOnly{"sales", "sales_order_quote", "sales_payment"};

struct Call {
    qint64 page = 0;
    QString keyword;
    ProductViewModel::ProductsCompletion completion;
};

class FakeProducts : public ProductViewModel {
public:
    explicit FakeProducts(std::shared_ptr<QList<Call>> calls) : calls_(std::move(calls)) {}
    void getProductsOnPage(qint64 page, const QString& keyword, ProductsCompletion completion) const override
    {
        calls_->append({page, keyword, std::move(completion)});
    }

private:
    std::shared_ptr<QList<Call>> calls_;
};

std::shared_ptr<Product> product(qint64 id, const QString& name)
{
    auto p = std::make_shared<Product>();
    p->ID = id;
    p->name = name;
    p->sellingPriceStr = QStringLiteral("15.000");
    p->buyingPriceStr = QStringLiteral("9.000");
    return p;
}

Products page(int count, const QString& prefix = QStringLiteral("Item"))
{
    Products products;
    for (int i = 0; i < count; ++i)
        products << product(i + 1, QStringLiteral("%1 %2").arg(prefix).arg(i + 1));
    return products;
}

class ProductListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::MainQueue::setManual(true);
    }
    ProductListController* open(const QStringList& roles = kEveryProductRole)
    {
        testsupport::signInAs(roles, testsupport::companyWith(false, true));
        list = new ProductListController;
        list->setViewModel(std::make_unique<FakeProducts>(calls));
        show(list.data(), Container::Navigation);
        processEvents();
        return list;
    }
    void answer(int i, const std::optional<Products>& products, const ProductViewModel::Error& error = std::nullopt)
    {
        ASSERT_LT(i, calls->size());
        (*calls)[i].completion(products, error);
        processEvents();
    }
    void type(const QString& text)
    {
        list->txtSearch()->setFocus();
        QTest::keyClicks(list->txtSearch(), text);
    }
    NewProductCell* cellAt(int section, int row)
    {
        return qobject_cast<NewProductCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath{section, row}));
    }

    std::shared_ptr<QList<Call>> calls = std::make_shared<QList<Call>>();
    QPointer<ProductListController> list;
};

TEST_F(ProductListTest, GroupsPagesOfTenAndShowsTheEndLineAfterAShortPage)
{
    open();
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ((*calls)[0].page, 1);
    EXPECT_TRUE((*calls)[0].keyword.isEmpty());
    Products first{product(1, "Zebra"), product(2, "apple"), product(3, "Avocado"), product(4, "1 Cable"),
                   product(5, "zinc")};
    first << page(5, QStringLiteral("Beans"));
    first[1]->isBundle = true;
    first[2]->isArchive = true;
    answer(0, first);
    EXPECT_EQ(list->initials(), (QStringList{"Z", "A", "1", "B"}));
    EXPECT_FALSE(list->hasReachedEndOfPage());
    EXPECT_EQ(list->tableView()->footerViewForSection(3), nullptr);
    NewProductCell* apple = cellAt(1, 0);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->lblBuyingPrice()->text(), "Buying Price: 9.000");
    EXPECT_EQ(apple->lblSellingPrice()->text(), "Selling Price: 15.000");
    EXPECT_EQ(apple->widthBundleStock(), NewProductCell::kBundleWidth);
    EXPECT_EQ(apple->lblProductName()->accessibleName(), "product_item_name_[1, 0]");
    NewProductCell* avocado = cellAt(1, 1);
    ASSERT_NE(avocado, nullptr);
    EXPECT_EQ(avocado->lblStock()->text(), "Archived");
    EXPECT_EQ(avocado->lblStock()->palette().color(QPalette::WindowText), UIColorExt::orangeredColor());
    {
        const QImage shot = avocado->lblStock()->grab().toImage();
        int reddish = 0;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 120)
                    ++reddish;
            }
        EXPECT_GT(reddish, 0) << "the archived mark is drawn orange-red";
    }
    EXPECT_TRUE(list->addButton()->isVisible());
    screenshot(QStringLiteral("product/product_list-filled"));

    list->scrollViewLoadMore();
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ((*calls)[1].page, 2);
    answer(1, Products{product(20, "Avocado Oil")});
    EXPECT_EQ(list->groups().at(1).size(), 3);  // a later page joins the section it belongs to
    EXPECT_TRUE(list->hasReachedEndOfPage());
    EXPECT_NE(list->tableView()->footerViewForSection(3), nullptr);
    list->scrollViewLoadMore();
    EXPECT_EQ(calls->size(), 2);  // the list has ended
    screenshot(QStringLiteral("product/product_list-end"));
}

// The table does not scroll by itself and is as high as its rows; the page's scroll area scrolls
// the search row and the list together and carries pull-to-refresh and the next page.
TEST_F(ProductListTest, ThePageScrollsAsAWholeAndItsScrollAreaRefreshesAndLoadsMore)
{
    open();
    Products first;
    for (const char* name : {"Apel", "Beras", "Cabai", "Daging", "Ember", "Font", "Gula", "Hanger", "Ikan", "Jahe"})
        first << product(first.size() + 1, QString::fromLatin1(name));
    answer(0, first);
    platform::ui::TableView* table = list->tableView();
    EXPECT_FALSE(table->isScrollEnabled());
    EXPECT_EQ(table->height(), table->contentSize().height());
    for (int section = 0; section < 10; ++section)
        EXPECT_NE(cellAt(section, 0), nullptr) << "every row is laid out: section " << section;
    platform::ui::ScrollView* page = list->scrollView();
    ASSERT_GT(page->contentSize().height(), page->viewport()->height()) << "ten sections are taller than the screen";
    EXPECT_EQ(table->pullToRefreshControl(), nullptr);
    EXPECT_EQ(table->loadMoreControl(), nullptr);

    page->triggerPullToRefresh();
    processEvents();
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ((*calls)[1].page, 1);
    answer(1, first);
    EXPECT_FALSE(page->pullToRefreshControl()->isLoading());

    // Scrolling the page to its end asks for the next page; the search row scrolled away with it.
    page->setContentOffset(QPoint(0, page->contentSize().height() - page->viewport()->height()));
    processEvents();
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].page, 2);
    EXPECT_LT(list->txtSearch()->mapTo(page->viewport(), QPoint(0, 0)).y(), 0);
    answer(2, Products{});
    EXPECT_TRUE(list->hasReachedEndOfPage());
    EXPECT_FALSE(page->isLoadMoreEnabled());
    EXPECT_EQ(table->height(), table->contentSize().height()) << "the end line joined the table's height";
}

// A later page joins the rows on screen: they keep their cells, only the new rows are made, and
// the screen shows what a fresh paint of the page shows, before the new rows are scrolled to and
// after.
TEST_F(ProductListTest, ALaterPageKeepsTheRowsOnScreenAndShowsTheNewOnes)
{
    open();
    answer(0, page(10, QStringLiteral("Apel")));
    list->scrollViewLoadMore();
    ASSERT_EQ(calls->size(), 2);
    platform::ui::TableView* table = list->tableView();
    const QList<IndexPath> before = table->indexPathsForVisibleRows();
    ASSERT_EQ(before.size(), 10);
    QList<platform::ui::TableViewCell*> cells;
    for (const IndexPath& path : before)
        cells << table->cellForRowAtIndexPath(path);
    QWidget* window = list->window();
    const auto expectShownAsFreshlyPainted = [window](const char* when) {
        const QImage shown =
            window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == fresh) << when;
        return shown;
    };

    // A row for the section there and a new section after it.
    answer(1, Products{product(11, "Apel 11"), product(12, "Kopi")});
    EXPECT_EQ(list->initials(), (QStringList{"A", "K"}));
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(table->cellForRowAtIndexPath(before.at(i)), cells.at(i)) << "row " << i;
    EXPECT_NE(table->footerViewForSection(1), nullptr) << "a short page ends the list";
    const QImage atThePage = expectShownAsFreshlyPainted("at the page");

    platform::ui::ScrollView* page = list->scrollView();
    page->setContentOffset(QPoint(0, page->contentSize().height() - page->viewport()->height()));
    processEvents();
    ASSERT_NE(cellAt(0, 10), nullptr);
    ASSERT_NE(cellAt(1, 0), nullptr);
    EXPECT_EQ(cellAt(1, 0)->lblProductName()->text(), "Kopi");
    EXPECT_FALSE(expectShownAsFreshlyPainted("scrolled to the new rows") == atThePage);
}

TEST_F(ProductListTest, SalesRolesSeeOnlyTheSellingPrice)
{
    open(kSalesRolesOnly);
    Products products = page(2);
    products[0]->quantityStr = QStringLiteral("4");
    answer(0, products);
    NewProductCell* cell = cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->lblBuyingPrice()->text().isEmpty());
    EXPECT_TRUE(cell->lblStock()->text().isEmpty());
    EXPECT_FALSE(cell->lblStockTitle()->isVisible());
    EXPECT_EQ(cell->lblSellingPrice()->text(), "Selling Price: 15.000");
    EXPECT_TRUE(list->addButton()->isVisible());  // sales staff may add what they sell
    screenshot(QStringLiteral("product/product_list-sales_roles"));
}

// The selling price is shown by the same right as in the product's detail: a purchasing clerk
// sees the buying price only.
TEST_F(ProductListTest, PurchaseRolesSeeOnlyTheBuyingPrice)
{
    open(QStringList{"purchasing"});
    answer(0, page(2));
    NewProductCell* cell = cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblBuyingPrice()->text(), "Buying Price: 9.000");
    EXPECT_TRUE(cell->lblSellingPrice()->text().isEmpty());
    screenshot(QStringLiteral("product/product_list-purchase_roles"));
}

TEST_F(ProductListTest, AUserWhoMayNotCreateProductsSeesNoAddButton)
{
    open(QStringList{"sales_payment"});
    answer(0, page(1));
    EXPECT_FALSE(list->addButton()->isVisible());
}

TEST_F(ProductListTest, TheSearchWaitsASecondAndKeepsItsOwnList)
{
    open();
    answer(0, page(3));
    type(QStringLiteral("ko"));
    list->txtSearch()->clear();
    QTest::keyClick(list->txtSearch(), Qt::Key_Backspace);
    advance(ProductListController::kSearchDelayMs);
    EXPECT_EQ(calls->size(), 1);  // typed and erased within the second: nothing sent
    EXPECT_FALSE(list->isSearching());

    type(QStringLiteral("kop"));
    advance(ProductListController::kSearchDelayMs - 1);
    EXPECT_EQ(calls->size(), 1);
    advance(1);
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ((*calls)[1].keyword, "kop");
    EXPECT_EQ((*calls)[1].page, 1);
    answer(1, Products{product(9, "Kopi Bubuk")});
    EXPECT_TRUE(list->isSearching());
    EXPECT_EQ(list->initials(), QStringList{"K"});
    screenshot(QStringLiteral("product/product_list-searching"));

    list->scrollViewRefresh();  // the search's page 1, not the full list's
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].keyword, "kop");

    // The cancel button stays 0 points wide while the field holds text; its action ends the search.
    EXPECT_EQ(list->txtSearch()->text(), QStringLiteral("kop"));
    EXPECT_EQ(list->btnCancel()->width(), 0);
    list->btnCancelTouchUpInside();
    EXPECT_FALSE(list->isSearching());
    EXPECT_EQ(list->groups().size(), 1);  // the full list as it was, without a request
    EXPECT_TRUE(list->hasReachedEndOfPage());
    answer(2, Products{product(9, "Kopi Bubuk")});  // the search's late answer leaves the full list alone
    EXPECT_EQ(list->initials(), QStringList{"I"});
    EXPECT_EQ(calls->size(), 3);
}

TEST_F(ProductListTest, ASearchTypedDuringARequestIsSentWhenItEndsAndTheOldAnswerIsNotShown)
{
    open();
    type(QStringLiteral("teh"));
    advance(ProductListController::kSearchDelayMs);
    EXPECT_EQ(calls->size(), 1);  // the first page is still on its way
    answer(0, page(10));
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ((*calls)[1].keyword, "teh");
    EXPECT_TRUE(list->isSearching());
    EXPECT_TRUE(list->groups().isEmpty());  // the full list's answer is not the search's

    type(QStringLiteral("x"));
    advance(ProductListController::kSearchDelayMs);
    answer(1, Products{product(3, "Teh Hijau")});  // "teh" came too late: "tehx" is sent
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].keyword, "tehx");
    EXPECT_TRUE(list->groups().isEmpty());
    answer(2, Products{});
    EXPECT_TRUE(list->emptyView()->isVisible());
    EXPECT_FALSE(list->tableView()->isVisible());
    screenshot(QStringLiteral("product/product_list-no_result"));

    list->txtSearch()->clear();  // the clear button
    EXPECT_FALSE(list->isSearching());
    EXPECT_FALSE(list->emptyView()->isVisible());
    EXPECT_EQ(list->groups().size(), 1);
    EXPECT_FALSE(list->hasReachedEndOfPage());
}

TEST_F(ProductListTest, AFailedPageIsAskedForAgainAndAnEmptyCompanyShowsTheEmptyView)
{
    open();
    answer(0, page(10));
    list->scrollViewLoadMore();
    answer(1, std::nullopt, platform::Error{.code = 500, .message = QStringLiteral("Server down")});
    EXPECT_EQ(list->groups().at(0).size(), 10);  // the rows stay
    list->scrollViewLoadMore();
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].page, 2);  // the failed page, not the one after it
    answer(2, std::nullopt);  // no list at all: an empty page
    EXPECT_TRUE(list->hasReachedEndOfPage());
    EXPECT_FALSE(list->emptyView()->isVisible());

    list->scrollViewRefresh();
    answer(3, Products{});
    EXPECT_TRUE(list->emptyView()->isVisible());
    screenshot(QStringLiteral("product/product_list-empty"));
}

// A first page that failed or could not be read leaves no empty page without Retry; a company
// without products is told so without a word about a search nobody typed.
TEST_F(ProductListTest, AFailedOrUnreadableFirstPageShowsTheFailureWithRetry)
{
    const struct {
        const char* name;
        ProductViewModel::Error error;
        QString text;
    } cases[] = {
        {"failed", platform::Error{.code = 500, .message = QStringLiteral("Server down")}, QStringLiteral("Server down")},
        {"offline", platform::Error{.code = -1009, .message = QStringLiteral("offline")},
         QStringLiteral("Please check your connection and try again.")},
        {"unreadable", std::nullopt, QStringLiteral("Something went wrong. Please try again.")},
    };
    for (const auto& c : cases) {
        calls->clear();
        open();
        answer(0, std::nullopt, c.error);
        LKEmptyView* failure = list->listView()->errorView();
        EXPECT_TRUE(failure->isVisible()) << c.name;
        EXPECT_EQ(failure->textLabel()->text(), c.text) << c.name;
        EXPECT_FALSE(list->emptyView()->isVisible()) << c.name;
        EXPECT_FALSE(list->tableView()->isVisible()) << c.name;
        ASSERT_TRUE(failure->hasAction()) << c.name;
        screenshot(QStringLiteral("product/product_list-first_page_%1").arg(QLatin1String(c.name)));

        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        ASSERT_EQ(calls->size(), 2) << c.name;
        EXPECT_EQ((*calls)[1].page, 1);
        answer(1, page(3));
        EXPECT_FALSE(failure->isVisible()) << c.name;
        EXPECT_TRUE(list->tableView()->isVisible()) << c.name;
        EXPECT_EQ(list->groups().size(), 1);
        close();
    }
}

// A company without products and a search without a match show the same no-result view.
TEST_F(ProductListTest, AnEmptyListAndAnEmptySearchShowTheNoResultView)
{
    open();
    answer(0, Products{});
    ASSERT_TRUE(list->emptyView()->isVisible());
    EXPECT_EQ(list->emptyView()->textLabel()->text(), "No Result Found");
    EXPECT_EQ(list->emptyView()->detailTextLabel()->text(), "Try another keyword");
    EXPECT_FALSE(list->scrollView()->isScrollEnabled());
    screenshot(QStringLiteral("product/product_list-empty_company"));

    type(QStringLiteral("kopi"));
    advance(ProductListController::kSearchDelayMs);
    answer(1, Products{});
    ASSERT_TRUE(list->emptyView()->isVisible());
    EXPECT_EQ(list->emptyView()->textLabel()->text(), "No Result Found");
    EXPECT_EQ(list->emptyView()->detailTextLabel()->text(), "Try another keyword");
}

// A reload that fails keeps the rows on screen, under a line that says so and asks again.
TEST_F(ProductListTest, AFailedReloadKeepsTheRowsUnderALineThatSaysSo)
{
    open();
    answer(0, page(4));
    QWidget* notice = list->listView()->reloadFailedNotice();
    EXPECT_FALSE(notice->isVisible());
    list->scrollView()->triggerPullToRefresh();
    processEvents();
    answer(1, std::nullopt, platform::Error{.code = 500, .message = QStringLiteral("Server down")});
    EXPECT_EQ(list->groups().at(0).size(), 4);
    EXPECT_TRUE(list->tableView()->isVisible());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(list->listView()->reloadFailedLabel()->text(), "Server down");
    EXPECT_NE(cellAt(0, 0), nullptr);
    screenshot(QStringLiteral("product/product_list-reload_failed"));

    auto* retry = notice->findChild<QPushButton*>(QStringLiteral("btnReloadRetry"));
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].page, 1);
    answer(2, page(5));
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(list->groups().at(0).size(), 5);
}

TEST_F(ProductListTest, TheAddButtonOpensTheFormAndACreatedProductReloadsTheFullList)
{
    open();
    answer(0, page(2));
    type(QStringLiteral("a"));
    advance(ProductListController::kSearchDelayMs);
    answer(1, page(1));
    list->addButton()->toggle();
    processEvents();
    EXPECT_NE(qobject_cast<ProductCreateController*>(navigationController()->topViewController()), nullptr);
    navigationController()->popViewController(false);
    processEvents();

    list->createdProduct(product(77, "Gula"));
    processEvents();
    EXPECT_FALSE(list->isSearching());
    EXPECT_TRUE(list->txtSearch()->text().isEmpty());
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].page, 1);
    EXPECT_TRUE((*calls)[2].keyword.isEmpty());
    EXPECT_EQ(testsupport::lastBannerText(list->arrNotification()), "Product created");
}

// The cell's marks for every combination that matters, configured one after another on the same
// cell, so that each row also shows that nothing of the row before stays.
TEST_F(ProductListTest, TheCellShowsStockArchiveAndBundleMarksAndForgetsThemOnReuse)
{
    auto* cell = show(new NewProductCell);
    const struct {
        QString stock;
        bool hasStock, bundle, archive;
        QString stockText, titleText;
        bool titleShown;
        QColor stockColor;
        int bundleWidth;
    } cases[] = {
        {"3 pcs", true, false, true, "Archived", "", true, UIColorExt::orangeredColor(), 0},
        {"", false, true, true, "Archived", "", false, UIColorExt::orangeredColor(), NewProductCell::kBundleWidth},
        {"3 pcs", true, false, false, "3 pcs", "Stock", true, UIColorExt::darkGreyColor(), 0},
        {"0 pcs", false, true, false, "0 pcs", "Out of Stock", true, UIColorExt::systemRedColor(), NewProductCell::kBundleWidth},
        {"", true, false, false, "", "Stock", false, UIColorExt::darkGreyColor(), 0},
    };
    for (const auto& c : cases) {
        cell->configure({"Kopi", "", "Selling Price: 1", c.stock, c.hasStock, c.bundle, c.archive});
        const std::string at = (c.stock + "/" + c.stockText).toStdString();
        EXPECT_EQ(cell->lblStock()->text(), c.stockText) << at;
        EXPECT_EQ(cell->lblStockTitle()->text(), c.titleText) << at;
        EXPECT_EQ(cell->lblStockTitle()->isVisible(), c.titleShown) << at;
        EXPECT_EQ(cell->lblStock()->palette().color(QPalette::WindowText), c.stockColor) << at;
        EXPECT_EQ(cell->widthBundleStock(), c.bundleWidth) << at;
        EXPECT_EQ(cell->leadingBundleStock(), c.bundle ? NewProductCell::kBundleLeading : 0) << at;
        EXPECT_TRUE(cell->lblBuyingPrice()->text().isEmpty()) << at;
    }
}

}  // namespace

// The product picker of a document line: products of a warehouse by letter, ten a page, with the
// end footer; the debounced search with its own list and the "+ <name> (New)" entry; answers that
// land in the list that asked; a failed page asked for again; prices and stock by role; the pick
// and a product created on the spot handed to the opener.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/product.h"
#include "models/unit.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "screens/product/cells/new_product_cell.h"
#include "screens/product/product_create_controller.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_cell.h"
#include "support/records.h"
#include "support/told_failure.h"

#include <QLineEdit>
#include <QTest>

using platform::ui::IndexPath;
using Products = CTProductListViewController::Products;

namespace {

// One request as the picker made it, kept together with its completion so that a test can answer
// it later, out of order, or leave it open.
struct Call {
    int page = 0;
    qint64 type = 0;
    QString keyword;
    // Empty when the picker was opened without a warehouse; a test checks that this reaches the
    // request as nullopt and not as warehouse 0.
    std::optional<qint64> warehouseID;
    CTProductViewModel::ProductsCompletion completion;
};

// Records requests and answers none by itself. The picker therefore stays in its waiting state
// until a test runs the stored completion, which is what lets the tests look at the screen between
// asking and answering.
class FakeProducts : public CTProductViewModel {
public:
    // The list is shared because the picker takes the fake over through a unique_ptr; the fixture
    // keeps its own hold on the same list and goes on reading it.
    explicit FakeProducts(std::shared_ptr<QList<Call>> calls) : calls_(std::move(calls)) {}
    void getProductsOnPage(int page, qint64 createType, const QString& keyword, std::optional<qint64> warehouseID,
                           ProductsCompletion completion) const override
    {
        // The method is const, yet it may append here because the list is reached through a
        // pointer. The completion came by value and is moved into the record, position matching
        // the order of the requests.
        calls_->append({page, createType, keyword, warehouseID, std::move(completion)});
    }

private:
    std::shared_ptr<QList<Call>> calls_;
};

// The opener: hears of every pick.
class PickReceiver : public QObject, public CTProductListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTProductListViewControllerDelegate)
public:
    void productDidSelect(const std::shared_ptr<Product>& product) override { picked.append(product); }
    // Picks in the order they came, as the very pointers that were handed over, so a test can
    // check identity and not just equal fields.
    Products picked;
};

// A tracked product with both prices, four in stock and a unit. The quantity and its text are
// separate fields, so a test that changes one has to change the other as well.
std::shared_ptr<Product> product(qint64 id, const QString& name)
{
    auto p = std::make_shared<Product>();
    p->ID = id;
    p->name = name;
    p->buyingPriceStr = QStringLiteral("Rp.  9.000,00");
    p->sellingPriceStr = QStringLiteral("Rp.  15.000,00");
    p->isTrackInventory = true;
    p->quantity = 4;
    p->quantityStr = QStringLiteral("4");
    p->unit = std::make_shared<Unit>();
    p->unit->name = QStringLiteral("Pcs");
    return p;
}

// Builds numbered names under one letter: page(3, "Apel") gives "Apel 1" to "Apel 3" with ids 100
// to 102. Two such pages repeat the same ids, and the tests expect the rows of both to be kept, so
// don't rely on the id to tell them apart. A count of 10 makes a full page, anything less a last
// one.
Products page(int count, const QString& prefix)
{
    Products products;
    for (int i = 0; i < count; ++i)
        products << product(100 + i, QStringLiteral("%1 %2").arg(prefix).arg(i + 1));
    return products;
}

class CTProductListTest : public testsupport::ScreenTest {
protected:
    // Roles, warehouse, type, view model and delegate are all in place before the picker is shown,
    // because showing it sends the first request. When this returns, calls holds that one request,
    // still unanswered.
    CTProductListViewController* open(qint64 type = 1, std::optional<qint64> warehouseID = 7,
                                      const QStringList& roles = {QStringLiteral("owner")})
    {
        testsupport::signInAs(roles, testsupport::companyWith(false, true));
        picker = new CTProductListViewController;
        picker->initWithWarehouseID(warehouseID, type);
        picker->setViewModel(std::make_unique<FakeProducts>(calls));
        picker->setDelegate(&receiver);
        show(picker.data(), Container::Navigation);
        processEvents();
        return picker;
    }
    // Answers request i, counted from 0 in the order asked. Any open request can be chosen, which
    // is how the tests let answers arrive out of order.
    void answer(int i, const Products& products, const CTProductViewModel::Error& error = std::nullopt)
    {
        // A failed assertion leaves this helper alone, not the test that called it; it keeps a
        // wrong index from reaching past the list.
        ASSERT_LT(i, calls->size());
        (*calls)[i].completion(products, error);
        processEvents();
    }
    // Presses keys in the field itself, so the search goes through the typing delay. Tests that
    // don't care about the wait call productShouldSearchWithKeyword directly.
    void type(const QString& text)
    {
        picker->mView()->txtSearch()->setFocus();
        QTest::keyClicks(picker->mView()->txtSearch(), text);
    }
    // Gives null when there is no such row or its cell is of another class, so check the first
    // cell of a test before using it.
    NewProductCell* cellAt(int section, int row)
    {
        return qobject_cast<NewProductCell*>(
            picker->mView()->tableView()->cellForRowAtIndexPath(IndexPath{section, row}));
    }
    // The end text hangs under the last letter, so this needs a list with at least one letter;
    // with none the section would be -1.
    QWidget* footerOfLastSection()
    {
        return picker->mView()->tableView()->footerViewForSection(picker->numberOfAlphabets() - 1);
    }
    LKEmptyView* emptyView() { return picker->mView()->emptyView(); }
    // A widget counts as visible only while its ancestors are shown too, so this holds for a
    // picker on screen and is false when no empty view exists.
    bool emptyViewShown() { return emptyView() && emptyView()->isVisible(); }

    std::shared_ptr<QList<Call>> calls = std::make_shared<QList<Call>>();
    PickReceiver receiver;
    // Goes null by itself when the picker is destroyed, and is pointed at a new picker by the next
    // open().
    QPointer<CTProductListViewController> picker;
};

TEST_F(CTProductListTest, ListsProductsByLetterPageByPageAndEndsOnAShortPage)
{
    open(1, 7);
    EXPECT_EQ(picker->title(), "Select Product");
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ((*calls)[0].page, 1);
    EXPECT_EQ((*calls)[0].type, 1);
    // Qt compares a null and an empty QString as equal, so this accepts either for "no keyword".
    EXPECT_EQ((*calls)[0].keyword, QString());
    EXPECT_EQ((*calls)[0].warehouseID, std::optional<qint64>(7));

    // The names test the grouping: "banana" belongs under B despite its small letter, and "apple"
    // comes before "Avocado", which a plain comparison of character codes would turn round. The
    // nameless product adds no letter but still counts towards the page: 4 + 6 = 10, so the page
    // is full and no footer may appear.
    Products first{product(1, "banana"), product(2, "apple"), product(3, ""), product(4, "Avocado")};
    first << page(6, QStringLiteral("Cabai"));
    // Indexes here follow the answer, not the screen: after sorting, first[1] is row 0 under A and
    // first[3] is row 1.
    first[1]->isBundle = true;
    first[3]->isArchive = true;
    answer(0, first);
    EXPECT_EQ(picker->alphabets(), (QStringList{"A", "B", "C"}));
    ASSERT_EQ(picker->groups().at(0).size(), 2);
    EXPECT_EQ(picker->groups().at(0).at(0)->name, "apple");
    EXPECT_EQ(picker->groups().at(0).at(1)->name, "Avocado");
    EXPECT_EQ(footerOfLastSection(), nullptr);
    NewProductCell* apple = cellAt(0, 0);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->lblBuyingPrice()->text(), "Buying Price: Rp.  9.000,00");
    EXPECT_EQ(apple->lblSellingPrice()->text(), "Selling Price: Rp.  15.000,00");
    EXPECT_EQ(apple->lblStock()->text(), "4 Pcs");
    EXPECT_EQ(apple->widthBundleStock(), NewProductCell::kBundleWidth);
    EXPECT_EQ(cellAt(0, 1)->lblStock()->text(), "Archived");
    screenshot(QStringLiteral("ctdetail/ct_product_list-filled"));

    picker->scrollScreenShouldLoadMore(picker->mView());
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ((*calls)[1].page, 2);
    // Three rows are fewer than ten and end the list. Two of them join the two already under A,
    // making 4, and "Durian" opens a new letter.
    answer(1, Products{product(20, "Anggur"), product(21, "Durian"), product(22, "Apel")});
    EXPECT_EQ(picker->alphabets(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(picker->groups().at(0).size(), 4);  // a later page joins the letters it belongs to
    EXPECT_TRUE(picker->mView()->hasReachedEndOfPage());
    ASSERT_NE(footerOfLastSection(), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(footerOfLastSection())->text(), "You've reached the end of the list");
    picker->scrollScreenShouldLoadMore(picker->mView());
    EXPECT_EQ(calls->size(), 2);  // the list has ended
    screenshot(QStringLiteral("ctdetail/ct_product_list-end"));

    // Pull to refresh asks for page 1 again and its answer replaces the list.
    picker->scrollScreenShouldRefresh(picker->mView());
    // A refresh is sent even though the list had ended; its full page of ten then takes the end
    // mark away again.
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].page, 1);
    answer(2, page(10, QStringLiteral("Gula")));
    EXPECT_EQ(picker->alphabets(), QStringList{"G"});
    EXPECT_FALSE(picker->mView()->hasReachedEndOfPage());
}

// The rows are the product list's own: its "Product-Stock" and "Product-OutOfStock" captions and
// its "Product-Archive" mark in the salmon orange-red, not the sales line list's red "Archived".
TEST_F(CTProductListTest, RowsAreTheProductListsOwnWithItsStockCaptionsAndOrangeRedArchiveMark)
{
    open();
    // Three different initials give three sections, so a product's index in rows is also its
    // section and its cell is at row 0.
    Products rows{product(1, "Apel"), product(2, "Beras"), product(3, "Cabai")};
    rows[1]->quantity = -2;
    rows[1]->quantityStr = QStringLiteral("-2");
    rows[2]->isArchive = true;
    answer(0, rows);
    // Covers stock above zero, stock below zero and an archived product. For the archived one the
    // caption is empty and the mark takes the place of the quantity, although the product still
    // has 4 in stock.
    const struct {
        int section;
        QString caption, stock;
        QColor stockColour;
    } cases[] = {
        {0, platform::localized("Product-Stock"), "4 Pcs", UIColorExt::darkGreyColor()},
        {1, platform::localized("Product-OutOfStock"), "-2 Pcs", UIColorExt::systemRedColor()},
        {2, QString(), platform::localized("Product-Archive"), UIColorExt::orangeRedColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock.toStdString());
        // The helper already gives a NewProductCell; casting once more to ProductCell proves that
        // the row is also of the product list's class, which holds the caption label.
        auto* cell = qobject_cast<ProductCell*>(cellAt(c.section, 0));
        ASSERT_NE(cell, nullptr) << "a row of the product list";
        EXPECT_EQ(cell->lblStockTitle()->text(), c.caption);
        EXPECT_EQ(cell->lblStock()->text(), c.stock);
        EXPECT_EQ(cell->lblStock()->palette().color(QPalette::WindowText), c.stockColour);
    }
}

TEST_F(CTProductListTest, NoWarehouseAndAnEmptyCompanyShowTheEmptyView)
{
    open(0, std::nullopt);
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ((*calls)[0].type, 0);
    EXPECT_EQ((*calls)[0].warehouseID, std::nullopt);
    answer(0, {});
    ASSERT_TRUE(emptyViewShown());
    EXPECT_EQ(emptyView()->textLabel()->text(), "Nothing here yet");
    EXPECT_TRUE(picker->mView()->txtAddNew()->isVisible()) << "the add-new entry stays in reach";
    screenshot(QStringLiteral("ctdetail/ct_product_list-empty"));
}

TEST_F(CTProductListTest, SearchWaitsASecondAfterTheLastKeyAndOffersToCreateAnUnknownName)
{
    open(1);
    answer(0, page(10, QStringLiteral("Apel")));
    type(QStringLiteral("ba"));
    // With these numbers 1599 ms have passed since "ba" when the count is checked. A delay running
    // from the first key would have fired at 1000 ms, so one request still means that "n" started
    // the wait anew.
    advance(600);
    type(QStringLiteral("n"));
    advance(999);
    EXPECT_EQ(calls->size(), 1) << "typing on restarts the wait";
    advance(1);
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ((*calls)[1].keyword, "ban");
    EXPECT_EQ((*calls)[1].page, 1);
    EXPECT_TRUE(picker->isSearching());

    answer(1, {});
    EXPECT_TRUE(emptyViewShown());
    EXPECT_EQ(picker->mView()->heightTxtProductOnDemand(), CTProductListView::kEntryHeight);
    EXPECT_EQ(picker->mView()->txtProductOnDemand()->text(), "+ ban (New)");
    // The no-result view lies below the entry, which stays in reach of a tap.
    LKLabel* entry = picker->mView()->txtProductOnDemand();
    // childAt finds the topmost widget at the entry's centre. A no-result view lying over the
    // entry would be found instead and would also swallow the tap below.
    EXPECT_EQ(window()->childAt(entry->mapTo(window(), entry->rect().center())), entry);
    EXPECT_GE(emptyView()->mapTo(window(), QPoint(0, 0)).y(), entry->mapTo(window(), QPoint(0, entry->height())).y());
    screenshot(QStringLiteral("ctdetail/ct_product_list-no_result"));

    // The entry opens the product form with the name filled in and, for a purchase, buying on.
    QTest::mouseClick(picker->mView()->txtProductOnDemand(), Qt::LeftButton);
    processEvents();
    auto* form = qobject_cast<ProductCreateController*>(navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->product()->name, "ban");
    // Type 1, given to open() above, decides this side of the form; the test that opens with type
    // 0 checks the selling side.
    EXPECT_TRUE(form->product()->isBuy);
    EXPECT_FALSE(form->product()->isSell);

    // The created product goes to the opener as if it had been picked.
    auto created = product(99, "ban");
    picker->createdProduct(created);
    ASSERT_EQ(receiver.picked.size(), 1);
    // Compares pointers: the opener must receive the created object itself.
    EXPECT_EQ(receiver.picked.at(0), created);
}

TEST_F(CTProductListTest, EndingASearchShowsTheFullListAsItWasWithItsEnd)
{
    open();
    answer(0, Products{product(1, "Apel"), product(2, "Beras")});  // short: the full list has ended
    type(QStringLiteral("x"));
    advance(CTProductListView::kSearchDelayMs);
    // Ten hits leave the search list open while the full list has already ended, so the end mark
    // has to be kept per list and swapped with it.
    answer(1, page(10, QStringLiteral("Xylo")));
    EXPECT_FALSE(picker->mView()->hasReachedEndOfPage());
    EXPECT_EQ(picker->alphabets(), QStringList{"X"});

    QTest::mouseClick(picker->mView()->btnCancel(), Qt::LeftButton);
    processEvents();
    EXPECT_FALSE(picker->isSearching());
    EXPECT_TRUE(picker->mView()->txtSearch()->text().isEmpty());
    EXPECT_EQ(picker->alphabets(), (QStringList{"A", "B"}));
    EXPECT_TRUE(picker->mView()->hasReachedEndOfPage());
    EXPECT_NE(footerOfLastSection(), nullptr);
    EXPECT_EQ(picker->mView()->heightTxtProductOnDemand(), 0);
    // Cancelling empties the field, which is a change of text too. Waiting one full delay shows
    // that no request for the empty keyword follows.
    advance(CTProductListView::kSearchDelayMs);
    EXPECT_EQ(calls->size(), 2) << "a pending search trigger was dropped";
}

// An answer belongs to the list that asked for it, whichever list shows when it arrives; a failed
// page is asked for again, not skipped.
TEST_F(CTProductListTest, AnswersLandInTheirOwnListAndAFailedPageIsAskedAgain)
{
    open();
    answer(0, page(10, QStringLiteral("Apel")));
    picker->scrollScreenShouldLoadMore(picker->mView());  // page 2 of the full list, under way
    ASSERT_EQ(calls->size(), 2);
    picker->productShouldSearchWithKeyword(QStringLiteral("kopi"));
    ASSERT_EQ(calls->size(), 3);
    // Request 2, the search, is answered before request 1, so the older page arrives while the
    // search list is showing and must not mix with it.
    answer(2, Products{product(50, "Kopi")});
    answer(1, page(10, QStringLiteral("Beras")));  // the full list's page arrives during the search
    EXPECT_EQ(picker->alphabets(), QStringList{"K"});
    EXPECT_EQ(picker->groups().at(0).size(), 1);

    picker->productDidFinishSearching();
    EXPECT_EQ(picker->alphabets(), (QStringList{"A", "B"}));
    // The page that came in unseen was stored in the full list, so ten rows stand under B without
    // a new request.
    EXPECT_EQ(picker->groups().at(1).size(), 10);

    picker->scrollScreenShouldLoadMore(picker->mView());
    ASSERT_EQ(calls->size(), 4);
    // Page 2 counted as loaded although it landed during the search. The page number moves on with
    // a successful answer, so after the failure below the same 3 is asked for again.
    EXPECT_EQ((*calls)[3].page, 3);
    answer(3, {}, platform::Error{.code = 500, .message = QStringLiteral("Server down")});
    EXPECT_EQ(picker->groups().at(1).size(), 10) << "the rows stay";
    picker->scrollScreenShouldLoadMore(picker->mView());
    ASSERT_EQ(calls->size(), 5);
    EXPECT_EQ((*calls)[4].page, 3) << "the failed page, not the one after it";
}

// A failed first page leaves a view with its retry over the empty list and is told as the picker
// tells any failed page: no connection by its view alone, a time-out by the retry alert, anything
// else by a toast with the error's text.
TEST_F(CTProductListTest, AFailedFirstPageOffersToTryAgain)
{
    for (const testsupport::FirstPageFailure& c : testsupport::kFirstPageFailures) {
        SCOPED_TRACE(c.code);
        // Emptied for each failure so that request 0 is again the first page of the picker opened
        // next.
        calls->clear();
        open();
        answer(0, {}, platform::Error{.code = c.code, .message = QStringLiteral("Server down")});
        ASSERT_TRUE(emptyViewShown());
        EXPECT_FALSE(picker->mView()->hasReachedEndOfPage());
        // An empty name in the table means that no particular view is expected for this failure,
        // just that one is shown.
        if (!c.view.isEmpty())
            EXPECT_EQ(emptyView()->objectName(), c.view);
        // Returns the alert for a failure that is told by one, otherwise null. The alert is closed
        // first, so the retry below comes from the button of the empty view.
        if (auto* alert = testsupport::expectToldByKind(c, window(), picker.data(), "Server down")) {
            alert->dismissViewController(false);
            processEvents();
        } else {
            screenshot(QStringLiteral("ctdetail/ct_product_list-failed_%1").arg(c.code < 0 ? "offline" : "error"));
        }
        QTest::mouseClick(emptyView()->btnAction(), Qt::LeftButton);
        processEvents();
        ASSERT_EQ(calls->size(), 2);
        EXPECT_EQ((*calls)[1].page, 1);
        answer(1, page(3, QStringLiteral("Apel")));
        EXPECT_FALSE(emptyViewShown());
        EXPECT_EQ(picker->groups().at(0).size(), 3);
        // The picker is closed before the next round opens another in the same fixture.
        close();
    }
}

TEST_F(CTProductListTest, PricesAndStockFollowTheUsersRoles)
{
    // Expected visibility by role. A price the role may not see comes back as an empty string, so
    // the checks below compare "not empty" with the flag.
    const struct {
        QStringList roles;
        bool buying, selling, stock;
    } cases[] = {
        {{"sales"}, false, true, false},
        {{"stockist"}, false, false, true},
        {{"purchasing"}, true, false, false},
        {{"accountant"}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString());
        calls->clear();
        open(1, 7, c.roles);
        // "Jasa" falls under J and so is section 1, after "Apel". Without tracking its quantity of
        // 4 is left out and the unit alone remains, but a role without stock still gets nothing.
        auto untracked = product(2, "Jasa");
        untracked->isTrackInventory = false;
        answer(0, Products{product(1, "Apel"), untracked});
        EXPECT_EQ(!picker->buyingPriceOfProductAtIndexPath(0, 0).isEmpty(), c.buying);
        EXPECT_EQ(!picker->sellingPriceOfProductAtIndexPath(0, 0).isEmpty(), c.selling);
        EXPECT_EQ(picker->stockOfProductAtIndexPath(0, 0), c.stock ? "4 Pcs" : "");
        EXPECT_EQ(picker->stockOfProductAtIndexPath(1, 0), c.stock ? "Pcs" : "") << "an untracked product: its unit";
        close();
    }
}

TEST_F(CTProductListTest, APickedRowGoesToTheOpenerAndAddNewOpensTheFormForTheFormsSide)
{
    open(0);
    answer(0, Products{product(1, "Apel"), product(2, "Beras")});
    // Section 1 is B, the second letter, so the click lands on "Beras".
    QTest::mouseClick(cellAt(1, 0), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(receiver.picked.size(), 1);
    EXPECT_EQ(receiver.picked.at(0)->name, "Beras");
    // There are just two letters, so section 5 doesn't exist; the call must return without a pick
    // and without reading past the groups.
    picker->productDidSelectAtIndexPath(5, 0);  // outside the groups: nothing
    EXPECT_EQ(receiver.picked.size(), 1);
    EXPECT_EQ(picker->navigationController()->topViewController(), picker.data()) << "the picker never closes";

    QTest::mouseClick(picker->mView()->txtAddNew(), Qt::LeftButton);
    processEvents();
    auto* form = qobject_cast<ProductCreateController*>(navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    // No search is running, so there is no keyword to fill in as the name.
    EXPECT_TRUE(form->product()->name.isEmpty());
    EXPECT_TRUE(form->product()->isSell) << "a sales picker creates a product that is sold";
}

// A new search drops the rows of the older keyword at once, and a search that finds rows closes
// the no-result view of the one before, as the contact picker does.
TEST_F(CTProductListTest, ANewSearchDropsTheOlderResultsAndFoundRowsCloseTheNoResultView)
{
    open();
    answer(0, page(10, QStringLiteral("Apel")));
    picker->productShouldSearchWithKeyword(QStringLiteral("kopi"));
    answer(1, Products{product(50, "Kopi")});
    EXPECT_EQ(picker->alphabets(), QStringList{"K"});

    picker->productShouldSearchWithKeyword(QStringLiteral("zz"));
    // Checked before request 2 is answered: the old rows go when the search starts, not when its
    // answer comes.
    EXPECT_TRUE(picker->groups().isEmpty()) << "the rows of \"kopi\" are no answer to \"zz\"";
    answer(2, {});
    EXPECT_TRUE(emptyViewShown());

    picker->productShouldSearchWithKeyword(QStringLiteral("te"));
    answer(3, Products{product(60, "Teh")});
    EXPECT_EQ(picker->alphabets(), QStringList{"T"});
    EXPECT_FALSE(emptyViewShown());
    // The create entry belongs to a search without hits, so it folds away together with the
    // no-result view.
    EXPECT_EQ(picker->mView()->heightTxtProductOnDemand(), 0);
}

// Ending a search over a full list whose first page had failed asks for that page again.
TEST_F(CTProductListTest, EndingASearchAsksAgainForAFullListThatHadFailed)
{
    open();
    // The full list is left with no page loaded, which is the state that matters when the search
    // ends.
    answer(0, {}, platform::Error{.code = 500, .message = QStringLiteral("Server down")});
    picker->productShouldSearchWithKeyword(QStringLiteral("kopi"));
    answer(1, Products{product(50, "Kopi")});
    ASSERT_EQ(calls->size(), 2);

    picker->productDidFinishSearching();
    // A full list that had loaded is shown again without a request, as an earlier test checks;
    // here the third request is due because the first page never arrived.
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ((*calls)[2].page, 1);
    EXPECT_TRUE((*calls)[2].keyword.isEmpty());
    answer(2, Products{product(1, "Apel")});
    EXPECT_EQ(picker->alphabets(), QStringList{"A"});
}

}  // namespace

#include "ct_product_list_view_controller_test.moc"

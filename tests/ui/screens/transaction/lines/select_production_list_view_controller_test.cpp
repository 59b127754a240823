// The classic line picker of the line editors: paging that ends on a short page, the no-result
// view of an empty search, failures shown by their code, and a warehouse of its own.
#include "support/records.h"
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "lines_test_support.h"
#include "models/trans_item.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/pickers/cells/header_selected_view.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "session/realm_util.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace linestest;

namespace {

// Drives the classic line picker through the fake view model, whose recorded requests the tests
// complete by index. The answers here pass 0 as the page total, so the end of the list has to
// follow from the number of rows in a page. With one list request at a time, a text typed
// meanwhile turns up as the next record once the running request is answered. A chosen row adds to
// `picked` and leaves its warehouse in `pickedWarehouse`.
class ClassicPicker : public LinesScreenTest {
protected:

    // Without an argument the picker opens with no warehouse. Like the completion, the warehouse
    // is set before presenting, which sends the first request.
    void open(const std::shared_ptr<Warehouse>& openersWarehouse = nullptr)
    {
        picker = new SelectProductionListViewController;
        picker->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
        picker->setWarehouse(openersWarehouse);
        picker->setCompletion([this](const std::shared_ptr<TransItem>&, const std::shared_ptr<Warehouse>& w) {
            picked += 1;
            pickedWarehouse = w;
        });
        root->presentViewController(picker, false);
        advance(platform::ui::Window::kTransitionMs);
    }
    void answer(int call, const QList<std::shared_ptr<Product>>& list)
    {
        calls->products.at(call).completion(list, 0, std::nullopt);
        processEvents();
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    SelectProductionListViewController* picker = nullptr;
    int picked = 0;
    std::shared_ptr<Warehouse> pickedWarehouse;
};

// Ten rows count as a full page and leave paging open; the two rows of the next page end it, with
// 12 rows listed.
TEST_F(ClassicPicker, AFullPageKeepsPagingAndAShortOneEndsItWithoutAskingAhead)
{
    open();
    EXPECT_EQ(find<LKLabel>("titleLabel")->text(), "Product List");
    answer(0, products({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}));
    EXPECT_EQ(calls->products.size(), 1);  // no page asked for ahead
    EXPECT_FALSE(picker->pagingState().isEndOfList());
    find<platform::ui::TableView>("tableView")->triggerLoadMore();
    ASSERT_EQ(calls->products.size(), 2);
    answer(1, products({"B1", "B2"}, 20));
    EXPECT_TRUE(picker->pagingState().isEndOfList());
    EXPECT_EQ(picker->products().itemCount(), 12);
}

// Each group keeps its 40-point letter header, also when a changed search leaves it one row.
TEST_F(ClassicPicker, EveryGroupKeepsItsHeaderWhateverTheSearchLeavesIt)
{
    open();
    answer(0, products({"Apel", "Anggur", "Jeruk", "Jambu"}));
    auto* table = find<platform::ui::TableView>("tableView");
    const auto headerTitle = [table](int section) {
        QWidget* header = table->headerViewForSection(section);
        auto* shown = header ? qobject_cast<HeaderSelectedView*>(header) : nullptr;
        return shown && shown->isVisible() ? shown->titleLabel()->text() : QStringLiteral("<none>");
    };
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(headerTitle(0), "A");
    EXPECT_EQ(headerTitle(1), "J");
    EXPECT_EQ(table->headerViewForSection(0)->height(), 40);

    auto* field = find<QLineEdit>("searchTextfield");
    field->setFocus();
    QTest::keyClicks(field, "a");
    // The answers shrink the groups step by step: A has two rows here and one after the next
    // answer, while J keeps Jambu alone. A group of one row must not lose its header.
    answer(1, products({"Apel", "Anggur", "Jambu"}));
    QTest::keyClicks(field, "p");
    answer(2, products({"Apel", "Jambu"}));
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(headerTitle(0), "A");
    EXPECT_EQ(headerTitle(1), "J");
    EXPECT_EQ(table->headerViewForSection(0)->height(), 40);
    // The first row starts right below its group's header, at 40 from the top of the content.
    EXPECT_EQ(table->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)).top(), 40);
    screenshot("transaction/lines/select_production_list-one_row_groups");

    // Typed faster than the answers come: the older answer shows first, then the newer one.
    QTest::keyClicks(field, "el");
    // "e" sends request 3 and "l" waits behind it. This answer gives J two rows, and the one to
    // request 4, sent for the full text, takes J back to Jeruk alone.
    answer(3, products({"Apel", "Jeruk", "Jambu"}));
    ASSERT_EQ(calls->products.size(), 5);
    answer(4, products({"Apel", "Jeruk"}));
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    EXPECT_EQ(headerTitle(0), "A");
    EXPECT_EQ(headerTitle(1), "J");
}

TEST_F(ClassicPicker, AnEmptySearchShowsTheNoResultViewAndAFirstPageWithRowsRemovesIt)
{
    open();
    answer(0, products({"Kopi"}));
    auto* field = find<QLineEdit>("searchTextfield");
    field->setFocus();
    // The first "z" sends request 1 and the second waits, so two empty answers are needed before
    // the result for "zz" is in.
    QTest::keyClicks(field, "zz");
    answer(1, {});  // the answer for "z" is overtaken by "zz"
    ASSERT_EQ(calls->products.size(), 3);
    answer(2, {});
    // Held in a QPointer because the view may be deleted once rows are back. The pointer then
    // turns null, and the last check accepts a view that is gone as well as one that is hidden.
    QPointer<LKEmptyView> empty = find<BaseScreenView>("mainView")->emptyView();
    ASSERT_TRUE(empty && empty->isVisible());
    EXPECT_EQ(empty->textLabel()->text(), "No Results Found");
    EXPECT_TRUE(find<QLineEdit>("searchTextfield")->isVisible());  // the search stays in reach
    screenshot("transaction/lines/select_production_list-no_result");

    QTest::mouseClick(find<QPushButton>("cancelButton"), Qt::LeftButton);
    answer(3, products({"Kopi"}));
    EXPECT_FALSE(empty && empty->isVisible());
}

TEST_F(ClassicPicker, NoConnectionShowsTheNoConnectionViewWhoseTryAgainAsksAgain)
{
    open();
    // Code -1009 is the lack of a connection. It is shown in the main view's own empty view, while
    // the failure further down uses the separate `errorView`.
    calls->products[0].completion({}, 0, platform::Error{QString(), -1009, QStringLiteral("Offline"), 0, {}});
    processEvents();
    auto* empty = find<BaseScreenView>("mainView")->emptyView();
    ASSERT_TRUE(empty && empty->isVisible());
    screenshot("transaction/lines/select_production_list-no_connection");
    QTest::mouseClick(empty->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->products.size(), 2);
    // Nothing was loaded, so trying again starts at page 1.
    EXPECT_EQ(calls->products[1].page, 1);

    // Any other failure while nothing is listed: the error view with its message and Retry.
    calls->products[1].completion({}, 0, platform::Error{QString(), 422, QStringLiteral("Tidak valid"), 422, {}});
    processEvents();
    auto* errorView = find<LKEmptyView>("errorView");
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->textLabel()->text(), QStringLiteral("Tidak valid"));
    screenshot("transaction/lines/select_production_list-failed");
    QTest::mouseClick(errorView->btnAction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(calls->products.size(), 3);
}

// Beside the error view of a failed first page, the failure is told by its code: a time-out with
// the retry alert (whose Retry asks again), anything else with the failure banner.
TEST_F(ClassicPicker, AFailedFirstPageIsToldByItsCodeBesideTheErrorView)
{
    open();
    calls->products[0].completion({}, 0, platform::Error{QString(), 422, QStringLiteral("Tidak valid"), 422, {}});
    processEvents();
    EXPECT_TRUE(find<LKEmptyView>("errorView")->isVisible());
    ASSERT_EQ(picker->arrNotification().size(), 1);
    QStringList banner;
    // The message is looked for among the texts of all labels in the banner, so the check does not
    // depend on which label carries it.
    for (const QLabel* label : picker->arrNotification().last()->findChildren<QLabel*>())
        banner << label->text();
    EXPECT_TRUE(banner.contains("Tidak valid")) << banner.join('|').toStdString();
    // A 422 brings the banner alone; no alert is presented over the picker.
    EXPECT_EQ(picker->presentedViewController(), nullptr);

    QTest::mouseClick(find<LKEmptyView>("errorView")->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->products.size(), 2);
    // The same first page now fails by time-out, which brings the alert instead. The banner list
    // still holds the one entry from the 422, so a count of 1 shows that nothing was added.
    calls->products[1].completion({}, 0, platform::Error{QString(), -1001, QStringLiteral("The request timed out."), 0, {}});
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(find<LKEmptyView>("errorView")->isVisible());
    EXPECT_EQ(picker->arrNotification().size(), 1);  // no second banner
    auto* alert = qobject_cast<platform::ui::AlertController*>(picker->presentedViewController());
    ASSERT_TRUE(alert);
    // Only the start is compared, so the alert may add words of its own after the failure's
    // message.
    EXPECT_TRUE(alert->message().startsWith("The request timed out.")) << alert->message().toStdString();
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].page, 1);
}

// Typing while a request runs: its answer is shown when it comes, then page 1 of the new text is
// asked for and replaces it.
TEST_F(ClassicPicker, AnAnswerOvertakenByTypingIsShownThenPageOneOfTheNewTextIsAsked)
{
    open();
    answer(0, products({"Kopi", "Teh"}));
    auto* field = find<QLineEdit>("searchTextfield");
    field->setFocus();
    QTest::keyClicks(field, "a");
    ASSERT_EQ(calls->products.size(), 2);
    QTest::keyClicks(field, "b");
    EXPECT_EQ(calls->products.size(), 2);  // one list request at a time

    // Completing request 1 does two things in turn: it lists Apel and Bayam, then sends the
    // request for "ab" that had been waiting.
    answer(1, products({"Apel", "Bayam"}));
    EXPECT_EQ(picker->products().titles(), (QStringList{"A", "B"}));  // the answer for "a" is shown
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].keyword, "ab");
    EXPECT_EQ(calls->products[2].page, 1);
    answer(2, products({"Abon"}));
    // Page 1 of the new text replaces the rows instead of joining them: section B is gone and Abon
    // is the only item, where appending would have left three.
    EXPECT_EQ(picker->products().titles(), QStringList{"A"});
    EXPECT_EQ(picker->products().itemCount(), 1);
}

// The classic rows title their prices with ": " after the words; the stock title is the product
// keys' text, red for a tracked product without stock.
TEST_F(ClassicPicker, ProductRowsTitleTheirPricesWithAColon)
{
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
    RealmUtil::setupRealm();
    // The rows leave out prices and stock that the user may not read, so an owner is signed in to
    // have every title filled.
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
    open();
    // Kopi and Teh start with different letters and land in sections 0 and 1, one row each, which
    // is why the table below goes by section.
    answer(0, {product(1, "Kopi", 5), product(2, "Teh", -1)});
    auto* table = find<platform::ui::TableView>("tableView");
    const struct {
        int section;
        const char* stock;
    } rows[] = {{0, "Stock"}, {1, "Out of Stock"}};
    for (const auto& r : rows) {
        auto* cell = qobject_cast<ProductListItemTableCell*>(
            table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, r.section)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->buyingTitleLabel()->text(), "Buying Price: ");
        EXPECT_EQ(cell->sellingTitleLabel()->text(), "Selling Price: ");
        EXPECT_EQ(cell->stockTitleLabel()->text(), r.stock);
    }
    screenshot("transaction/lines/select_production_list-rows");
    platform::SecureStore::standard().setSecret(QString());
}

TEST_F(ClassicPicker, ChoosingAWarehouseLeavesTheOpenersRecordAndIsHandedBack)
{
    LinesHooks::shared().warehousePicker = [](auto*, qint64, const QString& noneText, LinesHooks::WarehouseAnswer answer) {
        EXPECT_EQ(noneText, "Unassigned");
        // The hook answers within the click, with a warehouse other than the opener's.
        answer(warehouse(2, "Toko Bandung"));
    };
    auto openers = warehouse(1, "Gudang Utama");
    open(openers);
    answer(0, products({"Kopi"}));
    QTest::mouseClick(find<QWidget>("warehouseView"), Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->products.size(), 2);
    EXPECT_EQ(calls->products[1].warehouseID, 2);
    // The opener and the picker hold the same shared record, so the choice must replace the
    // picker's pointer and not write the new name into the record.
    EXPECT_EQ(openers->name, "Gudang Utama");
    answer(1, products({"Kopi"}));
    picker->didSelectRowAtIndexPath(find<platform::ui::TableView>("tableView"), platform::ui::IndexPath::forRow(0, 0));
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(picked, 1);
    // The warehouse handed back is the one chosen in the picker, not the one it was opened with.
    EXPECT_EQ(pickedWarehouse->name, "Toko Bandung");
}

}  // namespace

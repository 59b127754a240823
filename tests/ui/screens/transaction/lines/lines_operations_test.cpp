// The named operations of the line screens that the pickers, sheets and rows answer by: the row
// kinds of each picker, the warehouse picker's and the product create screen's answers, the
// classic picker's actions, the deposit's account answer, the payment amount sheet's drag, the
// discount lists' answers, and the line rows' areas that put the cursor into their fields.
#include "support/records.h"
#include "support/screen_test.h"

#include "lines_test_support.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/trans_item.h"
#include "platform/secure_store.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/transaction/lines/cells/edit_expenses_account_cell.h"
#include "screens/transaction/lines/cells/edit_product_table_view_cell.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "session/realm_util.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace linestest;
using platform::ui::IndexPath;

namespace {

class LinesOperations : public LinesScreenTest {
protected:
    void SetUp() override
    {
        LinesScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.lines.operations"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
    }
    void TearDown() override
    {
        LinesScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    template <class Picker>
    Picker* openPicker(bool expenses)
    {
        auto* picker = new Picker;
        picker->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
        picker->setIsExpenses(expenses);
        picker->setCompletion([this](const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& w) {
            picked += 1;
            pickedItem = item;
            pickedWarehouse = w;
        });
        root->presentViewController(picker, false);
        advance(platform::ui::Window::kTransitionMs);
        return picker;
    }
    platform::ui::TableViewCell* firstRow()
    {
        auto* table = find<platform::ui::TableView>("tableView");
        return table->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    int picked = 0;
    std::shared_ptr<TransItem> pickedItem;
    std::shared_ptr<Warehouse> pickedWarehouse;
};

// The entry form's picker lists its products in ProductListSwiftTableViewCell rows and its
// accounts in ExpensesListItemTableCell rows; the classic picker in ProductListTableViewCell and
// ExpensesListItemTableViewCell rows.
TEST_F(LinesOperations, EachPickerListsItsOwnRowKinds)
{
    openPicker<SelectProductListController>(false);
    calls->products[0].completion(products({"Kopi"}), 1, std::nullopt);
    processEvents();
    EXPECT_TRUE(qobject_cast<ProductListSwiftTableViewCell*>(firstRow()));
    close();

    show(root = new platform::ui::ViewController);
    openPicker<SelectProductListController>(true);
    calls->accounts[0].completion({account(1, "Listrik", "Utilities")}, 1, std::nullopt);
    processEvents();
    auto* accountRow = firstRow();
    EXPECT_TRUE(qobject_cast<ExpensesListItemTableCell*>(accountRow));
    EXPECT_FALSE(qobject_cast<ExpensesListItemTableViewCell*>(accountRow));
    close();

    show(root = new platform::ui::ViewController);
    openPicker<SelectProductionListViewController>(false);
    calls->products[1].completion(products({"Kopi"}), 0, std::nullopt);
    processEvents();
    auto* classicRow = qobject_cast<ProductListTableViewCell*>(firstRow());
    ASSERT_TRUE(classicRow);
    EXPECT_EQ(classicRow->buyingTitleLabel()->text(), "Buying Price: ");
    close();

    show(root = new platform::ui::ViewController);
    openPicker<SelectProductionListViewController>(true);
    calls->accounts[1].completion({account(1, "Listrik", "Utilities")}, 0, std::nullopt);
    processEvents();
    EXPECT_TRUE(qobject_cast<ExpensesListItemTableViewCell*>(firstRow()));
}

// The warehouse picker's none row leaves no warehouse and searches again from page 1; a product
// created from the picker goes back as a line at once.
TEST_F(LinesOperations, ThePickersAnswerTheWarehousePickerAndTheProductCreateScreen)
{
    auto* picker = openPicker<SelectProductListController>(false);
    calls->products[0].completion(products({"Kopi"}), 1, std::nullopt);
    processEvents();
    picker->tableSelectViewControllerDidSelectResource(warehouse(2, "Toko Bandung"));
    ASSERT_EQ(calls->products.size(), 2);
    EXPECT_EQ(calls->products[1].warehouseID, 2);
    EXPECT_EQ(find<LKLabel>("warehouseValueLabel")->text(), "Toko Bandung");
    calls->products[1].completion(products({"Kopi"}), 1, std::nullopt);
    picker->tableSelectViewControllerDidSelectNoneResource();
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].warehouseID, 0);
    EXPECT_EQ(calls->products[2].page, 1);
    EXPECT_EQ(find<LKLabel>("warehouseValueLabel")->text(), "Unassigned");

    picker->onSuccessfullyUpdatedProduct(product(7, "Gula Aren", 5, true, 3));
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(picked, 1);
    EXPECT_EQ(pickedItem->itemID, 7);
    EXPECT_TRUE(calls->taxes.isEmpty());
    EXPECT_EQ(pickedWarehouse, nullptr);
}

// The classic picker's own actions: typing shows the cancel button and searches, cancel empties
// the search and asks for page 1 again, close hands nothing back.
TEST_F(LinesOperations, TheClassicPickersActionsSearchCancelAndClose)
{
    auto* picker = openPicker<SelectProductionListViewController>(false);
    calls->products[0].completion(products({"Kopi"}), 0, std::nullopt);
    processEvents();
    find<QLineEdit>("searchTextfield")->setText("ko");
    picker->edidtingChangeValue();
    ASSERT_EQ(calls->products.size(), 2);
    EXPECT_EQ(calls->products[1].keyword, "ko");
    EXPECT_EQ(find<QPushButton>("cancelButton")->maximumWidth(), 80);
    calls->products[1].completion(products({"Kopi"}), 0, std::nullopt);
    picker->cancelTextfieldAction();
    ASSERT_EQ(calls->products.size(), 3);
    EXPECT_EQ(calls->products[2].keyword, "");
    EXPECT_EQ(find<QPushButton>("cancelButton")->maximumWidth(), 0);
    picker->closeScreenAction();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(picked, 0);
}

// The deposit takes the account picker's choice and shows its long name; the payment amount
// sheet's pan action closes it at 100 points.
TEST_F(LinesOperations, TheDepositTakesThePickersAccountAndThePaymentSheetClosesByItsPan)
{
    auto* deposit = new DepositController;
    deposit->setItem(TransMoreAmountObject(ValueDataType::value));
    deposit->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    root->presentViewController(deposit, false);
    advance(deposit->sheetStyle().openMs + 50);
    deposit->tableSelectViewControllerDidSelectResource(account(4, "Bank BCA", "Cash & Bank"));
    EXPECT_EQ(find<LKLabel>("lblAccountValue")->text(), "(6-4) Bank BCA");
    EXPECT_EQ(deposit->item().account->ID, 4);
    deposit->tableSelectViewControllerDidSelectResource(nullptr);
    EXPECT_EQ(deposit->item().account->ID, 4);
    deposit->closePopupAction();
    advance(1000);

    auto* payment = new PaymentAmountViewController;
    payment->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    root->presentViewController(payment, false);
    advance(payment->sheetStyle().openMs + 50);
    payment->setPanEnabled(true);
    payment->panGestureView(99, false);
    EXPECT_EQ(root->presentedViewController(), payment);
    payment->panGestureView(100, false);
    advance(1000);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The discount sheet's two lists show no icons and no check marks.
TEST_F(LinesOperations, TheDiscountListsShowNoIconsOrCheckMarks)
{
    auto* discount = new DiscountController;
    discount->setItem(TransMoreAmountObject(ValueDataType::percent));
    discount->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    root->presentViewController(discount, false);
    advance(discount->sheetStyle().openMs + 50);
    for (LKPopoverView* list : {discount->popoverCalculation(), discount->popoverDiscountUsing()}) {
        EXPECT_EQ(discount->numberOfItemsAtPopOverView(list), 2);
        for (qint64 row = 0; row < 2; ++row) {
            EXPECT_TRUE(discount->popoverViewIconOfItemAtIndex(list, row).isNull());
            EXPECT_FALSE(discount->popoverViewShouldSelectItemAtIndex(list, row));
        }
    }
}

// A tap on the amount caption of an expense line, and on the price or discount caption of a
// product line, puts the cursor into that field; while converting from an order the price and
// discount stay locked.
TEST_F(LinesOperations, TheLineRowsAreasPutTheCursorIntoTheirFields)
{
    auto expense = testsupport::accountLine(50000);
    expense->itemName = "Listrik";
    auto* expenses = new EditExpensesItemViewController;
    expenses->setProducts({expense});
    expenses->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    root->presentViewController(expenses, false);
    advance(platform::ui::Window::kTransitionMs);
    QTest::mouseClick(find<QWidget>("amountTitleLabel"), Qt::LeftButton);
    EXPECT_TRUE(find<QLineEdit>("amountTextfield")->hasFocus());
    expenses->closeScreenAction();
    advance(platform::ui::Window::kTransitionMs);

    for (const bool converting : {false, true}) {
        SCOPED_TRACE(converting ? "converting" : "editing");
        auto* editor = new SelectEditProductViewController;
        editor->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
        editor->setProducts({testsupport::productLine(1, 15000)});
        editor->setIsHiddenSelectProduct(converting);
        editor->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
        root->presentViewController(editor, false);
        advance(platform::ui::Window::kTransitionMs);
        QTest::mouseClick(find<QWidget>("unitPriceTitleLabel"), Qt::LeftButton);
        EXPECT_EQ(find<QLineEdit>("unitPriceTextfield")->hasFocus(), !converting);
        QTest::mouseClick(find<QWidget>("discountTitleLabel"), Qt::LeftButton);
        EXPECT_EQ(find<QLineEdit>("discountTextfield")->hasFocus(), !converting);
        editor->closeScreenAction();
        advance(platform::ui::Window::kTransitionMs);
    }
}

}  // namespace

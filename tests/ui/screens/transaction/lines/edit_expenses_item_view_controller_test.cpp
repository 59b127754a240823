// The expense-line editor: amounts and taxes typed into copies of the lines, the checks of Save,
// removal, and Close leaving the opener's lines as they were.
#include "support/records.h"
#include "support/screen_test.h"
#include "lines_test_support.h"

#include "components/lk_label.h"

#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/transaction/lines/cells/edit_expenses_account_cell.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/lines_hooks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace linestest;
using platform::ui::IndexPath;

namespace {

// The line always has a tax object. A taxID of 0 means no tax, and such a line can be saved as it
// is; any other number without a name gives a line whose tax is known only by its number.
std::shared_ptr<TransItem> accountLine(qint64 id, const QString& name, double amount, qint64 taxID = 0)
{
    auto item = testsupport::accountLine(amount);
    item->itemID = id;
    item->itemName = name;
    item->tax = std::make_shared<TransTax>();
    item->tax->ID = taxID;
    return item;
}

class ExpenseEditor : public LinesScreenTest {
protected:
    // The picker opener is static and would outlive the test that set it, so it is cleared here
    // for the next one.
    void TearDown() override
    {
        EditExpensesItemViewController::setPickerOpener({});
        LinesScreenTest::TearDown();
    }

    // Lines and completion are set before the editor is presented. The wait covers one window
    // transition, after which the rows can be looked up.
    EditExpensesItemViewController* open(const QList<std::shared_ptr<TransItem>>& lines)
    {
        editor = new EditExpensesItemViewController;
        editor->setProducts(lines);
        editor->setCompletion([this](const QList<std::shared_ptr<TransItem>>& items) {
            saved += 1;
            savedItems = items;
        });
        editor->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
        root->presentViewController(editor, false);
        advance(platform::ui::Window::kTransitionMs);
        return editor;
    }
    EditExpensesAccountCell* row(int index)
    {
        auto* table = find<platform::ui::TableView>("tableview");
        return qobject_cast<EditExpensesAccountCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    // Searches within one row, because every row holds fields of the same names.
    template <class T = QWidget>
    T* inRow(int index, const QString& name)
    {
        return testsupport::findIn<T>(row(index), name);
    }
    // The first advance runs work that is already due, the second covers the transition of an
    // editor that closes. A refused save goes through the same waits, so `saved` can be checked
    // straight afterwards.
    void save()
    {
        QTest::mouseClick(find<QPushButton>("addButton"), Qt::LeftButton);
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
    }
    EditExpensesItemViewController* editor = nullptr;
    // Counts the completions, so a save that was refused shows as an unchanged number.
    int saved = 0;
    QList<std::shared_ptr<TransItem>> savedItems;
};

TEST_F(ExpenseEditor, SavingAnEmptyListHandsBackAnEmptyList)
{
    open({});
    save();
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(savedItems.isEmpty());
}

TEST_F(ExpenseEditor, ATaxKnownOnlyByItsNumberStopsSaveUntilOneIsChosenAndTheAmountMustBePositive)
{
    // Answers at once through the delegate, with the named tax that has the same number, 3, as the
    // first line's nameless one.
    LinesHooks::shared().taxPicker = [](auto*, const std::shared_ptr<TransTax>&, SelectTaxViewControllerDelegate* delegate) {
        delegate->selectTax(testsupport::tax(3, "PPN", 11));
    };
    // Both amounts are 0, but only the first line lacks a proper tax, so the two checks can be met
    // one after the other.
    open({accountLine(1, "Listrik", 0, 3), accountLine(2, "Air", 0)});
    EXPECT_EQ(inRow<LKLabel>(0, "taxValueLabel")->text(), "Select tax");
    save();
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(editor->arrNotification().size(), 1);  // only the first line's message

    QTest::mouseClick(inRow<QPushButton>(0, "selectTaxButton"), Qt::LeftButton);
    EXPECT_EQ(inRow<LKLabel>(0, "taxValueLabel")->text(), "PPN 11%");
    auto* amount = inRow<QLineEdit>(0, "amountTextfield");
    amount->setFocus();
    amount->end(false);
    // The last three keys, x, - and the point, are refused, which leaves 1234,5; the point in the
    // result comes from the grouping.
    QTest::keyClicks(amount, "1234,5x-.");
    EXPECT_EQ(amount->text(), "Rp. 1.234,5");
    screenshot("transaction/lines/edit_expenses_item-content");
    save();
    EXPECT_EQ(saved, 0);  // the second line has no amount
    auto* second = inRow<QLineEdit>(1, "amountTextfield");
    second->setFocus();
    second->end(false);
    // Of seven decimals the field keeps six.
    QTest::keyClicks(second, "1,1234567");
    EXPECT_EQ(second->text(), "Rp. 1,123456");
    save();
    ASSERT_EQ(saved, 1);
    EXPECT_DOUBLE_EQ(savedItems[0]->amount, 1234.5);
    EXPECT_DOUBLE_EQ(savedItems[1]->amount, 1.123456);
    EXPECT_EQ(savedItems[0]->tax->name, "PPN");
}

TEST_F(ExpenseEditor, CloseLeavesTheOpenersLinesAsTheyWere)
{
    auto listrik = accountLine(1, "Listrik", 50000);
    open({listrik});
    auto* amount = inRow<QLineEdit>(0, "amountTextfield");
    amount->setFocus();
    amount->end(false);
    // The key changes only the editor's copy of the line; `listrik` is the opener's own object and
    // must still hold 50000 after Close.
    QTest::keyClicks(amount, "9");
    QTest::mouseClick(find<QPushButton>("closeButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(saved, 0);
    EXPECT_DOUBLE_EQ(listrik->amount, 50000);
}

TEST_F(ExpenseEditor, TheSameAccountTwiceGivesTwoLinesAndRemovalAsksFirst)
{
    // Takes the place of the account picker and returns an account with the same ID as the line
    // already there, with no warehouse and an amount of 0.
    EditExpensesItemViewController::setPickerOpener([](EditExpensesItemViewController* e) {
        e->selectedProductAndWarehouse(accountLine(1, "Listrik", 0), nullptr);
    });
    open({accountLine(1, "Listrik", 10000)});
    QTest::mouseClick(find<QWidget>("selectAccountTitleLabel"), Qt::LeftButton);
    advance(0);
    // Lines are not merged by account: the second choice adds a line of its own.
    ASSERT_EQ(editor->products().size(), 2);
    QTest::mouseClick(inRow<QPushButton>(0, "deleteItemButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = expectRemovePrompt(editor, "Remove selected expenses?", "Latest expenses input will not be saved.");
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Remove"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    advance(0);
    ASSERT_EQ(editor->products().size(), 1);
    // The amount tells the two lines apart: the one with 10000 stood in row 0 and was removed, the
    // added one with 0 is left.
    EXPECT_DOUBLE_EQ(editor->products().first()->amount, 0);
}

// A description that grows takes its row with it: the row below moves down and no card is cut.
TEST_F(ExpenseEditor, ALongerDescriptionGrowsItsRow)
{
    open({accountLine(1, "Listrik", 50000), accountLine(2, "Air", 20000)});
    // The helper gets a way to look rows up, not the cells themselves, so it can ask for a row
    // again after the layout has changed.
    expectDescriptionGrowsItsRow([this](int index) { return row(index); },
                                 inRow<QPlainTextEdit>(0, "descriptionTextview"));
    screenshot("transaction/lines/edit_expenses_item-long_description");
    // Three line breaks, so four lines of text, have reached the editor's own line without a save.
    EXPECT_EQ(editor->products().first()->desc.count(QLatin1Char('\n')), 3);
}

}  // namespace

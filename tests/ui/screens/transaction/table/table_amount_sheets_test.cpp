// The withholding, discount and deposit sheets of the table forms: what they show when they open,
// their amount typing rules, what Add, remove, close and a drag tell the opener, the account
// pickers and the keyboard.
#include "support/screen_test.h"
#include "support/console_lines.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/select_type.h"
#include "models/trans_more_amount.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QTest>

#include <functional>

namespace {

// The tests tell accounts apart by id: they check it after a pick, and expect a picker to open
// with the id of the record's account. Name and number matter only for what the account row shows.
std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& number)
{
    auto record = std::make_shared<Account>();
    record->ID = id;
    record->name = name;
    record->number = number;
    return record;
}

// A type of 0 means an amount in rupiah and 1 a percentage, as the "Rp" and "%" labels checked
// below show. Without `to` the record has a null account, the state in which the withholding sheet
// refuses Add.
std::shared_ptr<TransMoreAmount> record(qint64 type, double amount, std::shared_ptr<Account> to = {})
{
    auto value = std::make_shared<TransMoreAmount>();
    value->discountType = type;
    value->amount = amount;
    value->account = std::move(to);
    return value;
}

// Hears every sheet's answers.
class Opener : public QObject,
               public WithholdingViewControllerDelegate,
               public DiscountViewControllerDelegate,
               public DepositViewControllerDelegate {
public:
    // Names pile up in the order the answers come, across every sheet a test opens, so a test
    // either clears the list between sheets or expects the whole sequence.
    QStringList heard;
    // Holds the last record an update handed over; the remove answers leave it as it was.
    std::shared_ptr<TransMoreAmount> value;

    void updatedWithholding(const std::shared_ptr<TransMoreAmount>& v) override { answer("updatedWithholding", v); }
    void removeWithholding() override { heard << "removeWithholding"; }
    void updated(const std::shared_ptr<TransMoreAmount>& v) override { answer("updated", v); }
    void removeDiscount() override { heard << "removeDiscount"; }
    void updatedDeposit(const std::shared_ptr<TransMoreAmount>& v) override { answer("updatedDeposit", v); }
    void removeDeposit() override { heard << "removeDeposit"; }

private:
    // Keeps the shared pointer itself and not a copy of the record, so a test can compare it with
    // the pointer it passed in and prove that the sheet edited that very record.
    void answer(const QString& name, const std::shared_ptr<TransMoreAmount>& v)
    {
        heard << name;
        value = v;
    }
};

// Each test opens sheets over `root` through the helpers, drives them by keys, clicks or direct
// calls, and then reads three places: the widgets, the record it passed in, and what `opener`
// heard. Only one sheet can be up at a time, so a test that opens several waits for the one before
// to go.
class TableAmountSheets : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The keyboard manager is shared by the whole process: start from its resting state, whatever
        // a screen of an earlier case left switched on.
        platform::ui::KeyboardManager::shared().setEnable(false);
        root = new platform::ui::ViewController;
        show(root);
    }

    // Each sheet as its openers open it: through its route, over the full screen.
    template <class Sheet>
    Sheet* opened(Sheet* sheet)
    {
        // These are EXPECTs because gtest's ASSERT macros work only in functions that return void.
        // A sheet of the wrong type arrives here as null from the caller's qobject_cast and is
        // reported at this line.
        EXPECT_NE(sheet, nullptr);
        // Lets the opening animation run out, so that positions and clicks in the test meet a
        // sheet at rest.
        advance(1000);
        EXPECT_EQ(root->presentedViewController(), sheet);
        return sheet;
    }
    WithholdingViewController* withholding(std::shared_ptr<TransMoreAmount> value, bool hiddenRecycle = false)
    {
        Router::gotoWithholdingSheet(root, std::move(value), hiddenRecycle, &opener);
        return opened(qobject_cast<WithholdingViewController*>(root->presentedViewController()));
    }
    DiscountViewController* discount(std::shared_ptr<TransMoreAmount> value)
    {
        Router::gotoDiscountSheet(root, std::move(value), &opener);
        return opened(qobject_cast<DiscountViewController*>(root->presentedViewController()));
    }
    DepositViewController* deposit(std::shared_ptr<TransMoreAmount> value)
    {
        Router::gotoDepositSheet(root, std::move(value), &opener);
        return opened(qobject_cast<DepositViewController*>(root->presentedViewController()));
    }

    platform::ui::TextField* field(const QString& name) { return find<platform::ui::TextField>(name); }
    // Sends the text key by key, so the sheet's typing rules run on every intermediate value and
    // not just on the final one. The cursor goes to the end first, without selecting, so the keys
    // append to what the field holds.
    void type(const QString& name, const QString& text)
    {
        auto* edit = field(name);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, text);
    }
    // The clearing is done by the program and not by keys; only the typing after it goes through
    // key presses. In the deposit field this wipes the "Rp. " prefix too, which the sheet has to
    // put back.
    void retype(const QString& name, const QString& text)
    {
        field(name)->clear();
        type(name, text);
    }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // True only once the dismissal has finished, so callers advance the clock before asking.
    bool gone() { return root->presentedViewController() == nullptr; }
    // The resource picker the sheet presented in its own stack.
    TableSelectViewController* presentedPicker(platform::ui::ViewController* sheet)
    {
        // The picker comes wrapped in a navigation controller of its own, presented by the sheet
        // and not by `root`. The result is null if nothing, or something else, was presented.
        advance(1000);
        auto* stack = qobject_cast<platform::ui::NavigationController*>(sheet->presentedViewController());
        return stack ? qobject_cast<TableSelectViewController*>(stack->topViewController()) : nullptr;
    }

    platform::ui::ViewController* root = nullptr;
    Opener opener;
};

TEST_F(TableAmountSheets, TheWithholdingAmountIsRegroupedAndStoredAsItIsTyped)
{
    // The test keeps `value` while the sheet edits it, which is how it can see each keystroke
    // stored without pressing Add.
    auto value = record(0, 1500.5, account(7, "PPh 23", "2-20500"));
    auto* sheet = withholding(value);
    EXPECT_EQ(field("withholdingAmountTextfield")->text(), "1.500,5");
    EXPECT_EQ(sheet->accountValueLabel()->text(), "PPh 23");
    EXPECT_EQ(sheet->withholdingUsingValueLabel()->text(), "Rp");
    screenshot("transaction/table/withholding_sheet-amount");

    struct Case {
        QString typed;
        QString shown;
        double amount;
    };
    // Dots group the thousands and the comma marks the decimals. Each text is typed from an empty
    // field, so "1234567" is regrouped several times on its way to "1.234.567", and a refused key
    // leaves what was there: "1,2," stays "1,2".
    const Case rupiah[] = {
        {"1234567", "1.234.567", 1234567},
        {"1,1234567", "1,123456", 1.123456},  // a seventh decimal is dropped
        {",", "0,", 0},
        {"1,2,", "1,2", 1.2},  // a second comma is dropped
    };
    for (const Case& c : rupiah) {
        retype("withholdingAmountTextfield", c.typed);
        EXPECT_EQ(field("withholdingAmountTextfield")->text(), c.shown) << c.typed.toStdString();
        EXPECT_DOUBLE_EQ(value->amount, c.amount) << c.typed.toStdString();
    }
    // Emptying the field shows 0.
    QTest::keyClick(field("withholdingAmountTextfield"), Qt::Key_Backspace);
    QTest::keyClick(field("withholdingAmountTextfield"), Qt::Key_Backspace);
    QTest::keyClick(field("withholdingAmountTextfield"), Qt::Key_Backspace);
    // The last case left "1,2" in the field, so the three deletions pass through "1," and "1"
    // before the field would be empty.
    EXPECT_EQ(field("withholdingAmountTextfield")->text(), "0");
    EXPECT_DOUBLE_EQ(value->amount, 0);

    // Pasted text with anything but digits and the comma changes nothing.
    retype("withholdingAmountTextfield", "7");
    // The second text is refused although the field itself shows dots: they are put in by the
    // grouping and are not accepted as input.
    for (const QString& pasted : {QStringLiteral("12a"), QStringLiteral("12.5")}) {
        field("withholdingAmountTextfield")->insertReplacement(pasted);
        EXPECT_EQ(field("withholdingAmountTextfield")->text(), "7");
    }

    // Index 1 is percent. The popover's answer is called directly, without opening the popover.
    // From here the limit is 100, so typing "150" passes through 15 and ends at 100.
    sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 1);
    retype("withholdingAmountTextfield", "150");
    EXPECT_EQ(field("withholdingAmountTextfield")->text(), "100");
    EXPECT_DOUBLE_EQ(value->amount, 100);
}

TEST_F(TableAmountSheets, SwitchingTheWithholdingToPercentCapsTheAmountAtAHundred)
{
    struct Case {
        QString typed;
        QString shown;
        double amount;
    };
    // 250000 is a valid rupiah amount but over the limit once the unit is percent, so it becomes
    // 100; 12 is within it and stays.
    const Case cases[] = {{"250000", "100", 100}, {"12", "12", 12}};
    for (const Case& c : cases) {
        auto value = record(0, 0, account(7, "PPh 23", "2-20500"));
        auto* sheet = withholding(value);
        // A stored amount of 0 opens as an empty field here, while the deposit sheet shows "Rp. 0"
        // for it.
        EXPECT_EQ(field("withholdingAmountTextfield")->text(), "");
        type("withholdingAmountTextfield", c.typed);
        sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 1);
        EXPECT_EQ(field("withholdingAmountTextfield")->text(), c.shown);
        EXPECT_DOUBLE_EQ(value->amount, c.amount);
        EXPECT_EQ(value->discountType, 1);
        EXPECT_EQ(sheet->withholdingUsingValueLabel()->text(), "%");
        // Going back to rupiah does not bring the old amount back: after the cut from 250000 the
        // field still shows 100.
        sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 0);
        EXPECT_EQ(value->discountType, 0);
        EXPECT_EQ(field("withholdingAmountTextfield")->text(), c.shown);
        sheet->closeAppAction();
        advance(1000);
        // The next round presents a sheet on the same `root`, so the test stops here if this one
        // is still up.
        ASSERT_TRUE(gone());
    }
    // Closing gives no answer, even though the unit and amount were already written into each
    // record.
    EXPECT_TRUE(opener.heard.isEmpty());
}

TEST_F(TableAmountSheets, AWithholdingIsAddedOnlyWithAnAccountAndAnsweredAfterTheSheetHasGone)
{
    auto value = record(0, 0);
    auto* sheet = withholding(value);
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    EXPECT_TRUE(sheet->deleteButton()->isVisible());
    screenshot("transaction/table/withholding_sheet-no-account");
    // Called directly because a disabled button ignores mouse clicks. This shows that the action
    // itself also refuses to go on without an account.
    sheet->clickAddAction();
    advance(1000);
    EXPECT_FALSE(gone());
    EXPECT_TRUE(opener.heard.isEmpty());

    QTest::mouseClick(find<QWidget>("accountRow"), Qt::LeftButton);
    TableSelectViewController* picker = presentedPicker(sheet);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->type(), SelectTypeAccountAll);
    // With no account in the record the picker starts with id 0, meaning nothing is selected.
    EXPECT_EQ(picker->selectedID, 0);
    // Stands in for a tap on a row: the picker's delegate gets the chosen item first, and the
    // picker is closed after that.
    picker->delegate.didSelectResource(picker, *PickerItem::of(SelectTypeAccountAll, account(9, "PPh 21", "2-20400")));
    picker->closeVC();
    advance(1000);
    EXPECT_EQ(sheet->accountValueLabel()->text(), "PPh 21");
    ASSERT_TRUE(sheet->addButton()->isEnabled());

    click("addButton");
    EXPECT_TRUE(opener.heard.isEmpty());  // not before the sheet has gone
    advance(1000);
    EXPECT_TRUE(gone());
    ASSERT_EQ(opener.heard, QStringList{"updatedWithholding"});
    EXPECT_EQ(opener.value, value);  // the record handed over, edited in place
    EXPECT_EQ(value->account->ID, 9);
    EXPECT_EQ(value->discountType, 0);
    EXPECT_DOUBLE_EQ(value->amount, 0);

    // Cleared so that the next check sees the removal alone.
    opener.heard.clear();
    withholding(record(1, 2, account(9, "PPh 21", "2-20400")));
    click("deleteButton");
    advance(1000);
    EXPECT_EQ(opener.heard, QStringList{"removeWithholding"});

    // The last argument, `hiddenRecycle`, hides the delete button; by default it shows, even for a
    // record without an account.
    auto* hidden = withholding(record(0, 0), true);
    EXPECT_FALSE(hidden->deleteButton()->isVisible());
}

TEST_F(TableAmountSheets, EachSheetClosesAtItsOwnDragDistanceWithoutAnAnswer)
{
    struct Case {
        // The three sheets have different types, so each opener returns the base class, which has
        // the drag and offset calls used here.
        std::function<TableAmountSheetController*()> open;
        double distance;
    };
    const Case cases[] = {
        {[this] { return withholding(record(0, 5, account(1, "A", "1"))); }, 170},
        {[this] { return discount(record(0, 5)); }, 170},
        {[this] { return deposit(record(0, 5)); }, 120},
    };
    for (const Case& c : cases) {
        TableAmountSheetController* sheet = c.open();
        EXPECT_DOUBLE_EQ(sheet->bottomOffset(), -10);
        // The second argument says whether the finger has lifted. At a limit of 170 this drags by
        // 169, and the offset becomes -169 - 10 = -179, the resting -10 included.
        sheet->gestureMove(c.distance - 1, false);
        EXPECT_DOUBLE_EQ(sheet->bottomOffset(), -(c.distance - 1) - 10);
        sheet->gestureMove(c.distance - 1, true);
        advance(399);
        EXPECT_NE(sheet->bottomOffset(), -10);  // springs back over 0.4 s
        advance(100);
        EXPECT_DOUBLE_EQ(sheet->bottomOffset(), -10);
        EXPECT_FALSE(gone());
        // The limit itself is enough, and the sheet closes while the finger is still down, with no
        // call that ends the drag.
        sheet->gestureMove(c.distance, false);
        advance(1000);
        EXPECT_TRUE(gone()) << c.distance;
    }
    EXPECT_TRUE(opener.heard.isEmpty());
}

TEST_F(TableAmountSheets, TheWithholdingSheetRisesAboveTheKeyboardAndHoldsTheDragMeanwhile)
{
    auto* sheet = withholding(record(0, 0));
    auto& center = platform::NotificationCenter::defaultCenter();
    using platform::ui::KeyboardManager;
    // The keyboard is imitated by posting its notification with a frame 300 high. The sheet should
    // rise by that height less the 10 points it rests below the edge, so to 290.
    center.post(KeyboardManager::kKeyboardWillShowNotification, nullptr,
                {{KeyboardManager::kKeyboardFrameEndUserInfoKey, QRect(0, 500, 375, 300)}});
    advance(600);
    EXPECT_DOUBLE_EQ(sheet->bottomOffset(), 290);
    EXPECT_FALSE(sheet->isPanEnabled());
    center.post(KeyboardManager::kKeyboardWillHideNotification);
    advance(600);
    EXPECT_DOUBLE_EQ(sheet->bottomOffset(), -10);
    EXPECT_TRUE(sheet->isPanEnabled());
    // The shared manager stays off throughout, so the rise is the sheet's own answer to the
    // notification. The discount sheet, by contrast, switches the manager on.
    EXPECT_FALSE(KeyboardManager::shared().isEnabled());
}

TEST_F(TableAmountSheets, TheDiscountSheetEditsTheDocumentsRecordAndStoresTheAmountOnAdd)
{
    // This sheet treats its record in two ways: the unit and the tax choice are written as soon as
    // they are picked, the amount only when Add is pressed.
    auto value = record(1, 10);
    value->isTaxAfterDiscount = true;
    auto* sheet = discount(value);
    EXPECT_EQ(field("discountAmountTextfield")->text(), "10");
    EXPECT_EQ(sheet->discountUsingValueLabel()->text(), "%");
    // The flag and the label name the same thing from opposite sides: tax after discount means
    // that the discount is taken before tax.
    EXPECT_EQ(sheet->calculationValueLabel()->text(), "Before tax");
    EXPECT_TRUE(platform::ui::KeyboardManager::shared().isEnabled());
    EXPECT_EQ(platform::ui::KeyboardManager::shared().keyboardDistanceFromTextField(), 40);
    EXPECT_FALSE(platform::ui::KeyboardManager::shared().enableAutoToolbar());
    screenshot("transaction/table/discount_sheet-percent");

    retype("discountAmountTextfield", "250");
    EXPECT_EQ(field("discountAmountTextfield")->text(), "100");
    EXPECT_DOUBLE_EQ(value->amount, 10);  // typing stores nothing

    // After tax: the taxes are computed on the amounts before the discount.
    sheet->popoverViewDidSelectAtIndex(sheet->popoverCalculation(), 1);
    EXPECT_FALSE(value->isTaxAfterDiscount);
    EXPECT_EQ(sheet->calculationValueLabel()->text(), "After tax");
    // Back to rupiah, so that the limit of 100 no longer applies and 1234567,5 can be typed in
    // full.
    sheet->popoverViewDidSelectAtIndex(sheet->popoverDiscountUsing(), 0);
    retype("discountAmountTextfield", "1234567,5");
    EXPECT_EQ(field("discountAmountTextfield")->text(), "1.234.567,5");
    sheet->closeAppAction();
    advance(1000);
    EXPECT_TRUE(gone());
    EXPECT_TRUE(opener.heard.isEmpty());
    // The manager is shared by the process, so the sheet has to switch it off again when it goes.
    EXPECT_FALSE(platform::ui::KeyboardManager::shared().isEnabled());
    // The choices stay in the record; the amount was never stored.
    EXPECT_EQ(value->discountType, 0);
    EXPECT_FALSE(value->isTaxAfterDiscount);
    EXPECT_DOUBLE_EQ(value->amount, 10);

    sheet = discount(value);
    EXPECT_EQ(sheet->calculationValueLabel()->text(), "After tax");
    // 150 is accepted because the record was left in rupiah; the switch to percent on the next
    // line cuts it to 100, and Add then stores 100.
    retype("discountAmountTextfield", "150");
    sheet->popoverViewDidSelectAtIndex(sheet->popoverDiscountUsing(), 1);
    EXPECT_EQ(field("discountAmountTextfield")->text(), "100");
    click("addButton");
    advance(1000);
    ASSERT_EQ(opener.heard, QStringList{"updated"});
    EXPECT_EQ(opener.value, value);
    EXPECT_DOUBLE_EQ(value->amount, 100);
    EXPECT_EQ(value->discountType, 1);

    opener.heard.clear();
    discount(value);
    field("discountAmountTextfield")->selectAll();
    QTest::keyClick(field("discountAmountTextfield"), Qt::Key_Backspace);
    EXPECT_EQ(field("discountAmountTextfield")->text(), "0");
    // Add accepts an amount of 0, which replaces the stored 100.
    click("addButton");
    advance(1000);
    EXPECT_DOUBLE_EQ(value->amount, 0);
    discount(value);
    click("deleteButton");
    advance(1000);
    EXPECT_EQ(opener.heard, (QStringList{"updated", "removeDiscount"}));
}

TEST_F(TableAmountSheets, TheDiscountSheetWritesADebugLineWhenReleased)
{
    auto* sheet = new DiscountViewController;
    // The sheet is never presented; loading its view is enough to build it before it is deleted.
    sheet->loadViewIfNeeded();
    // `lcApp` gives a const category, while the helper takes a pointer to one it may change.
    auto* appCategory = const_cast<QLoggingCategory*>(&platform::lcApp());
    EXPECT_EQ(testsupport::consoleLinesWhile(QtDebugMsg, [sheet] { delete sheet; }, appCategory),
              QStringList{"DiscountViewController released"});
}

TEST_F(TableAmountSheets, TheDepositSheetTypesBehindItsPrefixAndBooksToACashOrBankAccount)
{
    auto value = record(0, 0, account(3, "Kas", "1-10001"));
    auto* sheet = deposit(value);
    EXPECT_EQ(field("depositAmountTextfield")->text(), "Rp. 0");
    // The account the sheet opens with shows by name alone; one picked in the sheet shows its
    // number too, as "Bank 1-10002" below.
    EXPECT_EQ(sheet->accountValueLabel()->text(), "Kas");
    screenshot("transaction/table/deposit_sheet-new");

    retype("depositAmountTextfield", "1000");
    EXPECT_EQ(field("depositAmountTextfield")->text(), "Rp. 1.000");
    // A pasted text with a dot is refused here as well, even when it equals the amount shown.
    field("depositAmountTextfield")->insertReplacement("1.000");
    EXPECT_EQ(field("depositAmountTextfield")->text(), "Rp. 1.000");
    // 26 characters at most, the prefix included; a deletion always passes.
    field("depositAmountTextfield")->setText("Rp. 1.111.111.111.111.111");
    type("depositAmountTextfield", "1");
    // The text set above has 25 characters: 4 of prefix and 21 of grouped digits. A 17th digit
    // makes it 26 without adding a dot, and an 18th would make 27, so it is refused.
    EXPECT_EQ(field("depositAmountTextfield")->text().size(), 26);
    type("depositAmountTextfield", "1");
    EXPECT_EQ(field("depositAmountTextfield")->text().size(), 26);
    QTest::keyClick(field("depositAmountTextfield"), Qt::Key_Backspace);
    EXPECT_EQ(field("depositAmountTextfield")->text().size(), 25);
    // Breaking the prefix leaves no number.
    field("depositAmountTextfield")->setText("Rp. 5");
    // Position 4 is just behind the space of "Rp. ", so the deletion hits the prefix and not the
    // 5.
    field("depositAmountTextfield")->setCursorPosition(4);
    QTest::keyClick(field("depositAmountTextfield"), Qt::Key_Backspace);
    EXPECT_EQ(field("depositAmountTextfield")->text(), "Rp. 0");
    EXPECT_DOUBLE_EQ(value->amount, 0);

    QTest::mouseClick(find<QWidget>("accountRow"), Qt::LeftButton);
    TableSelectViewController* picker = presentedPicker(sheet);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->type(), SelectTypeAccountCashBank);
    EXPECT_EQ(picker->selectedID, 3);
    picker->delegate.didSelectResource(picker, *PickerItem::of(SelectTypeAccountCashBank, account(4, "Bank", "1-10002")));
    picker->closeVC();
    advance(1000);
    EXPECT_EQ(sheet->accountValueLabel()->text(), "Bank 1-10002");
    // The picked account is in the record at once, before Add is pressed.
    EXPECT_EQ(value->account->ID, 4);

    retype("depositAmountTextfield", "1234,5");
    EXPECT_EQ(field("depositAmountTextfield")->text(), "Rp. 1.234,5");
    screenshot("transaction/table/deposit_sheet-typed");
    click("addButton");
    advance(1000);
    ASSERT_EQ(opener.heard, QStringList{"updatedDeposit"});
    EXPECT_DOUBLE_EQ(value->amount, 1234.5);

    deposit(value);
    // Reopening shows that the stored number comes back with the same prefix, grouping and decimal
    // comma.
    EXPECT_EQ(field("depositAmountTextfield")->text(), "Rp. 1.234,5");
    click("deleteButton");
    advance(1000);
    EXPECT_EQ(opener.heard, (QStringList{"updatedDeposit", "removeDeposit"}));
}

}  // namespace

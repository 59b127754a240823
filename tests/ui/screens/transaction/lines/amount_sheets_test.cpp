// The discount, deposit and payment amount sheets: what they show when they open, the typing
// rules of their amount fields, what add, delete, close and a drag report, and the drag distances.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "lines_test_support.h"

#include "models/account.h"
#include "platform/main_queue.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/window.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace linestest;

namespace {

// What a discount or deposit sheet last passed to its completion, and how often it did so. `item`
// is empty after a removal.
struct Report {
    int count = 0;
    std::optional<TransMoreAmountObject> item;
    bool isRemoved = false;
};

// Sheets are presented over `root`, the base fixture's controller. The discount and deposit
// helpers send their results to `report`, while the payment amount sheet has a completion of
// another shape, which a test sets itself.
class AmountSheets : public LinesScreenTest {
protected:

    // Waits for the sheet's own opening time plus 50 ms, so a test finds it at rest. Returning the
    // concrete type lets callers use what only that sheet offers.
    template <class Sheet>
    Sheet* present(Sheet* sheet)
    {
        sheet->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
        root->presentViewController(sheet, false);
        advance(sheet->sheetStyle().openMs + 50);
        return sheet;
    }

    // A discount or deposit sheet of `item` whose reports go to `report`.
    template <class Sheet>
    Sheet* moreAmount(const TransMoreAmountObject& item)
    {
        // Item and completion are set before the sheet is presented, so it opens with its content
        // and can report from the start.
        auto* sheet = new Sheet;
        sheet->setItem(item);
        sheet->setCompletion([this](const std::optional<TransMoreAmountObject>& value, bool removed) {
            report.count += 1;
            report.item = value;
            report.isRemoved = removed;
        });
        return present(sheet);
    }
    DiscountController* discount(const TransMoreAmountObject& item) { return moreAmount<DiscountController>(item); }
    DepositController* deposit(const TransMoreAmountObject& item) { return moreAmount<DepositController>(item); }

    // Moves the cursor to the end without selecting, so the keys add to the text already there.
    // They arrive one at a time, and the field's rules run after each. A test that wants a fresh
    // text has to clear the field first.
    void type(const QString& name, const QString& text)
    {
        auto* field = find<QLineEdit>(name);
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, text);
    }
    QString fieldText(const QString& name) { return find<QLineEdit>(name)->text(); }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Long enough for a sheet to finish closing, or to return to its resting place, before the
    // checks.
    void settle() { advance(1000); }

    Report report;
};

TEST_F(AmountSheets, TheAmountFieldsTakeOnlyDigitsAndCommaUpToTheirLength)
{
    // One proposed edit: `length` characters from `location` on are replaced by `replacement`. A
    // maxLength of -1 means no limit.
    struct Case {
        QString current;
        int location;
        int length;
        QString replacement;
        int maxLength;
        bool accepted;
    };
    const QString long25(25, QLatin1Char('1'));
    // The limit applies to the text after the edit. With 25 characters and a limit of 26, adding
    // one gives 26 and passes, adding two gives 27 and fails, and replacing one by two gives 26
    // and passes. A location past the end, 3 in "12", is refused, and an empty replacement, a
    // deletion, is accepted.
    const Case cases[] = {
        {"12", 2, 0, "3", 26, true},         {"12", 2, 0, "a", 26, false},      {"12", 2, 0, "-", 26, false},
        {"12", 2, 0, ".", 26, false},        {"12", 2, 0, " ", 26, false},      {"12", 2, 0, "1,5", 26, true},
        {"12", 2, 0, "1x", 26, false},       {"12", 1, 1, "", 26, true},        {"12", 3, 0, "1", 26, false},
        {long25, 25, 0, "1", 26, true},      {long25, 25, 0, "11", 26, false},  {long25, 0, 1, "11", 26, true},
        {long25 + "1", 26, 0, "1", -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmountInput::acceptsChange(c.current, c.location, c.length, c.replacement, c.maxLength), c.accepted)
            << c.current.toStdString() << " + " << c.replacement.toStdString();
}

TEST_F(AmountSheets, ANewDiscountOpensEmptyInPercentBeforeTaxAndAddReportsWhatWasTyped)
{
    discount(TransMoreAmountObject(ValueDataType::percent));
    EXPECT_EQ(fieldText("txtAmount"), "");
    EXPECT_EQ(find<LKLabel>("lblDiscountUsingValue")->text(), "%");
    EXPECT_EQ(find<LKLabel>("lblCalculateValue")->text(), "Before tax");
    screenshot("transaction/lines/discount_sheet-new");

    // A percentage stops at 100: the third key would make 150, and the field shows 100 instead.
    type("txtAmount", "150");
    EXPECT_EQ(fieldText("txtAmount"), "100");
    find<QLineEdit>("txtAmount")->clear();
    type("txtAmount", "99,5");
    EXPECT_EQ(fieldText("txtAmount"), "99,5");
    click("btnAdd");
    settle();
    ASSERT_EQ(report.count, 1);
    EXPECT_FALSE(report.isRemoved);
    // The comma is the decimal separator, so "99,5" is reported as 99.5.
    EXPECT_DOUBLE_EQ(report.item->amount, 99.5);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(AmountSheets, ADiscountInRupiahKeepsSixDecimalsAndReportsThemAll)
{
    TransMoreAmountObject item(ValueDataType::value);
    item.amount = 12.5;
    item.isTaxAfterDiscount = false;
    auto* sheet = discount(item);
    EXPECT_EQ(fieldText("txtAmount"), "12,5");
    EXPECT_EQ(find<LKLabel>("lblDiscountUsingValue")->text(), "Rp");
    // The flag and the label look at it from opposite sides: tax after the discount means that the
    // discount comes before tax. False therefore shows "After tax", and true shows "Before tax".
    EXPECT_EQ(find<LKLabel>("lblCalculateValue")->text(), "After tax");

    find<QLineEdit>("txtAmount")->clear();
    type("txtAmount", "1234567");
    EXPECT_EQ(fieldText("txtAmount"), "1.234.567");
    type("txtAmount", ",");
    // A comma at the end has to survive the formatting, or no decimals could be typed after it.
    EXPECT_EQ(fieldText("txtAmount"), "1.234.567,");
    type("txtAmount", "1234567");
    // Seven decimals are typed and the seventh is dropped.
    EXPECT_EQ(fieldText("txtAmount"), "1.234.567,123456");
    screenshot("transaction/lines/discount_sheet-rupiah");

    // Switching to % caps the text at 100; back to Rp leaves it.
    sheet->popoverViewDidSelectAtIndex(sheet->popoverDiscountUsing(), 1);
    EXPECT_EQ(fieldText("txtAmount"), "100");
    sheet->popoverViewDidSelectAtIndex(sheet->popoverDiscountUsing(), 0);
    EXPECT_EQ(fieldText("txtAmount"), "100");
    // The cap at 100 overwrote the typed amount, so the full one is put back before Add reads the
    // field.
    find<QLineEdit>("txtAmount")->setText("1.234.567,123456");
    // Index 0 of this popover is the choice before tax, which turns the item's flag from false to
    // true.
    sheet->popoverViewDidSelectAtIndex(sheet->popoverCalculation(), 0);
    click("btnAdd");
    settle();
    ASSERT_EQ(report.count, 1);
    EXPECT_DOUBLE_EQ(report.item->amount, 1234567.123456);  // read with the precision typed
    EXPECT_EQ(report.item->type, ValueDataType::value);
    EXPECT_TRUE(report.item->isTaxAfterDiscount);
}

TEST_F(AmountSheets, DiscountDeleteAlwaysReportsARemovalAndAnEmptyAddReportsZero)
{
    discount(TransMoreAmountObject(ValueDataType::percent));
    click("btnDelete");
    settle();
    ASSERT_EQ(report.count, 1);
    EXPECT_TRUE(report.isRemoved);
    // Delete reports a removal even though nothing was entered, and it passes no item along.
    EXPECT_FALSE(report.item.has_value());

    // Starts the count again, so that the second sheet's report is judged alone.
    report = {};
    discount(TransMoreAmountObject(ValueDataType::percent));
    click("btnAdd");
    settle();
    ASSERT_EQ(report.count, 1);
    EXPECT_FALSE(report.isRemoved);
    // An empty field does not stop Add; it counts as 0.
    EXPECT_DOUBLE_EQ(report.item->amount, 0);
}

TEST_F(AmountSheets, EachSheetClosesAtItsOwnDragDistanceAndReportsNothing)
{
    // The openers return the common base class, so that one loop can drag all three kinds.
    // `distance` is the shortest drag that closes the sheet.
    struct Case {
        std::function<AmountSheetController*()> open;
        double distance;
    };
    const Case cases[] = {
        {[this] { return discount(TransMoreAmountObject(ValueDataType::percent)); }, 170},
        {[this] { return deposit(TransMoreAmountObject(ValueDataType::percent)); }, 120},
        {[this] {
             auto* sheet = new PaymentAmountViewController;
             return present(sheet);
         },
         100},
    };
    for (const Case& c : cases) {
        AmountSheetController* sheet = c.open();
        // The payment amount sheet has dragging switched off by the time it is open, so it is
        // switched on for the loop.
        sheet->setPanEnabled(true);
        sheet->gestureMove(c.distance - 1, false);
        // The sheet follows the finger with 10 points on top: for the discount sheet a drag of 169
        // gives -169 - 10 = -179.
        EXPECT_DOUBLE_EQ(sheet->bottomOffset(), -(c.distance - 1) - 10);
        // The second argument says that the finger has lifted. One point short of the distance,
        // the sheet goes back to its resting offset and stays presented.
        sheet->gestureMove(c.distance - 1, true);
        settle();
        EXPECT_DOUBLE_EQ(sheet->bottomOffset(), sheet->sheetStyle().restOffset);
        EXPECT_EQ(root->presentedViewController(), sheet);
        // The limit is inclusive: the discount sheet stays at 169 and closes at 170.
        sheet->gestureMove(c.distance, false);  // before the finger lifts
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr) << c.distance;
    }
    EXPECT_EQ(report.count, 0);
}

TEST_F(AmountSheets, ANewDepositShowsRpZeroAndTheDefaultAccountAndAddReportsTheChosenAccount)
{
    auto cash = std::make_shared<Account>();
    cash->ID = 3;
    cash->name = "Kas";
    cash->number = "1-10001";
    TransMoreAmountObject item(ValueDataType::percent);
    item.account = cash;
    qint64 preselected = -1;
    // Stands in for the account picker: it notes which account was marked as selected and answers
    // at once with another one. `preselected` starts at -1, so a picker that was never opened
    // cannot pass for account 3.
    LinesHooks::shared().accountPicker = [&preselected](auto*, qint64 selectedID, LinesHooks::AccountAnswer answer) {
        preselected = selectedID;
        auto bank = std::make_shared<Account>();
        bank->ID = 4;
        bank->name = "Bank BCA";
        bank->number = "1-10002";
        answer(bank);
    };
    deposit(item);
    // An amount of zero is written out here, whereas the discount sheet leaves its field empty.
    EXPECT_EQ(fieldText("txtAmount"), "Rp. 0");
    EXPECT_EQ(find<LKLabel>("lblAccountValue")->text(), cash->longName());
    screenshot("transaction/lines/deposit_sheet-new");

    type("txtAmount", "5");
    // The first digit takes the place of the zero instead of following it.
    EXPECT_EQ(fieldText("txtAmount"), "Rp. 5");
    type("txtAmount", "1234,");
    // The keys continue the 5 already there: 5 and 1234 make 51234, grouped as 51.234.
    EXPECT_EQ(fieldText("txtAmount"), "Rp. 51.234,");
    type("txtAmount", "5");
    qobject_cast<platform::ui::TextField*>(find<QLineEdit>("txtAmount"))->insertReplacement(",9");  // pasted
    EXPECT_EQ(fieldText("txtAmount"), "Rp. 51.234,5");  // a second comma and what follows are dropped
    QTest::mouseClick(find<QWidget>("vAccount"), Qt::LeftButton);
    advance(0);
    EXPECT_EQ(preselected, 3);
    EXPECT_EQ(find<LKLabel>("lblAccountValue")->text(), "(1-10002) Bank BCA");
    // Choosing an account must leave the typed amount alone.
    EXPECT_EQ(fieldText("txtAmount"), "Rp. 51.234,5");
    screenshot("transaction/lines/deposit_sheet-typed");
    click("btnAdd");
    settle();
    ASSERT_EQ(report.count, 1);
    EXPECT_DOUBLE_EQ(report.item->amount, 51234.5);
    EXPECT_EQ(report.item->account->ID, 4);
}

TEST_F(AmountSheets, ADepositOfAnAmountShowsItAndClosingReportsNothing)
{
    TransMoreAmountObject item(ValueDataType::percent);
    item.amount = 2500.75;
    auto* sheet = deposit(item);
    EXPECT_EQ(fieldText("txtAmount"), "Rp. 2.500,75");
    // Without an account on the item the label stays empty.
    EXPECT_EQ(find<LKLabel>("lblAccountValue")->text(), "");
    sheet->closePopupAction();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(report.count, 0);
}

TEST_F(AmountSheets, ThePaymentAmountTakesTheFocusAfterHalfASecondAndReportsOnAdd)
{
    double reported = -1;
    int reports = 0;
    auto* sheet = new PaymentAmountViewController;
    sheet->setPaymentAmount(1500000);
    sheet->setCompletion([&](double amount) {
        reported = amount;
        reports += 1;
    });
    present(sheet);
    EXPECT_EQ(fieldText("paymentAmountTextfield"), "Rp. 1.500.000");
    EXPECT_FALSE(sheet->isPanEnabled());  // focused after 0.5 s: the sheet cannot be dragged
    // 300 is well past the 100 at which this sheet closes, so only the disabled dragging keeps it
    // open.
    sheet->gestureMove(300, false);
    EXPECT_EQ(root->presentedViewController(), sheet);
    screenshot("transaction/lines/payment_amount_sheet-open");

    auto* field = find<QLineEdit>("paymentAmountTextfield");
    field->setText("Rp. 1.500.000");
    // Position 2 lies right after "Rp", so Delete removes the point of the prefix and leaves the
    // digits alone. The text then no longer reads as an amount and falls back to zero.
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_Delete);  // a prefix character: no number any more
    EXPECT_EQ(fieldText("paymentAmountTextfield"), "Rp. 0");
    EXPECT_DOUBLE_EQ(sheet->paymentAmount(), 0);
    type("paymentAmountTextfield", "5");
    type("paymentAmountTextfield", "1234,75");
    EXPECT_EQ(fieldText("paymentAmountTextfield"), "Rp. 51.234,75");
    // The amount follows the typing and is up to date before Add is tapped.
    EXPECT_DOUBLE_EQ(sheet->paymentAmount(), 51234.75);
    click("addButton");
    settle();
    EXPECT_EQ(reports, 1);
    EXPECT_DOUBLE_EQ(reported, 51234.75);
}

// While a sheet shows, the keyboard manager keeps 40 points above the keyboard without its toolbar,
// and a touch outside the amount field ends its editing, except in the payment amount sheet; once
// the sheet has gone the manager is off.
TEST_F(AmountSheets, TheKeyboardManagerIsOnWhileASheetShows)
{
    using platform::ui::KeyboardManager;
    // `title` names a label outside the amount field, where the test clicks; `endsOnTouchOutside`
    // tells whether that click must take the focus from the field.
    struct Case {
        const char* name;
        std::function<AmountSheetController*()> open;
        QString field;
        QString title;
        bool endsOnTouchOutside;
    };
    const Case cases[] = {
        {"discount", [this] { return discount(TransMoreAmountObject(ValueDataType::percent)); }, "txtAmount",
         "lblDiscountTitle", true},
        {"deposit", [this] { return deposit(TransMoreAmountObject(ValueDataType::value)); }, "txtAmount",
         "lblDepositTitle", true},
        {"payment amount", [this] { return present(new PaymentAmountViewController); }, "paymentAmountTextfield",
         "paymentAmountTitle", false},
    };
    // One manager serves the whole process, so each round closes its sheet and checks that the
    // manager is off before the next sheet opens.
    KeyboardManager& keyboard = KeyboardManager::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmountSheetController* sheet = c.open();
        EXPECT_TRUE(keyboard.isEnabled());
        EXPECT_FALSE(keyboard.enableAutoToolbar());
        EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 40);
        EXPECT_EQ(keyboard.shouldResignOnTouchOutside(), c.endsOnTouchOutside);

        auto* field = find<QLineEdit>(c.field);
        field->setFocus();
        processEvents();
        // Without the focus to begin with, the check after the click would pass for the discount
        // and deposit sheets without proving anything.
        ASSERT_TRUE(field->hasFocus());
        QTest::mouseClick(find<QWidget>(c.title), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(field->hasFocus(), !c.endsOnTouchOutside);

        sheet->closeView(300);
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_FALSE(keyboard.isEnabled());
    }
}

}  // namespace

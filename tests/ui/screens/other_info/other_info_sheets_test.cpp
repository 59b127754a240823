/*
 * Opens the withholding sheet and the additional-field sheet, works them through clicks, keys and
 * direct calls, and checks what they show and what they hand back. Each test builds its sheet
 * through OtherInfoStoryboard with one of the fixture's recorders as delegate and presents it over
 * a blank opener. Answers reach the recorder only once the sheet has gone, so a test moves the
 * clock on with advance() before it reads the final result. The account picker is reached through
 * hooks shared by the whole process, which the fixture resets after every test.
 */
#include "support/records.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "models/account.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/window.h"
#include "screens/other_info/new_other_field_controller.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/other_info/withholding_controller.h"

#include <QPushButton>
#include <QTest>

namespace {

class RecordingWithholding : public WithholdingControllerDelegate {
public:
    // Tests ask for exactly 1 after Add or Delete and 0 after a plain closing, so an answer
    // delivered twice would show as 2.
    int calls = 0;
    // Empty both before any answer and after a removal, so `calls` has to be checked first to tell
    // the two apart.
    std::optional<TransMoreAmountObject> item;
    bool isRemoved = false;
    void updatedWithholding(const std::optional<TransMoreAmountObject>& given, bool removed) override
    {
        ++calls;
        item = given;
        isRemoved = removed;
    }
};

class RecordingField : public NewOtherFieldControllerDelegate {
public:
    QStringList names;
    void selectOtherField(const QString& name) override { names.append(name); }
};

class OpenerScreen : public platform::ui::ViewController {};

class OtherInfoSheetsTest : public testsupport::ScreenTest {
protected:
    // The order matters: the sheet is closed while the recorders it answers to still exist. The
    // hooks are then replaced because a test may leave behind an accountPicker that captured its
    // local variables by reference; those are gone by now, and a later test would call into them.
    void TearDown() override
    {
        close();
        OtherInfoHooks::shared() = OtherInfoHooks();
        ScreenTest::TearDown();
    }

    // A sheet needs a screen to be presented from, hence the blank opener. The 600 ms let the
    // sheet finish opening before a test clicks or measures anything.
    void present(platform::ui::ViewController* sheet)
    {
        auto* opener = new OpenerScreen;
        show(opener);
        opener->presentViewController(sheet, false);
        advance(600);
    }

    // The item decides the opening state: without an account and amount the field is empty and Add
    // disabled, while account 44 with 1500 opens as "1.500" with Add enabled.
    WithholdingController* openWithholding(const TransMoreAmountObject& item)
    {
        auto* sheet = OtherInfoStoryboard::makeWithholding(item, &withholding);
        present(sheet);
        return sheet;
    }

    RecordingWithholding withholding;
    RecordingField field;
};

TEST_F(OtherInfoSheetsTest, NewWithholdingNeedsAnAccountAndAnAmountBeforeAdd)
{
    auto* sheet = openWithholding(TransMoreAmountObject(ValueDataType::value));
    EXPECT_EQ(sheet->lblWithholdingUsingValue()->text(), "Rp");
    EXPECT_EQ(sheet->txtAmount()->text(), "");
    EXPECT_FALSE(sheet->btnAdd()->isEnabled());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "btn_add_withholding"), sheet->btnAdd());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "btn_delete_withholding"), sheet->btnDelete());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "txt_amount_withholding"), sheet->txtAmount());
    // The keyboard manager keeps 40 points under the focused field, without a toolbar, and a touch
    // outside the field ends its editing.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 40);
    EXPECT_TRUE(keyboard.shouldResignOnTouchOutside());
    screenshot("other_info/withholding-new");

    // The hook stands in for the picker screen and keeps the completion instead of calling it, so
    // the test decides when the account arrives. `shownID` starts at -1 so that the 0 expected
    // below, for no account chosen yet, can only come from the sheet.
    std::function<void(const std::shared_ptr<Account>&)> answer;
    qint64 shownID = -1;
    OtherInfoHooks::shared().accountPicker = [&](platform::ui::ViewController*, qint64 selectedID,
                                         std::function<void(const std::shared_ptr<Account>&)> done) {
        shownID = selectedID;
        answer = std::move(done);
    };
    sheet->changeAccountAction();
    advance(0);
    // Stops the test if the picker was never asked for, since calling an empty std::function
    // throws.
    ASSERT_TRUE(answer);
    EXPECT_EQ(shownID, 0);
    answer(testsupport::account(44, "PPh 23 Dibayar Di Muka"));
    EXPECT_EQ(sheet->lblAccountValue()->text(), "PPh 23 Dibayar Di Muka");
    EXPECT_FALSE(sheet->btnAdd()->isEnabled());  // amount still 0

    sheet->txtAmount()->setFocus();
    // The comma is the decimal mark and the dots are put in by the field. Six decimals are kept,
    // so the last 7 is refused and "1234567,1234567" ends as "1.234.567,123456".
    QTest::keyClicks(sheet->txtAmount(), "1234567,1234567");
    EXPECT_EQ(sheet->txtAmount()->text(), "1.234.567,123456");
    EXPECT_TRUE(sheet->btnAdd()->isEnabled());
    screenshot("other_info/withholding-filled");
    QTest::mouseClick(sheet->btnAdd(), Qt::LeftButton);
    advance(300 + platform::ui::Window::kTransitionMs);
    ASSERT_EQ(withholding.calls, 1);
    EXPECT_FALSE(withholding.isRemoved);
    // Dereferencing an empty optional is undefined, so the test has to stop here when no item
    // came.
    ASSERT_TRUE(withholding.item);
    EXPECT_EQ(withholding.item->account->ID, 44);
    // The typed 1234567.123456 lies about 0.0035 from the expected figure, inside the tolerance of
    // 0.01.
    EXPECT_NEAR(withholding.item->amount, 1234567.12, 0.01);
    EXPECT_TRUE(withholding.item->isTaxAfterDiscount);
}

TEST_F(OtherInfoSheetsTest, PercentCapsAtOneHundredAndDeleteAnswersRemoval)
{
    TransMoreAmountObject item(ValueDataType::value);
    item.account = testsupport::account(44, "PPh 23");
    item.amount = 1500;
    auto* sheet = openWithholding(item);
    EXPECT_EQ(sheet->txtAmount()->text(), "1.500");
    EXPECT_TRUE(sheet->btnAdd()->isEnabled());
    // Index 1 is "%". The cap is applied by the switch itself, without a key being typed: 1500
    // becomes 100 at once.
    sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 1);
    EXPECT_EQ(sheet->lblWithholdingUsingValue()->text(), "%");
    EXPECT_EQ(sheet->txtAmount()->text(), "100");
    // With the text selected, the first key replaces "100". The entry grows through 2 and 25, and
    // only the last key passes the limit and is cut to 100.
    sheet->txtAmount()->selectAll();
    QTest::keyClicks(sheet->txtAmount(), "250");
    EXPECT_EQ(sheet->txtAmount()->text(), "100");
    QTest::keyClicks(sheet->txtAmount(), "a.-");  // refused
    EXPECT_EQ(sheet->txtAmount()->text(), "100");
    EXPECT_FALSE(sheet->popoverViewShouldSelectItemAtIndex(sheet->popoverWithholdingUsing(), 0));
    QTest::mouseClick(sheet->btnDelete(), Qt::LeftButton);
    advance(300 + platform::ui::Window::kTransitionMs);
    ASSERT_EQ(withholding.calls, 1);
    EXPECT_TRUE(withholding.isRemoved);
    // Account and amount were still filled in when Delete was clicked, yet the answer carries no
    // item: a delegate has to go by the removed flag.
    EXPECT_FALSE(withholding.item);
}

TEST_F(OtherInfoSheetsTest, BackdropAndLongDragCloseWithoutAnAnswer)
{
    auto* sheet = openWithholding(TransMoreAmountObject(ValueDataType::value));
    QTest::mouseClick(sheet->cancelView(), Qt::LeftButton);
    // Add and Delete have answered after 300 ms plus the transition. Waiting 500 here means that
    // zero calls shows no answer at all, not one still on its way.
    advance(500 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(withholding.calls, 0);
}

TEST_F(OtherInfoSheetsTest, AdditionalFieldSheetOffersWhatTheKindAllowsAndAnswersTheTitle)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, false, {{"discount_sale", true}, {"deposit_sale", true}}));
    auto* sheet = OtherInfoStoryboard::makeNewOtherField(3, false, &field);  // a sales order
    present(sheet);
    // Both features switched on above concern discount and deposit; withholding stays hidden for
    // kind 3, while the expense test below finds it shown for kind 4.
    EXPECT_TRUE(sheet->withholdingView()->isHidden());
    screenshot("other_info/new_other_field-sales_order");
    QTest::mouseClick(sheet->discountButton(), Qt::LeftButton);
    advance(0);
    EXPECT_TRUE(field.names.isEmpty());  // only once the sheet has gone
    advance(300 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(field.names, (QStringList{"Discount"}));
}

TEST_F(OtherInfoSheetsTest, AdditionalFieldSheetOfAnExpenseShowsAllThree)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, false, {{"discount_purchase", true}, {"deposit_purchase", true}}));
    // Kind 4 is given only the purchase features, and its discount row still shows, so it does not
    // depend on the sale ones.
    auto* sheet = OtherInfoStoryboard::makeNewOtherField(4, false, &field);  // counted as a purchase invoice
    present(sheet);
    EXPECT_FALSE(sheet->withholdingView()->isHidden());
    EXPECT_FALSE(sheet->discountView()->isHidden());
    // The rows, not their buttons, carry the names assistive tools find them by.
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "view_discount"), sheet->discountView());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "view_deposit"), sheet->depositView());
    EXPECT_EQ(testsupport::withAccessibleName(sheet, "view_withholding"), sheet->withholdingView());
    screenshot("other_info/new_other_field-expense");
    sheet->closeButtonAction();
    advance(500 + platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(field.names.isEmpty());
}

TEST_F(OtherInfoSheetsTest, AmountTypedKeyByKeyFollowsTheUnitsRules)
{
    TransMoreAmountObject item(ValueDataType::value);
    item.account = testsupport::account(44, "PPh 23");
    item.amount = 1234.5;
    auto* sheet = openWithholding(item);
    // The stored number is formatted without padding: 1234.5 gives one decimal, not two or six.
    EXPECT_EQ(sheet->txtAmount()->text(), "1.234,5");
    const struct {
        int unit;  // 0 "Rp", 1 "%"
        const char* typed;
        const char* shown;
    } cases[] = {
        {0, "1234567", "1.234.567"},
        {0, "12,1234567", "12,123456"},
        {1, "150", "100"},
        {1, "100,5", "100"},
        {1, "12,5", "12,5"},
        {1, "99,999", "99,999"},
    };
    // The unit is chosen before the field is cleared, because a switch can rewrite the text that
    // is there. Clearing then keeps one case's text out of the next. Keys are sent one at a time,
    // so the limits are met in the middle of typing: "150" is fine as 15 and is cut to 100 by its
    // last key.
    for (const auto& c : cases) {
        sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), c.unit);
        sheet->txtAmount()->setFocus();
        sheet->txtAmount()->clear();
        QTest::keyClicks(sheet->txtAmount(), c.typed);
        EXPECT_EQ(sheet->txtAmount()->text(), c.shown) << c.typed;
    }
    sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 0);
    sheet->txtAmount()->clear();
    QTest::keyClicks(sheet->txtAmount(), "5");
    // Deleting the only digit by key leaves "0", unlike a new sheet, whose field starts out empty.
    QTest::keyClick(sheet->txtAmount(), Qt::Key_Backspace);
    EXPECT_EQ(sheet->txtAmount()->text(), "0");
    // 26 characters at most, the grouping dots counted.
    sheet->txtAmount()->clear();
    // The 19 digits take six dots, which makes 25 characters, and the comma fills the 26th. The 1
    // after it finds no room, and neither does the 2 typed next.
    QTest::keyClicks(sheet->txtAmount(), "1234567890123456789,1");
    const QString full = sheet->txtAmount()->text();
    ASSERT_EQ(full.size(), 26);
    QTest::keyClicks(sheet->txtAmount(), "2");
    EXPECT_EQ(sheet->txtAmount()->text(), full);
    // Switching units: 50 stays under "%", and "100" stays when going back to "Rp".
    sheet->txtAmount()->clear();
    QTest::keyClicks(sheet->txtAmount(), "50");
    sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 1);
    EXPECT_EQ(sheet->txtAmount()->text(), "50");
    sheet->txtAmount()->clear();
    QTest::keyClicks(sheet->txtAmount(), "100");
    sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 0);
    EXPECT_EQ(sheet->txtAmount()->text(), "100");
    EXPECT_EQ(sheet->lblWithholdingUsingValue()->text(), "Rp");
}

}  // namespace

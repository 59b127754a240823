// The discount, deposit and withholding editors over a small form: what they show of the values
// handed in, the amount typing (characters, grouping, 6 decimals, the 100 % cap, the bounded font
// fitting), the unit and before / after tax choices, the default account, and the answers of Done
// and Remove, which reach the opening form only.
#include "support/screen_test.h"

#include "../transaction/fake_create_form_view_model.h"

#include "components/lk_aligned_button.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/text_field_subtitle_cell.h"
#include "models/account.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_discount_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "utils/notification_names.h"

#include <QPointer>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// What the form heard: each answer's name and user information.
struct Heard {
    QString name;
    QVariantMap userInfo;
};

// The form is the navigation root and each editor is pushed on top of it. A test drives the editor
// through type(), tapRemove() and done(), then reads what reached the form from heard, in the
// order it was posted.
class CTAmountEditorsTest : public testsupport::ScreenTest {
protected:
    // The three submit names are observed twice, once for the form and once for otherForm, so a
    // test can check both that an answer arrives and that it arrives nowhere else.
    void SetUp() override
    {
        ScreenTest::SetUp();
        form = new platform::ui::ViewController;
        form->setObjectName(QStringLiteral("form"));
        show(form.data(), Container::Navigation);
        // The form hears its own editors only; another form hears nothing of them.
        for (const QString& name : {kNotificationSubmitCTWithholding, kNotificationSubmitCTDeposit, kNotificationSubmitCTDiscount}) {
            // The last argument limits the observer to notifications posted for that object. It
            // has to be the same form that push() hands to setAnswerTarget(), or heard would stay
            // empty.
            platform::NotificationCenter::defaultCenter().addObserver(
                form, name, [this](const platform::Notification& n) { heard.append({n.name, n.userInfo}); }, form);
            // The same names, limited to otherForm, which no editor is given as its target:
            // heardByOther has to stay 0.
            platform::NotificationCenter::defaultCenter().addObserver(
                &otherForm, name, [this](const platform::Notification&) { ++heardByOther; }, &otherForm);
        }
    }

    // Made, given its values, then pushed, as a form opens it.
    template <class Editor, class Values>
    Editor* push(Editor* editor, const Values& values)
    {
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
        // From then on the editor owns the view model and requests only borrows it; each push
        // points requests at the newest editor's look-ups.
        auto fake = std::make_unique<formtest::FakeCreateFormViewModel>();
        requests = fake.get();
        editor->setViewModel(std::move(fake));
        editor->setAnswerTarget(form);
        // A callable taking the editor, so that each editor type can use its own setter. It runs
        // before the push, when the answer target is already known.
        values(editor);
        navigationController()->pushViewController(editor, false);
        processEvents();
        return editor;
    }
    // Answers the newest look-up of the editor pushed last, as a success without a failure.
    void answerAccounts(const QList<std::shared_ptr<Account>>& accounts)
    {
        // Guards last() on an empty list. A failed ASSERT leaves this helper only; the test that
        // called it goes on.
        ASSERT_FALSE(requests->accounts.isEmpty());
        requests->accounts.last().completion(accounts, std::nullopt);
        processEvents();
    }
    // Sends one key event per character, so the filter, the grouping and the cap meet the amount
    // as it grows and not as one finished text.
    void type(CTAmountCell* cell, const QString& keys)
    {
        cell->txtAmount()->setFocus();
        QTest::keyClicks(cell->txtAmount(), keys);
        processEvents();
    }
    // Remove is row 0 of section 1; forRow() takes the row first and the section second.
    void tapRemove(CTAmountEditorViewController* editor)
    {
        editor->didSelectRowAtIndexPath(editor->tableView(), IndexPath::forRow(0, 1));
        // Gives the pop time to finish, so that isOpen() can be asked right after this helper.
        advance(1000);
    }
    // Calls the button's handler directly. The wait covers the pop when Done is accepted; when it
    // is refused the editor is still on top afterwards.
    void done(CTAmountEditorViewController* editor)
    {
        editor->btnDoneDidClick();
        advance(1000);
    }
    // Only the address is compared and the editor is not read, so a test can still ask this after
    // the editor was popped.
    bool isOpen(const QObject* editor) const { return navigationController()->topViewController() == editor; }
    // Without a banner the text is empty, so a missing message shows up as a failed comparison and
    // not as a null access.
    QString bannerText() const
    {
        auto* banner = window()->findChild<LKNotificationView*>();
        return banner ? banner->textLabel()->text() : QString();
    }

    QPointer<platform::ui::ViewController> form;
    QObject otherForm;
    // Grows over the whole test, across all editors pushed in it. A test with several answers
    // either clears it or counts on, as with heard[1] and heard[2] for the discount.
    QList<Heard> heard;
    int heardByOther = 0;
    // Null until the first push(), and owned by the editor pushed last.
    formtest::FakeCreateFormViewModel* requests = nullptr;
};

// The third argument is built from the identifier: 61 gives "1-61".
std::shared_ptr<Account> account(qint64 id, const QString& name)
{
    return formtest::account(id, name, QStringLiteral("1-%1").arg(id));
}

// Without an account the editor looks one up by itself. The test answers that look-up, checks that
// the first result is shown, and then that Done posts this account although nobody picked it.
TEST_F(CTAmountEditorsTest, AWithholdingWithoutAccountTakesTheFirstAccountAndDonePostsZeroForAnEmptyAmount)
{
    auto* editor = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(0, QString(), nullptr); });
    ASSERT_FALSE(requests->accounts.isEmpty());
    const auto& lookup = requests->accounts.last();
    // The four request values joined by slashes; the text ends in a slash because the keyword is
    // empty.
    EXPECT_EQ(QStringLiteral("%1/%2/%3/%4").arg(lookup.accountType).arg(lookup.priority).arg(lookup.page).arg(lookup.keyword),
              QStringLiteral("1/2/1/"));
    EXPECT_EQ(editor->popoverUnit()->button()->text(), QStringLiteral("Rp"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->placeholderText(), QStringLiteral("IDR 0,00"));
    screenshot("ctdetail/ct_withholding-empty");
    answerAccounts({account(61, QStringLiteral("PPh 23 Dibayar")), account(62, QStringLiteral("PPh 21"))});
    EXPECT_EQ(editor->cellAccount()->lblSubtitle()->text(), QStringLiteral("PPh 23 Dibayar"));
    screenshot("ctdetail/ct_withholding-default_account");

    done(editor);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].name, kNotificationSubmitCTWithholding);
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingType).value<qint64>(), 0);
    // The field was left empty, so the amount goes out as the text "0" and the form does not have
    // to handle an empty one.
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingAmount).toString(), QStringLiteral("0"));
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingAccount).value<std::shared_ptr<Account>>()->ID, 61);
    EXPECT_EQ(heardByOther, 0);
    EXPECT_FALSE(isOpen(editor));
}

// Three ways out of the editor: Done needs an account, Remove does not, and going back posts
// nothing at all.
TEST_F(CTAmountEditorsTest, DoneWithoutAnAccountIsRefusedAndRemoveAndBackNeedNone)
{
    auto* editor = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(1, QStringLiteral("2,5"), nullptr); });
    // An empty answer leaves the editor without a default account, which is the state Done has to
    // refuse.
    answerAccounts({});
    EXPECT_EQ(editor->cellAccount()->lblSubtitle()->text(), QString());
    done(editor);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(isOpen(editor));
    EXPECT_EQ(bannerText(), QStringLiteral("Please choose the account of the withholding"));
    screenshot("ctdetail/ct_withholding-no_account");

    tapRemove(editor);
    // Still the first entry: the refused Done above added none.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingType).value<qint64>(), 0);
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingAmount).toString(), QStringLiteral("0"));
    // The key is present but holds an invalid QVariant. value() alone could not tell this from a
    // missing key, since it returns an invalid variant for both, hence the contains() check.
    EXPECT_TRUE(heard[0].userInfo.contains(NotificationKey::kWithholdingAccount));
    EXPECT_FALSE(heard[0].userInfo.value(NotificationKey::kWithholdingAccount).isValid());
    EXPECT_FALSE(isOpen(editor));

    // Back posts nothing.
    auto* again = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(0, QStringLiteral("1.000"), account(61, QStringLiteral("PPh 23"))); });
    ASSERT_TRUE(isOpen(again));
    // A pop without animation, so handling the pending events is enough and no time has to pass.
    navigationController()->popViewController(false);
    processEvents();
    // The one answer is Remove's from above.
    EXPECT_EQ(heard.size(), 1);
}

// Each case types into a fresh editor and checks two texts: the one shown, with dots between
// thousands, and the one posted, without them. The decimal comma stays in both.
TEST_F(CTAmountEditorsTest, TheAmountTakesDigitsAndOneCommaKeepsSixDecimalsAndAPercentageStopsAt100)
{
    // type 0 is an amount in rupiah and type 1 a percentage; only the percentage is capped.
    struct Case {
        qint64 type;
        QString keys;
        QString shown;
        QString posted;
    };
    // "1,1234567" has seven decimals and loses the last one. "12a.-3 4" keeps only 1, 2, 3 and 4,
    // which are then grouped as 1.234; a typed dot is dropped, since the dots come from the
    // grouping. For a percentage both 150 and 100,5 exceed the cap and end as 100.
    const Case cases[] = {
        {0, QStringLiteral("1500000"), QStringLiteral("1.500.000"), QStringLiteral("1500000")},
        {0, QStringLiteral("1234567,5"), QStringLiteral("1.234.567,5"), QStringLiteral("1234567,5")},
        {0, QStringLiteral("1,1234567"), QStringLiteral("1,123456"), QStringLiteral("1,123456")},
        {0, QStringLiteral("12a.-3 4"), QStringLiteral("1.234"), QStringLiteral("1234")},
        {1, QStringLiteral("2,5"), QStringLiteral("2,5"), QStringLiteral("2,5")},
        {1, QStringLiteral("150"), QStringLiteral("100"), QStringLiteral("100")},
        {1, QStringLiteral("100,5"), QStringLiteral("100"), QStringLiteral("100")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        // Makes heard[0] the answer of this case and not of the one before.
        heard.clear();
        // The account is handed in, so Done is not refused and no look-up has to be answered.
        auto* editor = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(c.type, QString(), account(61, QStringLiteral("PPh 23"))); });
        type(editor->cellAmount(), c.keys);
        EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), c.shown);
        done(editor);
        ASSERT_EQ(heard.size(), 1);
        EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingAmount).toString(), c.posted);
        EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingType).value<qint64>(), c.type);
    }
}

TEST_F(CTAmountEditorsTest, ChoosingPercentCapsTheAmountAndTheUnitListTicksNothing)
{
    auto* editor = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(0, QStringLiteral("1.500.000"), account(61, QStringLiteral("PPh 23"))); });
    LKPopoverView* unit = editor->popoverUnit();
    EXPECT_EQ(editor->numberOfItemsAtPopOverView(unit), 2);
    // False for both indexes: the list marks neither unit as chosen, and the current one is seen
    // on the button instead.
    EXPECT_FALSE(editor->popoverViewShouldSelectItemAtIndex(unit, 0));
    EXPECT_FALSE(editor->popoverViewShouldSelectItemAtIndex(unit, 1));
    // Index 1 is "%". The change of unit applies the cap to the amount already there, so 1.500.000
    // becomes 100 without a key being typed.
    editor->popoverViewDidSelectAtIndex(unit, 1);
    EXPECT_EQ(unit->button()->text(), QStringLiteral("%"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("100"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->placeholderText(), QStringLiteral("%"));
    screenshot("ctdetail/ct_withholding-percent");
    editor->popoverViewDidSelectAtIndex(unit, 0);
    // Going back to rupiah lifts the cap but does not bring 1.500.000 back; the capped 100 stays.
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("100"));
    EXPECT_EQ(editor->withholdingType(), 0);

    // A type other than 0 or 1 shows "%" and goes back as it came.
    heard.clear();
    auto* other = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(7, QStringLiteral("5"), account(61, QStringLiteral("PPh 23"))); });
    EXPECT_EQ(other->popoverUnit()->button()->text(), QStringLiteral("%"));
    done(other);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kWithholdingType).value<qint64>(), 7);
}

TEST_F(CTAmountEditorsTest, TheAmountsFontShrinksToFitButNotBelowTheSmallestSize)
{
    auto* editor = push(new CTWithholdingViewController, [&](auto* e) { e->setWithholdingWithType(0, QString(), account(61, QStringLiteral("PPh 23"))); });
    // Four digits fit, so the font keeps its full size; this is the starting point for the
    // shrinking below.
    type(editor->cellAmount(), QStringLiteral("1234"));
    EXPECT_EQ(editor->cellAmount()->fontSize(), EntryField::kFontSize);
    // Narrowed before the next keys, so that the text they make has to be fitted into 60 pixels.
    editor->cellAmount()->txtAmount()->setFixedWidth(60);
    processEvents();
    // With the 1234 already there this makes 21 digits, shown with six dots as 27 characters.
    type(editor->cellAmount(), QStringLiteral("56789012345678901"));
    // Too long for the field at any readable size: the shrinking stops at the smallest one.
    EXPECT_EQ(editor->cellAmount()->fontSize(), EntryField::kMinimumFontSize);
}

TEST_F(CTAmountEditorsTest, ADepositTakesTheFirstCashAccountAndRemovePostsAnEmptyAmount)
{
    auto* editor = push(new CTDepositViewController, [&](auto* e) { e->setDepositWithAmount(QString(), nullptr); });
    const auto& lookup = requests->accounts.last();
    // A deposit asks with 0 and 0 where a withholding asks with 1 and 2, so the two editors choose
    // from different accounts.
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(lookup.accountType).arg(lookup.priority).arg(lookup.page),
              QStringLiteral("0/0/1"));
    answerAccounts({account(1, QStringLiteral("Kas")), account(2, QStringLiteral("Rekening Bank"))});
    EXPECT_EQ(editor->cellAccount()->lblSubtitle()->text(), QStringLiteral("Kas"));
    type(editor->cellAmount(), QStringLiteral("1234567,5"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("1.234.567,5"));
    screenshot("ctdetail/ct_deposit-filled");

    // The account row opens the cash and bank accounts with the chosen one ticked; a pick is taken.
    editor->didSelectRowAtIndexPath(editor->tableView(), IndexPath::forRow(1, 0));
    advance(1000);
    auto* picker = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->type(), 1);
    // The default taken from the look-up counts as chosen: 1 is Kas, which nobody picked.
    EXPECT_EQ(picker->selectedID, 1);
    // Stands in for a tap in the picker. The item carries 1, the same type the picker was opened
    // with, and the test pops the picker itself on the next line.
    picker->delegate.didSelectResource(picker, *PickerItem::of(1, account(2, QStringLiteral("Rekening Bank"))));
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(editor->cellAccount()->lblSubtitle()->text(), QStringLiteral("Rekening Bank"));

    done(editor);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].name, kNotificationSubmitCTDeposit);
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kDepositAmount).toString(), QStringLiteral("1234567,5"));
    // The picked account 2 has replaced the default 1.
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kDepositAccount).value<std::shared_ptr<Account>>()->ID, 2);

    auto* removed = push(new CTDepositViewController, [&](auto* e) { e->setDepositWithAmount(QStringLiteral("5.000"), account(1, QStringLiteral("Kas"))); });
    tapRemove(removed);
    // heard was not cleared, so Remove's answer is the second entry.
    ASSERT_EQ(heard.size(), 2);
    // Remove posts an empty amount here, while the withholding and the discount post "0"; the form
    // has to take both.
    EXPECT_EQ(heard[1].userInfo.value(NotificationKey::kDepositAmount).toString(), QString(""));
    EXPECT_FALSE(heard[1].userInfo.value(NotificationKey::kDepositAccount).isValid());
    EXPECT_EQ(heardByOther, 0);
}

TEST_F(CTAmountEditorsTest, ADepositWhoseLookupFindsNoAccountIsRefused)
{
    // The amount is handed in and valid, so the missing account is the only reason left for the
    // refusal.
    auto* editor = push(new CTDepositViewController, [&](auto* e) { e->setDepositWithAmount(QStringLiteral("5.000"), nullptr); });
    answerAccounts({});
    done(editor);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(bannerText(), QStringLiteral("Please choose the account of the deposit"));
}

// Five checks in one test over four editors. heard keeps growing, so the index of each answer
// follows from how many editors have answered before it.
TEST_F(CTAmountEditorsTest, TheDiscountShowsWhatItIsGivenAndAnswersTypeFlagAndAmount)
{
    auto* editor = push(new CTDiscountViewController, [&](auto* e) { e->setDiscountWithType(1, QStringLiteral("10"), false); });
    EXPECT_EQ(editor->popoverUnit()->button()->text(), QStringLiteral("%"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("10"));
    // The flag and the title read in opposite ways: the flag says that tax comes after the
    // discount, so false shows "After tax" and true shows "Before tax".
    EXPECT_EQ(editor->cellDiscountBeforeAfterTax()->popover()->button()->text(), QStringLiteral("After tax"));
    EXPECT_TRUE(requests->accounts.isEmpty());  // no account to look up
    screenshot("ctdetail/ct_discount-percent_after_tax");
    done(editor);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].name, kNotificationSubmitCTDiscount);
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kDiscountType).value<qint64>(), 1);
    EXPECT_FALSE(heard[0].userInfo.value(NotificationKey::kTaxAfterDiscount).toBool());
    EXPECT_EQ(heard[0].userInfo.value(NotificationKey::kAmount).toString(), QStringLiteral("10"));

    // Empty: "0". Choosing "%" over 250.000 makes it 100; before tax is index 0.
    auto* second = push(new CTDiscountViewController, [&](auto* e) { e->setDiscountWithType(0, QString(), false); });
    EXPECT_EQ(second->cellAmount()->txtAmount()->placeholderText(), QStringLiteral("IDR 0,00"));
    done(second);
    // No account was handed in or looked up, and Done is still accepted: a discount has none.
    EXPECT_EQ(heard[1].userInfo.value(NotificationKey::kAmount).toString(), QStringLiteral("0"));
    auto* third = push(new CTDiscountViewController, [&](auto* e) { e->setDiscountWithType(0, QStringLiteral("250.000"), false); });
    third->popoverViewDidSelectAtIndex(third->popoverUnit(), 1);
    EXPECT_EQ(third->cellAmount()->txtAmount()->text(), QStringLiteral("100"));
    LKPopoverView* beforeAfter = third->cellDiscountBeforeAfterTax()->popover();
    EXPECT_EQ(third->popoverViewTitleOfItemAtIndex(beforeAfter, 0), QStringLiteral("Before tax"));
    EXPECT_EQ(third->popoverViewTitleOfItemAtIndex(beforeAfter, 1), QStringLiteral("After tax"));
    // One handler serves both lists and tells them apart by the popover passed in. Index 0 of this
    // one sets the flag to true, while index 0 of the unit list means rupiah.
    third->popoverViewDidSelectAtIndex(beforeAfter, 0);
    EXPECT_TRUE(third->isTaxAfterDiscount());
    EXPECT_EQ(beforeAfter->button()->text(), QStringLiteral("Before tax"));
    EXPECT_EQ(third->popoverUnit()->button()->text(), QStringLiteral("%"));  // the other list is untouched
    screenshot("ctdetail/ct_discount-before_tax");

    // Remove keeps the before / after choice.
    tapRemove(third);
    // The third editor never had Done tapped, so the entries are two from Done and this one from
    // Remove.
    ASSERT_EQ(heard.size(), 3);
    // Remove puts the unit back to 0 although "%" was chosen above.
    EXPECT_EQ(heard[2].userInfo.value(NotificationKey::kDiscountType).value<qint64>(), 0);
    EXPECT_TRUE(heard[2].userInfo.value(NotificationKey::kTaxAfterDiscount).toBool());
    EXPECT_EQ(heard[2].userInfo.value(NotificationKey::kAmount).toString(), QStringLiteral("0"));

    // A type other than 0 or 1: no unit title, percent mode.
    auto* odd = push(new CTDiscountViewController, [&](auto* e) { e->setDiscountWithType(4, QString(), true); });
    // Unlike the withholding editor, which shows "%" on the button for such a type, this one
    // leaves the button empty; only the placeholder tells the percent mode.
    EXPECT_EQ(odd->popoverUnit()->button()->text(), QString());
    EXPECT_EQ(odd->cellAmount()->txtAmount()->placeholderText(), QStringLiteral("%"));
    EXPECT_EQ(heardByOther, 0);
}

}  // namespace

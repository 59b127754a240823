// The account line editor over a small form: the line shown, the default tax read by its
// identifier, the amount typing, Done's checks and answer, the tax choice and Remove, which close
// every screen above the form; answers reach the opening form only.
#include "support/screen_test.h"

#include "../cashbank/bank_form_test.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/text_field_subtitle_cell.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_withdrawal.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toast.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"
#include "components/lk_aligned_button.h"
#include "../transaction/fake_create_form_view_model.h"
#include "support/records.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/product_view_model.h"
#include "support/request_failure.h"
#include "utils/notification_names.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// Answers nothing by itself. It keeps each tax request with its completion, so a test can look at
// the editor while the read is pending and then answer with a tax or a failure.
class FakeTaxes : public ProductViewModel {
public:
    struct Call {
        qint64 taxID;
        TaxAnswer completion;
    };
    // Mutable because the overridden read is const and still has to write the call down.
    mutable QList<Call> calls;
    void getTaxDetailForID(qint64 taxID, TaxAnswer completion) const override { calls.append({taxID, std::move(completion)}); }
};

// With the defaults this is a tax known by its identifier alone: no name and a rate of 0, the
// state in which the editor has to read the rest.
std::shared_ptr<TransTax> tax(qint64 id, const QString& name = QString(), double rate = 0)
{
    auto made = std::make_shared<TransTax>();
    made->ID = id;
    made->name = name;
    made->rate = rate;
    return made;
}

// A line as the account picker of a form makes it: the account, and its default tax by identifier.
std::shared_ptr<TransItem> accountLine(qint64 taxID, double amount = 0)
{
    auto line = std::make_shared<TransItem>();
    line->itemID = 231;
    line->itemName = QStringLiteral("Beban Iklan & Promosi");
    line->accountNumber = QStringLiteral("6-60001");
    line->amount = amount;
    // An identifier of 0 means no tax at all: the pointer stays null and no empty tax is made.
    if (taxID != 0)
        line->tax = tax(taxID);
    return line;
}

// The editor over the real bank withdrawal form, which hears its answers.
class CTAccountDetailViewControllerTest : public cashbanktest::BankFormTest<CreateBankWithdrawalViewController> {
protected:
    // The form is pushed before the observers are added, because the first one listens on the form
    // itself. The second listens for the same notification on an unrelated object, and its count
    // must stay 0 when an answer goes to the form.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        pushForm(std::make_shared<TRXWithdrawal>(), static_cast<CreateBankWithdrawalViewControllerDelegate*>(nullptr));
        platform::NotificationCenter::defaultCenter().addObserver(
            form, kNotificationSubmitCTItemDetail,
            [this](const platform::Notification& n) { heard.append(n.userInfo); }, form);
        platform::NotificationCenter::defaultCenter().addObserver(
            &otherForm, kNotificationSubmitCTItemDetail, [this](const platform::Notification&) { ++heardByOther; },
            &otherForm);
    }

    // Made, given the line, then pushed (over a picker the form pushed first, when asked).
    CTAccountDetailViewController* open(const std::shared_ptr<TransItem>& line, bool overAPicker = false)
    {
        if (overAPicker) {
            picker = new platform::ui::ViewController;
            navigationController()->pushViewController(picker, false);
        }
        // The order matters: the view model, the target and the line are all in place before the
        // push, so the editor appears with its line and its tax read goes to the fake.
        editor = new CTAccountDetailViewController;
        auto fake = std::make_unique<FakeTaxes>();
        // The editor takes over the fake, and this plain pointer is kept to reach it. It belongs
        // to the editor opened last, and opening another replaces it.
        taxes = fake.get();
        editor->setViewModel(std::move(fake));
        editor->setAnswerTarget(form);
        editor->setAccountDetailWithTransItem(line);
        navigationController()->pushViewController(editor, false);
        processEvents();
        return editor;
    }
    // Sends real key presses, so the field's own typing rules apply. The keys add to what is
    // already there, which is why tests clear the field when they want an exact amount.
    void type(const QString& keys)
    {
        editor->cellAmount()->txtAmount()->setFocus();
        QTest::keyClicks(editor->cellAmount()->txtAmount(), keys);
        processEvents();
    }
    // Calls the button's handler directly and then runs a second, enough for an alert or the
    // closing to finish.
    void done()
    {
        editor->btnDoneDidClick();
        advance(1000);
    }
    // No banner gives an empty string, so comparing with a message also checks that a banner is
    // there.
    QString bannerText() const
    {
        auto* banner = window()->findChild<LKNotificationView*>();
        return banner ? banner->textLabel()->text() : QString();
    }
    // Gives null both when no such answer was heard and when the answer carried no line, so a test
    // checks it before reading the fields.
    std::shared_ptr<TransItem> postedLine(int index = 0) const
    {
        return heard.value(index).value(NotificationKey::kItem).value<std::shared_ptr<TransItem>>();
    }

    QPointer<platform::ui::ViewController> picker;
    QPointer<CTAccountDetailViewController> editor;
    QObject otherForm;
    // The user info of each answer the form heard, in order; its size tells how many times Done or
    // Remove got through.
    QList<QVariantMap> heard;
    int heardByOther = 0;
    FakeTaxes* taxes = nullptr;
};

TEST_F(CTAccountDetailViewControllerTest, ADefaultTaxIsReadByItsIdentifierAndDoneWaitsForIt)
{
    const auto line = accountLine(7);
    // Opened over a picker, so closing has two screens to take away, not one.
    open(line, true);
    EXPECT_EQ(editor->lblAccountName()->text(), QStringLiteral("(6-60001) Beban Iklan & Promosi"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("0"));
    ASSERT_EQ(taxes->calls.size(), 1);
    EXPECT_EQ(taxes->calls[0].taxID, 7);
    // The tax is still without a name, so the row stays blank rather than showing a bare rate.
    EXPECT_EQ(editor->cellTax()->lblSubtitle()->text(), QString());
    screenshot("ctdetail/ct_account_detail-new_line");

    // The field shows "0" for a new line, and the digits would otherwise be added to it.
    editor->cellAmount()->txtAmount()->clear();
    type(QStringLiteral("250000"));
    done();
    // The amount is valid by now, so the tax still being read is the one thing that holds Done
    // back.
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(bannerText(), QStringLiteral("Please choose the tax of every line again"));

    // Answers the pending read as the server would. The row then joins the name and the rate with
    // two decimals: 11 reads "11.00%".
    taxes->calls[0].completion(tax(7, QStringLiteral("PPN"), 11), std::nullopt);
    processEvents();
    EXPECT_EQ(editor->cellTax()->lblSubtitle()->text(), QStringLiteral("PPN 11.00%"));
    editor->cellDescription()->setInput(QStringLiteral("Iklan Desember"));
    advance(3000);  // the banner has gone
    screenshot("ctdetail/ct_account_detail-filled");
    done();
    ASSERT_EQ(heard.size(), 1);
    const auto posted = postedLine();
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->amount, 250000);
    // The line was made without a quantity by this test, and the answer carries 1.
    EXPECT_EQ(posted->QTY, 1);
    EXPECT_EQ(posted->desc, QStringLiteral("Iklan Desember"));
    EXPECT_EQ(posted->tax->name, QStringLiteral("PPN"));
    EXPECT_EQ(heardByOther, 0);
    // The line handed in is left alone; the editor and the picker under it are gone, and the form
    // has added the line.
    EXPECT_EQ(line->amount, 0);
    // The tax handed in is still the unnamed one: the read filled the editor's own line and not
    // the caller's.
    EXPECT_TRUE(line->tax->name.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    ASSERT_EQ(draft()->items.size(), 1);
    EXPECT_EQ(draft()->items.first()->amount, 250000);
}

TEST_F(CTAccountDetailViewControllerTest, AnAmountKeepsSixDecimalsAndMustBeAboveZero)
{
    open(accountLine(0));
    EXPECT_TRUE(taxes->calls.isEmpty());  // no default tax: nothing to read, Done is allowed
    editor->cellAmount()->txtAmount()->clear();

    // Empty: the warning alert.
    done();
    // An empty amount is reported by an alert, while an amount of zero, further down, is reported
    // by the banner. The alert has to be dismissed before the next case can type.
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QStringLiteral("Please enter the amount of every line"));
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("OK")), Qt::LeftButton);
    advance(1000);

    struct Case {
        QString keys;
        QString shown;
    };
    // Two ways to type zero. A leading comma gets a zero before it, so ",000" shows as "0,000",
    // and it still counts as nothing.
    for (const Case& c : {Case{QStringLiteral("0"), QStringLiteral("0")}, Case{QStringLiteral(",000"), QStringLiteral("0,000")}}) {
        SCOPED_TRACE(c.keys.toStdString());
        editor->cellAmount()->txtAmount()->clear();
        type(c.keys);
        EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), c.shown);
        done();
        EXPECT_TRUE(heard.isEmpty());
        EXPECT_EQ(bannerText(), QStringLiteral("The amount must be more than 0"));
    }

    editor->cellAmount()->txtAmount()->clear();
    // Seven digits are typed after the comma and six are kept. The last is cut and not rounded:
    // rounding would end in 123457. Points group the thousands, and the comma marks the decimals.
    type(QStringLiteral("1234567,1234567"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("1.234.567,123456"));
    done();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_DOUBLE_EQ(postedLine()->amount, 1234567.123456);
    // The answer carries the amount twice, as a number and as the text in the field, and the two
    // must agree.
    EXPECT_EQ(postedLine()->amountStr, QStringLiteral("1.234.567,123456"));
    EXPECT_EQ(postedLine()->desc, QString());
    // No tax was given, so the posted line has none, not an empty one.
    EXPECT_FALSE(postedLine()->tax);
}

TEST_F(CTAccountDetailViewControllerTest, TheTaxRowChoosesATaxOrNone)
{
    auto line = accountLine(0, 50000);
    // This tax already has its name and rate, so the row can show it without an answer from the
    // fake.
    line->tax = tax(3, QStringLiteral("PPN"), 10);
    open(line);
    EXPECT_EQ(editor->cellTax()->lblSubtitle()->text(), QStringLiteral("PPN 10.00%"));
    EXPECT_EQ(editor->cellAmount()->txtAmount()->text(), QStringLiteral("50.000"));

    // Row 3 of the first section is the tax row; the handler is called as a tap would call it.
    editor->didSelectRowAtIndexPath(editor->tableView(), IndexPath::forRow(3, 0));
    advance(1000);
    auto* taxPicker = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_NE(taxPicker, nullptr);
    EXPECT_EQ(taxPicker->type(), 10);
    // The picker opens on the line's present tax and offers a way to have none.
    EXPECT_EQ(taxPicker->selectedID, 3);
    EXPECT_TRUE(taxPicker->isShowNone);
    // The choices are made through the picker's delegate, so the picker stays on top and both can
    // be tried in turn. The 10 here is the same type the picker was opened with.
    taxPicker->delegate.didSelectResource(taxPicker, *PickerItem::of(10, tax(4, QStringLiteral("PPh"), 2.5)));
    EXPECT_EQ(editor->cellTax()->lblSubtitle()->text(), QStringLiteral("PPh 2.50%"));
    taxPicker->delegate.didSelectNoneResource(taxPicker);
    EXPECT_EQ(editor->cellTax()->lblSubtitle()->text(), QString());
    // The delegate calls left the picker open, so it is taken off by hand before Done is pressed
    // on the editor.
    navigationController()->popViewController(false);
    processEvents();
    done();
    ASSERT_EQ(heard.size(), 1);
    // The line came in with a tax, so null here shows that choosing none removed it from the
    // answer.
    EXPECT_FALSE(postedLine()->tax);
}

TEST_F(CTAccountDetailViewControllerTest, RemovePostsNoLineAndClosesDownToTheForm)
{
    open(accountLine(0), true);
    type(QStringLiteral("5"));
    // The first row of the second section is Remove. The amount typed before it must not come back
    // as a line.
    editor->didSelectRowAtIndexPath(editor->tableView(), IndexPath::forRow(0, 1));
    advance(1000);
    ASSERT_EQ(heard.size(), 1);
    // The key is present and its value is invalid: that is how a removal is told. Checking the
    // value alone would not do, since a missing key reads as invalid too.
    EXPECT_TRUE(heard[0].contains(NotificationKey::kItem));
    EXPECT_FALSE(heard[0].value(NotificationKey::kItem).isValid());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    EXPECT_EQ(heardByOther, 0);
}

// A time-out, no connection or a lost connection: the retry alert with the error's text over the
// editor, whose Retry reads the tax again; any other failure: a toast.
TEST_F(CTAccountDetailViewControllerTest, AFailedTaxReadOffersToTryAgain)
{
    // Each round opens a new editor with a new fake, so the request count starts from zero: one
    // call on opening and a second after Retry.
    for (const int code : {-1001, -1009, -1005}) {
        open(accountLine(7));
        const QString message = QStringLiteral("Failure %1").arg(code);
        taxes->calls[0].completion(nullptr, testsupport::failure(code, message));
        // Lets work that is already due run, so the alert is up, without moving the clock on.
        advance(0);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        ASSERT_NE(alert, nullptr) << code;
        // Only the start is compared, because the alert may add its own words after the error's
        // text.
        EXPECT_TRUE(alert->message().startsWith(message)) << code << ": " << alert->message().toStdString();
        for (const LKEmptyView* shown : editor->findChildren<LKEmptyView*>())
            EXPECT_FALSE(shown->isVisible()) << code << ": nothing covers the editor";
        // One picture is enough for the three codes; the transition is run out first so that the
        // alert stands still in it.
        if (code == -1009) {
            advance(platform::ui::Window::kTransitionMs);
            screenshot("ctdetail/ct_account_detail-tax_offline");
        }
        QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
        advance(1000);
        ASSERT_EQ(taxes->calls.size(), 2) << code;
        EXPECT_EQ(taxes->calls[1].taxID, 7) << code;
        // Takes the editor off, so the next round opens over the form again.
        navigationController()->popViewController(false);
        processEvents();
    }

    // A failure outside the three codes above: no alert, no retry, and the message goes to a toast
    // on the editor.
    open(accountLine(7));
    taxes->calls[0].completion(nullptr, testsupport::failure(500, QStringLiteral("Server error")));
    advance(0);
    EXPECT_EQ(qobject_cast<platform::ui::AlertController*>(window()->topViewController()), nullptr);
    const platform::ui::Toast* toast = platform::ui::Toast::current(editor);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->message(), "Server error");
}

TEST_F(CTAccountDetailViewControllerTest, TheAmountsFontStopsShrinkingAtTheSmallestSize)
{
    open(accountLine(0));
    // Twenty digits in a field 50 wide cannot fit, which drives the font down to its limit; a size
    // below the limit would fail the equality.
    editor->cellAmount()->txtAmount()->setFixedWidth(50);
    processEvents();
    editor->cellAmount()->txtAmount()->clear();
    type(QStringLiteral("12345678901234567890"));
    // Too long for the field at any readable size: the shrinking stops at the smallest one.
    EXPECT_EQ(editor->cellAmount()->fontSize(), EntryField::kMinimumFontSize);
}

}  // namespace

namespace {

// The withdrawal form opens its editors through the router, each answering that form.
TEST_F(CTAccountDetailViewControllerTest, TheWithdrawalFormsLineAndWithholdingEditorsShowItsValuesAndAnswerIt)
{
    auto draft = std::make_shared<TRXWithdrawal>();
    auto line = testsupport::accountLine(75000, tax(3, QStringLiteral("PPN"), 11));
    line->itemName = QStringLiteral("Biaya Listrik");
    line->accountNumber = QStringLiteral("6-60200");
    draft->addTransactionItem(line);
    draft->withholdingType = 1;
    draft->withholdingAmountStr = QStringLiteral("2,5");
    draft->withholdingAccount = formtest::account(61, QStringLiteral("PPh 23"), QStringLiteral("2-21300"));
    // Leaves the form SetUp pushed and starts again with one that holds this draft. SetUp's
    // observers belong to the first form, so the results are read from the draft and not from the
    // heard answers.
    close();
    pushForm(draft, static_cast<CreateBankWithdrawalViewControllerDelegate*>(nullptr));

    form->createWithdrawalDidSelectItemAtIndex(0);
    advance(1000);
    auto* lineEditor = qobject_cast<CTAccountDetailViewController*>(navigationController()->topViewController());
    ASSERT_NE(lineEditor, nullptr);
    EXPECT_EQ(lineEditor->answerTarget(), form.data());
    EXPECT_EQ(lineEditor->lblAccountName()->text(), QStringLiteral("(6-60200) Biaya Listrik"));
    EXPECT_EQ(lineEditor->cellAmount()->txtAmount()->text(), QStringLiteral("75.000"));
    EXPECT_EQ(lineEditor->cellTax()->lblSubtitle()->text(), QStringLiteral("PPN 11.00%"));
    lineEditor->cellAmount()->txtAmount()->setFocus();
    // One more zero after "75.000" makes 750000, ten times the amount, so the draft shows whether
    // the edit arrived.
    QTest::keyClick(lineEditor->cellAmount()->txtAmount(), Qt::Key_0);
    lineEditor->btnDoneDidClick();
    advance(1000);
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    // Still one line: an answer to an opened line must replace it, where adding it would give two.
    ASSERT_EQ(draft->items.size(), 1);
    EXPECT_EQ(draft->items.first()->amount, 750000);

    form->createWithdrawalDidSelectWithholding();
    advance(1000);
    auto* withholding = qobject_cast<CTWithholdingViewController*>(navigationController()->topViewController());
    ASSERT_NE(withholding, nullptr);
    EXPECT_EQ(withholding->answerTarget(), form.data());
    EXPECT_EQ(withholding->popoverUnit()->button()->text(), QStringLiteral("%"));
    EXPECT_EQ(withholding->cellAmount()->txtAmount()->text(), QStringLiteral("2,5"));
    EXPECT_EQ(withholding->cellAccount()->lblSubtitle()->text(), QStringLiteral("PPh 23"));
    // Done without any edit, so what the draft holds afterwards is what the editor was given and
    // sent back.
    withholding->btnDoneDidClick();
    advance(1000);
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    EXPECT_EQ(draft->withholdingType, 1);
    // The test set the amount as the text "2,5" alone; the number 2.5 has to come out of it, with
    // the comma read as the decimal mark.
    EXPECT_DOUBLE_EQ(draft->withholdingAmount, 2.5);
    EXPECT_EQ(draft->withholdingAccount->ID, 61);
}

}  // namespace

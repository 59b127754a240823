// The view-based transaction settings: the fill from a detached copy, sections and editing by
// role, the locks the service reports, the term sheet and the account picker, the save of the
// whole copy with its failures, and the question before edits are dropped.
#include "support/own_back_arrow.h"
#include "support/screen_test.h"

#include "company_twin_fixtures.h"
#include "components/lk_bottom_sheet.h"
#include "components/bordered_text_view.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/material_text_field.h"
#include "platform/ui/scroll_view.h"
#include "models/account.h"
#include "models/select_type.h"
#include "models/term.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "screens/company/transaction_settings_view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "session/shipping_account.h"
#include "components/lk_notification_view.h"
#include "platform/localization.h"
#include "session/bank_detail.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;
using platform::ui::ViewController;
using namespace companytwins;

namespace {

// The screen under the settings, which is also their delegate: it counts the reports of a save and
// is the screen the tests expect on top after leaving.
class SettingsOpener : public ViewController, public TransactionSettingsViewControllerDelegate {
public:
    void onTransactionSettingUpdated() override { ++updated; }
    int updated = 0;
};

// The signed-in company starts with purchase term 4, which is in neither row, so picking row 1 (ID
// 7) is sure to be a change.
const QJsonArray kTerms{QJsonObject{{"id", 3}, {"name", "Net 30"}}, QJsonObject{{"id", 7}, {"name", "Net 60"}}};

class TransactionSettingsViewControllerTest : public testsupport::ScreenTest {
protected:
    // The order matters: the screen takes its copy from the signed-in user's company, so signing
    // in comes first, and the fake requests go in before the push so that the terms request made
    // on opening is recorded in calls.
    void open(const QJsonObject& selected)
    {
        signInWith(selected);
        opener = new SettingsOpener;
        show(opener, Container::Navigation);
        screen = new TransactionSettingsViewController;
        screen->setRequests(std::make_unique<FakeCompanyRequests>(calls));
        screen->setDelegate(opener);
        navigationController()->pushViewController(screen, false);
        processEvents();
    }
    TransactionSettingsView* view() const { return screen->mView(); }
    // Answers the one terms request the screen sends on opening. The recorded callback is run by
    // hand, so a test decides whether the terms arrive before or after the sheet is opened.
    void answerTerms()
    {
        ASSERT_EQ(calls->terms.size(), 1);
        calls->terms[0].onSuccess(kTerms);
        processEvents();
    }
    // Clicks the widget where it shows, scrolling it into sight first when it is in the scroll area.
    void click(QWidget* widget)
    {
        QWidget* content = view()->scrollView()->contentWidget();
        if (content->isAncestorOf(widget)) {
            view()->scrollView()->setContentOffset(QPoint(0, widget->mapTo(content, QPoint(0, 0)).y() - kTextFieldHeight));
            // Lets the scrolled content settle, so the click below lands on the widget at its new
            // place.
            processEvents();
        }
        QTest::mouseClick(widget, Qt::LeftButton);
        processEvents();
    }
    void tapAlert(const QString& title)
    {
        // An alert is looked up as the window's top controller, not the navigation controller's,
        // so the settings screen stays top() while the question is shown.
        auto* alert = qobject_cast<AlertController*>(window()->topViewController());
        ASSERT_TRUE(alert);
        QTest::mouseClick(alert->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // Taps the back arrow of whichever screen is on top. With unsaved edits this leaves a question
    // for tapAlert to answer; without them the screen is gone on return.
    void back()
    {
        testsupport::tapOwnBackArrow(navigationController()->topViewController(), QMargins(-11, 0, 0, 0));
        advance(platform::ui::Window::kTransitionMs);
    }
    ViewController* top() const { return navigationController()->topViewController(); }
    // Null when the top screen is of another type, so the tests also use it to check that no
    // picker opened.
    TableSelectViewController* picker() const { return qobject_cast<TableSelectViewController*>(top()); }
    QString bannerText() const { return testsupport::lastBannerText(screen->arrNotification()); }

    // Shared with the fake requests the screen owns, so the recorded calls can still be read after
    // the screen has closed.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    SettingsOpener* opener = nullptr;
    QPointer<TransactionSettingsViewController> screen;
};

}  // namespace

TEST_F(TransactionSettingsViewControllerTest, AnOwnerPicksATermTogglesAndEditsThenSavesTheWholeCopy)
{
    open(company({{"has_sales_transaction_with_shipping", false}}));
    EXPECT_EQ(screen->title(), "Transaction Settings");
    EXPECT_TRUE(view()->containerBodySales()->isVisible());
    EXPECT_TRUE(view()->containerBodyPurchase()->isVisible());
    EXPECT_EQ(view()->txtSalesTerm()->text(), "Net 30");
    // An account is shown as its number in brackets followed by its name.
    EXPECT_EQ(view()->txtSalesShipping()->text(), "(4-40300) Ongkos Kirim Penjualan");
    EXPECT_EQ(view()->txtPurchaseShipping()->text(), "(5-50300) Ongkos Kirim Pembelian");
    EXPECT_EQ(view()->txtSalesDeliverySlipMessage()->toPlainText(), "Terima kasih");
    EXPECT_EQ(view()->checkBoxImageName(CheckBoxSalesDeposit), "Selected");
    EXPECT_EQ(view()->checkBoxImageName(CheckBoxPurchaseDiscount), "UnSelected");
    // With no edit made, saving is off and the screen reports no new data; filling the fields from
    // the copy must not count as an edit.
    EXPECT_FALSE(view()->btnSave()->isEnabled());
    EXPECT_FALSE(screen->isNewData());
    // The terms are asked for on opening, before any term field is tapped: one request, first page
    // 0, with no search word.
    ASSERT_EQ(calls->terms.size(), 1);
    EXPECT_EQ(calls->terms[0].page, 0);
    EXPECT_TRUE(calls->terms[0].keyword.isEmpty());
    screenshot("company/transaction_settings_view-owner");

    // The sales account is fixed by the service here; the purchase one can still be picked.
    click(view()->txtSalesShipping());
    EXPECT_FALSE(picker());
    click(view()->txtPurchaseShipping());
    ASSERT_TRUE(picker());
    EXPECT_EQ(picker()->tag, TransactionSettingsShippingAccountTagPurchase);
    // Leaves the picker without choosing, so the purchase account stays as it was and saving is
    // still off further down.
    navigationController()->popViewController(false);
    processEvents();

    // The sheet opens before the terms are here, with no rows; their arrival fills it.
    click(view()->txtPurchaseTerm());
    EXPECT_TRUE(view()->bottomSheet()->isShown());
    EXPECT_EQ(view()->bottomSheet()->tableContent()->numberOfRowsInSection(0), 0);
    answerTerms();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(view()->bottomSheet()->tableContent()->numberOfRowsInSection(0), 2);
    // They show in the open sheet, not only in its list's count.
    EXPECT_EQ(view()->bottomSheet()->tableContent()->height(), 2 * LKListItemCell::kRowHeight);
    // The panel's lower edge must meet the sheet's after the rows arrive, so the panel has grown
    // upwards and the new rows are not pushed off the bottom.
    const QRect panel = view()->bottomSheet()->containerBottomSheet()->geometry();
    EXPECT_EQ(panel.y() + panel.height(), view()->bottomSheet()->height());
    screenshot("company/transaction_settings_view-term_sheet_late");
    view()->bottomSheet()->backgroundDidTapped();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(view()->bottomSheet()->isShown());
    EXPECT_FALSE(view()->btnSave()->isEnabled());  // looking is no change

    click(view()->txtPurchaseTerm());
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(view()->bottomSheet()->tableContent()->numberOfRowsInSection(0), 2);
    screenshot("company/transaction_settings_view-term_sheet");
    // Chooses row 1 of kTerms, ID 7 "Net 60", by calling the sheet's row handler directly.
    view()->bottomSheet()->didSelectRowAtIndexPath(view()->bottomSheet()->tableContent(),
                                                   platform::ui::IndexPath::forRow(1, 0));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(view()->txtPurchaseTerm()->text(), "Net 60");
    EXPECT_TRUE(view()->btnSave()->isEnabled());
    EXPECT_TRUE(screen->isNewData());
    // The pick went to the copy only.
    EXPECT_EQ(screen->currentCompany()->preferredPurchaseTerm->ID, 7);
    // The session's company still has term 4. If the screen edited that object instead of its
    // copy, dropping the edits could not bring the old value back.
    EXPECT_EQ(User::defaultUser()->selectedCompany->preferredPurchaseTerm->ID, 4);

    click(view()->checkBoxContainer(CheckBoxPurchaseDiscount));
    EXPECT_EQ(view()->checkBoxImageName(CheckBoxPurchaseDiscount), "Selected");
    // The click gives the message field the focus before the keys are sent.
    click(view()->txtSalesMessage());
    // The two leading blanks and the Return are there to show that the text is not trimmed on its
    // way to the request.
    QTest::keyClicks(view()->txtSalesMessage(), "  Bayar ke BCA");
    QTest::keyClick(view()->txtSalesMessage(), Qt::Key_Return);
    screenshot("company/transaction_settings_view-changed");

    click(view()->btnSave());
    ASSERT_EQ(calls->updates.size(), 1);
    // A reference into the recorded list, so no further save may be recorded while it is in use.
    const Company& sent = calls->updates[0].company;
    EXPECT_EQ(sent.defaultInvoiceMessage, "  Bayar ke BCA\n");  // as it stands, blanks and all
    EXPECT_TRUE(sent.discountPurchase);
    EXPECT_EQ(sent.preferredPurchaseTerm->ID, 7);
    EXPECT_EQ(sent.companyEmail, "halo@majujaya.invalid");  // every other setting as loaded
    EXPECT_EQ(sent.companyBankDetail->ID, 6);

    // Until the service answers, nothing is reported. Success then tells the delegate once and
    // closes the screen without a back tap.
    calls->updates[0].onSuccess(std::make_shared<Company>(sent));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->updated, 1);
    EXPECT_EQ(top(), opener);
}

TEST_F(TransactionSettingsViewControllerTest, ALockedBoxShowsTheDisabledTickOnlyWhenOnAndIgnoresTaps)
{
    // The settings come in pairs: the "has_" flag says the feature is already used in transactions
    // and locks the box, the other says whether it is on. Shipping is true and true, so locked and
    // ticked; the sales discount lines are true and false, so locked and empty.
    open(company({{"has_sales_transaction_with_shipping", true}, {"shipping_sale", true},
                  {"has_sale_with_discount_lines", true}, {"discount_lines_sale", false},
                  {"has_sales_transaction_with_discount", true}, {"discount_sale", true},
                  {"has_sales_transaction_with_deposit", true}, {"deposit_sale", false},
                  {"has_purchase_with_discount_lines", true}, {"discount_lines_purchase", true},
                  {"disable_sell_on_no_product", false}}));
    const struct {
        int index;
        bool locked;
        const char* image;
    } cases[] = {
        {CheckBoxSalesShippingInfo, true, "Selected-Disable"},
        {CheckBoxSalesDiscountLine, true, "UnSelected"},  // locked but off: it must not look on
        {CheckBoxSalesDiscount, true, "Selected-Disable"},
        {CheckBoxSalesDeposit, true, "UnSelected"},
        {CheckBoxPurchaseDiscountLine, true, "Selected-Disable"},
        {CheckBoxSalesDisable, false, "UnSelected"},  // never locked
    };
    for (const auto& c : cases) {
        EXPECT_EQ(view()->isDisabled(c.index), c.locked) << c.index;
        EXPECT_EQ(view()->checkBoxImageName(c.index), c.image) << c.index;
        // Compares the outcome of the colour test with the lock, so it fails both when a locked
        // caption is not grey and when an unlocked one is.
        EXPECT_EQ(view()->checkBoxTitle(c.index)->palette().color(QPalette::WindowText) ==
                      UIColorExt::mediumGreyColor(),
                  c.locked)
            << c.index;
    }
    screenshot("company/transaction_settings_view-locked");

    for (const auto& c : cases) {
        // The unlocked box is left out because its tap would be a real edit, and the checks after
        // the loop expect none.
        if (!c.locked)
            continue;
        // Read before the tap, so the check is that the value stays put, whichever way the box was
        // set.
        const bool before = view()->isChecked(c.index);
        click(view()->checkBoxContainer(c.index));
        EXPECT_EQ(view()->isChecked(c.index), before) << c.index;
        EXPECT_EQ(view()->checkBoxImageName(c.index), c.image) << c.index;
    }
    EXPECT_FALSE(view()->btnSave()->isEnabled());
    EXPECT_FALSE(screen->isNewData());
}

TEST_F(TransactionSettingsViewControllerTest, AUserWithoutTheEditRightCanNeitherPickNorSave)
{
    // The sales role shows the sales section alone: the purchase section and the save button are
    // hidden.
    open(company({}, {"sales"}));
    EXPECT_TRUE(view()->containerBodySales()->isVisible());
    EXPECT_FALSE(view()->containerBodyPurchase()->isVisible());
    EXPECT_FALSE(view()->btnSave()->isVisible());
    screenshot("company/transaction_settings_view-read_only");

    // Neither a tap nor a call from elsewhere opens a picker or sends the settings.
    click(view()->txtSalesTerm());
    // Calls the handler behind the field directly. A disabled field would stop the click above but
    // not this call, so the handler has to check the right itself.
    view()->termDidTapped(TransactionSettingsTermTagSales);
    EXPECT_FALSE(view()->bottomSheet()->isShown());
    click(view()->txtSalesShipping());
    view()->shippingAccountDidTapped(TransactionSettingsShippingAccountTagSales);
    // The same check is wanted in the screen as well, since this call does not pass through the
    // view.
    screen->shippingAccountDidTappedWithTag(TransactionSettingsShippingAccountTagSales);
    processEvents();
    EXPECT_FALSE(picker());
    click(view()->checkBoxContainer(CheckBoxSalesDisable));
    view()->checkBoxDidTappedWithSender(CheckBoxSalesDisable);
    EXPECT_FALSE(view()->isChecked(CheckBoxSalesDisable));
    // Asking for the button to be enabled must not override the missing right.
    view()->setSaveButtonEnable(true);
    EXPECT_FALSE(view()->btnSave()->isEnabled());
    view()->btnSaveDidTapped();
    // Goes past the button and hands the screen a set of edits; still no update request may be
    // recorded.
    screen->saveCompanyTransactionData(TransactionSettingsEdits());
    EXPECT_TRUE(calls->updates.isEmpty());

    back();  // nothing to ask
    EXPECT_EQ(top(), opener);
}

TEST_F(TransactionSettingsViewControllerTest, AnAccountPickedForACompanyWithoutOneIsSent)
{
    open(company({{"sales_shipping_account_changeable", true}}));
    // Clears the account on the screen's own copy after it has opened, so the tap, the pick and
    // the save all have to cope with a null account instead of changing an existing one.
    screen->currentCompany()->salesShippingAccount.reset();  // a company without an account of that kind

    click(view()->txtSalesShipping());
    ASSERT_TRUE(picker());
    EXPECT_EQ(picker()->type(), SelectTypeAccountAll);
    EXPECT_EQ(picker()->tag, TransactionSettingsShippingAccountTagSales);
    auto account = std::make_shared<Account>();
    account->ID = 77;
    account->number = "6-60001";
    account->name = "Biaya Kirim";
    // Plays the picker's part by calling its delegate with the wrapped account, so the test also
    // has to pop the picker itself on the next line.
    picker()->delegate.didSelectResource(picker(), *PickerItem::of(SelectTypeAccountAll, account));
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(view()->txtSalesShipping()->text(), "(6-60001) Biaya Kirim");
    EXPECT_TRUE(screen->isNewData());

    click(view()->btnSave());
    ASSERT_EQ(calls->updates.size(), 1);
    // Builds the request body from the company that was sent, to show that the new account's ID 77
    // really reaches the service's field and not just the text on screen.
    const QJsonObject body =
        Company::getRequestDictionaryOfCompanyDetailWithCompany(calls->updates[0].company)["company"].toObject();
    EXPECT_EQ(body["sale_shipping_account_id"], QJsonValue(77));
}

TEST_F(TransactionSettingsViewControllerTest, AFailedSaveKeepsTheEditsAndBackAsksBeforeDroppingThem)
{
    open(company());
    // One edit is needed first, because the save button is off without a change.
    click(view()->checkBoxContainer(CheckBoxSalesDisable));
    // The two negative codes are connection failures and show the app's own localized text, while
    // 422 shows the message that came with the error.
    const struct {
        int code;
        const char* banner;
    } failures[] = {{-1009, "NoConnection-Detail"}, {-1005, "NoConnection-Detail"}, {422, "Nama sudah dipakai"}};
    for (const auto& f : failures) {
        click(view()->btnSave());
        ASSERT_FALSE(calls->updates.isEmpty());
        // The same message is passed for all three codes, so the connection banner can only come
        // from the code. The last update is answered because each round adds one to the list.
        calls->updates.last().onFailure(platform::Error{QString(), f.code, QStringLiteral("Nama sudah dipakai"), 0, {}}, f.code);
        processEvents();
        const QString expected = f.code == 422 ? QString(f.banner) : platform::localized(f.banner);
        EXPECT_EQ(bannerText(), expected) << f.code;
        // The button stays on and the screen stays on top after a failure, which also lets the
        // next round save again.
        EXPECT_TRUE(view()->btnSave()->isEnabled()) << f.code;
        EXPECT_EQ(top(), screen.data()) << f.code;
        // Moves the time on between rounds, so the banner of one failure is not still up when the
        // next is checked.
        advance(10000);
    }

    // A time-out offers a retry that sends the same copy again.
    click(view()->btnSave());
    // Three failed rounds and this save make 4 updates, so the retry must bring the count to 5.
    const int before = calls->updates.size();
    calls->updates.last().onFailure(platform::Error{QString(), -1001, QStringLiteral("Timed out"), 0, {}}, -1001);
    processEvents();
    tapAlert(platform::localized("Common-Retry", "Common"));
    ASSERT_EQ(calls->updates.size(), before + 1);
    // The tick set at the start is still in the company sent by the retry, so neither the failures
    // nor the alert reset the copy.
    EXPECT_TRUE(calls->updates.last().company.disableSellOnNoProduct);

    back();
    // No keeps the screen open with its edits, which is why the second back tap asks again; Yes
    // then leaves for the opener.
    tapAlert(platform::localized("Common-No", "Common"));
    EXPECT_EQ(top(), screen.data());
    back();
    tapAlert(platform::localized("Common-Yes", "Common"));
    EXPECT_EQ(top(), opener);
}

TEST_F(TransactionSettingsViewControllerTest, TheTitleTakesHalfItsBarAndTheDisableCaptionStopsClearOfItsBox)
{
    open(company({}));
    LKLabel* title = view()->labelTitle();
    EXPECT_EQ(title->geometry().left(), kPadding);
    // Whole-number division, so an odd bar width is rounded down: 375 would give 187.
    EXPECT_EQ(title->width(), view()->containerTitle()->width() / 2);
    QWidget* row = view()->checkBoxContainer(CheckBoxSalesDisable);
    // This caption is narrower than its row by a fixed room, which keeps the text from running
    // under the box.
    EXPECT_EQ(view()->checkBoxTitle(CheckBoxSalesDisable)->width(),
              row->width() - TransactionSettingsView::kDisableTitleRoom);
    // The other captions reach up to their box.
    QWidget* deposit = view()->checkBoxContainer(CheckBoxSalesDeposit);
    // The deposit caption must be wider than the same sum would allow, so the fixed room may not
    // be applied to it.
    EXPECT_GT(view()->checkBoxTitle(CheckBoxSalesDeposit)->width(),
              deposit->width() - TransactionSettingsView::kDisableTitleRoom);
}

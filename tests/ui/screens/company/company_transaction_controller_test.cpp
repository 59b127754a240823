// The company's transaction settings screen, opened through the router from a host screen that
// stands in for the settings screen: the copy it edits, sections by role, the read-only lock,
// the locks of the company's documents, the term sheet, the shipping-account picker, the save and
// leaving.
#include "support/records.h"
#include "support/own_back_arrow.h"
#include "support/screen_test.h"

#include "app/storyboards.h"
#include "components/bordered_text_view.h"
#include "components/lk_bottom_sheet.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/material_text_field.h"
#include "models/account.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/company/company_storyboard.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/shipping_account.h"
#include "session/user.h"
#include "utils/uiimage_ext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <deque>

using platform::ui::AlertController;
using platform::ui::ImageView;
using platform::ui::ScreenFactory;

namespace {

// The terms and the saves, shared with the test after the screen took the model.
struct CompanyLog {
    // A test may change the answers between two calls, since the fake reads them at the moment it
    // is asked.
    QList<std::shared_ptr<Term>> terms;
    std::optional<platform::Error> termError;
    // Counts failed requests too, because it goes up before the answer is chosen.
    int termCalls = 0;
    QList<Company> updates;
    std::deque<platform::Error> updateFailures;  // answered first to last, then success
};

// Answers before the call returns, so a test sees the result without waiting for a network. Its
// methods are const and still record, because they write through the pointer to the shared log and
// leave the model itself unchanged.
class FakeCompanyViewModel : public CompanyViewModel {
public:
    explicit FakeCompanyViewModel(std::shared_ptr<CompanyLog> log) : log_(std::move(log)) {}

    void getTerm(qint64 page, const QString& keyword, ListCompletion<Term> completion) const override
    {
        // The screen is expected to ask for the first page without a search word. If an error is
        // set it wins over the terms, even when both are filled.
        EXPECT_EQ(page, 0);
        EXPECT_TRUE(keyword.isEmpty());
        ++log_->termCalls;
        if (log_->termError)
            completion(std::nullopt, 0, log_->termError);
        else
            completion(log_->terms, 1, std::nullopt);
    }
    void update(const Company& company, CompanyCompletion completion) const override
    {
        // Recorded before the outcome is decided, so a failed attempt counts as well: a time-out
        // followed by a good retry leaves two entries. The list stores a Company by value, so
        // message text typed later doesn't alter what was recorded.
        log_->updates << company;
        if (!log_->updateFailures.empty()) {
            // Copied out before pop_front(), which destroys the queue's element. Each failure is
            // thus used once, and an empty queue means success.
            const platform::Error failure = log_->updateFailures.front();
            log_->updateFailures.pop_front();
            completion(nullptr, failure);
            return;
        }
        completion(std::make_shared<Company>(company), std::nullopt);
    }

private:
    std::shared_ptr<CompanyLog> log_;
};

// Stands in for the settings screen: opens the route and hears of a save.
class Host : public platform::ui::ViewController, public CompanyControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CompanyControllerDelegate)

public:
    // Counts the calls, so a test can tell one notice from none or from a repeated one.
    int updates = 0;
    void onCompanySettingUpdated() override { ++updates; }
};

platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.code = code;
    error.message = message;
    return error;
}

std::shared_ptr<Term> term(qint64 id, const QString& name)
{
    auto made = std::make_shared<Term>();
    made->ID = id;
    made->name = name;
    return made;
}

// The demo company's settings: both terms and shipping accounts, messages and a few switches on.
QJsonObject settingsCompany(const QJsonObject& more = {})
{
    // Keys left out matter too: the sales deposit, the purchase discount and the stop on selling
    // without stock are not set here, and tests that toggle or compare them rely on their starting
    // off.
    QJsonObject company{
        {"preferred_invoice_term", QJsonObject{{"id", 3}, {"name", "Net 30"}}},
        {"preferred_purchase_term", QJsonObject{{"id", 4}, {"name", "Net 60"}}},
        {"sale_shipping_account", QJsonObject{{"id", 204}, {"name", "Ongkos Kirim Penjualan"}, {"number", "4-40300"}}},
        {"purchase_shipping_account", QJsonObject{{"id", 222}, {"name", "Ongkos Kirim Pembelian"}, {"number", "5-50300"}}},
        {"sales_shipping_account_changeable", true},
        {"purchases_shipping_account_changeable", true},
        {"default_invoice_message", "Terima kasih"},
        {"default_delivery_slip_message", "Barang diterima baik"},
        {"default_purchase_order_message", "Kirim sebelum tanggal 5"},
        {"shipping_sale", true},
        {"discount_sale", true},
        {"deposit_purchase", true},
    };
    // insert() replaces the value of a key that is already there, so `more` can override a default
    // as well as add to it. Passing a null for "purchase_shipping_account", for instance, gives a
    // company without that account.
    for (auto it = more.begin(); it != more.end(); ++it)
        company.insert(it.key(), it.value());
    return testsupport::companyWith(false, false, company);
}

class CompanyTransactionControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The regular screens are registered first and the one under test afterwards, so that the
        // factory with the fake model is the one in force when the router asks for the screen. In
        // the opposite order the regular registration would follow the fake one.
        AppStoryboards::registerAll();
        log->terms = {term(1, "Net 15"), term(3, "Net 30"), term(4, "Net 60")};
        ScreenFactory::shared().registerScreen(CompanyStoryboard::kName,
                                               CompanyStoryboard::kCompanyTransactionController, [this] {
                                                   auto* made = new CompanyTransactionController;
                                                   // Each screen built gets a model of its own, but
                                                   // they all write to the same log, so the counts run
                                                   // on when a test opens the screen more than once.
                                                   made->setViewModel(std::make_unique<FakeCompanyViewModel>(log));
                                                   return made;
                                               });
    }
    void TearDown() override
    {
        // The screen goes first, while the fixture is still whole. Registering everything again
        // then replaces the factory above, whose lambda holds this fixture's `this` and would
        // dangle in the shared ScreenFactory once the test object is gone.
        close();
        AppStoryboards::registerAll();
        ScreenTest::TearDown();
    }

    CompanyTransactionController* open(const QStringList& roles, const QJsonObject& company = settingsCompany())
    {
        // Signing in comes before the router call, because the screen takes its copy from the
        // signed-in user's selected company.
        testsupport::signInAs(roles, company);
        host = new Host;
        show(static_cast<platform::ui::ViewController*>(host), Container::Navigation);
        Router::gotoCompanyTransaction(host);
        advance(platform::ui::Window::kTransitionMs);
        screen = qobject_cast<CompanyTransactionController*>(navigationController()->topViewController());
        // EXPECT and not ASSERT, as ASSERT needs a function that returns void. On failure the
        // helper returns null.
        EXPECT_TRUE(screen);
        return screen;
    }

    void tap(const char* name)
    {
        // A disabled button ignores the click, so tests can tap a locked row and check that
        // nothing moved.
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
        processEvents();
    }
    // isVisible() also asks the ancestors: a row inside a hidden section counts as not shown even
    // if it was never hidden itself.
    bool shown(const char* name) const { return find<QWidget>(name)->isVisible(); }
    QString fieldText(const char* name) const { return find<MaterialTextField>(name)->text(); }
    // Which check picture an image shows.
    QString imageOf(const char* name) const
    {
        // Compares cache keys, not pixels, which works as long as the name yields the same shared
        // picture data on every lookup. An image that matches none of the three names gives an
        // empty string, so a comparison with a real name fails.
        const qint64 shown = find<ImageView>(name)->image().cacheKey();
        for (const char* image : {"Selected", "UnSelected", "Selected-Disable"}) {
            if (UIImageExt::imageNamed(QString::fromLatin1(image)).cacheKey() == shown)
                return QString::fromLatin1(image);
        }
        return QString();
    }
    bool captionGrey(const char* name) const
    {
        // Any colour other than pure black passes as grey; the exact shade is left to the
        // screenshots.
        return find<LKLabel>(name)->palette().color(QPalette::WindowText) != QColor(Qt::black);
    }
    bool saveEnabled() const { return find<QPushButton>("btnSave")->isEnabled(); }
    // Alerts stand on the window, not on the navigation stack, so this asks the window for its top
    // controller. It is null when no alert is up.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    void answerAlert(const QString& title)
    {
        // ASSERT leaves just this helper; the calling test records the failure and carries on.
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    QString bannerText() const
    {
        const auto banners = screen->arrNotification();
        // The empty case is caught first because last() must not be called on an empty list. The
        // first label with any text in the newest banner is taken as its message.
        for (const QLabel* label : banners.isEmpty() ? QList<QLabel*>() : banners.last()->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                return label->text();
        }
        return QString();
    }
    bool onTop() const { return navigationController()->topViewController() == screen.data(); }
    void typeMessage(const char* name, const QString& text)
    {
        auto* view = find<BorderedTextView>(name);
        view->setFocus();
        view->selectAll();
        // Replaces the selection made above, so the old message goes in the same step. Line breaks
        // in `text` stay in it.
        view->insertPlainText(text);  // as typed or pasted
        processEvents();
    }
    void chooseTerm(int row)
    {
        // Calls the sheet's delegate method directly, without a tap on a row. The row is an index
        // into the terms from SetUp: 0 is "Net 15", 1 is "Net 30" and 2 is "Net 60".
        screen->bottomSheetDidSelectAtRow(screen->bottomSheet(), row);
        processEvents();
    }

    std::shared_ptr<CompanyLog> log = std::make_shared<CompanyLog>();
    // Guarded pointers, because a test closes and reopens screens and these objects may be gone
    // while the fixture lives on.
    QPointer<Host> host;
    QPointer<CompanyTransactionController> screen;
};

}  // namespace

TEST_F(CompanyTransactionControllerTest, TheOwnerSeesBothSectionsOfACopyWithSaveDisabled)
{
    open({"owner"});
    EXPECT_EQ(screen->title(), "Transaction Settings");
    EXPECT_EQ(fieldText("txtSalesTerm"), "Net 30");
    EXPECT_EQ(fieldText("txtPurchaseTerm"), "Net 60");
    // The row shows the account as its number in brackets followed by its name.
    EXPECT_EQ(fieldText("txtSalesShipping"), "(4-40300) Ongkos Kirim Penjualan");
    EXPECT_EQ(fieldText("txtPurchaseShipping"), "(5-50300) Ongkos Kirim Pembelian");
    EXPECT_EQ(find<BorderedTextView>("txtSalesMessage")->text(), "Terima kasih");
    EXPECT_EQ(find<BorderedTextView>("txtPurchaseOrderMessage")->text(), "Kirim sebelum tanggal 5");
    EXPECT_EQ(imageOf("imgSalesShippingInfo"), "Selected");
    EXPECT_EQ(imageOf("imgSalesDiscountPerLine"), "UnSelected");
    EXPECT_EQ(imageOf("imgPurchaseDeposit"), "Selected");
    EXPECT_TRUE(shown("vSales") && shown("vDisableSell") && shown("vPurchases") && shown("vContainSave"));
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(screen->isNewData());
    screenshot("company/company_transaction-owner");

    // The copy is detached down to its term and shipping account.
    const auto stored = User::defaultUser()->selectedCompany;
    // Different pointers are what keeps edits private: with a shared term or account, a change on
    // this screen would show in the session's company before any save.
    EXPECT_NE(screen->cloneCompany().get(), stored.get());
    EXPECT_NE(screen->cloneCompany()->salesShippingAccount.get(), stored->salesShippingAccount.get());
    EXPECT_NE(screen->cloneCompany()->preferredInvoiceTerm.get(), stored->preferredInvoiceTerm.get());
}

TEST_F(CompanyTransactionControllerTest, SectionsAndTheSaveBarFollowTheRoles)
{
    struct Case {
        QStringList roles;
        bool sales;
        bool purchases;
        bool saveBar;
    };
    // The sections and the save bar are separate rights. "sales" sees its section but gets no bar,
    // while "list_manager" gets the bar with neither section.
    const Case cases[] = {
        {{"owner"}, true, true, true},
        {{"administrator"}, true, true, true},
        {{"sales"}, true, false, false},
        {{"sales_order_quote"}, true, false, false},
        {{"purchasing"}, false, true, false},
        {{"list_manager"}, false, false, true},
        {{"reports"}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString());
        // Signs in again with the roles of this case, so nothing carries over from the user
        // before.
        open(c.roles);
        EXPECT_EQ(shown("vSales"), c.sales);
        EXPECT_EQ(shown("vDisableSell"), c.sales);
        EXPECT_EQ(shown("vPurchases"), c.purchases);
        EXPECT_EQ(shown("vContainSave"), c.saveBar);
        close();
    }
}

// A user without the edit right sees the rows grey and can neither change, pick nor save, by tap
// or by any other road to the actions.
TEST_F(CompanyTransactionControllerTest, ASalesOnlyUserCanNeitherChangePickNorSave)
{
    open({"sales"});
    screenshot("company/company_transaction-sales_only");
    EXPECT_FALSE(find<MaterialTextField>("txtSalesTerm")->isEnabled());
    EXPECT_TRUE(find<BorderedTextView>("txtSalesMessage")->isReadOnly());
    EXPECT_TRUE(captionGrey("lblDeposit"));
    for (const char* button : {"btnSalesTerm", "btnSalesShipping", "btnSalesShippingInfo", "btnDisableSell", "btnSave"})
        EXPECT_FALSE(find<QPushButton>(button)->isEnabled()) << button;

    tap("btnSalesShippingInfo");
    EXPECT_EQ(imageOf("imgSalesShippingInfo"), "Selected");
    // From here on the actions are called directly, going round the disabled buttons. The right
    // has to be checked inside each action as well, or a shortcut or a leftover connection could
    // still open a sheet or send a save.
    screen->salesTermAction();
    screen->salesPurchaseTermAction();
    processEvents();
    EXPECT_FALSE(screen->bottomSheet()->isShown());
    screen->salesShippingAction();
    // Waits out a transition, so that a picker pushed by mistake would be on top by now.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(onTop()) << "no account picker";
    screen->saveAction();
    processEvents();
    EXPECT_TRUE(log->updates.isEmpty());
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(screen->isNewData());
}

// Settings that existing documents fix are locked: on shows the locked tick, off stays unticked;
// both captions grey and taps do nothing. Unlocked rows still toggle.
TEST_F(CompanyTransactionControllerTest, SwitchesFixedByDocumentsAreLockedOnOrOff)
{
    // The has_... flags say that documents use a setting, which is separate from the setting's own
    // value. Shipping is on and in use, so it shows the locked tick; the per-line discount is in
    // use but was never switched on, so it is locked without one.
    open({"owner"}, settingsCompany({{"has_sales_transaction_with_shipping", true},
                                     {"has_sale_with_discount_lines", true},
                                     {"has_purchase_transaction_with_deposit", true},
                                     {"sales_shipping_account_changeable", false},
                                     {"purchases_shipping_account_changeable", false}}));
    screenshot("company/company_transaction-locked");
    struct Row {
        const char* image;
        const char* caption;
        const char* button;
        const char* shown;
        bool locked;
    };
    const Row rows[] = {
        {"imgSalesShippingInfo", "lblSalesShippingInfo", "btnSalesShippingInfo", "Selected-Disable", true},
        {"imgSalesDiscountPerLine", "lblSalesDiscountPerLine", "btnSalesDiscountPerLine", "UnSelected", true},
        {"imgPurchaseDeposit", "lblPurchaseDeposit", "btnPurchaseDeposit", "Selected-Disable", true},
        {"imgDiscount", "lblDiscount", "btnDiscount", "Selected", false},
        {"imgPurchaseDiscount", "lblPurchaseDiscount", "btnPurchaseDiscount", "UnSelected", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        EXPECT_EQ(imageOf(row.image), row.shown);
        EXPECT_EQ(captionGrey(row.caption), row.locked);
        tap(row.button);
        // One check for both kinds of row: after the tap the picture must be unchanged exactly
        // when the row is locked. "imgDiscount" goes from "Selected" to "UnSelected", so the
        // comparison is false and matches its `locked` of false.
        EXPECT_EQ(imageOf(row.image) == row.shown, row.locked);
    }
    // The sales account row is grey and out of reach; the purchase one is out of reach only.
    EXPECT_FALSE(find<MaterialTextField>("txtSalesShipping")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("btnSalesShipping")->isEnabled());
    EXPECT_TRUE(find<MaterialTextField>("txtPurchaseShipping")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("btnPurchaseShipping")->isEnabled());
    QScrollBar* scroll = find<QScrollArea>("scrollview")->verticalScrollBar();
    // Scrolls to the end to bring the purchase rows into the screenshot.
    scroll->setValue(scroll->maximum());
    processEvents();
    screenshot("company/company_transaction-locked_purchases");
}

TEST_F(CompanyTransactionControllerTest, TogglingTwiceKeepsTheValueButCountsAsAChange)
{
    open({"owner"});
    // The sales deposit starts off, so the first tap ticks it and the second puts it back.
    tap("btnDeposit");
    EXPECT_EQ(imageOf("imgDeposit"), "Selected");
    EXPECT_TRUE(saveEnabled());
    tap("btnDeposit");
    EXPECT_EQ(imageOf("imgDeposit"), "UnSelected");
    // Save goes by whether anything was touched, not by a comparison with the stored company, so
    // it stays on although the values are equal again.
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(screen->isNewData());
    screenshot("company/company_transaction-changed");
}

TEST_F(CompanyTransactionControllerTest, TheTermSheetSetsTheTermOfTheRowThatOpenedIt)
{
    open({"owner"});
    // The terms are fetched once as the screen opens, before any sheet is asked for.
    EXPECT_EQ(log->termCalls, 1);
    tap("btnSalesTerm");
    ASSERT_TRUE(screen->bottomSheet()->isShown());
    // Lets the opening animation finish, so the screenshot shows the sheet at rest.
    advance(platform::ui::SheetStyle::list().openMs);
    screenshot("company/company_transaction-term_sheet");
    EXPECT_FALSE(saveEnabled()) << "the sales sheet alone is no change";
    chooseTerm(0);
    EXPECT_EQ(fieldText("txtSalesTerm"), "Net 15");
    // Row 0 is the term with ID 1, and it has to land in the copy as well as in the field.
    EXPECT_EQ(screen->cloneCompany()->preferredInvoiceTerm->ID, 1);
    EXPECT_EQ(User::defaultUser()->selectedCompany->preferredInvoiceTerm->ID, 3) << "the stored company is untouched";
    EXPECT_TRUE(saveEnabled());

    tap("btnPurchaseTerm");
    // Row 2 is "Net 60", the term this row already had. The point is the sales field below: both
    // rows use the same sheet, and the choice must go to the one that opened it last.
    chooseTerm(2);
    EXPECT_EQ(fieldText("txtPurchaseTerm"), "Net 60");
    EXPECT_EQ(fieldText("txtSalesTerm"), "Net 15");
}

// The term sheet stands over the whole window, the navigation bar included, raised by the bottom
// inset: a tap where Back is closes the sheet and the screen stays.
TEST_F(CompanyTransactionControllerTest, TheTermSheetsGroundLiesOverTheBarAndItsBack)
{
    // Set before the screen opens, so that its layout starts out with the 34 point inset.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 0, 0, 34));
    open({"owner"});
    QWidget* back = find<QWidget>("btnBack");
    // Taken in window coordinates before the sheet opens, as the same spot is looked up again once
    // the sheet covers it.
    const QPoint backCentre = back->mapTo(window(), back->rect().center());
    tap("btnSalesTerm");
    advance(platform::ui::SheetStyle::list().openMs);
    LKBottomSheet* sheet = screen->bottomSheet();
    ASSERT_TRUE(sheet->isShown());
    // The sheet is as large as the 375 by 812 window and moved up by the bottom inset, so its top
    // edge lies at -34 and its lower edge at 812 - 34 = 778.
    EXPECT_EQ(QRect(sheet->mapTo(window(), QPoint(0, 0)), sheet->size()), QRect(0, -34, 375, 812));
    // childAt() returns the topmost visible widget at the point, the one a real tap would meet.
    // isAncestorOf() is false for the sheet itself, so the hit has to be one of its children.
    QWidget* hit = window()->childAt(backCentre);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(sheet->isAncestorOf(hit)) << "Back is not under the ground";
    // The click goes to the widget found, not to the back button, with the point converted to that
    // widget's own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window(), backCentre));
    advance(platform::ui::SheetStyle::list().openMs);
    EXPECT_FALSE(sheet->isShown());
    EXPECT_TRUE(onTop()) << "the tap left the settings";
    EXPECT_FALSE(alert());
}

TEST_F(CompanyTransactionControllerTest, OpeningThePurchaseTermSheetCountsAsAChange)
{
    open({"owner"});
    tap("btnSalesTerm");
    // Closes the sheet without a choice, so whatever enables Save afterwards can't be a picked
    // term.
    screen->bottomSheet()->backgroundDidTapped();
    advance(platform::ui::SheetStyle::list().openMs);
    EXPECT_FALSE(saveEnabled());
    tap("btnPurchaseTerm");
    EXPECT_TRUE(screen->bottomSheet()->isShown());
    screen->bottomSheet()->backgroundDidTapped();
    advance(platform::ui::SheetStyle::list().openMs);
    // Here the opening alone has marked the data as changed, unlike for the sales sheet above, and
    // leaving therefore asks about discarding.
    EXPECT_TRUE(saveEnabled());
    screen->backAction();
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), platform::localized("Common-DiscardConfirmation", "Common"));
}

// A company without terms gets an empty sheet, not an error; a failed request is shown by its
// code, and only a time-out offers to ask again.
TEST_F(CompanyTransactionControllerTest, TermAnswersWithoutTermsOrWithAnError)
{
    // Emptied before opening, because the request goes out while the screen opens.
    log->terms.clear();
    open({"owner"});
    tap("btnSalesTerm");
    EXPECT_EQ(screen->numberOfItemsInBottomSheet(screen->bottomSheet()), 0);
    EXPECT_TRUE(screen->arrNotification().isEmpty());
    EXPECT_FALSE(alert());
    close();

    // -1001 is the time-out code, the one that brings up an alert with a retry button.
    log->termError = failure(-1001, QStringLiteral("The request timed out."));
    open({"owner"});
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    // The answers are changed while the alert still waits, so the retry finds a term where the
    // first request failed.
    log->termError.reset();
    log->terms = {term(1, "Net 15")};
    answerAlert(platform::localized("Common-Retry", "Common"));
    // One request for each of the two openings and one for the retry. The log is not reset by
    // close().
    EXPECT_EQ(log->termCalls, 3);
    EXPECT_EQ(screen->termList().size(), 1);
}

TEST_F(CompanyTransactionControllerTest, APickedShippingAccountShowsNumberAndName)
{
    // The null takes the purchase account away, so the second half of the test starts without an
    // object to write the choice into.
    open({"owner"}, settingsCompany({{"purchase_shipping_account", QJsonValue::Null}}));
    ASSERT_FALSE(screen->cloneCompany()->purchaseShippingAccount);
    tap("btnSalesShipping");
    advance(platform::ui::Window::kTransitionMs);
    auto* picker = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->type(), 0);
    // The tag tells the two rows apart when the choice comes back: 0 for the sales account, 1 for
    // the purchase account.
    EXPECT_EQ(picker->tag, 0);
    auto kas = testsupport::account(61, QStringLiteral("Kas Kecil"));
    // A null number leaves the brackets empty, and they are still shown.
    kas->number = QString();
    // Hands the choice over through the picker's delegate, so no list of accounts has to be loaded
    // or tapped.
    picker->delegate.didSelectResource(picker, *PickerItem::of(0, kas));
    EXPECT_EQ(fieldText("txtSalesShipping"), "() Kas Kecil");
    // Only the identifier moves into the existing copy.
    EXPECT_EQ(screen->cloneCompany()->salesShippingAccount->ID, 61);
    // The name in the copy is still the old one although the field shows "Kas Kecil": the field's
    // text comes from the picked account, not from the copy.
    EXPECT_EQ(screen->cloneCompany()->salesShippingAccount->name, "Ongkos Kirim Penjualan");
    EXPECT_TRUE(saveEnabled());

    // A company without a purchase shipping account gets a detached one for the choice.
    screen->salesPurchaseShipping();
    advance(platform::ui::Window::kTransitionMs);
    picker = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->tag, 1);
    auto freight = testsupport::account(70, QStringLiteral("Biaya Angkut"));
    freight->number = QStringLiteral("6-60100");
    picker->delegate.didSelectResource(picker, *PickerItem::of(0, freight));
    EXPECT_EQ(fieldText("txtPurchaseShipping"), "(6-60100) Biaya Angkut");
    ASSERT_TRUE(screen->cloneCompany()->purchaseShippingAccount);
    EXPECT_EQ(screen->cloneCompany()->purchaseShippingAccount->ID, 70);
    // The new account belongs to the copy alone; the stored company still has none.
    EXPECT_FALSE(User::defaultUser()->selectedCompany->purchaseShippingAccount);
}

TEST_F(CompanyTransactionControllerTest, SavingSendsTrimmedMessagesAndTheSwitchesThenTellsTheOpener)
{
    open({"owner"});
    // Spaces and line breaks at both ends must go, while the inner line break and the two spaces
    // after it belong to the message and stay.
    typeMessage("txtSalesMessage", QStringLiteral("  Terima kasih,\n  sampai jumpa \n\n"));
    EXPECT_TRUE(saveEnabled());
    // The sales discount starts on and goes off, the stop on selling starts off and goes on, so
    // both directions of a switch are sent.
    tap("btnDiscount");
    tap("btnDisableSell");
    tap("btnSave");
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(log->updates.size(), 1);
    const Company& sent = log->updates.first();
    EXPECT_EQ(sent.defaultInvoiceMessage, "Terima kasih,\n  sampai jumpa");
    // Settings that nobody touched travel with the save too, here and in the checks for shipping,
    // deposit and term.
    EXPECT_EQ(sent.defaultDeliverySlipMessage, "Barang diterima baik");
    EXPECT_FALSE(sent.discountSale);
    EXPECT_TRUE(sent.disableSellOnNoProduct);
    EXPECT_TRUE(sent.shippingSale);
    EXPECT_TRUE(sent.depositPurchase);
    EXPECT_EQ(sent.preferredInvoiceTerm->ID, 3);
    // The opener is told exactly once, and the screen has closed by the end of the transition.
    EXPECT_EQ(host->updates, 1);
    EXPECT_EQ(navigationController()->topViewController(), host.data());
}

TEST_F(CompanyTransactionControllerTest, AFailedSaveIsShownByItsCodeAndTheScreenStays)
{
    struct Case {
        int code;
        const char* message;
        QString banner;
    };
    // The two connection codes share one localized text and their own message is not shown, while
    // 422 shows the message that came with it.
    const Case cases[] = {
        {-1009, "offline", platform::localized("NoConnection-Detail", "Common")},
        {-1005, "lost", platform::localized("NoConnection-Detail", "Common")},
        {422, "Name can't be blank", QStringLiteral("Name can't be blank")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        log->updates.clear();
        // One failure for each case: the queue is empty again after the single save, so nothing is
        // left for the next round.
        log->updateFailures = {failure(c.code, QString::fromLatin1(c.message))};
        open({"owner"});
        tap("btnDeposit");
        tap("btnSave");
        EXPECT_EQ(bannerText(), c.banner);
        EXPECT_TRUE(onTop());
        // Save stays on after a failure, so the user can send the same changes again without
        // another edit.
        EXPECT_TRUE(saveEnabled());
        EXPECT_EQ(host->updates, 0);
        close();
    }
}

// A time-out's retry sends the same copy again; another tap on Save reads the controls afresh.
TEST_F(CompanyTransactionControllerTest, ATimedOutSaveRetriesTheSameCopy)
{
    log->updateFailures = {failure(-1001, QStringLiteral("The request timed out."))};
    open({"owner"});
    typeMessage("txtPurchaseOrderMessage", QStringLiteral("first"));
    tap("btnSave");
    advance(platform::ui::Window::kTransitionMs);
    // Changes the control while the alert is up. If the retry read the controls again, the second
    // update would carry "second".
    typeMessage("txtPurchaseOrderMessage", QStringLiteral("second"));
    answerAlert(platform::localized("Common-Retry", "Common"));
    // The attempt that timed out and its retry; both were recorded.
    ASSERT_EQ(log->updates.size(), 2);
    EXPECT_EQ(log->updates.at(1).defaultPurchaseOrderMessage, "first");
    EXPECT_EQ(host->updates, 1);
}

TEST_F(CompanyTransactionControllerTest, LeavingAsksOnlyAfterAChange)
{
    // The screen's own arrow leaves, its image 11 points to the left.
    open({"owner"});
    testsupport::tapOwnBackArrow(screen, QMargins(-11, 0, 0, 0));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), host.data());
    close();

    open({"owner"});
    tap("btnDeposit");
    // The second tap restores the value, but the change still counts and leaving has to ask.
    tap("btnDeposit");
    screen->backAction();
    advance(platform::ui::Window::kTransitionMs);
    // "No" refuses the discard, so the screen stays. The same question must come again on the next
    // try, where "Yes" leaves without a save.
    answerAlert(platform::localized("Common-No", "Common"));
    EXPECT_TRUE(onTop());
    screen->backAction();
    advance(platform::ui::Window::kTransitionMs);
    answerAlert(platform::localized("Common-Yes", "Common"));
    EXPECT_EQ(navigationController()->topViewController(), host.data());
    EXPECT_TRUE(log->updates.isEmpty());
    EXPECT_FALSE(User::defaultUser()->selectedCompany->depositSale);
}

// The save bar rides on the keyboard for a user who may save; a read-only user's bar stays away.
TEST_F(CompanyTransactionControllerTest, TheSaveBarRidesAboveTheKeyboard)
{
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 34));
    // The keyboard's messages are sent by hand, so the test needs no real keyboard and decides the
    // frame itself.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    for (const bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "sales");
        open(owner ? QStringList{"owner"} : QStringList{"sales"});
        // At rest the owner's bar sits above the 34 point bottom inset. The sales user has no bar,
        // and the value has to stay 0 through all the steps.
        EXPECT_EQ(screen->constraintBottomSaveView(), owner ? 34 : 0);
        keyboard.keyboardWillShow(QRect(0, 512, 375, 300));
        processEvents();
        // The keyboard's frame is 300 high and ends at 512 + 300 = 812, the window's lower edge.
        // Its height takes the place of the inset and is not added to it, or the result would be
        // 334.
        EXPECT_EQ(screen->constraintBottomSaveView(), owner ? 300 : 0);
        keyboard.keyboardWillShow(std::nullopt);
        processEvents();
        // Without a frame the bar falls back to a fixed height of 240.
        EXPECT_EQ(screen->constraintBottomSaveView(), owner ? 240 : 0) << "a keyboard of unknown size";
        keyboard.keyboardWillHide();
        processEvents();
        EXPECT_EQ(screen->constraintBottomSaveView(), owner ? 34 : 0);
        close();
    }
    // The insets belong to the shared Screen and outlive this test's screens, so they are put back
    // to zero here.
    platform::Screen::main().setSafeAreaInsets(QMargins());
}

TEST_F(CompanyTransactionControllerTest, WithNobodySignedInTheScreenClosesItself)
{
    testsupport::signInAs({"owner"}, settingsCompany());
    // Clears the user after the sign-in. The steps of open() are written out here because that
    // helper signs in again and expects the settings screen to be on top.
    User::clearUser();
    host = new Host;
    show(static_cast<platform::ui::ViewController*>(host), Container::Navigation);
    Router::gotoCompanyTransaction(host);
    // Twice the transition time, for the screen to slide in and then to leave again.
    advance(platform::ui::Window::kTransitionMs * 2);
    EXPECT_EQ(navigationController()->topViewController(), host.data());
    // No request may go out for a screen that has no company to edit.
    EXPECT_EQ(log->termCalls, 0);
}

#include "company_transaction_controller_test.moc"

// The product line editor over a small purchase form: the line it opens with, the number fields'
// typing rules, the maximum and the stock checks, the tax and its detail, the locks, Done and
// Remove answering the form that opened it (and no other) back past the picker, Change opening a
// picker and an editor of the same form, and the discount row by the form's own company switch.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/localization.h"
#include "models/product.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_util.h"
#include "models/trx_purchase.h"
#include "models/unit.h"
#include "platform/error.h"
#include "platform/ui/toast.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text_field.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/base_create_controller.h"
#include "support/records.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "utils/notification_names.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// Answers the tax look-ups the test programs; every other request is held.
class FakeLookups : public CTProductViewModel {
public:
    // One tax look-up: the identifier asked for and the completion to call with a tax or an error.
    struct TaxCall {
        qint64 ID;
        TaxCompletion completion;
    };
    // Leaves the completion uncalled, so a product request through this model gets no answer.
    void getProductsOnPage(int, qint64, const QString&, std::optional<qint64>, ProductsCompletion) const override {}
    void getTaxDetailForID(qint64 taxID, TaxCompletion completion) const override
    {
        // The completion stays in the list after a call, so a test can answer one look-up twice,
        // first with a failure and then with the tax.
        taxCalls.append({taxID, std::move(completion)});
    }
    // Mutable because the look-up methods are const and yet have to record.
    mutable QList<TaxCall> taxCalls;
};

// A purchase form: it opens the product picker and, for a picked product, the line editor, and
// records the product-line answers it hears.
class PurchaseHost : public BaseCreateController,
                     public BaseCreateControllerProtocol,
                     public CTProductListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTProductListViewControllerDelegate)
public:
    // The form is its own protocol object, and its view model is a fake put in place before the
    // form is shown.
    PurchaseHost()
    {
        setProtocol(this);
        setViewModel(std::make_unique<formtest::FakeCreateFormViewModel>());
    }
    QString titleOfCreatePage() override { return QStringLiteral("Purchase"); }
    std::shared_ptr<Transaction> dataOfTransaction() override { return draft; }
    // Product-line answers are the one kind this form listens for.
    QStringList subEditorNotifications() override { return {kNotificationSubmitCTProductDetail}; }
    // Keeps the answer as it came and leaves the draft alone, so tests compare the editor's answer
    // and not what a form makes of it.
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override { answers.append(answer); }
    // The form is passed twice, as the screen to open from and as the target of the answer.
    void productDidSelect(const std::shared_ptr<Product>& product) override
    {
        CTProductLineSettings settings;
        // Type 1 is the purchase side and 0 the sales side, here as well as in
        // transactionItemWithProduct. The other settings keep their defaults: no maximum is set
        // and nothing is locked.
        settings.type = 1;
        Router::gotoProductLineEditor(this, TransactionUtil::transactionItemWithProduct(*product, 1), settings, this);
    }

    std::shared_ptr<TRXPurchase> draft = std::make_shared<TRXPurchase>();
    QList<SubEditorAnswer> answers;
};

// The rate is a percentage: 11 is shown as 11.00%.
std::shared_ptr<TransTax> tax(qint64 id, const QString& name, double rate)
{
    auto made = std::make_shared<TransTax>();
    made->ID = id;
    made->name = name;
    made->rate = rate;
    return made;
}

// The two sides differ in price and in tax, so a line filled from the wrong side shows it:
// 45.000,125 with PPN for a purchase, 65.000 with PPh for a sale.
std::shared_ptr<Product> coffee()
{
    auto product = std::make_shared<Product>();
    product->ID = 1;
    product->name = QStringLiteral("Kopi Arabika 250g");
    // Three decimals, to show that the price isn't cut to two. The eighth is exact in binary, so
    // the posted rate can be compared with plain equality.
    product->buyingPrice = 45000.125;
    product->sellingPrice = 65000;
    product->buyTax = tax(3, QStringLiteral("PPN"), 11);
    product->sellTax = tax(4, QStringLiteral("PPh"), 2.5);
    // A tracked stock of 5 sets the limit of the shortage tests: 6 is short and 5 isn't.
    product->quantity = 5;
    product->isTrackInventory = true;
    product->unit = std::make_shared<Unit>();
    product->unit->name = QStringLiteral("Pcs");
    return product;
}

// A line of the form: `qty` at 1.000 a unit.
std::shared_ptr<TransItem> formLine(double qty = 2)
{
    auto line = testsupport::productLine(qty, 1000);
    // The quantity is kept as text beside the number, and both have to agree. QString::number
    // turns 2.0 into "2".
    line->QTYString = QString::number(qty);
    line->itemName = QStringLiteral("Teh Hijau Celup");
    return line;
}

class CTProductDetailTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The discount switches are set opposite to each other, on for purchases and off for
        // sales, so a line reading the wrong one is found out.
        testsupport::signInAs({QStringLiteral("owner")},
                              testsupport::companyWith(false, true, {{"discount_lines_purchase", true},
                                                                     {"discount_lines_sale", false}}));
        host = new PurchaseHost;
        show(host.data(), Container::Navigation);
    }
    // The screens are closed before the base class tears down, while what the fixture set up is
    // still there.
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    // The editor the form opens on `line` with `settings`, above a picker when `overPicker`.
    CTProductDetailViewController* open(const std::shared_ptr<TransItem>& line,
                                        const CTProductLineSettings& settings = purchase(), bool overPicker = false)
    {
        if (overPicker)
            Router::gotoProductLinePicker(host, 7, settings.type);
        // Lets the picker arrive on the stack, since the next line takes whatever is on top as the
        // screen to open from.
        processEvents();
        // Opened from the top screen, be it the form, a picker or another form, but answering
        // host. Tests rely on this difference to see who hears the answer.
        Router::gotoProductLineEditor(navigationController()->topViewController(), line, settings, host);
        processEvents();
        // Null when the route put something else on top.
        editor = qobject_cast<CTProductDetailViewController*>(navigationController()->topViewController());
        return editor;
    }
    // Static, because a default argument of open() can't call a member function that needs an
    // object.
    static CTProductLineSettings purchase()
    {
        CTProductLineSettings settings;
        settings.type = 1;
        return settings;
    }
    // Replaces the field's text: the old one is selected and deleted, then the new one goes in key
    // by key, so the typing rules see every intermediate text. The field is empty for a moment in
    // between, which matters where a change must come in one step.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        processEvents();
    }
    void tapRow(int row)
    {
        // Selects the row and then calls the handler itself, so a tap reaches the handler even for
        // a row that is locked or hidden.
        editor->tableView()->selectRowAtIndexPath(IndexPath::forRow(row, 0));
        editor->didSelectRowAtIndexPath(editor->tableView(), IndexPath::forRow(row, 0));
        processEvents();
    }
    void done()
    {
        // Calls the button's handler directly instead of clicking it.
        editor->btnDoneDidClick();
        processEvents();
    }
    // Null has two meanings: no answer came, or the answer carries no line, as with Remove. Tests
    // therefore check the number of answers first.
    std::shared_ptr<TransItem> lastLine() const
    {
        return host->answers.isEmpty() ? nullptr
                                       : host->answers.last().record<TransItem>(NotificationKey::kItem).value_or(nullptr);
    }
    // An editor on a form line whose tax (9) comes without its detail, with fake look-ups handed
    // in before the line is shown (as the form's route makes it); the editor asks for the tax at once.
    FakeLookups* openOnLineWithoutTaxDetail()
    {
        auto fake = std::make_unique<FakeLookups>();
        // The plain pointer is taken before the model moves into the editor. It is good for as
        // long as the editor lives and keeps that model.
        FakeLookups* lookups = fake.get();
        auto line = formLine();
        // An identifier with neither name nor rate is what makes the editor look the tax up.
        line->tax = tax(9, QString(), 0);
        editor = new CTProductDetailViewController;
        // The model and the settings come before the line, since setting the line sends the
        // look-up. In another order the fake would miss it.
        editor->setViewModel(std::move(fake));
        editor->applySettings(purchase());
        editor->setProductDetailWithTransItem(line);
        editor->setAnswerTarget(host);
        navigationController()->pushViewController(editor, false);
        processEvents();
        return lookups;
    }
    platform::ui::AlertController* shownAlert() const
    {
        // Alerts are looked for on the window and not on the navigation stack. Null means that no
        // alert is on top.
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }

    QPointer<PurchaseHost> host;
    QPointer<CTProductDetailViewController> editor;
};

TEST_F(CTProductDetailTest, ANewPurchaseLineOpensWithTheBuyingPriceAndTaxAndDonePostsItToTheForm)
{
    // Opened over a picker, so Done has two screens to leave and not one.
    open(TransactionUtil::transactionItemWithProduct(*coffee(), 1), purchase(), true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), "Product Detail");
    EXPECT_EQ(editor->lblProductName()->text(), "Kopi Arabika 250g");
    EXPECT_EQ(editor->txtQTY()->text(), "1");
    EXPECT_EQ(editor->lblUnit()->text(), "Pcs");
    EXPECT_EQ(editor->txtUnitPrice()->text(), "45.000,125");
    // The percentage is written with a point, unlike the prices with their decimal comma.
    EXPECT_EQ(editor->cellTax()->detailTextLabel()->text(), "PPN 11.00%");
    EXPECT_TRUE(editor->isDiscountRowShown()) << "a purchase line follows the purchase switch";
    screenshot(QStringLiteral("ctdetail/ct_product_detail-filled"));

    editor->txtDescription()->setPlainText(QStringLiteral("Roasted"));
    done();
    ASSERT_EQ(host->answers.size(), 1);
    const std::shared_ptr<TransItem> line = lastLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->QTY, 1);
    // The number and its text are posted side by side, and the third decimal survives in both.
    EXPECT_EQ(line->rate, 45000.125);
    EXPECT_EQ(line->rateStr, "45.000,125");
    EXPECT_EQ(line->desc, "Roasted");
    // The tax travels with the line though nobody touched it.
    EXPECT_EQ(line->tax->ID, 3);
    EXPECT_EQ(navigationController()->topViewController(), host.data()) << "back to the form, past the picker";
}

TEST_F(CTProductDetailTest, NumberFieldsTakeDigitsAndACommaOnlyAndPostWhatWasTyped)
{
    // Shown and posted differ for the quantity: 1500 stays plain in the field and is posted as
    // 1.500, while the price is grouped as it is typed. A discount stops at 100, for 150 as for
    // 100,5. In 2a.-4 the letter, the point and the minus are dropped, which leaves 24.
    const struct {
        const char* field;
        QString typed, shown, posted;
        double value;
    } cases[] = {
        {"txtQTY", "1,5", "1,5", "1,5", 1.5},
        {"txtQTY", "1500", "1500", "1.500", 1500},
        {"txtUnitPrice", "15000,5", "15.000,5", "15.000,5", 15000.5},
        {"txtUnitPrice", "0,5", "0,5", "0,5", 0.5},
        {"txtDiscount", "150", "100", "100", 100},
        {"txtDiscount", "100,5", "100", "100", 100},
        {"txtQTY", "2a.-4", "24", "24", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.field, c.typed).toStdString());
        // Each case gets an editor of its own, as Done in the case before has gone back to the
        // form.
        open(formLine(1));
        const QString name = QString::fromLatin1(c.field);
        platform::ui::TextField* field = name == "txtQTY"         ? editor->txtQTY()
                                         : name == "txtUnitPrice" ? editor->txtUnitPrice()
                                                                  : editor->txtDiscount();
        type(field, c.typed);
        EXPECT_EQ(field->text(), c.shown);
        done();
        // The last answer is this case's, since Done adds one per case.
        const std::shared_ptr<TransItem> line = lastLine();
        ASSERT_NE(line, nullptr);
        if (name == "txtQTY") {
            EXPECT_EQ(line->QTYString, c.posted);
            // Plain equality holds for these doubles, as halves and whole numbers are exact in
            // binary.
            EXPECT_EQ(line->QTY, c.value);
        } else if (name == "txtUnitPrice") {
            EXPECT_EQ(line->rateStr, c.posted);
            EXPECT_EQ(line->rate, c.value);
        } else {
            EXPECT_EQ(line->discountStr, c.posted);
            EXPECT_EQ(line->discount, c.value);
        }
    }
}

TEST_F(CTProductDetailTest, AQuantityAboveTheOrdersMaximumIsRefusedAndTheMaximumItselfIsTaken)
{
    // Settings as for a line taken from an order: at most 5, a message for going above it, and the
    // flag that makes Done refuse rather than just warn.
    CTProductLineSettings fromOrder = purchase();
    fromOrder.maxQty = 5;
    fromOrder.exceedWarningMessage = platform::localized("PurchaseCreate-ExceedAllowedQty");
    fromOrder.preventSaveOnExceed = true;
    fromOrder.lockPrice = fromOrder.lockDiscount = fromOrder.lockTax = fromOrder.hideRemove = true;
    open(formLine(1), fromOrder);
    type(editor->txtQTY(), QStringLiteral("6"));
    // Known as soon as 6 is typed, before Done is tried.
    EXPECT_TRUE(editor->isQtyExceedRemaining());
    done();
    EXPECT_TRUE(host->answers.isEmpty());
    // The banner shows the message that came with the settings.
    EXPECT_EQ(testsupport::lastBannerText(editor->arrNotification()), "The quantity exceeds what remains of the order");
    screenshot(QStringLiteral("ctdetail/ct_product_detail-locked"));

    // The limit itself is allowed: 5 is not above 5, so the same editor now answers.
    type(editor->txtQTY(), QStringLiteral("5"));
    done();
    ASSERT_EQ(host->answers.size(), 1);
    EXPECT_EQ(lastLine()->QTY, 5);
}

TEST_F(CTProductDetailTest, ASalesLineShowsAStockShortageWithoutBlockingAndAPurchaseLineNever)
{
    CTProductLineSettings sales;
    sales.type = 0;
    open(TransactionUtil::transactionItemWithProduct(*coffee(), 0), sales);
    EXPECT_EQ(editor->txtUnitPrice()->text(), "65.000");
    EXPECT_EQ(editor->cellTax()->detailTextLabel()->text(), "PPh 2.50%");
    EXPECT_FALSE(editor->isDiscountRowShown()) << "a sales line follows the sales switch";
    // The shortage row opens over the table's row animation, and closes the same way.
    const IndexPath shortage = IndexPath::forRow(CTProductDetailViewController::RowQtyError, 0);
    // The height as the table has laid it out at this moment, which lags behind the delegate's
    // answer while the row is moving.
    const auto shownHeight = [&] { return editor->tableView()->rectForRowAtIndexPath(shortage).height(); };
    type(editor->txtQTY(), QStringLiteral("6"));
    EXPECT_TRUE(editor->isStockNotEnough());
    // The delegate gives the full height at once, and the table then takes the animation's time to
    // reach it.
    EXPECT_EQ(editor->heightForRowAtIndexPath(editor->tableView(), shortage), CTProductDetailViewController::kQtyErrorHeight);
    // Half the duration has to give a height strictly between closed and open. A row that jumped
    // would fail one of the two checks.
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    EXPECT_GT(shownHeight(), 0);
    EXPECT_LT(shownHeight(), CTProductDetailViewController::kQtyErrorHeight) << "half way open";
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    EXPECT_EQ(shownHeight(), CTProductDetailViewController::kQtyErrorHeight);
    EXPECT_TRUE(editor->lblQtyError()->isVisible());
    screenshot(QStringLiteral("ctdetail/ct_product_detail-stock_short"));
    // Typing over the selection avoids the empty field that type() passes through, so the shortage
    // ends in a single change.
    editor->txtQTY()->selectAll();  // one keystroke: 6 becomes 5
    QTest::keyClick(editor->txtQTY(), Qt::Key_5);
    processEvents();
    EXPECT_EQ(editor->txtQTY()->text(), "5");
    // 5 of a stock of 5 is enough, as the shortage begins above the stock.
    EXPECT_FALSE(editor->isStockNotEnough());
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    EXPECT_GT(shownHeight(), 0) << "half way closed";
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    // Closed means a height of 0, so the row stays in the table and keeps its index.
    EXPECT_EQ(shownHeight(), 0);
    type(editor->txtQTY(), QStringLiteral("7"));
    done();
    EXPECT_EQ(host->answers.size(), 1) << "a shortage never blocks Done";

    // The item is made for the sales side but opened with purchase settings. The settings decide:
    // 600 against a stock of 5 raises no shortage.
    open(TransactionUtil::transactionItemWithProduct(*coffee(), 0), purchase());
    type(editor->txtQTY(), QStringLiteral("600"));
    EXPECT_FALSE(editor->isStockNotEnough());

    // A locked quantity clears a shortage shown before.
    open(TransactionUtil::transactionItemWithProduct(*coffee(), 0), sales);
    type(editor->txtQTY(), QStringLiteral("9"));
    ASSERT_TRUE(editor->isStockNotEnough());
    // The first flag locks the quantity. The 9 typed before is still above the stock of 5, yet the
    // shortage is withdrawn.
    editor->setDisableQuantity(true, false, false, false, false);
    EXPECT_FALSE(editor->isStockNotEnough());
}

TEST_F(CTProductDetailTest, ATaxWithoutItsDetailIsFetchedAndDoneWaitsForIt)
{
    FakeLookups* lookups = openOnLineWithoutTaxDetail();
    ASSERT_EQ(lookups->taxCalls.size(), 1);
    EXPECT_EQ(lookups->taxCalls[0].ID, 9);
    // Blank while the detail is on its way, not the "None" shown for a line without tax.
    EXPECT_TRUE(editor->cellTax()->detailTextLabel()->text().isEmpty());
    // Without its name and rate the tax can't go into an answer, so Done posts nothing and asks
    // for the tax to be chosen again.
    done();
    EXPECT_TRUE(host->answers.isEmpty());
    EXPECT_EQ(testsupport::lastBannerText(editor->arrNotification()), "Please choose the tax of every line again");

    lookups->taxCalls[0].completion(nullptr, platform::Error{.code = -1001, .message = QStringLiteral("Timed out")});
    processEvents();
    ASSERT_NE(shownAlert(), nullptr) << "a time-out offers to try again";

    // The kept completion is called a second time in place of a retry, so the list of look-ups
    // still holds one entry afterwards.
    lookups->taxCalls[0].completion(tax(9, QStringLiteral("PPN"), 11), std::nullopt);
    processEvents();
    EXPECT_EQ(editor->cellTax()->detailTextLabel()->text(), "PPN 11.00%");

    auto untaxed = formLine();
    untaxed->tax = tax(0, QString(), 0);
    // Sets a second line on the open editor, whose tax has the identifier 0. It is dropped, so no
    // look-up follows and the count stays at 1.
    editor->setProductDetailWithTransItem(untaxed);
    EXPECT_EQ(editor->tempItem()->tax, nullptr) << "a tax identifier of 0 is no tax";
    EXPECT_EQ(lookups->taxCalls.size(), 1);
}

// A failed fetch of the line's tax: any network failure (a time-out, no connection, a lost one)
// offers to fetch it again; a refusal of the service is told on a toast.
TEST_F(CTProductDetailTest, AFailedTaxFetchOffersARetryForEveryNetworkFailureAndAToastOtherwise)
{
    // retryAlert tells both what must appear and what must not: an alert without a toast, or a
    // toast without an alert.
    struct Case {
        int code;
        bool retryAlert;
    };
    for (const Case& c : {Case{-1001, true}, Case{-1009, true}, Case{-1005, true}, Case{500, false}}) {
        SCOPED_TRACE(c.code);
        FakeLookups* lookups = openOnLineWithoutTaxDetail();
        ASSERT_EQ(lookups->taxCalls.size(), 1);
        // The same message goes with every code, so the code alone decides between alert and
        // toast.
        lookups->taxCalls[0].completion(nullptr, platform::Error{.code = c.code, .message = QStringLiteral("Gagal")});
        processEvents();
        platform::ui::AlertController* alert = shownAlert();
        EXPECT_EQ(alert != nullptr, c.retryAlert);
        const platform::ui::Toast* toast = platform::ui::Toast::current(editor.data());
        EXPECT_EQ(toast != nullptr, !c.retryAlert);
        if (toast)
            EXPECT_EQ(toast->message(), QStringLiteral("Gagal"));
        if (alert) {
            // Dismissed before the editor is popped, or the next case could take this alert for
            // its own.
            alert->dismissViewController(false);
            processEvents();
        }
        // Back to the form, since each pass pushes a new editor.
        navigationController()->popViewController(false);
        processEvents();
    }
}

TEST_F(CTProductDetailTest, LocksKeepTheirFieldsAndALockedEmptyDiscountPostsNone)
{
    CTProductLineSettings locked = purchase();
    locked.lockQuantity = locked.lockPrice = locked.lockDiscount = locked.lockTax = true;
    locked.hideRemove = true;
    open(formLine(), locked);
    // Locked fields are checked for being read-only, so their values can still be read.
    EXPECT_TRUE(editor->txtQTY()->isReadOnly());
    EXPECT_TRUE(editor->txtUnitPrice()->isReadOnly());
    // With no discount on a locked line the field shows a word in place of a number, and the
    // percent sign is hidden with it.
    EXPECT_EQ(editor->txtDiscount()->text(), "None");
    EXPECT_FALSE(editor->lblDiscountPercent()->isVisible());
    EXPECT_EQ(editor->cellTax()->detailTextLabel()->text(), "None");
    EXPECT_FALSE(editor->isRemoveShown());

    // The tap goes straight to the handler, so it is the handler that has to refuse, not a
    // disabled row.
    tapRow(CTProductDetailViewController::RowTax);
    EXPECT_EQ(navigationController()->topViewController(), editor.data()) << "a locked tax opens no picker";
    tapRow(CTProductDetailViewController::RowRemove);
    EXPECT_TRUE(host->answers.isEmpty()) << "a hidden Remove row does nothing";

    // Locks don't stop Done: the line is answered as it stands.
    done();
    ASSERT_EQ(host->answers.size(), 1);
    EXPECT_EQ(lastLine()->discount, 0);
    // The word "None" belongs to the display. It must not get into the posted text, nor be read as
    // a number.
    EXPECT_TRUE(lastLine()->discountStr.isEmpty());
}

// Only the form that opened the editor hears its answer; another form on screen does not.
TEST_F(CTProductDetailTest, RemoveAndDoneAnswerOnlyTheOpeningFormAndBackAnswersNothing)
{
    // Pushed above host, so it is the screen directly below the editor and would be the one to
    // hear an answer meant for whatever opened it.
    auto* other = new PurchaseHost;
    navigationController()->pushViewController(other, false);
    processEvents();
    open(formLine());
    tapRow(CTProductDetailViewController::RowRemove);
    ASSERT_EQ(host->answers.size(), 1);
    EXPECT_EQ(lastLine(), nullptr) << "Remove answers none";
    // The key is there with no line behind it. lastLine() gives null for a missing key as well, so
    // this check is what tells a removal.
    EXPECT_TRUE(host->answers.last().contains(NotificationKey::kItem));
    EXPECT_TRUE(other->answers.isEmpty());

    navigationController()->pushViewController(other, false);
    processEvents();
    open(formLine());
    navigationController()->popViewController(false);
    processEvents();
    // The one answer is that of the removal above.
    EXPECT_EQ(host->answers.size(), 1) << "Back answers nothing";
}

// Change returns to a picker directly below; otherwise it opens the picker of the form's side,
// and the editor of the picked product keeps the form's side, maximum and locks.
TEST_F(CTProductDetailTest, ChangeOpensAPickerAndAnEditorOfTheSameFormWhoseDoneReturnsToTheForm)
{
    // With a picker directly below, Change pops the editor instead of stacking a second picker.
    open(formLine(), purchase(), true);
    QTest::mouseClick(editor->btnChangeProduct(), Qt::LeftButton);
    processEvents();
    EXPECT_NE(qobject_cast<CTProductListViewController*>(navigationController()->topViewController()), nullptr);
    // The form and the picker are left, which shows that the editor went.
    EXPECT_EQ(navigationController()->viewControllers().size(), 2) << "back to the picker below";
    // Clears the picker away, so the next editor lies directly on the form and Change has to open
    // a picker itself.
    navigationController()->popToViewController(host, false);
    processEvents();

    CTProductLineSettings fromOrder = purchase();
    fromOrder.maxQty = 5;
    fromOrder.preventSaveOnExceed = true;
    fromOrder.exceedWarningMessage = QStringLiteral("Too many");
    fromOrder.lockPrice = true;
    open(formLine(), fromOrder);
    QTest::mouseClick(editor->btnChangeProduct(), Qt::LeftButton);
    processEvents();
    auto* picker = qobject_cast<CTProductListViewController*>(navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->type(), 1) << "the picker of the form's side";
    // Kept to tell the editors apart. If nothing new opened, the old one on top would pass the
    // cast below.
    QPointer<CTProductDetailViewController> first = editor;
    // Hands the picker a product as if it had just been created, which opens the editor on it
    // without an answered request.
    picker->createdProduct(coffee());
    processEvents();
    auto* second = qobject_cast<CTProductDetailViewController*>(navigationController()->topViewController());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first.data());
    EXPECT_EQ(second->type(), 1);
    EXPECT_EQ(second->txtUnitPrice()->text(), "45.000,125") << "priced for the form's side";
    EXPECT_TRUE(second->txtUnitPrice()->isReadOnly()) << "the form's locks";
    // done() works on the editor member, so it has to point at the second editor from here on.
    editor = second;
    // The maximum of 5 was given to the first editor alone. That 6 is refused here shows that
    // Change carried it over.
    type(second->txtQTY(), QStringLiteral("6"));
    done();
    EXPECT_TRUE(host->answers.isEmpty()) << "the form's maximum";
    type(second->txtQTY(), QStringLiteral("2"));
    done();
    ASSERT_EQ(host->answers.size(), 1);
    // The line is now the picked coffee and not the tea the first editor was opened with.
    EXPECT_EQ(lastLine()->itemName, "Kopi Arabika 250g");
    // Done leaves three screens at once: the second editor, the picker and the first editor.
    EXPECT_EQ(navigationController()->topViewController(), host.data());
}

TEST_F(CTProductDetailTest, TheFieldFontShrinksInHalfPointsAndStopsAtTheSmallestSize)
{
    open(formLine());
    platform::ui::TextField* price = editor->txtUnitPrice();
    type(price, QStringLiteral("1"));
    // Qt reports a pixel size of -1 for a font set in points, so the size is read in whichever
    // unit the font uses.
    EXPECT_EQ(price->font().pixelSize() > 0 ? price->font().pixelSize() : price->font().pointSizeF(),
              CTProductDetailViewController::kFieldFontSize);
    // A width of 60 is far too narrow for 22 digits at the usual size, so the font has to shrink.
    price->setFixedWidth(60);
    type(price, QStringLiteral("1234567890123456789012"));
    const QFont shrunk = price->font();
    const double size = shrunk.pixelSize() > 0 ? shrunk.pixelSize() : shrunk.pointSizeF();
    EXPECT_LT(size, CTProductDetailViewController::kFieldFontSize);
    EXPECT_GE(size, EntryField::kMinimumFontSize) << "the shrinking stops at the smallest size";
    price->setFixedWidth(4);  // narrower than the margin: nothing fits, and the fitting still ends
    type(price, QStringLiteral("12"));
    // Getting here is the check: a fitting that went on until the text fitted would hang in the
    // typing above.
    SUCCEED();
}

}  // namespace

#include "ct_product_detail_view_controller_test.moc"

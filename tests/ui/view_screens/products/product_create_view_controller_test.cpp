// The product create and edit screen on a fake product view model, driven through its real form
// view: sections by role and switch, locks, prices in their two forms, the pickers and their
// tags, the picture (picked, deleted, and the stored one that is left alone unless the user
// touched it), defaults and placeholders, the name check, create and update with the opener told
// in the right order, failures, and the back question.
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "ui/screens/product/product_form_rows_check.h"

#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/lk_upload_view.h"
#include "models/account.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/cells/product_image_table_cell.h"
#include "screens/product/token_select_view_controller.h"
#include "screens/shell/router.h"
#include "support/form_text_fields.h"
#include "support/loopback_server.h"
#include "support/held_product_requests.h"
#include "support/records.h"
#include "view_screens/products/product_create_view.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_create_routes.h"

#include <QApplication>
#include <QBuffer>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::ui::AlertController;
using Screen = ProductCreateViewController;

namespace {

// The role decides which form sections have rows. An owner gets all five, counted {1, 5, 1, 1, 1}
// on a new product.
const QStringList kEveryProductRole{"owner"};
// These roles leave the stock and purchase sections without rows, so a new product counts {1, 5,
// 0, 0, 1}.
const QStringList kSalesRolesOnly{"sales", "sales_order_quote", "sales_payment"};

using Requests = testsupport::HeldProductRequests;
using FakeProducts = testsupport::HoldingProducts;

// The opener as the products section and the product detail are: a screen of the stack. It notes
// what it heard and which screen was on top of its stack at that moment.
class Opener : public platform::ui::ViewController, public ProductCreateViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateViewControllerDelegate)
public:
    // The top of the stack is noted inside the callback because the order is what matters: by the
    // time a test can look, the form may have left the stack, and whether the opener heard before
    // or after that could no longer be told.
    void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product) override
    {
        created.append(product);
        topWhenTold = navigationController() ? navigationController()->topViewController() : nullptr;
    }
    void onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product) override
    {
        updated.append(product);
        topWhenTold = navigationController() ? navigationController()->topViewController() : nullptr;
    }
    QList<std::shared_ptr<Product>> created;
    QList<std::shared_ptr<Product>> updated;
    // A guarded pointer, since the noted screen can be destroyed after it leaves the stack while
    // the opener lives on.
    QPointer<platform::ui::ViewController> topWhenTold;
};

using testsupport::account;
using testsupport::failure;
using testsupport::stored;
// A pointer to the helper function, so that defaults() calls it under a short name. It also serves
// as the default argument of answerDefaults, which is evaluated anew at each call that passes no
// product.
constexpr auto defaults = &testsupport::productDefaults;

// Builds the picture file in memory for the loopback server to send. The buffer writes into `png`
// itself, so the encoded bytes are there as soon as save returns.
QByteArray pngOf(const QColor& color)
{
    QImage picture(160, 120, QImage::Format_ARGB32);
    picture.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Nothing is answered by itself here: the fake view model puts each request's callback into
// `requests`, and a test calls it to give the answer. The usual order is open(), answerDefaults(),
// edits, save(), then the `done` of the held save. Until a callback is called the screen stays in
// its waiting state, which is how the spinner and the second tap on save can be checked.
class ProductCreateViewControllerTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // The hooks are shared by the whole process, and the picture test installs a file picker
        // that captures its local variables by reference. Left in place, it would outlive those
        // variables and reach the next test.
        OtherInfoHooks::shared() = OtherInfoHooks();
        testsupport::ScreenTest::TearDown();
    }

    // The screen pushed over its opener, made as the products section (no product) and the
    // product detail (a product) make it; the fake goes in before the screen loads.
    Screen* open(const std::shared_ptr<Product>& product = nullptr, const QStringList& roles = kEveryProductRole)
    {
        // Signing in comes before the screen is made, because its sections follow the roles of the
        // signed-in user.
        testsupport::signInAs(roles, testsupport::companyWith(false, false));
        opener = new Opener;
        show(opener.data(), Container::Navigation);
        screen = product ? ProductViewRoutes::makeProductEdit(product, opener) : ProductViewRoutes::makeProductCreate(opener);
        // An EXPECT with an explicit return, as gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        screen->setViewModel(std::make_unique<FakeProducts>(requests));
        navigationController()->pushViewController(screen, false);
        advance(platform::ui::Window::kTransitionMs);
        return screen;
    }

    // Answers the oldest request still held and removes it, so a second call needs a new request
    // from the screen. A failed ASSERT leaves this helper but not the calling test. The nullopt
    // says that there was no failure.
    void answerDefaults(const std::shared_ptr<Product>& product = defaults())
    {
        ASSERT_FALSE(requests->defaults.isEmpty());
        requests->defaults.takeFirst()(product, std::nullopt);
        processEvents();
    }

    ProductCreateView* view() const { return screen->mView(); }
    // One count per section, in the order picture, general, stock, purchase, sale. With every
    // switch on, the result is {1, 5, 2, 4, 4}: stock has its switch and account, and the other
    // two have switch, price, account and tax. The counts come from the table, so they show a
    // change only after the form has passed it on.
    std::vector<int> rowCounts() const
    {
        std::vector<int> counts;
        for (int section = 0; section < view()->tableView()->numberOfSections(); ++section)
            counts.push_back(view()->tableView()->numberOfRowsInSection(section));
        return counts;
    }
    // The row of `tag`, brought on screen (the table sets up only the rows it shows).
    template <class Cell>
    Cell* cell(ProductCreateCellTag tag) const
    {
        // Section and row of each tag, kept by hand: a row that moves in the form has to move here
        // too. A tag that is not listed, such as ProductCreateTagUnit, gets {-1, -1} and is looked
        // up without scrolling.
        static const QHash<int, std::pair<int, int>> kPlaces{
            {ProductCreateTagName, {1, 0}},        {ProductCreateTagCode, {1, 1}},
            {ProductCreateTagDescription, {1, 2}}, {ProductCreateTagTrackSwitch, {2, 0}},
            {ProductCreateTagTrackAccount, {2, 1}}, {ProductCreateTagBuySwitch, {3, 0}},
            {ProductCreateTagBuyPrice, {3, 1}},    {ProductCreateTagBuyAccount, {3, 2}},
            {ProductCreateTagBuyTax, {3, 3}},      {ProductCreateTagSellSwitch, {4, 0}},
            {ProductCreateTagSellPrice, {4, 1}},   {ProductCreateTagSellAccount, {4, 2}},
            {ProductCreateTagSellTax, {4, 3}}};
        const auto place = kPlaces.value(tag, {-1, -1});
        const auto path = platform::ui::IndexPath::forRow(place.second, place.first);
        // A row under a switch that is off does not exist, and scrolling to it has to be avoided.
        // With the purchase side off, its section has 1 row, so the price at {3, 1} fails the test
        // 1 < 1 and no scroll is made.
        if (place.first >= 0 && place.second < view()->tableView()->numberOfRowsInSection(place.first)) {
            view()->tableView()->scrollToRow(path);
            QCoreApplication::processEvents();
        }
        // The result is null when the form has no such cell and also when the cell is of another
        // class than `Cell`.
        return qobject_cast<Cell*>(view()->cellWithTag(tag));
    }
    SwitchCell* switchOf(ProductCreateCellTag tag) const { return cell<SwitchCell>(tag); }
    // A missing row reads as an empty text instead of crashing. A test that expects "" therefore
    // has to check first that the row is there.
    QString valueOf(SubtitleRowCell* row) const { return row ? row->lblSubtitle()->text() : QString(); }
    QString valueOf(ProductCreateCellTag tag) const { return valueOf(cell<SubtitleRowCell>(tag)); }
    // This toggles the switch and does not set it, so the outcome depends on the state before: two
    // calls bring it back. The switch's row has to exist, which it does not for a side the user's
    // roles leave out.
    void flip(ProductCreateCellTag tag)
    {
        QTest::mouseClick(switchOf(tag)->switchPIN(), Qt::LeftButton);
        processEvents();
    }
    // A tap on the row at (section, row), brought on screen first.
    void tapRow(int section, int row)
    {
        const auto path = platform::ui::IndexPath::forRow(row, section);
        view()->tableView()->scrollToRow(path);
        processEvents();
        // The selection goes straight to the view's handler without a mouse event. A locked row is
        // thus refused by the handler itself, not by a cell that takes no clicks. Advancing the
        // clock afterwards lets a picker finish its way onto the stack.
        view()->didSelectRowAtIndexPath(view()->tableView(), path);
        advance(platform::ui::Window::kTransitionMs);
    }
    // A real click on the button, so the name check and the guard against a second save both run.
    // No transition time passes here: a caller that waits for an alert or for the loading view to
    // go has to advance the clock itself.
    void save()
    {
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        processEvents();
    }
    void back()
    {
        QTest::mouseClick(find<QWidget>("navigationBackButton"), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    platform::ui::ViewController* top() const { return navigationController()->topViewController(); }
    // Alerts are looked for at the top of the window, whereas pickers and the form are found
    // through top(), at the top of the navigation stack. The cast gives null when something other
    // than an alert is in front.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    void tapAlert(const QString& title)
    {
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(title), Qt::LeftButton);
        // The alert needs its transition time to go away. Without it, the next call of alert()
        // could still find the old one, for example between "Take Photo" and the message about the
        // camera that follows.
        advance(platform::ui::Window::kTransitionMs);
    }
    // Reads the banners through the screen, so it can be used only while the screen is alive.
    // After a save that closes the form, bannerShown is the one to use.
    QString bannerText() const { return testsupport::lastBannerText(screen->arrNotification()); }
    // A banner saying `text` anywhere on screen (it outlives the screen that asked for it).
    static bool bannerShown(const QString& text)
    {
        // Goes through all top-level widgets of the application, not just the test window, and
        // matches the whole text of a label, not a part of it.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (const LKNotificationView* banner : top->findChildren<LKNotificationView*>())
                for (const QLabel* label : banner->findChildren<QLabel*>())
                    if (label->text() == text)
                        return true;
        return false;
    }
    TableSelectViewController* picker() const { return qobject_cast<TableSelectViewController*>(top()); }
    // A product with nothing but an ID, and a different object from the one being edited.
    // Comparing pointers then tells whether the opener was given the service's answer or the
    // screen's own product.
    std::shared_ptr<Product> savedProduct(qint64 id) const
    {
        auto product = std::make_shared<Product>();
        product->ID = id;
        return product;
    }

    // Shared with the fake, which belongs to the screen. The held callbacks and recorded saves
    // therefore stay readable after the screen and its view model are gone.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // The opener and the screen belong to the navigation stack once shown. These guarded pointers
    // turn null when the stack destroys them, as on close() or a pop.
    QPointer<Opener> opener;
    QPointer<Screen> screen;
};

// --- The form: sections, switches and locks ---

TEST_F(ProductCreateViewControllerTest, SectionsFollowTheRolesAndGrowWithTheirSwitches)
{
    // No answer has been given yet, so this part sees the form in its loading state. Each of the
    // three sides counts 1, its switch alone.
    open();
    EXPECT_EQ(screen->title(), "Products");
    EXPECT_EQ(screen->saveButton()->text(), "Create");
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 1, 1, 1}));
    EXPECT_TRUE(view()->unitCell()->isLoading()) << "the unit turns its spinner until the defaults come";
    EXPECT_EQ(valueOf(view()->categoriesCell()), "0 Selected");
    // The two picker rows are titled with their keys' texts as they stand.
    EXPECT_EQ(view()->unitCell()->lblTitle()->text(), platform::localized("ProductDetail-Unit"));
    EXPECT_EQ(view()->categoriesCell()->lblTitle()->text(), platform::localized("ProductCreate-Categories"));
    screenshot("product/product_create_view-new-loading");

    answerDefaults();
    EXPECT_EQ(valueOf(view()->unitCell()), "Pcs");
    // Each flip adds the rows of its side: stock grows from 1 to 2, purchase and sale from 1 to 4.
    // The accounts are already filled when the rows appear, because the defaults arrived before
    // the switches were turned on.
    flip(ProductCreateTagTrackSwitch);
    flip(ProductCreateTagBuySwitch);
    flip(ProductCreateTagSellSwitch);
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 2, 4, 4}));
    // The rows under each switch, in order.
    EXPECT_EQ(view()->cellAt(ProductCreateSectionBuy, 1), view()->cellWithTag(ProductCreateTagBuyPrice));
    EXPECT_EQ(view()->cellAt(ProductCreateSectionBuy, 2), view()->cellWithTag(ProductCreateTagBuyAccount));
    EXPECT_EQ(view()->cellAt(ProductCreateSectionBuy, 3), view()->cellWithTag(ProductCreateTagBuyTax));
    EXPECT_EQ(valueOf(ProductCreateTagTrackAccount), "(1-10200) Persediaan Barang");
    EXPECT_EQ(valueOf(ProductCreateTagBuyAccount), "(5-50000) Beban Pokok Pendapatan");
    EXPECT_EQ(valueOf(ProductCreateTagBuyTax), "Select tax");
    EXPECT_EQ(cell<TextFieldSubtitleCell>(ProductCreateTagSellPrice)->txtSubtitle()->placeholderText(), "IDR 0,00");
    EXPECT_TRUE(screen->isValueChanged());
    screenshot("product/product_create_view-new-every-side");

    // Off again: the side shrinks to its switch and keeps what it held.
    screen->shouldUpdateProductWithBuyingPrice("900");
    flip(ProductCreateTagBuySwitch);
    EXPECT_EQ(view()->tableView()->numberOfRowsInSection(ProductCreateSectionBuy), 1);
    flip(ProductCreateTagBuySwitch);
    // The price was set while the side was on, and it has to survive the switch going off and on
    // again. Hiding the rows must not clear the product's fields.
    EXPECT_DOUBLE_EQ(screen->product()->buyingPrice, 900);
    EXPECT_EQ(valueOf(ProductCreateTagBuyAccount), "(5-50000) Beban Pokok Pendapatan");
}


// Every row but the picture's is 44 points high, and a caption over its value (accounts, taxes,
// prices) shows both its lines whole in it, on both phone heights.
TEST_F(ProductCreateViewControllerTest, EveryRowButThePicturesIsFortyFourPointsAndShowsItsLinesWhole)
{
    // Every size gets a screen of its own, and the window is resized after the form is open, so
    // the rows have to follow a change of size. The close() at the end leaves an empty window for
    // the next round.
    for (const QSize size : {QSize(375, 812), QSize(375, 667)}) {
        open();
        window()->resize(size);
        answerDefaults();
        flip(ProductCreateTagTrackSwitch);
        flip(ProductCreateTagBuySwitch);
        flip(ProductCreateTagSellSwitch);
        // Sets the price past its text field, which is why the reload below is needed to bring it
        // into the row. The dot separates thousands, so the amount is 150000.
        screen->shouldUpdateProductWithSellingPrice(QStringLiteral("150.000"));
        view()->reloadData();
        processEvents();
        ASSERT_EQ(rowCounts(), (std::vector<int>{1, 5, 2, 4, 4}));
        productform::expectRowsLaidOut(view()->tableView(), QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        if (size.height() == 667)
            screenshot("product/product_create_view-rows-667");
        close();
    }
}
TEST_F(ProductCreateViewControllerTest, ASideTheUserMayNotCreateHasNoRowsAndNoGap)
{
    open(nullptr, kSalesRolesOnly);
    answerDefaults();
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 0, 0, 1}));
    // A side that is not allowed keeps its section and merely has 0 rows, so the sections after it
    // keep their indexes and sale stays at 4. Its header and footer have to be 0 as well, or 30
    // and 15 points of empty space would remain.
    for (int section : {ProductCreateSectionTrack, ProductCreateSectionBuy}) {
        EXPECT_EQ(view()->heightForHeaderInSection(view()->tableView(), section), 0) << section;
        EXPECT_EQ(view()->heightForFooterInSection(view()->tableView(), section), 0) << section;
    }
    EXPECT_EQ(view()->heightForHeaderInSection(view()->tableView(), ProductCreateSectionSell), 30);
    EXPECT_EQ(view()->heightForFooterInSection(view()->tableView(), ProductCreateSectionSell), 15);
    screenshot("product/product_create_view-sales-roles");
}

TEST_F(ProductCreateViewControllerTest, AnEditedProductLocksWhatItsHistoryFixes)
{
    // The first four flags are put into the product, the last four are what the form has to lock.
    // Closed books lock the stock switch and the account rows but leave the purchase and sale
    // switches free; purchases and sales each lock just their own switch.
    struct Case {
        const char* name;
        bool closedBooks, tracks, purchases, sales;
        bool trackLocked, buyLocked, sellLocked, accountsLocked;
    };
    const Case cases[] = {
        {"books closed", true, false, false, false, true, false, false, true},
        {"stock tracked", false, true, false, false, true, false, false, false},
        {"has purchases", false, false, true, false, false, true, false, false},
        {"has sales", false, false, false, true, false, false, true, false},
        {"nothing yet", false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto product = stored();
        product->hasTransactionBeforeLastCloseTheBook = c.closedBooks;
        product->isTrackInventory = c.tracks;
        product->trackAccount = account(4, "Persediaan Barang", "1-10200");
        // The purchase side has to be on, or its account row would not exist to be tapped below.
        product->isBuy = true;
        product->hasPurchase = c.purchases;
        product->hasSales = c.sales;
        open(product);
        answerDefaults();
        EXPECT_EQ(screen->saveButton()->text(), "Update") << c.name;
        // A free stock switch is turned on before the locks are read. In the case "nothing yet" it
        // has to stay enabled afterwards: the lock follows what the product had when it was
        // opened, not where the switch stands now. `product` keeps its old value throughout,
        // because the screen edits a copy.
        if (!product->isTrackInventory && switchOf(ProductCreateTagTrackSwitch)->switchPIN()->isEnabled())
            flip(ProductCreateTagTrackSwitch);
        EXPECT_EQ(!switchOf(ProductCreateTagTrackSwitch)->switchPIN()->isEnabled(), c.trackLocked) << c.name;
        EXPECT_EQ(!switchOf(ProductCreateTagBuySwitch)->switchPIN()->isEnabled(), c.buyLocked) << c.name;
        EXPECT_EQ(!switchOf(ProductCreateTagSellSwitch)->switchPIN()->isEnabled(), c.sellLocked) << c.name;
        // Account rows locked with closed books: no arrow, and a tap opens nothing. Taxes never lock.
        const auto path = [&](ProductCreateCellTag tag) {
            return tag == ProductCreateTagBuyAccount ? std::pair{3, 2} : std::pair{4, 2};
        };
        for (ProductCreateCellTag tag : {ProductCreateTagBuyAccount, ProductCreateTagSellAccount}) {
            auto* row = cell<VerticalSubtitleCell>(tag);
            EXPECT_EQ(row->accessory()->isVisibleTo(row), !c.accountsLocked) << c.name << tag;
            tapRow(path(tag).first, path(tag).second);
            EXPECT_EQ(picker() != nullptr, !c.accountsLocked) << c.name << tag;
            // A locked row opened nothing, and popping then would act on the form itself.
            if (picker())
                navigationController()->popViewController(false);
            processEvents();
        }
        tapRow(4, 3);
        EXPECT_TRUE(picker()) << c.name << ": the tax row is never locked";
        if (c.closedBooks)
            screenshot("product/product_create_view-edit-books-closed");
        close();
    }
}

// --- Editing ---

TEST_F(ProductCreateViewControllerTest, PricesAreTypedAsPlainNumbersAndShownInTheCurrencyForm)
{
    open(stored());
    answerDefaults();
    auto* sell = cell<TextFieldSubtitleCell>(ProductCreateTagSellPrice);
    ASSERT_TRUE(sell);
    EXPECT_EQ(screen->product()->sellingPriceStr, "") << "the service's text would not follow an edit";
    const QString shown = sell->txtSubtitle()->text();
    EXPECT_TRUE(shown.startsWith("Rp")) << shown.toStdString();

    // A tap opens the field with the plain number; typing is read back; leaving shows the currency.
    QTest::mouseClick(sell, Qt::LeftButton);
    processEvents();
    // The stored price of 1500 in its editing form: a dot between thousands and no currency sign.
    // The decimal mark is the comma, so the "1234,5" typed next becomes 1234.5.
    EXPECT_EQ(sell->txtSubtitle()->text(), "1.500");
    sell->txtSubtitle()->selectAll();
    QTest::keyClicks(sell->txtSubtitle(), "1234,5");
    EXPECT_DOUBLE_EQ(screen->product()->sellingPrice, 1234.5);
    screenshot("product/product_create_view-price-editing");
    // Ends the editing as the keyboard's done key would. The field then has to show the text the
    // product formats, not the characters that were typed.
    sell->shouldDoneKeyboard();
    processEvents();
    EXPECT_EQ(sell->txtSubtitle()->text(), screen->product()->formattedSellingPrice());
    EXPECT_TRUE(sell->txtSubtitle()->text().startsWith("Rp"));

    struct Typed {
        const char* text;
        double price;
    };
    // Dots are dropped and the comma becomes the decimal point: "1.234,5" gives 1234.5 and
    // "2.000.000" gives 2000000. Text that is no number, or no text at all, gives 0, so an emptied
    // field does not keep the old price.
    for (const Typed& typed : {Typed{"1.234,5", 1234.5}, Typed{"abc", 0}, Typed{"", 0}, Typed{"2.000.000", 2000000}}) {
        screen->shouldUpdateProductWithSellingPrice(QString::fromUtf8(typed.text));
        EXPECT_DOUBLE_EQ(screen->product()->sellingPrice, typed.price) << typed.text;
    }

    // The name field reaches the product as typed.
    auto* name = cell<TextFieldCell>(ProductCreateTagName);
    name->txtField()->clear();
    QTest::keyClicks(name->txtField(), "Kopi Toraja");
    EXPECT_EQ(screen->product()->name, "Kopi Toraja");
}

// Each text row is its product field both ways: what a user types reaches the product through the
// row's message (a price as its amount), and what the product holds shows in the rows once the
// form reloads.
TEST_F(ProductCreateViewControllerTest, EachTextRowTypesIntoItsProductFieldAndShowsTheProductsOwn)
{
    auto edited = stored();
    // Turned on so that the purchase price has a row. With the side off, the lookup by tag would
    // find no cell for it.
    edited->isBuy = true;
    open(edited);
    answerDefaults();
    const auto row = [this](const testsupport::ProductTextField& field) {
        return cell<platform::ui::TableViewCell>(ProductCreateCellTag(field.tag));
    };
    // The product is fetched through a function each time it is checked, so the check reads what
    // the screen holds at that moment.
    testsupport::expectTypingReachesTheRecord(testsupport::productTextFields(), row, [this] { return screen->product(); });
    testsupport::expectRowsShowTheRecord(testsupport::productTextFields(), row, *screen->product(),
                                         [this] { view()->reloadData(); });
}

TEST_F(ProductCreateViewControllerTest, PickersOpenByRowWithTheirTagAndTheirAnswersFillTheRows)
{
    auto product = stored();
    // Stock tracking starts off and is turned on by a flip, so the account picker is reached
    // through the switch, as for a user who has just turned tracking on.
    product->isTrackInventory = false;
    open(product);
    answerDefaults();
    flip(ProductCreateTagTrackSwitch);
    flip(ProductCreateTagBuySwitch);
    struct Opened {
        int section, row;
        qint64 selectType;
        int tag;
        bool none;
    };
    // The type says what the picker lists and the tag says which row gets the answer. Both tax
    // rows open SelectTypeTax, so the tag is all that tells them apart. A "none" choice is offered
    // for taxes alone; the unit and the accounts have to be something.
    const Opened opened[] = {{1, 3, SelectTypeUnit, ProductCreateTagUnit, false},
                             {2, 1, SelectTypeAccountInventory, ProductCreateTagTrackAccount, false},
                             {3, 2, SelectTypeAccountCostOfGoods, ProductCreateTagBuyAccount, false},
                             {3, 3, SelectTypeTax, ProductCreateTagBuyTax, true},
                             {4, 2, SelectTypeAccountSales, ProductCreateTagSellAccount, false},
                             {4, 3, SelectTypeTax, ProductCreateTagSellTax, true}};
    for (const Opened& o : opened) {
        tapRow(o.section, o.row);
        ASSERT_TRUE(picker()) << o.section << o.row;
        EXPECT_EQ(picker()->type(), o.selectType) << o.section << o.row;
        EXPECT_EQ(picker()->tag, o.tag);
        EXPECT_EQ(picker()->isShowNone, o.none);
        // Closed without an answer, so the product is unchanged when the next row is tried.
        navigationController()->popViewController(false);
        processEvents();
    }

    // The None row of the purchase tax shows "None"; the sales tax keeps its own.
    tapRow(3, 3);
    picker()->delegate.didSelectNoneResource(picker());
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(valueOf(ProductCreateTagBuyTax), "None");
    // "None" is kept as a tax with ID -1, a choice the user made. That is a different state from
    // no choice yet, for which the row reads "Select tax". The sales tax still reading "PPN"
    // proves that the answer went by tag.
    EXPECT_EQ(screen->product()->buyTax->ID, -1);
    EXPECT_EQ(valueOf(ProductCreateTagSellTax), "PPN");
    EXPECT_TRUE(screen->isValueChanged());

    tapRow(1, 3);
    // The answer is handed to the delegate just as the picker would give it, without going through
    // its list. The unit and the sales account are then read both from the rows and from the
    // product.
    picker()->delegate.didSelectResource(picker(),
                                         *PickerItem::of(SelectTypeUnit, Unit::initWithDictionary(QJsonObject{{"id", 9}, {"name", "Box"}})));
    navigationController()->popViewController(false);
    tapRow(4, 2);
    picker()->delegate.didSelectResource(picker(), *PickerItem::of(SelectTypeAccountSales, account(62, "Penjualan Jasa", "4-40200")));
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(valueOf(view()->unitCell()), "Box");
    EXPECT_EQ(screen->product()->unit->ID, 9);
    EXPECT_EQ(valueOf(ProductCreateTagSellAccount), "(4-40200) Penjualan Jasa");

    // The categories follow the real token picker while it is open; emptied, the row counts 0.
    tapRow(1, 4);
    auto* tokens = qobject_cast<TokenSelectViewController*>(top());
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->type(), TokenSelectType::kCategory);
    ASSERT_EQ(tokens->tokenArray().size(), 1);
    tokens->tokenDidClickDeleteAtIndex(0);
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(valueOf(view()->categoriesCell()), "0 Selected");
    // An emptied list has to remain as an empty array. A null array would be a different state,
    // and the isEmpty check on the next line needs the object to exist.
    ASSERT_TRUE(screen->product()->categoryArray);
    EXPECT_TRUE(screen->product()->categoryArray->isEmpty());
    screenshot("product/product_create_view-edit-picked");
}

TEST_F(ProductCreateViewControllerTest, APictureIsPickedFromAFileAndDeletedThroughTheUploadBox)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("kopi.png");
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    const QString notAPicture = dir.filePath("notes.pdf");
    {
        // The inner block closes the file before it is used, so its content is on disk when the
        // screen reads it. The file exists and can be opened, so a refusal can only come from its
        // content or its kind.
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 not a picture");
    }
    QString chosen;
    int asked = 0;
    // Takes the place of the file dialog. An empty `chosen` acts as a dialog closed without a
    // choice: `done` is then never called. `asked` counts how often the dialog was wanted, and it
    // is 1 after both "Take Photo" and "Choose from files", so the camera path did not open it.
    OtherInfoHooks::shared().filePicker = [&](platform::ui::ViewController*, std::function<void(const QString&)> done) {
        ++asked;
        if (!chosen.isEmpty())
            done(chosen);
    };
    open();
    answerDefaults();
    auto* upload = view()->imageCell()->uploadView();
    // The lambda returns nothing, so ASSERT is allowed in it, but a failure leaves only the
    // lambda. The upload box's tap opens the alert, which needs its transition time before it can
    // be found and answered.
    const auto choose = [&](const QString& action) {
        upload->onSelfDidTap();
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alertTitle(), "Add a product picture");
        tapAlert(action);
    };

    // No camera on this computer: the user is sent to the files. A closed dialog changes nothing.
    choose("Take Photo");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "This computer has no camera. Choose a file instead.");
    tapAlert("OK");
    choose("Choose from files");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(screen->isValueChanged());

    // A file without a picture is refused with a banner and changes nothing.
    chosen = notAPicture;
    choose("Choose from files");
    EXPECT_EQ(bannerText(), "This file holds no picture. Choose a picture file.");
    EXPECT_FALSE(screen->isValueChanged());
    EXPECT_TRUE(screen->imageOfProduct().isNull());

    chosen = picture;
    choose("Choose from files");
    // The picture is kept in its full size of 300 x 200, not scaled down to the box that shows it.
    EXPECT_EQ(screen->imageOfProduct().size(), QSize(300, 200));
    EXPECT_TRUE(screen->isValueChanged());
    EXPECT_TRUE(upload->buttonDelete()->isVisibleTo(view()->imageCell()));
    screenshot("product/product_create_view-picture");

    QTest::mouseClick(upload->buttonDelete(), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(screen->imageOfProduct().isNull());
    // A new product has no name, and without one the save would stop at the name check and send no
    // request.
    screen->shouldUpdateProductWithName("Kopi");
    save();
    ASSERT_EQ(requests->saves.size(), 1);
    // A picture that was picked and then removed counts as Deleted, even on a product that has
    // never been saved. The change does not fall back to Unchanged.
    EXPECT_EQ(requests->saves.first().imageChange, ProductImageChange::Deleted);
}

// The stored picture of an edited product is removed only when the user removed it and uploaded
// only when the user picked another: one that has not arrived, or failed to load, is left alone.
TEST_F(ProductCreateViewControllerTest, TheStoredPictureIsLeftAloneUnlessTheUserChangedIt)
{
    // The picture comes over a real local connection, so its arrival is not under the test's
    // clock. Paths that are not registered, such as /missing.png, yield no picture.
    testsupport::LoopbackServer server;
    server.serve("/p17.png", pngOf(Qt::darkRed), "image/png");
    struct Case {
        const char* name;
        const char* path;
        bool waitForPicture;
        bool deleteIt;
        ProductImageChange sent;
    };
    const Case cases[] = {
        {"saved before the picture came", "/p17.png", false, false, ProductImageChange::Unchanged},
        {"the picture failed to load", "/missing.png", false, false, ProductImageChange::Unchanged},
        {"shown and kept", "/p17.png", true, false, ProductImageChange::Unchanged},
        {"removed by the user", "/p17.png", true, true, ProductImageChange::Deleted},
    };
    for (const Case& c : cases) {
        // The held requests outlive each round's screen. Clearing the saves keeps the count of 1
        // below valid for every case.
        requests->saves.clear();
        auto product = stored();
        product->imgURL = server.url(c.path);
        open(product);
        answerDefaults();
        if (c.waitForPicture) {
            // Waits for the download until the screen holds the picture. The first case skips this
            // on purpose and saves while the picture may still be on its way.
            ASSERT_TRUE(testsupport::settle([&] { return !screen->imageOfProduct().isNull(); })) << c.name;
            EXPECT_FALSE(screen->isValueChanged()) << c.name << ": the stored picture is no change";
            screenshot("product/product_create_view-edit-stored-picture");
        } else if (QString(c.path) == "/missing.png") {
            // Waits until the server has seen the request, so that the load was really tried
            // before the save.
            testsupport::settle([&] { return server.requestCount(c.path) >= 1; });
        }
        if (c.deleteIt)
            QTest::mouseClick(view()->imageCell()->uploadView()->buttonDelete(), Qt::LeftButton);
        save();
        ASSERT_EQ(requests->saves.size(), 1) << c.name;
        EXPECT_EQ(requests->saves.first().imageChange, c.sent) << c.name;
        // A picture that arrives after the user deleted it stays deleted.
        if (c.deleteIt)
            EXPECT_TRUE(screen->imageOfProduct().isNull()) << c.name;
        close();
    }
}

// --- Defaults and failures ---

TEST_F(ProductCreateViewControllerTest, FailedDefaultsLeavePlaceholdersAndEachFailureIsShownByItsKind)
{
    // The failure goes to the request made when the screen loaded. A time-out is answered with an
    // alert that offers a retry, unlike the failures further down, and the retry leaves one new
    // request held.
    open();
    requests->defaults.takeFirst()(nullptr, failure(-1001, "The request timed out."));
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    screenshot("product/product_create_view-defaults-timed-out");
    tapAlert("Retry");
    ASSERT_EQ(requests->defaults.size(), 1) << "Retry asks for the defaults again";

    // The retry is still unanswered at this point. The rows nevertheless show their placeholders
    // and turn no spinner, as the first request has already failed.
    flip(ProductCreateTagTrackSwitch);
    flip(ProductCreateTagBuySwitch);
    flip(ProductCreateTagSellSwitch);
    EXPECT_EQ(valueOf(view()->unitCell()), "Select unit");
    EXPECT_EQ(valueOf(ProductCreateTagTrackAccount), "Select inventory account");
    EXPECT_EQ(valueOf(ProductCreateTagBuyAccount), "Select purchase account");
    EXPECT_EQ(valueOf(ProductCreateTagSellAccount), "Select sales account");
    EXPECT_FALSE(cell<VerticalSubtitleCell>(ProductCreateTagSellAccount)->isLoading());
    screenshot("product/product_create_view-placeholders");

    // No connection, or no answer at all: the failure banner. Anything else: a toast.
    for (int code : {-1009, -1005, 0}) {
        // Each round answers the one request that is held and then asks again, so the next round
        // finds exactly one. The first answer goes to the request made by "Retry", and the last
        // request of the loop is left for the toast below.
        requests->defaults.takeFirst()(nullptr, failure(code, "offline"));
        processEvents();
        EXPECT_TRUE(bannerShown("Please check your connection and try again.")) << code;
        screen->getDefaultProductData();
    }
    requests->defaults.takeFirst()(nullptr, failure(500, "Server error"));
    processEvents();
    EXPECT_TRUE(platform::ui::Toast::current(screen)) << "other failures are toasted";
}

// Defaults that name no unit or account leave those rows empty: nothing is loading any more, so
// no row turns a spinner for ever.
TEST_F(ProductCreateViewControllerTest, DefaultsWithoutAUnitOrAccountLeaveThoseRowsEmptyAndStill)
{
    open();
    auto bare = std::make_shared<Product>();
    bare->sellAccount = account(6, "Pendapatan Penjualan", "4-40000");
    // The defaults do arrive here, which makes this different from a failed request: the missing
    // values read as empty texts instead of "Select unit" and the like. The one account that was
    // given still fills its row.
    answerDefaults(bare);
    flip(ProductCreateTagTrackSwitch);
    flip(ProductCreateTagBuySwitch);
    flip(ProductCreateTagSellSwitch);
    struct Row {
        const char* name;
        SubtitleRowCell* cell;
        QString shown;
    };
    // The rows are collected after the flips because the account rows do not exist while their
    // switches are off.
    const Row rows[] = {
        {"unit", view()->unitCell(), ""},
        {"inventory account", cell<SubtitleRowCell>(ProductCreateTagTrackAccount), ""},
        {"buy account", cell<SubtitleRowCell>(ProductCreateTagBuyAccount), ""},
        {"sell account", cell<SubtitleRowCell>(ProductCreateTagSellAccount), "(4-40000) Pendapatan Penjualan"},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.cell) << row.name;
        EXPECT_EQ(valueOf(row.cell), row.shown) << row.name;
        EXPECT_FALSE(row.cell->isLoading()) << row.name;
    }
}

// --- Saving and leaving ---

TEST_F(ProductCreateViewControllerTest, CreateChecksTheNameThenTellsTheOpenerAndLeavesTheStack)
{
    open();
    answerDefaults();
    // The name is still empty, so the check stops the save before any request is made.
    save();
    EXPECT_EQ(bannerText(), "Product name cannot be empty");
    EXPECT_TRUE(requests->saves.isEmpty());
    screenshot("product/product_create_view-blank-name");

    screen->shouldUpdateProductWithName(" ");  // blanks are the service's to judge
    save();
    save();
    ASSERT_EQ(requests->saves.size(), 1) << "a second tap while the create is under way sends nothing";
    // A copy, so that the callback and the recorded values can still be used whatever happens to
    // the held list.
    const auto sent = requests->saves.first();
    EXPECT_FALSE(sent.isUpdate);
    EXPECT_EQ(sent.product->code, "");
    EXPECT_EQ(sent.product->desc, "");
    EXPECT_EQ(sent.imageChange, ProductImageChange::Unchanged);
    EXPECT_TRUE(screen->loadingView() && screen->loadingView()->isVisible());

    const auto saved = savedProduct(88);
    // Three results: the saved product, a failure of the save and a failure of the picture step.
    // The last two are independent, as a save can succeed while its picture does not.
    sent.done(saved, std::nullopt, std::nullopt);
    processEvents();
    ASSERT_EQ(opener->created.size(), 1);
    EXPECT_EQ(opener->created.first(), saved) << "the product of the answer, not the screen's own";
    EXPECT_EQ(opener->topWhenTold, screen.data()) << "pushed: the opener hears first";
    processEvents();
    EXPECT_EQ(navigationController()->viewControllers(), QList<platform::ui::ViewController*>{opener.data()});
}

TEST_F(ProductCreateViewControllerTest, AFailedSaveKeepsTheEditsAndAPictureThatWasNotSavedIsToldOnABanner)
{
    open();
    answerDefaults();
    screen->shouldUpdateProductWithName("Teh");
    save();
    // Takes the request out of the list, so the next save is again the first and only one held.
    requests->saves.takeFirst().done(nullptr, failure(422, "Name has already been taken"), std::nullopt);
    processEvents();
    EXPECT_EQ(top(), screen.data());
    EXPECT_EQ(screen->product()->name, "Teh");
    EXPECT_TRUE(opener->created.isEmpty());
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(screen->loadingView()->isVisible());

    // A time-out offers to send again, with the values as they stand then.
    save();
    requests->saves.takeFirst().done(nullptr, failure(-1001, "The request timed out."), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    // Edited while the time-out alert is open. The retry then has to build its request from the
    // product as it is now; sending the earlier one again would carry "Teh".
    screen->shouldUpdateProductWithName("Teh Melati");
    tapAlert("Retry");
    ASSERT_EQ(requests->saves.size(), 1);
    EXPECT_EQ(requests->saves.first().product->name, "Teh Melati");

    // Saved, but the picture step failed: the save stands and a banner says so.
    requests->saves.takeFirst().done(savedProduct(90), std::nullopt, failure(500, "upload failed"));
    processEvents();
    EXPECT_EQ(opener->created.size(), 1);
    EXPECT_TRUE(bannerShown("The product was saved, but its picture was not"));
}

TEST_F(ProductCreateViewControllerTest, UpdateTellsTheOpenerThenPopsAndTheOpenersProductChangesOnlyThroughTheAnswer)
{
    auto shown = stored();
    open(shown);
    answerDefaults();
    screen->shouldUpdateProductWithName("Kopi Gayo");
    // Purchase is off in the stored product, so this turns it on in the screen's copy alone.
    flip(ProductCreateTagBuySwitch);
    EXPECT_EQ(shown->name, "Kopi Arabika") << "the opener's product is not the one edited";
    EXPECT_FALSE(shown->isBuy);

    save();
    ASSERT_EQ(requests->saves.size(), 1);
    const auto sent = requests->saves.first();
    EXPECT_TRUE(sent.isUpdate);
    EXPECT_EQ(sent.product->ID, 17);
    EXPECT_EQ(sent.product->name, "Kopi Gayo");
    const auto saved = savedProduct(17);
    sent.done(saved, std::nullopt, std::nullopt);
    // An update leaves by a pop, and its transition time has to pass before the opener is on top
    // again. The opener's note, taken during the call, still has to name the form.
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(opener->updated.size(), 1);
    EXPECT_EQ(opener->updated.first(), saved);
    EXPECT_EQ(opener->topWhenTold, screen.data()) << "the opener hears before the pop";
    EXPECT_EQ(top(), opener.data());
}

TEST_F(ProductCreateViewControllerTest, BackAsksOnlyAfterTheUsersOwnChanges)
{
    open(stored());
    answerDefaults();
    back();
    EXPECT_EQ(top(), opener.data()) << "nothing changed: back pops at once";

    close();
    open(stored());
    answerDefaults();
    // Changing one field marks the form as changed, and this is what makes the back button ask.
    screen->shouldUpdateProductWithCode("KA-02");
    back();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "Confirmation");
    EXPECT_EQ(alert()->message(), "Discard your changes?");
    screenshot("product/product_create_view-discard");
    tapAlert("No");
    EXPECT_EQ(top(), screen.data());
    EXPECT_EQ(screen->product()->code, "KA-02");
    // After "No" the change still counts, so the second press has to ask again instead of leaving
    // at once.
    back();
    tapAlert("Yes");
    EXPECT_EQ(top(), opener.data());
    EXPECT_TRUE(opener->created.isEmpty() && opener->updated.isEmpty()) << "leaving tells nobody";
}

// From a line picker: the screen is the root of a presented stack of its own, the sell side on
// and locked; a created product closes the stack first and is answered once it has gone.
TEST_F(ProductCreateViewControllerTest, OpenedFromALinePickerItSellsAndAnswersOnceItsStackHasGone)
{
    // open() is not used because it pushes the form over an Opener. Here the form is the root of
    // its own stack, and its answer goes to a callback instead of a delegate.
    testsupport::signInAs(kEveryProductRole, testsupport::companyWith(false, false));
    auto* presenter = new platform::ui::ViewController;
    show(presenter);
    QList<std::shared_ptr<Product>> answered;
    bool stackGoneWhenAnswered = false;
    QPointer<platform::ui::NavigationController> stack = ProductViewRoutes::makeSoldProductCreateStack(
        [&](const std::shared_ptr<Product>& product) {
            answered.append(product);
            // Noted at the moment of the answer: the presenter is on top of the window only when
            // the presented stack has already been dismissed.
            stackGoneWhenAnswered = window()->topViewController() == presenter;
        },
        std::make_unique<FakeProducts>(requests));
    ASSERT_TRUE(stack);
    // Sets the fixture's screen, on which view(), save() and the row helpers depend.
    screen = qobject_cast<Screen*>(stack->topViewController());
    ASSERT_TRUE(screen);
    presenter->presentViewController(stack, false);
    advance(platform::ui::Window::kTransitionMs);
    answerDefaults();
    // The sale section has its 4 rows from the start, where a new product opened the usual way has
    // 1. The other switches are off as usual.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 1, 1, 4}));
    EXPECT_TRUE(switchOf(ProductCreateTagSellSwitch)->switchPIN()->isChecked());
    EXPECT_FALSE(switchOf(ProductCreateTagSellSwitch)->switchPIN()->isEnabled());
    EXPECT_FALSE(screen->isValueChanged()) << "the opener's presets are no change";
    screenshot("product/product_create_view-from-line-picker");

    screen->shouldUpdateProductWithName("Kopi Susu");
    save();
    ASSERT_EQ(requests->saves.size(), 1);
    EXPECT_TRUE(requests->saves.first().product->isSell);
    requests->saves.first().done(savedProduct(91), std::nullopt, std::nullopt);
    // Events are handled but no transition time passes, so the stack is still closing. The advance
    // below finishes the dismissal and lets the answer through.
    processEvents();
    EXPECT_TRUE(answered.isEmpty()) << "not before the stack has gone";
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_EQ(answered.first()->ID, 91);
    EXPECT_TRUE(stackGoneWhenAnswered);

    // Closed without a change: the stack goes and nothing is answered.
    stack = ProductViewRoutes::makeSoldProductCreateStack([&](const std::shared_ptr<Product>& product) {
        answered.append(product);
    }, std::make_unique<FakeProducts>(requests));
    // The defaults of this second form are never answered, so leaving has to work while a request
    // is still open.
    presenter->presentViewController(stack, false);
    advance(platform::ui::Window::kTransitionMs);
    // By its own arrow at the left, its image 11 points to the left; Save alone at the right.
    EXPECT_EQ(stack->topViewController()->rightBarWidget(), find<QWidget>("btnSave"));
    testsupport::tapOwnBackArrow(stack->topViewController(), QMargins(-11, 0, 0, 0));
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(window()->topViewController(), presenter);
    // Still the single answer of the first form; closing the second one adds none.
    EXPECT_EQ(answered.size(), 1);
}

TEST_F(ProductCreateViewControllerTest, TheRoutePushesACreateOrAnEditWithTheCallerAsItsDelegate)
{
    testsupport::signInAs(kEveryProductRole, testsupport::companyWith(false, false));
    opener = new Opener;
    show(opener.data(), Container::Navigation);
    // The same route serves both modes: a null product gives the create form, a stored one the
    // edit form. No fake is put in, so the screen keeps the view model the route gave it.
    for (const auto& product : {std::shared_ptr<Product>(), stored()}) {
        Router::gotoProductCreateView(opener, product);
        advance(platform::ui::Window::kTransitionMs);
        auto* pushed = qobject_cast<Screen*>(top());
        ASSERT_TRUE(pushed);
        EXPECT_EQ(pushed->isEditMode(), product != nullptr);
        EXPECT_FALSE(pushed->fromPopupVC());
        // Opener has two base classes, and its delegate part has an address of its own. The cast
        // compares the pointers as the delegate type that the screen stores.
        EXPECT_EQ(pushed->delegate(), static_cast<ProductCreateViewControllerDelegate*>(opener.data()));
        if (product) {
            EXPECT_NE(pushed->product(), product) << "an edit works on a copy";
            EXPECT_EQ(pushed->product()->ID, 17);
        }
        navigationController()->popViewController(false);
        processEvents();
    }
}

// --- The form view on its own ---

class ProductCreateViewTest : public testsupport::ScreenTest {};

// A data source that answers only the counts (the switch sections two rows) and one locked
// account.
class CountsOnly : public QObject, public ProductCreateViewDataSource {
public:
    // The other questions of the data source keep the answers of the base class, which is what the
    // test looks at.
    int numberOfFormSections() override { return 5; }
    int numberOfFormAtSection(int section) override
    {
        // Sections other than picture and general get 2 rows, the switch and the row under it,
        // whatever the switch says.
        return section == ProductCreateSectionImage ? 1 : section == ProductCreateSectionGeneral ? 5 : 2;
    }
    bool shouldDisableTrackAccountSwitching() override { return true; }
};

// Records the three messages the test looks at; the remaining ones go to the base class.
class Taps : public QObject, public ProductCreateViewDelegate {
public:
    void shouldOpenAccountSelectWithCellTag(uint tag) override { accounts.append(int(tag)); }
    void shouldOpenUnitSelect() override { ++units; }
    void shouldDeleteExistingImage() override { ++deletes; }
    QList<int> accounts;
    int units = 0;
    int deletes = 0;
};

TEST_F(ProductCreateViewTest, UnansweredQuestionsGetTheirDefaultsAndLockedRowsIgnoreTaps)
{
    auto* view = BaseView::create<ProductCreateView>();
    show(view);
    EXPECT_EQ(view->tableView()->numberOfSections(), 0) << "no data source: no sections";

    CountsOnly source;
    Taps taps;
    view->setDataSource(&source);
    view->setDelegate(&taps);
    // Setting the data source is followed by a reload, which makes the table ask for its counts.
    // Before that it had 0 sections.
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->tableView()->numberOfSections(), 5);
    const auto tap = [&](int section, int row) {
        const auto path = platform::ui::IndexPath::forRow(row, section);
        view->tableView()->scrollToRow(path);
        processEvents();
        view->didSelectRowAtIndexPath(view->tableView(), path);
    };
    tap(ProductCreateSectionGeneral, 3);
    // Unanswered texts are empty, and with no defaults awaited an empty value turns no spinner.
    EXPECT_EQ(view->unitCell()->lblSubtitle()->text(), "");
    EXPECT_FALSE(view->unitCell()->isLoading());
    tap(ProductCreateSectionTrack, 1);
    // The switch reads off although its section has a second row. The count and the switch's state
    // are separate questions, and the second was left to its default.
    EXPECT_FALSE(qobject_cast<SwitchCell*>(view->cellWithTag(ProductCreateTagTrackSwitch))->switchPIN()->isChecked());
    EXPECT_TRUE(taps.accounts.isEmpty()) << "a locked account row ignores taps";
    // The tap on the unit row got through. The empty list of accounts is therefore due to the lock
    // and not to taps that never arrive.
    EXPECT_EQ(taps.units, 1);
    // The delete button reports and changes nothing by itself.
    view->onDeleteDidTap();
    EXPECT_EQ(taps.deletes, 1);
}

}  // namespace

#include "product_create_view_controller_test.moc"

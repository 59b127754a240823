// The product form on a fake product view model: its sections and rows by role, the disabled
// states of an edited product, editing (texts, prices, switches, pickers, the picture), the
// company's defaults and their placeholders, the name check, create and update, the back prompt,
// and that the opener's product changes only through the saved product it is handed.
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "ui/screens/product/product_form_rows_check.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_upload_view.h"
#include "components/text_field_new_table_cell.h"
#include "models/account.h"
#include "models/product.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/file_picker.h"
#include "platform/ui/image_picker.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/cells/horizontal_subtitle_new_cell.h"
#include "screens/product/cells/product_image_table_cell.h"
#include "screens/product/cells/product_switch_table_cell.h"
#include "screens/product/cells/text_field_subtitle_new_cell.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_routes.h"
#include "screens/product/product_view_model.h"
#include "screens/product/token_select_view_controller.h"
#include "support/form_text_fields.h"
#include "support/loopback_server.h"
#include "support/held_product_requests.h"
#include "support/records.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::ui::AlertController;
using platform::ui::IndexPath;
using Form = ProductCreateController;

namespace {

// The default of open(): with this role the tracking, buying and selling sections each show their
// switch, so a test that passes no roles can work on sections 2, 3 and 4.
const QStringList kEveryProductRole{"owner"};
// These roles leave sections 2 and 3 without rows, so a test that signs in with them must not call
// flip() or switchOf() for tracking or buying.
const QStringList kSalesRolesOnly{"sales", "sales_order_quote", "sales_payment"};

using Requests = testsupport::HeldProductRequests;
using FakeProducts = testsupport::HoldingProducts;

// Plays the screen that opened the form and records what it is handed. It keeps the shared
// pointers themselves, so a test can check that it received the very object the save answered
// with, and how many times. Q_OBJECT in a source file needs the generated moc file, which is why
// this one is included at the end.
class Opener : public QObject, public ProductCreateControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate)
public:
    void updatedProduct(const std::shared_ptr<Product>& product) override { updated.append(product); }
    void createdProduct(const std::shared_ptr<Product>& product) override { created.append(product); }
    QList<std::shared_ptr<Product>> updated;
    QList<std::shared_ptr<Product>> created;
};

using testsupport::account;
using testsupport::failure;
using testsupport::stored;
// A function pointer, not a product: defaults() calls the shared builder, and answerDefaults()
// evaluates it anew each time it is called without an argument.
constexpr auto defaults = &testsupport::productDefaults;

// Drives one form at a time. open() pushes it with a fake view model that queues requests in
// `requests`; a test then answers by taking a stored callback and calling it, so it decides when
// and in which order answers arrive. The usual order is open(), answerDefaults(), then edits:
// before the defaults are answered the unit row is still loading and an update is not sent.
class ProductFormTest : public testsupport::ScreenTest {
protected:
    // The chooser is set through a static call and would outlive the test. The picture test
    // installs a lambda that refers to one of its local variables, so leaving it in place would
    // let a later test call into a variable that is gone.
    void TearDown() override
    {
        platform::FilePicker::setChooser({});
        testsupport::ScreenTest::TearDown();
    }

    // The form pushed over an opener's screen, as the product list or the detail screen push it.
    Form* open(const std::shared_ptr<Product>& product = nullptr, const QStringList& roles = kEveryProductRole)
    {
        // Signing in comes before the form is made, because the roles decide which sections have
        // rows.
        testsupport::signInAs(roles, testsupport::companyWith(false, false));
        root = new platform::ui::ViewController;
        show(root.data(), Container::Navigation);
        // The form gets the address of a fixture member, which is destroyed only after TearDown()
        // has run, so the opener is still there while the screens are taken down.
        form = ProductRoutes::makeProductForm(product, &opener);
        EXPECT_TRUE(form);
        // Must happen before the push and the event run below: the request for the defaults has to
        // land in `requests`, where answerDefaults() expects to find it.
        form->setViewModel(std::make_unique<FakeProducts>(requests));
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    // Answers the oldest waiting request and removes it, so a later request, such as the one a
    // Retry makes, becomes the first. The ASSERT leaves only this helper when nothing is waiting;
    // the calling test goes on with a failure recorded.
    void answerDefaults(const std::shared_ptr<Product>& product = defaults())
    {
        ASSERT_FALSE(requests->defaults.isEmpty());
        requests->defaults.takeFirst()(product, std::nullopt);
        processEvents();
    }

    // Counts rows through the table, in the order picture, details, tracking, buying, selling.
    // Comparing with a list such as {1, 5, 2, 4, 4} therefore also checks that there are exactly
    // five sections.
    std::vector<int> rowCounts() const
    {
        std::vector<int> counts;
        for (int section = 0; section < form->numberOfFormSections(); ++section)
            counts.push_back(form->tableView()->numberOfRowsInSection(section));
        return counts;
    }

    // Scrolls the row on screen before asking for its cell, with events run before to settle
    // pending changes and after to let the scrolled rows be laid out. The result is null when the
    // row is shown by another kind of cell, which valueOf() relies on. Ask again after a reload
    // instead of keeping the pointer, since a row may then be given a different cell.
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        QCoreApplication::processEvents();
        form->tableView()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<Cell*>(form->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // Reads the rows that show a picked value: unit, categories, accounts and taxes. For another
    // kind of row it returns an empty string, so a wrong section or row shows up as a failed
    // comparison and not as a crash.
    QString valueOf(int section, int row) const
    {
        if (auto* pick = cell<SubtitleRowCell>(section, row))
            return pick->lblSubtitle()->text();
        return QString();
    }
    // The switch is row 0 of its section, above the rows it shows or hides. Callers use the result
    // directly, so the section must have its switch under the roles signed in.
    ProductSwitchTableCell* switchOf(int section) const { return cell<ProductSwitchTableCell>(section, 0); }

    // A tap on a row, brought on screen first.
    void tapRow(int section, int row)
    {
        ASSERT_TRUE(cell<platform::ui::TableViewCell>(section, row));
        // Calls the form's own selection handler instead of clicking, then lets the transition
        // finish so that top() and picker() see the screen that was pushed. Locked rows go through
        // here too and simply leave the form on top.
        form->didSelectRowAtIndexPath(form->tableView(), IndexPath::forRow(row, section));
        advance(platform::ui::Window::kTransitionMs);
    }
    // Clicks the real switch, so a locked one ignores it. It toggles and does not set: on a
    // product already sold, flipping the selling section turns it off, and two flips bring back
    // the starting state.
    void flip(int section)
    {
        QTest::mouseClick(switchOf(section)->switchPIN(), Qt::LeftButton);
        processEvents();
    }
    // Runs only the events already due. What comes later, such as handing over a created product,
    // needs an advance() in the test.
    void save()
    {
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        processEvents();
    }
    platform::ui::ViewController* top() const { return navigationController()->topViewController(); }
    // Looks at the window and not at the navigation stack, because an alert is presented over the
    // stack: while one is up, top() still returns the form. Null when something other than an
    // alert is in front.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    // Waits out the dismissal, so an alert that follows from the choice, like the camera notice
    // after "Take Photo", is already in front when the next check runs.
    void tapAlert(const QString& title)
    {
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // Takes the first label with text in the newest banner, so a banner left from an earlier step
    // does not hide the latest message. Empty when no banner has been shown.
    QString bannerText() const
    {
        const auto banners = form->arrNotification();
        for (const QLabel* label : banners.isEmpty() ? QList<QLabel*>() : banners.last()->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                return label->text();
        }
        return QString();
    }
    // Null unless a table picker is on top of the stack; the lock test uses this to tell whether a
    // tap opened one.
    TableSelectViewController* picker() const { return qobject_cast<TableSelectViewController*>(top()); }

    // Shared with every fake view model that open() creates, so the queues stay readable after a
    // form has left the stack. A second open() in one test adds to the same queues, so the
    // requests of the first form should be taken or accounted for.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    Opener opener;
    // The fixture does not own these two controllers. QPointer turns null if one is deleted, for
    // example once the form has been popped or the window closed.
    QPointer<platform::ui::ViewController> root;
    QPointer<Form> form;
};

// --- Sections and rows by role -------------------------------------------------------------------

TEST_F(ProductFormTest, ANewProductForEveryRoleShowsTheThreeSwitchesOffAndLoadsItsDefaults)
{
    open();
    EXPECT_EQ(form->title(), "Products");
    EXPECT_EQ(form->saveButton()->text(), "Create");
    // With its switch off, a part shows only the switch row, hence 1 for each of the last three
    // sections.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 1, 1, 1}));
    for (int section : {Form::ProductCreateSectionTrackInfo, Form::ProductCreateSectionBuyInfo,
                        Form::ProductCreateSectionSellInfo}) {
        ASSERT_TRUE(switchOf(section)) << section;
        EXPECT_FALSE(switchOf(section)->switchPIN()->isChecked()) << section;
        EXPECT_TRUE(switchOf(section)->switchPIN()->isEnabled()) << section;
    }
    auto* unit = cell<HorizontalSubtitleNewCell>(1, 3);
    EXPECT_TRUE(unit->isLoading()) << "the unit is still loading";
    EXPECT_EQ(valueOf(1, 4), "0 Selected");
    // The two picker rows are titled with their keys' texts as they stand.
    EXPECT_EQ(unit->lblTitle()->text(), platform::localized("ProductDetail-Unit", "Product"));
    EXPECT_EQ(cell<HorizontalSubtitleNewCell>(1, 4)->lblTitle()->text(),
              platform::localized("ProductCreate-Categories", "Product"));
    screenshot("product/product_create-new-loading");

    answerDefaults();
    EXPECT_EQ(valueOf(1, 3), "Pcs");
    EXPECT_FALSE(cell<HorizontalSubtitleNewCell>(1, 3)->isLoading());

    // Each part's rows appear under its switch, in order, with the company's default account.
    flip(Form::ProductCreateSectionTrackInfo);
    flip(Form::ProductCreateSectionBuyInfo);
    flip(Form::ProductCreateSectionSellInfo);
    // Tracking adds its account row (1 + 1 = 2); buying and selling each add price, account and
    // tax (1 + 3 = 4).
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 2, 4, 4}));
    EXPECT_EQ(valueOf(2, 1), "(1-10200) Persediaan Barang");
    ASSERT_TRUE(cell<TextFieldSubtitleNewCell>(3, 1));
    EXPECT_EQ(cell<TextFieldSubtitleNewCell>(3, 1)->txtSubtitle()->placeholderText(), "IDR 0,00");
    EXPECT_EQ(valueOf(3, 2), "(5-50000) Beban Pokok Pendapatan");
    EXPECT_EQ(valueOf(3, 3), "Select tax");
    EXPECT_FALSE(cell<VerticalSubtitleNewTableCell>(3, 3)->isLoading()) << "a missing tax is no loading value";
    EXPECT_EQ(valueOf(4, 2), "(4-40000) Pendapatan Penjualan");
    // Flipping a switch counts as a change by the user. The arrival of the defaults alone does
    // not, as the test of the switched-on parts checks on a stored product.
    EXPECT_TRUE(form->isValueChanged());
    screenshot("product/product_create-every-part");
}

// Every row but the picture's is 44 points high, and a caption over its value (accounts, taxes,
// prices) shows both its lines whole in it, on both phone heights.
TEST_F(ProductFormTest, EveryRowButThePicturesIsFortyFourPointsAndShowsItsLinesWhole)
{
    // Each size gets a form of its own: close() at the end of the round takes down the window
    // before open() builds the next one.
    for (const QSize size : {QSize(375, 812), QSize(375, 667)}) {
        open();
        window()->resize(size);
        answerDefaults();
        flip(Form::ProductCreateSectionTrackInfo);
        flip(Form::ProductCreateSectionBuyInfo);
        flip(Form::ProductCreateSectionSellInfo);
        // Gives the selling price row a real value to measure instead of a placeholder. The price
        // is set on the form and not typed into the row, so the reload below brings it to the
        // screen.
        form->shouldUpdateProductWithSellingPrice(QStringLiteral("150.000"));
        form->reloadData();
        processEvents();
        // Stops here if a part failed to open, so that the layout check is known to run over 1 + 5
        // + 2 + 4 + 4 = 16 rows.
        ASSERT_EQ(rowCounts(), (std::vector<int>{1, 5, 2, 4, 4}));
        productform::expectRowsLaidOut(form->tableView(), QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        if (size.height() == 667)
            screenshot("product/product_create-rows-667");
        close();
    }
}

// A caption over its value keeps the value to one line: a long account name ends in "…" at the
// row's edge (the picture's layout audit fails on a text cut short without one).
TEST_F(ProductFormTest, ALongAccountNameEndsInAnEllipsisAtTheRowsEdge)
{
    open();
    auto product = defaults();
    // The long name comes in through the defaults: a new product has no tracking account yet, so
    // it takes the company's, and no picker is needed.
    product->trackAccount =
        account(4, "Persediaan Barang Dagangan Gudang Utama Jakarta Timur dan Sekitarnya", "1-10200");
    answerDefaults(product);
    flip(Form::ProductCreateSectionTrackInfo);
    // The label keeps its whole text and only the drawing is shortened, so this checks the value,
    // while the cut itself is checked with the screenshot.
    EXPECT_EQ(valueOf(2, 1), "(1-10200) Persediaan Barang Dagangan Gudang Utama Jakarta Timur dan Sekitarnya");
    screenshot("product/product_create-long-account");
}

TEST_F(ProductFormTest, SalesRolesOnlyLeaveNoTrackingOrBuyingRowsAndNoGapForThem)
{
    open(nullptr, kSalesRolesOnly);
    answerDefaults();
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 0, 0, 1}));
    for (int section : {Form::ProductCreateSectionTrackInfo, Form::ProductCreateSectionBuyInfo}) {
        // An empty section would still take up its header and footer height, so both have to be 0
        // for the selling section to follow the details directly.
        EXPECT_EQ(form->heightForHeaderInSection(form->tableView(), section), 0) << section;
        EXPECT_EQ(form->heightForFooterInSection(form->tableView(), section), 0) << section;
    }
    EXPECT_EQ(form->heightForHeaderInSection(form->tableView(), Form::ProductCreateSectionSellInfo), 30);
    flip(Form::ProductCreateSectionSellInfo);
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 0, 0, 4}));
    screenshot("product/product_create-sales-roles");
}

TEST_F(ProductFormTest, AnEditedProductLocksWhatItsHistoryFixes)
{
    // The first four flags describe the product's history, the last four what must be locked as a
    // result. In "stock tracked", for instance, only `tracks` is set, so the tracking switch is
    // locked while all three accounts can still be changed.
    struct Case {
        const char* name;
        bool closedBooks, tracks, purchases, sales;
        bool trackLocked, buyLocked, sellLocked, accountsLocked;
    };
    // Closed books are the only case that locks the accounts, and they leave the buying and
    // selling switches free. Purchases and sales each lock just their own switch.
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
        // Closed books lock the switch: such a product tracks its stock already to show its account.
        product->isTrackInventory = c.tracks || c.closedBooks;
        product->trackAccount = account(4, "Persediaan Barang", "1-10200");
        // Buying has to be on for its account row to exist at {3, 2}; the loop over the accounts
        // asserts that each row is there.
        product->isBuy = true;
        product->hasPurchase = c.purchases;
        product->hasSales = c.sales;
        open(product);
        answerDefaults();
        // The tracking account row exists only while tracking is on. This flip runs just for the
        // cases whose tracking switch is not locked, so the click takes effect.
        if (!product->isTrackInventory)
            flip(Form::ProductCreateSectionTrackInfo);
        EXPECT_EQ(!switchOf(2)->switchPIN()->isEnabled(), c.trackLocked) << c.name;
        EXPECT_EQ(!switchOf(3)->switchPIN()->isEnabled(), c.buyLocked) << c.name;
        EXPECT_EQ(!switchOf(4)->switchPIN()->isEnabled(), c.sellLocked) << c.name;
        if (c.closedBooks)
            screenshot("product/product_create-edit-books-closed");
        // The account rows: row 1 under tracking, which has no price, and row 2 under buying and
        // selling, after their price.
        for (auto [section, row] : {std::pair{2, 1}, {3, 2}, {4, 2}}) {
            auto* row_ = cell<VerticalSubtitleNewTableCell>(section, row);
            ASSERT_TRUE(row_) << c.name;
            // isVisibleTo() asks whether the accessory is hidden within its row, so the answer
            // does not depend on the row itself being visible on screen.
            EXPECT_EQ(row_->accessory()->isVisibleTo(row_), !c.accountsLocked) << c.name << section;
            tapRow(section, row);
            EXPECT_EQ(picker() != nullptr, !c.accountsLocked) << c.name << section;
            // Goes back to the form before the next row. A picker left on top would make the next
            // check see it even if that tap opened nothing.
            if (picker())
                navigationController()->popViewController(false);
        }
        // A tax row always opens its picker.
        tapRow(4, 3);
        EXPECT_TRUE(picker()) << c.name;
        close();
    }
}

// --- Editing -------------------------------------------------------------------------------------

TEST_F(ProductFormTest, PricesAreReadAsTypedAndShownForEditingWithoutTheCurrency)
{
    open(stored());
    answerDefaults();
    auto* sell = cell<TextFieldSubtitleNewCell>(4, 1);
    ASSERT_TRUE(sell);
    EXPECT_EQ(form->product()->sellingPriceStr, "") << "the service's text would not follow an edit";
    EXPECT_EQ(sell->txtSubtitle()->text(), form->product()->formattedSellingPrice());

    // Starting to edit swaps the formatted price for a plain one: 1500 becomes "1.500", with its
    // grouping dot but without currency or decimals.
    form->textFieldSubtitleCellDidStartEditing(sell);
    EXPECT_EQ(sell->txtSubtitle()->text(), "1.500");
    struct Typed {
        const char* text;
        double price;
    };
    // Dots group thousands and the comma marks decimals, so "1.250,5" is read as 1250.5 and
    // "2.000.000" as 2000000. Text that is no number, and empty text, give 0 and do not keep the
    // previous price.
    for (const Typed& typed : {Typed{"1.250,5", 1250.5}, Typed{"abc", 0}, Typed{"", 0}, Typed{"2.000.000", 2000000}}) {
        form->textFieldSubtitleCell(sell, QString::fromUtf8(typed.text));
        EXPECT_DOUBLE_EQ(form->product()->sellingPrice, typed.price) << typed.text;
    }
    // Ending the edit puts the currency back, now on the last typed amount, 2000000.
    form->textFieldSubtitleCellDidFinishEditing(sell);
    EXPECT_EQ(sell->txtSubtitle()->text(), form->product()->formattedSellingPrice());
    EXPECT_TRUE(sell->txtSubtitle()->text().startsWith("Rp")) << sell->txtSubtitle()->text().toStdString();

    // Typing in the row reaches the product through the cell.
    auto* name = cell<TextFieldNewTableCell>(1, 0);
    name->txtField()->clear();
    QTest::keyClicks(name->txtField(), "Kopi Toraja");
    EXPECT_EQ(form->product()->name, "Kopi Toraja");
}

// Each text row is its product field both ways: what a user types reaches the product (a price as
// its amount), and what the product holds shows in the rows once the table reloads, whichever cell
// each row is given.
TEST_F(ProductFormTest, EachTextRowTypesIntoItsProductFieldAndShowsTheProductsOwn)
{
    // The stored product is sold but not bought, so buying is switched on here to give the buying
    // price a row.
    auto edited = stored();
    edited->isBuy = true;
    open(edited);
    answerDefaults();
    // Passed as a lookup and not as a cell, so the checks can fetch the row's current cell again
    // after the table has reloaded.
    const auto row = [this](const testsupport::ProductTextField& field) {
        return cell<platform::ui::TableViewCell>(field.section, field.row);
    };
    testsupport::expectTypingReachesTheRecord(testsupport::productTextFields(), row, [this] { return form->product(); });
    testsupport::expectRowsShowTheRecord(testsupport::productTextFields(), row, *form->product(),
                                         [this] { form->reloadData(); });
}

TEST_F(ProductFormTest, AFilledValueIsDrawnDarkerThanAnEmptyFieldsPlaceholder)
{
    open(stored());
    answerDefaults();
    // A colour as it lands on the white row.
    const auto onWhite = [](const QColor& colour) {
        // lightness() ignores transparency, so two colours that differ only in alpha would look
        // equal. Mixing with white first gives what is seen: black at alpha 0.4 becomes 0 * 0.4 +
        // 0.6, a light grey.
        const double a = colour.alphaF();
        return QColor::fromRgbF(colour.redF() * a + (1 - a), colour.greenF() * a + (1 - a), colour.blueF() * a + (1 - a));
    };
    // Each field draws its value in its Text colour and, while empty, its placeholder in its
    // PlaceholderText colour, in the colour group of its state (a locked price is disabled).
    auto* name = cell<TextFieldNewTableCell>(1, 0);
    auto* price = cell<TextFieldSubtitleNewCell>(4, 1);
    ASSERT_TRUE(name && price);
    ASSERT_FALSE(name->txtField()->text().isEmpty());
    for (const QLineEdit* field : {static_cast<const QLineEdit*>(name->txtField()), static_cast<const QLineEdit*>(price->txtSubtitle())}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor value = onWhite(field->palette().color(group, QPalette::Text));
        const QColor placeholder = onWhite(field->palette().color(group, QPalette::PlaceholderText));
        // The sign matters as well as the distance: a value at 30 with a placeholder at 70 just
        // passes with 40, while the two swapped give -40 and fail.
        EXPECT_GE(placeholder.lightness() - value.lightness(), 40)
            << "value " << value.name().toStdString() << ", placeholder " << placeholder.name().toStdString();
    }
}

TEST_F(ProductFormTest, SwitchingAPartOffHidesItsRowsAndKeepsTheirValues)
{
    auto product = stored();
    product->isBuy = true;
    product->buyingPrice = 900;
    product->buyTax = testsupport::tax(2, "PPN", 11);
    open(product);
    answerDefaults();
    // Buying starts switched on, so the first flip hides its three rows and leaves the switch
    // alone; the second brings them back.
    flip(Form::ProductCreateSectionBuyInfo);
    EXPECT_EQ(form->tableView()->numberOfRowsInSection(3), 1);
    flip(Form::ProductCreateSectionBuyInfo);
    EXPECT_EQ(form->tableView()->numberOfRowsInSection(3), 4);
    // This is the product's own account, not the company's "(5-50000)" one: buying was on when the
    // defaults arrived, so they left it, and hiding the rows did not clear it.
    EXPECT_EQ(valueOf(3, 2), "(5-50100) Beban Kopi");
    EXPECT_EQ(valueOf(3, 3), "PPN");
    EXPECT_DOUBLE_EQ(form->product()->buyingPrice, 900);
}

TEST_F(ProductFormTest, PickersOpenByRowAndTheirAnswersFillTheRows)
{
    open(stored());
    answerDefaults();
    struct Open {
        int section, row;
        qint64 selectType;
        int tag;
        bool none;
    };
    // Section and row to tap, then the type, tag and None row the picker must have. The tag names
    // the form row that the answer belongs to. Of these three only the sales tax offers None.
    const Open opens[] = {{1, 3, 8, Form::ProductCreateCellUnit, false},
                          {4, 2, 7, Form::ProductCreateCellAccountSell, false},
                          {4, 3, 9, Form::ProductCreateCellTaxSell, true}};
    for (const Open& o : opens) {
        tapRow(o.section, o.row);
        ASSERT_TRUE(picker()) << o.section << o.row;
        EXPECT_EQ(picker()->type(), o.selectType);
        EXPECT_EQ(picker()->tag, o.tag);
        EXPECT_EQ(picker()->isShowNone, o.none);
        navigationController()->popViewController(false);
        processEvents();
    }

    // The None row of the sales tax shows "None" at once.
    tapRow(4, 3);
    // Answers through the picker's delegate while it is still open, so the row underneath must
    // change at once and not on return.
    picker()->delegate.didSelectNoneResource(picker());
    EXPECT_EQ(valueOf(4, 3), "None");
    // None is a choice of its own, kept as a tax with ID -1. A product without any tax object
    // shows "Select tax" instead, so the two must not be merged into null.
    EXPECT_EQ(form->product()->sellTax->ID, -1);

    // A unit without a name changes nothing, though the form counts as changed.
    navigationController()->popViewController(false);
    tapRow(1, 3);
    PickerItem nameless;
    nameless.ID = 5;
    picker()->delegate.didSelectResource(picker(), nameless);
    EXPECT_EQ(valueOf(1, 3), "Kg");
    EXPECT_TRUE(form->isValueChanged());
    PickerItem box = *PickerItem::of(8, Unit::initWithDictionary(QJsonObject{{"id", 9}, {"name", "Box"}}));
    picker()->delegate.didSelectResource(picker(), box);
    EXPECT_EQ(valueOf(1, 3), "Box");
    EXPECT_EQ(form->product()->unit->ID, 9);

    // An account picked for the sales account; a tax for it would be of another kind and is left.
    navigationController()->popViewController(false);
    tapRow(4, 2);
    // The first answer has the kind this picker was opened for and is taken. The second is a tax
    // and must be dropped, so the row still shows account 62.
    picker()->delegate.didSelectResource(picker(), *PickerItem::of(7, account(62, "Penjualan Jasa", "4-40200")));
    picker()->delegate.didSelectResource(picker(), *PickerItem::of(9, testsupport::tax(3, "PPh", 2)));
    EXPECT_EQ(valueOf(4, 2), "(4-40200) Penjualan Jasa");

    // The categories follow the real token picker while it is open; an emptied list counts 0.
    navigationController()->popViewController(false);
    tapRow(1, 4);
    auto* tokens = qobject_cast<TokenSelectViewController*>(top());
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->type(), TokenSelectType::kCategory);
    // The token picker opens with the product's present categories, here one, so deleting index 0
    // empties the list.
    ASSERT_EQ(tokens->tokenArray().size(), 1);
    EXPECT_EQ(tokens->tokenArray().first()->name, "Minuman");
    tokens->tokenDidClickDeleteAtIndex(0);
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(valueOf(1, 4), "0 Selected");
    // Emptying the list leaves an empty array, not a null one: the removal stays on the product as
    // a value.
    ASSERT_TRUE(form->product()->categoryArray);
    EXPECT_TRUE(form->product()->categoryArray->isEmpty());
}

TEST_F(ProductFormTest, APictureIsChosenFromAFileAndDeletedThroughTheUploadBox)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("kopi.png");
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    const QString notAPicture = dir.filePath("notes.png");
    {
        // The inner block closes the file, which writes its contents out before the form tries to
        // read it.
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    QString chosen;
    // Replaces the dialog and answers at once. `chosen` is captured by reference, so assigning it
    // before a tap decides what that tap returns; while it is unset the dialog counts as closed
    // without a choice.
    platform::FilePicker::setChooser(
        [&chosen](QWidget*, platform::FilePicker::Kind, std::function<void(const QString&)> done) { done(chosen); });
    open();
    answerDefaults();
    auto* upload = cell<ProductImageTableCell>(0, 0)->uploadView();

    // The camera is not here; a closed dialog changes nothing.
    upload->onSelfDidTap();
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "Add a product picture");
    tapAlert("Take Photo");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "This computer has no camera. Choose a file instead.");
    tapAlert("OK");
    upload->onSelfDidTap();
    advance(platform::ui::Window::kTransitionMs);
    tapAlert("Choose from files");
    EXPECT_FALSE(form->isValueChanged());

    // A file that holds no picture counts as a change and shows nothing.
    chosen = notAPicture;
    upload->onSelfDidTap();
    advance(platform::ui::Window::kTransitionMs);
    tapAlert("Choose from files");
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_TRUE(form->imageOfProduct().isNull());

    chosen = picture;
    upload->onSelfDidTap();
    advance(platform::ui::Window::kTransitionMs);
    tapAlert("Choose from files");
    EXPECT_EQ(form->imageOfProduct().size(), QSize(300, 200));
    // Fetched again because choosing a picture sets the row up anew, and the earlier `upload`
    // pointer may belong to a cell no longer used for it.
    auto* imageRow = cell<ProductImageTableCell>(0, 0);
    EXPECT_TRUE(imageRow->uploadView()->buttonDelete()->isVisibleTo(imageRow));
    EXPECT_EQ(imageRow->findChildren<LKUploadView*>().size(), 1) << "one upload box after every set-up";
    screenshot("product/product_create-picture");

    QTest::mouseClick(imageRow->uploadView()->buttonDelete(), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(form->imageOfProduct().isNull());
    // Without a name the save would stop at the name check and no request would be made.
    form->shouldUpdateProductWithName("Kopi");
    save();
    ASSERT_EQ(requests->saves.size(), 1);
    // Even on a new product, a picture chosen and then removed is reported as Deleted and not as
    // Unchanged.
    EXPECT_EQ(requests->saves.first().imageChange, ProductImageChange::Deleted);
}

// --- Defaults, saving and leaving -------------------------------------------------------------

TEST_F(ProductFormTest, FailedDefaultsLeavePlaceholdersAndATimeOutOffersToAskAgain)
{
    open();
    requests->defaults.takeFirst()(nullptr, failure(-1001, "The request timed out."));
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    screenshot("product/product_create-defaults-failed");
    tapAlert("Retry");
    // The failed request was taken off the queue above, so the one found here is the new one.
    EXPECT_EQ(requests->defaults.size(), 1) << "Retry asks for the defaults again";

    flip(Form::ProductCreateSectionTrackInfo);
    flip(Form::ProductCreateSectionBuyInfo);
    flip(Form::ProductCreateSectionSellInfo);
    // The failure ended the loading state: the rows show their placeholders although the repeated
    // request is still unanswered.
    EXPECT_EQ(valueOf(1, 3), "Select unit");
    EXPECT_EQ(valueOf(2, 1), "Select inventory account");
    EXPECT_EQ(valueOf(3, 2), "Select purchase account");
    EXPECT_EQ(valueOf(4, 2), "Select sales account");
    EXPECT_FALSE(cell<VerticalSubtitleNewTableCell>(4, 2)->isLoading());
    screenshot("product/product_create-placeholders");

    // An answer without a product fills nothing more.
    requests->defaults.takeFirst()(nullptr, std::nullopt);
    processEvents();
    EXPECT_EQ(valueOf(1, 3), "Select unit");
}

TEST_F(ProductFormTest, AnEditedProductKeepsTheAccountsOfItsSwitchedOnParts)
{
    open(stored());
    // Kept in a variable because the check below compares account pointers: the form must hold the
    // same account object that the defaults brought.
    auto company = defaults();
    answerDefaults(company);
    EXPECT_EQ(form->product()->buyAccount, company->buyAccount) << "buying is off: the default replaces it";
    EXPECT_EQ(form->product()->sellAccount->ID, 61) << "selling is on: its account stays";
    EXPECT_EQ(form->product()->unit->name, "Kg");
    EXPECT_FALSE(form->isValueChanged()) << "defaults are no change of the user's";
}

TEST_F(ProductFormTest, CreateChecksTheNameSendsOnceAndHandsTheSavedProductOverAfterATenthOfASecond)
{
    open();
    answerDefaults();
    save();
    EXPECT_EQ(bannerText(), "Product name cannot be empty");
    EXPECT_TRUE(requests->saves.isEmpty());
    screenshot("product/product_create-blank-name");

    // The check refuses only an empty name; a single space goes through and is sent.
    form->shouldUpdateProductWithName(" ");  // blanks pass
    save();
    save();
    ASSERT_EQ(requests->saves.size(), 1) << "a second tap while the create is under way sends nothing";
    const auto sent = requests->saves.first();
    EXPECT_FALSE(sent.isUpdate);
    EXPECT_EQ(sent.product->code, "");
    EXPECT_EQ(sent.product->desc, "");
    EXPECT_EQ(sent.imageChange, ProductImageChange::Unchanged);

    auto saved = std::make_shared<Product>();
    saved->ID = 88;
    // The three arguments are the saved product, the error of the save and the error of the
    // picture upload. Here the save worked and there was no picture error.
    sent.done(saved, std::nullopt, std::nullopt);
    processEvents();
    // Running the due events is not enough: the opener hears of the product only after
    // kCreatedDelayMs has passed.
    EXPECT_TRUE(opener.created.isEmpty());
    advance(Form::kCreatedDelayMs);
    ASSERT_EQ(opener.created.size(), 1);
    EXPECT_EQ(opener.created.first(), saved);
    EXPECT_EQ(navigationController()->viewControllers(), QList<platform::ui::ViewController*>{root.data()})
        << "the form leaves the stack";
}

TEST_F(ProductFormTest, AFailedSaveKeepsTheFormAndItsValuesAndASavedProductWithoutItsPictureIsToldSo)
{
    open();
    answerDefaults();
    form->shouldUpdateProductWithName("Teh");
    save();
    // Taking the request off the queue makes the next save's request the first again. That a next
    // one arrives also shows that a failed save lets the user send again.
    requests->saves.takeFirst().done(nullptr, failure(422, "Name has already been taken"), std::nullopt);
    processEvents();
    EXPECT_EQ(top(), form.data());
    EXPECT_EQ(form->product()->name, "Teh");
    EXPECT_TRUE(opener.created.isEmpty());

    // No product in the answer: the form stays, the opener hears nothing.
    save();
    requests->saves.takeFirst().done(nullptr, std::nullopt, std::nullopt);
    advance(Form::kCreatedDelayMs);
    EXPECT_EQ(top(), form.data());
    EXPECT_TRUE(opener.created.isEmpty());

    save();
    auto saved = std::make_shared<Product>();
    saved->ID = 90;
    // An error in the last place alone does not undo the save: the banner tells about the picture,
    // and the opener still receives the product after the delay.
    requests->saves.takeFirst().done(saved, std::nullopt, failure(500, "upload failed"));
    processEvents();
    EXPECT_EQ(bannerText(), "The product was saved, but its picture was not");
    advance(Form::kCreatedDelayMs);
    EXPECT_EQ(opener.created.size(), 1);
}

TEST_F(ProductFormTest, UpdateWaitsForTheDefaultsThenPopsAndTheOpenersProductChangesOnlyThroughTheAnswer)
{
    // The test keeps the same shared pointer that the form is opened with, so an edit that leaked
    // into the opener's product would show here.
    auto shown = stored();
    open(shown);
    EXPECT_EQ(form->saveButton()->text(), "Update");
    save();
    EXPECT_TRUE(requests->saves.isEmpty()) << "an update waits for the defaults";
    answerDefaults();

    form->shouldUpdateProductWithName("Kopi Gayo");
    flip(Form::ProductCreateSectionBuyInfo);
    EXPECT_EQ(shown->name, "Kopi Arabika") << "the opener's product is not the one edited";
    EXPECT_FALSE(shown->isBuy);
    // The form clears this text on its own copy so that the shown price can follow edits; the
    // opener's product must keep it.
    EXPECT_EQ(shown->sellingPriceStr, "Rp. 1.500,00");

    save();
    ASSERT_EQ(requests->saves.size(), 1);
    const auto sent = requests->saves.first();
    EXPECT_TRUE(sent.isUpdate);
    EXPECT_EQ(sent.product->ID, 17);
    EXPECT_EQ(sent.product->name, "Kopi Gayo");
    EXPECT_EQ(sent.imageChange, ProductImageChange::Unchanged) << "a picture that never loaded is left alone";
    auto saved = std::make_shared<Product>();
    saved->ID = 17;
    saved->name = "Kopi Gayo";
    sent.done(saved, std::nullopt, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(opener.updated.size(), 1);
    EXPECT_EQ(opener.updated.first(), saved);
    EXPECT_EQ(top(), root.data());
}

TEST_F(ProductFormTest, BackAsksOnlyAfterTheUsersOwnChanges)
{
    open(stored());
    answerDefaults();
    // Clicks the real back button, so the question about unsaved changes is reached the way a user
    // reaches it.
    QTest::mouseClick(find<QWidget>("navigationBackButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), root.data()) << "nothing changed: back pops at once";

    close();
    open(stored());
    answerDefaults();
    // Removing the picture is enough to count as a change by the user, without any text having
    // been edited.
    form->shouldDeleteExistingImage();
    QTest::mouseClick(find<QWidget>("navigationBackButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "Discard your changes?");
    screenshot("product/product_create-discard");
    // "No" only closes the alert and keeps the form, so the second click on back has to ask again.
    tapAlert("No");
    EXPECT_EQ(top(), form.data());
    QTest::mouseClick(find<QWidget>("navigationBackButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    tapAlert("Yes");
    EXPECT_EQ(top(), root.data());
}

TEST_F(ProductFormTest, AStoredPictureFillsOnlyWhatTheUserLeftAndIsNoChangeOfTheirs)
{
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    testsupport::LoopbackServer server;
    server.serve("/p17.png", png, "image/png");

    // Loaded: shown, and leaving asks nothing.
    auto product = stored();
    product->imgURL = server.url("/p17.png");
    open(product);
    answerDefaults();
    // The picture comes over a real local connection, so the test waits for the result itself
    // instead of advancing by a fixed time.
    ASSERT_TRUE(testsupport::settle([&] { return !form->imageOfProduct().isNull(); }));
    EXPECT_FALSE(form->isValueChanged());
    QTest::mouseClick(find<QWidget>("navigationBackButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), root.data());

    // Deleted by the user before it came: it stays deleted, and the save removes it.
    close();
    open(product);
    answerDefaults();
    // Deletes before the picture can be shown, so the late answer must not bring it back.
    form->shouldDeleteExistingImage();
    // The first form already fetched the picture once, so a count of 2 means that the second form
    // has asked for it as well.
    testsupport::settle([&] { return server.requestCount("/p17.png") >= 2; });
    EXPECT_TRUE(form->imageOfProduct().isNull());
    save();
    ASSERT_EQ(requests->saves.size(), 1);
    EXPECT_EQ(requests->saves.first().imageChange, ProductImageChange::Deleted);
}

TEST_F(ProductFormTest, InAStackOfItsOwnTheFormClosesThatStackAndAnswersOnceItHasGone)
{
    testsupport::signInAs(kEveryProductRole, testsupport::companyWith(false, false));
    root = new platform::ui::ViewController;
    // Shown without a navigation container, unlike in open(): the form brings its own stack, which
    // is presented over this screen.
    show(root.data());
    QList<std::shared_ptr<Product>> answered;
    // The view model is passed in here because the stack is built complete with its form; the
    // lambda takes the place of `opener`.
    auto* stack = ProductRoutes::makeSoldProductFormStack(
        [&answered](const std::shared_ptr<Product>& product) { answered.append(product); },
        std::make_unique<FakeProducts>(requests));
    ASSERT_TRUE(stack);
    form = qobject_cast<Form*>(stack->topViewController());
    ASSERT_TRUE(form);
    root->presentViewController(stack, false);
    advance(platform::ui::Window::kTransitionMs);
    answerDefaults();
    // Selling starts switched on in this variant, so its section has 4 rows at once while tracking
    // and buying show just their switches.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 5, 1, 1, 4})) << "a product the user sells";
    screenshot("product/product_create-own-stack");

    // Closing it by its own arrow at the left (its image 11 points to the left; Save alone at the
    // right) without a change dismisses the stack and answers nothing.
    EXPECT_EQ(form->rightBarWidget(), find<QWidget>("btnSave"));
    testsupport::tapOwnBackArrow(form, QMargins(-11, 0, 0, 0));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(window()->topViewController(), root.data());
    // Leaving without a save must not call the answer function, not even with an empty product.
    EXPECT_TRUE(answered.isEmpty());
}

}  // namespace

#include "product_create_controller_test.moc"

// The product forms' shared part: the model's rows by role and switch, its row tags, which of
// its changes count as the user's, the picture it keeps, its picks and its save check; the form
// table's heights, gaps and tap routes with the one-line setting and the kept-cell lookup the two
// forms differ by; and the entry-form flow every product and contact form leaves through.
#include "support/screen_test.h"

#include "components/base_view_controller.h"
#include "components/kit_cell_base.h"
#include "models/select_type.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/forms/entry_form_flow.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/product/product_form_model.h"
#include "screens/product/product_form_table.h"
#include "support/held_product_requests.h"
#include "support/records.h"
#include "utils/amount_format.h"

#include <QTest>

#include <functional>
#include <vector>

using platform::ui::IndexPath;
using platform::ui::TableView;
using Model = ProductFormModel;

namespace {

// An owner gets rows in all five sections. The sales roles get none for tracking and buying,
// whatever the switches say, so the two lists cover both sides of the role check.
const QStringList kEveryProductRole{"owner"};
const QStringList kSalesRolesOnly{"sales", "sales_order_quote", "sales_payment"};

std::vector<int> rowCounts(const Model& model)
{
    // One count per section, in section order, so a whole form can be compared with a single list.
    std::vector<int> counts;
    for (int section = 0; section < Model::kSectionCount; ++section)
        counts.push_back(model.rowsInSection(section));
    return counts;
}

class ProductFormModelTest : public testsupport::ScreenTest {};

TEST_F(ProductFormModelTest, RowsFollowTheRolesAndTheSwitches)
{
    // The counts stand in the order picture, general, track, buy, sell. A section with its switch
    // off keeps only the switch row. Turning tracking on adds one row (1 to 2), turning buying or
    // selling on adds three (1 to 4). In the fourth case all switches are on, yet the roles hold
    // tracking and buying at 0 while selling still grows to 4.
    const struct {
        QStringList roles;
        bool track, buy, sell;
        std::vector<int> rows;
    } cases[] = {
        {kEveryProductRole, false, false, false, {1, 5, 1, 1, 1}},
        {kEveryProductRole, true, false, false, {1, 5, 2, 1, 1}},
        {kEveryProductRole, false, true, true, {1, 5, 1, 4, 4}},
        {kSalesRolesOnly, true, true, true, {1, 5, 0, 0, 4}},
        {kSalesRolesOnly, false, false, false, {1, 5, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // The sign-in comes before the model is made, so the roles are in place whether the model
        // reads them when it is built or when it is asked.
        testsupport::signInAs(c.roles, testsupport::companyWith(false, false));
        Model model;
        model.setSwitch(Model::kTrackSwitch, c.track);
        model.setSwitch(Model::kBuySwitch, c.buy);
        model.setSwitch(Model::kSellSwitch, c.sell);
        EXPECT_EQ(rowCounts(model), c.rows) << c.roles.join(',').toStdString() << c.track << c.buy << c.sell;
        // The section just past the last one answers 0 rather than failing.
        EXPECT_EQ(model.rowsInSection(Model::kSectionCount), 0);
    }
}

TEST_F(ProductFormModelTest, EachPlaceHasItsTagAndEachAccountRowItsList)
{
    // The lookup is static and sees neither roles nor switches: track row 1 has its tag even while
    // the section shows only its switch. Places outside the form, such as track row 2, row -1 or
    // the section after selling, answer kNoTag, and so do rows that exist but carry no tag, such
    // as the picture, unit and categories.
    const struct {
        int section, row, tag;
    } cases[] = {
        {Model::kImageSection, 0, Model::kNoTag},
        {Model::kGeneralSection, 0, Model::kName},
        {Model::kGeneralSection, 2, Model::kDescription},
        {Model::kGeneralSection, Model::kUnitRow, Model::kNoTag},
        {Model::kGeneralSection, Model::kCategoriesRow, Model::kNoTag},
        {Model::kTrackSection, 1, Model::kTrackAccount},
        {Model::kTrackSection, 2, Model::kNoTag},
        {Model::kBuySection, 1, Model::kBuyPrice},
        {Model::kBuySection, 3, Model::kBuyTax},
        {Model::kSellSection, 0, Model::kSellSwitch},
        {Model::kSellSection, 2, Model::kSellAccount},
        {Model::kSellSection, -1, Model::kNoTag},
        {Model::kSellSection + 1, 0, Model::kNoTag},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Model::tagAt(c.section, c.row), c.tag) << c.section << "," << c.row;

    // Each of the three account rows opens a list of its own kind. A tag that is not an account
    // row, a tax included, answers -1, so a caller must check for that before opening a list.
    EXPECT_EQ(Model::accountSelectType(Model::kTrackAccount), SelectTypeAccountInventory);
    EXPECT_EQ(Model::accountSelectType(Model::kBuyAccount), SelectTypeAccountCostOfGoods);
    EXPECT_EQ(Model::accountSelectType(Model::kSellAccount), SelectTypeAccountSales);
    EXPECT_EQ(Model::accountSelectType(Model::kBuyTax), -1);
    EXPECT_EQ(Model::accountSelectType(Model::kNoTag), -1);
}

TEST_F(ProductFormModelTest, OnlyTheUsersOwnEditsCountAsChanges)
{
    testsupport::signInAs(kEveryProductRole, testsupport::companyWith(false, false));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);

    // What the form fills in itself.
    Model filled;
    // These are the form's own steps, from loading the stored product to the arrival of its
    // picture. None of them may raise the changed flag, or leaving an untouched form would ask
    // about discarding changes.
    filled.start(testsupport::stored());
    filled.applyDefaults(*testsupport::productDefaults());
    filled.applyPlaceholders();
    filled.dropServicePriceTexts();
    // True means that the model took the picture. The picture change must still read Unchanged,
    // because this image came from the stored product and not from the user.
    EXPECT_TRUE(filled.storedPictureArrived(picture));
    EXPECT_FALSE(filled.isValueChanged());
    EXPECT_EQ(filled.imageChange(), ProductImageChange::Unchanged);
    // The expected text goes through the formatter as well, so the test pins the number 1500 and
    // not the separators or the currency sign.
    EXPECT_EQ(filled.sellPriceText(), NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(1500))
        << "read from the number, no longer the service's text";

    // The act of editing counts, not its outcome: a price that is no number, an empty pick and an
    // empty category list all mark the form as changed.
    const std::vector<std::pair<const char*, std::function<void(Model&)>>> edits{
        {"name", [](Model& m) { m.setName("Teh"); }},
        {"code", [](Model& m) { m.setCode("T-1"); }},
        {"description", [](Model& m) { m.setDescription(""); }},
        {"switch", [](Model& m) { m.setSwitch(Model::kBuySwitch, true); }},
        {"price", [](Model& m) { m.setPrice(Model::kSellPrice, "x"); }},
        {"a pick that stores nothing", [](Model& m) { m.pick(Model::kBuyTax, PickerItem{}); }},
        {"categories", [](Model& m) { m.setCategories({}); }},
        {"picture deleted", [](Model& m) { m.deletePicture(); }},
    };
    for (const auto& [name, edit] : edits) {
        // Each edit gets a fresh model. On a shared one the flag raised by the first edit would
        // hide a later edit that fails to raise it.
        Model model;
        model.start(testsupport::stored());
        edit(model);
        EXPECT_TRUE(model.isValueChanged()) << name;
    }

    // Neither a tag of no such row nor a file without a picture is an edit.
    Model model;
    // The setters refuse a tag of the wrong kind by returning false: a price tag is no switch, and
    // a switch tag takes no price.
    EXPECT_FALSE(model.setSwitch(Model::kBuyPrice, true));
    EXPECT_FALSE(model.setPrice(Model::kBuySwitch, "12"));
    EXPECT_FALSE(model.choosePicture(QImage()));
    EXPECT_FALSE(model.isValueChanged());
}

TEST_F(ProductFormModelTest, TheStoredPictureNeverOverwritesWhatTheUserDidToIt)
{
    // The two pictures differ in size, 8 by 8 against 4 by 4, so the size alone tells which one
    // the model kept.
    QImage stored(8, 8, QImage::Format_ARGB32);
    stored.fill(Qt::blue);
    QImage picked(4, 4, QImage::Format_ARGB32);
    picked.fill(Qt::green);

    Model deleted;
    deleted.start(testsupport::stored());
    // The delete comes before the stored picture arrives, as when a user acts while it is still
    // loading. The late picture must be refused, or the deleted image would come back.
    deleted.deletePicture();
    EXPECT_FALSE(deleted.storedPictureArrived(stored));
    EXPECT_TRUE(deleted.image().isNull());
    EXPECT_EQ(deleted.imageChange(), ProductImageChange::Deleted);

    Model chosen;
    ASSERT_TRUE(chosen.choosePicture(picked));
    EXPECT_FALSE(chosen.storedPictureArrived(stored));
    EXPECT_EQ(chosen.image().size(), picked.size());
    EXPECT_EQ(chosen.imageChange(), ProductImageChange::Picked);

    Model untouched;
    EXPECT_FALSE(untouched.storedPictureArrived(QImage())) << "no picture arrived";
}

TEST_F(ProductFormModelTest, PicksAndTheNoneTaxStoreByTheirTag)
{
    Model model;
    model.start(testsupport::stored());
    model.pick(Model::kBuyTax, *PickerItem::of(SelectTypeTax, testsupport::tax(5, "PPh", 2)));
    EXPECT_EQ(model.buyTaxName(), "PPh");
    // The item's kind must fit the tag. A tax offered to an account row is dropped and the stored
    // account stays.
    model.pick(Model::kSellAccount, *PickerItem::of(SelectTypeTax, testsupport::tax(6, "Wrong kind", 1)));
    EXPECT_EQ(model.sellAccountName(), "(4-40100) Pendapatan Kopi") << "a tax is no account";

    // Only a tax row accepts the choice of no tax, which then shows as "None". For the unit row
    // the call returns false and leaves "Kg" in place.
    EXPECT_TRUE(model.pickNoTax(Model::kSellTax));
    EXPECT_EQ(model.sellTaxName(), "None");
    EXPECT_FALSE(model.pickNoTax(Model::kUnit));
    EXPECT_EQ(model.unitName(), "Kg");
}

TEST_F(ProductFormModelTest, TheSaveCheckAsksForANameAndSendsTheUsersPictureStep)
{
    Model model;
    // The check returns the message to show, and an empty string means that the product may be
    // sent.
    EXPECT_EQ(model.checkBeforeSave(), "Product name cannot be empty");
    EXPECT_TRUE(model.product()->code.isNull()) << "nothing is filled in for a product that fails";

    model.setName("Teh");
    model.deletePicture();
    EXPECT_EQ(model.checkBeforeSave(), "");
    // Neither field was set in this test, so the strings that are no longer null were filled in by
    // the passing check. QString tells null from empty, and only the null state is tested here.
    EXPECT_FALSE(model.product()->code.isNull());
    EXPECT_FALSE(model.product()->desc.isNull());

    auto requests = std::make_shared<testsupport::HeldProductRequests>();
    testsupport::HoldingProducts products(requests);
    // The second argument chooses between creating and updating. Both calls send the same product,
    // and the delete made above travels along as the picture change.
    model.send(products, false, {});
    model.send(products, true, {});
    ASSERT_EQ(requests->saves.size(), 2);
    EXPECT_FALSE(requests->saves[0].isUpdate);
    EXPECT_TRUE(requests->saves[1].isUpdate);
    EXPECT_EQ(requests->saves[1].product, model.product());
    EXPECT_EQ(requests->saves[1].imageChange, ProductImageChange::Deleted);
}

// --- The form table --------------------------------------------------------------------------------

// A form table over fixed counts that records where its taps go; `fixedLines` is the view-based
// form's setting of one-line rows.
class RecordingTable : public ProductFormTable {
public:
    explicit RecordingTable(bool fixedLines) : fixedLines_(fixedLines) {}
    int numberOfFormSections() override { return Model::kSectionCount; }
    // Using at() makes a section outside the list throw instead of reading past its end.
    int numberOfFormAtSection(int section) override { return rows.at(size_t(section)); }
    void shouldOpenUnitSelect() override { opened.push_back("unit"); }
    void shouldOpenCategoriesSelect() override { opened.push_back("categories"); }
    void shouldOpenAccountSelectWithCellTag(int tag) override { opened.push_back("account " + std::to_string(tag)); }
    void shouldOpenTaxSelectWithCellTag(int tag) override { opened.push_back("tax " + std::to_string(tag)); }
    platform::ui::TableViewCell* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

    // Row counts by section: tracking has no rows, buying is fully open and selling shows only its
    // switch. That gives the height test an empty section between filled ones.
    std::vector<int> rows{1, 5, 0, 4, 1};
    std::vector<std::string> opened;
    // When set, this cell stands in for every row's cell. The table does not own it.
    platform::ui::TableViewCell* cell = nullptr;

protected:
    int oneLineRowHeight() const override
    {
        return fixedLines_ ? 44 : ProductFormTable::oneLineRowHeight();
    }
    platform::ui::TableViewCell* formCellAt(TableView* tableView, const IndexPath& indexPath) override
    {
        // Without a planted cell the lookup is the base class's own, so ordinary taps run through
        // the real path.
        return cell ? cell : ProductFormTable::formCellAt(tableView, indexPath);
    }

private:
    bool fixedLines_;
};

class ProductFormTableTest : public testsupport::ScreenTest {};

TEST_F(ProductFormTableTest, HeightsAndGapsFollowTheRowsAndTheOneLineSetting)
{
    // The view serves only as an argument. The recording table is never attached to it, and the
    // tests call its methods directly.
    auto* tableView = show(new TableView);
    for (const bool fixedLines : {false, true}) {
        RecordingTable table(fixedLines);
        // A one-line row is 44 points in either form.
        const int oneLine = 44;
        EXPECT_EQ(table.numberOfSections(tableView), 5);
        EXPECT_EQ(table.numberOfRowsInSection(tableView, 3), 4);
        EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(0, 0)), 160);
        EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(2, 1)), oneLine);
        EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(0, 3)), oneLine) << "a switch";
        EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(2, 3)), oneLine)
            << "a caption over its value";
        // No gap around a section without rows, and none below the picture.
        EXPECT_EQ(table.heightForHeaderInSection(tableView, 2), 0);
        EXPECT_EQ(table.heightForFooterInSection(tableView, 2), 0);
        EXPECT_EQ(table.heightForHeaderInSection(tableView, 3), ProductFormTable::kHeaderHeight);
        EXPECT_EQ(table.heightForFooterInSection(tableView, 3), ProductFormTable::kFooterHeight);
        EXPECT_EQ(table.heightForFooterInSection(tableView, 0), 0);
        // The first header's exact height is left open; it only has to be there.
        EXPECT_GT(table.heightForHeaderInSection(tableView, 0), 0);
        QWidget* gap = table.viewForHeaderInSection(tableView, 1);
        ASSERT_TRUE(gap);
        // No table view has taken the gap view, so the test deletes it.
        delete gap;
    }
}

TEST_F(ProductFormTableTest, ATapOpensThePickerOfItsRowAndALockedRowOpensNothing)
{
    auto* tableView = show(new TableView);
    RecordingTable table(false);
    // The pairs read section first, while forRow takes the row first. Of the eleven taps four open
    // nothing: the name, the picture, the buy switch and the buy price. Selling row 2 opens its
    // account although this table counts one row there, so the route follows the place and not the
    // row count.
    for (const auto& [section, row] : std::vector<std::pair<int, int>>{
             {1, 3}, {1, 4}, {1, 0}, {0, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 2}, {4, 3}})
        table.didSelectRowAtIndexPath(tableView, IndexPath::forRow(row, section));
    // The numbers are the values of the model's tags, so renumbering the tags changes this list.
    EXPECT_EQ(table.opened, (std::vector<std::string>{"unit", "categories", "account 3", "account 4", "tax 7",
                                                      "account 5", "tax 8"}));

    KitRowCell locked;
    locked.setSelectionStyle(KitRowCell::SelectionStyle::None);
    table.cell = &locked;
    table.opened.clear();
    // This same row opened "account 4" above. Only the cell's selection style differs now, so that
    // style is what stops the tap.
    table.didSelectRowAtIndexPath(tableView, IndexPath::forRow(2, 3));
    EXPECT_TRUE(table.opened.empty());
}

// --- The entry-form flow -----------------------------------------------------------------------------

class EntryFormFlowTest : public testsupport::ScreenTest {
protected:
    // A form pushed over an opener, or the root of a stack the opener presented.
    void open(bool presented)
    {
        opener = new platform::ui::ViewController;
        form = new BaseViewController;
        if (presented) {
            show(opener.data());
            auto* stack = new platform::ui::NavigationController(form);
            opener->presentViewController(stack, false);
        } else {
            show(opener.data(), Container::Navigation);
            navigationController()->pushViewController(form, false);
        }
        // Time moves past the transition, so a test starts with the form settled on screen.
        advance(platform::ui::Window::kTransitionMs);
    }
    bool formIsShown() const
    {
        // Three things must hold: the form still exists, its stack still contains it, and that
        // stack is topmost in the window. An alert over the form therefore also makes this false.
        return form && form->navigationController() && form->navigationController()->viewControllers().contains(form)
               && window()->topViewController() == form->navigationController();
    }

    // QPointer turns null if leaving destroys the controller, so the checks afterwards do not
    // touch a deleted object.
    QPointer<platform::ui::ViewController> opener;
    QPointer<BaseViewController> form;
};

TEST_F(EntryFormFlowTest, AfterASaveAPushedFormTellsFirstAndAPresentedOneOnceItsStackHasGone)
{
    // Whether the save was an update makes no difference to the order; only the way the form was
    // opened does.
    const struct {
        bool presented, isUpdate;
        bool stillShownWhenTold;
    } cases[] = {
        {false, false, true},
        {false, true, true},
        {true, false, false},
        {true, true, false},
    };
    for (const auto& c : cases) {
        open(c.presented);
        int told = 0;
        bool shownWhenTold = false;
        // The callback notes whether the form is on screen at the very moment it is told, since
        // after the transition the form is gone in both cases.
        EntryFormFlow::leaveAfterSave(form, c.presented, c.isUpdate, [&] {
            ++told;
            shownWhenTold = formIsShown();
        });
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(told, 1) << c.presented << c.isUpdate;
        EXPECT_EQ(shownWhenTold, c.stillShownWhenTold) << c.presented << c.isUpdate;
        EXPECT_FALSE(formIsShown()) << c.presented << c.isUpdate;
        // A presented stack leaves the opener itself on top. A pushed form leaves the navigation
        // controller there, with the opener as its visible page.
        EXPECT_EQ(window()->topViewController(), c.presented ? opener.data() : navigationController());
        if (!c.presented)
            EXPECT_EQ(navigationController()->topViewController(), opener.data());
        close();
    }
}

TEST_F(EntryFormFlowTest, BackAsksOnlyForAChangedFormAndLeavesOnYes)
{
    for (const bool presented : {false, true}) {
        open(presented);
        int left = 0;
        // With nothing changed the callback runs within the call, so the count is checked without
        // moving time. It only counts and does not leave, which keeps the form open for the second
        // call.
        EntryFormFlow::confirmLeaving(form, false, [&] { ++left; });
        EXPECT_EQ(left, 1) << "nothing changed: no question";

        // The flow only asks the question. Leaving is up to the callback, which runs after Yes.
        EntryFormFlow::confirmLeaving(form, true, [&] {
            ++left;
            EntryFormFlow::leave(form, presented);
        });
        advance(platform::ui::Window::kTransitionMs);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), "Discard your changes?");
        QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
        // One from the unchanged call and one from Yes; a second run of either callback would show
        // here.
        EXPECT_EQ(left, 2);
        EXPECT_FALSE(formIsShown()) << presented;
        close();
    }
}

}  // namespace

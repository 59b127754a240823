// The product-line editor and its rows: quantities, prices, discounts and taxes typed into the
// lines, the allowed quantity of a conversion, the stock refresh when the warehouse changes,
// removal, and what Save and Close hand back.
#include "support/records.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "lines_test_support.h"

#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/transaction/lines/cells/edit_product_table_view_cell.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "ui/screens/pickers/fake_picker_view_model.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "utils/constants_layout.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace linestest;
using platform::ui::IndexPath;

namespace {

// Builds a tracked product line priced at 15000. The item ID matters beyond display: the stock
// refresh asks for lines by it and matches the answer to them by it.
std::shared_ptr<TransItem> line(qint64 itemID, const QString& name, double qty, double stock = 100)
{
    auto item = testsupport::productLine(qty, 15000);
    item->itemID = itemID;
    item->itemName = name;
    item->isTrackInventory = true;
    item->currentProductStock = stock;
    // High enough that the allowed quantity never holds back a line unless the test lowers it.
    item->maxAllowedQty = 1e18;
    item->unit = std::make_shared<Unit>();
    item->unit->name = "Pcs";
    return item;
}

// A stock answer for one product with the inventory of a single warehouse, its quantity as text.
// The product's own quantity stays at the 10 that product() gives, so an expected stock of 20 or 0
// can't have come from that field.
std::shared_ptr<Product> stockProduct(qint64 id, qint64 warehouseID, const QString& quantity)
{
    auto p = product(id, "P");
    auto inventory = std::make_shared<WarehouseInventory>();
    inventory->ID = warehouseID;
    inventory->quantity = quantity;
    p->warehouseInventories = {inventory};
    return p;
}

// Opens the editor over the root screen with a recording view model and keeps what its completion
// hands back. The editor changes the very line objects passed to open(), so tests read results
// from their own pointers as well as from `savedProducts`.
class LineEditor : public LinesScreenTest {
protected:
    void TearDown() override
    {
        // The opener is static and would outlast the test, together with whatever its lambda
        // captured. The base class resets only the LinesHooks.
        SelectEditProductViewController::setPickerOpener({});
        LinesScreenTest::TearDown();
    }

    // Sets everything on the editor before presenting it, so the first rows are already built from
    // these values. The fake view model goes in first, which turns requests into entries in
    // `calls`. A test may call this repeatedly, provided it dismisses the previous editor.
    SelectEditProductViewController* open(const QList<std::shared_ptr<TransItem>>& lines, qint64 type = 0,
                                          qint64 createType = 0, bool converting = false,
                                          const std::shared_ptr<Warehouse>& warehouseOfDocument = nullptr)
    {
        editor = new SelectEditProductViewController;
        editor->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
        editor->setProducts(lines);
        editor->setType(type);
        editor->setCreateType(createType);
        editor->setIsHiddenSelectProduct(converting);
        editor->setWarehouse(warehouseOfDocument);
        editor->setCompletion([this](const QList<std::shared_ptr<TransItem>>& products, const std::shared_ptr<Warehouse>& w) {
            saved += 1;
            savedProducts = products;
            savedWarehouse = w;
        });
        editor->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
        root->presentViewController(editor, false);
        advance(platform::ui::Window::kTransitionMs);
        return editor;
    }

    // Looks the cell up anew on each call, so after rows are added, removed or reloaded a test
    // gets the current one. A cell of another type gives null.
    EditProductTableViewCell* row(int index)
    {
        auto* table = find<platform::ui::TableView>("tableview");
        return qobject_cast<EditProductTableViewCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    // The same object names recur in every row, so the search is confined to one cell; a search of
    // the whole screen could return another row's field.
    template <class T = QWidget>
    T* inRow(int index, const QString& name)
    {
        return testsupport::findIn<T>(row(index), name);
    }
    // Moves the cursor behind the text and drops any selection, so the keys append to what the
    // field shows instead of replacing it. Tests that want to replace the text select it all
    // themselves.
    void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, text);
    }
    // Does nothing to end the editing of a field first, so a quantity still being typed reaches
    // the editor uncommitted. Also used where Save is expected to be refused, in which case the
    // editor is still presented afterwards.
    void save()
    {
        QTest::mouseClick(find<QPushButton>("addButton"), Qt::LeftButton);
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
    }

    // Shared with the fake of each editor opened in the test, so requests add up across several
    // open() calls and stay readable after an editor has gone.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    SelectEditProductViewController* editor = nullptr;
    // Counts runs of the completion, not clicks on Save: a refused Save leaves it as it was.
    int saved = 0;
    QList<std::shared_ptr<TransItem>> savedProducts;
    std::shared_ptr<Warehouse> savedWarehouse;
};

TEST_F(LineEditor, TypedFieldsChangeTheLinesAndSaveHandsThemBackWithTheWarehouse)
{
    auto kopi = line(1, "Kopi Arabika 250g", 2);
    kopi->tax = testsupport::tax(1, "PPN", 11);
    auto teh = line(2, "Teh Hijau Celup", 1);
    open({kopi, teh}, 0, 0, false, warehouse(1, "Gudang Utama"));
    screenshot("transaction/lines/select_edit_product-content");
    EXPECT_EQ(inRow<LKLabel>(0, "taxValueLabel")->text(), "PPN 11%");
    EXPECT_EQ(inRow<LKLabel>(1, "taxValueLabel")->text(), "Select tax");
    EXPECT_EQ(inRow<QLineEdit>(0, "unitPriceTextfield")->text(), "Rp. 15.000");

    // Leaves only the currency prefix, then types with a comma as the decimal mark. The field
    // groups thousands with dots while typing, so 12345,5 shows as "Rp. 12.345,5" and is stored as
    // 12345.5.
    auto* price = inRow<QLineEdit>(0, "unitPriceTextfield");
    price->setText("Rp. ");
    typeInto(price, "12345,5");
    EXPECT_EQ(price->text(), "Rp. 12.345,5");
    typeInto(inRow<QLineEdit>(0, "discountTextfield"), "5");  // "0" + "5"
    EXPECT_EQ(inRow<QLineEdit>(0, "discountTextfield")->text(), "5");
    // The field holds "0", so the keys make 0150, that is 150, which is held to the upper limit of
    // 100 percent.
    typeInto(inRow<QLineEdit>(1, "discountTextfield"), "150");
    EXPECT_EQ(inRow<QLineEdit>(1, "discountTextfield")->text(), "100");
    auto* description = inRow<QPlainTextEdit>(0, "descriptionTextview");
    // The blanks at both ends must be gone from the line's description once it is saved.
    description->setPlainText("  giling halus  ");

    // The quantity being typed is committed by Save itself.
    auto* quantity = inRow<QLineEdit>(1, "quantityTextfield");
    // Selecting all makes the keys replace the 1 that was there. The dot in "1.234" groups
    // thousands, so the line must receive 1234 and not a little over one.
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClicks(quantity, "1234");
    EXPECT_EQ(quantity->text(), "1.234");
    save();
    ASSERT_EQ(saved, 1);
    EXPECT_DOUBLE_EQ(kopi->rate, 12345.5);
    EXPECT_DOUBLE_EQ(kopi->discount, 5);
    EXPECT_EQ(kopi->desc, "giling halus");
    EXPECT_DOUBLE_EQ(teh->discount, 100);
    EXPECT_DOUBLE_EQ(teh->QTY, 1234);
    EXPECT_EQ(savedProducts.size(), 2);
    EXPECT_EQ(savedWarehouse->name, "Gudang Utama");
}

TEST_F(LineEditor, TheTaxCaptionStandsClearOfTheUnitPricesUnderline)
{
    open({line(1, "Kopi Arabika 250g", 2)});
    EditProductTableViewCell* card = row(0);
    ASSERT_TRUE(card);
    // Brings both widgets into the card's coordinates, since their own positions are relative to
    // their parents and could not be compared directly. QRect::bottom() is the last row inside the
    // rectangle: a field at 100 with height 30 has its bottom at 129, so the check adds 1 to reach
    // the edge at 130.
    const auto frameIn = [card](const QWidget* widget) { return QRect(widget->mapTo(card, QPoint()), widget->size()); };
    const QRect price = frameIn(inRow<QLineEdit>(0, "unitPriceTextfield"));
    const QRect tax = frameIn(inRow<LKLabel>(0, "taxTitleLabel"));
    // The price's underline is its field's bottom edge; its own caption stands as far above it.
    EXPECT_GE(tax.top() - (price.bottom() + 1), kPaddingSmall)
        << "the Tax caption at " << tax.top() << " touches the underline at " << price.bottom();
    const QRect priceCaption = frameIn(inRow<LKLabel>(0, "unitPriceTitleLabel"));
    EXPECT_LT(priceCaption.bottom(), price.top());
}

TEST_F(LineEditor, TheQuantityStepperKeepsItsFloorAndTheWarningFollowsTheStock)
{
    struct Case {
        bool converting;
        double start;
        double afterDecrease;
    };
    // Outside a conversion 1.5 may drop to 0.5, but 1 stays at 1 instead of reaching 0. In a
    // conversion 0 is allowed and is the floor, so 0.5 also ends at 0 and not at -0.5.
    const Case cases[] = {{false, 1, 1}, {false, 1.5, 0.5}, {true, 1, 0}, {true, 0.5, 0}, {true, 0, 0}};
    for (const Case& c : cases) {
        auto item = line(1, "Kopi", c.start, 999);
        item->maxAllowedQty = 5;
        open({item}, 0, 0, c.converting);
        QTest::mouseClick(inRow<QPushButton>(0, "decreaseButton"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(item->QTY, c.afterDecrease) << c.start << c.converting;
        // The root must be free again before the next case presents its editor, and the lookups by
        // name must not meet the old one.
        editor->dismissViewController(false);
        processEvents();
    }
    // Quantity equal to stock gives no warning; one more, 1000 against 999, does. The step also
    // crosses the thousand, so the field must show "1.000".
    auto item = line(1, "Kopi", 999, 999);
    open({item});
    EXPECT_FALSE(row(0)->isStockWarningShown());
    QTest::mouseClick(inRow<QPushButton>(0, "increaseButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(item->QTY, 1000);
    EXPECT_EQ(inRow<QLineEdit>(0, "quantityTextfield")->text(), "1.000");
    EXPECT_TRUE(row(0)->isStockWarningShown());
    screenshot("transaction/lines/select_edit_product-stock_warning");

    // Ending a typed quantity of 0 gives the floor.
    auto* quantity = inRow<QLineEdit>(0, "quantityTextfield");
    // Typing alone does not settle the quantity; losing focus does, and outside a conversion that
    // turns the 0 into 1.
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClicks(quantity, "0");
    quantity->clearFocus();
    EXPECT_DOUBLE_EQ(item->QTY, 1);
}

TEST_F(LineEditor, AConversionLocksTheRowsAndHoldsSaveToTheAllowedQuantity)
{
    // The line starts exactly at its maximum, so the first quantity above it, 4, has to be typed
    // by the test.
    auto item = line(1, "Kopi", 3);
    item->maxAllowedQty = 3;
    open({item}, 0, 0, true);
    EXPECT_FALSE(find<QWidget>("selectProductTitleLabel")->isVisible());
    EXPECT_FALSE(inRow<QPushButton>(0, "deleteProductButton")->isVisible());
    EXPECT_FALSE(inRow<QLineEdit>(0, "unitPriceTextfield")->isEnabled());
    EXPECT_FALSE(inRow<QLineEdit>(0, "discountTextfield")->isEnabled());
    EXPECT_FALSE(inRow<QPushButton>(0, "selectTaxButton")->isEnabled());
    EXPECT_TRUE(inRow<QLineEdit>(0, "quantityTextfield")->isEnabled());
    screenshot("transaction/lines/select_edit_product-converting");

    // A quantity typed above the maximum and not yet committed is still caught.
    auto* quantity = inRow<QLineEdit>(0, "quantityTextfield");
    // The field keeps focus until Save is clicked, so the check must see the 4 being typed and not
    // the 3 last stored. A refusal shows in three ways: the completion has not run, one
    // notification is listed, and the editor is still presented.
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClicks(quantity, "4");
    save();
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(editor->arrNotification().size(), 1);
    EXPECT_EQ(root->presentedViewController(), editor);

    // The refused Save must leave the editor usable: the same field takes a new quantity and the
    // next Save goes through.
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClicks(quantity, "3");
    save();
    EXPECT_EQ(saved, 1);  // equal to the maximum passes
}

TEST_F(LineEditor, APickedLineWithAnotherWarehouseRefreshesTheStockOfEveryLineItMentions)
{
    auto kopi = line(1, "Kopi", 1, 40);
    auto teh = line(2, "Teh", 1, 35);
    // Stands in for the product picker: a click on the select-product label calls this with the
    // editor, and it answers at once with a line and a warehouse.
    SelectEditProductViewController::setPickerOpener([](SelectEditProductViewController* e) {
        auto picked = line(3, "Gula", 7);
        e->selectedProductAndWarehouse(picked, warehouse(2, "Toko Bandung"));
    });
    open({kopi, teh}, 0, 0, false, warehouse(1, "Gudang Utama"));
    QTest::mouseClick(find<QWidget>("selectProductTitleLabel"), Qt::LeftButton);
    advance(0);
    ASSERT_EQ(editor->products().size(), 3);
    // The picked line came with a quantity of 7; the editor starts an added line at 1 whatever it
    // carried.
    EXPECT_DOUBLE_EQ(editor->products().last()->QTY, 1);
    ASSERT_EQ(calls->stocks.size(), 1);
    // One request covers all lines, with the line just added among them, and asks for the newly
    // picked warehouse.
    EXPECT_EQ(calls->stocks[0].itemIDs, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(calls->stocks[0].warehouseID, QJsonValue(2));
    // Teh is missing from the answer: it keeps its stock. Kopi comes twice: the later entry counts.
    calls->stocks[0].completion({stockProduct(1, 2, "12"), stockProduct(3, 1, "50"), stockProduct(1, 2, "20")},
                                std::nullopt);
    advance(0);
    EXPECT_DOUBLE_EQ(kopi->currentProductStock, 20);
    EXPECT_DOUBLE_EQ(teh->currentProductStock, 35);
    // A product that is answered without the requested warehouse drops to 0, unlike one left out
    // of the answer, which keeps its old stock. The 50 belongs to warehouse 1 and must not be
    // used.
    EXPECT_DOUBLE_EQ(editor->products().last()->currentProductStock, 0);  // no inventory of warehouse 2

    // The same warehouse again: no refresh.
    SelectEditProductViewController::setPickerOpener([](SelectEditProductViewController* e) {
        e->selectedProductAndWarehouse(line(1, "Kopi", 4), warehouse(2, "Toko Bandung"));
    });
    // The comparison is with warehouse 2, taken over from the first pick, not with the one the
    // editor was opened with. The opener builds a new Warehouse object each time, so equality has
    // to rest on its content and not on the pointer.
    QTest::mouseClick(find<QWidget>("selectProductTitleLabel"), Qt::LeftButton);
    advance(0);
    EXPECT_EQ(calls->stocks.size(), 1);
    EXPECT_EQ(editor->products().size(), 4);  // a product already listed gets a second line
    save();
    EXPECT_EQ(savedWarehouse->name, "Toko Bandung");
}

TEST_F(LineEditor, PurchasesAndQuotesNeverRefreshTheStock)
{
    // Each pair sets one of the two values and leaves the other at 0, so type 2 alone and create
    // type 1 alone must each prevent the request. With both at 0, as in the test before, a changed
    // warehouse does send one.
    for (const auto& [type, createType] : {std::pair<qint64, qint64>{2, 0}, {0, 1}}) {
        SelectEditProductViewController::setPickerOpener([](SelectEditProductViewController* e) {
            e->selectedProductAndWarehouse(line(3, "Gula", 1), nullptr);
        });
        open({line(1, "Kopi", 1)}, type, createType, false, warehouse(1, "Gudang Utama"));
        QTest::mouseClick(find<QWidget>("selectProductTitleLabel"), Qt::LeftButton);
        advance(0);
        // The record is shared by both rounds, so it must still be empty after the second. The
        // streamed values tell which pair failed.
        EXPECT_TRUE(calls->stocks.isEmpty()) << type << createType;
        editor->dismissViewController(false);
        processEvents();
    }
}

// The editor opens the real tax picker over itself for a line's tax and takes what it answers:
// a tax for a tax row, none for the None row.
TEST_F(LineEditor, TheTaxPickerAnswersTheEditorForTheLineItWasOpenedFor)
{
    // Keeps hold of the requests made by the tax picker, so the test can answer them itself while
    // the picker screen is the real one.
    const auto taxes = pickerfixtures::fakePickers<SelectTaxViewController>(PickersStoryboard::kSelectTaxViewController);
    // Sends the editor's request for a tax on to the router, with the editor as delegate. The
    // fixture's TearDown puts the plain hook back.
    LinesHooks::shared().taxPicker = [](auto* presenter, const std::shared_ptr<TransTax>& selected,
                                        SelectTaxViewControllerDelegate* delegate) {
        Router::gotoSelectTax(presenter, selected, delegate);
    };
    auto kopi = line(1, "Kopi", 1);
    auto teh = line(2, "Teh", 1);
    open({kopi, teh});
    // Runs one full round on the second line: open the picker, answer its list with a single tax,
    // choose a row, wait for it to close. Row 0 is None and row 1 is that tax. A failed ASSERT in
    // here leaves only the lambda, and the test body goes on after the call.
    const auto choose = [&](int row) {
        QTest::mouseClick(inRow<QPushButton>(1, "selectTaxButton"), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
        auto* picker = qobject_cast<SelectTaxViewController*>(editor->presentedViewController());
        ASSERT_NE(picker, nullptr);
        ASSERT_FALSE(taxes->calls.isEmpty());
        // Each opening sends its own request, so the latest one is answered; an earlier completion
        // belongs to a picker that has closed.
        taxes->calls.last().onSuccess({*PickerItem::of(10, testsupport::tax(4, "PPN", 11))}, 1);
        advance(0);
        picker->didSelectRowAtIndexPath(picker->tableView(), IndexPath{0, row});
        // The sheet waits a moment after a choice and then closes, so both times are passed with
        // 20 ms to spare before the transition is given its own time.
        advance(PullUpSheetController::kChoiceDelayMs + PullUpSheetController::kChoiceCloseMs + 20);
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(editor->presentedViewController(), nullptr);
    };
    choose(1);
    ASSERT_TRUE(teh->tax);
    EXPECT_EQ(teh->tax->ID, 4);
    // The picker was opened from the second row, so the first line must stay without a tax.
    EXPECT_FALSE(kopi->tax);
    choose(0);
    EXPECT_FALSE(teh->tax);
}

TEST_F(LineEditor, RemovingAsksFirstAndTaxesComeFromTheTaxPicker)
{
    auto kopi = line(1, "Kopi", 1);
    auto teh = line(2, "Teh", 1);
    std::shared_ptr<TransTax> offered = testsupport::tax(2, "PPh", 2.5);
    // Captures `offered` by reference, so the test changes the answer between clicks without
    // installing a new hook: a tax goes to selectTax, null to deletedTax. It answers within the
    // click itself, which is why no time is advanced before the checks.
    LinesHooks::shared().taxPicker = [&offered](auto*, const std::shared_ptr<TransTax>&,
                                                SelectTaxViewControllerDelegate* delegate) {
        if (offered)
            delegate->selectTax(offered);
        else
            delegate->deletedTax();
    };
    open({kopi, teh});
    QTest::mouseClick(inRow<QPushButton>(1, "selectTaxButton"), Qt::LeftButton);
    EXPECT_EQ(teh->tax->name, "PPh");
    EXPECT_EQ(inRow<LKLabel>(1, "taxValueLabel")->text(), "PPh 2,5%");
    offered = nullptr;  // no tax
    QTest::mouseClick(inRow<QPushButton>(1, "selectTaxButton"), Qt::LeftButton);
    EXPECT_EQ(teh->tax, nullptr);
    EXPECT_EQ(inRow<LKLabel>(1, "taxValueLabel")->text(), "Select tax");

    // Cancel, the alert's cancel button, keeps the line; Remove takes it away.
    QTest::mouseClick(inRow<QPushButton>(0, "deleteProductButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = expectRemovePrompt(editor, "Remove selected product?", "Latest product input will not be saved.");
    ASSERT_TRUE(alert);
    screenshot("transaction/lines/select_edit_product-remove");
    QTest::mouseClick(alert->buttonWithTitle("Cancel"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    advance(0);
    ASSERT_EQ(editor->products().size(), 2);
    // After Cancel the first row is still the same line, so the second prompt concerns it again.
    // The prompt is a new alert and must be fetched anew; the earlier pointer is to one that was
    // dismissed.
    QTest::mouseClick(inRow<QPushButton>(0, "deleteProductButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    alert = expectRemovePrompt(editor, "Remove selected product?", "Latest product input will not be saved.");
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Remove"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    advance(0);
    ASSERT_EQ(editor->products().size(), 1);
    // Compares pointers: the line left over is the caller's own second object, so the right row
    // was removed and the other was not replaced by a copy.
    EXPECT_EQ(editor->products().first(), teh);
}

TEST_F(LineEditor, CloseHandsNothingBackAndTheDraftEntryWorksOnCopies)
{
    auto kopi = line(1, "Kopi", 2);
    TRXCreateNormal draft;
    draft.type = 1;
    // Built without open() because this factory takes the draft, the lines and the completion
    // itself. The fake view model still has to be set before the editor is presented.
    editor = SelectEditProductViewController::initForDraft(draft, {kopi}, [this](const auto&, const auto&) { saved += 1; });
    editor->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
    root->presentViewController(editor, false);
    advance(platform::ui::Window::kTransitionMs);
    // Changes the editor's line before closing, so the test covers both promises: the copy absorbs
    // the change, and Close discards it without running the completion.
    QTest::mouseClick(inRow<QPushButton>(0, "increaseButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(kopi->QTY, 2);  // the caller's line is untouched
    QTest::mouseClick(find<QPushButton>("closeButton"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// A description that grows takes its row with it: the row below moves down and no card is cut.
TEST_F(LineEditor, ALongerDescriptionGrowsItsRow)
{
    // Two lines are needed, since the helper also measures how far the second row moves.
    open({line(1, "Kopi Arabika 250g", 2), line(2, "Teh Hijau Celup", 1)});
    // Passes a function and not a cell, so the helper measures the rows as they stand before and
    // after the typing.
    expectDescriptionGrowsItsRow([this](int index) { return row(index); },
                                 inRow<QPlainTextEdit>(0, "descriptionTextview"));
}

// While the editor shows, the keyboard manager keeps 40 points above the keyboard without its
// toolbar and a tap outside the fields ends editing; once it has gone the manager is off.
TEST_F(LineEditor, ATapOutsideTheFieldsEndsEditingWhileTheEditorShows)
{
    using platform::ui::KeyboardManager;
    // One manager serves the whole process, so an editor that left it enabled would affect the
    // screens shown after it.
    KeyboardManager& keyboard = KeyboardManager::shared();
    open({line(1, "Kopi Arabika 250g", 2)});
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 40);

    auto* price = inRow<QLineEdit>(0, "unitPriceTextfield");
    price->setFocus();
    processEvents();
    // Without this the later check that focus is gone could pass on a field that never had it.
    ASSERT_TRUE(price->hasFocus());
    QTest::mouseClick(find<QWidget>("titleLabel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(price->hasFocus());

    // The manager is checked only after the closing transition has run its full time, as it is
    // released when the editor has gone.
    editor->closeScreenAction();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(keyboard.isEnabled());
}

}  // namespace

// The purchase field list on a fake form: its five sections, the line rows with their swipe
// delete, the rows kept in place with height 0 while they do not apply, the amount rows
// reordered by the tax-after-discount flag, the error marks, the disabled rows, the popovers
// and the date pickers, all driven by real taps.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/lk_aligned_button.h"
#include "platform/ui/animation.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/popover.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/fieldlist/cells/field_list_rows.h"
#include "screens/transaction/fieldlist/create_purchase_view.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableViewCell;
using View = CreatePurchaseView;

namespace {

// The form's answers, as set by each test; records what the view tells it.
class FakeForm : public CreatePurchaseViewDataSource, public CreatePurchaseViewDelegate {
public:
    // Titles of the document's lines. numberOfItems() is the size of this list, so a test gives
    // the form a line by adding a title; the subtotal and quantity texts are made from the line's
    // index.
    QStringList items;
    bool stockShort = false;
    bool disableWarehouse = false;
    bool disableDiscount = false;
    bool errorVendor = false;
    bool errorAddItem = false;
    bool showConvert = false;
    bool showDeliveries = false;
    bool showTax = false;
    // Unlike the other show flags, this one starts true, so a test of a document that takes no new
    // lines has to switch it off.
    bool showAddItem = true;
    bool showShippingInfo = false;
    bool showAttachments = false;
    bool showWithholding = false;
    bool showDeposit = false;
    bool showPaid = false;
    bool showCreditMemo = false;
    // The support switches from here to overpayment start true, and a test turns off the one it
    // studies. A switch may work together with a show flag: the deposit row opens only when both
    // showDeposit and deposit are true.
    bool warehouse = true;
    bool discountPerLine = true;
    bool discount = true;
    bool shipping = true;
    bool deposit = true;
    bool overpayment = true;
    QStringList additionalInfo{"Shipping Info", "Message", "Memo"};
    // Both the content of the add-others list and the answer of shouldShowAddOthersAction(), so
    // clearing it also closes the row that opens the list.
    QStringList addOthers{"Withholding", "Deposit"};
    // Log of the delegate calls in the order they came, one short entry per call. Tests compare
    // the whole list where nothing else may have been told, and last() where earlier entries do
    // not matter.
    QStringList told;

    qint64 numberOfItems() override { return items.size(); }
    // QStringList::value() gives an empty string for an index outside the list, so a wrong index
    // shows up as a wrong title, not as a crash.
    QString titleOfItemAtIndex(qint64 index) override { return items.value(index); }
    // The index is built into the text so that lines can be told apart: index 0 gives "Rp
    // 1.000.000,00" and index 2 gives "Rp 3.000.000,00".
    QString subtotalOfItemAtIndex(qint64 index) override { return QString("Rp %1.000.000,00").arg(index + 1); }
    QString detailOfItemAtIndex(qint64 index) override { return QString("%1 Pcs x Rp 1.000.000,00").arg(index + 1); }
    QString taxOfItemAtIndex(qint64 index) override { return index == 0 ? "PPN" : QString(); }
    bool isStockNotEnoughForItemAtIndex(qint64) override { return stockShort; }
    // The two dates are fixed because the date test accepts each picker unchanged and expects
    // these days back, "date 01/12/2026" and "due 31/12/2026". Change them here and there
    // together.
    std::optional<QDateTime> dateOfTransaction() override { return QDateTime(QDate(2026, 12, 1), QTime(9, 0)); }
    std::optional<QDateTime> dateOfDue() override { return QDateTime(QDate(2026, 12, 31), QTime(9, 0)); }
    bool shouldDisableWarehouse() override { return disableWarehouse; }
    bool shouldDisableDiscount() override { return disableDiscount; }
    bool shouldShowErrorVendor() override { return errorVendor; }
    bool shouldShowErrorAddItem() override { return errorAddItem; }
    bool shouldShowConvertTransactionNumber() override { return showConvert; }
    bool shouldShowDeliveryTransactionNumberList() override { return showDeliveries; }
    bool shouldShowTax() override { return showTax; }
    bool shouldShowAddItem() override { return showAddItem; }
    bool shouldShowShipppingAdditionalInfo() override { return showShippingInfo; }
    bool shouldShowAttachmentInfo() override { return showAttachments; }
    bool shouldShowAddOthersAction() override { return !addOthers.isEmpty(); }
    bool shouldShowWithholding() override { return showWithholding; }
    bool shouldShowDeposit() override { return showDeposit; }
    bool shouldShowPaymentPaid() override { return showPaid; }
    bool shouldShowCreditMemo() override { return showCreditMemo; }
    bool isSupportedWarehouse() override { return warehouse; }
    bool isSupportedDiscountPerLine() override { return discountPerLine; }
    bool isSupportedDiscount() override { return discount; }
    bool isSupportedShipping() override { return shipping; }
    bool isSupportedDeposit() override { return deposit; }
    bool isSupportedOverpayment() override { return overpayment; }
    qint64 numberOfAdditionalInfo() override { return additionalInfo.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return additionalInfo.value(index); }
    qint64 numberOfAddOthersField() override { return addOthers.size(); }
    QString titleOfAddOthersFieldAtIndex(qint64 index) override { return addOthers.value(index); }

    void createPurchaseDidSelectVendor() override { told << "vendor"; }
    void createPurchaseDidSelectInvoiceDate(const QDateTime& date) override
    {
        // Only the day is logged. The 9:00 time of the form's dates is dropped, so a picker that
        // altered the time alone would go unnoticed.
        told << "date " + date.toString("dd/MM/yyyy");
    }
    void createPurchaseDidSelectDueDate(const QDateTime& date) override { told << "due " + date.toString("dd/MM/yyyy"); }
    void createPurchaseDidSelectTerms() override { told << "terms"; }
    void createPurchaseDidSelectWarehouse() override { told << "warehouse"; }
    void createPurchaseDidSelectAddItem() override { told << "addItem"; }
    void createPurchaseDidSelectItemAtIndex(qint64 index) override { told << QString("item %1").arg(index); }
    void createPurchaseDidSelectDiscount() override { told << "discount"; }
    void createPurchaseDidSelectDeposit() override { told << "deposit"; }
    void createPurchaseDidSelectWithholding() override { told << "withholding"; }
    // Two rows end in this call, the shipping fee among the amounts and the shipping info in the
    // additional section, so both log the same word.
    void createPurchaseDidSelectShippingInfo() override { told << "shipping"; }
    void createPurchaseDidSelectMesssage() override { told << "message"; }
    void createPurchaseDidSelectMemo() override { told << "memo"; }
    void createPurchaseDidChangeInvoiceNumber(const QString& n) override { told << "number " + n; }
    void createPurchaseDidSelectVendorRefNumber() override { told << "refNo"; }
    void createPurchaseDidSelectTags() override { told << "tags"; }
    void createPurchaseDidDeleteItemAtIndex(qint64 index) override { told << QString("delete %1").arg(index); }
    void createPurchaseDidSelectAddOthersFieldAtIndex(qint64 index) override { told << QString("others %1").arg(index); }
    void createPurchaseDidSelectAdditionalInfoAtIndex(qint64 index) override
    {
        told << QString("additional %1").arg(index);
    }
};

// A screen that shows the view over its whole area, as the form does.
class Host : public platform::ui::ViewController {
public:
    explicit Host(View* view)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Adding the view to the layout makes it a child of this screen, so Qt deletes it along
        // with the screen.
        layout->addWidget(view);
    }
};

// Fixture for the tests below: a test sets the form's flags, calls open(), then addresses rows by
// section and row number. GoogleTest builds a new fixture for each test, so the form starts from
// its defaults and an empty log.
class CreatePurchaseViewTest : public testsupport::ScreenTest {
protected:
    // Builds a new view on the same form and shows it. Flags set before the call are seen at once;
    // flags changed afterwards need a reloadData() by the test. A test that opens more than once
    // calls close() in between, since the view pointer is replaced here.
    View* open()
    {
        view = BaseView::create<View>();
        // The form plays both roles, so one object gives the answers and records the taps. Both
        // are set before the view is shown and reloaded, when it has to ask for its rows.
        view->setDataSource(&form);
        view->setDelegate(&form);
        show(new Host(view));
        view->reloadData();
        processEvents();
        return view;
    }

    platform::ui::TableView* table() const { return view->tableView(); }

    // Brings the row to the middle of the table and lets the layout settle before asking for its
    // cell, because a row far down the form may be off screen. The result can be null, so callers
    // check it. The table stays scrolled afterwards.
    TableViewCell* row(int section, int r)
    {
        const IndexPath path = IndexPath::forRow(r, section);
        table()->scrollToRow(path, platform::ui::TableView::ScrollPosition::Middle);
        processEvents();
        return table()->cellForRowAtIndexPath(path);
    }
    // Asks the table for the row's rectangle without scrolling, so it also works for closed rows,
    // which answer 0.
    int height(int section, int r) { return table()->rectForRowAtIndexPath(IndexPath::forRow(r, section)).height(); }
    // Position in the view's ordered list of amount cells, which is also the row number in the
    // amount section. Looking it up keeps a test right when the tax flag moves rows. A cell that
    // is not in the list gives -1.
    int amountRowOf(TableViewCell* cell) const { return int(view->cellAmountOtherList().indexOf(cell)); }

    // Clicks near the left end of the row at half its height. The row must be open, as a closed
    // one has no area to hit. A failed ASSERT leaves only this helper: the test is marked failed
    // but carries on after the call.
    void tap(int section, int r)
    {
        TableViewCell* cell = row(section, r);
        ASSERT_NE(cell, nullptr) << section << "." << r;
        ASSERT_GT(cell->height(), 0) << section << "." << r;
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, cell->height() / 2));
        processEvents();
    }

    // Drags from 20 pixels inside the right edge to 200 pixels further left, in ten moves of 20.
    // On a cell 375 wide the pointer goes from x 355 to x 155. It arrives in steps, as a finger
    // would, instead of in one jump.
    void swipeLeft(int section, int r)
    {
        TableViewCell* cell = row(section, r);
        ASSERT_NE(cell, nullptr);
        const QPoint from(cell->width() - 20, cell->height() / 2);
        QTest::mousePress(cell, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(cell, from - QPoint(20 * i, 0));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, from - QPoint(200, 0));
        processEvents();
    }

    // Gives each text as the form would, already formatted. The amounts agree with each other:
    // 3.000.000 less 100.000 and 50.000 is 2.850.000, plus 285.000 tax and 25.000 shipping makes
    // the total of 3.160.000.
    void fill()
    {
        view->setInvoiceNumber("PI/00012");
        view->setVendor("PT Sumber Makmur");
        view->setConvertTitleAndConvertTransactionNumber("purchase order no.", "#PO/00007");
        view->setInvoiceDate("01/12/2026");
        view->setDueDate("31/12/2026 (Net 30)");
        view->setWarehouse("Gudang Utama");
        view->setSubtotal("Rp 3.000.000,00");
        view->setDiscountPerLine("Rp 100.000,00");
        view->setDiscount("Rp 50.000,00");
        view->setTaxValueAndTaxDetailNameAndTaxDetailValue("Rp 285.000,00", {"PPN"}, {"Rp 285.000,00"});
        view->setShippingInfo("Rp 25.000,00");
        view->setTotal("Rp 3.160.000,00");
        // Withholding and deposit are left empty, which fits a balance due equal to the total.
        view->setWithholding("");
        view->setDeposit("");
        view->setAddAmountOthersDetail("(Withholding, Deposit)");
        view->setPaymentPaidTitleAndPaymentPaidAmount("payment paid", "Rp 0,00");
        view->setBalanceDue("Rp 3.160.000,00");
        view->setCreditMemo("Rp 0,00");
    }

    FakeForm form;
    View* view = nullptr;
};

}  // namespace

TEST_F(CreatePurchaseViewTest, WithoutLinesTheItemsSectionHoldsWarehouseAndAddRowAndNothingDeletes)
{
    open();
    ASSERT_EQ(table()->numberOfSections(), 5);
    // Expected rows by section. The items section has 2 without any line, the warehouse row and
    // the add row. The 12 amount rows count closed ones too, since a closed row keeps its number.
    const int rows[] = {1, 5, 2, 12, 7};
    for (int section = 0; section < 5; ++section)
        EXPECT_EQ(table()->numberOfRowsInSection(section), rows[section]) << section;
    EXPECT_EQ(height(View::kSectionNumber, 0), View::kNumberRowHeight);
    EXPECT_EQ(view->cellTransactionNumber()->txtField()->placeholderText(), "Auto");
    // Row 0 is the warehouse and row 1 the add row. Neither is a line, so a swipe must not open a
    // delete button on them.
    for (int r : {0, 1}) {
        swipeLeft(View::kSectionItems, r);
        EXPECT_FALSE(table()->indexPathForSwipedRow().isValid()) << r;
    }
    // The origin and deliveries rows, the tax and the paid rows stay in place with height 0.
    for (int r : {View::kRowConvertNumber, View::kRowDeliveryList})
        EXPECT_EQ(height(View::kSectionInfo, r), 0) << r;
    EXPECT_FALSE(view->cellConvertNumber()->isVisible());
    // The tax row is closed because showTax starts false; its place is looked up, not assumed.
    EXPECT_EQ(height(View::kSectionAmount, amountRowOf(view->cellTax())), 0);
    tap(View::kSectionItems, 1);
    // The whole log is compared, so this also proves that the two swipes above told the form
    // nothing.
    EXPECT_EQ(form.told, QStringList{"addItem"});
    // The swipes and the tap scrolled the table, so it goes back to the top for the picture to
    // show the start of the form.
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("transaction/create_purchase_view-empty");
}

TEST_F(CreatePurchaseViewTest, LineRowsOpenAndDeleteByTheirLineIndexUnlessNoLineMayBeAdded)
{
    form.items = {"Kertas A4 80gr", "Tinta Printer Hitam", "Map Plastik"};
    form.showTax = true;
    form.showConvert = true;
    open();
    fill();
    view->reloadData();
    processEvents();
    // Three lines between the warehouse row and the add row: row 0, rows 1 to 3, row 4.
    EXPECT_EQ(table()->numberOfRowsInSection(View::kSectionItems), 5);
    for (int r : {1, 2, 3}) {
        auto* cell = qobject_cast<CTItemCell*>(row(View::kSectionItems, r));
        ASSERT_NE(cell, nullptr) << r;
        // The warehouse row comes first, so a line's index is its row less one: row 3 shows
        // items[2], "Map Plastik".
        EXPECT_EQ(cell->lblProductName()->text(), form.items[r - 1]);
        EXPECT_EQ(height(View::kSectionItems, r), View::kItemRowHeight) << r;
    }
    // The delegate must get the line index and not the table row, so row 2 is told as "item 1".
    // The delete further down follows the same rule, with row 3 told as index 2.
    tap(View::kSectionItems, 2);
    EXPECT_EQ(form.told, QStringList{"item 1"});
    swipeLeft(View::kSectionItems, 3);
    ASSERT_EQ(table()->indexPathForSwipedRow(), IndexPath::forRow(3, View::kSectionItems));
    // The delete button is found by its object name among the children of the table's viewport, so
    // renaming it breaks this lookup.
    auto* remove = table()->viewport()->findChild<QAbstractButton*>("deleteItem");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Delete");
    screenshot("transaction/create_purchase_view-line_swiped");
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(form.told.last(), "delete 2");
    // The form still holds three titles, so the count stays at 5. Taking the line out is the data
    // source's task, followed by a reload.
    EXPECT_EQ(table()->numberOfRowsInSection(View::kSectionItems), 5) << "the view removes nothing itself";

    // A document that may take no new lines: the add row collapses, no line deletes, lines still open.
    form.told.clear();
    form.showAddItem = false;
    view->reloadData();
    processEvents();
    // Row 4 is the add row, after the three lines. It closes but is not removed, so the lines keep
    // their numbers.
    EXPECT_EQ(height(View::kSectionItems, 4), 0);
    swipeLeft(View::kSectionItems, 1);
    EXPECT_FALSE(table()->indexPathForSwipedRow().isValid());
    tap(View::kSectionItems, 1);
    // The exact comparison works because the log was cleared above, and it shows that the refused
    // swipe told nothing either.
    EXPECT_EQ(form.told, QStringList{"item 0"});
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("transaction/create_purchase_view-filled");
}

TEST_F(CreatePurchaseViewTest, TaxAfterDiscountDecidesTheOrderOfTheMiddleAmountRowsOnly)
{
    open();
    // The rows from the fifth on, taken before the flag changes, so that the later comparison
    // shows they did not move.
    const QList<TableViewCell*> tail = view->cellAmountOtherList().mid(4);
    EXPECT_EQ(amountRowOf(view->cellTax()), 3);
    // The new order is read from the list straight after the call, without a reload. The tax row
    // goes from place 3 to place 1, and the two discounts move down by one.
    view->setTaxAfterDiscount(false);
    EXPECT_EQ(view->cellAmountOtherList().mid(0, 4),
              (QList<TableViewCell*>{view->cellSubtotal(), view->cellTax(), view->cellDiscountPerLine(),
                                     view->cellDiscount()}));
    EXPECT_EQ(view->cellAmountOtherList().mid(4), tail);
    view->setTaxAfterDiscount(true);
    EXPECT_EQ(view->cellAmountOtherList().mid(0, 4),
              (QList<TableViewCell*>{view->cellSubtotal(), view->cellDiscountPerLine(), view->cellDiscount(),
                                     view->cellTax()}));
    EXPECT_EQ(view->cellAmountOtherList().mid(4),
              (QList<TableViewCell*>{view->cellShippingFee(), view->cellTotal(), view->cellWithholding(),
                                     view->cellDeposit(), view->cellAddField(), view->cellPaymentPaid(),
                                     view->cellBalanceDue(), view->cellCreditMemo()}));
}

// Each row that applies only sometimes: its switches and whether it shows.
TEST_F(CreatePurchaseViewTest, ARowThatDoesNotApplyKeepsItsPlaceWithHeightZero)
{
    // One row under one setting. The cell is reached through a function because each case opens a
    // new view, so no cell exists yet when the table of cases is written.
    struct Case {
        const char* name;
        std::function<void(FakeForm&)> set;
        std::function<TableViewCell*(View&)> cell;
        bool shown;
    };
    // Deposit and credit memo come in pairs, once with their support switch off and once on, to
    // show that the show flag alone does not open the row.
    const Case cases[] = {
        {"deposit set, deposits off", [](FakeForm& f) { f.showDeposit = true; f.deposit = false; },
         [](View& v) -> TableViewCell* { return v.cellDeposit(); }, false},
        {"deposit set, deposits on", [](FakeForm& f) { f.showDeposit = true; }, [](View& v) -> TableViewCell* { return v.cellDeposit(); }, true},
        {"credit memo, overpayment off", [](FakeForm& f) { f.showCreditMemo = true; f.overpayment = false; },
         [](View& v) -> TableViewCell* { return v.cellCreditMemo(); }, false},
        {"credit memo, overpayment on", [](FakeForm& f) { f.showCreditMemo = true; }, [](View& v) -> TableViewCell* { return v.cellCreditMemo(); },
         true},
        {"withholding", [](FakeForm& f) { f.showWithholding = true; }, [](View& v) -> TableViewCell* { return v.cellWithholding(); }, true},
        {"no discount", [](FakeForm& f) { f.discount = false; }, [](View& v) -> TableViewCell* { return v.cellDiscount(); }, false},
        {"no shipping", [](FakeForm& f) { f.shipping = false; }, [](View& v) -> TableViewCell* { return v.cellShippingFee(); }, false},
        {"paid", [](FakeForm& f) { f.showPaid = true; }, [](View& v) -> TableViewCell* { return v.cellPaymentPaid(); }, true},
        {"no add others", [](FakeForm& f) { f.addOthers.clear(); }, [](View& v) -> TableViewCell* { return v.cellAddField(); }, false},
    };
    for (const Case& c : cases) {
        // Puts all answers back to their defaults, so a case does not inherit the flags of the one
        // before. It assigns into the same object, so the address handed to the view stays valid.
        form = FakeForm();
        c.set(form);
        open();
        TableViewCell* cell = c.cell(*view);
        // Only open or closed is compared; the exact height of an open row does not matter here.
        EXPECT_EQ(height(View::kSectionAmount, amountRowOf(cell)) > 0, c.shown) << c.name;
        close();
    }

    // Shipping info needs the switch too; the warehouse row its own switch.
    form = FakeForm();
    form.showShippingInfo = true;
    form.shipping = false;
    form.warehouse = false;
    open();
    EXPECT_EQ(height(View::kSectionAdditional, View::kRowShippingInfo), 0);
    EXPECT_EQ(height(View::kSectionItems, 0), 0);
    close();
    // Only the shipping switch changes between the two openings, so the row's height can be put
    // down to it; showShippingInfo was already true.
    form.shipping = true;
    open();
    EXPECT_GT(height(View::kSectionAdditional, View::kRowShippingInfo), 0);

    // An empty discount-per-line text leaves the row in place, with its height, but transparent.
    view->setDiscountPerLine("");
    view->reloadData();
    processEvents();
    EXPECT_GT(height(View::kSectionAmount, amountRowOf(view->cellDiscountPerLine())), 0);
    EXPECT_EQ(platform::ui::Animation::opacity(view->cellDiscountPerLine()), 0.0);
    // Here the text alone brings the row back to full opacity, with no reload in between.
    view->setDiscountPerLine("Rp 1.000,00");
    EXPECT_EQ(platform::ui::Animation::opacity(view->cellDiscountPerLine()), 1.0);
}

TEST_F(CreatePurchaseViewTest, TextRowsOpenOnceTheyHaveTextAndWrapLongMessages)
{
    open();
    for (int r : {View::kRowMessage, View::kRowMemo, View::kRowVendorRefNo, View::kRowTag, View::kRowAttachment})
        EXPECT_EQ(height(View::kSectionAdditional, r), 0) << r;
    const QString message = "Mohon barang dikirim sebelum tanggal 20 Desember ke gudang utama.\n"
                            "Sertakan surat jalan dan faktur pajak.\nHubungi bagian pembelian bila ada kendala.";
    // The first three rows and the tags open because of the text given here, while the attachment
    // row has no text and follows the form's flag.
    view->setMessage(message);
    view->setMemo("Stok akhir tahun");
    view->setVendorRefNo("SO-8812");
    view->setTagDetail("2 Tags");
    form.showAttachments = true;
    view->reloadData();
    processEvents();

    const LKSubtitleCell* cell = view->cellMessage();
    // Width left for the text: the table's viewport less the left and right margins of the cell's
    // layout. The wrapped height depends on it, so a wrong width would give a wrong number of
    // lines.
    const int width = table()->viewport()->width() - cell->layout()->contentsMargins().left() -
                      cell->layout()->contentsMargins().right();
    // Title line, wrapped text and fixed padding add up to the row's height, so the row must grow
    // with its text.
    EXPECT_EQ(height(View::kSectionAdditional, View::kRowMessage),
              cell->titleLabel()->sizeHint().height() + cell->detailLabel()->heightForWidth(width) +
                  FieldListRows::kSubtitlePadding);
    // The message has two line breaks and so at least three lines against the short memo. Asking
    // for more than one extra line of height rules out a message row cut to a fixed size.
    EXPECT_GT(height(View::kSectionAdditional, View::kRowMessage),
              height(View::kSectionAdditional, View::kRowMemo) + cell->detailLabel()->fontMetrics().height());
    for (int r : {View::kRowTag, View::kRowAttachment})
        EXPECT_GT(height(View::kSectionAdditional, r), 0) << r;

    const struct {
        int row;
        const char* told;
    } taps[] = {{View::kRowMessage, "message"}, {View::kRowMemo, "memo"}, {View::kRowVendorRefNo, "refNo"},
                {View::kRowTag, "tags"}};
    for (const auto& t : taps) {
        // Each tap scrolls to its row first, so the order of the entries is free, and last() is
        // enough since every tap should add one entry.
        tap(View::kSectionAdditional, t.row);
        EXPECT_EQ(form.told.last(), t.told);
    }
    screenshot("transaction/create_purchase_view-additional_info");
}

TEST_F(CreatePurchaseViewTest, ErrorMarksShowOnceOnTheVendorAndAddRowsAndGoWithTheirFlags)
{
    form.errorVendor = true;
    form.errorAddItem = true;
    open();
    // Reloads again and again on purpose: a view that added a mark at each reload would end up
    // with several on one row, and the count of 1 below would fail.
    for (int i = 0; i < 3; ++i) {
        view->reloadData();
        processEvents();
    }
    for (TableViewCell* cell : {row(View::kSectionInfo, View::kRowVendor), row(View::kSectionItems, 1)}) {
        ASSERT_NE(cell, nullptr);
        const auto marks = cell->findChildren<FieldErrorMark*>();
        ASSERT_EQ(marks.size(), 1) << cell->objectName().toStdString();
        EXPECT_EQ(marks.first()->tag(), FieldErrorMark::kPurchaseTag);
        EXPECT_EQ(marks.first()->geometry().size(), QSize(FieldErrorMark::kSide, FieldErrorMark::kSide));
        // The mark's geometry is in its parent's coordinates, so with the cell as parent equal
        // centres mean that it sits at half the row's height.
        EXPECT_EQ(marks.first()->geometry().center().y(), cell->rect().center().y());
    }
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("transaction/create_purchase_view-error_marks");

    // Only the vendor's flag is cleared, to show that its mark goes at the next reload while the
    // mark of the add row stays.
    form.errorVendor = false;
    view->reloadData();
    processEvents();
    EXPECT_EQ(FieldErrorMark::markOf(view->cellVendor(), FieldErrorMark::kPurchaseTag), nullptr);
    EXPECT_NE(FieldErrorMark::markOf(view->cellAddItem(), FieldErrorMark::kPurchaseTag), nullptr);
}

TEST_F(CreatePurchaseViewTest, TapsReachTheDelegateUnlessTheRowIsDisabled)
{
    // These three rows are closed by default and tap() refuses a closed row, so they are opened
    // for all the cases.
    form.showWithholding = true;
    form.showDeposit = true;
    form.showShippingInfo = true;
    struct Case {
        const char* name;
        bool disabled;
        int section;
        int row;
        QStringList told;
    };
    // The amount rows are plain numbers in the default order, with tax after discount: 0 subtotal,
    // 2 discount, 4 shipping fee, 5 total, 6 withholding, 7 deposit. A change to that order has to
    // be followed here. Subtotal and total expect an empty log because they only show a value.
    const Case cases[] = {
        {"vendor", false, View::kSectionInfo, View::kRowVendor, {"vendor"}},
        {"warehouse", false, View::kSectionItems, 0, {"warehouse"}},
        {"warehouse disabled", true, View::kSectionItems, 0, {}},
        {"discount", false, View::kSectionAmount, 2, {"discount"}},
        {"discount disabled", true, View::kSectionAmount, 2, {}},
        {"withholding", false, View::kSectionAmount, 6, {"withholding"}},
        {"deposit", false, View::kSectionAmount, 7, {"deposit"}},
        {"shipping fee", false, View::kSectionAmount, 4, {"shipping"}},
        {"shipping info", false, View::kSectionAdditional, View::kRowShippingInfo, {"shipping"}},
        {"subtotal", false, View::kSectionAmount, 0, {}},
        {"total", false, View::kSectionAmount, 5, {}},
    };
    for (const Case& c : cases) {
        form.told.clear();
        // One flag drives both switches, so in a disabled case the warehouse and the discount are
        // locked together, and only the row named in the case is tapped.
        form.disableWarehouse = c.disabled;
        form.disableDiscount = c.disabled;
        open();
        view->setWithholding("Rp 1.000,00");
        view->setDeposit("Rp 2.000,00");
        view->setShippingDate("05/12/2026");
        view->reloadData();
        processEvents();
        tap(c.section, c.row);
        // The log is cleared at the start of each case, so an empty expectation means that the tap
        // told nothing at all.
        EXPECT_EQ(form.told, c.told) << c.name;
        close();
    }
    // The disabled looks: the warehouse greyed without arrow, the discount a plain black value.
    form.disableWarehouse = true;
    form.disableDiscount = true;
    open();
    EXPECT_EQ(view->cellWarehouse()->accessoryType(), platform::ui::DetailTableViewCell::AccessoryType::None);
    EXPECT_EQ(view->cellDiscount()->textLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(CreatePurchaseViewTest, TheDueDateListPicksADateOrATermAndTheListsTellTheirChoice)
{
    open();
    tap(View::kSectionInfo, View::kRowDueDate);
    // The same list object is used again after it is reopened further down.
    LKPopoverView* due = view->popoverDueDate();
    ASSERT_TRUE(due->popover()->isShown());
    processEvents();
    ASSERT_EQ(due->tableView()->numberOfRowsInSection(0), 2);
    // Asks for the cell at each use instead of keeping a pointer, as the list is closed and opened
    // again between uses.
    auto itemAt = [](LKPopoverView* list, int r) {
        return qobject_cast<LKListItemCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(r, 0)));
    };
    EXPECT_EQ(itemAt(due, 0)->textLabel()->text(), "Select Due Date");
    EXPECT_FALSE(itemAt(due, 0)->isChecked());
    advance(200);
    screenshot("transaction/create_purchase_view-due_date_list");
    QTest::mouseClick(itemAt(due, 1), Qt::LeftButton);
    EXPECT_EQ(form.told, QStringList{"terms"});

    // The first item opens the due-date picker on the due date; Done tells that date.
    tap(View::kSectionInfo, View::kRowDueDate);
    processEvents();
    QTest::mouseClick(itemAt(due, 0), Qt::LeftButton);
    advance(1000);
    // Fetched only after the first item was chosen, and checked for null before use.
    LKDatePickerView* picker = view->datePickerDueDate();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->hasMultipleDatePicker());
    // Done is pressed without touching the picker, so the date told is the one it opened on, the
    // form's due date.
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(form.told.last(), "due 31/12/2026");

    // The transaction date has a picker of its own.
    tap(View::kSectionInfo, View::kRowTransactionDate);
    advance(1000);
    ASSERT_NE(view->datePickerInvoiceDate(), nullptr);
    // A shared picker could report its choice to the wrong callback, so the two must be different
    // objects.
    EXPECT_NE(view->datePickerInvoiceDate(), picker);
    screenshot("transaction/create_purchase_view-date_picker");
    QTest::mouseClick(view->datePickerInvoiceDate()->btnDone(), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(form.told.last(), "date 01/12/2026");

    // The add-others and add-information lists tell the index chosen.
    for (auto [rowOf, list, told] :
         {std::tuple{std::pair{int(View::kSectionAmount), 8}, view->popoverAddFieldAmountOthers(), "others 1"},
          std::tuple{std::pair{int(View::kSectionAdditional), int(View::kRowAddInfo)}, view->popoverAddAdditionalInfo(),
                     "additional 1"}}) {
        tap(rowOf.first, rowOf.second);
        ASSERT_TRUE(list->popover()->isShown()) << told;
        processEvents();
        // Picks the second entry, so a list that always told 0 would fail. In the additional list
        // that entry is "Message", yet the form is told its index and not the message call.
        QTest::mouseClick(itemAt(list, 1), Qt::LeftButton);
        EXPECT_EQ(form.told.last(), told);
        advance(500);
    }

    // Typed key by key, so the field may report more than once; only the last entry, with the full
    // text, is checked.
    QTest::keyClicks(view->cellTransactionNumber()->txtField(), "P7");
    EXPECT_EQ(form.told.last(), "number P7");
}

// The form's numbers as it lies on the phone, its texts given before it is first laid out: the
// message and memo rows their title, their text's lines at the width they are shown at and 24
// points; an empty reference row closed.
TEST_F(CreatePurchaseViewTest, NumbersOnTheLaidOutForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        view = BaseView::create<View>();
        view->setDataSource(&form);
        view->setDelegate(&form);
        // The texts come before show(), and so does the reload below, when the view does not have
        // its final width yet. open() cannot be used, since it shows the view first.
        view->setMessage("Mohon barang dikirim sebelum tanggal 20 Desember ke gudang utama.\n"
                         "Sertakan surat jalan dan faktur pajak.\nHubungi bagian pembelian bila ada kendala.");
        view->setMemo("Stok akhir tahun untuk gudang utama dan dua gudang cabang di luar kota");
        view->reloadData();
        show(new Host(view));
        processEvents();
        // A text row as its labels lie in it on screen: the title's line, the text's lines at the
        // width the text takes, and 24 points.
        const auto textRow = [&](int r) {
            // Measures at the width the label really has, not one worked out from margins. The -1
            // for a missing cell or one of another type can match no real height, so the
            // comparison fails instead of passing by chance.
            auto* cell = qobject_cast<LKSubtitleCell*>(row(View::kSectionAdditional, r));
            return cell ? cell->titleLabel()->sizeHint().height() + cell->detailLabel()->heightForWidth(cell->detailLabel()->width()) + 24
                        : -1;
        };
        const int message = textRow(View::kRowMessage);
        const int memo = textRow(View::kRowMemo);
        // The expected heights were taken from the labels above, and the functions measure the
        // rows themselves. For the reference row a negative answer is raised to 0 and so counts as
        // closed.
        testsupport::expectLaidOut({
            {"message row", message, [&] { return testsupport::laidOutRowHeight(table(), IndexPath::forRow(View::kRowMessage, View::kSectionAdditional)); }},
            {"memo row", memo, [&] { return testsupport::laidOutRowHeight(table(), IndexPath::forRow(View::kRowMemo, View::kSectionAdditional)); }},
            {"empty reference row", 0, [&] { return std::max(0, testsupport::laidOutRowHeight(table(), IndexPath::forRow(View::kRowVendorRefNo, View::kSectionAdditional))); }},
        });
        EXPECT_GT(message, memo) << "the message's lines make its row the taller";
        // The next phone size needs a newly built view, so this one is closed before the loop goes
        // on.
        close();
    }
}

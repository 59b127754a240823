// The payment form's view on a fake controller: the blue band, the account row's title from the
// controller, the additional rows that collapse until they have content, the add-information
// list, the payment-date picker and the amount field's start and end of editing.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_aligned_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/popover.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view.h"

#include <QTest>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableViewCell;
using View = CreatePaymentView;

namespace {

// Stands on both sides of the view: it answers what the view asks as its data source and records
// what the view reports as its delegate. Each delegate method appends one short text, a word alone
// or a word and its value, so a test can compare the kind, the value and the order of the reports
// in one list.
class FakeForm : public CreatePaymentViewDataSource, public CreatePaymentViewDelegate {
public:
    // This answer and showAttachments can be changed in the middle of a test; reloadData then
    // makes the view ask again.
    QString depositTitle = "Pay From";
    bool showAttachments = false;
    // Reports in the order they came. The fixture reads the whole list, its first or its last
    // entry, so a test that cares about one tap clears it beforehand.
    QStringList told;

    qint64 numberOfAdditionalInfo() override { return 3; }
    // QStringList::value gives an empty string outside 0 to 2 instead of asserting. The count
    // above has to stay equal to the length of this list.
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return QStringList{"Memo", "Tags", "Attachment"}.value(index); }
    QString titleOfDepositTo() override { return depositTitle; }
    // The date the picker opens on. It is separate from the text that open() passes to
    // setPaymentDate, so a change to one needs the same change to the other.
    std::optional<QDateTime> dateOfPayment() override { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); }
    bool shouldShowAttachmentInfo() override { return showAttachments; }

    void createPaymentDidSelectPaymentDate(const QDateTime& date) override { told << "date " + date.toString("dd/MM/yyyy"); }
    void createPaymentDidSelectDepositAccount() override { told << "account"; }
    void createPaymentDidSelectPaymentMethod() override { told << "method"; }
    void createPaymentDidSelectWithholding() override { told << "withholding"; }
    void createPaymentDidChangeInvoiceNumber(const QString& number) override { told << "number " + number; }
    void createPaymentDidChangePaidAmount(const QString& amount) override { told << "amount " + amount; }
    void createPaymentDidSelectAdditionalInfoAtIndex(qint64 index) override { told << QString("additional %1").arg(index); }
    void createPaymentDidFinishEditingPaymentAmount() override { told << "finish"; }
    void createPaymentDidStartEditingPaymentAmount() override { told << "start"; }
    void createPaymentDidSelectMemo() override { told << "memo"; }
};

// Gives the bare view a controller to be shown in. The layout makes the host the view's parent, so
// Qt deletes the view with it, and the zero margins let the view fill the host so that measured
// widths are not narrowed.
class Host : public platform::ui::ViewController {
public:
    explicit Host(View* view)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
};

class CreatePaymentViewTest : public testsupport::ScreenTest {
protected:
    // The form with its rows given; a memo, when one is given, before its first layout.
    View* open(const QString& memo = QString())
    {
        view = BaseView::create<View>();
        view->setDataSource(&form);
        view->setDelegate(&form);
        if (!memo.isEmpty())
            view->setMemo(memo);
        view->setTransactionToPayNumber("#10023");
        view->setCustomerName("PT Sumber Rejeki");
        view->setTotalPayment("Rp 1.500,00");
        view->setPaymentDate("01/03/2024");
        view->setDepositAccountName("(1-10001) Kas");
        view->setPaymentMethodName("Transfer Bank");
        view->setBalanceDue("Rp 1.500,00");
        view->setPaymentAmount("Rp 1.500,00");
        view->setWithholdingAmount("Rp 0,00");
        view->setTotalAmount("Rp 1.500,00");
        show(new Host(view));
        // Builds the rows again now that the view is on screen; the events run afterwards so that
        // pending layout is done before a test reads heights or cells.
        view->reloadData();
        processEvents();
        return view;
    }
    platform::ui::TableView* table() const { return view->tableView(); }
    // Scrolls the row to the middle and lets the events run before asking for its cell, so the
    // lookup sees the table after the scroll. The answer may be null, which the callers check.
    TableViewCell* row(int section, int r)
    {
        const IndexPath path = IndexPath::forRow(r, section);
        table()->scrollToRow(path, platform::ui::TableView::ScrollPosition::Middle);
        processEvents();
        return table()->cellForRowAtIndexPath(path);
    }
    // Reads the row's rectangle without scrolling or needing a cell, so it also works for a
    // collapsed row, whose height is 0.
    int height(int section, int r) { return table()->rectForRowAtIndexPath(IndexPath::forRow(r, section)).height(); }
    // ASSERT_NE needs a function returning void. On a null cell it leaves this helper before the
    // click, but the calling test carries on.
    void tap(int section, int r)
    {
        TableViewCell* cell = row(section, r);
        ASSERT_NE(cell, nullptr) << section << "." << r;
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, cell->height() / 2));
        processEvents();
    }

    FakeForm form;
    // Set by open(), and again by each further call; table(), row(), height() and tap() need it,
    // so open() comes first.
    View* view = nullptr;
};

}  // namespace

TEST_F(CreatePaymentViewTest, TheBandAndTheRowsShowWhatTheControllerGives)
{
    open();
    EXPECT_EQ(view->lblTransactionToPayNo()->text(), "#10023");
    EXPECT_EQ(view->lblTotalPayment()->text(), "Rp 1.500,00");
    // QRect::bottom() is the last pixel inside the rectangle. With a band ending at 99, a table
    // starting at 99 or lower down passes and one starting at 98 fails as an overlap.
    EXPECT_LT(view->containerHeader()->geometry().bottom(), table()->geometry().top() + 1);
    ASSERT_EQ(table()->numberOfSections(), 4);
    const int rows[] = {1, 3, 4, 4};
    for (int section = 0; section < 4; ++section)
        EXPECT_EQ(table()->numberOfRowsInSection(section), rows[section]) << section;
    EXPECT_EQ(view->cellDepositTo()->textLabel()->text(), "Pay From");
    // The title follows the controller every time the row is built.
    form.depositTitle = "Deposit To";
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->cellDepositTo()->textLabel()->text(), "Deposit To");

    // No memo, tags or attachments: collapsed; the add-information row always shows.
    for (int r : {View::kRowMemo, View::kRowTag, View::kRowAttachment})
        EXPECT_EQ(height(View::kSectionAdditional, r), 0) << r;
    EXPECT_GT(height(View::kSectionAdditional, View::kRowAddInfo), 0);
    // Back to the top, so the screenshot begins with the first section.
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("transaction/create_payment_view-new");

    view->setMemo("Pelunasan faktur 10023\nDibayar lewat transfer\nBukti terlampir");
    view->setTagDetail("1 Tag");
    // The attachment row opens by the controller's answer, while the memo and tag rows open by the
    // text set on the view.
    form.showAttachments = true;
    view->reloadData();
    processEvents();
    const LKSubtitleCell* memo = view->cellMemo();
    // The width left for the memo's text: with a viewport of 390 and margins of 16 on both sides
    // it would be 390 - 16 - 16 = 358.
    const int valueWidth = table()->viewport()->width() - memo->layout()->contentsMargins().left() -
                           memo->layout()->contentsMargins().right();
    EXPECT_EQ(height(View::kSectionAdditional, View::kRowMemo),
              memo->titleLabel()->sizeHint().height() + memo->detailLabel()->heightForWidth(valueWidth) + 24);
    EXPECT_GT(height(View::kSectionAdditional, View::kRowTag), 0);
    EXPECT_GT(height(View::kSectionAdditional, View::kRowAttachment), 0);
}

TEST_F(CreatePaymentViewTest, TapsListsAndPickersTellTheController)
{
    open();
    tap(View::kSectionInfo, View::kRowDepositTo);
    tap(View::kSectionInfo, View::kRowPaymentMethod);
    tap(View::kSectionAmount, View::kRowWithholding);
    // The balance is tapped last and must report nothing; the list compared below would otherwise
    // have a fourth entry.
    tap(View::kSectionAmount, View::kRowBalanceDue);
    EXPECT_EQ(form.told, (QStringList{"account", "method", "withholding"}));

    tap(View::kSectionAdditional, View::kRowAddInfo);
    LKPopoverView* list = view->popoverAddAdditionalInfo();
    ASSERT_TRUE(list->popover()->isShown());
    processEvents();
    // Rows and reported indexes both count from 0, so row 1 is "Tags" and its tap is told as
    // "additional 1".
    auto* tags = qobject_cast<LKListItemCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(tags, nullptr);
    EXPECT_FALSE(tags->isChecked());
    QTest::mouseClick(tags, Qt::LeftButton);
    EXPECT_EQ(form.told.last(), "additional 1");

    tap(View::kSectionInfo, View::kRowPaymentDate);
    LKDatePickerView* picker = view->datePickerPaymentDate();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->startDate().date(), QDate(2024, 3, 1));
    // Time for the picker to finish opening before Done is clicked; the wait after the click lets
    // its answer arrive. The date is left as it was, so the start date comes back.
    advance(1000);
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(form.told.last(), "date 01/03/2024");

    // The amount row: the start is told before the field has the focus, Return ends it.
    form.told.clear();
    // The list was cleared just before, so its first entry belongs to this tap and not to the
    // account row tapped at the start.
    tap(View::kSectionAmount, View::kRowPaymentAmount);
    ASSERT_FALSE(form.told.isEmpty());
    EXPECT_EQ(form.told.first(), "start");
    platform::ui::TextField* field = view->cellPaymentAmount()->txtSubtitle();
    QTest::keyClick(field, Qt::Key_Return);
    processEvents();
    EXPECT_EQ(form.told.last(), "finish");
    EXPECT_FALSE(field->hasFocus());
}

// The number field shows what the controller sets, tells each keystroke as
// createPaymentDidChangeInvoiceNumber, and keeps what was typed through a reload.
TEST_F(CreatePaymentViewTest, TheNumberTellsEachChangeAndKeepsItsTextUntilSetAgain)
{
    open();
    TextFieldCell* number = view->cellTransactionNumber();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->txtField()->placeholderText(), "Auto");
    view->setTransactionNumber("PP/0001");
    EXPECT_EQ(number->input(), "PP/0001");
    EXPECT_TRUE(form.told.isEmpty()) << "what the controller sets is not told back";

    // With all of "PP/0001" selected the first key replaces it, so the two keys are told as "P"
    // and "P9".
    number->txtField()->selectAll();
    QTest::keyClicks(number->txtField(), "P9");
    EXPECT_EQ(form.told, (QStringList{"number P", "number P9"}));
    view->reloadData();
    processEvents();
    EXPECT_EQ(number->input(), "P9");
    // Two deletions take "P9" to "P" and then to nothing. Each is told, which brings the list to
    // four entries, the last one with no text after the space.
    QTest::keyClick(number->txtField(), Qt::Key_Backspace);
    QTest::keyClick(number->txtField(), Qt::Key_Backspace);
    EXPECT_EQ(form.told.last(), "number ");

    // Without a delegate the edit goes nowhere.
    view->setDelegate(nullptr);
    QTest::keyClicks(number->txtField(), "X");
    EXPECT_EQ(form.told.size(), 4);
}

// The form's numbers as it lies on the phone, its memo given before the first layout: the memo
// row its title, its lines at the width they take and 24 points; empty tag and attachment rows
// closed; the band's separator 1 high, 16 in from each side and 8 under the document's line.
TEST_F(CreatePaymentViewTest, NumbersOnTheLaidOutForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        startOverAt(phone);
        open("Pelunasan faktur 10023 untuk pengiriman bulan Maret dari gudang utama\nDibayar lewat transfer");
        auto* memo = qobject_cast<LKSubtitleCell*>(row(View::kSectionAdditional, View::kRowMemo));
        ASSERT_TRUE(memo);
        // The expected height uses the label's width as laid out, so the text may wrap differently
        // on each phone and the sum still holds.
        const int memoRow = memo->titleLabel()->sizeHint().height() + memo->detailLabel()->heightForWidth(memo->detailLabel()->width()) + 24;
        QWidget* separator = find<QWidget>("separatorInfo", view);
        QWidget* band = view->containerHeader();
        // Each entry has a name, the expected number and a function that measures it. QRect's
        // right and bottom are inclusive, hence the + 1: on a band 390 wide the separator's right
        // is 373, and 374 is 390 - 16. A line ending at 51 puts the separator at 51 + 1 + 8 = 60.
        // A negative height for the tag row counts as closed.
        testsupport::expectLaidOut({
            {"memo row", memoRow, [&] { return testsupport::laidOutRowHeight(table(), IndexPath::forRow(View::kRowMemo, View::kSectionAdditional)); }},
            {"empty tag row", 0, [&] { return std::max(0, testsupport::laidOutRowHeight(table(), IndexPath::forRow(View::kRowTag, View::kSectionAdditional))); }},
            {"separator height", 1, [&] { return separator->height(); }},
            {"separator left", 16, [&] { return testsupport::frameIn(separator, band).left(); }},
            {"separator right", band->width() - 16, [&] { return testsupport::frameIn(separator, band).right() + 1; }},
            {"separator 8 under the document's line", testsupport::frameIn(view->lblTransactionInfo(), band).bottom() + 1 + 8,
             [&] { return testsupport::frameIn(separator, band).top(); }},
        });
    }
}

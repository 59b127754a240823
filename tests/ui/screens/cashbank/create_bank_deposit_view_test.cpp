// The bank deposit form's view on a fake controller: its five sections, the rows that stay
// collapsed until they have content, the add-account row's error mark, and every tap, edit and
// swipe reaching the delegate.
#include "support/screen_test.h"

#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "platform/localization.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "screens/cashbank/create_bank_deposit_view.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using View = CreateBankDepositView;

namespace {

struct Line {
    QString title, detail, subtotal, tax;
};

// Answers from plain fields and writes down what it is told, one entry per call.
class FakeDepositForm : public QObject,
                        public CreateBankDepositViewDataSource,
                        public CreateBankDepositViewDelegate,
                        public CTAttachmentTableCellDataSource {
public:
    QList<Line> lines;
    QStringList additionalInfo{"Memo", "Tags", "Attachment"};
    QDateTime date = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    bool errorAddItem = false;
    bool showTax = false;
    int attachments = 0;
    QStringList told;

    qint64 numberOfItems() override { return lines.size(); }
    QString titleOfItemAtIndex(qint64 i) override { return lines.value(i).title; }
    QString subtotalOfItemAtIndex(qint64 i) override { return lines.value(i).subtotal; }
    QString detailOfItemAtIndex(qint64 i) override { return lines.value(i).detail; }
    QString taxOfItemAtIndex(qint64 i) override { return lines.value(i).tax; }
    qint64 numberOfAdditionalInfo() override { return additionalInfo.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 i) override { return additionalInfo.value(i); }
    QDateTime dateOfTransaction() override { return date; }
    bool shouldShowErrorAddItem() override { return errorAddItem; }
    bool shouldShowTax() override { return showTax; }
    bool shouldShowAttachmentInfo() override { return attachments > 0; }

    void createDepositDidChangeTransactionNumber(const QString& n) override { told << "number " + n; }
    void createDepositDidSelectPayer() override { told << "payer"; }
    void createDepositDidSelectTransactionDate(const QDateTime& d) override { told << "date " + d.toString("dd/MM/yyyy"); }
    void createDepositDidSelectDepositTo() override { told << "depositTo"; }
    void createDepositDidSelectAddItem() override { told << "addItem"; }
    void createDepositDidSelectItemAtIndex(qint64 i) override { told << QString("item %1").arg(i); }
    void createDepositDidDeleteItemAtIndex(qint64 i) override { told << QString("delete %1").arg(i); }
    void createDepositDidSelectAdditionalInfoAtIndex(qint64 i) override { told << QString("info %1").arg(i); }
    void createDepositDidSelectMemo() override { told << "memo"; }
    void createDepositDidSelectTags() override { told << "tags"; }
    void createDepositDidSelectAttachment() override { told << "attachment"; }

    int numberOfAttachments() override { return attachments; }
    QString titleOfAttachmentAtIndex(int i) override { return QString("file%1.pdf").arg(i); }
    QUrl imageURLOfAttachmentAtIndex(int) override { return QUrl(); }
    bool isAttachmentTypeImageAtIndex(int) override { return false; }
    QString extensionOfAttachmentAtIndex(int) override { return "pdf"; }
};

class CreateBankDepositViewTest : public testsupport::ScreenTest {
protected:
    void open()
    {
        auto* screen = new platform::ui::ViewController;
        view = BaseView::create<View>(screen);
        auto* layout = new QVBoxLayout(screen);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        view->setDataSource(&form);
        view->setDelegate(&form);
        view->cellAttachment()->setDataSource(&form);
        show(screen);
        reload();
    }

    void reload()
    {
        view->cellAttachment()->reloadData();
        view->reloadData();
        processEvents();
    }

    // A real tap on a row on screen (scrolled into view first).
    void tap(int section, int row)
    {
        const auto path = IndexPath::forRow(row, section);
        table()->scrollToRow(path, TableView::ScrollPosition::Middle);
        processEvents();
        auto* cell = table()->cellForRowAtIndexPath(path);
        ASSERT_NE(cell, nullptr) << section << "/" << row;
        QTest::mouseClick(cell, Qt::LeftButton);
        advance(0);
        processEvents();
    }

    int height(int section, int row) { return table()->rectForRowAtIndexPath(IndexPath::forRow(row, section)).height(); }
    TableView* table() const { return view->tableView(); }

    void fill()
    {
        form.lines = {{"Pendapatan Jasa", "4-40000", "Rp 100.000,00", "PPN"},
                      {"Pendapatan Lain", "7-70001", "Rp 50.000,00", ""}};
        form.showTax = true;
        form.attachments = 2;
        view->setTransactionNumber("BD-0007");
        view->setPayerName("Budi Santoso");
        view->setTransactionDate("05/03/2026");
        view->setDepositToName("(1-10001) Kas");
        view->setSubtotal("Rp 150.000,00");
        view->setTaxValue("Rp 15.000,00", {"PPN"}, {"Rp 15.000,00"});
        view->setTotal("Rp 165.000,00");
        view->setMemo("Setoran penjualan tunai minggu pertama bulan Maret, termasuk uang muka dari dua pelanggan "
                      "yang membayar di kantor cabang.");
        view->setTagDetail("3 Tags");
        reload();
    }

    FakeDepositForm form;
    View* view = nullptr;
};

TEST_F(CreateBankDepositViewTest, AnEmptyFormShowsTheFixedRowsAndCollapsesWhatHasNoContent)
{
    open();
    EXPECT_EQ(table()->numberOfSections(), 5);
    const int rows[] = {1, 3, 1, 3, 4};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(table()->numberOfRowsInSection(s), rows[s]) << s;
    EXPECT_EQ(view->cellTransactionNumber()->txtField()->placeholderText(), "Auto");
    EXPECT_EQ(view->cellSubtotal()->detailTextLabel()->text(), "0,00");
    EXPECT_EQ(view->cellTotal()->detailTextLabel()->text(), "0,00");
    EXPECT_EQ(height(0, 0), View::kNumberRowHeight);
    // Tax, memo, tags and attachments take no room; the add-info row is the way in.
    EXPECT_EQ(height(3, View::kRowTax), 0);
    EXPECT_GT(height(4, View::kRowAddInfo), 0);
    for (int row : {View::kRowMemo, View::kRowTag, View::kRowAttachment})
        EXPECT_EQ(height(4, row), 0) << row;
    EXPECT_TRUE(view->cellTax()->isHidden());
    EXPECT_EQ(view->errorMarkAddItem(), nullptr);
    screenshot("cashbank/create_bank_deposit_view-empty");
}

TEST_F(CreateBankDepositViewTest, AFilledFormShowsItsLinesTaxRowsAndAdditionalInformation)
{
    open();
    fill();
    EXPECT_EQ(table()->numberOfRowsInSection(View::kSectionItems), 3);
    for (int row : {0, 1})
        EXPECT_EQ(height(View::kSectionItems, row), View::kItemRowHeight) << row;
    table()->scrollToRow(IndexPath::forRow(0, View::kSectionItems));
    processEvents();
    auto* first = qobject_cast<CTItemCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, View::kSectionItems)));
    auto* second = qobject_cast<CTItemCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(1, View::kSectionItems)));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->lblProductName()->text(), "Pendapatan Jasa");
    EXPECT_EQ(first->lblDetail()->text(), "4-40000");
    EXPECT_EQ(first->lblSubtotal()->text(), "Rp 100.000,00");
    EXPECT_EQ(first->lblTax()->width(), CTItemCell::kTaxWidth);
    EXPECT_EQ(second->lblTax()->width(), 0);  // no tax: the column folds away

    EXPECT_GT(height(3, View::kRowTax), 0);
    ASSERT_EQ(view->cellTax()->detailRows().size(), 1);
    EXPECT_EQ(view->cellTax()->detailRows().first().second->text(), "Rp 15.000,00");
    EXPECT_TRUE(view->cellTax()->lblValue()->text().isEmpty());
    // The long memo wraps and its row grows past one line.
    EXPECT_GT(height(4, View::kRowMemo), 2 * view->cellMemo()->lblSubtitle()->fontMetrics().height());
    {
        // It is its title, its memo over the lines it needs, and 24 points.
        const VerticalSubtitleCell* memo = view->cellMemo();
        const QMargins margins = memo->layout()->contentsMargins();
        const int width = table()->viewport()->width() - margins.left() - margins.right();
        EXPECT_EQ(height(4, View::kRowMemo),
                  memo->lblTitle()->sizeHint().height() + memo->lblSubtitle()->heightForWidth(width) + 24);
        // Every line of the memo shows inside its row.
        table()->scrollToRow(IndexPath::forRow(View::kRowMemo, 4));
        processEvents();
        const QLabel* detail = memo->lblSubtitle();
        EXPECT_GE(detail->height(), detail->heightForWidth(detail->width()));
    }
    EXPECT_GT(height(4, View::kRowTag), 0);
    EXPECT_GT(height(4, View::kRowAttachment), 0);
    table()->scrollToRow(IndexPath::forRow(0, View::kSectionNumber));
    processEvents();
    screenshot("cashbank/create_bank_deposit_view-filled");
    table()->scrollToRow(IndexPath::forRow(View::kRowAttachment, View::kSectionAdditional), TableView::ScrollPosition::Bottom);
    processEvents();
    screenshot("cashbank/create_bank_deposit_view-attachments");
}

TEST_F(CreateBankDepositViewTest, TheErrorMarkFollowsTheDataSourceAndIsNeverDoubled)
{
    open();
    form.errorAddItem = true;
    for (int i = 0; i < 3; ++i)
        reload();
    table()->scrollToRow(IndexPath::forRow(0, View::kSectionItems));
    processEvents();
    ASSERT_NE(view->errorMarkAddItem(), nullptr);
    EXPECT_EQ(view->cellAddItem()->findChildren<platform::ui::ImageView*>().size(), 1);
    EXPECT_EQ(view->errorMarkAddItem()->size(), QSize(View::kErrorMarkSide, View::kErrorMarkSide));
    EXPECT_EQ(view->errorMarkAddItem(), FieldErrorMark::markOf(view->cellAddItem(), 999));  // its view tag
    screenshot("cashbank/create_bank_deposit_view-refused");
    form.errorAddItem = false;
    reload();
    EXPECT_EQ(view->errorMarkAddItem(), nullptr);
}

TEST_F(CreateBankDepositViewTest, TapsAndTypingReachTheDelegate)
{
    open();
    form.lines = {{"Pendapatan Jasa", "4-40000", "Rp 100.000,00", ""}, {"Modal", "3-30000", "Rp 5,00", ""}};
    view->setMemo("memo");
    view->setTagDetail("1 Tag");
    reload();
    const struct {
        int section, row;
        const char* told;
    } cases[] = {
        {View::kSectionInfo, View::kRowPayer, "payer"},
        {View::kSectionInfo, View::kRowDepositTo, "depositTo"},
        {View::kSectionItems, 1, "item 1"},
        {View::kSectionItems, 2, "addItem"},
        {View::kSectionAmount, View::kRowSubtotal, nullptr},
        {View::kSectionAdditional, View::kRowMemo, "memo"},
        {View::kSectionAdditional, View::kRowTag, "tags"},
    };
    for (const auto& c : cases) {
        form.told.clear();
        tap(c.section, c.row);
        EXPECT_EQ(form.told, c.told ? QStringList{c.told} : QStringList()) << c.section << "/" << c.row;
    }

    form.told.clear();
    tap(View::kSectionNumber, 0);
    QTest::keyClicks(view->cellTransactionNumber()->txtField(), "B1");
    EXPECT_EQ(form.told, (QStringList{"number B", "number B1"}));
}

TEST_F(CreateBankDepositViewTest, TheDateRowOpensOnTheDraftsDateAndHandsBackTheConfirmedOne)
{
    open();
    EXPECT_EQ(view->datePickerTransactionDate(), nullptr);
    tap(View::kSectionInfo, View::kRowDate);
    LKDatePickerView* picker = view->datePickerTransactionDate();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->hasMultipleDatePicker());
    EXPECT_EQ(picker->startDate().date(), QDate(2026, 3, 5));
    EXPECT_TRUE(form.told.isEmpty());
    advance(LKDatePickerView::kSlideMs);
    picker->setStartDateAndEndDate(QDateTime(QDate(2026, 2, 14), QTime(9, 0)), QDateTime());
    picker->dismissPicker();
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(form.told, QStringList{"date 14/02/2026"});
    tap(View::kSectionInfo, View::kRowDate);
    EXPECT_EQ(view->datePickerTransactionDate(), picker);  // made once, then reused
}

TEST_F(CreateBankDepositViewTest, TheAddInfoPopoverListsTheDataSourcesEntriesAndReportsThePick)
{
    open();
    tap(View::kSectionAdditional, View::kRowAddInfo);
    LKPopoverView* popover = view->popoverAddAdditionalInfo();
    ASSERT_NE(popover->tableView(), nullptr);
    advance(1000);  // the popover's fade
    EXPECT_EQ(popover->tableView()->numberOfRowsInSection(0), 3);
    screenshot("cashbank/create_bank_deposit_view-add_info");
    EXPECT_FALSE(view->popoverViewShouldSelectItemAtIndex(popover, 0));  // no check marks
    QTest::mouseClick(popover->tableView()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)), Qt::LeftButton);
    advance(1000);
    processEvents();
    EXPECT_EQ(form.told, QStringList{"info 1"});
}

TEST_F(CreateBankDepositViewTest, OnlyLineRowsCanBeSwipedAndTheirDeleteReachesTheDelegate)
{
    open();
    form.lines = {{"Pendapatan Jasa", "4-40000", "Rp 100.000,00", ""}, {"Modal", "3-30000", "Rp 5,00", ""}};
    reload();
    for (const auto& path : {IndexPath::forRow(2, View::kSectionItems), IndexPath::forRow(0, View::kSectionInfo),
                             IndexPath::forRow(0, View::kSectionAdditional)}) {
        EXPECT_TRUE(view->trailingSwipeActionsForRowAtIndexPath(table(), path).isEmpty());
        view->commitDeleteRowAtIndexPath(path);
    }
    EXPECT_TRUE(form.told.isEmpty());

    // A real swipe on the second line shows the delete button; its tap deletes that line.
    const auto second = IndexPath::forRow(1, View::kSectionItems);
    table()->scrollToRow(second, TableView::ScrollPosition::Middle);
    processEvents();
    auto* cell = table()->cellForRowAtIndexPath(second);
    ASSERT_NE(cell, nullptr);
    QWidget* top = window();
    const QPoint from = cell->mapTo(top, QPoint(cell->width() - 40, cell->height() / 2));
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(top->windowHandle(), from + QPoint(-15 * i, 0));
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, from + QPoint(-150, 0));
    processEvents();
    EXPECT_EQ(table()->indexPathForSwipedRow(), second);
    auto* remove = find<QAbstractButton>("btnDeleteItem");
    EXPECT_EQ(remove->text(), platform::localized("Common-Delete"));
    screenshot("cashbank/create_bank_deposit_view-swiped");
    QTest::mouseClick(remove, Qt::LeftButton);
    processEvents();
    EXPECT_EQ(form.told, QStringList{"delete 1"});
}

}  // namespace

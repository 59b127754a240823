// The withdrawal form's view on a fake controller: its five sections, the line rows and their
// swipe delete, the rows that stay shut until they have content, the error marker, the disabled
// payee and pay-for rows, the two lists and the date picker, all driven by real taps.
#include "support/screen_test.h"

#include "components/lk_date_picker_view.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/lk_label.h"
#include "components/lk_aligned_button.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/popover.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/cashbank/create_bank_withdrawal_view.h"
#include "utils/uicolor_ext.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableViewCell;
using View = CreateBankWithdrawalView;

namespace {

// The form controller's answers, as set by each test; records what the view tells it.
class FakeForm : public CreateBankWithdrawalViewDataSource, public CreateBankWithdrawalViewDelegate {
public:
    QStringList items;
    bool errorAddItem = false;
    bool showTax = false;
    bool disablePaymentFor = false;
    bool showPayee = true;
    bool disablePayee = false;
    bool showAttachments = false;
    qint64 payFor = 0;
    QStringList payForTitles{"Account", "Expense"};
    QStringList additionalInfo{"Memo", "Tags", "Attachment"};
    QStringList told;

    qint64 numberOfItems() override { return items.size(); }
    QString titleOfItemAtIndex(qint64 index) override { return items.value(index); }
    QString subtotalOfItemAtIndex(qint64 index) override { return QString("Rp %1.000").arg(index + 1); }
    QString detailOfItemAtIndex(qint64 index) override { return QString("1-1000%1").arg(index); }
    QString taxOfItemAtIndex(qint64 index) override { return index == 0 ? "PPN" : QString(); }
    bool shouldShowErrorAddItem() override { return errorAddItem; }
    bool shouldShowTax() override { return showTax; }
    bool shouldDisablePaymentFor() override { return disablePaymentFor; }
    bool shouldShowPayee() override { return showPayee; }
    bool shouldDisablePayee() override { return disablePayee; }
    bool shouldShowAttachmentInfo() override { return showAttachments; }
    bool shouldSelectPaymentForAtIndex(qint64 index) override { return index == payFor; }
    qint64 numberOfPaymentFor() override { return payForTitles.size(); }
    QString titleOfPaymentForAtIndex(qint64 index) override { return payForTitles.value(index); }
    qint64 numberOfAdditionalInfo() override { return additionalInfo.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return additionalInfo.value(index); }
    QString titleOfAddItem() override { return "Add Account"; }

    void createWithdrawalDidChangeTransactionNumber(const QString& n) override { told << "number " + n; }
    void createWithdrawalDidSelectPayee() override { told << "payee"; }
    void createWithdrawalDidSelectPayFrom() override { told << "payFrom"; }
    void createWithdrawalDidSelectTransactionDate(const QDateTime& date) override
    {
        told << "date " + date.toString("dd/MM/yyyy");
    }
    void createWithdrawalDidSelectPaymentForAtIndex(qint64 index) override { told << QString("payFor %1").arg(index); }
    void createWithdrawalDidSelectAddItem() override { told << "addItem"; }
    void createWithdrawalDidSelectItemAtIndex(qint64 index) override { told << QString("item %1").arg(index); }
    void createWithdrawalDidDeleteItemAtIndex(qint64 index) override { told << QString("delete %1").arg(index); }
    void createWithdrawalDidSelectWithholding() override { told << "withholding"; }
    void createWithdrawalDidSelectAdditionalInfoAtIndex(qint64 index) override
    {
        told << QString("additional %1").arg(index);
    }
    void createWithdrawalDidSelectMemo() override { told << "memo"; }
    void createWithdrawalDidSelectTags() override { told << "tags"; }
    void createWithdrawalDidSelectAttachment() override { told << "attachment"; }
};

// A screen that shows the view over its whole area, as the form does.
class Host : public platform::ui::ViewController {
public:
    explicit Host(View* view)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
};

class CreateBankWithdrawalViewTest : public testsupport::ScreenTest {
protected:
    View* open()
    {
        view = BaseView::create<View>();
        view->setDataSource(&form);
        view->setDelegate(&form);
        show(new Host(view));
        view->reloadData();
        processEvents();
        return view;
    }

    platform::ui::TableView* table() const { return view->tableView(); }

    TableViewCell* row(int section, int row)
    {
        const IndexPath path = IndexPath::forRow(row, section);
        table()->scrollToRow(path, platform::ui::TableView::ScrollPosition::Middle);
        processEvents();
        return table()->cellForRowAtIndexPath(path);
    }
    int height(int section, int r) { return table()->rectForRowAtIndexPath(IndexPath::forRow(r, section)).height(); }

    void tap(int section, int r)
    {
        TableViewCell* cell = row(section, r);
        ASSERT_NE(cell, nullptr) << section << "." << r;
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, cell->height() / 2));
        processEvents();
    }

    // A finger drawn from the right end of the row to the left.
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

    FakeForm form;
    View* view = nullptr;
};

}  // namespace

TEST_F(CreateBankWithdrawalViewTest, AnEmptyFormShowsTheAddRowAndOnlyTheAddInfoRowBelow)
{
    open();
    ASSERT_EQ(table()->numberOfSections(), 5);
    const int rows[] = {1, 4, 1, 5, 4};
    for (int section = 0; section < 5; ++section)
        EXPECT_EQ(table()->numberOfRowsInSection(section), rows[section]) << section;
    EXPECT_EQ(height(View::kSectionNumber, 0), View::kNumberRowHeight);
    EXPECT_EQ(view->cellAddItem()->textLabel()->text(), "Add Account");
    EXPECT_EQ(view->cellTransactionNumber()->txtField()->placeholderText(), "Auto");
    // No tax, memo, tags or attachments: those rows stay shut; add-info is the way in.
    EXPECT_EQ(height(View::kSectionAmount, View::kRowTax), 0);
    EXPECT_GT(height(View::kSectionAdditional, View::kRowAddInfo), 0);
    for (int r : {View::kRowMemo, View::kRowTag, View::kRowAttachment})
        EXPECT_EQ(height(View::kSectionAdditional, r), 0) << r;

    // The add row cannot be swiped; a tap on it asks for a line.
    swipeLeft(View::kSectionItems, 0);
    EXPECT_FALSE(table()->indexPathForSwipedRow().isValid());
    EXPECT_EQ(form.told, QStringList{});
    tap(View::kSectionItems, 0);
    EXPECT_EQ(form.told, QStringList{"addItem"});
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("cashbank/create_bank_withdrawal-empty");
}

TEST_F(CreateBankWithdrawalViewTest, LineRowsAreSixtyPointsHighAndDeleteBySwipe)
{
    form.items = {"Biaya Listrik", "Biaya Sewa Gedung"};
    form.showTax = true;
    open();
    view->setPayeeName("PT Maju Jaya");
    view->setPayFromName("(1-10002) Rekening Bank");
    view->setPaymentFor("Account");
    view->setTransactionDate("18/12/2026");
    view->setSubtotal("Rp 3.000");
    view->setTaxValueAndTaxDetailNameAndTaxDetailValue("Rp 100", {"PPN"}, {"Rp 100"});
    view->setTotal("Rp 3.100");
    view->setWithholdingAmount("Rp 0");
    view->setBalanceDue("Rp 3.100");
    view->reloadData();
    processEvents();

    EXPECT_EQ(table()->numberOfRowsInSection(View::kSectionItems), 3);
    for (int r : {0, 1}) {
        auto* cell = qobject_cast<CTItemCell*>(row(View::kSectionItems, r));
        ASSERT_NE(cell, nullptr) << r;
        EXPECT_EQ(cell->lblProductName()->text(), form.items[r]);
        EXPECT_EQ(height(View::kSectionItems, r), View::kItemRowHeight) << r;
    }
    EXPECT_GT(height(View::kSectionAmount, View::kRowTax), 0);

    swipeLeft(View::kSectionItems, 1);
    ASSERT_EQ(table()->indexPathForSwipedRow(), IndexPath::forRow(1, View::kSectionItems));
    auto* remove = table()->viewport()->findChild<QAbstractButton*>("deleteItem");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Delete");
    screenshot("cashbank/create_bank_withdrawal-line_swiped");
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(form.told, QStringList{"delete 1"});

    // A tap on a line opens it by its index.
    tap(View::kSectionItems, 0);
    EXPECT_EQ(form.told.last(), "item 0");
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("cashbank/create_bank_withdrawal-filled");
}

TEST_F(CreateBankWithdrawalViewTest, TapsReachTheDelegateUnlessTheRowIsDisabled)
{
    struct Case {
        const char* name;
        bool disabled;
        int section;
        int row;
        QStringList told;
    };
    const Case cases[] = {
        {"payee", false, View::kSectionInfo, View::kRowPayee, {"payee"}},
        {"payee disabled", true, View::kSectionInfo, View::kRowPayee, {}},
        {"pay from", false, View::kSectionInfo, View::kRowPayFrom, {"payFrom"}},
        {"pay from, payee disabled", true, View::kSectionInfo, View::kRowPayFrom, {"payFrom"}},
        {"withholding", false, View::kSectionAmount, View::kRowWithholding, {"withholding"}},
        {"subtotal", false, View::kSectionAmount, View::kRowSubtotal, {}},
        {"number", false, View::kSectionNumber, 0, {}},
    };
    for (const Case& c : cases) {
        form.told.clear();
        form.disablePayee = c.disabled;
        form.disablePaymentFor = c.disabled;
        open();
        tap(c.section, c.row);
        EXPECT_EQ(form.told, c.told) << c.name;
        EXPECT_EQ(view->cellPayeeName()->detailTextLabel()->palette().color(QPalette::WindowText),
                  c.disabled ? UIColorExt::lightGreyColor() : UIColorExt::defaultDetailTextColor())
            << c.name;
        // The pay-for list opens only while the row is enabled.
        tap(View::kSectionInfo, View::kRowPaymentFor);
        EXPECT_EQ(view->popoverPaymentFor()->popover() && view->popoverPaymentFor()->popover()->isShown(), !c.disabled)
            << c.name;
        close();
    }
}

TEST_F(CreateBankWithdrawalViewTest, ThePayForListChecksTheCurrentChoiceAndTellsTheChosenOne)
{
    form.payFor = 1;
    open();
    tap(View::kSectionInfo, View::kRowPaymentFor);
    LKPopoverView* list = view->popoverPaymentFor();
    ASSERT_TRUE(list->popover()->isShown());
    processEvents();
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    for (int r : {0, 1}) {
        auto* cell = qobject_cast<LKListItemCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(r, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), form.payForTitles[r]);
        EXPECT_EQ(cell->isChecked(), r == 1);
    }
    advance(200);
    screenshot("cashbank/create_bank_withdrawal-pay_for_list");
    QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), Qt::LeftButton);
    EXPECT_EQ(form.told, QStringList{"payFor 0"});

    // The additional-info list names its entries without check marks.
    tap(View::kSectionAdditional, View::kRowAddInfo);
    LKPopoverView* info = view->popoverAddAdditionalInfo();
    ASSERT_TRUE(info->popover()->isShown());
    processEvents();
    auto* tags = qobject_cast<LKListItemCell*>(info->tableView()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->textLabel()->text(), "Tags");
    EXPECT_FALSE(tags->isChecked());
    QTest::mouseClick(tags, Qt::LeftButton);
    EXPECT_EQ(form.told.last(), "additional 1");
}

TEST_F(CreateBankWithdrawalViewTest, TheErrorMarkerShowsOnceHoweverOftenTheTableReloads)
{
    form.errorAddItem = true;
    open();
    for (int i = 0; i < 3; ++i) {
        view->reloadData();
        processEvents();
    }
    TableViewCell* add = row(View::kSectionItems, 0);
    ASSERT_NE(add, nullptr);
    const auto markers = add->findChildren<platform::ui::ImageView*>("errorMarker");
    ASSERT_EQ(markers.size(), 1);
    const QRect mark = markers.first()->geometry();
    EXPECT_EQ(mark.size(), QSize(View::kErrorMarkSide, View::kErrorMarkSide));
    EXPECT_EQ(mark.center().y(), add->rect().center().y());
    screenshot("cashbank/create_bank_withdrawal-refused");

    form.errorAddItem = false;
    view->reloadData();
    processEvents();
    EXPECT_TRUE(row(View::kSectionItems, 0)->findChildren<platform::ui::ImageView*>("errorMarker").isEmpty());
}

TEST_F(CreateBankWithdrawalViewTest, MemoTagsAndAttachmentsOpenOnceTheyHaveContent)
{
    open();
    const QString memo = "Pembayaran sewa gedung kantor untuk bulan Desember termasuk biaya keamanan, "
                         "kebersihan dan parkir kendaraan operasional.";
    view->setMemo(memo);
    view->setTagDetail("2 Tags");
    form.showAttachments = true;
    view->reloadData();
    processEvents();

    const int memoHeight = height(View::kSectionAdditional, View::kRowMemo);
    const LKSubtitleCell* cell = view->cellMemo();
    EXPECT_EQ(cell->detailLabel()->text(), memo);
    EXPECT_TRUE(cell->detailLabel()->wordWrap());
    // The whole memo shows: over more than one line, with room for the title above it.
    EXPECT_GT(memoHeight, cell->titleLabel()->sizeHint().height() + 2 * cell->detailLabel()->fontMetrics().height());
    // ...every line of it: the label is as tall as its text at its width, and ends inside the row.
    const QLabel* detail = cell->detailLabel();
    EXPECT_GE(detail->height(), detail->heightForWidth(detail->width()));
    EXPECT_LE(detail->geometry().bottom(), cell->height() - 1);
    EXPECT_GT(height(View::kSectionAdditional, View::kRowTag), 0);
    EXPECT_GT(height(View::kSectionAdditional, View::kRowAttachment), 0);

    tap(View::kSectionAdditional, View::kRowMemo);
    tap(View::kSectionAdditional, View::kRowTag);
    EXPECT_EQ(form.told, (QStringList{"memo", "tags"}));
    screenshot("cashbank/create_bank_withdrawal-additional_info");
}

TEST_F(CreateBankWithdrawalViewTest, TheNumberAndTheDatePickerTellTheirValues)
{
    open();
    TableViewCell* number = row(View::kSectionNumber, 0);
    ASSERT_NE(number, nullptr);
    QTest::keyClicks(view->cellTransactionNumber()->txtField(), "WD-7");
    EXPECT_EQ(form.told.last(), "number WD-7");

    tap(View::kSectionInfo, View::kRowDate);
    LKDatePickerView* picker = view->datePickerTransactionDate();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->hasMultipleDatePicker());
    advance(1000);
    screenshot("cashbank/create_bank_withdrawal-date_picker");
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    advance(1000);
    ASSERT_GE(form.told.size(), 2);
    EXPECT_EQ(form.told.at(form.told.size() - 2), "number WD-7");
    EXPECT_TRUE(form.told.last().startsWith("date ")) << form.told.last().toStdString();

    // The picker is made once and kept.
    tap(View::kSectionInfo, View::kRowDate);
    EXPECT_EQ(view->datePickerTransactionDate(), picker);
}

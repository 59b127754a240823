// The expense form's view on a fake controller: its five sections and the rows that collapse to
// height 0, line rows and their swipe delete, the locked beneficiary and pay-from rows, the error
// mark, the memo's height, the due-date list and the two date pickers, driven by real taps.
#include "support/screen_test.h"

#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/lk_aligned_button.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/popover.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/fieldlist/create_expense_view.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "utils/uicolor_ext.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableViewCell;
using View = CreateExpenseView;

namespace {

// One object plays both roles: the view reads its answers from the public fields and reports taps
// to the same object. A test changes a field, reloads the view and looks at the result. Every
// callback only appends a short string to told, so comparing the whole list also proves that no
// other callback ran.
class FakeForm : public CreateExpenseViewDataSource, public CreateExpenseViewDelegate {
public:
    QStringList items;
    bool showDueDate = false;
    bool showBeneficiary = true;
    bool disableBeneficiary = false;
    bool errorAddItem = false;
    QDateTime dueDate = QDateTime(QDate(2024, 3, 31), QTime(9, 0));
    QStringList told;

    qint64 numberOfAdditionalInfo() override { return 3; }
    // value() gives an empty string for an index outside the list, so a wrong index shows as a
    // blank title instead of stopping the test.
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return QStringList{"Memo", "Tags", "Attachment"}.value(index); }
    // The line count follows items, so the add row comes at index items.size(): row 3 with three
    // lines, row 0 with none.
    qint64 numberOfExpenses() override { return items.size(); }
    bool shouldDisableBeneficiary() override { return disableBeneficiary; }
    bool shouldShowBeneficiary() override { return showBeneficiary; }
    std::optional<bool> shouldShowBillingAddress() override { return false; }
    bool shouldShowAttachmentInfo() override { return false; }
    bool shouldShowTax() override { return false; }
    bool shouldShowDueDate() override { return showDueDate; }
    bool shouldShowPaymentPaid() override { return false; }
    bool shouldShowErrorAddItem() override { return errorAddItem; }
    std::optional<QDateTime> dateOfTransaction() override { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); }
    std::optional<QDateTime> dateOfDue() override { return dueDate; }
    QString titleOfExpenseAtIndex(qint64 index) override { return items.value(index); }
    // The index makes each line differ: index 0 gives "Rp 1.000", index 2 gives "Rp 3.000".
    QString subtotalOfExpenseAtIndex(qint64 index) override { return QString("Rp %1.000").arg(index + 1); }
    QString detailOfExpenseAtIndex(qint64 index) override { return QString("6-1000%1").arg(index); }

    void createExpenseDidSelectBeneficiary() override { told << "beneficiary"; }
    void createExpenseDidSelectPayFromAccount() override { told << "payFrom"; }
    void createExpenseDidSelectPaymentMethod() override { told << "paymentMethod"; }
    void createExpenseDidSelectAddExpense() override { told << "add"; }
    void createExpenseDidSelectItemAtIndex(qint64 index) override { told << QString("item %1").arg(index); }
    void createExpenseDidSelectWithholding() override { told << "withholding"; }
    void createExpenseDidSelectMemo() override { told << "memo"; }
    void createExpenseDidSelectTerms() override { told << "terms"; }
    // Only the day is recorded, so 31 March 2024 at 09:00 becomes "due 31/03/2024" and the time
    // plays no part in a comparison.
    void createExpenseDidSelectDueDate(const QDateTime& date) override { told << "due " + date.toString("dd/MM/yyyy"); }
    void createExpenseDidChangePayLaterState(bool on) override { told << QString("payLater %1").arg(on); }
    void createExpenseDidDeleteItemAtIndex(qint64 index) override { told << QString("delete %1").arg(index); }
};

// Gives the view a controller to be shown in. The layout has no margins, so the view fills the
// controller, and adding it to the layout makes the host its parent and owner.
class Host : public platform::ui::ViewController {
public:
    explicit Host(View* view)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
};

class CreateExpenseViewTest : public testsupport::ScreenTest {
protected:
    View* open()
    {
        // The data source and delegate are attached before the view is shown and reloaded, because
        // its rows are built from the fake's answers. Tests therefore set the fields of form
        // before calling this, or reload afterwards.
        view = BaseView::create<View>();
        view->setDataSource(&form);
        view->setDelegate(&form);
        show(new Host(view));
        view->reloadDataWithAnimation(false);
        processEvents();
        return view;
    }
    platform::ui::TableView* table() const { return view->tableView(); }
    TableViewCell* row(int section, int r)
    {
        // The row is scrolled to the middle and events are run before its cell is fetched, so that
        // later mouse events land inside the viewport. The result can be null, which callers
        // check.
        const IndexPath path = IndexPath::forRow(r, section);
        table()->scrollToRow(path, platform::ui::TableView::ScrollPosition::Middle);
        processEvents();
        return table()->cellForRowAtIndexPath(path);
    }
    // Reads the table's layout and not a cell, so it also works for rows collapsed to 0 and needs
    // no scrolling.
    int height(int section, int r) { return table()->rectForRowAtIndexPath(IndexPath::forRow(r, section)).height(); }
    void tap(int section, int r)
    {
        // A failed ASSERT leaves only this helper, not the calling test; the section and row in
        // the message tell which tap went wrong.
        TableViewCell* cell = row(section, r);
        ASSERT_NE(cell, nullptr) << section << "." << r;
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, cell->height() / 2));
        processEvents();
    }
    void swipeLeft(int section, int r)
    {
        TableViewCell* cell = row(section, r);
        ASSERT_NE(cell, nullptr);
        // The drag starts 20 pixels from the right edge and goes left in ten moves of 20 pixels.
        // On a cell 375 wide it runs from x 355 to x 155, arriving as a series of moves and not as
        // one jump.
        const QPoint from(cell->width() - 20, cell->height() / 2);
        QTest::mousePress(cell, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(cell, from - QPoint(20 * i, 0));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, from - QPoint(200, 0));
        processEvents();
    }

    // Outlives each opened view, so told and the flags carry over when a test calls open() again.
    FakeForm form;
    // Points to the view of the latest open(); the host owns it, so it must not be deleted here or
    // used after its screen is gone.
    View* view = nullptr;
};

}  // namespace

TEST_F(CreateExpenseViewTest, LinesComeBeforeTheAddRowAndOnlyTheyDeleteBySwipe)
{
    form.items = {"Beban Listrik", "Beban Sewa", "Beban Air"};
    open();
    ASSERT_EQ(table()->numberOfSections(), 5);
    // With three items the third section has 4 rows, the three lines and the add row. The counts
    // of the other sections include rows that are collapsed to height 0.
    const int rows[] = {1, 6, 4, 6, 5};
    for (int section = 0; section < 5; ++section)
        EXPECT_EQ(table()->numberOfRowsInSection(section), rows[section]) << section;
    // Section 5 is one past the last, and the view must answer 0 for it.
    EXPECT_EQ(view->numberOfRowsInSection(table(), 5), 0);
    EXPECT_EQ(height(View::kSectionNumber, 0), View::kFixedRowHeight);
    EXPECT_EQ(height(View::kSectionInfo, View::kRowPayLater), View::kFixedRowHeight);
    EXPECT_EQ(height(View::kSectionItems, 0), View::kItemRowHeight);
    auto* first = qobject_cast<CTItemCell*>(row(View::kSectionItems, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->lblProductName()->text(), "Beban Listrik");

    tap(View::kSectionItems, 1);
    EXPECT_EQ(form.told, QStringList{"item 1"});
    swipeLeft(View::kSectionItems, 2);
    // The button is found by object name under the viewport; findChild returns null if the swipe
    // revealed none.
    auto* remove = table()->viewport()->findChild<QAbstractButton*>("deleteItem");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Delete");
    QTest::mouseClick(remove, Qt::LeftButton);
    // Only the last entry is compared, since "item 1" from the earlier tap is still in the list.
    EXPECT_EQ(form.told.last(), "delete 2");

    // The add row (row 3) offers no deletion; a tap asks for a line.
    form.told.clear();
    // The fake records the deletion but keeps its three items, so the add row is still row 3.
    swipeLeft(View::kSectionItems, 3);
    EXPECT_FALSE(table()->indexPathForSwipedRow().isValid());
    tap(View::kSectionItems, 3);
    EXPECT_EQ(form.told, QStringList{"add"});
}

// Hidden rows stay in the row count, so the row constants mean the same row whatever is shown. The
// test first checks the empty form, then fills in a due date, memo and tags and checks that those
// rows open.
TEST_F(CreateExpenseViewTest, RowsThatDoNotApplyKeepTheirPlaceWithHeightZero)
{
    open();
    // Paid at once: no due date; nothing typed yet: no memo, tags, tax or payment paid.
    EXPECT_EQ(height(View::kSectionInfo, View::kRowDueDate), 0);
    for (int r : {View::kRowTax, View::kRowPaymentPaid})
        EXPECT_EQ(height(View::kSectionAmount, r), 0) << r;
    for (int r : {View::kRowSubtotal, View::kRowTotal, View::kRowWithholding, View::kRowBalanceDue})
        EXPECT_GT(height(View::kSectionAmount, r), 0) << r;
    for (int r : {View::kRowBillingAddress, View::kRowMemo, View::kRowTag, View::kRowAttachment})
        EXPECT_EQ(height(View::kSectionAdditional, r), 0) << r;
    EXPECT_GT(height(View::kSectionAdditional, View::kRowAddInfo), 0);

    form.showDueDate = true;
    // Three lines of text, so that a fixed row height could not pass the memo check below.
    view->setMemo("Sewa gudang Maret\nTermasuk listrik dan air\nDibayar lewat transfer");
    view->setTagDetail("2 Tags");
    view->reloadDataWithAnimation(true);
    // Straight after an animated reload the row still has its old height; only once the animation
    // time has passed does it open. Swapping these two checks around the advance would lose that.
    EXPECT_EQ(height(View::kSectionInfo, View::kRowDueDate), 0);
    advance(platform::ui::TableView::kRowAnimationMs);
    EXPECT_GT(height(View::kSectionInfo, View::kRowDueDate), 0);
    EXPECT_GT(height(View::kSectionAdditional, View::kRowTag), 0);
    const LKSubtitleCell* memo = view->cellMemo();
    // The width left for the memo text is the viewport less the cell's side margins: 375 with
    // margins of 16 and 16 would leave 343.
    const int valueWidth = table()->viewport()->width() - memo->layout()->contentsMargins().left() -
                           memo->layout()->contentsMargins().right();
    // The expected height is rebuilt from the cell's own labels at that width, so it follows the
    // font and the wrapping.
    EXPECT_EQ(height(View::kSectionAdditional, View::kRowMemo),
              memo->titleLabel()->sizeHint().height() + memo->detailLabel()->heightForWidth(valueWidth) + 24);
    table()->setContentOffset(QPoint());
    processEvents();
    screenshot("transaction/create_expense_view-pay_later");
}

TEST_F(CreateExpenseViewTest, ALockedBeneficiaryIsGreyWithoutArrowAndTellsNothing)
{
    // Each state gets a freshly opened screen, closed at the end of the pass. told is cleared
    // first because the fake is shared by both passes, and a leftover "beneficiary" would fail the
    // locked one.
    for (const bool locked : {false, true}) {
        form.told.clear();
        form.disableBeneficiary = locked;
        open();
        DetailTableViewCell* cell = view->cellBeneficiary();
        EXPECT_EQ(cell->detailTextLabel()->palette().color(QPalette::WindowText),
                  locked ? UIColorExt::lightGreyColor() : UIColorExt::defaultDetailTextColor());
        EXPECT_EQ(cell->accessoryType(), locked ? DetailTableViewCell::AccessoryType::None
                                                : DetailTableViewCell::AccessoryType::DisclosureIndicator);
        tap(View::kSectionInfo, View::kRowBeneficiary);
        EXPECT_EQ(form.told, locked ? QStringList{} : QStringList{"beneficiary"}) << locked;
        close();
    }
    form.showBeneficiary = false;
    open();
    EXPECT_EQ(height(View::kSectionInfo, View::kRowBeneficiary), 0);
}

TEST_F(CreateExpenseViewTest, TheErrorMarkShowsOnceHoweverOftenTheTableReloads)
{
    form.errorAddItem = true;
    open();
    // Together with the reload in open() the table reloads four times while the error stands, so a
    // mark added per reload would be counted more than once.
    for (int i = 0; i < 3; ++i) {
        view->reloadDataWithAnimation(false);
        processEvents();
    }
    const auto marks = view->cellAddExpense()->findChildren<FieldErrorMark*>();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.first()->tag(), FieldErrorMark::kExpenseTag);
    EXPECT_EQ(marks.first()->size(), QSize(FieldErrorMark::kSide, FieldErrorMark::kSide));
    // Clearing the error and reloading must take the mark away again, not just stop adding new
    // ones.
    form.errorAddItem = false;
    view->reloadDataWithAnimation(false);
    processEvents();
    EXPECT_TRUE(view->cellAddExpense()->findChildren<FieldErrorMark*>().isEmpty());
}

// Walks both choices of the list: the second row asks for terms, the first opens a date picker.
TEST_F(CreateExpenseViewTest, TheDueDateListOffersADateOrATerm)
{
    form.showDueDate = true;
    open();
    tap(View::kSectionInfo, View::kRowDueDate);
    LKPopoverView* list = view->popoverDueDate();
    ASSERT_TRUE(list->popover()->isShown());
    processEvents();
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    for (int r : {0, 1}) {
        auto* item = qobject_cast<LKListItemCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(r, 0)));
        ASSERT_NE(item, nullptr);
        // Neither choice starts out checked, though the form already has a due date.
        EXPECT_FALSE(item->isChecked());
    }
    advance(200);
    screenshot("transaction/create_expense_view-due_date_list");
    QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)), Qt::LeftButton);
    EXPECT_EQ(form.told, QStringList{"terms"});

    // The first item opens the due-date picker on the due date; Done tells its start date.
    tap(View::kSectionInfo, View::kRowDueDate);
    processEvents();
    QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), Qt::LeftButton);
    LKDatePickerView* picker = view->datePickerDueDate();
    ASSERT_NE(picker, nullptr);
    // Only the days are compared; the 09:00 of the due date is left out.
    EXPECT_EQ(picker->startDate().date(), form.dueDate.date());
    EXPECT_FALSE(picker->hasMultipleDatePicker());
    advance(1000);
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    advance(1000);
    // "terms" from the first half is still in told, so the last entry is the one to check.
    EXPECT_EQ(form.told.last(), "due 31/03/2024");
    // The picker for the transaction date was never created, so the date chosen came through the
    // due-date picker alone.
    EXPECT_EQ(view->datePickerTransactionDate(), nullptr);
}

// The sheets of the older forms: the tax picker with its None row, the term picker, and the
// item sheet's failure states.
#include "support/picker_answers.h"
#include "support/screen_test.h"

#include "platform/ui/sheet.h"

#include "pull_up_sheet_test.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_tax.h"
#include "platform/ui/window.h"
#include "components/lk_subtitle_cell.h"
#include "screens/pickers/cells/select_tax_table_view_cell.h"
#include "screens/pickers/selected_item_popup_view_controller.h"

#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using namespace pickerfixtures;

namespace {

// Plays the tax, term and item sheets against requests that wait, so each test decides when and
// how a page is answered. present() puts a sheet over the opener and points `log` at its requests;
// the test then calls onSuccess or onFailure on an entry and reads the rows, marks and panel
// height. A tap is followed by settleChoice(), after which the delegate holds the answer, if one
// was set. taxItem() wraps a fresh tax as an item of kind 10, the kind that the tax picker
// requests.
PickerItem taxItem(qint64 id, const QString& name, double rate, const QString& rateStr)
{
    auto t = std::make_shared<TransTax>();
    t->ID = id;
    t->name = name;
    t->rate = rate;
    t->rateStr = rateStr;
    return *PickerItem::of(10, t);
}

class OlderSheetsTest : public PullUpSheetTest {
protected:
    // A choice passes through three stages: the delay after the tap, the sheet's closing, and the
    // window's transition. The delegate's lists are read only after all three.
    void settleChoice()
    {
        advance(PullUpSheetController::kChoiceDelayMs + PullUpSheetController::kChoiceCloseMs + 20);
        advance(platform::ui::Window::kTransitionMs);
    }
};

TEST_F(OlderSheetsTest, TaxPickerListsNoneFirstAndReportsNoneOrTheTax)
{
    testsupport::PickerAnswers answers;
    auto* sheet = new SelectTaxViewController;
    // The delegate is set before the sheet is presented, and `answers` is declared before it, so
    // it exists for as long as the sheet can report to it.
    sheet->setDelegate(&answers);
    present(sheet);
    ASSERT_EQ(log->calls.size(), 1);
    EXPECT_EQ(log->calls[0].kind, 10);
    log->calls[0].onSuccess({taxItem(1, QStringLiteral("PPN"), 11, QStringLiteral("11")),
                             taxItem(2, QStringLiteral("Exempt"), 0, QStringLiteral("0")),
                             taxItem(3, QStringLiteral("PPh 23"), 2, QStringLiteral("2"))},
                            1);
    advance(PullUpSheetController::kFitMs + 20);
    // Three taxes make four rows, so a tax stands one row below its place in the answer. The rate
    // follows the name unless it is 0: "PPN 11", but plain "Exempt".
    EXPECT_EQ(sheet->rowTexts(), (QStringList{"None", "PPN 11", "Exempt", "PPh 23 2"}));
    // No tax was given as selected, which marks None.
    EXPECT_TRUE(sheet->isRowSelected(0));
    {
        // The rows are the tax picker's own radio rows: None first and marked, then each tax.
        struct Row {
            int row;
            const char* title;
            const char* radio;
        } rows[] = {{0, "None", "ic-sale-radio-active"},
                    {1, "PPN 11", "ic-sale-radio-inactive"},
                    {2, "Exempt", "ic-sale-radio-inactive"}};
        for (const auto& r : rows) {
            // The cell is asked of the sheet, not of the table, so the row need not be on screen.
            // The cast gives null for any other kind of cell.
            auto* cell = dynamic_cast<SelectTaxTableViewCell*>(
                sheet->cellForRowAtIndexPath(sheet->tableView(), IndexPath{0, r.row}));
            ASSERT_NE(cell, nullptr) << r.row;
            EXPECT_EQ(cell->titleLabel()->text(), QLatin1String(r.title)) << r.row;
            EXPECT_EQ(cell->radioImageName(), QLatin1String(r.radio)) << r.row;
        }
    }
    // 48 for each of the three taxes plus 134 makes 278. The None row is not counted among the
    // 48s.
    EXPECT_EQ(sheet->heightMainViewConstraint(), 3 * 48 + 134);
    screenshot(QStringLiteral("pickers/select_tax-content"));

    sheet->didSelectRowAtIndexPath(sheet->tableView(), IndexPath{0, 0});
    settleChoice();
    // Choosing None is reported as a deleted tax, not as a null entry in the list of taxes.
    EXPECT_EQ(answers.deletedTaxes, 1);
    EXPECT_TRUE(answers.taxes.isEmpty());

    // The second picker shares the delegate with the first, so the count of deletions stays at 1
    // to the end of the test.
    auto* again = new SelectTaxViewController;
    // This is another object than the one in the answer below, so the mark has to be found by the
    // tax's content, not by its address.
    again->taxSelected = taxItem(3, QStringLiteral("PPh 23"), 2, QStringLiteral("2")).as<TransTax>();
    again->setDelegate(&answers);
    // Presenting replaces `log`, so calls[0] is now the first request of this second sheet.
    present(again);
    log->calls[0].onSuccess({taxItem(1, QStringLiteral("PPN"), 11, QStringLiteral("11")),
                             taxItem(3, QStringLiteral("PPh 23"), 2, QStringLiteral("2"))},
                            1);
    EXPECT_FALSE(again->isRowSelected(0));
    EXPECT_TRUE(again->isRowSelected(2));
    // With None in row 0, row 1 is the first tax of the answer, the one with ID 1.
    again->didSelectRowAtIndexPath(again->tableView(), IndexPath{0, 1});
    settleChoice();
    ASSERT_EQ(answers.taxes.size(), 1);
    ASSERT_NE(answers.taxes[0], nullptr);
    EXPECT_EQ(answers.taxes[0]->ID, 1);
    EXPECT_EQ(answers.deletedTaxes, 1);
}

TEST_F(OlderSheetsTest, AnEmptyTaxListHasNoRowsAtAll)
{
    auto* sheet = present(new SelectTaxViewController);
    // Without taxes even the None row is left out, and the height is 0 * 48 + 134.
    log->calls[0].onSuccess({}, 0);
    advance(PullUpSheetController::kFitMs + 20);
    EXPECT_TRUE(sheet->rowTexts().isEmpty());
    EXPECT_EQ(sheet->heightMainViewConstraint(), 134);
}

TEST_F(OlderSheetsTest, TermPickerPagesAndMarksTheCurrentTerm)
{
    testsupport::PickerAnswers answers;
    auto* sheet = new SelectTermViewController;
    sheet->termSelected = term(30, QStringLiteral("Net 30")).as<Term>();
    sheet->setDelegate(&answers);
    present(sheet);
    EXPECT_EQ(find<LKLabel>(QStringLiteral("selectTermLabel"))->text(), QStringLiteral("Select Term"));
    // The second argument is the page count: 2 leaves one more page to load. There is no None row
    // here, so a row's number is the term's place in the list.
    log->calls[0].onSuccess({term(15, QStringLiteral("Net 15")), term(30, QStringLiteral("Net 30"))}, 2);
    EXPECT_TRUE(sheet->isRowSelected(1));
    auto* marked = dynamic_cast<SelectTaxTableViewCell*>(sheet->cellForRowAtIndexPath(sheet->tableView(), IndexPath{0, 1}));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->titleLabel()->text(), QStringLiteral("Net 30"));
    EXPECT_EQ(marked->radioImageName(), QStringLiteral("ic-sale-radio-active"));
    sheet->tableView()->triggerLoadMore();
    processEvents();
    ASSERT_EQ(log->calls.size(), 2);
    EXPECT_EQ(log->calls[1].page, 2);
    log->calls[1].onSuccess({term(60, QStringLiteral("Net 60"))}, 2);
    // The second page is added to the rows already there, and row 2, tapped next, comes from it.
    EXPECT_EQ(sheet->rowTexts(), (QStringList{"Net 15", "Net 30", "Net 60"}));
    sheet->didSelectRowAtIndexPath(sheet->tableView(), IndexPath{0, 2});
    settleChoice();
    ASSERT_EQ(answers.terms.size(), 1);
    ASSERT_NE(answers.terms[0], nullptr);
    EXPECT_EQ(answers.terms[0]->ID, 60);
}

TEST_F(OlderSheetsTest, ANoConnectionFailureShowsThePanelStateAndTryAgainAsksForTheSamePage)
{
    auto* sheet = new SelectedItemPopupViewController;
    sheet->selectType = 0;
    present(sheet);
    EXPECT_EQ(find<LKLabel>(QStringLiteral("selectTitleLabel"))->text(), QStringLiteral("Select pay from"));
    // Three pages are announced, so the load-more that follows really sends a request, the one
    // that is going to fail.
    log->calls[0].onSuccess({account(1, QStringLiteral("Cash"), QStringLiteral("1-10001"), QStringLiteral("Cash"))}, 3);
    sheet->tableView()->triggerLoadMore();
    processEvents();
    log->calls[1].onFailure(failure(-1009, QStringLiteral("offline")), -1009);
    processEvents();
    // The error state joins the page that had loaded; the row from page 1 is still listed.
    ASSERT_NE(sheet->mainView()->emptyView(), nullptr);
    EXPECT_TRUE(sheet->mainView()->emptyView()->isVisible());
    EXPECT_EQ(sheet->rowTexts(), QStringList{"(1-10001) Cash"});
    advance(400);  // the sheet has grown to the error view
    // The error view's rectangle is brought into window coordinates. It must lie wholly inside the
    // window and be at least as high as its size hint, so the panel neither cuts it off nor
    // squeezes it.
    const QRect error(sheet->mainView()->emptyView()->mapTo(window(), QPoint()), sheet->mainView()->emptyView()->size());
    EXPECT_TRUE(window()->rect().contains(error));
    EXPECT_GE(sheet->mainView()->emptyView()->height(), sheet->mainView()->emptyView()->sizeHint().height());
    screenshot(QStringLiteral("pickers/selected_item_popup_view-no_connection"));
    QTest::mouseClick(find<QPushButton>(QStringLiteral("btnAction"), sheet->mainView()), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->calls.size(), 3);
    // The three calls ask for pages 1, 2 and 2: the failed page does not count as loaded, so the
    // retry repeats it and does not skip to 3.
    EXPECT_EQ(log->calls[2].page, 2);
}

TEST_F(OlderSheetsTest, WithoutAnAnswerATapOnlyMovesTheMark)
{
    auto* sheet = new SelectedItemPopupViewController;
    sheet->selectType = 20;
    sheet->itemSelected = QStringLiteral("This Month");
    present(sheet);
    // Type 20 has its rows from the start, so no request is answered; only the fitting of the
    // panel is waited for.
    advance(PullUpSheetController::kFitMs + 20);
    EXPECT_TRUE(sheet->isRowSelected(3));
    auto* month = dynamic_cast<SeletedItemCell*>(sheet->cellForRowAtIndexPath(sheet->tableView(), IndexPath{0, 3}));
    ASSERT_NE(month, nullptr);  // the older sheet's own choice row
    EXPECT_EQ(month->titleLabel()->text(), QStringLiteral("This Month"));
    EXPECT_EQ(month->activeIconName(), QStringLiteral("ic-sale-radio-active"));
    screenshot(QStringLiteral("pickers/selected_item_popup_view-periods"));
    // Nine rows at 48 plus 86 make 518.
    EXPECT_EQ(sheet->heightMainViewConstraint(), 9 * 48 + 86);
    sheet->didSelectRowAtIndexPath(sheet->tableView(), IndexPath{0, 5});
    // The wait is as long as a full choice and close, yet the sheet must still be presented. No
    // delegate was set here, unlike in the tax and term tests.
    settleChoice();
    EXPECT_TRUE(sheet->isRowSelected(5));
    EXPECT_EQ(opener->presentedViewController(), sheet);
}

}  // namespace

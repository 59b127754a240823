// The drill-downs below a cash-flow line: the line's accounts (header, 32-point rows, total,
// end-of-page marker) and the popup with one account's code and name over the list.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/report_cash_flow.h"
#include "models/report_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/reports/drill_down/cells/report_data_account_cell.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/reports/report_routes.h"

#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;

namespace {

// Takes the account list and the account popup through ReportRoutes and checks what they show.
// SetUp reads the cash-flow fixture and keeps its first section. openLine pushes the list for one
// line of that section, and row and popup then look up the live cell or controller on each call.
// The tests click, advance the clock by one transition and only then look, because presenting and
// closing take that long. The last test skips the list and presents the popup from a bare
// controller.
class ReportDrillDownTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ReportCashFlow report;
        report.setupDetailWithDictionary(testsupport::fixtureObject("reports/cash_flow.json").value("cash_flow").toObject());
        // The section's own dataList holds the lines the tests open by position: 0 has two
        // accounts, 1 starts with Accounts Payable, and 2 has none. Reordering the fixture breaks
        // these indexes.
        operating = report.dataList.at(0);
    }

    // The accounts of a line, made as the cash-flow screen makes them and pushed.
    ReportDataDetailViewController* openLine(const std::shared_ptr<ReportData>& line)
    {
        auto* detail = qobject_cast<ReportDataDetailViewController*>(ReportRoutes::makeReportDataDetail(
            QStringLiteral("Cash Flow"), line, QStringLiteral("Rp"), QStringLiteral("01/03/2024 - 31/03/2024")));
        // The cast gives null both for no controller and for one of another type. This throws
        // because a gtest ASSERT cannot be used in a function that returns a value.
        if (!detail)
            throw std::runtime_error("the account list is not registered");
        show(detail, Container::Navigation);
        processEvents();
        return detail;
    }

    // Answers null when the cell is of another class. The tests dereference the result directly,
    // so check the row count before asking for a row.
    ReportDataAccountCell* row(ReportDataDetailViewController* detail, int index) const
    {
        return qobject_cast<ReportDataAccountCell*>(
            detail->mView()->tblAccountList()->cellForRowAtIndexPath(IndexPath{0, index}));
    }

    // Null while something other than the popup is on top, so the same call also tells whether the
    // popup is open.
    ReportAccountDetailViewController* popup() const
    {
        return qobject_cast<ReportAccountDetailViewController*>(window()->topViewController());
    }

    // Shares ownership of the section, which keeps its lines and accounts alive after the local
    // report in SetUp is gone.
    std::shared_ptr<ReportData> operating;
};

TEST_F(ReportDrillDownTest, TheListShowsTheLineItsAccountsAndItsTotalAsTheReportWroteThem)
{
    ReportDataDetailViewController* detail = openLine(operating->dataList.at(0));
    ReportDataDetailView* view = detail->mView();
    EXPECT_EQ(detail->title(), QStringLiteral("Cash Flow"));
    EXPECT_EQ(view->lblTitle()->text(), QStringLiteral("Cash received from customers"));
    EXPECT_EQ(view->lblCurrency()->text(), QStringLiteral("Rp"));
    EXPECT_EQ(view->lblPeriod()->text(), QStringLiteral("01/03/2024 - 31/03/2024"));
    // The total's caption is "Total " followed by the line's own title, so it changes with each
    // line.
    EXPECT_EQ(view->lblTotalBalanceTitle()->text(), QStringLiteral("Total Cash received from customers"));
    EXPECT_EQ(view->lblTotalBalance()->text(), QStringLiteral("150.200.000,00"));
    EXPECT_EQ(view->lblAccountTitle()->text(), QStringLiteral("Account"));

    // An ASSERT, since the row() calls below would dereference null if a row were missing.
    ASSERT_EQ(view->tblAccountList()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(row(detail, 0)->lblNumber()->text(), QStringLiteral("1-10100"));
    EXPECT_EQ(row(detail, 0)->lblName()->text(), QStringLiteral("Accounts Receivable"));
    EXPECT_EQ(row(detail, 0)->lblBalance()->text(), QStringLiteral("100.200.000,00"));
    // A long name keeps the row one line high: it ends in "…" and the table is two rows tall.
    EXPECT_EQ(row(detail, 1)->height(), ReportDataDetailView::kRowHeight);
    EXPECT_EQ(view->tblAccountList()->height(), 2 * ReportDataDetailView::kRowHeight);
    // The ellipsis (U+2026) is in the label's text itself, so the full name has to be read from
    // the cell's accountName().
    EXPECT_TRUE(row(detail, 1)->lblName()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(row(detail, 1)->accountName(),
              QStringLiteral("Accounts Receivable from Related Parties and Other Long-Named Accounts"));
    screenshot(QStringLiteral("reports/report_data_detail-content"));
}

// The marker shows only when the page fills the view: a line without accounts keeps its header
// and totals over an empty table and hides it; a line with many accounts shows it at the end.
TEST_F(ReportDrillDownTest, TheEndOfPageMarkerShowsOnlyWhenThePageFillsTheView)
{
    const auto empty = operating->dataList.at(2);
    // Guards the fixture: if this line gained an account, the checks below would no longer test
    // the empty case.
    ASSERT_TRUE(empty->accountList.isEmpty());
    ReportDataDetailViewController* detail = openLine(empty);
    EXPECT_EQ(detail->mView()->tblAccountList()->height(), 0);
    EXPECT_EQ(detail->mView()->lblTotalBalanceTitle()->text(), QStringLiteral("Total Other operating income"));
    EXPECT_EQ(detail->mView()->lblTotalBalance()->text(), QStringLiteral("0,00"));
    EXPECT_EQ(detail->mView()->lblCurrency()->text(), QStringLiteral("Rp"));
    EXPECT_TRUE(detail->mView()->containerEndOfPage()->isHidden());
    screenshot(QStringLiteral("reports/report_data_detail-no_accounts"));
    close();

    // A separate ReportData, so that the extra accounts do not end up in the fixture's line. The
    // line's 2 accounts plus 30 repeats of its first one make 32 rows, hence the 32 row heights
    // expected below.
    auto many = std::make_shared<ReportData>(*operating->dataList.at(0));
    for (int i = 0; i < 30; ++i)
        many->accountList << operating->dataList.at(0)->accountList.at(0);
    detail = openLine(many);
    EXPECT_FALSE(detail->mView()->containerEndOfPage()->isHidden());
    EXPECT_EQ(detail->mView()->tblAccountList()->height(), 32 * ReportDataDetailView::kRowHeight);
}

TEST_F(ReportDrillDownTest, AnAccountRowOpensItsPopupOverTheListAndTheCloseButtonClosesIt)
{
    ReportDataDetailViewController* detail = openLine(operating->dataList.at(1));
    QTest::mouseClick(row(detail, 0), Qt::LeftButton);
    // The popup is looked up only after the whole transition has run.
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->modalTransitionStyle(), platform::ui::ViewController::ModalTransitionStyle::CrossDissolve);
    EXPECT_EQ(popup()->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    EXPECT_TRUE(detail->isVisible());  // the list stays in place under the card
    ReportAccountDetailView* card = popup()->mView();
    EXPECT_EQ(card->lblTitle()->text(), QStringLiteral("Account detail"));
    EXPECT_EQ(card->lblAccountCodeTitle()->text(), QStringLiteral("Account code"));
    // Row 0 of the second line was tapped, so this code shows that the tapped row's account
    // reached the card.
    EXPECT_EQ(card->lblAccountCode()->text(), QStringLiteral("2-20100"));
    EXPECT_EQ(card->lblAccountName()->text(), QStringLiteral("Accounts Payable"));
    screenshot(QStringLiteral("reports/report_account_detail-content"));

    QTest::mouseClick(card->btnClose(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    // The popup was presented over the whole stack and not pushed onto it, so closing it leaves
    // the navigation controller on top, not the list controller.
    EXPECT_EQ(window()->topViewController(), navigationController());
}

// Without a code the card is only "Information" with the name; a tap on the card itself closes it.
TEST_F(ReportDrillDownTest, AnAccountWithoutACodeShowsInformationAndATapOnTheCardClosesIt)
{
    // The popup needs no account list beneath it; any controller can present it.
    auto* opener = show(new platform::ui::ViewController);
    auto account = std::make_shared<Account>();
    // Only the name is set. The code stays at its default, which is what turns the title to
    // "Information" and empties both captions.
    account->name = QStringLiteral("Current Period Earnings");
    auto* shown = qobject_cast<ReportAccountDetailViewController*>(ReportRoutes::makeAccountDetail(account));
    ASSERT_NE(shown, nullptr);
    // Compares shared pointers, so the popup must hold this very account and not an equal copy.
    EXPECT_EQ(shown->account(), account);
    opener->presentViewController(shown, true);
    advance(platform::ui::Window::kTransitionMs);
    ReportAccountDetailView* card = shown->mView();
    EXPECT_EQ(card->lblTitle()->text(), QStringLiteral("Information"));
    EXPECT_TRUE(card->lblAccountCodeTitle()->text().isEmpty());
    EXPECT_TRUE(card->lblAccountNameTitle()->text().isEmpty());
    EXPECT_EQ(card->lblAccountName()->text(), QStringLiteral("Current Period Earnings"));
    screenshot(QStringLiteral("reports/report_account_detail-no_code"));

    // Clicks near the card's corner. Without a point QTest would click the centre, where a child
    // widget may lie.
    QTest::mouseClick(card->containerView(), Qt::LeftButton, {}, QPoint(10, 10));
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(window()->topViewController(), opener);
}

}  // namespace

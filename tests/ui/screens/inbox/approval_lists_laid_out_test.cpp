// The approval lists' numbers as they lie on the phone, at both phone shapes: the approval
// categories' rows and their lift under the bar, and the approval request list's end-of-list
// footer and the room below it. Each row measures the shown widgets after layout.
#include "app/storyboards.h"
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "fake_approvals.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/inbox/approval_log_controller.h"
#include "screens/inbox/cells/approval_log_cells.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "utils/helpers.h"

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

class ApprovalListsLaidOut : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }
};

// The categories: three rows 60 high, with no header or footer room. The 35 points the list is
// lifted by cancel the band a grouped list keeps above its first row; this list keeps none, so
// its first row starts at its top.
TEST_F(ApprovalListsLaidOut, NumbersOnTheApprovalCategories)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto* screen = new DraftTransactionController;
        show(screen, Container::Navigation);
        processEvents();
        platform::ui::TableView* table = screen->tableView();
        ASSERT_EQ(table->numberOfRowsInSection(0), 3);
        QList<testsupport::LaidOutNumber> rows;
        for (int row = 0; row < 3; ++row)
            rows.append({QStringLiteral("row %1 height").arg(row), 60,
                         [table, row] { return testsupport::laidOutRowHeight(table, IndexPath::forRow(row, 0)); }});
        rows += {
            {"first row at the list's top", 0, [&] {
                 table->setContentOffset(QPoint(0, 0));
                 processEvents();
                 return frameIn(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), table).top();
             }},
            {"no footer room", 0, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
        };
        testsupport::expectLaidOut(rows);
        close();
    }
}

// A list that has reached its end: no header room (0.01 points, no whole pixel), the end-of-list
// footer 60 high and as wide as the screen, and under it the bottom safe-area inset, or 16 points
// without one; an empty list shows its empty row without a footer.
TEST_F(ApprovalListsLaidOut, NumbersOnTheApprovalRequestList)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<inboxtest::Calls>();
        auto* screen = new RequireApprovalController;
        screen->setRequireApprovalType(RequireApproveType::sales);
        screen->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        show(screen, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->lists.isEmpty());
        const auto documents = inboxtest::waitingDocuments(14);
        calls->lists.last().completion(documents, documents.size(), std::nullopt);
        advance(0);
        processEvents();
        auto* table = find<platform::ui::TableView>(QStringLiteral("tableview"));
        ASSERT_EQ(table->numberOfRowsInSection(0), 14);
        const int inset = Helpers::getBottomPadding() > 0 ? int(Helpers::getBottomPadding()) : 16;
        testsupport::expectLaidOut({
            {"header room", 0, [&] { return testsupport::laidOutHeaderHeight(table, 0); }},
            {"end footer height", 60, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
            {"end footer width", phone.width(), [&] { return table->footerViewForSection(0)->width(); }},
            {"room below the footer", inset, [&] {
                 table->setContentOffset(QPoint(0, table->contentSize().height()));
                 processEvents();
                 return table->height() - (frameIn(table->footerViewForSection(0), table).bottom() + 1);
             }},
        });
        close();

        calls = std::make_shared<inboxtest::Calls>();
        screen = new RequireApprovalController;
        screen->setRequireApprovalType(RequireApproveType::sales);
        screen->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        show(screen, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->lists.isEmpty());
        calls->lists.last().completion(std::nullopt, 0, std::nullopt);
        advance(0);
        processEvents();
        table = find<platform::ui::TableView>(QStringLiteral("tableview"));
        ASSERT_EQ(table->numberOfRowsInSection(0), 1);
        testsupport::expectLaidOut({
            {"empty list's footer", 0, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
        });
        close();
    }
}

// The approval log: a stage's line 20 high below its mark while another stage follows, 10 on the
// last; the first row under a stage's header 4 below the row's top, every later row 12; rows
// of the last stage without the connecting line.
TEST_F(ApprovalListsLaidOut, NumbersOnTheApprovalLog)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, false));
        auto calls = std::make_shared<inboxtest::Calls>();
        auto* screen = new ApprovalLogController;
        screen->setupDetail(testsupport::document(1, 3105, QStringLiteral("INV/00016")));
        screen->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        show(screen, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->logs.isEmpty());
        calls->logs.last().completion(inboxtest::logOf(inboxtest::kThreeStages), std::nullopt);
        advance(0);
        processEvents();
        platform::ui::TableView* table = screen->tableView();
        ASSERT_EQ(table->numberOfSections(), 4);
        const auto cellAt = [table](int section, int row) {
            testsupport::laidOutRowHeight(table, IndexPath::forRow(row, section));
            return table->cellForRowAtIndexPath(IndexPath::forRow(row, section));
        };
        const auto lineOf = [](QWidget* header) { return testsupport::findIn<QWidget>(header, QStringLiteral("lineView")); };
        const auto textTop = [](QWidget* cell, const char* label) {
            return frameIn(testsupport::findIn<QWidget>(cell, QLatin1String(label)), cell).top();
        };
        testsupport::expectLaidOut({
            {"first stage's line", 20, [&] { return lineOf(cellAt(1, 0))->height(); }},
            {"last stage's line", 10, [&] { return lineOf(cellAt(3, 0))->height(); }},
            {"first approval under its header", 4, [&] { return textTop(cellAt(1, 1), "approvalLabel"); }},
            {"awaited approvers under their header", 4, [&] { return textTop(cellAt(2, 1), "waitingTextLabel"); }},
            {"later approval", 12, [&] { return textTop(cellAt(2, 2), "approvalLabel"); }},
            {"later approval's line shown", 1, [&] { return lineOf(cellAt(2, 2))->isVisible(); }},
            {"last stage's awaited approvers without a line", 0, [&] { return lineOf(cellAt(3, 1))->isVisible(); }},
        });
        close();
    }
}

// The approval tour's last step on the sales list: its overlay over the whole screen, and, under
// it, an empty list that shows no row at all.
TEST_F(ApprovalListsLaidOut, NumbersOnTheApprovalTourStep)
{
    AppStoryboards::registerAll();
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<inboxtest::Calls>();
        auto* screen = new RequireApprovalController;
        screen->setRequireApprovalType(RequireApproveType::sales);
        screen->setIsOpenTour(true);
        screen->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        // Opened from the inbox's step, as the router does: pushed on a shown stack.
        show(new platform::ui::ViewController, Container::Navigation);
        navigationController()->pushViewController(screen, false);
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_FALSE(calls->lists.isEmpty());
        calls->lists.last().completion(std::nullopt, 0, std::nullopt);
        advance(0);
        processEvents();
        // Presented over the topmost screen, the list its delegate.
        platform::ui::ViewController* overlay = Helpers::getTopViewController();
        ASSERT_TRUE(overlay && overlay != screen && overlay->inherits("TourApprovalController"));
        auto* table = find<platform::ui::TableView>(QStringLiteral("tableview"), screen);
        testsupport::expectLaidOut({
            {"overlay's left", 0, [&] { return frameIn(overlay).left(); }},
            {"overlay's top", 0, [&] { return frameIn(overlay).top(); }},
            {"overlay's width", phone.width(), [&] { return overlay->width(); }},
            {"overlay's height", phone.height(), [&] { return overlay->height(); }},
            {"rows under it", 0, [&] { return table->numberOfRowsInSection(0); }},
        });
        close();
    }
}

}  // namespace

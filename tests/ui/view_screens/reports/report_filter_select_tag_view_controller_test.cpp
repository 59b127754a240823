// The report tag picker: pages of 20 in sections by first occurrence, the end of the list at a page
// of fewer than ten and its footer, the empty company, the search one second after the last keystroke and its no-result
// view, the way back to the browse list, choices matched by ID, the no-connection view's repeat,
// and Back and Save handing the choice back.
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "../../screens/reports/fake_report_view_model.h"
#include "../../screens/reports/report_filter_fixtures.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_search_view.h"
#include "models/transaction_tag.h"
#include "platform/error.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "utils/notification_names.h"
#include "view_screens/reports/cells/report_filter_select_tag_cell.h"
#include "view_screens/reports/report_filter_select_tag_view_controller.h"

#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using reportfilterfixtures::tagOf;
using Tags = ReportFilterSelectTagViewController::Tags;

namespace {

// `count` tags from `firstID` named "<prefix> <n>".
Tags tagsFrom(qint64 firstID, int count, const QString& prefix)
{
    Tags made;
    for (int n = 0; n < count; ++n)
        made.append(tagOf(firstID + n, QStringLiteral("%1 %2").arg(prefix).arg(firstID + n)));
    return made;
}

class ReportFilterSelectTagViewControllerTest : public testsupport::ScreenTest {
protected:
    ReportFilterSelectTagViewController* open(const Tags& chosen = {})
    {
        auto model = std::make_unique<FakeReportViewModel>();
        log = model->log;
        auto* made = new ReportFilterSelectTagViewController(std::move(model));
        made->setSelectedTags(chosen);
        // Pushed over a screen of its own stack, as a picker is.
        auto* below = new platform::ui::ViewController;
        show(below, Container::Navigation);
        below->navigationController()->pushViewController(made, false);
        screen = made;
        processEvents();
        return made;
    }
    ReportFilterSelectTagView* view() const { return screen->mView(); }
    void answer(const Tags& tags)
    {
        log->tagCalls.last().completion(tags, std::nullopt);
        processEvents();
    }
    platform::ui::TableView* table() const { return view()->tableView(); }
    ReportFilterSelectTagCell* cell(int section, int row) const
    {
        return qobject_cast<ReportFilterSelectTagCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    QString emptyTitle() const
    {
        LKEmptyView* empty = view()->emptyView();
        return empty && empty->isVisible() ? empty->textLabel()->text() : QString();
    }

    QPointer<ReportFilterSelectTagViewController> screen;
    std::shared_ptr<FakeReportViewModel::Log> log;
};

}  // namespace

TEST_F(ReportFilterSelectTagViewControllerTest, PagesOfTwentyInSectionsUntilAPageOfFewerThanTenEndsTheList)
{
    open({tagOf(2, QStringLiteral("Chosen before"))});
    EXPECT_EQ(screen->title(), "Filter by Tags");
    EXPECT_EQ(view()->lblSelectedTag()->text(), "Selected 1 Tag");
    ASSERT_EQ(log->tagCalls.size(), 1);
    EXPECT_EQ(log->tagCalls[0].page, 1);
    EXPECT_EQ(log->tagCalls[0].keyword, "");

    // Sections follow the order in which the names first come: beta before alpha.
    // A page of 15 is short of the service's 20 but not of ten: the list goes on.
    Tags first = {tagOf(1, QStringLiteral("beta")), tagOf(2, QStringLiteral("alpha"))};
    first.append(tagsFrom(3, 13, QStringLiteral("Branch")));
    answer(first);
    EXPECT_EQ(screen->alphabets(), QStringList({"B", "A"}));
    EXPECT_EQ(table()->numberOfRowsInSection(0), 14);
    EXPECT_EQ(screen->titleOfTagAtIndexPath(IndexPath::forRow(0, 1)), "alpha");
    EXPECT_TRUE(screen->shouldSelectTitleOfTagAtIndexPath(IndexPath::forRow(0, 1)));
    ASSERT_TRUE(cell(0, 0));
    EXPECT_EQ(cell(0, 0)->textLabel()->text(), "beta");
    EXPECT_EQ(cell(0, 0)->selectedImageName(), "UnSelected");
    EXPECT_FALSE(view()->hasReachedEndOfPage());
    screenshot("reports/report_filter_select_tag_view-list");

    // The next page joins the rows shown, which keep their cells: a "B" row ends its section.
    ReportFilterSelectTagCell* beta = cell(0, 0);
    screen->scrollScreenShouldLoadMore(view());
    ASSERT_EQ(log->tagCalls.size(), 2);
    EXPECT_EQ(log->tagCalls[1].page, 2);
    Tags second = tagsFrom(30, 5, QStringLiteral("Depot"));
    second.append(tagOf(40, QStringLiteral("Bravo")));
    answer(second);
    EXPECT_EQ(screen->alphabets(), QStringList({"B", "A", "D"}));
    EXPECT_EQ(cell(0, 0), beta) << "the page joined the rows there";
    EXPECT_EQ(table()->numberOfRowsInSection(0), 15);
    EXPECT_EQ(table()->numberOfRowsInSection(2), 5);
    EXPECT_TRUE(view()->hasReachedEndOfPage());
    EXPECT_EQ(view()->heightForFooterInSection(table(), 2), ReportFilterSelectTagView::kFooterHeight);
    EXPECT_EQ(view()->heightForFooterInSection(table(), 0), 0);
    EXPECT_TRUE(testsupport::findIn<LKLabel>(table(), QStringLiteral("endOfPageFooter")));
    screen->scrollScreenShouldLoadMore(view());
    EXPECT_EQ(log->tagCalls.size(), 2);
    table()->setContentOffset(QPoint(0, table()->contentSize().height()));
    processEvents();
    screenshot("reports/report_filter_select_tag_view-end_of_list");

    // A pull asks for page 1 again, which replaces the list.
    screen->scrollScreenShouldRefresh(view());
    ASSERT_EQ(log->tagCalls.size(), 3);
    EXPECT_EQ(log->tagCalls[2].page, 1);
    answer({tagOf(1, QStringLiteral("beta"))});
    EXPECT_EQ(screen->alphabets(), QStringList({"B"}));
}

// Below its rows the list shows its own grey lilac (232, 230, 241), not the screen's solitude blue.
TEST_F(ReportFilterSelectTagViewControllerTest, TheListStandsOnItsOwnGreyLilac)
{
    open();
    answer(tagsFrom(1, 2, QStringLiteral("Cabang")));
    QWidget* viewport = table()->viewport();
    ASSERT_GT(viewport->height(), 200);
    const QImage shown = viewport->grab().toImage();
    EXPECT_EQ(shown.pixelColor(viewport->width() / 2, viewport->height() - 4), QColor(232, 230, 241));
}

TEST_F(ReportFilterSelectTagViewControllerTest, ACompanyWithoutTagsShowsTheEmptyView)
{
    open();
    answer({});
    EXPECT_EQ(emptyTitle(), "Nothing here yet");
    screenshot("reports/report_filter_select_tag_view-empty");
}

TEST_F(ReportFilterSelectTagViewControllerTest, ASearchWaitsForTheLastKeystrokeAndEndsBackOnTheBrowseList)
{
    open();
    answer(tagsFrom(1, 3, QStringLiteral("Branch")));
    QTest::keyClicks(view()->txtSearch(), QStringLiteral("be"));
    advance(999);
    EXPECT_EQ(log->tagCalls.size(), 1);
    advance(1);
    ASSERT_EQ(log->tagCalls.size(), 2);
    EXPECT_EQ(log->tagCalls[1].page, 1);
    EXPECT_EQ(log->tagCalls[1].keyword, "be");
    EXPECT_TRUE(screen->isSearching());

    // No hits: the no-result view over the rows shown before.
    answer({});
    EXPECT_EQ(emptyTitle(), "No Results Found");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    screenshot("reports/report_filter_select_tag_view-no_result");

    // Emptied, the field goes back to the browse list without asking.
    QTest::keyClick(view()->txtSearch(), Qt::Key_Backspace);
    QTest::keyClick(view()->txtSearch(), Qt::Key_Backspace);
    advance(1000);
    EXPECT_FALSE(screen->isSearching());
    EXPECT_EQ(log->tagCalls.size(), 2);
    EXPECT_EQ(emptyTitle(), "");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
}

TEST_F(ReportFilterSelectTagViewControllerTest, ChoicesAreMatchedByIdAndTheCountFollows)
{
    open({tagOf(2, QStringLiteral("Branch 2"))});
    answer(tagsFrom(1, 3, QStringLiteral("Branch")));
    // The listed tag 2 is another record than the one chosen before: the ID decides.
    QTest::mouseClick(cell(0, 1), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(screen->selectedTags().isEmpty());
    EXPECT_EQ(view()->lblSelectedTag()->text(), "Selected 0 Tag");
    QTest::mouseClick(cell(0, 0), Qt::LeftButton);
    processEvents();
    QTest::mouseClick(cell(0, 2), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(view()->lblSelectedTag()->text(), "Selected 2 Tag");
    EXPECT_EQ(cell(0, 2)->selectedImageName(), "Selected");
    QTest::mouseClick(cell(0, 2), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(screen->selectedTags().size(), 1);
    EXPECT_EQ(screen->selectedTags()[0]->name, "Branch 1");
    screenshot("reports/report_filter_select_tag_view-chosen");
}

TEST_F(ReportFilterSelectTagViewControllerTest, WithoutAConnectionTryAgainAsksForTheSamePage)
{
    open();
    answer(tagsFrom(1, 20, QStringLiteral("Branch")));
    QTest::keyClicks(view()->txtSearch(), QStringLiteral("Br"));
    QTest::keyClick(view()->txtSearch(), Qt::Key_Return);
    ASSERT_EQ(log->tagCalls.size(), 2);
    log->tagCalls.last().completion(std::nullopt, platform::Error{platform::kNetworkErrorDomain,
                                                                  platform::NetworkErrorCode::kNotConnected,
                                                                  QStringLiteral("Offline"), 0, {}});
    processEvents();
    EXPECT_EQ(emptyTitle(), "No Internet Connection");
    screenshot("reports/report_filter_select_tag_view-no_connection");
    QTest::mouseClick(view()->emptyView()->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->tagCalls.size(), 3);
    EXPECT_EQ(log->tagCalls[2].page, 1);
    EXPECT_EQ(log->tagCalls[2].keyword, "Br");
}

// The tags start loading as the screen is made, before it is shown: page 1 of every tag.
TEST_F(ReportFilterSelectTagViewControllerTest, TheFirstPageIsAskedForAsTheScreenIsMade)
{
    auto model = std::make_unique<FakeReportViewModel>();
    log = model->log;
    auto* made = new ReportFilterSelectTagViewController(std::move(model));
    ASSERT_EQ(log->tagCalls.size(), 1);
    EXPECT_EQ(log->tagCalls[0].page, 1);
    EXPECT_EQ(log->tagCalls[0].keyword, "");
    EXPECT_FALSE(made->isViewLoaded());
    // Showing it asks for nothing more.
    auto* below = new platform::ui::ViewController;
    show(below, Container::Navigation);
    below->navigationController()->pushViewController(made, false);
    processEvents();
    EXPECT_EQ(log->tagCalls.size(), 1);
}

TEST_F(ReportFilterSelectTagViewControllerTest, BackAndSaveBothHandTheChoiceBack)
{
    QObject observer;
    QList<Tags> posted;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, kNotificationSelectFilterTag, [&posted](const platform::Notification& note) {
            posted.append(note.userInfo.value(NotificationKey::kSelectedTags).value<Tags>());
        });
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Back");
        posted.clear();
        const auto chosen = tagOf(9, QStringLiteral("Kept"));
        open({chosen});
        platform::ui::NavigationController* stack = screen->navigationController();
        if (save)
            QTest::mouseClick(screen->btnSave(), Qt::LeftButton);
        else
            testsupport::tapOwnBackArrow(screen, QMargins());
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted[0], Tags({chosen}));
        EXPECT_EQ(stack->viewControllers().size(), 1);
        close();
    }
}

// The table screen view with a list controller on top of it: which spinner a request means, the
// paging protocol (first page, pull to refresh, the early load-more, the short last page and the
// end-of-list footer) and the empty states placed below a search field.
#include "components/base_table_screen_view.h"
#include "components/base_table_view_cell.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/loading_footer.h"
#include "kit_fixture.h"
#include "platform/ui/animation.h"
#include "platform/ui/paged_list_state.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/constants_layout.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using platform::MainQueue;
using platform::ui::Animation;
using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::ScrollActionControl;
using platform::ui::TableView;

namespace {

class InvoiceCell : public BaseTableViewCell {
    Q_OBJECT
public:
    using BaseTableViewCell::BaseTableViewCell;
    // Null until the hook has run. The data source writes to it as soon as it has dequeued a cell,
    // so set-up must be finished by then.
    LKLabel* lblTitle = nullptr;

protected:
    void initialization() override
    {
        BaseTableViewCell::initialization();
        // A plain child widget lets its parent show through; this makes the cell paint its own
        // ground.
        setAutoFillBackground(true);
        auto* row = new QVBoxLayout(this);
        row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        lblTitle = new LKLabel(this, LKLabelStyle::forSizeCode(2));
        row->addWidget(lblTitle);
    }
};

// A list screen's view built in code: a search field above the table.
class InvoiceListView : public BaseTableScreenView {
    Q_OBJECT
public:
    using BaseTableScreenView::BaseTableScreenView;
    QLineEdit* searchField = nullptr;
    TableView* table = nullptr;

protected:
    void initialization() override
    {
        BaseTableScreenView::initialization();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        searchField = new QLineEdit(this);
        searchField->setFixedHeight(kSearchViewHeight);
        table = new TableView(this);
        table->setRowHeight(100);
        // Registered by type, because the data source later asks for cells with
        // `dequeueCell<InvoiceCell>`.
        table->registerCell<InvoiceCell>();
        column->addWidget(searchField);
        column->addWidget(table, 1);
        // Called once the table exists. It is what makes `tableView()` and `scrollView()` return
        // this table, and the spinner, paging and refresh checks below all work on it.
        setupTableView(table);
    }
};

// What a list controller does with the view: pages through PagedListState, spinner on before
// each request and off after its answer, which the test gives by hand.
class InvoiceList : public BaseScrollScreenViewDelegate, public platform::ui::TableViewDataSource {
public:
    // Makes this object both the scroll delegate and the data source. It uses `view->table`, so
    // the view's set-up must have run before, which `create` sees to.
    explicit InvoiceList(InvoiceListView* view) : view_(view)
    {
        view->setScrollDelegate(this);
        view->table->setDataSource(this);
    }

    // Page numbers in the order they were asked for. A first load followed by a refresh gives 1,
    // 1, and one followed by a load-more gives 1, 2.
    QList<int> requestedPages;
    QStringList rows;
    int refreshes = 0;
    int loadMores = 0;

    // Keeps the request until `answer` is called. There is room for one only: a later request
    // replaces one that has not been answered yet.
    void load(const PagedListState::Request& request)
    {
        requestedPages << request.page;
        pending_ = request;
        view_->setActivityIndicatorVisible(true);
    }
    // The first load is the same as a refresh: both ask for page 1.
    void firstLoad() { load(paging_.refresh()); }

    // The answer to the pending request: `count` invoices.
    void answer(int count)
    {
        // A failed assertion leaves only this function, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(pending_.has_value());
        // Takes the request out and leaves `pending_` empty in one step, so a second `answer`
        // without a new `load` stops at the assertion above.
        const auto request = *std::exchange(pending_, std::nullopt);
        // The spinner goes off before anything else is shown, because any spinner call also
        // removes the empty state. After `showEmptyDataView` below, it would take that view away
        // again.
        view_->setActivityIndicatorVisible(false);
        // The ticket ties the answer to its request. `Replace` empties the rows before the loop
        // adds the new ones: with 24 rows loaded, a refresh answered with 10 leaves 10, numbered
        // from #0001 again.
        const auto what = paging_.pageLoaded(request.ticket, count);
        if (what == PagedListState::Answer::Replace)
            rows.clear();
        // Numbers go on from the rows already there, so the first row of the second page is
        // "Invoice #0011".
        for (int i = 0; i < count; ++i)
            rows << QStringLiteral("Invoice #%1").arg(rows.size() + 1, 4, 10, QLatin1Char('0'));
        if (rows.isEmpty())
            view_->showEmptyDataView();
        // Read after `pageLoaded`, which has just taken in the count: an answer of 4 ends the list
        // and switches the trigger off, and a full page of 10 leaves it on.
        view_->setInfiniteScrollViewEnabled(!paging_.isEndOfList());
        // Comes last, because the table then asks for rows and footers, and the footer chooses its
        // look from `paging_`.
        view_->table->reloadData();
    }

    void scrollScreenShouldRefresh(BaseScrollScreenView*) override
    {
        ++refreshes;
        load(paging_.refresh());
    }
    void scrollScreenShouldLoadMore(BaseScrollScreenView*) override
    {
        ++loadMores;
        // At the end of the list nothing is requested: the spinner call ends the control's loading
        // and the trigger is switched off. Otherwise `loadMore` may return no request, and then
        // nothing is loaded either.
        if (paging_.isEndOfList()) {
            view_->setActivityIndicatorVisible(false);
            view_->setInfiniteScrollViewEnabled(false);
        } else if (auto request = paging_.loadMore()) {
            load(*request);
        }
    }

    int numberOfRowsInSection(TableView*, int) override { return int(rows.size()); }
    platform::ui::TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) override
    {
        auto* cell = tableView->dequeueCell<InvoiceCell>(indexPath);
        cell->lblTitle->setText(rows.at(indexPath.row));
        return cell;
    }
    QWidget* viewForFooterInSection(TableView*, int) override
    {
        // Builds a new footer each time the table asks. It starts out turning, so only the end of
        // the list needs a call, and a reload is enough to change its look.
        auto* footer = BaseView::create<LoadingFooter>();
        if (paging_.isEndOfList())
            footer->showEndOfPageFooter();
        return footer;
    }
    // An empty list has no footer. With rows, its 60 points count towards the content height: 10
    // rows of 100 make 1060.
    int heightForFooterInSection(TableView*, int) override { return rows.isEmpty() ? 0 : 60; }

private:
    InvoiceListView* view_;
    PagedListState paging_;
    std::optional<PagedListState::Request> pending_;
};

// Puts the view and its list controller together. Nothing is loaded in `SetUp`, so each test
// starts with an empty table and no page requested.
class TableScreenViewUi : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        view.reset(BaseView::create<InvoiceListView>());
        // Comes after the view is made, since the constructor reaches into its table, and before
        // the show, so that the table has its data source when it is first laid out.
        list = std::make_unique<InvoiceList>(view.get());
        view->resize(375, 700);
        view->show();
        QCoreApplication::processEvents();
    }

    ScrollActionControl* refreshControl() const { return view->table->pullToRefreshControl(); }
    ScrollActionControl* loadMoreControl() const { return view->table->loadMoreControl(); }
    // Events are processed after the move, so what the scroll sets off has happened by the time a
    // test reads the counters.
    void scrollTo(int y)
    {
        view->table->setContentOffset(QPoint(0, y));
        QCoreApplication::processEvents();
    }
    // The offset at which the last of the content meets the lower edge. It changes with each page,
    // so tests compute it again after an answer and a layout.
    int bottomOffset() const { return view->table->contentSize().height() - view->table->viewport()->height(); }

    std::unique_ptr<InvoiceListView> view;
    std::unique_ptr<InvoiceList> list;
};

}  // namespace

TEST_F(TableScreenViewUi, TheFirstLoadShowsAFadingSpinnerOverTheTableOnly)
{
    EXPECT_EQ(view->tableView(), view->table);
    EXPECT_EQ(view->scrollView(), view->table);
    EXPECT_EQ(view->palette().color(QPalette::Window), UIColorExt::solitudeBlueColor());

    list->firstLoad();
    ASSERT_NE(view->overlay(), nullptr);
    ASSERT_NE(view->activityIndicator(), nullptr);
    EXPECT_EQ(view->overlay()->geometry(), view->table->geometry());  // the search field stays usable
    EXPECT_EQ(view->overlay()->palette().color(QPalette::Window), QColor(Qt::white));
    // The veil covers the table only, yet the spinner sits in the middle of the whole view, search
    // field included.
    EXPECT_EQ(view->activityIndicator()->geometry().center(), view->rect().center());
    // The table is locked while the veil covers it, and must scroll again once the spinner is off.
    EXPECT_FALSE(view->table->isScrollEnabled());
    EXPECT_EQ(Animation::opacity(view->activityIndicator()), 0.0);
    MainQueue::advance(500);
    // Halfway through a fade of 1000 ms. The limits of 0.2 and 0.8 leave the exact curve open but
    // would catch a spinner that appears at once.
    EXPECT_GT(Animation::opacity(view->activityIndicator()), 0.2);
    EXPECT_LT(Animation::opacity(view->activityIndicator()), 0.8);
    MainQueue::advance(500);
    EXPECT_EQ(Animation::opacity(view->activityIndicator()), 1.0);
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/table_screen_view-loading"));

    // A transparent request on a table screen view still gets the white veil.
    list->answer(10);
    view->setActivityIndicatorVisible(true, true, true);
    EXPECT_EQ(view->overlay()->palette().color(QPalette::Window), QColor(Qt::white));
    view->setActivityIndicatorVisible(false);
    EXPECT_EQ(view->overlay(), nullptr);
    EXPECT_EQ(view->activityIndicator(), nullptr);
    EXPECT_TRUE(view->table->isScrollEnabled());
    EXPECT_EQ(list->rows.size(), 10);
}

TEST_F(TableScreenViewUi, WhileAControlLoadsItsOwnSpinnerStandsForTheRequest)
{
    list->firstLoad();
    list->answer(10);

    view->table->triggerPullToRefresh();  // the user pulled and let go
    EXPECT_EQ(list->refreshes, 1);
    // The refresh went through the same `load` as the first request, spinner call included, so the
    // missing overlay below is the view's own decision.
    EXPECT_EQ(list->requestedPages, QList<int>({1, 1}));
    EXPECT_EQ(view->overlay(), nullptr);  // the refresh's spinner request showed nothing more
    EXPECT_EQ(view->activityIndicator(), nullptr);
    EXPECT_TRUE(view->table->isScrollEnabled());
    EXPECT_TRUE(refreshControl()->activityIndicator()->isVisible());  // the refresh's own spinner turns
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/table_screen_view-refreshing"));

    // Both controls loading: a hide ends the refresh only.
    view->table->triggerLoadMore();
    ASSERT_TRUE(loadMoreControl()->isLoading());
    view->setActivityIndicatorVisible(false);
    EXPECT_FALSE(refreshControl()->isLoading());
    EXPECT_TRUE(loadMoreControl()->isLoading());
    // Each hide ends one loading control, the refresh first. With both running it takes a second
    // call to end the load-more.
    view->setActivityIndicatorVisible(false);
    EXPECT_FALSE(loadMoreControl()->isLoading());
    EXPECT_EQ(view->activityIndicator(), nullptr);
}

TEST_F(TableScreenViewUi, PagesLoadFromThreeHundredPointsBeforeTheEndUntilAShortPage)
{
    scrollTo(0);
    EXPECT_EQ(list->loadMores, 0);  // nothing loaded: no content, no load-more

    list->firstLoad();
    list->answer(10);
    // The reload is laid out here; the content height and the bottom offset are read only
    // afterwards.
    QCoreApplication::processEvents();
    ASSERT_EQ(view->table->contentSize().height(), 10 * 100 + 60);
    const int end = bottomOffset();

    // Tests the edge of the range: exactly 300 points from the end does nothing, and 299 asks for
    // page 2. The content is 1060 high and the table under 700, so `end - 300` is still a positive
    // offset.
    scrollTo(end - 300);  // not yet within 300 points of the end
    EXPECT_EQ(list->loadMores, 0);
    scrollTo(end - 299);
    EXPECT_EQ(list->loadMores, 1);
    EXPECT_EQ(list->requestedPages, QList<int>({1, 2}));
    EXPECT_EQ(view->activityIndicator(), nullptr);  // the load-more spinner stands for it
    list->answer(10);
    EXPECT_FALSE(loadMoreControl()->isLoading());
    EXPECT_FALSE(view->isEndOfPage());

    // The offset is computed anew, because the second page has made the content longer and `end`
    // no longer marks its bottom.
    scrollTo(bottomOffset());
    ASSERT_EQ(list->requestedPages, QList<int>({1, 2, 3}));
    list->answer(4);  // fewer than 10: the list has ended
    EXPECT_TRUE(view->isEndOfPage());
    // Three answers of 10, 10 and 4 rows, added one after another.
    EXPECT_EQ(list->rows.size(), 24);
    QCoreApplication::processEvents();
    scrollTo(bottomOffset());
    // The two counted are those for pages 2 and 3; reaching the bottom again adds none.
    EXPECT_EQ(list->loadMores, 2);  // the trigger stays silent at the end
    auto* footer = qobject_cast<LoadingFooter*>(view->table->footerViewForSection(0));
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->labelFooter()->isVisible());
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/table_screen_view-end_of_list"));

    // A refresh starts over; re-enabling re-arms the trigger.
    view->table->triggerPullToRefresh();
    list->answer(10);
    EXPECT_FALSE(view->isEndOfPage());
    QCoreApplication::processEvents();
    // Leaves the end first, so that the next scroll enters the last 300 points from outside. With
    // 10 rows the top is more than 300 points from the end.
    scrollTo(0);
    scrollTo(bottomOffset());
    EXPECT_EQ(list->loadMores, 3);
}

TEST_F(TableScreenViewUi, AnEndedListSilencesTheTriggerUntilReEnabled)
{
    list->firstLoad();
    list->answer(10);
    // The last page was full, so `paging_` would still give out a request. The silence therefore
    // comes from the view's switch alone.
    view->setInfiniteScrollViewEnabled(false);
    QCoreApplication::processEvents();
    scrollTo(bottomOffset());
    EXPECT_EQ(list->loadMores, 0);
    view->setInfiniteScrollViewEnabled(true);
    // Ten points short of the bottom is still within the 300, but it is a different offset from
    // before, so the table really scrolls.
    scrollTo(bottomOffset() - 10);
    EXPECT_EQ(list->loadMores, 1);
}

TEST_F(TableScreenViewUi, NoResultLiesBelowTheSearchFieldAndOtherEmptyStatesCoverTheView)
{
    view->searchField->setFocus();
    view->searchField->setText(QStringLiteral("INV-77"));
    list->firstLoad();
    // Switches the spinner off directly instead of calling `answer(0)`, which would show the
    // general empty state and not the one for a search.
    view->setActivityIndicatorVisible(false);
    view->showNoResultFoundView();
    LKEmptyView* empty = view->emptyView();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->geometry(), QRect(0, kSearchViewHeight, 375, 700 - kSearchViewHeight));
    EXPECT_TRUE(view->searchField->isVisible());
    EXPECT_NE(view->focusWidget(), view->searchField);  // the keyboard closed
    EXPECT_EQ(empty->textLabel()->text(), text("NoResult-Title"));
    EXPECT_EQ(empty->detailTextLabel()->text(), text("NoResult-Detail"));
    EXPECT_FALSE(empty->hasAction());
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/table_screen_view-no_result"));

    view->hideEmptyView();
    view->showEmptyDataView();
    EXPECT_EQ(view->emptyView()->geometry(), view->rect());
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/table_screen_view-empty"));

    int retries = 0;
    view->setActivityIndicatorVisible(false);  // any spinner call takes the empty view away
    EXPECT_EQ(view->emptyView(), nullptr);
    // The handler starts a new load, whose spinner call removes the empty view. That view thus
    // goes while the click on its own button is still being handled.
    view->showNoConnectionViewWithActionHandler([&] {
        ++retries;
        list->firstLoad();
    });
    EXPECT_EQ(view->emptyView()->geometry(), view->rect());
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/table_screen_view-no_connection"));
    QTest::mouseClick(view->emptyView()->btnAction(), Qt::LeftButton);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(view->emptyView(), nullptr);  // the repeated request shows the spinner instead
    EXPECT_NE(view->activityIndicator(), nullptr);
}

TEST_F(TableScreenViewUi, TheFooterTurnsUntilToldTheListHasEnded)
{
    const std::unique_ptr<LoadingFooter> footer(BaseView::create<LoadingFooter>());
    platform::ui::setBackgroundColor(footer.get(), Qt::white);  // the ground of the list it ends
    footer->resize(375, 60);
    footer->show();
    EXPECT_TRUE(footer->activityIndicator()->isAnimating());
    EXPECT_TRUE(footer->activityIndicator()->isVisible());
    EXPECT_FALSE(footer->labelFooter()->isVisible());
    testsupport::saveScreenshot(footer.get(), QStringLiteral("kit/loading_footer-loading"));

    footer->showEndOfPageFooter();
    EXPECT_FALSE(footer->activityIndicator()->isVisible());
    EXPECT_TRUE(footer->labelFooter()->isVisible());
    EXPECT_EQ(footer->labelFooter()->text(), text("Common-FooterPage"));
    EXPECT_EQ(QFontInfo(footer->labelFooter()->font()).pixelSize(), 14);
    EXPECT_EQ(footer->labelFooter()->palette().color(QPalette::WindowText), UIColorExt::lightGreyColor());
    // Masked with the flag, so that only the horizontal alignment is compared and the vertical one
    // is left open.
    EXPECT_EQ(footer->labelFooter()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    testsupport::saveScreenshot(footer.get(), QStringLiteral("kit/loading_footer-end"));
}

#include "base_table_screen_view_test.moc"
#include "utils/uicolor_ext.h"

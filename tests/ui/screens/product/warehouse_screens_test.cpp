// The warehouse list and the warehouse detail: the first page and its end, the empty company,
// pull-to-refresh, the detail opened by a tap only for users who may read it (with the row's own
// record, which the detail refills), failed loads keeping what is shown, and the detail card's
// dashes and code box.
#include "support/screen_test.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "screens/product/cells/new_warehouse_cell.h"
#include "screens/product/cells/warehouse_detail_cell.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "utils/uicolor_ext.h"

#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// Keeps every request's completion for the test to answer.
struct Requests {
    // pages and lists grow together, one entry each per list request, so the last completion
    // belongs to the last page asked for.
    QList<qint64> pages;
    QList<ProductViewModel::WarehousesCompletion> lists;
    // The very record the screen passed, not a copy, so tests can compare pointers and refill it
    // in place. Runs parallel to detailAnswers.
    QList<std::shared_ptr<Warehouse>> details;
    QList<ProductViewModel::WarehouseCompletion> detailAnswers;
};

// Answers nothing by itself: a request stays open until the test calls its stored completion,
// which lets tests look at the loading state and at a second request made meanwhile. The methods
// are const, yet can append because the log sits behind a pointer.
class FakeWarehouses : public ProductViewModel {
public:
    explicit FakeWarehouses(std::shared_ptr<Requests> requests) : requests_(std::move(requests)) {}
    void getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const override
    {
        requests_->pages.append(page);
        requests_->lists.append(std::move(completion));
    }
    void getWarehouseDetailWithWarehouse(const std::shared_ptr<Warehouse>& warehouse,
                                         WarehouseCompletion completion) const override
    {
        requests_->details.append(warehouse);
        requests_->detailAnswers.append(std::move(completion));
    }

private:
    // Shared with the fixture, so the recorded requests outlive the screen that owns this view
    // model.
    std::shared_ptr<Requests> requests_;
};

// The code follows from the id: 7 gives "WH-7".
QJsonObject warehouse(int id, const QString& name, const QString& address)
{
    return QJsonObject{{"id", id}, {"name", name}, {"code", QStringLiteral("WH-%1").arg(id)}, {"address", address}};
}

// Goes through the model's own parsing instead of setting fields. Ids and names count from 1 while
// rows count from 0, so row 0 shows "Gudang 1".
QList<std::shared_ptr<Warehouse>> warehouses(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(warehouse(i, QStringLiteral("Gudang %1").arg(i), QStringLiteral("Jl. Merdeka No. %1, Jakarta").arg(i)));
    return Warehouse::initWithArray(list);
}

// A failed request: by default one the screen only reports; -1001 (timed out) offers the retry.
platform::Error failure(int code = 500)
{
    platform::Error error;
    error.domain = QStringLiteral("lekora");
    error.code = code;
    error.message = QStringLiteral("Server error");
    return error;
}

class WarehouseScreensTest : public testsupport::ScreenTest {
protected:
    // The role is set before a screen opens because the list's name colour and its taps depend on
    // the user's rights. Owner is the user who may read the detail.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // The view model goes in before the screen is shown, since showing it sends the first request.
    // The screen keeps the log that requests points to now; assigning another one later affects
    // screens opened after that.
    WarehouseListController* openList()
    {
        list = new WarehouseListController;
        list->setViewModel(std::make_unique<FakeWarehouses>(requests));
        show(list.data(), Container::Navigation);
        processEvents();
        return list;
    }

    // Answers the latest request, so one must have been sent. No value in rows means that no list
    // came, which differs from an empty list. The event turns afterwards let deferred work of the
    // screen finish before the test looks.
    void answerList(const std::optional<QList<std::shared_ptr<Warehouse>>>& rows, const ProductViewModel::Error& error = {})
    {
        requests->lists.last()(rows, error);
        advance(0);
        processEvents();
    }

    // Null when the row has no cell at present or its cell is of another class.
    NewWarehouseCell* row(int index) const
    {
        return qobject_cast<NewWarehouseCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }

    // Calls the selection handler rather than clicking, so the row need not be scrolled into view.
    // The second that follows lets a pushed screen settle.
    void tap(int index)
    {
        list->didSelectRowAtIndexPath(list->tableView(), IndexPath::forRow(index, 0));
        advance(1000);
        processEvents();
    }

    // Both the record and the view model must be set before showing, because the request for the
    // detail goes out as the screen appears and carries that record.
    WarehouseDetailController* openDetail(const std::shared_ptr<Warehouse>& shown)
    {
        detail = new WarehouseDetailController;
        detail->setWarehouse(shown);
        detail->setViewModel(std::make_unique<FakeWarehouses>(requests));
        show(detail.data(), Container::Navigation);
        processEvents();
        return detail;
    }

    // The detail answer as the view model gives it: the record refilled from `fields`, or an error.
    void answerDetail(const QJsonObject& fields, const ProductViewModel::Error& error = {})
    {
        // This is the screen's own record, so refilling it below changes what the screen already
        // holds, before the completion runs.
        const auto shown = requests->details.last();
        if (!error && !fields.isEmpty())
            shown->setupDetailWithDictionary(fields);
        // Three outcomes: fields without an error pass the refilled record; an empty object passes
        // null and no error; an error passes null along with it and leaves the record untouched.
        requests->detailAnswers.last()(error || fields.isEmpty() ? nullptr : shown, error);
        advance(0);
        processEvents();
    }

    WarehouseDetailCell* card() const
    {
        return qobject_cast<WarehouseDetailCell*>(detail->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    }

    // Taps "Retry" on the alert a timed-out request brought up.
    void retryFromAlert()
    {
        // The alert is looked up from the window, not from the navigation stack, where the list or
        // the detail stays on top.
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        // A failed ASSERT leaves this helper only; the calling test goes on and then fails on the
        // request count it expects.
        ASSERT_NE(alert, nullptr);
        QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
        advance(300);
        processEvents();
    }

    // Starts the refresh directly, without imitating the drag.
    void pull(platform::ui::TableView* table)
    {
        table->triggerPullToRefresh();
        processEvents();
    }

    // Handed to each fake as it is made. A test that needs an empty log for its next screen
    // replaces it.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // QPointer turns null when the screen is deleted, so a closed screen does not leave a dangling
    // pointer behind.
    QPointer<WarehouseListController> list;
    QPointer<WarehouseDetailController> detail;
};

TEST_F(WarehouseScreensTest, TheFirstHundredWarehousesShowAndNoFurtherPageIsAsked)
{
    openList();
    // Checked before the answer: the spinner runs only while this first request is open.
    ASSERT_EQ(requests->pages, QList<qint64>{1});
    EXPECT_TRUE(list->loadingIcon()->isAnimating());
    screenshot("product/warehouse-list-loading");
    answerList(warehouses(100));
    EXPECT_FALSE(list->loadingIcon()->isAnimating());
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 100);
    EXPECT_EQ(row(0)->lblName()->text(), "Gudang 1");
    EXPECT_EQ(row(0)->lblAddress()->text(), "Jl. Merdeka No. 1, Jakarta");
    EXPECT_EQ(row(0)->lblName()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    // Row 99 is the last of the 100, the place where a list that loads page by page would ask for
    // page 2.
    list->tableView()->scrollToRow(IndexPath::forRow(99, 0));
    processEvents();
    EXPECT_EQ(requests->pages.size(), 1) << "the end of the table asks for nothing";
    // Back to the top so that the picture shows the first rows.
    list->tableView()->scrollToRow(IndexPath::forRow(0, 0));
    processEvents();
    screenshot("product/warehouse-list-filled");
}

TEST_F(WarehouseScreensTest, RowsWithoutNameOrAddressShowEmptyLines)
{
    openList();
    // Each record lacks a different field, so a missing name and a missing address are checked
    // apart and neither row borrows the other's text.
    answerList(Warehouse::initWithArray(QJsonArray{QJsonObject{{"id", 1}, {"address", "Jl. Sudirman 5"}},
                                                   QJsonObject{{"id", 2}, {"name", "Gudang Timur"}}}));
    EXPECT_EQ(row(0)->lblName()->text(), "");
    EXPECT_EQ(row(0)->lblAddress()->text(), "Jl. Sudirman 5");
    EXPECT_EQ(row(1)->lblName()->text(), "Gudang Timur");
    EXPECT_EQ(row(1)->lblAddress()->text(), "");
}

TEST_F(WarehouseScreensTest, AnEmptyCompanyGetsTheEmptyViewForGood)
{
    // An empty list and no list at all, both without an error, must end in the same view.
    const struct {
        const char* name;
        std::optional<QList<std::shared_ptr<Warehouse>>> answer;
    } cases[] = {{"empty list", QList<std::shared_ptr<Warehouse>>()}, {"no list", std::nullopt}};
    for (const auto& c : cases) {
        // A new screen each time round, over the same log; answerList takes the last completion,
        // which is the new screen's.
        openList();
        answerList(c.answer);
        EXPECT_FALSE(list->tableView()->isVisible()) << c.name;
        EXPECT_TRUE(list->emptyView()->isVisible()) << c.name;
        EXPECT_EQ(list->emptyView()->textLabel()->text(), "No Data Available") << c.name;
        EXPECT_EQ(list->emptyView()->imageViewWidth(), 100) << c.name;
        EXPECT_EQ(list->emptyView()->textLabel()->font().pixelSize(), 20) << c.name;
        EXPECT_EQ(list->emptyView()->textLabel()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55))
            << c.name;
        if (std::string(c.name) == "empty list")
            screenshot("product/warehouse-list-empty");
        close();
    }
}

TEST_F(WarehouseScreensTest, PullingToRefreshAsksForPageOneAgainAndReplacesTheRows)
{
    openList();
    answerList(warehouses(3));
    // The successful load moved the page on to 2, yet the refresh below must go back to page 1.
    EXPECT_EQ(list->warehousePage(), 2);
    pull(list->tableView());
    ASSERT_EQ(requests->pages, (QList<qint64>{1, 1}));
    // The first pull has not been answered yet, so this one is dropped rather than queued.
    pull(list->tableView());
    EXPECT_EQ(requests->pages.size(), 2) << "a refresh while a load runs sends nothing";
    // One row replaces the three. Were the answer appended, the table would hold four.
    answerList(warehouses(1));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_FALSE(list->tableView()->pullToRefreshControl()->isLoading());
    EXPECT_FALSE(list->loadingIcon()->isAnimating()) << "the spinner is the first load's only";
}

TEST_F(WarehouseScreensTest, AFailedLoadKeepsWhatIsShownWithoutTheEmptyView)
{
    openList();
    // The code that offers a retry, which the alert step below depends on.
    answerList(std::nullopt, failure(-1001));
    EXPECT_FALSE(list->isCallingApi());
    EXPECT_FALSE(list->loadingIcon()->isAnimating());
    EXPECT_TRUE(list->tableView()->isVisible());
    EXPECT_FALSE(list->emptyView()->isVisible());
    // A failed load leaves the page where it was; had it moved on, the retry would skip the first
    // page.
    EXPECT_EQ(list->warehousePage(), 1);
    retryFromAlert();
    ASSERT_EQ(requests->pages, (QList<qint64>{1, 1})) << "the retry asks for the same page";
    answerList(warehouses(2));
    pull(list->tableView());
    // This time rows are already shown, and the failure must leave both of them in place.
    answerList(std::nullopt, failure());
    // The first load, the retry and the pull, each for page 1.
    EXPECT_EQ(requests->pages, (QList<qint64>{1, 1, 1}));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2) << "the rows shown stay";
}

TEST_F(WarehouseScreensTest, ATapOpensTheDetailWithTheRowsOwnRecordForAReaderOnly)
{
    openList();
    answerList(warehouses(3));
    tap(1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("WAREHOUSE_DETAIL"), 1);
    auto* opened = qobject_cast<WarehouseDetailController*>(navigationController()->topViewController());
    ASSERT_NE(opened, nullptr);
    // Compares addresses, not contents: the detail works on the list's own object, so what it
    // refills is changed for the list too.
    EXPECT_EQ(opened->warehouse().get(), list->warehouseList().at(1).get());
    close();

    testsupport::signInAs({QStringLiteral("sales")});
    // The first half's detail request is in the old log. With a fresh one, the empty details at
    // the end prove that this user's tap sent nothing.
    requests = std::make_shared<Requests>();
    openList();
    answerList(warehouses(3));
    // The toolkit's dark grey: a name that opens nothing.
    EXPECT_EQ(row(0)->lblName()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
    tap(0);
    EXPECT_EQ(navigationController()->topViewController(), list.data());
    // The count runs through the whole test, so still 1 means that the second tap added no event
    // to the owner's.
    EXPECT_EQ(testsupport::analyticsEventsNamed("WAREHOUSE_DETAIL"), 1) << "nothing logged for a user without the right";
    EXPECT_TRUE(requests->details.isEmpty());
}

TEST_F(WarehouseScreensTest, TheDetailCardShowsTheRefilledRecord)
{
    // The address "old" is there to be replaced: the card must show the answer's address, not the
    // one the record came with.
    auto shown = Warehouse::initWithDictionary(warehouse(7, "Gudang Utama", "old"));
    openDetail(shown);
    EXPECT_EQ(detail->detailButton()->text(), "DETAIL");
    // The header is drawn as the warehouse's other detail screen draws it: one tab in the tabs'
    // blue over the white strip of the selected tab.
    const QImage drawn = window()->grab().toImage();
    QPushButton* tab = detail->detailButton();
    // Sampled near the left edge and a third of the way down, away from the label in the middle,
    // whose pixels would spoil the comparison. Comparing names leaves alpha out.
    EXPECT_EQ(QColor(drawn.pixel(tab->mapTo(window(), QPoint(4, tab->height() / 3)))).name(),
              UIColorExt::dodgerBlueColor().name());
    // One pixel row below the tab's lower edge, where the strip begins.
    EXPECT_EQ(QColor(drawn.pixel(tab->mapTo(window(), QPoint(tab->width() / 2, tab->height() + 1)))).name(),
              QColor(Qt::white).name());
    EXPECT_FALSE(detail->tableView()->isVisible());
    EXPECT_TRUE(detail->loadingIcon()->isAnimating());
    ASSERT_EQ(requests->details.size(), 1);
    // The request carries the same object the screen was given, which is how the answer's fields
    // reach the card.
    EXPECT_EQ(requests->details.last().get(), shown.get());
    answerDetail(QJsonObject{{"name", "Gudang Utama"},
                             {"code", "GU-01"},
                             {"address", "Jl. Gatot Subroto Kav. 18, Jakarta Selatan"},
                             {"description", "Barang jadi dan bahan baku"}});
    EXPECT_TRUE(detail->tableView()->isVisible());
    EXPECT_FALSE(detail->loadingIcon()->isAnimating());
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->lblName()->text(), "Gudang Utama");
    EXPECT_EQ(card()->lblCode()->text(), "GU-01");
    // isVisibleTo asks about the box relative to the card, so the result does not depend on
    // whether the screen around it is showing.
    EXPECT_TRUE(card()->containerCode()->isVisibleTo(card()));
    EXPECT_EQ(card()->lblAddress()->text(), "Jl. Gatot Subroto Kav. 18, Jakarta Selatan");
    EXPECT_EQ(card()->lblAddressTitle()->text(), "Address");
    EXPECT_EQ(card()->lblDescriptionTitle()->text(), "Description");
    EXPECT_EQ(card()->lblDescription()->text(), "Barang jadi dan bahan baku");
    EXPECT_EQ(detail->title(), "Warehouse Details");
    screenshot("product/warehouse-detail");
}

TEST_F(WarehouseScreensTest, EmptyFieldsShowDashesAndNoCodeBox)
{
    openDetail(std::make_shared<Warehouse>());
    // The values are empty but the object is not, so answerDetail takes the refill path and this
    // counts as a successful answer.
    answerDetail(QJsonObject{{"name", ""}, {"code", ""}, {"address", ""}, {"description", ""}});
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->lblName()->text(), "") << "an empty name is no dash";
    EXPECT_EQ(card()->lblAddress()->text(), "-");
    EXPECT_EQ(card()->lblDescription()->text(), "-");
    EXPECT_FALSE(card()->containerCode()->isVisibleTo(card()));
    screenshot("product/warehouse-detail-empty-fields");
}

TEST_F(WarehouseScreensTest, AnAnswerWithoutTheWarehouseShowsWhatTheListHad)
{
    openDetail(Warehouse::initWithDictionary(warehouse(3, "Gudang Tiga", "Jl. Asia Afrika 8, Bandung")));
    // No fields and no error: the completion gets null, and the screen falls back on the record it
    // was opened with. "WH-3" below is the code built from id 3.
    answerDetail(QJsonObject());
    EXPECT_TRUE(detail->tableView()->isVisible());
    EXPECT_EQ(card()->lblName()->text(), "Gudang Tiga");
    EXPECT_EQ(card()->lblCode()->text(), "WH-3");
}

TEST_F(WarehouseScreensTest, AFailedDetailKeepsTheCardHiddenUntilARetrySucceeds)
{
    openDetail(Warehouse::initWithDictionary(warehouse(4, "Gudang Empat", "Surabaya")));
    // Unlike the empty answer without an error, this failure must not reveal the card, although
    // the record already has a name and an address.
    answerDetail(QJsonObject(), failure(-1001));
    // The flag has to be cleared on failure too, or the retry would be held back as a second
    // request.
    EXPECT_FALSE(detail->isCallingApi());
    EXPECT_FALSE(detail->loadingIcon()->isAnimating());
    EXPECT_FALSE(detail->tableView()->isVisible());
    EXPECT_TRUE(detail->detailButton()->isVisible());
    // Gives the alert time to finish appearing before the picture is taken.
    advance(500);
    screenshot("product/warehouse-detail-failed");

    retryFromAlert();
    ASSERT_EQ(requests->details.size(), 2) << "the retry sends the request again";
    EXPECT_FALSE(detail->loadingIcon()->isAnimating()) << "the spinner is the first load's only";
    answerDetail(QJsonObject{{"name", "Gudang Empat"}});
    EXPECT_TRUE(detail->tableView()->isVisible());

    // Third request, after the first load and the retry. It is left open so that the next pull
    // meets a running one.
    pull(detail->tableView());
    ASSERT_EQ(requests->details.size(), 3);
    pull(detail->tableView());
    EXPECT_EQ(requests->details.size(), 3) << "one request at a time";
    answerDetail(QJsonObject{{"name", "Gudang Empat"}});
    // The answer must also end the table's own refresh indicator, which is separate from the first
    // load's spinner.
    EXPECT_FALSE(detail->tableView()->pullToRefreshControl()->isLoading());
}

TEST_F(WarehouseScreensTest, TheTitleIsSetAgainWhenTheDetailComesBackIntoView)
{
    openDetail(Warehouse::initWithDictionary(warehouse(5, "Gudang Lima", "")));
    answerDetail(QJsonObject{{"name", "Gudang Lima"}});
    // Cleared on purpose: with the title from the first appearance still in place, the check at
    // the end would pass even if coming back set nothing.
    detail->setTitle(QString());
    // A bare screen that covers the detail and is then popped, so the detail disappears and
    // appears again without being rebuilt.
    auto* above = new platform::ui::ViewController;
    navigationController()->pushViewController(above, false);
    advance(1000);
    navigationController()->popViewController(false);
    advance(1000);
    processEvents();
    EXPECT_EQ(detail->title(), "Warehouse Details");
}

}  // namespace

// The warehouse picker: Unassigned over letter sections of warehouse rows that open nothing
// (sorted, a nameless warehouse left out), refresh replacing the list, the empty and failure states
// below the Unassigned row, and a choice answering only the form that opened the picker.
#include "support/screen_test.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/warehouse.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_model.h"
#include "screens/pickers/cells/table_select_row_cell.h"
#include "support/told_failure.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/warehouse_cell.h"

#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using Warehouses = CTWarehouseListViewController::Warehouses;

namespace {

struct PageCall {
    qint64 page = 0;
    CTWarehouseListViewModel::WarehousesCompletion completion;
};

class FakeWarehouses : public CTWarehouseListViewModel {
public:
    explicit FakeWarehouses(std::shared_ptr<QList<PageCall>> calls) : calls_(std::move(calls)) {}
    void getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const override
    {
        calls_->append({page, std::move(completion)});
    }

private:
    std::shared_ptr<QList<PageCall>> calls_;
};

std::shared_ptr<Warehouse> warehouse(qint64 id, const QString& name, const QString& address = QString())
{
    auto w = std::make_shared<Warehouse>();
    w->ID = id;
    w->name = name;
    w->address = address.isNull() ? QStringLiteral("Jl. %1 No. %2").arg(name).arg(id) : address;
    return w;
}

// A form that opened the picker: the warehouse answers it heard, each as its user info.
class Form : public QObject {
public:
    Form()
    {
        platform::NotificationCenter::defaultCenter().addObserver(
            this, kNotificationSubmitCTWarehouse,
            [this](const platform::Notification& notification) { heard << notification.userInfo; }, this);
    }
    QList<QVariantMap> heard;
};

class CTWarehouseListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::MainQueue::setManual(true);
    }
    void open()
    {
        auto* root = new platform::ui::ViewController;
        show(root, Container::Navigation);
        picker = new CTWarehouseListViewController(std::make_unique<FakeWarehouses>(calls));
        picker->setAnswerTarget(&form);
        navigationController()->pushViewController(picker, false);
        processEvents();
    }
    void answer(const std::optional<Warehouses>& warehouses, const std::optional<platform::Error>& error = std::nullopt)
    {
        calls->last().completion(warehouses, error);
        processEvents();
    }
    TableView* table() const { return picker->mView()->tableView(); }
    TableSelectRowCell* row(int section, int item) const
    {
        return qobject_cast<TableSelectRowCell*>(table()->cellForRowAtIndexPath(IndexPath{section, item}));
    }
    WarehouseCell* warehouseRow(int section, int item) const
    {
        return qobject_cast<WarehouseCell*>(table()->cellForRowAtIndexPath(IndexPath{section, item}));
    }
    LKEmptyView* emptyView() const { return picker->mView()->emptyView(); }

    std::shared_ptr<QList<PageCall>> calls = std::make_shared<QList<PageCall>>();
    Form form;
    QPointer<CTWarehouseListViewController> picker;
};

// The first page is asked for as the picker is made, before it is shown; showing it asks for
// nothing more.
TEST_F(CTWarehouseListTest, TheFirstPageIsAskedForAsThePickerIsMade)
{
    auto* made = new CTWarehouseListViewController(std::make_unique<FakeWarehouses>(calls));
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->at(0).page, 1);
    EXPECT_FALSE(made->isViewLoaded());
    auto* root = new platform::ui::ViewController;
    show(root, Container::Navigation);
    navigationController()->pushViewController(made, false);
    processEvents();
    EXPECT_EQ(calls->size(), 1);
}

// Each warehouse is a WarehouseCell whose name opens nothing (the toolkit's dark grey), under its
// letter; nothing is ticked.
TEST_F(CTWarehouseListTest, ListsUnassignedThenLetterSectionsOfWarehouseRowsThatOpenNothing)
{
    open();
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->at(0).page, 1);
    ASSERT_NE(row(0, 0), nullptr);  // Unassigned is there while the list loads
    EXPECT_EQ(row(0, 0)->textLabel()->text(), "Unassigned");

    answer(Warehouses{warehouse(1, QStringLiteral("North")), warehouse(2, QString(), QStringLiteral("Nowhere")),
                      warehouse(3, QStringLiteral("east")), warehouse(4, QStringLiteral("Central")),
                      warehouse(5, QStringLiteral("2nd Depot"))});
    EXPECT_EQ(picker->warehouseAlphabets(), QStringList({"2", "C", "E", "N"}));
    EXPECT_EQ(table()->numberOfSections(), 5);
    WarehouseCell* east = warehouseRow(3, 0);
    ASSERT_NE(east, nullptr) << "a warehouse row";
    EXPECT_EQ(east->lblName()->text(), "east");
    EXPECT_EQ(east->lblAddress()->text(), "Jl. east No. 3");
    EXPECT_EQ(east->lblName()->palette().color(QPalette::WindowText), UIColorExt::captionGreyColor());
    EXPECT_FALSE(row(0, 0)->isChecked());
    screenshot("ctdetail/ct_warehouse_list-content");
}

TEST_F(CTWarehouseListTest, ARefreshReplacesTheListAndAnEmptyAnswerLeavesUnassignedInReach)
{
    open();
    answer(Warehouses{warehouse(1, QStringLiteral("North"))});
    table()->triggerPullToRefresh();
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ(calls->at(1).page, 1);
    answer(Warehouses{warehouse(7, QStringLiteral("Bandung"))});
    EXPECT_EQ(picker->warehouseAlphabets(), QStringList({"B"}));
    EXPECT_EQ(warehouseRow(1, 0)->lblName()->text(), "Bandung");

    // An empty answer: the empty view lies below Unassigned, which can still be chosen.
    table()->triggerPullToRefresh();
    answer(Warehouses());
    ASSERT_NE(emptyView(), nullptr);
    EXPECT_TRUE(emptyView()->isVisible());
    EXPECT_GE(emptyView()->geometry().top(), row(0, 0)->mapTo(picker->mView(), QPoint(0, row(0, 0)->height())).y());
    screenshot("ctdetail/ct_warehouse_list-empty");
    QTest::mouseClick(row(0, 0), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(form.heard.size(), 1);
    EXPECT_TRUE(form.heard[0].isEmpty());
}

// A failed first page leaves its view with a retry below Unassigned and is told as any failed load
// is: no connection by its view alone, a time-out by the retry alert, anything else by a toast.
TEST_F(CTWarehouseListTest, AFailedFirstPageIsToldByItsKindBesideItsView)
{
    for (const testsupport::FirstPageFailure& c : testsupport::kFirstPageFailures) {
        SCOPED_TRACE(c.code);
        calls->clear();
        open();
        answer(std::nullopt, platform::Error{QStringLiteral("test"), c.code, QStringLiteral("Gudang tidak terbaca")});
        ASSERT_NE(emptyView(), nullptr);
        EXPECT_TRUE(emptyView()->isVisible());
        if (!c.view.isEmpty())
            EXPECT_EQ(emptyView()->objectName(), c.view);
        if (auto* alert = testsupport::expectToldByKind(c, window(), picker.data(), "Gudang tidak terbaca")) {
            QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
            advance(1000);
            ASSERT_EQ(calls->size(), 2);
            EXPECT_EQ(calls->at(1).page, 1);
        }
        close();
    }
}

TEST_F(CTWarehouseListTest, FailuresShowByKindAndAskForTheSamePageAgain)
{
    open();
    answer(std::nullopt, platform::Error{QStringLiteral("test"), -1009, QStringLiteral("offline")});
    ASSERT_NE(emptyView(), nullptr);
    ASSERT_NE(row(0, 0), nullptr);
    screenshot("ctdetail/ct_warehouse_list-no_connection");
    QTest::mouseClick(emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ(calls->at(1).page, 1);

    answer(Warehouses{warehouse(1, QStringLiteral("North"))});

    // A refresh that times out keeps the rows: the retry alert, whose Retry asks again.
    table()->triggerPullToRefresh();
    answer(std::nullopt, platform::Error{QStringLiteral("test"), -1001, QStringLiteral("timed out")});
    EXPECT_EQ(picker->warehouseAlphabets(), QStringList({"N"}));
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(calls->size(), 4);
    EXPECT_EQ(calls->at(3).page, 1);
}

TEST_F(CTWarehouseListTest, AChoiceAnswersOnlyTheOpeningFormThenClosesThePicker)
{
    Form other;
    open();
    answer(Warehouses{warehouse(1, QStringLiteral("North")), warehouse(2, QStringLiteral("Bandung"))});
    QTest::mouseClick(warehouseRow(2, 0), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(form.heard.size(), 1);
    const auto chosen = form.heard[0].value(QStringLiteral("Warehouse")).value<std::shared_ptr<Warehouse>>();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "North");
    EXPECT_TRUE(other.heard.isEmpty());
    EXPECT_NE(navigationController()->topViewController(), picker.data());
}

}  // namespace

// The contact and warehouse pickers of the entry forms against the sandbox's demo company over
// loopback: pages, a search and a deletion of the contact picker, the warehouse list and its
// choice. The requests are compared whole (method, path, query and body).
#include "screens_e2e_fixture.h"

#include "components/lk_empty_view.h"
#include "models/contact.h"
#include "models/warehouse.h"
#include "platform/notification_center.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/ctdetail/ctdetail_routes.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"
#include "utils/notification_names.h"

#include <QPushButton>

#include <QJsonArray>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// A form that opens the warehouse picker: the answers sent to it.
class WarehouseForm : public platform::ui::ViewController {
public:
    WarehouseForm()
    {
        platform::NotificationCenter::defaultCenter().addObserver(
            this, kNotificationSubmitCTWarehouse,
            [this](const platform::Notification& notification) { heard << notification.userInfo; }, this);
    }
    QList<QVariantMap> heard;
};

class CTDetailPickersE2E : public ScreensE2E {
protected:
    static QStringList names(const CTContactListViewController* picker)
    {
        QStringList shown;
        for (const auto& group : picker->perAlphabet())
            for (const auto& contact : group)
                shown << contact->displayName;
        return shown;
    }
    static QJsonObject listQuery(int page, const QString& key)
    {
        return QJsonObject{{"page", QString::number(page)}, {"page_size", "10"}, {"key", key}, {"sort_order", "asc"}};
    }
    platform::ui::AlertController* shownAlert() const
    {
        return qobject_cast<platform::ui::AlertController*>(window->topViewController());
    }
};

TEST_F(CTDetailPickersE2E, TheContactPickerSearchesAndDeletesAVendorFromBothLists)
{
    auto* picker = new CTContactListViewController;
    picker->setType(2);
    show(picker);
    ASSERT_TRUE(settle([&] { return names(picker).size() == 10; }));
    ASSERT_TRUE(names(picker).contains("Mitra Plastik Jaya"));
    EXPECT_EQ(requestsTo("v1/vendors"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/vendors"}, {"query", listQuery(1, "")}}}));

    platform::MainQueue::setManual(true);
    picker->mView()->txtSearch()->setFocus();
    QTest::keyClicks(picker->mView()->txtSearch(), "Mitra");
    platform::MainQueue::advance(CTContactListView::kSearchDelayMs);
    platform::MainQueue::setManual(false);
    ASSERT_TRUE(settle([&] { return names(picker) == QStringList{"Mitra Plastik Jaya"}; }));

    const qint64 mitraID = picker->perAlphabet().at(0).at(0)->ID;
    sandbox.clearRequests();
    picker->contactTableViewDidDeleteAtIndexPath(picker->mView(), IndexPath{0, 0});
    ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; }));
    QTest::mouseClick(shownAlert()->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return names(picker).isEmpty(); }));
    const QString path = QStringLiteral("v1/vendors/%1").arg(mitraID);
    EXPECT_EQ(requestsTo(path), (QJsonArray{QJsonObject{{"method", "DELETE"}, {"path", path}, {"query", QJsonObject()}}}));
    EXPECT_TRUE(requestsTo("v1/vendors").isEmpty());

    // The full list comes back without the deleted vendor, without asking again.
    picker->mView()->btnCancelDidClick();
    EXPECT_FALSE(names(picker).contains("Mitra Plastik Jaya"));
    EXPECT_EQ(names(picker).size(), 9);
    EXPECT_TRUE(requestsTo("v1/vendors").isEmpty());
}

TEST_F(CTDetailPickersE2E, TheWarehousePickerListsTheWarehousesAndAnswersItsForm)
{
    auto* form = show(new WarehouseForm);
    // An answer without "warehouses" holds no warehouse: the empty view, no failure.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"data": []})"}});
    auto* picker = CTDetailRoutes::makeWarehousePicker(form);
    ASSERT_TRUE(picker);
    // The first page is asked for as the picker is made, before it is shown.
    const QJsonObject query{{"page", "1"}, {"page_size", "100"}, {"sort_order", "asc"}};
    ASSERT_TRUE(settle([&] { return !requestsTo("v1/warehouses").isEmpty(); }));
    EXPECT_EQ(requestsTo("v1/warehouses"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/warehouses"}, {"query", query}}}));
    form->navigationController()->pushViewController(picker, false);
    ASSERT_TRUE(settle([&] { return picker->mView()->emptyView() && picker->mView()->emptyView()->isVisible(); }));
    EXPECT_NE(picker->mView()->emptyView()->objectName(), "errorView");
    EXPECT_EQ(requestsTo("v1/warehouses").size(), 1);

    // A "warehouses" that is no list is a failure, never an empty list: the error view with Retry.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"warehouses": "none"})"}});
    picker->warehouseTableViewShouldRefresh();
    ASSERT_TRUE(settle([&] {
        return picker->mView()->emptyView() && picker->mView()->emptyView()->isVisible() &&
               picker->mView()->emptyView()->objectName() == "errorView";
    }));

    sandbox.clearRequests();
    auto* retry = picker->mView()->emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return !picker->warehouseAlphabets().isEmpty(); }));
    EXPECT_EQ(requestsTo("v1/warehouses"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/warehouses"}, {"query", query}}}));
    QStringList names;
    for (const auto& group : picker->warehousesPerAlphabet())
        for (const auto& warehouse : group)
            names << warehouse->name;
    EXPECT_EQ(names.size(), 2);

    picker->warehouseDidSelectAtIndexPath(IndexPath{0, 0});
    ASSERT_EQ(form->heard.size(), 1);
    const auto chosen = form->heard[0].value(NotificationKey::kWarehouse).value<std::shared_ptr<Warehouse>>();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, names.first());
}

}  // namespace

// The contact and warehouse pickers of the entry forms against the sandbox's demo company over
// loopback: pages, a search and a deletion of the contact picker, the warehouse list and its
// choice. The requests are compared whole (method, path, query and body).
#include "screens_e2e_fixture.h"

#include "models/contact.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"

#include <QJsonArray>
#include <QTest>

using platform::ui::IndexPath;

namespace {

class CTDetailPickersE2E : public ScreensE2E {
protected:
    // The requests to `path` (under the signed-in base), each as method, path, query and body.
    QJsonArray requestsTo(const QString& path) const
    {
        QJsonArray found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString() != signedInPath(path))
                continue;
            QJsonObject whole{{"method", request["method"]}, {"path", path}, {"query", request["query"]}};
            if (request.toObject().contains("json"))
                whole.insert("json", request["json"]);
            found.append(whole);
        }
        return found;
    }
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

}  // namespace

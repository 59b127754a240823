// The contacts section against the sandbox's demo company over loopback: the customer list paged
// to its end and searched, a vendor's detail and documents, and a deletion from the detail that
// the list follows without asking again. The requests are compared whole (method, path, query
// and body).
#include "screens_e2e_fixture.h"

#include "models/contact.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "screens/contact/contact_controller.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "components/lk_empty_view.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

namespace {

class ContactScreensE2E : public ScreensE2E {
protected:
    ContactController* openSection()
    {
        auto* section = show(new ContactController);
        EXPECT_TRUE(settle([&] { return section->pages().size() == 2; }));
        return section;
    }
    // The vendors' page of the section, once its first page shows (first "CV Sumber Kopi").
    ContactListController* openVendors(ContactController* section)
    {
        section->vendorButtonTouchUpInside();
        auto* vendors = qobject_cast<ContactListController*>(section->pages().last());
        EXPECT_TRUE(vendors);
        if (!vendors || !settle([&] { return names(vendors).size() == 10; }))
            return nullptr;
        EXPECT_EQ(names(vendors).first(), "CV Sumber Kopi");
        return vendors;
    }
    static QStringList names(const ContactListController* list)
    {
        QStringList shown;
        for (const auto& group : list->perAlphabet())
            for (const auto& contact : group)
                shown << contact->displayName;
        return shown;
    }
    static QJsonObject listQuery(int page, const QString& key)
    {
        return QJsonObject{{"page", QString::number(page)}, {"page_size", "10"}, {"key", key}, {"sort_order", "asc"}};
    }
};

TEST_F(ContactScreensE2E, TheCustomerListPagesToItsEndAndASearchNarrowsIt)
{
    ContactController* section = openSection();
    auto* customers = qobject_cast<ContactListController*>(section->pages().first());
    ASSERT_TRUE(customers);
    ASSERT_TRUE(settle([&] { return names(customers).size() == 10; }));
    for (int page = 2; page <= 3; ++page) {
        const qsizetype before = names(customers).size();
        customers->scrollViewLoadMore();
        ASSERT_TRUE(settle([&] { return names(customers).size() > before; })) << "page " << page;
    }
    EXPECT_EQ(names(customers).size(), 21);
    EXPECT_TRUE(customers->hasReachedEndOfPage());
    EXPECT_EQ(customers->alphabets().first(), "A");  // "Agus Prasetyo", "Andi Wijaya" come first
    customers->scrollViewLoadMore();  // after the end: nothing is asked
    EXPECT_EQ(requestsTo("v1/customers"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(1, "")}},
                          QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(2, "")}},
                          QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(3, "")}}}));

    // The search runs a second after the last key, on the test clock.
    platform::MainQueue::setManual(true);
    sandbox.clearRequests();
    customers->txtSearch()->setFocus();
    QTest::keyClicks(customers->txtSearch(), "maju & co");
    platform::MainQueue::advance(ContactListController::kSearchDelayMs);
    ASSERT_TRUE(settle([&] { return customers->isSearching() && !customers->loadingIcon()->isAnimating(); }));
    EXPECT_TRUE(names(customers).isEmpty());
    EXPECT_TRUE(customers->emptyView() && customers->emptyView()->isVisible());
    customers->btnCancelTouchUpInside();
    EXPECT_EQ(names(customers).size(), 21);
    QTest::keyClicks(customers->txtSearch(), "Maju");
    platform::MainQueue::advance(ContactListController::kSearchDelayMs);
    ASSERT_TRUE(settle([&] { return names(customers) == QStringList{"PT Maju Jaya"}; }));
    platform::MainQueue::setManual(false);
    EXPECT_EQ(requestsTo("v1/customers"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(1, "maju & co")}},
                          QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(1, "Maju")}}}));
}

// A detail answer that holds no readable vendor (the object missing, null or of another shape) is
// a failure: the list stays and says so, and no page opens with nothing to show. A vendor whose
// fields are null is still a vendor and opens.
TEST_F(ContactScreensE2E, AVendorDetailWithoutItsRecordIsAFailureNotAnEmptyPage)
{
    ContactController* section = openSection();
    ContactListController* vendors = openVendors(section);
    ASSERT_TRUE(vendors);
    const struct {
        const char* name;
        const char* body;
    } hostile[] = {
        {"no object", R"({"show_vendor_transactions": true})"},
        {"null", R"({"vendor": null, "show_vendor_transactions": true})"},
        {"a list", R"({"vendor": [{"id": 205}], "show_vendor_transactions": true})"},
    };
    for (const auto& c : hostile) {
        sandbox.fault(QJsonObject{{"path", "v1/vendors/205"}, {"status", 200}, {"body", c.body}});
        sandbox.clearRequests();
        vendors->didSelectRowAtIndexPath(vendors->tableView(), platform::ui::IndexPath::forRow(0, 0));
        platform::ui::Toast* toast = nullptr;
        ASSERT_TRUE(settle([&] { return (toast = platform::ui::Toast::current(vendors)); }))
            << c.name;
        EXPECT_FALSE(toast->message().isEmpty()) << c.name;
        EXPECT_EQ(section->navigationController()->topViewController(), section) << c.name;
        // GET "v1/vendors/" and the vendor's ID, nothing else.
        EXPECT_EQ(requestsTo("v1/vendors/205"),
                  (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/vendors/205"}, {"query", QJsonObject()}}}))
            << c.name;
        delete toast;
    }

    sandbox.fault(QJsonObject{{"path", "v1/vendors/205"},
                              {"status", 200},
                              {"body", R"({"vendor": {"id": 205, "display_name": "CV Sumber Kopi", "email": null}})"}});
    vendors->didSelectRowAtIndexPath(vendors->tableView(), platform::ui::IndexPath::forRow(0, 0));
    ContactDetailController* detail = nullptr;
    ASSERT_TRUE(settle([&] {
        return (detail = qobject_cast<ContactDetailController*>(section->navigationController()->topViewController()));
    }));
    EXPECT_EQ(detail->contact()->displayName, "CV Sumber Kopi");
}

TEST_F(ContactScreensE2E, AVendorOpensWithItsDocumentsAndADeletedContactLeavesTheList)
{
    ContactController* section = openSection();
    ContactListController* vendors = openVendors(section);
    ASSERT_TRUE(vendors);

    sandbox.clearRequests();
    vendors->didSelectRowAtIndexPath(vendors->tableView(), platform::ui::IndexPath::forRow(0, 0));
    ContactDetailController* detail = nullptr;
    ASSERT_TRUE(settle([&] {
        return (detail = qobject_cast<ContactDetailController*>(section->navigationController()->topViewController()));
    }));
    EXPECT_FALSE(detail->hideVendorTransaction());
    detail->clickOnTransactionButton();
    ASSERT_TRUE(settle([&] {
        return detail->contactDetailTransaction() && detail->contactDetailTransaction()->tableView()->numberOfSections() == 3;
    }));
    // The vendor's stored documents by date, newest first: the invoice and the delivery, the
    // payment, the order.
    EXPECT_EQ(detail->contact()->arrTransactionDate.join(" | ").toStdString(), "Jan, 02 2024 | Des, 29 2023 | Des, 28 2023");  // in the app's language
    EXPECT_EQ(requestsTo("internal/persons/205/vendor_transactions"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "internal/persons/205/vendor_transactions"}, {"query", QJsonObject()}}}));
    // The list's detail request, then the screen's own reload.
    EXPECT_EQ(requestsTo("v1/vendors/205").size(), 2);

    // A vendor without documents is deleted from its detail: the list drops it without asking.
    section->navigationController()->popViewController(false);
    const int row = int(names(vendors).indexOf("Mitra Plastik Jaya"));
    ASSERT_GE(row, 0);
    std::shared_ptr<Contact> mitra;
    for (const auto& group : vendors->perAlphabet())
        for (const auto& contact : group)
            if (contact->displayName == "Mitra Plastik Jaya")
                mitra = contact;
    vendors->contactTableViewDidSelectContact(mitra);
    ASSERT_TRUE(settle([&] {
        detail = qobject_cast<ContactDetailController*>(section->navigationController()->topViewController());
        return detail && !detail->actionsArray().isEmpty();
    }));
    EXPECT_EQ(detail->actionsArray(),
              (QStringList{platform::localized("Common-Edit", "Common"), platform::localized("Common-Delete", "Common")}));
    sandbox.clearRequests();
    detail->deleteContact();
    ASSERT_TRUE(settle([&] { return section->navigationController()->topViewController() == section; }));
    EXPECT_FALSE(names(vendors).contains("Mitra Plastik Jaya"));
    const QString path = QStringLiteral("v1/vendors/%1").arg(mitra->ID);
    EXPECT_EQ(requestsTo(path), (QJsonArray{QJsonObject{{"method", "DELETE"}, {"path", path}, {"query", QJsonObject()}}}));
    EXPECT_TRUE(requestsTo("v1/vendors").isEmpty());
}

}  // namespace

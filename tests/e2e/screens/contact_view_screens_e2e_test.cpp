// The view-based contacts section against the sandbox's demo company over loopback: the customer
// page paged to its end and searched, and a vendor deleted from its page after the question. The
// requests are compared whole (method, path, query).
#include "screens_e2e_fixture.h"

#include "components/lk_search_view.h"
#include "models/contact.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "view_screens/contacts/contact_table_view.h"
#include "view_screens/contacts/contact_table_view_controller.h"
#include "view_screens/contacts/contact_view_controller.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTest>

namespace {

class ContactViewScreensE2E : public ScreensE2E {
protected:
    ContactViewController* openSection()
    {
        auto* section = show(new ContactViewController);
        EXPECT_TRUE(settle([&] { return section->arrVC().size() == 2; }));
        return section;
    }
    static QStringList names(const ContactTableViewController* list)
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

TEST_F(ContactViewScreensE2E, TheCustomerPagePagesToItsEndAndASearchNarrowsIt)
{
    ContactViewController* section = openSection();
    ContactTableViewController* customers = section->customer();
    ASSERT_TRUE(customers);
    ASSERT_TRUE(settle([&] { return names(customers).size() == 10; }));
    for (int page = 2; page <= 3; ++page) {
        const qsizetype before = names(customers).size();
        customers->scrollScreenShouldLoadMore(customers->mView());
        ASSERT_TRUE(settle([&] { return names(customers).size() > before; })) << "page " << page;
    }
    EXPECT_EQ(names(customers).size(), 21);
    EXPECT_TRUE(customers->mView()->hasReachedEndOfPage());
    customers->scrollScreenShouldLoadMore(customers->mView());  // after the end: nothing is asked
    EXPECT_EQ(requestsTo("v1/customers"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(1, "")}},
                          QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(2, "")}},
                          QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(3, "")}}}));

    // The search runs a second after the last key, on the test clock.
    platform::MainQueue::setManual(true);
    sandbox.clearRequests();
    customers->mView()->txtSearch()->setFocus();
    QTest::keyClicks(customers->mView()->txtSearch(), "Maju");
    platform::MainQueue::advance(ContactTableView::kSearchDelayMs);
    ASSERT_TRUE(settle([&] { return customers->isSearching() && names(customers) == QStringList{"PT Maju Jaya"}; }));
    customers->mView()->btnCancelDidClick();
    platform::MainQueue::setManual(false);
    EXPECT_EQ(names(customers).size(), 21);
    EXPECT_EQ(requestsTo("v1/customers"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/customers"}, {"query", listQuery(1, "Maju")}}}));
}

TEST_F(ContactViewScreensE2E, AVendorIsDeletedFromItsPageAfterTheQuestion)
{
    ContactViewController* section = openSection();
    ContactTableViewController* vendors = section->vendor();
    ASSERT_TRUE(vendors);
    ASSERT_TRUE(settle([&] { return names(vendors).size() == 10; }));
    platform::ui::IndexPath path;
    for (int s = 0; s < vendors->perAlphabet().size(); ++s)
        for (int r = 0; r < vendors->perAlphabet().at(s).size(); ++r)
            if (vendors->perAlphabet().at(s).at(r)->displayName == "Mitra Plastik Jaya")
                path = platform::ui::IndexPath{s, r};
    ASSERT_TRUE(path.isValid());
    const qint64 id = vendors->perAlphabet().at(path.section).at(path.row)->ID;

    sandbox.clearRequests();
    vendors->contactTableViewDidDeleteAtIndexPath(vendors->mView(), path);
    platform::ui::AlertController* alert = nullptr;
    ASSERT_TRUE(settle([&] { return (alert = qobject_cast<platform::ui::AlertController*>(window->topViewController())); }));
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return !names(vendors).contains("Mitra Plastik Jaya"); }));
    const QString deleted = QStringLiteral("v1/vendors/%1").arg(id);
    EXPECT_EQ(requestsTo(deleted), (QJsonArray{QJsonObject{{"method", "DELETE"}, {"path", deleted}, {"query", QJsonObject()}}}));
    EXPECT_TRUE(requestsTo("v1/vendors").isEmpty()) << "the page follows without asking again";
}

}  // namespace

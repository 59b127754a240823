// The view-based contacts section: its tabs, pages and create items by the user's roles, the tab
// tap that logs and turns the pager against the swipe that only moves the highlight, and the road
// through the real detail screen: a chosen contact loads, opens, and once deleted there leaves its
// page without a new request; a created contact reloads its page and opens.
#include "components/lk_empty_view.h"
#include "support/screen_test.h"

#include "../../screens/contact/fake_contact_lists.h"
#include "components/lk_button.h"
#include "components/lk_tab_bar_view.h"
#include "models/contact.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_create_view_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "view_screens/contacts/contact_detail_view.h"
#include "view_screens/contacts/contact_table_view.h"
#include "view_screens/contacts/contact_detail_view_controller.h"
#include "view_screens/contacts/contact_table_view_controller.h"
#include "view_screens/contacts/contact_view_controller.h"

#include <QTest>

using fakecontacts::Calls;
using fakecontacts::FakeContacts;
using Contacts = ContactTableViewController::Contacts;

namespace {

// Type 1 belongs to the customers page and type 2 to the vendors page. Contacts are editable and
// deletable, so these flags do not stand in the way of the detail screen's actions.
std::shared_ptr<Contact> contact(qint64 id, const QString& name, qint64 type = 1)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->type = type;
    c->displayName = name;
    c->associateCompany = QStringLiteral("Toko %1").arg(id);
    c->balanceCurrencyFormatStr = QStringLiteral("Rp. %1.000,00").arg(id);
    c->isDeletable = true;
    c->isEditable = true;
    return c;
}

class ContactViewSectionTest : public testsupport::ScreenTest {
protected:
    // The maker has to be set before show(), since the first page asks for its list as the section
    // comes up. View models made by it write to the same `calls`, so requests of different pages
    // end up mixed in one list and are told apart by their type. May be called more than once in a
    // test; `section` then points to the newest one.
    ContactViewController* open(const QStringList& roles = {"owner"})
    {
        testsupport::signInAs(roles);
        section = new ContactViewController;
        section->setViewModelMaker([this] { return std::make_unique<FakeContacts>(calls); });
        show(section.data(), Container::Navigation);
        processEvents();
        return section;
    }
    // Asks the section in its role as the tab bar's source of titles, so this checks what the
    // section offers; the drawn buttons are checked separately.
    QStringList tabTitles() const
    {
        QStringList titles;
        for (qint64 i = 0; i < section->numberOfItemsAtLKTabBarView(section->tabBar()); ++i)
            titles << section->titleOfItemAtIndex(section->tabBar(), i);
        return titles;
    }
    // Object names in the order of the menu, which the expected lists must follow: vendor before
    // customer for an owner.
    QStringList itemNames() const
    {
        QStringList names;
        for (const auto* item : section->actionButton()->items())
            names << item->objectName();
        return names;
    }
    // Answers the newest list request of `type` with `rows`.
    void answerList(qint64 type, const Contacts& rows)
    {
        // Walks backwards so that the newest request wins, and stops after one answer. The index
        // is signed, so an empty list starts at -1 and the loop ends at once. A type that was not
        // asked for is passed over silently, which lets a caller name a page that has not loaded
        // yet.
        for (qsizetype i = calls->lists.size() - 1; i >= 0; --i)
            if (calls->lists[i].type == type) {
                calls->lists[i].completion(rows, true, std::nullopt);
                break;
            }
        processEvents();
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    // Turns null when the section is destroyed, as between the cases of the roles test.
    QPointer<ContactViewController> section;
};

TEST_F(ContactViewSectionTest, TabsPagesAndCreateItemsFollowTheRoles)
{
    // One set of roles with all that must follow from it; tabs and pageTypes run in the same
    // order. An empty picture skips both the answers and the screenshot.
    struct Case {
        QStringList roles;
        QStringList tabs;
        QList<qint64> pageTypes;
        QStringList items;
        QString picture;
    };
    // Seeing and creating are separate rights: the accountant gets both pages but no create item,
    // while inventory gets neither a page nor an item. Two roles together are covered by the
    // expenses and list_manager case, which ends with vendors alone.
    const QList<Case> cases = {
        {{"owner"}, {"CUSTOMERS", "VENDORS"}, {1, 2}, {"itemVendor", "itemCustomer"}, "tabs-both"},
        {{"sales"}, {"CUSTOMERS"}, {1}, {"itemCustomer"}, "tabs-customers_only"},
        {{"purchasing"}, {"VENDORS"}, {2}, {"itemVendor"}, "tabs-vendors_only"},
        {{"accountant"}, {"CUSTOMERS", "VENDORS"}, {1, 2}, {}, "tabs-read_only"},
        {{"expenses", "list_manager"}, {"VENDORS"}, {2}, {"itemVendor"}, ""},
        {{"inventory"}, {}, {}, {}, "tabs-none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(",").toStdString());
        // Cases share one record, so without this lists.first() would still be the request of an
        // earlier case.
        calls->lists.clear();
        open(c.roles);
        EXPECT_EQ(tabTitles(), c.tabs);
        QList<qint64> types;
        for (const ContactTableViewController* page : section->arrVC())
            types << page->type();
        EXPECT_EQ(types, c.pageTypes);
        EXPECT_EQ(section->pagerView()->numberOfItems(), c.pageTypes.size());
        // The first page loads as the pager takes it; the pages are kept for the section's life.
        if (!c.pageTypes.isEmpty()) {
            ASSERT_FALSE(calls->lists.isEmpty());
            EXPECT_EQ(calls->lists.first().type, c.pageTypes.first());
            EXPECT_EQ(calls->lists.first().page, 1);
        }
        EXPECT_EQ(itemNames(), c.items);
        // An empty menu must not leave a button behind that opens nothing.
        EXPECT_EQ(section->actionButton()->isVisible(), !c.items.isEmpty());
        // The tab bar and the pager stay, empty without a page, and the user is told why over the
        // pager.
        EXPECT_TRUE(section->tabBar()->isVisible());
        EXPECT_EQ(section->tabBar()->height(), 50);
        EXPECT_TRUE(section->pagerView()->isVisible());
        auto* notice = section->findChild<LKEmptyView*>("noAccessView");
        // The notice may be absent or merely hidden when there are pages; both count as not shown.
        // For inventory pageTypes is empty, so here it has to be visible.
        EXPECT_EQ(notice && notice->isVisible(), c.pageTypes.isEmpty());
        if (notice && c.pageTypes.isEmpty()) {
            EXPECT_TRUE(section->tabBar()->buttons().isEmpty());
            EXPECT_EQ(notice->parentWidget(), section->pagerView());
            // A child's geometry is given in its parent's coordinates, so equality with the
            // pager's rect() means that the notice covers the whole pager.
            EXPECT_EQ(notice->geometry(), section->pagerView()->rect());
        }
        if (!c.picture.isEmpty()) {
            // IDs are built from the type to stay distinct across pages: type 1 gives 11 to 13,
            // type 2 gives 21 to 23.
            for (qint64 type : c.pageTypes)
                answerList(type, {contact(type * 10 + 1, "Agus Prasetyo", type), contact(type * 10 + 2, "Budi", type),
                                  contact(type * 10 + 3, "Citra Dewi", type)});
            screenshot("contacts/contact_section-" + c.picture);
        }
        // The next turn opens a new section, so the present one is taken down first.
        close();
    }
}

TEST_F(ContactViewSectionTest, ATappedTabLogsAndTurnsThePagerASwipeOnlyMovesTheHighlight)
{
    open();
    const QString vendorsTab = QStringLiteral("VENDORS_TAB_CONTACT");
    // For an owner the tabs are customers, then vendors, so index 1 is the vendors tab. The pager
    // needs its scroll time before its index can be compared.
    section->tabBar()->buttons().at(1)->click();
    advance(ContactViewController::kPagerScrollMs);
    EXPECT_EQ(testsupport::analyticsEventsNamed(vendorsTab), 1);
    EXPECT_EQ(section->pagerView()->currentItemIndex(), 1);
    EXPECT_EQ(section->tabBar()->selectedIndex(), 1);

    // Back by a swipe: the highlight follows, nothing is logged.
    section->pagerView()->scrollToItemAtIndex(0, 0);
    processEvents();
    EXPECT_EQ(section->tabBar()->selectedIndex(), 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed(vendorsTab), 1);
    section->tabBar()->buttons().at(0)->click();
    EXPECT_EQ(testsupport::analyticsEventsNamed(vendorsTab), 1);
}

TEST_F(ContactViewSectionTest, TheFloatingMenuOpensTheFormAfterItsDelay)
{
    open();
    section->actionButton()->open();
    advance(500);
    screenshot("contacts/contact_section-create_menu");
    section->itemCustomer()->tap();
    processEvents();
    EXPECT_FALSE(section->actionButton()->isVisible()) << "the button hides while the form is on its way";
    // Two waits in a row: first the delay between the tap and the form, then the window's
    // transition that brings it in.
    advance(ContactViewController::kCreateDelayMs);
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<ContactCreateViewController*>(navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isEditMode());
    EXPECT_EQ(form->delegate(), static_cast<ContactCreateViewControllerDelegate*>(section.data()));
    // Asks whether the button would show if the section did. Plain isVisible() would also depend
    // on the section itself, which now lies under the form.
    EXPECT_TRUE(section->actionButton()->isVisibleTo(section));
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_CUSTOMER_CONTACT"), 1);
}

TEST_F(ContactViewSectionTest, AChosenContactOpensAndItsDeletionThereLeavesThePage)
{
    open();
    // Makes two sections: "A" with Agus, and "B" with Budi before Bayu. Row 0 of section 1 is
    // therefore Budi, and Bayu keeps "B" filled after the deletion.
    answerList(1, {contact(1, "Agus Prasetyo"), contact(2, "Budi"), contact(3, "Bayu")});
    ContactTableViewController* customers = section->customer();
    ASSERT_NE(customers, nullptr);

    // A failed detail request leaves the user on the list.
    customers->contactTableViewDidSelectAtIndexPath(customers->mView(), platform::ui::IndexPath::forRow(0, 1));
    ASSERT_EQ(calls->details.size(), 1);
    EXPECT_EQ(calls->details[0].contact->displayName, "Budi");
    // No contact and an error: the detail screen may be pushed only after a good answer, so the
    // section must still be on top.
    calls->details[0].completion(nullptr, false, platform::Error{"test", 500, "Server failed"});
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), section.data());

    customers->contactTableViewDidSelectAtIndexPath(customers->mView(), platform::ui::IndexPath::forRow(0, 1));
    ASSERT_EQ(calls->details.size(), 2);
    // The false in the middle reaches the detail screen turned round, as hideVendorTransaction()
    // being true.
    calls->details[1].completion(calls->details[1].contact, false, std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    auto* detail = qobject_cast<ContactDetailViewController*>(navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->hideVendorTransaction()) << "the answer's flag said the documents may not show";
    EXPECT_EQ(detail->contact()->displayName, "Budi");

    // The detail's own loads, then Delete and Yes.
    advance(ContactDetailView::kBuildDelayMs);
    ASSERT_EQ(calls->details.size(), 3);
    calls->details[2].completion(calls->details[2].contact, false, std::nullopt);
    processEvents();
    detail->deleteContact();
    processEvents();
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->deletes.size(), 1);
    // Counted before the deletion is answered, so a reload set off by that answer would make the
    // later count larger.
    const qsizetype asked = calls->lists.size();
    calls->deletes[0].completion(calls->deletes[0].contact, std::nullopt);
    // Gives the detail screen time to leave; the section must then be on top again, with Budi gone
    // from the customers page.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), section.data());
    QStringList names;
    for (const Contacts& group : customers->perAlphabet())
        for (const auto& row : group)
            names << row->displayName;
    EXPECT_EQ(names, QStringList({"Agus Prasetyo", "Bayu"}));
    EXPECT_EQ(calls->lists.size(), asked) << "the page follows without asking again";
}

TEST_F(ContactViewSectionTest, ACreatedVendorReloadsItsPageAndOpens)
{
    open();
    answerList(1, {contact(1, "Agus")});
    // Called directly, as the form would call its delegate. The contact has type 2 while the
    // customers page is the one in front, so the reload must go by the contact's type and not by
    // the page shown.
    section->onSuccessfullyCreatedContact(contact(77, "CV Baru", 2));
    processEvents();
    ASSERT_FALSE(calls->lists.isEmpty());
    EXPECT_EQ(calls->lists.last().type, 2);
    EXPECT_EQ(calls->lists.last().page, 1);
    EXPECT_TRUE(calls->lists.last().keyword.isEmpty());
    ASSERT_EQ(calls->details.size(), 1);
    // Opening starts with a detail request for the new contact; the test ends there and leaves it
    // unanswered.
    EXPECT_EQ(calls->details[0].contact->ID, 77);
}

}  // namespace

// The contacts section: the customer and vendor buttons over one pager of the two lists, the page
// a button chose kept apart from the tab a swipe highlights, the side menu's re-entry, and the
// add button's items by the user's roles.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "fake_contact_lists.h"

#include "models/contact.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/shell/router.h"
#include "support/records.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QTest>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

class ContactSectionTest : public testsupport::ScreenTest {
protected:
    ContactController* open(const QStringList& roles = {"owner"})
    {
        testsupport::signInAs(roles, testsupport::companyWith(false, true));
        show(new ViewController, Container::Navigation);
        Router::gotoContactVC(navigationController());
        processEvents();
        section = qobject_cast<ContactController*>(navigationController()->topViewController());
        return section;
    }
    ViewController* shownPage() const
    {
        const auto shown = section->pageViewController()->viewControllers();
        return shown.isEmpty() ? nullptr : shown.last();
    }
    void swipe(int dx)
    {
        PageViewController* pager = section->pageViewController();
        const QPoint start(dx < 0 ? pager->width() - 40 : 40, pager->height() / 2);
        QTest::mousePress(pager, Qt::LeftButton, {}, start);
        QTest::mouseMove(pager, start + QPoint(dx, 0));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, start + QPoint(dx, 0));
        advance(PageViewController::kSlideMs);
    }
    QStringList itemNames() const
    {
        QStringList names;
        for (const auto* item : section->floatingButton()->items())
            names << item->objectName();
        return names;
    }

    QPointer<ContactController> section;
};

TEST_F(ContactSectionTest, OpensFromTheSideMenuOnTheCustomerPage)
{
    ASSERT_TRUE(open()) << "the side menu's route opens the section";
    EXPECT_EQ(section->customerButton()->text(), "CUSTOMERS");
    EXPECT_EQ(section->vendorButton()->text(), "VENDORS");
    EXPECT_TRUE(section->customerButton()->font().bold());
    EXPECT_EQ(section->selectViewLeadingConstraint(), 0);
    ASSERT_EQ(section->pages().size(), 2);
    EXPECT_EQ(qobject_cast<ContactListController*>(section->pages().at(0))->type(), 1);
    EXPECT_EQ(qobject_cast<ContactListController*>(section->pages().at(1))->type(), 2);
    EXPECT_EQ(shownPage(), section->pages().first());
    screenshot("contact/contact_section-customers");
}

TEST_F(ContactSectionTest, ASwipeMovesTheHighlightButNotThePageTheButtonsChose)
{
    open();
    const int half = platform::Screen::main().width() / 2;
    swipe(-300);
    EXPECT_EQ(shownPage(), section->pages().last());
    EXPECT_EQ(section->selectedMenu(), ContactMenu::vendor);
    EXPECT_EQ(section->selectViewLeadingConstraint(), half);
    EXPECT_EQ(section->currentIndex(), 0);
    swipe(-300);  // no page after the last
    EXPECT_EQ(shownPage(), section->pages().last());

    QTest::mouseClick(section->vendorButton(), Qt::LeftButton);  // already highlighted: nothing
    processEvents();
    EXPECT_EQ(section->currentIndex(), 0);
    QTest::mouseClick(section->customerButton(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(shownPage(), section->pages().first());
    EXPECT_EQ(section->selectedMenu(), ContactMenu::customer);

    QTest::mouseClick(section->vendorButton(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(section->currentIndex(), 1);
    screenshot("contact/contact_section-vendors");
    // The side menu's entry again: back to the customers.
    Router::gotoContactVC(navigationController());
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), section.data());
    EXPECT_EQ(section->currentIndex(), 0);
    EXPECT_EQ(shownPage(), section->pages().first());
}

TEST_F(ContactSectionTest, TheAddButtonOffersTheKindsTheRolesMayCreate)
{
    struct Case {
        QStringList roles;
        QStringList items;
    };
    const Case cases[] = {
        {{"owner"}, {"vendorItem", "customerItem"}},
        {{"sales_payment"}, {"customerItem"}},
        {{"purchasing"}, {"vendorItem"}},
        {{"expenses"}, {}},
        {{"expenses", "list_manager"}, {"vendorItem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString());
        open(c.roles);
        ASSERT_TRUE(section);
        EXPECT_TRUE(section->floatingButton()->isVisible());
        EXPECT_EQ(itemNames(), c.items);
        close();
    }
    open();
    section->floatingButton()->open();
    advance(500);
    screenshot("contact/contact_section-add-menu");
    section->floatingButton()->close();
}

// After a swipe the items still act on the page the buttons chose: the vendor form opens with the
// customer page as the form's delegate.
TEST_F(ContactSectionTest, TheAddItemsOpenTheirFormForThePageTheButtonsChose)
{
    open();
    swipe(-300);
    ASSERT_EQ(section->selectedMenu(), ContactMenu::vendor);
    const auto items = section->floatingButton()->items();
    ASSERT_EQ(items.size(), 2);
    items.first()->tap();  // "Create Vendor"
    advance(platform::ui::Window::kTransitionMs);
    auto* form = qobject_cast<CreateContactController*>(navigationController()->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->contact()->type, 2);
    EXPECT_EQ(dynamic_cast<QObject*>(form->delegate()), section->pages().first());
}

// A customer created from the vendor page (the add button acts on the page shown) shows in the
// customer page at once: that page reloads its first page, while the vendor page reloads itself
// and opens the new customer. A contact of the page's own kind reloads that page alone.
TEST_F(ContactSectionTest, AContactCreatedOnThePageOfTheOtherKindReloadsThePageOfItsKind)
{
    open();
    section->vendorButtonTouchUpInside();
    advance(PageViewController::kSlideMs);
    auto* customers = qobject_cast<ContactListController*>(section->pages().at(0));
    auto* vendors = qobject_cast<ContactListController*>(section->pages().at(1));
    ASSERT_TRUE(customers && customers->isViewLoaded());
    ASSERT_TRUE(vendors && vendors->isViewLoaded());
    auto customerCalls = std::make_shared<fakecontacts::Calls>();
    auto vendorCalls = std::make_shared<fakecontacts::Calls>();
    customers->setViewModel(std::make_unique<fakecontacts::FakeContacts>(customerCalls));
    vendors->setViewModel(std::make_unique<fakecontacts::FakeContacts>(vendorCalls));

    const auto made = [](qint64 id, qint64 type) {
        auto contact = std::make_shared<Contact>();
        contact->ID = id;
        contact->type = type;
        contact->displayName = QStringLiteral("Aditya Pratama");
        return contact;
    };
    vendors->onSuccessfullyCreatedContact(made(901, 1));
    processEvents();
    ASSERT_EQ(customerCalls->lists.size(), 1) << "the customer page keeps its old rows";
    EXPECT_EQ(customerCalls->lists.first().type, 1);
    EXPECT_EQ(customerCalls->lists.first().page, 1);
    ASSERT_EQ(vendorCalls->lists.size(), 1);
    EXPECT_EQ(vendorCalls->lists.first().type, 2);
    ASSERT_EQ(vendorCalls->details.size(), 1) << "the new customer opens";
    EXPECT_EQ(vendorCalls->details.first().contact->ID, 901);

    vendors->onSuccessfullyCreatedContact(made(902, 2));
    processEvents();
    EXPECT_EQ(customerCalls->lists.size(), 1);
    EXPECT_EQ(vendorCalls->lists.size(), 2);
}

}  // namespace

// The section's numbers as it lies on the phone: the indicator half the screen wide at 0 and at
// half the screen's width, the tab titles' faces, and the 50-point add button with its items'
// titles at 14.
TEST_F(ContactSectionTest, NumbersOnTheLaidOutSection)
{
    atEachPhoneSize([&](const QSize&) {
        ASSERT_TRUE(open());
        QWidget* indicator = section->selectView();
        testsupport::expectLaidOut(QList<testsupport::LaidOutNumber>{
            {"indicator width", 375 / 2, [&] { return indicator->width(); }},
            {"indicator under customers", 0, [&] { return testsupport::frameIn(indicator, section).left(); }},
            {"add button width", 50, [&] { return section->floatingButton()->width(); }},
            {"add button height", 50, [&] { return section->floatingButton()->height(); }},
            {"add item title face", 14, [&] { return section->floatingButton()->items().first()->titleFont().pixelSize(); }},
        } + testsupport::tabTitleFaces(section->customerButton(), section->vendorButton(), 14), 0.5);
        QTest::mouseClick(section->vendorButton(), Qt::LeftButton);
        advance(1000);
        testsupport::expectLaidOut({
            {"indicator under vendors", 375 / 2, [&] { return testsupport::frameIn(indicator, section).left(); }},
            {"vendors' title bold", 1, [&] { return testsupport::fontIsBold(section->vendorButton()); }},
        }, 0.5);
    });
}

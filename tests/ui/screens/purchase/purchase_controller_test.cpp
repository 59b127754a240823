// The purchases section with its real pages: tabs by role and by the service's overview flag, the
// creation items and their crossed pictures, the tab events, the notification and the save
// follow-up that reload the real list of the kind, which never opens the e-mail screen.
#include "../sales/section_stand_ins.h"
#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/notification_center.h"
#include "platform/ui/floating_action_button.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/purchase/purchase_controller.h"
#include "screens/sales/section_container_controller.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "utils/notification_names.h"

using platform::ui::ViewController;

namespace {

// Drives the purchases section through its container with a fake overview view model and checks
// which tabs, floating items and forms come out. A test calls open(), which signs in, builds the
// screen and shows it; for an owner the overview request then waits in `requests` until the test
// answers or fails it, and the tabs are checked after that. When the overview is shown, the pages
// stand in the order overview 0, invoices 1, orders 2, and the page indexes used in the tests rely
// on it.
const QStringList kOwnerTabs = {"OVERVIEW", "PURCHASE INVOICE", "PURCHASE ORDER"};

class PurchasesSection : public testsupport::SectionScreenTest {
protected:
    // Signing in comes before the controller is made because the tabs depend on the user's roles.
    // The fake model goes in before show(), so that the overview request lands in `requests`,
    // where the test can answer it.
    void open(const QStringList& roles = {"owner"})
    {
        testsupport::signInAs(roles, testsupport::companyWith(true, false));
        screen = new PurchaseController;
        screen->setViewModel(std::make_unique<testsupport::FakeOverviewViewModel>(requests));
        show(screen, Container::Navigation);
        processEvents();
    }

    SectionContainerController* container() const { return screen->container(); }

    QStringList tabTitles() const
    {
        QStringList titles;
        for (int i = 0; i < container()->pages().size(); ++i)
            titles << container()->getTabName(i);
        return titles;
    }

    ViewController* top() const { return navigationController()->topViewController(); }
    // The entry form on top, or null.
    CreateTransactionController* form() const { return qobject_cast<CreateTransactionController*>(top()); }

    // Gives -1 when no entry form is on top or the form has no transaction, so a check against a
    // real type fails instead of dereferencing null.
    qint64 formType() const
    {
        const auto draft = form() ? form()->transaction() : nullptr;
        return draft ? draft->type : -1;
    }

    // Held by the fixture and by the fake model alike, so a test can still answer after the screen
    // has taken the model over. One object serves the whole test, even when open() runs several
    // times.
    std::shared_ptr<testsupport::OverviewRequests> requests = std::make_shared<testsupport::OverviewRequests>();
    PurchaseController* screen = nullptr;
};

TEST_F(PurchasesSection, TabsFollowRolesAndTheOverviewFlag)
{
    struct Case {
        const char* name;
        QStringList roles;
        std::optional<QJsonObject> answer;  // none: the request fails
        QStringList tabs;
        bool picture;
    };
    // An answer without the flag keeps the overview tab, while false, the string "yes" or a failed
    // request drops it; kOwnerTabs.mid(1) then leaves PURCHASE INVOICE and PURCHASE ORDER.
    const QList<Case> cases = {
        {"overview", {"owner"}, QJsonObject{}, kOwnerTabs, true},
        {"no_overview", {"owner"}, QJsonObject{{"show_overview_purchase", false}}, kOwnerTabs.mid(1), true},
        {"not_a_flag", {"owner"}, QJsonObject{{"show_overview_purchase", "yes"}}, kOwnerTabs.mid(1), false},
        {"failed", {"owner"}, std::nullopt, kOwnerTabs.mid(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.roles);
        ASSERT_EQ(requests->types, QList<qint64>{0});
        c.answer ? requests->answer(*c.answer) : requests->fail();
        advance(1000);
        EXPECT_EQ(tabTitles(), c.tabs);
        if (c.picture) {
            answerPages();
            screenshot(QStringLiteral("purchase/purchase_controller-%1").arg(c.name));
        }
        close();
        // The next round records into the same object. Without this its list would read {0, 0},
        // and the ASSERT_EQ against {0} would end the test at the second case.
        requests->types.clear();
    }
}

TEST_F(PurchasesSection, PagesShowTheirKindsAndTheItemsComeInvoiceFirst)
{
    open();
    requests->answer({});
    advance(1000);
    auto* overview = qobject_cast<TransactionOverviewController*>(container()->pages().at(0));
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->overviewType(), 0);
    EXPECT_EQ(overviewRequests(0), 1);
    auto* invoices = qobject_cast<TransactionListController*>(container()->pages().at(1));
    auto* orders = qobject_cast<TransactionListController*>(container()->pages().at(2));
    ASSERT_TRUE(invoices && orders);
    EXPECT_EQ(invoices->transactionType(), TransactionTypePurchaseInvoice);
    EXPECT_EQ(orders->transactionType(), TransactionTypePurchaseOrder);
    answerPages();
    EXPECT_EQ(container()->floatingItems(), (QList<ModuleMenu>{ModuleMenu::invoice, ModuleMenu::order}));
    // The pictures cross over: the invoice item shows the order picture and the other way round.
    QStringList items;
    for (platform::ui::FloatingActionButtonItem* item : container()->floatingButton()->items())
        items << item->title() + " / " + item->iconName();
    EXPECT_EQ(items, (QStringList{"create purchase invoice / icon_purchase_order",
                                  "create purchase order / icon_purchase_invoice"}));
    // With items present the button tap opens a menu, and the form comes from the item tapped in
    // it. With no items, as for the order-only user, the button tap opens the form itself.
    container()->floatingButtonTapped();
    advance(1000);
    screenshot("purchase/purchase_controller-floating_menu");
    container()->floatingItemTapped(ModuleMenu::invoice);
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypePurchaseInvoice);
    navigationController()->popViewController(false);
    advance(1000);

    // The tabs log the creation event names when they become current.
    const int events = testsupport::analyticsEventsNamed("CREATE_PURCHASE_ORDER");
    // `events` was read before this switch, so the check is on an increase of one and does not
    // depend on what was logged earlier.
    container()->selectPage(2, true);
    advance(1000);
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_PURCHASE_ORDER"), events + 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("PURCHASE_ORDER_TAB"), 0);
    EXPECT_TRUE(container()->floatingItems().isEmpty());
    answerPages();
    screenshot("purchase/purchase_controller-orders");
}

TEST_F(PurchasesSection, OrderOnlyUserGetsTheOrderTabAndAButtonThatOpensAnOrder)
{
    open({"purchase_order_quote"});
    // The order role alone causes no overview request, so there is nothing to answer here and the
    // single tab is in place once open() returns.
    EXPECT_TRUE(requests->types.isEmpty());
    EXPECT_EQ(tabTitles(), QStringList{"PURCHASE ORDER"});
    EXPECT_TRUE(container()->hasFloatingButton());
    EXPECT_TRUE(container()->floatingItems().isEmpty());
    container()->floatingButtonTapped();
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypePurchaseOrder);
}

TEST_F(PurchasesSection, NotificationPicksTheInvoiceOrTheOrderTab)
{
    open();
    requests->answer({});
    advance(1000);
    // Puts the type under kObject, then runs the clock so that the tab change and the reload it
    // causes are done before the checks.
    const auto post = [this](const QVariant& object) {
        platform::NotificationCenter::defaultCenter().post(kNavigateToOtherSalesTab, nullptr,
                                                           {{NotificationKey::kObject, object}});
        advance(1000);
    };
    post(qint64(TransactionTypePurchaseInvoice));
    EXPECT_EQ(container()->currentIndex(), 1);
    EXPECT_EQ(firstPageRequests(TransactionTypePurchaseInvoice), 2);  // its first load, then the reload
    // The object need not be a purchase type: a sales quote moves the section from page 1 to page
    // 2, the orders. The string posted next leaves page 2 current.
    post(qint64(TransactionTypeSalesQuote));
    EXPECT_EQ(container()->currentIndex(), 2);
    post(QStringLiteral("9"));
    EXPECT_EQ(container()->currentIndex(), 2);
}

TEST_F(PurchasesSection, SaveWithSendAsksNoEmailScreen)
{
    open();
    requests->answer({});
    advance(1000);
    container()->selectPage(2, true);
    advance(1000);
    // Pins the count at one after the tab's first load, so the 2 at the end stands for a single
    // reload caused by the save.
    ASSERT_EQ(firstPageRequests(TransactionTypePurchaseOrder), 1);
    container()->onSuccess(testsupport::document(TransactionTypePurchaseOrder, 5), false, true, false);
    advance(1000);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(firstPageRequests(TransactionTypePurchaseOrder), 2);
}

// The sales section alone answers the sales-quote tour's hand-over: a purchases section beneath it
// on the shell's stack would otherwise push a second quote form with a second overlay.
TEST_F(PurchasesSection, TheQuoteTourHandOverOpensNoSecondFormFromThePurchasesSection)
{
    open();
    requests->answer({});
    advance(1000);
    platform::NotificationCenter::defaultCenter().post(kNotificationTourStep3SaleQuote);
    advance(1000);
    EXPECT_EQ(top(), screen);
    EXPECT_FALSE(form());
}

}  // namespace

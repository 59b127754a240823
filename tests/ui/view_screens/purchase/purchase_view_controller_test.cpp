// The view-based purchases section: tabs by role and by the creator's overview switch, the
// creation items (hiding the button for half a second) and the empty button on a list tab, the
// tab bar and the pager kept in step (events only from taps), and what a save, a change or a
// chosen row leads to.
#include "../sections/view_section_test.h"

#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/ui/floating_action_button.h"
#include "platform/user_defaults.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "utils/constants_menu.h"
#include "utils/preference_keys.h"
#include "view_screens/purchase/purchase_view_controller.h"
#include "view_screens/transaction/transaction_overview_vc.h"

using platform::ui::FloatingActionButtonItem;
using platform::ui::ViewController;

namespace {

const QStringList kAllTabs = {"OVERVIEW", "PURCHASE INVOICE", "PURCHASE ORDER"};

class PurchaseViewSection : public sectiontest::ViewSectionTest {
protected:
    PurchaseViewController* open(const QStringList& roles = {"owner"}, bool cannotShowOverview = false)
    {
        testsupport::signInAs(roles, testsupport::companyWith(true, false));
        screen = new PurchaseViewController;
        screen->setCannotShowOverview(cannotShowOverview);
        useFakes(screen);
        show(screen, Container::Navigation);
        advance(1000);
        answerPages();
        return screen;
    }

    ViewController* top() const { return navigationController()->topViewController(); }
    qint64 formType() const
    {
        const auto draft = top()->property("transaction").value<std::shared_ptr<TRXCreateNormal>>();
        return draft ? draft->type : -1;
    }
    void backToSection()
    {
        navigationController()->popToViewController(screen, false);
        advance(1000);
    }
    QStringList items() const
    {
        QStringList titles;
        for (FloatingActionButtonItem* item : screen->btnAction()->items())
            titles << item->title() + " / " + item->iconName();
        return titles;
    }

    PurchaseViewController* screen = nullptr;
};

TEST_F(PurchaseViewSection, TabsAndButtonFollowRolesAndTheOverviewSwitch)
{
    struct Case {
        const char* name;
        QStringList roles;
        bool cannotShowOverview;
        QStringList tabs;
        bool button;
        int items;
    };
    const QList<Case> cases = {
        {"overview", {"owner"}, false, kAllTabs, true, 2},
        {"no_overview", {"owner"}, true, kAllTabs.mid(1), true, 0},
        {"purchasing", {"purchasing"}, false, kAllTabs, true, 1},
        {"order_creator", {"purchase_order_quote"}, false, {"PURCHASE ORDER"}, true, 0},
        {"stockist", {"stockist"}, false, {"PURCHASE ORDER"}, false, 0},
        {"no_rights", {"banker"}, false, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetCalls();
        open(c.roles, c.cannotShowOverview);
        EXPECT_EQ(screen->arrTabTitle(), c.tabs);
        EXPECT_EQ(tabTitles(screen), c.tabs);
        EXPECT_EQ(screen->pagerView()->numberOfItems(), c.tabs.size());
        EXPECT_EQ(screen->btnAction()->isVisible(), c.button);
        EXPECT_EQ(screen->btnAction()->items().size(), c.items);
        // Each page asks for its own contents once: the overview of purchases, the lists by kind.
        EXPECT_EQ(calls->overviews.size(), c.tabs.contains("OVERVIEW") ? 1 : 0);
        if (!calls->overviews.isEmpty())
            EXPECT_EQ(calls->overviews.first().type, 0);
        EXPECT_EQ(firstPageRequests(TransactionTypePurchaseInvoice), c.tabs.contains("PURCHASE INVOICE") ? 1 : 0);
        EXPECT_EQ(firstPageRequests(TransactionTypePurchaseOrder), c.tabs.contains("PURCHASE ORDER") ? 1 : 0);
        if (QStringList{"overview", "no_overview"}.contains(QLatin1String(c.name)))
            screenshot(QStringLiteral("view_screens/purchase_view_controller-%1").arg(c.name));
        close();
    }
    // The screen events of the tabs added, then the section's own, each once per opening.
    EXPECT_EQ(testsupport::analyticsEventsNamed("Purchase Overview"), 2);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Purchase Orders Index"), 5);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Purchase Tab"), 6);
}

TEST_F(PurchaseViewSection, CreationItemHidesTheButtonThenOpensTheFormHalfASecondLater)
{
    open();
    EXPECT_EQ(items(), (QStringList{"Create purchase invoice / icon_purchase_order",
                                    "Create purchase order / icon_purchase_invoice"}));
    screen->btnAction()->toggle();
    advance(1000);
    EXPECT_TRUE(screen->btnAction()->isOpen());
    screenshot("view_screens/purchase_view_controller-floating_menu");

    screen->itemOrder()->tap();
    EXPECT_FALSE(screen->btnAction()->isVisible());
    advance(499);
    EXPECT_EQ(top(), screen);
    advance(1);
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypePurchaseOrder);
    EXPECT_EQ(top()->property("delegate").value<QObject*>(), screen);
    EXPECT_TRUE(screen->btnAction()->isVisibleTo(screen));
}

TEST_F(PurchaseViewSection, TabsAndPagerMoveTogetherAndOnlyTapsLogTheTabEvents)
{
    open();
    tapTab(screen, 1);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 1);
    EXPECT_EQ(screen->tabIndexData(), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("PURCHASE_INVOICE_TAB"), 1);
    // Off the overview the items go; the owner may create invoices, so the empty button stays.
    EXPECT_TRUE(screen->btnAction()->items().isEmpty());
    EXPECT_TRUE(screen->btnAction()->isVisible());

    swipe(screen, -screen->pagerView()->width() / 2);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 2);
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 2);
    EXPECT_EQ(screen->tabIndexData(), 2);
    EXPECT_EQ(testsupport::analyticsEventsNamed("PURCHASE_ORDER_TAB"), 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed("PURCHASE_INVOICE_TAB"), 1);

    // The empty button opens the form of the tab's kind.
    QTest::mouseClick(screen->btnAction(), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypePurchaseOrder);
    backToSection();

    // Back on the overview the items are made anew.
    tapTab(screen, 0);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 0);
    EXPECT_EQ(screen->btnAction()->items().size(), 2);
    EXPECT_TRUE(screen->btnAction()->isVisible());
}

TEST_F(PurchaseViewSection, ListTabHidesTheButtonFromAUserWhoCannotCreateItsKind)
{
    open({"purchasing"});  // creates invoices, reads orders
    tapTab(screen, 2);
    EXPECT_FALSE(screen->btnAction()->isVisible());
    tapTab(screen, 1);
    EXPECT_TRUE(screen->btnAction()->isVisible());
    close();

    // Back on the overview from a tab that hid the button, the button shows with its items again.
    open({"accountant", "purchase_order_quote"});  // reads both kinds, creates orders only
    tapTab(screen, 1);
    EXPECT_FALSE(screen->btnAction()->isVisible());
    tapTab(screen, 0);
    EXPECT_EQ(items(), QStringList{"Create purchase order / icon_purchase_invoice"});
    EXPECT_TRUE(screen->btnAction()->isVisible());
}

TEST_F(PurchaseViewSection, SavesReloadTheirKindsListAndBringItsTabForward)
{
    struct Case {
        const char* name;
        bool cannotShowOverview;
        int startTab;
        qint64 savedType;
        qint64 reloadedType;
        int tabAfter;
    };
    const QList<Case> cases = {
        {"order", false, 0, TransactionTypePurchaseOrder, TransactionTypePurchaseOrder, 2},
        {"invoice_from_order_tab", false, 2, TransactionTypePurchaseInvoice, TransactionTypePurchaseInvoice, 1},
        {"other_kind_goes_to_overview", false, 2, TransactionTypeSalesInvoice, TransactionTypePurchaseInvoice, 0},
        {"other_kind_without_overview_stays", true, 1, TransactionTypeSalesInvoice, TransactionTypePurchaseInvoice, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetCalls();
        open({"owner"}, c.cannotShowOverview);
        if (c.startTab != 0)
            tapTab(screen, c.startTab);
        const int before = firstPageRequests(c.reloadedType);
        screen->onSuccess(testsupport::document(c.savedType, 77), false, true, false);
        EXPECT_EQ(firstPageRequests(c.reloadedType), before + 1);  // at once
        advance(199);
        EXPECT_EQ(screen->tabBar()->selectedIndex(), c.startTab);
        advance(1);
        advance(1000);
        EXPECT_EQ(screen->tabBar()->selectedIndex(), c.tabAfter);
        EXPECT_EQ(screen->pagerView()->currentItemIndex(), c.tabAfter);
        EXPECT_EQ(top(), screen);  // the e-mail choice is not followed
        close();
    }
}

TEST_F(PurchaseViewSection, DetailAnswersReloadAndChosenRowsOpenTheDetail)
{
    open();
    const int before = firstPageRequests(TransactionTypePurchaseOrder);
    screen->shouldReloadPage(testsupport::document(TransactionTypePurchaseOrder, 5), true);
    advance(1000);
    EXPECT_EQ(firstPageRequests(TransactionTypePurchaseOrder), before + 1);
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 2);

    // A document no detail shows opens nothing and logs nothing.
    screen->transactionTableViewDidSelectTransaction(testsupport::document(99, 6));
    advance(1000);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_DETAIL_PURCHASE"), 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Purchase Detail"), 0);

    screen->transactionTableViewDidSelectTransaction(testsupport::document(TransactionTypePurchaseInvoice, 7));
    advance(1000);
    auto* detail = qobject_cast<TransactionDetailController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail()->ID, 7);
    EXPECT_FALSE(detail->property("isReloadPageParent").toBool());
    EXPECT_EQ(detail->property("delegate").value<QObject*>(), screen);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_DETAIL_PURCHASE"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Purchase Detail"), 1);
    backToSection();

    // A save that asks for the detail opens it half a second later and reloads nothing.
    const int invoices = firstPageRequests(TransactionTypePurchaseInvoice);
    screen->onSuccess(testsupport::document(TransactionTypePurchaseInvoice, 8), false, false, true);
    advance(499);
    EXPECT_EQ(top(), screen);
    advance(1);
    advance(1000);
    detail = qobject_cast<TransactionDetailController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->property("isReloadPageParent").toBool());
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_DETAIL_PURCHASE"), 2);
    EXPECT_EQ(firstPageRequests(TransactionTypePurchaseInvoice), invoices);
}

TEST_F(PurchaseViewSection, AppearingAgainBringsBackTheUsersTab)
{
    open();
    // On view, the section is the side menu's remembered entry.
    EXPECT_EQ(platform::UserDefaults::standard().stringForKey(kUserDefaultSelectedMenu), kMenuTitlePurchases);
    tapTab(screen, 2);
    // A save elsewhere moved the strip; the user's tab comes back when the section shows again.
    screen->tabBar()->selectItemAtIndex(0);
    Router::gotoCreateTransaction(screen, false, TransactionTypePurchaseOrder);
    advance(1000);
    const int before = firstPageRequests(TransactionTypePurchaseOrder);
    backToSection();
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 2);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 2);
    EXPECT_EQ(firstPageRequests(TransactionTypePurchaseOrder), before + 1);
}

}  // namespace

// The sales clerk's road: signed on as the demo clerk (role "sales"), he sees the dashboard's sales
// card alone, a side menu of the sections his roles open, and in each of them either his documents
// or a word on why there is nothing for him, never a blank page.
#include "journey.h"

#include "screens/contact/contact_controller.h"
#include "screens/product/product_controller.h"
#include "screens/sales/sales_controller.h"

#include <QLabel>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

// The tests run in the order they stand and share one signed-on app: only the first calls
// startAndSignOn, and each later one goes on from the screen the one before left. Run alone, a
// later test would have no sign-on of its own.
class SalesClerkJourney : public walk::Journey {
protected:
    // Whether the user sees a label whose text starts with `start`.
    static bool seesTextStartingWith(const QString& start)
    {
        // Every visible window is searched, so a label in a separate top-level window counts too.
        // The check looks once and does not wait; callers wrap it in waitFor when the text may
        // come late.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QLabel* label : top->findChildren<QLabel*>()) {
                // A matching text is not enough: the label must also pass walk::reachable.
                if (label->text().startsWith(start) && walk::reachable(label))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(SalesClerkJourney, TheClerkSignsOnAndSeesTheSalesCardAlone)
{
    startAndSignOn(kSalesClerk);
    EXPECT_TRUE(shown<QWidget>(QStringLiteral("vSales"))) << where();
    // The sales card is looked for first; these are then checked at that same moment, without
    // waiting.
    for (const char* card : {"vPurchase", "vExpenses", "vProfitLoss"})
        EXPECT_FALSE(shown<QWidget>(QLatin1String(card))) << card << " shows to the clerk\n" << where();
}

TEST_F(SalesClerkJourney, HisSideMenuHoldsTheSectionsHisRolesOpen)
{
    openMenu();
    QStringList titles;
    for (const auto& [title, path] : menuEntries())
        titles << title;
    picture(QStringLiteral("side-menu"));
    // QStringList::contains compares whole titles, so an entry "Sales Invoice" would not pass for
    // "Sales".
    for (const char* open : {"Dashboard", "Sales", "Products", "Contacts"})
        EXPECT_TRUE(titles.contains(QLatin1String(open))) << open << " missing from " << titles.join(", ").toStdString();
    for (const char* closed : {"Purchases", "Expenses", "Cash & Bank", "Reports"})
        EXPECT_FALSE(titles.contains(QLatin1String(closed))) << closed << " offered to the clerk";
    // Leaves the menu by its own Dashboard entry, so the next test starts from the dashboard. The
    // loop ends at the tap, as the entries belong to the menu just used.
    for (const auto& [title, path] : menuEntries()) {
        if (title == QLatin1String("Dashboard")) {
            tapMenuEntry(path);
            break;
        }
    }
    ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
}

TEST_F(SalesClerkJourney, SalesShowsHisInvoices)
{
    openSection(QStringLiteral("Sales"));
    ASSERT_TRUE(waitForScreen<SalesController>()) << where();
    auto* section = waitForScreen<SectionContainerController>();
    ASSERT_TRUE(section) << where();
    tapTab(section, QStringLiteral("Sales Invoice"));
    // The "#" matters: the tab's own title, "Sales Invoice", lacks it and so cannot satisfy the
    // wait.
    EXPECT_TRUE(waitFor([] { return seesTextStartingWith(QStringLiteral("Sales Invoice #")); })) << where();
    picture(QStringLiteral("sales-invoices"));
}

TEST_F(SalesClerkJourney, ContactsShowHisCustomersAndSayWhyTheVendorsAreNotHis)
{
    openSection(QStringLiteral("Contacts"));
    auto* contacts = waitForScreen<ContactController>();
    ASSERT_TRUE(contacts) << where();
    // Either label will do: this one customer by name, or one starting with "PT " and its space.
    EXPECT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Budi Santoso")) || seesTextStartingWith(QStringLiteral("PT ")); }))
        << where();
    picture(QStringLiteral("contacts-customers"));
    click(contacts->vendorButton());
    EXPECT_TRUE(waitFor([] { return seesTextStartingWith(QStringLiteral("You have no access to this data")); })) << where();
    picture(QStringLiteral("contacts-vendors-refused"));
}

TEST_F(SalesClerkJourney, ProductsShowTheCatalogue)
{
    openSection(QStringLiteral("Products"));
    ASSERT_TRUE(waitForScreen<ProductController>()) << where();
    picture(QStringLiteral("products"));
}

}  // namespace

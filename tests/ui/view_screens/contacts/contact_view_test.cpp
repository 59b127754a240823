// The two-list contact tab view and the contact row: lists taken out and put back (a tab is named
// after its list, wherever it stands), the pager and the tabs following each other, and a row's
// texts and hidden balance.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "view_screens/contacts/cells/contact_cell.h"
#include "view_screens/contacts/contact_table_view.h"
#include "view_screens/contacts/contact_view.h"

namespace {

// The pointer is a QPointer, so it reads null once the view is destroyed. It starts null too, and
// tabs() dereferences it unchecked: a test has to assign the shown view first.
class ContactViewTest : public testsupport::ScreenTest {
protected:
    // Titles come in the order of the strip's buttons, so comparing the whole list checks order
    // and count as well as names.
    QStringList tabs() const
    {
        QStringList titles;
        for (const LKButton* button : view->tabBar()->buttons())
            titles << button->text();
        return titles;
    }
    QPointer<ContactView> view;
};

TEST_F(ContactViewTest, ListsLeaveAndComeBackAtTheEnd)
{
    view = show(BaseView::create<ContactView>());
    processEvents();
    EXPECT_EQ(tabs(), QStringList({"CUSTOMER", "VENDOR"}));
    EXPECT_EQ(view->swipeView()->numberOfItems(), 2);
    EXPECT_EQ(view->swipeView()->itemViewAtIndex(0), view->customerView());

    // Each step starts from the state the one before left, so their order matters. Customer leaves
    // and returns behind Vendor; showing Vendor, which is already there, must neither add a second
    // tab nor move it; the last two steps empty the strip.
    const struct {
        void (ContactView::*set)(bool);
        bool visible;
        QStringList tabs;
    } steps[] = {
        {&ContactView::setCustomerVisible, false, {"VENDOR"}},
        {&ContactView::setCustomerVisible, true, {"VENDOR", "CUSTOMER"}},
        {&ContactView::setVendorVisible, true, {"VENDOR", "CUSTOMER"}},
        {&ContactView::setVendorVisible, false, {"CUSTOMER"}},
        {&ContactView::setCustomerVisible, false, {}},
    };
    for (const auto& step : steps) {
        (view.data()->*step.set)(step.visible);
        processEvents();
        EXPECT_EQ(tabs(), step.tabs);
        EXPECT_EQ(view->swipeView()->numberOfItems(), step.tabs.size());
    }
    // No list is left at this point, and the strip still has to stay visible when told to hide.
    view->setTabBarVisible(false);
    EXPECT_TRUE(view->tabBar()->isVisible());

    // Both back: a tab turns the pager, the pager turns the tab.
    view->setVendorVisible(true);
    // Vendor came back first and holds index 0, so the click on button 1 below picks Customer.
    view->setCustomerVisible(true);
    view->tabBar()->buttons().at(1)->click();
    advance(ContactView::kPagerScrollMs);
    EXPECT_EQ(view->swipeView()->currentItemIndex(), 1);
    view->swipeView()->scrollToItemAtIndex(0, 0);
    processEvents();
    EXPECT_EQ(view->tabBar()->selectedIndex(), 0);
}

TEST_F(ContactViewTest, ARowShowsItsTextsAsGivenAndHidesItsBalanceWithItsCaption)
{
    // isVisible() is true only for a widget whose ancestors are shown too, so the row must be on
    // screen before its labels are checked.
    auto* cell = show(new ContactCell);
    cell->configure({"Agus Prasetyo", "", "Rp. 1.000,00"});
    processEvents();
    EXPECT_EQ(cell->lblName()->text(), "Agus Prasetyo");
    EXPECT_EQ(cell->lblCompany()->text(), "");
    EXPECT_EQ(cell->lblBalanceTitle()->text(), platform::localized("Common-Balance"));
    EXPECT_EQ(cell->lblBalance()->text(), "Rp. 1.000,00");
    cell->setBalanceHidden(true);
    EXPECT_FALSE(cell->lblBalance()->isVisible());
    EXPECT_FALSE(cell->lblBalanceTitle()->isVisible());
    cell->configure({"Budi", "Toko", "Rp. 2,00"});
    EXPECT_FALSE(cell->lblBalance()->isVisible()) << "only setBalanceHidden changes the hidden state";
    cell->setBalanceHidden(false);
    EXPECT_TRUE(cell->lblBalance()->isVisible());
    EXPECT_TRUE(cell->lblBalanceTitle()->isVisible());
}

}  // namespace

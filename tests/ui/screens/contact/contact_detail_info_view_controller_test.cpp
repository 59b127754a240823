// The details page of a contact: placeholders for every empty value, the mobile and e-mail boxes
// that reach the owner only when they hold something, the shipping block hidden for vendors, and
// the pull that asks the owner to reload.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "platform/main_queue.h"
#include "platform/ui/scroll_view.h"
#include "screens/contact/contact_detail_info_view_controller.h"
#include "utils/uicolor_ext.h"

#include <QImage>
#include <QTest>

namespace {

class Owner : public QObject, public ContactDetailInfoViewControllerDelegate {
public:
    void clickOnPhone() override { calls << "phone"; }
    void clickOnEmailAddress() override { calls << "email"; }
    void refreshDetailsData() override { calls << "refresh"; }
    QStringList calls;
};

class ContactDetailInfoTest : public testsupport::ScreenTest {
protected:
    ContactDetailInfoViewController* open()
    {
        platform::MainQueue::setManual(true);
        page = new ContactDetailInfoViewController;
        page->setDelegate(&owner);
        show(page.data());
        processEvents();
        return page;
    }
    QString text(const char* name) { return find<LKLabel>(name)->text(); }
    void tap(QWidget* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        processEvents();
    }

    Owner owner;
    QPointer<ContactDetailInfoViewController> page;
};

TEST_F(ContactDetailInfoTest, EmptyValuesShowPlaceholdersAndEmptyBoxesTakeNoTaps)
{
    open();
    // Loaded and not yet filled: both boxes show "not available" and still reach the owner.
    EXPECT_EQ(text("lblDodiveNumber"), "Not available");
    EXPECT_TRUE(page->isDodiveNumberTappable());
    EXPECT_TRUE(page->isEmailTappable());
    tap(page->containerDodiveNumber());
    tap(page->containerEmail());
    EXPECT_EQ(owner.calls, (QStringList{"phone", "email"}));
    owner.calls.clear();

    page->setupDetailWithDisplayName("Andi Wijaya", "", "", "", "", "", "", "", "", "", "", "");
    page->setCompanyAddressVisible(true);
    processEvents();
    screenshot("contact/contact_detail_info-empty");

    EXPECT_EQ(text("lblContactName"), "Andi Wijaya");
    EXPECT_TRUE(text("lblCompanyName").isEmpty());
    EXPECT_TRUE(find<LKLabel>("lblCompanyName")->isVisible()) << "an empty company keeps its line";
    EXPECT_EQ(text("lblDodiveNumber"), "Not available");
    EXPECT_EQ(text("lblEmail"), "Not available");
    for (const char* name : {"lblTaxNumber", "lblPhoneNumber", "lblFaxNumber", "lblCompanyAddress", "lblBillingAddress",
                             "lblAccountReceivable", "lblAccountPayable", "lblDefaultTerm"})
        EXPECT_EQ(text(name), "-") << name;
    EXPECT_FALSE(page->isDodiveNumberTappable());
    EXPECT_FALSE(page->isEmailTappable());
    tap(page->containerDodiveNumber());
    tap(page->containerEmail());
    EXPECT_TRUE(owner.calls.isEmpty());
}

TEST_F(ContactDetailInfoTest, FilledBoxesReachTheOwnerOncePerTapAndVendorsHideShipping)
{
    open();
    page->setupDetailWithDisplayName("CV Sumber Kopi", "CV Sumber Kopi", "081211112222", "order@sumberkopi.test",
                                     "01.234.567.8-901.000", "022-555-0404", "  ", "Jl. Contoh 205", "Jl. Tagihan 205",
                                     "(1-10100) Piutang Usaha", "(2-20100) Hutang Usaha", "Net 30");
    page->setCompanyAddressVisible(false);
    processEvents();
    screenshot("contact/contact_detail_info-vendor");

    EXPECT_EQ(text("lblDodiveNumber"), "081211112222");
    // The boxes are framed and their texts drawn in the toolkit's light grey, filled or not.
    for (QWidget* box : {page->containerDodiveNumber(), page->containerEmail()}) {
        const QImage drawn = box->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 0), UIColorExt::separatorGreyColor()) << box->objectName().toStdString();
    }
    for (const char* name : {"lblDodiveNumber", "lblEmail"})
        EXPECT_EQ(find<LKLabel>(name)->palette().color(QPalette::WindowText), UIColorExt::separatorGreyColor()) << name;
    EXPECT_EQ(text("lblFaxNumber"), "  ");  // blanks are a value
    EXPECT_EQ(text("lblAccountReceivable"), "(1-10100) Piutang Usaha");
    EXPECT_EQ(text("lblDefaultTerm"), "Net 30");
    EXPECT_FALSE(page->containerShippingAddress()->isVisible());
    // The page scrolls to 100 points under the default-term block.
    EXPECT_EQ(page->scrollView()->contentSize().height(), page->defaultTermView()->geometry().bottom() + 1 + 100);
    tap(page->containerDodiveNumber());
    tap(page->containerEmail());
    EXPECT_EQ(owner.calls, (QStringList{"phone", "email"}));

    // A later load of a contact without a mobile number turns that box off again.
    page->setupDetailWithDisplayName("CV Sumber Kopi", "", "", "order@sumberkopi.test", "", "", "", "", "", "", "", "");
    page->setCompanyAddressVisible(true);
    processEvents();
    EXPECT_FALSE(page->isDodiveNumberTappable());
    EXPECT_TRUE(page->isEmailTappable());
    EXPECT_TRUE(page->containerShippingAddress()->isVisible());
}

TEST_F(ContactDetailInfoTest, APullAsksTheOwnerToReloadAndSpinsUntilStopped)
{
    open();
    page->scrollView()->triggerPullToRefresh();
    processEvents();
    EXPECT_EQ(owner.calls, QStringList{"refresh"});
    EXPECT_TRUE(page->scrollView()->pullToRefreshControl()->isLoading());
}

}  // namespace

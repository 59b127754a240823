/*
 * Builds a contacts section from the user's roles and answers the tab bar, pager, create button
 * and contact screens that call back into it. viewDidLoad fills two parallel lists, pages and tab
 * titles, before the tabs and pager that read them are set up; one index means the same page in
 * both. Picking a contact loads its detail and pushes a detail screen, and a newly created contact
 * takes the same path. News of a created, changed or deleted contact is routed by its type to the
 * matching page, if there is one.
 */
#include "view_screens/contacts/contact_view_controller.h"

#include "models/contact.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::SwipePager;

namespace {

constexpr qint64 kCustomerType = 1;
constexpr qint64 kVendorType = 2;
constexpr double kOverlayAlpha = 0.7;

}  // namespace

// The default maker builds a real ContactViewModel. viewDidLoad already calls the maker, so a
// replacement has to be set before the section loads.
ContactViewController::ContactViewController(QWidget* parent)
    : ViewSectionController(parent), viewModelMaker_([] { return std::make_unique<ContactViewModel>(); })
{
}

// Pages the pager never took are not owned by anything else.
ContactViewController::~ContactViewController()
{
    // A page with a parent widget is left to that parent, which deletes its children under Qt's
    // ownership rules. as_const keeps the loop from detaching the list.
    for (ContactTableViewController* page : std::as_const(arrVC_))
        if (page && !page->parentWidget())
            delete page;
}

std::unique_ptr<ContactViewModel> ContactViewController::makeViewModel() const
{
    return viewModelMaker_();
}

// The whole section, once: the pages the user may read, the tabs, the pager and the button.
void ContactViewController::viewDidLoad()
{
    ViewSectionController::viewDidLoad();
    viewModel_ = makeViewModel();
    // Customers are added before vendors, so with both pages made customers are index 0 and
    // vendors index 1; with the vendor right alone, vendors are index 0.
    if (RoleUtil::isEligibleCustomerRead())
        customer_ = makePage(kCustomerType, QStringLiteral("Contact-Customers"), QStringLiteral("Customer list"));
    if (RoleUtil::isEligibleVendorRead())
        vendor_ = makePage(kVendorType, QStringLiteral("Contact-Vendors"), QStringLiteral("Vendor List"));
    // Has to follow makePage, because the tab and pager callbacks answer from the lists it fills.
    setupTabsAndPager();
    // Comes after the pager so that the button's raise() puts it above the widgets already there.
    setupActionButton();
    setContentView(QStringLiteral("Contact Tab"));
}

ContactTableViewController* ContactViewController::makePage(qint64 type, const QString& titleKey,
                                                            const QString& screenName)
{
    ContactTableViewController* page = ContactRoutes::makeViewListPage(type, this);
    // Without a page neither list grows, so titles and pages stay aligned and the caller's pointer
    // stays null.
    if (!page)
        return nullptr;
    page->setObjectName(type == kCustomerType ? QStringLiteral("customer") : QStringLiteral("vendor"));
    page->setViewModel(makeViewModel());
    arrVC_.append(page);
    arrTabTitle_.append(platform::localized(titleKey));
    setContentView(screenName);
    return page;
}

// Type 1 gives customer_ and type 2 gives vendor_; another value, such as 3, gives null. The
// result is also null when the user lacks the read right for that type, because the page was never
// made, so callers test it.
ContactTableViewController* ContactViewController::pageOfType(qint64 type) const
{
    if (type == kCustomerType)
        return customer_;
    if (type == kVendorType)
        return vendor_;
    return nullptr;
}

// --- The create button -----------------------------------------------------------------------

void ContactViewController::setupActionButton()
{
    actionButton_ = new FloatingActionButton(this);
    actionButton_->setObjectName(QStringLiteral("btnAction"));
    actionButton_->setSize(kActionButtonSize);
    actionButton_->setButtonColor(UIColorExt::blueColor());
    actionButton_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(kOverlayAlpha);
    actionButton_->setOverlayColor(overlay);
    actionButton_->setSticky(true);
    actionButton_->setRotationDegrees(0);
    actionButton_->setDelegate(this);
    // Create rights are checked apart from read rights, so a user can have an item here without
    // the matching tab.
    if (RoleUtil::isEligibleVendorCreate()) {
        itemVendor_ = makeItem(QStringLiteral("ContactCreate-Vendor"), QStringLiteral("Vendor"),
                               &ContactViewController::shouldOpenVendorCreate);
        itemVendor_->setObjectName(QStringLiteral("itemVendor"));
    }
    if (RoleUtil::isEligibleCustomerCreate()) {
        itemCustomer_ = makeItem(QStringLiteral("ContactCreate-Customer"), QStringLiteral("Customer"),
                                 &ContactViewController::shouldOpenCustomerCreate);
        itemCustomer_->setObjectName(QStringLiteral("itemCustomer"));
    }
    actionButton_->setVisible(!actionButton_->items().isEmpty());
    actionButton_->raise();
}

// The item hides the button, and half a second later opens the form and shows the button again.
FloatingActionButtonItem* ContactViewController::makeItem(const QString& titleKey, const QString& image,
                                                          void (ContactViewController::*open)())
{
    FloatingActionButtonItem* item = new FloatingActionButtonItem;
    item->setTitle(platform::localized(titleKey));
    item->setTitleFont(UIFontExt::customRegularFont(kItemFontSize));
    item->setTitleColor(UIColorExt::lightWhiteColor());
    item->setTitleShadowColor(Qt::transparent);
    item->setIcon(UIImageExt::imageNamed(image));
    item->setIconName(image);
    item->setIconSize(QSize(kItemIconSize, kItemIconSize));
    // The handler and the delayed call hold a QPointer, which turns null if the section is
    // destroyed first, where a bare this would dangle.
    QPointer<ContactViewController> weakSelf(this);
    item->handler = [weakSelf, open](FloatingActionButtonItem*) {
        if (!weakSelf || !weakSelf->actionButton_)
            return;
        weakSelf->actionButton_->hide();
        // The form opens 500 ms after the tap. The section can be destroyed in that time, so the
        // pointer is tested again inside.
        platform::MainQueue::after(kCreateDelayMs, [weakSelf, open] {
            if (!weakSelf)
                return;
            (weakSelf.data()->*open)();
            // The button comes back once the open method returns, and is tested again because it
            // may be gone by then.
            if (weakSelf->actionButton_)
                weakSelf->actionButton_->show();
        });
    };
    actionButton_->addItem(item);
    return item;
}

void ContactViewController::floatingButtonOpened(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Close")));
}

void ContactViewController::floatingButtonClosed(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
}

void ContactViewController::shouldOpenCustomerCreate()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateCustomerContact);
    ContactRoutes::push(this, ContactRoutes::makeContactCreateForm(kCustomerType, false, this));
}

void ContactViewController::shouldOpenVendorCreate()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateVendorContact);
    ContactRoutes::push(this, ContactRoutes::makeContactCreateForm(kVendorType, false, this));
}

// --- Tabs and pager --------------------------------------------------------------------------

qint64 ContactViewController::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return arrTabTitle_.size();
}

QString ContactViewController::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    // QStringList::value returns an empty string for an index outside the list, so a stale index
    // yields a blank title and no assertion.
    return arrTabTitle_.value(index).toUpper();
}

void ContactViewController::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsVendorsTabContact);
    scrollPagerTo(index);
}

int ContactViewController::numberOfItemsInSwipePager(SwipePager*)
{
    return int(arrVC_.size());
}

QWidget* ContactViewController::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    return pageView(arrVC_.value(index));
}

// Only the highlight moves: a swipe logs nothing.
void ContactViewController::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    if (tabBar())
        tabBar()->selectItemAtIndex(pager->currentItemIndex());
}

// --- Contacts --------------------------------------------------------------------------------

void ContactViewController::contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact)
{
    // viewModel_ is null until viewDidLoad has run, so a selection before that is ignored, as is a
    // null contact.
    if (!contact || !viewModel_)
        return;
    setLoadingVisible(true);
    viewModel_->getContactDetailWithCustomer(
        contact, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& detail, bool showTransactions,
                                                    const ContactViewModel::Error& error) {
            // Cleared before the error and empty checks, so no early return leaves the loading
            // state on.
            setLoadingVisible(false);
            if (error) {
                showErrorMessage(*error, {});
                return;
            }
            if (!detail)
                return;
            // The flag is inverted on the way: showTransactions true arrives as false.
            ContactDetailViewController* screen = ContactRoutes::makeViewContactDetail(detail, !showTransactions, this);
            if (screen)
                screen->setViewModel(makeViewModel());
            ContactRoutes::push(this, screen);
        }));
}

void ContactViewController::contactDidDelete(const std::shared_ptr<Contact>& contact)
{
    if (ContactTableViewController* page = contact ? pageOfType(contact->type) : nullptr)
        page->removeContactFromListWithContact(contact);
}

void ContactViewController::contactDetailDidChange(const std::shared_ptr<Contact>& contact)
{
    if (ContactTableViewController* page = contact ? pageOfType(contact->type) : nullptr)
        page->clearAllFilter();
}

void ContactViewController::onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact)
{
    showSuccessNotificationWithMessage(platform::localized("Contact-Created"));
    if (!contact)
        return;
    // A user who may create but not read this type has no page here, and the detail is still
    // requested below.
    if (ContactTableViewController* page = pageOfType(contact->type))
        page->clearAllFilter();
    // Goes through the selection path, so the detail is requested afresh instead of showing the
    // object that was handed in.
    contactTableViewDidSelectContact(contact);
}

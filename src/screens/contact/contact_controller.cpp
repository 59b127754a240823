/*
 * Joins the customer and vendor lists into one section with a shared floating add button. The base
 * class builds its pages through createPage(); viewDidLoad() then sets the texts, builds the
 * button and connects the lists, so a contact created on one page reloads the page that shows its
 * type. A tapped menu item acts on the page showing at that moment, found through currentPage().
 * Walks over pages() cast each page and skip one that isn't a contact list.
 */
#include "screens/contact/contact_controller.h"

#include "platform/localization.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/sales/section_pages.h"
#include "session/role_user_util.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QPushButton>

using platform::ui::FloatingActionButton;
using platform::ui::ViewController;

namespace {
constexpr int kItemFontSize = 14;
}

ContactController::ContactController(QWidget* parent)
    : TwoPageSectionController({QStringLiteral("headerView"), QStringLiteral("customerButton"),
                                QStringLiteral("vendorButton")},
                               UIColorExt::solitudeBlueColor(), parent)
{
}

// Runs while the base part and the pages still exist, so the lists can let go of their observers
// before they are torn down.
ContactController::~ContactController()
{
    for (ViewController* page : pages())
        if (auto* list = qobject_cast<ContactListController*>(page))
            list->releaseObservers();
}

void ContactController::viewDidLoad()
{
    TwoPageSectionController::viewDidLoad();
    localization();
    setupFloatingButton();
    // Either page may create a contact of the other kind; the page that lists it reloads.
    for (ViewController* page : pages()) {
        if (auto* list = qobject_cast<ContactListController*>(page))
            connect(list, &ContactListController::createdContactOfOtherType, this, &ContactController::reloadPageOfType);
    }
}

void ContactController::reloadPageOfType(qint64 type)
{
    for (ViewController* page : pages()) {
        // The page is matched by its own type(), not by its index, so the order of the pages
        // doesn't matter here.
        auto* list = qobject_cast<ContactListController*>(page);
        // A page not loaded yet loads the whole list when it first shows.
        if (list && list->type() == type && list->isViewLoaded())
            list->clearAllFilter();
    }
}

// Index 0 gets list type 1 and index 1 gets type 2, in step with the left customer button and the
// right vendor button, which choose tabs 0 and 1.
ViewController* ContactController::createPage(int index) const
{
    return ContactRoutes::makeListPage(index == 0 ? 1 : 2);
}

void ContactController::localization()
{
    customerButton()->setText(platform::localized("Customers", "Contact").toUpper());
    vendorButton()->setText(platform::localized("Vendors", "Contact").toUpper());
}

// The add button, and an item for each kind the user's roles may create (read once, here).
void ContactController::setupFloatingButton()
{
    floatingButton_ = new FloatingActionButton(this);
    floatingButton_->setObjectName(QStringLiteral("floatingButton"));
    floatingButton_->setSize(kAddButtonSize);
    floatingButton_->setButtonColor(UIColorExt::blueColor());
    floatingButton_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
    // A local copy, so the alpha leaves the palette's colour as it is; at 0.7 about 30% of the
    // page shows through.
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(0.7f);
    floatingButton_->setOverlayColor(overlay);
    floatingButton_->setSticky(true);
    floatingButton_->setRotationDegrees(0);
    floatingButton_->setDelegate(this);
    const auto addItem = [this](const char* name, const char* titleKey, const char* image,
                                void (ContactListController::*action)()) {
        platform::ui::FloatingActionButtonItem* item = SectionPages::makeCreationItem(
            platform::localized(titleKey, "Contact"), QLatin1String(image),
            UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kItemFontSize), UIColorExt::lightWhiteColor());
        item->setObjectName(QLatin1String(name));
        item->setButtonColor(Qt::transparent);
        // The item keeps its handler, so the handler holds a QPointer, which turns null once the
        // controller is destroyed.
        QPointer<ContactController> self(this);
        item->handler = [self, action](platform::ui::FloatingActionButtonItem*) {
            if (!self)
                return;
            // Looked up at the tap, not when the item is built, so a change of page moves the
            // target too.
            if (ContactListController* page = self->currentPage())
                (page->*action)();
        };
        floatingButton_->addItem(item);
    };
    if (RoleUserUtil::isEligibleVendorCreate())
        addItem("vendorItem", "Create Vendor", "Vendor", &ContactListController::shouldOpenVendorCreate);
    if (RoleUserUtil::isEligibleCustomerCreate())
        addItem("customerItem", "Create Customer", "Customer", &ContactListController::shouldOpenCustomerCreate);
    // Puts the button at the top of its siblings' stacking order, so they don't cover it.
    floatingButton_->raise();
}

// Null when the index has no page or the page isn't a contact list; the item handler checks for
// it.
ContactListController* ContactController::currentPage() const
{
    return qobject_cast<ContactListController*>(pages().value(currentIndex()));
}

void ContactController::floatingButtonOpened(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Close")));
}

void ContactController::floatingButtonClosed(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
}

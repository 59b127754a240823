#include "screens/contact/contact_controller.h"

#include "components/tab_header.h"
#include "components/kit_styles.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/sales/section_pages.h"
#include "session/role_user_util.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::FloatingActionButton;
using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {
constexpr int kItemFontSize = 14;
}

ContactController::ContactController(QWidget* parent) : BaseCenterViewController(parent) {}

ContactController::~ContactController()
{
    for (ViewController* page : std::as_const(pages_))
        if (auto* list = qobject_cast<ContactListController*>(page))
            list->releaseObservers();
    // A page the pager never showed has no parent.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

void ContactController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    build();
    setupView();
    localization();
    setupFloatingButton();
}

void ContactController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const TabHeader header = TabHeader::make(
        this, kHeaderHeight, QStringLiteral("headerView"), QStringLiteral("customerButton"),
        [this] { customerButtonTouchUpInside(); }, QStringLiteral("vendorButton"), [this] { vendorButtonTouchUpInside(); },
        QStringLiteral("selectView"));
    headerView_ = header.view;
    customerButton_ = header.leftButton;
    vendorButton_ = header.rightButton;
    selectView_ = header.indicator;
    column->addWidget(headerView_);

    containerView_ = new QWidget(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    platform::ui::setBackgroundColor(containerView_, UIColorExt::solitudeBlueColor());
    auto* container = new QVBoxLayout(containerView_);
    container->setContentsMargins(0, 0, 0, 0);
    column->addWidget(containerView_, 1);
}

// One pager with both lists for the section's life.
void ContactController::setupView()
{
    pageViewController_ = new PageViewController(containerView_);
    pageViewController_->setObjectName(QStringLiteral("pageViewController"));
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    containerView_->layout()->addWidget(pageViewController_);
    for (ViewController* page : {createView(true), createView(false)})
        if (page)
            pages_.append(page);
    setPageIndex(currentIndex_);
}

ViewController* ContactController::createView(bool isCustomer) const
{
    return ContactRoutes::makeListPage(isCustomer ? 1 : 2);
}

void ContactController::localization()
{
    customerButton_->setText(platform::localized("Customers", "Contact").toUpper());
    vendorButton_->setText(platform::localized("Vendors", "Contact").toUpper());
}

// The add button, and an item for each kind the user's roles may create (read once, here).
void ContactController::setupFloatingButton()
{
    floatingButton_ = new FloatingActionButton(this);
    floatingButton_->setObjectName(QStringLiteral("floatingButton"));
    floatingButton_->setSize(kAddButtonSize);
    floatingButton_->setButtonColor(UIColorExt::blueColor());
    floatingButton_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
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
        QPointer<ContactController> self(this);
        item->handler = [self, action](platform::ui::FloatingActionButtonItem*) {
            if (!self)
                return;
            if (ContactListController* page = self->currentPage())
                (page->*action)();
        };
        floatingButton_->addItem(item);
    };
    if (RoleUserUtil::isEligibleVendorCreate())
        addItem("vendorItem", "Create Vendor", "Vendor", &ContactListController::shouldOpenVendorCreate);
    if (RoleUserUtil::isEligibleCustomerCreate())
        addItem("customerItem", "Create Customer", "Customer", &ContactListController::shouldOpenCustomerCreate);
    floatingButton_->raise();
}

ContactListController* ContactController::currentPage() const
{
    return currentIndex_ >= 0 && currentIndex_ < pages_.size() ? qobject_cast<ContactListController*>(pages_.at(currentIndex_))
                                                               : nullptr;
}

void ContactController::floatingButtonOpened(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Close")));
}

void ContactController::floatingButtonClosed(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
}

void ContactController::setPageIndex(int index)
{
    if (!pageViewController_ || pages_.isEmpty())
        return;
    setSelectedMenu(index == 0 ? ContactMenu::customer : ContactMenu::vendor);
    pageViewController_->setViewControllers(index == 0 ? pages_.first() : pages_.last(),
                                            PageViewController::NavigationDirection::Forward, false);
}

void ContactController::setSelectedMenu(ContactMenu menu)
{
    selectedMenu_ = menu;
    // Half of the main screen's width, whatever the header's own width.
    selectViewLeadingConstraint_ = menu == ContactMenu::customer ? 0 : platform::Screen::main().width() / 2;
    KitStyles::sectionTab(customerButton_, menu == ContactMenu::customer);
    KitStyles::sectionTab(vendorButton_, menu == ContactMenu::vendor);
    placeSelectView();
}

void ContactController::placeSelectView()
{
    TabHeader::placeIndicator(selectView_, selectViewLeadingConstraint_, platform::Screen::main().width() / 2,
                              kHeaderHeight, kIndicatorHeight);
}

void ContactController::resizeEvent(QResizeEvent* event)
{
    BaseCenterViewController::resizeEvent(event);
    placeSelectView();
}

void ContactController::reloadDataFromLeftMenu()
{
    currentIndex_ = 0;
    setPageIndex(0);
}

void ContactController::customerButtonTouchUpInside()
{
    if (selectedMenu_ == ContactMenu::customer)
        return;
    currentIndex_ = 0;
    setPageIndex(0);
}

void ContactController::vendorButtonTouchUpInside()
{
    if (selectedMenu_ == ContactMenu::vendor)
        return;
    currentIndex_ = 1;
    setPageIndex(1);
}

ViewController* ContactController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* ContactController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

// Runs whether the swipe turned the page or sprang back: the header follows the page shown now;
// the page the add button acts on stays the one the buttons chose.
void ContactController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                             const QList<ViewController*>&, bool)
{
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    if (const std::optional<ContactMenu> menu = fromRawValue<ContactMenu>(pages_.indexOf(shown.last())))
        setSelectedMenu(*menu);
}

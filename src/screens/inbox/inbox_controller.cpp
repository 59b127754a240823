/*
 * Hosts two pages, notifications and approval categories, under a row of two tabs, with a bar menu
 * and an edit mode. Tab taps go through setPageIndex and swipes come back through the pager's
 * delegate; both end in setSelectedMenu, which styles the tabs and moves the indicator. The title,
 * the right bar button and the back arrow all depend on notificationOption_, so it is changed
 * before they are refreshed. Edit mode works through the notification center: the screen posts the
 * edit and select-all states and receives the selected count.
 */
#include "screens/inbox/inbox_controller.h"

#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/push_notifications.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/inbox_routes.h"
#include "screens/inbox/notification_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/shell/router.h"
#include "session/notification_object.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

// The approval tour (type 2) at step 1: the overlay that has been shown once marks it seen.
constexpr qint64 kApprovalTour = 2;

}  // namespace

InboxController::InboxController(QWidget* parent) : BaseViewController(parent) {}

// The observers registered in addObserver capture this object, so they have to be removed before
// it is gone; a later post would otherwise call into a destroyed screen.
InboxController::~InboxController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void InboxController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Read at load and used later by the popover to decide whether it offers the edit entry.
    isHasNoficationData_ = NotificationObject::isHasData();
    // The views come first: localization writes to the tab buttons, and the observers added
    // further down act on the title, the bar and the pager.
    setupView();
    localization();
    createLeftBarUI();
    createRightBarUI();
    addObserver();
    updateTitle();
}

void InboxController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // An explicit request through isOpenTour_ makes the tour due even if it was seen before.
    // Without it, the user must be eligible for the sales approval list and the tour must not be
    // recorded as seen. Either way, checkQAEmail returning true suppresses it.
    const bool tourDue = isOpenTour_ || (RoleUtil::isEligibleApprovalSaleList() && !UserDefaultUtil::getExistTours(kApprovalTour));
    if (tourDue && !UserDefaultUtil::checkQAEmail()) {
        // The approvals page is brought up before the tour opens, because the parts that tourPart
        // hands out are its tab and its first row.
        currentIndex_ = 1;
        setPageIndex(1);
        Router::gotoTourApprovalScreen(this, 1);
    }
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void InboxController::setupView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tabs_ = new QWidget(this);
    tabs_->setObjectName(QStringLiteral("vTabs"));
    tabs_->setFixedHeight(kTabHeight);
    platform::ui::setBackgroundColor(tabs_, UIColorExt::navyBlueColor());
    auto* tabRow = new QHBoxLayout(tabs_);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    btnNotification_ = new QPushButton(tabs_);
    btnNotification_->setObjectName(QStringLiteral("btnNotification"));
    btnRequireApproval_ = new QPushButton(tabs_);
    btnRequireApproval_->setObjectName(QStringLiteral("btnRequireApproval"));
    for (QPushButton* button : {btnNotification_, btnRequireApproval_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Equal stretch gives each tab half of the width, which placeIndicator relies on when it
        // halves the width of the row.
        tabRow->addWidget(button, 1);
    }
    // The indicator floats over the tabs' lower edge and slides between them.
    selectedView_ = new QWidget(tabs_);
    selectedView_->setObjectName(QStringLiteral("selectedView"));
    platform::ui::setBackgroundColor(selectedView_, Qt::white);
    layout->addWidget(tabs_);
    connect(btnNotification_, &QPushButton::clicked, this, [this] { notificationAction(); });
    connect(btnRequireApproval_, &QPushButton::clicked, this, [this] { requireApprovalAction(); });

    containerView_ = new QWidget(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    auto* container = new QVBoxLayout(containerView_);
    container->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(containerView_, 1);

    pageViewController_ = new PageViewController(containerView_);
    pageViewController_->setObjectName(QStringLiteral("pageViewController"));
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    container->addWidget(pageViewController_);
    // The order matters: notifications first, approvals last, as setPageIndex and the menu values
    // assume. A page that could not be made is null and is dropped on the next line, so the pager
    // and the neighbour lookup see real pages only.
    pages_ = {createPackageView(true), createPackageView(false)};
    pages_.removeAll(nullptr);
    // Runs after the tabs, the indicator and the pages exist, since it reaches all of them through
    // setSelectedMenu and placeIndicator.
    setPageIndex(currentIndex_);

    // The popover is a child of the screen but not part of its layout, so it takes no room from
    // the tabs and pages.
    popOver_ = BaseView::create<LKPopoverView>();
    popOver_->setParent(this);
    popOver_->hide();
    popOver_->setObjectName(QStringLiteral("popOver"));
    popOver_->setDelegate(this);
    popOver_->setDataSource(this);
    popOver_->setTableWidth(120);
    popOver_->setIsDynamicContent(true);
}

ViewController* InboxController::createPackageView(bool notificationPage)
{
    if (notificationPage)
        return InboxRoutes::makeNotificationPage();
    // The flag is handed over when the page is made, so isOpenTour_ has to be set before the
    // screen loads to reach the categories page from here.
    return InboxRoutes::makeApprovalCategories(isOpenTour_);
}

void InboxController::addObserver()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    // The posted object carries the number of selected rows; updateTitle checks its type before
    // using it.
    center.addObserver(this, kUpdateTitleSelected, [this](const platform::Notification& notification) {
        updateTitle(notification.userInfo.value(NotificationKey::kObject));
    });
    center.addObserver(this, kResetEditTransaction, [this](const platform::Notification&) { resetEditTransactionAction(); });
    center.addObserver(this, kTourBackStep1Approval, [this](const platform::Notification&) { backToStep1Dashboard(); });
}

// Finds the widget the tour points at. The result can be null, for another part, for a missing
// categories page or while that page has not built its table, so a caller has to check it.
QWidget* InboxController::tourPart(TourPart part) const
{
    if (part == TourPart::RequireApprovalTab)
        return btnRequireApproval_;
    if (part != TourPart::SalesApprovalCategory)
        return nullptr;
    // The page is looked up by its type and not by position, because dropped null pages can shift
    // the positions. Row 0 of its table is the sales category.
    for (platform::ui::ViewController* page : pages_) {
        auto* categories = qobject_cast<DraftTransactionController*>(page);
        if (categories && categories->tableView())
            return categories->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0));
    }
    return nullptr;
}

void InboxController::localization()
{
    btnNotification_->setText(platform::localized("Notification-Plural", "Setting").toUpper());
    btnRequireApproval_->setText(platform::localized("REQUIRE APPROVAL", "Setting").toUpper());
}

// --- Pages and tabs --------------------------------------------------------------------------

void InboxController::setPageIndex(int index)
{
    // Index 0 shows the first page and any other value the last, so no index can run past the
    // list; with a single page both are the same. An empty list or a missing pager leaves the tabs
    // as they are.
    if (pages_.isEmpty() || !pageViewController_)
        return;
    pageViewController_->setViewControllers(index == 0 ? pages_.first() : pages_.last(),
                                            PageViewController::NavigationDirection::Forward, false);
    // The tabs are updated here directly, without waiting for the pager's delegate call that
    // follows a swipe.
    setSelectedMenu(index == 0 ? NotificationMenu::Notification : NotificationMenu::RequireApproval);
}

void InboxController::setSelectedMenu(NotificationMenu menu)
{
    selectedMenu_ = menu;
    const bool approvals = menu == NotificationMenu::RequireApproval;
    // Bold and white for the chosen tab, regular at 70 % for the other; each title shrinks to fit.
    KitStyles::sectionTab(btnNotification_, !approvals);
    KitStyles::sectionTab(btnRequireApproval_, approvals);
    // The indicator slides only while the screen is visible; during loading it is put in place at
    // once.
    placeIndicator(isVisible());
}

// Puts the indicator under the chosen tab. With a row 400 points wide the half is 200, so it is
// 200 wide and starts at x 0 for notifications or 200 for approvals, with its lower edge on the
// lower edge of the tabs.
void InboxController::placeIndicator(bool animated)
{
    const int half = tabs_->width() / 2;
    selectedView_->resize(half, kIndicatorHeight);
    const QPoint to(selectedMenu_ == NotificationMenu::RequireApproval ? half : 0, kTabHeight - kIndicatorHeight);
    selectedView_->raise();
    if (animated)
        platform::ui::Animation::slide(selectedView_, to, kIndicatorSlideMs);
    else
        selectedView_->move(to);
}

void InboxController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    // Resize events can arrive before setupView has made the tabs. The move is not animated, so
    // the indicator keeps to its tab while the width changes.
    if (tabs_)
        placeIndicator(false);
}

void InboxController::notificationAction()
{
    // A tap on the tab already chosen does nothing, so the page is not set again.
    if (selectedMenu_ == NotificationMenu::Notification)
        return;
    currentIndex_ = 0;
    setPageIndex(0);
}

void InboxController::requireApprovalAction()
{
    if (selectedMenu_ == NotificationMenu::RequireApproval)
        return;
    currentIndex_ = 1;
    setPageIndex(1);
}

// Together with the method below this defines the swipe order: the neighbour is taken from pages_,
// one step back here and one step forward there.
ViewController* InboxController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* InboxController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

void InboxController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                           const QList<ViewController*>&, bool)
{
    // After a swipe the tabs follow the page that is really shown, so a swipe that falls back to
    // its start selects the old tab again. The index in pages_ is turned into a menu value, and
    // the tabs stay unchanged when there is none for it.
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    const qsizetype index = pages_.indexOf(shown.last());
    if (const auto menu = fromRawValue<NotificationMenu>(index))
        setSelectedMenu(*menu);
}

// Ties the screen to the current page during edit mode. Without a data source the pager has no
// neighbour to swipe to, and the disabled tabs stop switching by tap; leaving edit mode has to
// call this with true to restore both.
void InboxController::setEnablePageViewController(bool enabled)
{
    pageViewController_->setDataSource(enabled ? this : nullptr);
    pageViewController_->setDelegate(enabled ? this : nullptr);
    btnNotification_->setEnabled(enabled);
    btnRequireApproval_->setEnabled(enabled);
}

// --- Bar, menu and edit mode -----------------------------------------------------------------

LKButton* InboxController::customerRightButton()
{
    // The button is created on first use and then reused, so its text can survive from an earlier
    // edit session.
    if (!customerRightButton_) {
        LKButtonStyle st;
        st.font = UIFontExt::fontWithName(Constants::FontName::sFProTextBold, kLabelSizeSmall);
        st.titleColor = UIColorExt::dodgerBlueColor();
        st.highlightedTitleColor = UIColorExt::dodgerBlueColor();
        st.highlightedTitleColor.setAlphaF(0.5f);
        st.titleAlignment = Qt::AlignRight;
        auto* button = new LKButton(nullptr, st);
        button->setObjectName(QStringLiteral("customerRightButton"));
        button->setMinimumSize(90, 31);
        button->setText(platform::localized("Common-SelectAll", "Common"));
        connect(button, &QPushButton::clicked, this, [this] { selectAllAction(); });
        customerRightButton_ = button;
    }
    return customerRightButton_;
}

QPushButton* InboxController::rightBarButton() const
{
    return qobject_cast<QPushButton*>(rightBarWidget());
}

void InboxController::createRightBarUI()
{
    switch (notificationOption_) {
    case NotificationOption::none: {
        auto* menu = new QPushButton;
        menu->setObjectName(QStringLiteral("btnMenu"));
        menu->setFlat(true);
        menu->setFocusPolicy(Qt::NoFocus);
        menu->setCursor(Qt::PointingHandCursor);
        menu->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-dot-white")));
        menu->setIconSize(QSize(24, 24));
        KitStyles::iconButton(menu);
        connect(menu, &QPushButton::clicked, this, [this] { showMenuOption(); });
        menuButton_ = menu;
        setRightBarWidget(menu);
        break;
    }
    case NotificationOption::edit: {
        LKButton* toggle = customerRightButton();
        // The reused button may still read as the unselect text, and selectAllAction takes that
        // text as its state, so each edit session starts by resetting it.
        toggle->setText(platform::localized("Common-SelectAll", "Common"));
        setRightBarWidget(toggle);
        updateTitle();
        break;
    }
    default:
        break;
    }
}

void InboxController::showMenuOption()
{
    // The anchor lies 10 points in from the right edge and 40 below the top padding: a screen
    // width of 1280 and a padding of 0 give (1270, 40).
    const QPoint anchor(platform::Screen::main().width() - 10, int(Helpers::getTopPadding()) + 40);
    popOver_->showPopoverFromPoint(anchor);
}

qint64 InboxController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    // The condition as a whole picks the count: two entries only when the notifications tab is
    // chosen and there is data, otherwise one. The title and selection methods call this too, so
    // index 0 means editing in a menu of two and settings in a menu of one.
    return selectedMenu_ == NotificationMenu::Notification && isHasNoficationData_ ? 2 : 1;
}

QString InboxController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (numberOfItemsAtPopOverView(view) == 2 && index == 0)
        return platform::localized("Common-Edit", "Common");
    return platform::localized("Options-Settings", "Setting");
}

void InboxController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (numberOfItemsAtPopOverView(view) == 2 && index == 0) {
        // The option is set before createRightBarUI, which switches on it to install the
        // select-all button and to refresh the title.
        notificationOption_ = NotificationOption::edit;
        platform::NotificationCenter::defaultCenter().post(kEditTransaction, nullptr, {{NotificationKey::kObject, true}});
        setEnablePageViewController(false);
        createRightBarUI();
        return;
    }
    navigateToNotificationSettings();
}

void InboxController::selectAllAction()
{
    LKButton* toggle = customerRightButton();
    const QString unselectAll = platform::localized("Common-UnselectAll", "Common");
    // The button's text is the toggle's state. The first tap finds the select text, posts true and
    // switches to the unselect text; the second posts false and switches back. The two localized
    // texts must therefore differ.
    if (toggle->text() == unselectAll) {
        toggle->setText(platform::localized("Common-SelectAll", "Common"));
        platform::NotificationCenter::defaultCenter().post(kSelectedAllTransaction, nullptr,
                                                           {{NotificationKey::kObject, false}});
    } else {
        platform::NotificationCenter::defaultCenter().post(kSelectedAllTransaction, nullptr,
                                                           {{NotificationKey::kObject, true}});
        toggle->setText(unselectAll);
    }
}

void InboxController::updateTitle(const QVariant& selectedCount)
{
    // The count starts at 0 and is taken over only from the four integer types listed below; an
    // invalid variant or a string leaves it at 0. In edit mode a posted 3 replaces "%ld" in the
    // localized title with "3". Outside edit mode the count is ignored and the title is "Inbox".
    numberSelected_ = 0;
    if (notificationOption_ == NotificationOption::none) {
        setTitle(QStringLiteral("Inbox"));
        return;
    }
    const int type = selectedCount.typeId();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong)
        numberSelected_ = selectedCount.toInt();
    QString title = platform::localized("Common-SelectedMultiple", "Common");
    title.replace(QStringLiteral("%ld"), QString::number(numberSelected_));
    setTitle(title);
}

// The inbox's own back arrow, in place of the bar's: it leaves edit mode first.
void InboxController::createLeftBarUI()
{
    FormBarButtons::installBackArrow(this, [this] { backAction(); });
}

void InboxController::backAction()
{
    // Outside edit mode the arrow leaves the screen. In edit mode the same press only ends
    // editing, and a second press is needed to leave.
    if (notificationOption_ == NotificationOption::none) {
        if (platform::ui::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    // Reset first, because updateTitle and createRightBarUI both branch on it. The post comes
    // last, so an observer that answers with a new count finds edit mode already over and the
    // title stays "Inbox".
    notificationOption_ = NotificationOption::none;
    updateTitle();
    createRightBarUI();
    setEnablePageViewController(true);
    platform::NotificationCenter::defaultCenter().post(kEditTransaction, nullptr, {{NotificationKey::kObject, false}});
}

void InboxController::resetEditTransactionAction()
{
    backAction();
}

void InboxController::navigateToNotificationSettings()
{
    // The push settings screen opens only when the app is registered for remote notifications;
    // otherwise the user gets a prompt.
    if (platform::PushNotifications::shared().isRegisteredForRemoteNotifications()) {
        Router::gotoPushNotification(this);
        return;
    }
    // This desktop has no system page of the app's notification settings to open: the
    // positive answer ends the prompt like the negative one.
    Router::showAlert(this, platform::localized("Common-Warning", "Common"),
                      platform::localized("Notification-AllowPushNotificationWarning", "Setting"),
                      platform::localized("Notification-GoToSettings", "Setting"), platform::localized("Common-Cancel", "Common"),
                      [](bool) {});
}

// --- Approval tour ---------------------------------------------------------------------------

void InboxController::backToStep1Dashboard()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // Each screen on the stack that implements the return interface gets the flag, found by
    // dynamic_cast because the list holds plain view controllers. This happens before the pop, so
    // the flag is in place when the screen below comes back.
    for (ViewController* screen : navigation->viewControllers()) {
        if (auto* dashboard = dynamic_cast<ApprovalTourStep1Return*>(screen))
            dashboard->setIsOpenApprovalTourStep1(true);
    }
    navigation->popViewController(false);
}

void InboxController::backStep()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void InboxController::nextStep() {}

void InboxController::okStep()
{
    // Clears the explicit request so that it does not start the tour at the next appearance;
    // viewWillAppear still applies its role and seen checks.
    isOpenTour_ = false;
}

void InboxController::gotoSales()
{
    Router::gotoSalesApproval(this);
}

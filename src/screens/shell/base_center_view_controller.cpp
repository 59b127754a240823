/*
 * Gives its subclasses the bar of a main section: a side menu button on the left and an envelope
 * with an unread badge on the right. viewDidLoad builds the envelope once, while the menu button
 * is made when first placed and lives in the navigation bar. Appearing starts the logout and push
 * observers, stores the section as the last one shown and enables the side menu; disappearing
 * undoes the observers and the menu. A logout notification runs signout, which clears the local
 * session whether the service call succeeds or fails.
 */
#include "screens/shell/base_center_view_controller.h"

#include "components/kit_styles.h"
#include "components/view_controller_util.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/toast.h"
#include "platform/user_defaults.h"
#include "screens/shell/router.h"
#include "screens/shell/shell_hooks.h"
#include "screens/shell/side_menu_container.h"
#include "services/user_web_service.h"
#include "session/app_run_state.h"
#include "session/analytics_helper.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int kBarButtonSize = 44;
constexpr int kEnvelopeSize = 24;
constexpr int kBadgeHeight = 16;
constexpr int kBadgeFadeMs = 200;

// The sections whose screens remember themselves as the last one shown.
const QList<std::pair<const char*, QString>>& rememberedSections()
{
    // The key is the class name as Qt's meta-object reports it, so renaming a screen class means
    // changing its entry here, or the screen is no longer remembered.
    static const QList<std::pair<const char*, QString>> sections = {
        {"DashboardController", kMenuTitleDashboard},   {"ReportsViewController", kMenuTitleReports},
        {"CashBankController", kMenuTitleCashAndBank},  {"SalesController", kMenuTitleSales},
        {"PurchaseViewController", kMenuTitlePurchases}, {"ExpensesController", kMenuTitleExpenses},
        {"ContactController", kMenuTitleContacts},      {"ProductViewController", kMenuTitleProducts},
    };
    return sections;
}

QToolButton* iconButton(QWidget* parent, const QString& name, const QIcon& icon, int iconSize)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFixedSize(kBarButtonSize, kBarButtonSize);
    KitStyles::iconButton(button);
    return button;
}

}  // namespace

BaseCenterViewController::BaseCenterViewController(QWidget* parent) : BaseViewController(parent) {}

// The menu button is a child of the navigation bar, not of this screen, so it has to be deleted by
// hand. If it was never made, the pointer is null and the delete does nothing.
BaseCenterViewController::~BaseCenterViewController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    delete btnSideMenu_.data();
}

void BaseCenterViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();

    auto* right = new QWidget;
    right->setObjectName(QStringLiteral("envelopeItem"));
    right->setFixedSize(kBarButtonSize, kBarButtonSize);
    btnEnvelope_ = iconButton(right, QStringLiteral("btnEnvelope"),
                               UIImageExt::imageNamed(QStringLiteral("ic-envelop-white")), kEnvelopeSize);
    btnEnvelope_->move(0, 0);
    // Reacts to the press itself, without waiting for the release as the menu button does.
    connect(btnEnvelope_, &QToolButton::pressed, this, &BaseCenterViewController::showNotif);

    lblBadge_ = new QLabel(right);
    lblBadge_->setObjectName(QStringLiteral("lblBadge"));
    lblBadge_->setAlignment(Qt::AlignCenter);
    QFont font = lblBadge_->font();
    font.setPixelSize(10);
    lblBadge_->setFont(font);
    KitStyles::badge(lblBadge_, kBadgeHeight);
    // The badge lies over the envelope; without this it would swallow presses meant for the
    // button.
    lblBadge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblBadge_->hide();
    setRightBarWidget(right);
}

void BaseCenterViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Reads the count now, because no push was observed while the screen was hidden.
    didReceivePushNotification();

    auto& center = platform::NotificationCenter::defaultCenter();
    // Removing first keeps one observer per name when the screen appears again without having
    // fully disappeared; two would start the sign-out twice.
    center.removeObserver(this, kNotificationNameLogout);
    center.addObserver(this, kNotificationNameLogout, [this](const auto&) { signout(); });
    center.removeObserver(this, kNotificationReceivedPushNotification);
    center.addObserver(this, kNotificationReceivedPushNotification, [this](const auto&) { didReceivePushNotification(); });

    for (const auto& [screen, title] : rememberedSections()) {
        // An exact match: a DashboardController stores kMenuTitleDashboard, while a class outside
        // the list leaves the stored section as it was.
        if (qstrcmp(metaObject()->className(), screen) == 0) {
            auto& defaults = platform::UserDefaults::standard();
            defaults.setObject(title, kUserDefaultSelectedMenu);
            defaults.synchronize();
            break;
        }
    }
    setupNavigationBarLogo();
    placeMenuButton(true);
}

void BaseCenterViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // A second call is harmless: it reuses the button, puts it in the current bar and hides the
    // back button again.
    placeMenuButton(true);
    if (SideMenuContainer* container = SideMenuContainer::of(this)) {
        // The menu is closed on arrival and can be opened only while a screen of this kind is
        // showing; viewDidDisappear disables it again.
        container->hideLeftViewAnimated();
        container->setLeftViewEnabled(true);
    }
}

void BaseCenterViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    placeMenuButton(false);
}

void BaseCenterViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    if (SideMenuContainer* container = SideMenuContainer::of(this)) {
        container->hideLeftViewAnimated();
        container->setLeftViewEnabled(false);
    }
    // Drops both observers, so that a logout is not handled by a screen that is out of sight. The
    // destructor repeats this for a screen destroyed without disappearing.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// The menu button stands in the bar's left corner, over the back button, while this screen is
// on top of its stack.
void BaseCenterViewController::placeMenuButton(bool visible)
{
    platform::ui::NavigationController* navigation = navigationController();
    platform::ui::NavigationBar* bar = navigation ? navigation->navigationBar() : nullptr;
    // Without a navigation bar there is nowhere to put the button, so this case is treated like
    // hiding.
    if (!visible || !bar) {
        if (btnSideMenu_)
            btnSideMenu_->hide();
        return;
    }
    if (!btnSideMenu_) {
        btnSideMenu_ = iconButton(bar, QStringLiteral("btnSideMenu"),
                                  UIImageExt::imageNamedWithColor(QStringLiteral("BurgerMenu"),
                                                                  bar->barAppearance().resolvedTintColor()),
                                  kEnvelopeSize);
        connect(btnSideMenu_, &QToolButton::clicked, this, &BaseCenterViewController::showSideMenu);
    } else if (btnSideMenu_->parentWidget() != bar) {
        // The screen may have moved to another navigation controller. setParent hides a widget,
        // which is one reason for the show() at the end.
        btnSideMenu_->setParent(bar);
    }
    bar->backButton()->hide();
    // Centred vertically at the left edge: in a bar 56 high the top is (56 - 44) / 2 = 6.
    platform::ui::pin(btnSideMenu_, [](const QWidget* parent) {
        return QRect(0, (parent->height() - kBarButtonSize) / 2, kBarButtonSize, kBarButtonSize);
    });
    btnSideMenu_->show();
}

void BaseCenterViewController::didReceivePushNotification()
{
    // The badge exists only after viewDidLoad.
    if (!lblBadge_)
        return;
    const QString text = QString::number(ShellHooks::shared().unreadNotificationCount());
    const bool changed = lblBadge_->text() != text;
    lblBadge_->setText(text);
    lblBadge_->adjustSize();
    // Never narrower than it is high, so a single digit does not get a squeezed badge. The right
    // edge stays at 42 of the 44 points: a width of 16 starts at 26, a width of 22 at 20.
    const int width = std::max(kBadgeHeight, lblBadge_->sizeHint().width());
    lblBadge_->setGeometry(kBarButtonSize - width - 2, 4, width, kBadgeHeight);
    const bool visible = text != QLatin1String("0");
    lblBadge_->setVisible(visible);
    // Fades in only for a new number, so returning to the screen with the same count does not make
    // the badge blink. The label starts empty, so the first count above zero fades in too.
    if (visible && changed) {
        platform::ui::Animation::setOpacity(lblBadge_, 0.0);
        platform::ui::Animation::fade(lblBadge_, 1.0, kBadgeFadeMs);
    }
}

QWidget* BaseCenterViewController::tourPart(TourPart part) const
{
    // Only the inbox button is offered to the tour here; other parts give null.
    return part == TourPart::InboxButton ? btnEnvelope_ : nullptr;
}

void BaseCenterViewController::showSideMenu()
{
    AnalyticsHelper::logEventWithMessage(QStringLiteral("DASHBOARD_SIDE_MENU"));
    if (SideMenuContainer* container = SideMenuContainer::of(this))
        container->showLeftViewAnimated();
}

void BaseCenterViewController::showNotif()
{
    showNotification(false);
}

void BaseCenterViewController::showNotification(bool isOpenTour)
{
    Router::gotoInbox(this, isOpenTour);
}

// The loading sign goes away in both outcomes, and the user is signed out on this device even when
// the service reports an error.
void BaseCenterViewController::signout()
{
    setLoadingVisible(true);
    UserWebService::sharedInstance().signoutOnSuccess(
        platform::ui::guarded(this,
                              [this] {
                                  setLoadingVisible(false);
                                  dismissModalStack();
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, int) {
            setLoadingVisible(false);
            // Runs before the toast, so that the topmost controller looked up next is the one the
            // user ends on.
            dismissModalStack();
            // This screen has left the window: the failure shows over the screen now on top.
            if (platform::ui::ViewController* top = ViewControllerUtil::getTopmostViewController())
                platform::ui::Toast::show(top, error.localizedDescription(), platform::ui::Toast::Position::Bottom,
                                          platform::ui::Toast::kDefaultDurationMs, KitStyles::toast());
        }));
}

// Ends the local session and opens the walkthrough. The user is needed for the unsubscribing, so
// that comes before clearUser; the walkthrough comes last, when no user or user defaults are left
// for it to pick up.
void BaseCenterViewController::dismissModalStack()
{
    if (const std::shared_ptr<User> user = User::defaultUser())
        user->unsubscribeLekoraPayNotification();
    User::clearUser();
    UserDefaultUtil::removeUserDefault();
    // Starts the next session with a fresh record of closed tours, not the one of the user who has
    // just left.
    AppRunState::closedTours = RoleUtil::ClosedTours();
    ShellHooks::shared().gotoWalkthroughScreen();
}

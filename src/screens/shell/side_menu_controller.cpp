/*
 * Drives one table that shows either the user's menu groups or the user's companies, from lists
 * copied out of the current User. The mode and expansion flags and the shown lists are shared by
 * the table callbacks, so they have to agree before a reload. A tapped entry goes through
 * openLeftMenuItem, which remembers the title, opens the section in the centre's navigation stack
 * and then hides the panel. A tapped company goes through the company view model instead and, on
 * success, ends on the dashboard.
 */
#include "screens/shell/side_menu_controller.h"

#include "components/base_screen_view.h"
#include "components/base_table_view_cell.h"
#include "components/show_more_ui_view.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "platform/user_defaults.h"
#include "screens/company/company_view_model.h"
#include "screens/shell/cells/menu_header_cell.h"
#include "screens/shell/cells/side_menu_company_cell.h"
#include "screens/shell/cells/side_menu_table_cell.h"
#include "screens/shell/route_targets.h"
#include "screens/shell/router.h"
#include "screens/shell/side_menu_container.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/app_run_state.h"
#include "session/company.h"
#include "session/analytics_helper.h"
#include "session/menu.h"
#include "session/role_util.h"
#include "session/user.h"
#include "utils/constants_menu.h"
#include "utils/constants_page_size.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::NavigationController;
using platform::ui::TableView;

namespace {

constexpr int kBottomInset = 32;
constexpr int kThinHeight = 1;  // the table's stand-in for a 0.01-point header or footer
constexpr qint64 kOverviewExpenses = 2;

// A clear 32-point band with a white line across it, between the groups.
class GroupSeparator : public QWidget {
public:
    explicit GroupSeparator(QWidget* parent = nullptr) : QWidget(parent)
    {
        // The same constant answers heightForHeaderInSection, so the band and the space the table
        // keeps for it stay equal.
        setFixedHeight(SideMenuController::kSectionHeaderHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor line(Qt::white);
        line.setAlphaF(0.7);
        // Integer division puts the one-pixel line at y = 16 of the 32; the rest stays unpainted,
        // so the ground behind it shows.
        painter.fillRect(QRect(0, height() / 2, width(), 1), line);
    }
};

// Stores the title where leftViewWillShow reads it back to choose the highlighted row. A title
// that equals no entry's nameEN leaves every menu row plain.
void rememberSection(const QString& title)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(title, kUserDefaultSelectedMenu);
    defaults.synchronize();
}

}  // namespace

// Both view models exist from the start, so the menu works without either setter being called.
SideMenuController::SideMenuController(QWidget* parent)
    : BaseViewController(parent)
    , transactionVM_(std::make_unique<TransactionViewModel>())
    , companyVM_(std::make_unique<CompanyViewModel>())
{
}

// The will-show callback captures a raw `this`, so the observation has to end before the object
// does.
SideMenuController::~SideMenuController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Replaces and destroys the previous view model. The new one must not be null, since openExpenses
// calls it without a check.
void SideMenuController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    transactionVM_ = std::move(viewModel);
}

// The same rule holds here: switchCompany uses the view model unchecked, so it must not be null.
void SideMenuController::setCompanyViewModel(std::unique_ptr<CompanyViewModel> viewModel)
{
    companyVM_ = std::move(viewModel);
}

// A container given through setContainer wins; it is not owned and has to outlive its use here.
// Otherwise the parents are searched on each call, so a menu that is moved under another container
// finds the new one.
SideMenuContainer* SideMenuController::container() const
{
    return container_ ? container_ : SideMenuContainer::of(this);
}

void SideMenuController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Set-up of the panel: its navy ground, the will-show observation, the table, the data.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, UIColorExt::navyBlueColor());
    platform::ui::setBackgroundColor(this, UIColorExt::navyBlueColor());
    layout->addWidget(vMain_);
    auto* inner = new QVBoxLayout(vMain_);
    // Only the top safe area is kept free here; the bottom is dealt with by the table's content
    // inset, so rows can still scroll through it.
    inner->setContentsMargins(0, platform::Screen::main().safeAreaInsets().top(), 0, 0);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, SideMenuContainer::kNotificationLeftViewWillShow, [this](const auto&) { leftViewWillShow(); });

    tbMenu_ = new TableView(vMain_);
    tbMenu_->setObjectName(QStringLiteral("tbMenu"));
    // The viewport is a widget of its own that covers the table's visible area, so it needs the
    // colour as well as the table.
    for (QWidget* ground : {static_cast<QWidget*>(tbMenu_), tbMenu_->viewport()})
        platform::ui::setBackgroundColor(ground, UIColorExt::navyBlueColor());
    // The cell classes that cellForRowAtIndexPath dequeues are registered before the data source
    // is attached. The plain BaseTableViewCell is the blank fallback for an index with no data
    // behind it.
    tbMenu_->registerCell<MenuHeaderCell>();
    tbMenu_->registerCell<SideMenuTableCell>();
    tbMenu_->registerCell<SideMenuCompanyCell>();
    tbMenu_->registerCell<BaseTableViewCell>();
    // The last row scrolls into the 32 points kept below the rows.
    tbMenu_->setBottomContentInset(kBottomInset);
    tbMenu_->setDataSource(this);
    tbMenu_->setDelegate(this);
    inner->addWidget(tbMenu_);
    // This comes last because it reloads the table, which by then needs its cells, data source and
    // delegate.
    setupSideMenu();
}

void SideMenuController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // This is the navigation controller the menu itself belongs to, if there is one; the centre's
    // stack is found by centerNavigation.
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void SideMenuController::leftViewWillShow()
{
    // Both flags are cleared before setupSideMenu runs, because getCompanyToShow reads
    // isShowMoreCompany_ to decide how much of the list to keep.
    isShowingCompanyType_ = false;
    isShowMoreCompany_ = false;
    // The stored title overrides the field, so the highlight follows whatever was last saved. With
    // nothing stored, the dashboard is chosen and saved at once, so the field and the preference
    // agree.
    const QString stored = platform::UserDefaults::standard().stringForKey(kUserDefaultSelectedMenu);
    if (!stored.isEmpty()) {
        selectedMenuTitle_ = stored;
    } else {
        selectedMenuTitle_ = kMenuTitleDashboard;
        rememberSection(selectedMenuTitle_);
    }
    setupSideMenu();
}

// Takes fresh lists from the current user, derives the shown companies from them and reloads, in
// that order. Without a user it returns early and the earlier lists stay as they are.
void SideMenuController::setupSideMenu()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return;
    arrMenu_ = user->arrayOfMenu();
    arrCompany_ = user->arrayOfCompany();
    getCompanyToShow();
    // The table is null until viewDidLoad has built it. A call before then still fills the lists,
    // and viewDidLoad calls this method again.
    if (tbMenu_)
        tbMenu_->reloadData();
}

// Measures the full list and not the shown one, so the footer stays after expanding and can
// collapse the list again. The comparison is strict: with a limit of 5, five companies get no
// footer and six do. The limit has to match the one in getCompanyToShow.
bool SideMenuController::isHasShowMore() const
{
    const int limit = platform::Screen::main().isTablet() ? Constants::PageSize::kItem12 : Constants::PageSize::kItem5;
    return arrCompany_.size() > limit;
}

// Has to run again after arrCompany_ or isShowMoreCompany_ changes, since the table reads only the
// result. A list shorter than the limit comes back whole, because mid stops at its end.
void SideMenuController::getCompanyToShow()
{
    const int limit = platform::Screen::main().isTablet() ? Constants::PageSize::kItem12 : Constants::PageSize::kItem5;
    arrayCompanyShow_ = isShowMoreCompany_ ? arrCompany_ : arrCompany_.mid(0, limit);
}

// Leaves isShowMoreCompany_ alone, so an expanded list is still expanded after flipping to menu
// mode and back; leftViewWillShow is what collapses it. The view must be loaded, as the table is
// used unchecked.
void SideMenuController::toggleCompanyType()
{
    isShowingCompanyType_ = !isShowingCompanyType_;
    tbMenu_->reloadData();
}

// --- Table ---

int SideMenuController::numberOfSections(TableView*)
{
    // Company mode has a fixed layout: the header row, the companies, then options and sign-out.
    // Menu mode has the header row plus one section per group, so four groups give five sections
    // and section 3 is arrMenu_[2].
    return isShowingCompanyType_ ? 3 : 1 + int(arrMenu_.size());
}

int SideMenuController::numberOfRowsInSection(TableView*, int section)
{
    if (section == 0)
        return 1;
    if (isShowingCompanyType_)
        return section == 1 ? int(arrayCompanyShow_.size()) : 2;
    // value() yields a null pointer for an index outside the list, so a section with no group
    // behind it counts as empty.
    const auto& group = arrMenu_.value(section - 1);
    return group ? int(group->menus.size()) : 0;
}

platform::ui::TableViewCell* SideMenuController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        auto* header = tableView->dequeueCell<MenuHeaderCell>(indexPath);
        header->loadData(isShowingCompanyType_);
        header->lblCompany()->setAccessibleName(QStringLiteral("account_company_name"));
        header->lblUser()->setAccessibleName(QStringLiteral("account_full_name"));
        // The cell's callbacks hold a guarded pointer, which turns null when the menu is
        // destroyed, so a late tap does nothing.
        QPointer<SideMenuController> self(this);
        header->changeCompanyType = [self] {
            if (self)
                self->toggleCompanyType();
        };
        // The header's settings action takes the same path as the options row, so the title is
        // remembered and the panel hidden in the same way.
        header->gotoSetting = [self] {
            if (self)
                self->openLeftMenuItem(Constants::Menu::kMenuTitleSettings);
        };
        return header;
    }
    if (isShowingCompanyType_) {
        if (indexPath.section == 1 && indexPath.row < arrayCompanyShow_.size()) {
            const auto& company = arrayCompanyShow_.at(indexPath.row);
            const std::shared_ptr<User> user = User::defaultUser();
            // Companies are compared by ID, so the listed object need not be the same instance as
            // selectedCompany. If the user, the selection or the company is missing, the row is
            // shown unselected.
            const bool selected = company && user && user->selectedCompany && user->selectedCompany->ID == company->ID;
            auto* row = tableView->dequeueCell<SideMenuCompanyCell>(indexPath);
            row->loadTitle(company ? company->name : QString(), selected);
            return row;
        }
        // These two rows pass fixed names where menu rows pass nameEN, and they are never
        // highlighted.
        if (indexPath.section == 2 && indexPath.row < 2) {
            auto* row = tableView->dequeueCell<SideMenuTableCell>(indexPath);
            if (indexPath.row == 0)
                row->loadTitle(platform::localized("SideMenu-Options", "Common"), QStringLiteral("Settings"), false);
            else
                row->loadTitle(platform::localized("SideMenu-Logout", "Common"), QStringLiteral("Logout"), false);
            return row;
        }
        // An index beyond the current lists gets a blank cell instead of an out-of-range read.
        return tableView->dequeueCell<BaseTableViewCell>(indexPath);
    }
    // Both lookups tolerate a bad index by giving null, which ends in the blank cell below.
    const auto group = arrMenu_.value(indexPath.section - 1);
    const auto menu = group ? group->menus.value(indexPath.row) : nullptr;
    if (!menu)
        return tableView->dequeueCell<BaseTableViewCell>(indexPath);
    auto* row = tableView->dequeueCell<SideMenuTableCell>(indexPath);
    // The highlight is matched on nameEN, the same key openLeftMenuItem stores, so the displayed
    // name() can differ without losing it.
    row->loadTitle(menu->name(), menu->nameEN, menu->nameEN == selectedMenuTitle_);
    return row;
}

QWidget* SideMenuController::viewForHeaderInSection(TableView*, int section)
{
    // Section 0 is the header row at the top of the table, so it has no group above it to be
    // separated from.
    return section == 0 ? nullptr : new GroupSeparator;
}

int SideMenuController::heightForHeaderInSection(TableView*, int section)
{
    return section == 0 ? kThinHeight : kSectionHeaderHeight;
}

// Only the companies section gets a footer, and only when the list is longer than the limit.
QWidget* SideMenuController::viewForFooterInSection(TableView*, int section)
{
    if (!isShowingCompanyType_ || section != 1 || !isHasShowMore())
        return nullptr;
    auto* more = new ShowMoreUIView;
    more->setObjectName(QStringLiteral("showMore"));
    more->setFixedHeight(kShowMoreHeight);
    more->loadData(isShowMoreCompany_);
    QPointer<SideMenuController> self(this);
    // The flag is flipped first, the shown list rebuilt from it second and the table reloaded
    // last. Reloading earlier would show the old rows. The reload also asks for this footer again,
    // with the new flag.
    more->setLoadMoreAction([self] {
        if (!self)
            return;
        self->isShowMoreCompany_ = !self->isShowMoreCompany_;
        self->getCompanyToShow();
        self->tbMenu_->reloadData();
    });
    return more;
}

int SideMenuController::heightForFooterInSection(TableView*, int section)
{
    // The condition mirrors viewForFooterInSection. If the two differed, the footer would be
    // squeezed into one pixel, or an empty 44-point gap would appear.
    return isShowingCompanyType_ && section == 1 && isHasShowMore() ? kShowMoreHeight : kThinHeight;
}

void SideMenuController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The tap's own selection is cleared at once; the lasting highlight comes from
    // selectedMenuTitle_ or the selected company.
    tableView->deselectRowAtIndexPath(indexPath);
    // The header row answers taps through the callbacks set on its cell.
    if (indexPath.section == 0)
        return;
    if (!isShowingCompanyType_) {
        const auto group = arrMenu_.value(indexPath.section - 1);
        const auto menu = group ? group->menus.value(indexPath.row) : nullptr;
        if (menu)
            openLeftMenuItem(menu->nameEN);
        return;
    }
    if (indexPath.section == 1) {
        const std::shared_ptr<User> user = User::defaultUser();
        const auto company = arrayCompanyShow_.value(indexPath.row);
        if (!user || !company)
            return;
        // Tapping the company already in use sends no request and leaves the menu open.
        if (!user->selectedCompany || user->selectedCompany->ID != company->ID)
            switchCompany(company);
        return;
    }
    if (indexPath.section == 2) {
        if (indexPath.row == 0)
            openLeftMenuItem(Constants::Menu::kMenuTitleSettings);
        else
            confirmSignOut();
    }
}

// --- Actions ---

NavigationController* SideMenuController::centerNavigation() const
{
    // The result is null both without a container and when its centre is not a
    // NavigationController, so callers check it before use.
    SideMenuContainer* menuContainer = container();
    return menuContainer ? qobject_cast<NavigationController*>(menuContainer->centerViewController()) : nullptr;
}

// Without a container there is nothing to hide, so the completion runs at once; otherwise the work
// it carries would be lost.
void SideMenuController::hideMenu(std::function<void()> completion)
{
    if (SideMenuContainer* menuContainer = container())
        menuContainer->hideLeftViewAnimated(std::move(completion));
    else if (completion)
        completion();
}

// The event is logged once, here, when the row is tapped; the confirmed sign-out logs nothing more,
// so that one sign-out is counted as one event and not as two.
void SideMenuController::confirmSignOut()
{
    AnalyticsHelper::logEventWithMessage(QStringLiteral("LOGOUT_SIDE_MENU"));
    // The alert can outlast the menu, so the answer is acted on only while the menu still exists.
    QPointer<SideMenuController> self(this);
    showAlertWithTitle(platform::localized("Logout-Title", "Common"), platform::localized("Logout-Detail", "Common"), QImage(), platform::localized("Common-Yes", "Common"),
                       [self] {
                           if (self)
                               self->openLeftMenuItem(Constants::Menu::kMenuTitleLogOut);
                       },
                       platform::localized("Common-No", "Common"), {});
}

// Handles menu rows, settings and the confirmed sign-out alike. The title is remembered before
// anything is looked up, and the menu is hidden even when no section matches or there is no centre
// stack; in those cases nothing is opened or logged.
void SideMenuController::openLeftMenuItem(const QString& title, bool isOpenTour)
{
    selectedMenuTitle_ = title;
    rememberSection(title);

    // What follows once the menu is hidden (the sign-out); one hide carries it.
    std::function<void()> afterHide;
    if (NavigationController* navigation = centerNavigation()) {
        using Switch = std::function<void(NavigationController*)>;
        struct Section {
            QString title;
            const char* event;
            Switch open;
        };
        // The list is built on each call because some of its actions capture this call's
        // isOpenTour and afterHide. Titles are compared with the incoming one, and the first match
        // wins. A null event means the choice is not logged here.
        const QList<Section> sections = {
            {Constants::Menu::kMenuTitleSettings, nullptr, [](NavigationController* n) { Router::gotoSetting(n); }},
            {kMenuTitleDashboard, "DASHBOARD_SIDE_MENU", [](NavigationController* n) { Router::gotoDashboardVC(n); }},
            {kMenuTitleReports, "REPORTS_SIDE_MENU",
             [isOpenTour](NavigationController* n) { Router::gotoReportVC(isOpenTour, n); }},
            {kMenuTitleContacts, "CONTACTS_SIDE_MENU", [](NavigationController* n) { Router::gotoContactVC(n); }},
            {kMenuTitleSales, "SALES_SIDE_MENU", [](NavigationController* n) { Router::gotoSalesVC(n); }},
            {kMenuTitlePurchases, "PURCHASES_SIDE_MENU", [](NavigationController* n) { Router::gotoPurchaseVC(n); }},
            {kMenuTitleExpenses, "EXPENSES_SIDE_MENU", [this](NavigationController* n) { openExpenses(n); }},
            {kMenuTitleCashAndBank, "CASH_BANK_SIDE_MENU", [](NavigationController* n) { Router::gotoCashBankVC(n); }},
            {kMenuTitleProducts, "PRODUCTS_SIDE_MENU", [](NavigationController* n) { Router::gotoProductVC(n); }},
            {Constants::Menu::kMenuTitleFeedback, "FEEDBACK_SIDE_MENU",
             [](NavigationController* n) { Router::gotoFeedback(n); }},
            {Constants::Menu::kMenuTitleLogOut, nullptr,
             [&afterHide](NavigationController*) {
                 // Nothing is posted yet: the action only fills afterHide, so the logout notice
                 // goes out once the panel is hidden. Capturing afterHide by reference works
                 // because the action runs within this function.
                 afterHide = [] { platform::NotificationCenter::defaultCenter().post(kNotificationNameLogout); };
             }},
        };
        for (const Section& section : sections) {
            if (section.title != title)
                continue;
            if (section.event)
                AnalyticsHelper::logEventWithMessage(QString::fromLatin1(section.event));
            section.open(navigation);
            break;
        }
    }
    // For sections other than sign-out, afterHide is empty, which hideMenu accepts.
    hideMenu(std::move(afterHide));
}

// The expenses section shows its overview page as the expenses overview says; a user who may
// not read expenses, or a failed request, opens it without. It asks the expenses overview, not the
// sales one: a user who may read expenses but not sales (the expenses role alone) would otherwise
// be refused the sales overview and never see the expenses overview page.
void SideMenuController::openExpenses(NavigationController* navigation)
{
    if (!RoleUtil::isEligibleExpenseRead()) {
        Router::gotoExpensesVC(navigation, false);
        return;
    }
    // The navigation stack may be gone when the answer arrives, so it is held by a guarded
    // pointer. The menu does not wait for the request: openLeftMenuItem goes on to hide it
    // meanwhile.
    QPointer<NavigationController> stack(navigation);
    transactionVM_->getOverview(kOverviewExpenses,
                                platform::ui::guarded(this, [stack](const auto&, bool show, const auto& error) {
                                    // An error overrules the flag: show = true with an error opens
                                    // the section with false, as for a user without the read
                                    // right.
                                    if (stack)
                                        Router::gotoExpensesVC(stack, show && !error);
                                }));
}

// Does what choosing the dashboard row does, but logs no menu event, since the user did not tap
// that row. switchCompany ends here.
void SideMenuController::navigateToDashboardSpecial()
{
    selectedMenuTitle_ = kMenuTitleDashboard;
    rememberSection(selectedMenuTitle_);
    if (NavigationController* navigation = centerNavigation())
        Router::gotoDashboardVC(navigation);
    hideMenu();
}

void SideMenuController::switchCompany(const std::shared_ptr<Company>& company)
{
    if (!company)
        return;
    // The view must be loaded by now, since the indicator is shown on vMain_.
    vMain_->setActivityIndicatorVisible(true, false, true);
    companyVM_->switchCompany(
        company->ID,
        platform::ui::guarded(this, [this, company](const std::shared_ptr<User>& user,
                                                    const std::optional<platform::Error>& error) {
            // The indicator goes off before any of the returns below, so failure, an empty answer
            // and success all clear it.
            vMain_->setActivityIndicatorVisible(false);
            if (error) {
                QPointer<SideMenuController> self(this);
                // The retry keeps the company alive through the shared pointer and starts the
                // whole switch again, indicator included.
                showErrorMessage(*error, [self, company] {
                    if (self)
                        self->switchCompany(company);
                });
                return;
            }
            if (!user)
                return;
            // The success steps run half a second after the indicator is cleared. The user is
            // captured by value, so it stays alive through the delay.
            platform::MainQueue::after(kSwitchResultDelayMs, this, [this, user] {
                const QString name = user->selectedCompany ? user->selectedCompany->name : QString();
                QString message = platform::localized("SideMenu-SwitchCompanySuccess", "Common");
                // The placeholder in the localized text is filled by hand; a user without a
                // selected company leaves an empty name there.
                message.replace(QStringLiteral("%@"), name);
                showSuccessNotificationWithMessage(message);
                navigateToDashboardSpecial();
                // The new user is announced last, after the dashboard has been opened and the menu
                // told to hide.
                AppRunState::postUserInfo(user);
            });
        }));
}

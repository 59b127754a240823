#include "view_screens/expenses/expense_view_controller.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trx_expense.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/expenses/expenses_routes.h"
#include "screens/shell/route_targets.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "view_screens/transaction/transaction_overview_vc.h"
#include "view_screens/transaction/transaction_pages_service.h"

#include <QPointer>

using platform::ui::FloatingActionButton;
using platform::ui::SwipePager;
using platform::ui::ViewController;

namespace {

// Pushes the screen of the older interface file `className` onto the caller's stack, animated,
// after `setInputs`; nothing when there is no such screen or no stack.
bool pushOlderScreen(ViewController* caller, const std::function<ViewController*()>& make)
{
    platform::ui::NavigationController* navigation = caller->navigationController();
    if (!navigation)
        return false;
    ViewController* screen = make();
    if (!screen)
        return false;
    navigation->pushViewController(screen, true);
    return true;
}

}  // namespace

ExpenseViewController::ExpenseViewController(QWidget* parent) : ViewSectionController(parent) {}

ExpenseViewController::~ExpenseViewController() = default;

void ExpenseViewController::viewDidLoad()
{
    ViewSectionController::viewDidLoad();
    platform::ui::setBackgroundColor(this, Qt::white);
    getExpensesOverview();
    if (RoleUtil::isEligibleExpenseCreate()) {
        setupCreationButton(true);
        btnAction()->setDelegate(this);
    }
    if (RoleUtil::isEligibleExpenseCreate() && !UserDefaultUtil::getExistTours(kExpenseTour) &&
        !UserDefaultUtil::checkQAEmail()) {
        isOpenTour_ = false;
        QPointer<ExpenseViewController> self(this);
        platform::MainQueue::after(kDeferMs, [self] {
            if (self)
                self->openTour(1);
        });
    }
}

void ExpenseViewController::viewWillAppear(bool animated)
{
    ViewSectionController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    if (isOpenTour_)
        openTour(1);
}

// Whatever the answer, the section is built once it is known; a failure offers no overview and
// shows nothing.
void ExpenseViewController::getExpensesOverview()
{
    service_ = makeService();
    service_->getExpensesOverview(platform::ui::guarded(this,
                                                        [this](bool showOverview) {
                                                            canShowOverview_ = showOverview;
                                                            QPointer<ExpenseViewController> self(this);
                                                            platform::MainQueue::after(0, [self] {
                                                                if (self)
                                                                    self->setupView();
                                                            });
                                                        }),
                                  platform::ui::guarded(this, [this](const platform::Error&, int) {
                                      canShowOverview_ = false;
                                      QPointer<ExpenseViewController> self(this);
                                      platform::MainQueue::after(0, [self] {
                                          if (self)
                                              self->setupView();
                                      });
                                  }));
}

void ExpenseViewController::setupView()
{
    if (tabBar())
        return;
    overview_ = makeOverviewPage(kExpensesOverview);
    setContentView(QStringLiteral("Expense Overview"));
    expense_ = makeListPage(TransactionTypeExpense, this);
    setContentView(QStringLiteral("Expense List"));
    setupTabsAndPager();
    setContentView(QStringLiteral("Expense Tab"));
}

// --- Tab bar and pager -----------------------------------------------------------------------

qint64 ExpenseViewController::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return canShowOverview_ ? 2 : 1;
}

QString ExpenseViewController::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    if (canShowOverview_)
        return tabTitle(index == 0 ? QStringLiteral("Overview") : QStringLiteral("Expense-Expense"));
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExpensesTab);
    return tabTitle(QStringLiteral("Expense-Expense"));
}

void ExpenseViewController::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExpensesTab);
    scrollPagerTo(index);
}

int ExpenseViewController::numberOfItemsInSwipePager(SwipePager*)
{
    return canShowOverview_ ? 2 : 1;
}

QWidget* ExpenseViewController::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    if (canShowOverview_ && index == 0)
        return pageView(overview_);
    return pageView(expense_);
}

void ExpenseViewController::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    if (tabBar())
        tabBar()->selectItemAtIndex(pager->currentItemIndex());
}

// --- Add button, form and detail -------------------------------------------------------------

void ExpenseViewController::emptyFloatingButtonSelected(FloatingActionButton*)
{
    btnActionDidClick();
}

void ExpenseViewController::btnActionDidClick()
{
    openCreateScreen(false);
}

void ExpenseViewController::openCreateScreen(bool isOpenTour)
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateExpenses);
    pushOlderScreen(this, [this, isOpenTour] {
        return ExpensesRoutes::makeCreateExpenses(std::make_shared<TRXExpense>(), isOpenTour,
                                                  Router::adoptingDelegate<CreateSaleQuoteViewControllerDelegate>(this));
    });
}

void ExpenseViewController::clearFilter()
{
    if (expense_ && expense_->isViewLoaded())
        expense_->clearAllFilter();
}

void ExpenseViewController::clearFilterLater()
{
    QPointer<ExpenseViewController> self(this);
    platform::MainQueue::after(kDeferMs, [self] {
        if (self)
            self->clearFilter();
    });
}

void ExpenseViewController::transactionTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction)
{
    if (!transaction || !transaction->isSupportedTransaction())
        return;
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionDetailExpenses);
    const bool opened =
        pushOlderScreen(this, [this, transaction] {
            return ExpensesRoutes::makeExpenseDetail(
                transaction, Router::adoptingDelegate<DetailTransactionViewControllerDelegate>(this));
        });
    if (opened)
        setContentView(QStringLiteral("Expense Detail"));
}

void ExpenseViewController::saveSuccessfully()
{
    clearFilterLater();
}

// The form goes at once and the expense's detail comes in its place; the list tab comes forward
// a moment later (the list reloads only when it was already showing).
void ExpenseViewController::linkToDetail(const std::shared_ptr<TransInvoice>& document)
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(false);
    QPointer<ExpenseViewController> self(this);
    platform::MainQueue::after(kDeferMs, [self] {
        if (!self)
            return;
        if (self->canShowOverview_ && self->tabBar() && self->tabBar()->selectedIndex() != 1) {
            self->tabBar()->selectItemAtIndex(1);
            self->scrollPagerTo(1);
        } else {
            self->clearFilter();
        }
    });
    transactionTableViewDidSelectTransaction(document);
}

void ExpenseViewController::deleted(const std::shared_ptr<TransInvoice>&)
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
    clearFilterLater();
}

void ExpenseViewController::reloadAfterSuccessWith(qint64)
{
    clearFilterLater();
}

// --- Tour ------------------------------------------------------------------------------------

void ExpenseViewController::openTour(int step)
{
    if (Helper::isDisableTour())
        return;
    if (step == 1) {
        isOpenTour_ = false;
        ViewController* overlay =
            TourRoutes::makeExpenseStep1View(Router::adoptingDelegate<TourExpenseViewControllerDelegate>(this));
        if (!overlay)
            return;
        if (btnAction())
            btnAction()->hide();
        overlay->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        presentViewController(overlay, false);
    } else if (step == 2) {
        // The form-steps overlay over the hub has no one to tell: it only dismisses.
        ViewController* overlay = TourRoutes::makeExpenseStep2View(nullptr);
        if (!overlay)
            return;
        overlay->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        presentViewController(overlay, false);
    }
}

void ExpenseViewController::showAddButton()
{
    if (btnAction())
        btnAction()->show();
}

void ExpenseViewController::nextStep()
{
    showAddButton();
    openCreateScreen(true);
}

void ExpenseViewController::closeStep()
{
    showAddButton();
}

double ExpenseViewController::getContentSizeHeight()
{
    return 0;
}

void ExpenseViewController::scrollTableTo(double) {}

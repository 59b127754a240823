/*
 * Shows the expenses section as a bar of tabs over a pager, with a floating add button and a
 * guided tour. Two things have to move together: setCurrentIndex() updates the index, the tab
 * styles and the underline, while setPageIndex() turns the pager, so code that changes the tab
 * calls both; after a swipe the pager has already turned and only the first is needed. The pages
 * are the overview and then the list, or the list alone when canShowOverview_ is false, so index 0
 * doesn't always mean the overview. Saved or changed documents lead back to the list page through
 * reloadAfterSuccess().
 */
#include "screens/expenses/expenses_controller.h"

#include "components/kit_styles.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/sales/section_pages.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_routes.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

constexpr qint64 kExpensesOverview = 2;
constexpr int kAddButtonMargin = 24;

// The width of the main screen, which the bar's underline is measured against.
int screenWidth()
{
    return platform::Screen::main().width();
}

// The active tab differs from the other in weight and colour, not in size.
void styleMenuLabel(QLabel* label, bool active)
{
    label->setFont(UIFontExt::fontWithName(active ? Constants::FontName::sFProTextBold
                                                  : Constants::FontName::sFProTextRegular,
                                           14));
    platform::ui::setTextColor(label, active ? QColor(Qt::white) : UIColorExt::lightWhiteColor());
}

// Returns the tappable tab and hands its label back through the reference, so the caller can set
// the text and style later. The label starts without text; localization() fills it.
QWidget* menuItem(QWidget* parent, const QString& name, QLabel*& label, const QString& labelName)
{
    auto* item = new QWidget(parent);
    item->setObjectName(name);
    item->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(item);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return item;
}

}  // namespace

ExpensesController::ExpensesController(QWidget* parent) : BaseCenterViewController(parent) {}

// A page that has a parent is left to Qt, which deletes it with that parent.
ExpensesController::~ExpensesController()
{
    // Pages never shown have no parent yet.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

// The order matters: build() makes the widgets that the later steps write to, setupView() puts the
// first page in place, and the tour comes last because it is handed the finished add button.
void ExpensesController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    build();
    localization();
    setupView();
    setupOpenTour();
}

void ExpensesController::viewWillAppear(bool animated)
{
    BaseCenterViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // The flag is cleared before the tour is reopened, so one return from the second step reopens
    // it at most once.
    if (isBackTourFromStep2_) {
        isBackTourFromStep2_ = false;
        setupOpenTour();
    }
}

void ExpensesController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    vMenu_ = new QWidget(this);
    vMenu_->setObjectName(QStringLiteral("vMenu"));
    vMenu_->setFixedHeight(kMenuHeight);
    platform::ui::setBackgroundColor(vMenu_, UIColorExt::dodgerBlueColor());
    auto* menuRow = new QHBoxLayout(vMenu_);
    menuRow->setContentsMargins(0, 0, 0, 0);
    menuRow->setSpacing(0);
    vOverview_ = menuItem(vMenu_, QStringLiteral("vOverview"), lblOverview_, QStringLiteral("lblOverview"));
    vExpenses_ = menuItem(vMenu_, QStringLiteral("vExpenses"), lblExpenses_, QStringLiteral("lblExpenses"));
    // Equal stretch gives each tab half of the bar. When setupView() hides the overview tab, the
    // layout leaves its room to the expenses tab, which then fills the bar.
    menuRow->addWidget(vOverview_, 1);
    menuRow->addWidget(vExpenses_, 1);
    platform::ui::addTapRecognizer(vOverview_, [this] { overviewAction(); });
    platform::ui::addTapRecognizer(vExpenses_, [this] { expensesAction(); });
    // The underline lies over the bar's lower edge, placed by its offset and width.
    vLine_ = new QWidget(vMenu_);
    vLine_->setObjectName(QStringLiteral("vLine"));
    platform::ui::setBackgroundColor(vLine_, Qt::white);
    layout->addWidget(vMenu_);

    vContainer_ = new QWidget(this);
    vContainer_->setObjectName(QStringLiteral("vContainer"));
    auto* container = new QVBoxLayout(vContainer_);
    container->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vContainer_, 1);

    btnAddExpenses_ = new QPushButton(this);
    btnAddExpenses_->setObjectName(QStringLiteral("btnAddExpenses"));
    btnAddExpenses_->setFixedSize(kAddButtonSize, kAddButtonSize);
    btnAddExpenses_->setFocusPolicy(Qt::NoFocus);
    btnAddExpenses_->setCursor(Qt::PointingHandCursor);
    btnAddExpenses_->setFlat(true);
    btnAddExpenses_->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-overview-add-white")));
    btnAddExpenses_->setIconSize(QSize(24, 24));
    KitStyles::iconButton(btnAddExpenses_);
    platform::ui::Layer* layer = platform::ui::Layer::of(btnAddExpenses_);
    layer->setBackgroundColor(UIColorExt::dodgerBlueColor());
    layer->setCornerRadius(kAddButtonSize / 2.0);
    layer->setShadowColor(QColor(Qt::black));
    layer->setShadowOpacity(0.3f);
    connect(btnAddExpenses_, &QPushButton::clicked, this, [this] { addExpensesAction(); });
    // The button isn't in the layout: it floats over the pages at the lower right, 24 from the
    // right edge and 24 from the bottom, raised further by the screen's bottom safe-area inset.
    platform::ui::pin(btnAddExpenses_, [](const QWidget* parent) {
        const int bottom = platform::Screen::main().safeAreaInsets().bottom();
        return QRect(parent->width() - kAddButtonSize - kAddButtonMargin,
                     parent->height() - kAddButtonSize - kAddButtonMargin - bottom, kAddButtonSize, kAddButtonSize);
    });
}

void ExpensesController::localization()
{
    lblOverview_->setText(platform::localized("Overview", "Common").toUpper());
    lblExpenses_->setText(platform::localized("Expense-Expense", "Expenses").toUpper());
}

// Needs the widgets of build(). The data source and delegate are set before the first page goes
// in, and setCurrentIndex(0) then brings the tabs and the underline in line with that page.
void ExpensesController::setupView()
{
    vOverview_->setVisible(canShowOverview_);
    btnAddExpenses_->setVisible(RoleUtil::isEligibleExpenseCreate());

    pageViewController_ = new PageViewController(vContainer_);
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    vContainer_->layout()->addWidget(pageViewController_);
    if (!pages().isEmpty())
        pageViewController_->setViewControllers(pages().first(), PageViewController::NavigationDirection::Forward,
                                                false);
    constraintWidthLine_ = screenWidth() / 2;
    setCurrentIndex(0);
    // Keeps the button above the container and its pages, which would otherwise be able to cover
    // it.
    btnAddExpenses_->raise();
}

const QList<ViewController*>& ExpensesController::pages()
{
    // The pages are made on the first call and kept. The flag, not an empty list, marks that this
    // has happened, so the factories aren't called again even if they gave no page.
    // canShowOverview_ counts at that moment; changing it later doesn't change the pages.
    if (!pagesMade_) {
        pagesMade_ = true;
        const QList<ViewController*> made = canShowOverview_
                                                ? QList<ViewController*>{createPackageView(false), createPackageView(true)}
                                                : QList<ViewController*>{createPackageView(true)};
        // Null pages are left out, so the callers can use each entry without a check.
        for (ViewController* page : made)
            if (page)
                pages_.append(page);
    }
    return pages_;
}

ViewController* ExpensesController::createPackageView(bool isList)
{
    return isList ? SectionPages::makeListPage(TransactionTypeExpense) : SectionPages::makeOverviewPage(kExpensesOverview);
}

void ExpensesController::setPageIndex(int index)
{
    // Does nothing before setupView() has made the pager, without pages, or for an index other
    // than 0 and 1. With a single page first() and last() are the same, so both indices show it.
    // The current index isn't touched here.
    if (!pageViewController_ || pages().isEmpty() || (index != 0 && index != 1))
        return;
    pageViewController_->setViewControllers(index == 0 ? pages().first() : pages().last(),
                                            PageViewController::NavigationDirection::Forward, false);
}

// Every assignment lays the bar out again, also when the index stays the same.
void ExpensesController::setCurrentIndex(int index)
{
    currentIndex_ = index;
    const int w = screenWidth();
    // Take a screen 400 wide and suppose an inset of 10. Index 1 puts the underline at 210 with
    // width 180, under the right half; index 0 with an overview puts it at 10 with width 180.
    // Without an overview, index 0 is the list: the line starts at 10 with width 380 and the
    // expenses label is the active one.
    if (currentIndex_ == 1) {
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExpensesTab);
        constraintLeftLine_ = w / 2 + kLineInset;
        constraintWidthLine_ = w / 2 - 2 * kLineInset;
        activeOverviewButton(false);
        activeExpensesButton(true);
    } else if (canShowOverview_) {
        constraintLeftLine_ = kLineInset;
        constraintWidthLine_ = w / 2 - 2 * kLineInset;
        activeOverviewButton(true);
        activeExpensesButton(false);
    } else {
        constraintLeftLine_ = kLineInset;
        constraintWidthLine_ = w - 2 * kLineInset;
        activeOverviewButton(false);
        activeExpensesButton(true);
    }
    // The line slides only when the screen is visible; otherwise it goes to its place at once.
    placeLine(isVisible());
}

void ExpensesController::placeLine(bool animated)
{
    // resizeEvent() calls this too, and a resize that comes before build() finds no line to place.
    if (!vLine_)
        return;
    // The line sits on the bar's lower edge, at the offset and width setCurrentIndex() last
    // stored.
    const QRect to(constraintLeftLine_, kMenuHeight - kLineHeight, constraintWidthLine_, kLineHeight);
    // Raised on each placement so that the tabs, its siblings in the bar, don't cover it.
    vLine_->raise();
    if (!animated) {
        vLine_->setGeometry(to);
        return;
    }
    platform::ui::Animation::reframe(vLine_, to, kLineSlideMs);
}

void ExpensesController::resizeEvent(QResizeEvent* event)
{
    BaseCenterViewController::resizeEvent(event);
    // Set directly, without a slide, so the line doesn't trail behind while the size changes.
    placeLine(false);
}

void ExpensesController::activeOverviewButton(bool active)
{
    styleMenuLabel(lblOverview_, active);
}

void ExpensesController::activeExpensesButton(bool active)
{
    styleMenuLabel(lblExpenses_, active);
}

// --- Actions ---------------------------------------------------------------------------------

void ExpensesController::reloadDataFromLeftMenu()
{
    // Before the view is loaded there are no labels or underline to update, and setupView() starts
    // at index 0 anyway.
    if (!isViewLoaded())
        return;
    // Unlike overviewAction(), this goes through even when index 0 is already current, so the tabs
    // and the pager are both put back to the first page.
    setCurrentIndex(0);
    setPageIndex(0);
}

void ExpensesController::overviewAction()
{
    // A second tap on the open tab neither moves the underline nor sets the page again.
    if (currentIndex_ == 0)
        return;
    setCurrentIndex(0);
    setPageIndex(0);
}

void ExpensesController::expensesAction()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExpensesTab);
    // The list is already showing in two cases: at index 1 beside an overview, or at index 0 when
    // it is the only page. Without the first test, a lone list would be moved to index 1, and the
    // underline would go to the right half of a bar with one tab.
    if ((!canShowOverview_ && currentIndex_ == 0) || currentIndex_ == 1)
        return;
    setCurrentIndex(1);
    setPageIndex(1);
}

void ExpensesController::addExpensesAction()
{
    // The false marks a plain creation; nextStepTourExpense() makes the same call with true.
    Router::gotoCreateTransaction(this, false, TransactionTypeExpense);
}

// --- Pager -----------------------------------------------------------------------------------

ViewController* ExpensesController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    // Steps through the same list that setPageIndex() uses, so swipes and taps agree on the order
    // of the pages.
    return platform::ui::neighbourPage(pages(), page, -1);
}

ViewController* ExpensesController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages(), page, 1);
}

// Runs whether the swipe turned the page or sprang back.
void ExpensesController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                              const QList<ViewController*>&, bool)
{
    // The index comes from the page the pager now shows, not from the callback's flags. After a
    // swipe that sprang back this is the old page, and its index is simply set again.
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    const qsizetype index = pages().indexOf(shown.last());
    // A page that isn't in the list gives -1 and leaves the current tab alone.
    if (index >= 0)
        setCurrentIndex(int(index));
}

// --- Answers ---------------------------------------------------------------------------------

void ExpensesController::onSuccess(const std::shared_ptr<TransInvoice>& document, bool, bool, bool isOpenDetail)
{
    if (!document)
        return;
    if (isOpenDetail) {
        // The detail opens after a delay, and this screen may be gone by then; the QPointer is
        // null in that case and nothing opens. The document is captured as a shared pointer, which
        // keeps it alive until the block has run.
        QPointer<ExpensesController> self(this);
        platform::MainQueue::after(kDetailDelayMs, [self, document] {
            if (self)
                Router::gotoTransactionDetail(self, document, true);
        });
    }
    // Runs at once, so the list is already in front when the delayed detail opens over this
    // screen.
    reloadAfterSuccess(document->type);
}

void ExpensesController::shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool)
{
    // The expense type stands in for a missing document, so this call reaches the list as well.
    reloadAfterSuccess(document ? document->type : TransactionTypeExpense);
}

// A change reported without a document still reloads the list: the list is the only target.
void ExpensesController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document)
{
    reloadAfterSuccess(document ? document->type : TransactionTypeExpense);
}

// The one list page is always the target, whatever the kind.
void ExpensesController::reloadAfterSuccess(qint64)
{
    const QList<ViewController*>& all = pages();
    for (int index = 0; index < all.size(); ++index) {
        ViewController* page = all.at(index);
        if (!SectionPages::isListPage(page))
            continue;
        // The list is at index 1 beside an overview and at index 0 alone, which is why it is
        // searched for instead of assumed. The tab and the pager move only when another page is
        // current.
        if (currentIndex_ != index) {
            setCurrentIndex(index);
            setPageIndex(index);
        }
        // Done for the list page whether or not it was already in front.
        SectionPages::clearSearch(page);
    }
}

// --- Tour ------------------------------------------------------------------------------------

void ExpensesController::setupOpenTour()
{
    // The tour opens only for a user who may create expenses, when getExistTours() doesn't report
    // this tour and checkQAEmail() is false. The role is the same condition that shows the add
    // button, so the tour never points at a hidden one.
    if (RoleUtil::isEligibleExpenseCreate() && !UserDefaultUtil::getExistTours(kExpenseTour) &&
        !UserDefaultUtil::checkQAEmail())
        openTour();
}

void ExpensesController::openTour()
{
    // This switch is tested here, so it holds for both callers of setupOpenTour(), at loading and
    // on the return from the second step.
    if (Helper::isDisableTour())
        return;
    ViewController* step1 = TourRoutes::makeExpenseStep1(Router::adoptingDelegate<TourExpenseStep1ControllerDelegate>(this));
    // Without a first step nothing is presented and the screen stays usable as it is.
    if (!step1)
        return;
    // The first step gets the real add button, which build() has made by now; a controller of
    // another type is still presented, only without the button.
    if (auto* tour = qobject_cast<TourExpenseStep1Controller*>(step1))
        tour->setCreateButton(btnAddExpenses_);
    // Set before presenting, since the style decides how the step is shown; over full screen, this
    // screen stays visible behind it.
    step1->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(step1, false);
}

// Closing the tour needs no change on this screen.
void ExpensesController::closeStepTourExpense() {}

void ExpensesController::nextStepTourExpense()
{
    // The tour goes on in the creation screen; the true sets this call apart from the add
    // button's.
    Router::gotoCreateTransaction(this, true, TransactionTypeExpense);
}

void ExpensesController::nextStep()
{
    nextStepTourExpense();
}

// Along with scrollTableTo(), a neutral answer: the scrolling content belongs to the pages, so
// this controller reports no height and ignores a request to scroll.
double ExpensesController::getContentSizeHeight()
{
    return 0;
}

void ExpensesController::scrollTableTo(double) {}

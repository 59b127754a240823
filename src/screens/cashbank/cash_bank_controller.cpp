/*
 * Runs the cash and bank section: a row of tabs above a pager that holds an optional overview
 * page, the cash and bank list and the credit card list, with a create menu floating over them.
 * Once the view has loaded, the service is asked which parts may be shown, and only its answer
 * creates the pager and the pages, so code that can run earlier has to cope with neither being
 * there. The overview flag decides the number of tabs, the page indexes and the width of the line
 * under the tabs, which therefore change together. Tabs and swipes both end in setSelectedMenu,
 * which keeps the tab row in step with the page.
 */
#include "screens/cashbank/cash_bank_controller.h"

#include "components/base_screen_view.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "models/trans_invoice.h"
#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/cashbank/account_view_model.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "screens/cashbank/cashbank_routes.h"
#include "screens/sales/section_pages.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

// Used here for the titles of the create menu's items.
constexpr int kTabFontSize = 14;

int screenWidth()
{
    return platform::Screen::main().width();
}

QPushButton* tabButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // Ignoring the title's own width lets the equal stretch factors give the tabs equal widths.
    // The line under them, sized as a half or a third of the screen, relies on that.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return button;
}

}  // namespace

CashBankController::CashBankController(QWidget* parent)
    : BaseCenterViewController(parent), accountVM_(std::make_unique<AccountViewModel>())
{
}

// Qt deletes a page together with its parent widget, so only pages without a parent are deleted by
// hand.
CashBankController::~CashBankController()
{
    // Pages never shown have no parent yet.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

// The maker is kept for the pages built later, and one model is made at once for the section
// itself. An empty maker, or one that returns null, leaves the section's current model in place.
// Set it before the view loads if the first status request is to go through it, and note that
// pages already built keep the models they have.
void CashBankController::setViewModelMaker(ViewModelMaker maker)
{
    viewModelMaker_ = std::move(maker);
    if (viewModelMaker_)
        if (std::unique_ptr<AccountViewModel> made = viewModelMaker_())
            accountVM_ = std::move(made);
}

void CashBankController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    // Must come before the steps below: localization writes on the tab buttons, and
    // getOverViewStatus shows its activity indicator on vMain_.
    build();
    localization();
    getOverViewStatus(false);
    setupActionButton();
}

void CashBankController::viewWillAppear(bool animated)
{
    BaseCenterViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void CashBankController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, UIColorExt::pageGroundColor());
    layout->addWidget(vMain_);
    auto* main = new QVBoxLayout(vMain_);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    vMenu_ = new QWidget(vMain_);
    vMenu_->setObjectName(QStringLiteral("vMenu"));
    vMenu_->setFixedHeight(kMenuHeight);
    platform::ui::setBackgroundColor(vMenu_, UIColorExt::dodgerBlueColor());
    auto* menuRow = new QHBoxLayout(vMenu_);
    menuRow->setContentsMargins(0, 0, 0, 0);
    menuRow->setSpacing(0);
    btnOverview_ = tabButton(vMenu_, "btnOverview");
    btnCashBank_ = tabButton(vMenu_, "btnCashBank");
    btnCreditCard_ = tabButton(vMenu_, "btnCreditCard");
    menuRow->addWidget(btnOverview_, 1);
    menuRow->addWidget(btnCashBank_, 1);
    menuRow->addWidget(btnCreditCard_, 1);
    connect(btnOverview_, &QPushButton::clicked, this, [this] { overviewAction(); });
    connect(btnCashBank_, &QPushButton::clicked, this, [this] { cashBankAction(); });
    connect(btnCreditCard_, &QPushButton::clicked, this, [this] { creditCardAction(); });
    // The line is a child of the tab row but is not in its layout, so placeLine is free to
    // position and slide it.
    vLine_ = new QWidget(vMenu_);
    vLine_->setObjectName(QStringLiteral("vLine"));
    platform::ui::setBackgroundColor(vLine_, Qt::white);
    // The tabs show once the service has said which pages there are.
    vMenu_->hide();
    main->addWidget(vMenu_);

    vContainer_ = new QWidget(vMain_);
    vContainer_->setObjectName(QStringLiteral("vContainer"));
    auto* container = new QVBoxLayout(vContainer_);
    container->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the container all the height that the tab row leaves, which is the full
    // height while the row is hidden.
    main->addWidget(vContainer_, 1);
    // Gives the tabs and the line a starting state. setupView selects again once the flags are
    // known.
    setSelectedMenu(CashBankMenu::cashBank);
}

// A button reads "&" as the mark of its shortcut letter: the titles show theirs as written.
void CashBankController::localization()
{
    // "Cash&Bank" becomes "CASH&&BANK", which the button draws as "CASH&BANK".
    const auto title = [](const QString& text) { return text.toUpper().replace(QLatin1Char('&'), QStringLiteral("&&")); };
    btnOverview_->setText(title(platform::localized("Overview", "Common")));
    btnCashBank_->setText(title(platform::localized("CashBank-Title", "Cash&Bank")));
    btnCreditCard_->setText(title(platform::localized("Credit-Card", "Cash&Bank")));
}

// --- Status and pages ------------------------------------------------------------------------

void CashBankController::getOverViewStatus(bool reload)
{
    vMain_->setActivityIndicatorVisible(true, true);
    // One answer serves the first load, a retry and a reload. An error leaves pages that already
    // exist as they are, while a success always passes through setupView.
    accountVM_->checkAccountCashBank(platform::ui::guarded(
        this, [this, reload](std::optional<bool> showOverview, std::optional<bool> showMainBalance,
                             const AccountViewModel::Error& error) {
            vMain_->setActivityIndicatorVisible(false);
            if (error) {
                const std::function<void()> retry = [this] { getOverViewStatus(false); };
                showErrorMessage(*error, retry);
                // Before the first answer there is no page: the failure and a Retry take its place.
                if (!pageViewController_) {
                    // A lost connection gets a fixed explanation, and any other failure shows the
                    // error's own description.
                    const bool offline = ErrorPresentation::toast().kindOf(*error) == platform::ErrorKind::NoConnection;
                    vMain_->showErrorViewWithMessage(
                        offline ? platform::localized("NoConnection-Detail") : error->localizedDescription(),
                        platform::ui::guarded(this, retry), platform::ui::fillWidget(vContainer_));
                }
                return;
            }
            // Takes away the failure view that an earlier attempt may have left.
            vMain_->hideEmptyView();
            // A flag the service did not send counts as false, so the overview and the balances
            // show only when they are expressly allowed.
            canShowOverview_ = showOverview.value_or(false);
            canShowMainBalance_ = showMainBalance.value_or(false);
            // Has to be worked out before setupView, which creates the pager and, through
            // buildPages, brings pagesShowOverview_ up to date. Afterwards the comparison would
            // always say that nothing was rebuilt.
            const bool rebuilt = !pageViewController_ || pagesShowOverview_ != canShowOverview_;
            setupView();
            // Pages just built load on their own; pages kept from before are told to load again.
            if (!reload || rebuilt)
                return;
            for (ViewController* page : std::as_const(pages_)) {
                if (auto* overview = qobject_cast<CashBankOverviewController*>(page)) {
                    if (overview->isViewLoaded())
                        overview->overviewCashBank();
                } else if (auto* list = qobject_cast<CashBankListController*>(page)) {
                    // Kept lists were built with the earlier balance flag, so the new one is
                    // handed over before any of them loads again. This includes lists that were
                    // never shown.
                    list->setCanShowMainBalance(canShowMainBalance_);
                    // The page on screen loads now, the others when they are shown next; a page
                    // never shown loads when it first is.
                    if (!list->isViewLoaded())
                        continue;
                    if (pageViewController_->viewControllers().contains(list))
                        list->getListAccount();
                    else
                        list->setShouldReloadApi(true);
                }
            }
        }));
}

// One pager for the screen's life. Its pages are built for the overview flag; when a later
// answer changes the flag they are built again, so that the tabs and the pages stay in step.
void CashBankController::setupView()
{
    vMenu_->show();
    if (!pageViewController_) {
        pageViewController_ = new PageViewController(vContainer_);
        pageViewController_->setObjectName(QStringLiteral("pageViewController"));
        pageViewController_->setDataSource(this);
        pageViewController_->setDelegate(this);
        vContainer_->layout()->addWidget(pageViewController_);
        // The pager shares the section's appearance: made after the section appeared, it has
        // appeared too, so that the pages it shows later are told that they appear.
        if (isAppeared()) {
            pageViewController_->beginAppearanceTransition(true, false);
            pageViewController_->endAppearanceTransition();
        }
    }
    // Only a changed overview flag alters the set of pages. A change of the balance flag alone
    // keeps them, and getOverViewStatus passes it on to the lists during a reload.
    if (pages_.isEmpty() || pagesShowOverview_ != canShowOverview_)
        buildPages();
    // Runs after every successful answer, so a reload also brings the section back to its first
    // page.
    if (!pages_.isEmpty())
        pageViewController_->setViewControllers(pages_.first(), PageViewController::NavigationDirection::Forward, false);
    const int w = screenWidth();
    btnOverview_->setVisible(canShowOverview_);
    // Set before setSelectedMenu, which places the line with this width. On a screen 400 wide,
    // three tabs give a line of 133 and two tabs a line of 200.
    constraintWidthLine_ = canShowOverview_ ? w / 3 : w / 2;
    currentIndex_ = 0;
    setSelectedMenu(canShowOverview_ ? CashBankMenu::overview : CashBankMenu::cashBank);
    // Keeps the create button above the pager. It may not exist yet, because viewDidLoad sends the
    // request before it makes the button.
    if (btnAction_)
        btnAction_->raise();
}

void CashBankController::buildPages()
{
    // The old pages are only set aside here, as the pager may still be showing one of them.
    // deleteLater waits for the event loop, and setupView hands over the new first page before
    // control returns there.
    const QList<ViewController*> old = pages_;
    pages_.clear();
    // Remembers which flag these pages were built for. Later answers are compared with it to
    // decide whether to build again.
    pagesShowOverview_ = canShowOverview_;
    QList<ViewController*> made;
    if (canShowOverview_)
        made.append(CashBankRoutes::makeOverviewPage());
    // The order of adding is the order of the tabs and of swiping, and setPageIndex counts on it:
    // the overview first if there is one, the credit card list last.
    made.append(CashBankRoutes::makeListPage(CashBankListController::kCategoryCashBank, canShowMainBalance_));
    made.append(CashBankRoutes::makeListPage(CashBankListController::kCategoryCreditCard, canShowMainBalance_));
    for (ViewController* page : made) {
        if (!page)
            continue;
        // The maker is called once for each page, so every page gets a model from a call of its
        // own. Without a maker the pages keep what they were made with.
        if (viewModelMaker_) {
            if (auto* overview = qobject_cast<CashBankOverviewController*>(page))
                overview->setViewModel(viewModelMaker_());
            else if (auto* list = qobject_cast<CashBankListController*>(page))
                list->setViewModel(viewModelMaker_());
        }
        pages_.append(page);
    }
    // The pages of the earlier flag leave once the pager shows the new ones.
    for (ViewController* page : old)
        if (page)
            page->deleteLater();
}

// The index counts the tabs on show, so its meaning depends on the overview flag: 1 is the cash
// and bank list when there is an overview, and the credit card list when there is none. Before the
// first answer there are no pages, and the call changes nothing.
void CashBankController::setPageIndex(int index)
{
    if (!pageViewController_ || pages_.isEmpty())
        return;
    ViewController* page = nullptr;
    CashBankMenu menu = CashBankMenu::cashBank;
    if (canShowOverview_) {
        if (index == 0) {
            page = pages_.first();
            menu = CashBankMenu::overview;
        } else if (index == 2) {
            page = pages_.last();
            menu = CashBankMenu::credit;
        } else {
            // The cash and bank list is second here. With fewer than two pages the last one stands
            // in.
            page = pages_.value(1, pages_.last());
        }
    } else if (index == 0) {
        page = pages_.first();
    } else {
        page = pages_.last();
        menu = CashBankMenu::credit;
    }
    pageViewController_->setViewControllers(page, PageViewController::NavigationDirection::Forward, false);
    setSelectedMenu(menu);
}

// Only restyles the tabs and moves the line and never turns the page, so the pager can report a
// finished swipe here without setting off another page change.
void CashBankController::setSelectedMenu(CashBankMenu menu)
{
    selectedMenu_ = menu;
    const int w = screenWidth();
    switch (menu) {
    case CashBankMenu::overview:
        constraintLeftLine_ = 0;
        break;
    case CashBankMenu::cashBank:
        // On a screen 400 wide the line starts at 0, 133 or 266 with three tabs, and at 0 or 200
        // with two.
        constraintLeftLine_ = canShowOverview_ ? w / 3 : 0;
        break;
    case CashBankMenu::credit:
        constraintLeftLine_ = canShowOverview_ ? 2 * w / 3 : w / 2;
        break;
    }
    KitStyles::sectionTab(btnOverview_, menu == CashBankMenu::overview);
    KitStyles::sectionTab(btnCashBank_, menu == CashBankMenu::cashBank);
    KitStyles::sectionTab(btnCreditCard_, menu == CashBankMenu::credit);
    // The line slides only while the section is visible. Otherwise it is put in its place at once.
    placeLine(isVisible());
}

void CashBankController::placeLine(bool animated)
{
    if (!vLine_)
        return;
    // The line sits along the bottom edge of the tab row, at the offset and width last stored by
    // setSelectedMenu and setupView.
    const QRect to(constraintLeftLine_, kMenuHeight - kLineHeight, constraintWidthLine_, kLineHeight);
    vLine_->raise();
    if (!animated) {
        vLine_->setGeometry(to);
        return;
    }
    platform::ui::Animation::reframe(vLine_, to, kLineSlideMs);
}

void CashBankController::resizeEvent(QResizeEvent* event)
{
    BaseCenterViewController::resizeEvent(event);
    // A resize puts the line in place directly, so the slide is kept for changes of tab.
    placeLine(false);
}

// --- Tabs and the side menu ------------------------------------------------------------------

void CashBankController::reloadDataFromLeftMenu()
{
    // Before the view has loaded there is nothing to refresh, and viewDidLoad makes the first
    // request itself.
    if (!isViewLoaded())
        return;
    currentIndex_ = 0;
    // Returns to the first page at once, without waiting for the answer. The request below then
    // makes the kept pages load again.
    setPageIndex(0);
    getOverViewStatus(true);
}

void CashBankController::overviewAction()
{
    // A tap on the overview tab while it is already selected does nothing.
    if (selectedMenu_ == CashBankMenu::overview)
        return;
    currentIndex_ = 0;
    setPageIndex(0);
}

void CashBankController::cashBankAction()
{
    // The cash and bank list moves up to index 0 when there is no overview page before it.
    currentIndex_ = canShowOverview_ ? 1 : 0;
    setPageIndex(currentIndex_);
}

void CashBankController::creditCardAction()
{
    // The credit card list is the last page: index 2 after an overview, otherwise index 1.
    currentIndex_ = canShowOverview_ ? 2 : 1;
    setPageIndex(currentIndex_);
}

// --- Pager -----------------------------------------------------------------------------------

ViewController* CashBankController::pageViewControllerViewControllerBefore(PageViewController*, ViewController* page)
{
    // The step is -1 for the page before and 1 for the page after, both counted in pages_, so
    // swiping follows the order of the tabs.
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* CashBankController::pageViewControllerViewControllerAfter(PageViewController*, ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

// Runs whether the swipe turned the page or sprang back.
void CashBankController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                              const QList<ViewController*>&, bool)
{
    // Asks the pager which page it really shows instead of relying on the arguments. After a swipe
    // that sprang back, this selects the tab it started from again.
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    const qsizetype position = pages_.indexOf(shown.last());
    // A page that is not in the current list has no tab, so the selection stays as it is.
    if (position < 0)
        return;
    if (canShowOverview_) {
        // With an overview the position is read directly as a raw value of CashBankMenu, so the
        // values of that type have to follow the order in which buildPages adds the pages.
        if (const std::optional<CashBankMenu> menu = fromRawValue<CashBankMenu>(position))
            setSelectedMenu(*menu);
    } else {
        // Without an overview the positions start at the cash and bank list, so they cannot be
        // read as raw values and are matched by hand.
        setSelectedMenu(position == 0 ? CashBankMenu::cashBank : CashBankMenu::credit);
    }
}

// --- Create menu -----------------------------------------------------------------------------

void CashBankController::setupActionButton()
{
    btnAction_ = SectionPages::makeCreationButton(this, false);
    btnAction_->setDelegate(this);
    // The item handlers hold the section through this pointer and check it first, so a tap handled
    // after the section is gone does nothing.
    QPointer<CashBankController> self(this);
    // Each kind of document has its own role check, made once when the view loads. An item whose
    // check fails is never added to the menu.
    if (RoleUtil::isEligibleCashBankPayMoneyCreate()) {
        itemBankWithdrawal_ = setupFloatingItem("itemBankWithdrawal", platform::localized("BankWithdrawalCreate-PayMoney", "Cash&Bank"),
                          QStringLiteral("SendPayment"), [self] {
                              if (!self)
                                  return;
                              AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsPayMoneyCashBank);
                              // Each tap starts the form with a new, empty document, so nothing
                              // carries over from an earlier one.
                              Router::gotoCreateBankWithdrawal(self, std::make_shared<TRXWithdrawal>());
                          });
    }
    if (RoleUtil::isEligibleCashBankReceiveMoneyCreate()) {
        itemBankDeposit_ = setupFloatingItem("itemBankDeposit", platform::localized("BankDepositCreate-ReceiveMoney", "Cash&Bank"),
                          QStringLiteral("ReceivePayment"), [self] {
                              if (!self)
                                  return;
                              AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsReceiveMoneyCashBank);
                              Router::gotoCreateBankDeposit(self, std::make_shared<TRXDeposit>());
                          });
    }
    if (RoleUtil::isEligibleCashBankTransferFundsCreate()) {
        itemBankTransfer_ = setupFloatingItem("itemBankTransfer", platform::localized("BankTransferCreate-TransferFunds", "Cash&Bank"),
                          QStringLiteral("TransferFund"), [self] {
                              if (!self)
                                  return;
                              AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransferFundsCashBank);
                              Router::gotoCreateBankTransfer(self, std::make_shared<TRXTransfer>());
                          });
    }
    // A user who may create none of the three documents gets no button at all.
    btnAction_->setVisible(!btnAction_->items().isEmpty());
    btnAction_->raise();
}

// Makes one entry of the create menu and adds it to btnAction_, which must exist by then. The item
// is returned so that the caller can keep hold of it.
FloatingActionButtonItem* CashBankController::setupFloatingItem(const char* name, const QString& title,
                                                                const QString& icon, std::function<void()> completion)
{
    FloatingActionButtonItem* item = SectionPages::makeCreationItem(
        title, icon, UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kTabFontSize), Qt::white);
    item->setObjectName(QLatin1String(name));
    // The handler receives the tapped item, which the completions have no use for, so this wrapper
    // leaves it out.
    item->handler = [completion = std::move(completion)](FloatingActionButtonItem*) { completion(); };
    btnAction_->addItem(item);
    return item;
}

void CashBankController::floatingButtonOpened(FloatingActionButton* button)
{
    SectionPages::showCreationMenuOpen(button, true);
}

void CashBankController::floatingButtonClosed(FloatingActionButton* button)
{
    SectionPages::showCreationMenuOpen(button, false);
}

// --- Form answers ----------------------------------------------------------------------------

void CashBankController::openDetail(const std::shared_ptr<TransInvoice>& document)
{
    // A form that answers without a document opens nothing.
    if (document)
        Router::gotoTransactionDetail(this, document, false);
}

// The withdrawal, deposit and transfer forms each answer through a method of their own, and all
// three lead through openDetail to the detail screen of the new document.
void CashBankController::onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal)
{
    openDetail(withdrawal);
}

void CashBankController::onSuccessfullyCreatedBankDeposit(const std::shared_ptr<TransInvoice>& deposit)
{
    openDetail(deposit);
}

void CashBankController::onSuccessfullyCreatedBankTransfer(const std::shared_ptr<TransInvoice>& transfer)
{
    openDetail(transfer);
}

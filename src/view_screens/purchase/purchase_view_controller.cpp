/*
 * Builds the purchases section from the tab list of PurchasesContainerController and keeps the tab
 * bar, the pager and the creation button in step. setupContainerView() fills arrVC_ and
 * arrTabTitle_ side by side, so one index names a tab's page and its title, and the document type
 * is worked out from the title when needed. A tapped tab moves the pager, while a page change
 * selects the tab and updates the button; both record the index in tabIndexData_. Results from the
 * entry form and the detail screen arrive through onSuccess() and shouldReloadPage().
 */
#include "view_screens/purchase/purchase_view_controller.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "screens/purchase/purchases_container_controller.h"
#include "screens/sales/section_pages.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "view_screens/transaction/transaction_overview_vc.h"

#include <QPointer>

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::SwipePager;
using platform::ui::ViewController;

namespace {

// The screen event logged when a tab of the kind is added.
QString screenEventOfTab(ModuleMenu kind)
{
    // A kind that is neither overview nor invoice counts as orders, matching the last branch of
    // setupContainerView().
    switch (kind) {
    case ModuleMenu::overview:
        return QStringLiteral("Purchase Overview");
    case ModuleMenu::invoice:
        return QStringLiteral("Purchase Invoice List");
    default:
        return QStringLiteral("Purchase Orders Index");
    }
}

// The result points into the list that purchaseTabs() hands out, so that list must outlive the
// call. Null means the section defines no such tab, whatever the user's roles.
const SectionTab* tabOf(ModuleMenu kind)
{
    for (const SectionTab& tab : PurchasesContainerController::purchaseTabs())
        if (tab.kind == kind)
            return &tab;
    return nullptr;
}

QString titleOfTab(ModuleMenu kind)
{
    const SectionTab* tab = tabOf(kind);
    return tab ? ViewSectionController::tabTitle(QString::fromLatin1(tab->titleKey)) : QString();
}

const SectionCreationItem* creationItemOf(qint64 type)
{
    for (const SectionCreationItem& item : PurchasesContainerController::purchaseCreationItems())
        if (item.type == type)
            return &item;
    return nullptr;
}

// The rule runs on each call, so nothing about the user's rights is stored here. A type without a
// creation item counts as not allowed.
bool mayCreate(qint64 type)
{
    const SectionCreationItem* item = creationItemOf(type);
    return item && item->rule();
}

}  // namespace

PurchaseViewController::PurchaseViewController(QWidget* parent) : ViewSectionController(parent) {}

PurchaseViewController::~PurchaseViewController() = default;

void PurchaseViewController::viewDidLoad()
{
    ViewSectionController::viewDidLoad();
    setupContainerView();
}

void PurchaseViewController::viewWillAppear(bool animated)
{
    ViewSectionController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // Nothing to do when the bar already shows the recorded tab. Otherwise the tab is selected
    // again after a short delay, its page is scrolled to and its list is reloaded.
    if (!tabBar() || tabIndexData_ == tabBar()->selectedIndex())
        return;
    QPointer<PurchaseViewController> self(this);
    platform::MainQueue::after(kReselectMs, [self] {
        if (!self)
            return;
        self->tabBar()->selectItemAtIndex(self->tabIndexData_);
        self->scrollPagerTo(self->tabBar()->selectedIndex());
        self->shouldReloadPageWithType(self->getTransactionTypeFromTabIndex(self->tabBar()->selectedIndex()));
    });
}

// Needs all three: the tab is defined, its rule allows it and no creator turned it off. The button
// logic asks this too, so the creation items and the overview tab depend on one condition.
bool PurchaseViewController::isCheckShowOverview() const
{
    const SectionTab* overview = tabOf(ModuleMenu::overview);
    return overview && overview->rule() && !cannotShowOverview_;
}

// --- Tabs and pages --------------------------------------------------------------------------

void PurchaseViewController::setupContainerView()
{
    // Both lists are emptied and later appended to together; an entry added to only one would
    // shift every later index.
    arrVC_.clear();
    arrTabTitle_.clear();
    for (const SectionTab& tab : PurchasesContainerController::purchaseTabs()) {
        const bool present = tab.kind == ModuleMenu::overview ? isCheckShowOverview() : tab.rule();
        // A skipped tab leaves no gap: without the overview, an allowed invoice tab that follows
        // it gets index 0 instead of 1. Code elsewhere must therefore look up positions and not
        // assume them.
        if (!present)
            continue;
        ViewController* page = nullptr;
        if (tab.kind == ModuleMenu::overview) {
            page = overview_ = makeOverviewPage(kPurchasesOverview);
        } else if (tab.kind == ModuleMenu::invoice) {
            page = purchaseInvoice_ = makeListPage(TransactionTypePurchaseInvoice, this);
        } else {
            page = purchaseOrder_ = makeListPage(TransactionTypePurchaseOrder, this);
        }
        arrVC_.append(page);
        arrTabTitle_.append(titleOfTab(tab.kind));
        setContentView(screenEventOfTab(tab.kind));
    }
    // The lists must be complete by now: the tab bar and the pager are answered from them, and
    // setupActionButton() reads the type of tab 0 to decide whether the button shows.
    setupTabsAndPager();
    setupActionButton();
    setContentView(QStringLiteral("Purchase Tab"));
}

// Compares the stored title with freshly built ones, so it works only while the titles of the
// kinds differ. An index out of range and the overview both give kNoDocumentList.
qint64 PurchaseViewController::getTransactionTypeFromTabIndex(qint64 index) const
{
    if (index < 0 || index >= arrTabTitle_.size())
        return kNoDocumentList;
    const QString& title = arrTabTitle_.at(index);
    if (title == titleOfTab(ModuleMenu::invoice))
        return TransactionTypePurchaseInvoice;
    if (title == titleOfTab(ModuleMenu::order))
        return TransactionTypePurchaseOrder;
    return kNoDocumentList;
}

// The reverse lookup. With overview, invoice and order tabs in that order, an order type gives 2;
// with the overview left out it gives 1, and for a user without the order tab -1. Any type that is
// neither order nor invoice, apart from kNoDocumentList, looks for the overview's title.
qint64 PurchaseViewController::getTabIndexFrom(qint64 type) const
{
    if (type == kNoDocumentList)
        return 0;
    const ModuleMenu kind = type == TransactionTypePurchaseOrder     ? ModuleMenu::order
                            : type == TransactionTypePurchaseInvoice ? ModuleMenu::invoice
                                                                     : ModuleMenu::overview;
    return arrTabTitle_.indexOf(titleOfTab(kind));
}

qint64 PurchaseViewController::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return arrTabTitle_.size();
}

QString PurchaseViewController::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    // value() returns an empty string for an index out of range, where at() would assert.
    return arrTabTitle_.value(index);
}

void PurchaseViewController::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    // Recorded before the pager moves, so the chosen index is already in place if the scroll
    // reports a page change.
    tabIndexData_ = index;
    const qint64 type = getTransactionTypeFromTabIndex(index);
    if (type == TransactionTypePurchaseInvoice)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsPurchaseInvoiceTab);
    else if (type == TransactionTypePurchaseOrder)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsPurchaseOrderTab);
    scrollPagerTo(index);
}

int PurchaseViewController::numberOfItemsInSwipePager(SwipePager*)
{
    return int(arrVC_.size());
}

QWidget* PurchaseViewController::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    return pageView(arrVC_.value(index));
}

void PurchaseViewController::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    const int page = pager->currentItemIndex();
    // Pages after the first never carry creation items. The button stays visible there only if the
    // user may create that page's kind, and a tap on it then ends in
    // emptyFloatingButtonSelected(). Page 0 may be the overview or a list, which
    // updateFloatingItem() sorts out.
    if (page != 0) {
        removeFloatingItems();
        if (btnAction())
            btnAction()->setVisible(mayCreate(getTransactionTypeFromTabIndex(page)));
    } else {
        updateFloatingItem();
    }
    tabIndexData_ = page;
    if (tabBar())
        tabBar()->selectItemAtIndex(page);
}

// --- Floating button -------------------------------------------------------------------------

void PurchaseViewController::setupActionButton()
{
    // The button must exist before the next line, which uses btnAction() without a check.
    setupCreationButton(false);
    btnAction()->setDelegate(this);
    updateFloatingItem();
}

// On the overview the items offer each kind the user may create; on a first tab that is a list
// the button (without items) stays for a user who may create that kind.
void PurchaseViewController::updateFloatingItem()
{
    if (!btnAction())
        return;
    // The overview must be present as well as a right to create, since only there does the button
    // carry items.
    if ((mayCreate(TransactionTypePurchaseOrder) || mayCreate(TransactionTypePurchaseInvoice)) &&
        isCheckShowOverview()) {
        addFloatingItem();
        return;
    }
    // Example: no overview, invoices first, and a user who may create only orders. The first type
    // is invoice, mayCreate() refuses it and the button hides; swiping to the order page shows it.
    const qint64 firstType = getTransactionTypeFromTabIndex(0);
    btnAction()->setVisible((firstType == TransactionTypePurchaseOrder || firstType == TransactionTypePurchaseInvoice) &&
                            mayCreate(firstType));
}

void PurchaseViewController::addFloatingItem()
{
    // Old items go first, because this runs again at each return to the first page and would
    // otherwise add the same entries twice.
    removeFloatingItems();
    if (mayCreate(TransactionTypePurchaseInvoice)) {
        itemInvoice_ =
            makeFloatingItem(TransactionTypePurchaseInvoice, &PurchaseViewController::shouldOpenCreatePurchaseInvoice);
        btnAction()->addItem(itemInvoice_);
    }
    if (mayCreate(TransactionTypePurchaseOrder)) {
        itemOrder_ =
            makeFloatingItem(TransactionTypePurchaseOrder, &PurchaseViewController::shouldOpenCreatePurchaseOrder);
        btnAction()->addItem(itemOrder_);
    }
    // Covers a button hidden on an earlier page as well as the case where no item was added.
    btnAction()->setVisible(!btnAction()->items().isEmpty());
}

void PurchaseViewController::removeFloatingItems()
{
    // The loop walks over the addresses of the two members, so the assignment at its end clears
    // the members themselves and not copies. A null pointer is skipped, which makes repeated calls
    // harmless.
    for (QPointer<FloatingActionButtonItem>* item : {&itemInvoice_, &itemOrder_}) {
        if (*item && btnAction())
            btnAction()->removeItem(*item);
        *item = nullptr;
    }
}

// The item hides the button, and half a second later opens the form and shows the button again.
FloatingActionButtonItem* PurchaseViewController::makeFloatingItem(qint64 type, void (PurchaseViewController::*open)())
{
    // The row is used without a check: callers must have passed mayCreate() for this type, which
    // proves that the creation item exists.
    const SectionCreationItem* row = creationItemOf(type);
    FloatingActionButtonItem* item = SectionPages::makeCreationItem(
        NSStringExt::capitalizedFirstLetterString(platform::Localization::shared().localized(row->titleKey)),
        QString::fromLatin1(row->image), UIFontExt::customRegularFont(14), UIColorExt::lightWhiteColor());
    item->setObjectName(type == TransactionTypePurchaseInvoice ? QStringLiteral("itemInvoice")
                                                               : QStringLiteral("itemOrder"));
    // Both the handler and the delayed step can run after the controller is gone, so they share
    // this weak pointer and each tests it again.
    QPointer<PurchaseViewController> weakSelf(this);
    item->handler = [weakSelf, open](FloatingActionButtonItem*) {
        if (!weakSelf || !weakSelf->btnAction())
            return;
        weakSelf->btnAction()->hide();
        platform::MainQueue::after(kCreationDelayMs, [weakSelf, open] {
            if (!weakSelf)
                return;
            (weakSelf.data()->*open)();
            // Looked up afresh after the form was opened, instead of keeping a button pointer
            // across the delay.
            if (weakSelf->btnAction())
                weakSelf->btnAction()->show();
        });
    };
    return item;
}

void PurchaseViewController::shouldOpenCreatePurchaseInvoice()
{
    Router::gotoCreateTransaction(this, false, TransactionTypePurchaseInvoice);
}

void PurchaseViewController::shouldOpenCreatePurchaseOrder()
{
    Router::gotoCreateTransaction(this, false, TransactionTypePurchaseOrder);
}

void PurchaseViewController::floatingButtonOpened(FloatingActionButton* button)
{
    SectionPages::showCreationMenuOpen(button, true);
}

void PurchaseViewController::floatingButtonClosed(FloatingActionButton* button)
{
    SectionPages::showCreationMenuOpen(button, false);
}

void PurchaseViewController::emptyFloatingButtonSelected(FloatingActionButton*)
{
    // Takes the type from the tab selected in the bar. On the overview, or without a tab bar, the
    // type is kNoDocumentList and the tap does nothing.
    const qint64 type = tabBar() ? getTransactionTypeFromTabIndex(tabBar()->selectedIndex()) : kNoDocumentList;
    if (type == TransactionTypePurchaseInvoice)
        shouldOpenCreatePurchaseInvoice();
    else if (type == TransactionTypePurchaseOrder)
        shouldOpenCreatePurchaseOrder();
}

// --- Documents -------------------------------------------------------------------------------

void PurchaseViewController::openDetail(const std::shared_ptr<TransInvoice>& document, bool isReloadPageParent)
{
    // Logged here so that both ways in are counted: a tapped row, which passes false for the
    // reload flag, and a finished save, which passes true.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionDetailPurchase);
    Router::gotoTransactionDetail(this, document, isReloadPageParent);
}

void PurchaseViewController::transactionTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction)
{
    // A document of an unsupported kind is ignored without a message, as is a null one.
    if (!transaction || !transaction->isSupportedTransaction())
        return;
    openDetail(transaction, false);
    setContentView(QStringLiteral("Purchase Detail"));
}

void PurchaseViewController::onSuccess(const std::shared_ptr<TransInvoice>& document, bool, bool, bool isOpenDetail)
{
    if (!document)
        return;
    // The two outcomes exclude each other: a save either reloads its list and brings the tab
    // forward, or opens the detail. The edit and e-mail flags play no part here.
    if (!isOpenDetail) {
        shouldReloadPageWithType(document->type);
        return;
    }
    QPointer<PurchaseViewController> self(this);
    // The lambda holds the document by shared pointer, which keeps it alive through the delay, but
    // the controller only weakly.
    platform::MainQueue::after(kDetailDelayMs, [self, document] {
        if (self)
            self->openDetail(document, true);
    });
}

// A deleted document is treated like a changed one: the flag is not read, and only the type
// decides which list reloads.
void PurchaseViewController::shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool)
{
    if (document)
        shouldReloadPageWithType(document->type);
}

void PurchaseViewController::shouldReloadPageWithType(qint64 type)
{
    // The list is handled at once and the tab only after the delay, so the list is dealt with even
    // when the section has no tab to bring forward.
    reloadWithType(type);
    QPointer<PurchaseViewController> self(this);
    platform::MainQueue::after(kReselectMs, [self, type] {
        if (!self || !self->tabBar())
            return;
        // The position is looked up when the delay ends. A result of -1 means the user has no such
        // tab, and a tab already selected needs no move.
        const qint64 index = self->getTabIndexFrom(type);
        if (index < 0 || index == self->tabBar()->selectedIndex())
            return;
        self->tabBar()->selectItemAtIndex(index);
        self->scrollPagerTo(index);
    });
}

void PurchaseViewController::reloadWithType(qint64 type)
{
    // Every type except the order goes to number 1, the invoice list, including kNoDocumentList.
    clearFilterForTab(type == TransactionTypePurchaseOrder ? 2 : 1);
}

void PurchaseViewController::clearFilterForTab(qint64 number)
{
    // The number is a fixed name for a list, not a tab index: 2 means orders even where the order
    // tab sits at index 0 or 1. Other numbers match nothing. A list is null when its tab was not
    // allowed, and one whose view has not loaded yet is left alone.
    TransactionTableViewController* list = number == 1 ? purchaseInvoice_ : number == 2 ? purchaseOrder_ : nullptr;
    if (list && list->isViewLoaded())
        list->clearAllFilter();
}

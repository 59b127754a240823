/*
 * Runs a document section as a paging tab menu. Pages are built once from the subclass's tabs()
 * table, and menuList_ holds the kind of each page at the same index. A finished move arrives in
 * pageShown, which sets currentIndex_ and then refreshes analytics and the floating button from
 * it. Saves, changes in a detail screen and the tab notification end in a reload of one kind's
 * list, partly after a delay. Delayed steps hold a QPointer, since the screen may be gone when
 * they run.
 */
#include "screens/sales/section_container_controller.h"

#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "screens/sales/section_pages.h"
#include "components/no_access_view.h"
#include "screens/shell/router.h"
#include "components/kit_styles.h"
#include "session/analytics_helper.h"
#include "utils/constants_font.h"
#include "utils/notification_names.h"
#include "utils/uifont_ext.h"

#include <QPointer>

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::PagingTabMenu;
using platform::ui::ViewController;

// The subclass's tables come from virtual methods, which a base constructor cannot reach, so the
// set-up that reads them waits for viewDidLoad.
SectionContainerController::SectionContainerController(QWidget* parent)
    : PagingTabMenu(platform::ui::PagingTabMenuOptions(), parent)
{
}

SectionContainerController::~SectionContainerController()
{
    // This also drops observers that a subclass registered with the same object.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Qt deletes a page along with its parent widget. A page that has no parent at this point has
    // no such owner and is deleted here; deleting the others too would free them twice.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

void SectionContainerController::viewDidLoad()
{
    PagingTabMenu::viewDidLoad();
    addObserver();
    setupUI();
}

void SectionContainerController::viewWillAppear(bool animated)
{
    PagingTabMenu::viewWillAppear(animated);
    // The flag is set only once a button has been made. A user with no creation right at the first
    // appearance is checked again at the next one, when the roles may have changed.
    if (!once_ && isShowFloatingButton()) {
        setupFloatingButton();
        once_ = true;
    }
}

void SectionContainerController::addObserver()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNavigateToOtherSalesTab,
        [this](const platform::Notification& notification) {
            // A notification without the object gives an invalid variant, which navigateToOtherTab
            // drops.
            navigateToOtherTab(notification.userInfo.value(NotificationKey::kObject));
        });
}

// --- Pages and tabs --------------------------------------------------------------------------

bool SectionContainerController::isCheckOverview() const
{
    return overviewRule() && canShowOverview_;
}

const QList<ViewController*>& SectionContainerController::pages()
{
    if (!pagesMade_) {
        // Set before the loop, so a nested call does not start a second build, and an empty result
        // counts as built. Roles are therefore read once: a later change of role does not add or
        // remove tabs.
        pagesMade_ = true;
        QList<ModuleMenu> kinds;
        for (const SectionTab& tab : tabs()) {
            // The overview is judged by isCheckOverview instead of its row's rule, because
            // canShowOverview_ can also switch it off.
            const bool present = tab.kind == ModuleMenu::overview ? isCheckOverview() : tab.rule();
            if (!present)
                continue;
            ViewController* page = createPackageView(tab.kind);
            // A kind without a page is left out of both lists; adding it to one alone would shift
            // the titles and reloads of the tabs after it.
            if (!page)
                continue;
            pages_.append(page);
            kinds.append(tab.kind);
        }
        menuList_ = kinds;
    }
    return pages_;
}

const QList<ModuleMenu>& SectionContainerController::menuList()
{
    // Called for its side effect: the first call fills menuList_.
    pages();
    return menuList_;
}

ViewController* SectionContainerController::createPackageView(ModuleMenu kind)
{
    if (kind == ModuleMenu::overview)
        return SectionPages::makeOverviewPage(overviewType());
    return SectionPages::makeListPage(getTransactionType(kind));
}

const SectionTab* SectionContainerController::tabOf(ModuleMenu kind) const
{
    for (const SectionTab& tab : tabs())
        if (tab.kind == kind)
            return &tab;
    return nullptr;
}

const SectionCreationItem* SectionContainerController::creationItemOf(ModuleMenu kind) const
{
    for (const SectionCreationItem& item : creationItems())
        if (item.kind == kind)
            return &item;
    return nullptr;
}

// The title of the page at `index`: read from the pages as built, so a tab left out (no overview, a
// kind the user may not read) never lends its title to the page that takes its place.
QString SectionContainerController::getTabName(int index)
{
    const QList<ModuleMenu>& kinds = menuList();
    if (index < 0 || index >= kinds.size())
        return QString();
    const SectionTab* tab = tabOf(kinds.at(index));
    return tab ? platform::localized(tab->titleKey, tab->titleTable).toUpper() : QString();
}

int SectionContainerController::convertToTabIndex(qint64 type)
{
    const qsizetype index = menuList().indexOf(convertToMenu(type));
    // A kind without a tab falls back to the first one. In sales, an order type for a user who may
    // not read orders is not found (-1) and gives 0.
    return index < 0 ? 0 : int(index);
}

void SectionContainerController::setupUI()
{
    setOptions(KitStyles::pagingTabMenu(kTabMinimumWidth, options()));
    // Set before a page is selected below, since the menu gets its pages and titles from the data
    // source and reports moves to the delegate.
    setDelegate(this);
    setDataSource(this);
    // A user whose roles open none of the tabs sees why, not an empty bar over an empty page.
    if (pages().isEmpty()) {
        menuView()->hide();
        NoAccessView::showOver(this);
    }
    selectPage(currentIndex_, true);
}

void SectionContainerController::selectPage(int index, bool animated)
{
    selectIndex(index, animated);
}

void SectionContainerController::pageShown(ViewController* destination, bool successful)
{
    // A move that was broken off leaves currentIndex_ on the tab still shown.
    if (pages().isEmpty() || !successful || !destination)
        return;
    if (SectionPages::isOverviewPage(destination)) {
        // Holds as long as the subclass puts the overview row first in tabs().
        currentIndex_ = 0;
    } else if (SectionPages::isListPage(destination)) {
        // A list page is found by its document type, not by its position, so tabs left out for
        // lack of rights do not matter.
        const qsizetype index = menuList().indexOf(convertToMenu(SectionPages::listType(destination)));
        if (index < 0)
            return;
        currentIndex_ = int(index);
    } else {
        return;
    }
    // Both calls read currentIndex_, so they must come after it has moved.
    updateAnalyticsEvent();
    updateFloatingItem();
}

void SectionContainerController::updateAnalyticsEvent()
{
    const QList<ModuleMenu>& kinds = menuList();
    if (currentIndex_ < 0 || currentIndex_ >= kinds.size())
        return;
    const SectionTab* tab = tabOf(kinds.at(currentIndex_));
    if (tab && tab->event)
        AnalyticsHelper::logEventWithMessage(*tab->event);
}

int SectionContainerController::numberOfViewControllers(PagingTabMenu*)
{
    return int(pages().size());
}

ViewController* SectionContainerController::viewControllerAtIndex(PagingTabMenu*, int index)
{
    // value() gives null for an index out of range, where at() would assert.
    return pages().value(index);
}

platform::ui::PagingIndexItem SectionContainerController::pagingItemAtIndex(PagingTabMenu*, int index)
{
    return platform::ui::PagingIndexItem{index, getTabName(index)};
}

void SectionContainerController::pagingTabMenuDidScrollToItem(PagingTabMenu*, const platform::ui::PagingIndexItem&,
                                                              ViewController*, ViewController* destination,
                                                              bool transitionSuccessful)
{
    pageShown(destination, transitionSuccessful);
}

// --- Moving between tabs and reloading -------------------------------------------------------

void SectionContainerController::navigateToOtherTab(const QVariant& object)
{
    // Only an integer number names a document kind; texts, even of digits, do not.
    switch (object.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        break;
    default:
        return;
    }
    const qint64 type = object.toLongLong();
    // Zero and negative numbers stop here, because convertToMenu may turn an unknown number into a
    // real kind, as the sales section does with orders.
    if (type < 1)
        return;
    navigateToTab(type);
}

void SectionContainerController::navigateToTab(qint64 type)
{
    const int index = convertToTabIndex(type);
    // Already on the right tab, so there is no move to wait for and the list reloads at once.
    if (index == currentIndex_) {
        reloadPage(type);
        return;
    }
    selectPage(index, true);
    QPointer<SectionContainerController> self(this);
    // reloadByTab passes over a page that is not loaded, so the newly selected page gets
    // kTabReloadMs before its reload.
    platform::MainQueue::after(kTabReloadMs, [self, type] {
        if (self)
            self->reloadPage(type);
    });
}

void SectionContainerController::reloadPage(qint64 type)
{
    // This value stands for no list; without the check convertToMenu could map it to a kind and
    // reload the wrong tab.
    if (type == kNoDocumentList)
        return;
    reloadByTab(convertToMenu(type));
}

void SectionContainerController::reloadByTab(ModuleMenu kind)
{
    const QList<ModuleMenu>& kinds = menuList();
    for (int index = 0; index < kinds.size(); ++index) {
        ViewController* page = pages().at(index);
        // Clearing the search is the whole reload here. Pages not loaded yet are left alone.
        if (kinds.at(index) == kind && SectionPages::isLoadedPage(page))
            SectionPages::clearSearch(page);
    }
}

void SectionContainerController::reloadByTab()
{
    const QList<ModuleMenu>& kinds = menuList();
    // The overview is no document list, so it is left as it is.
    if (currentIndex_ < 0 || currentIndex_ >= kinds.size() || kinds.at(currentIndex_) == ModuleMenu::overview)
        return;
    reloadByTab(kinds.at(currentIndex_));
}

void SectionContainerController::reloadTab()
{
    // Unlike reloadByTab, this goes through all the pages, the overview and those not yet loaded
    // included.
    for (ViewController* page : pages()) {
        SectionPages::reloadApi(page);
        SectionPages::clearSearch(page);
    }
    if (currentIndex_ == 0)
        updateFloatingItem();
}

// --- Floating creation button ----------------------------------------------------------------

bool SectionContainerController::isShowFloatingButton() const
{
    // One permitted kind is enough for the button to exist.
    for (const SectionCreationItem& item : creationItems())
        if (item.rule())
            return true;
    return false;
}

void SectionContainerController::setupFloatingButton()
{
    btnAction_ = SectionPages::makeCreationButton(this, false);
    btnAction_->setDelegate(this);
    btnAction_->show();
    updateFloatingItem();
    // Needed although updateFloatingItem was just called: that one redraws only when the kinds
    // change, and pageShown may have filled them before the button existed.
    showFloatingItems();
}

void SectionContainerController::updateFloatingItem()
{
    const QList<ModuleMenu>& kinds = menuList();
    if (!isShowFloatingButton() || currentIndex_ < 0 || currentIndex_ >= kinds.size())
        return;
    // Kept to compare with the result, so the items are not torn down and rebuilt when nothing
    // changed.
    const QList<ModuleMenu> before = floatingItems_;
    if (kinds.at(currentIndex_) == ModuleMenu::overview) {
        // Filling only an empty list keeps kinds from being added twice when the overview is shown
        // again. A user who may create invoices and quotes gets those two here, and none on a list
        // tab.
        if (floatingItems_.isEmpty()) {
            for (const SectionCreationItem& item : creationItems())
                if (item.rule())
                    addFloatingButtonItem(item.kind);
        }
    } else {
        // With no items, a tap on the button goes to emptyFloatingButtonSelected, which opens the
        // tab's own form.
        floatingItems_.clear();
    }
    if (floatingItems_ != before)
        showFloatingItems();
}

void SectionContainerController::addFloatingButtonItem(ModuleMenu kind)
{
    floatingItems_.append(kind);
}

// The button's items follow the kinds kept for it (the button is made on the first appearance).
void SectionContainerController::showFloatingItems()
{
    if (!btnAction_)
        return;
    // Goes through a copy of the list, because removeItem changes the button's own list during the
    // loop.
    for (FloatingActionButtonItem* item : QList<FloatingActionButtonItem*>(btnAction_->items()))
        btnAction_->removeItem(item);
    shownItems_.clear();
    for (ModuleMenu kind : std::as_const(floatingItems_)) {
        // An item stands for its own kind; a kind without a row of its own makes an order.
        const SectionCreationItem* row = creationItemOf(kind);
        if (!row)
            row = creationItemOf(ModuleMenu::order);
        if (!row)
            continue;
        FloatingActionButtonItem* item = SectionPages::makeCreationItem(
            platform::localized(row->titleKey, row->titleTable), QString::fromLatin1(row->image),
            UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 14), Qt::white);
        item->setObjectName(QStringLiteral("floatingItem"));
        // Stored with the kind asked for, not the row's, so floatingItemTapped also finds an item
        // that fell back to the order row.
        shownItems_.append({item, kind});
        // The handler keeps its own copy of the row and so does not depend on a pointer into the
        // subclass's table.
        const SectionCreationItem opened = *row;
        QPointer<SectionContainerController> self(this);
        item->handler = [self, opened](FloatingActionButtonItem*) {
            if (self)
                self->openCreation(opened);
        };
        btnAction_->addItem(item);
    }
}

void SectionContainerController::floatingButtonTapped()
{
    if (btnAction_)
        btnAction_->toggle();
}

void SectionContainerController::floatingItemTapped(ModuleMenu kind)
{
    if (!btnAction_)
        return;
    for (const auto& [item, itemKind] : std::as_const(shownItems_)) {
        // Taps an item only while the button still holds it; the tap stands in for the user's own
        // and leads to the handler set in showFloatingItems.
        if (item && itemKind == kind && btnAction_->items().contains(item)) {
            item->tap();
            return;
        }
    }
}

void SectionContainerController::floatingButtonOpened(FloatingActionButton* button)
{
    SectionPages::showCreationMenuOpen(button, true);
}

void SectionContainerController::floatingButtonClosed(FloatingActionButton* button)
{
    SectionPages::showCreationMenuOpen(button, false);
}

// A tap while the button has no items (a list tab): the entry form of that tab's kind.
void SectionContainerController::emptyFloatingButtonSelected(FloatingActionButton*)
{
    const QList<ModuleMenu>& kinds = menuList();
    if (currentIndex_ < 0 || currentIndex_ >= kinds.size() || kinds.at(currentIndex_) == ModuleMenu::overview)
        return;
    const SectionCreationItem* item = creationItemOf(kinds.at(currentIndex_));
    // Reading and creating are separate rights: a user may see the tab and still not create its
    // kind, and then the tap does nothing.
    if (item && item->rule())
        openCreation(*item);
}

void SectionContainerController::openCreation(const SectionCreationItem& item)
{
    Router::gotoCreateTransaction(this, false, item.type);
}

// --- Answers ---------------------------------------------------------------------------------

void SectionContainerController::onSuccess(const std::shared_ptr<TransInvoice>& document, bool, bool isOpenEmail,
                                           bool isOpenDetail)
{
    if (!document)
        return;
    QPointer<SectionContainerController> self(this);
    // E-mail comes before detail when both are asked for. A section that does not open e-mail
    // after a save goes on to the detail check, and failing that to the plain reload.
    if (isOpenEmail && opensEmailAfterSave()) {
        // The captured shared pointer keeps the document alive until the delayed step runs.
        platform::MainQueue::after(kSaveFollowUpMs, [self, document] {
            if (self)
                Router::gotoSendEmail(self, document);
        });
        return;
    }
    if (isOpenDetail) {
        platform::MainQueue::after(kSaveFollowUpMs, [self, document] {
            if (self)
                Router::gotoTransactionDetail(self, document, true);
        });
        return;
    }
    reloadPage(document->type);
}

void SectionContainerController::shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool)
{
    // A deleted document is handled like a changed one: its list is reloaded either way.
    transactionDetailDidChange(document);
}

void SectionContainerController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document)
{
    if (!document)
        return;
    // The type alone is kept, as the delayed step needs nothing else from the document.
    const qint64 type = document->type;
    QPointer<SectionContainerController> self(this);
    // When the document belongs to another tab, navigateToTab waits once more after selecting it,
    // so the reload comes two delays after the change; on the current tab it comes after one.
    platform::MainQueue::after(kTabReloadMs, [self, type] {
        if (self)
            self->navigateToTab(type);
    });
}

#pragma once

#include "models/menu_enums.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/paging_tab_menu.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class TransInvoice;

// One tab a document section may show, present when its rule passes (the overview tab also
// needs the service's leave).
struct SectionTab {
    ModuleMenu kind;
    bool (*rule)();
    const char* titleKey;
    const char* titleTable;
    // Logged when the tab becomes current; none for the overview.
    const QString* event;
};

// One item of the section's floating creation button.
struct SectionCreationItem {
    ModuleMenu kind;
    bool (*rule)();
    const char* titleKey;
    const char* titleTable;
    const char* image;
    qint64 type;
};

// The tabbed container of a document section (sales, purchases): an overview page and one list
// per document kind, as the user's roles allow, under a strip of tab titles; a floating creation
// button whose items (on the overview tab) or tap (on a list tab) open the entry form; and the
// follow-up after a save, a change or a delete, which brings the document's tab forward and
// reloads its list. Pages and their kinds are built once, the first time they are asked for.
class SectionContainerController : public platform::ui::PagingTabMenu,
                                   public platform::ui::PagingTabMenuDataSource,
                                   public platform::ui::PagingTabMenuDelegate,
                                   public platform::ui::FloatingActionButtonDelegate,
                                   public CreateTransactionControllerDelegate,
                                   public TransactionDetailControllerDelegate,
                                   public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateTransactionControllerDelegate TransactionDetailControllerDelegate
                     TransactionDetailViewControllerDelegate)
public:
    // The code that no document kind has: no document list.
    static constexpr qint64 kNoDocumentList = 29;
    static constexpr int kSaveFollowUpMs = 300;
    static constexpr int kTabReloadMs = 500;
    static constexpr int kTabMinimumWidth = 130;

    explicit SectionContainerController(QWidget* parent = nullptr);
    ~SectionContainerController() override;

    bool canShowOverview() const { return canShowOverview_; }
    void setCanShowOverview(bool value) { canShowOverview_ = value; }
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    const QList<platform::ui::ViewController*>& pages();
    const QList<ModuleMenu>& menuList();
    // The kinds of the floating button's items, in order.
    const QList<ModuleMenu>& floatingItems() const { return floatingItems_; }
    bool hasFloatingButton() const { return once_; }
    platform::ui::FloatingActionButton* floatingButton() const { return btnAction_; }

    // Reloads every page: the overview's figures and every loaded list; then the button's items
    // when the first tab is current.
    void reloadTab();
    // Shows the tab of the document kind and reloads its list.
    void navigateToTab(qint64 type);
    // Shows the page at `index`.
    void selectPage(int index, bool animated);
    QString getTabName(int index);
    int convertToTabIndex(qint64 type);

    // The tab menu's answer once a page is on screen.
    void pageShown(platform::ui::ViewController* destination, bool successful);
    // As taps on the floating button and on its item of a kind.
    void floatingButtonTapped();
    void floatingItemTapped(ModuleMenu kind);

    // PagingTabMenuDataSource / PagingTabMenuDelegate.
    int numberOfViewControllers(platform::ui::PagingTabMenu* menu) override;
    platform::ui::ViewController* viewControllerAtIndex(platform::ui::PagingTabMenu* menu, int index) override;
    platform::ui::PagingIndexItem pagingItemAtIndex(platform::ui::PagingTabMenu* menu, int index) override;
    void pagingTabMenuDidScrollToItem(platform::ui::PagingTabMenu* menu, const platform::ui::PagingIndexItem& item,
                                      platform::ui::ViewController* startingViewController,
                                      platform::ui::ViewController* destinationViewController,
                                      bool transitionSuccessful) override;

    // FloatingActionButtonDelegate.
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

    // Answers of the entry form and the detail screens.
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override;
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // What tells the sections apart.
    virtual const QList<SectionTab>& tabs() const = 0;
    virtual const QList<SectionCreationItem>& creationItems() const = 0;
    virtual bool overviewRule() const = 0;
    virtual qint64 overviewType() const = 0;
    // The tab kind of a document kind, and the document kind a tab lists.
    virtual ModuleMenu convertToMenu(qint64 type) const = 0;
    virtual qint64 getTransactionType(ModuleMenu kind) const = 0;
    // Whether a save asked to be sent by e-mail opens the e-mail screen.
    virtual bool opensEmailAfterSave() const { return false; }

    bool isCheckOverview() const;
    virtual platform::ui::ViewController* createPackageView(ModuleMenu kind);
    void reloadPage(qint64 type);
    void reloadByTab(ModuleMenu kind);
    void reloadByTab();
    void updateFloatingItem();
    bool isShowFloatingButton() const;

private:
    void addObserver();
    void navigateToOtherTab(const QVariant& object);
    void setupUI();
    void setupFloatingButton();
    void addFloatingButtonItem(ModuleMenu kind);
    void updateAnalyticsEvent();
    void openCreation(const SectionCreationItem& item);
    void showFloatingItems();
    const SectionTab* tabOf(ModuleMenu kind) const;
    const SectionCreationItem* creationItemOf(ModuleMenu kind) const;

    bool canShowOverview_ = false;
    int currentIndex_ = 0;
    bool pagesMade_ = false;
    bool once_ = false;
    QList<platform::ui::ViewController*> pages_;
    QList<ModuleMenu> menuList_;
    QList<ModuleMenu> floatingItems_;
    QPointer<platform::ui::FloatingActionButton> btnAction_;
    // The button's items as shown, each with the kind it stands for.
    QList<QPair<QPointer<platform::ui::FloatingActionButtonItem>, ModuleMenu>> shownItems_;
};

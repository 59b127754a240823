#pragma once

#include "platform/ui/floating_action_button.h"
#include "screens/purchase/purchases_container_controller.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/sections/view_section_controller.h"
#include "view_screens/transaction/transaction_table_view_controller.h"

#include <QPointer>
#include <QStringList>

// The view-based purchases section: a tab bar over a swipe pager with the purchases overview and
// the purchase invoice and order lists, as the user's roles allow (the overview also unless a
// creator turned it off), and the floating creation button. Its items (on the overview) open the
// entry form half a second after the button hides; on a list tab a tap on the empty button opens
// that kind's form. A saved, changed or deleted document reloads its kind's list and brings its
// tab forward; a save that asks for the detail opens it half a second later. Tabs are told apart
// by their titles.
class PurchaseViewController : public ViewSectionController,
                               public TransactionTableViewControllerDelegate,
                               public platform::ui::FloatingActionButtonDelegate,
                               public CreateTransactionControllerDelegate,
                               public TransactionDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateTransactionControllerDelegate TransactionDetailControllerDelegate)
    Q_PROPERTY(bool cannotShowOverview READ cannotShowOverview WRITE setCannotShowOverview)
public:
    // The type that no document kind has: the overview tab, or no tab.
    static constexpr qint64 kNoDocumentList = SectionContainerController::kNoDocumentList;
    static constexpr qint64 kPurchasesOverview = PurchasesContainerController::kPurchasesOverview;
    static constexpr int kCreationDelayMs = 500;
    static constexpr int kDetailDelayMs = 500;

    explicit PurchaseViewController(QWidget* parent = nullptr);
    ~PurchaseViewController() override;

    // Set by a creator before the view loads: no overview tab.
    bool cannotShowOverview() const { return cannotShowOverview_; }
    void setCannotShowOverview(bool value) { cannotShowOverview_ = value; }

    const QStringList& arrTabTitle() const { return arrTabTitle_; }
    const QList<platform::ui::ViewController*>& arrVC() const { return arrVC_; }
    TransactionOverviewVC* overview() const { return overview_; }
    TransactionTableViewController* purchaseInvoice() const { return purchaseInvoice_; }
    TransactionTableViewController* purchaseOrder() const { return purchaseOrder_; }
    platform::ui::FloatingActionButtonItem* itemInvoice() const { return itemInvoice_; }
    platform::ui::FloatingActionButtonItem* itemOrder() const { return itemOrder_; }
    qint64 tabIndexData() const { return tabIndexData_; }

    bool isCheckShowOverview() const;
    void shouldOpenCreatePurchaseInvoice();
    void shouldOpenCreatePurchaseOrder();
    void reloadWithType(qint64 type);
    void clearFilterForTab(qint64 number);
    // The tab of a document kind (29: the first tab); -1 when the section has none.
    qint64 getTabIndexFrom(qint64 type) const;
    qint64 getTransactionTypeFromTabIndex(qint64 index) const;
    void shouldReloadPageWithType(qint64 type);

    // LKTabBarViewDataSource / LKTabBarViewDelegate
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

    // TransactionTableViewControllerDelegate
    void transactionTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction) override;

    // FloatingActionButtonDelegate
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

    // Answers of the entry form and the detail screen.
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override;
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupContainerView();
    void setupActionButton();
    void updateFloatingItem();
    void addFloatingItem();
    void removeFloatingItems();
    platform::ui::FloatingActionButtonItem* makeFloatingItem(qint64 type, void (PurchaseViewController::*open)());
    void openDetail(const std::shared_ptr<TransInvoice>& document, bool isReloadPageParent);

    bool cannotShowOverview_ = false;
    QStringList arrTabTitle_;
    QList<platform::ui::ViewController*> arrVC_;
    TransactionOverviewVC* overview_ = nullptr;
    TransactionTableViewController* purchaseInvoice_ = nullptr;
    TransactionTableViewController* purchaseOrder_ = nullptr;
    QPointer<platform::ui::FloatingActionButtonItem> itemInvoice_;
    QPointer<platform::ui::FloatingActionButtonItem> itemOrder_;
    qint64 tabIndexData_ = 0;
};

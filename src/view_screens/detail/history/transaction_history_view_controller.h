#pragma once

#include "components/base_view_controller.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/history/transaction_history_table_view_controller.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class TransInvoice;
class DetailDocumentsViewModel;

// The history of one stored document: a tab bar over a swipe pager, one tab per related kind
// (the payments and returns of a sales invoice or quote or of a purchase invoice, the payments of
// an expense), each a date-grouped list whose rows open the record's own detail. Every tab
// loads again whenever a document is created, edited or deleted anywhere in the app while the
// screen is on its stack.
class TransactionHistoryViewController : public BaseViewController,
                                         public LKTabBarViewDataSource,
                                         public LKTabBarViewDelegate,
                                         public platform::ui::SwipePagerDataSource,
                                         public platform::ui::SwipePagerDelegate,
                                         public TransactionHistoryTableViewControllerDelegate,
                                         public TransactionDetailControllerDelegate,
                                         public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate TransactionDetailViewControllerDelegate)
public:
    static constexpr int kTabBarHeight = 50;
    static constexpr int kPagerScrollMs = 500;

    explicit TransactionHistoryViewController(const std::shared_ptr<TransInvoice>& transaction,
                                              QWidget* parent = nullptr);
    ~TransactionHistoryViewController() override;

    // The related kinds (TransactionTypes) whose tabs a document of `type` gets, in tab order,
    // and the key of the screen's title (empty for a kind without history).
    static QList<qint64> relatedTypesOf(qint64 type);
    static QString titleKeyOf(qint64 type);

    // Each tab's requests; a test hands in fakes before the screen loads.
    using ViewModelMaker = std::function<std::unique_ptr<DetailDocumentsViewModel>()>;
    void setViewModelMaker(const ViewModelMaker& maker);

    std::shared_ptr<TransInvoice> transaction() const { return transaction_; }
    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* pagerView() const { return pagerView_; }
    QList<TransactionHistoryTableViewController*> arrVC() const;

    // LKTabBarViewDataSource / LKTabBarViewDelegate
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;
    // SwipePagerDataSource / SwipePagerDelegate
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;
    // TransactionHistoryTableViewControllerDelegate
    void transactionHistoryTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& record) override;
    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate: a change made
    // in a record opened from here reloads the first tab while it is the one shown.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void initialization();
    void performAdditionalSetup();
    void unregisterNotification();
    void transactionDetailDidChangeNotification();
    void refreshFirstTabWhenShown();

    std::shared_ptr<TransInvoice> transaction_;
    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* pagerView_ = nullptr;
    QList<QPointer<TransactionHistoryTableViewController>> arrVC_;
};

#pragma once

#include "components/base_view_controller.h"
#include "screens/transaction/list/transaction_list_data_set.h"
#include "view_screens/transaction/transaction_table_view.h"

#include <memory>

class TransInvoice;
class TransactionPagesService;

// Told which document the user chose in a view-based transaction list.
class TransactionTableViewControllerDelegate {
public:
    virtual ~TransactionTableViewControllerDelegate() = default;
    virtual void transactionTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction) = 0;
};

// The view-based list of the documents of one kind: pages of 10 through the older web-service
// layer until a page brings fewer, grouped under their dates, newest first, with a search that
// keeps its own pages. Failures show the no-connection view, the retry alert or a toast; an
// empty first page shows the empty or no-result view and clears what was listed.
class TransactionTableViewController : public BaseViewController,
                                       public TransactionDataSource,
                                       public TransactionDelegate,
                                       public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    explicit TransactionTableViewController(qint64 type = 9, QWidget* parent = nullptr);
    ~TransactionTableViewController() override;

    static TransactionTableViewController* initWithType(qint64 type) { return new TransactionTableViewController(type); }

    // A test hands in a fake before the screen loads.
    void setService(std::unique_ptr<TransactionPagesService> service);

    TransactionTableView* mView() const { return mView_; }
    qint64 type() const { return type_; }
    const TransactionListDataSet& transactions() const { return sets_.normal; }
    const TransactionListDataSet& searchingTransactions() const { return sets_.search; }
    bool isSearching() const { return sets_.isSearching; }
    QString keyword() const { return sets_.keyword; }
    bool isShowAllEndOfPage() const { return sets_.normal.isShowEndOfPage(); }

    TransactionTableViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionTableViewControllerDelegate* delegate) { delegate_ = delegate; }

    // Leaves the search, empties the field and loads page 1 of the whole list.
    void clearAllFilter();

    // TransactionDataSource
    int numberOfTransactionDates() override;
    QString transactionDateAtIndex(int section) override;
    int numberOfTransactionsAtDateIndex(int section) override;
    QColor titleColorOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString titleOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString customerOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString balanceOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    std::optional<QString> balanceTitleOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString statusOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QColor statusColorOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    bool shouldShowAttachmentOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath) override;

    // TransactionDelegate
    void transactionDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    void transactionDidFinishSearching() override;
    void transactionDidBeginSearching() override;
    void transactionShouldSearchWithKeyword(const QString& keyword) override;

    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

protected:
    void viewDidLoad() override;

private:
    using Mode = TransactionListDataSets::Mode;
    using Request = platform::ui::PagedListState::Request;

    std::shared_ptr<TransInvoice> documentAt(const platform::ui::IndexPath& indexPath) const;

    void getTransactionAtPage(Mode mode, const Request& request);
    void pageArrived(Mode mode, const Request& request, const QList<std::shared_ptr<TransInvoice>>& documents);
    void pageFailed(Mode mode, const Request& request, const platform::Error& error, int code);
    // The end state and the table again, or for `nextPage` only the rows a later page added.
    void showEndOfPage(bool nextPage = false);

    qint64 type_;
    std::unique_ptr<TransactionPagesService> service_;
    TransactionTableView* mView_ = nullptr;
    TransactionListDataSets sets_;
    platform::ui::WeakDelegate<TransactionTableViewControllerDelegate> delegate_;
};

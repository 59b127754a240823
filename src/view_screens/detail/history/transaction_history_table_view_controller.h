#pragma once

#include "components/base_view_controller.h"
#include "models/transaction_register.h"
#include "view_screens/detail/history/transaction_history_table_view.h"
#include "platform/ui/weak_delegate.h"

#include <memory>
#include <optional>

class TransInvoice;
class DetailDocumentsViewModel;

// Told which related document the user opened from a history tab.
class TransactionHistoryTableViewControllerDelegate {
public:
    virtual ~TransactionHistoryTableViewControllerDelegate() = default;
    virtual void transactionHistoryTableViewDidSelectTransaction(const std::shared_ptr<TransInvoice>& record) = 0;
};

// One tab of a document's history: the related documents of one kind (the payments, returns or
// withdrawals of the document), asked of the service when the tab loads and again on a pull or
// refreshHistory, the whole list in one request, in date groups, newest first. Only the answer
// to the newest request is shown.
class TransactionHistoryTableViewController : public BaseViewController,
                                              public TransactionHistoryTableViewDataSource,
                                              public TransactionHistoryTableViewDataDelegate {
    Q_OBJECT
public:
    // The document whose history is shown and the related kind (a TransactionType) of this tab.
    TransactionHistoryTableViewController(const std::shared_ptr<TransInvoice>& transaction, qint64 type,
                                          QWidget* parent = nullptr);
    ~TransactionHistoryTableViewController() override;

    // A test hands in a fake before the tab loads.
    void setViewModel(std::unique_ptr<DetailDocumentsViewModel> viewModel);

    TransactionHistoryTableViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionHistoryTableViewControllerDelegate* delegate) { delegate_ = delegate; }

    std::shared_ptr<TransInvoice> transaction() const { return transaction_; }
    qint64 type() const { return type_; }
    TransactionHistoryTableView* historyView() const { return historyView_; }
    const TransactionRegister::DatedDocuments& list() const { return list_; }

    // Asks for the list again (nothing before the tab has loaded: loading asks for it).
    void refreshHistory();
    // Asks for the whole list, without a spinner of its own (nothing before the tab has loaded).
    void getHistoryTransaction();

    // The row's values: the record's kind and number; the amount paid on this document when
    // the record pays several, else the record's total; blue for a record that opens.
    QString titleOf(const TransInvoice& record) const;
    QString totalOf(const TransInvoice& record) const;

    // TransactionHistoryTableViewDataSource / TransactionHistoryTableViewDataDelegate
    qint64 numberOfDatesAtTransactionHistoryTableView(TransactionHistoryTableView* view) override;
    QString dateOfTransactionAtIndex(TransactionHistoryTableView* view, qint64 section) override;
    qint64 numberOfTransactionAtDateIndex(TransactionHistoryTableView* view, qint64 section) override;
    QString titleOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                          const platform::ui::IndexPath& indexPath) override;
    QString totalOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                          const platform::ui::IndexPath& indexPath) override;
    QColor titleColorOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                              const platform::ui::IndexPath& indexPath) override;
    void transactionHistoryTableViewShouldRefresh(TransactionHistoryTableView* view) override;
    void didSelectAtIndex(TransactionHistoryTableView* view, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<TransInvoice> recordAt(const platform::ui::IndexPath& indexPath) const;
    void load(bool withSpinner);
    void answered(quint64 ticket, const std::optional<QList<std::shared_ptr<TransInvoice>>>& records,
                  const std::optional<platform::Error>& error);

    std::shared_ptr<TransInvoice> transaction_;
    qint64 type_ = 0;
    std::unique_ptr<DetailDocumentsViewModel> viewModel_;
    platform::ui::WeakDelegate<TransactionHistoryTableViewControllerDelegate> delegate_;
    TransactionRegister::DatedDocuments list_;
    TransactionHistoryTableView* historyView_ = nullptr;
};

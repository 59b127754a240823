#pragma once

#include "components/base_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/history/transaction_history_table_view.h"

#include <QList>
#include <QStringList>

#include <memory>

class TransInvoice;
class TransactionHistoryOrderView;
class TransactionViewModel;

// What followed from one sales or purchase order: its invoices, payments and deliveries, one
// tab each, all from one request and grouped by date, newest first. A tapped document that
// opens shows its detail; a change reported from there, a pull on any tab or a retry asks for
// the whole history again.
class TransactionHistoryOrderViewController : public BaseViewController,
                                              public TransactionHistoryTableViewDataSource,
                                              public TransactionHistoryTableViewDataDelegate,
                                              public TransactionDetailControllerDelegate,
                                              public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate TransactionDetailViewControllerDelegate)
public:
    // The order whose history is shown (its ID and type are read).
    explicit TransactionHistoryOrderViewController(const std::shared_ptr<TransInvoice>& transaction,
                                                   QWidget* parent = nullptr);
    ~TransactionHistoryOrderViewController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // The screen's title key for an order of `type` (empty for any other kind).
    static QString titleKeyOf(qint64 type);

    std::shared_ptr<TransInvoice> transaction() const { return transaction_; }
    TransactionHistoryOrderView* mView() const { return mView_; }

    // One tab's documents: the last non-empty list of its kind, its date titles and its rows
    // per date.
    struct Kind {
        QList<std::shared_ptr<TransInvoice>> documents;
        QStringList dates;
        QList<QList<std::shared_ptr<TransInvoice>>> perDate;
    };
    const Kind& invoices() const { return kinds_[0]; }
    const Kind& payments() const { return kinds_[1]; }
    const Kind& deliveries() const { return kinds_[2]; }

    // Asks for the order's history, the three lists showing their spinners.
    void getHistoryOrder();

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
    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // The screen's title by the order's side; another kind of document leaves it unset.
    void performAdditionalSetup();
    // The tab of a list (0 invoices, 1 payments, 2 deliveries), -1 for a list of no tab.
    int kindOf(TransactionHistoryTableView* view) const;
    std::shared_ptr<TransInvoice> documentAt(TransactionHistoryTableView* view,
                                             const platform::ui::IndexPath& indexPath) const;
    void answered(int kind, const QList<std::shared_ptr<TransInvoice>>& documents);

    std::shared_ptr<TransInvoice> transaction_;
    std::unique_ptr<TransactionViewModel> viewModel_;
    TransactionHistoryOrderView* mView_ = nullptr;
    Kind kinds_[3];
    // Only the newest request's answer is shown.
    quint64 requestSerial_ = 0;
    bool hasHistory_ = false;
};

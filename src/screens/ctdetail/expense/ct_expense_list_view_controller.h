#pragma once

#include "components/base_view_controller.h"
#include "models/transaction_register.h"
#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/expense/ct_expense_list_view.h"

#include <QList>
#include <QObject>

#include <memory>

class CTExpenseListViewModel;
class TransInvoice;

// Told which unpaid expense the user picked; the picker stays on screen.
class CTExpenseListViewControllerDelegate {
public:
    virtual ~CTExpenseListViewControllerDelegate() = default;
    virtual void expenseDidSelect(const std::shared_ptr<TransInvoice>& expense) = 0;
};
Q_DECLARE_INTERFACE(CTExpenseListViewControllerDelegate, "CTExpenseListViewControllerDelegate")

// The unpaid expense picker of a bank withdrawal that pays bills: the unpaid expenses of one
// vendor (every vendor's without one), grouped by transaction day, newest first, paged and
// searchable, never offering the expenses the withdrawal already pays. The list and the search
// results each keep their own rows and paging, so clearing a search shows the list as it was at
// once, and an answer always lands in the list that asked for it.
//
// The service pages before the excluded expenses are taken out, so a page can bring no row at all
// while more pages follow: the next page is then asked for at once, until rows show or the list
// ends.
class CTExpenseListViewController : public BaseViewController,
                                    public CTExpenseListViewDataSource,
                                    public BaseCTSelectViewDelegate {
    Q_OBJECT
public:
    explicit CTExpenseListViewController(QWidget* parent = nullptr);
    ~CTExpenseListViewController() override;

    // Whose expenses (0: every vendor's), the related expense the service lists as well (0: none),
    // and the expenses never listed. Before the picker is shown.
    void initWithPersonID(qint64 personID, qint64 relatedExpenseID, const QList<qint64>& excludedExpenseList);

    CTExpenseListViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTExpenseListViewControllerDelegate* delegate) { delegate_ = delegate; }
    void setViewModel(std::unique_ptr<CTExpenseListViewModel> viewModel);

    CTExpenseListView* mView() const { return mView_; }
    qint64 personID() const { return personID_; }
    qint64 expenseID() const { return expenseID_; }
    const QList<qint64>& excludedExpenseList() const { return excludedExpenseList_; }
    bool isSearching() const { return isSearching_; }
    QString keyword() const { return isSearching_ ? searching_.keyword() : QString(); }
    // The rows of the shown list, by section.
    const TransactionRegister::DocumentDays& shownSections() const { return shown().sections(); }

    // The select list's questions.
    int numberOfSections() override;
    int numberOfRowsInSection(int section) override;
    QString titleForHeaderInSection(int section) override;
    QString transactionNumberAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString balanceDueAtIndexPath(const platform::ui::IndexPath& indexPath) override;

    // The select list's messages.
    void shouldLoadMoreData() override;
    void shouldRefresh() override;
    void shouldClearSearching() override;
    void shouldSearchWithKeyword(const QString& keyword) override;
    void rowDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    using Documents = TransactionRegister::DatedDocuments;
    using Request = platform::ui::PagedListState::Request;

    Documents& shown() { return isSearching_ ? searching_ : expenses_; }
    const Documents& shown() const { return isSearching_ ? searching_ : expenses_; }
    std::shared_ptr<TransInvoice> expenseAt(const platform::ui::IndexPath& indexPath) const;
    void getExpenses(bool searching, const Request& request);
    // Shows the shown list as it stands: its rows, its end, or its empty or no-result view; for
    // `nextPage` the table takes only the rows a later page added at the sections' ends.
    void showList(bool nextPage = false);

    std::unique_ptr<CTExpenseListViewModel> viewModel_;
    platform::ui::WeakDelegate<CTExpenseListViewControllerDelegate> delegate_;
    CTExpenseListView* mView_ = nullptr;
    qint64 personID_ = 0;
    qint64 expenseID_ = 0;
    QList<qint64> excludedExpenseList_;
    bool isSearching_ = false;
    Documents expenses_;
    Documents searching_;
};

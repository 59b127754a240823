#pragma once

#include "components/base_table_screen_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"

#include <QColor>

class QPushButton;

// What the view-based transaction list shows; each answer has a default for a list that does not
// give it.
class TransactionDataSource {
public:
    virtual ~TransactionDataSource() = default;
    virtual int numberOfTransactionDates() { return 0; }
    virtual QString transactionDateAtIndex(int section) { Q_UNUSED(section); return QString(); }
    virtual int numberOfTransactionsAtDateIndex(int section) { Q_UNUSED(section); return 0; }
    virtual QColor titleColorOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    virtual QString titleOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    virtual QString customerOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    virtual QString balanceOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    // None: the row keeps its caption.
    virtual std::optional<QString> balanceTitleOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    virtual QString statusOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    // An invalid colour is a clear dot.
    virtual QColor statusColorOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
    virtual bool shouldShowAttachmentOfTransactionAtIndexPath(const platform::ui::IndexPath& indexPath);
};

// Told what the user does in the view-based transaction list; every method is optional.
class TransactionDelegate {
public:
    virtual ~TransactionDelegate() = default;
    virtual void transactionDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) { Q_UNUSED(indexPath); }
    virtual void transactionDidFinishSearching() {}
    virtual void transactionDidBeginSearching() {}
    virtual void transactionShouldSearchWithKeyword(const QString& keyword) { Q_UNUSED(keyword); }
};

// The view of the view-based transaction list: the search field (its keyword reported a second
// after the last change) over the documents grouped under their dates, with pull to refresh,
// load-more at the end and an end-of-list footer under the last date. Every value comes from
// its data source.
class TransactionTableView : public BaseTableScreenView,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate,
                             private TransactionSearchCellDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kFooterHeight = 44;

    explicit TransactionTableView(QWidget* parent = nullptr);

    TransactionSearchCell* searchRow() const { return searchRow_; }
    SearchTextField* txtSearch() const;
    QPushButton* btnCancel() const { return btnCancel_; }

    TransactionDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionDelegate* delegate) { delegate_ = delegate; }

    bool hasReachedEndOfPage() const { return hasReachedEndOfPage_; }
    void setHasReachedEndOfPage(bool reached) { hasReachedEndOfPage_ = reached; }

    void reloadData();
    // Empties the search field and tells nobody.
    void clearSearchText();
    void btnCancelDidClick();

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    void transactionDidBeginSearching() override;
    void transactionDidFinishSearching() override;
    void transactionShouldSearchWithKeyword(const QString& keyword) override;

    TransactionSearchCell* searchRow_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    int tempSectionCount_ = 0;
    bool hasReachedEndOfPage_ = false;
    platform::ui::WeakDelegate<TransactionDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionDelegate> delegate_;
};

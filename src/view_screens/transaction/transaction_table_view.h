#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/list/sectioned_search_table_view.h"

#include <QColor>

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

struct TransactionRow;
// The row `source` answers for `indexPath`, as the view-based transaction lists show it.
TransactionRow transactionRowAt(TransactionDataSource& source, const platform::ui::IndexPath& indexPath);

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
class TransactionTableView : public SectionedSearchTableView {
    Q_OBJECT
public:
    explicit TransactionTableView(QWidget* parent = nullptr);

    TransactionDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionDelegate* delegate) { delegate_ = delegate; }

    // Empties the search field and tells nobody.
    void clearSearchText();

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

    int sectionCount() override;
    int rowCount(int section) override;
    QString sectionTitle(int section) override;
    void rowDidSelect(const platform::ui::IndexPath& indexPath) override;
    void searchDidBegin() override;
    void searchDidFinish() override;
    void searchWithKeyword(const QString& keyword) override;

private:
    platform::ui::WeakDelegate<TransactionDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionDelegate> delegate_;
};

#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QString>

class TransactionHistoryTableView;

// What a history list shows: its date groups and, per row, a title, a formatted total and the
// title's colour. Each answer has a default for a source that does not give it: no groups, no
// rows, empty texts, dark grey.
class TransactionHistoryTableViewDataSource {
public:
    virtual ~TransactionHistoryTableViewDataSource() = default;
    virtual qint64 numberOfDatesAtTransactionHistoryTableView(TransactionHistoryTableView* view);
    virtual QString dateOfTransactionAtIndex(TransactionHistoryTableView* view, qint64 section);
    virtual qint64 numberOfTransactionAtDateIndex(TransactionHistoryTableView* view, qint64 section);
    virtual QString titleOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                  const platform::ui::IndexPath& indexPath);
    virtual QString totalOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                  const platform::ui::IndexPath& indexPath);
    virtual QColor titleColorOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                      const platform::ui::IndexPath& indexPath);
};

// Told what the user does in a history list. A pull that nobody answers only stops the spinner.
class TransactionHistoryTableViewDataDelegate {
public:
    virtual ~TransactionHistoryTableViewDataDelegate() = default;
    virtual void transactionHistoryTableViewShouldRefresh(TransactionHistoryTableView* view);
    virtual void didSelectAtIndex(TransactionHistoryTableView* view, const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view);
        Q_UNUSED(indexPath);
    }
};

// A date-grouped list of related documents: one header per date, one document row per record
// (its title in the colour it is given, its total, nothing else), pull to refresh and no
// further pages. It knows nothing of documents: everything comes from its data source.
class TransactionHistoryTableView : public BaseScreenView,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit TransactionHistoryTableView(QWidget* parent = nullptr);

    TransactionHistoryTableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionHistoryTableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionHistoryTableViewDataDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionHistoryTableViewDataDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    // Written by the data source after each load; the list itself has no further pages.
    bool hasReachedEndOfPage() const { return hasReachedEndOfPage_; }
    void setHasReachedEndOfPage(bool reached) { hasReachedEndOfPage_ = reached; }
    qint64 tempSectionCount() const { return tempSectionCount_; }

    // Reloads the rows, then stops the pull-to-refresh spinner.
    void reloadData();
    void stopRefreshing();

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<TransactionHistoryTableViewDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionHistoryTableViewDataDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    bool hasReachedEndOfPage_ = false;
    qint64 tempSectionCount_ = 0;
};

#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "view_screens/transaction/transaction_table_view.h"

class LKLabel;

// The transactions page of the contact detail: the contact's name and company over its
// documents in date sections (a "-" for a date without text), one document row each with its
// title, contact text, status and balance under the caption its data source gives, never the
// attachment mark. The table does not scroll by itself: it is as tall as its rows and the
// page's scroll view, which carries pull to refresh, scrolls the whole page.
class ContactDetailTransactionView : public BaseScrollScreenView,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit ContactDetailTransactionView(QWidget* parent = nullptr);

    TransactionDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionDelegate* delegate) { delegate_ = delegate; }

    void setContactName(const QString& name, const QString& companyName);
    void reloadData();
    int tempSectionCount() const { return tempSectionCount_; }

    QWidget* containerHeader = nullptr;
    LKLabel* lblName = nullptr;
    LKLabel* lblCompany = nullptr;
    platform::ui::TableView* tableView = nullptr;

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* table) override;
    int numberOfRowsInSection(platform::ui::TableView* table, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* table, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* table, int section) override;
    int heightForFooterInSection(platform::ui::TableView* table, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* table, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<TransactionDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionDelegate> delegate_;
    int tempSectionCount_ = 0;
};

#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/list/sectioned_search_table_view.h"

// What the account picker's list shows: the category sections, their accounts' names and which
// account carries the check mark. Each answer has a default for a source that does not give it.
class CTAccountListViewDataSource {
public:
    virtual ~CTAccountListViewDataSource() = default;
    virtual int numberOfCategories() { return 0; }
    virtual QString nameOfCategoryAtIndex(int section) { Q_UNUSED(section); return QString(); }
    virtual int numberOfAccountsAtIndex(int section) { Q_UNUSED(section); return 0; }
    virtual QString nameOfAccountAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return QString();
    }
    virtual bool isSelectedAccountAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return false;
    }
};

// Told what the user does in the account picker's list; every operation is optional. Refresh and
// load-more reach the controller as the scroll delegate of the screen view.
class CTAccountListViewDelegate {
public:
    virtual ~CTAccountListViewDelegate() = default;
    virtual void accountDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) { Q_UNUSED(indexPath); }
    virtual void accountDidFinishSearching() {}
    virtual void accountDidBeginSearching() {}
    virtual void accountShouldSearchWithKeyword(const QString& keyword) { Q_UNUSED(keyword); }
};

// The account picker's view: a search field (its keyword read a second after the last change)
// over the accounts grouped under their category names, with pull to refresh, load-more at the
// end and the end-of-list footer under the last section.
class CTAccountListView : public SectionedSearchTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    // The reuse identifier of the account rows.
    static inline const QString kAccountCell = QStringLiteral("customerCell");

    explicit CTAccountListView(QWidget* parent = nullptr);

    CTAccountListViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CTAccountListViewDataSource* dataSource) { dataSource_ = dataSource; }
    CTAccountListViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTAccountListViewDelegate* delegate) { delegate_ = delegate; }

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
    platform::ui::WeakDelegate<CTAccountListViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CTAccountListViewDelegate> delegate_;
};

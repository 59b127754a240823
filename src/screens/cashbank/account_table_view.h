#pragma once

#include "components/base_tree_screen_view.h"
#include "platform/ui/weak_delegate.h"

#include <memory>

class Account;
class AccountTableView;

// The root accounts of an account tree view. Unanswered: no accounts.
class AccountTableViewTableViewDataSource {
public:
    virtual ~AccountTableViewTableViewDataSource() = default;
    virtual qint64 numberOfAccountsAtTableView(AccountTableView* view)
    {
        Q_UNUSED(view);
        return 0;
    }
    virtual std::shared_ptr<Account> accountTableViewAccountAtIndex(AccountTableView* view, qint64 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(index);
        return nullptr;
    }
};

// Told of a tapped row and of a pull to refresh; unanswered requests are dropped.
class AccountTableViewTableViewDelegate {
public:
    virtual ~AccountTableViewTableViewDelegate() = default;
    virtual void accountTableViewDidSelectAccount(AccountTableView* view, const std::shared_ptr<Account>& account)
    {
        Q_UNUSED(view);
        Q_UNUSED(account);
    }
    virtual void accountTableViewShouldRefresh(AccountTableView* view) { Q_UNUSED(view); }
};

// Accounts as a folding tree: the data source's root accounts, each account's children under it
// while its row is open, sub-account rows indented with "↳", and each row with the account's
// balance unless balances are off (shorter rows then). A tap on a row with children opens or
// closes it; every tap is told to the delegate, and so is a pull to refresh. The view keeps no
// accounts of its own: it asks the data source and the accounts whenever it draws.
class AccountTableView : public BaseTreeScreenView, private BaseScrollScreenViewDelegate,
                         private platform::ui::TreeTableViewDataSource, private platform::ui::TreeTableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 112;
    static constexpr int kRowHeightWithoutBalance = 76;

    explicit AccountTableView(QWidget* parent = nullptr);

    AccountTableViewTableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(AccountTableViewTableViewDataSource* dataSource) { dataSource_ = dataSource; }
    AccountTableViewTableViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(AccountTableViewTableViewDelegate* delegate) { delegate_ = delegate; }
    // Applies to the rows drawn after it changes.
    bool shouldNotShowMainBalance() const { return shouldNotShowMainBalance_; }
    void setShouldNotShowMainBalance(bool hidden) { shouldNotShowMainBalance_ = hidden; }

    void reloadData();

    // The name and number texts of an account at `depth`: unchanged at the top; below it three
    // spaces a level, then "↳ " before the name and five spaces before the number.
    static QString indentedName(const QString& name, int depth);
    static QString indentedNumber(const QString& number, int depth);

protected:
    void initialization() override;

private:
    std::shared_ptr<Account> accountOfItem(const platform::ui::TreePath& item);

    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    int numberOfChildrenOfItem(platform::ui::TreeTableView* treeView, const platform::ui::TreePath& item) override;
    platform::ui::TableViewCell* cellForItem(platform::ui::TreeTableView* treeView,
                                             const platform::ui::TreePath& item) override;
    int heightForItem(platform::ui::TreeTableView* treeView, const platform::ui::TreePath& item) override;
    void didSelectItem(platform::ui::TreeTableView* treeView, const platform::ui::TreePath& item) override;
    void didExpandItem(platform::ui::TreeTableView* treeView, const platform::ui::TreePath& item) override;
    void didCollapseItem(platform::ui::TreeTableView* treeView, const platform::ui::TreePath& item) override;

    platform::ui::WeakDelegate<AccountTableViewTableViewDataSource> dataSource_;
    platform::ui::WeakDelegate<AccountTableViewTableViewDelegate> delegate_;
    bool shouldNotShowMainBalance_ = false;
};

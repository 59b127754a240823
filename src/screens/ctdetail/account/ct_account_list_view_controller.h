#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/section_insertions.h"
#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/account/ct_account_list_view.h"

#include <QStringList>

#include <memory>

class Account;
class CreateFormViewModel;

// Told which account the user picked in the account picker.
class CTAccountListViewControllerDelegate {
public:
    virtual ~CTAccountListViewControllerDelegate() = default;
    virtual void accountDidSelect(const std::shared_ptr<Account>& account) = 0;
};

// The account picker: the company's accounts of one kind (AccountType) and priority
// (AccountPriority), in sections by upper-cased category name, sorted, loaded page by page and
// searched a second after the user stops typing. A tapped account goes to the delegate and the
// picker pops itself.
//
// The whole list and the search each keep their own rows and paging: an answer goes to the list
// that asked for it, whichever one shows when it arrives, and a failed page is asked for again by
// the next load-more. Pages ask for 30 accounts but only one of fewer than 10 ends a list. The
// check mark goes on the row whose account has the identifier of `selectedAccount`.
class CTAccountListViewController : public BaseViewController,
                                    public CTAccountListViewDataSource,
                                    public CTAccountListViewDelegate,
                                    public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    using Accounts = QList<std::shared_ptr<Account>>;

    explicit CTAccountListViewController(qint64 type = 0, qint64 priority = 0, QWidget* parent = nullptr);
    ~CTAccountListViewController() override;

    static CTAccountListViewController* initWithType(qint64 type, qint64 priority)
    {
        return new CTAccountListViewController(type, priority);
    }

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<CreateFormViewModel> viewModel);

    CTAccountListView* mView() const { return mView_; }
    qint64 type() const { return type_; }
    qint64 priority() const { return priority_; }
    // The kind (AccountType) and priority (AccountPriority) listed, set before the picker loads.
    void setType(qint64 type) { type_ = type; }
    void setPriority(qint64 priority) { priority_ = priority; }

    CTAccountListViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTAccountListViewControllerDelegate* delegate) { delegate_ = delegate; }
    std::shared_ptr<Account> selectedAccount() const { return selectedAccount_; }
    void setSelectedAccount(const std::shared_ptr<Account>& account) { selectedAccount_ = account; }

    // What the lists hold: every account loaded, the sections, the search's.
    const Accounts& accountList() const { return normal_.list.rows(); }
    const QStringList& accountCategories() const { return normal_.titles; }
    const Accounts& searchingList() const { return search_.list.rows(); }
    const QStringList& searchingAlphabets() const { return search_.titles; }
    bool isSearching() const { return isSearching_; }
    QString keyword() const { return keyword_; }
    bool isShowAllEndOfPage() const { return normal_.list.isEndOfList(); }
    const platform::ui::PagedListState& accountPaging() const { return normal_.list.state(); }
    const platform::ui::PagedListState& searchingPaging() const { return search_.list.state(); }

    // CTAccountListViewDataSource
    int numberOfCategories() override;
    QString nameOfCategoryAtIndex(int section) override;
    int numberOfAccountsAtIndex(int section) override;
    QString nameOfAccountAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    bool isSelectedAccountAtIndexPath(const platform::ui::IndexPath& indexPath) override;

    // CTAccountListViewDelegate
    void accountDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    void accountDidFinishSearching() override;
    void accountDidBeginSearching() override;
    void accountShouldSearchWithKeyword(const QString& keyword) override;

    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    using Request = platform::ui::PagedListState::Request;
    enum class Mode { Normal, Search };

    // One list: its rows and paging, and its sections (titles and, position by position, the
    // accounts of each).
    struct Set {
        Set();
        platform::ui::PagedList<std::shared_ptr<Account>> list;
        QStringList titles;
        QList<Accounts> groups;
        void regroup();
    };

    Set& of(Mode mode) { return mode == Mode::Search ? search_ : normal_; }
    const Set& current() const { return isSearching_ ? search_ : normal_; }
    Mode currentMode() const { return isSearching_ ? Mode::Search : Mode::Normal; }
    std::shared_ptr<Account> accountAt(const platform::ui::IndexPath& indexPath) const;

    void getAccountAtPage(Mode mode, const Request& request);
    void pageArrived(Mode mode, const Request& request, const Accounts& accounts);
    void pageFailed(Mode mode, const Request& request, const platform::Error& error);
    // The end state and the rows: by a reload, or by the insertions `added` of a later page.
    void showEndOfPage(const std::optional<platform::ui::SectionInsertions>& added = std::nullopt);

    qint64 type_;
    qint64 priority_;
    std::unique_ptr<CreateFormViewModel> viewModel_;
    CTAccountListView* mView_ = nullptr;
    Set normal_;
    Set search_;
    bool isSearching_ = false;
    QString keyword_;
    std::shared_ptr<Account> selectedAccount_;
    platform::ui::WeakDelegate<CTAccountListViewControllerDelegate> delegate_;
};

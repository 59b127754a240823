#pragma once

#include "components/uitableview_ext.h"

#include "components/base_view_controller.h"
#include "models/transaction_register.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtPlugin>

#include <memory>
#include <optional>

class Account;
class AccountViewModel;
class BaseScreenView;
class TransInvoice;
struct AccountObject;

// Told by an account's register when the user leaves it after a document shown from it was
// changed or deleted.
class CashBankTransactionListControllerDelegate {
public:
    virtual ~CashBankTransactionListControllerDelegate() = default;
    virtual void cashBankDetailDidChange() = 0;
};
Q_DECLARE_INTERFACE(CashBankTransactionListControllerDelegate, "CashBankTransactionListControllerDelegate")

// The register of one account: a header row with the account's name, number and (when balances
// may be shown) its balance, then one section per document day, newest first, 10 documents a
// page as the user scrolls. A row opens its document's detail; a change reported there reloads
// the register from its first page and, once the user goes back, tells the opener.
class CashBankTransactionListController : public BaseViewController,
                                          public platform::ui::TableViewDataSource,
                                          public platform::ui::TableViewDelegate,
                                          public TransactionDetailControllerDelegate,
                                          public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate TransactionDetailViewControllerDelegate)
public:
    static constexpr int kPageSize = 10;
    static constexpr int kSectionHeaderHeight = 44;
    static constexpr int kFooterHeight = 60;

    explicit CashBankTransactionListController(QWidget* parent = nullptr);
    ~CashBankTransactionListController() override;

    // Inputs, set before the screen loads.
    void setAccount(const std::shared_ptr<Account>& account) { account_ = account; }
    void setCanShowMainBalance(bool value) { canShowMainBalance_ = value; }
    // The opener when it adopts CashBankTransactionListControllerDelegate; held weakly.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<AccountViewModel> viewModel);

    const std::shared_ptr<Account>& account() const { return account_; }
    bool canShowMainBalance() const { return canShowMainBalance_; }
    CashBankTransactionListControllerDelegate* delegate() const;
    const QString& nameStr() const { return nameStr_; }
    const QString& numberStr() const { return numberStr_; }
    const QString& balanceStr() const { return balanceStr_; }
    const QStringList& listDate() const { return list_.sections().titles(); }
    const QList<QList<std::shared_ptr<TransInvoice>>>& listTransaction() const { return list_.sections().rowsBySection(); }
    const QList<std::shared_ptr<TransInvoice>>& currentListTransaction() const { return list_.rows(); }
    // The page last asked for that counts (0 before the first answer of page 1, or after it failed).
    int currentPage() const { return list_.page(); }
    bool isEndPage() const { return list_.isEndOfList(); }
    bool isCalledApi() const { return isCalledApi_; }
    bool isParentHaveReload() const { return isParentHaveReload_; }
    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }

    // Page 1 again without the overlay (pull to refresh, a detail's change), the next page (load
    // more), or, with neither, the first page or the page that failed, with the overlay.
    void getListTransaction(bool refresh, bool loadMore);
    // The back button: tells the delegate of a change made during this visit, then leaves.
    void backAction();

    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

    // TableViewDataSource / TableViewDelegate.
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
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupTable();
    void setupDefaultData();
    void send(const platform::ui::PagedListState::Request& request, bool withOverlay);
    void pageAnswered(quint64 ticket, const std::optional<AccountObject>& page, const std::optional<platform::Error>& error);
    // What the answer changed in the table.
    UITableViewExt::PageChange setupData(quint64 ticket, const AccountObject& page);
    // The table again, or only what a later page added to the rows shown.
    void reloadData(UITableViewExt::PageChange change = UITableViewExt::PageChange::Reload);
    bool showsEmptyView() const;
    void tellDelegateOfChange();

    std::unique_ptr<AccountViewModel> accountVM_;
    std::shared_ptr<Account> account_;
    QPointer<QObject> delegate_;
    bool canShowMainBalance_ = false;
    TransactionRegister::DatedDocuments list_;
    QString nameStr_;
    QString numberStr_;
    QString balanceStr_;
    bool isCalledApi_ = false;
    bool isParentHaveReload_ = false;
    bool delegateTold_ = false;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};

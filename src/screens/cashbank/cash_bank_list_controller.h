#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"

#include <QList>
#include <QStringList>
#include <QtPlugin>

#include <memory>

class Account;
class AccountViewModel;
class BaseScreenView;

// A page of the cash and bank section: the accounts of one category (3 cash and bank, 9 credit
// card) as a folding tree written as a flat list. A sub-account's name and number carry leading
// spaces and "↳" by depth; a row with sub-accounts folds and unfolds on a tap, a leaf opens its
// register. The whole category comes in one request; every load shows the roots folded.
class CashBankListController : public BaseViewController,
                               public platform::ui::TableViewDataSource,
                               public platform::ui::TableViewDelegate,
                               public CashBankTransactionListControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CashBankTransactionListControllerDelegate)
public:
    static constexpr qint64 kCategoryCashBank = 3;
    static constexpr qint64 kCategoryCreditCard = 9;

    explicit CashBankListController(QWidget* parent = nullptr);
    ~CashBankListController() override;

    // Inputs, set by the section before the page loads (and again on a reload).
    void setTypeOfCashBank(qint64 category) { typeOfCashBank_ = category; }
    void setCanShowMainBalance(bool value) { canShowMainBalance_ = value; }
    void setShouldReloadApi(bool value) { shouldReloadApi_ = value; }
    // A test hands in a fake before the page loads.
    void setViewModel(std::unique_ptr<AccountViewModel> viewModel);

    qint64 typeOfCashBank() const { return typeOfCashBank_; }
    bool canShowMainBalance() const { return canShowMainBalance_; }
    bool shouldReloadApi() const { return shouldReloadApi_; }
    bool isCalledApi() const { return isCalledApi_; }
    const QList<std::shared_ptr<Account>>& listAccount() const { return listAccount_; }
    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }

    void getListAccount();
    // A row's tap: a leaf opens its register, a parent folds or unfolds.
    void executeDataSelect(int row);

    // Writes the depth prefixes into the sub-accounts of `account` (three spaces and "↳ " before
    // a name, eight spaces before a number at depth 1; three more at every deeper depth, which
    // all read as depth 2).
    static void updateChildrenName(const std::shared_ptr<Account>& account, const QString& prefix);

    // CashBankTransactionListControllerDelegate: a register opened from here reported a change.
    void cashBankDetailDidChange() override;

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupTable();
    // The category answered without accounts (a failed load shows its error view instead).
    bool showsEmptyView() const;
    // Takes the rows below an unfolded row off the list, deepest first.
    void removeListChild(const QStringList& ids);

    std::unique_ptr<AccountViewModel> accountVM_;
    bool canShowMainBalance_ = false;
    bool shouldReloadApi_ = false;
    qint64 typeOfCashBank_ = kCategoryCashBank;
    QList<std::shared_ptr<Account>> listAccount_;
    bool isCalledApi_ = false;
    // The last load failed while no row was shown.
    bool loadFailed_ = false;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};

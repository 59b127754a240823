#pragma once

#include "components/base_view_controller.h"

#include <memory>

class AccountOverview;
class AccountViewModel;
class BaseScreenView;
class LKLabel;

namespace platform::ui {
class ScrollView;
}

// The first page of the cash and bank section: what customers owe and what the company owes in
// the next 30 days, and the cash and credit-card balances, each a title over the service's
// amount text, shown as sent. Read-only; pulled down, it loads the figures again.
class CashBankOverviewController : public BaseViewController {
    Q_OBJECT
public:
    explicit CashBankOverviewController(QWidget* parent = nullptr);
    ~CashBankOverviewController() override;

    // A test hands in a fake before the page loads.
    void setViewModel(std::unique_ptr<AccountViewModel> viewModel);

    // Loads the figures and shows them; the page's view must have loaded.
    void overviewCashBank();

    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::ScrollView* scrollview() const { return scrollview_; }
    QWidget* vContent() const { return vContent_; }
    LKLabel* lblReceivableValue() const { return lblReceivableValue_; }
    LKLabel* lblPayableValue() const { return lblPayableValue_; }
    LKLabel* lblCashBalanceValue() const { return lblCashBalanceValue_; }
    LKLabel* lblCreditCardBalanceValue() const { return lblCreditCardBalanceValue_; }

protected:
    void viewDidLoad() override;

private:
    void build();
    void localization();
    void loadData(const AccountOverview& overview);

    std::unique_ptr<AccountViewModel> accountVM_;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::ScrollView* scrollview_ = nullptr;
    QWidget* vContent_ = nullptr;
    LKLabel* lblReceivableTitle_ = nullptr;
    LKLabel* lblReceivableValue_ = nullptr;
    LKLabel* lblPayableTitle_ = nullptr;
    LKLabel* lblPayableValue_ = nullptr;
    LKLabel* lblCashBalanceTitle_ = nullptr;
    LKLabel* lblCashBalanceValue_ = nullptr;
    LKLabel* lblCreditCardBalanceTitle_ = nullptr;
    LKLabel* lblCreditCardBalanceValue_ = nullptr;
};

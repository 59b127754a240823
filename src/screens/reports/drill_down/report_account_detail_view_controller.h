#pragma once

#include "components/base_view_controller.h"
#include "screens/reports/drill_down/report_account_detail_view.h"

#include <memory>

class Account;

// The popup with the code and name of one account, presented over the screen it was opened from
// (which stays in place under it) with a cross-dissolve; it closes on its button or a tap.
class ReportAccountDetailViewController : public BaseViewController, public ReportAccountDetailViewDelegate {
    Q_OBJECT
public:
    explicit ReportAccountDetailViewController(QWidget* parent = nullptr);
    static ReportAccountDetailViewController* initWithAccount(const std::shared_ptr<Account>& account);

    // Fills the card from `account` (none leaves it empty).
    void setAccount(const std::shared_ptr<Account>& account);
    std::shared_ptr<Account> account() const { return account_; }
    ReportAccountDetailView* mView() const { return mView_; }

    // ReportAccountDetailViewDelegate
    void accountDetailShouldDismiss() override;

private:
    ReportAccountDetailView* mView_ = nullptr;
    std::shared_ptr<Account> account_;
};

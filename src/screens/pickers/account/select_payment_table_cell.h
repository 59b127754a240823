#pragma once

#include "components/base_table_view_cell.h"
#include "models/account.h"

#include <memory>

class LKLabel;

namespace platform::ui {
class ImageView;
}

// A row of the account picker sheet: the account's name over its number, with a radio icon.
class SelectPaymentTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 71;

    explicit SelectPaymentTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* subbTitleLabel() const { return subbTitleLabel_; }
    platform::ui::ImageView* actionIcon() const { return actionIcon_; }
    bool isActive() const { return active_; }

    // Name and number only for an account with an ID above 0 (else both empty).
    void loadData(const std::shared_ptr<Account>& account, bool active);
    void loadWithAccount(const Account& account, bool active);
    QSize sizeHint() const override;

protected:
    void initialization() override;

private:
    void setActive(bool active);

    LKLabel* titleLabel_ = nullptr;
    LKLabel* subbTitleLabel_ = nullptr;
    platform::ui::ImageView* actionIcon_ = nullptr;
    bool active_ = false;
};

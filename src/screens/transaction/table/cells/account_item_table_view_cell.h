#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class Account;
class LKLabel;

namespace platform::ui {
class ImageView;
}

// An account row kept with the other-info sub-form: the account's name over its number, a tick
// on the chosen account and a line under the row.
class AccountItemTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit AccountItemTableViewCell(QWidget* parent = nullptr);

    LKLabel* nameLabel() const { return nameLabel_; }
    LKLabel* numberLabel() const { return numberLabel_; }
    platform::ui::ImageView* checkedIcon() const { return checkedIcon_; }
    QWidget* lastLine() const { return lastLine_; }

    void loadData(const std::shared_ptr<Account>& account, bool isChecked, bool isShowLastLine);

protected:
    void initialization() override;

private:
    LKLabel* nameLabel_ = nullptr;
    LKLabel* numberLabel_ = nullptr;
    platform::ui::ImageView* checkedIcon_ = nullptr;
    QWidget* lastLine_ = nullptr;
};

#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class Contact;
class LKLabel;

// The row of the person pickers: a customer's or vendor's display name above its e-mail address,
// with a separator line under it that the picker hides on the last row of a section.
class CustomerTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CustomerTableViewCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* emailLabel() const { return emailLabel_; }
    QWidget* lineView() const { return lineView_; }

    // The contact's name and e-mail as they are (an unset one leaves its line empty); the
    // separator shows when `isShowLine`.
    void loadData(const std::shared_ptr<Contact>& contact, bool isShowLine);

protected:
    void initialization() override;

private:
    LKLabel* titleLabel_ = nullptr;
    LKLabel* emailLabel_ = nullptr;
    QWidget* lineView_ = nullptr;
};

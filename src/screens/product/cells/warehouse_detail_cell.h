#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// The card of the warehouse detail: the name, the code in its box (hidden without a code), and
// the address and the description under their captions ("-" for an empty one).
class WarehouseDetailCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit WarehouseDetailCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblCode() const { return lblCode_; }
    QWidget* containerCode() const { return containerCode_; }
    LKLabel* lblAddressTitle() const { return lblAddressTitle_; }
    LKLabel* lblAddress() const { return lblAddress_; }
    LKLabel* lblDescriptionTitle() const { return lblDescriptionTitle_; }
    LKLabel* lblDescription() const { return lblDescription_; }

    void configure(const QString& name, const QString& code, const QString& address, const QString& description);

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblCode_ = nullptr;
    QWidget* containerCode_ = nullptr;
    LKLabel* lblAddressTitle_ = nullptr;
    LKLabel* lblAddress_ = nullptr;
    LKLabel* lblDescriptionTitle_ = nullptr;
    LKLabel* lblDescription_ = nullptr;
};

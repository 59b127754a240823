#pragma once

#include "components/kit_cell_base.h"

class LKLabel;
class QPushButton;

// The contact row of the contact editor: the contact's display name and, at the right, the
// button that changes the contact ("Common-Change"), which the editor may hide.
class CTContactNameCell : public KitRowCell {
    Q_OBJECT
public:
    explicit CTContactNameCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    QPushButton* btnChangeContact() const { return btnChangeContact_; }

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    QPushButton* btnChangeContact_ = nullptr;
};

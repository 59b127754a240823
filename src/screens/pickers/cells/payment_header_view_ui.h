#pragma once

#include "components/base_view.h"

class LKLabel;

// The section header of the account sheet: the section's letter on a light band, 40 points
// high across the screen. It has no behaviour of its own; the sheet sets its text.
class PaymentHeaderViewUI : public BaseView {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit PaymentHeaderViewUI(QWidget* parent = nullptr);

    LKLabel* lblTitle() const { return lblTitle_; }

protected:
    void initialization() override;

private:
    LKLabel* lblTitle_ = nullptr;
};

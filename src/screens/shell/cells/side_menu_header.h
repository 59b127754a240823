#pragma once

#include "components/base_view.h"

// The band between two groups of the table-style side menu: navy with a thin line across its
// middle.
class SideMenuHeader : public BaseView {
    Q_OBJECT
public:
    static constexpr double kSeparatorHeight = 0.5;

    explicit SideMenuHeader(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

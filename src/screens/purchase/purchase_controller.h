#pragma once

#include "screens/sales/section_host_controller.h"

// The purchases section the side menu opens: hosts the purchases container.
class PurchaseController : public SectionHostController {
    Q_OBJECT
public:
    explicit PurchaseController(QWidget* parent = nullptr);

protected:
    bool overviewRule() const override;
    qint64 overviewType() const override;
    SectionContainerController* makeContainer() const override;
};

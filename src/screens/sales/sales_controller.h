#pragma once

#include "screens/sales/section_host_controller.h"

#include <memory>

class CompanyViewModel;

// The sales section the side menu opens: hosts the sales container, and refreshes the selected
// company's record (and with it the user's roles there) each time it comes into view.
class SalesController : public SectionHostController {
    Q_OBJECT
public:
    explicit SalesController(QWidget* parent = nullptr);
    ~SalesController() override;

    void setCompanyViewModel(std::unique_ptr<CompanyViewModel> viewModel);

protected:
    void viewWillAppear(bool animated) override;

    bool overviewRule() const override;
    qint64 overviewType() const override;
    SectionContainerController* makeContainer() const override;

private:
    void getCompanyDetail();

    std::unique_ptr<CompanyViewModel> companyVM_;
};

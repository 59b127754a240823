/*
 * Supplies the sales section's container, overview rule and overview type to the section host. The
 * type is the container's own constant, so host and container name the same overview. Coming into
 * view also asks for the selected company's detail, after the base class has done its part.
 */
#include "screens/sales/sales_controller.h"

#include "screens/company/company_view_model.h"
#include "screens/sales/sales_container_controller.h"
#include "session/company.h"
#include "session/role_util.h"
#include "session/user.h"

SalesController::SalesController(QWidget* parent)
    : SectionHostController(parent), companyVM_(std::make_unique<CompanyViewModel>())
{
}

SalesController::~SalesController() = default;

void SalesController::setCompanyViewModel(std::unique_ptr<CompanyViewModel> viewModel)
{
    companyVM_ = std::move(viewModel);
}

void SalesController::viewWillAppear(bool animated)
{
    SectionHostController::viewWillAppear(animated);
    getCompanyDetail();
}

bool SalesController::overviewRule() const
{
    return RoleUtil::isEligibleSalesOverview();
}

qint64 SalesController::overviewType() const
{
    return SalesContainerController::kSalesOverview;
}

SectionContainerController* SalesController::makeContainer() const
{
    return new SalesContainerController;
}

// The request stores the fresh company (and the user's roles in it); its answer is not used here.
void SalesController::getCompanyDetail()
{
    const std::shared_ptr<User> user = User::defaultUser();
    // With no user, no selected company or a null view model handed to setCompanyViewModel, the
    // request is left out and the screen works on with the stored roles.
    if (!user || !user->selectedCompany || !companyVM_)
        return;
    companyVM_->getDetail(user->selectedCompany->ID, [](const auto&, const auto&) {});
}

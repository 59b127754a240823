/*
 * Puts one editor view on the screen and passes its result on. initWithCurrentCompanyName only
 * stores the starting name, and viewDidLoad copies it into the field, so the name has to be there
 * before the view loads. Save comes back through companyNameDidSaved, because the constructor
 * makes this object the view's delegate.
 */
#include "screens/company/company_name_view_controller.h"

#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_form_parts.h"


CompanyNameViewController::CompanyNameViewController(QWidget* parent) : BaseViewController(parent)
{
    mView_ = BaseView::create<CompanyNameView>(this);
    mView_->setDelegate(this);
    CompanyFormParts::installScreenView(this, mView_);
}

CompanyNameViewController* CompanyNameViewController::initWithCurrentCompanyName(const QString& name, QWidget* parent)
{
    auto* controller = new CompanyNameViewController(parent);
    controller->companyName_ = name;
    return controller;
}

void CompanyNameViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    mView_->setName(companyName_);
}

void CompanyNameViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(platform::localized("Options-UpdateCompanyName"));
}

void CompanyNameViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void CompanyNameViewController::companyNameDidSaved(const QString& name)
{
    CompanyNameViewControllerDelegate* target = delegate_.get();
    if (!target)
        return;
    // The delegate hears the name before the pop, while this screen is still on the navigation
    // stack.
    target->companyNameDidChanged(name);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

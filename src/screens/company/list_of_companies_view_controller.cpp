/*
 * Supplies the company list view with the signed-in user's companies and reports the one picked.
 * getCompanyList takes the list and the active ID together from the stored user, and the row
 * methods answer from these two fields alone. A tap comes back from the view as an index path and
 * is resolved against the same list.
 */
#include "screens/company/list_of_companies_view_controller.h"

#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_form_parts.h"
#include "session/company.h"
#include "session/user.h"


ListOfCompaniesViewController::ListOfCompaniesViewController(QWidget* parent) : BaseViewController(parent)
{
    mView_ = BaseView::create<ListOfCompaniesView>(this);
    mView_->setDelegate(this);
    mView_->setDataSource(this);
    CompanyFormParts::installScreenView(this, mView_);
}

void ListOfCompaniesViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Must come before the reload, which makes the table ask for the rows. getCompanyList does not
    // redraw by itself, so a later caller has to reload the view too.
    getCompanyList();
    mView_->reloadData();
}

void ListOfCompaniesViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(platform::localized("Options-ListOfCompanies"));
}

void ListOfCompaniesViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void ListOfCompaniesViewController::getCompanyList()
{
    const std::shared_ptr<User> user = User::defaultUser();
    companyList_ = user ? user->arrayOfCompany() : QList<std::shared_ptr<Company>>();
    // 0 stands for no selected company. A missing user gives an empty list as well.
    currentActiveCompanyId_ = user && user->selectedCompany ? user->selectedCompany->ID : 0;
}

std::shared_ptr<Company> ListOfCompaniesViewController::companyAt(const platform::ui::IndexPath& indexPath) const
{
    // QList::value gives a null pointer for a row outside the list, so with 3 companies row 3
    // yields null where at() or [] would be out of bounds. The callers check for null.
    return companyList_.value(indexPath.row);
}

qint64 ListOfCompaniesViewController::numberOfCompanies()
{
    return companyList_.size();
}

QString ListOfCompaniesViewController::nameOfCompaniesAtIndexPath(const platform::ui::IndexPath& indexPath)
{
    const auto company = companyAt(indexPath);
    return company ? company->name : QString();
}

bool ListOfCompaniesViewController::isCompanyActiveAtIndexPath(const platform::ui::IndexPath& indexPath)
{
    const auto company = companyAt(indexPath);
    // Compared by ID and not by pointer, so the list may hold a different object for the selected
    // company and still mark it.
    return company && company->ID == currentActiveCompanyId_;
}

void ListOfCompaniesViewController::companyDidSelectAtIndex(const platform::ui::IndexPath& indexPath)
{
    const auto company = companyAt(indexPath);
    // With company 7 active, tapping 7 leaves the screen open and tells nobody, while tapping 9
    // goes on to close it.
    if (!company || company->ID == currentActiveCompanyId_)
        return;
    // The popped screen goes only later, so its delegate is still there to be told.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
    // The local shared_ptr keeps the picked company alive through the pop and the call, whatever
    // happens to the list.
    if (ListOfCompaniesViewControllerDelegate* target = delegate_.get())
        target->companyDidSwitched(company);
}

/*
 * Serves two kinds of list through one table view, with type_ deciding how the rows are filled and
 * read back. viewDidLoad sets the title, fills resourceArray_ and redraws. The view then asks for
 * each row's title and tick, and both unpack the stored QVariant by the same type_. A tap sends
 * that QVariant on unchanged, so the receiver must unpack it by type as well.
 */
#include "screens/company/local_select_table_view_controller.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_form_parts.h"
#include "session/company.h"
#include "session/user.h"


LocalSelectTableViewController::LocalSelectTableViewController(QWidget* parent) : BaseViewController(parent)
{
    mView_ = BaseView::create<LocalSelectTableView>(this);
    mView_->setDelegate(this);
    mView_->setDataSource(this);
    CompanyFormParts::installScreenView(this, mView_);
}

// The type has to be in place before the view loads, since viewDidLoad picks the title and items
// from it. A picker made with the constructor alone keeps type -1.
LocalSelectTableViewController* LocalSelectTableViewController::initWithLocalResourceType(qint64 type, QWidget* parent)
{
    auto* picker = new LocalSelectTableViewController(parent);
    picker->type_ = type;
    return picker;
}

void LocalSelectTableViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(EnumUtil::selectTitleForLocalResourceType(type_));
    getLocalResourceData();
    mView_->reloadData();
}

void LocalSelectTableViewController::getLocalResourceData()
{
    // Clearing first lets this be called again without doubling the rows. It does not redraw, so a
    // caller follows it with reloadData, as viewDidLoad does.
    resourceArray_.clear();
    if (type_ == LocalResourceTypeCompany) {
        for (const std::shared_ptr<Company>& company : getCompanyList())
            resourceArray_.append(QVariant::fromValue(company));
    } else if (type_ == LocalResourceTypeIndustry) {
        for (const QString& industry : getAvailableIndustryList())
            resourceArray_.append(industry);
    }
}

QList<std::shared_ptr<Company>> LocalSelectTableViewController::getCompanyList()
{
    const std::shared_ptr<User> user = User::defaultUser();
    // Without a signed-in user the picker opens with no rows.
    return user ? user->arrayOfCompany() : QList<std::shared_ptr<Company>>();
}

QStringList LocalSelectTableViewController::getAvailableIndustryList()
{
    return Industry::listOfAvailableIndustries();
}

qint64 LocalSelectTableViewController::numberOfResourcesSectionInTableView(LocalSelectTableView*)
{
    return 1;
}

qint64 LocalSelectTableViewController::tableViewNumberOfRowsInSection(LocalSelectTableView*, qint64)
{
    return resourceArray_.size();
}

QString LocalSelectTableViewController::tableViewTitleOfResourceAtIndexPath(LocalSelectTableView*,
                                                                            const platform::ui::IndexPath& indexPath)
{
    // value() returns an invalid QVariant for a row outside the list, which then reads as a null
    // company or an empty string, so the title is empty.
    const QVariant item = resourceArray_.value(indexPath.row);
    if (type_ == LocalResourceTypeCompany) {
        const auto company = item.value<std::shared_ptr<Company>>();
        return company ? company->name : QString();
    }
    return type_ == LocalResourceTypeIndustry ? item.toString() : QString();
}

bool LocalSelectTableViewController::tableViewIsResourceSelectedAtIndexPath(LocalSelectTableView*,
                                                                            const platform::ui::IndexPath& indexPath)
{
    const QVariant item = resourceArray_.value(indexPath.row);
    if (type_ == LocalResourceTypeCompany) {
        // The company the user works in, whatever selectedID holds.
        const auto company = item.value<std::shared_ptr<Company>>();
        const std::shared_ptr<User> user = User::defaultUser();
        return company && user && user->selectedCompany && company->ID == user->selectedCompany->ID;
    }
    // Rows hold only the industry's name, so it is turned back into its type number to compare
    // with selectedID_.
    if (type_ == LocalResourceTypeIndustry)
        return EnumUtil::companyIndustryTypeWithString(item.toString()) == selectedID_;
    return false;
}

void LocalSelectTableViewController::tableViewDidSelectResourceAtIndexPath(LocalSelectTableView*,
                                                                           const platform::ui::IndexPath& indexPath)
{
    // The delegate is told while the picker is still on screen, because it receives this picker as
    // an argument and may read type() from it. Closing comes last and happens without a delegate
    // too.
    if (LocalSelectTableViewControllerDelegate* target = delegate_.get())
        target->localTableSelectViewControllerDidSelectResource(this, resourceArray_.value(indexPath.row));
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

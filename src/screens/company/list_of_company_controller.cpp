/*
 * Shows the companies in a table whose rows, ticks and taps are all answered from companyList_ and
 * companyActiveId_. The constructor only builds the table and its layout. viewDidLoad then copies
 * the list and the active id from the user, and setupTableview makes this controller the table's
 * data source and delegate. A company added to the user later does not appear on an open screen.
 */
#include "screens/company/list_of_company_controller.h"

#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/cells/select_item_cell.h"
#include "session/company.h"
#include "session/user.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

ListOfCompanyController::ListOfCompanyController(QWidget* parent) : platform::ui::ViewController(parent)
{
    platform::ui::setBackgroundColor(this, Qt::white);
    tableview_ = new TableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tableview_);
}

void ListOfCompanyController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    setTitle(platform::localized("Options-ListOfCompanies", "Setting"));
    getCompanyList();
    setupTableview();
}

void ListOfCompanyController::getCompanyList()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return;
    companyList_ = user->arrayOfCompany();
    // With no selected company the id is 0, which ticks no row unless a company's own ID is 0.
    companyActiveId_ = user->selectedCompany ? user->selectedCompany->ID : 0;
    tableview_->reloadData();
}

void ListOfCompanyController::setupTableview()
{
    tableview_->registerCell<SelectItemCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    // The last row scrolls into the room kept below the rows.
    tableview_->setBottomContentInset(kBottomInset);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

int ListOfCompanyController::numberOfRowsInSection(TableView*, int)
{
    return int(companyList_.size());
}

platform::ui::TableViewCell* ListOfCompanyController::cellForRowAtIndexPath(TableView* tableView,
                                                                           const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= companyList_.size())
        return nullptr;
    const std::shared_ptr<Company>& company = companyList_.at(indexPath.row);
    auto* cell = tableView->dequeueCell<SelectItemCell>(indexPath);
    // A line separates neighbours, so the last row has none: of three companies rows 0 and 1 get
    // one, and a single company gets none.
    const bool showsLine = companyList_.size() > 1 && indexPath.row < companyList_.size() - 1;
    // A null entry still takes a row, blank and unticked, so row numbers keep matching
    // companyList_.
    cell->loadData(company ? company->name : QString(), company && company->ID == companyActiveId_, showsLine);
    return cell;
}

// The room above the first row, which scrolls away with the rows as the table's top inset would.
int ListOfCompanyController::heightForHeaderInSection(TableView*, int)
{
    return kTopInset;
}

void ListOfCompanyController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.row < 0 || indexPath.row >= companyList_.size())
        return;
    // This copy of the pointer keeps the company alive if closing the screen destroys this
    // controller and its list. No member is read after the pop.
    const std::shared_ptr<Company> company = companyList_.at(indexPath.row);
    if (!company || company->ID == companyActiveId_)
        return;
    // Closes first; the delegate may be gone by the time it is told.
    QPointer<QObject> delegate = delegate_;
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
    if (auto* target = qobject_cast<ListOfCompanyControllerDelegate*>(delegate.data()))
        target->companyDidSwitched(company);
}

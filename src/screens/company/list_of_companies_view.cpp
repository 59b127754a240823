/*
 * Draws the company list by standing between the table and the screen. The table asks this view
 * for rows and cells, and the view passes the questions to its own data source and the taps to its
 * own delegate. It keeps no company data, so what is shown is what the source answers at each
 * reload.
 */
#include "screens/company/list_of_companies_view.h"

#include "screens/company/cells/list_of_companies_cell.h"

#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
const QString kCellIdentifier = QStringLiteral("CompanyCell");
// The thinnest header and footer the table draws (a point would leave a visible gap).
constexpr int kHairline = 0;
}  // namespace

ListOfCompaniesView::ListOfCompaniesView(QWidget* parent) : BaseScreenView(parent) {}

void ListOfCompaniesView::initialization()
{
    tblCompanies_ = new TableView(this);
    tblCompanies_->setObjectName(QStringLiteral("tblCompanies"));
    // Registered under the same identifier that cellForRowAtIndexPath dequeues with; the cast
    // there relies on this pairing.
    tblCompanies_->registerCell<ListOfCompaniesCell>(kCellIdentifier);
    tblCompanies_->setRowHeight(ListOfCompaniesCell::kRowHeight);
    tblCompanies_->setDataSource(this);
    tblCompanies_->setDelegate(this);
    auto* fill = new QVBoxLayout(this);
    // Without this the layout's default margins would leave a frame around the table.
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tblCompanies_);
    BaseScreenView::initialization();
}

void ListOfCompaniesView::reloadData()
{
    // Needs initialization to have run, as the table pointer is null before it.
    tblCompanies_->reloadData();
}

int ListOfCompaniesView::numberOfRowsInSection(TableView*, int)
{
    ListOfCompaniesViewDataSource* source = dataSource_.get();
    // The source counts in 64 bits and the table in int. Clamping keeps the conversion in range:
    // -1 becomes 0, and 3000000000 becomes 2147483647.
    return source ? static_cast<int>(std::clamp<qint64>(source->numberOfCompanies(), 0, std::numeric_limits<int>::max()))
                  : 0;
}

platform::ui::TableViewCell* ListOfCompaniesView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = static_cast<ListOfCompaniesCell*>(tableView->dequeueReusableCell(kCellIdentifier, indexPath));
    // These defaults are written to the cell even without a source, so a reused cell does not keep
    // the name and state of its former row.
    QString name;
    bool isActive = false;
    if (ListOfCompaniesViewDataSource* source = dataSource_.get()) {
        name = source->nameOfCompaniesAtIndexPath(indexPath);
        isActive = source->isCompanyActiveAtIndexPath(indexPath);
    }
    cell->configureCellWithName(name, isActive);
    return cell;
}

int ListOfCompaniesView::heightForHeaderInSection(TableView*, int)
{
    return kHairline;
}

int ListOfCompaniesView::heightForFooterInSection(TableView*, int)
{
    return kHairline;
}

void ListOfCompaniesView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Done before the delegate is told, because the delegate may close the screen in answer to the
    // tap.
    tableView->deselectRowAtIndexPath(indexPath);
    if (ListOfCompaniesViewDelegate* target = delegate_.get())
        target->companyDidSelectAtIndex(indexPath);
}

/*
 * Shows a contact's name and company above a table of documents grouped by date, all inside one
 * scroll view. The view answers the table's questions itself and passes them on to its own data
 * source, translating rows and dates into cells and headers; a tap on a row goes the other way, to
 * the delegate. Both are held weakly, so each callback fetches them afresh and copes with their
 * absence. Setting a data source only stores it, and reloadData() makes the table ask again.
 */
#include "view_screens/contacts/contact_detail_transaction_view.h"

#include "components/default_header.h"
#include "components/detail_screen_parts.h"
#include "components/lk_label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/cells/transaction_cell.h"
#include "view_screens/transaction/transaction_table_view.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
// The same key registers the cell class and fetches cells, so both places must use this constant.
const QString kTransactionCell = QStringLiteral("transactionCell");
}

ContactDetailTransactionView::ContactDetailTransactionView(QWidget* parent) : BaseScrollScreenView(parent) {}

// Creates the labels and the table, which are null before this, and calls the base class last,
// when the scroll view is already in place.
void ContactDetailTransactionView::initialization()
{
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::solitudeBlueColor());
    auto* page = new QWidget;
    platform::ui::setBackgroundColor(page, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    containerHeader = new QWidget(page);
    containerHeader->setObjectName(QStringLiteral("containerHeader"));
    platform::ui::setBackgroundColor(containerHeader, Qt::white);
    auto* header = new QVBoxLayout(containerHeader);
    header->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    header->setSpacing(2);
    lblName = new LKLabel(containerHeader, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblName->setObjectName(QStringLiteral("lblName"));
    lblCompany = new LKLabel(containerHeader, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    header->addWidget(lblName);
    header->addWidget(lblCompany);
    column->addWidget(containerHeader);

    tableView = DetailScreenParts::makeFittedTable(page, this, this);
    // The registration has to precede the first row request, which looks the cell up by this key.
    tableView->registerCell<TransactionCell>(kTransactionCell);
    column->addWidget(tableView);
    // Spare height goes below the table, so a short list stays directly under the header.
    column->addStretch(1);
    scroll->setContentWidget(page);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    BaseScrollScreenView::initialization();
}

// Both texts are shown as given, with no dash for an empty one. Call it only after initialization,
// when the labels exist.
void ContactDetailTransactionView::setContactName(const QString& name, const QString& companyName)
{
    lblName->setText(name);
    lblCompany->setText(companyName);
}

void ContactDetailTransactionView::reloadData()
{
    tableView->reloadData();
}

int ContactDetailTransactionView::numberOfSections(TableView*)
{
    TransactionDataSource* source = dataSource_.get();
    // No source, or a negative count such as -1, gives zero sections. The result is remembered for
    // tempSectionCount(), which therefore tells the count of the last time the table asked.
    tempSectionCount_ = source ? std::max(0, source->numberOfTransactionDates()) : 0;
    return tempSectionCount_;
}

int ContactDetailTransactionView::numberOfRowsInSection(TableView*, int section)
{
    TransactionDataSource* source = dataSource_.get();
    return source ? std::max(0, source->numberOfTransactionsAtDateIndex(section)) : 0;
}

platform::ui::TableViewCell* ContactDetailTransactionView::cellForRowAtIndexPath(TableView* table,
                                                                                 const IndexPath& indexPath)
{
    // The cast is unchecked and relies on TransactionCell being the class registered under this
    // key.
    auto* cell = static_cast<TransactionCell*>(table->dequeueReusableCell(kTransactionCell, indexPath));
    // Stands in when the data source has gone by the time a row is asked for, so the row is still
    // built, from the base class's own answers. It lives only for this call.
    TransactionDataSource fallback;
    TransactionDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    TransactionRow row = transactionRowAt(*source, indexPath);
    row.hasAttachment = false;  // a contact's documents show no paper clip
    cell->configure(row);
    return cell;
}

QWidget* ContactDetailTransactionView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->setObjectName(QStringLiteral("dateHeader"));
    TransactionDataSource* source = dataSource_.get();
    const QString date = source ? source->transactionDateAtIndex(section) : QString();
    // A missing source and an empty date text both end up as "-", so a section never has a blank
    // header.
    header->configureHeaderTitle(date.isEmpty() ? QStringLiteral("-") : date);
    return header;
}

int ContactDetailTransactionView::heightForHeaderInSection(TableView*, int)
{
    // Lets the table work out the header's height from its content.
    return TableView::kAutomaticDimension;
}

int ContactDetailTransactionView::heightForFooterInSection(TableView*, int)
{
    return 0;
}

void ContactDetailTransactionView::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // The highlight is cleared first, so the row does not stay marked whatever the delegate does
    // next, and also when there is no delegate.
    table->deselectRowAtIndexPath(indexPath);
    if (TransactionDelegate* told = delegate_.get())
        told->transactionDidSelectAtIndexPath(indexPath);
}

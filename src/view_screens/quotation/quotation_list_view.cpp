/*
 * Builds the search row above the table and gives the quotation lists their shared helpers.
 * Controllers change their own data first and then call reloadData, which has the table ask for
 * rows on a later turn of the main queue. The table's data source answers through quoteRow and
 * placeholderRow, which take reusable cells and set them up anew.
 */
#include "view_screens/quotation/quotation_list_view.h"

#include "components/lk_search_view.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/quotation/cells/empty_sale_quotation_item_cell.h"
#include "view_screens/quotation/cells/show_order_table_cell.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

QuotationListView::QuotationListView(QWidget* parent) : BaseTableScreenView(parent) {}

void QuotationListView::initialization()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* search = new QHBoxLayout;
    // addCancelButton finds this row by its name, as no field keeps the layout; the two strings
    // must stay the same.
    search->setObjectName(QStringLiteral("searchRow"));
    search->setSpacing(0);
    searchView_ = BaseView::create<LKSearchView>(this);
    searchView_->searchField()->setObjectName(QStringLiteral("txtSearch"));
    searchView_->setFixedHeight(kSearchViewHeight);
    search->addWidget(searchView_, 1);
    column->addLayout(search);

    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(table->viewport(), Qt::white);
    // quoteRow and placeholderRow dequeue these two cell types, so both are registered before the
    // table is used.
    table->registerCell<ShowOrderTableCell>();
    table->registerCell<EmptySaleQuotationItemCell>();
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kEstimatedHeight);
    column->addWidget(table, 1);

    // The base takes the table as the screen's scroll area: pull to refresh and load-more.
    BaseTableScreenView::initialization();
}

SearchTextField* QuotationListView::txtSearch() const
{
    return searchView_->searchField();
}

QPushButton* QuotationListView::addCancelButton()
{
    // A second call returns the button already there, so the row never gets two.
    if (btnCancel_)
        return btnCancel_;
    btnCancel_ = new QPushButton(platform::Localization::shared().localized(QStringLiteral("Common-Cancel")), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFlat(true);
    // At zero width the button takes no room from the search field, which has the row's stretch,
    // until a caller widens it.
    btnCancel_->setFixedWidth(0);
    if (auto* row = findChild<QHBoxLayout*>(QStringLiteral("searchRow")))
        row->addWidget(btnCancel_);
    return btnCancel_;
}

QString QuotationListView::trimmedKeyword(const QString& text)
{
    // Only spaces and tabs count as blank, fewer characters than QString::trimmed removes.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    // For " ab c " begin stops at 1 and end at 5, giving "ab c" with its inner space. For a text
    // of blanks only, begin reaches end, the second loop does not run and the result is empty.
    return text.mid(begin, end - begin);
}

void QuotationListView::reloadData(bool nextPage)
{
    // Inserting at the section ends suits only a list whose shown rows are unchanged; replaced
    // rows, or a placeholder giving way to quotes, need the full reload.
    platform::MainQueue::after(0, this, [this, nextPage] {
        if (nextPage)
            tableView()->insertRowsAtSectionEnds();
        else
            tableView()->reloadData();
    });
}

ShowOrderTableCell* QuotationListView::quoteRow(const IndexPath& indexPath, const TransInvoice& quote, bool hiddenLine)
{
    auto* cell = tableView()->dequeueCell<ShowOrderTableCell>(indexPath);
    cell->loadData(quote, hiddenLine);
    return cell;
}

EmptySaleQuotationItemCell* QuotationListView::placeholderRow(const IndexPath& indexPath, int top)
{
    auto* cell = tableView()->dequeueCell<EmptySaleQuotationItemCell>(indexPath);
    // Set for each row handed out, since a reused cell still carries the top space of its last
    // use.
    cell->updateContraint(top);
    return cell;
}

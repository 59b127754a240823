/*
 * Shows one line's accounts as a table inside a scrolling page, with labels above and below it.
 * reloadData() pulls the label texts from the data source, then reloads the table, which asks this
 * view for its row count and cells; those calls are passed on to the same source. A tap travels
 * the other way, to the delegate, as a row number. Source and delegate are held weakly and checked
 * at each use. initialization() has to run before a reload, since it creates the labels and the
 * table.
 */
#include "screens/reports/drill_down/report_data_detail_view.h"

#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/drill_down/cells/report_data_account_cell.h"
#include "screens/reports/report_page_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

ReportDataDetailView::ReportDataDetailView(QWidget* parent) : BaseScreenView(parent) {}

void ReportDataDetailView::initialization()
{
    BaseScreenView::initialization();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    root->addWidget(scrollView_);

    auto* content = new QWidget;
    platform::ui::setBackgroundColor(content, Qt::white);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, kPadding, 0, 0);
    column->setSpacing(0);

    ReportPageParts::addHeader(column, content, lblTitle_, "lblTitle", lblCurrency_, "lblCurrency", lblPeriod_,
                               "lblPeriod");
    ReportPageParts::addHeading(column, content, lblAccountTitle_, "lblAccountTitle");

    tblAccountList_ = new TableView(content);
    tblAccountList_->setObjectName(QStringLiteral("tblAccountList"));
    // The table is as tall as its rows, with the rows the page shows alive; the page scrolls as a whole.
    tblAccountList_->setFitsRowsInPage(true);
    tblAccountList_->setRowHeight(kRowHeight);
    // Registers the cell type that cellForRowAtIndexPath() dequeues.
    tblAccountList_->registerCell<ReportDataAccountCell>();
    tblAccountList_->setDataSource(this);
    tblAccountList_->setDelegate(this);
    // The table's height follows its rows, so a reload with another number of accounts has to lay
    // out the page around it again.
    connect(tblAccountList_, &platform::ui::ScrollView::contentSizeChanged, this, [this] { refreshLayout(); });
    column->addWidget(tblAccountList_);

    ReportPageParts::addAmountRow(column, content, lblTotalBalanceTitle_, QStringLiteral("lblTotalBalanceTitle"),
                                  lblTotalBalance_, QStringLiteral("lblTotalBalance"), true, kPadding);
    containerEndOfPage_ = ReportPageParts::addEndOfPage(column, content, lblEndOfPage_, "containerEndOfPage");
    column->addStretch(1);

    scrollView_->setContentWidget(content);
    // The marker depends on two heights: this signal covers changes of the content, and
    // resizeEvent() covers changes of the view.
    connect(scrollView_, &platform::ui::ScrollView::contentSizeChanged, this, [this] { updateEndOfPage(); });
    setupLocalization();
}

void ReportDataDetailView::setupLocalization()
{
    // A call before initialization() has made the labels does nothing. This one pointer stands for
    // lblEndOfPage_ too, as both are created there, and initialization() ends by calling this
    // method to set the texts.
    if (!lblAccountTitle_)
        return;
    lblAccountTitle_->setText(platform::localized("EmptyTitle-Account"));
    lblEndOfPage_->setText(platform::localized("Common-EndOfPage"));
}

void ReportDataDetailView::reloadData()
{
    configureView();
    tblAccountList_->reloadData();
}

void ReportDataDetailView::configureView()
{
    ReportDataDetailViewDataSource* source = dataSource_.get();
    // Without a source the labels keep their last texts, while the table reload that follows gets
    // a count of 0.
    if (!source)
        return;
    lblCurrency_->setText(source->currencyOfData());
    lblPeriod_->setText(source->periodOfData());
    // Read once so that the heading and the total's caption agree: the label "Sales" gives "Sales"
    // at the top and "Total Sales" at the bottom.
    const QString label = source->labelOfData();
    lblTitle_->setText(label);
    lblTotalBalanceTitle_->setText(QStringLiteral("Total %1").arg(label));
    lblTotalBalance_->setText(source->totalBalanceOfData());
}

void ReportDataDetailView::resizeEvent(QResizeEvent* event)
{
    BaseScreenView::resizeEvent(event);
    updateEndOfPage();
}

// With a view 600 high, content of 480 hides the marker, while content of exactly 600 or more
// shows it.
void ReportDataDetailView::updateEndOfPage()
{
    // The marker shows only when the page fills the view or more.
    containerEndOfPage_->setHidden(height() > scrollView_->contentSize().height());
}

// The section is ignored: whichever one is asked about gets the source's full count.
int ReportDataDetailView::numberOfRowsInSection(TableView*, int)
{
    ReportDataDetailViewDataSource* source = dataSource_.get();
    return source ? source->numberOfAccounts() : 0;
}

TableViewCell* ReportDataDetailView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<ReportDataAccountCell>(indexPath);
    // The texts start empty and are written to the cell even without a source, so a reused cell
    // can't keep showing an earlier account.
    QString number, name, balance;
    if (ReportDataDetailViewDataSource* source = dataSource_.get()) {
        number = source->numberOfAccountAtRow(indexPath.row);
        name = source->nameOfAccountAtRow(indexPath.row);
        balance = source->balanceOfAccountAtRow(indexPath.row);
    }
    cell->configureCellWithAccountNumber(number, name, balance);
    return cell;
}

// Returns the same constant that initialization() passes to setRowHeight(), so the table gets one
// height from both places.
int ReportDataDetailView::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kRowHeight;
}

void ReportDataDetailView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The row is deselected before the delegate hears of the tap, so no highlight remains whatever
    // the delegate does next.
    tableView->deselectRowAtIndexPath(indexPath);
    if (ReportDataDetailViewDelegate* target = delegate_.get())
        target->didSelectAccountAtRow(indexPath.row);
}

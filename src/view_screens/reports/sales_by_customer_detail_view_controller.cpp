#include "view_screens/reports/sales_by_customer_detail_view_controller.h"

#include "components/base_screen_view.h"
#include "models/enum_util.h"
#include "models/report_customer_data.h"
#include "models/report_transaction_sales_data.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/placement.h"
#include "platform/ui/table_view.h"
#include "screens/reports/report_web_view_model.h"
#include "screens/reports/sales_customer/cells/sales_customer_report_detail_table_view_cell.h"
#include "services/helper.h"

SalesByCustomerDetailViewController::SalesByCustomerDetailViewController(QWidget* parent)
    : SalesByCustomerDetailController(parent)
{
    setObjectName(QStringLiteral("SalesByCustomerDetailViewController"));
    setViewModel(std::make_unique<ReportWebViewModel>());
}

qint64 SalesByCustomerDetailViewController::documentTypeOf(const ReportTransactionSalesData& transaction) const
{
    if (transaction.type == QLatin1String("Sales Invoice"))
        return TransactionTypeSalesInvoice;
    if (transaction.type == QLatin1String("Sales Order"))
        return TransactionTypeSalesOrder;
    return TransactionTypeSalesQuote;
}

void SalesByCustomerDetailViewController::reloadFoundNoCustomer()
{
    if (!customer())
        return;
    // The customer keeps its name; its sales, and so their total, are gone from the period.
    auto emptied = customer()->copy();
    emptied->transactionCount = 0;
    emptied->subtotal.clear();
    emptied->dateStrings.clear();
    emptied->listbyDate.clear();
    SalesByCustomerDetailController::setCustomer(emptied);
    mView()->showEmptyDataInView(tableView());
}

void SalesByCustomerDetailViewController::setCustomer(const std::shared_ptr<ReportCustomerData>& customer)
{
    const bool wasEmpty = customer && this->customer() && this->customer()->dateStrings.isEmpty();
    mView()->hideEmptyView();
    SalesByCustomerDetailController::setCustomer(customer);
    // Cells taken back into a list that held no section keep the inner layout of what they
    // showed before through the first reload; a second one, after it, lays them out as shown.
    if (wasEmpty)
        platform::MainQueue::after(0, this, [this] { tableView()->reloadData(); });
}

ErrorPresentation SalesByCustomerDetailViewController::reloadErrorPresentation() const
{
    // Over the list only: the close button stays within reach.
    return ErrorPresentation::inView(mView(), false, platform::ui::fillWidget(tableView()));
}

SalesCustomerTotalStyle SalesByCustomerDetailViewController::rowTotalStyle() const
{
    return SalesCustomerTotalStyle::WebFigure;
}

SalesCustomerQuantityReading SalesByCustomerDetailViewController::rowQuantityReading() const
{
    return SalesCustomerQuantityReading::LeadingWholePart;
}

QString SalesByCustomerDetailViewController::transactionCaption(qint64 count) const
{
    // The English table holds the plural, which the product and contact tabs show.
    if (Helper::isEnglishLanguage())
        return count > 1 ? QStringLiteral("Transactions") : QStringLiteral("Transaction");
    return platform::localized("ProductDetail-Transaction", "Product");
}

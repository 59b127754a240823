#pragma once

#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"

// The view-based detail of one sales-by-customer row, opened from the view-based report: the
// older detail's header block, which collapses as the list scrolls, its date sections (a date
// text that does not read as a date is shown as it came) and its rows, which open their
// document. A document of a kind the report does not name opens as a sales quote. A reload
// after a change there whose answer no longer holds the customer clears the rows and shows the
// empty state, rather than keeping sales that are gone. A row's total has no currency prefix and
// a negative total stands in parentheses.
class SalesByCustomerDetailViewController : public SalesByCustomerDetailController {
    Q_OBJECT
public:
    explicit SalesByCustomerDetailViewController(QWidget* parent = nullptr);

    qint64 documentTypeOf(const ReportTransactionSalesData& transaction) const override;

    // The list's set-up and the top bar's name, over the older detail's steps.
    void initTable() { SalesByCustomerDetailController::prepareTable(); }
    void showHideTitle() { SalesByCustomerDetailController::showOrHideTitle(); }

protected:
    void prepareTable() override { initTable(); }
    void showOrHideTitle() override { showHideTitle(); }
    void reloadFoundNoCustomer() override;
    void setCustomer(const std::shared_ptr<ReportCustomerData>& customer) override;
    // Without a connection the no-connection view covers the list and its action reloads; the
    // header block and the close button stay.
    ErrorPresentation reloadErrorPresentation() const override;
    // A row's total as the web figures are: no currency prefix, a negative in parentheses.
    SalesCustomerTotalStyle rowTotalStyle() const override;
    // A product line shows its quantity line whenever the quantity's whole part is 1 or more,
    // so "1.5" shows as it came.
    SalesCustomerQuantityReading rowQuantityReading() const override;
    // In English one transaction reads in the singular, more in the plural; other languages keep
    // their one word.
    QString transactionCaption(qint64 count) const override;
    // The e-mail is extra: without it the header keeps its placeholder and says nothing.
    void contactDetailFailed(const platform::Error&) override {}
};

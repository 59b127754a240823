/*
 * Runs the registration function of each area from one fixed table, front to back. The table holds
 * plain function pointers, and nothing is remembered between calls. startApplication calls this as
 * its first step, ahead of launchRootViewController, so the areas' load functions have run by the
 * time the window's first screen is built.
 */
#include "app/storyboards.h"

#include "screens/cashbank/cashbank_storyboard.h"
#include "screens/company/company_storyboard.h"
#include "screens/csat/csat_storyboard.h"
#include "screens/ctdetail/ctdetail_storyboard.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/dashboard/dashboard_storyboard.h"
#include "screens/expenses/expenses_storyboard.h"
#include "screens/inbox/inbox_storyboard.h"
#include "screens/login/sign_in_routes.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/product/product_storyboard.h"
#include "screens/purchase/purchase_storyboard.h"
#include "screens/reports/menu/report_menu_storyboard.h"
#include "screens/reports/sales_customer/sales_customer_storyboard.h"
#include "screens/reports/filter/report_filter_storyboard.h"
#include "screens/reports/cash_flow/cash_flow_storyboard.h"
#include "screens/reports/detail/report_detail_storyboard.h"
#include "screens/sales/sales_storyboard.h"
#include "screens/setting/setting_storyboard.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/tour/tour_storyboard.h"
#include "screens/transaction/fieldlist/fieldlist_storyboard.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/table/table_storyboard.h"
#include "screens/transaction/transaction_storyboard.h"
#include "view_screens/detail/detail_transaction_storyboard.h"
#include "view_screens/detail/payment/payment_detail_storyboard.h"
#include "view_screens/reports/report_views_storyboard.h"

namespace AppStoryboards {

void registerAll()
{
    using Registration = void (*)();
    // An entry must be callable without arguments and return nothing: a load that took a
    // parameter, even a defaulted one, or returned a value would not convert to Registration, and
    // the build would stop here. The array takes its length from its entries, so adding an area
    // needs no count to be adjusted.
    static constexpr Registration storyboards[] = {
        &ShellStoryboard::load,       &SignInRoutes::load,     &DashboardStoryboard::load,   &SalesStoryboard::load,
        &PurchaseStoryboard::load,    &ExpensesStoryboard::load, &TransactionStoryboard::load, &LinesStoryboard::load,
        &OtherInfoStoryboard::load,   &PickersStoryboard::load, &InboxStoryboard::load,       &SettingStoryboard::load,
        &CashBankStoryboard::load,    &ProductStoryboard::load,
        &CompanyStoryboard::load,
        &ContactStoryboard::load,
        &SalesCustomerStoryboard::load,
        &ReportMenuStoryboard::load,
        &ReportFilterStoryboard::load,
        &CashFlowStoryboard::load,
        &ReportDetailStoryboard::load,
        &ReportViewsStoryboard::load,
        &CSATStoryboard::load,
        &CTDetailStoryboard::load,
        &FieldListStoryboard::load,
        &TourStoryboard::load,
        &TableStoryboard::load,
        &PaymentDetailStoryboard::load,
        &DetailTransactionStoryboard::load,
    };
    // The calls run one after another, so registerAll returns only once the last load has
    // returned.
    for (const Registration registration : storyboards)
        registration();
}

}  // namespace AppStoryboards

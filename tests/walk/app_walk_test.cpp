// The walk of the whole app: the app starts as ./run starts it, on a virtual display, against the
// stand-in service, and a user's road is walked by clicks and keys, one picture per step in
// build/gallery/walk/AppWalk/. The cases are the road's stretches, in order; each starts where the one
// before ended.
#include "journey.h"
#include "support/sandbox_mail.h"
#include "screens/setting/feedback_view_controller.h"
#include <QPlainTextEdit>

#include "app/application_start.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "components/lk_label.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "components/lk_popover_view.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "view_screens/reports/report_account_groups_view.h"
#include "platform/ui/popover.h"
#include "platform/ui/table_view.h"
#include "platform/ui/animation.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/contact/select_edit_person_controller.h"
#include "models/contact.h"
#include "models/trx_create_normal.h"
#include "screens/contact/contact_controller.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "models/trx_deposit.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/ctdetail/text/ct_memo_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "models/trx_transfer.h"
#include "models/product.h"
#include "platform/ui/scroll_view.h"
#include "screens/product/product_bundle_info_controller.h"
#include "screens/product/product_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_detail_info_controller.h"
#include "screens/product/product_stock_info_controller.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"
#include "view_screens/products/product_create_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/dashboard/charts/pie_chart_view.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/purchase/purchase_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "services/helper.h"
#include "screens/tour/cells/new_tour_feature_collection_cell.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/sales/sales_controller.h"
#include "screens/sales/section_container_controller.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/cells/side_menu_table_cell.h"
#include "screens/shell/start_up_controller.h"
#include "screens/shell/walkthrough_pager.h"
#include "session/app_run_state.h"
#include "session/role_util.h"
#include "session/user.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "platform/ui/floating_action_button.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/login/login_sso_controller.h"
#include "view_screens/detail/transaction_detail_view_controller.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/setting/app_info_controller.h"
#include "screens/shell/router.h"
#include "screens/setting/cells/setting_header_cell.h"
#include "screens/setting/cells/setting_item_cell.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/setting/setting_controller.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "view_screens/reports/cells/report_account_cell.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "view_screens/reports/report_filter_view_controller.h"
#include "components/lk_aligned_button.h"
#include "components/lk_popover_view.h"
#include "screens/reports/menu/reports_controller.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"
#include "platform/ui/web_engine_module.h"
#include "support/engine_view.h"
#include "support/sandbox_process.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include "models/enum_util.h"
#include "models/trans_item.h"
#include "models/trx_withdrawal.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/pickers/lk_table_select_view.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"

using walk::click;
using walk::describeScreen;
using walk::shown;
using walk::waitFor;

using walk::elementCentre;

namespace {

// The fixture for the stretches of the walk. GoogleTest makes a new fixture object for each case,
// so what one case leaves for the next has to be static, as the invoice number is. Being static
// also lets the lambdas without a capture read it. The cases must run in the order written,
// because they pass on the screen that is open as well.
class AppWalk : public walk::Journey {
protected:
    // The number of the invoice the walk made.
    static inline QString newInvoice;
};
}  // namespace

// Presses the same button once per page and waits for the pager's index after each press, then
// presses it once more on the last page to reach the sign-on page. The web engine is checked on
// both sides of that last press: not loaded before it, loaded after it.
TEST_F(AppWalk, TheWalkthroughLeadsToTheSignOnPage)
{
    // The wait can end without the screen, so the pointer is asserted before it is used, and
    // where() adds to the message what was open instead.
    auto* walkthrough = waitForScreen<NewWalkthroughController>();
    ASSERT_TRUE(walkthrough) << where();
    // The window has to be on the display before the first picture and the first click; until then
    // it may have nothing painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    picture(QStringLiteral("walkthrough"));
    // The browser engine loads with the first web page, not at launch.
    EXPECT_FALSE(platform::ui::WebEngineModule::isLoaded());

    // Next, next, then the last page's "Sign in".
    for (int page = 1; page <= NewWalkthroughController::kLastPage; ++page) {
        click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
        // Waiting for the index keeps presses and pages in step: without it a second press could
        // come while the pager still counts the first.
        ASSERT_TRUE(waitFor([&] { return walkthrough->currentIndex() == page; })) << where();
        // The index counts from 0 and the picture names from 1, so index 1 is saved as
        // walkthrough-page-2; the opening page was saved above without a number.
        picture(QStringLiteral("walkthrough-page-%1").arg(page + 1));
    }
    click(waitForShown<QPushButton>(QStringLiteral("nextButton")));

    auto* signOn = waitForScreen<LoginSSOController>();
    ASSERT_TRUE(signOn) << where();
    // The controller hands out its web view as a more general type, and the cast gives null if it
    // is not the engine view the element search needs.
    auto* page = qobject_cast<platform::ui::WebEngineView*>(signOn->webView());
    ASSERT_TRUE(page);
    EXPECT_TRUE(platform::ui::WebEngineModule::isLoaded()) << platform::ui::WebEngineModule::error().toStdString();
    // A view can exist while its page is still empty or failed, so finding the e-mail field is the
    // proof that the sign-on page itself has loaded.
    ASSERT_TRUE(elementCentre(testsupport::engineViewOf(page), QStringLiteral("email"))) << "the sign-on page did not load";
    picture(QStringLiteral("sign-on-page"));
}

// The whole sign-on runs in a helper shared by the walk. Later cases that find the user signed out
// call it again with a word of their own, such as "again" or "products".
TEST_F(AppWalk, TheDemoUserSignsOnByKeysAndSeesTheDashboard)
{
    signOnByKeys(QString());
}

// Changes the period of the sales card through its popover and follows the effect back to the
// card: first the label, then the total, then the closed popover and the drawn ring. Needs the
// dashboard on top, where the sign-on left it.
TEST_F(AppWalk, ADashboardCardTakesAnotherPeriod)
{
    ASSERT_TRUE(topScreen<DashboardController>()) << where();
    click(waitForShown<QWidget>(QStringLiteral("btnFilterSales")));
    // The period list is the table inside the shown popover's card.
    platform::ui::TableView* periods = nullptr;
    // Looks the row up afresh on each call, because the popover and its cells may not exist yet
    // when the wait begins. Without a panel or a table it gives null, so the wait simply tries
    // again. Row 4, counted from 0, is the one that sets This Year.
    const auto yearRow = [&]() -> QWidget* {
        const QList<QWidget*> panels = walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject);
        periods = panels.isEmpty() ? nullptr : panels.first()->findChild<platform::ui::TableView*>();
        return periods ? periods->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(4, 0)) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return walk::reachable(yearRow()); }))
        << "the period list shows no rows\n" << walk::describeCover(yearRow()).toStdString() << where();
    // A row can be reachable while the popover is still fading in; waiting for the end of the fade
    // keeps a half transparent list out of the picture.
    ASSERT_TRUE(waitFor([&] { return fadedIn(yearRow()); })) << where();
    picture(QStringLiteral("dashboard-period-list"));

    click(yearRow());
    ASSERT_TRUE(waitFor([] {
        auto* period = shown<QLabel>(QStringLiteral("lblFilterSales"));
        return period && period->text() == QStringLiteral("This Year");
    })) << where();
    // The new period makes the card load again, so the total has to be back in reach before the
    // dashboard counts as settled.
    ASSERT_TRUE(waitFor([] {
        auto* card = shown<QWidget>(QStringLiteral("vSales"));
        auto* total = shown<QLabel>(QStringLiteral("lblTotalSalesValue"));
        return card && total && walk::reachable(total);
    })) << where();
    // Both conditions belong to one wait: the popover must be gone and the ring drawn at the same
    // moment, or the picture would catch one of them halfway.
    ASSERT_TRUE(waitFor([] {
        return walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject).isEmpty() &&
               ringDrawn();
    })) << where();
    picture(QStringLiteral("dashboard-this-year"));
}

// Goes from the dashboard card to the report, opens and closes the card of one account, then sets
// a filter and checks that the report comes back with it. It ends on the dashboard again, which
// the next case needs in order to open the side menu.
TEST_F(AppWalk, TheProfitAndLossCardOpensTheReportAndAnAccountsCard)
{
    ASSERT_TRUE(topScreen<DashboardController>()) << where();
    auto* report = openDashboardProfitAndLoss();
    ASSERT_TRUE(report) << where();
    ReportAccountCell* account = nullptr;
    // The lambda stores the cell it finds in account, so the click below goes to the very cell
    // that was seen to be reachable.
    ASSERT_TRUE(waitFor([&] {
        account = walk::shownOfType<ReportAccountCell>();
        return account && walk::reachable(account);
    })) << where();
    picture(QStringLiteral("report-detail-profit-and-loss"));

    click(account);
    ASSERT_TRUE(waitFor([] { return topScreen<ReportAccountDetailViewController>() != nullptr; })) << where();
    picture(QStringLiteral("report-detail-account-card"));
    click(waitForShown<QWidget>(QStringLiteral("btnClose")));
    // The card has to be off the top before the filter button of the report under it can take a
    // click.
    ASSERT_TRUE(waitFor([] { return topScreen<ReportAccountDetailViewController>() == nullptr; })) << where();

    // The filter: This Month from the period list, then the report again with it.
    click(report->filterButton());
    auto* filter = waitForScreen<ReportFilterViewController>();
    ASSERT_TRUE(filter) << where();
    click(filter->mView()->popoverPeriod()->button());
    // Works like the row lookup of the dashboard card, but for row 3. The wait on compareType
    // further down confirms that this row really stands for the current month.
    const auto monthRow = []() -> QWidget* {
        const QList<QWidget*> panels = walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject);
        auto* periods = panels.isEmpty() ? nullptr : panels.first()->findChild<platform::ui::TableView*>();
        return periods ? periods->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(3, 0)) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return walk::reachable(monthRow()) && fadedIn(monthRow()); })) << where();
    click(monthRow());
    // The choice must have reached the filter object, not just the list, and the popover must be
    // gone, because the next click goes to a button of the form it opened over.
    ASSERT_TRUE(waitFor([&] {
        return filter->filter()->compareType == ReportFilterCompareTypeThisMonth &&
               walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject).isEmpty();
    })) << where();
    picture(QStringLiteral("report-filter"));
    click(filter->mView()->btnFilter());
    // Closing the filter screen does not mean that the report is ready. The wait also asks for the
    // new filter on the report, no activity indicator and a title. The filter and the main view
    // are tested for null before they are read, since the report is loading while this polls.
    ASSERT_TRUE(waitFor([&] {
        return topScreen<ReportFilterViewController>() == nullptr && report->report()->filter &&
               report->report()->filter->compareType == ReportFilterCompareTypeThisMonth && report->mView() &&
               !report->mView()->activityIndicator() && report->titleView() != nullptr;
    })) << where();
    // The cells may have been made anew for the filtered report, so the earlier pointer is not
    // used again; it is filled from a fresh search.
    ASSERT_TRUE(waitFor([&] {
        account = walk::shownOfType<ReportAccountCell>();
        return account && walk::reachable(account);
    })) << where();
    picture(QStringLiteral("report-filter-submitted"));
    backToSection();
    ASSERT_TRUE(waitFor([] { return topScreen<DashboardController>() != nullptr; })) << where();
}

// Takes the list of entries from the open menu and taps them one after another, reopening the menu
// in between. Titles with a known screen are checked against it, and the case ends on the section
// of the last entry.
TEST_F(AppWalk, EachSideMenuEntryOpensItsSection)
{
    openMenu();
    picture(QStringLiteral("side-menu"));
    // Titles and index paths are collected once, while the menu is open; the loop then taps by
    // path, so the menu must keep its order during the walk.
    const auto entries = menuEntries();
    ASSERT_FALSE(entries.isEmpty()) << where();

    // The sections that open a screen of their own, by the entry's title.
    const QList<std::pair<QString, std::function<bool()>>> screens = {
        {QStringLiteral("Dashboard"), [] { return topScreen<DashboardController>() != nullptr; }},
        {QStringLiteral("Sales"), [] { return topScreen<SalesController>() != nullptr; }},
        {QStringLiteral("Purchases"), [] { return topScreen<PurchaseController>() != nullptr; }},
        {QStringLiteral("Expenses"), [] { return topScreen<ExpensesController>() != nullptr; }},
        {QStringLiteral("Products"), [] { return topScreen<ProductController>() != nullptr; }},
        {QStringLiteral("Reports"), [] { return topScreen<ReportsController>() != nullptr; }},
    };
    // The menu is still open from the listing above when the first entry is tapped, so opening it
    // is skipped that one time.
    bool first = true;
    for (const auto& [title, path] : entries) {
        // Adds the entry's title to a failure in this round, including one raised inside the
        // helpers called here.
        SCOPED_TRACE(title.toStdString());
        if (!first)
            openMenu();
        first = false;
        tapMenuEntry(path);
        // Sales, Reports and Expenses each have a tour to go through on this visit. It is walked
        // before the check below, which looks for the section's own screen on top.
        if (title == QStringLiteral("Sales"))
            walkSalesQuoteTour();
        if (title == QStringLiteral("Reports"))
            walkCustomerReportTour();
        if (title == QStringLiteral("Expenses"))
            walkExpenseTour();
        // Only titles in the table above are checked for their screen. An entry outside it, such
        // as Cash & Bank, still gets its tap, its picture and the way back below.
        for (const auto& [name, opened] : screens) {
            if (name == title)
                ASSERT_TRUE(waitFor(opened)) << where();
        }
        // Turns a title into a file name: "Cash & Bank" is lowered, loses the &, has the double
        // blank left behind made single, and ends as menu-cash-bank.
        picture(QStringLiteral("menu-") + title.toLower().remove(QLatin1Char('&')).simplified().replace(QLatin1Char(' '), QLatin1Char('-')));
        // An entry that pushes a screen over the section (the feedback form) is left by the Close at
        // the left of its bar.
        if (!topScreen<BaseCenterViewController>()) {
            click(waitForShown<QWidget>(QStringLiteral("btnClose")));
            ASSERT_TRUE(waitFor([] { return topScreen<BaseCenterViewController>() != nullptr; })) << where();
        }
    }
}

// Makes an invoice by the longest road of the form: tab, customer picker, contact sheet, product
// list, line editor and confirmation. On the way it looks into the product create screen and
// leaves it unchanged. The number of the new invoice is kept for the cases that follow, which find
// the document by it.
TEST_F(AppWalk, ANewSalesInvoiceIsSavedAndFoundInTheList)
{
    openSection(QStringLiteral("Sales"));
    auto* section = waitForScreen<SectionContainerController>();
    ASSERT_TRUE(section) << where();
    tapTab(section, QStringLiteral("Invoice"));
    // value() gives null for an index outside the list instead of failing, which is why the lambda
    // below tests invoices before it searches in it.
    auto* invoices = section->pages().value(section->currentIndex());
    ASSERT_TRUE(waitFor([&] {
        auto* list = invoices ? invoices->findChild<platform::ui::TableView*>(QStringLiteral("tableview")) : nullptr;
        return list && !list->visibleCells().isEmpty();
    })) << where();
    picture(QStringLiteral("sales-invoices"));

    // The section's button opens the entry form of the tab's kind.
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    picture(QStringLiteral("new-invoice"));

    // The customer, from the person picker.
    click(waitForShown<QWidget>(QStringLiteral("vEmptyPerson")));
    auto* search = waitForShown<QLineEdit>(QStringLiteral("txtSearch"));
    ASSERT_TRUE(search) << where();
    // The list has to be filled before anything is typed. Andi Wijaya also serves as the mark for
    // the search below: shown now, gone once the filter works.
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Andi Wijaya")) != nullptr; })) << where();
    picture(QStringLiteral("customer-list"));
    click(search);
    // The keys go to the widget that holds the focus, not to search directly, so the text arrives
    // only if the click really gave the focus to the search field.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Siti"));
    // Siti Rahma may already stand in the unfiltered list, so seeing her row proves little alone;
    // that Andi Wijaya has gone shows that the filter was applied.
    ASSERT_TRUE(waitFor([] {
        return walk::shownLabel(QStringLiteral("Siti Rahma")) && !walk::shownLabel(QStringLiteral("Andi Wijaya"));
    })) << where();
    picture(QStringLiteral("customer-search"));
    click(walk::shownLabel(QStringLiteral("Siti Rahma")));
    // The picked customer passes the document contact sheet, its name locked for an invoice.
    auto* sheet = waitForScreen<SelectEditPersonController>();
    ASSERT_TRUE(sheet) << where();
    // The sheet slides in from below. Its bottom constraint reaches kRestConstant when it has come
    // to rest, and only then does its button stay where the click is aimed.
    ASSERT_TRUE(waitFor([&] { return sheet->constraintBottomOfMainView() == SelectEditPersonController::kRestConstant; }))
        << where();
    EXPECT_FALSE(sheet->txtName()->isEnabled());
    picture(QStringLiteral("customer-contact-sheet"));
    click(sheet->btnSelect());
    // The form, and not only the closed sheet, must show the customer before a product is added.
    ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Siti Rahma")); })) << where();
    picture(QStringLiteral("new-invoice-customer"));

    // A product from the product list, with its line.
    // The list comes by name.
    click(waitForShown<QWidget>(QStringLiteral("btnSelectProduct")));
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Buku Tulis A5")) != nullptr; })) << where();
    picture(QStringLiteral("product-list"));
    // Each row's stock texts stand whole on one line ("52 Pcs", "135 Box", "Out of Stock").
    QStringList cutStock;
    // Measured as the next frame draws them: the layouts asked for by the last answer applied.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Looks at the rows a user could reach and skips the others, which need not be laid out. A
    // label counts as cut when it is narrower than its text or lower than one line: a text that
    // needs 60 pixels in a label of 58 is put on the list.
    for (ProductListItemTableCell* row : window->findChildren<ProductListItemTableCell*>()) {
        if (!walk::reachable(row))
            continue;
        for (LKLabel* label : {row->stockTitleLabel(), row->stockValueLabel()}) {
            const QFontMetrics metrics = label->fontMetrics();
            if (label->width() < metrics.horizontalAdvance(label->text()) || label->height() < metrics.height())
                cutStock << label->text();
        }
    }
    // Comparing with an empty list, instead of counting, makes a failure print the texts that were
    // cut.
    EXPECT_EQ(cutStock, QStringList()) << "stock texts cut in the product list";
    // The product create screen from the list's create row (selling on and locked), left again
    // without a change.
    click(waitForShown<QWidget>(QStringLiteral("viewCreateProduct")));
    auto* productCreate = waitForScreen<ProductCreateViewController>();
    ASSERT_TRUE(productCreate) << where();
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("I sell this product")) != nullptr; })) << where();
    // The cell is found by its tag, and the cast gives null when the tag belongs to another kind
    // of cell, which the assert turns into a readable failure.
    auto* sells = qobject_cast<SwitchCell*>(productCreate->mView()->cellWithTag(ProductCreateTagSellSwitch));
    ASSERT_TRUE(sells) << where();
    // Checked and disabled together: a product created from a sales document has to be one that is
    // sold, so the switch must not be free to turn off.
    EXPECT_TRUE(sells->switchPIN()->isChecked() && !sells->switchPIN()->isEnabled()) << "sold, and locked so";
    picture(QStringLiteral("product-create-from-list"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    // No question is answered here: with nothing changed, Back has to close the screen at once,
    // leaving the product list underneath.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<ProductCreateViewController>(); })) << where();
    pickProduct(QStringLiteral("Kopi"), QStringLiteral("Kopi Arabika 250g"));
    auto* quantity = waitForShown<QLineEdit>(QStringLiteral("quantityTextfield"));
    ASSERT_TRUE(quantity) << where();
    click(waitForShown<QWidget>(QStringLiteral("increaseButton")));
    // One press of the plus button has to bring the field to 2. The wait is needed because the
    // text is read from the screen, and the message shows what it held instead.
    ASSERT_TRUE(waitFor([&] { return quantity->text() == QStringLiteral("2"); })) << quantity->text().toStdString();
    picture(QStringLiteral("invoice-line"));
    click(waitForShown<QWidget>(QStringLiteral("addButton")));
    // The product's name on the form shows that the line was taken over and that the list and the
    // line editor no longer hide it.
    ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Kopi Arabika 250g")); })) << where();
    picture(QStringLiteral("new-invoice-filled"));

    // Create, and confirm.
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Create invoice")) != nullptr; })) << where();
    picture(QStringLiteral("new-invoice-confirm"));
    click(walk::shownButton(QStringLiteral("Create invoice")));
    // The new invoice's detail follows.
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QStringLiteral("#INV/")); })) << where();
    // The header shows the number with a leading "#", as in "#INV/00012", while lists show it
    // without. Dropping the first character gives "INV/00012", the form the later cases search
    // for.
    newInvoice = shownDocumentNumber().mid(1);
    // The number can appear before the rest of the document, so the customer's name is awaited as
    // a sign that the detail is filled.
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Siti Rahma")) != nullptr; })) << where();
    picture(QStringLiteral("new-invoice-detail"));
}

// Depends on the number kept by the case before and stops at once without it. Going back is the
// only step taken, so the row can come only from the list updating itself.
TEST_F(AppWalk, TheNewInvoiceIsInTheListWithoutARefresh)
{
    ASSERT_FALSE(newInvoice.isEmpty());
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<TransactionDetailController>(); })) << where();
    // The number goes into the message because it differs with the data, and a bare failure would
    // not tell which row was looked for.
    ASSERT_TRUE(waitFor([] { return invoiceRow(newInvoice) != nullptr; })) << "no row of " << newInvoice.toStdString() << "\n"
                                                                           << where();
    picture(QStringLiteral("sales-invoices-with-new"));
}

// Opens the new invoice from the list, takes the payment through its action menu and returns by
// two steps back, one from the payment to the invoice and one from the invoice to the list.
TEST_F(AppWalk, TheNewInvoiceTakesAPaymentReceived)
{
    ASSERT_FALSE(newInvoice.isEmpty());
    // The case before normally ends on the list. If it stopped early the detail is still open, and
    // it is left here so that the row can be looked for.
    if (topScreen<TransactionDetailController>()) {
        click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
        ASSERT_TRUE(waitFor([] { return walk::noneShown<TransactionDetailController>(); })) << where();
    }
    ASSERT_TRUE(waitFor([] { return invoiceRow(newInvoice) != nullptr; })) << where();
    click(invoiceRow(newInvoice));
    // The "#" cut off when the number was stored is put back, because here it is compared with the
    // header of the detail.
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QLatin1Char('#') + newInvoice; })) << where();
    picture(QStringLiteral("invoice-detail"));

    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    // The entries of the action menu are found by name, and this one bears the name of its icon,
    // not the text a user reads.
    auto* receive = waitForShown<QWidget>(QStringLiteral("ic-sale-payment"));
    ASSERT_TRUE(receive) << where();
    picture(QStringLiteral("invoice-actions"));
    click(receive);
    auto* payment = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(payment) << where();
    // The payment form fetches the invoice it is to pay. Confirming before its line is shown could
    // send a payment that refers to nothing.
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("#") + newInvoice) != nullptr; })) << where();
    picture(QStringLiteral("receive-payment"));
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    // The payment's own detail follows, listing the invoice it paid.
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QStringLiteral("#RP/")) && invoiceRow(newInvoice); }))
        << where();
    picture(QStringLiteral("payment-received"));

    // Back to the invoice, paid, and back to the list.
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    // The payment was opened on top of the invoice, so the first step back must show the invoice
    // again, recognised by its number.
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QLatin1Char('#') + newInvoice; })) << where();
    picture(QStringLiteral("invoice-detail-paid"));
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    // The list must be free of the detail and must still hold the invoice's row, which the next
    // case reads.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<TransactionDetailController>() && invoiceRow(newInvoice); })) << where();
    picture(QStringLiteral("sales-invoices-after-payment"));
}

// Reads the status, title and amount from the row of the invoice and waits until they are those of
// a paid one. Nothing here asks the list to reload, so the change must have come from the payment
// itself.
TEST_F(AppWalk, TheListShowsTheInvoicePaidWithoutARefresh)
{
    // The row's texts, found afresh each time: the list's reload may make its cells anew.
    const auto rowText = [](const char* name) {
        platform::ui::TableViewCell* row = nullptr;
        // Climbs from the widget that shows the number through its parents until one of them is a
        // table cell. The loop also ends when the parents run out, and then row stays null.
        for (QWidget* up = invoiceRow(newInvoice); up && !row; up = up->parentWidget())
            row = qobject_cast<platform::ui::TableViewCell*>(up);
        // A row or label that is missing for the moment gives an empty text, so the wait below
        // goes on instead of reading through a null pointer.
        auto* label = row ? row->findChild<QLabel*>(QLatin1String(name)) : nullptr;
        return label ? label->text() : QString();
    };
    // A paid invoice's row shows its total where an open one shows its balance due.
    ASSERT_TRUE(waitFor([&] {
        // The status and the title are asked for together, since a row seen in the middle of an
        // update could show one new text beside one old one.
        return rowText("lblStatus") == QStringLiteral("Paid") && rowText("lblBalanceTitle") == QStringLiteral("Total");
    })) << rowText("lblStatus").toStdString() << " " << rowText("lblBalanceTitle").toStdString() << "\n" << where();
    // Only the start of the amount is tested, because the total itself depends on the product's
    // price and tax.
    EXPECT_TRUE(rowText("lblBalance").startsWith(QStringLiteral("Rp. "))) << rowText("lblBalance").toStdString();
    picture(QStringLiteral("sales-invoices-paid"));
}

// Runs the inbox twice, first through its tour and then for real, and approves one document. The
// number read from the detail is used to follow that document: it must become open, and it must
// leave the list of documents that wait for approval.
TEST_F(AppWalk, ADocumentIsApprovedFromTheInbox)
{
    // The first visit to the inbox shows the approval tour over its categories; its Next leads to
    // the sales approvals, whose first document fills the tour's sample row, and its end goes
    // back to the dashboard.
    click(waitForShown<QWidget>(QStringLiteral("btnEnvelope")));
    ASSERT_TRUE(waitFor([] {
        auto* tour = topScreen<TourApprovalController>();
        return tour && tour->step() == TourApprovalController::inbox;
    })) << where();
    picture(QStringLiteral("inbox-approval-tour"));
    click(waitForShown<QWidget>(QStringLiteral("step2IphoneNextButton")));
    // The tour starts with INV/00001 as sample text. A different number in the row shows that the
    // first real document has arrived, which the step alone would not tell.
    ASSERT_TRUE(waitFor([] {
        auto* tour = topScreen<TourApprovalController>();
        return tour && tour->step() == TourApprovalController::approvalList &&
               tour->sampleRow()->transactionNoLabel()->text() != QStringLiteral("INV/00001");
    })) << where();
    picture(QStringLiteral("approvals-approval-tour"));
    click(waitForShown<QWidget>(QStringLiteral("step3IphoneOKButton")));
    // The end of the tour has to put the dashboard back, because the envelope button pressed next
    // belongs to its bar.
    ASSERT_TRUE(waitForScreen<DashboardController>()) << where();

    // Later visits open the inbox itself.
    click(waitForShown<QWidget>(QStringLiteral("btnEnvelope")));
    auto* inbox = waitForScreen<InboxController>();
    ASSERT_TRUE(inbox) << where();
    picture(QStringLiteral("inbox"));
    click(waitForShown<QWidget>(QStringLiteral("btnRequireApproval")));
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Sales")) != nullptr; })) << where();
    picture(QStringLiteral("inbox-require-approval"));
    click(walk::shownLabel(QStringLiteral("Sales")));
    auto* approvals = waitForScreen<RequireApprovalController>();
    ASSERT_TRUE(approvals) << where();
    // Finished loading and visible rows are both required: an empty list that has finished loading
    // would leave no first cell to click.
    ASSERT_TRUE(waitFor([&] { return approvals->isFinishCallApi() && !approvals->tableview()->visibleCells().isEmpty(); })) << where();
    picture(QStringLiteral("inbox-approvals"));
    click(approvals->tableview()->visibleCells().first());
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QLatin1Char('#')); })) << where();
    // Kept before approving, with its "#", so that the detail shown afterwards can be recognised
    // as the same document.
    const QString number = shownDocumentNumber();
    auto* approve = waitForShown<QWidget>(QStringLiteral("btnApproval"));
    ASSERT_TRUE(approve) << where();
    picture(QStringLiteral("approval-detail"));
    click(approve);
    // The confirmation over the detail (the bar's own button says "Approve" too).
    ASSERT_TRUE(waitFor([] {
        return !walk::shownNamed(QStringLiteral("alertController"), platform::ui::AlertController::staticMetaObject).isEmpty();
    })) << where();
    picture(QStringLiteral("approval-confirm"));
    click(walk::shownButton(QStringLiteral("Approve")));
    // The document is approved: open, with nothing left to approve.
    ASSERT_TRUE(waitFor([&] {
        // The status is read afresh in each round because the detail may be built again after the
        // approval. Same number, status OPEN and no approval button must hold at the same time; a
        // different document that happens to be open would not pass.
        auto* status = shown<QLabel>(QStringLiteral("lblStatus"));
        return shownDocumentNumber() == number && status && status->text() == QStringLiteral("OPEN") &&
               walk::shownNamed(QStringLiteral("btnApproval"), QWidget::staticMetaObject).isEmpty();
    })) << where();
    picture(QStringLiteral("approved"));
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    // The detail must be gone and the approval list on top, since the row checks that follow
    // search whatever is shown.
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<TransactionDetailController>() && topScreen<RequireApprovalController>(); }))
        << where();
    // The list asks for its first page again: the approved document has left it, and the rows
    // show their totals with the currency.
    ASSERT_TRUE(waitFor([&] { return walk::shownLabel(number.mid(1)) == nullptr; })) << where();
    // Pins the format of the amounts: currency first, a dot between thousands and a comma before
    // the decimals. One row of the demo data has to carry exactly this total.
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Rp. 123.210,00")) != nullptr; })) << where();
    picture(QStringLiteral("inbox-approvals-after"));
    backToSection();
    picture(QStringLiteral("back-from-inbox"));
}

// Follows the money from the overview to the accounts, from an account to its register and from a
// register row to its document. Then it starts a withdrawal and discards it. The case has to end
// with the section on top, because the next one takes it from there without opening it again.
TEST_F(AppWalk, CashAndBankLeadsFromAnAccountsRegisterToADocument)
{
    openSection(QStringLiteral("Cash & Bank"));
    auto* section = waitForScreen<CashBankController>();
    ASSERT_TRUE(section) << where();
    // The pages are reached by position: the first is the overview and the one at 1 is the account
    // list. Waiting for all 3 keeps those positions valid.
    ASSERT_TRUE(waitFor([&] { return section->pages().size() == 3; })) << where();
    auto* overview = qobject_cast<CashBankOverviewController*>(section->pages().first());
    ASSERT_TRUE(overview) << where();
    // The overview's label exists before its figure does, so a text in it tells that the balance
    // has been loaded.
    ASSERT_TRUE(waitFor([&] { return !overview->lblCashBalanceValue()->text().isEmpty(); })) << where();
    picture(QStringLiteral("cashbank-overview"));

    click(section->btnCashBank());
    auto* accounts = qobject_cast<CashBankListController*>(section->pages().at(1));
    ASSERT_TRUE(accounts) << where();
    ASSERT_TRUE(waitFor([&] { return accounts->listAccount().size() == 3 && walk::reachable(walk::shownLabel(QStringLiteral("Rekening Bank"))); }))
        << where();
    picture(QStringLiteral("cashbank-accounts"));
    // The bank account unfolds; its first sub-account opens its register.
    click(walk::shownLabel(QStringLiteral("Rekening Bank")));
    // Three accounts become five rows when the bank account unfolds, which means that two
    // sub-accounts were added.
    ASSERT_TRUE(waitFor([&] { return accounts->listAccount().size() == 5; })) << where();
    platform::ui::TableViewCell* bca = nullptr;
    // The assignment inside the condition is meant: it keeps the cell that passed the check, so
    // the click goes to it. Row 2 is the first row under the unfolded account, which is itself at
    // row 1.
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(bca = accounts->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(2, 0)));
    })) << where();
    picture(QStringLiteral("cashbank-accounts-open"));
    click(bca);
    auto* account = waitForScreen<CashBankTransactionListController>();
    ASSERT_TRUE(account) << where();
    // The register has to hold its ten transactions before a row is picked, so that the row is not
    // replaced by a late answer.
    ASSERT_TRUE(waitFor([&] { return account->currentListTransaction().size() == 10; })) << where();
    EXPECT_EQ(account->nameStr(), QStringLiteral("Bank BCA"));
    platform::ui::TableViewCell* row = nullptr;
    // Transactions begin in section 1, so row 0 of that section is the first of them; section 0
    // stands above the days.
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(row = account->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 1)));
    })) << where();
    picture(QStringLiteral("cashbank-register"));
    click(row);
    ASSERT_TRUE(waitForScreen<TransactionDetailViewController>()) << where();
    picture(QStringLiteral("cashbank-document"));
    backToSection();
    // An EXPECT and not an ASSERT, as the section pointer stays the one used below; a wrong screen
    // is noted here and the later waits still describe where the walk got stuck.
    EXPECT_TRUE(topScreen<CashBankController>()) << where();
    picture(QStringLiteral("back-to-cashbank"));

    // The create menu's Pay Money opens the withdrawal form; a typed number is a change, so going
    // back asks first, and Yes leaves it.
    click(section->btnAction());
    // The menu opens with an animation, so its entry has to be reachable before the click is sent
    // to it.
    ASSERT_TRUE(waitFor([] { return walk::reachable(shown<QWidget>(QStringLiteral("itemBankWithdrawal"))); })) << where();
    click(shown<QWidget>(QStringLiteral("itemBankWithdrawal")));
    auto* form = waitForScreen<CreateBankWithdrawalViewController>();
    ASSERT_TRUE(form) << where();
    auto* number = form->mView()->cellTransactionNumber()->txtField();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(number); })) << where();
    click(number);
    QTest::keyClicks(number, QStringLiteral("PAY-001"));
    // The form asks before closing only once something has changed. Without this wait Back could
    // come too early and close it with no question.
    ASSERT_TRUE(waitFor([&] { return form->isValueChanged(); })) << where();
    picture(QStringLiteral("cashbank-pay-money"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
    picture(QStringLiteral("cashbank-pay-money-discard"));
    click(walk::shownButton(QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([] { return topScreen<CashBankController>() != nullptr; })) << where();
}

// Starts where the case before ended and reads the section from the top of the screen without a
// wait. The form is judged by its transaction object as well as by its text, and the discarded
// form must be gone when the case ends.
TEST_F(AppWalk, ATransferStartedFromTheCreateMenuAsksBeforeItIsDiscarded)
{
    auto* section = topScreen<CashBankController>();
    ASSERT_TRUE(section) << where();
    click(section->btnAction());
    ASSERT_TRUE(waitFor([] { return walk::reachable(shown<QWidget>(QStringLiteral("itemBankTransfer"))); })) << where();
    picture(QStringLiteral("cashbank-create-menu"));
    click(shown<QWidget>(QStringLiteral("itemBankTransfer")));
    auto* form = waitForScreen<CreateBankTransferViewController>();
    ASSERT_TRUE(form) << where();
    // The first two accounts the service lists fill the two sides.
    ASSERT_TRUE(waitFor([&] { return !form->mView()->cellDepositTo()->detailTextLabel()->text().isEmpty(); })) << where();
    picture(QStringLiteral("transfer-new"));

    // A little filled in: an amount typed into its row.
    click(form->mView()->cellTransferAmount());
    // The click is on the whole row, which passes the focus on to its field. Keys sent before the
    // field has the focus could be lost.
    ASSERT_TRUE(waitFor([&] { return form->mView()->cellTransferAmount()->txtSubtitle()->hasFocus(); })) << where();
    QTest::keyClicks(form->mView()->cellTransferAmount()->txtSubtitle(), QStringLiteral("50000"));
    // Compares the amount in the transaction, a number, so the typed text must have been
    // understood and stored and not merely displayed.
    ASSERT_TRUE(waitFor([&] { return form->transaction()->transferAmount == 50000; })) << where();
    picture(QStringLiteral("transfer-amount"));

    // Back asks first; "Yes" discards it and the section is back.
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
    picture(QStringLiteral("transfer-discard-prompt"));
    click(walk::shownButton(QStringLiteral("Yes")));
    // Two checks, because a form that is still closing can be visible although the section already
    // counts as the top screen.
    ASSERT_TRUE(waitFor([] { return topScreen<CashBankController>() != nullptr && walk::noneShown<CreateBankTransferViewController>(); }))
        << where();
    picture(QStringLiteral("transfer-discarded"));
}

// The same road as the transfer, taken with the deposit form: open it from the menu, change one
// field, go back, and confirm. The changed field is the number this time, which is checked in the
// transaction before Back is pressed.
TEST_F(AppWalk, TheCashAndBankCreateMenuOpensTheDepositFormWhoseBackAsksBeforeDiscarding)
{
    auto* section = waitForScreen<CashBankController>();
    ASSERT_TRUE(section) << where();
    click(section->btnAction());
    auto* item = waitForShown<QWidget>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(item) << where();
    // The menu entry is found while the menu is still fading in; the picture and the click wait
    // until it is fully there.
    ASSERT_TRUE(waitFor([&] { return fadedIn(item); })) << where();
    picture(QStringLiteral("cashbank-create-menu-deposit"));
    click(item);
    auto* form = waitForScreen<CreateBankDepositViewController>();
    ASSERT_TRUE(form) << where();
    // The first account the service lists is the deposit-to account.
    ASSERT_TRUE(waitFor([&] { return !form->mView()->cellDepositTo()->detailTextLabel()->text().isEmpty(); })) << where();
    picture(QStringLiteral("bank-deposit-new"));
    auto* number = form->mView()->cellTransactionNumber()->txtField();
    click(number);
    QTest::keyClicks(number, QStringLiteral("BD-WALK"));
    ASSERT_TRUE(waitFor([&] { return form->transaction()->transactionNo == QStringLiteral("BD-WALK"); })) << where();
    picture(QStringLiteral("bank-deposit-number"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
    picture(QStringLiteral("bank-deposit-discard"));
    click(walk::shownButton(QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([] { return topScreen<CashBankController>() != nullptr; })) << where();
    picture(QStringLiteral("bank-deposit-discarded"));
}

// Moves between the pages of the section, into a warehouse and back. The comparison with the
// section pointer runs through the case: choosing the entry again or coming back has to show the
// same screen object, not a new one.
TEST_F(AppWalk, TheProductsSectionSwitchesItsPagesAndTheSideMenuLeadsBack)
{
    openSection(QStringLiteral("Products"));
    auto* section = waitForScreen<ProductController>();
    ASSERT_TRUE(section) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(section->productButton()); })) << where();
    // The product page lists the demo company's products in their letter sections.
    auto* products = qobject_cast<ProductListController*>(section->pages().value(0));
    ASSERT_TRUE(products) << where();
    // The letter sections are filled from the answer of the service, and the table is shown after
    // that, so both are needed before the page counts as loaded.
    ASSERT_TRUE(waitFor([&] { return !products->initials().isEmpty() && products->tableView()->isVisible(); }))
        << where();
    picture(QStringLiteral("products"));
    click(section->warehouseButton());
    ASSERT_TRUE(waitFor([&] { return section->selectedMenu() == ProductMenu::warehouse; })) << where();
    // The warehouse page is the last of the section's pages. It is fetched after the menu has
    // switched, and its cells are awaited separately because they come with their own answer.
    auto* warehouses = qobject_cast<WarehouseListController*>(section->pages().last());
    ASSERT_TRUE(warehouses) << where();
    ASSERT_TRUE(waitFor([&] { return !warehouses->tableView()->visibleCells().isEmpty(); })) << where();
    picture(QStringLiteral("products-warehouses"));
    // A warehouse opens its card; back returns to the warehouse page.
    click(warehouses->tableView()->visibleCells().first());
    auto* card = waitForScreen<WarehouseDetailController>();
    ASSERT_TRUE(card) << where();
    ASSERT_TRUE(waitFor([&] { return card->tableView()->isVisible(); })) << where();
    picture(QStringLiteral("warehouse-detail"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    // Checks that the card is really gone and that the section under it is the one opened at the
    // start.
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<WarehouseDetailController>() && topScreen<ProductController>() == section; }))
        << where();
    // The side menu's entry again: the same section, on its product page.
    openSection(QStringLiteral("Products"));
    // The warehouse page was selected when the menu was opened, so finding the product page now
    // shows that the entry resets the section without replacing it.
    ASSERT_TRUE(waitFor([&] { return topScreen<ProductController>() == section && section->selectedMenu() == ProductMenu::product; }))
        << where();
    openSection(QStringLiteral("Dashboard"));
    // Leaving by the side menu has to remove the products from view, not cover them with the
    // dashboard.
    ASSERT_TRUE(waitFor([] { return topScreen<DashboardController>() != nullptr && walk::noneShown<ProductController>(); }))
        << where();
    picture(QStringLiteral("back-from-products"));
}

TEST_F(AppWalk, AForbiddenAnswerReturnsToStartUp)
{
    // The service refuses the next request (the sales section's) to this session.
    sandbox->fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"Forbidden"})"}, {"content_type", "application/json"}});
    // Opening the section is what sends the request that gets the prepared 403. The helper only
    // taps the entry; how the app reacts is checked below.
    openSection(QStringLiteral("Sales"));
    ASSERT_TRUE(waitFor([] {
        // Three signs of a complete return: the window has its start-up controller as root again,
        // no user is kept in the session, and the sign-on page is on top. One alone could also be
        // true in the middle of the change.
        return qobject_cast<StartUpController*>(window->rootViewController()) && !User::defaultUser() &&
               topScreen<LoginSSOController>();
    })) << where();
    picture(QStringLiteral("forbidden-start-up"));
    // That 403 was the one asked for: no other may follow.
    sandbox->clearRequests();
    // Signed on again, the walk goes on.
    signOnByKeys(QStringLiteral("again"));
}

// Signs out through the company side of the menu and checks both ends, the app's own state and the
// request recorded by the service. It leaves the user signed out, so the cases after it look for
// that and sign on again.
TEST_F(AppWalk, SignOutFromTheSideMenuReturnsToTheWalkthrough)
{
    openMenu();
    // The header's company control turns the menu to the companies, the options and sign-out.
    auto* company = waitForShown<QWidget>(QStringLiteral("lblCompany"));
    ASSERT_TRUE(company) << where();
    // The name belongs to the label, but the control that reacts to the click is the widget around
    // it.
    click(company->parentWidget());
    platform::ui::TableView* menu = menuTable();
    // Three sections mean that the menu has turned over; the index path tapped below is valid for
    // that side only.
    ASSERT_TRUE(waitFor([&] { return menu->numberOfSections() == 3; })) << where();
    picture(QStringLiteral("side-menu-companies"));
    // Row 1 of section 2, both counted from 0, is the sign-out entry. The question that follows
    // confirms that the right row was hit.
    tapMenuEntry(platform::ui::IndexPath::forRow(1, 2));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
    picture(QStringLiteral("sign-out-confirm"));
    click(walk::shownButton(QStringLiteral("Yes")));

    ASSERT_TRUE(waitFor([] { return topScreen<WalkthroughPager>() != nullptr && !User::defaultUser(); })) << where();
    // The screen cannot tell whether the service was informed, so the recorded requests are
    // searched for a DELETE on a path that ends in v1/logout. The flag is gathered with |=, so
    // later requests cannot clear it.
    bool loggedOut = false;
    for (const QJsonValue& request : sandbox->requests())
        loggedOut |= request["method"].toString() == QLatin1String("DELETE") && request["path"].toString().endsWith(QLatin1String("v1/logout"));
    EXPECT_TRUE(loggedOut) << "the session was not ended at the service";
    picture(QStringLiteral("signed-out-walkthrough"));
}

// Follows one product to its stock and a bundle to its components, stepping back to the section
// each time. Each return is compared with the pointer taken on the way in, so a detail or section
// that was built a second time would be noticed.
TEST_F(AppWalk, AProductsDetailLeadsToItsStockAndABundleToItsComponents)
{
    if (!User::defaultUser()) {
        // Signed out by an earlier step: in again past the walkthrough.
        for (int page = 0; page <= NewWalkthroughController::kLastPage && !topScreen<LoginSSOController>(); ++page) {
            click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
            // The result is not used: on pages before the last the sign-on page does not come, and
            // the wait just gives the pager up to 1.5 seconds. The loop's own condition then
            // decides whether another press is needed.
            waitFor([] { return topScreen<LoginSSOController>() != nullptr; }, 1500);
        }
        signOnByKeys(QStringLiteral("products"));
    }
    openSection(QStringLiteral("Products"));
    auto* section = waitForScreen<ProductController>();
    ASSERT_TRUE(section) << where();
    auto* products = qobject_cast<ProductListController*>(section->pages().value(0));
    ASSERT_TRUE(products) << where();
    ASSERT_TRUE(waitFor([&] { return !products->tableView()->visibleCells().isEmpty(); })) << where();
    // The first product (tracked, with stock in both warehouses) opens its detail.
    click(products->tableView()->visibleCells().first());
    auto* detail = waitForScreen<ProductDetailController>();
    ASSERT_TRUE(detail) << where();
    // The info page is created with the detail but filled later. The total can be used as a link
    // only once the first load is over and the stock is linked, which is what the next click
    // relies on.
    ASSERT_TRUE(waitFor([&] { return detail->productDetailInfo() && !detail->productDetailInfo()->isFirstLoading() &&
                                     detail->productDetailInfo()->isStockLinked(); }))
        << where();
    picture(QStringLiteral("product-detail"));
    // Its total stock opens the stock per warehouse; back returns to the detail.
    click(waitForShown<QWidget>(QStringLiteral("lblTotalQTY")));
    auto* stock = waitForScreen<ProductStockInfoController>();
    ASSERT_TRUE(stock) << where();
    // Two rows stand for the two warehouses that hold the product, and the end of the call shows
    // that no further rows are to come.
    ASSERT_TRUE(waitFor([&] { return stock->tableView()->numberOfRowsInSection(0) == 2 && !stock->isCallingApi(); }))
        << where();
    picture(QStringLiteral("product-stock"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<ProductStockInfoController>() && topScreen<ProductDetailController>() == detail; }))
        << where();
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<ProductDetailController>() && topScreen<ProductController>() == section; }))
        << where();

    // A bundle of the demo company shows its components.
    const auto bundleRow = [&]() -> QWidget* {
        // Goes through the letter sections and their rows until the first bundle is found, and
        // gives null when the products hold none or have not arrived yet.
        for (int s = 0; s < products->initials().size(); ++s)
            for (int r = 0; r < products->groups().at(s).size(); ++r)
                if (products->groups().at(s).at(r)->isBundle) {
                    // The groups and the table are ordered alike, so group s and position r serve
                    // directly as section and row.
                    const platform::ui::IndexPath at = platform::ui::IndexPath::forRow(r, s);
                    QWidget* cell = products->tableView()->cellForRowAtIndexPath(at);
                    // The page scrolls as one: bring the row into its view.
                    auto* page = products->findChild<platform::ui::ScrollView*>(QStringLiteral("scrollView"));
                    // Scrolls so that the row is 100 pixels below the top edge, without going
                    // above the start of the page: a cell at y 640 gives an offset of 540, one at
                    // y 60 gives 0.
                    if (cell && page && page->contentWidget())
                        page->setContentOffset(QPoint(0, std::max(0, cell->mapTo(page->contentWidget(), QPoint()).y() - 100)));
                    return cell;
                }
        return nullptr;
    };
    QWidget* row = nullptr;
    // Each round scrolls to the bundle and checks the cell again, because scrolling changes what
    // is reachable; row keeps the cell of the round that passed.
    ASSERT_TRUE(waitFor([&] { return (row = bundleRow()) != nullptr && walk::reachable(row); })) << where();
    click(row);
    detail = waitForScreen<ProductDetailController>();
    ASSERT_TRUE(detail) << where();
    // The bundle part stays collapsed for products without components, so seeing it open shows
    // that this product was recognised as a bundle.
    ASSERT_TRUE(waitFor([&] { return detail->productDetailInfo() && !detail->productDetailInfo()->isFirstLoading() &&
                                     !detail->productDetailInfo()->isCollapsed(QStringLiteral("containerBundleInfo")); }))
        << where();
    click(waitForShown<QWidget>(QStringLiteral("containerBundleInfo")));
    auto* bundle = waitForScreen<ProductBundleInfoController>();
    ASSERT_TRUE(bundle) << where();
    // Components in the data are not enough; the table must also have a height, or the picture
    // would show an empty card.
    ASSERT_TRUE(waitFor([&] { return bundle->numberOfProducts() > 0 && bundle->heightTableView() > 0; })) << where();
    picture(QStringLiteral("product-bundle"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<ProductBundleInfoController>() && topScreen<ProductDetailController>() == detail; }))
        << where();
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<ProductDetailController>() && topScreen<ProductController>() == section; }))
        << where();
}

// Walks from the section to the vendor page, to one vendor and to its documents, then back to the
// same section. It signs on first when no user is kept in the session, so it does not rely on how
// the cases before it ended.
TEST_F(AppWalk, TheContactsSectionLeadsFromAVendorToItsDocumentsAndBack)
{
    // The stretch before ended signed out: through the walkthrough and the sign-on page again.
    if (!User::defaultUser()) {
        // Either screen can be on top at this point. If neither comes, the case stops here instead
        // of pressing a button that does not exist.
        ASSERT_TRUE(waitFor([] { return topScreen<NewWalkthroughController>() || topScreen<LoginSSOController>(); }))
            << where();
        // The condition is tested before each press, so the loop does nothing when the sign-on
        // page is already open and makes at most one press per page otherwise.
        for (int page = 0; page <= NewWalkthroughController::kLastPage && !topScreen<LoginSSOController>(); ++page)
            click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
        signOnByKeys(QStringLiteral("contacts"));
    }
    openSection(QStringLiteral("Contacts"));
    auto* section = waitForScreen<ContactController>();
    ASSERT_TRUE(section) << where();
    // The customer page lists the demo company's customers in their letter sections.
    auto* customers = qobject_cast<ContactListController*>(section->pages().value(0));
    ASSERT_TRUE(customers) << where();
    // An empty set of letters means that the answer has not come; the table is then still hidden
    // as well.
    ASSERT_TRUE(waitFor([&] { return !customers->alphabets().isEmpty() && customers->tableView()->isVisible(); }))
        << where();
    picture(QStringLiteral("contacts-customers"));

    click(section->vendorButton());
    ASSERT_TRUE(waitFor([&] { return section->selectedMenu() == ContactMenu::vendor; })) << where();
    // Customers and vendors use the same controller class, so the page is told apart by its
    // position: 0 for customers, 1 for vendors.
    auto* vendors = qobject_cast<ContactListController*>(section->pages().value(1));
    ASSERT_TRUE(vendors) << where();
    ASSERT_TRUE(waitFor([&] { return !vendors->tableView()->visibleCells().isEmpty(); })) << where();
    picture(QStringLiteral("contacts-vendors"));

    // The first vendor (it has documents) opens once its detail has come.
    click(vendors->tableView()->visibleCells().first());
    auto* detail = waitForScreen<ContactDetailController>();
    ASSERT_TRUE(detail) << where();
    // The actions are known only after the contact's detail has been read, so a list with entries
    // marks the end of loading.
    ASSERT_TRUE(waitFor([&] { return detail->contactDetailInfo() && !detail->actionsArray().isEmpty(); })) << where();
    picture(QStringLiteral("contact-detail"));

    ASSERT_TRUE(waitFor([&] { return walk::reachable(detail->transactionButton()); })) << where();
    click(detail->transactionButton());
    ASSERT_TRUE(waitFor([&] {
        // The page builds its table once it first shows.
        ContactDetailTransactionViewController* page = detail->contactDetailTransaction();
        return page && page->tableView() && page->tableView()->numberOfSections() > 0;
    })) << where();
    picture(QStringLiteral("contact-detail-transactions"));

    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    // Comparing with section makes sure that Back led to the contacts that were opened above, with
    // the detail no longer shown.
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<ContactDetailController>() && topScreen<ContactController>() == section; }))
        << where();
    picture(QStringLiteral("back-to-contacts"));
}

// A sales order turned into an invoice keeps its customer: the invoice form's contact row opens the
// document contact sheet on that customer, which closes again without a change.
TEST_F(AppWalk, AnOrderTurnedIntoAnInvoiceOpensItsContactSheet)
{
    // Signed out by the stretch before: through the walkthrough to the sign-on page, and on.
    if (topScreen<NewWalkthroughController>() || topScreen<WalkthroughPager>()) {
        // Stops as soon as the sign-on page is on top. The short wait after each press keeps the
        // loop from pressing again while the page is still changing.
        for (int page = 0; page <= NewWalkthroughController::kLastPage && !topScreen<LoginSSOController>(); ++page) {
            click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
            waitFor([] { return topScreen<LoginSSOController>() != nullptr; }, 1500);
        }
        signOnByKeys(QStringLiteral("contact-sheet"));
    }
    openSection(QStringLiteral("Sales"));
    auto* section = waitForScreen<SectionContainerController>();
    ASSERT_TRUE(section) << where();
    // The strip follows the chosen tab: the invoice tab first brings the order tab into sight.
    tapTab(section, QStringLiteral("Invoice"));
    tapTab(section, QStringLiteral("Order"));
    // The label in the list holds the kind and the number together, while the header of the detail
    // shows just "#SO/00003", so two different texts are used for one order.
    const QString order = QStringLiteral("Sales Order #SO/00003");
    ASSERT_TRUE(waitFor([&] { return walk::shownLabel(order) != nullptr; })) << where();
    click(walk::shownLabel(order));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QStringLiteral("#SO/00003"); })) << where();

    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    auto* convert = waitForShown<QWidget>(QStringLiteral("ic-sale-create-transaction"));
    ASSERT_TRUE(convert) << where();
    click(convert);
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    // Tells that the form was opened from another document. An ordinary new invoice would look
    // alike on screen but would not keep the customer's name locked.
    ASSERT_TRUE(form->transaction()->isConvertFrom());
    // A missing person gives an empty name, which the next line reports, instead of a read through
    // a null pointer.
    const QString customer = form->transaction()->person ? form->transaction()->person->displayName : QString();
    ASSERT_FALSE(customer.isEmpty());
    ASSERT_TRUE(waitFor([&] { return walk::shownLabel(customer) != nullptr; })) << where();
    picture(QStringLiteral("order-to-invoice"));

    click(waitForShown<QWidget>(QStringLiteral("vPerson")));
    auto* sheet = waitForScreen<SelectEditPersonController>();
    ASSERT_TRUE(sheet) << where();
    ASSERT_TRUE(waitFor([&] { return sheet->constraintBottomOfMainView() == SelectEditPersonController::kRestConstant; }))
        << where();
    // The position alone does not finish the opening: the sheet also fades in, and the picture
    // needs it fully opaque.
    ASSERT_TRUE(waitFor([&] { return fadedIn(sheet->vMain()); })) << where();
    EXPECT_EQ(sheet->txtName()->text(), customer);
    EXPECT_FALSE(sheet->txtName()->isEnabled());  // a converted document keeps its customer's name
    picture(QStringLiteral("order-to-invoice-contact-sheet"));
    click(sheet->btnClose());
    ASSERT_TRUE(waitFor([] { return walk::noneShown<SelectEditPersonController>(); })) << where();
    // Compares with the form opened above: closing the sheet must uncover that same form with the
    // order's data still in it, not a fresh one.
    ASSERT_EQ(topScreen<CreateTransactionController>(), form) << where();
    picture(QStringLiteral("order-to-invoice-after-sheet"));
}

// Clears away what the case before left open, sends a message from the feedback form and then
// reads the mail that the service received. The thanks on the screen and the mail are checked
// separately, since either could be right without the other.
TEST_F(AppWalk, GiveUsFeedbackFromTheSideMenuSendsTheMessageAndThanksOnTheSection)
{
    // The stretch before ended on an entry form: back to the section under it, discarding the form.
    for (int step = 0; step < 6 && !topScreen<BaseCenterViewController>(); ++step) {
        // An open question comes first: as long as it waits for its answer, the back button under
        // it cannot be used. The names below are tried only when there is no Yes button.
        QWidget* back = walk::shownButton(QStringLiteral("Yes"));
        // Forms, document details and other screens name their back button differently. The first
        // name that is shown is taken, and the test for back stops the later ones from replacing
        // it.
        for (const char* name : {"btnBack", "btn_back_transaction_detail", "navigationBackButton"}) {
            if (!back)
                back = shown<QWidget>(QString::fromLatin1(name));
        }
        if (back)
            click(back);
        // Ends early on either outcome, the section or a new question. The result is not used,
        // because the next round or the assert after the loop deals with what is found.
        waitFor([] { return topScreen<BaseCenterViewController>() || walk::shownButton(QStringLiteral("Yes")); }, 3000);
    }
    // The loop may run out of its six rounds without success, and this is where that becomes a
    // failure.
    ASSERT_TRUE(waitFor([] { return topScreen<BaseCenterViewController>() != nullptr; })) << where();
    openSection(QStringLiteral("Give us Feedback"));
    ASSERT_TRUE(waitFor([] { return topScreen<FeedbackViewController>() != nullptr; })) << where();
    auto* message = waitForShown<QPlainTextEdit>(QStringLiteral("txtMessage"));
    ASSERT_TRUE(message) << where();
    picture(QStringLiteral("feedback"));
    click(message);
    QTest::keyClicks(message, QStringLiteral("Laporan arus kas sangat membantu"));
    picture(QStringLiteral("feedback-written"));
    click(waitForShown<QWidget>(QStringLiteral("btnSubmitBar")));

    ASSERT_TRUE(waitFor([] {
        // The message is thanked for on the section, not on the form, so both the section on top
        // and the text are needed.
        return topScreen<BaseCenterViewController>() != nullptr &&
               walk::shownLabel(QStringLiteral("Thank you, your feedback has been sent")) != nullptr;
    })) << where();
    picture(QStringLiteral("feedback-sent"));
    const QJsonArray mails = testsupport::sandboxMail(*sandbox).value("messages").toArray();
    // Exactly one mail, so a message sent twice by a second submit would be noticed too.
    ASSERT_EQ(mails.size(), 1);
    const QString data = mails.first()["data"].toString();
    // The body starts behind the first empty line, hence the search for two line ends and the step
    // of 4 over them. Base64 in a mail is broken into lines, so the line ends are taken out before
    // it is decoded.
    const QByteArray body = QByteArray::fromBase64(data.mid(data.indexOf(QLatin1String("\r\n\r\n")) + 4).remove(QLatin1String("\r\n")).toLatin1());
    // The body may hold more than what was typed, so the message has to be contained in it, not
    // equal to it.
    EXPECT_TRUE(QString::fromUtf8(body).contains(QStringLiteral("Laporan arus kas sangat membantu")));
}

// Cleans up what may be left of the order and its invoice, then visits the settings, the push
// preferences and the about screen. The settings pointer is used to check each return, and the
// case ends on the dashboard.
TEST_F(AppWalk, TheSideMenuSettingsLeadToThePushPreferencesAndTheAboutScreenAndBack)
{
    // The stretch before may have left a form open: back (and "Yes" to discard it) to its section.
    for (int step = 0; step < 4 && topScreen<CreateTransactionController>(); ++step) {
        // Yes is looked for before the back button, as an open question has to be answered before
        // the form can close.
        if (QWidget* yes = walk::shownButton(QStringLiteral("Yes")))
            click(yes);
        else if (QWidget* back = shown<QWidget>(QStringLiteral("btnBack")))
            click(back);
        // Either the form has gone or the question has appeared; both let the next round decide
        // what to do, so the result is not checked.
        waitFor([] { return !topScreen<CreateTransactionController>() || walk::shownButton(QStringLiteral("Yes")); }, 3000);
    }
    // The document it came from has a back button of its own.
    if (QWidget* back = shown<QWidget>(QStringLiteral("btn_back_transaction_detail")))
        click(back);
    backToSection();
    openMenu();
    click(waitForShown<QWidget>(QStringLiteral("btnSetting")));
    // The menu has to be closed before the settings are judged, because it lies over them while it
    // slides away.
    ASSERT_TRUE(waitFor(menuClosed)) << where();
    auto* settings = waitForScreen<SettingController>();
    ASSERT_TRUE(settings) << where();
    // The company refresh of the load ends with the demo company in the header.
    ASSERT_TRUE(waitFor([&] {
        // The cell is asked for in each round: the table may make it again when the refreshed
        // company arrives, and a cell kept from before would show old text.
        auto* header = qobject_cast<SettingHeaderCell*>(
            settings->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
        return !settings->isCallingApi() && header && header->lblCompanyName()->text() == QStringLiteral("PT Lekora Demo");
    })) << where();
    picture(QStringLiteral("settings"));

    // The push preferences, and back.
    platform::ui::TableView* table = settings->tableview();
    // Row 1 of section 2, counted from 0. The name in the row is compared below, so a changed
    // order of the settings fails there and does not open some other screen.
    const auto push = platform::ui::IndexPath::forRow(1, 2);
    // A row outside the visible part may have no cell and could not be clicked, so it is scrolled
    // into view before its cell is fetched.
    table->scrollToRow(push);
    auto* row = qobject_cast<SettingItemCell*>(table->cellForRowAtIndexPath(push));
    ASSERT_TRUE(row && row->lblName()->text() == QStringLiteral("Push Notification")) << where();
    click(row);
    ASSERT_TRUE(waitForScreen<PushNotificationController>()) << where();
    picture(QStringLiteral("settings-push-notification"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<SettingController>() == settings; })) << where();

    // The about screen over the settings, closed again.
    Router::gotoAppInfo(settings);
    // The screen is opened by a call to the router instead of a click, so this checks the way from
    // the router to the screen and not a row of the settings.
    ASSERT_TRUE(waitForScreen<AppInfoController>()) << where();
    picture(QStringLiteral("settings-about"));
    click(waitForShown<QWidget>(QStringLiteral("btnClose")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<AppInfoController>() && topScreen<SettingController>() == settings; }))
        << where();

    // Back leaves the settings for the section below them.
    backToSection();
    // Waits until the settings have left the view, so that the menu opened next belongs to the
    // section below.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<SettingController>(); })) << where();
    openSection(QStringLiteral("Dashboard"));
    ASSERT_TRUE(waitFor([] { return topScreen<DashboardController>() != nullptr; })) << where();
}

// The side menu's Reports opens the report menu with the demo company's report groups.
TEST_F(AppWalk, TheSideMenuOpensTheReportMenu)
{
    // Nothing has to be done when a user is still signed in; otherwise the pages are pressed
    // through as in the cases above.
    if (topScreen<NewWalkthroughController>() || topScreen<WalkthroughPager>()) {
        for (int page = 0; page <= NewWalkthroughController::kLastPage && !topScreen<LoginSSOController>(); ++page) {
            click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
            waitFor([] { return topScreen<LoginSSOController>() != nullptr; }, 1500);
        }
        signOnByKeys(QStringLiteral("reports"));
    }
    // Back from the screens the stretch before left open (a form's changes discarded) to a screen
    // with the side menu.
    for (int step = 0; step < 5 && !shown<QWidget>(QStringLiteral("btnSideMenu")); ++step) {
        // Set to null in each round, so a button of a screen that was just closed is not clicked
        // again.
        QWidget* back = nullptr;
        for (const char* name : {"btnBack", "navigationBackButton", "btn_back_transaction_detail"})
            if (!back)
                back = shown<QWidget>(QLatin1String(name));
        // Neither a menu button nor a known back button means that the walk is on a screen it
        // cannot leave. Stopping here reports that screen and avoids a click on null.
        ASSERT_TRUE(back) << where();
        click(back);
        // An unchanged form closes without a question, so this wait may well run out; its result
        // is dropped and the button is looked for once more below.
        waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; }, 1500);
        if (QAbstractButton* yes = walk::shownButton(QStringLiteral("Yes")))
            click(yes);
        waitFor([] { return shown<QWidget>(QStringLiteral("btnSideMenu")) != nullptr; }, 1500);
    }
    // Works from whatever section the clean-up reached, since the loop has made sure that the side
    // menu's button is shown.
    openSection(QStringLiteral("Reports"));
    auto* menu = waitForScreen<ReportsController>();
    ASSERT_TRUE(menu) << where();
    // The groups come with the service's answer and the cells when the table shows them, so the
    // labels are looked for after both.
    ASSERT_TRUE(waitFor([&] { return !menu->reportGroups().isEmpty() && !menu->tableView()->visibleCells().isEmpty(); }))
        << where();
    for (const QString& title : {QStringLiteral("Balance Sheet"), QStringLiteral("Sales By Customer")})
        EXPECT_TRUE(waitFor([&] { return walk::shownLabel(title) != nullptr; })) << title.toStdString() << "\n" << where();
    picture(QStringLiteral("reports-menu"));
}

// From the report menu the balance sheet opens with the demo company's accounts, its export menu
// offers the three kinds, and back returns to the menu.
TEST_F(AppWalk, TheReportMenuOpensTheBalanceSheetWithItsExportMenu)
{
    // Takes the report menu as the case before left it, with its rows already loaded; that is why
    // the label is then read without a wait.
    ASSERT_TRUE(waitForScreen<ReportsController>()) << where();
    QLabel* row = walk::shownLabel(QStringLiteral("Balance Sheet"));
    ASSERT_TRUE(row) << where();
    click(row);
    auto* sheet = waitForScreen<ReportDetailController>();
    ASSERT_TRUE(sheet) << where();
    // The table stays hidden while the report loads, so it must be visible and also have rows.
    ASSERT_TRUE(waitFor([&] { return sheet->tableView()->isVisible() && !sheet->tableView()->visibleCells().isEmpty(); }))
        << where();
    EXPECT_EQ(sheet->headerTitleLabel()->text(), QStringLiteral("Balance Sheet"));
    EXPECT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Current Assets")) != nullptr; })) << where();
    picture(QStringLiteral("reports-balance_sheet"));
    click(sheet->downloadButton());
    // The same button opens and closes its export menu, so its own state tells when each click has
    // taken effect.
    ASSERT_TRUE(waitFor([&] { return sheet->downloadButton()->isOpen(); })) << where();
    picture(QStringLiteral("reports-balance_sheet-export_menu"));
    click(sheet->downloadButton());
    // Not asserted: if the menu is slow to close, the way back is still tried, and the check for
    // the report menu at the end decides.
    waitFor([&] { return !sheet->downloadButton()->isOpen(); }, 1500);
    click(shown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([] { return topScreen<ReportsController>() != nullptr; })) << where();
}

// From the report menu: the cash flow and the accounts of one of its lines, then sales by customer
// and one customer's sales.
TEST_F(AppWalk, TheReportMenuLeadsToTheCashFlowAndItsAccountsAndToACustomersSales)
{
    // The report menu must already be on top here. The pointer is kept to show that both roads
    // return to the same screen.
    auto* menu = topScreen<ReportsController>();
    ASSERT_TRUE(menu) << where();

    click(walk::shownLabel(QStringLiteral("Cash Flow")));
    auto* cashFlow = waitForScreen<ReportCashFlowDetailController>();
    ASSERT_TRUE(cashFlow) << where();
    // The operating part has a table of its own, found by name; its first line is the one that
    // leads on to the accounts.
    auto* operating = waitForShown<platform::ui::TableView>(QStringLiteral("tblOperating"));
    ASSERT_TRUE(operating) << where();
    ASSERT_TRUE(waitFor([&] { return !operating->visibleCells().isEmpty(); })) << where();
    picture(QStringLiteral("reports-cash-flow"));
    click(operating->visibleCells().first());
    ASSERT_TRUE(waitForScreen<ReportDataDetailViewController>()) << where();
    picture(QStringLiteral("reports-cash-flow-accounts"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    // The accounts lie over the cash flow, so the first step back has to uncover the report that
    // was opened above, not the menu.
    ASSERT_TRUE(waitFor([&] { return topScreen<ReportCashFlowDetailController>() == cashFlow; })) << where();
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<ReportsController>() == menu; })) << where();

    click(walk::shownLabel(QStringLiteral("Sales By Customer")));
    auto* sales = waitForScreen<SalesByCustomerController>();
    ASSERT_TRUE(sales) << where();
    ASSERT_TRUE(waitFor([&] { return !sales->tableView()->visibleCells().isEmpty(); })) << where();
    picture(QStringLiteral("reports-sales-by-customer"));
    click(sales->tableView()->visibleCells().first());
    ASSERT_TRUE(waitForScreen<SalesByCustomerDetailController>()) << where();
    picture(QStringLiteral("reports-customer-sales"));
    // This screen is left by its close button and the list under it by backButton, while the cash
    // flow used navigationBackButton; a click sent to the wrong name would find nothing.
    click(waitForShown<QWidget>(QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<SalesByCustomerController>() == sales; })) << where();
    click(waitForShown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<ReportsController>() == menu; })) << where();
}

// From the cash and bank section: a new deposit takes a memo typed in its editor and a tag picked
// through the tags editor, then is discarded.
TEST_F(AppWalk, ANewDepositTakesAMemoAndATagFromTheirEditors)
{
    // The shared helper opens the form named by the template argument through the given entry of
    // the create menu. It can fail without ending the case, so the pointer is checked here.
    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    // The account is filled in from the service. Waiting for it keeps a late answer from changing
    // the form while the editors are open.
    ASSERT_TRUE(waitFor([&] { return !form->mView()->cellDepositTo()->detailTextLabel()->text().isEmpty(); })) << where();

    // "Additional info" lists memo, tags and attachment; each entry opens its editor.
    const auto openAdditional = [&](int entry) {
        // The position of the row is asked of the table instead of being written down, because it
        // depends on the rows the form shows at the time.
        auto* table = form->mView()->tableView();
        table->scrollToRow(table->indexPathForCell(form->mView()->cellAddInfo()));
        // An ASSERT leaves only the lambda it stands in. After a failure here the case goes on to
        // its next wait for the editor, whose own ASSERT then ends it.
        ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellAddInfo()); })) << where();
        click(form->mView()->cellAddInfo());
        platform::ui::TableView* entries = nullptr;
        // Searches the popover again in each round, since its panel appears only after the click;
        // entry is the row to fetch, 0 for the memo and 1 for the tags.
        const auto row = [&]() -> QWidget* {
            const QList<QWidget*> panels =
                walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject);
            entries = panels.isEmpty() ? nullptr : panels.first()->findChild<platform::ui::TableView*>();
            return entries ? entries->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(entry, 0)) : nullptr;
        };
        ASSERT_TRUE(waitFor([&] { return walk::reachable(row()) && fadedIn(row()); })) << where();
        click(row());
    };

    openAdditional(0);
    auto* memo = waitForScreen<CTMemoViewController>();
    ASSERT_TRUE(memo) << where();
    click(memo->txtMemo());
    QTest::keyClicks(memo->txtMemo(), QStringLiteral("Setoran walk"));
    picture(QStringLiteral("bank-deposit-memo-editor"));
    click(memo->btnDone());
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form && walk::noneShown<CTMemoViewController>(); }))
        << where();
    // Done is what hands the text over: the memo is read from the transaction after the editor has
    // closed, not from the editor's field.
    EXPECT_EQ(form->transaction()->memo, QStringLiteral("Setoran walk"));
    picture(QStringLiteral("bank-deposit-with-memo"));

    openAdditional(1);
    auto* tags = waitForScreen<CTTagListViewController>();
    ASSERT_TRUE(tags) << where();
    picture(QStringLiteral("bank-deposit-tags-editor"));
    click(tags->cellTag());
    auto* picker = waitForScreen<TableSelectViewController>();
    ASSERT_TRUE(picker) << where();
    // Asked for anew each time, because the picker shows its rows only when the service has listed
    // the tags.
    const auto firstTag = [&]() -> QWidget* {
        return picker->mView()->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0));
    };
    ASSERT_TRUE(waitFor([&] { return walk::reachable(firstTag()); })) << where();
    click(firstTag());
    // One selected entry in the picker's own store shows that the click chose the tag, before Done
    // carries it to the tags editor.
    ASSERT_TRUE(waitFor([&] { return picker->dictOfSelectedResources().size() == 1; })) << where();
    picture(QStringLiteral("bank-deposit-tag-picker"));
    click(waitForShown<QWidget>(QStringLiteral("btnDone")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CTTagListViewController>() == tags && tags->tags().size() == 1; })) << where();
    picture(QStringLiteral("bank-deposit-tag-chosen"));
    click(tags->btnDone());
    // The tag passes through two stores, first the editor's list and then the form's transaction;
    // the second is filled when the editor is closed with Done.
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form && form->transaction()->tags.size() == 1; }))
        << where();
    picture(QStringLiteral("bank-deposit-with-tag"));

    // The form was changed, so it is discarded through the helper, which leaves the cash and bank
    // section ready for the next case.
    discardBankForm();
}

// Records a bill first, so that there is something to pay, then switches the form to expenses,
// picks one and tries to pay too much. The form must end with one line and with the vendor, which
// it takes from the bill. It is discarded, so the bill itself stays unpaid.
TEST_F(AppWalk, APayMoneyFormPaysABillPickedFromTheUnpaidExpenses)
{
    // A vendor's bill to pay later (the demo company's expenses are all paid when recorded).
    ASSERT_FALSE(recordedBill(205, 480000).isEmpty());
    auto* form = openNewBankForm<CreateBankWithdrawalViewController>(QStringLiteral("itemBankWithdrawal"));
    ASSERT_TRUE(form) << where();
    // The paying account is filled in after the form opens, so the form counts as ready once it is
    // set.
    ASSERT_TRUE(waitFor([&] { return form->transaction()->payFromAccount != nullptr; })) << where();

    // Payment for: Expense, from the list under the row.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellPaymentFor()); })) << where();
    click(form->mView()->cellPaymentFor());
    // Row 1 of the list is the expense entry, as the wait for payForType confirms after the click.
    // Missing panels or tables give null, and the lookup is repeated.
    const auto expenseRow = []() -> QWidget* {
        const QList<QWidget*> panels = walk::shownNamed(QStringLiteral("popoverPanel"), platform::ui::PopoverPanel::staticMetaObject);
        auto* list = panels.isEmpty() ? nullptr : panels.first()->findChild<platform::ui::TableView*>();
        return list ? list->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(1, 0)) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return walk::reachable(expenseRow()) && fadedIn(expenseRow()); })) << where();
    click(expenseRow());
    ASSERT_TRUE(waitFor([&] { return form->transaction()->payForType == BankWithdrawalPaymentForTypeExpense; })) << where();
    // Changing the kind of payment lays the form out again, so the row that adds an item has to be
    // reachable in its new place.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellAddItem()); })) << where();
    picture(QStringLiteral("withdrawal-pays-bills"));

    // Add Expenses: every vendor's expenses still to pay by day; the first one opens its line.
    click(form->mView()->cellAddItem());
    auto* picker = waitForScreen<CTExpenseListViewController>();
    ASSERT_TRUE(picker) << where();
    platform::ui::TableViewCell* first = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(first = picker->mView()->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    })) << where();
    picture(QStringLiteral("withdrawal-unpaid-expenses"));
    click(first);
    auto* editor = waitForScreen<CTExpenseDetailViewController>();
    ASSERT_TRUE(editor) << where();
    const double balanceDue = editor->item()->balanceDue;
    // A balance of 0 would make the check below worthless, as an amount left at 0 would then
    // already equal it.
    ASSERT_GT(balanceDue, 0);

    // More than is left to pay is held to the balance due.
    auto* amountRow = editor->mView()->cellAmountToPay();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(amountRow); })) << where();
    click(amountRow);
    ASSERT_TRUE(waitFor([&] { return amountRow->txtSubtitle()->hasFocus(); })) << where();
    // Far more than the bill is worth, so the amount can equal the balance due only if the editor
    // cuts it down.
    QTest::keyClicks(amountRow->txtSubtitle(), QStringLiteral("999999999"));
    ASSERT_TRUE(waitFor([&] { return editor->item()->amount == balanceDue; })) << where();
    picture(QStringLiteral("withdrawal-expense-line"));

    // Done: back on the form, past the picker, with the bill and its vendor.
    click(editor->btnDone());
    // Done closes the editor and the picker under it in one go, so the picker is checked as well.
    // The person was not chosen by hand: it must have come with the bill.
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankWithdrawalViewController>() == form && walk::noneShown<CTExpenseListViewController>() &&
               form->transaction()->items.size() == 1 && form->transaction()->person != nullptr;
    })) << where();
    picture(QStringLiteral("withdrawal-with-bill"));

    discardBankForm();
}

// Finds a bank document in the register of the cash account and looks at its detail, its actions
// and its options. The kind of document depends on the data, so the later steps accept a deposit,
// a transfer or a withdrawal.
TEST_F(AppWalk, ABankDocumentInAnAccountsRegisterOpensItsDetailWithItsOptions)
{
    openSection(QStringLiteral("Cash & Bank"));
    auto* section = waitForScreen<CashBankController>();
    ASSERT_TRUE(section) << where();
    ASSERT_TRUE(waitFor([&] { return section->pages().size() == 3; })) << where();
    click(section->btnCashBank());
    auto* accounts = qobject_cast<CashBankListController*>(section->pages().at(1));
    ASSERT_TRUE(accounts) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(walk::shownLabel(QStringLiteral("Kas"))); })) << where();
    click(walk::shownLabel(QStringLiteral("Kas")));
    auto* account = waitForScreen<CashBankTransactionListController>();
    ASSERT_TRUE(account) << where();
    // The first row of a bank document (the register also lists the payments and expenses that
    // moved Kas's money).
    platform::ui::TableViewCell* row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The outer list holds the days and the inner ones their transactions. Day 0 is section 1
        // of the table, hence the day + 1 below. Once row is set both loops stop, and later rounds
        // only wait until that cell is reachable.
        const auto& days = account->listTransaction();
        for (int day = 0; day < days.size() && !row; ++day) {
            for (int at = 0; at < days[day].size() && !row; ++at) {
                // An entry without a transaction gets the type 0 and is not followed, so a gap in
                // the list does no harm here.
                const qint64 type = days[day][at] ? days[day][at]->type : 0;
                if (type == TransactionTypeBankDeposit || type == TransactionTypeBankTransfer ||
                    type == TransactionTypeBankWithdrawal)
                    row = account->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(at, day + 1));
            }
        }
        return walk::reachable(row);
    })) << where();
    click(row);

    // The detail reads its document and lays it out by kind.
    auto* detail = waitForScreen<TransactionDetailViewController>();
    ASSERT_TRUE(detail) << where();
    // The screen opens before its document is read, so the number's label must also hold a text.
    ASSERT_TRUE(waitFor([&] {
        auto* number = shown<QLabel>(QStringLiteral("lblTransactionNo"));
        return walk::reachable(number) && !number->text().isEmpty();
    })) << where();
    picture(QStringLiteral("document-detail"));
    // A document with actions (a withdrawal's PDF) offers them in the floating menu over a veil.
    if (platform::ui::FloatingActionButton* actions = detail->mView()->actionButton(); actions && actions->isVisible()) {
        click(actions);
        ASSERT_TRUE(waitFor([&] { return actions->isOpen(); })) << where();
        picture(QStringLiteral("document-detail-actions"));
        click(actions);
        ASSERT_TRUE(waitFor([&] { return !actions->isOpen(); })) << where();
    }
    QWidget* more = nullptr;
    // The button appears when the document's options are known; the assignment keeps the one that
    // passed the check for the click.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(more = shown<QWidget>(QStringLiteral("btnMore"))); })) << where();
    click(more);
    ASSERT_TRUE(waitFor([&] { return walk::reachable(walk::shownLabel(QStringLiteral("Edit"))); })) << where();
    picture(QStringLiteral("document-detail-options"));
    // Edit opens the bank form of the document; going back without a change leaves it at once.
    click(walk::shownLabel(QStringLiteral("Edit")));
    // The form depends on the kind of document found above, so one of the three has to be on top.
    ASSERT_TRUE(waitFor([] {
        return topScreen<CreateBankTransferViewController>() || topScreen<CreateBankDepositViewController>() ||
               topScreen<CreateBankWithdrawalViewController>();
    })) << where();
    picture(QStringLiteral("document-detail-edit"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    // Without a change there must be no question, and the detail that comes back must be the same
    // object as before.
    ASSERT_TRUE(waitFor([&] { return topScreen<TransactionDetailViewController>() == detail; })) << where();
    backToSection();
    EXPECT_TRUE(topScreen<CashBankController>()) << where();
}

// Takes the payer of a deposit through its whole life: none, picked from the list, exchanged in
// the contact editor, and removed. After each step the form's transaction is checked, and the text
// of the row too, as either could stay behind the other.
TEST_F(AppWalk, TheDepositFormsPayerIsPickedThenChangedAndRemovedInTheContactEditor)
{
    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return !form->mView()->cellDepositTo()->detailTextLabel()->text().isEmpty(); })) << where();

    // Without a payer the row opens the contacts list; the first one becomes the payer.
    click(form->mView()->cellPayerName());
    auto* contacts = waitForScreen<TableSelectViewController>();
    ASSERT_TRUE(contacts) << where();
    QWidget* first = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(first = contacts->mView()->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath{0, 0}));
    })) << where();
    picture(QStringLiteral("bank-deposit-payer-list"));
    click(first);
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form && form->transaction()->person; }))
        << where();
    // Kept to tell the first payer from the one chosen later, both in the editor and in the row of
    // the form.
    const QString payer = form->transaction()->person->displayName;
    ASSERT_TRUE(waitFor([&] { return form->mView()->cellPayerName()->detailTextLabel()->text() == payer; })) << where();
    picture(QStringLiteral("bank-deposit-payer"));

    // A payer opens the contact editor, whose Change lists the contacts again; Done takes the
    // other one picked there, Remove takes the payer away.
    click(form->mView()->cellPayerName());
    auto* editor = waitForScreen<CTContactDetailViewController>();
    ASSERT_TRUE(editor) << where();
    ASSERT_EQ(editor->lblName()->text(), payer);
    picture(QStringLiteral("bank-deposit-contact-editor"));
    click(editor->btnChangeContact());
    // The list is opened a second time as a new screen, so the pointer is fetched again instead of
    // using the one from the first visit.
    contacts = waitForScreen<TableSelectViewController>();
    ASSERT_TRUE(contacts) << where();
    platform::ui::TableView* list = contacts->mView()->tableView();
    ASSERT_TRUE(waitFor([&] { return list->numberOfSections() > 0 && walk::reachable(list->cellForRowAtIndexPath({0, 0})); }))
        << where();
    // Picks a contact other than the first: the second row of section 0 if there is one, otherwise
    // the first row of section 1. In the braces the section comes first and the row second.
    const platform::ui::IndexPath other = list->numberOfRowsInSection(0) > 1 ? platform::ui::IndexPath{0, 1}
                                                                              : platform::ui::IndexPath{1, 0};
    // The chosen row may lie below the visible part, where it has no cell to click yet.
    list->scrollToRow(other);
    QWidget* otherRow = nullptr;
    ASSERT_TRUE(waitFor([&] { return walk::reachable(otherRow = list->cellForRowAtIndexPath(other)); })) << where();
    click(otherRow);
    // The new name shows in the editor only; the form keeps the old payer until Done is pressed.
    ASSERT_TRUE(waitFor([&] { return topScreen<CTContactDetailViewController>() == editor && editor->lblName()->text() != payer; }))
        << where();
    const QString changed = editor->lblName()->text();
    picture(QStringLiteral("bank-deposit-contact-editor-changed"));
    click(waitForShown<QWidget>(QStringLiteral("btnDone")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form; })) << where();
    // Asserted by itself because the next line reads through the pointer.
    ASSERT_TRUE(form->transaction()->person);
    EXPECT_EQ(form->transaction()->person->displayName, changed);
    ASSERT_TRUE(waitFor([&] { return form->mView()->cellPayerName()->detailTextLabel()->text() == changed; })) << where();

    click(form->mView()->cellPayerName());
    // Done closed the earlier editor, so the old pointer must not be used; this is the editor
    // opened by the last click.
    editor = waitForScreen<CTContactDetailViewController>();
    ASSERT_TRUE(editor) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(editor->cellRemove()); })) << where();
    click(editor->cellRemove());
    // Remove closes the editor without Done and takes effect on the form at once, so the
    // transaction must have no person left.
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form && !form->transaction()->person; }))
        << where();
    ASSERT_TRUE(waitFor([&] { return form->mView()->cellPayerName()->detailTextLabel()->text().isEmpty(); })) << where();
    picture(QStringLiteral("bank-deposit-payer-removed"));

    discardBankForm();
}

// Fills a withdrawal with one account line and a withheld amount, each through its own editor, and
// checks the numbers in the transaction. The grouping dots that the fields add must not reach the
// stored amounts.
TEST_F(AppWalk, APayMoneyFormTakesAnAccountLineAndAWithholdingFromTheirEditors)
{
    auto* form = openNewBankForm<CreateBankWithdrawalViewController>(QStringLiteral("itemBankWithdrawal"));
    ASSERT_TRUE(form) << where();

    // Add account: the chart of accounts, then the line editor on the account chosen.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellAddItem()); })) << where();
    click(form->mView()->cellAddItem());
    auto* accounts = waitForScreen<TableSelectViewController>();
    ASSERT_TRUE(accounts) << where();
    platform::ui::TableViewCell* first = nullptr;
    // The chart of accounts is loaded after the list opens; the cell that passes the check is
    // stored for the click.
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(first = accounts->mView()->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    })) << where();
    click(first);
    auto* line = waitForScreen<CTAccountDetailViewController>();
    ASSERT_TRUE(line) << where();
    auto* amount = line->cellAmount()->txtAmount();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(amount); })) << where();
    click(amount);
    // Selects what the field already holds, so that the typed digits replace it instead of being
    // added to it.
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("150000"));
    // The field groups the digits while they are typed, with a dot for thousands: 150000 is shown
    // as 150.000.
    ASSERT_TRUE(waitFor([&] { return amount->text() == QStringLiteral("150.000"); })) << where();
    picture(QStringLiteral("withdrawal-account-line"));
    click(waitForShown<QWidget>(QStringLiteral("btnSave")));
    // Done closes the editor and the account list under it: the form has its line.
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankWithdrawalViewController>() == form && form->transaction()->items.size() == 1; }))
        << where();
    // The dot in the field is for reading only: the line has to hold 150000, not 150.
    EXPECT_EQ(form->transaction()->items.first()->amount, 150000);
    picture(QStringLiteral("withdrawal-line-added"));

    // The withholding editor fills in the first account; Done puts the amount on the form.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellWithholding()); })) << where();
    click(form->mView()->cellWithholding());
    auto* withholding = waitForScreen<CTWithholdingViewController>();
    ASSERT_TRUE(withholding) << where();
    // The editor fills in an account by itself, but only after the accounts have come. Saving
    // before that would leave the amount without an account.
    ASSERT_TRUE(waitFor([&] { return withholding->selectedAccount() != nullptr; })) << where();
    auto* withheld = withholding->cellAmount()->txtAmount();
    click(withheld);
    QTest::keyClicks(withheld, QStringLiteral("5000"));
    ASSERT_TRUE(waitFor([&] { return withheld->text() == QStringLiteral("5.000"); })) << where();
    picture(QStringLiteral("withdrawal-withholding"));
    click(waitForShown<QWidget>(QStringLiteral("btnSave")));
    // As with the account line, the form must be back on top and the amount stored as the number
    // 5000, though the field showed 5.000.
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankWithdrawalViewController>() == form && form->transaction()->withholdingAmount == 5000; }))
        << where();
    picture(QStringLiteral("withdrawal-withholding-added"));

    // Leaving asks first; Yes discards the withdrawal.
    discardBankForm();
}

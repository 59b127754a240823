// The sales jobs, walked to their outcome: the invoice list opens on today's sale; an invoice
// made and sent by "Create & send" stands in the invoice list and counts in the overview without
// a pull; a payment received on it pays it, and deleted from the invoice's history it is gone from
// that history and the invoice is open again at its old balance; the dashboard's sales total has
// grown by the invoice, and so has the sales income of the profit and loss the dashboard's card
// opens, by the invoice before its tax. The coffee it sells leaves the product list and the
// product's detail, without a pull.

#include "journey.h"

#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/product/cells/new_product_cell.h"
#include "screens/product/product_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "screens/transaction/history/other/history_other_controller.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/list/transaction_list_data_set.h"
#include "screens/transaction/overview/transaction_overview_controller.h"

#include <QLineEdit>
#include <QSet>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class SalesJourney : public walk::Journey {
protected:
    static inline QString newInvoice;
    static inline qint64 openInvoicesBefore = -1;
    static inline QString payment;
    static inline QString salesTotalBefore;  // the dashboard's total sales this month
    static inline double newInvoiceTotal = -1;
    static inline double newInvoiceSubtotal = -1;  // before its tax
    static inline QString salesIncomeBefore;        // the profit and loss's sales income this month
    static inline QString receivablesBefore;        // the balance sheet's receivables of today
    static inline const QString kReceivables = QStringLiteral("1-10100");
    static inline const QString kCoffee = QStringLiteral("Kopi Arabika 250g");
    static inline QString coffeeInStock;  // the product list's stock of the coffee before the sale ("42 Pcs")

    // The product list's row of the coffee, from the Products section, once it is on the screen.
    static NewProductCell* coffeeRow()
    {
        openSection(QStringLiteral("Products"));
        auto* section = waitForScreen<ProductController>();
        auto* list = section ? qobject_cast<ProductListController*>(section->pages().value(0)) : nullptr;
        NewProductCell* row = nullptr;
        waitFor([&] {
            for (NewProductCell* cell : list ? list->tableView()->findChildren<NewProductCell*>() : QList<NewProductCell*>()) {
                if (cell->lblProductName()->text() == kCoffee && cell->isVisibleTo(list->tableView())) {
                    if (!walk::reachable(cell) && list->scrollView() && list->scrollView()->contentWidget())
                        list->scrollView()->setContentOffset(
                            QPoint(0, std::max(0, cell->mapTo(list->scrollView()->contentWidget(), QPoint()).y() - 120)));
                    row = cell;
                }
            }
            return walk::reachable(row);
        });
        return walk::reachable(row) ? row : nullptr;
    }

    // The sales income of this month's profit and loss, opened from the dashboard's card, back on
    // the dashboard after; `expected` (when given) is waited for.
    static QString salesIncome(const std::function<bool(const QString&)>& expected = {})
    {
        if (!openDashboardProfitAndLoss())
            return QString();
        QString figure;
        const bool came = waitFor([&] {
            figure = reportAccountFigure(QStringLiteral("Pendapatan Penjualan"));
            return !figure.isEmpty() && (!expected || expected(figure));
        });
        picture(expected ? QStringLiteral("profit-and-loss-after-invoice") : QStringLiteral("profit-and-loss"));
        backToSection();
        EXPECT_TRUE(waitFor([] { return topScreen<DashboardController>() != nullptr; })) << where();
        return came ? figure : QString();
    }

    // The receivables on today's balance sheet, from the report menu; the Sales section again after.
    static qint64 receivablesOnTheSheet(const QString& pictureName)
    {
        const QString shown = reportFigure(QStringLiteral("Balance Sheet"), kReceivables, pictureName);
        openSection(QStringLiteral("Sales"));
        EXPECT_TRUE(waitFor([] { return topScreen<SectionContainerController>() != nullptr; })) << where();
        return shown.isEmpty() ? -1 : figures(shown).toLongLong();
    }

    // The new invoice's detail, from the Sales section's invoice list.
    static TransactionDetailController* openNewInvoice()
    {
        auto* section = salesSection();
        if (!section)
            return nullptr;
        tapTab(section, QStringLiteral("Invoice"));
        if (!waitFor([] { return invoiceRow(newInvoice) != nullptr; }))
            return nullptr;
        click(invoiceRow(newInvoice));
        if (!waitFor([] { return shownDocumentNumber() == QLatin1Char('#') + newInvoice; }))
            return nullptr;
        auto* detail = topScreen<TransactionDetailController>();
        return detail && waitFor([&] { return detail->detail() != nullptr; }) ? detail : nullptr;
    }

    static QString dashboardSalesTotal()
    {
        auto* total = shown<QLabel>(QStringLiteral("lblTotalSalesValue"));
        return total ? total->text() : QString();
    }

    static SectionContainerController* salesSection() { return topScreen<SectionContainerController>(); }

    template <class Page>
    static Page* pageOf(SectionContainerController* section)
    {
        for (platform::ui::ViewController* page : section->pages()) {
            if (auto* typed = qobject_cast<Page*>(page))
                return typed;
        }
        return nullptr;
    }

    static TransactionListController* invoiceList(SectionContainerController* section)
    {
        for (platform::ui::ViewController* page : section->pages()) {
            auto* list = qobject_cast<TransactionListController*>(page);
            if (list && list->transactionType() == 1)
                return list;
        }
        return nullptr;
    }

    // The sales section's invoice tab, tapped, with its first page in; null when it is not there
    // (the failure said).
    static TransactionListController* openInvoiceList()
    {
        auto* section = salesSection();
        if (!section) {
            ADD_FAILURE() << "no sales section\n" << where();
            return nullptr;
        }
        tapTab(section, QStringLiteral("Invoice"));
        auto* list = invoiceList(section);
        if (!list || !waitFor([&] { return !list->normal().transactions.isEmpty() && !list->isCallingAPI(); })) {
            ADD_FAILURE() << "no invoice list\n" << where();
            return nullptr;
        }
        return list;
    }

    static QSet<QString> listedNumbers(const TransactionListController* list)
    {
        QSet<QString> numbers;
        for (const std::shared_ptr<TransInvoice>& document : list->normal().transactions) {
            if (document)
                numbers.insert(document->transactionNo);
        }
        return numbers;
    }

    // A label the user sees in `area` whose text holds `text`.
    static QLabel* labelHolding(QWidget* area, const QString& text)
    {
        if (!area)
            return nullptr;
        for (QLabel* label : area->findChildren<QLabel*>()) {
            if (label->text().contains(text) && walk::reachable(label))
                return label;
        }
        return nullptr;
    }

    // Siti Rahma from the person picker and two of the coffee from the product list, on the
    // entry form on top.
    static void fillCustomerAndProduct(CreateTransactionController* form)
    {
        click(waitForShown<QWidget>(QStringLiteral("vEmptyPerson")));
        auto* search = waitForShown<QLineEdit>(QStringLiteral("txtSearch"));
        ASSERT_TRUE(search) << where();
        click(search);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Siti"));
        ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Siti Rahma")) != nullptr; })) << where();
        click(walk::shownLabel(QStringLiteral("Siti Rahma")));
        auto* sheet = waitForScreen<SelectEditPersonController>();
        ASSERT_TRUE(sheet) << where();
        ASSERT_TRUE(waitFor([&] { return sheet->constraintBottomOfMainView() == SelectEditPersonController::kRestConstant; }))
            << where();
        click(sheet->btnSelect());
        ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Siti Rahma")); })) << where();

        click(waitForShown<QWidget>(QStringLiteral("btnSelectProduct")));
        pickProduct(QStringLiteral("Kopi"), QStringLiteral("Kopi Arabika 250g"));
        auto* quantity = waitForShown<QLineEdit>(QStringLiteral("quantityTextfield"));
        ASSERT_TRUE(quantity) << where();
        click(waitForShown<QWidget>(QStringLiteral("increaseButton")));
        ASSERT_TRUE(waitFor([&] { return quantity->text() == QStringLiteral("2"); })) << where();
        click(waitForShown<QWidget>(QStringLiteral("addButton")));
        ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Kopi Arabika 250g")); })) << where();
    }
};

}  // namespace

TEST_F(SalesJourney, TheOwnerSignsOn)
{
    startAndSignOn();
    salesTotalBefore = dashboardSalesTotal();
    ASSERT_FALSE(salesTotalBefore.isEmpty());
    salesIncomeBefore = salesIncome();
    ASSERT_FALSE(salesIncomeBefore.isEmpty()) << "the profit and loss shows no sales income\n" << where();
    receivablesBefore = reportFigure(QStringLiteral("Balance Sheet"), kReceivables, QStringLiteral("balance-sheet-before"));
    ASSERT_FALSE(receivablesBefore.isEmpty()) << where();
}

TEST_F(SalesJourney, TheProductListShowsTheCoffeeInStock)
{
    NewProductCell* row = coffeeRow();
    ASSERT_TRUE(row) << where();
    coffeeInStock = row->lblStock()->text();
    ASSERT_TRUE(coffeeInStock.endsWith(QStringLiteral(" Pcs"))) << coffeeInStock.toStdString();
    picture(QStringLiteral("products-before-invoice"));
}

TEST_F(SalesJourney, TheSalesOverviewCountsTheOpenInvoices)
{
    openSection(QStringLiteral("Sales"));
    walkSalesQuoteTour();
    auto* section = waitForScreen<SectionContainerController>();
    ASSERT_TRUE(section) << where();
    auto* overview = pageOf<TransactionOverviewController>(section);
    ASSERT_TRUE(overview) << where();
    ASSERT_TRUE(waitFor([&] { return overview->overviewObject() && overview->overviewObject()->openTransaction; }))
        << where();
    openInvoicesBefore = overview->overviewObject()->openTransaction->count;
    picture(QStringLiteral("sales-overview"));
}

TEST_F(SalesJourney, TodaysSaleOpensTheInvoiceList)
{
    auto* list = openInvoiceList();
    ASSERT_TRUE(list);
    // The list's first page, newest first: the company's sale of today (INV/00032) leads it, in
    // the row the user sees at the top.
    const auto& firstPage = list->normal().transactions;
    EXPECT_LE(firstPage.size(), 10);
    ASSERT_TRUE(firstPage.first()) << where();
    EXPECT_EQ(firstPage.first()->transactionNo, QStringLiteral("INV/00032"));
    EXPECT_TRUE(waitFor([] { return invoiceRow(QStringLiteral("INV/00032")) != nullptr; })) << where();
    picture(QStringLiteral("invoices-newest-first"));
}

// Today's sale is on its customer's default term (PT Maju Jaya's Net 60), which gives its due date.
TEST_F(SalesJourney, TodaysSaleShowsItsCustomersTermAndTheDueDateItGives)
{
    ASSERT_TRUE(waitFor([] { return walk::reachable(invoiceRow(QStringLiteral("INV/00032"))); })) << where();
    click(invoiceRow(QStringLiteral("INV/00032")));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QStringLiteral("#INV/00032"); })) << where();
    const QString due = QDate::currentDate().addDays(60).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(waitFor([&] {
        auto* dueDate = shown<QLabel>(QStringLiteral("lblTypeValue2"));
        auto* term = shown<QLabel>(QStringLiteral("lblTypeValue3"));
        return dueDate && term && dueDate->text() == due && term->text() == QStringLiteral("Net 60");
    })) << where();
    picture(QStringLiteral("todays-sale"));
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<TransactionDetailController>(); })) << where();
}

TEST_F(SalesJourney, AnInvoiceMadeByCreateAndSendStandsInTheListWithoutAPull)
{
    auto* list = openInvoiceList();
    ASSERT_TRUE(list);
    const QSet<QString> before = listedNumbers(list);

    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    fillCustomerAndProduct(form);
    picture(QStringLiteral("invoice-filled"));

    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Create & send")) != nullptr; })) << where();
    picture(QStringLiteral("invoice-create-options"));
    click(walk::shownButton(QStringLiteral("Create & send")));
    // The e-mail screen of the new invoice follows; its own back arrow leaves without sending.
    ASSERT_TRUE(waitForScreen<NewSendEmailController>(30000)) << where();
    picture(QStringLiteral("invoice-send-email"));
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<NewSendEmailController>(); })) << where();

    // The list has the new invoice, with no pull.
    ASSERT_TRUE(waitFor([&] {
        for (const std::shared_ptr<TransInvoice>& document : list->normal().transactions) {
            if (document && !before.contains(document->transactionNo) && invoiceRow(document->transactionNo)) {
                newInvoice = document->transactionNo;
                newInvoiceTotal = document->total;
                newInvoiceSubtotal = document->subtotal;
                return true;
            }
        }
        return false;
    })) << "the list lacks the new invoice\n" << where();
    picture(QStringLiteral("invoices-with-new"));
}

TEST_F(SalesJourney, TheNewInvoiceRaisesTheReceivablesOnTheBalanceSheetByItsTotal)
{
    ASSERT_GT(newInvoiceTotal, 0);
    EXPECT_EQ(receivablesOnTheSheet(QStringLiteral("balance-sheet-after-invoice")),
              figures(receivablesBefore).toLongLong() + qint64(newInvoiceTotal))
        << receivablesBefore.toStdString() << " + " << newInvoiceTotal;
}

TEST_F(SalesJourney, TheOverviewCountsTheNewOpenInvoiceWithoutAPull)
{
    ASSERT_GE(openInvoicesBefore, 0);
    auto* section = salesSection();
    ASSERT_TRUE(section) << where();
    // The strip shows the tabs around the invoices: the quotes' tab first brings the overview's
    // into sight.
    tapTab(section, QStringLiteral("Quote"));
    tapTab(section, QStringLiteral("Overview"));
    auto* overview = pageOf<TransactionOverviewController>(section);
    ASSERT_TRUE(overview) << where();
    ASSERT_TRUE(waitFor([&] {
        const auto figures = overview->overviewObject();
        return figures && figures->openTransaction && figures->openTransaction->count == openInvoicesBefore + 1 &&
               labelHolding(overview->tableview(), figures->openTransaction->totalStr);
    })) << where();
    picture(QStringLiteral("sales-overview-after-invoice"));
}

TEST_F(SalesJourney, TheTwoCoffeesSoldLeaveTheProductListAndItsDetailWithoutAPull)
{
    ASSERT_FALSE(coffeeInStock.isEmpty());
    const QString left = QString::number(coffeeInStock.section(QLatin1Char(' '), 0, 0).toDouble() - 2, 'g', 16) +
                         QStringLiteral(" Pcs");
    NewProductCell* row = coffeeRow();
    ASSERT_TRUE(row) << where();
    EXPECT_EQ(row->lblStock()->text(), left);
    picture(QStringLiteral("products-after-invoice"));
    click(row);
    ASSERT_TRUE(waitFor([&] {
        auto* quantity = topScreen<ProductDetailController>() ? shown<QLabel>(QStringLiteral("lblTotalQTY")) : nullptr;
        return quantity && quantity->text() == left;
    })) << "the detail does not show " << left.toStdString() << "\n" << where();
    picture(QStringLiteral("product-detail-after-invoice"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<ProductDetailController>(); })) << where();
    openSection(QStringLiteral("Sales"));
    ASSERT_TRUE(waitFor([] { return topScreen<SectionContainerController>() != nullptr; })) << where();
}

TEST_F(SalesJourney, APaymentDeletedInTheInvoicesHistoryLeavesThatHistory)
{
    ASSERT_FALSE(newInvoice.isEmpty());
    auto* invoiceDetail = openNewInvoice();
    ASSERT_TRUE(invoiceDetail) << where();
    ASSERT_TRUE(waitFor([&] { return invoiceDetail->detail() && shownStatus() == QStringLiteral("OPEN"); })) << where();
    const QString openBalance = invoiceDetail->detail()->balanceDueStr;
    ASSERT_TRUE(waitFor([&] { return labelHolding(invoiceDetail, openBalance) != nullptr; })) << where();

    // A payment received on it.
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    auto* receive = waitForShown<QWidget>(QStringLiteral("ic-sale-payment"));
    ASSERT_TRUE(receive) << where();
    click(receive);
    ASSERT_TRUE(waitForScreen<CreateTransactionController>()) << where();
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("#") + newInvoice) != nullptr; })) << where();
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QStringLiteral("#RP/")); }, 30000)) << where();
    payment = shownDocumentNumber().mid(1);
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QLatin1Char('#') + newInvoice; })) << where();
    // The payment paid it (in full, or in part).
    ASSERT_TRUE(waitFor([] { return shownStatus() == QStringLiteral("PAID") || shownStatus() == QStringLiteral("PARTIAL"); }))
        << shownStatus().toStdString() << "\n" << where();
    picture(QStringLiteral("invoice-paid"));

    // The payment lowers the receivables on the balance sheet again: what is left of the invoice
    // stands there.
    const qint64 left = figures(topScreen<TransactionDetailController>()->detail()->balanceDueStr).toLongLong();
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return topScreen<SectionContainerController>() != nullptr; })) << where();
    EXPECT_EQ(receivablesOnTheSheet(QStringLiteral("balance-sheet-after-payment")),
              figures(receivablesBefore).toLongLong() + left)
        << receivablesBefore.toStdString() << " + " << left;
    invoiceDetail = openNewInvoice();
    ASSERT_TRUE(invoiceDetail) << where();

    // The invoice's history lists the payment (its row names the kind, "Receive Payment").
    auto* history = waitForShown<QWidget>(QStringLiteral("btnHistory"));
    ASSERT_TRUE(waitFor([&] { return walk::reachable(history); })) << where();
    click(history);
    auto* historyScreen = waitForScreen<HistoryOtherController>();
    ASSERT_TRUE(historyScreen) << where();
    ASSERT_TRUE(waitFor([&] { return labelHolding(historyScreen, QStringLiteral("Receive Payment")) != nullptr; }))
        << where();
    picture(QStringLiteral("invoice-history-with-payment"));

    // The payment's detail, its options, Delete, confirmed.
    click(labelHolding(historyScreen, QStringLiteral("Receive Payment")));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QLatin1Char('#') + payment; })) << where();
    auto* options = waitForShown<QWidget>(QStringLiteral("btnOption"));
    ASSERT_TRUE(waitFor([&] { return walk::reachable(options); })) << where();
    click(options);
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Delete")) != nullptr; })) << where();
    click(walk::shownButton(QStringLiteral("Delete")));
    ASSERT_TRUE(waitFor([] {
        return walk::shownLabel(QStringLiteral("Delete transaction")) && walk::shownButton(QStringLiteral("Delete"));
    })) << where();
    picture(QStringLiteral("payment-delete-confirm"));
    click(walk::shownButton(QStringLiteral("Delete")));

    // Back in the history, which no longer lists it.
    ASSERT_TRUE(waitFor([&] { return topScreen<HistoryOtherController>() == historyScreen; }, 30000)) << where();
    ASSERT_TRUE(waitFor([&] { return labelHolding(historyScreen, QStringLiteral("Receive Payment")) == nullptr; }))
        << where();
    picture(QStringLiteral("invoice-history-after-delete"));

    // Back on the invoice: open again, at the balance it had before the payment.
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([] {
        return topScreen<HistoryOtherController>() == nullptr && shownDocumentNumber() == QLatin1Char('#') + newInvoice;
    })) << where();
    ASSERT_TRUE(waitFor([&] {
        auto* detail = topScreen<TransactionDetailController>();
        return detail && shownStatus() == QStringLiteral("OPEN") && labelHolding(detail, openBalance) != nullptr;
    })) << shownStatus().toStdString() << " / " << openBalance.toStdString() << "\n" << where();
    picture(QStringLiteral("invoice-open-again"));
}

TEST_F(SalesJourney, TheDashboardsSalesTotalHasGrownByTheInvoice)
{
    ASSERT_GT(newInvoiceTotal, 0);
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return topScreen<SectionContainerController>() != nullptr; })) << where();
    openSection(QStringLiteral("Dashboard"));
    ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
    const qint64 expected = figures(salesTotalBefore).toLongLong() + qint64(newInvoiceTotal);
    ASSERT_TRUE(waitFor([&] { return figures(dashboardSalesTotal()).toLongLong() == expected; }))
        << dashboardSalesTotal().toStdString() << " / " << salesTotalBefore.toStdString() << " + " << newInvoiceTotal
        << "\n" << where();
    picture(QStringLiteral("dashboard-after-invoice"));
}

TEST_F(SalesJourney, TheProfitAndLossSalesIncomeHasGrownByTheInvoiceBeforeItsTax)
{
    ASSERT_GT(newInvoiceSubtotal, 0);
    ASSERT_LT(newInvoiceSubtotal, newInvoiceTotal) << "the coffee's sales tax is part of the total only";
    ASSERT_TRUE(topScreen<DashboardController>()) << where();
    const qint64 expected = figures(salesIncomeBefore).toLongLong() + qint64(newInvoiceSubtotal);
    const QString after = salesIncome([&](const QString& figure) { return figures(figure).toLongLong() == expected; });
    EXPECT_FALSE(after.isEmpty()) << salesIncomeBefore.toStdString() << " + " << newInvoiceSubtotal << "\n" << where();
}

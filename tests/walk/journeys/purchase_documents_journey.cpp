// The purchase documents, walked to their outcome: a purchase order and a purchase invoice saved
// through their forms stand in their lists with their amounts; a payment sent for the invoice
// stands in the invoice's history and the invoice is paid.

#include "document_journey.h"

#include "screens/transaction/history/other/history_other_controller.h"

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class PurchaseDocumentsJourney : public walk::DocumentJourney {
protected:
    static inline QString invoice;
    static inline QString invoiceAmount;
    static inline QString payment;

    // From the purchases section on the tab `tab`, a new document by the create entry `item`, for
    // the vendor with a line whose unit price is `price`, saved by the sheet's `choice`; answers
    // its number and the balance due its form showed.
    static std::pair<QString, QString> saveNew(const QString& tab, const QString& item, const QString& price,
                                               const QString& choice, const QString& prefix)
    {
        auto* section = topScreen<SectionContainerController>();
        if (!section) {
            ADD_FAILURE() << "no purchases section\n" << where();
            return {};
        }
        tapTab(section, tab);
        auto* form = openCreateForm(item);
        if (!form) {
            ADD_FAILURE() << "no form\n" << where();
            return {};
        }
        fillPersonAndLine(form, QStringLiteral("Gula"), QStringLiteral("UD Gula Manis"), price);
        if (::testing::Test::HasFatalFailure())
            return {};
        const QString amount = formBalanceDue();
        picture(prefix.chopped(1).toLower() + QStringLiteral("-filled"));
        const QString number = createFromForm(choice, prefix);
        if (number.isEmpty())
            return {};
        picture(prefix.chopped(1).toLower() + QStringLiteral("-saved"));
        return {number, amount};
    }

    // Back from the new document's detail to its list, which shows it with `amount`.
    static void expectListed(const QString& number, const QString& amount)
    {
        leaveDetail();
        ASSERT_TRUE(waitFor([&] { return rowOf(number) != nullptr; })) << "the list lacks " << number.toStdString() << "\n"
                                                                      << where();
        EXPECT_FALSE(figures(amount).isEmpty());
        EXPECT_EQ(figures(rowOf(number)->lblBalance->text()), figures(amount))
            << rowOf(number)->lblBalance->text().toStdString() << " / " << amount.toStdString();
    }
};

}  // namespace

TEST_F(PurchaseDocumentsJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(PurchaseDocumentsJourney, APurchaseOrderSavedThroughItsFormStandsInTheOrderList)
{
    openSection(QStringLiteral("Purchases"));
    ASSERT_TRUE(waitForScreen<SectionContainerController>()) << where();
    const auto [order, amount] = saveNew(QStringLiteral("Order"), QStringLiteral("create purchase order"),
                                         QStringLiteral("54321"), QStringLiteral("Create purchase order"),
                                         QStringLiteral("PO/"));
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(shownStatus(), QStringLiteral("OPEN"));
    expectListed(order, amount);
    picture(QStringLiteral("purchase-orders-with-new"));
}

TEST_F(PurchaseDocumentsJourney, APurchaseInvoiceSavedThroughItsFormStandsInTheInvoiceList)
{
    const auto [number, amount] = saveNew(QStringLiteral("Invoice"), QStringLiteral("create purchase invoice"),
                                          QStringLiteral("76543"), QStringLiteral("Create purchase invoice"),
                                          QStringLiteral("PI/"));
    ASSERT_FALSE(number.isEmpty());
    invoice = number;
    invoiceAmount = amount;
    EXPECT_EQ(shownStatus(), QStringLiteral("OPEN"));
    expectListed(invoice, invoiceAmount);
    picture(QStringLiteral("purchase-invoices-with-new"));
}

TEST_F(PurchaseDocumentsJourney, APaymentSentForTheInvoiceStandsInItsHistoryAndPaysIt)
{
    ASSERT_FALSE(invoice.isEmpty());
    openRow(invoice);
    auto* due = waitForShown<QLabel>(QStringLiteral("balanceDueValueLabel"));
    ASSERT_TRUE(due) << where();
    const QString detailBalanceDue = due->text();
    EXPECT_EQ(figures(detailBalanceDue), figures(invoiceAmount));
    tapDetailMenu(QStringLiteral("Send payment"));
    ASSERT_TRUE(waitForScreen<CreateTransactionController>()) << where();
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("#") + invoice) != nullptr; })) << where();
    const QString paidAmount = detailBalanceDue;
    picture(QStringLiteral("purchase-payment-form"));
    // A payment saves at once, for the invoice's whole balance.
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QStringLiteral("#PP/")); }, 30000)) << where();
    payment = shownDocumentNumber().mid(1);
    picture(QStringLiteral("purchase-payment-saved"));

    // Back on the invoice, which the payment paid.
    leaveDetail(invoice);
    ASSERT_TRUE(waitFor([] { return shownStatus() == QStringLiteral("PAID"); })) << shownStatus().toStdString() << "\n"
                                                                               << where();
    picture(QStringLiteral("purchase-invoice-paid"));

    // Its history lists the payment.
    auto* history = waitForShown<QWidget>(QStringLiteral("btnHistory"));
    ASSERT_TRUE(history && waitFor([&] { return walk::reachable(history); })) << where();
    click(history);
    auto* historyScreen = waitForScreen<HistoryOtherController>();
    ASSERT_TRUE(historyScreen) << where();
    // Its row names the kind and the amount paid, the invoice's whole balance.
    const auto rowShows = [&](const QString& text, bool byFigures) {
        for (QLabel* label : historyScreen->findChildren<QLabel*>()) {
            if (walk::reachable(label) && (byFigures ? figures(label->text()) == figures(text) : label->text() == text))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return rowShows(QStringLiteral("Purchase Payment"), false); })) << where();
    EXPECT_TRUE(rowShows(paidAmount, true)) << paidAmount.toStdString() << "\n" << where();
    picture(QStringLiteral("purchase-invoice-history"));

    // And the list shows it paid.
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber() == QLatin1Char('#') + invoice; })) << where();
    leaveDetail();
    ASSERT_TRUE(waitFor([] {
        return rowOf(invoice) && rowOf(invoice)->lblStatus->text().compare(QStringLiteral("Paid"), Qt::CaseInsensitive) == 0;
    })) << (rowOf(invoice) ? rowOf(invoice)->lblStatus->text().toStdString() : std::string()) << "\n" << where();
    picture(QStringLiteral("purchase-invoices-paid"));
}

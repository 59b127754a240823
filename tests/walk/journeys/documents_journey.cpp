// The actions on a sales document, walked to their outcome: a quote saved through its form stands
// in the quote list with its amount; converted into an order it stands in the order list and
// the quote is closed; the order converted into an invoice stands in the invoice list and the
// order is closed; an edit of the invoice shows in its detail and its row at once; the invoice
// deleted from its detail is gone from the list and the overview counts one open invoice less; an
// invoice whose prices include their tax keeps the total its form showed in its detail, its row and
// its edit form.

#include "document_journey.h"

#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "platform/ui/toast.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "screens/transaction/overview/transaction_overview_controller.h"

#include <QLineEdit>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class DocumentsJourney : public walk::DocumentJourney {
protected:
    static inline QString quote;
    static inline QString order;
    static inline QString invoice;
    static inline QString quoteAmount;
    static inline qint64 openInvoicesBefore = -1;

    static SectionContainerController* salesSection() { return topScreen<SectionContainerController>(); }

    static qint64 openInvoices(const TransactionOverviewController* overview)
    {
        const auto shownFigures = overview ? overview->overviewObject() : nullptr;
        return shownFigures && shownFigures->openTransaction ? shownFigures->openTransaction->count : -1;
    }

    // The widget `name` of the entry form's totals row, brought into the user's sight (a row's
    // tap target lies over its labels); null while it is hidden.
    template <class T = QWidget>
    static T* totalsPart(const QString& name)
    {
        auto* cell = shown<QWidget>(QStringLiteral("vTotals"));
        auto* part = cell ? cell->findChild<T*>(name) : nullptr;
        if (!part || !part->isVisible())
            return nullptr;
        bringIntoSight(part);
        return part;
    }

    // What the totals row's label `name` reads, once the user sees its row.
    static QString totalsText(const char* name)
    {
        auto* label = totalsPart<QLabel>(QLatin1String(name));
        return label && !label->visibleRegion().isEmpty() ? label->text() : QString();
    }

    // Scrolls the list that holds `widget` until the widget stands in its upper half.
    static void bringIntoSight(QWidget* widget)
    {
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            auto* scroll = qobject_cast<platform::ui::ScrollView*>(up);
            if (!scroll)
                continue;
            // A table lays its rows in its viewport, a scroll view in its content.
            const int y = scroll->contentWidget() ? widget->mapTo(scroll->contentWidget(), QPoint()).y()
                                                  : widget->mapTo(scroll->viewport(), QPoint()).y() + scroll->contentOffset().y();
            if (widget->visibleRegion().isEmpty() || !walk::reachable(widget))
                scroll->setContentOffset(QPoint(0, std::max(0, y - 200)));
            return;
        }
    }

    // Whether the overview's open card shows its count of invoices ("13 transactions").
    static bool countShown(const TransactionOverviewController* overview)
    {
        const QString count = QString::number(openInvoices(overview)) + QStringLiteral(" transaction");
        for (QLabel* label : overview->tableview()->findChildren<QLabel*>()) {
            if (label->text().startsWith(count) && walk::reachable(label))
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(DocumentsJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(DocumentsJourney, AQuoteSavedThroughItsFormStandsInTheQuoteListWithItsAmount)
{
    openSection(QStringLiteral("Sales"));
    walkSalesQuoteTour();
    auto* section = waitForScreen<SectionContainerController>();
    ASSERT_TRUE(section) << where();
    tapTab(section, QStringLiteral("Quote"));
    ASSERT_TRUE(waitFor([] { return !shownNumbers(QStringLiteral("SQ/")).isEmpty(); })) << where();
    const QStringList before = shownNumbers(QStringLiteral("SQ/"));

    auto* form = openCreateForm(QStringLiteral("create quote"));
    ASSERT_TRUE(form) << where();
    fillPersonAndLine(form, QStringLiteral("Siti"), QStringLiteral("Siti Rahma"), QStringLiteral("123456"));
    quoteAmount = formBalanceDue();
    auto* formTerm = shown<QLabel>(QStringLiteral("lblTermValue"));
    ASSERT_TRUE(formTerm) << where();
    const QString term = formTerm->text();
    ASSERT_FALSE(term.isEmpty()) << where();
    ASSERT_FALSE(figures(quoteAmount).isEmpty()) << where();
    picture(QStringLiteral("quote-filled"));

    quote = createFromForm(QStringLiteral("Create quote"), QStringLiteral("SQ/"));
    ASSERT_FALSE(quote.isEmpty());
    ASSERT_FALSE(before.contains(quote));
    EXPECT_EQ(shownStatus(), QStringLiteral("OPEN"));
    // Its term, the customer's that the form showed, stands in the detail's term row.
    EXPECT_TRUE(waitFor([&] {
        auto* shownTerm = shown<QLabel>(QStringLiteral("lblTypeValue3"));
        return shownTerm && shownTerm->text() == term;
    })) << term.toStdString() << "\n" << where();
    picture(QStringLiteral("quote-saved"));
    leaveDetail();

    ASSERT_TRUE(waitFor([] { return topScreen<SectionContainerController>() && rowOf(quote); })) << "the list lacks "
                                                                                             << quote.toStdString() << "\n"
                                                                                             << where();
    EXPECT_EQ(figures(rowOf(quote)->lblBalance->text()), figures(quoteAmount))
        << rowOf(quote)->lblBalance->text().toStdString() << " / " << quoteAmount.toStdString();
    picture(QStringLiteral("quotes-with-new"));
}

TEST_F(DocumentsJourney, TheQuoteConvertedIntoAnOrderStandsInTheOrderListAndIsClosed)
{
    ASSERT_FALSE(quote.isEmpty());
    openRow(quote);
    tapDetailMenu(QStringLiteral("Convert to order"));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Kopi Arabika 250g")) != nullptr; })) << where();
    picture(QStringLiteral("order-from-quote"));
    order = createFromForm(QStringLiteral("Create order"), QStringLiteral("SO/"));
    ASSERT_FALSE(order.isEmpty());
    picture(QStringLiteral("order-saved"));

    // Back on the quote, which the order closed.
    leaveDetail(quote);
    ASSERT_TRUE(waitFor([] { return !shownStatus().isEmpty() && shownStatus() != QStringLiteral("OPEN"); }))
        << shownStatus().toStdString() << "\n" << where();
    EXPECT_EQ(shownStatus(), QStringLiteral("CLOSED"));
    picture(QStringLiteral("quote-closed"));
    leaveDetail();

    auto* section = salesSection();
    ASSERT_TRUE(section) << where();
    ASSERT_TRUE(waitFor([] { return rowOf(quote) && rowOf(quote)->lblStatus->text().compare(QStringLiteral("Closed"), Qt::CaseInsensitive) == 0; }))
        << (rowOf(quote) ? rowOf(quote)->lblStatus->text().toStdString() : std::string()) << "\n" << where();
    // The strip shows the tabs next to the one open: the invoices' lie between.
    tapTab(section, QStringLiteral("Invoice"));
    tapTab(section, QStringLiteral("Order"));
    ASSERT_TRUE(waitFor([] { return rowOf(order) != nullptr; })) << "the list lacks " << order.toStdString() << "\n"
                                                                 << where();
    EXPECT_EQ(figures(rowOf(order)->lblBalance->text()), figures(quoteAmount));
    picture(QStringLiteral("orders-with-new"));
}

TEST_F(DocumentsJourney, TheOrderConvertedIntoAnInvoiceStandsInTheInvoiceList)
{
    ASSERT_FALSE(order.isEmpty());
    auto* section = salesSection();
    ASSERT_TRUE(section) << where();
    // The overview's count of open invoices before the invoice.
    tapTab(section, QStringLiteral("Invoice"));
    tapTab(section, QStringLiteral("Quote"));
    tapTab(section, QStringLiteral("Overview"));
    auto* overview = pageOf<TransactionOverviewController>(section);
    ASSERT_TRUE(overview) << where();
    ASSERT_TRUE(waitFor([&] { return openInvoices(overview) >= 0; })) << where();
    openInvoicesBefore = openInvoices(overview);
    tapTab(section, QStringLiteral("Invoice"));
    tapTab(section, QStringLiteral("Order"));

    openRow(order);
    tapDetailMenu(QStringLiteral("Convert to invoice"));
    ASSERT_TRUE(waitForScreen<CreateTransactionController>()) << where();
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Kopi Arabika 250g")) != nullptr; })) << where();
    picture(QStringLiteral("invoice-from-order"));
    invoice = createFromForm(QStringLiteral("Create invoice"), QStringLiteral("INV/"));
    ASSERT_FALSE(invoice.isEmpty());
    picture(QStringLiteral("invoice-saved"));
    // Back on the order, which the invoice of its whole amount closed.
    leaveDetail(order);
    ASSERT_TRUE(waitFor([] { return shownStatus() == QStringLiteral("CLOSED"); })) << shownStatus().toStdString() << "\n"
                                                                                  << where();
    picture(QStringLiteral("order-closed"));
    leaveDetail();

    tapTab(section, QStringLiteral("Invoice"));
    ASSERT_TRUE(waitFor([] { return rowOf(invoice) != nullptr; })) << "the list lacks " << invoice.toStdString() << "\n"
                                                                   << where();
    EXPECT_EQ(figures(rowOf(invoice)->lblBalance->text()), figures(quoteAmount));
    picture(QStringLiteral("invoices-with-new"));
}

TEST_F(DocumentsJourney, AnEditOfTheInvoiceShowsInItsDetailAndItsRow)
{
    ASSERT_FALSE(invoice.isEmpty());
    openRow(invoice);
    tapDetailOption(QStringLiteral("Edit"));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();

    // The products' Edit, and the line's quantity from one to two.
    ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Edit")) || walk::shownLabel(QStringLiteral("Edit")); }))
        << where();
    if (walk::shownButton(QStringLiteral("Edit")))
        click(walk::shownButton(QStringLiteral("Edit")));
    else
        click(walk::shownLabel(QStringLiteral("Edit")));
    auto* quantity = waitForShown<QLineEdit>(QStringLiteral("quantityTextfield"));
    ASSERT_TRUE(quantity) << where();
    ASSERT_EQ(quantity->text(), QStringLiteral("1"));
    click(waitForShown<QWidget>(QStringLiteral("increaseButton")));
    ASSERT_TRUE(waitFor([&] { return quantity->text() == QStringLiteral("2"); })) << where();
    click(waitForShown<QWidget>(QStringLiteral("addButton")));
    ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Kopi Arabika 250g")); })) << where();
    const QString edited = formBalanceDue();
    ASSERT_EQ(figures(edited).toLongLong(), 2 * figures(quoteAmount).toLongLong()) << edited.toStdString();
    picture(QStringLiteral("invoice-edit"));

    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<CreateTransactionController>() &&
                                     shownDocumentNumber() == QLatin1Char('#') + invoice; }, 30000))
        << where();
    // The detail shows the new total.
    auto* detail = topScreen<TransactionDetailController>();
    ASSERT_TRUE(detail) << where();
    ASSERT_TRUE(waitFor([&] {
        for (QLabel* label : detail->findChildren<QLabel*>()) {
            if (walk::reachable(label) && label->text().contains(QLatin1String("Rp")) && figures(label->text()) == figures(edited))
                return true;
        }
        return false;
    })) << edited.toStdString() << "\n" << where();
    picture(QStringLiteral("invoice-edited"));

    leaveDetail();
    ASSERT_TRUE(waitFor([&] { return rowOf(invoice) && figures(rowOf(invoice)->lblBalance->text()) == figures(edited); }))
        << (rowOf(invoice) ? rowOf(invoice)->lblBalance->text().toStdString() : std::string()) << "\n" << where();
    picture(QStringLiteral("invoices-after-edit"));
}

TEST_F(DocumentsJourney, TheInvoiceDeletedFromItsDetailLeavesTheListAndTheOverview)
{
    ASSERT_FALSE(invoice.isEmpty());
    ASSERT_GE(openInvoicesBefore, 0);
    auto* section = salesSection();
    ASSERT_TRUE(section) << where();
    // The overview counts the new open invoice.
    tapTab(section, QStringLiteral("Quote"));
    tapTab(section, QStringLiteral("Overview"));
    auto* overview = pageOf<TransactionOverviewController>(section);
    ASSERT_TRUE(overview) << where();
    ASSERT_TRUE(waitFor([&] { return openInvoices(overview) == openInvoicesBefore + 1 && countShown(overview); }))
        << openInvoices(overview) << " / " << openInvoicesBefore << "\n" << where();
    tapTab(section, QStringLiteral("Invoice"));

    openRow(invoice);
    tapDetailOption(QStringLiteral("Delete"));
    ASSERT_TRUE(waitFor([] {
        return walk::shownLabel(QStringLiteral("Delete transaction")) && walk::shownButton(QStringLiteral("Delete"));
    })) << where();
    picture(QStringLiteral("invoice-delete-confirm"));
    click(walk::shownButton(QStringLiteral("Delete")));

    ASSERT_TRUE(waitFor([&] { return topScreen<SectionContainerController>() == section; }, 30000)) << where();
    ASSERT_TRUE(waitFor([] { return !shownNumbers(QStringLiteral("INV/")).isEmpty() && rowOf(invoice) == nullptr; }))
        << where();
    picture(QStringLiteral("invoices-after-delete"));

    tapTab(section, QStringLiteral("Quote"));
    tapTab(section, QStringLiteral("Overview"));
    ASSERT_TRUE(waitFor([&] { return openInvoices(overview) == openInvoicesBefore && countShown(overview); }))
        << openInvoices(overview) << " / " << openInvoicesBefore << "\n" << where();
    picture(QStringLiteral("sales-overview-after-delete"));
}

TEST_F(DocumentsJourney, ATaxInclusiveInvoiceKeepsItsFormTotalInItsListDetailAndEditForm)
{
    auto* section = salesSection();
    ASSERT_TRUE(section) << where();
    tapTab(section, QStringLiteral("Invoice"));
    auto* form = openCreateForm(QStringLiteral("create invoice"));
    ASSERT_TRUE(form) << where();
    // A coffee at 111.000 with its PPN of 11 % on top, then with the price including it.
    fillPersonAndLine(form, QStringLiteral("Siti"), QStringLiteral("Siti Rahma"), QStringLiteral("111000"));
    ASSERT_TRUE(waitFor([] { return figures(formBalanceDue()) == QStringLiteral("123210"); }))
        << formBalanceDue().toStdString() << "\n" << where();
    click(waitForShown<QWidget>(QStringLiteral("btnInclusiveTax")));
    ASSERT_TRUE(waitFor([] { return figures(formBalanceDue()) == QStringLiteral("111000"); }))
        << formBalanceDue().toStdString() << "\n" << where();
    picture(QStringLiteral("tax-inclusive-invoice-filled"));

    const QString taxInclusive = createFromForm(QStringLiteral("Create invoice"), QStringLiteral("INV/"));
    ASSERT_FALSE(taxInclusive.isEmpty());
    // The detail: the subtotal without the tax, the tax, and the form's total.
    const auto detailShows = [](const QString& amount) {
        auto* detail = topScreen<TransactionDetailController>();
        if (!detail)
            return false;
        for (QLabel* label : detail->findChildren<QLabel*>()) {
            if (walk::reachable(label) && label->text().contains(QLatin1String("Rp")) && figures(label->text()) == amount)
                return true;
        }
        return false;
    };
    for (const char* amount : {"100000", "111000"})
        EXPECT_TRUE(waitFor([&] { return detailShows(QLatin1String(amount)); })) << amount << "\n" << where();
    EXPECT_FALSE(detailShows(QStringLiteral("123210"))) << where();
    // The tax among the amounts the detail opens.
    click(waitForShown<QWidget>(QStringLiteral("btnMoreAmount")));
    EXPECT_TRUE(waitFor([&] { return detailShows(QStringLiteral("11000")); })) << where();
    picture(QStringLiteral("tax-inclusive-invoice-saved"));

    leaveDetail();
    ASSERT_TRUE(waitFor([&] { return rowOf(taxInclusive) != nullptr; })) << "the list lacks "
                                                                          << taxInclusive.toStdString() << "\n" << where();
    EXPECT_EQ(figures(rowOf(taxInclusive)->lblBalance->text()), QStringLiteral("111000"));
    picture(QStringLiteral("tax-inclusive-invoice-listed"));

    // Its edit opens with the prices including their tax, at the same total, and saved again keeps it.
    openRow(taxInclusive);
    tapDetailOption(QStringLiteral("Edit"));
    auto* edit = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(edit) << where();
    ASSERT_TRUE(waitFor([&] { return formShows(edit, QStringLiteral("Kopi Arabika 250g")); })) << where();
    EXPECT_TRUE(waitFor([] { return figures(formBalanceDue()) == QStringLiteral("111000"); }))
        << formBalanceDue().toStdString() << "\n" << where();
    picture(QStringLiteral("tax-inclusive-invoice-edit"));
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<CreateTransactionController>() &&
                                     shownDocumentNumber() == QLatin1Char('#') + taxInclusive; }, 30000))
        << where();
    EXPECT_TRUE(waitFor([&] { return detailShows(QStringLiteral("111000")); })) << where();
    leaveDetail();
    ASSERT_TRUE(waitFor([&] {
        return rowOf(taxInclusive) && figures(rowOf(taxInclusive)->lblBalance->text()) == QStringLiteral("111000");
    })) << (rowOf(taxInclusive) ? rowOf(taxInclusive)->lblBalance->text().toStdString() : std::string()) << "\n"
        << where();
}

// A discount above what an invoice sells takes its tax to nothing, not below: the form's rows read
// a tax of 0 and nothing due, More amounts what they take off the subtotal, and the service
// refuses the invoice with its reason, the form still open with what was typed.
TEST_F(DocumentsJourney, ADiscountAboveTheSubtotalLeavesNoTaxAndTheInvoiceIsRefused)
{
    auto* section = salesSection();
    ASSERT_TRUE(section) << where();
    tapTab(section, QStringLiteral("Invoice"));
    auto* form = openCreateForm(QStringLiteral("create invoice"));
    ASSERT_TRUE(form) << where();
    // A coffee at 69.000 with its PPN of 11 %.
    fillPersonAndLine(form, QStringLiteral("Siti"), QStringLiteral("Siti Rahma"), QStringLiteral("69000"));
    ASSERT_TRUE(waitFor([] { return figures(formBalanceDue()) == QStringLiteral("76590"); }))
        << formBalanceDue().toStdString() << "\n" << where();

    // "+ Add other field", Discount, in Rp, of 100.000.
    QWidget* addOther = nullptr;
    ASSERT_TRUE(waitFor([&] { return walk::reachable(addOther = totalsPart(QStringLiteral("btnAddOtherField"))); }))
        << where();
    click(addOther);
    ASSERT_TRUE(waitFor([] {
        auto* discount = walk::shownButton(QStringLiteral("Discount"));
        return discount && platform::ui::Animation::running() == 0;
    })) << where();
    click(walk::shownButton(QStringLiteral("Discount")));
    auto* using_ = waitForShown<QWidget>(QStringLiteral("vDiscountUsing"));
    ASSERT_TRUE(using_ && waitFor([&] { return walk::reachable(using_) && platform::ui::Animation::running() == 0; }))
        << where();
    click(using_);
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Rp")) != nullptr; })) << where();
    click(walk::shownLabel(QStringLiteral("Rp")));
    auto* amount = waitForShown<QLineEdit>(QStringLiteral("txtAmount"));
    ASSERT_TRUE(amount && waitFor([&] { return walk::reachable(amount); })) << where();
    click(amount);
    QTest::keyClicks(amount, QStringLiteral("100000"));
    ASSERT_TRUE(waitFor([&] { return figures(amount->text()) == QStringLiteral("100000"); })) << amount->text().toStdString();
    picture(QStringLiteral("discount-above-subtotal-typed"));
    click(waitForShown<QWidget>(QStringLiteral("btnAdd")));
    ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Kopi Arabika 250g")) && walk::noneShown<DiscountController>(); }))
        << where();

    // The rows: the discount as typed, the tax at nothing, nothing due, and More amounts the
    // discount taken off the subtotal.
    const auto reads = [](const char* name, const char* text) {
        return waitFor([&] { return totalsText(name) == QLatin1String(text); });
    };
    EXPECT_TRUE(reads("lblDiscountValue", "Rp. 100.000,00")) << totalsText("lblDiscountValue").toStdString();
    EXPECT_TRUE(reads("lblTaxValue", "Rp. 0,00")) << totalsText("lblTaxValue").toStdString();
    EXPECT_TRUE(reads("lblMoreAmountValue", "Rp. 100.000,00")) << totalsText("lblMoreAmountValue").toStdString();
    EXPECT_TRUE(reads("lblBalanceDueValue", "Rp. 0,00")) << totalsText("lblBalanceDueValue").toStdString();
    picture(QStringLiteral("discount-above-subtotal"));

    // Create: refused with the service's reason; the form stays.
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([&] {
        auto* create = walk::shownButton(QStringLiteral("Create invoice"));
        return create && fadedIn(create) && platform::ui::Animation::running() == 0;
    })) << where();
    click(walk::shownButton(QStringLiteral("Create invoice")));
    // The service's reason, in a toast over the form.
    ASSERT_TRUE(waitFor([] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (auto* toast : top->isVisible() ? top->findChildren<platform::ui::Toast*>() : QList<platform::ui::Toast*>()) {
                if (toast->isVisible() && toast->message().startsWith(QStringLiteral("Discount cannot be more than the subtotal")))
                    return true;
            }
        }
        return false;
    }, 30000)) << where();
    picture(QStringLiteral("discount-above-subtotal-refused"));
    EXPECT_EQ(topScreen<CreateTransactionController>(), form);
    EXPECT_TRUE(shownDocumentNumber().isEmpty());

    // The form leaves by its own back button, its changes dropped.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(shown<QWidget>(QStringLiteral("btnBack"))); })) << where();
    click(shown<QWidget>(QStringLiteral("btnBack")));
    if (waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; }, 3000))
        click(walk::shownButton(QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<CreateTransactionController>(); })) << where();
}

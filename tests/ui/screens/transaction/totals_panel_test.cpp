// The totals panel of the detail screen as a widget at the bottom of a phone screen: both
// layouts, the signs and prefixes of its amounts, the "more amounts" summary, the tax lines, the
// tap and the drag that open and close it, and the approve line.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_tax.h"
#include "platform/ui/layer.h"
#include "screens/transaction/detail/totals_panel.h"

#include "support/records.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

namespace {

std::shared_ptr<TransTax> taxRow(qint64 id, const QString& name, double amount, const QString& amountStr)
{
    auto tax = testsupport::tax(id, name, 11);
    tax->amount = amount;
    tax->amountStr = amountStr;
    return tax;
}

// A partly paid sales invoice with a bit of everything.
std::shared_ptr<TransInvoice> busyInvoice()
{
    auto d = testsupport::document(TransactionTypeSalesInvoice, 7, QStringLiteral("INV/0007"));
    d->status = TransactionStatusPartial;
    d->subtotal = 10000;
    d->subtotalStr = QStringLiteral("Rp. 10.000");
    d->discountPerLine = -500;  // below 0 and still shown
    d->discountPerLineStr = QStringLiteral("(Rp. 500)");
    d->discount = 1000;
    d->discountStr = QStringLiteral("Rp. 1.000");
    d->arrTax = {taxRow(1, QStringLiteral("PPN"), 1100, QStringLiteral("Rp. 1.100")),
                 taxRow(2, QStringLiteral("PPh"), -200, QStringLiteral("(Rp. 200)")),
                 taxRow(3, QStringLiteral("PPN"), 550, QStringLiteral("Rp. 550"))};
    d->shippingFee = 300;
    d->shippingFeeStr = QStringLiteral("Rp. 300");
    d->amountReceived = 2000;
    d->amountReceivedStr = QStringLiteral("Rp. 2.000");
    d->balanceDue = 8250;
    d->balanceDueStr = QStringLiteral("Rp. 8.250");
    return d;
}

class TotalsPanelTest : public testsupport::ScreenTest {
protected:
    // The panel at the bottom of a screen of the detail's grey.
    TotalsPanel* showPanel()
    {
        auto* host = new QWidget;
        host->setObjectName(QStringLiteral("host"));
        host->setAutoFillBackground(true);
        QPalette grey = host->palette();
        grey.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF7));
        host->setPalette(grey);
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        column->addStretch(1);
        auto* panel = BaseView::create<TotalsPanel>(host);
        column->addWidget(panel);
        auto* screen = new platform::ui::ViewController;
        auto* fill = new QVBoxLayout(screen);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(host);
        show(screen);
        return panel;
    }

    QString text(const char* name) { return find<QLabel>(QString::fromLatin1(name))->text(); }
    bool shown(const char* name) { return !find<QWidget>(QString::fromLatin1(name))->isHidden(); }

    // A drag on the panel's subtotal caption by (dx, dy).
    void drag(TotalsPanel* panel, QPoint by)
    {
        QWidget* grip = panel->lblSubtotalTitle;
        const QPoint start = grip->rect().center();
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        QTest::mouseMove(grip, start + by / 2);
        QTest::mouseMove(grip, start + by);
        QTest::mouseRelease(grip, Qt::LeftButton, {}, start + by);
        processEvents();
    }

    QString currentcy = QStringLiteral("Rp.");
};

}  // namespace

TEST_F(TotalsPanelTest, TheDocumentLayoutSignsEachAmountAndAddsUpTheTaxesOfOneName)
{
    TotalsPanel* panel = showPanel();
    panel->setupViewBottom(*busyInvoice(), currentcy);
    panel->setApproveLineVisible(false);

    EXPECT_TRUE(shown("vSubtotal"));
    EXPECT_FALSE(shown("vTotalPayment"));
    EXPECT_EQ(text("lblSubtotalTitle"), "Subtotal");
    EXPECT_EQ(text("lblSubtotalValue"), "Rp. 10.000");
    EXPECT_EQ(text("lblMoreAmounts"), "More amounts");
    // 300 + (1100 - 200 + 550) - 2000 - (-500 + 1000)
    EXPECT_EQ(text("lblMoreAmountValue"), "-Rp. 750");
    EXPECT_EQ(text("discountPerLineValueLabel"), "-(Rp. 500)");
    EXPECT_EQ(text("discountValueLabel"), "-Rp. 1.000");
    // One line per tax name, the rows of one name added up; brackets give way to the sign.
    EXPECT_EQ(text("taxTitleLabel"), "Tax (PPN)\nTax (PPh)");
    EXPECT_EQ(text("taxValueLabel"), "+Rp. 1.650\n-Rp. 200");
    // Two taxes take the room of two rows, so neither is cut or cramped.
    EXPECT_GE(find<QWidget>("taxView")->sizeHint().height(), 2 * find<QWidget>("discountView")->sizeHint().height());
    EXPECT_EQ(text("shippingFeeValueLabel"), "+Rp. 300");
    EXPECT_EQ(text("paymentPaidValueLabel"), "-Rp. 2.000");
    EXPECT_EQ(text("withholdingValueLabel"), QString());
    EXPECT_EQ(text("balanceDueTitleLabel"), "Balance due");
    EXPECT_EQ(text("balanceDueValueLabel"), "Rp. 8.250");
    EXPECT_EQ(text("balanceDueValueApprove"), "Rp. 8.250");

    // Collapsed until opened: the rows wait in their hidden block.
    EXPECT_FALSE(panel->isExpanded());
    EXPECT_FALSE(shown("vContainItemsOfSubtotal"));
    EXPECT_EQ(panel->moreAmountImageName(), "ic-sale-down-blue");
    screenshot(QStringLiteral("transaction/totals_panel-collapsed"));

    QTest::mouseClick(panel->btnMoreAmount, Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_TRUE(shown("vContainItemsOfSubtotal"));
    EXPECT_TRUE(shown("vEmpty"));
    EXPECT_EQ(panel->moreAmountImageName(), "ic-sale-up-blue");
    for (const char* row : {"discountPerLineView", "discountView", "taxView", "shippingFeeView", "paymentPaidView"})
        EXPECT_TRUE(shown(row)) << row;
    for (const char* row : {"withholdingView", "depositView", "emptyExtensionView"})
        EXPECT_FALSE(shown(row)) << row;
    // Every amount is readable whole.
    for (LKLabel* label : panel->findChildren<LKLabel*>())
        if (label->isVisible() && !label->text().contains(QLatin1Char('\n')))
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->objectName().toStdString();
    screenshot(QStringLiteral("transaction/totals_panel-expanded"));

    // A reload keeps the state; a second tap closes.
    panel->setupViewBottom(*busyInvoice(), currentcy);
    EXPECT_TRUE(panel->isExpanded());
    QTest::mouseClick(panel->btnMoreAmount, Qt::LeftButton);
    EXPECT_FALSE(panel->isExpanded());
    EXPECT_FALSE(shown("vContainItemsOfSubtotal"));
}

TEST_F(TotalsPanelTest, ADocumentWithoutExtrasShowsTheFillerAndNothingMore)
{
    TotalsPanel* panel = showPanel();
    auto d = testsupport::document(TransactionTypeSalesInvoice, 8);
    d->discount = -300;  // a discount below 0 hides its row
    // Taxes that add up to exactly 0 hide the tax row even with rows in the list.
    d->arrTax = {taxRow(1, QStringLiteral("PPN"), 100, QStringLiteral("Rp. 100")),
                 taxRow(2, QStringLiteral("PPh"), -100, QStringLiteral("(Rp. 100)"))};
    panel->setupViewBottom(*d, currentcy);
    panel->loadMoreAmountAction();
    for (const char* row : {"discountPerLineView", "discountView", "taxView", "shippingFeeView", "withholdingView",
                            "depositView", "paymentPaidView"})
        EXPECT_FALSE(shown(row)) << row;
    EXPECT_TRUE(shown("emptyExtensionView"));
    EXPECT_EQ(text("discountValueLabel"), QString());
    EXPECT_EQ(text("lblMoreAmountValue"), "Rp. 300");
    screenshot(QStringLiteral("transaction/totals_panel-empty-expanded"));
}

TEST_F(TotalsPanelTest, TheMoreAmountsSummaryAndItsPrefix)
{
    struct Case {
        qint64 type;
        double shipping;
        double balanceDue;
        double subtotal;
        const char* currency;
        const char* text;
    };
    const Case cases[] = {
        {TransactionTypeSalesInvoice, 1500, 0, 0, "IDR", "Rp. 1.500"},
        {TransactionTypeSalesInvoice, -2000.5, 0, 0, "IDR", "-Rp. 2.000,5"},
        {TransactionTypeSalesOrder, 0, 0, 0, "", "Rp. 0"},
        {TransactionTypeExpense, 12.5, 0, 0, "usd", "(US)$ 12,5"},
        {TransactionTypeSalesQuote, 0.125, 0, 0, "IDR", "Rp. 0,13"},
        // Purchase invoices and orders: the balance due less the subtotal, whatever else.
        {TransactionTypePurchaseInvoice, 999, 11100, 10000, "IDR", "Rp. 1.100"},
        {TransactionTypePurchaseOrder, 999, 9000, 10000, "IDR", "-Rp. 1.000"},
    };
    for (const Case& c : cases) {
        auto d = testsupport::document(c.type, 1);
        d->shippingFee = c.shipping;
        d->balanceDue = c.balanceDue;
        d->subtotal = c.subtotal;
        d->currency = QString::fromLatin1(c.currency);
        QString prefix = QStringLiteral("Rp.");
        if (d->currency.toLower().contains(QLatin1String("usd")))
            prefix = QStringLiteral("(US)$");
        EXPECT_EQ(TotalsPanel::moreAmountsText(*d, prefix), QString::fromLatin1(c.text)) << c.text;
    }

    // The panel switches the prefix once, for good; a tax without a text shows the prefix and 0,
    // its brackets taken away like those of every tax amount.
    TotalsPanel* panel = showPanel();
    auto usd = testsupport::document(TransactionTypeSalesInvoice, 2);
    usd->currency = QStringLiteral("xUSDx");
    usd->arrTax = {taxRow(1, QStringLiteral("VAT"), 5, QString())};
    panel->setupViewBottom(*usd, currentcy);
    EXPECT_EQ(currentcy, "(US)$");
    EXPECT_EQ(text("taxValueLabel"), "+US$ 0");
    auto rupiah = testsupport::document(TransactionTypeSalesInvoice, 3);
    rupiah->currency = QStringLiteral("IDR");
    panel->setupViewBottom(*rupiah, currentcy);
    EXPECT_EQ(currentcy, "(US)$");
    EXPECT_EQ(text("lblMoreAmountValue"), "(US)$ 0");
}

TEST_F(TotalsPanelTest, PaymentsShowOnlyForDocumentsInTheRightStatus)
{
    TotalsPanel* panel = showPanel();
    auto quote = busyInvoice();
    quote->type = TransactionTypeSalesQuote;
    panel->setupViewBottom(*quote, currentcy);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("paymentPaidView"))->isHidden());
    auto paidOrder = busyInvoice();
    paidOrder->type = TransactionTypeSalesOrder;
    paidOrder->status = TransactionStatusPaid;
    paidOrder->amountReceivedStr.clear();
    panel->setupViewBottom(*paidOrder, currentcy);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("paymentPaidView"))->isHidden());
    EXPECT_EQ(text("paymentPaidValueLabel"), "-0");
    auto open = busyInvoice();
    open->status = TransactionStatusOpen;
    panel->setupViewBottom(*open, currentcy);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("paymentPaidView"))->isHidden());
}

// One drag makes one change, animated over 0.2 s on the test clock; the drag is refused meanwhile.
TEST_F(TotalsPanelTest, ADragUpOpensADragDownClosesOneChangeAtATime)
{
    TotalsPanel* panel = showPanel();
    panel->setupViewBottom(*busyInvoice(), currentcy);

    drag(panel, QPoint(40, 0));  // sideways: nothing
    EXPECT_FALSE(panel->isExpanded());
    EXPECT_TRUE(panel->isPanGestureEnabled());

    drag(panel, QPoint(0, -30));
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_FALSE(panel->isPanGestureEnabled());
    drag(panel, QPoint(0, 30));  // refused while the panel moves
    EXPECT_TRUE(panel->isExpanded());
    advance(TotalsPanel::kExpandAnimationMs / 2);
    EXPECT_FALSE(panel->isPanGestureEnabled());
    advance(TotalsPanel::kExpandAnimationMs);
    EXPECT_TRUE(panel->isPanGestureEnabled());
    EXPECT_TRUE(find<QWidget>(QStringLiteral("vContainItemsOfSubtotal"))->isVisible());
    EXPECT_EQ(panel->moreAmountImageName(), "ic-sale-up-blue");

    // Up again keeps it open; down closes it once the animation has run.
    drag(panel, QPoint(0, -30));
    advance(TotalsPanel::kExpandAnimationMs + 20);
    EXPECT_TRUE(panel->isExpanded());
    drag(panel, QPoint(0, 30));
    EXPECT_FALSE(panel->isExpanded());
    advance(TotalsPanel::kExpandAnimationMs + 20);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("vContainItemsOfSubtotal"))->isVisible());
    EXPECT_EQ(panel->moreAmountImageName(), "ic-sale-down-blue");
    EXPECT_TRUE(panel->isPanGestureEnabled());

    // Switched off (payments), a drag changes nothing.
    panel->setPanGestureEnabled(false);
    drag(panel, QPoint(0, -30));
    advance(TotalsPanel::kExpandAnimationMs + 20);
    EXPECT_FALSE(panel->isExpanded());
}

TEST_F(TotalsPanelTest, ThePaymentLayoutAndTheApproveLine)
{
    TotalsPanel* panel = showPanel();
    auto payment = testsupport::document(TransactionTypeReceivePayment, 9, QStringLiteral("RP/0009"));
    payment->balanceDueStr = QStringLiteral("Rp. 5.000");
    payment->totalStr = QStringLiteral("Rp. 4.800");
    payment->withholding = 200;
    payment->withholdingStr = QStringLiteral("Rp. 200");
    panel->setupViewBottomForPayment(*payment);
    panel->setApproveLineVisible(true);

    EXPECT_FALSE(shown("vSubtotal"));
    EXPECT_TRUE(shown("vTotalPayment"));
    EXPECT_EQ(text("lblTotalPaymentTitle"), "Total payment amount");
    EXPECT_EQ(text("lblTotalPaymentValue"), "Rp. 5.000");
    EXPECT_EQ(text("lblWithholdingTitle"), "Withholding");
    EXPECT_EQ(text("lblWithholdingValue"), "-Rp. 200");
    EXPECT_EQ(text("balanceDueTitleApprove"), "Total amount");
    EXPECT_EQ(text("balanceDueValueApprove"), "Rp. 4.800");
    EXPECT_EQ(text("balanceDueTitleLabel"), "Total amount");
    EXPECT_TRUE(shown("balanceDueApproveView"));
    EXPECT_FALSE(shown("balanceDueNormalView"));
    auto* approve = find<LKButton>(QStringLiteral("btnApproval"));
    EXPECT_EQ(approve->text(), "Approve");
    EXPECT_TRUE(find<QWidget>(QStringLiteral("btnDownload"))->isHidden());
    screenshot(QStringLiteral("transaction/totals_panel-payment-approve"));

    // The button's corners are rounded by 8 points and clipped, and a one-point rim of #009BDE
    // runs round it (seen while it is pressed, over its darker fill).
    const platform::ui::Layer* rim = platform::ui::Layer::find(approve);
    ASSERT_TRUE(rim);
    EXPECT_DOUBLE_EQ(rim->cornerRadius(), 8.0);
    EXPECT_TRUE(rim->masksToBounds());
    EXPECT_DOUBLE_EQ(rim->borderWidth(), 1.0);
    ASSERT_TRUE(rim->borderColor());
    EXPECT_EQ(rim->borderColor()->rgb(), QColor(0x00, 0x9B, 0xDE).rgb());
    const QSize size = approve->size();
    EXPECT_FALSE(approve->mask().contains(QPoint(1, 1))) << "a corner of radius 8 is cut away";
    EXPECT_TRUE(approve->mask().contains(QPoint(size.width() / 2, size.height() / 2)));
    approve->setDown(true);
    QImage pressed(size, QImage::Format_ARGB32);
    pressed.fill(Qt::transparent);
    approve->render(&pressed, QPoint(), QRegion(), QWidget::DrawChildren);
    approve->setDown(false);
    EXPECT_EQ(qAlpha(pressed.pixel(1, 1)), 0) << "nothing is drawn outside the rounded corner";
    EXPECT_EQ(QColor(pressed.pixel(size.width() / 2, 0)).rgb(), QColor(0x00, 0x9B, 0xDE).rgb()) << "the rim";
    EXPECT_NE(QColor(pressed.pixel(size.width() / 2, 3)).rgb(), QColor(0x00, 0x9B, 0xDE).rgb()) << "the pressed fill";

    int approvals = 0;
    panel->onApprove = [&] { ++approvals; };
    QTest::mouseClick(approve, Qt::LeftButton);
    EXPECT_EQ(approvals, 1);

    // A negative withholding takes "+", none takes no sign.
    payment->withholding = -200;
    panel->setupViewBottomForPayment(*payment);
    EXPECT_EQ(text("lblWithholdingValue"), "+Rp. 200");
    payment->withholding = 0;
    payment->withholdingStr = QStringLiteral("Rp. 0");
    panel->setupViewBottomForPayment(*payment);
    EXPECT_EQ(text("lblWithholdingValue"), "Rp. 0");
    panel->setApproveLineVisible(false);
    EXPECT_FALSE(shown("balanceDueApproveView"));
    EXPECT_TRUE(shown("balanceDueNormalView"));
}

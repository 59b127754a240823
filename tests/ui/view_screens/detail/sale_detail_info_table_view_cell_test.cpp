// The document info card: its values and captions per kind of document, the status colours of
// the number and the badge, and the payment's link to its cash account.
#include "support/screen_test.h"
#include "ui/view_screens/detail/detail_shadow.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/ui/layer.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"

#include <QDate>
#include <QPushButton>
#include <QTest>

namespace {

// Fills the fields for several kinds at once, so that the card's choice among them is what the
// tests see: a received payment shows the deposit account, a purchase payment shows refundFrom,
// and the other documents show the due date and the term.
std::shared_ptr<TransInvoice> documentOf(qint64 type, qint64 status)
{
    auto invoice = std::make_shared<TransInvoice>();
    invoice->type = type;
    invoice->status = status;
    invoice->transactionNo = QStringLiteral("10023");
    invoice->personName = QStringLiteral("Toko Sinar Jaya");
    invoice->email = QStringLiteral("finance@sinarjaya.co.id");
    invoice->transactionDateStr = QStringLiteral("03/02/2024");
    // The day and the month differ, so a swapped order would show: 3 February 2024 has to read
    // 03/02/2024, and the due date of 4 March has to read 04/03/2024.
    invoice->transactionDate = QDateTime(QDate(2024, 2, 3), QTime(0, 0));
    invoice->dueDate = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
    invoice->term = std::make_shared<Term>();
    invoice->term->name = QStringLiteral("Net 30");
    invoice->paymentMethod = QStringLiteral("Transfer Bank");
    invoice->depositAccount = std::make_shared<Account>();
    invoice->depositAccount->ID = 12;
    // The card joins the number and the name itself, into "(1-10002) Rekening Bank", while
    // refundFrom already holds its finished text.
    invoice->depositAccount->number = QStringLiteral("1-10002");
    invoice->depositAccount->name = QStringLiteral("Rekening Bank");
    invoice->refundFrom = QStringLiteral("(1-10001) Kas");
    return invoice;
}

// Reads the colour from the palette role that a QLabel uses for its text.
QColor textColour(const QWidget* label)
{
    return label->palette().color(QPalette::WindowText);
}

class Recorder : public QObject, public SaleDetailInfoTableViewCellDelegate {
public:
    void linkToCashDetail() override { ++taps; }
    int taps = 0;
};

class SaleDetailInfoTableViewCellTest : public testsupport::ScreenTest {
protected:
    // Makes a new card on each call and points `cell` at it, so a test that loads several
    // documents closes the screen before the next one. The data goes in before the card is shown,
    // and the events are run so that it is laid out when the test reads it.
    SaleDetailInfoTableViewCell* load(const TransInvoice& invoice)
    {
        cell = BaseTableViewCell::create<SaleDetailInfoTableViewCell>();
        cell->loadData(invoice);
        show(cell);
        processEvents();
        return cell;
    }
    // Reads the caption over the name, then three pairs of caption and value from top to bottom.
    // The label names fit invoices; on a payment the first pair holds the method, the due date
    // pair the payment date and the term pair the account.
    QStringList values() const
    {
        return {cell->toTitleLabel()->text(),          cell->transactionDateLabel()->text(),
                cell->transactionDateValueLabel()->text(), cell->dueDateTitleLable()->text(),
                cell->dueDateValueLabel()->text(),     cell->termTitleLabe()->text(),
                cell->termValueLabel()->text()};
    }

    // Null until load is called, then the card of the latest call.
    SaleDetailInfoTableViewCell* cell = nullptr;
};

TEST_F(SaleDetailInfoTableViewCellTest, ShowsTheValuesOfEachKind)
{
    struct Case {
        qint64 type;
        QString picture;
        QStringList values;
        // True where the last value is a link to an account: the button over it is visible and the
        // text has the link colour.
        bool link;
    };
    const QList<Case> cases = {
        {TransactionTypeSalesInvoice, "invoice",
         {"To:", "Transaction date", "03/02/2024", "Due date", "04/03/2024", "Term", "Net 30"}, false},
        {TransactionTypeSalesQuote, "quote",
         {"To:", "Transaction date", "03/02/2024", "Expiry date", "04/03/2024", "Term", "Net 30"}, false},
        {TransactionTypePurchaseOrder, "order",
         {"To:", "Transaction date", "03/02/2024", "Due date", "04/03/2024", "Term", "Net 30"}, false},
        {TransactionTypeReceivePayment, "receive_payment",
         {"From:", "Payment method", "Transfer Bank", "Payment date", "03/02/2024", "Deposit to",
          "(1-10002) Rekening Bank"}, true},
        {TransactionTypePurchasePayment, "purchase_payment",
         {"From:", "Payment method", "Transfer Bank", "Payment date", "03/02/2024", "Pay from", "(1-10001) Kas"}, true},
        {TransactionTypePurchaseOrderPayment, "order_payment",
         {"From:", "Payment method", "Transfer Bank", "Payment date", "03/02/2024", "Pay from", "(1-10001) Kas"}, true},
        // Other kinds keep the card's first captions and show no values.
        {TransactionTypeBankDeposit, "bank_deposit", {"", "Transaction date", "", "", "", "Term", ""}, false},
    };
    for (const Case& c : cases) {
        // Names the kind in the message of a failed check, since the cases share the same lines.
        SCOPED_TRACE(c.picture.toStdString());
        load(*documentOf(c.type, TransactionStatusOpen));
        EXPECT_EQ(cell->transactionNumberLabel()->text(), "#10023");
        EXPECT_EQ(cell->customerNameLabel()->text(), "Toko Sinar Jaya");
        EXPECT_EQ(cell->emailNameLabel()->text(), "finance@sinarjaya.co.id");
        EXPECT_EQ(values(), c.values);
        EXPECT_EQ(cell->depositToButton()->isVisible(), c.link);
        if (c.link)
            EXPECT_EQ(textColour(cell->termValueLabel()), UIColorExt::colorWithHex(0x009BDE));
        screenshot("view_screens/detail/sale_detail_info-" + c.picture);
        close();
    }

    // A payment without an account or a date shows them empty.
    auto bare = documentOf(TransactionTypeReceivePayment, TransactionStatusPaid);
    bare->depositAccount = nullptr;
    // transactionDateStr keeps its text here, yet the payment date is expected to be empty: a
    // payment formats transactionDate itself and does not fall back on the ready text.
    bare->transactionDate = QDateTime();
    load(*bare);
    EXPECT_EQ(cell->termValueLabel()->text(), "");
    EXPECT_EQ(cell->dueDateValueLabel()->text(), "");
}

TEST_F(SaleDetailInfoTableViewCellTest, ColoursTheNumberAndBadgeByStatus)
{
    struct Case {
        qint64 status;
        qint64 colour;
        QString badge;
    };
    // The last case is a status outside the named ones: it takes the same colour as an open or
    // partly paid document and leaves the badge without text.
    const QList<Case> cases = {
        {TransactionStatusPaid, 0x009F61, "PAID"},       {TransactionStatusOverdue, 0xD74022, "OVERDUE"},
        {TransactionStatusClosed, 0x777777, "CLOSED"},   {TransactionStatusDraft, 0x777777, "DRAFT"},
        {TransactionStatusOpen, 0xFFB700, "OPEN"},       {TransactionStatusPartial, 0xFFB700, "PARTIAL"},
        {99, 0xFFB700, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        load(*documentOf(TransactionTypeSalesInvoice, c.status));
        EXPECT_EQ(textColour(cell->transactionNumberLabel()), UIColorExt::colorWithHex(c.colour));
        // The badge's colour is the background of its layer, not a palette colour, and it has to
        // match the colour of the number.
        EXPECT_EQ(platform::ui::Layer::of(cell->transactionTypeView())->backgroundColor(),
                  UIColorExt::colorWithHex(c.colour));
        // Compares two yes-or-no answers: a named status must give the badge some text, and status
        // 99 must give it none.
        EXPECT_EQ(cell->transactionTypeLabel()->text().isEmpty(), c.badge.isEmpty());
        if (c.status == TransactionStatusPaid || c.status == TransactionStatusOverdue)
            screenshot(QStringLiteral("view_screens/detail/sale_detail_info-status_%1").arg(c.status));
        close();
    }
}

TEST_F(SaleDetailInfoTableViewCellTest, ThePaymentsAccountLinkTellsTheDelegate)
{
    load(*documentOf(TransactionTypeReceivePayment, TransactionStatusPaid));
    // Without a delegate a tap does nothing.
    QTest::mouseClick(cell->depositToButton(), Qt::LeftButton);
    Recorder recorder;
    cell->setDelegate(&recorder);
    QTest::mouseClick(cell->depositToButton(), Qt::LeftButton);
    // One call after two taps: the tap made before there was a delegate is dropped, not kept and
    // delivered later.
    EXPECT_EQ(recorder.taps, 1);
}

// The card casts the dark text colour at alpha 0.1 with opacity 0.3, unmoved, blurred 10.
TEST_F(SaleDetailInfoTableViewCellTest, TheCardCastsItsFaintShadow)
{
    load(*documentOf(TransactionTypeSalesInvoice, TransactionStatusOpen));
    // The shadow view is found by its object name, so renaming it in the card breaks this lookup.
    const platform::ui::Layer* layer = platform::ui::Layer::of(cell->findChild<QWidget*>("vShadow"));
    testsupport::expectDetailShadow(layer, 0.1, QSizeF(0, 0));
}

}  // namespace

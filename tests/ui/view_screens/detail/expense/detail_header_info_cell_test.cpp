// The expense detail's header card (status text and colour, the rows of an expense paid later or
// at once) and its section footer, whose button tells the delegate its index.
#include "support/screen_test.h"
#include "ui/view_screens/detail/detail_shadow.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/ui/layer.h"
#include "support/records.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/expense/detail_header_info_cell.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"

#include <QPushButton>
#include <QTest>

namespace {

// Keeps the indexes instead of a count, so one comparison shows both how often the footer called
// its delegate and with which index.
class FooterListener : public QObject, public SaleDetailFooterViewDelegate {
    Q_OBJECT
    Q_INTERFACES(SaleDetailFooterViewDelegate)
public:
    void clickFooterAt(qint64 index) override { taps << index; }
    QList<qint64> taps;
};

class ExpenseHeaderCardTest : public testsupport::ScreenTest {
protected:
    // The due date, the term and the pay-from account are filled whatever `payable` says. A row
    // that is hidden in a test is therefore hidden because of the flag and not because its value
    // is missing.
    std::shared_ptr<TransInvoice> expense(qint64 status, bool payable) const
    {
        auto shown = testsupport::document(TransactionTypeExpense, 3601, QStringLiteral("EXP/00001"));
        shown->status = status;
        shown->isPayable = payable;
        shown->personName = QStringLiteral("PLN Persero");
        shown->transactionDateStr = QStringLiteral("12/03/2024");
        // Unlike the transaction date, which is already text, this is a real date that the card
        // has to format: 11 April 2024 is expected as "11/04/2024", day first.
        shown->dueDate = QDateTime(QDate(2024, 4, 11), QTime(0, 0));
        shown->paymentMethod = QStringLiteral("Transfer");
        shown->term = std::make_shared<Term>();
        shown->term->name = QStringLiteral("Net 30");
        shown->payFromAccount = std::make_shared<Account>();
        shown->payFromAccount->ID = 1;
        shown->payFromAccount->name = QStringLiteral("Kas");
        shown->payFromAccount->number = QStringLiteral("1-10001");
        return shown;
    }
};

}  // namespace

TEST_F(ExpenseHeaderCardTest, TheStatusGivesTheTextAndTheColourOfNumberAndMark)
{
    struct Case {
        qint64 status;
        const char* text;
        QColor colour;
    };
    // Closed and draft share the grey, so the text is what tells them apart. 99 stands for a
    // status without a text of its own: the label must be empty and the colour is the light orange
    // of a partial expense.
    const QList<Case> cases = {
        {TransactionStatusClosed, "CLOSED", UIColorExt::greyTextColor()},
        {TransactionStatusPaid, "PAID", UIColorExt::approvedGreenColor()},
        {TransactionStatusOverdue, "OVERDUE", UIColorExt::orangeredColor()},
        {TransactionStatusDraft, "DRAFT", UIColorExt::greyTextColor()},
        {TransactionStatusPartial, "PARTIAL", UIColorExt::lightOrangeColor()},
        {99, "", UIColorExt::lightOrangeColor()},
    };
    // One card takes all the statuses in turn, so each load has to replace what the load before
    // left. The 99 case follows PARTIAL and fails if that text stays.
    auto* card = show(new DetailHeaderInfoCell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        card->loadData(*expense(c.status, true));
        EXPECT_EQ(card->transactionTypeLabel->text(), QLatin1String(c.text));
        EXPECT_EQ(card->transactionNumberLabel->palette().color(QPalette::WindowText), c.colour);
        // The mark has its colour on its layer and the number has its own in the label's palette,
        // so the two are read in different ways and must agree.
        EXPECT_EQ(platform::ui::Layer::of(card->transactionTypeView)->backgroundColor(), c.colour);
    }
}

TEST_F(ExpenseHeaderCardTest, PaidLaterShowsDueDateAndTermAndPaidAtOnceThePayFromAccount)
{
    auto* card = show(new DetailHeaderInfoCell);
    card->loadData(*expense(TransactionStatusOpen, true));
    processEvents();
    EXPECT_EQ(card->toTitleLabel->text(), QStringLiteral("To:"));
    EXPECT_EQ(QStringList({card->transactionDateLabel->text(), card->dueDateTitleLable->text(),
                           card->termTitleLabe->text(), card->paymentMethodTitleLabel->text(),
                           card->payFromTitleLabel->text()}),
              QStringList({"Transaction date", "Due date", "Term", "Payment method", "Pay from"}));
    EXPECT_EQ(card->transactionNumberLabel->text(), QStringLiteral("#EXP/00001"));
    EXPECT_EQ(card->dueDateValueLabel->text(), QStringLiteral("11/04/2024"));
    EXPECT_EQ(card->termValueLabel->text(), QStringLiteral("Net 30"));
    // isVisibleTo(card) asks about the row's own hidden state up to the card, whether or not the
    // card itself is on screen.
    EXPECT_TRUE(card->dueDateView->isVisibleTo(card) && card->termView->isVisibleTo(card));
    EXPECT_FALSE(card->payFromView->isVisibleTo(card));
    // Filled in both cases.
    EXPECT_EQ(card->payFromValueLabel->text(), QStringLiteral("(1-10001) Kas"));
    testsupport::saveScreenshot(card, QStringLiteral("detail/detail_header_info_cell-pay_later"));

    // The same card is loaded with the flag turned round, so the rows must be switched both ways:
    // due date and term go, and the pay-from row hidden by the first load comes back.
    card->loadData(*expense(TransactionStatusPaid, false));
    processEvents();
    EXPECT_FALSE(card->dueDateView->isVisibleTo(card) || card->termView->isVisibleTo(card));
    EXPECT_TRUE(card->payFromView->isVisibleTo(card));
    // These two rows do not depend on the flag and stay for an expense paid at once.
    EXPECT_TRUE(card->paymentMethodView->isVisibleTo(card) && card->transactionDateView->isVisibleTo(card));
    testsupport::saveScreenshot(card, QStringLiteral("detail/detail_header_info_cell-paid_at_once"));
}

TEST_F(ExpenseHeaderCardTest, TheFooterButtonTellsItsDelegateTheIndexAndNothingWithoutOne)
{
    auto* footer = show(BaseView::create<SaleDetailFooterView>());
    // The index set here is what the delegate gets back with a tap; the footer's texts play no
    // part in it.
    footer->setIndex(2);
    footer->loadData(QStringLiteral("Last updated"), QStringLiteral("12/03/2024, 03:00:00 PM"),
                     QStringLiteral("View history"));
    processEvents();
    QTest::mouseClick(footer->button, Qt::LeftButton);  // no delegate: nothing happens

    FooterListener listener;
    footer->setDelegate(&listener);
    QTest::mouseClick(footer->button, Qt::LeftButton);
    // Exactly one entry: the click made before there was a delegate was not kept and delivered
    // later, and the second click was reported once.
    EXPECT_EQ(listener.taps, QList<qint64>{2});
    EXPECT_EQ(footer->button->text(), QStringLiteral("View history"));
    testsupport::saveScreenshot(footer, QStringLiteral("detail/sale_detail_footer_view"));
}

// The card casts the dark text colour at alpha 0.1 with opacity 0.3, unmoved, blurred 10.
TEST_F(ExpenseHeaderCardTest, TheCardCastsItsFaintShadow)
{
    auto* card = show(new DetailHeaderInfoCell);
    card->loadData(*expense(TransactionStatusOpen, true));
    processEvents();
    // The shadow lies on the layer of the inner mainView, not on that of the card itself.
    const platform::ui::Layer* layer = platform::ui::Layer::of(card->mainView);
    testsupport::expectDetailShadow(layer, 0.1, QSizeF(0, 0));
}

#include "detail_header_info_cell_test.moc"

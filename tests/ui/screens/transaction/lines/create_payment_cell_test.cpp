// The payment summary row: the four amounts of a payment draft and the two taps it passes on.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/trans_more_amount_object.h"
#include "models/trx_create_normal.h"
#include "screens/transaction/lines/cells/create_payment_cell.h"
#include "screens/transaction/rows/product_other_field_cell.h"

#include <QTest>

#include <optional>

namespace {

using PaymentCell = testsupport::ScreenTest;

// The form's side of the row: the taps it was told of.
struct TapsHeard : ProductOtherFieldCellDelegate {
    // Kept in the order they arrive, so one comparison covers which taps came through, their order
    // and that no others did.
    QList<ProductOtherFieldType> taps;
    void onSelect(ProductOtherFieldType type) override { taps << type; }
    void toggleAction() override {}
};

// One draft and the texts expected for it. Without a `withholding`, the draft keeps the one it was
// created with.
struct PaymentCase {
    double originalAmount;
    double paymentAmount;
    std::optional<TransMoreAmountObject> withholding;
    QString balanceDue;
    QString withheld;
    QString total;
};

TransMoreAmountObject withholdingOf(ValueDataType type, double amount)
{
    TransMoreAmountObject value(type);
    value.amount = amount;
    return value;
}

TEST_F(PaymentCell, ShowsTheDraftsAmountsWithTheCurrencyAndTwoDigits)
{
    // Withholding is taken from the payment, not from the balance: 10% of 1,000,000 is 100,000,
    // which leaves 900,000. In the last case a balance of -5,000 shows as zero, while the total
    // may go negative: 1,000,000 - 1,500,000 gives -500,000, with the sign before the currency.
    const PaymentCase cases[] = {
        {2000000, 1000000, withholdingOf(ValueDataType::percent, 10), "Rp. 2.000.000,00", "Rp. 100.000,00",
         "Rp. 900.000,00"},
        {2000000, 1000000, std::nullopt, "Rp. 2.000.000,00", "Rp. 0,00", "Rp. 1.000.000,00"},
        {-5000, 1000000, withholdingOf(ValueDataType::value, 1500000), "Rp. 0,00", "Rp. 1.500.000,00",
         "-Rp. 500.000,00"},
    };
    for (const PaymentCase& c : cases) {
        // A new draft for each case keeps one case's withholding out of the next.
        TRXCreateNormal draft;
        draft.type = 2;
        draft.originalAmount = c.originalAmount;
        draft.paymentAmount = c.paymentAmount;
        if (c.withholding)
            draft.withholdingTrans = *c.withholding;
        auto* cell = CreatePaymentCell::create<CreatePaymentCell>();
        cell->loadData(draft);
        EXPECT_EQ(cell->lblBalanceDueValue()->text(), c.balanceDue);
        EXPECT_EQ(cell->lblPaymentAmountValue()->text(), "Rp. 1.000.000,00");
        EXPECT_EQ(cell->lblWithholdingValue()->text(), c.withheld);
        EXPECT_EQ(cell->lblTotalAmountValue()->text(), c.total);
        EXPECT_EQ(cell->lblBalanceDueTitle()->text(), "Balance due");
        // This cell is never passed to show(), so the loop deletes it.
        delete cell;
    }
}

TEST_F(PaymentCell, PassesOnTheTapsOnPaymentAmountAndWithholding)
{
    TRXCreateNormal draft;
    draft.type = 10;
    draft.originalAmount = 750000;
    draft.paymentAmount = 500000;
    draft.withholdingTrans = withholdingOf(ValueDataType::percent, 2);
    auto* cell = show(CreatePaymentCell::create<CreatePaymentCell>());
    cell->loadData(draft);
    processEvents();
    QTest::mouseClick(find<QWidget>("vPaymentAmount"), Qt::LeftButton);  // no delegate: nothing
    TapsHeard form;
    cell->setDelegate(&form);
    EXPECT_EQ(cell->delegate(), &form);
    QTest::mouseClick(find<QWidget>("vPaymentAmount"), Qt::LeftButton);
    QTest::mouseClick(find<QWidget>("vWithholding"), Qt::LeftButton);
    QTest::mouseClick(find<QWidget>("vBalanceDue"), Qt::LeftButton);
    // The click made before the delegate was set is not delivered later, and the balance row
    // passes nothing on.
    EXPECT_EQ(form.taps, (QList<ProductOtherFieldType>{ProductOtherFieldType::payment, ProductOtherFieldType::withholding}));
    // `form` is a local and ends with this test, so the cell must let go of it first.
    cell->setDelegate(nullptr);
    screenshot("transaction/lines/create_payment_cell-content");
}

}  // namespace

/*
 * Pins down what a new draft contains, the token it draws, the request path built from it and the
 * value behaviour of its discount and deposit rows. Most checks read a default-constructed
 * TRXCreateNormal; the path test passes one to Helper::getUrl, where type and id together decide
 * the result. The tests share no state.
 */
#include "models/account.h"
#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "services/helper.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(TRXCreate, NewDraftDefaults)
{
    // The draft takes the current time, so it is bracketed by two readings instead of compared
    // with one.
    const QDateTime before = QDateTime::currentDateTime();
    TRXCreateNormal draft;
    const QDateTime after = QDateTime::currentDateTime();

    EXPECT_EQ(draft.id, 0);
    EXPECT_EQ(draft.type, 29);
    EXPECT_EQ(draft.status, TransactionStatusOpen);
    EXPECT_EQ(draft.transactionNo, "");
    // In Qt a null string also equals "", so this separate check is what proves that the text is
    // empty but not null.
    EXPECT_FALSE(draft.transactionNo.isNull());
    EXPECT_EQ(draft.memo, "");
    EXPECT_EQ(draft.person, nullptr);
    EXPECT_TRUE(draft.attachments.isEmpty());
    EXPECT_TRUE(draft.tags.isEmpty());
    EXPECT_EQ(draft.originalAmount, 0);
    EXPECT_GE(draft.transactionDate, before);
    EXPECT_LE(draft.transactionDate, after);
    EXPECT_EQ(draft.dueDate, draft.transactionDate);

    EXPECT_TRUE(draft.isShowMoreAmount);
    // One failing flag reports only that some flag is true, not which one.
    for (bool flag : {draft.isPayLater, draft.isActiveDiscount, draft.isActiveDeposite, draft.isActiveWithholding,
                      draft.isShowDiscount, draft.isShowDeposit, draft.isShowWithholding, draft.isDisableDiscount,
                      draft.isShippingAddressSameAsBilling, draft.isShipped, draft.isTermCustom,
                      draft.isUseTaxInclusive, draft.createdWithTaxInclusive, draft.isEdit})
        EXPECT_FALSE(flag);
    EXPECT_EQ(draft.discountTrans.type, ValueDataType::percent);
    EXPECT_EQ(draft.discountTrans.amount, 0);
    EXPECT_EQ(draft.discountTrans.account, nullptr);
    EXPECT_TRUE(draft.discountTrans.isTaxAfterDiscount);
    EXPECT_FALSE(draft.depositTrans.has_value());
    EXPECT_FALSE(draft.withholdingTrans.has_value());
    EXPECT_FALSE(draft.shippingDate.isValid());
    EXPECT_TRUE(draft.items.isEmpty());
    EXPECT_TRUE(draft.taxDetails.isEmpty());
    EXPECT_EQ(draft.term, nullptr);
    EXPECT_EQ(draft.warehouse, nullptr);
    EXPECT_EQ(draft.transactionToPayID, 0);
    EXPECT_EQ(draft.recordID, 0);
    EXPECT_EQ(draft.paymentAmount, 0);
    EXPECT_EQ(draft.amountReceive, 0);
    EXPECT_EQ(draft.shippingPrice, 0);
    for (const QString& text : {draft.transactionToPayNo, draft.shippingAddress, draft.shipVia, draft.trackingNo,
                                draft.message, draft.customerRefNumber}) {
        EXPECT_EQ(text, "");
        EXPECT_FALSE(text.isNull());
    }
}

TEST(TRXCreate, EachDraftDrawsItsOwnUpperCaseToken)
{
    // Fits a random UUID: the third group starts with 4 and the fourth with 8, 9, A or B. The
    // anchors rule out surrounding braces, and 32 digits plus 4 hyphens make the 36 characters.
    const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
    TRXCreate first;
    TRXCreateNormal second;
    EXPECT_EQ(first.uuidString.size(), 36);
    EXPECT_TRUE(uuid.match(first.uuidString).hasMatch()) << first.uuidString.toStdString();
    EXPECT_TRUE(uuid.match(second.uuidString).hasMatch()) << second.uuidString.toStdString();
    EXPECT_NE(first.uuidString, second.uuidString);
}

TEST(TRXCreate, RequestPathCarriesTheIdentifierOfAnEdit)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    EXPECT_EQ(Helper::getUrl(draft), "v1/sales_invoices");
    draft.id = 42;
    EXPECT_EQ(Helper::getUrl(draft), "v1/sales_invoices/42");
    draft.type = TransactionTypePurchasePayment;
    // This is 2^53 + 1, the first whole number a double cannot hold. A detour through double would
    // end the path in ...992.
    draft.id = 9007199254740993;
    EXPECT_EQ(Helper::getUrl(draft), "v1/purchase_payments/9007199254740993");
    // A negative identifier is treated like 0: the path is that of a new record.
    draft.id = -3;
    EXPECT_EQ(Helper::getUrl(draft), "v1/purchase_payments");
}

TEST(TransMoreAmountObject, RowsAreValuesOfTheirKind)
{
    const TransMoreAmountObject valueRow(ValueDataType::value);
    EXPECT_EQ(valueRow.type, ValueDataType::value);
    EXPECT_EQ(valueRow.amount, 0);
    EXPECT_EQ(valueRow.account, nullptr);
    EXPECT_TRUE(valueRow.isTaxAfterDiscount);

    // An editor works on a copy: the draft changes only when the copy is stored back.
    TRXCreateNormal draft;
    TransMoreAmountObject edited = draft.discountTrans;
    edited.type = ValueDataType::value;
    edited.amount = 100;
    EXPECT_EQ(draft.discountTrans.amount, 0);
    EXPECT_EQ(draft.discountTrans.type, ValueDataType::percent);
    // Plain assignment stores the edited row, so no row object is shared between an editor and the
    // draft.
    draft.discountTrans = edited;
    EXPECT_EQ(draft.discountTrans.amount, 100);

    // Removing the discount puts a fresh percent row in its place; removing the deposit empties it.
    draft.discountTrans = TransMoreAmountObject(ValueDataType::percent);
    EXPECT_EQ(draft.discountTrans.amount, 0);
    // The deposit is optional and can be absent, while the discount row exists at all times and is
    // reset by replacing it.
    draft.depositTrans = TransMoreAmountObject(ValueDataType::value);
    draft.depositTrans.reset();
    EXPECT_FALSE(draft.depositTrans.has_value());
}

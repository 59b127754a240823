// The extra amount value of the table forms: its defaults, the withholding unit both ways, the
// set-up of a draft's three values for new and for edited documents, and sharing by reference.
#include "models/trans_more_amount.h"

#include "models/account.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"

#include <gtest/gtest.h>

TEST(TransMoreAmount, NewValueIsEmpty)
{
    const TransMoreAmount value;
    EXPECT_EQ(value.account, nullptr);
    EXPECT_EQ(value.discountType, 0);
    EXPECT_EQ(value.amount, 0.0);
    EXPECT_FALSE(value.isTaxAfterDiscount);
}

TEST(TransMoreAmount, WithholdingUnitConvertsAnyNonZeroToPercent)
{
    for (const qint64 draftType : {1, 2, -3}) {
        EXPECT_EQ(TransMoreAmount::discountTypeOfWithholding(draftType), 1) << draftType;
        EXPECT_EQ(TransMoreAmount::withholdingTypeOf(draftType), 1) << draftType;
    }
    EXPECT_EQ(TransMoreAmount::discountTypeOfWithholding(0), 0);
    EXPECT_EQ(TransMoreAmount::withholdingTypeOf(0), 0);

    auto account = std::make_shared<Account>();
    account->ID = 44;
    const auto value = TransMoreAmount::withholding(account, 2, 2.5);
    EXPECT_EQ(value->account, account);
    EXPECT_EQ(value->discountType, 1);
    EXPECT_EQ(value->amount, 2.5);
}

TEST(TransMoreAmount, DraftSetUpForNewAndEditedDocuments)
{
    TRXInvoiceSales fresh;
    fresh.discount = 10;
    fresh.discountType = 1;
    TransMoreAmount::setUpDraftValues(fresh, true);
    ASSERT_TRUE(fresh.discountTrans && fresh.depositTrans && fresh.withholdingTrans);
    EXPECT_EQ(fresh.discountTrans->discountType, 1);
    EXPECT_EQ(fresh.discountTrans->amount, 0.0);
    EXPECT_FALSE(fresh.discountTrans->isTaxAfterDiscount);
    EXPECT_EQ(fresh.depositTrans->discountType, 0);

    TRXPurchase edited;
    edited.discount = 50000;
    edited.discountType = 0;
    edited.isTaxAfterDiscount = true;
    TransMoreAmount::setUpDraftValues(edited, false);
    EXPECT_EQ(edited.discountTrans->discountType, 0);
    EXPECT_EQ(edited.discountTrans->amount, 50000.0);
    EXPECT_TRUE(edited.discountTrans->isTaxAfterDiscount);

    // Without a discount the value keeps percent and 0.
    TRXPurchase plain;
    TransMoreAmount::setUpDraftValues(plain, false);
    EXPECT_EQ(plain.discountTrans->discountType, 1);
    EXPECT_EQ(plain.discountTrans->amount, 0.0);

    // An editor changes the very value the draft holds.
    const std::shared_ptr<TransMoreAmount> held = edited.discountTrans;
    held->amount = 12;
    EXPECT_EQ(edited.discountTrans->amount, 12.0);
}

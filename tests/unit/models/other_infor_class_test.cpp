#include "models/contact.h"
#include "models/other_infor_class.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<Contact> contact(const QString& billing, const QString& shipping)
{
    auto made = std::make_shared<Contact>();
    made->ID = 7;
    made->billingAddress = billing;
    made->shippingAddress = shipping;
    return made;
}

template <class Draft>
std::shared_ptr<Draft> filledDraft()
{
    auto draft = std::make_shared<Draft>();
    draft->person = contact("Jl. Billing 1", "Jl. Stored 2");
    draft->isAddShippingInfoActive = true;
    draft->isShippingAddressSameAsBilling = true;
    draft->shippingAddress = "Jl. Ship 3";
    draft->shippingDate = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
    draft->shipVia = "JNE";
    draft->trackingNo = "TRK-9";
    draft->shippingPrice = 15000.5;
    draft->shippingStr = "15.000,5";
    draft->message = "Thanks";
    draft->memo = "Memo";
    draft->customerRefNumber = "REF-1";
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = 4;
    draft->tags = {tag};
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = 11;
    draft->attachments = {attachment};
    draft->variantType = 1;
    return draft;
}

TEST(OtherInforClass, ADraftsOtherInformationBecomesTheRecord)
{
    const auto sales = filledDraft<TRXInvoiceSales>();
    const auto purchase = filledDraft<TRXPurchase>();
    const std::shared_ptr<OtherInforClass> records[] = {OtherInforClass::convertFromSales(*sales),
                                                        OtherInforClass::convertFromPurchases(*purchase)};
    for (const auto& info : records) {
        EXPECT_TRUE(info->isShippingInfoActive);
        EXPECT_TRUE(info->isShippingAddressSameAsBilling);
        EXPECT_EQ(info->shippingAddress, "Jl. Ship 3");
        EXPECT_EQ(info->shippingDate, QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        EXPECT_EQ(info->billingAddress, "Jl. Billing 1");
        EXPECT_EQ(info->shippingVia, "JNE");
        EXPECT_EQ(info->trackingNo, "TRK-9");
        EXPECT_EQ(info->shippingFee, 15000.5);
        EXPECT_TRUE(info->shippingFeeStr.isNull());  // until it is typed
        EXPECT_EQ(info->message, "Thanks");
        EXPECT_EQ(info->memo, "Memo");
        EXPECT_EQ(info->customerVendorValue, "REF-1");
        EXPECT_EQ(info->variantType, 1);
        ASSERT_EQ(info->tags.size(), 1);
        ASSERT_EQ(info->attachments.size(), 1);
        EXPECT_EQ(info->attachments[0]->ID, 11);
    }
    EXPECT_FALSE(records[0]->isFromPurchase);
    EXPECT_TRUE(records[1]->isFromPurchase);
    EXPECT_EQ(records[0]->UUIDString, sales->UUIDString);
    // New lists: what the record does to its lists leaves the draft's alone.
    records[0]->tags.clear();
    records[0]->attachments.clear();
    EXPECT_EQ(sales->tags.size(), 1);
    EXPECT_EQ(sales->attachments.size(), 1);
}

TEST(OtherInforClass, AnEmptyAddressTakesTheContactsStoredOneOnlyWhileShippingIsOff)
{
    auto draft = filledDraft<TRXInvoiceSales>();
    draft->shippingAddress = "";
    draft->isAddShippingInfoActive = false;
    EXPECT_EQ(OtherInforClass::convertFromSales(*draft)->shippingAddress, "Jl. Stored 2");
    draft->isAddShippingInfoActive = true;
    EXPECT_EQ(OtherInforClass::convertFromSales(*draft)->shippingAddress, "");
    draft->person = nullptr;
    draft->isAddShippingInfoActive = false;
    EXPECT_EQ(OtherInforClass::convertFromSales(*draft)->shippingAddress, "");
}

TEST(OtherInforClass, TheRecordGoesBackIntoTheDraftButItsOwnValues)
{
    auto draft = filledDraft<TRXPurchase>();
    const QString token = draft->UUIDString;
    auto info = OtherInforClass::convertFromPurchases(*draft);
    info->isShippingInfoActive = false;
    info->shippingAddress = "Jl. New 4";
    info->shippingFee = 2500;
    info->shippingFeeStr = "2.500";
    info->message = "New message";
    info->customerVendorValue = "VREF";
    info->billingAddress = "changed";
    info->variantType = 0;
    info->UUIDString = "other";
    info->tags.clear();
    info->applyTo(*draft);
    EXPECT_FALSE(draft->isAddShippingInfoActive);
    EXPECT_EQ(draft->shippingAddress, "Jl. New 4");
    EXPECT_EQ(draft->shippingPrice, 2500);
    EXPECT_EQ(draft->shippingStr, "2.500");
    EXPECT_EQ(draft->message, "New message");
    EXPECT_EQ(draft->customerRefNumber, "VREF");
    EXPECT_TRUE(draft->tags.isEmpty());
    EXPECT_EQ(draft->person->billingAddress, "Jl. Billing 1");
    EXPECT_EQ(draft->variantType, 1);
    EXPECT_EQ(draft->UUIDString, token);
}

TEST(OtherInforClass, SwitchedOffShippingDropsItsDataAndTheFeeText)
{
    auto info = OtherInforClass::convertFromSales(*filledDraft<TRXInvoiceSales>());
    info->shippingFeeStr = "15.000,5";
    info->clearShippingWhenInactive();  // on: kept
    EXPECT_EQ(info->shippingVia, "JNE");
    info->isShippingInfoActive = false;
    info->clearShippingWhenInactive();
    EXPECT_FALSE(info->shippingDate.isValid());
    EXPECT_EQ(info->shippingAddress, "");
    EXPECT_FALSE(info->shippingAddress.isNull());
    EXPECT_EQ(info->shippingVia, "");
    EXPECT_EQ(info->trackingNo, "");
    EXPECT_EQ(info->shippingFee, 0);
    // The forms copy the text into the document: a fee text without its fee would stay there.
    EXPECT_EQ(info->shippingFeeStr, "");
    EXPECT_TRUE(info->isShippingAddressSameAsBilling);
}

}  // namespace

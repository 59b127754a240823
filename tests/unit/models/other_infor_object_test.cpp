#include "models/contact.h"
#include "models/other_infor_object.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<Contact> contactWithAddress(const QString& address)
{
    auto contact = std::make_shared<Contact>();
    contact->ID = 7;
    contact->billingAddress = address;
    return contact;
}

}  // namespace

TEST(OtherInforObjectTest, NewDraftWithoutContactGivesEmptyRecordWithTypeAndToken)
{
    TRXCreateNormal draft;
    draft.type = 4;
    const OtherInforObject info(draft);
    EXPECT_FALSE(info.isShipped);
    EXPECT_FALSE(info.isShippingAddressSameAsBilling);
    for (const QString& text : {info.shippingAddress, info.billingAddress, info.shipVia, info.trackingNo, info.message,
                                info.memo, info.customerRefNumber}) {
        EXPECT_FALSE(text.isNull());
        EXPECT_EQ(text, "");
    }
    EXPECT_FALSE(info.shippingDate.isValid());
    EXPECT_EQ(info.shippingFee, 0);
    EXPECT_TRUE(info.tags.isEmpty());
    EXPECT_TRUE(info.attachments.isEmpty());
    EXPECT_EQ(info.type, 4);
    EXPECT_EQ(info.UUIDString, draft.uuidString);
    EXPECT_EQ(info.person, nullptr);
}

TEST(OtherInforObjectTest, CopiesShippingWhateverTheFlagAndNeverSharesTagsOrAttachments)
{
    TRXCreateNormal draft;
    draft.type = 1;
    draft.person = contactWithAddress(QString());  // no billing address
    draft.isShipped = false;
    draft.shippingAddress = "Jl. Sudirman 5";
    draft.shippingDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    draft.shippingPrice = 1250.5;
    draft.shipVia = "JNE";
    draft.trackingNo = "T-1";
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = 3;
    tag->name = "Promo";
    auto second = std::make_shared<TransactionTag>();
    second->ID = 4;
    second->name = "Retail";
    draft.tags = {tag, second};
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = 11;
    attachment->linkURLStr = "https://files.test/a.png";
    draft.attachments = {attachment};

    OtherInforObject info(draft);
    EXPECT_EQ(info.billingAddress, "");
    EXPECT_EQ(info.shippingAddress, "Jl. Sudirman 5");
    EXPECT_EQ(info.shippingDate, draft.shippingDate);
    EXPECT_EQ(info.shippingFee, 1250.5);
    EXPECT_EQ(info.person, draft.person);
    ASSERT_EQ(info.tags.size(), 2);
    EXPECT_EQ(info.tags[0]->name, "Promo");
    EXPECT_EQ(info.tags[1]->name, "Retail");
    EXPECT_NE(info.tags[0], tag);
    info.tags[0]->name = "Renamed";
    EXPECT_EQ(tag->name, "Promo");
    ASSERT_EQ(info.attachments.size(), 1);
    EXPECT_NE(info.attachments[0], attachment);
    EXPECT_EQ(info.attachments[0]->linkURLStr, attachment->linkURLStr);
}

// An edited billing address survives Save, goes out as "address" and comes back on the next
// visit; an address left as the contact's follows the contact.
TEST(OtherInforObjectTest, EditedBillingAddressReachesTheDraftAndTheRequest)
{
    TRXCreateNormal draft;
    draft.type = 4;
    draft.person = contactWithAddress("Contact street 1");

    OtherInforObject info(draft);
    EXPECT_EQ(info.billingAddress, "Contact street 1");
    draft.saveFrom(info, false);
    EXPECT_TRUE(draft.billingAddress.isNull());
    EXPECT_EQ(draft.getParamForCreate().value("address").toString(), "Contact street 1");

    info.billingAddress = "Warehouse 9, Bandung";
    draft.saveFrom(info, true);  // Back drops the edit
    EXPECT_EQ(draft.getParamForCreate().value("address").toString(), "Contact street 1");

    draft.saveFrom(info, false);
    EXPECT_EQ(draft.getParamForCreate().value("address").toString(), "Warehouse 9, Bandung");
    EXPECT_EQ(OtherInforObject(draft).billingAddress, "Warehouse 9, Bandung");

    info.billingAddress = "";  // cleared on purpose
    draft.saveFrom(info, false);
    EXPECT_EQ(draft.getParamForCreate().value("address").toString(), "");
}

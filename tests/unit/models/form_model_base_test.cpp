/*
 * Checks what a bare Transaction offers to the forms built on it: a fresh token and date, the
 * lists of attachment and tag IDs sent to the service, and the short display texts. The tests fill
 * a model directly and read the result back, with attention to order, duplicates and IDs too large
 * for a double.
 */
#include "models/trans_attachment.h"
#include "models/transaction.h"
#include "models/transaction_tag.h"

#include "form_model_support.h"

#include <QJsonArray>

using namespace formmodels;
using testsupport::tag;
using testsupport::withID;

namespace {

// Reads the IDs in list order, so a comparison with the result checks the order as well as the
// content.
QList<qint64> attachmentIDs(const Transaction& model)
{
    QList<qint64> ids;
    for (const auto& a : model.attachments)
        ids.append(a->ID);
    return ids;
}

}  // namespace

TEST(Transaction, NewModelHasFreshTokenAndDateAndEmptyBody)
{
    // Taken before the model is built, so the default date can be bounded from both sides without
    // a fixed clock.
    const QDateTime before = QDateTime::currentDateTime();
    Transaction first;
    Transaction second;
    // 36 characters is a UUID with its hyphens but without braces.
    EXPECT_EQ(first.UUIDString.size(), 36);
    EXPECT_EQ(first.UUIDString, first.UUIDString.toUpper());
    EXPECT_NE(first.UUIDString, second.UUIDString);
    EXPECT_GE(first.transactionDate, before);
    EXPECT_LE(first.transactionDate, QDateTime::currentDateTime());
    EXPECT_EQ(first.ID, 0);
    EXPECT_EQ(first.type, 0);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.transactionNo.isNull());
    EXPECT_TRUE(first.memo.isNull());
    EXPECT_EQ(first.person, nullptr);
    EXPECT_TRUE(first.toDictionary().isEmpty());
}

TEST(Transaction, AttachmentIDsBeginWithMinusOne)
{
    Transaction model;
    EXPECT_EQ(model.getAttachmentsID(), QJsonArray{-1});
    model.addTransactionAttachment(withID<TransAttachment>(7));
    // kBigID is 9007199254740993, which is 2^53 + 1. A double cannot hold it, so an ID that passed
    // through one would come back changed.
    model.addTransactionAttachment(withID<TransAttachment>(kBigID));
    const QJsonArray ids = model.getAttachmentsID();
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(ids[0].toInteger(), -1);
    EXPECT_EQ(ids[1].toInteger(), 7);
    EXPECT_EQ(ids[2].toInteger(), kBigID);
}

TEST(Transaction, RemovesTheFirstAttachmentWithTheIDIntoANewList)
{
    Transaction model;
    for (qint64 id : {7, 9, 11, 9})
        model.addTransactionAttachment(withID<TransAttachment>(id));
    // Keeps a second handle on the list, to show that removal leaves it at four entries.
    const auto before = model.attachments;

    model.removeTransactionAttachmentWithID(9);
    // ID 9 was added twice; the one between 7 and 11 goes and the last one stays.
    EXPECT_EQ(attachmentIDs(model), (QList<qint64>{7, 11, 9}));
    EXPECT_EQ(before.size(), 4);  // a list handed out earlier is not changed

    model.removeTransactionAttachmentWithID(5);
    EXPECT_EQ(attachmentIDs(model), (QList<qint64>{7, 11, 9}));
}

TEST(Transaction, TagIDsAndTagCount)
{
    Transaction model;
    EXPECT_TRUE(model.getTagsID().isEmpty());
    EXPECT_EQ(model.formattedTagCount(), "");

    model.tags = {tag(QJsonValue(kBigID))};
    EXPECT_EQ(model.formattedTagCount(), "1 Tag");
    EXPECT_EQ(QJsonDocument(model.getTagsID()).toJson(QJsonDocument::Compact), "[9007199254740993]");

    // A null ID and an undefined one both count as tags and are both written as null, so the array
    // keeps one entry per tag.
    model.tags = {tag(QJsonValue(qint64(4))), tag(QJsonValue(QJsonValue::Null)), tag(QJsonValue())};
    EXPECT_EQ(model.formattedTagCount(), "3 Tags");
    EXPECT_EQ(QJsonDocument(model.getTagsID()).toJson(QJsonDocument::Compact), "[4,null,null]");
}

TEST(Transaction, FormatsTheDateAsDayMonthYear)
{
    Transaction model;
    model.transactionDate = day(2025, 1, 5);
    EXPECT_EQ(model.formattedTransactionDate(), "05/01/2025");
}

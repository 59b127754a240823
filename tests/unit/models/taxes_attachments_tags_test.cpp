/*
 * Builds taxes, attachments, tags and payment methods from JSON through their static readers and
 * compares the resulting fields. Input comes from fixture files where a realistic list is needed,
 * and from short literals where single keys matter. The cases lean on bad input: nulls, wrong JSON
 * types and ids a double cannot hold exactly, which must end in default or exact values and not in
 * a failed read. Copies are checked by changing the copy and looking at the source again.
 */
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/trans_attachment.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"

#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Text that is not valid JSON, or whose top level is not an object, comes back as an empty object.
// A typing error in a literal therefore shows up as default values in the checks, not as a parse
// error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// A reader that passed an id through double would end at 9007199254740992, so comparing with this
// value shows that the id stayed an integer from text to field.
constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

}  // namespace

TEST(TransTax, ReadsDocumentTaxTotalsWithGroupsAndBadValues)
{
    const auto taxes = TransTax::initWithArray(testsupport::fixtureObject("models/document_taxes.json").value("tax_details"));
    ASSERT_EQ(taxes.size(), 6);

    const TransTax& ppn = *taxes[0];
    EXPECT_EQ(ppn.ID, 3);
    EXPECT_EQ(ppn.name, "PPN");
    EXPECT_DOUBLE_EQ(ppn.rate, 11.125);
    // 11.125 is exact in binary, so this is a true tie between 11,12 and 11,13; rounding half to
    // even would give 11,12.
    EXPECT_EQ(ppn.rateStr, "11,13");  // half-up
    EXPECT_DOUBLE_EQ(ppn.amount, 1500);
    EXPECT_EQ(ppn.amountStr, "");
    // amountStr is empty, so the text is made from the number, and that form has two spaces after
    // "Rp.". The group's text below has one, which tells the two sources apart.
    EXPECT_EQ(ppn.formattedAmount(), "Rp.  1.500,00");
    EXPECT_FALSE(ppn.isCompound);
    EXPECT_TRUE(ppn.children.isEmpty());

    const TransTax& group = *taxes[1];
    EXPECT_EQ(group.ID, kBigID);
    EXPECT_EQ(group.rateStr, "10");
    EXPECT_DOUBLE_EQ(group.amount, 2500.5);
    EXPECT_EQ(group.formattedAmount(), "Rp. 2.500,50");  // the service's text wins
    EXPECT_TRUE(group.isCompound);
    ASSERT_EQ(group.children.size(), 2);
    EXPECT_EQ(group.children[0]->ID, 4);
    EXPECT_EQ(group.children[0]->rateStr, "2,5");
    EXPECT_FALSE(group.children[0]->isCompound);
    EXPECT_EQ(group.children[1]->rateStr, "0");
    EXPECT_TRUE(group.children[1]->isCompound);
    ASSERT_EQ(group.children[1]->children.size(), 1);  // children are read in full
    EXPECT_EQ(group.children[1]->children[0]->name, "Inner");
    EXPECT_EQ(group.children[1]->children[0]->rateStr, "-1");

    // Nulls, an object where a list is expected, huge numbers, and elements that are no objects.
    for (int i : {2, 4, 5}) {
        const TransTax& empty = *taxes[i];
        EXPECT_EQ(empty.ID, 0) << i;
        // A null QString compares equal to "", so the next check alone would miss a name that was
        // left null.
        EXPECT_FALSE(empty.name.isNull()) << i;
        EXPECT_EQ(empty.name, "") << i;
        EXPECT_EQ(empty.rate, 0.0) << i;
        EXPECT_EQ(empty.rateStr, "0") << i;
        EXPECT_TRUE(empty.children.isEmpty()) << i;
    }
    EXPECT_EQ(taxes[3]->ID, std::numeric_limits<qint64>::max());
    EXPECT_EQ(taxes[3]->name, "12");
    EXPECT_FALSE(taxes[3]->rateStr.isEmpty());
    EXPECT_FALSE(taxes[3]->formattedAmount().isEmpty());
    EXPECT_TRUE(taxes[3]->children.isEmpty());

    EXPECT_TRUE(TransTax::initWithArray(QJsonValue()).isEmpty());
    EXPECT_TRUE(TransTax::initWithArray(QJsonObject{{"id", 1}}).isEmpty());
}

TEST(TransTax, NoneEntryAndCopy)
{
    const auto none = TransTax::initEmptyTax();
    // -1 keeps this entry apart from a badly read tax, whose ID is 0. Its rate text is null too,
    // where a tax read without a usable rate says "0".
    EXPECT_EQ(none->ID, -1);
    EXPECT_EQ(none->name, "None");
    EXPECT_EQ(none->rate, 0.0);
    EXPECT_TRUE(none->rateStr.isNull());
    EXPECT_TRUE(none->amountStr.isNull());
    EXPECT_TRUE(none->children.isEmpty());

    const auto source = TransTax::initWithDictionary(parse(R"({"id": 1, "name": "G", "rate": 5,
        "children": [{"id": 2, "rate": 1}, {"id": 3, "rate": 4}]})"));
    const auto copy = source->copy();
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->children, source->children);  // the same child records
    copy->name = "Changed";
    // The copy has its own list but not its own children: dropping an entry leaves the source with
    // two, while the new rate of 9 on the first child reaches both. Code that edits the children
    // of a copy edits the source as well.
    copy->children.removeLast();
    copy->children.first()->rate = 9;
    EXPECT_EQ(source->name, "G");
    EXPECT_EQ(source->children.size(), 2);
    EXPECT_EQ(source->children.first()->rate, 9);  // shared
}

TEST(TransAttachment, ReadsNamesAddressesAndKinds)
{
    const auto attachments =
        TransAttachment::initWithArray(testsupport::fixtureObject("models/attachments.json").value("attachments"));
    ASSERT_EQ(attachments.size(), 5);

    const TransAttachment& pdf = *attachments[0];
    EXPECT_EQ(pdf.ID, 71);
    EXPECT_EQ(pdf.name, "invoice.png");
    EXPECT_EQ(pdf.extension, "png");
    EXPECT_EQ(pdf.type, EnumUtil::kNotFound);  // "format" decides before the extension
    EXPECT_EQ(pdf.downloadURL(), QUrl("https://files.example.test/a/invoice.png?sig=1"));
    EXPECT_EQ(pdf.linkURL(), QUrl("https://files.example.test/l/71"));

    const TransAttachment& photo = *attachments[1];
    EXPECT_EQ(photo.ID, 72);
    EXPECT_EQ(photo.name, "camera/IMG_0001.JPG");  // from "source" when "name" is empty
    EXPECT_EQ(photo.extension, "JPG");
    EXPECT_EQ(photo.type, AttachmentTypeImage);
    EXPECT_EQ(photo.downloadURLStr, "https://files.example.test/f/72.jpg");
    EXPECT_EQ(photo.linkURLStr, "https://files.example.test/f/72.jpg");

    const TransAttachment& linkOnly = *attachments[2];
    EXPECT_EQ(linkOnly.linkURLStr, "https://files.example.test/l/73");
    EXPECT_EQ(linkOnly.downloadURLStr, "");  // one address given: the file's is not used
    EXPECT_TRUE(linkOnly.downloadURL().isEmpty());
    EXPECT_EQ(linkOnly.extension, "");
    EXPECT_EQ(linkOnly.type, EnumUtil::kNotFound);

    const TransAttachment& bad = *attachments[3];
    EXPECT_EQ(bad.ID, kBigID);
    EXPECT_EQ(bad.name, "");
    EXPECT_TRUE(bad.downloadURL().isEmpty());  // not an absolute address
    EXPECT_TRUE(bad.linkURL().isEmpty());      // malformed host

    const TransAttachment& empty = *attachments[4];
    EXPECT_EQ(empty.ID, 0);
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.downloadURLStr, "");
    EXPECT_EQ(empty.linkURLStr, "");
    EXPECT_TRUE(empty.linkURL().isEmpty());

    const auto copy = photo.copy();
    copy->name = "other";
    EXPECT_EQ(photo.name, "camera/IMG_0001.JPG");
    EXPECT_EQ(copy->type, photo.type);
}

TEST(TransAttachment, ExtensionIsTakenFromTheLastPathComponent)
{
    struct Case {
        const char* name;
        const char* extension;
        qint64 type;
    };
    // "dir.v2/readme" ends in "readme", which has no dot, so the dot in the folder counts for
    // nothing; "folder/report.pdf/" still gives "pdf" despite its closing slash. With several dots
    // the last one decides. The extension keeps its case while the lookup of the kind ignores it,
    // so "Png" is still an image.
    const Case cases[] = {
        {"photo.jpeg", "jpeg", AttachmentTypeImage},
        {"a.b.Png", "Png", AttachmentTypeImage},
        {"dir.v2/readme", "", EnumUtil::kNotFound},
        {"archive.", "", EnumUtil::kNotFound},
        {"folder/report.pdf/", "pdf", EnumUtil::kNotFound},
        {"no extension", "", EnumUtil::kNotFound},
    };
    for (const Case& c : cases) {
        const auto attachment = TransAttachment::initWithDictionary(QJsonObject{{"name", c.name}});
        EXPECT_EQ(attachment->extension, QString::fromUtf8(c.extension)) << c.name;
        EXPECT_EQ(attachment->type, c.type) << c.name;
    }
    // "format" decides when it is given, whatever the name says.
    EXPECT_EQ(TransAttachment::initWithDictionary(parse(R"({"name": "x.pdf", "format": "JPG"})"))->type,
              AttachmentTypeImage);
}

TEST(TransactionTag, WritesBackWhatWasRead)
{
    struct Case {
        const char* read;
        const char* written;
    };
    // The id goes back as the JSON value it came as, so "x7", 1.5 and null survive unchanged. The
    // name is turned into text, 3 becoming "3", while a null stays null and an empty one stays
    // empty. Keys missing from the input are written as null, not left out.
    const Case cases[] = {
        {R"({"id": 5, "name": "Promo"})", R"({"id": 5, "name": "Promo"})"},
        {R"({"id": null, "name": "Promo"})", R"({"id": null, "name": "Promo"})"},
        {R"({})", R"({"id": null, "name": null})"},
        {R"({"id": "x7", "name": null})", R"({"id": "x7", "name": null})"},
        {R"({"id": 1.5, "name": 3})", R"({"id": 1.5, "name": "3"})"},
        {R"({"id": -9223372036854775807, "name": ""})", R"({"id": -9223372036854775807, "name": ""})"},
    };
    for (const Case& c : cases) {
        const auto tag = TransactionTag::initWithDictionary(parse(c.read));
        EXPECT_EQ(tag->toDictionary(), parse(c.written)) << c.read;
    }

    const auto big = TransactionTag::initWithDictionary(parse(R"({"id": 9007199254740993, "name": "Big"})"));
    EXPECT_EQ(big->toDictionary().value("id").toInteger(), kBigID);
    EXPECT_EQ(big->copy()->toDictionary(), big->toDictionary());

    const auto tags = TransactionTag::initWithArray(QJsonDocument::fromJson(R"([{"id": 1}, null, {"name": "b"}])").array());
    ASSERT_EQ(tags.size(), 3);
    // The null element keeps its place as a blank tag, so tags[2] is the third element of the
    // input.
    EXPECT_EQ(tags[1]->toDictionary(), parse(R"({"id": null, "name": null})"));
    EXPECT_EQ(tags[2]->name, "b");
}

TEST(PaymentMethod, ReadsIdentifierAndName)
{
    struct Case {
        const char* json;
        qint64 id;
        const char* name;
    };
    // A number given as text is read as a number, and a missing or null id gives 0. A name that is
    // a number becomes its digits, while a list becomes empty; unlike a tag's name it does not
    // stay null.
    const Case cases[] = {
        {R"({"id": 2, "name": "Cash"})", 2, "Cash"},
        {R"({"id": "12", "name": "Transfer"})", 12, "Transfer"},
        {R"({})", 0, ""},
        {R"({"id": null, "name": null})", 0, ""},
        {R"({"id": 9007199254740993, "name": ["x"]})", kBigID, ""},
        {R"({"id": -4, "name": 7})", -4, "7"},
    };
    for (const Case& c : cases) {
        const auto method = PaymentMethod::initWithDictionary(parse(c.json));
        EXPECT_EQ(method->ID, c.id) << c.json;
        EXPECT_FALSE(method->name.isNull()) << c.json;
        EXPECT_EQ(method->name, QString::fromUtf8(c.name)) << c.json;
    }
    const auto methods = PaymentMethod::initWithArray(QJsonDocument::fromJson(R"([{"id": 1}, {"id": 2}])").array());
    ASSERT_EQ(methods.size(), 2);
    EXPECT_EQ(methods[1]->ID, 2);
    EXPECT_EQ(methods[0]->copy()->ID, 1);
}

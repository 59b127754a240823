/*
 * Checks how ErrorUtil builds errors: fixed ones with codes of their own, and ones whose message
 * is taken from the body of a response. When the caller gives no code the error gets 702. The
 * domain is the bundle's name, so the expected value is read from the bundle too.
 */
#include "services/error_util.h"

#include "platform/bundle.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// QJsonDocument wants an object or an array at the root, so the text is wrapped in a list and
// taken out again. That lets the table hold bare values such as 12 or null.
QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    return document.array().first();
}

}  // namespace

TEST(ErrorUtil, FixedErrorsCarryTheirCodesAndTheBundleName)
{
    const QString bundleName = platform::Bundle::stringForKey("CFBundleName");
    // Stops the test here, since with an empty name the comparison of domains would prove little.
    ASSERT_FALSE(bundleName.isEmpty());

    const platform::Error invalid = ErrorUtil::invalidFormatError();
    EXPECT_EQ(invalid.code, 700);
    EXPECT_EQ(invalid.message, "Invalid Response Format");
    EXPECT_EQ(invalid.domain, bundleName);

    const platform::Error unknown = ErrorUtil::unknownResponseStatusError();
    EXPECT_EQ(unknown.code, 701);
    EXPECT_EQ(unknown.localizedDescription(), "Unknown Response Status");

    EXPECT_EQ(ErrorUtil::errorWithMessage("Gagal").code, 702);
    const platform::Error offline = ErrorUtil::errorWithMessage("", -1009);
    EXPECT_EQ(offline.code, -1009);
    EXPECT_EQ(offline.message, "");

    // The domain is read at each call.
    platform::Bundle::setInfoDictionaryOverride(QJsonObject{{"CFBundleName", "Lain"}});
    EXPECT_EQ(ErrorUtil::invalidFormatError().domain, "Lain");
}

// An object without a usable message is flattened: each value is followed by a blank, in the order
// of the keys. An empty list adds no text but still its blank, which is why the row with the note
// expects " n ".
TEST(ErrorUtil, MessageExtractionTable)
{
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        // "errors" wins whatever else the body holds, with no blank added.
        {R"({"errors": "Name can't be blank"})", "Name can't be blank"},
        {R"({"errors": "Pakai ini", "error_full_messages": ["Bukan ini"]})", "Pakai ini"},
        // Only the first of the full messages.
        {R"({"error_full_messages": ["Pertama", "Kedua"]})", "Pertama"},
        // Every member, each followed by one blank.
        {R"({"error": "Unknown URL"})", "Unknown URL "},
        {R"({"error": null})", " "},
        {R"({"code": 42})", "42 "},
        {R"({"a": "x", "b": "y"})", "x y "},
        {R"({"error_full_messages": [], "note": "n"})", " n "},
        {R"({})", ""},
        // Arrays join their elements with single blanks.
        {R"(["Satu", "Dua"])", "Satu Dua"},
        {R"([])", ""},
        // Anything else gives the empty text.
        {R"("teks")", ""},
        {R"(12)", ""},
        {R"(true)", ""},
        {R"(null)", ""},
        // Shapes the service does not send still give a text.
        {R"({"errors": ["a", "b"]})", "a b"},
        {R"({"errors": null})", ""},
        {R"({"errors": 5})", "5"},
        {R"({"error_full_messages": [7]})", "7"},
    };
    for (const Case& c : cases) {
        const QString message = ErrorUtil::errorMessageWithResponse(json(c.body));
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.body;
        // The comparison above treats null and empty as equal, so null needs this check of its
        // own.
        EXPECT_FALSE(message.isNull()) << c.body << " gives a null text";
    }
    // Undefined cannot be written as JSON, so it is built directly.
    EXPECT_EQ(ErrorUtil::errorMessageWithResponse(QJsonValue(QJsonValue::Undefined)), "");
}

TEST(ErrorUtil, ErrorsFromBodies)
{
    const platform::Error fromResponse = ErrorUtil::errorWithResponse(json(R"({"errors": "Stok tidak cukup"})"));
    EXPECT_EQ(fromResponse.code, 702);
    EXPECT_EQ(fromResponse.message, "Stok tidak cukup");

    // With a code as second argument this overload returns an error, not a text.
    const platform::Error withCode = ErrorUtil::errorMessageWithResponse(json(R"({"errors": "Tidak valid"})"), 422);
    EXPECT_EQ(withCode.code, 422);
    EXPECT_EQ(withCode.message, "Tidak valid");
}

// An answer read from its bytes by the fast decoder gives the very records, errors and readings
// that the same bytes give through Qt's JSON reader.
#include "models/account.h"
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_status.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "screens/transaction/transaction_view_model.h"

#include "document_test_support.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using RecordReading::JsonAnswer;
using RecordReading::Node;

namespace {

// Every field a reader fills, as text, so that two records compare whole and a difference shows
// where it is. The token is left out: a document without one gets a new random token.
class Description {
public:
    // Base of the scalar overloads: the others turn their value into text and end here, so the
    // name=value; layout is set in one place. A null text gets a ~ before it and an empty one does
    // not: under the name memo they give memo=~; and memo=;, which keeps the two apart.
    Description& operator()(const char* name, const QString& text)
    {
        // The three arguments go to one arg call, which fills all places in a single pass. With
        // chained calls, a text holding something like %2 would itself be taken for a place to
        // fill.
        out_ += QStringLiteral("%1=%2%3;").arg(QLatin1String(name), text.isNull() ? QStringLiteral("~") : QString(),
                                                text);
        // Each overload returns the same object, which is what lets the describe functions below
        // run as one long chain of calls.
        return *this;
    }
    Description& operator()(const char* name, qint64 number) { return (*this)(name, QString::number(number)); }
    Description& operator()(const char* name, double number)
    {
        // Seventeen significant digits are enough to tell any two different doubles apart, so a
        // difference in the last bit still shows. The default of six digits would hide it.
        return (*this)(name, QString::number(number, 'g', 17));
    }
    Description& operator()(const char* name, bool flag) { return (*this)(name, QString::number(int(flag))); }
    Description& operator()(const char* name, const QDateTime& date)
    {
        // Milliseconds are written so that dates within the same second still differ. An invalid
        // date has no useful text of its own and becomes none.
        return (*this)(name, date.isValid() ? date.toString(Qt::ISODateWithMs) : QStringLiteral("none"));
    }
    Description& operator()(const char* name, const QJsonValue& value)
    {
        // QJsonDocument holds only an object or an array, so the value is wrapped in an array to
        // be written out. An undefined value would print as null there; the type number appended
        // afterwards keeps them apart: [null]0 for null, [null]128 for undefined.
        return (*this)(name, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)) +
                                 QString::number(int(value.type())));
    }
    // The describer runs only for a record that is set and writes into this same object, between
    // the braces. A missing record gives name{none};, which differs from a record whose fields are
    // all empty.
    template <class Record, class Describe>
    Description& operator()(const char* name, const std::shared_ptr<Record>& record, Describe describe)
    {
        out_ += QLatin1String(name) + QLatin1Char('{');
        if (record)
            describe(*this, *record);
        else
            out_ += QLatin1String("none");
        out_ += QLatin1String("};");
        return *this;
    }
    // Entries are written in list order, each through the single-record overload with an empty
    // name. A list of two becomes name[{...};{...};];, an empty one name[]; and a null entry
    // {none};, so count, order and gaps all take part in the comparison.
    template <class Record, class Describe>
    Description& operator()(const char* name, const QList<std::shared_ptr<Record>>& records, Describe describe)
    {
        out_ += QLatin1String(name) + QLatin1Char('[');
        for (const auto& record : records)
            (*this)("", record, describe);
        out_ += QLatin1String("];");
        return *this;
    }
    QString text() const { return out_; }

private:
    // Grows by appending only; nested records write into it too, so the order of the calls is the
    // order of the text.
    QString out_;
};

// Passes itself as the describer for the children, so a tax group is written at every depth. The
// recursion ends at a tax without children and relies on the taxes forming a tree.
void describeTax(Description& d, const TransTax& t)
{
    d("ID", t.ID)("name", t.name)("amount", t.amount)("amountStr", t.amountStr)("rate", t.rate)("rateStr", t.rateStr)(
        "isCompound", t.isCompound)("children", t.children, describeTax);
}

// Numbers are written beside their text forms because both are separate fields of the record: a
// reading that gets the amount right and its formatted text wrong still shows up. The line's tax
// goes through describeTax, children included.
void describeItem(Description& d, const TransItem& i)
{
    d("ID", i.ID)("itemID", i.itemID)("itemName", i.itemName)("itemCode", i.itemCode)("accountNumber",
                                                                                      i.accountNumber)(
        "QTY", i.QTY)("QTYString", i.QTYString)("remainingQTY", i.remainingQTY)("remainingQTYString",
                                                                                i.remainingQTYString)(
        "rate", i.rate)("rateStr", i.rateStr)("amount", i.amount)("amountStr", i.amountStr)("discount", i.discount)(
        "discountStr", i.discountStr)("desc", i.desc)("isTrackInventory", i.isTrackInventory)(
        "balanceDue", i.balanceDue)("isExpense", i.isExpense)(
        "unit", i.unit, [](Description& u, const Unit& unit) { u("ID", unit.ID)("name", unit.name); })(
        "tax", i.tax, describeTax);
}

// For category and total, only whether they are set goes into the text. The comparison with
// nullptr yields a bool, which picks the flag overload.
void describeAccount(Description& d, const Account& a)
{
    d("ID", a.ID)("name", a.name)("number", a.number)("indent", a.indent)("currencyListID", a.currencyListID)(
        "companyTaxID", a.companyTaxID)("category", a.category != nullptr)("total", a.total != nullptr);
}

// Calls itself for the order and quote origins, the delivery origins and the payment records, so
// linked documents are compared as fully as the outer one. It relies on those links not leading
// back to a document already being described. A field takes part in the comparisons below only if
// it is listed here, so a field added to the record needs an entry as well.
void describeDocument(Description& d, const TransInvoice& x)
{
    d("typeStr", x.typeStr)("type", x.type)("ID", x.ID)("recordID", x.recordID)("transactionNo", x.transactionNo)(
        "personID", x.personID)("personName", x.personName)("personAddress", x.personAddress)("email", x.email)(
        "balanceDueStr", x.balanceDueStr)("status", x.status)("transactionDateStr", x.transactionDateStr)(
        "dueDateStr", x.dueDateStr)("invoiceDateStr", x.invoiceDateStr)("transactionDate", x.transactionDate)(
        "dueDate", x.dueDate)("updatedAt", x.updatedAt)("createdAt", x.createdAt)(
        "transactionStatus", x.transactionStatus,
        [](Description& s, const TransStatus& st) { s("ID", st.ID)("nameID", st.nameID)("nameEN", st.nameEN); })(
        "balanceDue", x.balanceDue)("subtotal", x.subtotal)("discountPerLine", x.discountPerLine)(
        "discount", x.discount)("discountUnit", x.discountUnit)("isTaxAfterDiscount", x.isTaxAfterDiscount)(
        "arrTax", x.arrTax, describeTax)("shippingFee", x.shippingFee)("withholding", x.withholding)(
        "withholdingUnit", x.withholdingUnit)("withholdingAccount", x.withholdingAccount)(
        "withholdingCategory", x.withholdingCategory)("withholdingAccountDisplay", x.withholdingAccountDisplay)(
        "withholdingAccountID", x.withholdingAccountID)("deposit", x.deposit)("disableLink", x.disableLink)(
        "depositAccount", x.depositAccount, describeAccount)("total", x.total)("amountReceived", x.amountReceived)(
        "creditMemoBalance", x.creditMemoBalance)("discountType", x.discountType)(
        "withholdingType", x.withholdingType)(
        "term", x.term,
        [](Description& t, const Term& term) {
            // The number -7777 marks a term whose length is unset, so that unset and 0 give
            // different text.
            t("ID", term.ID)("name", term.name)("longetivity", term.longetivity ? *term.longetivity : qint64(-7777));
        })("subtotalStr", x.subtotalStr)("discountPerLineStr", x.discountPerLineStr)("discountStr", x.discountStr)(
        "shippingFeeStr", x.shippingFeeStr)("withholdingStr", x.withholdingStr)("depositStr", x.depositStr)(
        "totalStr", x.totalStr)("amountReceivedStr", x.amountReceivedStr)("creditMemoBalanceStr",
                                                                           x.creditMemoBalanceStr)(
        "debit", x.debit)("debitStr", x.debitStr)("credit", x.credit)("creditStr", x.creditStr)("payFrom", x.payFrom)(
        "payFromAccount", x.payFromAccount, describeAccount)("refundFromName", x.refundFromName)(
        "refundFrom", x.refundFrom)("refundFromAccount", x.refundFromAccount, describeAccount)(
        "orderOrigin", x.orderOrigin, describeDocument)("quoteOrigin", x.quoteOrigin, describeDocument)(
        "deliveryOriginList", x.deliveryOriginList, describeDocument)("billingAddress", x.billingAddress)(
        "shippingAddress", x.shippingAddress)("shippingVia", x.shippingVia)("shippingDate", x.shippingDate)(
        "shippingTrackNo", x.shippingTrackNo)("shippingDetail", x.shippingDetail)("customerRefNumber",
                                                                                  x.customerRefNumber)(
        "currency", x.currency)("tags", x.tags)("message", x.message)("memo", x.memo)("desc", x.desc)(
        "category", x.category)("paymentMethod", x.paymentMethod)("paymentMethodID", x.paymentMethodID)(
        "warehouse", x.warehouse,
        [](Description& w, const Warehouse& h) {
            w("ID", h.ID)("name", h.name)("code", h.code)("address", h.address)("desc", h.desc);
        })("quantity", x.quantity)("isReconciled", x.isReconciled)("isEditable", x.isEditable)(
        "isDeletable", x.isDeletable)("isPayable", x.isPayable)("isShipped", x.isShipped)(
        "hasCreditMemos", x.hasCreditMemos)("isItemTypeExpense", x.isItemTypeExpense)(
        "isUseTaxInclusive", x.isUseTaxInclusive)("items", x.items, describeItem)(
        "attachments", x.attachments,
        [](Description& a, const TransAttachment& f) {
            a("ID", f.ID)("name", f.name)("downloadURLStr", f.downloadURLStr)("linkURLStr", f.linkURLStr)(
                "extension", f.extension)("type", f.type);
        })("records", x.records, describeDocument)(
        "tagList", x.tagList, [](Description& t, const TransactionTag& tag) { t("ID", tag.ID)("name", tag.name); });
    // These entries are written under their own keys rather than fixed names. The temporary bytes
    // behind qPrintable live until the end of the full call, and the name is copied into the text
    // before that.
    for (auto it = x.hasDictionary.cbegin(); it != x.hasDictionary.cend(); ++it)
        d(qPrintable(it.key()), it.value());
}

// Starts from an empty Description each time, so texts of different documents never run together.
QString describe(const TransInvoice& document)
{
    Description d;
    describeDocument(d, document);
    return d.text();
}

// What the list reader hands on: the documents, the error, the page count.
QString listOutcome(qint64 type, const Node& answer)
{
    // The callback writes to these locals by reference, so the reader has to call it before
    // readListAnswer returns; a later call would find them gone.
    QString outcome;
    int calls = 0;
    TransactionViewModel::readListAnswer(type, answer, [&](const auto& documents, const auto& error, qint64 pages) {
        ++calls;
        // The error's message and the page count come first, so two answers without documents can
        // still differ.
        outcome += QStringLiteral("error=%1 pages=%2\n").arg(error ? error->message : QStringLiteral("none")).arg(pages);
        // A missing list is treated as an empty one and adds no lines. Each entry is dereferenced
        // without a check, so the reader must hand on only documents that are set.
        for (const auto& document : documents.value_or(QList<std::shared_ptr<TransInvoice>>()))
            outcome += describe(*document) + QLatin1Char('\n');
    });
    // A reader that calls back twice, or not at all, yields this sentence in place of the outcome,
    // so the number of calls is compared as well.
    return calls == 1 ? outcome : QStringLiteral("called %1 times").arg(calls);
}

// Counterpart of listOutcome for one document: the error line is written on every call, the
// description only if a document came with it. Here too the callback has to run before
// readDetailAnswer returns.
QString detailOutcome(qint64 type, const Node& answer)
{
    QString outcome;
    int calls = 0;
    TransactionViewModel::readDetailAnswer(type, answer, [&](const auto& document, const auto& error) {
        ++calls;
        outcome += QStringLiteral("error=%1\n").arg(error ? error->message : QStringLiteral("none"));
        if (document)
            outcome += describe(*document);
    });
    return calls == 1 ? outcome : QStringLiteral("called %1 times").arg(calls);
}

// Serves two tests: the list test reads it whole, and the detail test takes its first invoice.
QByteArray benchListAnswer()
{
    return testsupport::fixture(QStringLiteral("bench/sales_invoices_100.json"));
}

class JsonAnswerReading : public documenttest::LocalizedTest {};

}  // namespace

// The two decoders give the same value for any member, also where Qt keeps a number as an
// integer that was written with a fraction or an exponent, and where a number is beyond 2^53.
TEST_F(JsonAnswerReading, ReadingsOfEveryKindOfValueAgree)
{
    // The numbers sit on both sides of the limits where readings tend to part: 9007199254740993 is
    // 2^53 + 1 and has no exact double, 9223372036854775807 is the largest qint64 and the entry
    // ending in 808 is one above it. The texts cover those that look like numbers wholly (-4.5e1),
    // partly (12abc) or beyond the range of a double (1e400), and one with a zero character
    // inside.
    const char* values[] = {
        "0", "-0", "-0.0", "1.0", "1E2", "2.5", "-7", "0.1", "1e-299", "123456789.125",
        "9007199254740993", "-9007199254740993", "9223372036854775807", "-9223372036854775808",
        "9223372036854775808", "18446744073709551615", "1e18", "9007199254740994.0", "1e19", "-1e300",
        "1.7976931348623157e308",
        "true", "false", "null", "[]", "[1,2]", "{}", "{\"a\":1}",
        "\"\"", "\"12abc\"", "\" 3\"", "\"-4.5e1\"", "\"yes\"", "\"0x10\"", "\"1e400\"", "\"x\\u0000y\"",
        "\"\\ud83d\\ude00 caf\\u00e9\"", "\"line\\nnext\"",
        "\"\xEF\xBF\xBF \xEF\xB7\x90 \xF4\x8F\xBF\xBF\"",  // noncharacters, as UTF-8
    };
    for (const char* value : values) {
        // The value is followed by a second member, so it ends at a comma and not at the closing
        // brace, and the lookup has to tell v from v2. For 1E2 the bytes are {"v":1E2,"v2":1}.
        const QByteArray bytes = QByteArray("{\"v\":") + value + ",\"v2\":1}";
        const std::optional<JsonAnswer> fast = JsonAnswer::decode(bytes);
        const std::optional<QJsonValue> qt = JsonAnswer::decodeWithQt(bytes);
        ASSERT_TRUE(fast && qt) << value;
        // Without this check the test could pass for nothing: had the bytes been handed to Qt's
        // reader, both sides below would come from the same decoder.
        ASSERT_TRUE(fast->isDecoded()) << value;
        const Node a = fast->root().member(QStringLiteral("v"));
        const Node b = Node(*qt).member(QStringLiteral("v"));
        EXPECT_EQ(a.type(), b.type()) << value;
        EXPECT_EQ(a.integer(), b.integer()) << value;
        const double ra = a.real();
        const double rb = b.real();
        // NaN is not equal to itself, so two NaN readings have to be accepted explicitly as
        // agreement.
        EXPECT_TRUE(ra == rb || (std::isnan(ra) && std::isnan(rb))) << value;
        EXPECT_EQ(a.truth(), b.truth()) << value;
        EXPECT_EQ(a.text(), b.text()) << value;
        EXPECT_EQ(a.size(), b.size()) << value;
        // Covers positions outside the array too. For [1,2], 0 and 1 are the elements while -1 and
        // 2 lie before and after them; for values that are no array, all four must still agree.
        for (const qsizetype at : {qsizetype(-1), qsizetype(0), qsizetype(1), qsizetype(2)})
            EXPECT_EQ(a.at(at).toJsonValue(), b.at(at).toJsonValue()) << value << " at " << at;
        EXPECT_EQ(a.toJsonValue(), b.toJsonValue()) << value;
        // QJsonValue counts an integer and a double of the same value as equal, so the check above
        // cannot tell how a number is held. The variant's type does: a 64-bit integer in one case,
        // a double in the other.
        EXPECT_EQ(a.toJsonValue().toVariant().typeId(), b.toJsonValue().toVariant().typeId()) << value;
    }
}

// A text the service sends is read without the controls that turn the direction of what follows
// them, through either decoder, and so is every text a record reads from it.
TEST_F(JsonAnswerReading, TextsAreReadWithoutDirectionControls)
{
    const QByteArray bytes = "{\"v\": \"Toko \\u202eBudi\\u202c \xE2\x81\xA6Jaya\xE2\x81\xA9\", \"n\": \"caf\xC3\xA9 \xE2\x80\x94\"}";
    const std::optional<JsonAnswer> fast = JsonAnswer::decode(bytes);
    const std::optional<QJsonValue> qt = JsonAnswer::decodeWithQt(bytes);
    ASSERT_TRUE(fast && qt);
    ASSERT_TRUE(fast->isDecoded());
    for (const Node& answer : {fast->root(), Node(*qt)}) {
        EXPECT_EQ(answer.member(QStringLiteral("v")).text(), "Toko Budi Jaya");
        EXPECT_EQ(answer.member(QStringLiteral("n")).text(), QString::fromUtf8("caf\xC3\xA9 \xE2\x80\x94"));
    }
    // The same rule holds for the reading taken straight from a QJsonValue, without a Node.
    EXPECT_EQ(NSDictionaryExt::textReading(qt->toObject().value(QStringLiteral("v"))), "Toko Budi Jaya");
}

// Bytes the fast decoder would read differently from Qt's reader (or not at all) go to Qt's
// reader, so that every answer decodes, or fails, as it always did.
TEST_F(JsonAnswerReading, DecodesOrFailsAsQtDoes)
{
    // Builds a value of exactly the given depth: levels - 1 arrays around one empty object, so
    // nested(3) is [[{}]]. The object that holds it in the cases adds one more level.
    const auto nested = [](int levels) {
        return QByteArray(levels - 1, '[') + "{}" + QByteArray(levels - 1, ']');
    };
    struct Case {
        QByteArray bytes;
        bool fast;  // read in place by the fast decoder
    };
    // The last three cases pin the depth limit: with the outer object they are 1022, 1023 and 1024
    // levels deep, and 1023 is the deepest the fast decoder takes. For the repeated key, both
    // decoders have to settle on the same value. The tab case holds a raw tab character, not an
    // escape.
    const Case cases[] = {
        {"{\"a\": 1}", true},
        {"  {\"a\": 1} \r\n", true},
        {"", false},
        {" \n ", false},
        {"[{\"a\": 1}]", false},  // not an object
        {"3", false},
        {"\"text\"", false},
        {"null", false},
        {"{\"a\": 0.1e-400}", false},  // Qt's reader fails on a number too small for a double
        {"{\"a\": 1e-400}", false},
        {"{\"a\": 0e-400}", false},
        {"{\"a\": 1e-320}", false},  // below the normal doubles: left to Qt's reader too
        {"{\"a\": 0." + QByteArray(400, '0') + "1}", false},
        {"{\"a\": 18446744073709551616}", false},  // beyond 64 bits: a double for Qt
        {"{\"a\": 1e400}", false},
        {"{\"a\": \"\\ud800\"}", false},  // a lone surrogate: Qt keeps it
        {"{\"a\": \"\xff\"}", false},     // invalid UTF-8
        {"{\"a\": \"tab\there\"}", false},
        {"{\"a\": 1,}", false},
        {"{\"a\": 1} x", false},
        {"\xEF\xBB\xBF{\"a\": 1}", false},
        {"{\"a\": 1, \"a\": 2}", true},
        {"{\"a\":" + nested(1021) + "}", true},
        {"{\"a\":" + nested(1022) + "}", true},
        {"{\"a\":" + nested(1023) + "}", false},
    };
    for (const Case& c : cases) {
        const std::optional<JsonAnswer> answer = JsonAnswer::decode(c.bytes);
        // Blank bytes are not put to Qt's reader here. They are expected to decode to an undefined
        // value, so decode must return an answer for them instead of failing.
        const std::optional<QJsonValue> qt =
            c.bytes.trimmed().isEmpty() ? QJsonValue(QJsonValue::Undefined) : JsonAnswer::decodeWithQt(c.bytes);
        // The nested cases are about two thousand characters long, so a failure message shows just
        // the beginning.
        const QByteArray label = c.bytes.left(60);
        // Also guards the lines below: once both agree, an answer that is present means qt is
        // present and can be dereferenced.
        ASSERT_EQ(answer.has_value(), qt.has_value()) << label.constData();
        // Both have failed, which is agreement, and there is no value left to compare. The fast
        // flag of such a case is therefore not looked at.
        if (!answer)
            continue;
        EXPECT_EQ(answer->isDecoded(), c.fast) << label.constData();
        // The value is compared in both forms the answer offers, as a whole and rebuilt through
        // its root node, because the readers work on the node.
        EXPECT_EQ(answer->value(), *qt) << label.constData();
        EXPECT_EQ(answer->root().toJsonValue(), *qt) << label.constData();
    }
}

// A number with many zeros after its point is left to Qt's reader wherever it lies in the bytes;
// one with fewer is read in place.
TEST_F(JsonAnswerReading, LongRunsOfZerosGoToQtWhereverTheyLie)
{
    // The padding moves the number one byte further each time. Its zeros begin at byte 17 with no
    // padding and at byte 86 with 69, so they start at every possible offset within a 64-byte
    // block.
    for (int pad = 0; pad < 70; ++pad) {
        // One below, at and one above the limit: 31 zeros are still read in place, 32 and 33 are
        // not.
        for (const int zeros : {31, 32, 33}) {
            const QByteArray bytes = "{\"p\": \"" + QByteArray(pad, 'x') + "\", \"a\": 0." + QByteArray(zeros, '0') + "1}";
            const std::optional<JsonAnswer> answer = JsonAnswer::decode(bytes);
            ASSERT_TRUE(answer) << bytes.constData();
            EXPECT_EQ(answer->isDecoded(), zeros < 32) << bytes.constData();
            EXPECT_EQ(answer->value(), *JsonAnswer::decodeWithQt(bytes)) << bytes.constData();
        }
    }
}

// List answers, well formed and not, give the same documents, errors and page counts.
TEST_F(JsonAnswerReading, ListAnswersReadAlikeThroughBothDecoders)
{
    // The malformed cases vary one thing or many: a missing list, an object in its place, entries
    // that are not objects, numbers sent as text and texts sent as numbers, a repeated id, and a
    // page count one above the largest qint64. All of them are valid JSON objects that the fast
    // decoder accepts, and a new case has to be so too, since the loop expects isDecoded.
    const QByteArray cases[] = {
        benchListAnswer(),
        R"({"sales_invoices": [], "total_pages": 2})",
        R"({"sales_invoices": [1, "x", null]})",
        R"({"sales_invoices": [1, {"id": 5, "transaction_no": "INV/5"}], "total_pages": 2.0})",
        R"({"sales_invoices": {"id": 1}})",
        R"({"other": []})",
        R"({"sales_invoices": [{"id": "12", "transaction_no": 44, "transaction_date": "01/02/2024",
            "original_amount": "1.5e3", "subtotal": null, "tags": null, "person": [],
            "transaction_lines_attributes": [{"id": 9007199254740993, "quantity": "2", "rate": 1e2,
              "has_return_line": "yes", "unit": null, "line_tax": {"rate": "10", "children": [{"id": 2}]},
              "product": {"name": null, "track_inventory": 1}}, 7, null],
            "attachments": [{"name": "a.PDF", "file": {"url": "https://x.test/a"}}, 3],
            "tax_details": [null, {"tax_amount": true}],
            "transaction_status": {"id": 2.7, "name": "Open", "name_bahasa": null},
            "witholding": {"amount": "3", "witholding_value": -0},
            "term": {"id": 4, "name": "Net 30", "longetivity": 30}, "disable_link": 0.0,
            "transaction_type": {"id": 1, "name": ""}, "id": 13}],
          "total_pages": 9223372036854775808})",
        R"({"sales_invoices": [{"tags": [{"id": 1, "name": null}, {"id": null}, 5, {"name": 3}],
            "warehouse": {"id": "W1", "name": "Main"}, "deposit_to": {"id": 3, "name": "Cash", "number": "1-1"},
            "transaction_account_lines": [{"account": {"id": 1, "name": "Rent", "number": "6-1"}, "debit": 0,
              "credit": "12", "credit_currency_format": "Rp 12"}, {"expense": {"id": 8, "transaction_no": 3}}]}]})",
    };
    for (const QByteArray& bytes : cases) {
        const std::optional<JsonAnswer> fast = JsonAnswer::decode(bytes);
        const std::optional<QJsonValue> qt = JsonAnswer::decodeWithQt(bytes);
        ASSERT_TRUE(fast && qt) << bytes.left(60).constData();
        EXPECT_TRUE(fast->isDecoded());
        // Both sides go through the same reader with the same type, so only the decoder differs.
        // What is checked is agreement, not particular contents: an error is fine as long as both
        // report the same one.
        EXPECT_EQ(listOutcome(TransactionTypeSalesInvoice, fast->root()),
                  listOutcome(TransactionTypeSalesInvoice, Node(*qt)));
    }
}

// Detail answers of several kinds (lines of each sort, payments with their lines, returns,
// origins) give the same document.
TEST_F(JsonAnswerReading, DetailAnswersReadAlikeThroughBothDecoders)
{
    // Lifts the first invoice out of the list and wraps it under the singular key, so that the
    // detail reader gets a full-sized document without a second fixture.
    const QJsonObject first =
        QJsonDocument::fromJson(benchListAnswer()).object().value(QStringLiteral("sales_invoices"))[0].toObject();
    const QByteArray fromBench =
        QJsonDocument(QJsonObject{{QStringLiteral("sales_invoice"), first}}).toJson(QJsonDocument::Compact);
    // The type belongs to the bytes: it tells the reader which kind of document to expect, and the
    // singular key changes with it, such as sales_return or receive_payment. The third case has
    // the plural key instead, to compare how an answer without the expected member is read.
    const struct {
        qint64 type;
        QByteArray bytes;
    } cases[] = {
        {TransactionTypeSalesInvoice, fromBench},
        {TransactionTypeSalesInvoice, R"({"sales_invoice": 3})"},
        {TransactionTypeSalesInvoice, R"({"sales_invoices": {}})"},
        {TransactionTypeSalesInvoice, R"({"sales_invoice": {"sales_order": {"id": null}, "sales_quote": {"id": 4,
            "transaction_no": 12}, "sales_deliveries": [{"id": 5}, "x"], "shipping_date": "31/12/2023",
            "ship_via": "Post", "created_at": "2024-01-02T03:04:05Z", "updated_at": "bad", "due_date": "",
            "expiry_date": "02/02/2024", "discount_lines": "4", "discount_lines_currency_format": "4%",
            "witholding_account": {"id": "7", "category": {"name": "Tax"}}, "witholding_type": "percent"}})"},
        {TransactionTypeSalesReturn, R"({"sales_return": {"transaction_type": {"id": 9},
            "transaction_return_lines_attributes": [{"quantity": 2.9, "transaction_line": {"product":
            {"id": 3, "name": "Tea"}, "quantity": "5", "unit": "box"}}, {"account": {"name": "Sales"}}],
            "returned_tax": 1.25, "returned_witholding_amount": "8", "refund_from": {"id": 1, "number": "0"}}})"},
        {TransactionTypeReceivePayment, R"({"receive_payment": {"transaction_type": {"id": 6, "name": "Payment"},
            "records": [{"id": 1, "transaction_id": 9007199254740993, "amount": "10.5"}, [], null],
            "witholding": {"account_id": 4, "witholding_account_name": "WHT", "amount": 1, "value": 2,
            "type": "value"}, "person": {"email": "a@b.test"}, "pay_from": {"id": 2, "name": "Bank"}}})"},
    };
    for (const auto& c : cases) {
        const std::optional<JsonAnswer> fast = JsonAnswer::decode(c.bytes);
        const std::optional<QJsonValue> qt = JsonAnswer::decodeWithQt(c.bytes);
        ASSERT_TRUE(fast && qt) << c.bytes.left(60).constData();
        EXPECT_TRUE(fast->isDecoded());
        // The type is the same on both sides, and the description follows origins and payment
        // records, so a difference deep inside a linked document fails here as well.
        EXPECT_EQ(detailOutcome(c.type, fast->root()), detailOutcome(c.type, Node(*qt)));
    }
}

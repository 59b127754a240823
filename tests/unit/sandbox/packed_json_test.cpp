// The stand-in's packed documents: packing and unpacking give the same object and the same text,
// reading in place answers as Qt's JSON does, and bytes that packing did not make read as nothing.
#include "packed_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The result is depth + 1 arrays deep, since the innermost empty one is there before the loop:
// nestedArrays(2) is [[[]]]. It is built from the inside out, without recursion.
QJsonArray nestedArrays(int depth)
{
    QJsonArray inner;
    for (int i = 0; i < depth; ++i) {
        QJsonArray outer;
        outer.append(inner);
        inner = outer;
    }
    return inner;
}

// A sale as the store keeps it: a line with its product, unit and tax, its customer, its status.
QJsonObject invoice()
{
    const QJsonObject line{
        {"id", 50000}, {"description", "Susu UHT 1L"}, {"quantity", 2}, {"rate", 18500}, {"amount", 37000.5},
        {"product", QJsonObject{{"id", 3004}, {"name", "Susu UHT 1L"}, {"track_inventory", true}}},
        {"unit", QJsonObject{{"id", 3}, {"name", "Box"}}},
        {"line_tax", QJsonObject{{"id", 3}, {"name", "PPN"}, {"rate", 11}, {"compound", false}}},
    };
    return QJsonObject{
        {"id", 100000}, {"transaction_no", "10000"},
        {"transaction_status", QJsonObject{{"id", 1}, {"name", "Open"}, {"name_bahasa", "Belum Dibayar"}}},
        {"person", QJsonObject{{"id", 43}, {"display_name", "PT Kopi Nusantara"}}},
        {"total", 41070.555}, {"memo", ""}, {"description", QJsonValue::Null}, {"attachments", QJsonArray{}},
        {"tags", QJsonArray{"Retail", "Bandung"}}, {"transaction_lines_attributes", QJsonArray{line}},
    };
}

}  // namespace

TEST(PackedJson, UnpackingGivesTheSameObjectAndTheSameText)
{
    // 300 members are more than a single byte can count. Their keys sort as text, "10" before "2",
    // so the order of insertion is not the order kept.
    QJsonObject manyMembers;
    for (int i = 0; i < 300; ++i)
        manyMembers.insert(QString::number(i), i * 1000);
    // The values sit on both sides of limits. 2^53 + 1 has no exact double, so a packing that went
    // through double would give back 9007199254740992. The text with a nul inside is built with
    // its length, as otherwise it would end at the nul.
    const struct {
        const char* name;
        QJsonObject object;
    } cases[] = {
        {"empty", QJsonObject{}},
        {"null and bools", QJsonObject{{"n", QJsonValue::Null}, {"t", true}, {"f", false}}},
        {"integers", QJsonObject{{"zero", 0}, {"one", 1}, {"minus one", -1}, {"63", 63}, {"64", 64}, {"-64", -64}, {"-65", -65},
                      {"int max", std::numeric_limits<int>::max()}, {"int min", std::numeric_limits<int>::min()}}},
        {"int64 edges", QJsonObject{{"max", kMax}, {"min", kMin}, {"max-1", kMax - 1}, {"min+1", kMin + 1}}},
        {"past doubles' integers", QJsonObject{{"2^53+1", qint64(9007199254740993)}, {"-(2^53+1)", qint64(-9007199254740993)}}},
        {"doubles", QJsonObject{{"half", 1.5}, {"-quarter", -0.25}, {"tenth", 0.1}, {"-0", -0.0}, {"whole", 5.0},
                     {"1e18", 1e18}, {"2^63", std::ldexp(1.0, 63)}, {"-2^63", -std::ldexp(1.0, 63)},
                     {"1e300", 1e300}, {"-1e-300", -1e-300}, {"tiniest", 5e-324}}},
        {"texts", QJsonObject{{"empty", ""}, {"plain", "Kopi"}, {"unicode", QString::fromUtf8("Grüße 日本 😀")},
                   {"with nul", QString::fromUtf8("a\0b", 3)}, {"long", QString(300, QLatin1Char('x'))}}},
        {"unicode keys", QJsonObject{{QString::fromUtf8("ключ"), 1}, {QString::fromUtf8("日本"), "x"},
                          {QString::fromUtf8("😀"), QJsonObject{{QString::fromUtf8("é"), true}}}, {"", "no key"}}},
        {"empty containers", QJsonObject{{"a", QJsonArray{}}, {"o", QJsonObject{}}, {"in", QJsonArray{QJsonArray{}, QJsonObject{}}}}},
        {"nested", QJsonObject{{"a", QJsonObject{{"b", QJsonObject{{"c", QJsonArray{1, QJsonArray{2, QJsonArray{"three"}}, QJsonObject{}}}}}}},
                               {"lines", QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}, {"x", QJsonArray{}}}}}}},
        {"many members", manyMembers},
        {"deep", {{"a", nestedArrays(1000)}}},
        {"invoice", invoice()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes are held in a variable because the Value below reads them in place and must
        // not outlive them.
        const QByteArray bytes = packed::pack(c.object);
        const QJsonObject back = packed::unpack(bytes);
        EXPECT_EQ(back, c.object);
        EXPECT_EQ(compact(back), compact(c.object));
        // A second way back to Qt's JSON, through the in-place reader, which must agree with
        // unpack.
        EXPECT_EQ(packed::Value::of(bytes).toJsonObject(), c.object);
    }
    EXPECT_LT(packed::pack(invoice()).size(), compact(invoice()).size());
}

namespace {

// The same reads of a packed value and of Qt's, and so of its elements and members.
void expectSameReads(const packed::Value& p, const QJsonValue& q, int depth = 0)
{
    EXPECT_EQ(p.type(), q.type());
    // The default 7 tells a stored 0 from a read that fell back. The number 1.5 has no exact
    // integer, so it must answer 7, while 1e18 is whole and must answer itself.
    EXPECT_EQ(p.toInteger(7), q.toInteger(7));
    EXPECT_EQ(p.toInteger(), q.toInteger());
    // (NaN never comes, so doubles compare as they are, -0 against 0 included.)
    EXPECT_EQ(std::signbit(p.toDouble(7.5)), std::signbit(q.toDouble(7.5)));
    EXPECT_EQ(p.toDouble(7.5), q.toDouble(7.5));
    // Asked with both defaults: a real bool gives the same answer twice, and anything else gives
    // back the default each time.
    EXPECT_EQ(p.toBool(true), q.toBool(true));
    EXPECT_EQ(p.toBool(false), q.toBool(false));
    EXPECT_EQ(p.toString(), q.toString());
    EXPECT_EQ(p.toString(QStringLiteral("default")), q.toString(QStringLiteral("default")));
    // For a value that is not text Qt answers an empty string, so utf8() must be empty too.
    EXPECT_EQ(QString::fromUtf8(p.utf8().data(), p.utf8().size()), q.toString());
    // Qt's toObject() turns a value of another type into an empty object, while the packed one
    // gives undefined, so both sides are brought to Undefined before they are compared.
    EXPECT_EQ(p.isObject() ? p.toObject().toJson() : QJsonValue(QJsonValue::Undefined),
              q.isObject() ? QJsonValue(q.toObject()) : QJsonValue(QJsonValue::Undefined));
    EXPECT_EQ(p.toJson(), q);
    // A text counts as having no elements, however long it is.
    const qsizetype size = q.isArray() ? q.toArray().size() : q.isObject() ? q.toObject().size() : 0;
    EXPECT_EQ(p.size(), size);
    EXPECT_EQ(p.isEmpty(), size == 0);
    // The limit is what ends the recursion: even an undefined value is asked below for indexes -1
    // and 0 and for three absent keys, and each of those answers is compared in the same way.
    if (depth > 3)
        return;
    // One index before the first and one after the last are included; both must read as undefined,
    // as must any index into an object.
    for (qsizetype i = -1; i <= size; ++i) {
        SCOPED_TRACE(testing::Message() << "at " << i);
        expectSameReads(p.at(i), q[i], depth + 1);
    }
    QStringList keys = q.toObject().keys();
    // None of these is a key of the documents compared: "ID" shows that case matters in a key, and
    // the empty key must be looked up without matching some other member.
    keys << QStringLiteral("missing") << QString() << QStringLiteral("ID");
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const QByteArray utf8 = key.toUtf8();
        expectSameReads(p[key], q[key], depth + 1);
        // A lookup by UTF-8 bytes must find the same member as one by QString, also for keys
        // outside ASCII.
        EXPECT_EQ(p.value(QUtf8StringView(utf8.constData(), utf8.size())).toJson(), q[key]);
        EXPECT_EQ(p.contains(QUtf8StringView(utf8.constData(), utf8.size())), q.toObject().contains(key));
    }
}

}  // namespace

TEST(PackedJson, ReadsInPlaceAnswerAsQtJsonDoes)
{
    QJsonObject object = invoice();
    const QJsonObject more{
        {"true", true}, {"false", false}, {"zero", 0}, {"negative", -7}, {"max", kMax}, {"min", kMin},
        {"half", 1.5}, {"-half", -2.5}, {"-0", -0.0}, {"1e18", 1e18}, {"2^63", std::ldexp(1.0, 63)},
        {"-2^63", -std::ldexp(1.0, 63)}, {"1e300", 1e300}, {"number text", "12"}, {"true text", "true"},
        {"unicode", QString::fromUtf8("Grüße 日本 😀")}, {QString::fromUtf8("ключ"), QString::fromUtf8("значение")},
        {"mixed", QJsonArray{1, "two", 3.5, QJsonValue::Null, QJsonArray{true}, QJsonObject{{"k", "v"}}}},
        {"empty object", QJsonObject{}},
    };
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    // Must stay alive and unchanged while document is in use, since the reads go straight to these
    // bytes.
    const QByteArray bytes = packed::pack(object);
    const packed::Value document = packed::Value::of(bytes);
    expectSameReads(document, object);

    // Chains of reads, as code that reads a document writes them.
    EXPECT_EQ(document["transaction_status"].toObject()["name"].toString(), QStringLiteral("Open"));
    EXPECT_EQ(document["transaction_lines_attributes"].toArray().at(0)["product"]["id"].toInteger(), 3004);
    // transaction_no is text, so toObject() gives undefined, and reading on from undefined gives
    // undefined again. That lets a chain run to its end without a check at each step.
    EXPECT_TRUE(document["transaction_no"].toObject()["name"].isUndefined());
    EXPECT_TRUE(document["missing"].toArray().at(0).isUndefined());
    EXPECT_TRUE(document["tags"].toObject().isUndefined());
    EXPECT_EQ(QByteArray(document[QString::fromUtf8("ключ")].utf8().data(), document[QString::fromUtf8("ключ")].utf8().size()),
              QByteArray("значение"));
    // A member stored as null is there and differs from one that is missing, which is undefined.
    EXPECT_TRUE(document["description"].isNull());
    EXPECT_FALSE(document["description"].isUndefined());
}

TEST(PackedJson, IteratingGivesTheElementsAndTheMembersWithTheirKeysInOrder)
{
    const QJsonObject object = invoice();
    const QByteArray bytes = packed::pack(object);
    const packed::Value document = packed::Value::of(bytes);

    QStringList keys;
    QList<QJsonValue> values;
    for (auto it = document.begin(); it != document.end(); ++it) {
        keys << QString::fromUtf8(it.key().data(), it.key().size());
        values << (*it).toJson();
    }
    // object.keys() is sorted, so the iterator must give the members in key order and not in the
    // order invoice() lists them.
    EXPECT_EQ(keys, object.keys());
    QList<QJsonValue> expected;
    for (auto it = object.begin(); it != object.end(); ++it)
        expected << it.value();
    EXPECT_EQ(values, expected);

    QList<QJsonValue> tags;
    for (const packed::Value tag : document["tags"]) {
        tags << tag.toJson();
    }
    EXPECT_EQ(tags, (QList<QJsonValue>{"Retail", "Bandung"}));
    auto tag = document["tags"].begin();
    // Array elements have no key, so key() must answer empty rather than bytes of the element.
    EXPECT_TRUE(tag.key().isEmpty());
    // The postfix step must answer the element it stood on, "Retail", and leave the iterator at
    // "Bandung".
    EXPECT_EQ((*tag++).toString(), QStringLiteral("Retail"));
    EXPECT_EQ((*tag).toString(), QStringLiteral("Bandung"));
    EXPECT_EQ(std::distance(document["tags"].begin(), document["tags"].end()), 2);

    // An empty array, an empty text, a number and an absent member: a loop over each of them must
    // run zero times.
    for (const char* none : {"attachments", "memo", "id", "missing"}) {
        SCOPED_TRACE(none);
        EXPECT_TRUE(document.value(QUtf8StringView(none)).begin() == document.value(QUtf8StringView(none)).end());
    }
}

namespace {

// Bytes copied to end at an unreadable page: a read past their end stops the test at once.
class AgainstAGuardPage {
public:
    explicit AgainstAGuardPage(QByteArrayView bytes)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        // The length rounded up to whole pages, plus one more. With 4096-byte pages, 100 bytes
        // give 4096 + 4096 = 8192 readable bytes and the copy starts at 8092. For no bytes it is
        // one page, and the view starts right at the guard page, so reading even its first byte
        // faults.
        readable_ = (size_t(bytes.size()) + page - 1) / page * page + page;
        base_ = static_cast<char*>(mmap(nullptr, readable_ + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // Only the page after the readable ones is closed. A read before the start of the bytes is
        // not caught, as it lands in readable memory.
        mprotect(base_ + readable_, page, PROT_NONE);
        page_ = page;
        char* at = base_ + readable_ - bytes.size();
        // An empty view may have a null pointer, which memcpy must not be given even for a length
        // of zero.
        if (!bytes.isEmpty())
            std::memcpy(at, bytes.data(), size_t(bytes.size()));
        bytes_ = QByteArrayView(at, bytes.size());
    }
    // Unmaps the guard page along with the rest, so readable_ and page_ must keep the values used
    // for the mapping.
    ~AgainstAGuardPage() { munmap(base_, readable_ + page_); }
    // A copy would unmap the same memory a second time.
    AgainstAGuardPage(const AgainstAGuardPage&) = delete;
    AgainstAGuardPage& operator=(const AgainstAGuardPage&) = delete;
    // The view points into the mapping and is valid only while this object lives, as is a
    // packed::Value made from it.
    QByteArrayView bytes() const { return bytes_; }

private:
    char* base_ = nullptr;
    size_t readable_ = 0;
    size_t page_ = 0;
    QByteArrayView bytes_;
};

// Every read of `value` and of what it holds; answers how many values it read.
int readEverything(const packed::Value& value, int depth = 0)
{
    int read = 1;
    (void)value.type();
    (void)value.toBool();
    (void)value.toDouble();
    (void)value.toInteger();
    (void)value.toString();
    (void)value.utf8();
    (void)value["id"].toInteger();
    (void)value[QStringLiteral("name")].toString();
    (void)value.contains("tags");
    const qsizetype size = value.size();
    // Covers the first elements, the last and one past it. For size 0 the third index is -1. With
    // one element, index 0 is read twice, so the answer can count an element more than once and
    // serves as a lower bound.
    for (qsizetype i : {qsizetype(0), qsizetype(1), size - 1, size})
        read += value.at(i).isUndefined() ? 0 : 1;
    // Keeps the recursion shallow on documents nested thousands deep; what lies further down is
    // not visited here.
    if (depth < 8) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            (void)it.key();
            read += readEverything(*it, depth + 1);
        }
    }
    return read;
}

void expectNothing(const packed::Value& value)
{
    EXPECT_TRUE(value.isUndefined());
    EXPECT_EQ(value.size(), 0);
    EXPECT_TRUE(value["id"].isUndefined());
    EXPECT_TRUE(value.begin() == value.end());
    EXPECT_TRUE(value.toJson().isUndefined());
}

}  // namespace

TEST(PackedJson, EveryCutOfADocumentReadsAsNothing)
{
    QJsonObject object = invoice();
    // Adds a chain of 21 arrays, so that many of the cuts fall inside nested containers.
    object.insert("deep", nestedArrays(20));
    const QByteArray bytes = packed::pack(object);
    // Stops short of the full size, so each length is a real cut. A cut that leaves the first
    // members complete must still read as nothing, not as a smaller object.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        // Named, so that the mapping lasts through both checks below.
        const AgainstAGuardPage cut(QByteArrayView(bytes).first(length));
        expectNothing(packed::Value::of(cut.bytes()));
        EXPECT_TRUE(packed::unpack(cut.bytes()).isEmpty());
    }
    // The whole, against the guard page too, for the reads to run to the very end.
    const AgainstAGuardPage whole(bytes);
    EXPECT_EQ(packed::unpack(whole.bytes()), object);
    EXPECT_GT(readEverything(packed::Value::of(whole.bytes())), 40);
}

TEST(PackedJson, AMemberCutShortInsideAWholeObjectIsNotThere)
{
    // One member each, packed small: the object's tag, count and body length take a byte each.
    const QJsonObject objects[] = {
        {{"d", 1.5}}, {{"s", "abcdef"}}, {{"i", qint64(1) << 40}}, {{"a", QJsonArray{1, "x", 2.5}}},
        {{"o", QJsonObject{{"k", 1.5}}}},
    };
    for (const QJsonObject& object : objects) {
        const QByteArray bytes = packed::pack(object);
        // Makes sure of the three-byte head before byte 2 is rewritten below. For an object packed
        // into 14 bytes it must hold 11.
        ASSERT_EQ(qsizetype(bytes[2]), bytes.size() - 3);
        // At least one byte of the body is left, because cut stays below the body's length.
        for (qsizetype cut = 1; cut < bytes.size() - 3; ++cut) {
            SCOPED_TRACE(testing::Message() << object.keys().first().toStdString() << " less " << cut);
            QByteArray shorter = bytes.chopped(cut);
            // The length is made to fit the shortened bytes, so the object looks whole and the
            // damage is inside its member. Cutting 4 of 14 bytes leaves 10, and the length becomes
            // 7.
            shorter[2] = char(shorter.size() - 3);
            const AgainstAGuardPage guarded(shorter);
            const packed::Value value = packed::Value::of(guarded.bytes());
            EXPECT_TRUE(value.isObject());
            // The object itself is accepted, but its one member runs past the end of the body and
            // must count as absent, with no partial text or number given.
            EXPECT_TRUE(value[object.keys().first()].isUndefined());
            readEverything(value);
            // Unpacking gives up the whole object when a member is damaged.
            EXPECT_TRUE(packed::unpack(guarded.bytes()).isEmpty());
        }
    }
}

TEST(PackedJson, GarbageReadsAsNothingOrAsWhatItHoldsAndNeverPastItsEnd)
{
    expectNothing(packed::Value());
    expectNothing(packed::Value::of({}));
    // JSON text is not packed bytes and must be refused, not parsed.
    EXPECT_TRUE(packed::unpack(QByteArrayView("{\"id\":1}")).isEmpty());

    const QByteArray document = packed::pack(invoice());
    const QByteArray deep = packed::pack(QJsonObject{{"a", nestedArrays(3000)}});
    // With a fixed seed each run makes the same bytes, so the round named in a failure can be run
    // again.
    std::mt19937 random(20261228);
    const auto byte = [&] { return char(random() & 0xff); };
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes;
        if (round % 3 == 0) {
            // Random bytes.
            bytes.resize(qsizetype(random() % 64));
            for (char& b : bytes)
                b = byte();
        } else {
            // A document with a few of its bytes changed (its lengths and counts among them).
            bytes = round % 3 == 1 ? document : deep;
            // One to three changes. A change may hit the same place twice or write the byte
            // already there, so some rounds can leave the document as it was.
            for (int changes = 1 + int(random() % 3); changes > 0; --changes)
                bytes[qsizetype(random() % quint32(bytes.size()))] = byte();
        }
        const AgainstAGuardPage guarded(bytes);
        const packed::Value value = packed::Value::of(guarded.bytes());
        // The count is not checked: damaged bytes may still hold readable values. The test is that
        // the reads end and stay off the guard page.
        readEverything(value);
        const QJsonObject unpacked = packed::unpack(guarded.bytes());
        // A non-empty result is allowed only when the in-place reader also takes the bytes for an
        // object.
        EXPECT_TRUE(unpacked.isEmpty() || value.isObject());
    }

    // Nesting deeper than the reading into Qt's JSON goes gives nothing, and the bytes still
    // read in place.
    EXPECT_TRUE(packed::unpack(deep).isEmpty());
    // The reader steps down one level at a time, so depth costs it no recursion. at(0) of the
    // innermost, empty array is undefined, which ends the loop.
    packed::Value inner = packed::Value::of(deep)["a"];
    int levels = 0;
    for (; inner.isArray(); inner = inner.at(0))
        ++levels;
    // The 3000 wrappings and the empty array at the centre. A member with nestedArrays(1000) does
    // unpack in the first test, so the limit on unpacking lies between these two depths.
    EXPECT_EQ(levels, 3001);
}

// A stored document keeps its packed bytes for as long as it is stored: they take no more room than
// they are long.
TEST(PackedJson, PackedBytesTakeNoRoomBeyondTheirLength)
{
    QJsonObject many = invoice();
    QJsonArray lines;
    // 40 lines make a document many times longer, as a buffer that grows while it is filled can
    // end with room to spare at one size and none at another.
    for (int i = 0; i < 40; ++i)
        lines.append(invoice()["transaction_lines_attributes"].toArray().first());
    many.insert("transaction_lines_attributes", lines);
    for (const QJsonObject& object : {invoice(), many}) {
        const QByteArray bytes = packed::pack(object);
        // Spare capacity would be kept for as long as the document is stored, so pack must hand
        // back a buffer of exactly the length used.
        EXPECT_EQ(bytes.capacity(), bytes.size());
    }
}

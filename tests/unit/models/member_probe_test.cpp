// Every shared reader tells an installed listener which member it asked for and whether the object
// held it, whoever decoded the object; and the answers' absent members are named by their paths.
#include "models/json_node.h"
#include "models/record_reading.h"
#include "utils/member_probe.h"
#include "utils/nsdictionary_ext.h"

#include "support/absent_members.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using RecordReading::JsonAnswer;
using RecordReading::Node;

namespace {

struct Asked {
    QString key;
    bool held = false;
    QJsonObject object;
};

class Recorder : public MemberProbe::Listener {
public:
    void lookedUp(const QJsonObject& object, const QString& key, bool held) override
    {
        asked.append({key, held, object});
    }
    void answered(const QJsonValue&) override {}
    QList<Asked> asked;
};

const QJsonObject kRow{{"name", "Kopi"}, {"note", QJsonValue::Null}};

// Each reader, asked once for the key on kRow.
struct Reader {
    const char* name;
    std::function<void(const QString& key)> read;
};

const RecordReading::KeyTable& table()
{
    static const RecordReading::KeyTable keys{"name", "note", "code"};
    return keys;
}

std::optional<JsonAnswer> decodedRow()
{
    return JsonAnswer::decode(QJsonDocument(kRow).toJson(QJsonDocument::Compact));
}

QList<Reader> readers()
{
    return {
        {"stringValueForKey", [](const QString& k) { NSDictionaryExt::stringValueForKey(kRow, k); }},
        {"numberValueForKey", [](const QString& k) { NSDictionaryExt::numberValueForKey(kRow, k); }},
        {"arrayValueForKey", [](const QString& k) { NSDictionaryExt::arrayValueForKey(kRow, k); }},
        {"dictionaryValueForKey", [](const QString& k) { NSDictionaryExt::dictionaryValueForKey(kRow, k); }},
        {"valueForKey", [](const QString& k) { NSDictionaryExt::valueForKey(kRow, k); }},
        {"integerValueForKey", [](const QString& k) { NSDictionaryExt::integerValueForKey(kRow, k); }},
        {"doubleValueForKey", [](const QString& k) { NSDictionaryExt::doubleValueForKey(kRow, k); }},
        {"boolValueForKey", [](const QString& k) { NSDictionaryExt::boolValueForKey(kRow, k); }},
        {"hasKey", [](const QString& k) { NSDictionaryExt::hasKey(kRow, k); }},
        {"textForKey", [](const QString& k) { RecordReading::textForKey(kRow, k); }},
        {"textAsSent", [](const QString& k) { RecordReading::textAsSent(kRow, k); }},
        {"objectForKey", [](const QString& k) { RecordReading::objectForKey(kRow, k); }},
        {"Fields, a key of its table", [](const QString& k) { RecordReading::Fields(table(), kRow).text(k); }},
        {"Fields::value", [](const QString& k) { RecordReading::Fields(table(), kRow).value(k); }},
        {"Node::member of a Qt object", [](const QString& k) { Node(kRow).member(k); }},
        {"Node::member of a decoded answer", [](const QString& k) { decodedRow()->root().member(k); }},
        {"Members of a Qt object", [](const QString& k) { RecordReading::Members(table(), Node(kRow)).text(k); }},
        {"Members of a decoded answer",
         [](const QString& k) {
             const auto answer = decodedRow();
             RecordReading::Members(table(), answer->root()).text(k);
         }},
    };
}

}  // namespace

TEST(MemberProbe, EverySharedReaderTellsTheKeyItsObjectAndWhetherItWasHeld)
{
    ASSERT_TRUE(decodedRow() && decodedRow()->isDecoded());
    struct Key {
        QString key;
        bool held;
    };
    // A key held with a value, one held as null (the service sent it), one missing from the
    // table's keys and one the table does not know.
    const Key keys[] = {{"name", true}, {"note", true}, {"code", false}, {"price", false}};
    for (const Reader& reader : readers()) {
        for (const Key& k : keys) {
            Recorder recorder;
            {
                MemberProbe::Scope scope(recorder);
                reader.read(k.key);
            }
            ASSERT_FALSE(recorder.asked.isEmpty()) << reader.name << " " << k.key.toStdString();
            EXPECT_EQ(recorder.asked.first().key, k.key) << reader.name;
            EXPECT_EQ(recorder.asked.first().held, k.held) << reader.name << " " << k.key.toStdString();
            EXPECT_EQ(recorder.asked.first().object, kRow) << reader.name;
        }
    }
    // Without a listener nothing is told, and the scope gives back the one before it.
    Recorder outer;
    Recorder inner;
    {
        MemberProbe::Scope first(outer);
        {
            MemberProbe::Scope second(inner);
        }
        NSDictionaryExt::hasKey(kRow, "name");
    }
    NSDictionaryExt::hasKey(kRow, "name");
    EXPECT_EQ(outer.asked.size(), 1);
    EXPECT_TRUE(inner.asked.isEmpty());
    EXPECT_EQ(MemberProbe::installed(), nullptr);
}

TEST(MemberProbe, AbsentMembersAreNamedByTheirPathInTheAnswer)
{
    const QJsonObject answer{
        {"invoice", QJsonObject{{"term", QJsonObject{{"id", 3}}}, {"rows", QJsonArray{QJsonObject{{"qty", 1}},
                                                                                      QJsonObject{{"memo", "x"}}}}}}};
    testsupport::AbsentMembers probe;
    MemberProbe::noteAnswer(answer);
    const QJsonObject invoice = RecordReading::objectForKey(answer, "invoice");
    RecordReading::textForKey(RecordReading::objectForKey(invoice, "term"), "name");
    for (const QJsonValue& row : RecordReading::arrayForKey(invoice, "rows"))
        NSDictionaryExt::integerValueForKey(row.toObject(), "qty");
    RecordReading::textForKey(invoice, "rows");  // held
    // An object that is no part of the answer (a stored record) and an empty one are not counted.
    NSDictionaryExt::hasKey(QJsonObject{{"other", 1}}, "name");
    NSDictionaryExt::hasKey(QJsonObject(), "name");
    EXPECT_EQ(probe.absent(), (QStringList{"invoice.term.name", "invoice.rows[].qty"}));
}

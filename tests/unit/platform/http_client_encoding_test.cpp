/*
 * Checks three helpers of HttpClient by value, without sending a request: encodeQuery turns a JSON
 * object into a query string, suggestedFilename takes a download's name from the disposition
 * header or else from the URL, and resolve joins a path to the base address. The first two are
 * called on the class itself; resolve needs a client for its base.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>

using platform::HttpClient;

TEST(HttpClientEncoding, QueryFromParameters)
{
    struct Case {
        QJsonObject parameters;
        QByteArray expected;
    };
    // QJsonObject keeps its keys sorted, so the expected text follows key order and not the order
    // written here: none, off, on. The id 9007199254740993 is 2^53 + 1, which a double can't hold,
    // so it comes out right only when written as an integer.
    const Case cases[] = {
        {QJsonObject{{"page", 2}, {"page_size", 10}}, "page=2&page_size=10"},
        {QJsonObject{{"q", "Toko Maju & Co"}}, "q=Toko%20Maju%20%26%20Co"},
        {QJsonObject{{"id", qint64(9007199254740993)}}, "id=9007199254740993"},
        {QJsonObject{{"rate", 0.1}, {"whole", 3.0}}, "rate=0.1&whole=3"},
        {QJsonObject{{"on", true}, {"off", false}, {"none", QJsonValue::Null}}, "none=&off=false&on=true"},
        {QJsonObject{{"tags", QJsonArray{1, 2}}}, "tags[]=1&tags[]=2"},
        {QJsonObject{{"filter", QJsonObject{{"from", "01/02/2024"}, {"to", "29/02/2024"}}}},
         "filter[from]=01%2F02%2F2024&filter[to]=29%2F02%2F2024"},
        {QJsonObject{{"nama", "Kopi \u00e9"}}, "nama=Kopi%20%C3%A9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpClient::encodeQuery(c.parameters), c.expected);
}

TEST(HttpClientEncoding, SuggestedFilenameIsNeverAPath)
{
    struct Case {
        QByteArray disposition;
        QString url;
        QString expected;
    };
    const Case cases[] = {
        {"attachment; filename=\"Invoice 10001.pdf\"", "http://h/x/file", "Invoice 10001.pdf"},
        {"attachment; filename=report.csv", "http://h/x", "report.csv"},
        {"attachment; filename*=UTF-8''Laporan%20Neraca.xlsx", "http://h/x", "Laporan Neraca.xlsx"},
        {"attachment; filename=\"../../etc/passwd\"", "http://h/x", "passwd"},
        {"attachment; filename=\"..\\\\..\\\\boot.ini\"", "http://h/x", "boot.ini"},
        {"attachment; filename=\"..\"", "http://h/x/..", ""},
        {"", "http://h/files/export.pdf?token=1", "export.pdf"},
        {"", "http://h/", ""},
        {"attachment; filename=\"Invoice: INV*1?.pdf\"", "http://h/x", "Invoice_ INV_1_.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpClient::suggestedFilename(c.disposition, QUrl(c.url)), c.expected) << c.disposition.constData();
}

TEST(HttpClientEncoding, PathsResolveAgainstTheBaseAsText)
{
    // The base ends in a slash and the relative paths don't start with one, so they join as they
    // stand. A full URL replaces the base.
    HttpClient client(QUrl("http://127.0.0.1:9/"));
    EXPECT_EQ(client.resolve("api/v1/login?migration_qzvr=true").toString(),
              "http://127.0.0.1:9/api/v1/login?migration_qzvr=true");
    EXPECT_EQ(client.resolve("jwt/api/v1/logout").toString(), "http://127.0.0.1:9/jwt/api/v1/logout");
    EXPECT_EQ(client.resolve("https://functions.example.test/saveUserInfo").toString(),
              "https://functions.example.test/saveUserInfo");
}

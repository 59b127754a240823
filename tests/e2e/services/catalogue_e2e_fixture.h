#pragma once

// The catalogue and contact requests against the sandbox's demo company: signed in as the demo
// owner, in the flavour of the test's parameter.
#include "services_e2e_fixture.h"

#include "models/account.h"
#include "models/product.h"
#include "models/trans_item.h"
#include "models/unit.h"
#include "platform/user_defaults.h"
#include "services/helper.h"
#include "utils/language_util.h"
#include "utils/preference_keys.h"

#include <httplib.h>

#include <QJsonDocument>

#include <functional>

// The verb a view model picks for an endpoint case.
enum class Verb { Get, Post, Patch, Delete };

inline const char* methodOf(Verb verb)
{
    switch (verb) {
    case Verb::Get:
        return "GET";
    case Verb::Post:
        return "POST";
    case Verb::Patch:
        return "PATCH";
    case Verb::Delete:
        return "DELETE";
    }
    return "";
}

// A line of the demo company's product `productID`, in its unit Pcs.
inline std::shared_ptr<TransItem> demoProductLine(qint64 productID, double qty = 0, double rate = 0)
{
    auto line = testsupport::productLine(qty, rate);
    line->itemID = productID;
    line->unit = Unit::initWithDictionary(QJsonObject{{"id", 1}, {"name", "Pcs"}});
    return line;
}

// The demo company's product 1 (Kopi Arabika, on stored invoices) as an edit of its name sends it:
// with its stock kept in the inventory account 4, as its detail holds them, since the service
// keeps whether and where a product that moved has its stock.
inline std::shared_ptr<Product> demoProductOneRenamed()
{
    auto product = Product::initWithID(1);
    product->name = QStringLiteral("Kopi Arabika 250g");
    product->isTrackInventory = true;
    product->trackAccount = testsupport::account(4, QStringLiteral("Persediaan Barang"));
    return product;
}

class CatalogueE2E : public ServicesE2E {
protected:
    // "staging" or "production"; signs the demo owner in.
    void start(const QString& flavour)
    {
        setFlavour(flavour);
        production = Helper::isBuildProduction();
        user = signInDemoUser();
        ASSERT_TRUE(user);
    }

    // Sends through the newer layer and waits for the one callback.
    NetworkOutcome send(Verb verb, const Endpoint& endpoint)
    {
        NetworkOutcome outcome;
        switch (verb) {
        case Verb::Get:
            NetworkService::shared().get(endpoint, outcome.success(), outcome.failure());
            break;
        case Verb::Post:
            NetworkService::shared().post(endpoint, outcome.success(), outcome.failure());
            break;
        case Verb::Patch:
            NetworkService::shared().patch(endpoint, outcome.success(), outcome.failure());
            break;
        case Verb::Delete:
            NetworkService::shared().deleteResource(endpoint, outcome.success(), outcome.failure());
            break;
        }
        testsupport::awaitOne(outcome);
        return outcome;
    }

    // The headers of the newer layer's signed-in set, as the sandbox logs them.
    void expectNewerHeaders(const QJsonObject& headers, const std::string& label) const
    {
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token)) << label;
        EXPECT_EQ(headers["x-lekora-locale"].toString(), Helper::getPreferredLanguage()) << label;
        EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(production ? Helper::getApiKey()
                                                           : PreferenceKeys::storedCheckSum().value_or(QString())))
            << label;
        EXPECT_FALSE(headers["apikey"].toString().isEmpty()) << label;
    }

    // The headers of the older layer's signed-in manager.
    void expectOlderHeaders(const QJsonObject& headers, const std::string& label) const
    {
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token)) << label;
        EXPECT_EQ(headers["x-lekora-locale"].toString(), LanguageUtil::currentLanguage()) << label;
        EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(production ? Helper::getApiKey()
                                                           : PreferenceKeys::storedCheckSum().value_or(QString())))
            << label;
    }

    // A JSON answer of the sandbox fetched directly (for checking its state after a change).
    QJsonValue fetch(const QString& path, int* status = nullptr) const
    {
        httplib::Client client("127.0.0.1", sandbox.port());
        carrySession(client);
        const auto res = client.Get(("/" + Helper::getBaseCore() + path).toStdString());
        if (status)
            *status = res ? res->status : 0;
        return res ? QJsonValue(QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object()) : QJsonValue();
    }

    // "METHOD path" of every request the sandbox received since the last clear, the path as the
    // client names it.
    QStringList sent() const
    {
        const QString prefix = signedInPath(QString());
        QStringList lines;
        for (const QJsonValue& request : sandbox.requests()) {
            const QString path = request["path"].toString();
            lines << request["method"].toString() + " " + (path.startsWith(prefix) ? path.mid(prefix.size()) : path);
        }
        return lines;
    }

    bool production = false;
    std::shared_ptr<User> user;
};

// The same, with the flavour as the test's parameter.
class FlavouredCatalogueE2E : public CatalogueE2E, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QString::fromLatin1(GetParam()));
    }
};

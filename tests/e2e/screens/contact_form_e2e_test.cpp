// The view-based contact form against the sandbox's demo company: the first page of the terms and
// both defaults when it opens (each request compared whole), a new customer created with its body
// written out, and a stored vendor updated with the edit body.
#include "../services/catalogue_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

class ContactOpener : public QObject, public ContactCreateViewControllerDelegate {
public:
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override { created.append(contact); }
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override { updated.append(contact); }
    QList<std::shared_ptr<Contact>> created;
    QList<std::shared_ptr<Contact>> updated;
};

std::string indented(const QJsonValue& value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented).toStdString();
}

class ContactFormE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }
    void TearDown() override
    {
        delete window;
        CatalogueE2E::TearDown();
    }

    // The form pushed over an opener's screen, once its three requests have been answered.
    ContactCreateViewController* open(qint64 type, const std::shared_ptr<Contact>& edited = nullptr)
    {
        root = new platform::ui::ViewController;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(root));
        window->show();
        sandbox.clearRequests();
        form = ContactRoutes::makeContactCreateForm(type, false, &opener);
        EXPECT_TRUE(form);
        if (edited) {
            form->initWithContact(edited);
            form->setIsEditMode(true);
        }
        root->navigationController()->pushViewController(form, false);
        EXPECT_TRUE(settle([&] { return sandbox.requests().size() == 3 && form->numberOfTerms() > 0; }));
        settle([] { return false; }, 200);
        return form;
    }

    // The requests since the last clear, each as "METHOD path" with its query, headers checked.
    QMap<QString, QJsonObject> queries() const
    {
        QMap<QString, QJsonObject> byRequest;
        const QStringList lines = sent();
        const QJsonArray requests = sandbox.requests();
        for (qsizetype i = 0; i < requests.size(); ++i) {
            expectOlderHeaders(requests[i]["headers"].toObject(), lines[i].toStdString());
            byRequest.insert(lines[i], requests[i]["query"].toObject());
        }
        return byRequest;
    }

    ContactOpener opener;
    QPointer<platform::ui::Window> window;
    QPointer<platform::ui::ViewController> root;
    QPointer<ContactCreateViewController> form;
};

TEST_F(ContactFormE2E, ANewCustomerTakesTheDefaultsAndIsCreatedWithTheBodyWrittenOut)
{
    open(ContactTypeCustomer);
    const auto requests = queries();
    ASSERT_EQ(requests.keys(), (QStringList{"GET internal/select2_resources/get_term", "GET v1/companies/active",
                                            "GET v1/customers/new"}));
    // The first page of the terms is asked for as page 0.
    EXPECT_EQ(requests["GET internal/select2_resources/get_term"],
              (QJsonObject{{"type", "term"}, {"page", "0"}, {"q", ""}}));
    EXPECT_TRUE(requests["GET v1/companies/active"].isEmpty());
    EXPECT_TRUE(requests["GET v1/customers/new"].isEmpty());
    EXPECT_EQ(form->termArray().first()->ID, -1);  // the none row first
    EXPECT_GT(form->numberOfTerms(), 1);
    ASSERT_TRUE(form->contact()->accountReceivable);
    ASSERT_TRUE(form->contact()->accountPayable);
    ASSERT_TRUE(form->contact()->defaultTerm);

    form->shouldUpdateContactWithName(QStringLiteral("Toko Sumber Rezeki"));
    form->shouldUpdateContactWithEmail(QStringLiteral("halo@sumber.co.id, keuangan@sumber.co.id"));
    form->shouldUpdateContactWithPhoneNumber(QStringLiteral("0227654321"));
    form->shouldUpdateContactWithBillingAddress(QStringLiteral("Jl. Braga 5\nBandung"));
    sandbox.clearRequests();
    form->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener.created.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{"POST v1/customers"});
    const QJsonObject body = sandbox.requests().first()["json"].toObject();
    // The company's receivable (3) and payable (5) accounts and the customers' default term (3).
    EXPECT_EQ(indented(body), indented(QJsonDocument::fromJson(R"({"customer": {
        "address": null,
        "billing_address": "Jl. Braga 5\nBandung",
        "default_ap_account_id": 5,
        "default_ar_account_id": 3,
        "display_name": "Toko Sumber Rezeki",
        "dodive": "",
        "email": "halo@sumber.co.id, keuangan@sumber.co.id",
        "phone": "0227654321",
        "source": "ios",
        "term_id": 3
    }})").object()));
    const auto created = opener.created.first();
    ASSERT_TRUE(created);
    EXPECT_GT(created->ID, 0);
    EXPECT_EQ(created->displayName, QStringLiteral("Toko Sumber Rezeki"));
    EXPECT_TRUE(settle([&] { return root->navigationController()->viewControllers().size() == 1; }))
        << "the form leaves the stack";
}

TEST_F(ContactFormE2E, AStoredVendorIsUpdatedWithTheEditBody)
{
    const QJsonObject stored = fetch(QStringLiteral("v1/vendors")).toObject()["vendors"].toArray().first().toObject();
    auto vendor = Contact::initWithDictionary(stored, ContactTypeVendor);
    vendor->setDetailWithDictionary(
        fetch(QStringLiteral("v1/vendors/%1").arg(vendor->ID)).toObject()["vendor"].toObject());
    ASSERT_GT(vendor->ID, 0);
    open(ContactTypeVendor, vendor);
    EXPECT_TRUE(sent().contains(QStringLiteral("GET v1/vendors/new")));
    form->shouldUpdateContactWithDodiveNumber(QStringLiteral("081234567"));
    sandbox.clearRequests();
    form->shouldValidateAllRequiredData();
    ASSERT_TRUE(settle([&] { return !opener.updated.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("PATCH v1/vendors/%1").arg(vendor->ID)});
    const QJsonObject body = sandbox.requests().first()["json"].toObject()["vendor"].toObject();
    EXPECT_EQ(body["dodive"].toString(), QStringLiteral("081234567"));
    EXPECT_EQ(body["display_name"].toString(), vendor->displayName);
    EXPECT_TRUE(body.contains("opening_balance"));
    EXPECT_TRUE(body.contains("disable_max_credit_limit"));
    EXPECT_EQ(opener.updated.first()->dodive, QStringLiteral("081234567"));
    EXPECT_TRUE(vendor->dodive.isEmpty() || vendor->dodive != QStringLiteral("081234567"))
        << "the caller's record is not edited in place";
}

}  // namespace

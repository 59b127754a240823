// The contact view model against the sandbox: every request compared whole (method, path, query,
// headers, body), the list paged and searched, the detail and documents filling the contact they
// were given, a delete, the defaults, and the create and update bodies with what comes back.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/term.h"
#include "screens/contact/contact_view_model.h"
#include "session/record_store.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Error = ContactViewModel::Error;

// What one completion of the view model was given.
struct Answered {
    int calls = 0;
    std::optional<ContactViewModel::Contacts> contacts;
    std::optional<ContactViewModel::Accounts> accounts;
    std::shared_ptr<Contact> contact;
    qint64 totalPages = -1;
    bool flag = false;
    Error error;
};

class ContactViewModelE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
        sandbox.clearRequests();
    }

    // Runs `send` with a completion that records into the result, and waits for it.
    template <typename Send>
    Answered await(Send send)
    {
        Answered answered;
        send(answered);
        EXPECT_TRUE(testsupport::settle([&] { return answered.calls > 0; }));
        EXPECT_EQ(answered.calls, 1);
        return answered;
    }

    // The one request sent since the last check, compared whole; the log is cleared.
    void expectOneRequest(const char* method, const QString& path, const QJsonObject& query,
                          const QJsonValue& json = QJsonValue::Undefined, const std::string& label = {})
    {
        const QJsonArray requests = sandbox.requests();
        sandbox.clearRequests();
        ASSERT_EQ(requests.size(), 1) << label;
        const QJsonObject request = requests.first().toObject();
        EXPECT_EQ(request["method"].toString(), method) << label;
        EXPECT_EQ(request["path"].toString(), signedInPath(path)) << label;
        EXPECT_EQ(request["query"].toObject(), query) << label;
        if (json.isUndefined())
            EXPECT_EQ(request["body"].toString(), "") << label;
        else
            EXPECT_EQ(request["json"], json) << label;
        expectNewerHeaders(request["headers"].toObject(), label);
    }

    static QStringList namesOf(const std::optional<ContactViewModel::Contacts>& contacts)
    {
        QStringList names;
        for (const auto& contact : contacts.value_or(ContactViewModel::Contacts()))
            names << contact->displayName;
        return names;
    }

    Answered listPage(qint64 type, const QString& keyword, qint64 page)
    {
        return await([&](Answered& a) {
            viewModel.getContactsWithType(type, keyword, page, [&a](const auto& contacts, bool showTotal, const Error& e) {
                ++a.calls, a.contacts = contacts, a.flag = showTotal, a.error = e;
            });
        });
    }

    Answered save(bool update, const std::shared_ptr<Contact>& contact)
    {
        return await([&](Answered& a) {
            const auto done = [&a](const std::shared_ptr<Contact>& saved, const Error& e) {
                ++a.calls, a.contact = saved, a.error = e;
            };
            if (update)
                viewModel.updateContactWithContact(contact, done);
            else
                viewModel.createContactWithContact(contact, done);
        });
    }

    static std::shared_ptr<Contact> newCustomer(const QString& name)
    {
        auto contact = std::make_shared<Contact>();
        contact->type = ContactTypeCustomer;
        contact->displayName = name;
        return contact;
    }

    ContactViewModel viewModel;
};

}  // namespace

TEST_F(ContactViewModelE2E, TheListIsPagedTenAtATimeAndSearchedWithAnEncodedKeyword)
{
    // Eight more customers: twenty-nine in all, three pages.
    for (int i = 1; i <= 8; ++i)
        ASSERT_TRUE(save(false, newCustomer(QStringLiteral("Pelanggan %1").arg(i))).contact);
    sandbox.clearRequests();

    const Answered first = listPage(ContactTypeCustomer, "", 1);
    EXPECT_FALSE(first.error);
    EXPECT_EQ(namesOf(first.contacts).size(), 10);
    EXPECT_TRUE(first.flag);
    expectOneRequest("GET", "v1/customers", {{"page", "1"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "asc"}});

    const Answered last = listPage(ContactTypeCustomer, "", 3);
    EXPECT_EQ(namesOf(last.contacts), (QStringList{"Pelanggan 5", "Pelanggan 6", "Pelanggan 7", "Pelanggan 8", "PT Maju Jaya",
                                                   "Rudi Hartono", "Siti Rahma", "Wulan Puspita", "Yuni Astuti"}));
    expectOneRequest("GET", "v1/customers", {{"page", "3"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "asc"}});

    // A keyword with the characters a query gives meaning to arrives as typed.
    ASSERT_TRUE(save(false, newCustomer("Kopi & Teh+ 100%")).contact);
    sandbox.clearRequests();
    const Answered searched = listPage(ContactTypeCustomer, "Kopi & Teh+ 100%", 1);
    EXPECT_EQ(namesOf(searched.contacts), QStringList{"Kopi & Teh+ 100%"});
    expectOneRequest("GET", "v1/customers",
                     {{"page", "1"}, {"page_size", "10"}, {"key", "Kopi & Teh+ 100%"}, {"sort_order", "asc"}});

    const Answered vendors = listPage(ContactTypeVendor, "", 1);
    EXPECT_EQ(namesOf(vendors.contacts),
              (QStringList{"CV Sumber Kopi", "Koperasi Tani Subur", "Listrik Terang Abadi", "Logistik Cepat Nusantara",
                           "Mitra Plastik Jaya", "PT Kertas Nusantara", "Sentosa Bahan Baku", "Toko Alat Tulis Sinar",
                           "UD Gula Manis", "UD Susu Segar"}));
    for (const auto& vendor : *vendors.contacts)
        EXPECT_EQ(vendor->type, ContactTypeVendor);
    expectOneRequest("GET", "v1/vendors", {{"page", "1"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "asc"}});

    // An answer without its list is the shape error, not an empty page.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"show_total": true})"}});
    const Answered missing = listPage(ContactTypeVendor, "", 3);
    EXPECT_FALSE(missing.contacts);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code, 200);
    EXPECT_EQ(missing.error->message, "Invalid Response Format");
    sandbox.clearRequests();
}

TEST_F(ContactViewModelE2E, PersonSearchAndAccountLookUpsSendTheirKindsAsTexts)
{
    const Answered people = await([&](Answered& a) {
        viewModel.getSearchContact(ContactTypeAll, "ma", 1, [&a](const auto& contacts, qint64 pages, const Error& e) {
            ++a.calls, a.contacts = contacts, a.totalPages = pages, a.error = e;
        });
    });
    EXPECT_EQ(namesOf(people.contacts), (QStringList{"PT Maju Jaya", "Siti Rahma", "UD Gula Manis"}));  // by name
    EXPECT_EQ(people.totalPages, 1);
    expectOneRequest("GET", "internal/select2_resources/get_person", {{"type", "all"}, {"page", "1"}, {"q", "ma"}});

    const auto accountQuery = [](const char* type, const char* priority, const char* page, const char* q) {
        return QJsonObject{{"type", type},    {"priority", priority}, {"page", page},
                           {"q", q},          {"category", ""},       {"size", "10"},
                           {"exclude", ""}};
    };
    const struct {
        const char* name;
        std::function<void(Answered&)> send;
        QJsonObject query;
    } lookUps[] = {
        {"deposit-to accounts of the entry form",
         [&](Answered& a) {
             viewModel.getAccount(AccountTypeCash, AccountPriorityCashBank, 1, "",
                                  [&a](const auto& accounts, const Error& e) { ++a.calls, a.accounts = accounts, a.error = e; });
         },
         accountQuery("cash", "cash-bank", "1", "")},
        {"withholding accounts of the entry form",
         [&](Answered& a) {
             viewModel.getAccount(AccountTypeAccount, AccountPriorityAll, 1, "",
                                  [&a](const auto& accounts, const Error& e) { ++a.calls, a.accounts = accounts, a.error = e; });
         },
         accountQuery("account", "all", "1", "")},
        {"cash and bank pages of the selection sheet",
         [&](Answered& a) {
             viewModel.getAccountDeposit(AccountTypeCash, AccountPriorityCashBank, 2, "kas",
                                         [&a](const auto& accounts, qint64 pages, const Error& e) {
                                             ++a.calls, a.accounts = accounts, a.totalPages = pages, a.error = e;
                                         });
         },
         accountQuery("cash", "cash-bank", "2", "kas")},
        {"receivable accounts of the account sheet",
         [&](Answered& a) {
             viewModel.getAccountWithSelectType(SelectTypeAccountReceivable, 1, "",
                                                [&a](const auto& accounts, qint64 pages, const Error& e) {
                                                    ++a.calls, a.accounts = accounts, a.totalPages = pages, a.error = e;
                                                });
         },
         accountQuery("ap_and_ar", "ar", "1", "")},
        {"a kind that is no account kind asks for all accounts",
         [&](Answered& a) {
             viewModel.getAccountWithSelectType(SelectTypeTerm, 1, "",
                                                [&a](const auto& accounts, qint64 pages, const Error& e) {
                                                    ++a.calls, a.accounts = accounts, a.totalPages = pages, a.error = e;
                                                });
         },
         accountQuery("account", "all", "1", "")},
    };
    for (const auto& c : lookUps) {
        const Answered answered = await(c.send);
        EXPECT_FALSE(answered.error) << c.name;
        ASSERT_TRUE(answered.accounts) << c.name;
        expectOneRequest("GET", "internal/select2_resources/get_account", c.query, QJsonValue::Undefined, c.name);
    }

    // A look-up answer without "data" is the shape error; the person search's is an empty page.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"total_pages": 2})"}});
    const Answered broken = await(lookUps[3].send);
    EXPECT_FALSE(broken.accounts);
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->message, "Invalid Response Format");
    EXPECT_EQ(broken.error->code, 200);
    sandbox.clearRequests();
}

TEST_F(ContactViewModelE2E, DetailAndDocumentsFillTheGivenContactAndADeleteHandsItBack)
{
    auto budi = std::make_shared<Contact>();
    budi->type = ContactTypeCustomer;
    budi->ID = 201;
    const Answered detail = await([&](Answered& a) {
        viewModel.getContactDetailWithCustomer(budi, [&a](const auto& contact, bool show, const Error& e) {
            ++a.calls, a.contact = contact, a.flag = show, a.error = e;
        });
    });
    EXPECT_EQ(detail.contact, budi);
    EXPECT_TRUE(detail.flag);
    EXPECT_EQ(budi->displayName, "Budi Santoso");
    EXPECT_EQ(budi->email, "budi@pelanggan.test");
    ASSERT_TRUE(budi->defaultTerm);
    EXPECT_EQ(budi->defaultTerm->ID, 3);
    expectOneRequest("GET", "v1/customers/201", {});

    const Answered documents = await([&](Answered& a) {
        viewModel.getContactTransactionWithContact(budi, [&a](const auto& contact, const Error& e) {
            ++a.calls, a.contact = contact, a.error = e;
        });
    });
    EXPECT_EQ(documents.contact, budi);
    EXPECT_FALSE(budi->transactions.isEmpty());
    EXPECT_EQ(budi->arrTransactionDate.size(), budi->transactionPerDate.size());
    expectOneRequest("GET", "internal/persons/201/customer_transactions", {});

    const auto remove = [&](const std::shared_ptr<Contact>& contact) {
        return await([&](Answered& a) {
            viewModel.deleteContactWithCustomer(contact, [&a](const auto& given, const Error& e) {
                ++a.calls, a.contact = given, a.error = e;
            });
        });
    };
    // A contact with documents is refused; one without is deleted, also on an empty answer.
    const Answered refused = remove(budi);
    EXPECT_FALSE(refused.contact);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 422);
    expectOneRequest("DELETE", "v1/customers/201", {});

    auto vendor = std::make_shared<Contact>();
    vendor->type = ContactTypeVendor;
    vendor->ID = 226;  // no document is Mitra Plastik Jaya's
    sandbox.fault(QJsonObject{{"status", 200}, {"body", ""}});
    const Answered emptyAnswer = remove(vendor);
    EXPECT_EQ(emptyAnswer.contact, vendor);
    EXPECT_FALSE(emptyAnswer.error);
    sandbox.clearRequests();
    const Answered deleted = remove(vendor);
    EXPECT_EQ(deleted.contact, vendor);
    EXPECT_FALSE(deleted.error);
    expectOneRequest("DELETE", "v1/vendors/226", {});
    EXPECT_FALSE(namesOf(listPage(ContactTypeVendor, "", 1).contacts).contains("Mitra Plastik Jaya"));
    sandbox.clearRequests();
}

TEST_F(ContactViewModelE2E, TheDefaultsComeWithTheirAccountsAndTheNewContactsTermIsStored)
{
    std::shared_ptr<Account> receivable, payable;
    std::shared_ptr<Term> term;
    const Answered company = await([&](Answered& a) {
        viewModel.getDefaultContactForActiveCompany([&](const auto& r, const auto& p, const Error& e) {
            ++a.calls, receivable = r, payable = p, a.error = e;
        });
    });
    EXPECT_FALSE(company.error);
    ASSERT_TRUE(receivable && payable);
    EXPECT_GT(receivable->ID, 0);
    EXPECT_GT(payable->ID, 0);
    expectOneRequest("GET", "v1/companies/active", {});

    receivable.reset(), payable.reset();
    const Answered vendor = await([&](Answered& a) {
        viewModel.getDefaultContactDataWithContactType(ContactTypeVendor, [&](const auto& r, const auto& p,
                                                                              const auto& t, const Error& e) {
            ++a.calls, receivable = r, payable = p, term = t, a.error = e;
        });
    });
    EXPECT_FALSE(vendor.error);
    ASSERT_TRUE(receivable && payable && term);
    EXPECT_EQ(term->ID, 3);
    EXPECT_TRUE(RecordStore::objectForPrimaryKey<Term>(qint64(3)));
    expectOneRequest("GET", "v1/vendors/new", {});
}

TEST_F(ContactViewModelE2E, CreateAndUpdateSendTheEditBodyAndHandBackTheContactTheServiceNames)
{
    auto contact = newCustomer("Toko Sinar");
    contact->email = "sinar@pelanggan.test, kasir@pelanggan.test";
    contact->billingAddress = "Jl. Merdeka 1";
    // The demo company's receivable account.
    contact->accountReceivable = Account::initWithDictionary(QJsonObject{{"id", 3}, {"number", "1-10100"}});
    contact->defaultTerm = Term::initSimpleTermWithTermName("Net 30");
    contact->defaultTerm->ID = 3;

    const Answered created = save(false, contact);
    ASSERT_TRUE(created.contact) << (created.error ? created.error->message.toStdString() : "");
    EXPECT_NE(created.contact, contact);
    EXPECT_GT(created.contact->ID, 0);
    EXPECT_EQ(created.contact->displayName, "Toko Sinar");
    EXPECT_EQ(created.contact->type, ContactTypeCustomer);
    expectOneRequest("POST", "v1/customers", {}, *contact->toDictionaryForEdit(false));
    EXPECT_FALSE(contact->toDictionaryForEdit(false)->value("customer").toObject().contains("opening_balance"));

    auto edited = created.contact->copy();
    edited->displayName = "Toko Sinar Jaya";
    edited->openingBalance = 150000;
    const Answered updated = save(true, edited);
    ASSERT_TRUE(updated.contact) << (updated.error ? updated.error->message.toStdString() : "");
    EXPECT_EQ(updated.contact->ID, created.contact->ID);
    EXPECT_EQ(updated.contact->displayName, "Toko Sinar Jaya");
    EXPECT_EQ(edited->displayName, "Toko Sinar Jaya");
    expectOneRequest("PATCH", QStringLiteral("v1/customers/%1").arg(created.contact->ID), {},
                     *edited->toDictionaryForEdit(true));
    EXPECT_TRUE(edited->toDictionaryForEdit(true)->value("customer").toObject().contains("opening_balance"));

    // The service's refusal passes unchanged; an answer without the contact is the shape error.
    edited->displayName = " ";
    const Answered refused = save(true, edited);
    EXPECT_FALSE(refused.contact);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 422);
    EXPECT_EQ(refused.error->message, "Display name can't be blank");
    sandbox.clearRequests();

    sandbox.fault(QJsonObject{{"status", 201}, {"body", R"({"message": "Created"})"}});
    const Answered noObject = save(false, newCustomer("Toko Tanpa Jawaban"));
    EXPECT_FALSE(noObject.contact);
    ASSERT_TRUE(noObject.error);
    EXPECT_EQ(noObject.error->message, "Invalid Response Format");
    EXPECT_EQ(noObject.error->code, 200);
    sandbox.clearRequests();
}

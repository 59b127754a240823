// Reading the contact answers: the wrong shape is "Invalid Response Format" (code 200), also a
// missing list or a missing contact object (never an empty page), "total_pages" counts only as a
// whole number, the detail and the documents change the very contact they were given, and a saved
// contact is only ever one the answer names.
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "screens/contact/contact_view_model.h"
#include "session/realm_util.h"
#include "session/record_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Error = ContactViewModel::Error;

QJsonValue json(const char* text)
{
    // Text that does not parse gives a null document, and the text itself is then passed on as a
    // string value. That is how the tables below can include an answer that is neither object nor
    // array.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    if (document.isNull())
        return QJsonValue(QString::fromUtf8(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

std::string shown(const QJsonValue& answer)
{
    // A JSON document can only hold an array or an object at its top, so the answer is wrapped in
    // an array. Without that, a string or null would print as nothing in a failure message.
    return QJsonDocument(QJsonArray{answer}).toJson(QJsonDocument::Compact).toStdString();
}

void expectFormatError(const Error& error, const std::string& label)
{
    // Guards the two dereferences below. It ends only this helper, not the test that called it.
    ASSERT_TRUE(error) << label;
    EXPECT_EQ(error->code, 200) << label;
    EXPECT_EQ(error->message, "Invalid Response Format") << label;
}

// The name given here doubles as a marker: the detail test looks for it afterwards to see whether
// a failed read left the contact untouched.
std::shared_ptr<Contact> contactOf(qint64 type, qint64 id)
{
    auto contact = std::make_shared<Contact>();
    contact->type = type;
    contact->ID = id;
    contact->displayName = QStringLiteral("Budi Santoso");
    return contact;
}

// The three list readers share their rules: none and the error for a non-object, for an answer
// without its list and for a list without one readable row; the rows of the list otherwise.
TEST(ContactViewModel, ListAnswersWithoutTheirListAreTheFormatErrorNotAnEmptyPage)
{
    // Empty means the format error and 0 means a valid page without rows. The two must not be
    // merged, since only the first is a failure.
    const struct {
        // What breaks a whole page is having rows and not being able to read one. A 7 beside a
        // good row is skipped and the page has 1 contact; a number, a text and a null with nothing
        // else make the page an error.
        const char* answer;
        std::optional<int> count;  // none: no list (the format error)
        // The expected value is what the reader must report, not what the answer says. It is 0 for
        // every failed read, even when the answer claims 4 pages, and also for "3", 2.5 and -1.
        qint64 totalPages;
    } search[] = {
        {"[1]", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"{}", std::nullopt, 0},
        {R"({"data": {"id": 1}, "total_pages": 4})", std::nullopt, 0},
        {R"({"data": null, "total_pages": 4})", std::nullopt, 0},
        {R"({"data": [1, "x", null], "total_pages": 4})", std::nullopt, 0},
        {R"({"data": [], "total_pages": 0})", 0, 0},
        {R"({"data": [{"id": 201, "display_name": "Budi"}, 7], "total_pages": 3})", 1, 3},
        {R"({"data": [{"id": 201, "display_name": "Budi"}], "total_pages": "3"})", 1, 0},
        {R"({"data": [{"id": 201, "display_name": "Budi"}], "total_pages": 2.5})", 1, 0},
        {R"({"data": [{"id": 201, "display_name": "Budi"}], "total_pages": -1})", 1, 0},
        // Rows without an identifier above 0 or without their name as text are left out; a page
        // of nothing else is the format error.
        {R"({"data": [{"id": 201, "display_name": "Budi"}, {"id": 0, "display_name": "Nol"}], "total_pages": 2})", 1, 2},
        {R"({"data": [{"id": "x", "display_name": "Ani"}, {"id": 5, "display_name": 5}, {}], "total_pages": 2})",
         std::nullopt, 0},
    };
    for (const auto& c : search) {
        const QJsonValue answer = json(c.answer);
        int calls = 0;
        // The kind of contact is passed in because a search answer has the same "data" list for
        // either kind.
        ContactViewModel::readSearchContact(answer, ContactTypeCustomer,
                                            [&](const std::optional<ContactViewModel::Contacts>& contacts,
                                                qint64 totalPages, const Error& error) {
                                                ++calls;
                                                // Presence is compared first and must stop the
                                                // lambda when it differs, as the next lines
                                                // dereference the expected count.
                                                ASSERT_EQ(contacts.has_value(), c.count.has_value()) << c.answer;
                                                if (contacts)
                                                    EXPECT_EQ(contacts->size(), *c.count) << c.answer;
                                                else
                                                    expectFormatError(error, c.answer);
                                                EXPECT_EQ(totalPages, c.totalPages) << c.answer;
                                                // The negation asks whether the expected count is
                                                // absent, not whether it is zero. For the empty page
                                                // the count is 0 but present, so no error is
                                                // expected.
                                                EXPECT_EQ(error.has_value(), !c.count) << c.answer;
                                            });
        EXPECT_EQ(calls, 1) << c.answer;
    }

    const struct {
        const char* answer;
        // Chooses the key that is read: "customers" for a customer and "vendors" for a vendor. A
        // vendor list read as customers is a missing list, and so the format error.
        qint64 type;
        std::optional<int> count;
        // True only when the answer holds a real boolean and its list could be read. The text
        // "true" gives false, and so does a true beside a list that failed.
        bool showTotal;
    } lists[] = {
        {"[]", ContactTypeCustomer, std::nullopt, false},
        {R"({"vendors": [{"id": 205, "display_name": "CV Sumber"}], "show_total": true})", ContactTypeCustomer,
         std::nullopt, false},
        {R"({"customers": [3, 4], "show_total": true})", ContactTypeCustomer, std::nullopt, false},
        {R"({"customers": [], "show_total": true})", ContactTypeCustomer, 0, true},
        {R"({"customers": [{"id": 201, "display_name": "Budi"}, {"id": 202, "display_name": "Ani"}], "show_total": true})",
         ContactTypeCustomer, 2, true},
        {R"({"customers": [{"id": 201, "display_name": "Budi"}, {"id": 202}, {"id": null, "display_name": null}]})",
         ContactTypeCustomer, 1, false},
        {R"({"customers": [{"id": 202}, {"id": null, "display_name": null}], "show_total": true})", ContactTypeCustomer,
         std::nullopt, false},
        {R"({"vendors": [{"id": 205, "display_name": "CV Sumber"}]})", ContactTypeVendor, 1, false},
        {R"({"vendors": [{"id": 205, "display_name": "CV Sumber"}], "show_total": "true"})", ContactTypeVendor, 1, false},
        {R"({"vendors": null, "show_total": true})", ContactTypeVendor, std::nullopt, false},
    };
    for (const auto& c : lists) {
        int calls = 0;
        // Rows follow the same rule as in the search: of three customers, one without a name and
        // one with null fields are dropped, leaving 1. When only those two are sent, nothing
        // readable is left and the read fails.
        ContactViewModel::readContacts(json(c.answer), c.type,
                                       [&](const std::optional<ContactViewModel::Contacts>& contacts, bool showTotal,
                                           const Error& error) {
                                           ++calls;
                                           ASSERT_EQ(contacts.has_value(), c.count.has_value()) << c.answer;
                                           if (contacts) {
                                               EXPECT_EQ(contacts->size(), *c.count) << c.answer;
                                               for (const auto& contact : *contacts)
                                                   EXPECT_EQ(contact->type, c.type) << c.answer;
                                           } else {
                                               expectFormatError(error, c.answer);
                                           }
                                           EXPECT_EQ(showTotal, c.showTotal) << c.answer;
                                       });
        EXPECT_EQ(calls, 1) << c.answer;
    }
}

TEST(ContactViewModel, AccountPagesNeedTheirDataListAndLeaveOutAccountsNumberedZero)
{
    const struct {
        const char* answer;
        // The ids are compared as a list, so the order of the answer has to survive the filtering
        // as well.
        std::optional<QList<qint64>> ids;  // none: the format error
        qint64 totalPages;
    } cases[] = {
        {"{}", std::nullopt, 0},
        {R"({"total_pages": 2})", std::nullopt, 0},
        {R"({"data": "x"})", std::nullopt, 0},
        {"[]", std::nullopt, 0},
        {R"({"data": []})", QList<qint64>{}, 0},
        {R"({"data": [{"id": 1, "number": "1-10001"}, {"id": 2, "number": "0"}, {"id": 3, "number": "1-10003"}],
             "total_pages": 2})",
         QList<qint64>{1, 3}, 2},
        {R"({"data": [{"id": 1, "number": "1-10001"}], "total_pages": "2"})", QList<qint64>{1}, 0},
    };
    for (const auto& c : cases) {
        int calls = 0;
        // The account numbered "0" is left out between two good ones, giving 1 and 3. The page
        // total of 2 is passed on unchanged, since it counts pages and not the accounts kept.
        ContactViewModel::readAccountPage(json(c.answer), [&](const std::optional<ContactViewModel::Accounts>& accounts,
                                                              qint64 totalPages, const Error& error) {
            ++calls;
            ASSERT_EQ(accounts.has_value(), c.ids.has_value()) << c.answer;
            if (!accounts) {
                expectFormatError(error, c.answer);
                // A failed read ends here, so its page total is not compared; the value in the
                // table has no effect for those rows.
                return;
            }
            // Gathered first and compared once, so that a failure prints both complete lists.
            QList<qint64> ids;
            for (const auto& account : *accounts)
                ids << account->ID;
            EXPECT_EQ(ids, *c.ids) << c.answer;
            EXPECT_EQ(totalPages, c.totalPages) << c.answer;
            EXPECT_FALSE(error) << c.answer;
        });
        EXPECT_EQ(calls, 1) << c.answer;
    }
}

TEST(ContactViewModel, TheDetailRefillsTheGivenContactAndReportsItsFlag)
{
    const struct {
        const char* answer;
        qint64 type;
        // Depends on the record under the contact's own key. A flag alone, a null or an array
        // holding a record does not count, while an object whose fields are null does.
        bool formatError;
        // The flag has to be a boolean, so the number 1 gives false. For the failing answers this
        // column is not compared, even where the answer has the flag as true.
        bool showTransactions;
        // A null name in a readable record empties the old name instead of keeping it. The old
        // name may remain only when the read failed.
        QString nameAfter;
    } cases[] = {
        {"[1]", ContactTypeCustomer, true, false, "Budi Santoso"},
        // No readable record (missing, null, not an object): the format error, the contact as it was.
        {R"({"show_customer_transactions": true})", ContactTypeCustomer, true, false, "Budi Santoso"},
        {R"({"customer": null, "show_customer_transactions": true})", ContactTypeCustomer, true, false,
         "Budi Santoso"},
        {R"({"customer": [{"display_name": "Budi S."}]})", ContactTypeCustomer, true, false, "Budi Santoso"},
        // A record with null fields is a record.
        {R"({"customer": {"id": 201, "display_name": null, "email": null}})", ContactTypeCustomer, false, false, ""},
        {R"({"customer": {"id": 201, "display_name": "Budi S."}, "show_customer_transactions": true})",
         ContactTypeCustomer, false, true, "Budi S."},
        // The other kind's object and flag are not this contact's.
        {R"({"customer": {"display_name": "Budi S."}, "show_customer_transactions": true})", ContactTypeVendor, true,
         false, "Budi Santoso"},
        {R"({"vendor": {"display_name": "CV Sumber"}, "show_vendor_transactions": 1})", ContactTypeVendor, false, false,
         "CV Sumber"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh contact, since the reader writes into it and a shared one would
        // carry a name into the next case.
        const auto contact = contactOf(c.type, 201);
        int calls = 0;
        ContactViewModel::readContactDetail(json(c.answer), contact,
                                            [&](const std::shared_ptr<Contact>& answered, bool show, const Error& error) {
                                                ++calls;
                                                EXPECT_EQ(error.has_value(), c.formatError) << c.answer;
                                                if (c.formatError) {
                                                    EXPECT_FALSE(answered) << c.answer;
                                                    return;
                                                }
                                                // Compares the pointers: the reader must hand back
                                                // the same object it was given, so that whoever
                                                // already holds the contact sees the new fields.
                                                EXPECT_EQ(answered, contact) << c.answer;
                                                EXPECT_EQ(show, c.showTransactions) << c.answer;
                                            });
        EXPECT_EQ(calls, 1) << c.answer;
        // Checked outside the completion and for every case, which also proves that a failed read
        // changed nothing before it reported the error.
        EXPECT_EQ(contact->displayName, c.nameAfter) << c.answer;
    }
}

TEST(ContactViewModel, DocumentsAreReplacedByAListKeptWithoutOneAndAFailureWithoutTheContact)
{
    // The date stands beside the "transaction" object and not inside it.
    const QJsonObject document{
        {"transaction", QJsonObject{{"id", 9}, {"transaction_no", "10001"}, {"transaction_type_id", 1}}},
        {"transaction_date", "05/03/2025"},
    };
    // One contact serves the whole test, and each step builds on what the step before left in it.
    // The order of the reads below therefore cannot be changed freely.
    const auto contact = contactOf(ContactTypeCustomer, 201);
    // Runs one read and checks only how it was answered; what it did to the contact's lists is
    // checked after each call. The contact is captured by reference, so the reader works on the
    // shared one.
    const auto read = [&contact](const QJsonValue& answer, bool formatError = false) {
        int calls = 0;
        ContactViewModel::readContactTransactions(answer, contact,
                                                  [&](const std::shared_ptr<Contact>& answered, const Error& error) {
                                                      ++calls;
                                                      if (formatError) {
                                                          EXPECT_FALSE(answered);
                                                          expectFormatError(error, shown(answer));
                                                          return;
                                                      }
                                                      EXPECT_EQ(answered, contact);
                                                      EXPECT_FALSE(error);
                                                  });
        EXPECT_EQ(calls, 1);
    };

    // The same document twice gives two transactions but one date, which shows that dates are
    // grouped and not listed per document.
    read(QJsonObject{{"customer", QJsonObject{{"transactions", QJsonArray{document, document}}}}});
    ASSERT_EQ(contact->transactions.size(), 2);
    ASSERT_EQ(contact->arrTransactionDate.size(), 1);

    // The contact without a list or with a null list: the documents of the earlier load stay.
    for (const char* answer : {R"({"customer": {"id": 201}})", R"({"customer": {"transactions": null}})"}) {
        // A contact object without a usable list says nothing about its documents, so the two
        // loaded earlier remain and no error is reported.
        read(json(answer));
        EXPECT_EQ(contact->transactions.size(), 2) << answer;
        EXPECT_EQ(contact->transactionPerDate.size(), 1) << answer;
    }
    // No contact at all (or only the other kind's): a failure, and the documents stay.
    for (const char* answer : {R"({"vendor": {"transactions": []}})", R"({"customer": null})", "{}"}) {
        // Here the contact's own object is missing, null, or replaced by the other kind's, and
        // that is a failure. The vendor's empty list must not clear this customer's documents.
        read(json(answer), true);
        EXPECT_EQ(contact->transactions.size(), 2) << answer;
    }

    // An empty list, unlike a missing one, is a statement that there are no documents, so the old
    // ones go.
    read(QJsonObject{{"customer", QJsonObject{{"transactions", QJsonArray{}}}}});
    // The list and both date structures must be emptied together; a date left behind would head a
    // group without documents.
    EXPECT_TRUE(contact->transactions.isEmpty());
    EXPECT_TRUE(contact->arrTransactionDate.isEmpty());
    EXPECT_TRUE(contact->transactionPerDate.isEmpty());

    ContactViewModel::readContactTransactions(json("[]"), contact, [](const auto& answered, const Error& error) {
        EXPECT_FALSE(answered);
        expectFormatError(error, "a list");
    });
}

TEST(ContactViewModel, DefaultsReadBothSpellingsOfTheReceivableKeyAndStoreTheTerm)
{
    // Comes before any reader runs, because the term read below is later looked up in the record
    // store.
    RealmUtil::setupRealm();
    const QJsonObject receivable{{"id", 4}, {"name", "Piutang Usaha"}, {"number", "1-10100"}};
    const QJsonObject payable{{"id", 12}, {"name", "Hutang Usaha"}, {"number", "2-20100"}};
    // The day count is spelt this way in the answers, and the key has to stay as it is.
    const QJsonObject net30{{"id", 3}, {"name", "Net 30"}, {"longetivity", 30}};

    const struct {
        const char* name;
        QJsonValue answer;
        qint64 type;
        bool formatError;
        // The three ids stand for pointers, with 0 for a null one. That works because the records
        // used here have ids above 0.
        qint64 receivableID;  // 0: none
        qint64 payableID;
        qint64 termID;
    } cases[] = {
        {"no object", json("[1]"), ContactTypeCustomer, true, 0, 0, 0},
        {"the other kind's object", QJsonObject{{"vendor", QJsonObject{{"default_payment_term", net30}}}},
         ContactTypeCustomer, true, 0, 0, 0},
        {"spelt in full", QJsonObject{{"customer", QJsonObject{{"default_account_receivable", receivable},
                                                               {"default_account_payable", payable},
                                                               {"default_payment_term", net30}}}},
         ContactTypeCustomer, false, 4, 12, 3},
        {"spelt as the company does", QJsonObject{{"vendor", QJsonObject{{"default_account_receiveable", receivable}}}},
         ContactTypeVendor, false, 4, 0, 0},
        {"nothing inside", QJsonObject{{"vendor", QJsonObject{{"default_payment_term", QJsonValue::Null}}}},
         ContactTypeVendor, false, 0, 0, 0},
    };
    // The full key and the variant with an extra "e" must both lead to account 4. An object with
    // nothing usable inside is no error: it gives three null results, whereas a missing object for
    // the contact's kind is the format error.
    for (const auto& c : cases) {
        int calls = 0;
        ContactViewModel::readContactDefaults(
            c.answer, c.type,
            [&](const std::shared_ptr<Account>& r, const std::shared_ptr<Account>& p, const std::shared_ptr<Term>& term,
                const Error& error) {
                ++calls;
                EXPECT_EQ(error.has_value(), c.formatError) << c.name;
                // On an error the table expects 0 in all three columns, so this also checks that
                // nothing is handed over beside the error.
                EXPECT_EQ(r ? r->ID : 0, c.receivableID) << c.name;
                EXPECT_EQ(p ? p->ID : 0, c.payableID) << c.name;
                EXPECT_EQ(term ? term->ID : 0, c.termID) << c.name;
            });
        EXPECT_EQ(calls, 1) << c.name;
    }
    // Only the case spelt in full delivers this term; the other answer that contains it has it
    // under the wrong kind and is refused. The lookup shows that the reader stores the term
    // besides returning it.
    const auto stored = RecordStore::objectForPrimaryKey<Term>(qint64(3));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Net 30");

    // The company's defaults need "default_accounts"; a missing payable account is no error.
    ContactViewModel::readCompanyDefaults(QJsonObject{{"default_accounts", QJsonObject{{"default_account_receiveable",
                                                                                        receivable}}}},
                                          [](const auto& r, const auto& p, const Error& error) {
                                              // Needed before the id is read, while the missing
                                              // payable account below is expected to be null.
                                              ASSERT_TRUE(r);
                                              EXPECT_EQ(r->ID, 4);
                                              EXPECT_FALSE(p);
                                              EXPECT_FALSE(error);
                                          });
    // A missing object, an array in its place and an answer that is itself an array all fail in
    // the same way, with neither account handed over.
    for (const QJsonValue& answer : {json("{}"), json(R"({"default_accounts": [1]})"), json("[]")}) {
        ContactViewModel::readCompanyDefaults(answer, [&answer](const auto& r, const auto& p, const Error& error) {
            EXPECT_FALSE(r || p) << shown(answer);
            expectFormatError(error, shown(answer));
        });
    }
}

// A create or update answer without its object names no stored contact: it is the format error,
// never a contact with ID 0 that the list would then open.
TEST(ContactViewModel, ASavedContactIsOnlyEverOneTheAnswerNames)
{
    const struct {
        const char* answer;
        qint64 type;
        // The id must come from the answer. A reader that built a contact from whatever it got
        // would return one with the id 0, the very value that marks an error here.
        qint64 id;  // 0: the format error
    } cases[] = {
        {R"({"customer": {"id": 208, "display_name": "Toko Baru"}})", ContactTypeCustomer, 208},
        {R"({"vendor": {"id": 209, "display_name": "UD Baru"}})", ContactTypeVendor, 209},
        {"{}", ContactTypeCustomer, 0},
        {R"({"customer": {"id": 208}})", ContactTypeVendor, 0},
        {R"({"customer": null})", ContactTypeCustomer, 0},
        {R"({"message": "ok"})", ContactTypeVendor, 0},
        {"[]", ContactTypeCustomer, 0},
        {"", ContactTypeCustomer, 0},
    };
    for (const auto& c : cases) {
        int calls = 0;
        // The kind decides which object is looked for. A "customer" with id 208 answered to a
        // vendor request is refused, though it would be a valid contact for the other kind.
        ContactViewModel::readSavedContact(json(c.answer), c.type,
                                           [&](const std::shared_ptr<Contact>& saved, const Error& error) {
                                               ++calls;
                                               if (c.id == 0) {
                                                   EXPECT_FALSE(saved) << c.answer;
                                                   expectFormatError(error, c.answer);
                                                   // Leaves before the pointer is used; for these
                                                   // answers the error is the whole result.
                                                   return;
                                               }
                                               ASSERT_TRUE(saved) << c.answer;
                                               EXPECT_EQ(saved->ID, c.id) << c.answer;
                                               // The answer does not state the kind as a field, so
                                               // it has to be set from the argument, as with the
                                               // rows of a list.
                                               EXPECT_EQ(saved->type, c.type) << c.answer;
                                               EXPECT_FALSE(error) << c.answer;
                                           });
        EXPECT_EQ(calls, 1) << c.answer;
    }
}

}  // namespace

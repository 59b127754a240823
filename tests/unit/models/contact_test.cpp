/*
 * Checks that Contact survives the trip from service JSON to model and back to request bodies.
 * Lists go through initWithArray and single objects through initWithDictionary;
 * setDetailWithDictionary then refills a contact that is already open, and toDictionaryForEdit
 * writes the create or edit body. The list and detail cases read one shared JSON fixture, whose
 * order matters because contacts are picked by index: the first is a well-filled customer, the
 * second a vendor inside the customer list, the later ones carry odd values. Two further tests
 * cover the analytics attributes, which depend on the process-wide language setting, and the
 * independence of copies.
 */
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "platform/localization.h"

#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Malformed JSON is not reported here: fromJson() gives a null document and object() then an empty
// object. A typo in a test literal therefore shows up as missing values, not as a parse error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonObject fixture()
{
    return testsupport::fixtureObject("models/contacts.json");
}

constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

// Null and empty need separate care because a null QString compares equal to "", so
// EXPECT_EQ(text, "") alone would accept an absent text. The row is only printed to tell which
// contact failed.
void expectNoTextAbsent(Contact& contact, int row)
{
    for (QString* text : contact.declaredTextFields()) {
        EXPECT_FALSE(text->isNull()) << row;
        EXPECT_NE(*text, "(null)") << row;
    }
}

}  // namespace

TEST(Contact, ListReaderReadsCustomersAndBadValues)
{
    // The type argument is a fallback: it applies where an element brings no usable "people_type"
    // of its own.
    const auto contacts = Contact::initWithArray(fixture().value("customers"), ContactTypeCustomer);
    // ASSERT rather than EXPECT, since the test goes on to index up to contacts[4] and must stop
    // if the list is shorter.
    ASSERT_EQ(contacts.size(), 5);
    for (int i = 0; i < contacts.size(); ++i)
        expectNoTextAbsent(*contacts[i], i);

    const Contact& maju = *contacts[0];
    EXPECT_EQ(maju.ID, 41);
    EXPECT_EQ(maju.type, ContactTypeCustomer);
    EXPECT_EQ(maju.displayName, "Toko Maju");
    EXPECT_EQ(maju.associateCompany, "PT Maju");
    EXPECT_EQ(maju.shippingAddress, "Jl. Merdeka 1");
    EXPECT_EQ(maju.billingAddress, "Jl. Merdeka 2");
    EXPECT_EQ(maju.taxNumber, "01.234");
    EXPECT_EQ(maju.email, "maju@example.test");
    EXPECT_EQ(maju.phone, "");  // "(null)"
    EXPECT_EQ(maju.dodive, "0812");
    EXPECT_EQ(maju.fax, "");
    EXPECT_EQ(maju.balanceCurrencyFormatStr, "Rp. 1.500.000,00");
    EXPECT_EQ(maju.openingBalanceFormatStr, "");
    ASSERT_TRUE(maju.defaultTerm);
    EXPECT_EQ(maju.defaultTerm->ID, 5);  // "default_term" before "term"
    EXPECT_EQ(maju.defaultTerm->name, "Net 30");
    ASSERT_TRUE(maju.accountReceivable);
    EXPECT_EQ(maju.accountReceivable->ID, 101);
    EXPECT_EQ(maju.accountReceivable->longName(), "(1-10100) Piutang Usaha");
    ASSERT_TRUE(maju.accountPayable);  // null reads as an empty object
    EXPECT_EQ(maju.accountPayable->ID, 0);
    EXPECT_TRUE(maju.isDeletable);
    EXPECT_TRUE(maju.isArchivable);
    EXPECT_TRUE(maju.isEditable);
    EXPECT_FALSE(maju.isDisableMaxCreditLimit);
    // The credit limit and opening balance are held as raw QJsonValue, so their JSON kind counts:
    // the number 5000000 stays a number, while "250000.50" stays a string. The edit body later
    // sends them back in that same kind.
    EXPECT_EQ(maju.maxCreditLimit, QJsonValue(5000000));
    EXPECT_EQ(maju.openingBalance, QJsonValue("250000.50"));
    EXPECT_TRUE(maju.transactions.isEmpty());

    const Contact& vendor = *contacts[1];
    // Guards the integer path: 9007199254740993 taken through a double would come back as
    // 9007199254740992.
    EXPECT_EQ(vendor.ID, kBigID);
    EXPECT_EQ(vendor.type, ContactTypeVendor);  // "people_type" wins over the list's type
    EXPECT_EQ(vendor.defaultTerm->ID, 7);       // from "term"
    EXPECT_FALSE(vendor.accountReceivable);     // an account numbered "0" is no account
    // Undefined is not the same as null. The edit body of this same contact still carries
    // "max_credit_limit" as null, so the writer has to convert the value: inserting an undefined
    // value into a QJsonObject removes the key.
    EXPECT_TRUE(vendor.maxCreditLimit.isUndefined());

    const Contact& shapes = *contacts[2];
    EXPECT_EQ(shapes.ID, 0);
    EXPECT_EQ(shapes.type, ContactTypeCustomer);  // null "people_type"
    ASSERT_TRUE(shapes.defaultTerm);              // neither term key holds an object
    EXPECT_EQ(shapes.defaultTerm->ID, 0);
    EXPECT_TRUE(shapes.defaultTerm->name.isNull());
    EXPECT_EQ(shapes.accountReceivable->ID, 0);
    EXPECT_EQ(shapes.accountPayable->ID, 0);

    const Contact& numbers = *contacts[3];
    EXPECT_EQ(numbers.displayName, "12345");
    EXPECT_EQ(numbers.email, "");
    EXPECT_EQ(numbers.type, ContactTypeAll);  // "people_type" 1 is no known text
    EXPECT_FALSE(numbers.isDeletable);
    // As a double the largest qint64 rounds up to 2^63, which no qint64 can hold, and toInteger()
    // would fall back to 0. Equality here proves that the number was kept as an integer.
    EXPECT_EQ(numbers.maxCreditLimit.toInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(numbers.openingBalance, QJsonValue(-1e300));

    // An entry without a usable identifier still produces a contact with ID 0 and the list's type,
    // so positions in the result match positions in the array.
    EXPECT_EQ(contacts[4]->ID, 0);
    EXPECT_EQ(contacts[4]->type, ContactTypeCustomer);

    // Input that is not an array gives an empty list. A single object is not wrapped into a list
    // of one.
    EXPECT_TRUE(Contact::initWithArray(QJsonValue(), ContactTypeVendor).isEmpty());
    EXPECT_TRUE(Contact::initWithArray(QJsonObject{{"id", 1}}, ContactTypeVendor).isEmpty());
}

TEST(Contact, TermWithUnreadableValuesKeepsItsIdentifier)
{
    // The name is an array and the duration a word, neither of which fits its field. The term must
    // be kept all the same, because its ID is what the request body sends.
    const auto contact = Contact::initWithDictionary(
        parse(R"({"default_term": {"id": 9007199254740993, "name": ["x"], "longetivity": "ten"}})"), ContactTypeVendor);
    ASSERT_TRUE(contact->defaultTerm);
    EXPECT_EQ(contact->defaultTerm->ID, kBigID);
    // The body exists only for customers and vendors, so the vendor type passed above is what
    // makes it possible to dereference the optional here.
    EXPECT_EQ(contact->toDictionaryForEdit(false)->value("vendor").toObject().value("term_id").toInteger(), kBigID);
}

TEST(Contact, DetailReaderRefillsTheOpenedContact)
{
    // Starts from a contact as a list answer would leave it, with the three flags true and a
    // balance text set, so that the checks below can tell fields the detail reader replaces from
    // fields it leaves alone.
    auto vendor = Contact::initWithDictionary(
        parse(R"({"id": 52, "display_name": "Old", "email": "old@example.test", "balance_currency_format": "Rp. 1",
                  "deletable": true, "archive": true, "editable": true, "default_ar_account": {"id": 9}})"),
        ContactTypeVendor);
    // Null entries are enough as placeholders, since only the sizes of the register lists are
    // compared afterwards.
    vendor->transactions.append(nullptr);
    vendor->arrTransactionDate = {"Jan, 02 2024"};
    vendor->transactionPerDate = {{nullptr}};

    vendor->setDetailWithDictionary(fixture().value("vendor_detail").toObject());
    EXPECT_EQ(vendor->ID, 52);
    EXPECT_EQ(vendor->type, ContactTypeVendor);  // no "people_type": unchanged
    EXPECT_EQ(vendor->displayName, "CV Sumber");
    EXPECT_EQ(vendor->email, "");
    EXPECT_EQ(vendor->openingBalanceFormatStr, "Rp. 300.000,00");
    EXPECT_EQ(vendor->balanceCurrencyFormatStr, "Rp. 1");  // the list's balance stays
    EXPECT_EQ(vendor->defaultTerm->ID, 8);
    EXPECT_EQ(vendor->accountPayable->ID, 201);
    EXPECT_EQ(vendor->accountReceivable->ID, 0);
    EXPECT_TRUE(vendor->isDisableMaxCreditLimit);
    EXPECT_TRUE(vendor->isDeletable);  // the flags of the list answer stay
    EXPECT_TRUE(vendor->isArchivable);
    EXPECT_TRUE(vendor->isEditable);
    EXPECT_EQ(vendor->transactions.size(), 1);  // the register stays
    EXPECT_EQ(vendor->arrTransactionDate, QStringList{"Jan, 02 2024"});
    EXPECT_EQ(vendor->transactionPerDate.size(), 1);
    expectNoTextAbsent(*vendor, 0);

    // A second, nearly empty answer shows that the reader replaces instead of merging: without an
    // "id" the ID drops from 52 to 0 and the opening balance text becomes empty, while
    // "people_type" now switches the type.
    vendor->setDetailWithDictionary(parse(R"({"people_type": "customer"})"));
    EXPECT_EQ(vendor->type, ContactTypeCustomer);
    EXPECT_EQ(vendor->ID, 0);
    EXPECT_EQ(vendor->openingBalanceFormatStr, "");
}

TEST(Contact, CreateAndEditBodies)
{
    const auto contacts = Contact::initWithArray(fixture().value("customers"), ContactTypeCustomer);
    // The shipping address travels as "address", and accounts and the term are reduced to their
    // IDs. The payable account, read from null, contributes 0.
    const QJsonObject createBody = parse(R"({"customer": {
        "display_name": "Toko Maju", "billing_address": "Jl. Merdeka 2", "address": "Jl. Merdeka 1",
        "email": "maju@example.test", "phone": "", "dodive": "0812",
        "default_ar_account_id": 101, "default_ap_account_id": 0, "term_id": 5, "source": "ios"}})");
    EXPECT_EQ(contacts[0]->toDictionaryForEdit(false), createBody);

    // Editing sends the create body plus three more keys, so the expected object is extended
    // instead of written out twice.
    QJsonObject editInner = createBody.value("customer").toObject();
    editInner.insert("disable_max_credit_limit", false);
    editInner.insert("max_credit_limit", 5000000);
    editInner.insert("opening_balance", "250000.50");
    // The extra parentheses are needed: braces do not shield commas from the preprocessor, which
    // would split the object into several macro arguments.
    EXPECT_EQ(contacts[0]->toDictionaryForEdit(true), (QJsonObject{{"customer", editInner}}));

    // The outer key follows the contact's own type, so this entry of the customer list is written
    // under "vendor". Its absent receivable account is sent as 0.
    EXPECT_EQ(contacts[1]->toDictionaryForEdit(true), parse(R"({"vendor": {
        "display_name": "Supplier in a customer list", "billing_address": "", "address": "", "email": "",
        "phone": "", "dodive": "", "default_ar_account_id": 0, "default_ap_account_id": 0, "term_id": 7,
        "source": "ios", "disable_max_credit_limit": false, "max_credit_limit": null, "opening_balance": null}})"));

    EXPECT_FALSE(contacts[3]->toDictionaryForEdit(false).has_value());  // neither customer nor vendor
    EXPECT_FALSE(contacts[3]->toDictionaryForEdit(true).has_value());

    // A contact made on the device: absent texts and records go as null and 0.
    Contact made;
    // Only these few fields are set; the remaining texts are still null QStrings and must go out
    // as JSON null, unlike the empty phone of the first contact, which goes out as "".
    made.type = ContactTypeVendor;
    made.displayName = "New";
    made.accountPayable = std::make_shared<Account>();
    made.accountPayable->ID = kBigID;
    const auto body = made.toDictionaryForEdit(false);
    EXPECT_EQ(body, parse(R"({"vendor": {
        "display_name": "New", "billing_address": null, "address": null, "email": null, "phone": null,
        "dodive": null, "default_ar_account_id": 0, "default_ap_account_id": 9007199254740993, "term_id": 0,
        "source": "ios"}})"));
    EXPECT_EQ(body->value("vendor").toObject().value("default_ap_account_id").toInteger(), kBigID);
}

TEST(Contact, CustomEventAttributes)
{
    auto& localization = platform::Localization::shared();
    // The language is shared by the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, because a failing ASSERT would return early and leave the changed
    // language to later tests.
    const QString previous = localization.currentLanguage();
    localization.loadBundledTables();

    localization.setCurrentLanguage("en");
    Contact customer;
    customer.ID = kBigID;
    customer.type = ContactTypeCustomer;
    customer.displayName = "Toko Maju";
    EXPECT_EQ(customer.toCustomEventDictionary(),
              (QVariantMap{{"ID", kBigID}, {"Type", "Customer"}, {"DisplayName", "Toko Maju"}}));

    // The type word is looked up at each call, so the same contact reports a different word after
    // the switch.
    localization.setCurrentLanguage("id");
    EXPECT_EQ(customer.toCustomEventDictionary().value("Type").toString(), "Pelanggan");

    Contact unknown;
    unknown.type = 7;
    EXPECT_EQ(unknown.toCustomEventDictionary(), (QVariantMap{{"ID", qint64(0)}, {"Type", ""}, {"DisplayName", ""}}));
    localization.setCurrentLanguage(previous);
}

TEST(Contact, CopyIsIndependent)
{
    // first() is copied into a shared pointer of its own, which keeps the contact alive after the
    // temporary list is gone.
    const auto source = Contact::initWithArray(fixture().value("customers"), ContactTypeCustomer).first();
    source->transactions = {nullptr, nullptr};
    source->arrTransactionDate = {"a"};
    source->transactionPerDate = {{nullptr}};
    const auto copy = source->copy();

    EXPECT_EQ(copy->ID, 41);
    EXPECT_EQ(copy->type, ContactTypeCustomer);
    EXPECT_EQ(copy->displayName, "Toko Maju");
    EXPECT_EQ(copy->balanceCurrencyFormatStr, "Rp. 1.500.000,00");
    EXPECT_TRUE(copy->isDeletable);
    EXPECT_EQ(copy->maxCreditLimit, QJsonValue(5000000));
    EXPECT_EQ(copy->transactions.size(), 2);
    EXPECT_EQ(copy->arrTransactionDate, QStringList{"a"});
    // Comparing the edit bodies covers the fields they carry in one step, including account and
    // term IDs.
    EXPECT_EQ(copy->toDictionaryForEdit(true), source->toDictionaryForEdit(true));

    // These compare pointers, not contents: the copy must own separate records. ASSERT is used
    // because the writes below would otherwise change the source as well.
    ASSERT_NE(copy->defaultTerm, source->defaultTerm);
    ASSERT_NE(copy->accountReceivable, source->accountReceivable);
    ASSERT_NE(copy->accountPayable, source->accountPayable);
    copy->displayName = "Changed";
    copy->defaultTerm->ID = 99;
    copy->defaultTerm->name = "Changed";
    copy->accountReceivable->ID = 99;
    copy->transactions.removeLast();
    EXPECT_EQ(source->displayName, "Toko Maju");
    EXPECT_EQ(source->defaultTerm->ID, 5);
    EXPECT_EQ(source->defaultTerm->name, "Net 30");
    EXPECT_EQ(source->accountReceivable->ID, 101);
    EXPECT_EQ(source->transactions.size(), 2);

    // Records that were never set must stay null in the copy; copying must neither dereference
    // them nor create empty ones.
    const Contact bare;
    const auto bareCopy = bare.copy();
    EXPECT_FALSE(bareCopy->defaultTerm);
    EXPECT_FALSE(bareCopy->accountReceivable);
}

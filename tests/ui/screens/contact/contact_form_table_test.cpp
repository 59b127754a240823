// The contact forms' shared part: the table's rows by contact type and folding, the tag of each
// place, the heights, gaps and headers, and where a tap on each row goes (with the hook the older
// form uses to send the keyboard away first); and the rules: the save check in its order, what a
// passing contact sends, where a picked account lands and which defaults fill what.
#include "support/screen_test.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "screens/contact/contact_form_rules.h"
#include "screens/contact/contact_form_table.h"
#include "support/records.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// A contact form table over a contact of `type` that records where its taps go.
class RecordingTable : public ContactFormTable {
public:
    int numberOfFormSections() override { return kSectionCount; }
    // Feeds the static row rule from the fields below, so a test changes the shape of the form
    // just by setting the type or a folding flag.
    int numberOfFormAtSection(int section) override { return rowsInSection(section, type, accountOpen, addressOpen); }
    void shouldOpenAccountSelectWithCellTag(int tag) override { events.push_back("account " + std::to_string(tag)); }
    void shouldOpenTermSheet() override { events.push_back("terms"); }
    platform::ui::TableViewCell* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

    // The starting values show the form at its fullest: a customer with both sections open has 4,
    // 3 and 2 rows.
    qint64 type = ContactTypeCustomer;
    bool accountOpen = true;
    bool addressOpen = true;
    // Taps, the hook and header requests share one list, so a test can check their order against
    // each other and not only that they happened.
    std::vector<std::string> events;

protected:
    // Returns no widget, so callers here have nothing to free.
    QWidget* foldHeaderForSection(int section) override
    {
        events.push_back("header " + std::to_string(section));
        return nullptr;
    }
    void willOpenPicker() override { events.push_back("will open"); }
};

}  // namespace

// Folding a section brings it to 0 rows whatever the type; the general section cannot be folded
// and keeps its 4. Only a customer gets the second address row: type 0, which is neither customer
// nor vendor, gets 1 just as a vendor does.
TEST(ContactFormTableRows, RowsFollowTheContactTypeAndTheFolding)
{
    // type, account open, address open -> rows of general, account, address
    const std::vector<std::tuple<qint64, bool, bool, std::vector<int>>> cases{
        {ContactTypeCustomer, true, true, {4, 3, 2}}, {ContactTypeVendor, true, true, {4, 3, 1}},
        {0, true, true, {4, 3, 1}},                   {ContactTypeCustomer, false, true, {4, 0, 2}},
        {ContactTypeCustomer, true, false, {4, 3, 0}}, {ContactTypeVendor, false, false, {4, 0, 0}},
    };
    for (const auto& [type, accountOpen, addressOpen, expected] : cases) {
        std::vector<int> rows;
        for (int section = 0; section < ContactFormTable::kSectionCount; ++section)
            rows.push_back(ContactFormTable::rowsInSection(section, type, accountOpen, addressOpen));
        EXPECT_EQ(rows, expected) << "type " << type << " account " << accountOpen << " address " << addressOpen;
    }
    // Section numbers run from 0 to 2. One on either side gives 0 rows, even with everything open.
    EXPECT_EQ(ContactFormTable::rowsInSection(3, ContactTypeCustomer, true, true), 0);
    EXPECT_EQ(ContactFormTable::rowsInSection(-1, ContactTypeCustomer, true, true), 0);
}

TEST(ContactFormTableRows, EachPlaceHasItsTagAndPlacesOutsideTheFormNone)
{
    // Tags run on through the sections: the receivable, first row of the account section, has tag
    // 4. Adding up rows without a limit would therefore turn section 0, row 4 into the receivable,
    // which is why that place must give -1.
    const std::vector<std::tuple<int, int, int>> cases{
        {0, 0, ContactCreateCellName},
        {0, 1, ContactCreateCellEmail},
        {0, 2, ContactCreateCellDodive},
        {0, 3, ContactCreateCellPhone},
        {1, 0, ContactCreateCellAccountReceivable},
        {1, 1, ContactCreateCellAccountPayable},
        {1, 2, ContactCreateCellDefaultTerm},
        {2, 0, ContactCreateCellBillingAddress},
        {2, 1, ContactCreateCellShippingAddress},
        // Past a section's last row and outside the sections: no tag, never the next section's.
        {0, 4, -1},
        {1, 3, -1},
        {2, 2, -1},
        {3, 0, -1},
        {-1, 0, -1},
        {0, -1, -1},
    };
    // forRow takes the row first and the section second, the reverse of the order in the cases.
    for (const auto& [section, row, tag] : cases)
        EXPECT_EQ(ContactFormTable::tagAt(IndexPath::forRow(row, section)), tag) << section << "/" << row;
}

// Only the tests that need a real table view use this fixture; the static rules are tested without
// any window.
class ContactFormTableTest : public testsupport::ScreenTest {};

TEST_F(ContactFormTableTest, HeightsGapsAndHeadersOfTheSections)
{
    auto* tableView = show(new TableView);
    RecordingTable table;
    // Set before reloadData, so that the counts the view takes over are those of a vendor.
    table.type = ContactTypeVendor;
    tableView->setDataSource(&table);
    tableView->setDelegate(&table);
    tableView->reloadData();
    EXPECT_EQ(tableView->numberOfSections(), 3);
    EXPECT_EQ(tableView->numberOfRowsInSection(2), 1) << "a vendor has no shipping address";

    // One row stands for each kind of height: a plain field, the default term, which sizes itself,
    // and an address, which has a fixed height of its own.
    EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(1, 0)), ContactFormTable::kRowHeight);
    EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(2, 1)), TableView::kAutomaticDimension)
        << "a caption over its value";
    EXPECT_EQ(table.heightForRowAtIndexPath(tableView, IndexPath::forRow(0, 2)), ContactFormTable::kAddressRowHeight);
    EXPECT_EQ(table.heightForHeaderInSection(tableView, 0), ContactFormTable::kGeneralHeaderHeight);
    EXPECT_EQ(table.heightForHeaderInSection(tableView, 1), ContactFormTable::kFoldHeaderHeight);
    EXPECT_EQ(table.heightForHeaderInSection(tableView, 2), ContactFormTable::kFoldHeaderHeight);
    // Only the address section has space below it; the first two end directly at the next header.
    EXPECT_EQ(table.heightForFooterInSection(tableView, 0), 0);
    EXPECT_EQ(table.heightForFooterInSection(tableView, 1), 0);
    EXPECT_EQ(table.heightForFooterInSection(tableView, 2), ContactFormTable::kAddressFooterHeight);

    // Only the two foldable sections ask the form for their header; the general one is a clear gap.
    table.events.clear();
    // The list was emptied just above because the reload may already have asked for headers, which
    // would mix with the ones requested here.
    QWidget* gap = table.viewForHeaderInSection(tableView, 0);
    ASSERT_TRUE(gap);
    // The header was requested directly and no table view took it over, so the test has to free
    // it.
    delete gap;
    table.viewForHeaderInSection(tableView, 1);
    table.viewForHeaderInSection(tableView, 2);
    EXPECT_EQ(table.events, (std::vector<std::string>{"header 1", "header 2"}));
}

TEST_F(ContactFormTableTest, OnlyTheAccountAndTermRowsOpenAPickerAndTheHookComesFirst)
{
    auto* tableView = show(new TableView);
    RecordingTable table;
    // Goes through text rows, picker rows and places outside the form. Text rows must leave no
    // event, not even the hook, and neither must row 3 of the account section or section 3, which
    // do not exist.
    for (const auto& [section, row] :
         std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {3, 0}})
        table.didSelectRowAtIndexPath(tableView, IndexPath::forRow(row, section));
    // Three of the nine taps count, and each puts the hook before its picker. The accounts pass
    // their tags, 4 and 5, so that the pick can later be stored in the right place; the term sheet
    // needs none.
    EXPECT_EQ(table.events,
              (std::vector<std::string>{"will open", "account 4", "will open", "account 5", "will open", "terms"}));
}

// --- The rules ---------------------------------------------------------------------------------------

namespace {

// A contact that passes every check; each case breaks one thing.
std::shared_ptr<Contact> passingContact()
{
    // The numbers lie next to the limits tested below: a phone of 6 digits passes where 5 fail,
    // and a mobile of 13 passes where 14 fail. The two accounts need different ids, because using
    // one account for both is a problem of its own.
    auto contact = testsupport::contact(1, QStringLiteral("Budi"));
    contact->email = QStringLiteral("budi@toko.id");
    contact->phone = QStringLiteral("021555");
    contact->dodive = QStringLiteral("0812345678901");
    contact->accountReceivable = testsupport::account(10, QStringLiteral("Receivable"));
    contact->accountPayable = testsupport::account(20, QStringLiteral("Payable"));
    return contact;
}

}  // namespace

// The check reports a single problem, so the order decides what the user hears first. Two cases
// break two things at once to pin that order: the name comes before the e-mail, and the phone
// before the mobile.
TEST(ContactFormRulesTest, TheSaveCheckFindsTheFirstProblemInItsOrder)
{
    using Break = std::function<void(Contact&)>;
    const std::vector<std::tuple<const char*, Break, ContactSaveProblem>> cases{
        {"nothing broken", [](Contact&) {}, ContactSaveProblem::None},
        {"no name and a bad e-mail",
         [](Contact& c) {
             // Both fields are wrong, and only the name may be reported.
             c.displayName.clear();
             c.email = QStringLiteral("budi@");
         },
         ContactSaveProblem::BlankName},
        {"a bad second address", [](Contact& c) { c.email = QStringLiteral("a@b.co, budi@"); },
         ContactSaveProblem::IncorrectEmail},
        {"only commas and spaces in the e-mail (a text that is no address)",
         [](Contact& c) { c.email = QStringLiteral(" , "); }, ContactSaveProblem::IncorrectEmail},
        {"a short phone and a long mobile",
         [](Contact& c) {
             // 5 digits are too few for the phone and 14 too many for the mobile; the phone wins.
             c.phone = QStringLiteral("12345");
             c.dodive = QStringLiteral("12345678901234");
         },
         ContactSaveProblem::IncorrectPhone},
        {"a long mobile", [](Contact& c) { c.dodive = QStringLiteral("12345678901234"); },
         ContactSaveProblem::IncorrectDodive},
        {"no numbers at all",
         [](Contact& c) {
             // Both numbers are optional: the length limits apply only when something was entered.
             c.phone.clear();
             c.dodive.clear();
         },
         ContactSaveProblem::None},
        {"a select prompt for the receivable",
         [](Contact& c) { c.accountReceivable = Account::initSimpleAccountWithAccountName(QStringLiteral("Select")); },
         ContactSaveProblem::BlankReceivable},
        {"no payable", [](Contact& c) { c.accountPayable.reset(); }, ContactSaveProblem::BlankPayable},
        {"the same account twice",
         [](Contact& c) { c.accountPayable = testsupport::account(10, QStringLiteral("Receivable")); },
         ContactSaveProblem::SameAccount},
    };
    for (const auto& [what, breakIt, problem] : cases) {
        // A new contact for each case, so that one breakage cannot carry over into the next. In
        // the last case the payable is a separate object with the id and name of the receivable,
        // so a comparison of pointers would not find it.
        auto contact = passingContact();
        breakIt(*contact);
        EXPECT_EQ(ContactFormRules::saveProblem(*contact, ContactEmail::FieldRule{}), problem) << what;
    }
    // Two results have no message key: no problem, and a blank name. A caller has to test for null
    // before it looks up a text.
    EXPECT_EQ(ContactFormRules::messageKey(ContactSaveProblem::None), nullptr);
    EXPECT_EQ(ContactFormRules::messageKey(ContactSaveProblem::BlankName), nullptr);
    EXPECT_STREQ(ContactFormRules::messageKey(ContactSaveProblem::SameAccount), "ContactCreate-SameAccount");
}

TEST(ContactFormRulesTest, APassingContactSendsEmptyTextsForWhatWasNeverTyped)
{
    // The texts of a new contact are null strings. Qt counts a null string as empty too, so
    // isEmpty() alone could not show that anything was prepared; the isNull() check does.
    Contact contact;
    contact.displayName = QStringLiteral("Budi");
    ContactFormRules::prepareForSending(contact, ContactEmail::FieldRule{});
    for (const QString& text : {contact.email, contact.phone, contact.dodive}) {
        EXPECT_FALSE(text.isNull());
        EXPECT_TRUE(text.isEmpty());
    }
    EXPECT_EQ(contact.displayName, QStringLiteral("Budi"));
}

TEST(ContactFormRulesTest, PicksLandByTheirTagAndDefaultsFillOnlyWhatIsUnset)
{
    EXPECT_EQ(ContactFormRules::accountSelectType(ContactCreateCellAccountReceivable), SelectTypeAccountReceivable);
    EXPECT_EQ(ContactFormRules::accountSelectType(ContactCreateCellAccountPayable), SelectTypeAccountPayable);

    Contact contact;
    const auto chosen = testsupport::account(30, QStringLiteral("Chosen"));
    // The result tells whether the account was stored. The tag alone chooses the side, and the
    // other side stays untouched.
    EXPECT_TRUE(ContactFormRules::pickAccount(contact, ContactCreateCellAccountPayable, chosen));
    EXPECT_EQ(contact.accountPayable, chosen);
    EXPECT_FALSE(contact.accountReceivable);
    // The default term is not an account, so its tag is refused. A null account is refused as
    // well, even with a valid tag.
    EXPECT_FALSE(ContactFormRules::pickAccount(contact, ContactCreateCellDefaultTerm, chosen));
    EXPECT_FALSE(ContactFormRules::pickAccount(contact, ContactCreateCellAccountReceivable, nullptr));
    EXPECT_FALSE(contact.accountReceivable);

    // The company's defaults come after the user's pick: the pick stays.
    const auto receivable = testsupport::account(10, QStringLiteral("Receivable"));
    // The receivable was still unset and takes the default with id 10. The payable already holds
    // account 30 and keeps it, so the default with id 20 is not used.
    ContactFormRules::applyDefaultAccounts(contact, receivable, testsupport::account(20, QStringLiteral("Payable")));
    EXPECT_EQ(contact.accountReceivable, receivable);
    EXPECT_EQ(contact.accountPayable, chosen);
}

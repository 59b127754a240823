// The contact create and edit form on a fake contact view model: its rows by kind, the defaults
// that fill only what is unset, folding, the account picker and the term sheet, the seven checks
// in their order, create and update, the back question, and that an edit reaches the opener's
// record only once the service has taken it.
#include "support/screen_test.h"

#include "components/lk_bottom_sheet.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/new_expandable_header.h"
#include "components/text_field_new_table_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/term.h"
#include "platform/error.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "support/form_text_fields.h"
#include "support/records.h"
#include "utils/language_util.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;
using platform::ui::IndexPath;
using Form = CreateContactController;

namespace {

// Holds every request of the form for the test to answer.
struct Requests {
    // One create or update the form sent. The two kinds share this record and one list, so a test
    // sees them in the order they were sent and tells them apart by isUpdate.
    struct Save {
        bool isUpdate = false;
        // The very pointer the form passed, not a copy: reading it later shows the object as it
        // stands then, not as it stood when it was sent.
        std::shared_ptr<const Contact> contact;
        ContactViewModel::ContactCompletion done;
    };
    // Pending completions, oldest first. The answer helpers take from the front, so a form that
    // asks twice gets its first request answered first.
    QList<ContactViewModel::CompanyDefaultsCompletion> companyDefaults;
    // The number beside the completion is the contact type the form asked for, kept so that a test
    // can check it.
    QList<std::pair<qint64, ContactViewModel::ContactDefaultsCompletion>> contactDefaults;
    QList<std::pair<qint64, Form::TermsCompletion>> terms;  // the page asked
    QList<Save> saves;
};

// Answers nothing by itself. Each override parks its completion in the shared Requests and
// returns, which lets a test look at the waiting state, choose the order of the answers, or leave
// a request open. The overrides are const, yet can append because they change the object behind
// the pointer and not the pointer.
class FakeContacts : public ContactViewModel {
public:
    explicit FakeContacts(std::shared_ptr<Requests> requests) : requests_(std::move(requests)) {}
    void getDefaultContactForActiveCompany(CompanyDefaultsCompletion completion) const override
    {
        requests_->companyDefaults.append(std::move(completion));
    }
    void getDefaultContactDataWithContactType(qint64 type, ContactDefaultsCompletion completion) const override
    {
        requests_->contactDefaults.append({type, std::move(completion)});
    }
    void createContactWithContact(const std::shared_ptr<const Contact>& contact,
                                  ContactCompletion completion) const override
    {
        requests_->saves.append({false, contact, std::move(completion)});
    }
    void updateContactWithContact(const std::shared_ptr<const Contact>& contact,
                                  ContactCompletion completion) const override
    {
        requests_->saves.append({true, contact, std::move(completion)});
    }

private:
    // Shared with the fixture, because the form owns this view model and may be destroyed while a
    // test still reads what was asked. When a test puts a new Requests in the fixture, a form
    // opened before keeps writing to the old one.
    std::shared_ptr<Requests> requests_;
};

class Opener : public QObject, public CreateContactControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateContactControllerDelegate)
public:
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override { created.append(contact); }
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override { updated.append(contact); }
    // The pointers are kept as they were given, so a test can check that the opener got the same
    // object the service returned and not merely an equal one.
    QList<std::shared_ptr<Contact>> created;
    QList<std::shared_ptr<Contact>> updated;
};

std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& number)
{
    auto record = testsupport::account(id, name);
    // The number is added here because the account rows show it before the name: account(3,
    // "Piutang Usaha", "1-10100") reads "(1-10100) Piutang Usaha".
    record->number = number;
    return record;
}

std::shared_ptr<Term> term(qint64 id, const QString& name)
{
    auto record = Term::initSimpleTermWithTermName(name);
    // The factory takes just a name, so the ID is set afterwards. The ID matters: term(0, "") is a
    // term that is present but reads "None" in its row, which is not the same as a contact without
    // a term.
    record->ID = id;
    return record;
}

// A stored customer as the detail screen holds it.
std::shared_ptr<Contact> storedCustomer()
{
    auto contact = std::make_shared<Contact>();
    contact->ID = 201;
    contact->type = ContactTypeCustomer;
    contact->displayName = "Budi Santoso";
    // Two addresses with a comma and a blank between them, so that saving this contact unchanged
    // in this field also takes the list through the e-mail check.
    contact->email = "budi@pelanggan.test, kasir@pelanggan.test";
    contact->phone = "0812111122";
    contact->billingAddress = "Jl. Merdeka 1";
    // IDs 31 and 51 differ from the 3 and 5 of the company's defaults used in the tests. If the
    // defaults ever overwrote a stored account, the ID and the row text would show it.
    contact->accountReceivable = account(31, "Piutang Toko", "1-10110");
    contact->accountPayable = account(51, "Hutang Toko", "2-20110");
    contact->defaultTerm = term(0, "");
    return contact;
}

// Drives the form from both ends. The user's side mostly goes through real key and mouse events
// (type, tapHeader, save, back, tapAlert), the service's side through the answer helpers, which
// complete the oldest waiting request. The helpers run the event loop or advance the clock before
// they return, so a check may follow directly.
class CreateContactTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // The language outlives a test, and one test here switches it to Indonesian. Without this
        // reset the English texts expected by whichever test runs next would fail.
        LanguageUtil::setCurrentLanguage(QStringLiteral("en"));
        testsupport::ScreenTest::TearDown();
    }

    // The form pushed over an opener's screen, as the contact list or the detail push it.
    Form* open(qint64 type, const std::shared_ptr<Contact>& contact = nullptr)
    {
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
        root = new platform::ui::ViewController;
        show(root.data(), Container::Navigation);
        form = ContactRoutes::makeCreateContact(type, contact, &opener);
        EXPECT_TRUE(form);
        // The fake view model and the term lookup both go in before the push, so that the requests
        // the form makes as it comes up land in Requests.
        form->setViewModel(std::make_unique<FakeContacts>(requests));
        // The capture copies the shared pointer instead of reaching it through the fixture, so
        // this form stays tied to the Requests it was opened with. The search text is ignored;
        // just the page is recorded.
        form->setTermLookup([requests = requests](qint64 page, const QString&, Form::TermsCompletion done) {
            requests->terms.append({page, std::move(done)});
        });
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    void answerCompanyDefaults(const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable)
    {
        // An ASSERT in a helper returns from the helper, not from the test. It keeps takeFirst
        // from running on an empty list, but the calling test goes on with a recorded failure.
        ASSERT_FALSE(requests->companyDefaults.isEmpty());
        // takeFirst removes the completion before it is called, so a form that asks again from
        // inside the answer simply appends a new request.
        requests->companyDefaults.takeFirst()(receivable, payable, std::nullopt);
        processEvents();
    }
    void answerContactDefaults(const std::shared_ptr<Term>& given)
    {
        ASSERT_FALSE(requests->contactDefaults.isEmpty());
        // The accounts of this answer are not the form's: only its term is.
        requests->contactDefaults.takeFirst().second(account(99, "Lain", "9-9"), account(98, "Lain", "9-8"), given,
                                                     std::nullopt);
        processEvents();
    }
    void answerTerms(const QList<std::shared_ptr<Term>>& terms)
    {
        ASSERT_FALSE(requests->terms.isEmpty());
        requests->terms.takeFirst().second(terms, 1, std::nullopt);
        processEvents();
    }
    // A new form with the company's accounts and the kind's term.
    void answerEverything()
    {
        // Needs one waiting request of each of the three kinds, so call it once after open(). On
        // an edited contact that has its own accounts and term it changes none of them; it just
        // settles the requests.
        answerTerms({term(2, "Net 15"), term(3, "Net 30")});
        answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
        answerContactDefaults(term(3, "Net 30"));
    }

    // The row counts of the general, account and address sections, in that order. A folded section
    // counts 0, so {4, 3, 0} means that just the address is folded.
    std::vector<int> rowCounts() const
    {
        std::vector<int> counts;
        for (int section = 0; section < 3; ++section)
            counts.push_back(form->tableView()->numberOfRowsInSection(section));
        return counts;
    }
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        // Pending reloads are let through first, then the row is scrolled into view and the table
        // laid out again, so that a row further down has a cell to return. The result is null if
        // the row's cell is not a Cell. Ask again after a change instead of holding on to the
        // pointer, unless the test is about the cell staying.
        QCoreApplication::processEvents();
        form->tableView()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<Cell*>(form->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    QString valueOf(int row) const
    {
        auto* pick = cell<SubtitleRowCell>(ContactCreateSectionAccount, row);
        // A missing cell gives an empty text, so a comparison with the expected value fails with a
        // readable message instead of a crash.
        return pick ? pick->lblSubtitle()->text() : QString();
    }
    // Types into a one-line field of the general section as a user does.
    void type(int row, const QString& text)
    {
        auto* field = cell<TextFieldNewTableCell>(ContactCreateSectionGeneral, row);
        ASSERT_TRUE(field);
        auto* edit = field->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        // Selecting the old text makes the new keys replace it; otherwise they would be added to
        // what the field already holds.
        edit->selectAll();
        // An empty text has no keys to send and would leave the field as it was. Backspace on the
        // selection is what empties it.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        processEvents();
    }
    void tapRow(int section, int row)
    {
        // Makes sure the row exists and has been scrolled to before its selection is reported. The
        // selection itself goes straight to the form's table delegate method, not through a mouse
        // click.
        ASSERT_TRUE(cell<platform::ui::TableViewCell>(section, row));
        form->didSelectRowAtIndexPath(form->tableView(), IndexPath::forRow(row, section));
        // Lets the picker's push or the opening of the sheet run to its end, so that top() and
        // picker() see the new screen.
        advance(platform::ui::Window::kTransitionMs);
    }
    void tapHeader(const QString& name)
    {
        QTest::mouseClick(find<NewExpandableHeader>(name)->btnExpand(), Qt::LeftButton);
        processEvents();
    }
    void save()
    {
        // Handles the queued events but does not move the clock. The banner's text can be read at
        // once, while a screenshot of it needs a further advance.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        processEvents();
    }
    // The form's own arrow at the left of the bar.
    void back()
    {
        // form is a QPointer and turns null when the form is destroyed, so a call after the form
        // has gone fails here instead of crashing.
        ASSERT_TRUE(form && form->leftBarWidget());
        QTest::mouseClick(form->leftBarWidget(), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // top() asks the navigation stack and alert() the window: an alert is presented over the stack
    // and does not appear in it. While an alert is up, top() is therefore still the form.
    platform::ui::ViewController* top() const { return navigationController()->topViewController(); }
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    void tapAlert(const QString& title)
    {
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    QString bannerText() const { return testsupport::lastBannerText(form->arrNotification()); }
    TableSelectViewController* picker() const { return qobject_cast<TableSelectViewController*>(top()); }

    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // The form gets a raw pointer to this. As a member it lives as long as the fixture, across the
    // forms that a test closes and opens again.
    Opener opener;
    QPointer<platform::ui::ViewController> root;
    QPointer<Form> form;
};

}  // namespace

TEST_F(CreateContactTest, ANewContactShowsItsKindsRowsAndTakesTheDefaultsWithoutCountingThemAsEdits)
{
    const struct {
        qint64 type;
        const char* title;
        const char* namePlaceholder;
        // Rows per section. The two kinds differ in the address section: 2 rows for a customer, 1
        // for a vendor.
        std::vector<int> rows;
        const char* picture;
    } kinds[] = {
        {ContactTypeCustomer, "Customer", "Customer Name", {4, 3, 2}, "contact/create_contact-new-customer"},
        {ContactTypeVendor, "Vendor", "Vendor Name", {4, 3, 1}, "contact/create_contact-new-vendor"},
    };
    for (const auto& k : kinds) {
        open(k.type);
        EXPECT_EQ(form->title(), k.title);
        EXPECT_EQ(form->saveButton()->text(), "Create");
        EXPECT_EQ(rowCounts(), k.rows);
        EXPECT_EQ(cell<TextFieldNewTableCell>(0, 0)->findChild<QLineEdit*>()->placeholderText(), k.namePlaceholder);
        ASSERT_EQ(requests->terms.size(), 1);
        EXPECT_EQ(requests->terms.first().first, 0) << "the service's first page, and no other";
        ASSERT_EQ(requests->contactDefaults.size(), 1);
        EXPECT_EQ(requests->contactDefaults.first().first, k.type);
        // Nothing has come yet: the account rows wait with their spinners.
        EXPECT_TRUE(cell<VerticalSubtitleNewTableCell>(ContactCreateSectionAccount, 0)->isLoading());
        if (k.type == ContactTypeCustomer)
            screenshot("contact/create_contact-new-loading");

        // The term of the kind's defaults first, then the company's accounts.
        answerTerms({term(2, "Net 15"), term(3, "Net 30")});
        // The reverse of the order in answerEverything: here the kind's term comes before the
        // accounts. Both orders must end with the same three values in the rows.
        answerContactDefaults(term(3, "Net 30"));
        answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
        EXPECT_EQ(valueOf(0), "(1-10100) Piutang Usaha");
        EXPECT_EQ(valueOf(1), "(2-20100) Hutang Usaha");
        EXPECT_EQ(valueOf(2), "Net 30");
        EXPECT_FALSE(cell<VerticalSubtitleNewTableCell>(ContactCreateSectionAccount, 0)->isLoading());
        // Defaults are the form's own doing. If they counted as edits, Back on an untouched form
        // would ask whether to discard changes.
        EXPECT_FALSE(form->isValueChanged());
        screenshot(k.picture);
        close();
        // A new record for the next kind. The checks above expect exactly one request of a sort,
        // and requests left over from this form would upset the count.
        requests = std::make_shared<Requests>();
    }
}

TEST_F(CreateContactTest, TheChecksRunInTheirOrderAndTheFirstFailureIsTheBannerNothingSent)
{
    // An account with a name but nothing chosen, as the form puts in its row when the defaults
    // fail. It is not null, so the check has to recognise it by more than a missing pointer.
    const auto placeholder = Account::initSimpleAccountWithAccountName("Select Account receivable");
    const auto receivable = account(3, "Piutang Usaha", "1-10100");
    const auto payable = account(5, "Hutang Usaha", "2-20100");
    const struct {
        const char* name;
        std::function<void(Contact&)> change;  // on a contact that passes every check
        QString banner;                         // "" : sent
        const char* sentEmail = nullptr;        // when given: the e-mail that goes out
    } cases[] = {
        {"blank name", [](Contact& c) { c.displayName = ""; }, "Customer Name can't be blank"},
        {"a name of blanks passes", [](Contact& c) { c.displayName = "  "; }, ""},
        {"blank name before a bad e-mail", [](Contact& c) { c.displayName = "", c.email = "x"; },
         "Customer Name can't be blank"},
        {"one letter after the last dot", [](Contact& c) { c.email = "budi@toko.c"; }, "Email address is not valid"},
        {"two letters after the last dot", [](Contact& c) { c.email = "budi@toko.co"; }, ""},
        {"a comma list of good addresses", [](Contact& c) { c.email = "budi@toko.co, kasir@toko.co.id"; }, ""},
        {"a comma list with a bad address", [](Contact& c) { c.email = "budi@toko.co, kasir"; },
         "Email address is not valid"},
        {"a blank inside an address", [](Contact& c) { c.email = "budi @contoh.co.id"; }, "Email address is not valid"},
        {"blanks only", [](Contact& c) { c.email = "   "; }, "Email address is not valid"},
        {"blanks around the addresses", [](Contact& c) { c.email = " budi@toko.co , kasir@toko.co.id "; }, "",
         "budi@toko.co,kasir@toko.co.id"},
        {"phone of 5", [](Contact& c) { c.phone = "12345"; }, "Phone number must be 6 to 13 characters"},
        {"phone of 6", [](Contact& c) { c.phone = "123456"; }, ""},
        {"phone of 13", [](Contact& c) { c.phone = "1234567890123"; }, ""},
        {"phone of 14", [](Contact& c) { c.phone = "12345678901234"; }, "Phone number must be 6 to 13 characters"},
        {"bad phone before bad mobile", [](Contact& c) { c.phone = "1", c.dodive = "1"; },
         "Phone number must be 6 to 13 characters"},
        {"mobile of 14", [](Contact& c) { c.dodive = "12345678901234"; }, "Mobile number must be 6 to 13 characters"},
        {"no receivable", [](Contact& c) { c.accountReceivable.reset(); }, "Account receivable can't be blank"},
        {"a placeholder receivable", [&](Contact& c) { c.accountReceivable = placeholder; },
         "Account receivable can't be blank"},
        {"no receivable before no payable", [](Contact& c) { c.accountReceivable.reset(), c.accountPayable.reset(); },
         "Account receivable can't be blank"},
        {"no payable", [](Contact& c) { c.accountPayable.reset(); }, "Account payable can't be blank"},
        {"the same account", [&](Contact& c) { c.accountPayable = receivable; },
         "Account receivable and account payable can't be the same account"},
    };
    open(ContactTypeCustomer);
    answerEverything();
    for (const auto& c : cases) {
        Contact& contact = *form->contact();
        contact.displayName = "Toko Sinar";
        // Null texts, not empty ones. No case that gets sent touches dodive, so the isNull check
        // further down shows that saving itself turns a null text into an empty one.
        contact.email = contact.phone = contact.dodive = QString();
        contact.accountReceivable = receivable;
        contact.accountPayable = payable;
        // Applied last, on top of the good values, so a banner can come from this change alone.
        // Cases that break two rules at once show which check comes first.
        c.change(contact);
        // The values were written straight into the contact, past the rows. The reload brings the
        // rows in line, so they do not keep the texts of the case before.
        form->tableView()->reloadData();
        requests->saves.clear();
        save();
        // For a case that is sent, the expected banner text is empty. That holds because the wait
        // at the end of each round has let the banner of the case before go away.
        EXPECT_EQ(bannerText(), c.banner) << c.name;
        EXPECT_EQ(requests->saves.size(), c.banner.isEmpty() ? 1 : 0) << c.name;
        if (c.banner.isEmpty() && !requests->saves.isEmpty()) {
            // Unset texts go as empty texts.
            EXPECT_FALSE(requests->saves.first().contact->dodive.isNull()) << c.name;
            if (c.sentEmail)
                EXPECT_EQ(requests->saves.first().contact->email, c.sentEmail) << c.name;
            requests->saves.first().done(nullptr, platform::Error{});  // refused: the form stays for the next case
            processEvents();
        }
        if (!c.banner.isEmpty()) {
            // The banner slides in.
            advance(platform::ui::Window::kTransitionMs);
            screenshot(QStringLiteral("contact/create_contact-check-%1").arg(QString(c.name).replace(' ', '_')));
        }
        // Banners queue up: let each go before the next.
        advance(10000);
    }
    EXPECT_EQ(top(), form.data());

    // The blank-name text in Indonesian.
    LanguageUtil::setCurrentLanguage(QStringLiteral("id"));
    // The last case left the same account on both sides, which is also refused. The name check
    // comes earlier, so its banner is the one shown. The form was opened in English, so the text
    // must be looked up at the time of the check.
    form->contact()->displayName = QString();
    save();
    EXPECT_EQ(bannerText(), "Nama Pelanggan tidak boleh kosong");
}

TEST_F(CreateContactTest, FoldingHidesRowsKeepsTheirValuesAndIsNoEdit)
{
    open(ContactTypeCustomer);
    answerEverything();
    tapHeader("headerAccount");
    tapHeader("headerAddress");
    // Folding takes the rows out of the table, not just out of sight: the counts of the two folded
    // sections drop from 3 and 2 to 0.
    EXPECT_EQ(rowCounts(), (std::vector<int>{4, 0, 0}));
    EXPECT_FALSE(form->isValueChanged());
    screenshot("contact/create_contact-folded");

    // Back leaves at once: folding alone is no change.
    form->contact()->displayName = "Toko Sinar";
    // Cleared while its row is folded away. The name set just before lets the checks get as far as
    // the accounts.
    form->contact()->accountPayable.reset();
    save();
    EXPECT_EQ(bannerText(), "Account payable can't be blank") << "a folded section is still checked";
    tapHeader("headerAccount");
    // Headers fold independently: opening the account section brings back its 3 rows and leaves
    // the address at 0.
    EXPECT_EQ(rowCounts(), (std::vector<int>{4, 3, 0}));
    EXPECT_EQ(valueOf(0), "(1-10100) Piutang Usaha");
    // The name and the payable were changed on the contact itself, not through the rows, and that
    // does not mark the form as changed. Back therefore reaches the root without an alert.
    back();
    EXPECT_EQ(top(), root.data());
}

// Pushed or presented, the bar has the form's own "ArrowLeft" at the left: it leaves at once
// while nothing is changed, and asks first once something is.
TEST_F(CreateContactTest, TheBarHasItsOwnBackArrowAtTheLeftPushedOrPresented)
{
    // The same steps for both ways of showing the form. It works on the form member, which must
    // point to the form on screen. Leaving through the alert's Yes must end at the root with
    // nothing presented over it.
    const auto leaveByTheArrow = [this](bool presented) {
        auto* arrow = qobject_cast<platform::ui::BarButton*>(form->leftBarWidget());
        ASSERT_NE(arrow, nullptr) << presented;
        EXPECT_EQ(arrow->objectName(), QStringLiteral("btnBack"));
        EXPECT_EQ(arrow->imageInsets(), QMargins(-11, 0, 0, 0));
        EXPECT_TRUE(arrow->isVisibleTo(window())) << presented;
        EXPECT_EQ(form->rightBarWidget(), form->saveButton()) << presented;
        // One typed name is enough to count as a change, so the arrow must now ask instead of
        // leaving.
        type(0, "Toko Baru");
        back();
        ASSERT_TRUE(alert()) << presented;
        tapAlert("Yes");
        EXPECT_EQ(top(), root.data()) << presented;
        EXPECT_EQ(root->presentedViewController(), nullptr) << presented;
    };
    open(ContactTypeVendor);
    leaveByTheArrow(false);

    // The same form as an on-demand opener shows it: the root of its own presented stack.
    form = ContactRoutes::makeCreateContact(ContactTypeVendor, nullptr, &opener);
    // open() would push the form, so the set-up is repeated by hand here, again with both fakes in
    // place before the form is shown.
    form->setViewModel(std::make_unique<FakeContacts>(requests));
    form->setTermLookup([requests = requests](qint64 page, const QString&, Form::TermsCompletion done) {
        requests->terms.append({page, std::move(done)});
    });
    // Set before the form is presented; the pushed form above goes without it.
    form->setFromPopupVC(true);
    root->presentViewController(new platform::ui::NavigationController(form), true);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(root->presentedViewController() != nullptr, true);
    leaveByTheArrow(true);
}

TEST_F(CreateContactTest, ThePickersFillTheirRowsByTag)
{
    open(ContactTypeVendor);
    answerEverything();
    const struct {
        // Row and tag are given separately: the row is what the user taps, the tag is what the
        // picker carries so that its answer finds the right row again.
        int row;
        qint64 selectType;
        int tag;
        std::shared_ptr<Account> picked;
        QString shown;
    } picks[] = {
        {0, SelectTypeAccountReceivable, ContactCreateCellAccountReceivable, account(33, "Piutang Lain", "1-10300"),
         "(1-10300) Piutang Lain"},
        {1, SelectTypeAccountPayable, ContactCreateCellAccountPayable, account(55, "Hutang Lain", "2-20300"),
         "(2-20300) Hutang Lain"},
    };
    for (const auto& p : picks) {
        tapRow(ContactCreateSectionAccount, p.row);
        ASSERT_TRUE(picker()) << p.row;
        EXPECT_EQ(picker()->type(), p.selectType);
        EXPECT_EQ(picker()->tag, p.tag);
        // Reports a choice the way the picker would, through its delegate. The picker is still on
        // the stack afterwards, so the test takes it off itself.
        picker()->delegate.didSelectResource(picker(), *PickerItem::of(p.selectType, p.picked));
        navigationController()->popViewController(false);
        processEvents();
        EXPECT_EQ(valueOf(p.row), p.shown);
    }
    // Unlike a default that arrives by itself, an account the user picks is an edit.
    EXPECT_TRUE(form->isValueChanged());

    // The term sheet: "None" first, then the terms of the one request.
    tapRow(ContactCreateSectionAccount, 2);
    ASSERT_TRUE(form->bottomSheet()->isShown());
    // Its ground lies over the whole window, the bar and its Back included.
    advance(platform::ui::SheetStyle::list().openMs);
    LKBottomSheet* sheet = form->bottomSheet();
    EXPECT_EQ(QRect(sheet->mapTo(window(), QPoint(0, 0)), sheet->size()), QRect(0, 0, 375, 812));
    QWidget* arrow = form->leftBarWidget();
    ASSERT_TRUE(arrow);
    // childAt gives the innermost visible child at the centre of the arrow. It has to belong to
    // the sheet: if the arrow itself came back, Back could still be tapped while the sheet is
    // open.
    QWidget* hit = window()->childAt(arrow->mapTo(window(), arrow->rect().center()));
    EXPECT_TRUE(hit && sheet->isAncestorOf(hit)) << "Back is not under the ground";
    // "None" plus the two terms that answerEverything gave. "None" takes row 0, so the terms are
    // shifted by one: row 1 is "Net 15" and row 2 is "Net 30".
    ASSERT_EQ(form->numberOfItemsInBottomSheet(form->bottomSheet()), 3);
    EXPECT_EQ(form->bottomSheetNameOfItemAtRow(form->bottomSheet(), 0), "None");
    EXPECT_EQ(form->bottomSheetNameOfItemAtRow(form->bottomSheet(), 2), "Net 30");
    screenshot("contact/create_contact-term-sheet");
    form->bottomSheetDidSelectAtRow(form->bottomSheet(), 1);
    processEvents();
    EXPECT_EQ(valueOf(2), "Net 15");
    // Choosing "None" after a real term has to take that term away again, not leave "Net 15"
    // standing.
    form->bottomSheetDidSelectAtRow(form->bottomSheet(), 0);
    processEvents();
    EXPECT_EQ(valueOf(2), "None");
}

TEST_F(CreateContactTest, ACreateTellsTheOpenerAndLeavesTheStackAFailureKeepsTheForm)
{
    open(ContactTypeCustomer);
    answerEverything();
    type(0, "Toko Sinar");
    type(1, "sinar@toko.co");
    EXPECT_TRUE(form->isValueChanged());
    save();
    // The first create has not been answered yet, so this tap falls while it is under way.
    save();
    ASSERT_EQ(requests->saves.size(), 1) << "a second tap while the create is under way sends nothing";
    EXPECT_FALSE(requests->saves.first().isUpdate);
    EXPECT_EQ(requests->saves.first().contact->displayName, "Toko Sinar");
    // The term came from the kind's defaults and was not touched by the user; it still has to go
    // out with the create.
    EXPECT_EQ(requests->saves.first().contact->defaultTerm->ID, 3);
    requests->saves.takeFirst().done(nullptr, platform::Error{});
    processEvents();
    EXPECT_EQ(top(), form.data());
    EXPECT_TRUE(opener.created.isEmpty());

    // Sends again without any retyping: the refusal has kept the typed values and has ended the
    // block on a second tap.
    save();
    // A new object with an ID, apart from the contact on the form, so the check below can tell
    // which of the two the opener receives.
    auto saved = std::make_shared<Contact>();
    saved->ID = 208;
    requests->saves.takeFirst().done(saved, std::nullopt);
    processEvents();
    ASSERT_EQ(opener.created.size(), 1);
    EXPECT_EQ(opener.created.first(), saved);
    EXPECT_EQ(navigationController()->viewControllers(), QList<platform::ui::ViewController*>{root.data()})
        << "the form leaves the stack";
}

// The opener's record is the one the detail and the list show: a discarded or refused edit must
// never reach it, a saved one must.
TEST_F(CreateContactTest, AnEditReachesTheOpenersRecordOnlyOnceTheServiceHasTakenIt)
{
    // Kept by the test as well as handed to the form, as the detail screen would. Reading it
    // between the steps shows whether an edit has leaked into it.
    const auto shown = storedCustomer();
    open(ContactTypeCustomer, shown);
    EXPECT_EQ(form->saveButton()->text(), "Update");
    answerTerms({term(3, "Net 30")});
    // The contact's own accounts stay; a term of ID 0 reads "None" and is kept.
    answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
    answerContactDefaults(term(3, "Net 30"));
    EXPECT_EQ(valueOf(0), "(1-10110) Piutang Toko");
    EXPECT_EQ(valueOf(1), "(2-20110) Hutang Toko");
    EXPECT_EQ(valueOf(2), "None");
    screenshot("contact/create_contact-edit");

    // Discarded.
    type(0, "Budi S.");
    // The keys went into the form's own contact. If the form edited the opener's record directly,
    // the new name would show here before anything was saved.
    EXPECT_EQ(shown->displayName, "Budi Santoso");
    back();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "Discard your changes?");
    screenshot("contact/create_contact-discard");
    // No closes the question and keeps the edit, which is why the next Back asks again instead of
    // leaving.
    tapAlert("No");
    EXPECT_EQ(top(), form.data());
    back();
    tapAlert("Yes");
    EXPECT_EQ(top(), root.data());
    EXPECT_EQ(shown->displayName, "Budi Santoso");

    // Refused, then taken. The stored comma list of addresses passes its check.
    close();
    requests = std::make_shared<Requests>();
    open(ContactTypeCustomer, shown);
    answerEverything();
    type(0, "Budi Santoso Jaya");
    save();
    ASSERT_EQ(requests->saves.size(), 1);
    EXPECT_TRUE(requests->saves.first().isUpdate);
    EXPECT_EQ(requests->saves.first().contact->ID, 201);
    EXPECT_EQ(requests->saves.first().contact->displayName, "Budi Santoso Jaya");
    // The service refuses the update: the form keeps the new name for another try, and the
    // opener's record keeps the old one.
    requests->saves.takeFirst().done(nullptr, platform::Error{});
    processEvents();
    EXPECT_EQ(shown->displayName, "Budi Santoso");

    save();
    // The answer carries an ID and nothing else. The new name on the opener's record must
    // therefore come from what was typed, and its receivable account 31 must survive an answer
    // that has none.
    auto saved = std::make_shared<Contact>();
    saved->ID = 201;
    requests->saves.takeFirst().done(saved, std::nullopt);
    // The form leaves with a transition, so the clock has to pass it before the top of the stack
    // is checked.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(shown->displayName, "Budi Santoso Jaya");
    EXPECT_EQ(shown->accountReceivable->ID, 31);
    ASSERT_EQ(opener.updated.size(), 1);
    // The delegate is given the service's answer, not the opener's record that was brought up to
    // date.
    EXPECT_EQ(opener.updated.first(), saved);
    EXPECT_EQ(top(), root.data());
}

TEST_F(CreateContactTest, FailedDefaultsLeavePlaceholdersThatTheChecksRefuse)
{
    open(ContactTypeVendor);
    answerTerms({});
    platform::Error timedOut;
    timedOut.code = -1001;
    timedOut.message = "The request timed out.";
    // Called directly because answerCompanyDefaults reports success and has no way to pass an
    // error.
    requests->companyDefaults.takeFirst()(nullptr, nullptr, timedOut);
    advance(platform::ui::Window::kTransitionMs);
    tapAlert("Retry");
    // The retry puts placeholders in and asks again; the answers no longer replace them.
    EXPECT_EQ(valueOf(0), "Select Account receivable");
    EXPECT_EQ(valueOf(1), "Select Account payable");
    // Answers the second request, the one Retry made. Placeholders count as set, and defaults fill
    // just what is unset, so good accounts that come now change nothing.
    answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
    EXPECT_EQ(valueOf(0), "Select Account receivable");
    screenshot("contact/create_contact-placeholders");
    // With a name given, the first check to refuse is the one for the receivable account, which
    // shows that a placeholder does not pass as a chosen account.
    form->contact()->displayName = "UD Baru";
    save();
    EXPECT_EQ(bannerText(), "Account receivable can't be blank");
}

// Each text row is its contact field both ways: what a user types reaches the contact on the form,
// and what the contact holds shows in the rows once the table reloads, whichever cell each row is
// given.
TEST_F(CreateContactTest, EachTextRowTypesIntoItsContactFieldAndShowsTheContactsOwn)
{
    open(ContactTypeCustomer);
    answerEverything();
    const auto row = [this](const testsupport::ContactTextField& field) {
        return cell<platform::ui::TableViewCell>(field.section, field.row);
    };
    // Takes a function that fetches the contact, while the check after it takes the contact itself
    // along with a way to reload the table.
    testsupport::expectTypingReachesTheRecord(testsupport::contactTextFields(), row, [this] { return form->contact(); });
    EXPECT_TRUE(form->isValueChanged());
    testsupport::expectRowsShowTheRecord(testsupport::contactTextFields(), row, *form->contact(),
                                         [this] { form->tableView()->reloadData(); });
}

// A fast user on a slow network types before the defaults come: each answer reloads the table, and
// the field typed into stays in its row, so the keys after an answer still go on into the name. A
// tap on Create before the accounts are in is refused by their check, the typed name kept.
TEST_F(CreateContactTest, DefaultsThatComeWhileTheNameIsTypedLeaveItWhole)
{
    // Three orders in which the answers can interrupt the typing. The terms request stays open in
    // all of them, since the name must not depend on it.
    const struct {
        const char* order;
        std::function<void()> answer;
    } orders[] = {
        {"the accounts alone", [this] {
             answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
         }},
        {"the term, then the accounts", [this] {
             answerContactDefaults(term(3, "Net 30"));
             answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
         }},
        {"the term alone, the accounts after the typing", [this] { answerContactDefaults(term(3, "Net 30")); }},
    };
    for (const auto& o : orders) {
        open(ContactTypeCustomer);
        // Held across the reloads on purpose. The check on its text after the typing shows that
        // the same field is still the one in the name row.
        auto* edit = cell<TextFieldNewTableCell>(ContactCreateSectionGeneral, 0)->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton);
        processEvents();
        ASSERT_TRUE(edit->hasFocus()) << o.order;
        QTest::keyClicks(edit, "Aditya");
        o.answer();
        ASSERT_TRUE(QApplication::focusWidget()) << o.order;
        // Goes to whatever has the focus now, not to the field held above. If a reload had moved
        // the focus, " Pratama" would land elsewhere: the name would stop at "Aditya", and the
        // email check catches keys that went into the next field.
        QTest::keyClicks(QApplication::focusWidget(), " Pratama");
        EXPECT_EQ(form->contact()->displayName, "Aditya Pratama") << o.order;
        EXPECT_EQ(edit->text(), "Aditya Pratama") << o.order << ": the name row shows the whole name";
        EXPECT_EQ(form->contact()->email, "") << o.order;
        // In the third order the accounts are still missing here, and saving would be refused by
        // the receivable check. In the other two they came during the typing and their request is
        // already used up.
        if (!form->contact()->accountReceivable)
            answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
        save();
        ASSERT_EQ(requests->saves.size(), 1) << o.order;
        EXPECT_EQ(requests->saves.first().contact->displayName, "Aditya Pratama") << o.order;
        close();
        requests = std::make_shared<Requests>();
    }

    open(ContactTypeCustomer);
    type(0, "Aditya Pratama");
    save();
    EXPECT_EQ(bannerText(), "Account receivable can't be blank");
    EXPECT_TRUE(requests->saves.isEmpty());
    // The accounts arrive after the refusal and fill the rows that are still unset, so the next
    // save goes through with the name typed before it.
    answerCompanyDefaults(account(3, "Piutang Usaha", "1-10100"), account(5, "Hutang Usaha", "2-20100"));
    save();
    ASSERT_EQ(requests->saves.size(), 1);
    EXPECT_EQ(requests->saves.first().contact->displayName, "Aditya Pratama");
}

#include "create_contact_controller_test.moc"

// The view-based contact form and its view: rows by contact type, defaults that fill only unset
// fields, placeholders (identifier -1), the term sheet, the checks in their order, the failure
// display by code, saving pushed or presented, the discard question, and the pickers' maker.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_form_requests.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/form_wiring.h"
#include "support/form_text_fields.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;
using platform::ui::IndexPath;
using platform::ui::ViewController;
using platform::ui::Window;

// An opener of the form that hears what it saved.
class ContactFormOpener : public ViewController, public ContactCreateViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactCreateViewControllerDelegate)
public:
    // Both lists keep the very pointers they were handed, so a test can check that the service's
    // answer itself was passed on and not a copy of it.
    QList<std::shared_ptr<Contact>> created, updated;
    // Whether the form was still on screen when the opener was told.
    QList<bool> toldWhileShown;
    // Set by the fixture. Without it toldWhileShown records false for each created contact.
    std::function<bool()> formShown;
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override
    {
        // The form's visibility is sampled during the call, because afterwards both the pushed and
        // the presented form are gone and the difference in order could no longer be seen.
        created << contact;
        toldWhileShown << (formShown && formShown());
    }
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override { updated << contact; }
};

namespace {

// The form's requests, held for the test to answer.
class HeldRequests : public ContactFormRequests {
public:
    // What the form asked for, with the callbacks that answer it. A request appends to its success
    // and its failure list in the same call, so equal indexes belong together until a test takes
    // an entry from one of them. After answerDefaults, for example, company has lost its first
    // entry and companyFailures still has it.
    struct Log {
        QList<std::pair<qint64, QString>> termPages;
        QList<TermsBlock> terms;
        QList<FailureBlock> termFailures;
        QList<ContactWebService::DefaultAccountsBlock> company;
        QList<FailureBlock> companyFailures;
        QList<qint64> defaultTypes;
        QList<ContactWebService::DefaultContactBlock> defaults;
        QList<FailureBlock> defaultFailures;
        // One create or update. The body is built when the request is made, so changes to the
        // contact after that do not show in it, and a test can compare what was sent first with
        // what a retry sends.
        struct Save {
            bool update;
            QJsonObject body;
            ContactWebService::ContactBlock done;
            FailureBlock failed;
        };
        // Creates and updates share one list, in the order they were sent. The size of the list is
        // therefore the number of saves that got past the form's checks and its guard against a
        // second save.
        QList<Save> saves;
    };
    // Shared, because the form takes over the requests object while the tests go on reading the
    // log, even after the form has been destroyed.
    std::shared_ptr<Log> log = std::make_shared<Log>();

    // Nothing is answered here. The callbacks wait in the log until a test calls one, which is how
    // a test holds the form in its loading state or chooses which answer arrives first.
    void getTermResourceOnPage(qint64 page, const QString& keyword, TermsBlock onSuccess, FailureBlock onFailure) override
    {
        log->termPages.append({page, keyword});
        log->terms.append(std::move(onSuccess));
        log->termFailures.append(std::move(onFailure));
    }
    void getDefaultContactForActiveCompany(ContactWebService::DefaultAccountsBlock onSuccess,
                                           FailureBlock onFailure) override
    {
        log->company.append(std::move(onSuccess));
        log->companyFailures.append(std::move(onFailure));
    }
    void getDefaultContactDataWithContactType(qint64 contactType, ContactWebService::DefaultContactBlock onSuccess,
                                              FailureBlock onFailure) override
    {
        log->defaultTypes.append(contactType);
        log->defaults.append(std::move(onSuccess));
        log->defaultFailures.append(std::move(onFailure));
    }
    void createContactWithContact(const std::shared_ptr<Contact>& contact, ContactWebService::ContactBlock onSuccess,
                                  FailureBlock onFailure) override
    {
        // The flag false asks for the body of a new contact, and updateContactWithContact passes
        // true for the body of an edit. The dictionary is copied into the log, so the entry does
        // not depend on the contact living on.
        log->saves.append({false, *contact->toDictionaryForEdit(false), std::move(onSuccess), std::move(onFailure)});
    }
    void updateContactWithContact(const std::shared_ptr<Contact>& contact, ContactWebService::ContactBlock onSuccess,
                                  FailureBlock onFailure) override
    {
        log->saves.append({true, *contact->toDictionaryForEdit(true), std::move(onSuccess), std::move(onFailure)});
    }
};

// An account with just the three fields these tests look at. The rows show it as "(number) name",
// so number "1-10100" and name "Piutang Usaha" read "(1-10100) Piutang Usaha".
std::shared_ptr<Account> account(qint64 id, const QString& number, const QString& name)
{
    auto a = std::make_shared<Account>();
    a->ID = id;
    a->number = number;
    a->name = name;
    return a;
}

std::shared_ptr<Term> term(qint64 id, const QString& name, qint64 days)
{
    auto t = std::make_shared<Term>();
    t->ID = id;
    t->name = name;
    t->longetivity = days;
    return t;
}

// The tests hand the same code to the failure callback a second time as its own argument, so the
// error and the argument agree.
platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.domain = QStringLiteral("test");
    error.code = code;
    error.message = message;
    return error;
}

// Expected texts are looked up by key, so rewording a translation does not break the tests. Titles
// such as "Customer" and "Create" are compared literally and would.
QString text(const char* key)
{
    return platform::localized(key);
}

// Each test starts with an opener in a navigation stack and calls open() to put a form over it.
// The form then waits on held requests, and the test answers them through log, usually by
// answerDefaults().
class ContactCreateViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = show(new ContactFormOpener, Container::Navigation);
        // The lambda reads the member form when it is called, so it follows the form opened last.
        // Once that form is destroyed the QPointer is null and the answer is false.
        opener->formShown = [this] { return form && form->isVisible(); };
    }
    void TearDown() override
    {
        // The maker is static and would outlive the test that installed it, so it is cleared here
        // for the next one.
        TableSelectViewController::setContactFormMaker({});
        ScreenTest::TearDown();
    }
    // The form for a new contact of `type`, pushed over the opener (or presented in a stack of its
    // own), its requests held.
    ContactCreateViewController* open(qint64 type, bool presented = false, std::shared_ptr<Contact> edited = nullptr)
    {
        form = new ContactCreateViewController;
        auto requests = std::make_unique<HeldRequests>();
        // The log has to be taken before the move on the next line, which leaves requests null.
        log = requests->log;
        form->setRequests(std::move(requests));
        if (edited) {
            // For an edit the type comes with the contact, and the argument `type` is not used.
            form->initWithContact(edited);
            form->setIsEditMode(true);
        } else {
            form->initWithContactType(type);
        }
        // The cast turns the opener into its delegate base before it is handed over. Tests that
        // compare delegate() with the opener use the same cast.
        form->setDelegate(static_cast<ContactCreateViewControllerDelegate*>(opener));
        // Has to agree with how the form is shown below, since it decides how the form leaves: a
        // pushed one tells its opener and then goes, a presented one goes first.
        form->setFromPopupVC(presented);
        if (presented)
            opener->presentViewController(new platform::ui::NavigationController(form), true);
        else
            navigationController()->pushViewController(form, false);
        // Runs the transition to its end, so that the caller gets a form that is fully on screen.
        advance(Window::kTransitionMs);
        return form;
    }
    // The defaults answered: the company's accounts and the contact type's term.
    void answerDefaults(const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable,
                        const std::shared_ptr<Term>& defaultTerm)
    {
        // Each answer is taken out of the log and so can be given once. Both requests must already
        // have been made, because takeFirst() needs a list that is not empty.
        log->company.takeFirst()(receivable, payable);
        // The accounts 90 and 91 are decoys. The account rows are filled from the company's answer
        // and the term from this one, so either number in a row or a saved body would mean that
        // the form read the wrong answer.
        log->defaults.takeFirst()(account(90, "9-9", "Unused"), account(91, "9-1", "Unused"), defaultTerm);
        processEvents();
    }
    QString value(ContactCreateCellTag tag) const
    {
        // The text the user sees in the row, not the contact's field. A placeholder account or
        // term therefore reads as its prompt.
        return form->mView()->subtitleCell(tag)->lblSubtitle()->text();
    }
    int rows(int section) const { return form->mView()->tableView()->numberOfRowsInSection(section); }
    // Null when the controller on top is something else, which is why the tests check it before
    // they use it.
    AlertController* alert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    void tapAlert(const QString& title)
    {
        // A failed ASSERT leaves this helper only, and the test that called it runs on. What
        // follows a tapAlert() has to check for itself that the tap had its effect.
        ASSERT_TRUE(alert());
        QTest::mouseClick(alert()->buttonWithTitle(title), Qt::LeftButton);
        advance(Window::kTransitionMs);
    }
    QString bannerText() const { return testsupport::lastBannerText(form->arrNotification()); }

    ContactFormOpener* opener = nullptr;
    // Becomes null by itself when the form is destroyed. The tests use that to show that a form
    // has really left and was not merely hidden.
    QPointer<ContactCreateViewController> form;
    // Replaced by every open(), so it belongs to the newest form. Sizes and indexes start again
    // from zero there.
    std::shared_ptr<HeldRequests::Log> log;
};

// Follows one new customer from loading to the saved body. The receivable account is picked while
// the defaults are still out, to show that a late answer does not overwrite a choice.
TEST_F(ContactCreateViewControllerTest, ANewContactLoadsTermsAndDefaultsThatFillOnlyWhatIsUnset)
{
    open(ContactTypeCustomer);
    ASSERT_EQ(log->termPages.size(), 1);
    EXPECT_EQ(log->termPages[0], std::make_pair(qint64(0), QStringLiteral("")));  // the first page only
    EXPECT_EQ(log->defaultTypes, QList<qint64>{ContactTypeCustomer});
    ASSERT_EQ(log->company.size(), 1);
    EXPECT_EQ(form->title(), QStringLiteral("Customer"));
    EXPECT_EQ(form->btnSave()->text(), QStringLiteral("Create"));
    // While the defaults are out the account and term rows turn their spinners.
    EXPECT_TRUE(form->mView()->subtitleCell(ContactCreateCellAccountReceivable)->isLoading());
    screenshot(QStringLiteral("contact/contact_create-loading"));

    // A receivable account the user picked meanwhile stays.
    form->shouldOpenAccountSelectWithCellTag(ContactCreateCellAccountReceivable);
    advance(Window::kTransitionMs);
    // The cast gives null if the picker did not open, and the assertion below stops the test
    // before the pointer is used.
    auto* picker = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->type(), SelectTypeAccountReceivable);
    // The picker carries the tag of the row that opened it, so the receivable and payable rows can
    // be told apart when a choice comes back.
    EXPECT_EQ(picker->tag, ContactCreateCellAccountReceivable);
    picker->delegate.didSelectResource(picker, *PickerItem::of(SelectTypeAccountReceivable,
                                                               account(12, "1-10200", "Piutang Lain")));
    navigationController()->popViewController(false);  // as the picker does after a tap
    advance(Window::kTransitionMs);
    ASSERT_EQ(navigationController()->topViewController(), form.data());
    answerDefaults(account(11, "1-10100", "Piutang Usaha"), account(21, "2-20100", "Hutang Usaha"),
                   term(3, QStringLiteral("Net 30"), 30));
    // The defaults offered account 11 here, but 12 had been picked and stays. The payable account
    // and the term were still unset, so they take 21 and "Net 30".
    EXPECT_EQ(value(ContactCreateCellAccountReceivable), QStringLiteral("(1-10200) Piutang Lain"));
    EXPECT_EQ(value(ContactCreateCellAccountPayable), QStringLiteral("(2-20100) Hutang Usaha"));
    EXPECT_EQ(value(ContactCreateCellDefaultTerm), QStringLiteral("Net 30"));
    EXPECT_EQ(rows(ContactCreateSectionGeneral), 4);
    EXPECT_EQ(rows(ContactCreateSectionAccount), 3);
    EXPECT_EQ(rows(ContactCreateSectionAddress), 2);  // a customer has billing and shipping

    // The term sheet: "none" first, then the service's terms; none shows the prompt and goes as -1.
    log->terms.takeFirst()({term(3, QStringLiteral("Net 30"), 30), term(5, QStringLiteral("COD"), 0)});
    // Two terms came from the service and the form puts "None" before them, which makes three. Row
    // 1 of the sheet is thus the service's first term.
    EXPECT_EQ(form->numberOfTerms(), 3);
    EXPECT_EQ(form->nameOfTermAtRow(0), QStringLiteral("None"));
    // The account section has receivable at row 0, payable at row 1 and the default term at row 2.
    form->mView()->didSelectRowAtIndexPath(form->mView()->tableView(), IndexPath::forRow(2, ContactCreateSectionAccount));
    advance(400);
    EXPECT_TRUE(form->mView()->bottomSheet()->isShown());
    screenshot(QStringLiteral("contact/contact_create-term_sheet"));
    // Row 0 is "None". It takes the place of the "Net 30" that the defaults had filled in, so the
    // prompt below comes from the user's choice and not from a row that was left unset.
    form->mView()->bottomSheetDidSelectAtRow(form->mView()->bottomSheet(), 0);
    EXPECT_EQ(value(ContactCreateCellDefaultTerm), text("Common-Select") + " " + text("ContactDetail-DefaultTerm"));
    EXPECT_TRUE(form->isValueChanged());

    form->shouldUpdateContactWithName(QStringLiteral("Toko Baru"));
    // Checks and sends in one call: when no check fails, the save goes out at once, so its request
    // is in the log on the next line.
    form->shouldValidateAllRequiredData();
    ASSERT_EQ(log->saves.size(), 1);
    // The fields sit under a key named after the contact's type, "customer" here and "vendor" for
    // a vendor.
    const QJsonObject body = log->saves[0].body.value("customer").toObject();
    EXPECT_EQ(body.value("term_id").toInteger(), -1);
    EXPECT_EQ(body.value("default_ar_account_id").toInteger(), 12);
    EXPECT_EQ(body.value("default_ap_account_id").toInteger(), 21);
    // toString() gives its argument back when the value is no string. A JSON null would therefore
    // read "null" and fail, which a plain toString() would have hidden by returning an empty text.
    EXPECT_EQ(body.value("email").toString("null"), QStringLiteral(""));  // unset texts go as ""
}

TEST_F(ContactCreateViewControllerTest, AVendorHasOnlyTheBillingRowAndFoldedSectionsKeepTheirHeaders)
{
    open(ContactTypeVendor);
    // A null payable stands for a company that has no such default. The receivable account and the
    // term are given, so a single row is left waiting.
    answerDefaults(account(11, "1-10100", "Piutang Usaha"), nullptr, term(3, QStringLiteral("Net 30"), 30));
    EXPECT_EQ(form->title(), QStringLiteral("Vendor"));
    EXPECT_EQ(rows(ContactCreateSectionAddress), 1);
    // No payable account in the defaults: its row keeps turning until one is picked.
    EXPECT_TRUE(form->mView()->subtitleCell(ContactCreateCellAccountPayable)->isLoading());
    EXPECT_FALSE(form->mView()->subtitleCell(ContactCreateCellAccountReceivable)->isLoading());
    screenshot(QStringLiteral("contact/contact_create-vendor"));

    // Looks the header up afresh on each call, so that what is read after folding or unfolding is
    // the header the table has then. Gives null if the section has none.
    auto header = [this](int section) {
        return qobject_cast<ExpandableHeader*>(form->mView()->tableView()->headerViewForSection(section));
    };
    ASSERT_NE(header(ContactCreateSectionAccount), nullptr);
    // The arrow stands at 180 while the section is open and at 90 while it is folded.
    EXPECT_EQ(header(ContactCreateSectionAccount)->arrowRotation(), 180);
    // Folds by calling the header's tap handler, and further down the section is opened again by a
    // real click on its button. Both ways must toggle the same state.
    header(ContactCreateSectionAccount)->selfDidTap();
    processEvents();
    EXPECT_EQ(rows(ContactCreateSectionAccount), 0);
    ASSERT_NE(header(ContactCreateSectionAccount), nullptr);
    EXPECT_EQ(header(ContactCreateSectionAccount)->arrowRotation(), 90);
    EXPECT_FALSE(form->isValueChanged());  // folding is no change
    QTest::mouseClick(header(ContactCreateSectionAccount)->btnExpandable(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(rows(ContactCreateSectionAccount), 3);
    EXPECT_EQ(header(ContactCreateSectionAccount)->arrowRotation(), 180);

    // Mobile and phone take digits and "," only; name and e-mail take anything.
    QTest::keyClicks(form->mView()->textFieldCell(ContactCreateCellPhone)->txtField(), QStringLiteral("08a1-2,3"));
    // The keys typed were "08a1-2,3". The "a" and the "-" are dropped one by one as they arrive,
    // and the digits around them stay, which leaves "0812,3".
    EXPECT_EQ(form->contact()->phone, QStringLiteral("0812,3"));
    QTest::keyClicks(form->mView()->textFieldCell(ContactCreateCellName)->txtField(), QStringLiteral("PT. A-1"));
    EXPECT_EQ(form->contact()->displayName, QStringLiteral("PT. A-1"));
    QTest::keyClicks(form->mView()->textViewCell(ContactCreateCellBillingAddress)->textView(), QStringLiteral("Jl. X"));
    EXPECT_EQ(form->contact()->billingAddress, QStringLiteral("Jl. X"));
}

// The checks run in order and stop at the first that fails; nothing is sent then. No text is
// trimmed: a name of blanks passes.
TEST_F(ContactCreateViewControllerTest, SavingChecksInOrderAndShowsTheFirstProblemOnABanner)
{
    open(ContactTypeCustomer);
    // The term is null here, and the last row of the table is still saved: a default term is not
    // among the required data.
    answerDefaults(account(11, "1-10100", "Piutang Usaha"), account(21, "2-20100", "Hutang Usaha"), nullptr);
    // Each row breaks at most one rule, so its banner points to that rule alone. For the numbers,
    // five digits fail while six and thirteen pass, and nine digits fail once ",1234" follows
    // them.
    struct Case {
        const char *name, *email, *phone, *dodive;
        qint64 receivable, payable;
        QString banner;  // empty: saved
    } cases[] = {
        {"", "", "", "", 11, 21, text("ContactCreate-BlankName").arg("Customer")},
        {"  ", "ana@example", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        {"A", "ana@example.c1", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        {"A", "ana@example.com, budi@example", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        // One address as typed, by this form's rule: labels of letters, digits and hyphens after
        // the last at sign, then letters up to the end; nothing is trimmed or split at commas.
        {"A", "ana@example..com", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        {"A", "ana@example.com,", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        {"A", "ana@example.com ", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        {"A", "ana@example.com , budi@example.co.id ", "", "", 11, 21, text("ContactCreate-IncorrectEmail")},
        {"A", "", "12345", "", 11, 21, text("ContactCreate-IncorrectPhone")},
        {"A", "", "123456789,1234", "", 11, 21, text("ContactCreate-IncorrectPhone")},
        {"A", "", "123456", "1234,", 11, 21, text("ContactCreate-IncorrectDodive")},
        {"A", "", "1234567890123", "", -1, 21, text("ContactCreate-BlankReceivable")},
        {"A", "", "", "", 11, -1, text("ContactCreate-BlankPayable")},
        {"A", "", "", "", 11, 11, text("ContactCreate-SameAccount")},
        {"  ", " ana!@example.com , budi@example.co.id", "123456", "1234567890123", 11, 21, QString()},
    };
    // Counts the rows that should have been sent so far. Comparing it with the log after every row
    // shows that a refused row sent nothing, whatever its banner says.
    int sent = 0;
    for (const Case& c : cases) {
        // The same contact serves all rows. All six values are written each time, so nothing is
        // carried over from the row before. They are set directly, which lets in texts that the
        // filter on the phone field would not let a user type.
        auto& contact = *form->contact();
        contact.displayName = QString::fromUtf8(c.name);
        contact.email = QString::fromUtf8(c.email);
        contact.phone = QString::fromUtf8(c.phone);
        contact.dodive = QString::fromUtf8(c.dodive);
        // An identifier above zero makes a real account. With -1 the row gets the placeholder that
        // an unpicked account has, which is an object and not null, and the check must still
        // refuse it.
        contact.accountReceivable = c.receivable > 0 ? account(c.receivable, "1", "R")
                                                     : Account::initSimpleAccountWithAccountName("Select");
        contact.accountPayable = c.payable > 0 ? account(c.payable, "2", "P")
                                               : Account::initSimpleAccountWithAccountName("Select");
        form->shouldValidateAllRequiredData();
        // The row that is saved stands last for a reason. Its request is not answered, and while a
        // save is out the form sends no other, so a further row to be saved after it would never
        // reach the log.
        if (c.banner.isEmpty()) {
            ++sent;
        } else {
            EXPECT_EQ(bannerText(), c.banner) << c.name << "/" << c.email << "/" << c.phone << "/" << c.dodive;
        }
        EXPECT_EQ(log->saves.size(), sent) << c.name << "/" << c.email << "/" << c.phone;
        advance(5000);  // the banner goes
    }
    ASSERT_EQ(log->saves.size(), 1);
    EXPECT_EQ(log->saves[0].body.value("customer").toObject().value("display_name").toString(), QStringLiteral("  "));
    // The field goes as it was typed and checked.
    EXPECT_EQ(log->saves[0].body.value("customer").toObject().value("email").toString(),
              QStringLiteral(" ana!@example.com , budi@example.co.id"));
}

// Failures of the save (and the defaults) are told by their code: no answer or no connection on
// the no-connection banner, a time-out with a retry that sends the same contact again without
// checking, anything else as a toast with the service's message.
TEST_F(ContactCreateViewControllerTest, AFailedSaveIsShownByItsCodeAndATimedOutOneIsSentAgainUnchecked)
{
    open(ContactTypeCustomer);
    answerDefaults(account(11, "1-10100", "Piutang Usaha"), account(21, "2-20100", "Hutang Usaha"), nullptr);
    // Typed through the field and not set on the contact, so the later saves also rest on the row
    // passing its text on.
    QTest::keyClicks(form->mView()->textFieldCell(ContactCreateCellName)->txtField(), QStringLiteral("Toko Baru"));
    for (int code : {0, -1009, -1005}) {
        form->shouldValidateAllRequiredData();
        // Each save has to be answered before the loop goes round, as the form ignores another
        // save while one is out.
        log->saves.last().failed(failure(code, QStringLiteral("offline")), code);
        EXPECT_EQ(bannerText(), text("NoConnection-Detail")) << code;
        advance(5000);
    }
    form->shouldValidateAllRequiredData();
    log->saves.last().failed(failure(422, QStringLiteral("Nama sudah dipakai")), 422);
    // Checked first because the next line reads through the pointer, which is null when the form
    // shows no toast.
    ASSERT_NE(platform::ui::Toast::current(form), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(form)->message(), QStringLiteral("Nama sudah dipakai"));
    advance(platform::ui::Toast::kFadeMs + 100);  // the spinner has gone, the toast is in
    screenshot(QStringLiteral("contact/contact_create-failed"));
    advance(3000);

    form->shouldValidateAllRequiredData();
    // Taken after the save that is about to time out was sent, so it counts that one too. Three
    // offline saves, the refused one and this one make 5, and the retry must bring the log to 6.
    const int before = int(log->saves.size());
    log->saves.last().failed(failure(-1001, QStringLiteral("The request timed out.")), -1001);
    advance(Window::kTransitionMs);
    ASSERT_TRUE(alert());
    // Compares only how the message begins, so the alert may add words of its own after the
    // service's text.
    EXPECT_TRUE(alert()->message().startsWith(QStringLiteral("The request timed out.")));
    // With this name a normal save would stop at the blank name check. A new entry in the log
    // after the tap therefore proves that the retry goes round the checks.
    form->contact()->displayName = QString();  // would fail the checks
    tapAlert(text("Common-Retry"));
    ASSERT_EQ(log->saves.size(), before + 1);
    // An absent key would give an undefined value, for which isNull() is false. The field must be
    // in the body and be null, which also shows that the retry sends the contact as it is now.
    EXPECT_TRUE(log->saves.last().body.value("customer").toObject().value("display_name").isNull());
}

// The failure puts placeholders in the rows that are still unset. From then on a placeholder
// counts as filled, so a default that arrives later does not replace it.
TEST_F(ContactCreateViewControllerTest, FailedDefaultsLeavePromptsThatALaterAnswerKeeps)
{
    open(ContactTypeCustomer);
    // Only the company's request fails here, and the one for the contact type stays open. All
    // three rows still change from spinner to prompt, the term row included.
    log->companyFailures.takeFirst()(failure(500, QStringLiteral("Server error")), 500);
    processEvents();
    const QString prompt = text("Common-Select") + " ";
    EXPECT_EQ(value(ContactCreateCellAccountReceivable), prompt + text("ContactDetail-AccountReceivable"));
    EXPECT_EQ(value(ContactCreateCellAccountPayable), prompt + text("ContactDetail-AccountPayable"));
    EXPECT_EQ(value(ContactCreateCellDefaultTerm), prompt + text("ContactDetail-DefaultTerm"));
    EXPECT_FALSE(form->isValueChanged());
    // The term that would have filled an unset row arrives now. The row must go on showing its
    // prompt.
    log->defaults.takeFirst()(nullptr, nullptr, term(3, QStringLiteral("Net 30"), 30));
    processEvents();
    EXPECT_EQ(value(ContactCreateCellDefaultTerm), prompt + text("ContactDetail-DefaultTerm"));
    screenshot(QStringLiteral("contact/contact_create-defaults_failed"));
    // Gets the form past the name check, so that the first problem left is the receivable account.
    // Its placeholder has an object behind it but is reported as blank.
    form->contact()->displayName = QStringLiteral("Toko Baru");
    form->shouldValidateAllRequiredData();
    EXPECT_EQ(bannerText(), text("ContactCreate-BlankReceivable"));
    EXPECT_TRUE(log->saves.isEmpty());
}

TEST_F(ContactCreateViewControllerTest, APushedFormTellsItsOpenerFirstAPresentedOneOnceItIsGone)
{
    // Both rounds make the same save and differ only in how the form was shown, so a difference in
    // order comes from that alone.
    for (bool presented : {false, true}) {
        open(ContactTypeCustomer, presented);
        answerDefaults(account(11, "1-10100", "Piutang Usaha"), account(21, "2-20100", "Hutang Usaha"), nullptr);
        form->contact()->displayName = QStringLiteral("Toko Baru");
        form->shouldValidateAllRequiredData();
        auto stored = std::make_shared<Contact>();
        stored->ID = 501;
        // Answering the save is enough to make the form leave. Nothing here taps a button or pops
        // the stack.
        log->saves.last().done(stored);
        advance(Window::kTransitionMs);
        processEvents();
        ASSERT_EQ(opener->created.size(), 1) << presented;
        EXPECT_EQ(opener->created.last(), stored);
        // The pushed form is expected to give true, as the opener hears of the contact while the
        // form is still visible. The presented one gives false, because its stack is closed before
        // the opener is told.
        EXPECT_EQ(opener->toldWhileShown.last(), !presented) << presented;
        EXPECT_EQ(form, nullptr) << presented;  // gone from its stack
        EXPECT_EQ(navigationController()->topViewController(), opener);
        EXPECT_EQ(opener->presentedViewController(), nullptr);
        // Emptied so that the size check holds in the second round as well. toldWhileShown keeps
        // growing, which is why its last entry is the one read.
        opener->created.clear();
    }
}

// An edit works on a copy: the opener's record changes only through what the service answered.
TEST_F(ContactCreateViewControllerTest, AnEditKeepsTheOpenersRecordAndUpdatesWithTheEditBody)
{
    // Has both accounts but no term, so the edit starts with two real values and one placeholder.
    auto stored = std::make_shared<Contact>();
    stored->ID = 44;
    stored->type = ContactTypeVendor;
    stored->displayName = QStringLiteral("CV Sumber");
    stored->accountReceivable = account(11, "1-10100", "Piutang Usaha");
    stored->accountPayable = account(21, "2-20100", "Hutang Usaha");
    open(ContactTypeVendor, false, stored);
    EXPECT_EQ(form->btnSave()->text(), QStringLiteral("Update"));
    // Without a term the edit shows the prompt, which the defaults do not replace.
    answerDefaults(account(12, "1", "X"), account(22, "2", "Y"), term(3, QStringLiteral("Net 30"), 30));
    const QString prompt = text("Common-Select") + " " + text("ContactDetail-DefaultTerm");
    EXPECT_EQ(value(ContactCreateCellDefaultTerm), prompt);
    // The defaults offered account 12 for this row. The contact came with 11, and defaults do not
    // replace a value that is already there.
    EXPECT_EQ(value(ContactCreateCellAccountReceivable), QStringLiteral("(1-10100) Piutang Usaha"));
    screenshot(QStringLiteral("contact/contact_create-edit"));
    form->shouldUpdateContactWithName(QStringLiteral("CV Sumber Rejeki"));
    // The form has the new name by now and the opener's record still has the old one. Were the two
    // the same object, leaving without saving would still have changed the opener's list.
    EXPECT_EQ(stored->displayName, QStringLiteral("CV Sumber"));
    form->shouldValidateAllRequiredData();
    ASSERT_EQ(log->saves.size(), 1);
    EXPECT_TRUE(log->saves[0].update);
    EXPECT_TRUE(log->saves[0].body.value("vendor").toObject().contains("opening_balance"));
    EXPECT_EQ(log->saves[0].body.value("vendor").toObject().value("term_id").toInteger(), -1);
    // A different object from both the stored record and the form's copy, so the comparison below
    // shows which of the three the opener receives.
    auto answered = std::make_shared<Contact>();
    answered->ID = 44;
    log->saves[0].done(answered);
    advance(Window::kTransitionMs);
    ASSERT_EQ(opener->updated.size(), 1);
    EXPECT_EQ(opener->updated[0], answered);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

// Pushed or presented, the bar has the form's own "ArrowLeft" at the left, which leaves by the
// discard question, and only the save button at the right.
TEST_F(ContactCreateViewControllerTest, TheBarHasItsOwnBackArrowAtTheLeftPushedOrPresented)
{
    for (bool presented : {false, true}) {
        open(ContactTypeVendor, presented);
        auto* back = qobject_cast<platform::ui::BarButton*>(form->leftBarWidget());
        ASSERT_NE(back, nullptr) << presented;
        EXPECT_EQ(back->objectName(), QStringLiteral("btnBack"));
        EXPECT_EQ(back->imageInsets(), QMargins(-11, 0, 0, 0));
        EXPECT_EQ(form->rightBarWidget(), form->btnSave()) << presented;
        EXPECT_TRUE(back->isVisibleTo(window())) << presented;
        if (presented)
            screenshot(QStringLiteral("contact/contact_create-presented"));
        // Nothing was changed in this form, so the arrow leaves at once and no question has to be
        // answered.
        QTest::mouseClick(back, Qt::LeftButton);
        advance(Window::kTransitionMs);
        EXPECT_EQ(form, nullptr) << presented;
        EXPECT_EQ(navigationController()->topViewController(), opener);
        EXPECT_EQ(opener->presentedViewController(), nullptr) << presented;
    }
}

TEST_F(ContactCreateViewControllerTest, BackLeavesAtOnceUnchangedAndAsksOnceChanged)
{
    open(ContactTypeCustomer);
    // Setting a name to start with and updating it as the user are separate calls. This one leaves
    // isValueChanged() false, so going back asks nothing, whereas the shouldUpdate call below
    // marks a change.
    form->setContactWithName(QStringLiteral("Toko"));  // a prefilled name is no change
    form->backButtonDidTap();
    advance(Window::kTransitionMs);
    EXPECT_EQ(form, nullptr);

    // The first form is gone by now, so the second half needs a new one, with a new log.
    open(ContactTypeCustomer);
    form->shouldUpdateContactWithEmail(QStringLiteral("a@b.co"));
    form->backButtonDidTap();
    advance(Window::kTransitionMs);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), text("Common-DiscardConfirmation"));
    ASSERT_EQ(alert()->buttons().size(), 2);
    EXPECT_EQ(alert()->buttons()[0]->text(), QStringLiteral("No"));
    screenshot(QStringLiteral("contact/contact_create-discard"));
    tapAlert(QStringLiteral("No"));
    // "No" closes the question and keeps the form with its change, so the next tap on back has to
    // ask again.
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    form->backButtonDidTap();
    advance(Window::kTransitionMs);
    tapAlert(QStringLiteral("Yes"));
    EXPECT_EQ(form, nullptr);
    // The form is destroyed at this point and the log still readable. Discarding must not have
    // sent the contact.
    EXPECT_TRUE(log->saves.isEmpty());
}

// The pickers' add rows open this form: pushed with the search text as its name from the
// resource picker, in a stack of its own from the contact list picker and the create route.
TEST_F(ContactCreateViewControllerTest, ThePickersAndTheCreateRouteOpenTheViewBasedForm)
{
    // Installs the static maker that makeContactForm() calls below. TearDown() takes it away
    // again.
    FormWiring::install();
    std::shared_ptr<Contact> heard;
    auto* made = qobject_cast<ContactCreateViewController*>(TableSelectViewController::makeContactForm(
        ContactTypeVendor, QStringLiteral("Toko Cari"), false, [&heard](const std::shared_ptr<Contact>& c) { heard = c; }));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->contact()->type, ContactTypeVendor);
    EXPECT_EQ(made->contact()->displayName, QStringLiteral("Toko Cari"));
    EXPECT_FALSE(made->isFromPopupVC());
    EXPECT_FALSE(made->isValueChanged());
    auto stored = std::make_shared<Contact>();
    // Calls the delegate directly, without showing or saving anything. The maker must have set one
    // that passes the contact on to the function given above.
    made->delegate()->onSuccessfullyCreatedContact(stored);
    EXPECT_EQ(heard, stored);
    // This form was never put in a stack or shown, so the test still owns it and has to delete it.
    delete made;

    Router::gotoCreateContact(opener, ContactTypeCustomer);
    advance(0);
    advance(Window::kTransitionMs);
    auto* stack = qobject_cast<platform::ui::NavigationController*>(opener->presentedViewController());
    ASSERT_NE(stack, nullptr);
    auto* shown = qobject_cast<ContactCreateViewController*>(stack->topViewController());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isFromPopupVC());
    // The opener implements the delegate interface itself, and the route makes it the form's
    // delegate without being given one separately.
    EXPECT_EQ(shown->delegate(), static_cast<ContactCreateViewControllerDelegate*>(opener));
    EXPECT_EQ(shown->contact()->type, ContactTypeCustomer);
}

// Each text row is its contact field both ways: what a user types reaches the contact through the
// row's message, and a contact handed to the form shows in the rows once the form reloads; a row
// being typed in keeps its text and its cursor through a reload.
TEST_F(ContactCreateViewControllerTest, EachTextRowTypesIntoItsContactFieldAndShowsTheContactHandedToTheForm)
{
    open(ContactTypeCustomer);
    ContactCreateView* view = form->mView();
    // Scrolls before looking the cell up, and lets the table handle its events in between, so that
    // a row outside the visible part has its cell by the time it is asked for.
    const auto row = [view](const testsupport::ContactTextField& field) {
        view->tableView()->scrollToRow(IndexPath::forRow(field.row, field.section));
        QCoreApplication::processEvents();
        return view->cellWithTag(ContactCreateCellTag(field.tag));
    };
    testsupport::expectTypingReachesTheRecord(testsupport::contactTextFields(), row, [this] { return form->contact(); });
    EXPECT_TRUE(form->isValueChanged());

    // A customer again, because a vendor has no shipping row and the text fields of that row could
    // not be checked.
    auto handed = std::make_shared<Contact>();
    handed->type = ContactTypeCustomer;
    testsupport::expectRowsShowTheRecord(testsupport::contactTextFields(), row, *handed, [this, view, handed] {
        // From here on the form edits the very contact it was handed, as the typing further down
        // shows. That differs from initWithContact(), which works on a copy. The rows follow only
        // with the reload after it.
        form->updateContact(handed);
        view->reloadData();
    });

    QLineEdit* name = view->textFieldCell(ContactCreateCellName)->txtField();
    row(testsupport::contactTextFields().front());
    // The name is "CV Maju Jaya" and the cursor goes behind "CV", so typing "X" gives "CVX Maju
    // Jaya" with the cursor at 3.
    name->setCursorPosition(2);
    QTest::keyClicks(name, "X");
    EXPECT_EQ(handed->displayName, "CVX Maju Jaya");
    view->reloadData();
    EXPECT_EQ(name->text(), "CVX Maju Jaya");
    // Setting a line edit's text moves its cursor to the end, which would be 13 here. Still
    // finding 3 shows that the reload left the field alone while it was being typed in.
    EXPECT_EQ(name->cursorPosition(), 3);
}

}  // namespace

#include "contact_create_view_controller_test.moc"

// A save marks the form as busy until its answer comes, whether that is a success or a failure.
// Without this, two quick taps would create the contact twice.
TEST_F(ContactCreateViewControllerTest, ASecondSaveWhileTheFirstIsOutSendsNothingMore)
{
    open(ContactTypeCustomer);
    answerDefaults(account(11, "1-10100", "Piutang Usaha"), account(21, "2-20100", "Hutang Usaha"), nullptr);
    form->shouldUpdateContactWithName(QStringLiteral("Toko Baru"));
    form->shouldValidateAllRequiredData();
    form->shouldValidateAllRequiredData();
    ASSERT_EQ(log->saves.size(), 1) << "one contact, not two";
    // A failure has to release the form as well, or the user could not correct the contact and try
    // again.
    log->saves.last().failed(failure(422, QStringLiteral("Nama sudah dipakai")), 422);
    advance(3000);
    // Once the answer is in, the user may save again.
    form->shouldValidateAllRequiredData();
    // Two in all: the first save and the one after its failure. The call made in between was
    // dropped and not kept for later, or there would be three.
    EXPECT_EQ(log->saves.size(), 2);
}

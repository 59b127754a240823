// The contact editor: the rows each kind of form shows, the read-only e-mail of the purchase form,
// Done (the edited copy, then a picked contact's default term), Remove and Back, answers reaching
// only the form that opened the editor, and the change button (back to the contact picker below,
// else the resource picker of the form's contacts).
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "models/contact.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/text_field.h"
#include "screens/contact/contact_view_model.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "utils/notification_names.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// A form that opened the editor: the contact and term answers it heard, in order.
class Form : public platform::ui::ViewController {
public:
    // The form passes itself as observer and again as the last argument, which ties each
    // subscription to answers addressed to this form. The Done test relies on it: a second Form
    // registers for the same names there and must hear nothing.
    Form()
    {
        auto& center = platform::NotificationCenter::defaultCenter();
        // Both names feed one list, so the tests can check the order between them as well: a
        // contact answer at index 0, a term answer at index 1.
        for (const QString& name : {kNotificationSubmitCTContactDetail, kNotificationSubmitCTTerm})
            center.addObserver(
                this, name, [this](const platform::Notification& n) { heard << qMakePair(n.name, n.userInfo); }, this);
    }
    // Each entry holds the notification's name and its userInfo. Nothing clears the list, so a
    // test that needs a fresh count opens a new form.
    QList<QPair<QString, QVariantMap>> heard;
};

// Builds a contact whose optional parts can be left out. An omitted email stays a null string, and
// an omitted termName leaves defaultTerm unset.
std::shared_ptr<Contact> contact(qint64 id, const QString& name, const QString& email = QString(),
                                 const QString& termName = QString())
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->type = 1;
    c->displayName = name;
    c->email = email;
    // The address follows from the id, so contact 7 lives at "Jl. Merdeka 7" and two contacts with
    // different ids never share one.
    c->billingAddress = QStringLiteral("Jl. Merdeka %1").arg(id);
    // The test is isNull, not isEmpty: an empty but non-null termName still creates a term, only
    // one with an empty name.
    if (!termName.isNull()) {
        c->defaultTerm = std::make_shared<Term>();
        c->defaultTerm->ID = 3;
        c->defaultTerm->name = termName;
    }
    return c;
}

// Gives null both when the key is absent and when it holds a null contact, because QVariant falls
// back to a default-built pointer. A caller that must tell the two apart has to check contains()
// as well, as the Remove test does.
std::shared_ptr<Contact> heardContact(const QVariantMap& userInfo)
{
    return userInfo.value(NotificationKey::kContact).value<std::shared_ptr<Contact>>();
}

// A contact picker that lists nothing (no request leaves the test).
class QuietContacts : public ContactViewModel {
public:
    // The completion is dropped without being called, so the picker stays waiting and no late
    // answer can change the screen in the middle of a test.
    void getContactsWithType(qint64, const QString&, qint64, ContactsCompletion) const override {}
};

// Keeps the opening form at the bottom of a navigation stack with the editor pushed over it, so a
// test can check both what the form heard and which screen is left on top.
class CTContactDetailTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Timed work now waits for advance() instead of the real clock. Tests that check the
        // navigation stack after an animated step must advance first.
        platform::MainQueue::setManual(true);
    }
    // Opens the editor over `form` as the form of `type` sets it up.
    void open(qint64 type, const std::shared_ptr<Contact>& shown, qint64 selectType = 15)
    {
        form = new Form;
        show(form.data(), Container::Navigation);
        editor = new CTContactDetailViewController;
        // The target is set before the editor is configured or pushed; it decides which form hears
        // Done and Remove.
        editor->setAnswerTarget(form);
        editor->setTransactionCreateType(type);
        // The setters run in a different order in each branch, and that order belongs to the
        // set-up being imitated: type 1 gives the contact first and the flags last, type 4 allows
        // the change before giving the contact, and the others set the flags first. Keep the order
        // when editing a branch.
        if (type == 1) {
            editor->setContactDetailWithContact(shown);
            editor->setContactSelectType(selectType);
            // Type 1 is the one branch that passes true flags. The purchase test then finds the
            // e-mail locked and no row in the Remove section, while type 3 with the same
            // selectType does have a Remove row.
            editor->setDisableChangePerson(false, true, false, true);
        } else if (type == 4) {
            editor->setPersonChangable(true);
            editor->setContactDetailWithContact(shown);
            editor->setContactSelectType(selectType);
        } else {
            editor->setDisableChangePerson(false, false, false, false);
            editor->setContactDetailWithContact(shown);
            editor->setContactSelectType(selectType);
        }
        navigationController()->pushViewController(editor, false);
        processEvents();
    }
    bool rowShown(int row) const
    {
        // A row can be absent in three ways: it has no cell, its cell is hidden, or it is
        // collapsed to zero height. Each of them counts as not shown.
        auto* cell = editor->tableView()->cellForRowAtIndexPath(IndexPath{CTContactDetailViewController::kSectionContact, row});
        return cell && cell->isVisible() && cell->height() > 0;
    }
    TableSelectViewController* resourcePicker() const
    {
        // Null when another kind of screen is on top, so callers assert the result before using
        // it.
        return qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    }

    // QPointers do not own the screens; they turn null by themselves when a screen is destroyed,
    // for instance between two calls of open().
    QPointer<Form> form;
    QPointer<CTContactDetailViewController> editor;
};

TEST_F(CTContactDetailTest, EachKindOfFormShowsItsRows)
{
    // Every case opens a contact that has both an e-mail and an address, so a hidden row is due to
    // the form's type and not to missing data. Type 1 is left to the next test because its e-mail
    // row behaves differently.
    const struct {
        qint64 type;
        bool email;
        bool billingAddress;
        QString header;
        // The ending of the screenshot's name: "sales" is saved as
        // "ctdetail/ct_contact_detail-sales".
        QString picture;
    } cases[] = {
        {0, true, true, "SalesCreate-CustomerDetail", "sales"},
        {2, false, true, "ExpenseCreate-BeneficiaryDetail", "expense"},
        {3, false, false, "BankWithdrawalCreate-PayeeDetail", "withdrawal"},
        {4, false, false, "BankDepositCreate-PayerDetail", "deposit"},
    };
    for (const auto& c : cases) {
        // Each turn gets its own form and editor, and close() at the end of the turn takes them
        // down, so no state passes from one type to the next.
        open(c.type, contact(7, QStringLiteral("PT Maju Jaya"), QStringLiteral("maju@example.com")));
        EXPECT_EQ(editor->title(), platform::localized("ContactDetail-Title"));
        EXPECT_EQ(editor->lblName()->text(), "PT Maju Jaya") << c.type;
        EXPECT_EQ(rowShown(CTContactDetailViewController::kRowEmail), c.email) << c.type;
        EXPECT_EQ(rowShown(CTContactDetailViewController::kRowBillingAddress), c.billingAddress) << c.type;
        EXPECT_TRUE(editor->btnChangeContact()->isVisible()) << c.type;
        auto* header = editor->tableView()->headerViewForSection(CTContactDetailViewController::kSectionContact);
        ASSERT_NE(header, nullptr);
        EXPECT_NE(header->findChild<QLabel*>(), nullptr);
        EXPECT_EQ(header->findChild<QLabel*>()->text(), platform::localized(c.header)) << c.type;
        screenshot("ctdetail/ct_contact_detail-" + c.picture);
        close();
    }
}

TEST_F(CTContactDetailTest, APurchaseFormsReadOnlyEmailShowsNoneAndIsPostedEmpty)
{
    // No e-mail is given, so the field has to show the localized "none" text. That text is for
    // display only and must not end up in the posted contact.
    open(1, contact(7, QStringLiteral("CV Sumber Kopi")), 17);
    EXPECT_EQ(editor->txtEmail()->text(), platform::localized("Common-None"));
    // Either way of locking the field is accepted, read-only or disabled; what matters is that the
    // user cannot type into it.
    EXPECT_TRUE(editor->txtEmail()->isReadOnly() || !editor->txtEmail()->isEnabled());
    EXPECT_EQ(editor->tableView()->numberOfRowsInSection(CTContactDetailViewController::kSectionRemove), 0);
    screenshot("ctdetail/ct_contact_detail-locked");
    editor->btnDoneDidClick();
    processEvents();
    ASSERT_EQ(form->heard.size(), 1);
    EXPECT_EQ(heardContact(form->heard[0].second)->email, "");

    // With an e-mail it stays as it is, read-only, and is posted unchanged.
    close();
    open(1, contact(8, QStringLiteral("CV Sumber Kopi"), QStringLiteral("kopi@example.com")), 17);
    EXPECT_EQ(editor->txtEmail()->text(), "kopi@example.com");
    editor->btnDoneDidClick();
    processEvents();
    // Still one answer and not two, because open() made a new form with an empty list.
    ASSERT_EQ(form->heard.size(), 1);
    EXPECT_EQ(heardContact(form->heard[0].second)->email, "kopi@example.com");
}

TEST_F(CTContactDetailTest, DonePostsTheEditedCopyOnlyToTheOpeningFormAndClosesTheEditor)
{
    // Listens for the same notifications but is not the answer target, so anything it hears would
    // mean that answers are broadcast.
    Form other;
    // Kept in a variable so its e-mail can be compared after Done. It also carries a named term,
    // which shows that a default term alone is not posted when the contact was not changed in the
    // editor.
    const auto shown = contact(7, QStringLiteral("PT Maju Jaya"), QStringLiteral("maju@example.com"), "Net 30");
    open(0, shown);
    // A tap on a row opens its field for typing.
    QTest::mouseClick(editor->tableView()->cellForRowAtIndexPath(IndexPath{0, CTContactDetailViewController::kRowEmail}),
                      Qt::LeftButton);
    editor->txtEmail()->selectAll();
    QTest::keyClicks(editor->txtEmail(), "halo@maju.co");
    QTest::mouseClick(
        editor->tableView()->cellForRowAtIndexPath(IndexPath{0, CTContactDetailViewController::kRowBillingAddress}),
        Qt::LeftButton);
    editor->txtBillingAddress()->selectAll();
    QTest::keyClicks(editor->txtBillingAddress(), "Jl. Baru 1");
    screenshot("ctdetail/ct_contact_detail-edited");
    editor->btnDoneDidClick();
    // Lets the timed work of closing finish, since the last check needs the editor to be off the
    // stack already.
    advance(1000);
    ASSERT_EQ(form->heard.size(), 1);  // the contact was not changed here: no term follows
    EXPECT_EQ(form->heard[0].first, kNotificationSubmitCTContactDetail);
    const auto posted = heardContact(form->heard[0].second);
    ASSERT_TRUE(posted);
    // The edited copy keeps the identity of the contact it was made from; only the two typed
    // fields differ.
    EXPECT_EQ(posted->ID, 7);
    EXPECT_EQ(posted->email, "halo@maju.co");
    EXPECT_EQ(posted->billingAddress, "Jl. Baru 1");
    EXPECT_EQ(shown->email, "maju@example.com");  // the opener's contact is never changed
    EXPECT_TRUE(other.heard.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
}

TEST_F(CTContactDetailTest, AContactPickedHereBringsItsNamedDefaultTermExceptOnAnExpenseForm)
{
    // Type 2 is given the same "Net 30" term as types 0 and 4, so the missing term answer there
    // comes from the type of form alone.
    const struct {
        qint64 type;
        QString termName;
        bool termPosted;
    } cases[] = {
        {0, "Net 30", true},
        {4, "Net 30", true},
        {2, "Net 30", false},
        {0, "", false},
    };
    for (const auto& c : cases) {
        open(c.type, contact(7, QStringLiteral("PT Maju Jaya")), 16);
        // No contact picker lies below the editor here, so the button opens the resource picker.
        // The 16 given to open() must come back as that picker's type.
        editor->btnChangeContactDidClick();
        processEvents();
        TableSelectViewController* picker = resourcePicker();
        ASSERT_NE(picker, nullptr) << c.type;
        EXPECT_EQ(picker->type(), 16);
        // The picker starts with the contact now in the editor, number 7, already selected.
        EXPECT_EQ(picker->selectedID, 7);
        const auto picked = contact(9, QStringLiteral("Toko Sinar"), QString(), c.termName);
        // Calls the delegate directly in place of a tap on a row. The test then pops the picker
        // itself and looks at the editor again.
        picker->delegate.didSelectResource(picker, *PickerItem::of(16, picked));
        navigationController()->popViewController(false);
        processEvents();
        EXPECT_EQ(editor->lblName()->text(), "Toko Sinar");
        // A choice from the resource picker marks the contact as new, and the default term follows
        // such a choice. The last test shows the other route, where the mark stays off.
        EXPECT_TRUE(editor->isNewCustomer());
        editor->btnDoneDidClick();
        processEvents();
        // Two answers mean contact and then term; one means the contact alone. It is an ASSERT
        // because heard[1] is read below.
        ASSERT_EQ(form->heard.size(), c.termPosted ? 2 : 1) << c.type << c.termName.toStdString();
        EXPECT_EQ(heardContact(form->heard[0].second)->ID, 9);
        if (c.termPosted) {
            EXPECT_EQ(form->heard[1].first, kNotificationSubmitCTTerm);
            EXPECT_EQ(form->heard[1].second.value(NotificationKey::kTerm).value<std::shared_ptr<Term>>()->name, "Net 30");
        }
        close();
    }
}

TEST_F(CTContactDetailTest, RemovePostsNullAndBackPostsNothing)
{
    open(3, contact(7, QStringLiteral("PT Maju Jaya")), 17);
    const IndexPath remove{CTContactDetailViewController::kSectionRemove, 0};
    // The Remove row comes after the contact rows, so it is brought into view before its cell is
    // fetched and clicked.
    editor->tableView()->scrollToRow(remove);
    processEvents();
    QTest::mouseClick(editor->tableView()->cellForRowAtIndexPath(remove), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(form->heard.size(), 1);
    // Both checks are needed: heardContact() alone would also give null for an answer without the
    // key, whereas Remove must send the key with a null contact.
    EXPECT_TRUE(form->heard[0].second.contains(NotificationKey::kContact));
    EXPECT_FALSE(heardContact(form->heard[0].second));
    EXPECT_EQ(navigationController()->topViewController(), form.data());

    close();
    open(3, contact(7, QStringLiteral("PT Maju Jaya")), 17);
    // Popping the editor stands for Back. Neither Done nor Remove ran, so the form must keep what
    // it has and hear nothing.
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_TRUE(form->heard.isEmpty());
}

TEST_F(CTContactDetailTest, TheChangeButtonGoesBackToTheContactPickerBelow)
{
    // The stack is built by hand because open() puts the editor straight over the form, and this
    // case needs a contact picker between the two.
    form = new Form;
    show(form.data(), Container::Navigation);
    auto* picker = new CTContactListViewController;
    // Set before the push, so the picker never gets to ask a real view model for contacts.
    picker->setViewModel(std::make_unique<QuietContacts>());
    navigationController()->pushViewController(picker, false);
    editor = new CTContactDetailViewController;
    editor->setAnswerTarget(form);
    editor->setTransactionCreateType(1);
    editor->setContactDetailWithContact(contact(7, QStringLiteral("PT Maju Jaya")));
    navigationController()->pushViewController(editor, false);
    processEvents();
    QTest::mouseClick(editor->btnChangeContact(), Qt::LeftButton);
    advance(1000);
    // Compares pointers: the editor must return to this very picker and not open another one.
    EXPECT_EQ(navigationController()->topViewController(), picker);
    EXPECT_TRUE(form->heard.isEmpty());

    // The picker's choice is shown without making it a new contact.
    auto* second = new CTContactDetailViewController;
    second->setContactDetailWithContact(contact(7, QStringLiteral("PT Maju Jaya")));
    // This is the call the contact picker makes on its delegate. The editor is never pushed, so
    // nothing else owns it and the test deletes it at the end.
    second->contactDidSelect(contact(9, QStringLiteral("Toko Sinar"), QString(), "Net 30"));
    EXPECT_EQ(second->lblName()->text(), "Toko Sinar");
    EXPECT_FALSE(second->isNewCustomer());
    delete second;
}

}  // namespace

// Every field sub-editor that a field-list form opens, opened the way a tap on its row opens it
// and closed with Done: it answers the form that opened it, and the answer reaches that form's one
// handler (the form counts as changed) once the editor has gone.
#include "../fake_create_form_view_model.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/trans_item.h"
#include "models/trx_expense.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/ctdetail/text/ct_text_detail_view_controller.h"
#include "screens/transaction/fieldlist/create_expense_view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "support/records.h"
#include "support/screen_test.h"

#include <functional>

namespace {

// Runs the field editors of the purchase, expense and payment forms through one shared check. Each
// test passes expectEditorsAnswer a function that opens a form on a fresh draft and another that
// lists the named taps for that form. The helper opens a new form for each tap, looks at the
// editor that comes up, presses Done where it knows how, and closes the screen before the next.
// The changed flag is the evidence that an answer arrived, so it has to start false on each form.
struct EditorCase {
    const char* name;
    // Opens the editor on the form, as the tap on its row does.
    std::function<void()> open;
};

class FieldListEditorsTest : public testsupport::ScreenTest {
protected:
    // The base set-up comes first, then the sign-in, so a user and a company are in place before a
    // test body creates its first form.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, true));
    }

    // The form of `draft` pushed over a plain screen, its requests held by a fake.
    template <class Form, class Draft>
    Form* push(const std::shared_ptr<Draft>& draft)
    {
        // The plain screen supplies the navigation controller that the form is then pushed on, and
        // on which its editors open.
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new Form;
        // The fake goes in before the form takes its draft and before it is pushed, so requests
        // made while loading already meet the fake.
        form->setViewModel(std::make_unique<formtest::FakeCreateFormViewModel>());
        form->initWithTransaction(draft);
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    // Each case on a form of its own: the editor on top answers that form, and Done (where the
    // editor closes with what it was given) brings the answer to it.
    void expectEditorsAnswer(const std::function<BaseCreateController*()>& openForm,
                             const std::function<QList<EditorCase>(BaseCreateController*)>& casesOf)
    {
        // This call is made for the list's length alone. With a null form the qobject_cast in
        // casesOf gives null and the lambdas capture that null, which is harmless while none of
        // them runs. A casesOf function must therefore not dereference its form while building the
        // list. For the payment form the count is 3, so i runs from 0 to 2.
        const int count = int(casesOf(nullptr).size());
        for (int i = 0; i < count; ++i) {
            BaseCreateController* form = openForm();
            // The list is built again so that its lambdas capture the form just opened. The case
            // is copied because the list is a temporary that is gone after this statement.
            const EditorCase c = casesOf(form).at(i);
            SCOPED_TRACE(c.name);
            // The starting point for the check after Done: a form that was already changed would
            // prove nothing. A failed ASSERT returns from the helper, so the remaining cases are
            // not run.
            ASSERT_FALSE(form->isValueChanged());
            c.open();
            // Time moves on by one transition, and pending events are handled, before the top
            // controller is read as the editor.
            advance(platform::ui::Window::kTransitionMs);
            processEvents();
            auto* editor = qobject_cast<BaseCTDetailViewController*>(navigationController()->topViewController());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->answerTarget(), form);
            // Done is pressed through the concrete type, as the text, tag and contact editors are
            // each cast to their own class before the call.
            if (auto* text = qobject_cast<CTTextDetailViewController*>(editor))
                text->btnDoneDidClick();
            else if (auto* tags = qobject_cast<CTTagListViewController*>(editor))
                tags->btnDoneDidClick();
            else if (auto* contact = qobject_cast<CTContactDetailViewController*>(editor))
                contact->btnDoneDidClick();
            else {
                // For other editors the check ends with the answer target, and the screen is
                // closed with the editor still open. The changed flag is not looked at for them.
                close();
                continue;
            }
            // Closing takes a transition as well, so the form is expected on top, and changed,
            // only after that time has passed.
            advance(platform::ui::Window::kTransitionMs);
            processEvents();
            EXPECT_EQ(navigationController()->topViewController(), form);
            EXPECT_TRUE(form->isValueChanged());
            close();
        }
    }
};

// The contact shared by the three drafts, with an email address set on top of what the record
// helper fills in.
std::shared_ptr<Contact> vendor()
{
    auto person = testsupport::contact(5, QStringLiteral("PT Sumber Makmur"));
    person->email = QStringLiteral("order@sumber.test");
    return person;
}

}  // namespace

TEST_F(FieldListEditorsTest, ThePurchaseFormsEditorsAnswerIt)
{
    expectEditorsAnswer(
        [this] {
            auto draft = TRXPurchase::initOrder();
            draft->variantType = 0;
            draft->person = vendor();
            // The "line" case opens the item at index 0, so the draft needs at least one line.
            draft->addTransactionItem(testsupport::productLine(2, 50000));
            return push<CreatePurchaseViewController>(draft);
        },
        [](BaseCreateController* base) {
            auto* f = qobject_cast<CreatePurchaseViewController*>(base);
            // The lambdas hold the form as a plain pointer, so they have to run before close()
            // ends that form's screen.
            return QList<EditorCase>{
                {"vendor", [f] { f->createPurchaseDidSelectVendor(); }},
                {"line", [f] { f->createPurchaseDidSelectItemAtIndex(0); }},
                {"discount", [f] { f->createPurchaseDidSelectDiscount(); }},
                {"deposit", [f] { f->createPurchaseDidSelectDeposit(); }},
                {"withholding", [f] { f->createPurchaseDidSelectWithholding(); }},
                {"shipping", [f] { f->createPurchaseDidSelectShippingInfo(); }},
                {"message", [f] { f->createPurchaseDidSelectMesssage(); }},
                {"memo", [f] { f->createPurchaseDidSelectMemo(); }},
                {"vendor reference", [f] { f->createPurchaseDidSelectVendorRefNumber(); }},
                {"tags", [f] { f->createPurchaseDidSelectTags(); }},
            };
        });
}

TEST_F(FieldListEditorsTest, TheExpenseFormsEditorsAnswerIt)
{
    expectEditorsAnswer(
        [this] {
            auto draft = std::make_shared<TRXExpense>();
            draft->person = vendor();
            // Needed by the "line" case here too, this time with an account line in place of a
            // product line.
            draft->addTransactionItem(testsupport::accountLine(75000));
            return push<CreateExpenseViewController>(draft);
        },
        [](BaseCreateController* base) {
            auto* f = qobject_cast<CreateExpenseViewController*>(base);
            return QList<EditorCase>{
                {"beneficiary", [f] { f->createExpenseDidSelectBeneficiary(); }},
                {"line", [f] { f->createExpenseDidSelectItemAtIndex(0); }},
                {"withholding", [f] { f->createExpenseDidSelectWithholding(); }},
                {"billing address", [f] { f->createExpenseDidSelectBillingAddress(); }},
                {"memo", [f] { f->createExpenseDidSelectMemo(); }},
                {"tags", [f] { f->createExpenseDidSelectTags(); }},
            };
        });
}

TEST_F(FieldListEditorsTest, ThePaymentFormsEditorsAnswerIt)
{
    expectEditorsAnswer(
        [this] {
            // No line is added, since none of the three payment cases opens one.
            auto draft = std::make_shared<TRXPayment>();
            draft->person = vendor();
            return push<CreatePaymentViewController>(draft);
        },
        [](BaseCreateController* base) {
            auto* f = qobject_cast<CreatePaymentViewController*>(base);
            return QList<EditorCase>{
                {"withholding", [f] { f->createPaymentDidSelectWithholding(); }},
                {"memo", [f] { f->createPaymentDidSelectMemo(); }},
                {"tags", [f] { f->createPaymentDidSelectTags(); }},
            };
        });
}

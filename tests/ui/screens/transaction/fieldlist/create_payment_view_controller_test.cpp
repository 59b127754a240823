// The payment form on a fake of its requests, with its real view: the received and purchase
// payment kinds, new and edited (titles, defaults, create or update), the typed amount with the
// live total and withholding, the withholding's removal, the created payment and a refused save.
#include "field_list_form_test.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/trans_invoice.h"
#include "models/trx_payment.h"
#include "platform/localization.h"
#include "platform/ui/text_field.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/oversized_document.h"
#include "support/records.h"
#include "utils/amount_format.h"
#include "utils/notification_names.h"

using Form = CreatePaymentViewController;
using View = CreatePaymentView;

namespace {

// Looks the text up by key, so expectations follow the string tables and not a fixed wording.
QString text(const char* key)
{
    return platform::localized(key);
}

// Formats an expected amount with the currency formatter, so tests state plain numbers and not
// finished strings.
QString money(double amount)
{
    return NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amount);
}

// Stands for the screen that opened the form and keeps each payment it is told about, so a test
// can check both how many came and which. Q_INTERFACES lets qobject_cast find the delegate
// interface on it, and Q_OBJECT in a .cpp file needs the .moc include at the end.
class Opener : public QObject, public CreatePaymentViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreatePaymentViewControllerDelegate)
public:
    QList<std::shared_ptr<TransInvoice>> created;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override { created << payment; }
};

// A new payment of a sales invoice (type 0) or a purchase invoice (type 1) with 1.500 open.
std::shared_ptr<TRXPayment> newPayment(qint64 paymentType)
{
    // The ID is left unset, which makes this a new payment; a test that wants a stored one sets
    // the ID, number and account itself. No payment method is set either.
    auto draft = std::make_shared<TRXPayment>();
    draft->paymentType = paymentType;
    draft->transactionToPayID = 3301;
    draft->transactionToPayNo = "10023";
    draft->person = testsupport::contact(5, "PT Sumber Rejeki");
    draft->paymentAmount = 1500;
    draft->originalAmount = 1500;
    draft->paymentDate = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    return draft;
}

// Opens the form on a draft with the opener as its delegate. The fake keeps every request with its
// completion, so a test decides when an answer arrives and whether it is a success or a failure.
class CreatePaymentFormTest : public fieldlisttest::FieldListFormTest<Form> {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The owner is signed in after the base set-up and before any test opens a form, so the
        // role is in place when the form is built.
        testsupport::signInAs({QStringLiteral("owner")});
    }
    Form* open(const std::shared_ptr<TRXPayment>& draft) { return pushForm(draft, &opener); }
    View* view() const { return form->mView(); }
    // A tap on the amount row, as the user starts typing there.
    platform::ui::TextField* startAmount()
    {
        // The row is scrolled into view first so that the click lands on it, and events run after
        // the click so that the field is ready for typing when it is returned.
        auto* cell = view()->cellPaymentAmount();
        view()->tableView()->scrollToRow(platform::ui::IndexPath::forRow(View::kRowPaymentAmount, View::kSectionAmount),
                                         platform::ui::TableView::ScrollPosition::Middle);
        processEvents();
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, cell->height() / 2));
        processEvents();
        return cell->txtSubtitle();
    }

    Opener opener;
};

}  // namespace

// Each case opens a form, checks it, saves and closes it. The request counts are the same in every
// pass, so they rely on the fake's records starting empty with each open().
TEST_F(CreatePaymentFormTest, EachKindIsTitledAndAskedForItsDefaultsAsANewOrAStoredPayment)
{
    struct Case {
        const char* name;
        qint64 paymentType;
        bool stored;
        const char* title;
        const char* accountTitle;
    };
    const Case cases[] = {
        {"new received payment", 0, false, "TransactionType-ReceivePayment", "TransactionDetail-DepositTo"},
        {"new purchase payment", 1, false, "TransactionType-PurchasePayment", "TransactionDetail-PayFrom"},
        {"stored purchase payment", 1, true, "TransactionType-PurchasePayment", "TransactionDetail-PayFrom"},
    };
    for (const Case& c : cases) {
        auto draft = newPayment(c.paymentType);
        // These three values turn the draft into a stored payment. They are set before open(),
        // since the title, button and default requests are checked right after it.
        if (c.stored) {
            draft->ID = 880;
            draft->transactionNo = "PP/00088";
            draft->depositAccount = formtest::account(12, "Kas Kecil", "1-10001");
        }
        open(draft);
        EXPECT_EQ(form->title(), text(c.title)) << c.name;
        EXPECT_EQ(view()->cellDepositTo()->textLabel()->text(), text(c.accountTitle)) << c.name;
        EXPECT_EQ(form->isEdit(), c.stored) << c.name;
        EXPECT_EQ(view()->cellTransactionNumber()->txtField()->text(), c.stored ? "PP/00088" : "") << c.name;
        if (c.stored) {
            // The view tells each keystroke; the form takes it as the number.
            QTest::keyClicks(view()->cellTransactionNumber()->txtField(), "B");
            EXPECT_EQ(form->transaction()->transactionNo, "PP/00088B");
            EXPECT_TRUE(form->isValueChanged());
            // Takes the typed letter back, so the stored number is whole again for the rest of the
            // pass.
            QTest::keyClick(view()->cellTransactionNumber()->txtField(), Qt::Key_Backspace);
            EXPECT_EQ(form->transaction()->transactionNo, "PP/00088");
        }
        EXPECT_EQ(form->submitButton()->text(), text(c.stored ? "Common-UpdateEdit" : "Common-Create")) << c.name;
        EXPECT_EQ(view()->lblTransactionToPayNo()->text(), "#10023") << c.name;
        EXPECT_EQ(view()->lblCustomerName()->text(), "PT Sumber Rejeki") << c.name;
        // A stored payment keeps its account; any payment without a method asks for one.
        EXPECT_EQ(fake->accounts.size(), c.stored ? 0 : 1) << c.name;
        if (!c.stored) {
            EXPECT_EQ(fake->accounts[0].accountType, 0) << c.name;
            EXPECT_EQ(fake->accounts[0].priority, 0) << c.name;
        }
        EXPECT_EQ(fake->paymentMethods.size(), 1) << c.name;
        // Spaces become underscores, so the first case is saved as
        // create_payment_form-new_received_payment.
        screenshot(QString("transaction/create_payment_form-%1").arg(QString(c.name).replace(' ', '_')));

        // The save request is recorded but never answered, so the form is still open when close()
        // is called.
        save();
        EXPECT_EQ(shownAlert(), nullptr) << "a payment has no save options";
        ASSERT_EQ(fake->saves.size(), 1) << c.name;
        EXPECT_EQ(fake->saves[0].edit, c.stored) << c.name;
        close();
    }
}

// The user's choice is made while the default requests are still open, and the answers arrive
// afterwards. Account 9 must survive the late default with ID 1, while the payment method, still
// empty, takes the default with ID 3.
TEST_F(CreatePaymentFormTest, ADefaultFillsOnlyAnEmptyField)
{
    open(newPayment(0));
    form->tableSelectDidSelectResource(
        SelectTypeAccountCashBank, *PickerItem::of(SelectTypeAccountCashBank, formtest::account(9, "Bank BCA", "1-10003")));
    // The completion takes the result and an optional failure; nullopt means success.
    fake->accounts[0].completion({formtest::account(1, "Kas", "1-10001")}, std::nullopt);
    auto method = std::make_shared<PaymentMethod>();
    method->ID = 3;
    method->name = "Transfer Bank";
    fake->paymentMethods[0].completion({method}, std::nullopt);
    processEvents();
    EXPECT_EQ(draft()->depositAccount->ID, 9);
    EXPECT_EQ(draft()->paymentMethod->ID, 3);
    EXPECT_EQ(view()->cellPaymentMethod()->detailTextLabel()->text(), "Transfer Bank");
}

TEST_F(CreatePaymentFormTest, TheTypedAmountMovesTheTotalAndAPercentageWithholdingAtOnce)
{
    open(newPayment(0));
    // The withholding arrives by notification, as its editor would send it. Type 1 makes the
    // amount, sent as the text "2", a percentage: 2 percent.
    post(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 1},
                                           {NotificationKey::kWithholdingAmount, QString("2")},
                                           {NotificationKey::kWithholdingAccount,
                                            QVariant::fromValue(formtest::account(73, "PPh 23", "2-20500"))}});
    form->refreshCreatePaymentTable();

    platform::ui::TextField* field = startAmount();
    EXPECT_EQ(field->text(), "1.500");
    // Selecting everything makes the first key replace the old "1.500" instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, "1500,5");
    // The dot groups thousands and the comma starts the decimals, so typing 1500,5 shows 1.500,5
    // and is stored as 1500.5. This is checked before Return is pressed, because the draft must
    // follow the typing.
    EXPECT_EQ(field->text(), "1.500,5");
    EXPECT_DOUBLE_EQ(draft()->paymentAmount, 1500.5);
    // 2 percent of 1500.5 is 30.01, and 1500.5 less 30.01 leaves 1470.49. The total row, the total
    // label and the withholding row must all have moved along.
    EXPECT_EQ(view()->cellTotal()->detailTextLabel()->text(), money(1470.49));
    EXPECT_EQ(view()->lblTotalPayment()->text(), money(1470.49));
    EXPECT_EQ(view()->cellWithholding()->detailTextLabel()->text(), money(30.01));
    EXPECT_TRUE(form->isValueChanged());
    screenshot("transaction/create_payment_form-typing");

    // Return ends the typing, and the field changes from the bare number to the formatted currency
    // amount.
    QTest::keyClick(field, Qt::Key_Return);
    processEvents();
    EXPECT_EQ(field->text(), money(1500.5));

    // The withholding removed in its editor: type, amount, text and account go.
    post(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 0},
                                           {NotificationKey::kWithholdingAmount, QString("0")},
                                           {NotificationKey::kWithholdingAccount, QVariant()}});
    // The withholding is held in four fields, and each is checked because a leftover text or
    // account would outlive the removal.
    EXPECT_EQ(draft()->withholdingType, 0);
    EXPECT_EQ(draft()->withholdingAmount, 0);
    EXPECT_TRUE(draft()->withholdingAmountStr.isEmpty());
    EXPECT_FALSE(draft()->withholdingAccount);
}

// The same form is saved twice, first refused and then accepted, to show that a failure loses
// nothing the user entered.
TEST_F(CreatePaymentFormTest, ACreatedPaymentTellsTheOpenerAndARefusedOneKeepsTheForm)
{
    open(newPayment(1));
    // The memo gives the draft something typed by the user that must still be there after the
    // refusal.
    throughEditor(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Pelunasan faktur 10023")}});
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    // No document and a failure: the server's message must reach the alert unchanged.
    fake->saves[0].completion(nullptr, formtest::failure(422, "Refund from can't be blank"));
    advance(1000);
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->message(), "Refund from can't be blank");
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("Common-OK")), Qt::LeftButton);
    // Lets the alert finish leaving before the form is looked at and saved again.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(draft()->memo, "Pelunasan faktur 10023");
    EXPECT_TRUE(navigationController()->viewControllers().contains(form.data()));

    save();
    ASSERT_EQ(fake->saves.size(), 2);
    // The second save carries the same draft as the first, so a retry does not start from a new
    // payment.
    EXPECT_EQ(fake->saves[1].draft, fake->saves[0].draft);
    // A document without a failure ends the form: the opener is told once, with ID 881, and the
    // form leaves the navigation stack.
    fake->saves[1].completion(testsupport::document(TransactionTypePurchasePayment, 881, "PP/00089"), std::nullopt);
    processEvents();
    ASSERT_EQ(opener.created.size(), 1);
    EXPECT_EQ(opener.created[0]->ID, 881);
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
}

TEST_F(CreatePaymentFormTest, ADocumentOverTheLimitIsRefusedBeforeItIsRead)
{
    open(newPayment(1));
    // The helper returns the message shown for the refused document. The expected text is looked
    // up in the Transaction table, which text() does not name, so platform::localized is called
    // directly.
    EXPECT_EQ(testsupport::pickOversizedDocument(form), platform::localized("File size is too big", "Transaction"));
}

#include "create_payment_view_controller_test.moc"

// The receive-payment table form: its title and start-up look-ups, what every edit does to the
// draft (and that each marks the form changed), the withholding sheet's exchange with the form,
// the other-info block, and what a create and an update tell the opener.
#include "support/screen_test.h"

#include "../fake_create_form_view_model.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/trans_more_amount.h"
#include "models/transaction_tag.h"
#include "models/trx_payment.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "screens/other_info/other_info_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/table/cells/create_balance_payment_cell.h"
#include "screens/transaction/table/cells/input_payment_cell.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QTest>

#include <functional>

using namespace formtest;

namespace {

std::shared_ptr<PaymentMethod> method(qint64 id, const QString& name)
{
    auto made = std::make_shared<PaymentMethod>();
    made->ID = id;
    made->name = name;
    return made;
}

std::shared_ptr<TRXPayment> payment(qint64 paymentType, const QString& number = QString())
{
    auto draft = std::make_shared<TRXPayment>();
    draft->paymentType = paymentType;
    draft->type = paymentType == 0 ? 2 : 5;
    draft->transactionNo = number;
    draft->transactionToPayNo = QStringLiteral("10023");
    draft->paymentAmount = 500000;
    draft->person = std::make_shared<Contact>();
    draft->person->ID = 201;
    draft->person->displayName = QStringLiteral("Siti Rahma");
    draft->person->email = QStringLiteral("siti@example.com");
    return draft;
}

class Opener : public platform::ui::ViewController, public CreatePaymentViewControllerDelegate {
public:
    QStringList heard;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>&) override { heard << "created"; }
    void editSuccessfully(const std::shared_ptr<TransInvoice>&) override { heard << "edited"; }
};

class CreateSalesReceive : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    CreateSalesReceiveViewController* open(std::shared_ptr<TRXPayment> draft)
    {
        opener = new Opener;
        show(opener, Container::Navigation);
        form = new CreateSalesReceiveViewController;
        form->transaction = std::move(draft);
        form->setDelegate(opener);
        auto vm = std::make_unique<FakeCreateFormViewModel>();
        fake = vm.get();
        form->setViewModel(std::move(vm));
        navigationController()->pushViewController(form, false);
        advance(platform::ui::Window::kTransitionMs);
        return form;
    }
    // Answers the start-up look-ups of a new payment.
    void answerLookUps()
    {
        ASSERT_EQ(fake->paymentMethods.size(), 1);
        fake->paymentMethods.takeFirst().completion({method(2, "Transfer Bank"), method(3, "Cash")}, std::nullopt);
        ASSERT_EQ(fake->accounts.size(), 1);
        fake->accounts.takeFirst().completion({account(5, "Kas", "1-10001")}, std::nullopt);
        ASSERT_EQ(fake->accounts.size(), 1);
        fake->accounts.takeFirst().completion({account(9, "PPh 23", "2-20500")}, std::nullopt);
        advance(0);
        processEvents();
    }
    CreateBalancePaymentCell* amounts()
    {
        return qobject_cast<CreateBalancePaymentCell*>(form->tableview()->cellForRowAtIndexPath({1, 0}));
    }
    void tapBack()
    {
        QTest::mouseClick(navigationController()->navigationBar()->backButton(), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }

    QPointer<CreateSalesReceiveViewController> form;
    Opener* opener = nullptr;
    FakeCreateFormViewModel* fake = nullptr;
};

TEST_F(CreateSalesReceive, ANewPaymentIsTitledByItsSideAndStartsWithTheFirstMethodAndAccounts)
{
    open(payment(0));
    EXPECT_EQ(form->title(), "New Receive Payment");
    EXPECT_FALSE(form->isEdit());
    EXPECT_EQ(fake->paymentMethods.front().keyword, "");
    answerLookUps();
    EXPECT_EQ(form->transaction->paymentMethod->ID, 2);
    EXPECT_EQ(form->transaction->depositAccount->ID, 5);
    EXPECT_EQ(form->accountWithholdingDefault()->ID, 9);
    EXPECT_EQ(form->transaction->withholdingAccount, nullptr);  // the draft gets no withholding account
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_EQ(form->tableview()->headerViewForSection(2), nullptr);  // no other info yet
    EXPECT_NE(form->tableview()->footerViewForSection(2), nullptr);
    screenshot("transaction/table/create_sales_receive-new");

    close();
    open(payment(1));
    EXPECT_EQ(form->title(), "New Payment");
    close();
    auto stored = payment(1, "PP/00012");
    stored->paymentMethod = method(3, "Cash");
    stored->depositAccount = account(5, "Kas", "1-10001");
    open(stored);
    EXPECT_EQ(form->title(), "Update Payment");
    EXPECT_TRUE(form->isEdit());
    processEvents();
    screenshot("transaction/table/create_sales_receive-edit");
}

TEST_F(CreateSalesReceive, OnlyTheFirstMissingDefaultStartsTheChainOfLookUps)
{
    struct Case {
        const char* name;
        bool method, deposit, withholding;
        bool edit;
        bool failMethod;
        int methodCalls, accountCalls;
    };
    const Case cases[] = {
        {"everything set", true, true, true, false, false, 0, 0},
        {"only the withholding missing", true, true, false, false, false, 0, 1},
        {"method fails in create mode", false, false, false, false, true, 1, 2},
        {"method fails in edit mode", false, false, false, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        auto draft = payment(0, c.edit ? QStringLiteral("RP/1") : QString());
        if (c.method)
            draft->paymentMethod = method(2, "Transfer Bank");
        if (c.deposit)
            draft->depositAccount = account(5, "Kas", "1-10001");
        if (c.withholding)
            draft->withholdingAccount = account(9, "PPh 23", "2-20500");
        open(draft);
        int methodCalls = int(fake->paymentMethods.size());
        if (c.failMethod && !fake->paymentMethods.isEmpty())
            fake->paymentMethods.takeFirst().completion({}, failure(-1009, "offline"));
        int accountCalls = 0;
        while (!fake->accounts.isEmpty()) {
            ++accountCalls;
            fake->accounts.takeFirst().completion({}, failure(500, "down"));
        }
        EXPECT_EQ(methodCalls, c.methodCalls) << c.name;
        EXPECT_EQ(accountCalls, c.accountCalls) << c.name;
        close();
    }
}

TEST_F(CreateSalesReceive, EveryEditOfTheDraftMarksTheFormChanged)
{
    struct Case {
        const char* name;
        std::function<void(CreateSalesReceiveViewController*)> edit;
        std::function<bool(const TRXPayment&)> applied;
    };
    const Case cases[] = {
        {"number", [](auto* f) { f->transactionNo("RP/77"); }, [](const TRXPayment& p) { return p.transactionNo == "RP/77"; }},
        {"deposit account",
         [](auto* f) { f->selectedItem(QVariant::fromValue(account(6, "Bank", "1-10002")), 1); },
         [](const TRXPayment& p) { return p.depositAccount->ID == 6; }},
        {"payment method",
         [](auto* f) { f->selectedItem(QVariant::fromValue(method(3, "Cash")), 12); },
         [](const TRXPayment& p) { return p.paymentMethod->ID == 3; }},
        {"amount", [](auto* f) { f->updatedPaymentAmount(750000); },
         [](const TRXPayment& p) { return p.paymentAmount == 750000; }},
        {"date",
         [](auto* f) { f->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, QDateTime(QDate(2026, 3, 9), QTime()), {}); },
         [](const TRXPayment& p) { return p.paymentDate.date() == QDate(2026, 3, 9); }},
        {"withholding",
         [](auto* f) { f->updatedWithholding(TransMoreAmount::withholding(account(9, "PPh 23", "2-20500"), 1, 10)); },
         [](const TRXPayment& p) { return p.withholdingType == 1 && p.withholdingAmount == 10; }},
        {"withholding removed", [](auto* f) { f->removeWithholding(); },
         [](const TRXPayment& p) { return p.withholdingAmount == 0; }},
    };
    for (const Case& c : cases) {
        open(payment(0));
        answerLookUps();
        ASSERT_FALSE(form->isValueChanged()) << c.name;
        c.edit(form);
        EXPECT_TRUE(c.applied(*form->transaction)) << c.name;
        EXPECT_TRUE(form->isValueChanged()) << c.name;
        close();
    }
    // Another kind of pick changes nothing.
    open(payment(0));
    answerLookUps();
    form->selectedItem(QVariant::fromValue(account(6, "Bank", "1-10002")), 11);
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_EQ(form->transaction->depositAccount->ID, 5);

    // Leaving after an edit asks first.
    form->transactionNo("RP/78");
    tapBack();
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
}

TEST_F(CreateSalesReceive, TheWithholdingSheetStartsFromTheDraftOrTheDefaultAccountAndTheTotalFollows)
{
    open(payment(0));
    answerLookUps();
    form->selectWithholding();
    advance(1000);
    auto* sheet = qobject_cast<WithholdingViewController*>(form->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->withholdingTrans->account->ID, 9);
    EXPECT_EQ(sheet->withholdingTrans->discountType, 0);
    EXPECT_DOUBLE_EQ(sheet->withholdingTrans->amount, 0);
    EXPECT_TRUE(sheet->deleteButton()->isVisible());
    sheet->popoverViewDidSelectAtIndex(sheet->popoverWithholdingUsing(), 1);
    sheet->withholdingAmountTextfield()->setText("10");
    sheet->textviewChangeAmountAction();
    screenshot("transaction/table/create_sales_receive-withholding_sheet");
    sheet->clickAddAction();
    advance(1000);
    EXPECT_EQ(form->transaction->withholdingType, 1);
    EXPECT_EQ(form->transaction->withholdingAccount->ID, 9);
    EXPECT_DOUBLE_EQ(form->transaction->withholdingAmount, 10);
    ASSERT_NE(amounts(), nullptr);
    EXPECT_EQ(amounts()->withholdingValueLabel->text(), form->transaction->formattedWithholding());
    EXPECT_DOUBLE_EQ(form->transaction->withholding(), 50000);
    EXPECT_DOUBLE_EQ(form->transaction->total(), 450000);
    screenshot("transaction/table/create_sales_receive-withholding");

    // The draft's own withholding (any unit other than 0 is percent) opens the next sheet.
    form->transaction->withholdingType = 2;
    form->selectWithholding();
    advance(1000);
    sheet = qobject_cast<WithholdingViewController*>(form->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->withholdingTrans->discountType, 1);
    EXPECT_DOUBLE_EQ(sheet->withholdingTrans->amount, 10);
    sheet->deleteAction();
    advance(1000);
    EXPECT_DOUBLE_EQ(form->transaction->withholdingAmount, 0);
    EXPECT_EQ(form->transaction->withholdingAccount->ID, 9);  // the account stays
    EXPECT_DOUBLE_EQ(form->transaction->total(), 500000);
}

TEST_F(CreateSalesReceive, TheOtherInfoBlockShowsWhatTheSubFormHandsBack)
{
    open(payment(0));
    answerLookUps();
    EXPECT_TRUE(form->otherInfoTitles().isEmpty());
    auto copy = std::make_shared<TRXPayment>();
    copy->memo = "Lunas";
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = 4;
    tag->name = "Jakarta";
    copy->tags = {tag};
    form->changed(copy);
    processEvents();
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(form->otherInfoTitles(), (QStringList{"Memo", "Tags"}));
    EXPECT_NE(form->tableview()->headerViewForSection(2), nullptr);
    EXPECT_EQ(form->transaction->memo, "Lunas");
    auto sent = std::static_pointer_cast<TRXPayment>(form->dataOfTransaction());
    ASSERT_EQ(sent->tags.size(), 1);
    EXPECT_EQ(sent->tags.front()->ID, 4);
    screenshot("transaction/table/create_sales_receive-other_info");
}

TEST_F(CreateSalesReceive, ACreateTellsTheOpenerAndAnUpdateAlsoLeaves)
{
    open(payment(0));
    answerLookUps();
    form->btnSubmitDidSelect();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_FALSE(fake->saves.front().edit);
    fake->saves.takeFirst().completion(document(31, 2), std::nullopt);
    advance(1000);
    EXPECT_EQ(opener->heard, QStringList{"created"});
    EXPECT_TRUE(navigationController()->viewControllers().contains(form.data()));  // the opener closes it
    close();

    open(payment(0, "RP/00031"));
    fake->paymentMethods.clear();
    form->btnSubmitDidSelect();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves.front().edit);
    fake->saves.takeFirst().completion(document(31, 2), std::nullopt);
    advance(1000);
    EXPECT_EQ(opener->heard, QStringList{"edited"});
    EXPECT_FALSE(form);
}

}  // namespace

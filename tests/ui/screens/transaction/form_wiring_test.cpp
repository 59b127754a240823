// The entry form joined with the screens it opens: a sales invoice filled through the real
// person picker and contact sheet, line picker and line editor (their view models faked), showing
// its line row and its totals.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "lines/lines_test_support.h"
#include "../contact/fake_person_search.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_item.h"
#include "models/trx_create_normal.h"
#include "platform/secure_store.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/contact/contact_view_model.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/contact/select_person_list_controller.h"
#include "platform/ui/sheet.h"
#include "screens/company/company_view_model.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/create_transaction_view_model.h"
#include "screens/transaction/form/form_wiring.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/rows/product_other_field_cell.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "fake_entry_form_accounts.h"
#include "quiet_form_models.h"

#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ScreenFactory;
using platform::ui::Window;

namespace {

using formtest::QuietFormViewModel;

// The company's lists of the form: one term, no payment methods.
class QuietCompanyViewModel : public CompanyViewModel {
public:
    // Answers before it returns, so the form has its term list without waiting for a later turn.
    // The count of 1 matches the single entry, the empty last argument reports no failure, and the
    // request arguments are ignored.
    void getTerm(qint64, const QString&, ListCompletion<Term> completion) const override
    {
        auto net30 = std::make_shared<Term>();
        net30->ID = 8;
        net30->name = QStringLiteral("Net 30");
        net30->longetivity = 30;
        completion(QList<std::shared_ptr<Term>>{net30}, 1, std::nullopt);
    }
    // An empty list with a count of 0 is still a successful answer, so this request does not stay
    // pending.
    void getPaymentMethod(qint64, const QString&, ListCompletion<PaymentMethod> completion) const override
    {
        completion(QList<std::shared_ptr<PaymentMethod>>(), 0, std::nullopt);
    }
};

// The two recorders are shared pointers: a fake view model keeps one alive and writes to it from
// inside a screen, while the test reads the same object and answers the completions stored there.
class FormWiringTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.form.wiring"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
        FormWiring::install();
        // The real pickers and editor, made by the screen factory as the app makes them, with
        // fakes of their view models.
        AppStoryboards::registerAll();
        // These registrations come after registerAll because they reuse names the app registers;
        // run the other way round, the app's own makers would take the place of the faked ones.
        auto& factory = ScreenFactory::shared();
        // The maker captures the fixture, so it must not stay in the shared factory once the
        // fixture is gone; TearDown registers one without a capture under the same key.
        factory.registerScreen(ContactStoryboard::kContact, ContactStoryboard::kSelectPersonListController, [this] {
            auto* picker = new SelectPersonListController;
            picker->setViewModel(std::make_unique<FakePersonSearch>(personSearch));
            return picker;
        });
        factory.registerScreen(LinesStoryboard::kProduct, kProductList, [this] {
            auto* picker = new SelectProductListController;
            picker->setViewModel(std::make_unique<linestest::FakeLinesViewModel>(lineCalls));
            return picker;
        });
        // The editor is registered with one string as both storyboard and screen name, and
        // TearDown has to repeat that same pair to replace this maker.
        factory.registerScreen(kLineEditor, kLineEditor, [this] {
            auto* editor = new SelectEditProductViewController;
            editor->setViewModel(std::make_unique<linestest::FakeLinesViewModel>(lineCalls));
            return editor;
        });
    }
    void TearDown() override
    {
        // The factory and the hooks are process-wide, so whatever this test leaves in them would
        // reach the next one. The makers put back here capture nothing, and each set of hooks is
        // overwritten with a default-constructed one.
        auto& factory = ScreenFactory::shared();
        factory.registerScreen(ContactStoryboard::kContact, ContactStoryboard::kSelectPersonListController,
                               [] { return new SelectPersonListController; });
        factory.registerScreen(LinesStoryboard::kProduct, kProductList, [] { return new SelectProductListController; });
        factory.registerScreen(kLineEditor, kLineEditor, [] { return new SelectEditProductViewController; });
        CreateTransactionHooks::shared() = CreateTransactionHooks();
        LinesHooks::shared() = LinesHooks();
        OtherInfoHooks::shared() = OtherInfoHooks();
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    // Pushes the entry form on `draft`, with quiet fakes of its lists.
    void pushForm(const std::shared_ptr<TRXCreateNormal>& draft)
    {
        // Needs a screen already shown in a navigation container, since the form is pushed on that
        // navigation controller. All three fakes and the draft are set before the push, so the
        // form never loads its view without them. Each call points `form` at the new controller.
        form = new CreateTransactionController;
        form->setContactViewModel(std::make_unique<formtest::FakeEntryFormAccounts>());
        form->setViewModel(std::make_unique<QuietFormViewModel>());
        form->setCompanyViewModel(std::make_unique<QuietCompanyViewModel>());
        form->setTransaction(draft);
        navigationController()->pushViewController(form, false);
    }
    // The presented screen of class T over the form, once it has slid in.
    template <class T>
    T* presented()
    {
        // Time moves on before the lookup, so a caller cannot see the screen at its starting
        // position. The result is null when nothing is presented or when the screen is of another
        // class, hence the assertion after each call. Only a screen presented directly by the form
        // is found.
        advance(Window::kTransitionMs);
        return qobject_cast<T*>(form->presentedViewController());
    }
    // The shown row of that name.
    template <class T = QWidget>
    T* row(const QString& name) const
    {
        // Several widgets can carry one object name, so hidden ones are passed over and the first
        // visible match wins. A widget inside a hidden parent counts as hidden too.
        for (T* widget : window()->findChildren<T*>(name)) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // Shared by SetUp and TearDown so that both address the same factory entries.
    inline static const QString kProductList = QStringLiteral("SelectProductListController");
    inline static const QString kLineEditor = QStringLiteral("SelectEditProductViewController");
    std::shared_ptr<QList<PersonSearchCall>> personSearch = std::make_shared<QList<PersonSearchCall>>();
    std::shared_ptr<linestest::Calls> lineCalls = std::make_shared<linestest::Calls>();
    CreateTransactionController* form = nullptr;
};

TEST_F(FormWiringTest, ASalesInvoiceTakesItsContactAndLineFromTheRealPickersAndShowsThemWithItsTotals)
{
    // A blank root screen gives the form a navigation controller to be pushed on.
    show(new platform::ui::ViewController, Container::Navigation);
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = TransactionTypeSalesInvoice;
    draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    draft->dueDate = draft->transactionDate;
    pushForm(draft);
    processEvents();

    // The contact: the person picker of customers, answered, then a tap on the customer, which
    // passes the contact sheet (the name locked for an invoice) before it reaches the draft.
    advance(500);  // the default lists have answered and the spinner has gone
    QTest::mouseClick(row("vEmptyPerson"), Qt::LeftButton);
    advance(0);
    auto* contacts = presented<SelectPersonListController>();
    ASSERT_NE(contacts, nullptr);
    // Compares pointers: the picker works on the very draft the form holds, not on a copy.
    EXPECT_EQ(contacts->createOjbect(), draft);
    // Stops the test unless opening the picker made exactly one search, which also makes the index
    // 0 used below valid.
    ASSERT_EQ(personSearch->size(), 1);
    EXPECT_EQ((*personSearch)[0].type, ContactTypeCustomer);
    auto customer = testsupport::contact(201, QStringLiteral("Toko Maju"));
    (*personSearch)[0].completion(ContactViewModel::Contacts{customer}, 1, std::nullopt);
    processEvents();
    contacts->didSelectRowAtIndexPath(contacts->tableview(), IndexPath::forRow(0, 0));
    advance(0);
    advance(Window::kTransitionMs);
    // The contact sheet is presented by the picker, not by the form, so presented() would find the
    // picker here and return null.
    auto* sheet = qobject_cast<SelectEditPersonController*>(contacts->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->txtName()->isEnabled());
    EXPECT_FALSE(draft->person);  // not before the sheet is saved
    // Waits out the sheet's own opening time, plus 20 ms, before typing into it and saving.
    advance(platform::ui::SheetStyle::documentContact().openMs + 20);
    sheet->txtEmail()->setText(QStringLiteral("maju@example.com"));
    sheet->selectAction();
    // Saving has to close both the sheet and the picker beneath it. The waits cover both, and the
    // check that follows proves that nothing is left over the form.
    advance(600);
    advance(Window::kTransitionMs);
    advance(Window::kTransitionMs);
    advance(0);
    EXPECT_EQ(form->presentedViewController(), nullptr);
    ASSERT_TRUE(draft->person);
    EXPECT_EQ(draft->person->displayName, "Toko Maju");
    // The contact was picked without this address, so finding it on the draft shows that the
    // sheet's edit was carried over and not just the picked row.
    EXPECT_EQ(draft->person->email, "maju@example.com");
    EXPECT_TRUE(form->isValueChanged());

    // The line: the select-item row of the totals opens the line picker; the picked product
    // goes to the line editor, whose Save hands the line to the draft.
    auto* totals = row<ProductOtherFieldCell>("vTotals");
    ASSERT_NE(totals, nullptr);
    QTest::mouseClick(totals->findChild<QPushButton*>("btnSelectProduct"), Qt::LeftButton);
    auto* picker = presented<SelectProductListController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(lineCalls->products.size(), 1);
    auto coffee = linestest::product(31, QStringLiteral("Kopi Arabika"));
    // This price is what the balance due is checked against at the end: one unit at 15000.
    coffee->sellingPrice = 15000;
    lineCalls->products[0].completion({coffee}, 1, std::nullopt);
    processEvents();
    picker->didSelectRowAtIndexPath(testsupport::findIn<platform::ui::TableView>(picker, "tableView"), IndexPath::forRow(0, 0));
    advance(0);
    advance(Window::kTransitionMs);
    EXPECT_TRUE(draft->items.isEmpty());  // not before the editor saves
    // Finding the editor directly over the form also shows that the picker is no longer the screen
    // presented there.
    auto* editor = presented<SelectEditProductViewController>();
    ASSERT_NE(editor, nullptr);
    // Answers whatever stock requests the editor has made with an empty list; the loop also holds
    // when there were none.
    for (auto& stock : lineCalls->stocks)
        stock.completion({}, std::nullopt);
    editor->addAction();
    advance(0);
    advance(Window::kTransitionMs);
    advance(0);

    ASSERT_EQ(draft->items.size(), 1);
    EXPECT_EQ(draft->items.first()->itemName, "Kopi Arabika");
    // The test enters no quantity, so 1 is what the editor itself starts with.
    EXPECT_DOUBLE_EQ(draft->items.first()->QTY, 1);
    auto* line = row<TransactionDetailProductCell>("vLine0");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lblName->text(), "Kopi Arabika");
    // Looked up again because the rows may have been rebuilt when the line was added, which would
    // leave the earlier pointer stale.
    totals = row<ProductOtherFieldCell>("vTotals");
    ASSERT_NE(totals, nullptr);
    // 1 x 15000 gives 15000, written with a dot between thousands. Only the digits are matched, so
    // a currency prefix or decimals do not matter.
    EXPECT_TRUE(totals->lblBalanceDueValue->text().contains("15.000")) << totals->lblBalanceDueValue->text().toStdString();
    screenshot("transaction/create_transaction-sales_invoice_joined");
}

// The pay-from and deposit-to rows slide the real account sheet up from below the window, on the
// draft's account.
TEST_F(FormWiringTest, ThePayFromAndDepositToRowsSlideTheAccountSheetUpOverTheForm)
{
    // `payFrom` picks both the draft field that receives the account and the form action that is
    // run: the expense fills payFromAccount, the received payment fills depositAccount.
    struct Case {
        qint64 type;
        bool payFrom;
    };
    // Each pass shows its own window and builds its own draft and form; the trace names the type
    // that failed.
    for (const Case c : {Case{TransactionTypeExpense, true}, Case{TransactionTypeReceivePayment, false}}) {
        SCOPED_TRACE(c.type);
        show(new platform::ui::ViewController, Container::Navigation);
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = c.type;
        draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        draft->dueDate = draft->transactionDate;
        (c.payFrom ? draft->payFromAccount : draft->depositAccount) = testsupport::account(12, "Bank BCA");
        pushForm(draft);
        advance(500);
        c.payFrom ? form->selectPayFrom() : form->selectDepositTo();
        advance(0);
        // Read directly and not through presented(), which would first let the slide finish and so
        // lose the starting position checked below.
        auto* sheet = qobject_cast<SelectPaymentController*>(form->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        // The sheet opens with the draft's account, id 12, already selected.
        EXPECT_EQ(sheet->selectedID, 12);
        EXPECT_EQ(sheet->y(), window()->height()) << "it starts below the window";
        advance(Window::kTransitionMs);
        // Over one transition the sheet's top moves from the window's height to 0, so it ends up
        // level with the window's top.
        EXPECT_EQ(sheet->y(), 0);
        // Takes this pass's window down before the next pass shows its own.
        close();
    }
}

}  // namespace

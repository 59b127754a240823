// The entry form of documents, as the router opens it: in a navigation stack, given a draft, with
// a fake of its view model answering the default lists and the saves.
#include "support/screen_test.h"
#include "ui/screens/expenses/tour_flag_watch.h"

#include "components/base_screen_view.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/text_field_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "models/transaction_tag.h"
#include "models/transaction_convert_util.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "components/lk_button.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/remote_config.h"
#include "platform/screen.h"
#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_header_cell.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/create_transaction_view_model.h"
#include "screens/transaction/form/product_header_view.h"
#include "session/realm_util.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "fake_entry_form_accounts.h"
#include "round_trip.h"
#include "utils/helpers.h"
#include "utils/preference_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::MainQueue;
using platform::ui::AlertController;

namespace {

// An account of the chart, with its number.
std::shared_ptr<Account> chartAccount(qint64 id, const QString& number, const QString& name)
{
    auto account = testsupport::account(id, name);
    account->number = number;
    return account;
}

// The view model's answers, programmed by each test; every call is recorded by name.
class FakeFormViewModel : public CreateTransactionViewModel {
public:
    // Mutable because the overridden calls are const. The account fake and the company fake write
    // into this same list, so it holds the order of requests across all three view models, which
    // is what the tests of the request chain compare.
    mutable QStringList calls;
    // The form takes the first entry of each list as a default: account 11 from this one for the
    // deposit, and account 21 from the next one for the withholding and for the account an expense
    // is paid from.
    QList<std::shared_ptr<Account>> cashAccounts{chartAccount(11, "1-10001", "Kas Besar")};
    QList<std::shared_ptr<Account>> allAccounts{chartAccount(21, "2-20500", "PPh 23")};
    QList<std::shared_ptr<Term>> terms;
    QList<std::shared_ptr<PaymentMethod>> methods;
    // The saves: every draft sent (kept by the test too: the form and its view model are gone
    // after a save that closes it), and the answers to give, first to last (a stored document by
    // default).
    std::shared_ptr<QList<std::shared_ptr<const TRXCreateNormal>>> sent =
        std::make_shared<QList<std::shared_ptr<const TRXCreateNormal>>>();
    // One error is used up per save, from the front, and an empty list means success. With a
    // single error in it the first save fails and the retry is stored.
    mutable QList<Error> failures;

    // The form's account look-ups, answered from the two lists above and logged in `calls`.
    std::unique_ptr<formtest::FakeEntryFormAccounts> accounts() const
    {
        // The lists are handed over here, so a test that wants other accounts has to change them
        // before this call. The log is a plain pointer into this object, so the account fake must
        // not be used once this view model is gone.
        auto fake = std::make_unique<formtest::FakeEntryFormAccounts>();
        fake->cashAccounts = cashAccounts;
        fake->allAccounts = allAccounts;
        fake->log = &calls;
        return fake;
    }
    QList<std::shared_ptr<Product>> stock;
    void updateProductsStock(const QList<std::shared_ptr<TransItem>>&, std::shared_ptr<const Warehouse> warehouse,
                             ProductsCompletion completion) const override
    {
        // The warehouse's name is part of the entry so that a test can tell which warehouse was
        // asked about. A null warehouse is logged as plain "stock".
        calls << (warehouse ? QStringLiteral("stock in %1").arg(warehouse->name) : QStringLiteral("stock"));
        // Answers before the call returns, so the next step of the form's chain starts from inside
        // this one and no waiting is needed in the tests.
        completion(stock, std::nullopt);
    }
    void create(std::shared_ptr<const TRXCreateNormal> draft, DocumentCompletion completion) const override
    {
        calls << "create";
        answer(draft, completion);
    }
    void edit(std::shared_ptr<const TRXCreateNormal> draft, DocumentCompletion completion) const override
    {
        calls << "edit";
        answer(draft, completion);
    }

private:
    void answer(const std::shared_ptr<const TRXCreateNormal>& draft, const DocumentCompletion& completion) const
    {
        // Recorded before the answer is chosen, so a refused save counts too: a timeout and its
        // retry leave two entries. Each entry points at the draft itself and is no snapshot, so
        // later changes to that draft show here as well.
        sent->append(draft);
        if (!failures.isEmpty()) {
            completion(nullptr, failures.takeFirst());
            return;
        }
        // The size already includes this save, so the first one is stored as 901 and the second as
        // 902. A failed save uses up a number too: after one failure the retry is stored as 902.
        auto stored = testsupport::document(draft->type, 900 + sent->size(), QStringLiteral("DOC-1"));
        completion(stored, std::nullopt);
    }
};

// The company's term and payment-method lists, answered from the form's fake and recorded
// among its calls.
class FakeFormCompanyViewModel : public CompanyViewModel {
public:
    // Only borrowed. Moving the unique_ptr that owns the form's fake does not move the object, so
    // this pointer stays valid after the fake is handed to the controller, for as long as the
    // controller keeps it.
    explicit FakeFormCompanyViewModel(const FakeFormViewModel* form) : form_(form) {}
    void getTerm(qint64, const QString&, ListCompletion<Term> completion) const override
    {
        form_->calls << "terms";
        if (holdTerms) {
            // While held, the chain stops at the terms until the test calls this completion
            // itself. The member is mutable because the request is const.
            heldTerms = std::move(completion);
            return;
        }
        completion(form_->terms, 1, std::nullopt);
    }
    // The terms' answer waits for the test (held here) while set.
    bool holdTerms = false;
    mutable ListCompletion<Term> heldTerms;
    void getPaymentMethod(qint64, const QString&, ListCompletion<PaymentMethod> completion) const override
    {
        form_->calls << "payment methods";
        completion(form_->methods, 1, std::nullopt);
    }

private:
    const FakeFormViewModel* form_;
};

std::shared_ptr<Term> term(qint64 id, const QString& name, std::optional<qint64> days)
{
    // Leaving out the days gives a term without a length. The tests use that for the company's
    // "Custom" term and for a stored term whose days have to come from the company's list.
    auto t = std::make_shared<Term>();
    t->ID = id;
    t->name = name;
    t->longetivity = days;
    return t;
}

std::shared_ptr<PaymentMethod> method(qint64 id, const QString& name)
{
    auto m = std::make_shared<PaymentMethod>();
    m->ID = id;
    m->name = name;
    return m;
}

QDateTime day(int month, int dayOfMonth)
{
    // The hour is fixed because comparing two QDateTime values compares the time of day too: an
    // expected due date equals the form's only if both carry nine o'clock.
    return QDateTime(QDate(2025, month, dayOfMonth), QTime(9, 0));
}

// An opener that counts what it is told.
class Opener : public platform::ui::ViewController, public CreateTransactionControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateTransactionControllerDelegate)
public:
    // One entry for each call of the delegate, in order, so a test can check both that the opener
    // was told and that it was told only once.
    struct Told {
        std::shared_ptr<TransInvoice> document;
        bool isEdit, isOpenEmail, isOpenDetail;
    };
    QList<Told> told;
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override
    {
        told.append({document, isEdit, isOpenEmail, isOpenDetail});
    }
};

class CreateTransactionControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Set before the realm is set up, and cleared as the last step of TearDown, so the whole
        // life of the screen, the base class's tear-down included, runs with the secret in place.
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.entry.form"));
        RealmUtil::setupRealm();
        // The hooks are one shared object for the whole program. Starting from a
        // default-constructed one keeps a picker installed by another test from answering in this
        // one.
        CreateTransactionHooks::shared() = CreateTransactionHooks();
    }
    void TearDown() override
    {
        // The tests install lambdas that capture their local variables by reference, and those
        // locals are gone by now. The hooks are therefore emptied before the base class takes the
        // screen down, so nothing that runs during the tear-down can reach them.
        CreateTransactionHooks::shared() = CreateTransactionHooks();
        platform::RemoteConfig::shared().reset();
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    // A company whose invoices take a 15-day term and a message, with deposits on sales.
    void signIn(const QJsonObject& more = {})
    {
        QJsonObject company{{"preferred_invoice_term", QJsonObject{{"id", 5}, {"name", "Net 15"}, {"longetivity", 15}}},
                            {"default_invoice_message", "Terima kasih"},
                            {"deposit_sale", true},
                            {"discount_sale", true}};
        // Inserting an existing key replaces its value, so a test can override a default as well
        // as add a setting. Passing deposit_sale as false switches deposits off, and a null
        // preferred_invoice_term takes the preferred term away.
        for (auto it = more.begin(); it != more.end(); ++it)
            company.insert(it.key(), it.value());
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false, company));
    }

    // Opens the form on `draft` over an opener, as the router does.
    CreateTransactionController* open(const std::shared_ptr<TRXCreateNormal>& draft)
    {
        // Each call replaces the opener, the form and both view model pointers, so a test that
        // opens several forms calls close() between them and must not use pointers it read from an
        // earlier one.
        opener = new Opener;
        show(opener, Container::Navigation);
        form = new CreateTransactionController;
        auto fake = std::make_unique<FakeFormViewModel>();
        fake->terms = companyTerms;
        fake->methods = {method(3, "Transfer Bank"), method(4, "Tunai")};
        // The pointer is read before the fake is moved into the form. It is borrowed from then on
        // and must not be used after a save that pops the form. The list of sent drafts is shared,
        // so it can still be read at that point.
        viewModel = fake.get();
        sent = fake->sent;
        auto company = std::make_unique<FakeFormCompanyViewModel>(fake.get());
        company->holdTerms = holdTerms;
        companyViewModel = company.get();
        form->setCompanyViewModel(std::move(company));
        // Has to come before the fake is moved on the next line, since a moved-from unique_ptr is
        // null and there would be nothing left to ask for the accounts.
        form->setContactViewModel(fake->accounts());
        form->setViewModel(std::move(fake));
        form->setTransaction(draft);
        // The opener names the delegate interface in Q_INTERFACES, which is what lets qobject_cast
        // find that interface on a plain QObject.
        form->setDelegateObject(opener);
        // The form comes on screen and asks for its defaults during this push and the event
        // processing after it. The view models, the draft and the delegate therefore have to be
        // set first, and a test that needs special answers has to set them up before calling
        // open().
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    static std::shared_ptr<TRXCreateNormal> draftOf(qint64 type)
    {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = type;
        draft->transactionDate = day(3, 1);
        // The due date starts equal to the document date, so any later due date found after
        // opening was put there by the form from a term.
        draft->dueDate = day(3, 1);
        return draft;
    }

    // Gives an empty text when the form has shown no banner, which the validation test relies on
    // for its valid cases.
    QString bannerText() const { return testsupport::lastBannerText(form->arrNotification()); }
    // Null whenever the topmost controller is something other than an alert, so this also serves
    // as the check that an alert is up.
    AlertController* sheet() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    QStringList sheetButtons() const
    {
        QStringList titles;
        if (AlertController* alert = sheet()) {
            for (QPushButton* button : alert->buttons())
                titles << button->text();
        }
        return titles;
    }
    void tapSheet(const QString& title)
    {
        // A fatal assertion leaves only this helper. The calling test goes on, so a missing sheet
        // shows up as this failure and then as failures of the expectations that follow.
        ASSERT_TRUE(sheet());
        QTest::mouseClick(sheet()->buttonWithTitle(title), Qt::LeftButton);
        // Waits out the sheet's closing, so the next look at the topmost controller finds the
        // screen under it and no alert that is still leaving.
        advance(platform::ui::Window::kTransitionMs);
    }
    // Searches inside the bar only, so a label of the same name elsewhere in the window cannot be
    // taken for the title.
    QString titleText() { return find<QLabel>("lblTitle", find<QWidget>("vNavigation"))->text(); }
    // The row on screen of that name (rows waiting for reuse keep their last name).
    QWidget* row(const QString& name) const
    {
        QList<QWidget*> shown;
        for (QWidget* widget : window()->findChildren<QWidget*>(name)) {
            if (widget->isVisible())
                shown.append(widget);
        }
        // Exactly one visible row is accepted. None and several both throw, with the count in the
        // message, and a test can therefore use the exception to prove that a row is not on
        // screen.
        if (shown.size() != 1)
            throw testsupport::WidgetNotFound(QStringLiteral("%1 rows named %2").arg(shown.size()).arg(name).toStdString());
        return shown.first();
    }
    // Pictures the form once the spinner of its default lists has faded.
    void picture(const QString& name)
    {
        advance(LKLoadingView::kFadeMs);
        screenshot(name);
    }
    // The header row and a text of it.
    CreateTransactionHeaderCell* header() const { return qobject_cast<CreateTransactionHeaderCell*>(row("vHeader")); }
    QString headerText(const char* label) const { return find<QLabel>(QLatin1String(label), header())->text(); }

    // The company's terms the form is given.
    QList<std::shared_ptr<Term>> companyTerms{term(7, "Custom", std::nullopt), term(8, "Net 30", 30),
                                              term(9, "Net 60", 60)};
    // These pointers are borrowed and belong to the form opened last. Only the list of sent drafts
    // shares ownership and outlives the form.
    Opener* opener = nullptr;
    CreateTransactionController* form = nullptr;
    FakeFormViewModel* viewModel = nullptr;
    // Set before open(): the form's terms request waits in the company view model.
    bool holdTerms = false;
    FakeFormCompanyViewModel* companyViewModel = nullptr;
    std::shared_ptr<QList<std::shared_ptr<const TRXCreateNormal>>> sent;
};


// --- Edits as round trips: a stored document through its converter into this form, saved at once;
// every field the form shows arrives in the body it sends as the stored document had it.

class CreateTransactionEditRoundTripTest : public CreateTransactionControllerTest {
protected:
    // Opens the form on the draft of stored document 5101 and saves it at once: one edit is sent.
    void saveEditOf(const std::shared_ptr<TRXCreateNormal>& draft)
    {
        open(draft);
        ASSERT_TRUE(form->isEdit());
        // An edit offers no choice of how to save, so this one click sends it. A new invoice or
        // expense would open the sheet first and nothing would have been sent yet.
        find<QPushButton>("btnAction")->click();
        // Fatal because the callers read the first sent draft straight afterwards. They wrap this
        // helper in ASSERT_NO_FATAL_FAILURE, since a fatal assertion in here would otherwise not
        // stop them.
        ASSERT_EQ(sent->size(), 1);
        EXPECT_EQ(sent->first()->id, roundtrip::kStoredID) << "the stored document is the one edited";
    }
};

// This form sends the withholding account as a number.
const roundtrip::Fields kWithholdingAsANumber{{"withholding account", "witholding_account_id", 5106},
                                              {"withholding as entered", "witholding_value", 2}};
// Expected of expenses and payments. Sales and purchases start from their own list,
// kSaleOrPurchase, and add only the withholding fields. Objects of one source file are initialised
// from top to bottom, so this has to stay below the list it adds.
const roundtrip::Fields kEveryDocument = roundtrip::kEveryForm + roundtrip::kContact + kWithholdingAsANumber;

TEST_F(CreateTransactionEditRoundTripTest, AnEditOfASaleOrPurchaseSendsEveryFieldItShows)
{
    signIn();
    for (const qint64 type : {qint64(TransactionTypeSalesInvoice), qint64(TransactionTypePurchaseInvoice)}) {
        SCOPED_TRACE(type);
        const bool sale = type == TransactionTypeSalesInvoice;
        ASSERT_NO_FATAL_FAILURE(saveEditOf(TransactionConvertUtil::convertToUpdateTransaction(*roundtrip::storedDocument(type))));
        // The direction of the money picks the key: a sale sends account 5105 as deposit_to_id, a
        // purchase sends 5115 as refund_from_id. Both ids are expected as text here, while the
        // body of a payment is expected to carry them as numbers.
        roundtrip::expectFields(
            sent->first()->getParamForCreate(),
            roundtrip::kSaleOrPurchase + kWithholdingAsANumber + roundtrip::Fields{
             // A tax-inclusive document's price shows (and goes) with its tax: 65,000 + 11%.
             {"line: price", "transaction_lines_attributes/0/rate", 72150},
             {"discount kind", "discount_type_name", "Percent"},
             {"discount as entered", "discount_unit", 7},
             {"deposit", "deposit", 20000},
             {"deposit account", sale ? "deposit_to_id" : "refund_from_id", sale ? "5105" : "5115"},
             {"amount received", "amount_receive", 30000},
             {"withholding kind", "witholding_type", "percent"},
             {"prices include tax", "use_tax_inclusive", true}});
        // Closes the form of this type before the loop opens the next one, which comes with a new
        // opener, new fakes and an empty list of sent drafts.
        close();
    }
}

TEST_F(CreateTransactionEditRoundTripTest, AnEditOfAnExpenseSendsEveryFieldItShows)
{
    signIn();
    const TransInvoice expense = *roundtrip::storedDocument(TransactionTypeExpense, true);
    ASSERT_NO_FATAL_FAILURE(saveEditOf(TransactionConvertUtil::convertToUpdateTransaction(expense)));
    // This expense is one that is paid later, so the body has to carry its due date and term
    // together with the account and method it was paid with. Its line goes under
    // transaction_account_lines_attributes, with an account and a debit where a product line has a
    // rate.
    roundtrip::expectFields(sent->first()->getParamForCreate(),
                            kEveryDocument + roundtrip::Fields{
                             {"due date", "due_date", "03/05/2025"},
                             {"term", "term_id", 5103},
                             {"pay later", "expense_payable", true},
                             {"pay from", "refund_from_id", 5116},
                             {"payment method", "payment_method_id", 5117},
                             {"amount paid", "amount_receive", 30000},
                             {"line: its identifier", "transaction_account_lines_attributes/0/id", 5112},
                             {"line: account", "transaction_account_lines_attributes/0/account_id", 5113},
                             {"line: description", "transaction_account_lines_attributes/0/description", "Kopi Arabika"},
                             {"line: amount", "transaction_account_lines_attributes/0/debit", 185250},
                             {"line: tax", "transaction_account_lines_attributes/0/line_tax_id", 5111}});
}

TEST_F(CreateTransactionEditRoundTripTest, AnEditOfAPaymentSendsEveryFieldItShows)
{
    signIn();
    for (const qint64 type : {qint64(TransactionTypeReceivePayment), qint64(TransactionTypePurchasePayment)}) {
        SCOPED_TRACE(type);
        const bool received = type == TransactionTypeReceivePayment;
        // A copy of the stored payment, because its records are replaced below with one invoice of
        // the test's own.
        TransInvoice payment = *roundtrip::storedDocument(type);
        auto paid = testsupport::document(received ? TransactionTypeSalesInvoice : TransactionTypePurchaseInvoice, 5204,
                                          "INV/05204");
        // Chosen to differ from the 98,000 expected as the amount, so a body that sent the
        // invoice's open balance in place of the amount paid would fail.
        paid->balanceDue = 45000;
        // Two neighbouring ids that must not be mixed up: 5205 is the payment's own line and goes
        // out as the record's id, while 5204 is the invoice and goes out as its transaction_id.
        paid->recordID = 5205;
        payment.records = {paid};
        ASSERT_NO_FATAL_FAILURE(saveEditOf(TransactionConvertUtil::convertToPayment(payment, true)));
        // Payments build their body with a method of their own, so this test reads
        // createParamForPayment where the others read getParamForCreate.
        roundtrip::expectFields(sent->first()->createParamForPayment(),
                                kEveryDocument + roundtrip::Fields{
                                 {"account", received ? "deposit_to_id" : "refund_from_id", received ? 5105 : 5115},
                                 {"payment method", "payment_method_id", 5117},
                                 {"the invoice paid: its payment line", "records_attributes/0/id", 5205},
                                 {"the invoice paid", "records_attributes/0/transaction_id", 5204},
                                 {"amount", "records_attributes/0/amount", 98000}});
        close();
    }
}

}  // namespace

TEST_F(CreateTransactionControllerTest, NewSalesInvoiceTakesTheCompanyDefaultsThroughTheRequestChain)
{
    signIn();
    const auto draft = draftOf(TransactionTypeSalesInvoice);
    open(draft);

    EXPECT_EQ(titleText(), "New Invoice");
    EXPECT_EQ(find<QPushButton>("btnAction")->text(), "Create");
    EXPECT_FALSE(form->isEdit());
    // Deposits are on: cash and bank accounts, then all accounts, then the terms.
    EXPECT_EQ(viewModel->calls, QStringList({"cash accounts", "all accounts", "terms"}));
    // Fatal, as the next line reads through the pointer and a null term would crash the whole run
    // instead of failing one test.
    ASSERT_TRUE(draft->term);
    EXPECT_EQ(draft->term->ID, 5);  // the preferred term, kept after the term list arrived
    // 1 March plus the 15 days of the preferred term.
    EXPECT_EQ(draft->dueDate, day(3, 16));
    EXPECT_EQ(draft->message, "Terima kasih");
    EXPECT_TRUE(draft->isActiveDeposite);
    EXPECT_TRUE(draft->isActiveWithholding);
    ASSERT_TRUE(draft->depositTrans);
    EXPECT_EQ(draft->depositTrans->account->ID, 11);
    ASSERT_TRUE(draft->withholdingTrans);
    // The first of all accounts, where the deposit above took the first of the cash accounts. The
    // two lists hold different ids, so a mix-up would show.
    EXPECT_EQ(draft->withholdingTrans->account->ID, 21);
    EXPECT_EQ(form->depositAccountDefault()->ID, 11);
    // The list holds terms 7, 8 and 9 only. The preferred term 5 is not among them and still stays
    // on the draft.
    EXPECT_EQ(form->termList().size(), 3);
    // Filling in defaults does not count as a change by the user. If it did, back would ask about
    // discarding on a form nobody has touched.
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_EQ(headerText("lblTermValue"), "Net 15");
    EXPECT_EQ(headerText("lblDueDateValue"), "16/03/2025");
    picture("transaction/create_transaction-new_sales_invoice");
}

// While a default list loads, the spinner turns over a white veil on the form's main view under
// the bar, which stays usable; no loading box covers the window.
TEST_F(CreateTransactionControllerTest, WhileADefaultListLoadsTheMainViewShowsItsSpinnerUnderTheBar)
{
    signIn();
    for (const QSize size : {QSize(375, 812), QSize(375, 667)}) {
        // Set in every round and before open(), because the value is copied into the new company
        // fake there and setting it later would not hold the request.
        holdTerms = true;
        open(draftOf(TransactionTypeSalesInvoice));
        window()->resize(size);
        advance(1000);
        // An empty completion here would mean the chain has not reached the terms, and calling it
        // below would throw.
        ASSERT_TRUE(companyViewModel->heldTerms) << "the terms are asked for last";
        BaseScreenView* main = form->vMain();
        QWidget* veil = main->overlay();
        ASSERT_TRUE(veil) << size.height();
        EXPECT_TRUE(veil->isVisible());
        // The veil's geometry is measured in its parent's coordinates, so it is compared with the
        // main view's rect, which starts at 0,0, and not with the main view's own geometry.
        EXPECT_EQ(veil->geometry(), main->rect()) << "the veil covers the whole main view";
        EXPECT_EQ(veil->palette().color(QPalette::Window), QColor(Qt::white));
        ASSERT_TRUE(main->activityIndicator());
        EXPECT_TRUE(main->activityIndicator()->isVisible());
        EXPECT_EQ(main->activityIndicator()->geometry().center(), main->rect().center());
        // The bar above it is not covered: its back button is where a tap reaches it.
        auto* bar = find<QWidget>("vNavigation");
        // The bar and the veil have different parents, so both are mapped into the window before
        // they are compared.
        const QRect barInWindow(bar->mapTo(window(), QPoint()), bar->size());
        const QRect veilInWindow(veil->mapTo(window(), QPoint()), veil->size());
        EXPECT_FALSE(barInWindow.intersects(veilInWindow));
        // QRect::bottom() is the last row inside the rectangle, hence the added one. A bar 44 high
        // starting at 0 has its bottom at 43, and the veil then has to start at 44.
        EXPECT_EQ(barInWindow.bottom() + 1, veilInWindow.top());
        EXPECT_EQ(veilInWindow.bottom(), window()->height() - 1);
        auto* back = find<QPushButton>("btnBack");
        // childAt returns the topmost visible widget at a point, so this would give the veil and
        // not the button if anything lay over the bar.
        EXPECT_EQ(window()->childAt(back->mapTo(window(), back->rect().center())), back);
        for (LKLoadingView* box : window()->findChildren<LKLoadingView*>())
            EXPECT_FALSE(box->isVisible()) << "no loading box over the window";
        if (size.height() == 812)
            screenshot("transaction/create_transaction-loading_defaults");

        // Gives the held answer by hand, which lets the chain run to its end. Only then may the
        // veil and the spinner go.
        companyViewModel->heldTerms(companyTerms, 1, std::nullopt);
        processEvents();
        EXPECT_FALSE(main->overlay());
        EXPECT_FALSE(main->activityIndicator());
        close();
    }
}

TEST_F(CreateTransactionControllerTest, ChainsAndTermsOfTheOtherKinds)
{
    signIn({{"preferred_invoice_term", QJsonValue::Null}, {"deposit_sale", false}});

    // A sales order without a preferred term gets the first 30-day term of the list.
    auto order = draftOf(TransactionTypeSalesOrder);
    open(order);
    // With deposits off a sales order needs no accounts at all, so the chain is down to the terms.
    EXPECT_EQ(viewModel->calls, QStringList({"terms"}));
    ASSERT_TRUE(order->term);
    EXPECT_EQ(order->term->ID, 8);
    // 1 March plus 30 days. The list begins with the custom term 7, which has no days, and the
    // form passes over it to reach term 8.
    EXPECT_EQ(order->dueDate, day(3, 31));
    close();

    // An expense: all accounts, terms, then payment methods; the first of each is taken.
    auto expense = draftOf(TransactionTypeExpense);
    open(expense);
    EXPECT_EQ(viewModel->calls, QStringList({"all accounts", "terms", "payment methods"}));
    EXPECT_EQ(expense->payFromAccount->ID, 21);
    EXPECT_EQ(expense->paymentMethod->ID, 3);
    // The 30-day term again and not the list's first entry, unlike the account and the method,
    // which are the first of their lists.
    EXPECT_EQ(expense->term->ID, 8);
    EXPECT_TRUE(expense->isShowWithholding);
    EXPECT_EQ(titleText(), "New Expense");
    picture("transaction/create_transaction-new_expense");
    close();

    // A received payment that already has its account and method asks only for the accounts of
    // the withholding.
    auto payment = draftOf(TransactionTypeReceivePayment);
    // The account and the method are set before opening, which takes the cash accounts and the
    // payment methods out of the chain. The terms are not asked for either, and the draft ends
    // without one.
    payment->depositAccount = chartAccount(12, "1-10002", "Bank BCA");
    payment->person = testsupport::contact(201, "Budi Santoso");
    payment->paymentMethod = method(4, "Tunai");
    payment->transactionToPayID = 77;
    payment->transactionToPayNo = "INV-77";
    payment->paymentAmount = 750;
    payment->originalAmount = 750;
    open(payment);
    EXPECT_EQ(viewModel->calls, QStringList({"all accounts"}));
    EXPECT_EQ(payment->term, nullptr);
    EXPECT_EQ(headerText("lblOtherTransactionValue"), "#INV-77");
    picture("transaction/create_transaction-new_receive_payment");
}

TEST_F(CreateTransactionControllerTest, AnEditKeepsItsTermAndTakesTheListTermsDays)
{
    signIn();
    auto draft = draftOf(TransactionTypeSalesInvoice);
    // An id other than 0 is what makes the form treat the draft as an edit: it changes the title
    // and the button and keeps the company's default message out.
    draft->id = 5;
    draft->createdWithTaxInclusive = true;
    draft->term = term(9, "Net 60", std::nullopt);  // a stored term without its days
    draft->person = testsupport::contact(201, "Budi Santoso");
    open(draft);

    EXPECT_EQ(titleText(), "Update Invoice");
    EXPECT_EQ(find<QPushButton>("btnAction")->text(), "Update");
    EXPECT_TRUE(form->isEdit());
    EXPECT_TRUE(draft->isEdit);
    EXPECT_TRUE(draft->isUseTaxInclusive);
    EXPECT_TRUE(draft->message.isEmpty());  // no company message on an edit
    // The days come from the entry of the company's list with the same id, 9. The due date then
    // follows: 1 March plus 60 days is 30 April.
    EXPECT_EQ(draft->term->longetivity, 60);
    EXPECT_EQ(draft->dueDate, day(4, 30));
}

TEST_F(CreateTransactionControllerTest, ValidationRefusesWithTheFirstFailingCheck)
{
    signIn({{"preferred_invoice_term", QJsonValue::Null}});
    // Each case names what the draft has. A term id of 0 stands for a term object that is there
    // but counts as blank, while no id leaves the draft with a null term.
    struct Case {
        qint64 type;
        bool contact, lines, payLater;
        std::optional<qint64> termID;
        const char* banner;  // none: valid
    };
    // The order of the checks shows in the cases that lack more than one thing: the sales order
    // has neither lines nor a term and hears about the lines. An expense needs no contact, and it
    // needs a term only when it is paid later.
    const Case cases[] = {
        {TransactionTypeSalesInvoice, false, true, false, 8, "Customer can't be blank"},
        {TransactionTypePurchaseOrder, false, true, false, 8, "Vendor can't be blank"},
        {TransactionTypeSalesOrder, true, false, false, std::nullopt, "Items list can't be empty"},
        {TransactionTypeSalesQuote, true, true, false, 0, "Term can't be blank"},
        {TransactionTypeExpense, false, true, false, 0, nullptr},
        {TransactionTypeExpense, false, true, true, 0, "Term can't be blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto draft = draftOf(c.type);
        open(draft);
        // The draft is emptied after opening and not before, since opening fills in defaults such
        // as the term and would hide the very gap the case is about.
        draft->person = c.contact ? testsupport::contact(201) : nullptr;
        if (c.lines)
            draft->addTransactionItem(testsupport::productLine(1, 100));
        draft->isPayLater = c.payLater;
        draft->term = c.termID ? term(*c.termID, "T", 30) : nullptr;
        EXPECT_EQ(form->isValidBeforeSave(), c.banner == nullptr);
        EXPECT_EQ(bannerText(), c.banner ? QString::fromUtf8(c.banner) : QString());
        close();
    }
}

TEST_F(CreateTransactionControllerTest, CreateAndNewStartsAFreshExpenseWithTheDefaults)
{
    signIn();
    auto draft = draftOf(TransactionTypeExpense);
    open(draft);
    draft->addTransactionItem(testsupport::accountLine(50000));
    // Marks the form as changed. The draft alone cannot do that, since lines added to it directly
    // by the test do not go through the form.
    form->selectTerm(term(8, "Net 30", 30));
    EXPECT_TRUE(form->isValueChanged());

    find<QPushButton>("btnAction")->click();
    // Only a new document that was not converted from another one offers to create and go on with
    // a new one.
    EXPECT_EQ(sheetButtons(), QStringList({"Create & new", "Create expense", "Cancel"}));
    advance(platform::ui::Window::kTransitionMs);
    screenshot("transaction/create_transaction-save_choices");
    tapSheet("Create & new");

    ASSERT_EQ(sent->size(), 1);
    EXPECT_EQ(sent->first(), draft);
    EXPECT_EQ(bannerText(), "Expense created");
    // The form puts its fresh draft in place on a later turn of the event loop. The banner above
    // is there at once, but the draft has to be waited for.
    advance(0);
    const auto fresh = form->transaction();
    ASSERT_NE(fresh, draft);
    EXPECT_EQ(fresh->type, TransactionTypeExpense);
    EXPECT_TRUE(fresh->items.isEmpty());
    EXPECT_EQ(fresh->paymentMethod, form->paymentMethodDefault());
    // Both come from the first of all accounts, so the fresh expense is paid from the account that
    // also serves as the withholding default.
    EXPECT_EQ(fresh->payFromAccount, form->withholdingAccountDefault());
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_TRUE(opener->told.isEmpty());  // told when the user leaves

    // Back without further changes: the opener learns of the last stored document.
    form->backAction();
    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_FALSE(opener->told.first().isEdit);
    // The user has left after "Create & new", so the opener is told about the document but not
    // asked to open it.
    EXPECT_FALSE(opener->told.first().isOpenDetail);
    EXPECT_EQ(opener->told.first().document, form->tempDataCreated());
}

TEST_F(CreateTransactionControllerTest, CreateOpensTheDetailAndAConvertedDocumentOffersOnlyCreate)
{
    signIn();
    auto quote = testsupport::document(TransactionTypeSalesQuote, 40, "SQ-40");
    quote->personID = 201;
    quote->personName = "Budi Santoso";
    quote->term = term(8, "Net 30", 30);
    quote->items = {testsupport::productLine(2, 65000)};
    // Converting a quote yields a draft of a new document: its id is 0 although the quote's is 40,
    // so the form creates it and does not edit the quote.
    auto draft = TransactionConvertUtil::convertToUpdateTransaction(*quote, ConvertToType::invoice);
    open(draft);

    find<QPushButton>("btnAction")->click();
    EXPECT_EQ(sheetButtons(), QStringList({"Create invoice", "Cancel"}));
    tapSheet("Create invoice");

    ASSERT_EQ(sent->size(), 1);
    EXPECT_EQ(sent->first()->id, 0);
    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_TRUE(opener->told.first().isOpenDetail);
    EXPECT_FALSE(opener->told.first().isOpenEmail);
    // The form has been popped, so only the opener and the shared list of sent drafts are read
    // from here on, not the form or its view model.
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(CreateTransactionControllerTest, NewQuotesAndExpensesCountTowardsTheirSatisfactionPromptAndWaitForIt)
{
    signIn();
    // Switched on before anything is counted, because a save is counted only while this flag is
    // on.
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    QList<qint64> prompts;
    bool promptOpens = true;
    // The answer says whether a prompt has opened. True keeps the form waiting until
    // closeCSATScreen, false lets it finish at once. The flag is captured by reference, so
    // changing it further down changes the answers of this same hook.
    CreateTransactionHooks::shared().satisfaction = [&](platform::ui::ViewController* presenter, qint64 type) {
        EXPECT_EQ(presenter, form);
        prompts << type;
        return promptOpens;
    };
    struct Case {
        qint64 type;
        qint64 csatType;
        const char* create;
    };
    const Case cases[] = {{TransactionTypeSalesQuote, CSATTypeSalesQuote, "Create quote"},
                          {TransactionTypeExpense, CSATTypeExpenses, "Create expense"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        prompts.clear();
        // Four saves counted before: the fifth makes the prompt due.
        for (int i = 0; i < 4; ++i)
            UserDefaultUtil::updateCountCSAT(c.csatType);
        auto draft = draftOf(c.type);
        open(draft);
        draft->person = testsupport::contact(201);
        draft->addTransactionItem(testsupport::productLine(1, 100));
        draft->term = term(8, "Net 30", 30);

        find<QPushButton>("btnAction")->click();
        tapSheet(c.create);
        // The prompt is identified by its own type and not by the document's, so each case carries
        // both.
        ASSERT_EQ(prompts, QList<qint64>{c.csatType});
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(navigationController()->topViewController(), form);  // waits for the prompt
        EXPECT_TRUE(opener->told.isEmpty());

        // Ends the wait: only now is the opener told about the stored document and the form
        // popped.
        form->closeCSATScreen(false);
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_EQ(opener->told.size(), 1);
        EXPECT_TRUE(opener->told.first().isOpenDetail);
        EXPECT_EQ(opener->told.first().document->type, c.type);
        EXPECT_EQ(navigationController()->topViewController(), opener);
        close();
    }

    // A sales invoice counts nothing; a prompt that cannot open lets the form go on at once.
    promptOpens = false;
    prompts.clear();
    for (qint64 type : {TransactionTypeSalesInvoice, TransactionTypeSalesQuote}) {
        auto draft = draftOf(type);
        open(draft);
        draft->person = testsupport::contact(201);
        draft->addTransactionItem(testsupport::productLine(1, 100));
        draft->term = term(8, "Net 30", 30);
        find<QPushButton>("btnAction")->click();
        tapSheet(type == TransactionTypeSalesQuote ? "Create quote" : "Create invoice");
        // No prompt holds the form back here, so the opener has been told by the time the sheet
        // has closed.
        EXPECT_EQ(opener->told.size(), 1) << type;
        close();
    }
    EXPECT_EQ(prompts, QList<qint64>{CSATTypeSalesQuote});  // due again (never answered)
}

TEST_F(CreateTransactionControllerTest, TheSatisfactionPromptIsNotOfferedWhileSwitchedOffOrAfterAnEdit)
{
    signIn();
    QList<qint64> prompts;
    CreateTransactionHooks::shared().satisfaction = [&](platform::ui::ViewController*, qint64 type) {
        prompts << type;
        return true;
    };
    // Runs before the flag is set at all and must leave the counter alone. If these five were
    // counted, the total checked at the end would be 10 and not 5.
    for (int i = 0; i < 5; ++i)
        UserDefaultUtil::updateCountCSAT(CSATTypeExpenses);  // switched off: not counted
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", false}});
    auto draft = draftOf(TransactionTypeExpense);
    open(draft);
    draft->addTransactionItem(testsupport::accountLine(50000));
    find<QPushButton>("btnAction")->click();
    tapSheet("Create expense");
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(opener->told.size(), 1);
    close();

    // Switched on and due, but an edit never counts nor asks.
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    for (int i = 0; i < 5; ++i)
        UserDefaultUtil::updateCountCSAT(CSATTypeExpenses);
    ASSERT_TRUE(UserDefaultUtil::isCheckCSATExpenses());
    // The same kind of document with an id, which makes it an edit. It is saved by the click
    // alone, so no sheet is tapped.
    draft = draftOf(TransactionTypeExpense);
    draft->id = 77;
    open(draft);
    draft->addTransactionItem(testsupport::accountLine(50000));
    find<QPushButton>("btnAction")->click();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(prompts.isEmpty());
    // Reads the counter from the stored preferences of the signed-in user. It has to stay at the
    // five counted above, since a sixth would mean that the edit was counted.
    EXPECT_EQ(platform::UserDefaults::standard().objectForKey(PreferenceKeys::csatKeyForUser(User::defaultUser()->ID))
                      .toMap()
                      .value("expense_tour_count")
                      .toString(),
              "5");
}

TEST_F(CreateTransactionControllerTest, ATimedOutCreateIsRetriedWithTheSameDraft)
{
    signIn();
    auto draft = draftOf(TransactionTypeReceivePayment);
    draft->person = testsupport::contact(201);
    draft->transactionToPayID = 77;
    draft->depositAccount = testsupport::account(12);
    draft->paymentMethod = method(4, "Tunai");
    open(draft);
    // This domain and code are how Foundation reports a request that timed out. The form tells a
    // timeout from other failures and offers a retry, so the error has to look like a real one.
    platform::Error timedOut;
    timedOut.domain = QStringLiteral("NSURLErrorDomain");
    timedOut.code = -1001;
    timedOut.message = QStringLiteral("Timed out");
    viewModel->failures = {timedOut};

    find<QPushButton>("btnAction")->click();  // payments are created at once
    ASSERT_EQ(sent->size(), 1);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(sheet());
    // Retry is the last button of the alert. Its title is read from the alert, so this test does
    // not depend on the wording.
    tapSheet(sheet()->buttons().last()->text());  // retry

    ASSERT_EQ(sent->size(), 2);
    // Compares pointers: the retry sends the very same draft, so it keeps the same uuidString and
    // does not pass for a second document.
    EXPECT_EQ(sent->at(1), sent->at(0));
    EXPECT_EQ(sent->at(1)->uuidString, draft->uuidString);
    // Saved in the same mode: the opener opens the detail.
    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_TRUE(opener->told.first().isOpenDetail);
}

TEST_F(CreateTransactionControllerTest, AStoredPaymentWithoutItsInvoiceIsNotSent)
{
    signIn();
    auto payment = testsupport::document(TransactionTypeReceivePayment, 60, "RP-60");
    // There is an amount to pay but nothing that says which invoice it belongs to. The draft can
    // be opened, and the form's check stops it before anything reaches the view model.
    payment->balanceDue = 500;  // no records: the paid invoice is unknown
    auto draft = TransactionConvertUtil::convertToPayment(*payment, true);
    open(draft);

    find<QPushButton>("btnAction")->click();
    EXPECT_EQ(bannerText(), "Invoice can't be blank");
    EXPECT_TRUE(sent->isEmpty());
}

TEST_F(CreateTransactionControllerTest, BackAsksAfterAChangeAndTheOtherInfoBackKeepsTheChange)
{
    signIn();
    auto draft = draftOf(TransactionTypeSalesInvoice);
    open(draft);

    // No change: back pops at once.
    form->backAction();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), opener);
    close();

    draft = draftOf(TransactionTypeExpense);
    open(draft);
    // Going through the form's own method marks the change. Setting the flag on the draft directly
    // would leave the form believing that nothing had happened.
    form->setPayLater(true);  // a change of its own
    EXPECT_TRUE(form->isValueChanged());

    // Leaving the other-info page by its back button keeps the change.
    OtherInforObject info;
    info.memo = "not taken on a back";
    // True means that the page was left by its back button, so the edited values are dropped. The
    // changed flag was set earlier for another reason and must survive, or the next back would
    // throw the user's work away without asking.
    form->saveOtherInfo(info, true);
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_TRUE(draft->memo.isEmpty());

    form->backAction();
    // The question opens on the next turn of the event loop, so looking for the sheet straight
    // after backAction would find none.
    advance(0);
    ASSERT_TRUE(sheet());
    advance(400);  // the alert has faded in
    screenshot("transaction/create_transaction-discard_confirmation");
    tapSheet("No");
    EXPECT_EQ(navigationController()->topViewController(), form);

    form->backAction();
    advance(0);
    tapSheet("Yes");
    // The tap has already waited for the alert to close. This second wait is for the pop of the
    // form that follows it.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(CreateTransactionControllerTest, PickersAnswerIntoTheDraftThroughTheHooks)
{
    signIn();
    auto contact = testsupport::contact(202, "Toko Maju");
    contact->billingAddress = "Jl. Merdeka 1";
    contact->defaultTerm = term(9, "Net 60", 60);
    // The hooks stand in for the screens the form would open. Each one here answers at once, from
    // inside the call, so the whole round from tap to draft runs without another screen.
    auto& hooks = CreateTransactionHooks::shared();
    qint64 listedType = -1;
    hooks.contactList = [&](platform::ui::ViewController*, qint64 type,
                            CreateTransactionHooks::Chosen<std::shared_ptr<Contact>> chosen) {
        listedType = type;
        chosen(contact);
    };
    std::optional<TransMoreAmountObject> handedDeposit;
    hooks.deposit = [&](platform::ui::ViewController*, const TransMoreAmountObject& row,
                        CreateTransactionHooks::AmountAnswer answer) {
        handedDeposit = row;
        // The answer is an edited copy, so the row the form handed over stays as it was for the
        // checks below. The false says that the deposit is kept and not removed.
        TransMoreAmountObject edited = row;
        edited.amount = 25000;
        answer(edited, false);
    };

    auto draft = draftOf(TransactionTypePurchaseOrder);
    // With this set, the shipping address follows the contact's billing address as soon as the
    // contact is chosen.
    draft->isShippingAddressSameAsBilling = true;
    open(draft);
    QTest::mouseClick(header()->vEmptyPerson, Qt::LeftButton);
    advance(0);  // the list opens on the next turn
    advance(0);  // and the table reloads on the one after the answer
    // The kind of document decides which contacts are listed: a purchase order asks for vendors.
    EXPECT_EQ(listedType, ContactTypeVendor);
    EXPECT_EQ(draft->person, contact);
    EXPECT_EQ(draft->shippingAddress, "Jl. Merdeka 1");
    EXPECT_EQ(draft->term->ID, 9);
    // The contact brings a default term of 60 days, and it replaces whatever the form had picked:
    // 1 March becomes 30 April.
    EXPECT_EQ(draft->dueDate, day(4, 30));
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(headerText("lblPersonName"), "Toko Maju");
    ASSERT_FALSE(form->listOtherInfo().isEmpty());
    EXPECT_EQ(form->listOtherInfo().first().content, "Jl. Merdeka 1");

    form->selectFeature(ProductOtherFieldType::deposit);
    advance(0);
    ASSERT_TRUE(handedDeposit);
    // The deposit sheet is handed a percent row even though nothing has been entered yet, so it
    // starts in percent and not in an amount of money.
    EXPECT_EQ(handedDeposit->type, ValueDataType::percent);
    EXPECT_TRUE(draft->isShowDeposit);
    EXPECT_DOUBLE_EQ(draft->depositTrans->amount, 25000);
    picture("transaction/create_transaction-purchase_order_filled");

    // Removing the discount leaves a percent row of 0.
    form->updatedDiscount(std::nullopt, true);
    // The discount is a plain value on the draft and cannot be null like the deposit, so removing
    // it means resetting it and hiding its row.
    EXPECT_EQ(draft->discountTrans.type, ValueDataType::percent);
    EXPECT_DOUBLE_EQ(draft->discountTrans.amount, 0);
    EXPECT_FALSE(draft->isShowDiscount);
}

TEST_F(CreateTransactionControllerTest, AConvertedSalesOrderRefreshesItsLinesStockInItsWarehouse)
{
    signIn();
    auto order = testsupport::document(TransactionTypeSalesOrder, 50, "SO-50");
    order->personID = 201;
    order->warehouse = std::make_shared<Warehouse>();
    order->warehouse->ID = QJsonValue(qint64(3));
    order->warehouse->name = "Gudang Utama";
    auto coffee = testsupport::productLine(4, 65000);
    coffee->itemID = 1;
    auto tea = testsupport::productLine(2, 12000);
    tea->itemID = 2;
    auto sugar = testsupport::productLine(1, 9000);
    sugar->itemID = 3;
    order->items = {coffee, tea, sugar};
    auto draft = TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice);

    // Coffee has 7.5 in warehouse 3, tea only elsewhere (its later entry replaces the earlier
    // one, which had 5 there); sugar is not in the answer.
    const auto inventory = [](qint64 warehouseID, const char* quantity) {
        auto row = std::make_shared<WarehouseInventory>();
        row->ID = warehouseID;
        // Quantities arrive as text, and the form has to turn "7.5" into a number without losing
        // the fraction.
        row->quantity = QString::fromLatin1(quantity);
        return row;
    };
    auto coffeeStock = std::make_shared<Product>();
    coffeeStock->ID = 1;
    coffeeStock->warehouseInventories = {inventory(1, "40"), inventory(3, "7.5")};
    auto earlierTeaStock = std::make_shared<Product>();
    earlierTeaStock->ID = 2;
    earlierTeaStock->warehouseInventories = {inventory(3, "5")};
    auto teaStock = std::make_shared<Product>();
    teaStock->ID = 2;
    teaStock->warehouseInventories = {inventory(1, "12")};

    // Built by hand and not through open(), because the stock has to be in the fake before the
    // push makes the form ask for it. No delegate is set, and the pointers open() would renew
    // besides these are not used here.
    opener = new Opener;
    show(opener, Container::Navigation);
    form = new CreateTransactionController;
    auto fake = std::make_unique<FakeFormViewModel>();
    fake->stock = {coffeeStock, earlierTeaStock, teaStock};
    viewModel = fake.get();
    form->setCompanyViewModel(std::make_unique<FakeFormCompanyViewModel>(fake.get()));
    form->setContactViewModel(fake->accounts());
    form->setViewModel(std::move(fake));
    form->setTransaction(draft);
    navigationController()->pushViewController(form, false);
    processEvents();

    EXPECT_TRUE(viewModel->calls.contains("stock in Gudang Utama"));
    ASSERT_EQ(draft->items.size(), 3);
    EXPECT_DOUBLE_EQ(draft->items[0]->currentProductStock, 7.5);
    EXPECT_DOUBLE_EQ(draft->items[1]->currentProductStock, 0);
    // A product missing from the answer is treated as unlimited, not as sold out. Tea is
    // different: it was answered, without a row for warehouse 3, so it has 0.
    EXPECT_DOUBLE_EQ(draft->items[2]->currentProductStock, TransactionConvertUtil::kUnbounded);
    // The order's own lines are untouched.
    EXPECT_DOUBLE_EQ(order->items[0]->currentProductStock, 0);
}

TEST_F(CreateTransactionControllerTest, TheLinesHeaderShowsTheWarehouseOrTheUnassignedText)
{
    struct Delegate : ProductHeaderViewDelegate {
        int edits = 0, warehouses = 0;
        void editProductList() override { ++edits; }
        void selectWarehouse() override { ++warehouses; }
    } delegate;
    auto* header = show(BaseView::create<ProductHeaderView>());
    // A null name and an empty one are tried separately, since both have to read as unassigned.
    for (const QString& name : {QString(), QStringLiteral(""), QStringLiteral("Gudang Utama")}) {
        header->loadExpensesData();  // hides the row; loadData shows it again
        header->loadData(name);
        EXPECT_TRUE(header->warehouseView()->isVisible());
        EXPECT_EQ(header->warehouseValueLabel()->text(), name.isEmpty() ? QStringLiteral("Unassigned") : name);
    }
    // The title was set by loadExpensesData, and loadData, which ran after it, leaves it alone.
    EXPECT_EQ(header->productTitleLabel()->text(), "Expense");
    header->editButton()->click();  // no delegate yet: nothing
    header->setDelegate(&delegate);
    header->editButton()->click();
    find<QPushButton>("warehouseButton")->click();
    EXPECT_EQ(delegate.edits, 1);
    EXPECT_EQ(delegate.warehouses, 1);
}

TEST_F(CreateTransactionControllerTest, SectionViewsOpenTheLineEditorTheWarehousesAndTheOtherInfo)
{
    signIn();
    auto& hooks = CreateTransactionHooks::shared();
    QList<std::shared_ptr<TransItem>> handedLines;
    hooks.editLines = [&](platform::ui::ViewController*, const QList<std::shared_ptr<TransItem>>& lines,
                          CreateTransactionHooks::LinesSaved saved) {
        handedLines = lines;
        lines.first()->QTY = 3;  // the editor works on copies
        saved(lines, nullptr);
    };
    int warehousePicks = 0;
    // Counts the call and never answers, as when the user opens the list and leaves without
    // choosing.
    hooks.warehouse = [&](platform::ui::ViewController*, const std::shared_ptr<Warehouse>&,
                          CreateTransactionHooks::Chosen<std::shared_ptr<Warehouse>>) { ++warehousePicks; };
    OtherInforObject handedInfo;
    hooks.otherInfo = [&](platform::ui::ViewController*, const OtherInforObject& info,
                          std::function<void(const OtherInforObject&, bool)> onSave) {
        handedInfo = info;
        OtherInforObject edited = info;
        edited.memo = "Kirim sebelum jam 10";
        onSave(edited, false);
    };

    auto draft = draftOf(TransactionTypeSalesOrder);
    draft->message.clear();
    open(draft);
    // Cleared once more after opening, because a new document with an empty message is given the
    // company's default one. Without this the other information would start with a row and its
    // header would be on screen.
    draft->message.clear();
    // The rows of the other information are a list of their own, built from the draft. Changing
    // the draft by hand does not touch it, so it is built again here.
    form->setupListOtherInfo();
    const auto line = testsupport::productLine(1, 65000);
    line->itemName = QStringLiteral("Kopi Arabika 250g");
    draft->addTransactionItem(line);
    form->tableView()->reloadData();
    processEvents();
    EXPECT_TRUE(row("vProductHeader")->findChild<QPushButton*>("editButton")->isVisible());
    EXPECT_THROW(row("vOtherInfoHeader"), testsupport::WidgetNotFound);  // no other info yet

    row("vProductHeader")->findChild<QPushButton*>("editButton")->click();
    processEvents();
    ASSERT_EQ(handedLines.size(), 1);
    // The editor was given a copy. The line the test kept still has a quantity of 1, while the
    // draft now holds the saved line with 3.
    EXPECT_NE(handedLines.first(), line);
    EXPECT_DOUBLE_EQ(line->QTY, 1);
    EXPECT_DOUBLE_EQ(draft->items.first()->QTY, 3);
    row("vProductHeader")->findChild<QPushButton*>("warehouseButton")->click();
    EXPECT_EQ(warehousePicks, 1);

    // The footer's row is there to be found only when it is scrolled into view. An offset of the
    // full content height lies past the end, and the table stops at its last position.
    form->tableView()->setContentOffset(QPoint(0, form->tableView()->contentSize().height()));
    processEvents();
    auto* addOtherInfo = row("vOtherInfoFooter")->findChild<QPushButton*>("nameTitleLabel");
    EXPECT_EQ(addOtherInfo->text(), "Add other info");
    addOtherInfo->click();
    EXPECT_EQ(draft->memo, "Kirim sebelum jam 10");
    EXPECT_TRUE(form->isValueChanged());
    processEvents();
    // The new memo row and its header have made the content taller, so the old end is no longer
    // the end and the table has to be scrolled again.
    form->tableView()->setContentOffset(QPoint(0, form->tableView()->contentSize().height()));
    processEvents();
    EXPECT_EQ(row("vOtherInfoHeader")->findChild<QLabel*>("titleLabel")->text(), "Other Info");
    ASSERT_EQ(form->listOtherInfo().size(), 1);
    EXPECT_EQ(form->listOtherInfo().first().content, "Kirim sebelum jam 10");
    // The memo and the document's message are separate fields of the draft, but the memo's row is
    // listed under the message type.
    EXPECT_EQ(form->listOtherInfo().first().type, HeaderInfoType::message);
    picture("transaction/create_transaction-sales_order_with_other_info");
}

#include "create_transaction_controller_test.moc"

// Pictures of the kinds not pictured above, filled as a user leaves them before saving.
TEST_F(CreateTransactionControllerTest, GalleryOfTheOtherKinds)
{
    signIn();
    struct Case {
        qint64 type;
        qint64 id;
        const char* name;
    };
    // An id of 0 pictures a new document, and the last case has an id, so it is shown as an edit.
    const Case cases[] = {{TransactionTypeSalesQuote, 0, "new_sales_quote"},
                          {TransactionTypePurchaseInvoice, 0, "new_purchase_invoice"},
                          {TransactionTypePurchasePayment, 0, "new_purchase_payment"},
                          {TransactionTypeSalesInvoice, 3102, "edit_sales_invoice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto draft = draftOf(c.type);
        draft->id = c.id;
        draft->person = testsupport::contact(201, "Budi Santoso");
        // A payment refers to the invoice it pays and has no product lines or term, so it is
        // filled differently from the other kinds.
        if (c.type == TransactionTypePurchasePayment) {
            draft->transactionToPayID = 3120;
            draft->transactionToPayNo = "PI/00007";
            draft->paymentAmount = 1250000;
        } else {
            auto coffee = testsupport::productLine(2, 65000);
            coffee->itemName = "Kopi Arabika 250 g";
            auto sugar = testsupport::productLine(1, 18000, 10);
            sugar->itemName = "Gula Aren 1 kg";
            draft->addTransactionItem(coffee);
            draft->addTransactionItem(sugar);
            draft->term = term(8, "Net 30", 30);
        }
        open(draft);
        form->tableView()->reloadData();
        advance(0);
        picture(QStringLiteral("transaction/create_transaction-%1").arg(QLatin1String(c.name)));
        close();
    }
}

// The table's layout by kind: one header row, the lines with their totals or the payment, and
// the heights of the section views.
TEST_F(CreateTransactionControllerTest, TheTableLaysOutEachKind)
{
    signIn();
    // The heights differ by kind: 56 for a quote or an expense, 104 for the other kinds with
    // lines, and 0 for payments, which have no lines header.
    struct Case {
        qint64 type;
        int linesHeader;  // height of the lines header; 0 is none
        bool taxToggle;
        bool purchase;
    };
    const Case cases[] = {
        {TransactionTypeSalesInvoice, 104, true, false},     {TransactionTypeSalesOrder, 104, true, false},
        {TransactionTypeSalesQuote, 56, true, false},        {TransactionTypePurchaseInvoice, 104, false, true},
        {TransactionTypePurchaseOrder, 104, false, true},    {TransactionTypeExpense, 56, false, false},
        {TransactionTypeReceivePayment, 0, false, false},    {TransactionTypePurchasePayment, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto draft = draftOf(c.type);
        // The texts are cleared before and after opening, since opening puts the company's default
        // message back into an empty one. The checks below need a draft with no other information
        // at all.
        draft->message.clear();
        open(draft);
        draft->message.clear();
        draft->memo.clear();
        form->setupListOtherInfo();
        auto* table = form->tableView();
        form->tableView()->reloadData();
        processEvents();
        EXPECT_EQ(table->numberOfSections(), 3);
        EXPECT_EQ(table->numberOfRowsInSection(0), 1);
        EXPECT_EQ(table->numberOfRowsInSection(1), 1);  // no lines yet: the totals or the payment
        EXPECT_NE(header(), nullptr);
        EXPECT_EQ(form->heightForHeaderInSection(table, 1), c.linesHeader);
        EXPECT_EQ(form->heightForHeaderInSection(table, 0), 0);
        // No other information: no header, but the add footer.
        EXPECT_EQ(form->heightForHeaderInSection(table, 2), 0);
        // The footer that offers to add other information is there even when the section is empty,
        // as it is the way to add the first entry.
        EXPECT_EQ(form->heightForFooterInSection(table, 2), 48);
        EXPECT_EQ(form->heightForFooterInSection(table, 1), 0);
        table->setContentOffset(QPoint(0, table->contentSize().height()));
        processEvents();
        EXPECT_NE(row("vOtherInfoFooter"), nullptr);
        EXPECT_EQ(form->isSaleTransaction(), c.taxToggle);
        // A height of 0 marks a payment, which shows the payment row. Every other kind shows the
        // totals in the same place, and these hold the tax switch only for sales documents.
        if (c.linesHeader == 0) {
            EXPECT_NE(row("vPayment"), nullptr);
        } else {
            auto* totals = qobject_cast<ProductOtherFieldCell*>(row("vTotals"));
            ASSERT_NE(totals, nullptr);
            EXPECT_EQ(totals->taxView->isVisible(), c.taxToggle);
            // With no lines there is nothing to edit, so the button stays hidden until a line is
            // added.
            EXPECT_FALSE(row("vProductHeader")->findChild<QPushButton*>("editButton")->isVisible());
        }
        close();
    }

    // Three lines: every line but the last shows its separator; tags and attachments take their
    // own rows in the other information.
    auto draft = draftOf(TransactionTypeSalesInvoice);
    for (int i = 0; i < 3; ++i)
        draft->addTransactionItem(testsupport::productLine(1, 1000 * (i + 1)));
    draft->tags = {testsupport::tag(3)};
    draft->tags.first()->name = "Grosir";
    open(draft);
    // Three lines and the totals after them.
    EXPECT_EQ(form->tableView()->numberOfRowsInSection(1), 4);
    EXPECT_EQ(form->heightForHeaderInSection(form->tableView(), 2), 56);
    const auto& rows = form->listOtherInfo();
    // The row is looked up by its type because its place depends on what else the draft holds. The
    // company's message, for one, has a row of its own here.
    const auto tags = std::find_if(rows.begin(), rows.end(),
                                   [](const auto& r) { return r.type == HeaderInfoType::tags; });
    ASSERT_NE(tags, rows.end());
    EXPECT_EQ(tags->content, "");  // the row draws the draft's tags itself
    const int tagsRow = int(tags - rows.begin());
    // Scrolled into view first, so that the row has a cell on screen that can be asked for.
    form->tableView()->scrollToRow(platform::ui::IndexPath::forRow(tagsRow, 2));
    processEvents();
    EXPECT_NE(qobject_cast<TagsTableViewCell*>(
                  form->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(tagsRow, 2))),
              nullptr);
}

// Each tap of the header row: what it opens or changes.
TEST_F(CreateTransactionControllerTest, HeaderTapsOpenTheirPickersOrChangeTheDraft)
{
    signIn();
    int contactLists = 0;
    CreateTransactionHooks::shared().contactList = [&](platform::ui::ViewController*, qint64,
                                                       CreateTransactionHooks::Chosen<std::shared_ptr<Contact>>) {
        ++contactLists;
    };

    // A payment keeps its person.
    auto payment = draftOf(TransactionTypeReceivePayment);
    payment->transactionToPayNo = "INV-77";
    payment->person = testsupport::contact(201, "Budi Santoso");
    open(payment);
    QTest::mouseClick(header()->vPerson, Qt::LeftButton);
    // The contact list opens one turn after the tap. Without this wait the count would be 0 even
    // if the tap did open it.
    advance(0);
    EXPECT_EQ(contactLists, 0);
    close();

    // Pay later: toggled, with the default deposit account when none is chosen, and a change.
    auto expense = draftOf(TransactionTypeExpense);
    open(expense);
    EXPECT_FALSE(form->isValueChanged());
    // A real click on the switch, which tests the path from the cell to the form. The later
    // toggles call the form directly.
    QTest::mouseClick(header()->switchPayLater, Qt::LeftButton);
    EXPECT_TRUE(expense->isPayLater);
    EXPECT_EQ(expense->depositAccount, form->depositAccountDefault());
    EXPECT_TRUE(form->isValueChanged());
    processEvents();
    EXPECT_TRUE(header()->vDueDate->isVisible());  // the section shows the draft again
    picture("transaction/create_transaction-expense_pay_later");
    form->headerAction(CreateHeaderTypeType::payLater);
    // The same action switches it off again. The deposit account it brought along is not taken
    // back, so the test puts another one in place before the next toggle.
    EXPECT_FALSE(expense->isPayLater);
    auto chosen = testsupport::account(44, "Bank Mandiri");
    expense->depositAccount = chosen;
    form->headerAction(CreateHeaderTypeType::payLater);
    EXPECT_EQ(expense->depositAccount, chosen);  // a chosen account stays
    close();

    // The due date opens only with a person or the custom term; the number goes to the draft.
    auto invoice = draftOf(TransactionTypeSalesInvoice);
    open(invoice);
    form->headerAction(CreateHeaderTypeType::transactionDate);
    EXPECT_TRUE(form->isOpenTransactionDate());
    form->headerAction(CreateHeaderTypeType::dueDate);
    // The invoice has no person and a term that is not custom, so the tap on the due date is
    // ignored and the flag still tells of the transaction date opened before. Once the term is
    // custom, the tap opens the due date and the flag turns false.
    EXPECT_TRUE(form->isOpenTransactionDate());  // nothing opened
    invoice->isTermCustom = true;
    form->headerAction(CreateHeaderTypeType::dueDate);
    EXPECT_FALSE(form->isOpenTransactionDate());
    QTest::keyClicks(header()->txtTransactionNo, "INV/9");
    EXPECT_EQ(invoice->transactionNo, "INV/9");
}

// The date picker's answers and the due-date rules.
TEST_F(CreateTransactionControllerTest, DateAnswersKeepTheDueDateInStep)
{
    signIn();
    auto draft = draftOf(TransactionTypeSalesInvoice);
    open(draft);
    // The picker's answer does not say which date it is for. The form knows from the tap that
    // opened the picker, so each pick has to tap first and then submit.
    const auto pick = [this](bool transactionDate, const QDateTime& date) {
        form->headerAction(transactionDate ? CreateHeaderTypeType::transactionDate : CreateHeaderTypeType::dueDate);
        form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, date, QDateTime());
    };
    // A 30-day term: the due date follows the document date.
    draft->term = term(8, "Net 30", 30);
    draft->isTermCustom = false;
    pick(true, day(4, 10));
    // 10 April plus 30 days.
    EXPECT_EQ(draft->dueDate, day(5, 10));
    EXPECT_TRUE(form->isValueChanged());

    // The custom term: the due date stays unless it would come before the document date.
    draft->person = testsupport::contact(201, "Budi Santoso");
    form->selectTerm(form->termList().first());  // "Custom", no days
    ASSERT_TRUE(draft->isTermCustom);
    pick(true, day(4, 20));
    // The custom term has no days to count, so moving the document to 20 April leaves the due date
    // at 10 May. Moving it to 20 May would put the due date ten days before the document, so it is
    // pulled along to the 20th.
    EXPECT_EQ(draft->dueDate, day(5, 10));
    pick(true, day(5, 20));
    EXPECT_EQ(draft->dueDate, day(5, 20));

    // A due date before the document date is refused and changes nothing.
    form->setValueChanged(false);
    pick(false, day(5, 1));
    EXPECT_EQ(draft->dueDate, day(5, 20));
    EXPECT_EQ(draft->transactionDate, day(5, 20));
    EXPECT_FALSE(form->isValueChanged());
    ASSERT_NE(platform::ui::Toast::current(form), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(form)->message(), "The due date cannot be before the transaction date");

    // A hand-picked due date goes with the custom term...
    form->selectTerm(term(9, "Net 60", 60));
    pick(false, day(6, 30));
    EXPECT_EQ(draft->dueDate, day(6, 30));
    // Picking a date by hand turns the 60-day term into the company's custom one, id 7, since the
    // due date no longer follows from 60 days.
    EXPECT_EQ(draft->term->ID, 7);
    close();

    // ...and keeps the term it had when the company has no custom term.
    companyTerms = {term(8, "Net 30", 30), term(9, "Net 60", 60)};
    auto other = draftOf(TransactionTypeSalesOrder);
    other->person = testsupport::contact(201, "Budi Santoso");
    open(other);
    // Set after opening, so the term to be kept is the test's own and not one the form chose from
    // its defaults.
    other->term = term(9, "Net 60", 60);
    pick(false, day(4, 15));
    EXPECT_EQ(other->dueDate, day(4, 15));
    ASSERT_TRUE(other->term);
    EXPECT_EQ(other->term->ID, 9);
    // An invalid date comes back as an answer too and has to leave the due date as it was.
    pick(false, QDateTime());  // no date: nothing
    EXPECT_EQ(other->dueDate, day(4, 15));
}

// The band behind the top follows the table's offset; the deposit sheet's answer shows its row.
TEST_F(CreateTransactionControllerTest, TheTopBandShrinksWhileTheTableScrolls)
{
    signIn();
    auto draft = draftOf(TransactionTypeSalesInvoice);
    for (int i = 0; i < 8; ++i)
        draft->addTransactionItem(testsupport::productLine(1, 1000 * (i + 1)));
    open(draft);
    auto* table = form->tableView();
    EXPECT_TRUE(form->greenBand()->isVisible());
    EXPECT_EQ(form->greenBand()->height(), 100);
    table->setContentOffset(QPoint(0, 40));
    processEvents();
    // The band loses one point of height for each point scrolled: 100 less 40 leaves 60. At an
    // offset of 100 nothing is left and it is hidden.
    EXPECT_EQ(form->greenBand()->height(), 60);
    EXPECT_TRUE(form->greenBand()->isVisible());
    table->setContentOffset(QPoint(0, 100));
    processEvents();
    EXPECT_FALSE(form->greenBand()->isVisible());
    table->setContentOffset(QPoint(0, 0));
    processEvents();
    EXPECT_TRUE(form->greenBand()->isVisible());
    EXPECT_EQ(form->greenBand()->height(), 100);

    // A deposit sheet that answers without removing shows its row, even without a value.
    form->updatedDeposit(std::nullopt, false);
    EXPECT_TRUE(draft->isShowDeposit);
    // The row is shown while the draft has no deposit, so a shown row does not promise a value and
    // the pointer has to be checked before use.
    EXPECT_FALSE(draft->depositTrans);
    form->updatedDeposit(std::nullopt, true);
    EXPECT_FALSE(draft->isShowDeposit);
}

TEST_F(CreateTransactionControllerTest, ToursMeasureAndScrollTheTableAndTheExpenseTourStepsBackToTheSection)
{
    signIn();
    auto draft = draftOf(TransactionTypeSalesOrder);
    for (int i = 0; i < 8; ++i)
        draft->addTransactionItem(testsupport::productLine(i + 1, 1000));
    open(draft);
    platform::ui::TableView* table = form->tableView();
    // The tours reach the form through their delegate interfaces, so the form has to declare all
    // three for qobject_cast to find them.
    auto* quoteTour = qobject_cast<TourQuotation3ControllerDelegate*>(form);
    auto* olderTour = qobject_cast<TourQuotation3ViewControllerDelegate*>(form);
    auto* expenseTour = qobject_cast<TourExpenseStep2ControllerDelegate*>(form);
    ASSERT_TRUE(quoteTour && olderTour && expenseTour);
    const double height = table->contentSize().height();
    // The content has to be taller than the viewport, or the table could not scroll and the checks
    // of the offset would mean nothing.
    ASSERT_GT(height, table->viewport()->height());
    EXPECT_EQ(quoteTour->getTableContentSizeHeight(), height);
    EXPECT_EQ(olderTour->getContentSizeHeight(), height);
    EXPECT_EQ(expenseTour->getContentSizeHeightTourExpense(), height);

    // A scroll moves the table over its animation, not at once.
    quoteTour->scrollTableViewTo(120);
    // Read straight after the call: the offset has not moved yet, which tells an animated scroll
    // from a jump.
    EXPECT_EQ(table->contentOffset().y(), 0);
    advance(400);
    EXPECT_EQ(table->contentOffset().y(), 120);
    expenseTour->scrollTableView(0);
    advance(400);
    EXPECT_EQ(table->contentOffset().y(), 0);

    // Back from the expense tour's second step: the expenses section below learns it, the form goes.
    auto* section = new ExpensesController;
    // Replaces the whole stack, the opener included, so that the expenses section lies directly
    // under the form as it does during the tour.
    navigationController()->setViewControllers({section, form}, false);
    processEvents();
    expenseTour->closeStepTourExpense();
    // Closing the tour leaves the user on the form. Only stepping back leaves it.
    EXPECT_EQ(navigationController()->topViewController(), form);
    // The section reads the flag as it comes back into view (and offers the tour's first step again).
    expensestest::TourFlagWatch watch;
    watch.section = section;
    navigationController()->setDelegate(&watch);
    expenseTour->backStepTourExpenes();
    // A little longer than the transition, so the section has come fully into view before it is
    // looked at.
    advance(platform::ui::Window::kTransitionMs + 50);
    // The watch is a local variable, so the navigation controller must not keep it as its delegate
    // once the test has ended.
    navigationController()->setDelegate(nullptr);
    EXPECT_EQ(navigationController()->topViewController(), section);
    EXPECT_TRUE(watch.flagged);
}

TEST_F(CreateTransactionControllerTest, TheBarIsTheSafeAreaAndFortyFourPointsAndTheKeyboardManagerIsOnWhileTheFormShows)
{
    signIn();
    auto& keyboard = platform::ui::KeyboardManager::shared();
    // The keyboard manager is shared by the whole program. It is switched off first, so finding it
    // on afterwards shows that the form did it, and it is switched off again at the end for the
    // tests that follow.
    keyboard.setEnable(false);
    open(draftOf(TransactionTypeSalesInvoice));
    EXPECT_EQ(find<QWidget>("vNavigation")->height(), int(Helpers::getTopPadding()) + 44);
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_TRUE(keyboard.shouldResignOnTouchOutside());

    // A screen pushed over the form switches it off; coming back switches it on again.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    processEvents();
    EXPECT_FALSE(keyboard.isEnabled());
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_TRUE(keyboard.shouldResignOnTouchOutside());
    keyboard.setEnable(false);
}

TEST_F(CreateTransactionControllerTest, TheTableKeepsTheBottomSafeAreaBelowItsLastRow)
{
    signIn();
    // Set before the form is opened, so the table is laid out with the insets from the start.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 34));
    auto draft = draftOf(TransactionTypeSalesInvoice);
    for (int i = 0; i < 8; ++i)
        draft->addTransactionItem(testsupport::productLine(1, 1000 * (i + 1)));
    open(draft);
    auto* table = form->tableView();
    EXPECT_EQ(table->contentInset().bottom(), 34);
    // The top inset is left at 0 since the bar above the table already includes the top safe area.
    EXPECT_EQ(table->contentInset().top(), 0);
    // Scrolled to its end, the content stops 34 points above the viewport's bottom.
    // (rows measured on the way in may change the content's height: scroll until it settles).
    int height = -1;
    // Stops as soon as a round leaves the height unchanged, and after five rounds at the latest.
    // Starting from -1 makes sure that it scrolls at least once.
    for (int i = 0; i < 5 && height != table->contentSize().height(); ++i) {
        height = table->contentSize().height();
        table->setContentOffset(QPoint(0, height));
        processEvents();
    }
    // The furthest offset is the content plus the bottom inset less the viewport. With 1000 of
    // content and a viewport of 700 that is 334, where 300 would put the last row on the very
    // edge.
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() + 34 - table->viewport()->height());
}

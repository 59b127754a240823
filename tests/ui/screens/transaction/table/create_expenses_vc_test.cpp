// The table expense form against a fake of its requests: the start-up chain and its defaults, the
// bounded retry of a failed lookup, validation, the create choice and its two results, the update,
// what marks the form changed, the date and term rules, the band behind the header and the tour.
#include "support/screen_test.h"
#include "ui/screens/expenses/tour_flag_watch.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_tag.h"
#include "models/trx_expense.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "platform/screen.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/transaction/table/cells/create_expenses_header_cell.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/table/cells/product_table_view_cell.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/table/create_expenses_view_model.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "models/title_content_object.h"
#include "models/trans_more_amount.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "support/oversized_document.h"
#include "support/records.h"
#include "ui/screens/transaction/table/satisfaction_prompt_support.h"
#include "contact_list_opening.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;

namespace {

// Holds every request with its completion for the test to answer.
class FakeRequests : public CreateExpensesViewModel {
public:
    // The lists are mutable because the request methods that fill them are const. No request
    // answers itself: a test takes a completion out and calls it, so the form stays in its waiting
    // state for as long as the test needs.
    mutable QList<AccountsCompletion> accounts;
    mutable QList<TermsCompletion> terms;
    mutable QList<MethodsCompletion> methods;
    // The flag tells the two kinds of save apart, false for a create and true for an edit. Tests
    // take entries out of this list but leave bodies alone, so bodies[2] is the third save since
    // the form opened, however many have been answered.
    mutable QList<QPair<bool, DocumentCompletion>> saves;
    mutable QList<QJsonObject> bodies;

    // The checks run on every account lookup, repeated ones included, so a retry that asked for
    // another type, priority or page would fail here too.
    void getAccountWithType(qint64 type, qint64 priority, qint64 page, const QString&, AccountsCompletion done) const override
    {
        EXPECT_EQ(type, 1);
        EXPECT_EQ(priority, 2);
        EXPECT_EQ(page, 1);
        accounts << done;
    }
    void getTermResourceOnPage(qint64, const QString&, TermsCompletion done) const override { terms << done; }
    void getPaymentMethodResourceOnPage(qint64, const QString&, MethodsCompletion done) const override
    {
        methods << done;
    }
    // The draft is turned into its dictionary at the moment of the call. Keeping the shared
    // pointer instead would let a later edit of the same draft change what the test reads as the
    // sent body.
    void createTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion done) const override
    {
        bodies << draft->toDictionary();
        saves.append({false, done});
    }
    // Recorded like a create but flagged true, which is how the update test knows that the form
    // with an ID took this way.
    void editTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion done) const override
    {
        bodies << draft->toDictionary();
        saves.append({true, done});
    }
};

// The opener: hears the form's results.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    void saveSuccessfully() override { told << "saved"; }
    // Both results go into the one list as text, so a comparison with told checks their order and
    // number as well as their kind. A null document is written as "detail 0" and would not match
    // an expected ID.
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override
    {
        told << QStringLiteral("detail %1").arg(document ? document->ID : 0);
    }
    QStringList told;
};

// The days go into longetivity, the number the form adds to the transaction date to get the due
// date. A term of 30 days on 20 June gives 20 July.
std::shared_ptr<Term> term(qint64 id, const QString& name, qint64 days)
{
    auto made = std::make_shared<Term>();
    made->ID = id;
    made->name = name;
    made->longetivity = days;
    return made;
}

std::shared_ptr<PaymentMethod> method(qint64 id, const QString& name)
{
    auto made = std::make_shared<PaymentMethod>();
    made->ID = id;
    made->name = name;
    return made;
}

// Every line has the same item and a quantity of 1, so two lines in one draft differ in nothing
// but their amount.
std::shared_ptr<TransItem> line(double amount)
{
    auto made = std::make_shared<TransItem>();
    made->itemID = 61;
    made->itemName = QStringLiteral("Beban Listrik");
    made->amount = amount;
    made->QTY = 1;
    return made;
}

std::shared_ptr<TransactionTag> tagNamed(qint64 id, const QString& name)
{
    auto made = testsupport::tag(id);
    made->name = name;
    return made;
}

// A stand-alone answer to a save, not a copy of the draft. The tests recognise it by its ID alone,
// which Opener writes into told.
std::shared_ptr<TransInvoice> stored(qint64 id)
{
    auto document = std::make_shared<TransInvoice>();
    document->ID = id;
    document->type = 4;
    return document;
}

// The lookup test compares the banner with the localized NoConnection-Detail text, not with the
// message set here.
platform::Error offline()
{
    platform::Error error;
    error.code = -1009;
    error.message = QStringLiteral("The Internet connection appears to be offline.");
    return error;
}

// The fixture opens the form on top of an Opener in a navigation controller and holds the form's
// requests. The usual course is open(), then answerStartUp() or answerDefaults(), then the edits,
// then save() and, for a new expense, tapAlert() before a request is there to answer.
class CreateExpensesVCTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The clock is pinned before any form is built, so that dates the form takes from it do
        // not depend on the day the tests run.
        platform::Clock::pin(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
        QJsonObject company = testsupport::companyWith(false, false);
        // The preferred term has the name and days of the looked-up "Net 15" but the ID 9, which
        // no looked-up term uses. The ID therefore tells whether a term came from the company or
        // from the lookup.
        company.insert("preferred_invoice_term", QJsonObject{{"id", 9}, {"name", "Net 15"}, {"longetivity", 15}});
        testsupport::signInAs({"owner"}, company);
    }
    void TearDown() override
    {
        // The form is closed first, while the clock is still pinned, so it never sees the time
        // change under it.
        close();
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }

    // Opens a new expense when the draft is null and otherwise works on the draft given, which the
    // test can go on reading through its own pointer. Calling it again needs a close() first, as
    // the loops over cases do.
    CreateExpensesVC* open(std::shared_ptr<TRXExpense> draft = nullptr, bool tour = false)
    {
        opener = new Opener;
        // The opener is the root of the navigation, which gives the form something to go back to
        // and lets a test see whether the form is still in the stack.
        show(static_cast<platform::ui::ViewController*>(opener.data()), Container::Navigation);
        form = new CreateExpensesVC;
        form->setTransaction(std::move(draft));
        form->setDelegate(opener);
        form->setIsOpenTour(tour);
        auto vm = std::make_unique<FakeRequests>();
        // The pointer is taken before the move because the form owns the view model afterwards. It
        // is a plain pointer, good only as long as that form lives, and the next open() replaces
        // it.
        fake = vm.get();
        form->setViewModel(std::move(vm));
        // The draft, delegate, tour flag and view model are all set before the push. Showing the
        // form starts the account lookup, which has to reach the fake.
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }
    // Answers the three start-up lookups.
    void answerStartUp(const QList<std::shared_ptr<Account>>& accounts, const QList<std::shared_ptr<Term>>& terms,
                       const QList<std::shared_ptr<PaymentMethod>>& methods)
    {
        // The size checks also prove the order: the terms are asked for only once the accounts are
        // answered. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(fake->accounts.size(), 1);
        fake->accounts.takeFirst()(accounts, std::nullopt);
        ASSERT_EQ(fake->terms.size(), 1);
        fake->terms.takeFirst()(terms, std::nullopt);
        // The payment methods are optional here because the form skips that lookup when the draft
        // already has a method.
        if (!fake->methods.isEmpty())
            fake->methods.takeFirst()(methods, std::nullopt);
        advance(10);
    }
    // The lists are made so that the source of each default shows. The first account and the first
    // method are the ones taken, while the term taken is the second, by its name. "Custom" is
    // there for the due date picked by hand.
    void answerDefaults()
    {
        answerStartUp({testsupport::account(11, "Kas"), testsupport::account(12, "Bank BCA")},
                      {term(1, "Net 15", 15), term(2, "Net 30 Days", 30), term(3, "Custom", 0)},
                      {method(5, "Transfer Bank"), method(6, "Cash")});
    }
    // Null when nothing is on top or when the top screen is not an alert, so tests use it both to
    // reach the alert and to check that none came up.
    AlertController* shownAlert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    void tapAlert(const QString& title)
    {
        // The title is added to the failure text because several tests tap more than one alert,
        // and the helper's own line would not tell which tap failed.
        ASSERT_TRUE(shownAlert()) << title.toStdString();
        QPushButton* button = shownAlert()->buttonWithTitle(title);
        ASSERT_TRUE(button) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // Where this leads depends on the draft: a banner when validation stops it, the create choice
    // for a new expense, or a request at once for an edit. The wait lets a choice finish coming up
    // before a test looks for it.
    void save() { QTest::mouseClick(form->submitButton(), Qt::LeftButton), advance(platform::ui::Window::kTransitionMs); }
    QString bannerText() const { return testsupport::lastBannerText(form->arrNotification()); }
    // Null when the first row is absent or of another class, so callers check it before reading
    // the labels.
    CreateExpensesHeaderCell* header() const
    {
        return dynamic_cast<CreateExpensesHeaderCell*>(form->tableview()->cellForRowAtIndexPath({0, 0}));
    }
    QString text(const char* key) const { return platform::localized(key); }

    // These two turn null by themselves when the screen is destroyed, unlike the plain fake
    // pointer below them.
    QPointer<Opener> opener;
    QPointer<CreateExpensesVC> form;
    FakeRequests* fake = nullptr;
};

TEST_F(CreateExpensesVCTest, StartUpChainFillsTheDefaultsOfANewExpense)
{
    open();
    EXPECT_EQ(form->title(), text("New Expenses"));
    EXPECT_EQ(form->submitButton()->text(), platform::localized("Common-Create"));
    // The accounts have been asked for but not answered yet, so a term request at this point would
    // mean that the lookups run side by side.
    EXPECT_EQ(fake->terms.size(), 0) << "one step after the other";
    answerDefaults();
    const auto& draft = form->transaction();
    EXPECT_EQ(form->accountWithholdingDefault()->ID, 11);
    EXPECT_EQ(draft->withholdingAccount->ID, 11);
    EXPECT_EQ(draft->payFromAccount->ID, 11);
    // This compares the pointers, not the accounts: both have the ID 11, yet they must be two
    // objects, or an edit of the draft's account would change the form's default with it.
    EXPECT_NE(draft->payFromAccount, form->accountWithholdingDefault()) << "copies";
    // The "net 30" match, not the company's preferred term, at first opening.
    EXPECT_EQ(draft->term->name, "Net 30 Days");
    EXPECT_EQ(draft->dueDate.date(), draft->transactionDate.date().addDays(30));
    EXPECT_EQ(draft->paymentMethod->name, "Transfer Bank");
    EXPECT_EQ(form->paymentMethodDefault()->ID, 5);
    // Defaults filled in by the form do not count as the user's changes.
    EXPECT_FALSE(form->isValueChanged());
    ASSERT_TRUE(header());
    EXPECT_EQ(header()->payFromValueLabel->text(), draft->payFromAccount->longName());
    EXPECT_EQ(header()->paymentMethodValueLabel->text(), "Transfer Bank");
    screenshot("transaction/create_expenses_vc-new");
}

TEST_F(CreateExpensesVCTest, TermNameMatchAndAnEditKeepsItsOwnValues)
{
    struct Case {
        QStringList names;
        QString chosen;  // empty: no term
    };
    // "NET 30" is found in second place and in capitals, so neither position nor case matters.
    // "net30" without the blank is no match, and neither is an empty list.
    const Case cases[] = {{{"Net 15", "NET 30"}, "NET 30"}, {{"net30", "Net 60"}, ""}, {{}, ""}};
    for (const Case& c : cases) {
        open();
        QList<std::shared_ptr<Term>> terms;
        // Every term gets 30 days, "Net 15" included, so a form that chose by the number of days
        // would take the first term and fail the first case.
        for (const QString& name : c.names)
            terms << term(terms.size() + 1, name, 30);
        // Empty answers are still answers: the chain goes on from the accounts to the terms and
        // the methods, and nothing is retried.
        answerStartUp({}, terms, {});
        EXPECT_EQ(form->transaction()->term ? form->transaction()->term->name : QString(), c.chosen);
        EXPECT_FALSE(form->accountWithholdingDefault()) << "an empty account list leaves the defaults unset";
        EXPECT_FALSE(form->transaction()->paymentMethod);
        close();
    }

    // The ID makes this an update. The term, pay-from account and payment method are set and have
    // to survive the start-up, while the withholding account is left out on purpose to see it
    // filled.
    auto edited = std::make_shared<TRXExpense>();
    edited->ID = 77;
    edited->transactionNo = "EXP/00077";
    edited->memo = "Listrik Juni";
    edited->billingAddress = "Jl. Sudirman 1";
    edited->term = term(1, "Net 15", 15);
    edited->payFromAccount = testsupport::account(13, "Bank Mandiri");
    edited->paymentMethod = method(6, "Cash");
    edited->updateAll({line(150000)});
    open(edited);
    EXPECT_EQ(form->title(), text("Update Expenses"));
    EXPECT_EQ(form->submitButton()->text(), platform::localized("Common-UpdateEdit"));
    EXPECT_EQ(form->arrayTitleOfOtherInfo().size(), 2) << "billing address and memo";
    // The looked-up account 11 and the "Net 30" term would both be taken by a new expense. Here
    // the draft keeps account 13 and "Net 15", and 11 goes only into the empty withholding
    // account.
    fake->accounts.takeFirst()({testsupport::account(11, "Kas")}, std::nullopt);
    fake->terms.takeFirst()({term(2, "Net 30", 30)}, std::nullopt);
    EXPECT_TRUE(fake->methods.isEmpty()) << "a set payment method is not looked up";
    EXPECT_EQ(edited->payFromAccount->ID, 13);
    EXPECT_EQ(edited->withholdingAccount->ID, 11) << "only the missing one is filled";
    EXPECT_EQ(edited->term->name, "Net 15");
    advance(10);
    screenshot("transaction/create_expenses_vc-edit");
}

TEST_F(CreateExpensesVCTest, AFailedLookupIsAskedAgainAFewTimesThenTheFailureShows)
{
    open();
    // The loop runs one time more than kLookupRetries, for the first request and then each retry.
    // With two retries, for example, three requests would be answered with the failure.
    for (int attempt = 0; attempt <= CreateExpensesVC::kLookupRetries; ++attempt) {
        ASSERT_EQ(fake->accounts.size(), 1) << attempt;
        fake->accounts.takeFirst()({}, offline());
        // Stopping one millisecond short shows that the retry waits its full delay. The last
        // millisecond is then added, except after the final attempt, where no retry may follow.
        advance(CreateExpensesVC::kLookupRetryMs - 1);
        EXPECT_TRUE(fake->accounts.isEmpty()) << "not at once";
        if (attempt < CreateExpensesVC::kLookupRetries)
            advance(1);
    }
    // The bound is reached: no further request, the failure shows, the form stays usable.
    EXPECT_EQ(bannerText(), text("NoConnection-Detail"));
    screenshot("transaction/create_expenses_vc-lookup_failed");
    // Ten further delays would bring out a retry that was only late. The terms stay unasked as
    // well, because a lookup that has given up does not pass on to the next step.
    advance(10 * CreateExpensesVC::kLookupRetryMs);
    EXPECT_TRUE(fake->accounts.isEmpty());
    EXPECT_TRUE(fake->terms.isEmpty());
    save();
    EXPECT_EQ(bannerText(), text("Items list can't be empty"));

    // A later step that fails and then answers goes on with the chain.
    close();
    open();
    fake->accounts.takeFirst()({testsupport::account(11, "Kas")}, std::nullopt);
    fake->terms.takeFirst()({}, offline());
    advance(CreateExpensesVC::kLookupRetryMs);
    // Taking a second term request proves that the retry repeats the failed step itself. Had the
    // chain begun again with the accounts, this list would be empty here.
    fake->terms.takeFirst()({term(2, "Net 30", 30)}, std::nullopt);
    ASSERT_EQ(fake->methods.size(), 1);
}

TEST_F(CreateExpensesVCTest, ValidationStopsTheSave)
{
    struct Case {
        bool lines;
        bool payLater;
        std::shared_ptr<Term> term;
        const char* banner;  // null: the create choice shows
    };
    // The term matters only with pay later on: the fifth case has none and still reaches the
    // create choice. A term with ID 0 and no days counts as blank, just like a null one.
    const Case cases[] = {
        {false, false, nullptr, "Items list can't be empty"},
        {false, true, term(2, "Net 30", 30), "Items list can't be empty"},
        {true, true, nullptr, "Term can't be blank"},
        {true, true, term(0, "Custom", 0), "Term can't be blank"},
        {true, false, nullptr, nullptr},
        {true, true, term(2, "Net 30", 30), nullptr},
    };
    for (const Case& c : cases) {
        auto draft = std::make_shared<TRXExpense>();
        if (c.lines)
            draft->updateAll({line(50000)});
        draft->isPayLater = c.payLater;
        draft->term = c.term;
        open(draft);
        answerStartUp({}, {}, {});
        // The term is set once more because opening the form and its start-up may have changed it,
        // and the case must be saved with exactly its own value.
        draft->term = c.term;
        save();
        if (c.banner) {
            EXPECT_EQ(bannerText(), text(c.banner));
            EXPECT_FALSE(shownAlert());
        } else {
            ASSERT_TRUE(shownAlert());
            QStringList titles;
            for (QPushButton* button : shownAlert()->buttons())
                titles << button->text();
            EXPECT_EQ(titles, (QStringList{"Create & new", "Create expense", text("Common-Cancel")}));
        }
        // This holds for the valid cases too: the create choice alone sends nothing until one of
        // its buttons is tapped.
        EXPECT_TRUE(fake->saves.isEmpty());
        close();
    }
}

TEST_F(CreateExpensesVCTest, CreateNewResetsTheFormAndCreateExpensesHandsTheDocumentToTheOpener)
{
    open();
    answerDefaults();
    // The draft needs a line to pass validation, and the same call sets the changed flag that the
    // reset below has to clear.
    form->selectedItems({line(250000)});
    EXPECT_TRUE(form->isValueChanged());
    save();
    tapAlert("Create & new");
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_FALSE(fake->saves.first().first);
    fake->saves.takeFirst().second(stored(501), std::nullopt);
    advance(10);
    EXPECT_EQ(bannerText(), text("Expense-Created"));
    // A fresh expense with the company's preferred term and the defaults; the form stays open.
    const auto& fresh = form->transaction();
    EXPECT_TRUE(fresh->items.isEmpty());
    // ID 9 is the company's preferred term, whereas the first opening took "Net 30 Days" from the
    // lookup. The due date follows it with 15 days instead of 30.
    EXPECT_EQ(fresh->term->ID, 9);
    EXPECT_EQ(fresh->dueDate.date(), fresh->transactionDate.date().addDays(15));
    // The method is compared as a pointer, so the new draft shares the form's default object. The
    // account is compared by its ID only.
    EXPECT_EQ(fresh->paymentMethod, form->paymentMethodDefault());
    EXPECT_EQ(fresh->payFromAccount->ID, 11);
    EXPECT_FALSE(fresh->person);
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_TRUE(form->isSaveSuccessfully());
    EXPECT_TRUE(fake->accounts.isEmpty()) << "no new lookups";
    screenshot("transaction/create_expenses_vc-after_create_new");

    // "Create expenses": the opener gets the document; the screen keeps the saved values, and a
    // second save sends the same token, so the service answers the same document.
    form->selectedItems({line(90000)});
    save();
    tapAlert("Create expense");
    fake->saves.takeFirst().second(stored(502), std::nullopt);
    advance(10);
    EXPECT_EQ(opener->told, QStringList{"detail 502"});
    // After "Create expense" the draft is not replaced, so its line is still there and the next
    // save sends the same expense again.
    EXPECT_EQ(form->transaction()->items.size(), 1);
    save();
    tapAlert("Create expense");
    // Three bodies stand for three saves: the first from the draft that "Create & new" replaced,
    // the other two from one and the same later draft. So the last two share a token and the first
    // has its own.
    ASSERT_EQ(fake->bodies.size(), 3);
    EXPECT_EQ(fake->bodies[2]["token"], fake->bodies[1]["token"]);
    EXPECT_NE(fake->bodies[1]["token"], fake->bodies[0]["token"]);
    fake->saves.takeFirst().second(stored(502), std::nullopt);
    advance(10);

    // Leaving after a "create new" save tells the opener once.
    QTest::mouseClick(navigationController()->navigationBar()->backButton(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The form may ask before it lets go of the unsaved draft. The test accepts either way and
    // checks only what the opener hears in the end.
    if (shownAlert())
        tapAlert(text("Common-Yes"));
    // "saved" stands last and only once: "Create & new" told the opener nothing at the time, and
    // the form makes up for it on leaving.
    EXPECT_EQ(opener->told, (QStringList{"detail 502", "detail 502", "saved"}));
}

// The fifth created expense opens the satisfaction prompt; the form waits for it, and closing it
// goes on as a plain save: the opener gets the document.
TEST_F(CreateExpensesVCTest, TheFifthSaveOpensTheSatisfactionPromptAndClosingItGoesOnAsAPlainSave)
{
    formtest::primeSatisfactionPrompt(CSATTypeExpenses);
    open();
    answerDefaults();
    form->selectedItems({line(250000)});
    save();
    tapAlert("Create expense");
    ASSERT_EQ(fake->saves.size(), 1);
    fake->saves.takeFirst().second(stored(601), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    CSATSpecialViewController* prompt = formtest::shownSatisfactionPrompt(window());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->type(), CSATTypeExpenses);
    // The save has been answered already, so an empty list here means that the result is held back
    // and not lost. It arrives after the prompt is closed.
    EXPECT_TRUE(opener->told.isEmpty()) << "the form waits for the prompt";
    EXPECT_TRUE(navigationController()->viewControllers().contains(form.data()));

    QPushButton* closeButton = formtest::satisfactionPromptCloseButton(prompt);
    ASSERT_TRUE(closeButton);
    QTest::mouseClick(closeButton, Qt::LeftButton);
    advance(formtest::kSatisfactionPromptCloseMs);
    EXPECT_FALSE(formtest::shownSatisfactionPrompt(window()));
    EXPECT_EQ(opener->told, QStringList{"detail 601"});
    // The configuration is one object for the whole process, so whatever this test leaves in it
    // would be met by the tests that run after it.
    platform::RemoteConfig::shared().reset();
}

TEST_F(CreateExpensesVCTest, AnUpdateTellsTheOpenerAndCloses)
{
    auto edited = std::make_shared<TRXExpense>();
    edited->ID = 77;
    edited->transactionNo = "EXP/00077";
    edited->updateAll({line(150000)});
    open(edited);
    answerStartUp({}, {}, {});
    save();
    EXPECT_FALSE(shownAlert()) << "an edit sends at once";
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves.first().first);
    // A failure keeps everything.
    fake->saves.takeFirst().second(nullptr, offline());
    // The form must still be in the stack after the failure. That the failure told the opener
    // nothing comes out at the end, where told holds the single "saved" of the second try.
    advance(10);
    EXPECT_TRUE(navigationController()->viewControllers().contains(form.data()));
    save();
    fake->saves.takeFirst().second(stored(77), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->told, QStringList{"saved"});
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
}

TEST_F(CreateExpensesVCTest, EveryDraftEditMarksTheFormChanged)
{
    // The number passed with selectedItem goes with the kind of the answer: a payment method is
    // taken with 12 and an account with 0, while the check after the loop sends a method with 20
    // and finds it ignored.
    const std::function<void(CreateExpensesVC*)> edits[] = {
        [](CreateExpensesVC* f) { f->transactionNo("EXP/1"); },
        [](CreateExpensesVC* f) { f->updatePayLater(true); },
        [](CreateExpensesVC* f) { f->selectedItem(QVariant::fromValue(method(6, "Cash")), 12); },
        [](CreateExpensesVC* f) { f->selectedItem(QVariant::fromValue(testsupport::account(13, "BCA")), 0); },
        [](CreateExpensesVC* f) { f->didSelectPayFromAccount(testsupport::account(13, "BCA")); },
        [](CreateExpensesVC* f) { f->selectedContact(testsupport::contact(44, "PT Sumber Air")); },
        [](CreateExpensesVC* f) { f->selectTerm(term(2, "Net 30", 30)); },
        [](CreateExpensesVC* f) { f->selectedItems({line(1000)}); },
    };
    for (const auto& edit : edits) {
        // Each edit gets a form of its own, because the flag stays set after the first change and
        // would hide an edit that fails to set it.
        open();
        answerDefaults();
        ASSERT_FALSE(form->isValueChanged());
        edit(form);
        EXPECT_TRUE(form->isValueChanged());
        close();
    }
    // An answer of another kind, or the extra-amount toggle, changes nothing.
    open();
    answerDefaults();
    const auto before = form->transaction()->paymentMethod;
    form->selectedItem(QVariant::fromValue(method(6, "Cash")), 20);
    form->reloadTableCell(false);
    EXPECT_EQ(form->transaction()->paymentMethod, before);
    EXPECT_FALSE(form->isValueChanged());
    // Pay-from is not offered while pay later is on.
    form->transaction()->isPayLater = true;
    // The number of presented screens is compared before and after, so the check does not rely on
    // none being open.
    const int presented = window()->presentedViewControllers().size();
    form->selectPayFrom();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(window()->presentedViewControllers().size(), presented);
}

TEST_F(CreateExpensesVCTest, DatesFollowTheTermAndAHandPickedDueDateTakesTheCustomTerm)
{
    open();
    answerDefaults();
    auto draft = form->transaction();
    const QDateTime june20(QDate(2025, 6, 20), QTime(9, 0));
    // A transaction date with a term moves the due date by the term's days.
    form->selectTransactionDate();
    // Both dates come back through this one callback, here with no picker given, so the select
    // call just before it is what tells the form which date is meant. Leaving that call out would
    // put the answer into the date chosen last.
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, june20, QDateTime());
    // 20 June plus the 30 days of "Net 30 Days" is 20 July.
    EXPECT_EQ(draft->dueDate.date(), QDate(2025, 7, 20));
    // A hand-picked due date clears the term and takes the one named "custom".
    form->selectExpiryDate();
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, QDateTime(QDate(2025, 7, 1), QTime(9, 0)), QDateTime());
    EXPECT_EQ(draft->term->name, "Custom");
    EXPECT_EQ(draft->dueDate.date(), QDate(2025, 7, 1));
    // Without a usable term a later transaction date pulls the due date up; an earlier one leaves it.
    draft->term = nullptr;
    form->selectTransactionDate();
    // The due date stands at 1 July, so a transaction on 5 July would fall after it and the due
    // date moves to 5 July. Going back to 1 June keeps it there, since it is already later.
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, QDateTime(QDate(2025, 7, 5), QTime(9, 0)), QDateTime());
    EXPECT_EQ(draft->dueDate.date(), QDate(2025, 7, 5));
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), QDateTime());
    EXPECT_EQ(draft->dueDate.date(), QDate(2025, 7, 5));
    EXPECT_TRUE(form->isValueChanged());
    // A vendor with a billing address and a default term brings both.
    auto vendor = testsupport::contact(44, "PT Sumber Air");
    vendor->billingAddress = "Jl. Gatot Subroto 5";
    vendor->defaultTerm = term(1, "Net 15", 15);
    form->selectedContact(vendor);
    EXPECT_EQ(draft->billingAddress, "Jl. Gatot Subroto 5");
    EXPECT_EQ(draft->term->ID, 1);
    // The vendor's address makes the single entry. The memo is empty and adds none.
    EXPECT_EQ(form->arrayTitleOfOtherInfo().size(), 1);
    form->updatePayLater(true);
    advance(10);
    screenshot("transaction/create_expenses_vc-pay_later_vendor");
}

TEST_F(CreateExpensesVCTest, OtherInfoSubFormEditsAreTakenBackOnSave)
{
    open();
    answerDefaults();
    form->addOtherInfo();
    advance(platform::ui::Window::kTransitionMs);
    auto* sub = qobject_cast<OtherInfoPaymentViewController*>(window()->topViewController());
    ASSERT_TRUE(sub);
    // The sub-form holds both objects: currentTrans is the form's own draft, and the clone takes
    // the edits, which reach the draft when Save is tapped.
    EXPECT_EQ(sub->currentTrans, form->transaction());
    ASSERT_TRUE(sub->cloneExpenses());
    EXPECT_NE(sub->cloneExpenses(), form->transaction()) << "it edits a copy";
    sub->cloneExpenses()->memo = "Listrik kantor";
    sub->cloneExpenses()->billingAddress = "Jl. Merdeka 17";
    QTest::mouseClick(sub->saveButton(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(qobject_cast<OtherInfoPaymentViewController*>(window()->topViewController()));
    EXPECT_EQ(form->transaction()->memo, "Listrik kantor");
    EXPECT_EQ(form->transaction()->billingAddress, "Jl. Merdeka 17");
    EXPECT_TRUE(form->isValueChanged());
    ASSERT_EQ(form->arrayTitleOfOtherInfo().size(), 2);
    // The entries have a fixed order in which the memo follows the billing address, hence index 1.
    EXPECT_EQ(form->arrayTitleOfOtherInfo().at(1)->content, "Listrik kantor");
    advance(10);
    screenshot("transaction/create_expenses_vc-other_info");
}

// Tags that grow to a second row of chips make the row taller where it stands: the other-info
// section keeps its rows and its footer, and the form counts as changed.
TEST_F(CreateExpensesVCTest, TagsThatGrowMeasureTheRowsAgainWithoutReloadingThem)
{
    open();
    answerDefaults();
    // A full copy of the draft is changed and handed in through changed(), so the form takes it
    // over the way it takes the other-info screen's result.
    auto copy = std::make_shared<TRXExpense>(*form->transaction());
    copy->memo = "Listrik kantor";
    copy->tags = {tagNamed(1, "Promo")};
    form->changed(copy);
    // Taking over the copy may itself mark the form changed. The flag is cleared so that finding
    // it set at the end can only come from the tags.
    form->setIsValueChanged(false);
    advance(10);
    platform::ui::TableView* table = form->tableview();
    // The tags are the last entry of section 2. The check that follows makes sure they are not
    // also row 0, which is used for the memo.
    const int tagsRow = int(form->arrayTitleOfOtherInfo().size()) - 1;
    ASSERT_GE(tagsRow, 1);
    // The row is brought into view first, because the test needs its real cell and the cast below
    // would give null without one.
    table->scrollToRow({2, tagsRow});
    processEvents();
    auto* tagsCell = dynamic_cast<TagsTableViewCell*>(table->cellForRowAtIndexPath({2, tagsRow}));
    ASSERT_NE(tagsCell, nullptr);
    // Guarded pointers turn null if the table destroys the widgets, so a rebuilt section shows as
    // a mismatch below and not as a read of freed memory.
    const QPointer<QWidget> memoCell = table->cellForRowAtIndexPath({2, 0});
    const QPointer<QWidget> footer = table->footerViewForSection(2);
    ASSERT_TRUE(memoCell);
    ASSERT_TRUE(footer);
    const int before = table->rectForRowAtIndexPath({2, tagsRow}).height();

    QList<std::shared_ptr<TransactionTag>> many;
    for (int i = 0; i < 12; ++i)
        many << tagNamed(i + 1, QStringLiteral("Kategori %1").arg(i));
    tagsCell->loadData(many);
    processEvents();
    // Twelve chips must really need more than one row, otherwise the greater height checked at the
    // end would prove nothing.
    ASSERT_GT(tagsCell->heightOfCollection(), TagsTableViewCell::kChipHeight);
    // The cell reports its new height only after this delay, so the row is measured after the
    // wait.
    advance(TagsTableViewCell::kReloadDelayMs);

    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(table->cellForRowAtIndexPath({2, tagsRow}), tagsCell);
    EXPECT_EQ(tagsCell->tags().size(), 12) << "the row keeps the chips it shows";
    EXPECT_EQ(table->cellForRowAtIndexPath({2, 0}), memoCell.data());
    EXPECT_EQ(table->footerViewForSection(2), footer.data()) << "the section is not built again";
    EXPECT_GT(table->rectForRowAtIndexPath({2, tagsRow}).height(), before);
}

TEST_F(CreateExpensesVCTest, WithholdingSheetStartsOnTheDefaultAccountAndItsAnswerSetsTheExpense)
{
    open();
    answerDefaults();
    // The start-up has already filled this account. It is cleared so that the sheet has to fall
    // back on the form's default.
    form->transaction()->withholdingAccount = nullptr;
    form->selectWithholding();
    advance(platform::ui::Window::kTransitionMs);
    auto* sheet = qobject_cast<WithholdingViewController*>(window()->topViewController());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isHiddenRecycle);
    ASSERT_TRUE(sheet->withholdingTrans);
    EXPECT_EQ(sheet->withholdingTrans->account, form->accountWithholdingDefault());
    EXPECT_EQ(sheet->withholdingTrans->discountType, 0);
    EXPECT_EQ(sheet->withholdingTrans->amount, 0);
    advance(1000);
    screenshot("transaction/create_expenses_vc-withholding");
    // The sheet works on an object of its own. The expense gets the type, the amount and the
    // account together when clickAddAction() runs.
    sheet->withholdingTrans->discountType = 1;
    sheet->withholdingTrans->amount = 2;
    sheet->clickAddAction();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(form->transaction()->withholdingType, 1);
    EXPECT_EQ(form->transaction()->withholdingAmount, 2);
    EXPECT_EQ(form->transaction()->withholdingAccount, form->accountWithholdingDefault());
    EXPECT_TRUE(form->isValueChanged());

    // A set withholding opens with its own account, unit and stored value.
    form->selectWithholding();
    advance(platform::ui::Window::kTransitionMs);
    sheet = qobject_cast<WithholdingViewController*>(window()->topViewController());
    ASSERT_TRUE(sheet);
    // The sheet now starts from the 1 and 2 stored in the expense, where the first opening started
    // from zeros.
    EXPECT_EQ(sheet->withholdingTrans->discountType, 1);
    EXPECT_EQ(sheet->withholdingTrans->amount, 2);
}

TEST_F(CreateExpensesVCTest, LinesSectionShowsEachLineAndTheTotalsRow)
{
    auto draft = std::make_shared<TRXExpense>();
    draft->updateAll({line(150000), line(50000)});
    open(draft);
    answerDefaults();
    advance(10);
    auto* first = dynamic_cast<ProductItemTableViewCell*>(form->tableview()->cellForRowAtIndexPath({1, 0}));
    auto* second = dynamic_cast<ProductItemTableViewCell*>(form->tableview()->cellForRowAtIndexPath({1, 1}));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The totals row follows the lines, so its index equals their number: two lines take the rows
    // 0 and 1, and the totals take row 2.
    auto* totals = dynamic_cast<ProductTableViewCell*>(form->tableview()->cellForRowAtIndexPath({1, 2}));
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->delegate(), static_cast<ProductTableViewCellDelegate*>(form.data()));
    screenshot("transaction/create_expenses_vc-lines");
    // The totals row's expand toggle lands in the draft without marking the form changed.
    form->reloadTableCell(false);
    EXPECT_FALSE(form->transaction()->isShowMoreAmount);
    EXPECT_FALSE(form->isValueChanged());
}

TEST_F(CreateExpensesVCTest, TheBandFollowsTheScroll)
{
    open();
    answerDefaults();
    struct Case {
        int y;
        int height;
        bool shown;
    };
    form->scrollViewDidScroll(form->tableview());
    EXPECT_EQ(form->constraintHeightOfGreenView(), 100 - form->tableview()->contentOffset().y());
    // The height is 100 less the offset: pulling down by 40 stretches the band to 140, scrolling
    // by 60 leaves 40, and at 100 nothing is left and the band is hidden.
    for (const Case& c : {Case{-40, 140, true}, Case{0, 100, true}, Case{60, 40, true}, Case{100, 0, false}}) {
        form->layoutGreenView(c.y);
        EXPECT_EQ(form->constraintHeightOfGreenView(), c.height) << c.y;
        // isHidden() reads the band's own setting. isVisible() would also depend on whether the
        // widgets around it are shown.
        EXPECT_EQ(!form->viewGreen()->isHidden(), c.shown) << c.y;
    }
}

// The form-steps overlay over the real form: steps 4 and 5 scroll the form on a short screen,
// Back from step 4 takes it to its top, and Back from step 2 flags the expenses section below
// and leaves the form.
TEST_F(CreateExpensesVCTest, TourOverlayScrollsTheFormAndItsBackStepFlagsTheSection)
{
    // The screen's size and insets are set before open(), because the overlay comes up during the
    // opening and must already find the short screen.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 20, 0, 0));
    platform::Screen::main().setSize(QSize(375, 667));
    open(nullptr, true);
    window()->resize(375, 667);
    auto* overlay = qobject_cast<TourExpenseStep2ViewController*>(window()->topViewController());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->delegate(), form.data());
    answerDefaults();
    auto* section = new ExpensesController;
    // The section is slipped in between the opener and the form, so that leaving the form lands on
    // it. The overlay has to stay on top through this change.
    navigationController()->setViewControllers({opener.data(), section, form.data()}, false);
    processEvents();
    ASSERT_EQ(window()->topViewController(), overlay);
    // Step 5 scrolls to 117. With less content below the visible part the table could not get that
    // far, and the offsets would fail for the wrong reason.
    ASSERT_GE(form->getContentSizeHeight() - form->tableview()->viewport()->height(), 117)
        << "room for the steps' scrolls";

    // The overlay has a tablet and a phone set of buttons, and the visible callout decides which
    // is tapped. The step is read before the click because the click changes it.
    const auto tap = [&](bool next) {
        const int step = overlay->currentStep();
        const bool tablet = overlay->tabletCallout(step)->isVisible();
        QTest::mouseClick(next ? overlay->nextButton(step, tablet) : overlay->backButton(step, tablet), Qt::LeftButton);
        processEvents();
    };
    struct Step {
        int step;
        int offset;
    };
    // The overlay starts on step 2, so the first tap leads to 3. Step 6 keeps the offset of step
    // 5, and the way back below meets the same offsets in reverse.
    for (const Step& s : {Step{3, 0}, Step{4, 30}, Step{5, 117}, Step{6, 117}}) {
        tap(true);
        ASSERT_EQ(overlay->currentStep(), s.step);
        EXPECT_EQ(form->tableview()->contentOffset().y(), s.offset) << s.step;
    }
    for (const Step& s : {Step{5, 117}, Step{4, 30}, Step{3, 0}, Step{2, 0}}) {
        tap(false);
        ASSERT_EQ(overlay->currentStep(), s.step);
        EXPECT_EQ(form->tableview()->contentOffset().y(), s.offset) << s.step;
    }
    // The section below reads the flag as it comes back into view; the tour is taken, so it
    // offers no step again.
    UserDefaultUtil::saveTours(ExpensesController::kExpenseTour);
    expensestest::TourFlagWatch watch;
    watch.section = section;
    // The watch has to be in place before the tap that leaves the form. It is a local object, so
    // it is taken off the navigation controller again before the test ends.
    navigationController()->setDelegate(&watch);
    tap(false);
    advance(platform::ui::Window::kTransitionMs + 50);
    navigationController()->setDelegate(nullptr);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_TRUE(watch.flagged);
    EXPECT_EQ(navigationController()->topViewController(), section);
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
}

// Each step over the form; Close ends the tour and leaves the form open where it was, the
// section below unflagged.
TEST_F(CreateExpensesVCTest, TourOverlayStepsOverTheFormAndClose)
{
    open(nullptr, true);
    auto* overlay = qobject_cast<TourExpenseStep2ViewController*>(window()->topViewController());
    ASSERT_TRUE(overlay);
    answerDefaults();
    auto* section = new ExpensesController;
    navigationController()->setViewControllers({opener.data(), section, form.data()}, false);
    processEvents();
    for (int step = 2; step <= 6; ++step) {
        ASSERT_EQ(overlay->currentStep(), step);
        screenshot(QStringLiteral("transaction/create_expenses_vc-tour_step%1").arg(step));
        // The last step is not advanced, so the overlay is still open on step 6 when Close is
        // tried.
        if (step < 6)
            overlay->nextAction();
    }
    overlay->closeAction();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    EXPECT_FALSE(section->isBackTourFromStep2());
}

TEST_F(CreateExpensesVCTest, ADocumentOverTheLimitIsRefusedBeforeItIsRead)
{
    open();
    // The start-up lookups are left unanswered, since refusing the document does not depend on
    // them.
    EXPECT_EQ(testsupport::pickOversizedDocument(form), platform::localized("File size is too big", "Transaction"));
}

// The vendor row opens the vendor list, whose tapped vendor is first checked in the confirmation popup.
TEST_F(CreateExpensesVCTest, TheVendorListConfirmsATappedVendorBeforeTheFormTakesIt)
{
    // The fake lists are set up before the form can open one, and the log returned here is where
    // the helper finds the list's request.
    const auto lists = tabletest::fakeContactLists();
    open();
    answerDefaults();
    form->selectCustomer();
    // The helper is a free function and cannot reach the fixture's clock, so it is handed over as
    // a lambda. It leaves the popup open over the list for the steps below.
    tabletest::expectTappedContactGoesThroughTheConfirmationPopup(form, SelectTypeVendor, *lists,
                                                                  [this](int ms) { advance(ms); });
    // The checked vendor comes back through the list to the form, which takes it.
    auto* list = qobject_cast<CustomerListViewController*>(form->presentedViewController());
    // The list is looked up again and checked, because a failed ASSERT inside the helper does not
    // stop this test.
    ASSERT_NE(list, nullptr);
    auto* popup = qobject_cast<SelectCustomerViewController*>(list->presentedViewController());
    ASSERT_NE(popup, nullptr);
    // The popup's opening has to finish before its select button is used.
    advance(platform::ui::SheetStyle::contactPopup().openMs + 20);
    popup->selectAction();
    // The popup's own closing time runs first and the screen transitions after it. The vendor is
    // read only when both are through.
    advance(SelectCustomerViewController::kSelectOutMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(form->transaction()->person);
    // 7 is the ID of the one contact the helper answered the list with.
    EXPECT_EQ(form->transaction()->person->ID, 7);
    EXPECT_EQ(form->presentedViewController(), nullptr);
}

// The term row opens the older term picker over the form; the tapped term becomes the draft's.
TEST_F(CreateExpensesVCTest, TheTermPickerHandsTheTappedTermToTheForm)
{
    const auto terms = pickerfixtures::fakePickers<SelectTermViewController>(PickersStoryboard::kSelectTermViewController);
    open();
    answerDefaults();
    form->selectTerm();
    advance(platform::ui::Window::kTransitionMs);
    auto* picker = qobject_cast<SelectTermViewController*>(form->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->delegate(), static_cast<SelectTermViewControllerDelegate*>(form));
    ASSERT_EQ(terms->calls.size(), 1);
    // The IDs 15 and 60 differ from the terms 1 to 3 of the start-up, so finding 60 in the draft
    // shows that it came from this picker.
    terms->calls[0].onSuccess({pickerfixtures::term(15, QStringLiteral("Net 15")),
                               pickerfixtures::term(60, QStringLiteral("Net 60"))},
                              1);
    advance(0);
    // The second row is tapped, not the first, so a picker that always handed back its first term
    // would be caught.
    picker->didSelectRowAtIndexPath(picker->tableView(), platform::ui::IndexPath{0, 1});
    // The sheet waits a moment after the tap and then closes, so both times have to pass before
    // the form has the term.
    advance(PullUpSheetController::kChoiceDelayMs + PullUpSheetController::kChoiceCloseMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(form->transaction()->term);
    EXPECT_EQ(form->transaction()->term->ID, 60);
    EXPECT_EQ(form->presentedViewController(), nullptr);
}

}  // namespace

#include "create_expenses_vc_test.moc"

// The purchase order and invoice table form: its modes and defaults, the look-up chain, the
// header, lines and warehouse edits, validation, saving and what follows, the other-information
// rows, the scroll band and the discount rescale of an invoice made from an order.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_class.h"
#include "models/term.h"
#include "models/title_content_object.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_more_amount.h"
#include "models/transaction_tag.h"
#include "models/trx_purchase.h"
#include "models/warehouse.h"
#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/text_field.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "contact_list_opening.h"

#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using formtest::FakeCreateFormViewModel;
using platform::ui::AlertController;

QString text(const char* key)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

// Fixing the year and the hour at 10:00 lets a date the form works out compare equal to one
// written here. The clock is pinned to day(3, 2), so "today" in these tests is 2 March.
QDateTime day(int month, int dayOfMonth)
{
    return QDateTime(QDate(2026, month, dayOfMonth), QTime(10, 0));
}

// Leaving out the days makes a term that gives no due date of its own, as the "Custom" one does.
// An ID of 0 stands for a term that was never stored, which a save treats as no term.
std::shared_ptr<Term> term(qint64 id, const QString& name, std::optional<qint64> days)
{
    auto made = std::make_shared<Term>();
    made->ID = id;
    made->name = name;
    made->longetivity = days;
    return made;
}

std::shared_ptr<Warehouse> warehouse(qint64 id, const QString& name)
{
    auto made = std::make_shared<Warehouse>();
    made->ID = id;
    made->name = name;
    return made;
}

// The detail screen's side of the form: what it hears of the saves.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    // Each callback adds one entry with its kind and number, so comparing the whole list checks
    // what was told, in what order, and that nothing else was. A null document is written as -1
    // rather than being dereferenced.
    QStringList calls;
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& document) override
    {
        calls << QStringLiteral("edited %1").arg(document ? document->ID : -1);
    }
    void saveSuccessfullyWith(qint64 type) override { calls << QStringLiteral("saved kind %1").arg(type); }
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override
    {
        calls << QStringLiteral("detail %1").arg(document ? document->ID : -1);
    }
};

// Drives the real form over a fake view model. A request waits in one of the fake's lists until a
// test takes it out and calls its completion, so the test decides when and how each answer
// arrives. The usual order is signIn(), open(), answerLookups(), then the taps or delegate calls
// under test.
class CreateNewPurchaseTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Pinned before a form exists, because a new draft takes its dates from the clock while it
        // opens.
        platform::Clock::pin(day(3, 2));
    }
    void TearDown() override
    {
        // The screen closes while the clock is still pinned, so nothing the form does on its way
        // out sees another date. Only then is the pin replaced by an empty date, which keeps it
        // from reaching the next test.
        close();
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }

    // A company whose purchases take a 14-day term and a message, with deposits and discounts.
    void signIn(const QJsonObject& more = {})
    {
        QJsonObject company{{"preferred_purchase_term", QJsonObject{{"id", 6}, {"name", "Net 14"}, {"longetivity", 14}}},
                            {"default_purchase_order_message", "Mohon dikirim"},
                            {"deposit_purchase", true},
                            {"discount_purchase", true},
                            {"shipping_purchase", true}};
        // These go in last because QJsonObject::insert replaces a key that is already there. A
        // test can therefore switch off one default, such as the preferred term with a null, and
        // keep the others.
        for (auto it = more.begin(); it != more.end(); ++it)
            company.insert(it.key(), it.value());
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true, company));
    }

    // Puts the opener at the root of a navigation stack and pushes the form over it. View model,
    // draft and delegate are set before the push because showing the form already applies defaults
    // and sends the first request. When this returns, that request is waiting in the fake.
    CreateNewPurchaseViewController* open(const std::shared_ptr<TRXPurchase>& draft)
    {
        opener = new Opener;
        show(opener, Container::Navigation);
        form = new CreateNewPurchaseViewController;
        auto vm = std::make_unique<FakeCreateFormViewModel>();
        // The plain pointer is taken before the move, since ownership passes to the form on the
        // next line. It must not be used after that form is gone.
        fake = vm.get();
        form->setViewModel(std::move(vm));
        form->setTransaction(draft);
        form->setDelegate(opener);
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    static std::shared_ptr<TRXPurchase> newDraft(qint64 variant)
    {
        // Only the variant is set, so whatever else a test later finds on the draft was filled in
        // by the form or by the test itself.
        auto draft = std::make_shared<TRXPurchase>();
        draft->variantType = variant;
        return draft;
    }

    // A stored purchase invoice of vendor 205 with one line, as the edit opener makes it.
    static std::shared_ptr<TRXPurchase> storedInvoice()
    {
        auto draft = newDraft(TransactionVariantTypeInvoice);
        draft->ID = 3601;
        draft->transactionNo = QStringLiteral("PI/00007");
        draft->person = testsupport::contact(205, QStringLiteral("CV Sumber Rejeki"));
        draft->term = term(6, QStringLiteral("Net 14"), 14);
        // Two at 50,000 give a net of 100,000, the figure the discount rescale works from.
        draft->items = {testsupport::productLine(2, 50000)};
        return draft;
    }

    // Answers the look-up chain: deposit accounts, withholding accounts, then terms.
    void answerLookups(const QList<std::shared_ptr<Term>>& terms = {})
    {
        // Each request leaves the list before its completion runs, so the next size of 1 can only
        // be the follow-up sent from inside that completion. A failed ASSERT here returns from
        // this helper alone; the calling test goes on.
        ASSERT_EQ(fake->accounts.size(), 1);
        fake->accounts.takeFirst().completion({formtest::account(11, "Kas", "1-10001")}, std::nullopt);
        ASSERT_EQ(fake->accounts.size(), 1);
        fake->accounts.takeFirst().completion({formtest::account(21, "PPh 23", "2-20500")}, std::nullopt);
        ASSERT_EQ(fake->terms.size(), 1);
        fake->terms.takeFirst().completion(terms, std::nullopt);
        processEvents();
    }

    QString bannerText() const { return testsupport::lastBannerText(form->arrNotification()); }
    // Null whenever the top screen is not an alert, which lets a test state that no sheet came up.
    AlertController* sheet() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    QStringList sheetButtons() const
    {
        // The titles keep the order of the buttons, so a comparison also checks their arrangement.
        // With no sheet up the list is empty.
        QStringList titles;
        if (AlertController* alert = sheet()) {
            for (QPushButton* button : alert->buttons())
                titles << button->text();
        }
        return titles;
    }
    void tapSheet(const QString& title)
    {
        ASSERT_TRUE(sheet());
        QTest::mouseClick(sheet()->buttonWithTitle(title), Qt::LeftButton);
        // The transition has to run out before the next check, or the closing sheet could still be
        // the top screen.
        advance(platform::ui::Window::kTransitionMs);
    }
    void tapSave()
    {
        // A real click goes through the button's own connection, so a button that is disabled or
        // not wired up fails the test too. The wait lets a confirmation sheet finish appearing
        // before sheet() looks for it.
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    QStringList otherInfoTitles() const
    {
        QStringList titles;
        for (const auto& row : form->arrayTitleOfOtherInfo())
            titles << row->title;
        return titles;
    }

    // open() sets all three and each further open() replaces them. After close() they still hold
    // the old addresses, so a test that loops must open again before touching them.
    Opener* opener = nullptr;
    CreateNewPurchaseViewController* form = nullptr;
    FakeCreateFormViewModel* fake = nullptr;
};

}  // namespace

TEST_F(CreateNewPurchaseTest, NewOrderTakesTheCompanyDefaultsAndLooksUpAccountsThenTerms)
{
    signIn();
    const auto draft = newDraft(TransactionVariantTypeOrder);
    open(draft);

    EXPECT_EQ(form->title(), "Purchase Order");
    EXPECT_EQ(form->submitButton()->text(), "Create");
    EXPECT_FALSE(form->isEdit());
    EXPECT_EQ(draft->message, "Mohon dikirim");
    ASSERT_TRUE(draft->term);
    EXPECT_EQ(draft->term->ID, 6);
    // The draft came without dates, so the due date is the pinned 2 March plus the 14 days of the
    // company's term.
    EXPECT_EQ(draft->dueDate, day(3, 16));
    EXPECT_TRUE(draft->isShowMoreAmount);
    ASSERT_TRUE(draft->discountTrans);
    EXPECT_EQ(draft->discountTrans->discountType, 1);

    // Cash and bank accounts first, then every account, then the first page of terms.
    ASSERT_EQ(fake->accounts.size(), 1);
    EXPECT_EQ(fake->accounts[0].accountType, AccountTypeCash);
    EXPECT_EQ(fake->accounts[0].priority, AccountPriorityCashBank);
    // Answering one request is what sends the next, so the three look-ups never wait side by side.
    // The list is checked again after each answer for that reason.
    fake->accounts.takeFirst().completion({formtest::account(11, "Kas", "1-10001")}, std::nullopt);
    ASSERT_EQ(fake->accounts.size(), 1);
    EXPECT_EQ(fake->accounts[0].accountType, AccountTypeAccount);
    EXPECT_EQ(fake->accounts[0].priority, AccountPriorityAll);
    fake->accounts.takeFirst().completion({formtest::account(21, "PPh 23", "2-20500")}, std::nullopt);
    ASSERT_EQ(fake->terms.size(), 1);
    EXPECT_EQ(fake->terms[0].page, 0);
    fake->terms.takeFirst().completion({term(7, "Custom", std::nullopt)}, std::nullopt);
    EXPECT_EQ(form->accountDepositDefault()->ID, 11);
    EXPECT_EQ(form->accountWithholdingDefault()->ID, 21);
    EXPECT_EQ(form->arrayTerm().size(), 1);
    // Defaults and look-up answers are not the user's edits. If they set this flag, a form nobody
    // has touched would count as changed.
    EXPECT_FALSE(form->isValueChanged());
    advance(0);
    screenshot("transaction/create_new_purchase-new_order");
}

TEST_F(CreateNewPurchaseTest, LookUpFailuresAndACompanyWithoutAPurchaseTerm)
{
    // The null replaces the company's Net 14 from signIn(), while the message and the amount
    // settings stay.
    signIn({{"preferred_purchase_term", QJsonValue::Null}});
    const auto draft = newDraft(TransactionVariantTypeInvoice);
    open(draft);
    EXPECT_EQ(form->title(), "Purchase Invoice");
    // No preferred term: none at all (not the placeholder), due on the transaction date.
    EXPECT_FALSE(draft->term);
    EXPECT_EQ(draft->dueDate, draft->transactionDate);

    // A failed deposit look-up still asks for the withholding account; a failed withholding
    // look-up ends the chain.
    fake->accounts.takeFirst().completion({}, formtest::failure(-1009, "offline"));
    ASSERT_EQ(fake->accounts.size(), 1);
    fake->accounts.takeFirst().completion({}, formtest::failure(500, "boom"));
    EXPECT_TRUE(fake->terms.isEmpty());
    // Both failures leave the form usable with empty defaults, so code that reads these accounts
    // has to allow for null.
    EXPECT_FALSE(form->accountDepositDefault());
    EXPECT_FALSE(form->accountWithholdingDefault());
    EXPECT_TRUE(form->arrayTerm().isEmpty());
}

TEST_F(CreateNewPurchaseTest, ValidationStopsAtTheFirstMissingField)
{
    signIn({{"preferred_purchase_term", QJsonValue::Null}});
    const auto draft = newDraft(TransactionVariantTypeOrder);
    open(draft);
    answerLookups();

    struct Case {
        std::shared_ptr<Contact> person;
        bool withLine;
        std::shared_ptr<Term> term;
        const char* message;
    };
    // Each row spoils a single field and fills in the others, so the banner shows which check
    // refused the save. A contact with ID 0 is refused just like a missing one, so a name alone
    // does not make a vendor.
    const Case cases[] = {
        {nullptr, true, term(6, "Net 14", 14), "Vendor can't be blank"},
        {testsupport::contact(0, "Nobody"), true, term(6, "Net 14", 14), "Vendor can't be blank"},
        {testsupport::contact(205, "CV Sumber Rejeki"), false, term(6, "Net 14", 14), "Items list can't be empty"},
        {testsupport::contact(205, "CV Sumber Rejeki"), true, nullptr, "Term can't be blank"},
        // The "Net 30" placeholder has no identifier.
        {testsupport::contact(205, "CV Sumber Rejeki"), true, term(0, "Net 30", std::nullopt), "Term can't be blank"},
    };
    for (const Case& c : cases) {
        // The form holds this same draft object, so writing to it here is enough for the next save
        // to see the change. One open form serves all five rows.
        draft->person = c.person;
        draft->items = c.withLine ? QList<std::shared_ptr<TransItem>>{testsupport::productLine(1, 1000)}
                                  : QList<std::shared_ptr<TransItem>>{};
        draft->term = c.term;
        tapSave();
        EXPECT_EQ(bannerText(), c.message);
        // The checks come before the confirmation, so a refused draft brings up neither a sheet
        // nor a request.
        EXPECT_FALSE(sheet()) << c.message;
        EXPECT_TRUE(fake->saves.isEmpty());
    }
}

TEST_F(CreateNewPurchaseTest, CreateAndNewStartsAFreshDraftAndLeavingTellsTheOpener)
{
    signIn({{"preferred_purchase_term", QJsonValue::Null}});
    const auto draft = newDraft(TransactionVariantTypeOrder);
    open(draft);
    answerLookups();
    draft->person = testsupport::contact(205, "CV Sumber Rejeki");
    draft->items = {testsupport::productLine(1, 1000)};
    // The company has no purchase term here, so the save would be refused without this one.
    draft->term = term(6, "Net 14", 14);
    draft->tags = {testsupport::tag(3)};
    // Raised by hand so that finding it down after the save shows that the save cleared it.
    form->setIsValueChanged(true);

    tapSave();
    EXPECT_EQ(sheetButtons(), QStringList({"Create & new", "Create purchase order", "Cancel"}));
    tapSheet("Create & new");
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_FALSE(fake->saves[0].edit);
    fake->saves.takeFirst().completion(formtest::document(4001, TransactionTypePurchaseOrder), std::nullopt);
    advance(0);

    EXPECT_EQ(bannerText(), "Purchase order created");
    EXPECT_TRUE(form->isSaveSuccessfully());
    EXPECT_FALSE(form->isValueChanged());
    // The form now holds a different object. The old pointer still refers to the saved order, and
    // changes to it would no longer reach the form.
    const auto fresh = form->transaction();
    ASSERT_NE(fresh, draft);
    EXPECT_EQ(fresh->variantType, TransactionVariantTypeOrder);
    EXPECT_FALSE(fresh->person);
    EXPECT_TRUE(fresh->items.isEmpty());
    EXPECT_TRUE(form->arrayTags().isEmpty());
    EXPECT_EQ(fresh->message, "Mohon dikirim");
    // Without a company term the fresh draft keeps the placeholder, which a save refuses.
    ASSERT_TRUE(fresh->term);
    EXPECT_EQ(fresh->term->name, "Net 30");
    EXPECT_EQ(fresh->term->ID, 0);
    EXPECT_TRUE(fake->accounts.isEmpty());  // the look-ups are not repeated
    // A create-and-new save stays silent toward the opener, because the user is still on the form.
    // The form only remembers that a save succeeded.
    EXPECT_TRUE(opener->calls.isEmpty());

    // Leaving is when the remembered save is passed on, once, through saveSuccessfullyWith. The
    // opener gets a kind here and no document.
    form->backButtonDidTap();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->calls, QStringList({"saved kind 1"}));
}

TEST_F(CreateNewPurchaseTest, APlainCreateShowsTheDetailAndAConvertedInvoiceHasNoCreateNew)
{
    signIn();
    auto order = std::make_shared<TransInvoice>();
    order->ID = 3501;
    order->transactionNo = QStringLiteral("PO/00002");
    const auto draft = newDraft(TransactionVariantTypeInvoice);
    // The origin order marks this as a conversion: the message default is skipped and the sheet
    // offers no "Create & new".
    draft->orderOrigin = order;
    draft->person = testsupport::contact(205, "CV Sumber Rejeki");
    draft->items = {testsupport::productLine(1, 45000)};
    draft->term = term(6, "Net 14", 14);
    open(draft);
    answerLookups();
    EXPECT_EQ(form->submitButton()->text(), "Create");
    // Converted: the loaded term stays, no company message.
    EXPECT_EQ(draft->term->ID, 6);
    EXPECT_TRUE(draft->message.isEmpty());
    screenshot("transaction/create_new_purchase-converted");

    tapSave();
    EXPECT_EQ(sheetButtons(), QStringList({"Create purchase invoice", "Cancel"}));
    tapSheet("Create purchase invoice");
    fake->saves.takeFirst().completion(formtest::document(4002, TransactionTypePurchaseInvoice), std::nullopt);
    advance(0);
    EXPECT_EQ(bannerText(), "Purchase invoice created");
    // The opener hears at once through linkToDetail, with the document the save returned. The
    // remembered-save flag therefore stays down, since there is nothing left for the back button
    // to report.
    EXPECT_EQ(opener->calls, QStringList({"detail 4002"}));
    EXPECT_FALSE(form->isSaveSuccessfully());
}

TEST_F(CreateNewPurchaseTest, AnEditSavesAtOnceTellsTheOpenerAndCloses)
{
    signIn();
    const auto draft = storedInvoice();
    open(draft);
    answerLookups();
    EXPECT_TRUE(form->isEdit());
    EXPECT_EQ(form->submitButton()->text(), "Update");

    tapSave();
    // An edit has no choice to offer, so the request goes out straight from the button, with no
    // confirmation between.
    EXPECT_FALSE(sheet());
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves[0].edit);
    fake->saves.takeFirst().completion(formtest::document(3601, TransactionTypePurchaseInvoice), std::nullopt);
    // The form takes itself off the stack after the save, so the transition must end before the
    // stack is counted. The one controller left is the opener.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->calls, QStringList({"edited 3601"}));
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

TEST_F(CreateNewPurchaseTest, AFailedSaveKeepsTheDraftAndTheForm)
{
    signIn();
    const auto draft = storedInvoice();
    open(draft);
    answerLookups();
    tapSave();
    fake->saves.takeFirst().completion(nullptr, formtest::failure(422, "Vendor is locked"));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(opener->calls.isEmpty());
    // This compares the pointers: the form still holds the very object the user filled in, not a
    // copy or a fresh draft, so the save can be tried again with nothing lost.
    EXPECT_EQ(form->transaction(), draft);
    EXPECT_EQ(navigationController()->topViewController(), form);
}

TEST_F(CreateNewPurchaseTest, VendorDatesAndTermsMoveTheDueDate)
{
    signIn({{"preferred_purchase_term", QJsonValue::Null}});
    const auto draft = newDraft(TransactionVariantTypeOrder);
    draft->transactionDate = day(3, 2);
    open(draft);
    // Both terms matter further down. The one without days, named in capitals, is what a due date
    // typed by hand has to find in this list.
    answerLookups({term(8, "Net 30", 30), term(7, "CUSTOM", std::nullopt)});

    // Before a vendor is chosen the due-date row does nothing.
    form->selectExpiryDate();
    EXPECT_FALSE(form->isValueChanged());

    // A vendor without a default term keeps the draft's term and due date.
    const QDateTime due = draft->dueDate;
    form->selectedContact(testsupport::contact(205, "CV Sumber Rejeki"));
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_FALSE(draft->term);
    EXPECT_EQ(draft->dueDate, due);
    // One with a default term replaces both.
    auto vendor = testsupport::contact(206, "PT Baja");
    vendor->defaultTerm = term(8, "Net 30", 30);
    form->selectedContact(vendor);
    EXPECT_EQ(draft->term->ID, 8);
    // The new term counts from the transaction date: 2 March plus 30 days is 1 April, as March has
    // 31 days.
    EXPECT_EQ(draft->dueDate, day(4, 1));

    // A later transaction date moves the due date by the term's days.
    form->selectTransactionDate();
    // The answer carries the picker it came from, which is how one delegate method tells the
    // transaction date from the due date. The end date is empty because a single day is picked.
    form->datePickerViewDidSubmitWithStartDateAndEndDate(form->datePickerTransactionDate(), day(3, 10), QDateTime());
    EXPECT_EQ(draft->transactionDate, day(3, 10));
    // The days are counted afresh from the new date, 10 March plus 30, and not added to the old
    // due date.
    EXPECT_EQ(draft->dueDate, day(4, 9));

    // A due date typed by hand takes the term named "custom" in any letter case.
    form->selectExpiryDate();
    form->datePickerViewDidSubmitWithStartDateAndEndDate(form->datePickerExpiryDate(), day(3, 20), QDateTime());
    EXPECT_EQ(draft->dueDate, day(3, 20));
    ASSERT_TRUE(draft->term);
    // Net 30 would no longer agree with a due date of 20 March, so the form swaps it for the
    // looked-up custom term. The match is by name, hence the term list has to be loaded first.
    EXPECT_EQ(draft->term->ID, 7);

    // Without a term a transaction date past the due date pulls the due date along.
    draft->term.reset();
    form->selectTransactionDate();
    form->datePickerViewDidSubmitWithStartDateAndEndDate(form->datePickerTransactionDate(), day(3, 25), QDateTime());
    // The due date stood at 20 March and the new transaction date is the 25th. With no days to
    // count, the due date is lifted to the same day so that it never falls before the document.
    EXPECT_EQ(draft->dueDate, day(3, 25));

    // A chosen term with days sets the due date from the transaction date.
    form->selectTerm(term(6, "Net 14", 14));
    // 25 March plus 14 days. The count starts from the transaction date moved just above, not from
    // the old due date.
    EXPECT_EQ(draft->dueDate, day(4, 8));
}

TEST_F(CreateNewPurchaseTest, TypingTheNumberAndPickingAWarehouseMarkTheFormChanged)
{
    signIn();
    const auto draft = storedInvoice();
    open(draft);
    answerLookups();
    ASSERT_FALSE(form->isValueChanged());

    form->transactionNo(QStringLiteral("PI/00007"));  // the same text: nothing changed
    EXPECT_FALSE(form->isValueChanged());
    form->transactionNo(QStringLiteral("PI/00008"));
    EXPECT_EQ(draft->transactionNo, "PI/00008");
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_TRUE(form->isEdit());  // the mode is decided once

    // Lowered before each step so that the next check proves that step raised it, and not an
    // earlier one.
    form->setIsValueChanged(false);
    // The tag says which picker is answering. A tag other than the form's own must leave the draft
    // alone.
    form->didSelectWarehouse(17, warehouse(2, "Gudang Timur"));  // another picker's answer
    EXPECT_FALSE(draft->warehouse);
    form->didSelectWarehouse(CreateNewPurchaseViewController::kTagWarehouse, warehouse(2, "Gudang Timur"));
    EXPECT_EQ(draft->warehouse->name, "Gudang Timur");
    EXPECT_TRUE(form->isValueChanged());
    form->setIsValueChanged(false);
    form->didSelectNoWarehouse(CreateNewPurchaseViewController::kTagWarehouse);
    EXPECT_FALSE(draft->warehouse);
    EXPECT_TRUE(form->isValueChanged());
}

TEST_F(CreateNewPurchaseTest, LinesFromTheEditorTakeTheirWarehouseOnlyWhenItDiffers)
{
    signIn();
    const auto draft = storedInvoice();
    const auto own = warehouse(2, "Gudang Timur");
    draft->warehouse = own;
    open(draft);
    answerLookups();

    // The same ID under another name: the comparison is by ID, so the draft keeps its own object
    // and the name it was loaded with.
    form->selectedProducts({testsupport::productLine(3, 1000)}, warehouse(2, "Same ID"));
    EXPECT_EQ(draft->warehouse, own);
    // The editor's list replaces the draft's lines. Had it been appended, the stored line would
    // still be there and the count would be 2.
    EXPECT_EQ(draft->items.size(), 1);
    EXPECT_TRUE(form->isValueChanged());
    // No warehouse from the editor counts as a different one, so the draft's is cleared rather
    // than kept.
    form->selectedProducts({testsupport::productLine(3, 1000)}, nullptr);
    EXPECT_FALSE(draft->warehouse);
}

TEST_F(CreateNewPurchaseTest, OtherInformationRowsFollowTheDraft)
{
    signIn();
    const auto draft = storedInvoice();
    // The billing address is read from the vendor, while the shipping address belongs to the draft
    // itself.
    draft->person->billingAddress = QStringLiteral("Jl. Merdeka 1");
    draft->shippingAddress = QStringLiteral("Jl. Gudang 9");
    draft->trackingNo = QStringLiteral("JNE-1");
    draft->message = QStringLiteral("Terima kasih");
    draft->customerRefNumber = QStringLiteral("REF-9");
    draft->tags = {testsupport::tag(3)};
    open(draft);
    answerLookups();

    EXPECT_EQ(otherInfoTitles(), QStringList({"Billing address", "Shipping address", "Shipping details", "Message",
                                              "Vendor ref no.", "Tags"}));
    // Only a tracking number: one line, no leading break.
    EXPECT_EQ(form->arrayTitleOfOtherInfo()[2]->content, "Tracking number: JNE-1");
    // The tags row carries a title only; the tags themselves are not turned into text here.
    EXPECT_TRUE(form->arrayTitleOfOtherInfo()[5]->content.isEmpty());

    draft->shippingDate = day(3, 5);
    draft->shipVia = QStringLiteral("JNE");
    // The rows are built from the draft at the moment of this call. Changing the draft alone
    // leaves the old rows in place, so each change has to be followed by it.
    form->updateOtherInfoItem();
    EXPECT_EQ(form->arrayTitleOfOtherInfo()[2]->content,
              "Shipping date: 05/03/2026\nShip via: JNE\nTracking number: JNE-1");

    // Without a vendor the address and shipping rows go; the others stay.
    draft->person = testsupport::contact(0);
    form->updateOtherInfoItem();
    EXPECT_EQ(otherInfoTitles(), QStringList({"Message", "Vendor ref no.", "Tags"}));
    form->tableview()->reloadData();
    advance(0);
    screenshot("transaction/create_new_purchase-edit_invoice");
}

TEST_F(CreateNewPurchaseTest, AnEditedInvoiceFromAnOrderTakesItsShareOfTheOrdersValueDiscount)
{
    signIn();
    auto order = std::make_shared<TransInvoice>();
    order->ID = 3501;
    order->type = TransactionTypePurchaseOrder;
    const auto draft = storedInvoice();  // 2 x 50,000: a net of 100,000
    draft->orderOrigin = order;
    draft->discountType = DiscountTypeValue;
    draft->discount = 30000;
    // The account look-ups are left unanswered on purpose of the check: the rescale depends on the
    // order's details alone and does not wait for that chain.
    open(draft);
    // The loaded discount shows at once; the order is read in full.
    EXPECT_TRUE(draft->isShowDiscount);
    EXPECT_DOUBLE_EQ(draft->discountTrans->amount, 30000);
    ASSERT_EQ(fake->details.size(), 1);
    EXPECT_EQ(fake->details[0].document->ID, 3501);

    // The order netted 250,000 (300,000 less 50,000 of line discounts) with 30,000 off: this
    // invoice carries 100,000 of it, so 12,000; the discount sheet opens on that amount.
    auto full = std::make_shared<TransInvoice>(*order);
    full->subtotal = 300000;
    full->discountPerLine = 50000;
    full->discount = 30000;
    fake->details.takeFirst().completion(full, std::nullopt);
    EXPECT_DOUBLE_EQ(draft->discount, 12000);
    EXPECT_DOUBLE_EQ(draft->discountTrans->amount, 12000);
    // The new amount comes from loading, not from the user, so the form still counts as unchanged.
    EXPECT_FALSE(form->isValueChanged());
}

TEST_F(CreateNewPurchaseTest, TheRescaleKeepsTheDiscountWhenTheOrderNetsNothingOrCannotBeRead)
{
    signIn();
    // Both passes must end with the loaded 30,000: once with an order that was read but has no net
    // value, once with a failed read.
    for (const bool fails : {false, true}) {
        auto order = std::make_shared<TransInvoice>();
        order->ID = 3501;
        const auto draft = storedInvoice();
        draft->orderOrigin = order;
        draft->discount = 30000;
        open(draft);
        ASSERT_EQ(fake->details.size(), 1);
        auto full = std::make_shared<TransInvoice>(*order);
        // 50,000 less 50,000 of line discounts nets 0. The share would be a division by zero, so
        // the loaded discount stays as it is.
        full->subtotal = 50000;
        full->discountPerLine = 50000;
        full->discount = 30000;
        if (fails)
            fake->details.takeFirst().completion(nullptr, formtest::failure(-1009, "offline"));
        else
            fake->details.takeFirst().completion(full, std::nullopt);
        EXPECT_DOUBLE_EQ(draft->discount, 30000);
        EXPECT_DOUBLE_EQ(draft->discountTrans->amount, 30000);
        close();
    }
}

TEST_F(CreateNewPurchaseTest, ALoadedDocumentShowsItsAmountsAndHidesAddMoreOnlyWhenNothingIsLeft)
{
    signIn();
    struct Case {
        qint64 variant;
        bool discount, deposit, withholding;
        bool hidden;
    };
    // An order can take a discount and a deposit, an invoice a withholding as well. The entry
    // hides when the document already shows every amount open to it: discount and deposit are
    // enough for the order in the first row, but not for the invoice in the third.
    const Case cases[] = {
        {TransactionVariantTypeOrder, true, true, false, true},
        {TransactionVariantTypeOrder, false, true, false, false},
        {TransactionVariantTypeInvoice, true, true, false, false},
        {TransactionVariantTypeInvoice, true, true, true, true},
    };
    for (const Case& c : cases) {
        const auto draft = storedInvoice();
        draft->variantType = c.variant;
        // A discount shows when its value is not 0; deposit and withholding show when their
        // account is set, even with no amount given.
        draft->discount = c.discount ? 5 : 0;
        draft->discountType = DiscountTypePercent;
        if (c.deposit)
            draft->depositAccount = formtest::account(11, "Kas", "1-10001");
        if (c.withholding)
            draft->withholdingAccount = formtest::account(21, "PPh 23", "2-20500");
        open(draft);
        EXPECT_EQ(draft->isShowDiscount, c.discount);
        EXPECT_EQ(draft->isShowDeposit, c.deposit);
        EXPECT_EQ(draft->isShowWithholding, c.withholding);
        EXPECT_EQ(draft->isHiddenAddMoreOtherInfo, c.hidden) << c.variant << c.discount << c.deposit << c.withholding;
        if (c.discount)
            EXPECT_EQ(draft->discountTrans->discountType, DiscountTypePercent);
        close();
    }
}

// A new order's or invoice's discount opens as the document's taxes are, before tax, and Add
// keeps the taxes after the discount, also on the draft made after a create-and-new save.
TEST_F(CreateNewPurchaseTest, ANewDocumentsDiscountOpensBeforeTaxAndAddKeepsItBeforeTax)
{
    signIn();
    const struct {
        qint64 variant;
        bool afterCreateAndNew;
    } cases[] = {{TransactionVariantTypeOrder, false}, {TransactionVariantTypeInvoice, false},
                 {TransactionVariantTypeOrder, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        open(newDraft(c.variant));
        answerLookups();
        if (c.afterCreateAndNew) {
            // Sets the choice and calls the success handler directly, in place of the save button
            // and its sheet. The choice is the localized button title, so it has to be the same
            // text the form compares with.
            form->setCreateType(platform::localized("create_new", "Transaction"));
            form->onSuccessfullyCreatedTransaction(formtest::document(4002, TransactionTypePurchaseOrder));
            advance(0);
        }
        // Read from the form and not kept from open(), because a create-and-new save has put a new
        // draft in place.
        const auto draft = form->transaction();
        ASSERT_TRUE(draft->isTaxAfterDiscount);
        form->selectDiscount();
        advance(1000);
        auto* discount = qobject_cast<DiscountViewController*>(form->presentedViewController());
        ASSERT_TRUE(discount);
        EXPECT_EQ(discount->calculationValueLabel()->text(),
                  platform::localized("TransactionCreate-DiscountBeforeTax", "Transaction"));
        discount->discountAmountTextfield()->setText(QStringLiteral("10"));
        // The sheet hands its value back to the draft, amount and tax order together. Opening it
        // and pressing Add must not flip the order the document started with.
        discount->clickAddAction();
        advance(1000);
        EXPECT_DOUBLE_EQ(draft->discount, 10);
        EXPECT_TRUE(draft->isTaxAfterDiscount);
        close();
    }
}

TEST_F(CreateNewPurchaseTest, SheetAnswersChangeTheDraftAndMarkTheForm)
{
    signIn();
    const auto draft = storedInvoice();
    open(draft);
    answerLookups();
    ASSERT_FALSE(form->isValueChanged());

    // Discount: the value the sheet edited becomes the draft's; removing it leaves that value in
    // percent with its old amount.
    auto discount = draft->discountTrans;
    discount->discountType = DiscountTypeValue;
    discount->amount = 10000;
    discount->isTaxAfterDiscount = false;
    form->updated(discount);
    EXPECT_DOUBLE_EQ(draft->discount, 10000);
    EXPECT_EQ(draft->discountType, DiscountTypeValue);
    EXPECT_FALSE(draft->isTaxAfterDiscount);
    EXPECT_TRUE(form->isValueChanged());
    form->removeDiscount();
    EXPECT_DOUBLE_EQ(draft->discount, 0);
    EXPECT_FALSE(draft->isShowDiscount);
    // Removal empties the draft's figures and keeps this object, so opening the sheet again finds
    // an editor value ready instead of null.
    EXPECT_EQ(draft->discountTrans, discount);
    EXPECT_EQ(discount->discountType, DiscountTypePercent);
    EXPECT_DOUBLE_EQ(discount->amount, 10000);

    // Deposit.
    form->setIsValueChanged(false);
    auto deposit = std::make_shared<TransMoreAmount>();
    deposit->account = formtest::account(11, "Kas", "1-10001");
    deposit->amount = 25000;
    form->updatedDeposit(deposit);
    EXPECT_EQ(draft->depositAccount->ID, 11);
    EXPECT_DOUBLE_EQ(draft->depositAmount, 25000);
    EXPECT_TRUE(form->isValueChanged());

    // Withholding: none without its account (the totals would take it off while the body sends
    // no account); with one, in percent.
    form->setIsValueChanged(false);
    form->updatedWithholding(TransMoreAmount::withholding(nullptr, 1, 2));
    EXPECT_FALSE(draft->withholdingAccount);
    EXPECT_DOUBLE_EQ(draft->withholding, 0);
    EXPECT_FALSE(form->isValueChanged());
    form->updatedWithholding(TransMoreAmount::withholding(formtest::account(21, "PPh 23", "2-20500"), 1, 2));
    EXPECT_EQ(draft->withholdingAccount->ID, 21);
    EXPECT_EQ(draft->withholdingType, 1);
    EXPECT_DOUBLE_EQ(draft->withholding, 2);
    EXPECT_TRUE(form->isValueChanged());
    form->removeWithholding();
    EXPECT_FALSE(draft->withholdingAccount);
    EXPECT_EQ(draft->withholdingType, 0);
    EXPECT_FALSE(draft->isShowWithholding);

    // Each sheet over the form, as the amount rows open it.
    const struct {
        std::function<void()> openSheet;
        const char* picture;
        std::function<bool(platform::ui::ViewController*)> isSheet;
    } sheets[] = {
        {[this] { form->selectDiscount(); }, "transaction/create_new_purchase-discount_sheet",
         [](platform::ui::ViewController* shown) { return qobject_cast<DiscountViewController*>(shown) != nullptr; }},
        {[this] { form->selectDeposit(); }, "transaction/create_new_purchase-deposit_sheet",
         [](platform::ui::ViewController* shown) { return qobject_cast<DepositViewController*>(shown) != nullptr; }},
        {[this] { form->selectWithholding(); }, "transaction/create_new_purchase-withholding_sheet",
         [](platform::ui::ViewController* shown) { return qobject_cast<WithholdingViewController*>(shown) != nullptr; }},
    };
    for (const auto& sheet : sheets) {
        sheet.openSheet();
        advance(1000);
        EXPECT_TRUE(sheet.isSheet(form->presentedViewController())) << sheet.picture;
        screenshot(sheet.picture);
        // Each sheet has to be gone before the next is opened, so that presentedViewController()
        // cannot return the previous one.
        form->dismissViewController(false);
        advance(platform::ui::Window::kTransitionMs);
    }
}

TEST_F(CreateNewPurchaseTest, TheAddMoreChoiceShowsItsAmountAndHidesTheEntryWhenNothingIsLeft)
{
    signIn();
    // An invoice made from an order, loaded with a deposit and a withholding: no discount is
    // offered, so the entry shows after loading and hides once the chooser has been used.
    auto order = std::make_shared<TransInvoice>();
    order->ID = 3501;
    const auto draft = storedInvoice();
    draft->transactionNo.clear();
    draft->orderOrigin = order;
    draft->depositAccount = formtest::account(11, "Kas", "1-10001");
    draft->withholdingAccount = formtest::account(21, "PPh 23", "2-20500");
    open(draft);
    answerLookups();
    EXPECT_FALSE(draft->isHiddenAddMoreOtherInfo);
    // The withholding was already showing, so this choice adds nothing new. It makes the form work
    // out again whether anything is left to offer, now that it knows of the order behind the
    // invoice.
    form->selectedOtherField(text("TransactionDetail-Withholding"));
    EXPECT_TRUE(draft->isHiddenAddMoreOtherInfo);
    close();

    // An order looks at discount and deposit only.
    const auto orderDraft = newDraft(TransactionVariantTypeOrder);
    open(orderDraft);
    answerLookups();
    form->selectedOtherField(text("TransactionDetail-Discount"));
    EXPECT_TRUE(orderDraft->isShowDiscount);
    // The deposit is still open at this point; choosing it next uses up the order's two amounts
    // and hides the entry.
    EXPECT_FALSE(orderDraft->isHiddenAddMoreOtherInfo);
    form->selectedOtherField(text("TransactionDetail-Deposit"));
    EXPECT_TRUE(orderDraft->isShowDeposit);
    EXPECT_TRUE(orderDraft->isHiddenAddMoreOtherInfo);
    // Removing an amount makes it available again, so the entry has to come back or the user could
    // not add another deposit.
    form->removeDeposit();
    EXPECT_FALSE(orderDraft->isHiddenAddMoreOtherInfo);
}

TEST_F(CreateNewPurchaseTest, OtherInformationNeedsAVendorAndItsSaveComesBackIntoTheDraft)
{
    signIn();
    const auto draft = newDraft(TransactionVariantTypeOrder);
    open(draft);
    answerLookups();
    form->addOtherInfo();
    EXPECT_EQ(bannerText(), "Choose the customer first to fill in shipping info.");

    draft->person = testsupport::contact(205, "CV Sumber Rejeki");
    // The sheet works on a separate object made from the draft, and changed() writes it back. The
    // fee travels as a number and as the typed text, so both have to be set together.
    auto info = OtherInforClass::convertFromPurchases(*draft);
    info->isShippingInfoActive = true;
    info->shippingVia = QStringLiteral("JNE");
    info->shippingFee = 15000;
    info->shippingFeeStr = QStringLiteral("15.000");
    info->memo = QStringLiteral("Segera");
    info->tags = {testsupport::tag(3)};
    form->changed(info);
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(draft->shipVia, "JNE");
    EXPECT_DOUBLE_EQ(draft->shippingPrice, 15000);
    EXPECT_EQ(draft->shippingStr, "15.000");
    EXPECT_TRUE(draft->isAddShippingInfoActive);
    EXPECT_EQ(form->arrayTags().size(), 1);
    // "Message" is here because the company default was put on the draft when it opened. There is
    // no address row, as neither address was filled in.
    EXPECT_EQ(otherInfoTitles(), QStringList({"Shipping details", "Message", "Memo", "Tags"}));
    screenshot("transaction/create_new_purchase-other_info");
    form->addOtherInfo();
    advance(1000);
    EXPECT_TRUE(qobject_cast<OtherInfoViewController*>(form->presentedViewController()));
    screenshot("transaction/create_new_purchase-other_info_sub_form");
    form->dismissViewController(false);
    advance(platform::ui::Window::kTransitionMs);

    // Saved again with the shipping switched off: the fee and its text go.
    info = OtherInforClass::convertFromPurchases(*draft);
    info->isShippingInfoActive = false;
    // The flag is lowered first because the clearing applies to inactive shipping information. The
    // form then takes over the emptied fee and text.
    info->clearShippingWhenInactive();
    info->tags.clear();
    form->changed(info);
    EXPECT_DOUBLE_EQ(draft->shippingPrice, 0);
    EXPECT_TRUE(draft->shippingStr.isEmpty());
    EXPECT_FALSE(otherInfoTitles().contains("Tags"));
}

TEST_F(CreateNewPurchaseTest, TheBandFadesAsTheTableScrolls)
{
    signIn();
    open(storedInvoice());
    answerLookups();
    QWidget* band = form->viewGreen();
    // The height is 100 less the offset: 40 leaves 60, and -20 gives 120. At 100 nothing would be
    // left, so the band is hidden instead of being given no height.
    form->updateBandForOffset(40);
    EXPECT_TRUE(band->isVisibleTo(form));
    EXPECT_EQ(band->height(), 60);
    // Pulled down past the top it grows; from 100 on it is gone.
    form->updateBandForOffset(-20);
    EXPECT_EQ(band->height(), 120);
    form->updateBandForOffset(100);
    EXPECT_FALSE(band->isVisibleTo(form));
}

// A new document's vendor row opens the vendor list, whose tapped vendor is first checked in the
// confirmation popup.
TEST_F(CreateNewPurchaseTest, TheVendorListConfirmsATappedVendorBeforeTheFormTakesIt)
{
    // The fake lists are set up before the row is tapped, so the list it opens uses them, and they
    // are held here until the check is over.
    const auto lists = tabletest::fakeContactLists();
    open(newDraft(TransactionVariantTypeInvoice));
    answerLookups();
    form->selectCustomer();
    // The shared check is not a member of the fixture, so it gets the fixture's advance() as a
    // callable to move time through the list and popup transitions.
    tabletest::expectTappedContactGoesThroughTheConfirmationPopup(form, SelectTypeVendor, *lists,
                                                                  [this](int ms) { advance(ms); });
}

#include "create_new_purchase_view_controller_test.moc"

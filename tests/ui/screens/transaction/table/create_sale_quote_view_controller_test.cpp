// The sales quote, order and invoice table form: its modes and titles, the header's customer,
// dates and term, the other-info rows, validation, what follows a create or an edit, the lines
// with their editor and stock, the warehouse, and the extra amounts with their sheets.
#include "support/laid_out.h"
#include "ui/screens/tour/tour_laid_out.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/show_title_content_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_more_amount.h"
#include "models/trx_invoice_sales.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "platform/analytics.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/text_field.h"
#include "platform/ui/navigation_controller.h"
#include "screens/tour/tour_quotation_view_controllers.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "ui/screens/transaction/table/satisfaction_prompt_support.h"
#include "contact_list_opening.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using FakeRequests = formtest::FakeCreateFormViewModel;

// Looks a key up in the default string table. It serves both for expected texts and for the save
// choice, which the form takes as localized text. The submit button's texts sit in the "Common"
// table and so bypass this helper.
QString text(const char* key)
{
    return platform::localized(key);
}

// The day count goes into `longetivity`, which drives the due date. Tests pass an id of 0 to get a
// term that has a name and days but no identifier.
std::shared_ptr<Term> term(qint64 id, const QString& name, qint64 days)
{
    auto made = std::make_shared<Term>();
    made->ID = id;
    made->name = name;
    made->longetivity = days;
    return made;
}

// An inventory-tracked line priced 10,000 a piece, so a quantity of 5 is worth 50,000. The product
// ID is also what the stock answers are matched on, and it makes each name distinct.
std::shared_ptr<TransItem> stockLine(qint64 productID, double qty)
{
    auto line = testsupport::productLine(qty, 10000);
    line->itemID = productID;
    line->itemName = QStringLiteral("Kopi %1").arg(productID);
    line->isTrackInventory = true;
    return line;
}

// Every call builds a new object, so two warehouses with the same id are equal by identifier but
// not by pointer.
std::shared_ptr<Warehouse> warehouse(qint64 id, const QString& name)
{
    return Warehouse::initWithDictionary(QJsonObject{{"id", id}, {"name", name}});
}

// The warehouse's ID is a JSON value and is read as an integer here. A draft without a warehouse
// gives 0, so callers can compare without a null check.
qint64 warehouseIDOf(const TRXInvoiceSales& draft)
{
    return draft.warehouse ? NSDictionaryExt::integerReading(draft.warehouse->ID) : 0;
}

// Adds one inventory row per pair, in the given order, with the quantity kept as a string as the
// model holds it. Nothing is merged: the same product passed twice in an answer stays two
// products, which the stock test relies on.
std::shared_ptr<Product> productWithStock(qint64 id, const QList<QPair<qint64, QString>>& stock)
{
    auto product = std::make_shared<Product>();
    product->ID = id;
    for (const auto& [warehouseID, quantity] : stock) {
        auto row = std::make_shared<WarehouseInventory>();
        row->ID = warehouseID;
        row->quantity = quantity;
        product->warehouseInventories.append(row);
    }
    return product;
}

// The document a draft was converted from. The number is the same whatever the type, so checks
// must go by ID.
std::shared_ptr<TransInvoice> origin(qint64 id, qint64 type)
{
    auto made = std::make_shared<TransInvoice>();
    made->ID = id;
    made->type = type;
    made->transactionNo = QStringLiteral("SO/00003");
    return made;
}

// The opener, as a detail screen would be: it hears every answer of the form.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    // The answers in the order they arrive, each with the document's ID where one is passed. Tests
    // compare the whole list, so an extra or repeated call fails as well as a missing one.
    QStringList heard;
    // Recorded as "edited" because the form makes this call after an update, whatever the method's
    // name says. After a create it uses one of the other three.
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& d) override { heard << QStringLiteral("edited %1").arg(d->ID); }
    void saveSuccessfully() override { heard << QStringLiteral("saveSuccessfully"); }
    void linkToDetail(const std::shared_ptr<TransInvoice>& d) override { heard << QStringLiteral("detail %1").arg(d->ID); }
    void saveAndSendEmail(const std::shared_ptr<TransInvoice>& d) override { heard << QStringLiteral("email %1").arg(d->ID); }
};

// Tests drive the form by calling its handlers directly and play the server through `fake`, whose
// queued requests they answer by hand. `opener`, `form` and `fake` are plain pointers set by
// open(); a test that opens several forms must use them only between an open() and the matching
// close().
class CreateSaleQuoteTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The company must be in place before a form opens, since a new draft takes its message
        // and term from here. The term has an identifier and 30 days, so it passes validation and
        // moves the due date.
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true, QJsonObject{
            {"default_invoice_message", "Terima kasih"},
            {"preferred_invoice_term", QJsonObject{{"id", 3}, {"name", "Net 30"}, {"longetivity", 30}}},
            {"deposit_sale", true},
            {"discount_sale", true}}));
    }
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down. Several tests have already closed
        // their last form by then, so close() has to cope with being called twice in a row.
        close();
        ScreenTest::TearDown();
    }

    // Pushes a form on `draft` (none: a new one of `variant`) over the opener and answers the
    // start-up look-ups: cash account 1, withholding account 7, the terms.
    CreateSaleQuoteViewController* open(std::shared_ptr<TRXInvoiceSales> draft, qint64 variant = 2,
                                        QList<std::shared_ptr<Term>> terms = {}, bool fromTour = false)
    {
        // The navigation container is needed because the form is pushed over the opener, and
        // leaving the form must bring the opener back to the top.
        opener = show(new Opener, Container::Navigation);
        form = new CreateSaleQuoteViewController;
        form->setIsFromTour(fromTour);
        form->setTransaction(std::move(draft));
        form->setVariantType(variant);
        form->setDelegateObject(opener);
        // The form takes ownership of the view model, so the raw pointer has to be read before the
        // move. It must be installed before the push, because the start-up look-ups go out as the
        // form appears and have to land in the fake.
        auto vm = std::make_unique<FakeRequests>();
        fake = vm.get();
        form->setViewModel(std::move(vm));
        navigationController()->pushViewController(form, false);
        processEvents();
        answerLookUps(std::move(terms));
        return form;
    }
    // The look-ups form a chain: each answer makes the form send the next request, so they can
    // only be answered one after another. A failed ASSERT here returns from this helper alone, and
    // the calling test still runs on.
    void answerLookUps(QList<std::shared_ptr<Term>> terms)
    {
        // Without exactly one pending account request the chain has not started as expected, and
        // there is nothing here to answer.
        if (fake->accounts.size() != 1)
            return;
        // The request is taken out of the list before its completion runs, because the completion
        // queues the next request in the same list. That is why the size is 1 again right after.
        fake->accounts.takeFirst().completion({formtest::account(1, "Kas", "1-10001")}, std::nullopt);
        ASSERT_EQ(fake->accounts.size(), 1);
        EXPECT_EQ(fake->accounts.first().accountType, 1);
        EXPECT_EQ(fake->accounts.first().priority, 2);
        fake->accounts.takeFirst().completion({formtest::account(7, "PPh 23", "2-20500")}, std::nullopt);
        ASSERT_EQ(fake->terms.size(), 1);
        fake->terms.takeFirst().completion(terms, std::nullopt);
        processEvents();
    }
    // Asked of the form each time instead of being kept, so a check made after a save reads the
    // draft the form holds at that moment.
    TRXInvoiceSales& draft() const { return *form->transaction(); }
    // Gathers the texts of every label in every banner. Callers join them with "|" and search the
    // result, so it does not matter which label or banner carries the message.
    QStringList bannerTexts() const
    {
        QStringList texts;
        for (const LKNotificationView* banner : form->arrNotification()) {
            for (const QLabel* label : banner->findChildren<QLabel*>())
                texts << label->text();
        }
        return texts;
    }
    QStringList otherInfoTitles() const
    {
        QStringList titles;
        for (const auto& row : form->arrayTitleOfOtherInfo())
            titles << row.title;
        return titles;
    }
    // Stands in for a finished save: it sets the save choice and hands the form the stored
    // document straight away. No validation runs and no create request is answered, so the draft
    // may be empty.
    void createAs(const char* createType, const std::shared_ptr<TransInvoice>& stored)
    {
        form->setCreateType(text(createType));
        form->onSuccessfullyCreatedTransaction(stored);
        processEvents();
    }

    // Overwritten by each open(). After a close() the old values must not be used.
    Opener* opener = nullptr;
    CreateSaleQuoteViewController* form = nullptr;
    FakeRequests* fake = nullptr;
};

}  // namespace

TEST_F(CreateSaleQuoteTest, TitleAndSaveButtonFollowTheKindAndTheMode)
{
    // An empty number stands for a new document and a filled one for an edit. Titles come from the
    // default string table, button texts from "Common".
    struct Case {
        qint64 variant;
        QString number;
        const char* title;
        const char* button;
    };
    const Case cases[] = {
        {2, "", "New Quote", "Common-Create"},   {2, "SQ/00001", "Update Quote", "Common-UpdateEdit"},
        {1, "", "New Order", "Common-Create"},   {1, "SO/00003", "Update Order", "Common-UpdateEdit"},
        {0, "", "New Invoice", "Common-Create"}, {0, "INV/00012", "Update Invoice", "Common-UpdateEdit"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<TRXInvoiceSales> given;
        // Only an edit is given a draft. With none, the form has to make one from the variant
        // alone, which is the other half of what is checked.
        if (!c.number.isEmpty()) {
            given = std::make_shared<TRXInvoiceSales>();
            given->variantType = c.variant;
            given->transactionNo = c.number;
        }
        open(given, c.variant);
        EXPECT_EQ(form->title(), text(c.title)) << c.title;
        EXPECT_EQ(form->submitButton()->text(), platform::localized(c.button, "Common")) << c.title;
        EXPECT_EQ(form->isEdit(), !c.number.isEmpty()) << c.title;
        close();
    }
}

TEST_F(CreateSaleQuoteTest, ANewDocumentTakesTheCompanyDefaultsAndShowsItsTotalsOpen)
{
    open(nullptr, 2);
    EXPECT_EQ(draft().variantType, 2);
    EXPECT_EQ(draft().message, "Terima kasih");
    ASSERT_TRUE(draft().term);
    EXPECT_EQ(draft().term->ID, 3);
    // The company's term has 30 days, so a transaction date of 1 May gives a due date of 31 May.
    // Only the dates are compared, not the times.
    EXPECT_EQ(draft().dueDate.date(), draft().transactionDate.addDays(30).date());
    EXPECT_TRUE(draft().isShowMoreAmount);
    ASSERT_TRUE(draft().discountTrans);
    EXPECT_EQ(draft().discountTrans->discountType, 1);
    // No rows yet: the other-info section has no header but its footer.
    EXPECT_TRUE(form->arrayTitleOfOtherInfo().isEmpty());
    EXPECT_EQ(form->tableview()->headerViewForSection(CreateSaleQuoteViewController::SectionOtherInfo), nullptr);
    EXPECT_NE(form->tableview()->footerViewForSection(CreateSaleQuoteViewController::SectionOtherInfo), nullptr);
    // Filling in the defaults is not a change by the user, so a form that was just opened still
    // counts as untouched.
    EXPECT_FALSE(form->isValueChanged());
    screenshot("transaction/create_sale_quote-new");
}

// A new document's discount opens as the document's taxes are, before tax, and Add keeps the
// taxes after the discount: the sheet shows the tax order the document is then saved with.
TEST_F(CreateSaleQuoteTest, ANewDocumentsDiscountOpensBeforeTaxAndAddKeepsItBeforeTax)
{
    // The third case first saves with "create_new", so the sheet opens on the draft the form sets
    // up after a save. That draft must start with the same tax order as a fresh one.
    const struct {
        qint64 variant;
        bool afterCreateAndNew;
    } cases[] = {{2, false}, {0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        open(nullptr, c.variant);
        if (c.afterCreateAndNew) {
            createAs("create_new", formtest::document(60, TransactionTypeSalesOrder));
            advance(10000);
        }
        // The flag and the label say the same thing from two sides: tax after discount is discount
        // before tax. True here therefore goes with the "DiscountBeforeTax" text on the sheet.
        ASSERT_TRUE(draft().isTaxAfterDiscount);
        form->selectDiscount();
        advance(1000);
        auto* sheet = qobject_cast<DiscountViewController*>(form->presentedViewController());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->calculationValueLabel()->text(),
                  platform::localized("TransactionCreate-DiscountBeforeTax", "Transaction"));
        // Typed as text, as a user would. Add has to turn it into the number 10 on the draft
        // without touching the tax flag.
        sheet->discountAmountTextfield()->setText(QStringLiteral("10"));
        sheet->clickAddAction();
        advance(1000);
        EXPECT_DOUBLE_EQ(draft().discount, 10);
        EXPECT_TRUE(draft().isTaxAfterDiscount);
        close();
    }
}

TEST_F(CreateSaleQuoteTest, ValidationStopsAtTheFirstMissingFieldAndTheNet30PlaceholderIsNoTerm)
{
    // A converted draft without a term gets the placeholder, which has no identifier.
    auto given = std::make_shared<TRXInvoiceSales>();
    // The origin with no transaction number makes this a conversion rather than an edit or a new
    // document, so the company's term with ID 3 is not taken over.
    given->quoteOrigin = origin(3302, TransactionTypeSalesQuote);
    open(given, 0);
    ASSERT_TRUE(draft().term);
    EXPECT_EQ(draft().term->name, "Net 30");
    // The result is optional, so it is compared with an explicit false: an empty answer would fail
    // the check too. The banner is read only after time has been advanced by 0 ms, which lets the
    // form put it up.
    const auto expectRefused = [&](const char* message) {
        EXPECT_EQ(form->isDataValid(), std::optional<bool>(false)) << message;
        advance(0);
        EXPECT_TRUE(bannerTexts().join("|").contains(text(message))) << message;
        advance(10000);
    };
    // From here one field is filled per step while the later ones stay missing, so each message
    // also proves the order: customer, then lines, then term. At the third step the placeholder is
    // still set and is refused all the same.
    draft().person.reset();
    expectRefused("Customer can't be blank");
    draft().person = testsupport::contact(201, "Budi");
    expectRefused("Items list can't be empty");
    draft().addTransactionItem(stockLine(1, 2));
    expectRefused("Term can't be blank");
    // Same name and same days as the placeholder. Only the identifier differs, and that alone
    // makes the term count.
    draft().term = term(3, "Net 30", 30);
    EXPECT_EQ(form->isDataValid(), std::optional<bool>(true));
}

TEST_F(CreateSaleQuoteTest, DatesAndTermsMoveEachOtherAndMarkTheFormChanged)
{
    open(nullptr, 2, {term(3, "Net 30", 30), term(9, "CUSTOM", 0)});
    // The due date opens only with a customer.
    form->selectExpiryDate();
    // The picker is found by its object name. Its absence shows that the call did nothing while
    // the draft has no customer.
    EXPECT_FALSE(form->findChild<LKDatePickerView*>(QStringLiteral("expiryDatePicker")));
    form->selectedContact(testsupport::contact(201, "Budi"));
    EXPECT_TRUE(form->isValueChanged());

    // A due date by hand: the term becomes the company's "Custom" term, whatever its case.
    form->selectExpiryDate();
    const QDateTime due(QDate(2026, 5, 1), QTime(10, 0));
    // Both dates come back through this one callback, and no picker is passed. The form knows
    // which date is meant from the last select call, so selectExpiryDate() must come first.
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, due, due);
    EXPECT_EQ(draft().dueDate, due);
    ASSERT_TRUE(draft().term);
    EXPECT_EQ(draft().term->ID, 9);

    // A transaction date after the due date, with a term without days: the due date follows.
    draft().term = term(0, "Net 30", 30);
    // The term just set has ID 0 and 30 days. Moving the transaction date from before 1 May to 1
    // June puts the due date on 1 June as well, without adding the 30 days.
    form->selectTransactionDate();
    const QDateTime later(QDate(2026, 6, 1), QTime(10, 0));
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, later, later);
    EXPECT_EQ(draft().transactionDate, later);
    EXPECT_EQ(draft().dueDate, later);

    // A term with days sets the due date from the transaction date.
    form->selectTerm(term(4, "Net 15", 15));
    // 1 June plus 15 days is 16 June. The due date now counts from the transaction date and no
    // longer from the date picked by hand.
    EXPECT_EQ(draft().dueDate.date(), later.date().addDays(15));

    // A customer whose default term has no identifier leaves term and due date.
    auto customer = testsupport::contact(202, "Sari");
    // Were this term taken, 60 days from 1 June would move the due date to 31 July. It stays on 16
    // June, and the term with ID 4 stays too.
    customer->defaultTerm = term(0, "Net 60", 60);
    form->selectedContact(customer);
    EXPECT_EQ(draft().term->ID, 4);
    EXPECT_EQ(draft().dueDate.date(), later.date().addDays(15));
}

TEST_F(CreateSaleQuoteTest, WithoutACustomerTheDueDateAndCustomTermFailAndTheNumberMarksTheForm)
{
    // No "Custom" term among the loaded ones: a due date by hand leaves the draft without a term.
    open(nullptr, 2, {term(3, "Net 30", 30)});
    // The customer has to come first, since the due date cannot be opened without one.
    form->selectedContact(testsupport::contact(201, "Budi"));
    form->selectExpiryDate();
    const QDateTime due(QDate(2026, 5, 1), QTime(10, 0));
    form->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, due, due);
    EXPECT_EQ(draft().term, nullptr);
    // With a customer and a line in place the missing term is the only thing left to refuse,
    // because validation checks the customer and the lines before it.
    draft().addTransactionItem(stockLine(1, 1));
    EXPECT_EQ(form->isDataValid(), std::optional<bool>(false));

    close();
    // A new form is needed here. The old one was already marked as changed by picking the
    // customer, so it could not show that the number alone marks it.
    open(nullptr, 2);
    form->transactionNo(QStringLiteral("SQ/9"));
    EXPECT_EQ(draft().transactionNo, "SQ/9");
    EXPECT_TRUE(form->isValueChanged());
}

TEST_F(CreateSaleQuoteTest, OtherInfoRowsOfAConvertedDocument)
{
    auto given = std::make_shared<TRXInvoiceSales>();
    given->variantType = 0;
    given->quoteOrigin = origin(3302, TransactionTypeSalesQuote);
    given->person = testsupport::contact(203, "Sari");
    // The two addresses come from different places: billing from the contact, shipping from the
    // draft itself.
    given->person->billingAddress = "Jl. Melati 5";
    given->shippingAddress = "Gudang Cikarang";
    given->trackingNo = "JNE-123";
    given->message = "Terima kasih";
    given->memo = "Segera";
    given->customerRefNumber = "PO-77";
    given->tags = {testsupport::tag(1)};
    open(given, 0);
    EXPECT_EQ(otherInfoTitles(),
              (QStringList{NSStringExt::capitalizedFirstLetterString(text("ContactDetail-BillingAddress")),
                           NSStringExt::capitalizedFirstLetterString(text("ContactDetail-ShippingAddress")),
                           text("shipping_details"), text("TransactionDetail-Message"), text("TransactionDetail-Memo"),
                           text("sale-CustomerRefNo"), text("TransactionDetail-Tags")}));
    // Only a tracking number: one line, no line break.
    EXPECT_EQ(form->arrayTitleOfOtherInfo().at(2).content,
              NSStringExt::capitalizedFirstLetterString(text("TransactionDetail-TrackingNumber")) + ": JNE-123");
    EXPECT_NE(form->tableview()->headerViewForSection(CreateSaleQuoteViewController::SectionOtherInfo), nullptr);
    // No company defaults for a conversion.
    EXPECT_EQ(draft().message, "Terima kasih");
    screenshot("transaction/create_sale_quote-converted");

    // A customer without identifier gives no address or shipping rows.
    draft().person = testsupport::contact(0);
    // The draft was changed directly, past the form's own handlers, so the rows have to be rebuilt
    // by hand before they are read again.
    form->setupListOtherInfo();
    // The draft still has its tracking number and shipping address. The rows disappear because the
    // contact's ID is 0, which leaves the message as the first row.
    EXPECT_FALSE(otherInfoTitles().contains(text("shipping_details")));
    EXPECT_EQ(otherInfoTitles().first(), text("TransactionDetail-Message"));
}

// Each created document logs the creation event of its kind once, the quote before the survey.
TEST_F(CreateSaleQuoteTest, EachCreateLogsTheCreationOfItsKind)
{
    // Pairs each form variant with the type of the stored document and the event it must log: 0 is
    // an invoice, 1 an order, 2 a quote.
    const struct {
        qint64 variant;
        qint64 type;
        const char* event;
    } cases[] = {
        {0, TransactionTypeSalesInvoice, "CREATED_SALES_INVOICE"},
        {1, TransactionTypeSalesOrder, "CREATED_SALES_ORDER"},
        {2, TransactionTypeSalesQuote, "CREATED_SALES_QUOTE"},
    };
    for (const auto& c : cases) {
        open(nullptr, c.variant);
        createAs("create_new", formtest::document(50 + c.variant, c.type));
        // Expecting exactly 1 catches a creation logged twice as well as one not logged. The event
        // names differ, so earlier rounds do not add to the count.
        EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(c.event)), 1) << c.event;
        close();
    }
}

TEST_F(CreateSaleQuoteTest, AfterACreateTheFormResetsSendsOrShowsByTheSaveChoice)
{
    // Three forms, one for each way of saving: stay for another document, send it by email, or
    // show its detail. The choice decides what the opener hears.
    open(nullptr, 2);
    form->selectedContact(testsupport::contact(201, "Budi"));
    ASSERT_TRUE(form->isValueChanged());
    createAs("create_new", formtest::document(41, TransactionTypeSalesQuote));
    advance(0);
    EXPECT_TRUE(bannerTexts().join("|").contains(text("SalesQuote-Created")));
    advance(10000);
    EXPECT_FALSE(form->isValueChanged());
    // This flag has to survive the reset of the draft. It is how the form still knows on leaving
    // that something was saved, although the fresh draft looks untouched.
    EXPECT_TRUE(form->isSaveSuccessfully());
    EXPECT_EQ(draft().person, nullptr);
    EXPECT_EQ(draft().variantType, 2);
    EXPECT_EQ(draft().message, "Terima kasih");
    // Leaving asks nothing and tells the opener that documents were saved.
    form->backButtonDidTap();
    advance(1000);
    // The list has this one entry, so the "create_new" save itself told the opener nothing. The
    // news comes only when the form is left.
    EXPECT_EQ(opener->heard, QStringList{"saveSuccessfully"});
    close();

    open(nullptr, 1);
    createAs("create_send", formtest::document(42, TransactionTypeSalesOrder));
    // Checked before time is advanced: the opener hears of the document at once and does not wait
    // for the banner.
    EXPECT_EQ(opener->heard, QStringList{"email 42"});
    advance(0);
    EXPECT_TRUE(bannerTexts().join("|").contains(text("SalesOrder-Created")));
    close();

    open(nullptr, 0);
    createAs("SalesCreate-Invoice", formtest::document(43, TransactionTypeSalesInvoice));
    EXPECT_EQ(opener->heard, QStringList{"detail 43"});
}

// The fifth created quote opens the satisfaction prompt; closing it goes on as a plain save (the
// opener shows the quote). Orders and invoices count nothing.
TEST_F(CreateSaleQuoteTest, TheFifthQuoteOpensTheSatisfactionPromptAndClosingItGoesOnAsAPlainSave)
{
    // Sets the count up so that the next created quote is the one that opens the prompt. The order
    // saved first shows that other kinds neither open it nor use up that turn.
    formtest::primeSatisfactionPrompt(CSATTypeSalesQuote);
    open(nullptr, 1);
    createAs("SalesCreate-Order", formtest::document(45, TransactionTypeSalesOrder));
    // Time for a prompt to come up if one had been opened. Without the wait, the check that none
    // is shown would prove nothing.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(formtest::shownSatisfactionPrompt(window()));
    EXPECT_EQ(opener->heard, QStringList{"detail 45"});
    close();

    open(nullptr, 2);
    createAs("SalesCreate-Quote", formtest::document(44, TransactionTypeSalesQuote));
    advance(platform::ui::Window::kTransitionMs);
    CSATSpecialViewController* prompt = formtest::shownSatisfactionPrompt(window());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->type(), CSATTypeSalesQuote);
    EXPECT_TRUE(opener->heard.isEmpty()) << "the form waits for the prompt";

    QPushButton* closeButton = formtest::satisfactionPromptCloseButton(prompt);
    ASSERT_TRUE(closeButton);
    QTest::mouseClick(closeButton, Qt::LeftButton);
    // The opener is told only once the prompt has finished closing, so the wait has to cover that
    // whole time.
    advance(formtest::kSatisfactionPromptCloseMs);
    EXPECT_FALSE(formtest::shownSatisfactionPrompt(window()));
    EXPECT_EQ(opener->heard, QStringList{"detail 44"});
    // RemoteConfig is one object shared by the whole process. Values left in it would carry over
    // into the tests that run later.
    platform::RemoteConfig::shared().reset();
}

// An edit creates nothing: no "CREATED_SALES_*" event; the opener is told and the form closes.
TEST_F(CreateSaleQuoteTest, AnEditedOrderLogsNoCreationTellsTheOpenerAndCloses)
{
    auto given = std::make_shared<TRXInvoiceSales>();
    given->variantType = 1;
    // The transaction number is what makes this an edit. Without it the form would treat the draft
    // as a document still to be created.
    given->transactionNo = QStringLiteral("SO/00003");
    open(given, 1);
    form->onSuccessfullyUpdatedTransaction(formtest::document(3201, TransactionTypeSalesOrder));
    advance(1000);
    // All three names are checked, so an edit logged under the wrong kind would be noticed too.
    for (const char* event : {"CREATED_SALES_ORDER", "CREATED_SALES_INVOICE", "CREATED_SALES_QUOTE"})
        EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(event)), 0) << event;
    EXPECT_EQ(opener->heard, QStringList{"edited 3201"});
    // Asked of the navigation controller, since the form has been popped by now and should not be
    // used any more.
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(CreateSaleQuoteTest, AnAddedLineGoesToTheEditorWithCopiesAndTheDraftWaitsForItsAnswer)
{
    auto given = std::make_shared<TRXInvoiceSales>();
    given->variantType = 1;
    given->quoteOrigin = origin(3302, TransactionTypeSalesQuote);
    given->warehouse = warehouse(1, "Gudang Utama");
    given->updateAll({stockLine(1, 2), stockLine(2, 3)});
    open(given, 1);
    // The stock of the converted order's lines, in its warehouse; product 2 has none there, and
    // product 1's later entry replaces its first.
    ASSERT_EQ(fake->stocks.size(), 1);
    // The form sends the warehouse's identifier as the JSON value it holds, so the expected value
    // is wrapped the same way.
    EXPECT_EQ(fake->stocks.first().warehouseID, QJsonValue(1));
    fake->stocks.takeFirst().completion({productWithStock(1, {{1, "4"}, {2, "50"}}), productWithStock(2, {{2, "9"}}),
                                         productWithStock(1, {{1, "1"}})},
                                        std::nullopt);
    // For warehouse 1 the answer lists product 1 first with 4 and later with 1. The result is 1,
    // not 4 and not the sum 5, and the 50 in warehouse 2 is left out. Product 2 has 9, but only in
    // warehouse 2, so its line gets 0.
    EXPECT_DOUBLE_EQ(draft().items[0]->currentProductStock, 1);
    EXPECT_DOUBLE_EQ(draft().items[1]->currentProductStock, 0);
    screenshot("transaction/create_sale_quote-order-stock");

    auto picked = stockLine(3, 7);
    form->selectProduct(picked, given->warehouse);
    advance(1000);
    auto* editor = qobject_cast<SelectEditProductViewController*>(form->presentedViewController());
    ASSERT_TRUE(editor);
    // Picking a product only opens the editor. Until the editor answers, the draft keeps its two
    // lines and the form does not count as changed.
    EXPECT_EQ(draft().items.size(), 2);
    // The quantity of 7 it came with is replaced by 1 on this very object, in the number and in
    // the text, so both stay in step.
    EXPECT_DOUBLE_EQ(picked->QTY, 1);
    EXPECT_EQ(picked->QTYString, "1");
    EXPECT_FALSE(form->isValueChanged());

    // Same warehouse: the lines are replaced without a stock look-up.
    form->selectedProducts({stockLine(1, 2), stockLine(2, 3), picked}, warehouse(1, "Gudang Utama"));
    // The warehouse passed is a new object with ID 1, so the form must compare by identifier.
    // Comparing pointers would send a needless stock request, which the next check would catch.
    EXPECT_EQ(draft().items.size(), 3);
    EXPECT_TRUE(fake->stocks.isEmpty());
    EXPECT_TRUE(form->isValueChanged());
    // Another warehouse: it becomes the draft's and the stock is looked up.
    form->selectedProducts(draft().items, warehouse(2, "Gudang Timur"));
    // The lines are the same as before and only the warehouse differs, so the one new request is
    // due to the change from 1 to 2.
    EXPECT_EQ(warehouseIDOf(draft()), 2);
    ASSERT_EQ(fake->stocks.size(), 1);
}

TEST_F(CreateSaleQuoteTest, TheWarehouseNoneRowClearsItAndTheStockFallsToZeroAndATimeOutSaysNothing)
{
    auto given = std::make_shared<TRXInvoiceSales>();
    given->variantType = 0;
    given->transactionNo = QStringLiteral("INV/00012");
    given->warehouse = warehouse(1, "Gudang Utama");
    given->updateAll({stockLine(1, 2)});
    open(given, 0);
    // Drops whatever opening the form has asked for, so the counts below start from zero.
    fake->stocks.clear();
    form->didSelectNoWarehouse(5);  // another picker's answer
    EXPECT_TRUE(fake->stocks.isEmpty());
    // The tag tells the form which picker is answering. The call above with tag 5 left everything
    // alone; only the warehouse picker's own tag clears the field.
    form->didSelectNoWarehouse(CreateSaleQuoteViewController::kWarehousePickerTag);
    EXPECT_EQ(draft().warehouse, nullptr);
    EXPECT_TRUE(form->isValueChanged());
    ASSERT_EQ(fake->stocks.size(), 1);
    // The request still goes out without a warehouse, with a null identifier in place of 0 or of
    // the old one.
    EXPECT_TRUE(fake->stocks.first().warehouseID.isNull());
    fake->stocks.takeFirst().completion({productWithStock(1, {{1, "40"}})}, std::nullopt);
    // The answer has 40 pieces in warehouse 1, but the draft has no warehouse any more, so no row
    // matches and the line's stock is 0.
    EXPECT_DOUBLE_EQ(draft().items[0]->currentProductStock, 0);

    form->didSelectWarehouse(CreateSaleQuoteViewController::kWarehousePickerTag, warehouse(1, "Gudang Utama"));
    ASSERT_EQ(fake->stocks.size(), 1);
    fake->stocks.takeFirst().completion({}, formtest::failure(-1001, "timed out"));
    // Gives a toast ample time to come up before the check that there is none. Looking at once
    // could pass too early.
    advance(3000);
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("toast")));
}

TEST_F(CreateSaleQuoteTest, AQuoteHasNoWarehouseNoStockAndItsAddMoreOpensTheDiscountSheet)
{
    auto given = std::make_shared<TRXInvoiceSales>();
    given->variantType = 2;
    // Like the order in the stock test, this draft is a conversion with a warehouse and a tracked
    // line. That order sent a stock request, so the empty list below comes from the quote variant.
    given->quoteOrigin = origin(3302, TransactionTypeSalesQuote);
    given->warehouse = warehouse(1, "Gudang Utama");
    given->updateAll({stockLine(1, 2)});
    open(given, 2);
    EXPECT_TRUE(fake->stocks.isEmpty());
    form->selectWarehouse();
    advance(1000);
    // Choosing a warehouse would put another screen on top. The form still being there shows that
    // the call has no effect on a quote.
    EXPECT_EQ(navigationController()->topViewController(), form);

    form->addMoreBalance();
    advance(1000);
    auto* sheet = qobject_cast<DiscountViewController*>(form->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->discountTrans, draft().discountTrans);  // the draft's own record
    EXPECT_TRUE(draft().isShowDiscount);
    screenshot("transaction/create_sale_quote-discount-sheet");
}

TEST_F(CreateSaleQuoteTest, ExtraAmountsFollowTheSheetsAndTheAddMoreRule)
{
    open(nullptr, 1);
    // Discount.
    auto discount = std::make_shared<TransMoreAmount>();
    discount->discountType = 0;
    discount->amount = 5000;
    // The opposite of what a new document starts with, so the check below can only pass if the
    // flag is really carried from the sheet's record to the draft.
    discount->isTaxAfterDiscount = false;
    form->updated(discount);
    EXPECT_DOUBLE_EQ(draft().discount, 5000);
    EXPECT_EQ(draft().discountType, 0);
    EXPECT_FALSE(draft().isTaxAfterDiscount);
    EXPECT_TRUE(form->isValueChanged());
    form->selectedOtherField(text("TransactionDetail-Discount"));
    advance(1000);
    // Deleting the sheet takes it away without giving an answer, which frees the form to present
    // the next one.
    delete form->presentedViewController();
    form->selectedOtherField(text("TransactionDetail-Deposit"));
    advance(1000);
    auto* depositSheet = qobject_cast<DepositViewController*>(form->presentedViewController());
    ASSERT_TRUE(depositSheet);
    // No deposit yet: the default cash account, amount 0.
    ASSERT_TRUE(depositSheet->depositTrans->account);
    // Account 1 is the answer to the first start-up look-up. The sheet gets it without a further
    // request.
    EXPECT_EQ(depositSheet->depositTrans->account->ID, 1);
    delete depositSheet;
    // An order with discount and deposit shown hides the add-more row; removing one shows it.
    EXPECT_TRUE(draft().isHiddenAddMoreOtherInfo);
    // The add-more row is hidden while the order shows both amounts. Taking either one away leaves
    // something to add, so the row has to come back.
    form->removeDeposit();
    EXPECT_FALSE(draft().isHiddenAddMoreOtherInfo);
    form->removeDiscount();
    EXPECT_DOUBLE_EQ(draft().discount, 0);
    // Removing the discount puts the record back to type 1, the type a new document starts with.
    EXPECT_EQ(draft().discountTrans->discountType, 1);
    EXPECT_FALSE(draft().isShowDiscount);
    // The record keeps its amount and the draft its discount type; the sheet opens on that record.
    EXPECT_DOUBLE_EQ(draft().discountTrans->amount, 5000);
    EXPECT_EQ(draft().discountType, 0);
    form->selectedOtherField(text("TransactionDetail-Discount"));
    advance(1000);
    auto* reopened = qobject_cast<DiscountViewController*>(form->presentedViewController());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->discountTrans, draft().discountTrans);
    delete reopened;
}

TEST_F(CreateSaleQuoteTest, AWithholdingStartsOnTheDefaultAccountAndIsNeverTakenWithoutOne)
{
    open(nullptr, 0);
    form->selectWithholding();
    advance(1000);
    auto* sheet = qobject_cast<WithholdingViewController*>(form->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->withholdingTrans->account);
    // Account 7 is the answer to the second start-up look-up, so the form must keep the cash and
    // the withholding defaults apart.
    EXPECT_EQ(sheet->withholdingTrans->account->ID, 7);
    EXPECT_EQ(sheet->withholdingTrans->discountType, 0);
    delete sheet;

    auto without = std::make_shared<TransMoreAmount>();
    without->discountType = 1;
    without->amount = 2;
    // The record has a type and an amount but no account, so the form takes none of it: the
    // withholding stays 0 instead of becoming 2.
    form->updatedWithholding(without);
    EXPECT_EQ(draft().withholdingAccount, nullptr);
    EXPECT_DOUBLE_EQ(draft().withholding, 0);

    // Same type and amount as the refused record, now with an account. The account is therefore
    // what decides whether the values reach the draft.
    auto with = TransMoreAmount::withholding(formtest::account(7, "PPh 23", "2-20500"), 1, 2);
    form->updatedWithholding(with);
    EXPECT_EQ(draft().withholdingType, 1);
    EXPECT_DOUBLE_EQ(draft().withholding, 2);
    EXPECT_TRUE(form->isValueChanged());
}

TEST_F(CreateSaleQuoteTest, AnEditedInvoiceFromAnOrderTakesItsDiscountScaledToTheOrder)
{
    auto given = std::make_shared<TRXInvoiceSales>();
    given->variantType = 0;
    given->transactionNo = QStringLiteral("INV/00013");
    given->orderOrigin = origin(3201, TransactionTypeSalesOrder);
    given->discountType = 0;
    // A starting value unlike the expected one, so the check shows that the scaled amount replaces
    // it and is not added to it.
    given->discount = 80;
    given->updateAll({stockLine(1, 5)});  // net 50,000
    open(given, 0);
    ASSERT_EQ(fake->details.size(), 1);
    EXPECT_EQ(fake->details.first().document->ID, 3201);
    auto order = origin(3201, TransactionTypeSalesOrder);
    // The order's net is 120,000 less 20,000 of line discounts, so 100,000. The invoice's 50,000
    // is half of that, and half of the order's discount of 1,000 is 500. Leaving out the line
    // discounts would give about 417.
    order->subtotal = 120000;
    order->discountPerLine = 20000;
    order->discount = 1000;
    fake->details.takeFirst().completion(order, std::nullopt);
    EXPECT_DOUBLE_EQ(draft().discount, 500);
    EXPECT_DOUBLE_EQ(draft().discountTrans->amount, 500);
    EXPECT_TRUE(draft().isShowDiscount);
}

TEST_F(CreateSaleQuoteTest, OpenedByTheQuoteTourItShowsTheTourStepsThatScrollItsTable)
{
    // The last argument marks the form as opened by the tour, and it has to be set before the
    // push. The form then presents the tour's steps by itself.
    open(nullptr, 2, {}, true);
    advance(1000);
    auto* tour = qobject_cast<TourQuotation3ViewController*>(form->presentedViewController());
    ASSERT_TRUE(tour);
    EXPECT_GT(form->getContentSizeHeight(), 0);
    screenshot("transaction/create_sale_quote-tour");
}

// Each step's highlight stands where the form shows the part it points at, not at the design's
// fixed place.
TEST_F(CreateSaleQuoteTest, TheQuoteToursHighlightsLieOnTheFormsOwnParts)
{
    open(nullptr, 2, {}, true);
    advance(1000);
    auto* tour = qobject_cast<TourQuotation3ViewController*>(form->presentedViewController());
    ASSERT_TRUE(tour);
    // In step order, with the first entry for step 3, so step 5 reads index 2, the totals. Adding
    // a step means extending both this list and the loop's bounds.
    const TourPart parts[] = {TourPart::FormHeader, TourPart::FormFirstLine, TourPart::FormTotals,
                              TourPart::FormOtherInfo, TourPart::FormBar};
    // The highlight and the form's part have different parents, so their own positions cannot be
    // compared. Both are turned into global coordinates first.
    const auto topLeft = [](const QWidget* widget) { return widget->mapToGlobal(QPoint(0, 0)); };
    for (int step = 3; step <= 7; ++step) {
        ASSERT_EQ(tour->currentStep(), step);
        processEvents();
        QWidget* real = form->tourPart(parts[step - 3]);
        ASSERT_TRUE(real && real->isVisible()) << step;
        const QPoint copy = topLeft(tour->highlight(step));
        // The distance is the horizontal and vertical offsets added up. One pixel off in one
        // direction passes as rounding, while one pixel in both gives 2 and fails.
        EXPECT_LE((copy - topLeft(real)).manhattanLength(), 1)
            << "step " << step << ": the highlight at " << copy.x() << "," << copy.y() << ", the part at "
            << topLeft(real).x() << "," << topLeft(real).y();
        // Four calls lead from step 3 to step 7. The last step is not advanced, because there is
        // no further part to compare.
        if (step < 7)
            tour->nextAction();
        advance(platform::ui::Window::kTransitionMs);
    }
}

// A new document's customer row opens the customer list, whose tapped customer is first checked in
// the confirmation popup.
TEST_F(CreateSaleQuoteTest, TheCustomerListConfirmsATappedCustomerBeforeTheFormTakesIt)
{
    // Set up before the customer row is used, so the list the form opens already finds the fake.
    // The local keeps it alive to the end of the test.
    const auto lists = tabletest::fakeContactLists();
    open(nullptr, 1);
    form->selectCustomer();
    // The helper stands outside the fixture and cannot call advance() itself, so it gets it
    // wrapped in a lambda.
    tabletest::expectTappedContactGoesThroughTheConfirmationPopup(form, SelectTypeCustomer, *lists,
                                                                  [this](int ms) { advance(ms); });
}

#include "create_sale_quote_view_controller_test.moc"

// The form's numbers as it lies on the phone: the lines' header 56 high on a quote and 104 on an
// order or an invoice, the other information's 56-point header and 48-point footer, no header or
// footer elsewhere (whole pixels of none for the 0.1 points given), and the band above the table
// 100 high less the distance scrolled, gone from 100 on.
TEST_F(CreateSaleQuoteTest, NumbersOnTheLaidOutForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        for (const qint64 variant : {2, 1, 0}) {
            SCOPED_TRACE(QStringLiteral("%1 x %2, variant %3").arg(phone.width()).arg(phone.height()).arg(variant).toStdString());
            usePhoneSize(phone);
            auto given = std::make_shared<TRXInvoiceSales>();
            given->variantType = variant;
            // The number makes all three variants edits, so what is shown comes from this draft
            // and the company's default message and term stay out of it.
            given->transactionNo = QStringLiteral("DOC/00001");
            // Customer, message and memo give the other-information section its rows. An empty
            // section has no header, and the height of 56 could not be measured.
            given->person = testsupport::contact(203, "Sari");
            given->message = "Terima kasih";
            given->memo = "Segera";
            QList<std::shared_ptr<TransItem>> lines;
            // Eight lines make the table long, which the checks scrolled by 30 and 120 below
            // depend on.
            for (int i = 1; i <= 8; ++i)
                lines << stockLine(i, i);
            given->updateAll(lines);
            open(given, variant);
            ASSERT_GT(form->tableview()->numberOfRowsInSection(CreateSaleQuoteViewController::SectionOtherInfo), 0);
            platform::ui::TableView* table = form->tableview();
            using F = CreateSaleQuoteViewController;
            // Each entry has a name for the failure text, the expected number and a function that
            // measures it. The lines' header is the one that depends on the variant.
            testsupport::expectLaidOut({
                {"header section's header", 0, [&] { return testsupport::laidOutHeaderHeight(table, F::SectionHeader); }},
                {"header section's footer", 0, [&] {
                     return testsupport::laidOutFooterHeight(table, F::SectionHeader);
                 }},
                {"lines' header", variant == 2 ? 56 : 104, [&] { return testsupport::laidOutHeaderHeight(table, F::SectionLines); }},
                {"lines' header width", 375, [&] { return table->headerViewForSection(F::SectionLines)->width(); }},
                {"lines' footer", 0, [&] { return testsupport::laidOutFooterHeight(table, F::SectionLines); }},
                {"other information's header", 56, [&] { return testsupport::laidOutHeaderHeight(table, F::SectionOtherInfo); }},
                {"other information's footer", 48, [&] { return testsupport::laidOutFooterHeight(table, F::SectionOtherInfo); }},
            });
            table->setContentOffset(QPoint(0, 0));
            processEvents();
            // Kept in a variable now, because the functions in the list below run only after the
            // table has moved on to 120.
            const int atTop = form->viewGreen()->height();
            table->setContentOffset(QPoint(0, 30));
            processEvents();
            const int scrolled = form->viewGreen()->height();
            // Height alone would not show that the band can be seen, so its visibility at 30 is
            // noted separately before the table scrolls on.
            const bool shownAt30 = form->viewGreen()->isVisible();
            table->setContentOffset(QPoint(0, 120));
            processEvents();
            // At offset 30 the band is 100 - 30 = 70 high. At 120 it is past the point where
            // nothing would remain, so it must be hidden; its height there is not checked.
            testsupport::expectLaidOut({
                {"band at the top", 100, [&] { return atTop; }},
                {"band scrolled 30", 70, [&] { return scrolled; }},
                {"band shown at 30", 1, [&] { return shownAt30; }},
                {"band gone at 120", 0, [&] { return form->viewGreen()->isVisible(); }},
            });
            close();
        }
    }
}

// The view-based quote tour's numbers over the table form as it lies on the phone, at both phone
// shapes: each step's mock on the form's part, the dashed fields and the callouts W - 32 wide, the
// step-7 title bar 44 high.
TEST_F(CreateSaleQuoteTest, NumbersOnTheLaidOutQuoteTour)
{
    const TourPart parts[] = {TourPart::FormHeader, TourPart::FormFirstLine, TourPart::FormTotals,
                              TourPart::FormOtherInfo, TourPart::FormBar};
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // The size has to be set before the form opens, so that form and tour are both laid out
        // for it from the start.
        usePhoneSize(phone);
        open(nullptr, 2, {}, true);
        advance(1000);
        auto* tour = qobject_cast<TourQuotation3ViewController*>(form->presentedViewController());
        ASSERT_TRUE(tour);
        for (int step = 3; step <= 7; ++step) {
            SCOPED_TRACE(step);
            ASSERT_EQ(tour->currentStep(), step);
            // Moving to a step can scroll the form's table. The wait lets that settle, since
            // measuring midway would give passing positions.
            advance(1000);
            QWidget* real = form->tourPart(parts[step - 3]);
            ASSERT_TRUE(real);
            // The expected rows are built anew for every step from the part's current place and
            // the phone's width. On a phone 375 wide, the fields and callouts that are W - 32 wide
            // come to 343.
            testsupport::expectLaidOut(tourlaidout::formStepRows(tour, step, real, phone.width()));
            if (step < 7)
                tour->nextAction();
        }
        // The next size starts with a new form and a new tour, so the loop over the steps can
        // count from 3 again.
        close();
    }
}

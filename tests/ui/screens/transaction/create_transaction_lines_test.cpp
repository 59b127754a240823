// The entry form's lines, warehouse and tax-inclusive prices, and the answers of its saves: the
// form opened in a navigation stack with a fake of its view model; the line picker, line editor
// and warehouse picker stand in through the form's hooks and answer as the real ones do.
#include "support/screen_test.h"

#include "lines/lines_test_support.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/company/company_view_model.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/create_transaction_view_model.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "fake_entry_form_accounts.h"
#include "quiet_form_models.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using platform::ui::AlertController;

namespace {

// Empty default lists; the stock requests and saves are recorded, and each save answers what
// the test programmed.
class FakeLinesFormViewModel : public CreateTransactionViewModel {
public:
    struct Log {
        QStringList stock;  // the warehouse name of each stock request ("" for none)
        int saves = 0;
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<TransInvoice> answer;
    Error failure;

    void updateProductsStock(const QList<std::shared_ptr<TransItem>>&, std::shared_ptr<const Warehouse> warehouse,
                             ProductsCompletion completion) const override
    {
        log->stock << (warehouse ? warehouse->name : QString());
        completion({}, std::nullopt);
    }
    void create(std::shared_ptr<const TRXCreateNormal>, DocumentCompletion completion) const override
    {
        ++log->saves;
        completion(answer, failure);
    }
    void edit(std::shared_ptr<const TRXCreateNormal>, DocumentCompletion completion) const override
    {
        ++log->saves;
        completion(answer, failure);
    }
};

using linestest::warehouse;

// A product line of that name.
std::shared_ptr<TransItem> named(const QString& name, double qty, double rate)
{
    auto line = testsupport::productLine(qty, rate);
    line->itemName = name;
    return line;
}

class CreateTransactionLinesTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.entry.lines"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        auto& hooks = CreateTransactionHooks::shared();
        hooks = CreateTransactionHooks();
        hooks.editLines = [this](platform::ui::ViewController*, const QList<std::shared_ptr<TransItem>>& lines,
                                 CreateTransactionHooks::LinesSaved onSaved) {
            ++editorOpened;
            editorLines = lines;
            editorAnswer = std::move(onSaved);
        };
        hooks.warehouse = [this](platform::ui::ViewController*, const std::shared_ptr<Warehouse>& selected,
                                 CreateTransactionHooks::Chosen<std::shared_ptr<Warehouse>> onChosen) {
            ++warehousePickerOpened;
            warehouseShown = selected;
            warehouseAnswer = std::move(onChosen);
        };
    }
    void TearDown() override
    {
        CreateTransactionHooks::shared() = CreateTransactionHooks();
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    CreateTransactionController* open(const std::shared_ptr<TRXCreateNormal>& draft)
    {
        show(new platform::ui::ViewController, Container::Navigation);
        form = new CreateTransactionController;
        auto fake = std::make_unique<FakeLinesFormViewModel>();
        viewModel = fake.get();
        log = fake->log;
        form->setContactViewModel(std::make_unique<formtest::FakeEntryFormAccounts>());
        form->setViewModel(std::move(fake));
        form->setCompanyViewModel(std::make_unique<formtest::NoListsCompanyViewModel>());
        form->setTransaction(draft);
        navigationController()->pushViewController(form, false);
        processEvents();
        log->stock.clear();
        return form;
    }

    static std::shared_ptr<TRXCreateNormal> draftOf(qint64 type, QList<std::shared_ptr<TransItem>> lines = {})
    {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = type;
        draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        draft->dueDate = draft->transactionDate;
        for (const auto& line : lines)
            draft->addTransactionItem(line);
        return draft;
    }

    QString toast() const
    {
        platform::ui::Toast* shown = platform::ui::Toast::current(form);
        return shown ? shown->message() : QString();
    }

    QPointer<CreateTransactionController> form;
    FakeLinesFormViewModel* viewModel = nullptr;
    std::shared_ptr<FakeLinesFormViewModel::Log> log;
    int editorOpened = 0;
    QList<std::shared_ptr<TransItem>> editorLines;
    CreateTransactionHooks::LinesSaved editorAnswer;
    int warehousePickerOpened = 0;
    std::shared_ptr<Warehouse> warehouseShown;
    CreateTransactionHooks::Chosen<std::shared_ptr<Warehouse>> warehouseAnswer;
};

}  // namespace

TEST_F(CreateTransactionLinesTest, APickedLineJoinsCopiesInTheEditorAndOnlyTheEditorsAnswerReplacesTheLines)
{
    auto draft = draftOf(TransactionTypeSalesInvoice, {named("Kopi Arabika 250 g", 2, 1000), named("Gula Aren", 1, 500)});
    draft->warehouse = warehouse(3, "Gudang Utama");
    open(draft);
    const auto first = draft->items[0];

    // The picker answers a third product with an unnamed warehouse.
    auto picked = named("Teh Melati", 0, 750);
    form->selectProduct(picked, warehouse(0, QString()));
    ASSERT_EQ(editorOpened, 1);
    ASSERT_EQ(editorLines.size(), 3);
    EXPECT_NE(editorLines[0], first);  // copies
    EXPECT_DOUBLE_EQ(editorLines[0]->QTY, 2);
    EXPECT_EQ(editorLines[2], picked);
    EXPECT_DOUBLE_EQ(picked->QTY, 1);
    EXPECT_EQ(picked->QTYString, "1");
    EXPECT_FALSE(draft->warehouse);
    EXPECT_TRUE(form->isValueChanged());
    // Until the editor answers (or when it is closed) the draft keeps its lines.
    editorLines[0]->QTY = 9;
    ASSERT_EQ(draft->items.size(), 2);
    EXPECT_EQ(draft->items[0], first);
    EXPECT_DOUBLE_EQ(first->QTY, 2);

    // The editor saves with its warehouse: lines and warehouse replaced, stock asked for again.
    editorAnswer(editorLines, warehouse(4, "Toko Bandung"));
    ASSERT_EQ(draft->items.size(), 3);
    EXPECT_DOUBLE_EQ(draft->items[0]->QTY, 9);
    EXPECT_EQ(draft->warehouse->name, "Toko Bandung");
    EXPECT_EQ(log->stock, QStringList{"Toko Bandung"});
    processEvents();
    screenshot("transaction/create_transaction-lines_from_the_editor");

    // A named warehouse from the picker becomes the draft's.
    form->selectProduct(testsupport::productLine(0, 10), warehouse(5, "Gudang Timur"));
    EXPECT_EQ(draft->warehouse->name, "Gudang Timur");
    EXPECT_EQ(editorLines.size(), 4);
}

TEST_F(CreateTransactionLinesTest, EditorAnswersKeepOrReplaceTheWarehouseAndExpensesSkipIt)
{
    struct Case {
        const char* name;
        qint64 type;
        int answeredLines;
        bool withWarehouse;
        int linesAfter;
        const char* warehouseAfter;
        QStringList stock;
    };
    const Case cases[] = {
        {"empty list", TransactionTypeSalesInvoice, 0, true, 0, "Gudang Utama", {}},  // no lines: no stock to ask
        {"lines, no warehouse", TransactionTypeSalesOrder, 2, false, 2, "Gudang Utama", {"Gudang Utama"}},
        {"lines and a warehouse", TransactionTypeSalesInvoice, 1, true, 1, "Toko Bandung", {"Toko Bandung"}},
        {"expense", TransactionTypeExpense, 2, true, 2, "Gudang Utama", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto draft = draftOf(c.type, {testsupport::productLine(1, 100)});
        draft->warehouse = warehouse(3, "Gudang Utama");
        open(draft);
        form->editProductList();
        ASSERT_EQ(editorLines.size(), 1);
        EXPECT_NE(editorLines.first(), draft->items.first());
        QList<std::shared_ptr<TransItem>> answered;
        for (int i = 0; i < c.answeredLines; ++i)
            answered << testsupport::productLine(1, 200);
        editorAnswer(answered, c.withWarehouse ? warehouse(4, "Toko Bandung") : nullptr);
        EXPECT_EQ(draft->items.size(), c.linesAfter);
        ASSERT_TRUE(draft->warehouse);
        EXPECT_EQ(draft->warehouse->name, c.warehouseAfter);
        EXPECT_EQ(log->stock, c.stock);
        EXPECT_TRUE(form->isValueChanged());
        close();
    }
}

TEST_F(CreateTransactionLinesTest, TheWarehousePickerOpensWithTheDraftsWarehouseAndItsAnswerReplacesIt)
{
    auto quote = draftOf(TransactionTypeSalesQuote, {testsupport::productLine(1, 100)});
    open(quote);
    form->selectWarehouse();
    EXPECT_EQ(warehousePickerOpened, 0);  // quotes draw on no warehouse
    close();

    auto draft = draftOf(TransactionTypeSalesInvoice, {testsupport::productLine(1, 100)});
    draft->warehouse = warehouse(3, "Gudang Utama");
    open(draft);
    form->selectWarehouse();
    ASSERT_EQ(warehousePickerOpened, 1);
    EXPECT_EQ(warehouseShown, draft->warehouse);
    warehouseAnswer(warehouse(4, "Toko Bandung"));
    EXPECT_EQ(draft->warehouse->name, "Toko Bandung");
    EXPECT_TRUE(form->isValueChanged());
    // The "Unassigned" row, or a record of another kind, answers none: the warehouse is cleared.
    form->selectWarehouse();
    warehouseAnswer(nullptr);
    EXPECT_FALSE(draft->warehouse);
    EXPECT_EQ(log->stock, (QStringList{"Toko Bandung", ""}));
    // Only the warehouse kind changes it.
    form->updateWarehouse(0, warehouse(9, "Other"));
    EXPECT_FALSE(draft->warehouse);

    // The picker's answers by its tag: a warehouse only from the warehouse picker, an account
    // only from the pay-from one; every answer marks the form changed.
    const auto kas = testsupport::account(3, QStringLiteral("Kas Kecil"));
    const struct {
        const char* what;
        std::function<void()> answer;
        const char* warehouseAfter;
        bool payFromAfter;
    } answers[] = {
        {"a warehouse from the warehouse picker", [&] { form->tableSelectViewController(SelectTypeWarehouse, warehouse(5, "Gudang B")); }, "Gudang B", false},
        {"a warehouse from another picker", [&] { form->tableSelectViewController(SelectTypeUnit, warehouse(6, "Gudang C")); }, "Gudang B", false},
        {"an account from the pay-from picker", [&] { form->tableSelectViewController(0, kas); }, "Gudang B", true},
        {"the warehouse picker's None row", [&] { form->tableSelectViewControllerDidSelectNoneResource(SelectTypeWarehouse); }, "", true},
    };
    for (const auto& row : answers) {
        SCOPED_TRACE(row.what);
        form->setValueChanged(false);
        row.answer();
        EXPECT_TRUE(form->isValueChanged());
        EXPECT_EQ(draft->warehouse ? draft->warehouse->name : QString(), QString::fromLatin1(row.warehouseAfter));
        EXPECT_EQ(draft->payFromAccount == kas, row.payFromAfter);
    }
}

TEST_F(CreateTransactionLinesTest, TheTaxInclusiveToggleFlipsBothFlagsAndRecomputesTheTax)
{
    auto draft = draftOf(TransactionTypeSalesInvoice, {testsupport::productLine(1, 1100, 0, testsupport::tax(7, "PPN", 10))});
    open(draft);
    ASSERT_FALSE(draft->isUseTaxInclusive);
    EXPECT_DOUBLE_EQ(draft->totalTax(), 110);
    form->toggleAction();
    EXPECT_TRUE(form->isUseTaxInclusive());
    EXPECT_TRUE(draft->isUseTaxInclusive);
    EXPECT_DOUBLE_EQ(draft->totalTax(), 100);
    EXPECT_TRUE(form->isValueChanged());
    form->toggleAction();
    EXPECT_FALSE(form->isUseTaxInclusive());
    EXPECT_FALSE(draft->isUseTaxInclusive);
    EXPECT_DOUBLE_EQ(draft->totalTax(), 110);
}

TEST_F(CreateTransactionLinesTest, AnEditedTaxInclusiveDocumentOpensWithPricesIncludingTaxOnce)
{
    struct Case {
        const char* name;
        qint64 id;  // a stored document is edited
        bool taxInclusive;
        double taxed, untaxed;
    };
    const Case cases[] = {
        {"edited, tax-inclusive", 42, true, 1100, 1000},
        {"edited, tax-exclusive", 42, false, 1000, 1000},
        {"new draft, tax-inclusive", 0, true, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto draft = draftOf(TransactionTypeSalesInvoice,
                             {testsupport::productLine(1, 1000, 0, testsupport::tax(7, "PPN", 10)),
                              testsupport::productLine(1, 1000, 0, testsupport::tax(8, "Bebas", 0))});
        draft->id = c.id;
        draft->createdWithTaxInclusive = c.taxInclusive;
        open(draft);
        EXPECT_EQ(form->isEdit(), c.id > 0);
        EXPECT_DOUBLE_EQ(draft->items[0]->rate, c.taxed);
        EXPECT_DOUBLE_EQ(draft->items[1]->rate, c.untaxed);
        // The editors' answers never raise a price again.
        form->editProductList();
        editorAnswer(editorLines, nullptr);
        EXPECT_DOUBLE_EQ(draft->items[0]->rate, c.taxed);
        close();
    }
}

TEST_F(CreateTransactionLinesTest, ASaveAnsweredWithoutADocumentSaysTheAnswerWasMalformed)
{
    auto draft = draftOf(TransactionTypeSalesInvoice, {testsupport::productLine(1, 1000)});
    draft->id = 42;  // an edit: saved at once
    draft->person = testsupport::contact(201, "Toko Maju");
    draft->term = std::make_shared<Term>();
    draft->term->ID = 3;
    draft->term->name = QStringLiteral("Net 30");
    open(draft);

    // Neither a document nor an error.
    form->findChild<QPushButton*>(QStringLiteral("btnAction"))->click();
    EXPECT_EQ(log->saves, 1);
    EXPECT_EQ(toast(), "Invalid Response Format");
    advance(LKLoadingView::kFadeMs);
    screenshot("transaction/create_transaction-malformed_save_answer");
    EXPECT_FALSE(form->loadingView()->isPresented());
    EXPECT_FALSE(form->tempDataCreated());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    EXPECT_EQ(draft->items.size(), 1);

    // No connection: the banner, nothing sent again until the user saves again.
    platform::Error offline;
    offline.code = -1009;
    offline.message = QStringLiteral("offline");
    viewModel->failure = offline;
    form->findChild<QPushButton*>(QStringLiteral("btnAction"))->click();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(log->saves, 2);
    EXPECT_EQ(form->arrNotification().size(), 1);
    EXPECT_FALSE(qobject_cast<AlertController*>(window()->topViewController()));

    // Saved: the edit flag reaches the answer and the form closes.
    viewModel->failure.reset();
    viewModel->answer = testsupport::document(TransactionTypeSalesInvoice, 42, "INV/42");
    form->findChild<QPushButton*>(QStringLiteral("btnAction"))->click();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(log->saves, 3);
    EXPECT_NE(navigationController()->topViewController(), form.data());
}

// A line row writes its unit price in the app's currency style; an answer that touches one
// section reloads that section only: the header's pay-later switch leaves the lines as they were
// shown, the tax-inclusive toggle shows them anew.
TEST_F(CreateTransactionLinesTest, LineRowsShowTheAppsPriceStyleAndEachAnswerReloadsOnlyItsSection)
{
    auto draft = draftOf(TransactionTypeSalesInvoice, {named("Kopi", 2, 1500)});
    open(draft);
    auto* row = find<TransactionDetailProductCell>("vLine0");
    EXPECT_EQ(row->lblName->text(), "Kopi");
    EXPECT_EQ(row->lblMoreInfo3->text(), QStringLiteral("2 x Rp.  1.500,00 - Disc 0%"));

    draft->items[0]->itemName = QStringLiteral("Teh");
    form->setPayLater(!draft->isPayLater);  // section 0
    processEvents();
    EXPECT_EQ(find<TransactionDetailProductCell>("vLine0")->lblName->text(), "Kopi");

    form->toggleAction();  // section 1
    processEvents();
    EXPECT_EQ(find<TransactionDetailProductCell>("vLine0")->lblName->text(), "Teh");
}

// Each line row writes its amount as the row does everywhere: a product line its subtotal (the
// service's text, else quantity x rate less the discount), an account line its amount, both in the
// currency style with two blanks after the prefix.
TEST_F(CreateTransactionLinesTest, LineAmountsAreTheLinesOwnSubtotalOrAmountTexts)
{
    struct Case {
        qint64 type;
        std::shared_ptr<TransItem> line;
        QString amountStr;
        QString shown;
    };
    const Case cases[] = {
        {TransactionTypeSalesInvoice, testsupport::productLine(2, 1500, 10), QString(), QStringLiteral("Rp.  2.700,00")},
        {TransactionTypePurchaseOrder, testsupport::productLine(3, 1234.5), QString(), QStringLiteral("Rp.  3.703,50")},
        {TransactionTypeSalesQuote, testsupport::productLine(2, 1500), QStringLiteral("Rp 3.000"),
         QStringLiteral("Rp 3.000")},
        {TransactionTypeExpense, testsupport::accountLine(1234.5), QString(), QStringLiteral("Rp.  1.234,50")},
        {TransactionTypeExpense, testsupport::accountLine(1234.5), QStringLiteral("Rp 1.234"),
         QStringLiteral("Rp 1.234")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        c.line->amountStr = c.amountStr;
        open(draftOf(c.type, {c.line}));
        EXPECT_EQ(find<TransactionDetailProductCell>("vLine0")->lblPrice->text(), c.shown);
        close();
    }
}

// The entry form on a real window against the sandbox's demo company over loopback: a new sales
// invoice is filled through the answers its pickers give (the contact list's, the line picker's
// and the line editor's), created with the button a user taps, and the body the sandbox received
// is compared whole; a create whose answer is lost to a time-out is retried without making a
// second document; a stored expense edited through its line editor's answer is sent as a PATCH;
// an attachment's file name cannot break out of its part's header.
#include "form_e2e_fixture.h"

#include "components/base_screen_view.h"
#include "components/lk_loading_view.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_notification_view.h"
#include "models/contact.h"
#include "models/trans_attachment.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_convert_util.h"
#include "models/trx_create_normal.h"
#include "platform/clock.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/screen_test.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The screen that opened the form, told about each stored document.
class FormOpener : public platform::ui::ViewController, public CreateTransactionControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateTransactionControllerDelegate)
public:
    struct Told {
        std::shared_ptr<TransInvoice> document;
        bool isEdit, isOpenEmail, isOpenDetail;
    };
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override
    {
        told.append({document, isEdit, isOpenEmail, isOpenDetail});
    }
    QList<Told> told;
};

class CreateTransactionScreenE2E : public FormE2E {
protected:
    void SetUp() override
    {
        FormE2E::SetUp();
        CreateTransactionHooks::shared() = CreateTransactionHooks();
    }
    void TearDown() override
    {
        CreateTransactionHooks::shared() = CreateTransactionHooks();
        FormE2E::TearDown();
    }

    // The form on `draft`, pushed over its opener as the router does, once its default lists
    // have come in; the requests it made while opening are left out of the log.
    CreateTransactionController* open(const std::shared_ptr<TRXCreateNormal>& draft)
    {
        opener = new FormOpener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        form = new CreateTransactionController;
        form->setTransaction(draft);
        form->setDelegateObject(opener);
        opener->navigationController()->pushViewController(form, false);
        EXPECT_TRUE(settle([this] {
            return !requestsTo("GET", "internal/select2_resources/get_term").isEmpty() && !loading();
        }));
        sandbox.clearRequests();
        return form;
    }

    // A default list loading (the main view's spinner) or a save or stock refresh (the loading box).
    bool loading() const
    {
        return form && ((form->loadingView() && form->loadingView()->isPresented()) ||
                        (form->vMain() && form->vMain()->activityIndicator()));
    }

    // The line editor stand-in: keeps what the form hands it and its answer.
    void holdLineEditor()
    {
        CreateTransactionHooks::shared().editLines = [this](platform::ui::ViewController*,
                                                            const QList<std::shared_ptr<TransItem>>& lines,
                                                            CreateTransactionHooks::LinesSaved onSaved) {
            editorLines = lines;
            editorAnswer = std::move(onSaved);
        };
    }

    // A new sales invoice for Toko Sinar Jaya with two of product 1, filled through the answers.
    void fillSalesInvoice()
    {
        form->updatePerson(testsupport::contact(201, QStringLiteral("Toko Sinar Jaya")));
        holdLineEditor();
        form->selectProduct(demoProductLine(1, 0, 65000), nullptr);
        ASSERT_EQ(editorLines.size(), 1);
        ASSERT_TRUE(form->transaction()->items.isEmpty());  // nothing changes before the editor saves
        editorLines.first()->QTY = 2;
        editorLines.first()->QTYString = QStringLiteral("2");
        editorAnswer(editorLines, nullptr);
        ASSERT_EQ(form->transaction()->items.size(), 1);
        // The lines' stock is asked for again; the form is idle once it has answered.
        ASSERT_TRUE(settle([this] {
            return !requestsTo("GET", "internal/products/get_product_quantity_per_warehouse/1").isEmpty() && !loading();
        }));
    }

    QString bannerText() const
    {
        return testsupport::lastBannerText(form ? form->arrNotification() : QList<LKNotificationView*>());
    }

    qint64 salesInvoiceCount() const { return fetch(QStringLiteral("v1/sales_invoices"))["total_data"].toInteger(); }

    QPointer<FormOpener> opener;
    QPointer<CreateTransactionController> form;
    QList<std::shared_ptr<TransItem>> editorLines;
    CreateTransactionHooks::LinesSaved editorAnswer;
};

std::shared_ptr<TRXCreateNormal> newDraft(qint64 type, const QString& token)
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = type;
    draft->uuidString = token;
    return draft;
}

}  // namespace

TEST_F(CreateTransactionScreenE2E, ANewSalesInvoiceFilledThroughItsAnswersIsCreatedAndItsDetailOpensNext)
{
    open(newDraft(TransactionTypeSalesInvoice, QStringLiteral("5A0E2C1B-0000-4000-8000-0000000000A1")));
    fillSalesInvoice();
    const qint64 before = salesInvoiceCount();

    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    tap(QStringLiteral("Create invoice"));
    ASSERT_TRUE(settle([this] { return opener && !opener->told.isEmpty(); }));

    const QList<QJsonObject> creates = requestsTo("POST", "v1/sales_invoices");
    ASSERT_EQ(creates.size(), 1);
    EXPECT_EQ(indented(creates.first()["json"].toObject()), indented(QJsonDocument::fromJson(R"({
    "sales_invoice": {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "Terima kasih atas kepercayaan Anda",
        "person_id": 201,
        "reference_no": "",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-0000000000A1",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 2,
                "rate": 65000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": 1,
        "witholding_type": "value",
        "witholding_value": 0
    }
})").object()));

    // The opener is asked to open the stored document's detail, and the form has gone.
    ASSERT_EQ(opener->told.size(), 1);
    const FormOpener::Told told = opener->told.first();
    ASSERT_TRUE(told.document);
    EXPECT_GT(told.document->ID, 0);
    EXPECT_EQ(told.document->type, TransactionTypeSalesInvoice);
    EXPECT_FALSE(told.isEdit);
    EXPECT_FALSE(told.isOpenEmail);
    EXPECT_TRUE(told.isOpenDetail);
    EXPECT_EQ(opener->navigationController()->topViewController(), opener.data());
    EXPECT_EQ(salesInvoiceCount(), before + 1);
}

TEST_F(CreateTransactionScreenE2E, ACreateTimedOutAfterTheServiceStoredItIsRetriedIntoTheSameDocument)
{
    open(newDraft(TransactionTypeSalesInvoice, QStringLiteral("5A0E2C1B-0000-4000-8000-0000000000A2")));
    fillSalesInvoice();
    const qint64 before = salesInvoiceCount();
    NetworkService::resetSessionManagers(300);
    // The service stores the document, but only after the form has stopped waiting.
    sandbox.fault(QJsonObject{{"delay_ms", 1200}});

    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    tap(QStringLiteral("Create & new"));
    ASSERT_TRUE(settle([this] { return requestsTo("POST", "v1/sales_invoices").size() == 1; }, 5000));
    NetworkService::resetSessionManagers();  // the retry may take its usual time
    tap(QStringLiteral("Retry"));  // the time-out's alert
    ASSERT_TRUE(settle([this] { return requestsTo("POST", "v1/sales_invoices").size() == 2 && !loading(); }, 8000));

    const QList<QJsonObject> creates = requestsTo("POST", "v1/sales_invoices");
    EXPECT_EQ(creates[1]["json"], creates[0]["json"]);  // the same draft, with its token
    EXPECT_EQ(salesInvoiceCount(), before + 1);
    // Created and new: the form stays with a fresh invoice and says so.
    ASSERT_TRUE(form);
    EXPECT_EQ(bannerText(), "Invoice created");
    ASSERT_TRUE(form->tempDataCreated());
    EXPECT_GT(form->tempDataCreated()->ID, 0);
    EXPECT_TRUE(form->transaction()->items.isEmpty());
    EXPECT_FALSE(form->transaction()->person);
    EXPECT_TRUE(opener->told.isEmpty());
}

TEST_F(CreateTransactionScreenE2E, AStoredExpenseEditedThroughItsLineEditorIsSentAsAPatchAndTheFormCloses)
{
    TransactionViewModel model;
    std::shared_ptr<TransInvoice> stored;
    model.getDetail(*testsupport::document(TransactionTypeExpense, 3601),
                    [&](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) { stored = d; });
    ASSERT_TRUE(settle([&] { return stored != nullptr; }));
    auto draft = TransactionConvertUtil::convertToUpdateTransaction(*stored);
    draft->uuidString = QStringLiteral("5A0E2C1B-0000-4000-8000-0000000000A3");
    open(draft);
    ASSERT_TRUE(form->isEdit());

    // The expense-line editor saves the line with a new amount and description.
    holdLineEditor();
    form->editProductList();
    ASSERT_EQ(editorLines.size(), 1);
    editorLines.first()->amount = 900000;
    editorLines.first()->desc = QStringLiteral("Listrik dan air");
    editorAnswer(editorLines, nullptr);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    ASSERT_TRUE(settle([this] { return opener && !opener->told.isEmpty(); }));

    const QList<QJsonObject> edits = requestsTo("PATCH", "v1/expenses/3601");
    ASSERT_EQ(edits.size(), 1);
    // The stored expense is dated by the sandbox's own calendar; it had no term, and the form gives
    // it the 30-day one of the company's list.
    const QString day = draft->transactionDate.toString(QStringLiteral("dd/MM/yyyy"));
    ASSERT_EQ(draft->dueDate.date(), draft->transactionDate.date().addDays(30));
    QJsonObject expected = QJsonDocument::fromJson(R"({
    "expense": {
        "address": "",
        "amount_receive": 850000,
        "email": "sales@kertas.test",
        "expense_payable": false,
        "included_attachment_ids": [
            -1
        ],
        "memo": "",
        "message": "",
        "payment_method_id": 1,
        "person_id": 206,
        "refund_from_id": 1,
        "source": "iOS",
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-0000000000A3",
        "transaction_account_lines_attributes": [
            {
                "account_id": 10,
                "debit": 900000,
                "description": "Listrik dan air",
                "line_tax_id": null
            }
        ],
        "transaction_no": "EXP/00001",
        "use_tax_inclusive": false,
        "witholding_account_id": 1,
        "witholding_type": "value",
        "witholding_value": 0
    }
})").object();
    QJsonObject body = expected["expense"].toObject();
    body["transaction_date"] = day;
    body["due_date"] = draft->dueDate.toString(QStringLiteral("dd/MM/yyyy"));
    QJsonArray lines = body["transaction_account_lines_attributes"].toArray();
    QJsonObject line = lines.first().toObject();
    ASSERT_GT(stored->items.first()->ID, 0);
    line["id"] = stored->items.first()->ID;  // the stored line is changed, not replaced
    lines[0] = line;
    body["transaction_account_lines_attributes"] = lines;
    expected["expense"] = body;
    EXPECT_EQ(indented(edits.first()["json"].toObject()), indented(expected));

    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_EQ(opener->told.first().document->ID, 3601);
    EXPECT_TRUE(opener->told.first().isEdit);
    EXPECT_FALSE(opener->told.first().isOpenEmail);
    EXPECT_FALSE(opener->told.first().isOpenDetail);
    EXPECT_TRUE(settle([this] {
        return opener->navigationController()->topViewController() == opener.data();
    }));
}

TEST_F(CreateTransactionScreenE2E, AnAttachmentsFileNameCannotBreakOutOfItsPartHeader)
{
    TransactionViewModel model;
    int calls = 0;
    std::shared_ptr<TransAttachment> attachment;
    model.uploadAttachment(QByteArray("\xFF\xD8\xFF\xE0 jpeg"), QStringLiteral("nota\"\r\nX-Part: 1\\\".jpg"),
                           QStringLiteral("image/jpeg"), QStringLiteral("5A0E2C1B-TOKEN"),
                           [&](const std::shared_ptr<TransAttachment>& a, const TransactionViewModel::Error&) {
                               ++calls;
                               attachment = a;
                           });
    ASSERT_TRUE(settle([&] { return calls > 0; }));
    ASSERT_TRUE(attachment);

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["path"].toString(), signedInPath("internal/transaction_attachments"));
    QMap<QString, QJsonObject> parts;
    for (const QJsonValue& part : request["parts"].toArray())
        parts.insert(part["name"].toString(), part.toObject());
    EXPECT_EQ(parts.keys(), (QStringList{"file", "source", "transaction_token"}));
    EXPECT_EQ(parts["file"]["filename"].toString(), "nota%22%0D%0AX-Part: 1%5C%22.jpg");
    EXPECT_EQ(parts["file"]["content_type"].toString(), "image/jpeg");
    EXPECT_EQ(parts["file"]["size"].toInt(), 9);
    EXPECT_EQ(parts["transaction_token"]["content"].toString(), "5A0E2C1B-TOKEN");
}

#include "create_transaction_screen_e2e_test.moc"

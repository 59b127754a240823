// The table expense form against the sandbox's demo company over loopback: its start-up lookups
// fill the defaults, a new expense is created with the "Create expenses" choice and the body the
// sandbox received is compared whole; a second save of the same screen answers the same document;
// the stored expense is then edited through the same form and the PATCH body compared whole.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_expense.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "utils/notification_names.h"

#include <QJsonArray>
#include <QToolButton>

namespace {

QJsonObject bodyOf(const char* json)
{
    return QJsonObject{{"expense", QJsonDocument::fromJson(QByteArray(json)).object()}};
}

std::shared_ptr<TransItem> expenseLine(qint64 accountID, const QString& name, double amount, const QString& description)
{
    auto account = Account::initWithDictionary(QJsonObject{{"id", accountID}, {"name", name}});
    auto line = TransactionUtil::transactionItemWithAccount(*account);
    line->amount = amount;
    line->QTY = 1;
    line->desc = description;
    return line;
}

// The opener: the older expenses section would close the form and show the document.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    void saveSuccessfully() override { ++saved; }
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override { linked << document; }
    int saved = 0;
    QList<std::shared_ptr<TransInvoice>> linked;
};

class CreateExpensesFormE2E : public FormE2E {
protected:
    CreateExpensesVC* open(const std::shared_ptr<TRXExpense>& draft)
    {
        delete window.data();
        window = new platform::ui::Window;
        opener = new Opener;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        auto* form = new CreateExpensesVC;
        form->setTransaction(draft);
        form->setDelegate(opener);
        navigation()->pushViewController(form, false);
        return form;
    }
    platform::ui::NavigationController* navigation() const
    {
        return qobject_cast<platform::ui::NavigationController*>(window->rootViewController());
    }
    QJsonObject lastSave(const char* method) const
    {
        for (qsizetype i = sandbox.requests().size() - 1; i >= 0; --i) {
            const QJsonObject request = sandbox.requests().at(i).toObject();
            if (request["method"].toString() == method && request["path"].toString().contains("v1/expenses"))
                return request;
        }
        return {};
    }

    QPointer<Opener> opener;
};

TEST_F(CreateExpensesFormE2E, ANewExpenseIsCreatedOnceAndThenEditedThroughTheForm)
{
    QPointer<CreateExpensesVC> form = open(nullptr);
    ASSERT_TRUE(settle([&] { return form->paymentMethodDefault() != nullptr; }));
    const auto draft = form->transaction();
    ASSERT_TRUE(draft->payFromAccount);
    EXPECT_EQ(draft->payFromAccount->ID, form->accountWithholdingDefault()->ID);
    draft->UUIDString = "5E0C1B2A-0000-4000-8000-000000000001";
    draft->transactionDate = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    form->selectedContact(testsupport::contact(205, "CV Sumber Kopi"));
    form->transactionNo("EXP/TBL/001");
    form->selectedItems({expenseLine(10, "Biaya Listrik", 350000, "Listrik Maret")});
    form->submitButton()->click();
    tap("Create expense");
    ASSERT_TRUE(settle([&] { return !opener->linked.isEmpty(); }));

    const QJsonObject created = lastSave("POST");
    EXPECT_EQ(created["path"].toString(), signedInPath("v1/expenses"));
    // The defaults of the start-up lookups: the first account pays and takes the withholding, the
    // "Net 30" term sets the due date, the first payment method.
    EXPECT_EQ(indented(created["json"]), indented(bodyOf(R"({
        "address": "",
        "due_date": "01/04/2026",
        "expense_payable": false,
        "included_attachment_ids": [-1],
        "memo": "",
        "payment_method_id": 1,
        "person_id": 205,
        "refund_from_id": "1",
        "source": "iOS",
        "tag_ids": [],
        "term_id": 3,
        "token": "5E0C1B2A-0000-4000-8000-000000000001",
        "transaction_account_lines_attributes": [
            {"account_id": 10, "debit": 350000, "description": "Listrik Maret", "line_tax_id": null}
        ],
        "transaction_date": "05/03/2026",
        "transaction_no": "EXP/TBL/001",
        "witholding_account_id": "1",
        "witholding_type": "value",
        "witholding_value": 0
    })")));
    const auto document = opener->linked.first();
    ASSERT_TRUE(document);
    EXPECT_GT(document->ID, 0);

    // The screen stays with the saved values; a second save answers the stored document again.
    form->submitButton()->click();
    tap("Create expense");
    ASSERT_TRUE(settle([&] { return opener->linked.size() == 2; }));
    EXPECT_EQ(opener->linked.at(1)->ID, document->ID);

    // The stored expense edited through the same form.
    form = open(TransactionUtil::expenseFromTransaction(document));
    ASSERT_TRUE(form->isEdit());
    ASSERT_TRUE(settle([&] { return form->accountWithholdingDefault() != nullptr; }));
    ASSERT_EQ(form->transaction()->items.size(), 1);
    const qint64 keptLineID = form->transaction()->items.first()->ID;
    ASSERT_GT(keptLineID, 0);
    form->transaction()->memo = "Dikoreksi";
    form->updatePayLater(true);
    form->submitButton()->click();
    ASSERT_TRUE(settle([&] { return opener->saved == 1; }));
    const QJsonObject edited = lastSave("PATCH");
    EXPECT_EQ(edited["path"].toString(), signedInPath(QString("v1/expenses/%1").arg(document->ID)));
    QJsonObject expected = bodyOf(R"({
        "address": "",
        "due_date": "01/04/2026",
        "expense_payable": true,
        "included_attachment_ids": [-1],
        "memo": "Dikoreksi",
        "payment_method_id": 1,
        "person_id": 205,
        "refund_from_id": "1",
        "source": "iOS",
        "tag_ids": [],
        "term_id": 3,
        "token": "5E0C1B2A-0000-4000-8000-000000000001",
        "transaction_account_lines_attributes": [
            {"account_id": 10, "debit": 350000, "description": "Listrik Maret", "id": "KEPT", "line_tax_id": null}
        ],
        "transaction_date": "05/03/2026",
        "transaction_no": "EXP/TBL/001",
        "witholding_account_id": "1",
        "witholding_type": "value",
        "witholding_value": 0
    })");
    // The kept line carries its stored identifier.
    QJsonObject body = expected["expense"].toObject();
    QJsonArray lines = body["transaction_account_lines_attributes"].toArray();
    QJsonObject kept = lines.at(0).toObject();
    kept["id"] = keptLineID;
    lines[0] = kept;
    body["transaction_account_lines_attributes"] = lines;
    expected["expense"] = body;
    EXPECT_EQ(indented(edited["json"]), indented(expected));
    EXPECT_FALSE(form && navigation()->viewControllers().contains(form.data()));
}

}  // namespace

#include "create_expenses_form_e2e_test.moc"

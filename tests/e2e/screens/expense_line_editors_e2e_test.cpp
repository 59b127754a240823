// The bank withdrawal's bill payment against the sandbox over loopback: the form's Add Expenses
// opens the unpaid expense picker, which lists the vendor's expenses still to pay as the sandbox
// sends them; a picked expense opens the expense line editor, whose Done hands the form its line
// with the amount held to the balance due; the save sends it.
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_withdrawal.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/ctdetail/expense/cells/ct_expense_list_cell.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using Form = CreateBankWithdrawalViewController;

class ExpenseLineEditorsE2E : public ScreensE2E {
protected:
    platform::ui::NavigationController* stack() const { return form ? form->navigationController() : nullptr; }
    template <class T>
    T* topAs() const
    {
        return stack() ? qobject_cast<T*>(stack()->topViewController()) : nullptr;
    }
    // The requests for unpaid expenses the sandbox received since `from`.
    QJsonArray expenseRequests(qsizetype from) const
    {
        QJsonArray found;
        const QJsonArray all = sandbox.requests();
        for (qsizetype i = from; i < all.size(); ++i) {
            if (all.at(i)["path"].toString().endsWith("get_unpaid_expense"))
                found.append(all.at(i));
        }
        return found;
    }

    // A document stored through the service, as another device of the demo owner stores one.
    QJsonObject stored(const char* word, const char* key, const QJsonObject& record) const
    {
        httplib::Client client{"127.0.0.1", sandbox.port()};
        client.set_bearer_token_auth(sandbox.signIn().toStdString());
        const QJsonObject body{{QLatin1String(key), record}};
        const auto res = client.Post(("/" + Helper::getBaseCore() + "v1/" + word).toStdString(),
                                     QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : "no answer");
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))[key].toObject() : QJsonObject();
    }
    // An expense of `person` of `amount` on the rent account, to be paid later unless `paidFrom`.
    QJsonObject expense(qint64 person, const char* date, double amount, qint64 paidFrom = 0) const
    {
        return stored("expenses", "expense",
                      {{"person_id", person}, {"transaction_date", date}, {"expense_payable", paidFrom == 0},
                       {"refund_from_id", QString::number(paidFrom)},
                       {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 233}, {"debit", amount}}}}});
    }

    QPointer<Form> form;
};

}  // namespace

TEST_F(ExpenseLineEditorsE2E, AVendorsUnpaidExpenseIsPickedPaidUpToItsBalanceAndSaved)
{
    // CV Sumber Kopi's bills: one of 1.500.000 to pay, one of 750.000 of which 500.000 is paid,
    // and one paid when it was recorded; a bill of another vendor.
    const QJsonObject coffee = expense(205, "05/03/2026", 1500000);
    const QJsonObject sugar = expense(205, "01/03/2026", 750000);
    stored("bank_withdrawals", "bank_withdrawal",
           {{"refund_from_id", 1}, {"pay_bill", true}, {"transaction_date", "02/03/2026"},
            {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"expense_id", sugar["id"]}, {"debit", 500000}}}}});
    expense(205, "04/03/2026", 80000, 1);
    expense(206, "03/03/2026", 60000);

    auto draft = std::make_shared<TRXWithdrawal>();
    draft->UUIDString = "e2e-withdrawal-picked-bill";
    draft->transactionDate = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    draft->payForType = BankWithdrawalPaymentForTypeExpense;
    draft->person = testsupport::contact(205, "CV Sumber Kopi");
    draft->person->type = 2;
    form = show(new Form);
    form->initWithTransaction(draft);
    ASSERT_TRUE(settle([&] { return draft->payFromAccount != nullptr; }));
    const qint64 payFromID = draft->payFromAccount->ID;

    // Add Expenses: the vendor's expenses still to pay, newest first, the paid one left out.
    const qsizetype before = sandbox.requests().size();
    form->createWithdrawalDidSelectAddItem();
    auto* picker = topAs<CTExpenseListViewController>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(settle([&] { return picker->shownSections().rows().size() == 2; }));
    const QJsonArray requests = expenseRequests(before);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0)["method"].toString(), "GET");
    EXPECT_EQ(requests.at(0)["path"].toString(), signedInPath("internal/select2_resources/get_unpaid_expense"));
    EXPECT_EQ(requests.at(0)["query"].toObject(), (QJsonObject{{"page", "1"}, {"q", ""}, {"person_id", "205"}}));
    QStringList numbers;
    for (const auto& expense : picker->shownSections().rows())
        numbers << expense->transactionNo;
    EXPECT_EQ(numbers, (QStringList{coffee["transaction_no"].toString(), sugar["transaction_no"].toString()}));
    EXPECT_EQ(picker->numberOfSections(), 2) << "one section per day";

    // The older bill (total 750.000, 250.000 left to pay) opens the editor over the picker.
    picker->rowDidSelectAtIndexPath({1, 0});
    auto* editor = topAs<CTExpenseDetailViewController>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(settle([&] { return editor->mView()->cellAmountToPay()->isVisible(); }));
    EXPECT_EQ(editor->mView()->cellBalanceDue()->detailTextLabel()->text(), "Rp.  250.000,00");
    editor->mView()->didSelectRowAtIndexPath(editor->mView()->tableView(),
                                            platform::ui::IndexPath::forRow(CTExpenseDetailView::kRowAmountToPay,
                                                                            CTExpenseDetailView::kSectionDetail));
    QTest::keyClicks(editor->mView()->cellAmountToPay()->txtSubtitle(), "300000");
    EXPECT_EQ(editor->mView()->cellAmountToPay()->txtSubtitle()->text(), "250.000");
    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return stack()->topViewController() == form.data(); }));
    ASSERT_EQ(draft->items.size(), 1);
    EXPECT_EQ(draft->items.at(0)->itemID, sugar["id"].toInteger());
    EXPECT_DOUBLE_EQ(draft->items.at(0)->amount, 250000);

    // The save sends the picked bill with the amount held to its balance.
    const qsizetype beforeSave = sandbox.requests().size();
    form->btnSubmitDidSelect();
    QJsonObject body;
    ASSERT_TRUE(settle([&] {
        const QJsonArray all = sandbox.requests();
        for (qsizetype i = beforeSave; i < all.size(); ++i) {
            if (all.at(i)["path"].toString().contains("bank_withdrawals")) {
                body = all.at(i)["json"].toObject()["bank_withdrawal"].toObject();
                return true;
            }
        }
        return false;
    }));
    EXPECT_EQ(body["refund_from_id"].toInteger(), payFromID);
    EXPECT_EQ(body["person_id"].toInteger(), 205);
    EXPECT_EQ(body["pay_bill"].toBool(), true);
    EXPECT_EQ(body["transaction_account_lines_attributes"].toArray(),
              (QJsonArray{QJsonObject{{"expense_id", sugar["id"]}, {"description", ""}, {"debit", 250000}}}));
}

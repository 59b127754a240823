// The three bank forms tell a stored document from a new one by its identifier alone: a stored
// document without a number is still an edit (saving it must not post a second document), and
// a number on a draft without an identifier makes no edit.
#include "support/screen_test.h"
#include "fake_form_requests.h"

#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"

#include <QToolButton>

#include <memory>

namespace {

using cashbanktest::FakeRequests;

class BankFormEditModeTest : public testsupport::ScreenTest {
protected:
    // Opens `Form` on a draft with that identifier and number (handed in by `hand`), then checks
    // whether the form took it for a stored document.
    template <class Form, class Draft, class Hand>
    void expectEditMode(qint64 id, const QString& number, bool edit, Hand hand)
    {
        SCOPED_TRACE(QStringLiteral("%1 id %2 number '%3'").arg(Form::staticMetaObject.className()).arg(id).arg(number).toStdString());
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new Form;
        auto requests = std::make_unique<FakeRequests>();
        FakeRequests* fake = requests.get();
        form->setViewModel(std::move(requests));
        auto draft = std::make_shared<Draft>();
        draft->ID = id;
        draft->transactionNo = number;
        hand(form, draft);
        navigationController()->pushViewController(form, false);
        processEvents();
        EXPECT_EQ(form->isEdit(), edit);
        EXPECT_EQ(form->mView()->cellTransactionNumber()->txtField()->text(), number) << "the number row shows the draft's";
        EXPECT_EQ(fake->accounts.isEmpty(), edit) << "only a new document asks for its default accounts";
        const char* title = edit ? "Common-UpdateEdit" : "Common-Create";
        EXPECT_EQ(form->submitButton()->text(), platform::Localization::shared().localized(QLatin1String(title)));
        close();
    }
};

TEST_F(BankFormEditModeTest, AStoredDocumentIsOneByItsIdentifierNotItsNumber)
{
    const struct {
        qint64 id;
        const char* number;
        bool edit;
    } cases[] = {{77, "", true}, {77, "X/00077", true}, {0, "X/00077", false}, {0, "", false}};
    for (const auto& c : cases) {
        const QString number = QString::fromLatin1(c.number);
        expectEditMode<CreateBankDepositViewController, TRXDeposit>(
            c.id, number, c.edit, [](auto* form, const auto& draft) { form->initWithTransaction(draft); });
        expectEditMode<CreateBankWithdrawalViewController, TRXWithdrawal>(
            c.id, number, c.edit, [](auto* form, const auto& draft) { form->initWithTransaction(draft); });
        expectEditMode<CreateBankTransferViewController, TRXTransfer>(
            c.id, number, c.edit, [](auto* form, const auto& draft) { form->setTransaction(draft); });
    }
}

}  // namespace

// The bank deposit form with the real memo and tags editors its rows open: what the user types or
// removes there is in the form's draft and rows once the editor has closed.
#include "../cashbank/bank_form_test.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/lk_token_select_view.h"
#include "models/transaction_tag.h"
#include "models/trx_deposit.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/cashbank/create_bank_deposit_view.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/ctdetail/text/ct_memo_view_controller.h"
#include "support/records.h"

#include <QPlainTextEdit>

namespace {

// SetUp names ScreenTest's own SetUp, the base's base, so a SetUp placed in BankFormTest would not
// run here. The user is signed in before a test pushes its form.
class BankFormEditorsTest : public cashbanktest::BankFormTest<CreateBankDepositViewController> {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }
    // Lets the push transition run out before looking at the stack. The cast gives null when
    // another kind of screen is on top, so callers assert on the result before using it.
    template <class Editor>
    Editor* editorOnTop()
    {
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
        return qobject_cast<Editor*>(navigationController()->topViewController());
    }
    // Clicks the real button, then runs the clock through the closing transition, so the checks
    // after it see the stack as the user would.
    void tapDone(QToolButton* done)
    {
        QTest::mouseClick(done, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
    }
};

TEST_F(BankFormEditorsTest, TheMemoTypedInItsEditorIsTheFormsMemo)
{
    auto deposit = std::make_shared<TRXDeposit>();
    deposit->memo = QStringLiteral("Setoran");
    // A form without a delegate; the cast gives the null the delegate's type, which a bare nullptr
    // does not carry.
    pushForm(deposit, static_cast<CreateBankDepositViewControllerDelegate*>(nullptr));
    form->createDepositDidSelectMemo();
    auto* memo = editorOnTop<CTMemoViewController>();
    ASSERT_NE(memo, nullptr);
    // The editor starts from the draft's memo, so the text set next replaces an existing one.
    EXPECT_EQ(memo->txtMemo()->toPlainText(), "Setoran");
    memo->txtMemo()->setPlainText(QStringLiteral("Setoran tunai minggu ini"));
    tapDone(memo->btnDone());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    // One answer has to show in three places: the draft, the row's subtitle and the form's changed
    // flag.
    EXPECT_EQ(draft()->memo, "Setoran tunai minggu ini");
    EXPECT_EQ(form->mView()->cellMemo()->lblSubtitle()->text(), "Setoran tunai minggu ini");
    EXPECT_TRUE(form->isValueChanged());
}

TEST_F(BankFormEditorsTest, TagsRemovedInTheirEditorAreGoneFromTheForm)
{
    auto deposit = std::make_shared<TRXDeposit>();
    // Two tags, so that after one is removed the ID of the other tells which went.
    deposit->tags = {testsupport::tag(1), testsupport::tag(2)};
    pushForm(deposit, static_cast<CreateBankDepositViewControllerDelegate*>(nullptr));
    form->createDepositDidSelectTags();
    auto* tags = editorOnTop<CTTagListViewController>();
    ASSERT_NE(tags, nullptr);
    ASSERT_EQ(tags->tags().size(), 2);
    auto* chip = qobject_cast<TagCell*>(tags->collectionView()->cellForItemAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    processEvents();
    // The chip leaves the editor's list while the draft still holds both; an editor working on the
    // draft's own list would give 1 here.
    EXPECT_EQ(draft()->tags.size(), 2) << "the form's tags change only on Done";
    tapDone(tags->btnDone());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    ASSERT_EQ(draft()->tags.size(), 1);
    // The chip clicked was the one at row 0, tag 1, so tag 2 is left.
    EXPECT_EQ(draft()->tags.first()->ID, 2);
}

}  // namespace

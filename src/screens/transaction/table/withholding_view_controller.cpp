/*
 * Edits one withholding record: its account, its type and its amount. The controls write straight
 * into withholdingTrans as the user works, and Add only hands that record to the delegate after
 * the sheet has closed. Type 0 takes an amount without an upper limit, while the other type is
 * held to 100; this is enforced both on typing and on switching type. Add is enabled by the
 * account alone, so whatever changes the account must call updateAddButton.
 */
#include "screens/transaction/table/withholding_view_controller.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/trans_more_amount.h"
#include "platform/localization.h"
#include "platform/ui/text_field.h"
#include "screens/transaction/lines/sheet_rows.h"
#include "utils/amount_input.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The limit itself is allowed: switching type replaces only a value above it, so exactly 100 stays
// as typed.
constexpr double kPercentLimit = 100;

}  // namespace

WithholdingViewController::WithholdingViewController(QWidget* parent)
    : TableAmountSheetController(Metrics{-260, 170, 240, 400}, Keyboard::RaisePanel, parent)
{
    setStoryboardIdentifier(QStringLiteral("WithholdingViewController"));
}

void WithholdingViewController::viewDidLoad()
{
    TableAmountSheetController::viewDidLoad();
    // A sheet opened without a record works on a fresh one, which Add then hands over. The other
    // methods dereference withholdingTrans without a test and rely on this.
    if (!withholdingTrans)
        withholdingTrans = std::make_shared<TransMoreAmount>();
    // The order matters: initData and localization write into widgets that are null until build
    // has made them.
    build();
    initData();
    localization();
}

void WithholdingViewController::build()
{
    buildTitleBar(QStringLiteral("withholdingTitleLabel"), [this] { deleteAction(); }, [this] { clickAddAction(); });
    accountValueLabel_ = addChoiceRow(QStringLiteral("accountRow"), &accountTitleLabel_,
                                      QStringLiteral("accountValueLabel"), [this] { changeAccountAction(); });
    // Shown until the record has a named account.
    accountValueLabel_->setText(platform::localized("Select-Account"));
    withholdingUsingValueLabel_ =
        addChoiceRow(QStringLiteral("withholdingUsingRow"), &withholdingUsingTitleLabel_,
                     QStringLiteral("withholdingUsingValueLabel"), [this] { changeWithholdingUsingAction(); });
    withholdingAmountTextfield_ = makeAmountField(QStringLiteral("withholdingAmountTextfield"),
                                                  [this] { textviewChangeAmountAction(); }, -1);
    sheetLayout()->addWidget(SheetRows::captionRow(vMain(), QStringLiteral("withholdingAmountRow"),
                                                   &withholdingAmountTitleLabel_,
                                                   QStringLiteral("withholdingAmountTitleLabel"),
                                                   withholdingAmountTextfield_));
    popoverWithholdingUsing_ = BaseView::create<LKPopoverView>(this);
    popoverWithholdingUsing_->setObjectName(QStringLiteral("popoverWithholdingUsing"));
    popoverWithholdingUsing_->hide();
}

void WithholdingViewController::initData()
{
    const TransMoreAmount& record = *withholdingTrans;
    // An account without a name leaves the prompt set in build. Add can still be enabled then,
    // because updateAddButton looks at the ID and not at the name.
    if (record.account && !record.account->name.isEmpty())
        accountValueLabel_->setText(record.account->name);
    withholdingUsingValueLabel_->setText(EnumUtil::shortStringDisplayForDiscountType(record.discountType));
    // A zero amount shows as an empty field, so the user need not remove a 0 before typing; the
    // record keeps its 0.
    withholdingAmountTextfield_->setText(record.amount == 0 ? QString()
                                                            : AmountInput::editText(record.amount, AmountInput::kDecimalLength));
    popoverWithholdingUsing_->setDataSource(this);
    popoverWithholdingUsing_->setDelegate(this);
    popoverWithholdingUsing_->setIsDynamicContent(true);
    // The flag is read once, here, so the opener has to set it before the sheet loads.
    deleteButton_->setVisible(!isHiddenRecycle);
    updateAddButton();
}

void WithholdingViewController::localization()
{
    const QString transaction = QStringLiteral("Transaction");
    titleLabel_->setText(platform::localized("TransactionDetail-Withholding", transaction));
    addButton_->setText(platform::localized("add", transaction));
    accountTitleLabel_->setText(platform::localized("EmptyTitle-Account", "Common"));
    withholdingUsingTitleLabel_->setText(platform::localized("TransactionCreate-WithholdingUsing", transaction));
    withholdingAmountTitleLabel_->setText(platform::localized("Withholding_amount", transaction));
}

// Runs on load and after each account choice. An account with ID 0 counts as none, and the amount
// plays no part, so a withholding of zero can be added.
void WithholdingViewController::updateAddButton()
{
    // A withholding is booked to its account: without one there is nothing to add.
    addButton_->setEnabled(withholdingTrans->account && withholdingTrans->account->ID > 0);
}

void WithholdingViewController::textviewChangeAmountAction()
{
    const QString text = withholdingTrans->discountType == 0
                             ? AmountInput::regrouped(withholdingAmountTextfield_->text())
                             : AmountInput::regroupedWithMaximum(withholdingAmountTextfield_->text(), kPercentLimit);
    withholdingAmountTextfield_->setText(text);
    // The amount is read from the regrouped text and not from the raw input, so the record holds
    // what the field shows, including any limit just applied.
    withholdingTrans->amount = AmountInput::read(text);
}

void WithholdingViewController::clickAddAction()
{
    endEditing();
    // The button's state is the one test for a usable account, so a call that comes by another
    // route than a click stops here too.
    if (!addButton_->isEnabled())
        return;
    // The lambda holds its own copies of the delegate and the record and not the sheet, which has
    // gone when it runs. The delegate is weak and is tested at that moment, so an opener that has
    // gone is skipped.
    closeAndAnswer([delegate = delegate_, record = withholdingTrans] {
        if (auto* receiver = delegate.get())
            receiver->updatedWithholding(record);
    });
}

void WithholdingViewController::deleteAction()
{
    // The record is left as it is and is not passed on; the receiver has to know which withholding
    // it gave to this sheet.
    closeAndAnswer([delegate = delegate_] {
        if (auto* receiver = delegate.get())
            receiver->removeWithholding();
    });
}

void WithholdingViewController::changeAccountAction()
{
    endEditing();
    // With no account the picker gets 0, which updateAddButton also treats as no account.
    const qint64 selectedID = withholdingTrans->account ? withholdingTrans->account->ID : 0;
    presentAccountPicker(SelectTypeAccountAll, selectedID,
                         [this](const std::shared_ptr<Account>& account) { selectAccount(account); });
}

void WithholdingViewController::selectAccount(const std::shared_ptr<Account>& account)
{
    // A null account keeps the earlier choice, with its label and button state.
    if (!account)
        return;
    withholdingTrans->account = account;
    accountValueLabel_->setText(account->name);
    // This comes after the record is changed, because the button's state is worked out from the
    // record's account.
    updateAddButton();
}

void WithholdingViewController::changeWithholdingUsingAction()
{
    popoverWithholdingUsing_->showPopoverFromView(withholdingUsingValueLabel_);
}

qint64 WithholdingViewController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return 2;
}

QString WithholdingViewController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    // Index 0 is type 0 and whatever else is type 1, the same mapping as in
    // popoverViewDidSelectAtIndex. The two have to change together, or the title tapped would not
    // be the type stored.
    return EnumUtil::shortStringDisplayForDiscountType(index == 0 ? 0 : 1);
}

bool WithholdingViewController::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64)
{
    return false;
}

QIcon WithholdingViewController::popoverViewIconOfItemAtIndex(LKPopoverView*, qint64)
{
    return QIcon();
}

void WithholdingViewController::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (index == 0) {
        // Going back to type 0 needs no check, since that type has no limit: 100 entered under the
        // other type stays 100.
        withholdingTrans->discountType = 0;
    } else {
        withholdingTrans->discountType = 1;
        // An amount that was fine under type 0 can be too large now: 250 becomes 100, while 40
        // stays 40.
        if (AmountInput::read(withholdingAmountTextfield_->text()) > kPercentLimit) {
            withholdingAmountTextfield_->setText(QStringLiteral("100"));
            // Set along with the text, so the field and the record agree without relying on
            // setText to run the edit handler.
            withholdingTrans->amount = kPercentLimit;
        }
    }
    withholdingUsingValueLabel_->setText(EnumUtil::shortStringDisplayForDiscountType(withholdingTrans->discountType));
}

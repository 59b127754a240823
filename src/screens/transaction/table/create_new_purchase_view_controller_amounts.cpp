// The purchase table form's extra amounts (discount, deposit, withholding), the add-more choice
// and the other-information sub-form.
#include "screens/transaction/table/create_new_purchase_view_controller.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/other_infor_class.h"
#include "models/trans_more_amount.h"
#include "models/trx_purchase.h"
#include "platform/localization.h"
#include "screens/shell/router.h"
#include "session/helpers_session.h"
#include "utils/localized_text.h"

namespace {

// Index of the lines section, which also holds the totals row with the extra amounts, so the
// handlers for those amounts reload this section alone.
constexpr int kSectionLines = 1;
// The side `Helpers` answers for: 0 purchases.
constexpr qint64 kOverviewPurchases = 0;

bool hasAccount(const std::shared_ptr<Account>& account)
{
    // An account whose ID is 0 or below counts as no account, just like a null pointer; the sheets
    // then start from the default account instead.
    return account && account->ID > 0;
}

}  // namespace

// --- The add-more choice ---

void CreateNewPurchaseViewController::addMoreBalance()
{
    const TRXPurchase& draft = *transaction_;
    // The answer comes back to `selectedOtherField` as a title, not as a type.
    Router::gotoOtherField(this, kOverviewPurchases, draft.variantType, draft.isConvertFromOrder(), this);
}

void CreateNewPurchaseViewController::selectedOtherField(const QString& title)
{
    TRXPurchase& draft = *transaction_;
    // The match is on localized text, so the chooser's titles must come from these same keys. A
    // title that matches none opens no sheet but still runs the rule and the reload below.
    if (title == text("TransactionDetail-Deposit")) {
        draft.isShowDeposit = true;
        selectDeposit();
    } else if (title == text("TransactionDetail-Discount")) {
        draft.isShowDiscount = true;
        selectDiscount();
    } else if (title == text("TransactionDetail-Withholding")) {
        draft.isShowWithholding = true;
        selectWithholding();
    }
    // Runs once the show flag is set, so that the amount just chosen counts when the add-more
    // entry is shown or hidden.
    isCheckAddMoreField();
    reloadTableBySection(kSectionLines);
}

// --- Discount ---

void CreateNewPurchaseViewController::selectDiscount()
{
    Router::gotoDiscountSheet(this, transaction_->discountTrans, this);
}

void CreateNewPurchaseViewController::updated(const std::shared_ptr<TransMoreAmount>& discountTrans)
{
    // A null answer leaves the draft as it was and does not mark the form changed.
    if (!discountTrans)
        return;
    TRXPurchase& draft = *transaction_;
    // The tax order, amount and type must all reach the draft before `calculateTaxDetails`, or the
    // taxes would be worked out from the old discount.
    draft.isTaxAfterDiscount = discountTrans->isTaxAfterDiscount;
    draft.discount = discountTrans->amount;
    draft.discountType = discountTrans->discountType;
    draft.discountTrans = discountTrans;
    draft.calculateTaxDetails();
    setIsValueChanged(true);
    reloadTableBySection(kSectionLines);
}

void CreateNewPurchaseViewController::removeDiscount()
{
    TRXPurchase& draft = *transaction_;
    if (draft.discountTrans)
        draft.discountTrans->discountType = DiscountTypePercent;
    draft.discount = 0;
    draft.isShowDiscount = false;
    // Must follow the zeroing of `discount`, so that the taxes no longer reflect the removed
    // amount.
    draft.calculateTaxDetails();
    setIsValueChanged(true);
    isCheckAddMoreField();
    reloadTableBySection(kSectionLines);
}

// --- Deposit ---

void CreateNewPurchaseViewController::selectDeposit()
{
    const TRXPurchase& draft = *transaction_;
    // For a variant that `Helpers` allows no deposit, no sheet opens.
    if (!Helpers::isShowDeposit(kOverviewPurchases, draft.variantType))
        return;
    // The sheet gets a record of its own, so the draft's deposit amount changes only when
    // `updatedDeposit` takes the answer.
    auto value = std::make_shared<TransMoreAmount>();
    if (hasAccount(draft.depositAccount)) {
        value->account = draft.depositAccount;
        value->amount = draft.depositAmount;
    } else {
        value->account = accountDepositDefault_;
    }
    Router::gotoDepositSheet(this, value, this);
}

void CreateNewPurchaseViewController::updatedDeposit(const std::shared_ptr<TransMoreAmount>& depositTrans)
{
    if (!depositTrans)
        return;
    transaction_->depositAccount = depositTrans->account;
    transaction_->depositAmount = depositTrans->amount;
    setIsValueChanged(true);
    reloadTableBySection(kSectionLines);
}

void CreateNewPurchaseViewController::removeDeposit()
{
    TRXPurchase& draft = *transaction_;
    // The account goes along with the amount: `selectDeposit` takes a stored account as the sign
    // of an existing deposit and would otherwise reopen on it with 0 instead of on the default.
    draft.depositAccount.reset();
    draft.depositAmount = 0;
    draft.isShowDeposit = false;
    setIsValueChanged(true);
    isCheckAddMoreField();
    reloadTableBySection(kSectionLines);
}

// --- Withholding ---

void CreateNewPurchaseViewController::selectWithholding()
{
    const TRXPurchase& draft = *transaction_;
    std::shared_ptr<TransMoreAmount> value;
    if (hasAccount(draft.withholdingAccount))
        value = TransMoreAmount::withholding(draft.withholdingAccount, draft.withholdingType, draft.withholding);
    else
        value = TransMoreAmount::withholding(accountWithholdingDefault_, 0, 0);
    Router::gotoWithholdingSheet(this, value, false, this);
}

// A withholding needs its account: the totals would take it off while the body sent no account.
void CreateNewPurchaseViewController::updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans)
{
    if (!withholdingTrans || !hasAccount(withholdingTrans->account))
        return;
    TRXPurchase& draft = *transaction_;
    // The sheet gives its type as a `discountType`; it is converted here to the draft's own
    // withholding type.
    draft.withholdingType = TransMoreAmount::withholdingTypeOf(withholdingTrans->discountType);
    draft.withholdingAccount = withholdingTrans->account;
    draft.withholding = withholdingTrans->amount;
    setIsValueChanged(true);
    reloadTableBySection(kSectionLines);
}

void CreateNewPurchaseViewController::removeWithholding()
{
    TRXPurchase& draft = *transaction_;
    draft.withholdingType = 0;
    // Without an account, `selectWithholding` starts again from the default account with type 0
    // and amount 0.
    draft.withholdingAccount.reset();
    draft.withholding = 0;
    draft.isShowWithholding = false;
    setIsValueChanged(true);
    isCheckAddMoreField();
    reloadTableBySection(kSectionLines);
}

// --- Other information ---

void CreateNewPurchaseViewController::addOtherInfo()
{
    TRXPurchase& draft = *transaction_;
    // The sub-form needs a person on the draft; without one the user gets a message and the draft
    // stays untouched.
    if (!draft.person) {
        showFailedNotificationWithMessage(text("TransactionCreate-ShippingNoCustomer"));
        return;
    }
    // The form keeps its tags and attachments in its own lists, so they are written to the draft
    // before it is converted; the sub-form would otherwise miss them.
    draft.tags = arrayTags_;
    draft.attachments = arrayAttachments_;
    Router::gotoOtherInfoSubForm(this, OtherInforClass::convertFromPurchases(draft), kOverviewPurchases, isEdit(), this);
}

void CreateNewPurchaseViewController::editHeader()
{
    addOtherInfo();
}

void CreateNewPurchaseViewController::changed(const std::shared_ptr<OtherInforClass>& info)
{
    if (!info)
        return;
    setIsValueChanged(true);
    // The draft is filled first because `updateOtherInfoItem` rebuilds the rows from it, and the
    // table reload then shows those rows.
    info->applyTo(*transaction_);
    arrayTags_ = info->tags;
    arrayAttachments_ = info->attachments;
    updateOtherInfoItem();
    reloadTableView();
}

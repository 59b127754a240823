#pragma once

#include "models/trans_more_amount_object.h"

#include <QString>

#include <functional>
#include <optional>

class NewOtherFieldController;
class NewOtherFieldControllerDelegate;
class OtherInfoController;
class SelectPaymentController;
class SelectPaymentControllerDelegate;
class TRXCreateNormal;
class WithholdingController;
class WithholdingControllerDelegate;
struct OtherInforObject;

// The entry form's secondary editors, made by the screen factory: the other-info page
// ("Transaction" / "OtherInfoController"), the account picker sheet ("Transaction" /
// "SelectPaymentController"), the withholding sheet ("Common" / "WithholdingController") and
// the additional-field sheet ("NewOtherField" / "NewOtherFieldController"). Each maker below
// gives the screen ready to be pushed (the page) or presented (the sheets, over full screen and
// without animation: they slide themselves in).
namespace OtherInfoStoryboard {

inline const QString kTransaction = QStringLiteral("Transaction");
inline const QString kCommon = QStringLiteral("Common");
inline const QString kNewOtherField = QStringLiteral("NewOtherField");
inline const QString kOtherInfoController = QStringLiteral("OtherInfoController");
inline const QString kSelectPaymentController = QStringLiteral("SelectPaymentController");
inline const QString kWithholdingController = QStringLiteral("WithholdingController");
inline const QString kNewOtherFieldController = QStringLiteral("NewOtherFieldController");

// Registers the screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

// The other-info page for the draft: its record made from the draft, and `done` called once,
// when the user leaves it, with the record, whether it was left with Back, and whether anything
// was changed on it.
OtherInfoController* makeOtherInfo(const TRXCreateNormal& draft,
                                   std::function<void(const OtherInforObject& info, bool isBack, bool isChanged)> done);
// The account picker sheet of a pay-from (`isPayForm`) or deposit-to field; `selectType` is the
// kind of accounts listed (1: cash and bank), `selectedID` the account shown as chosen (0: none).
SelectPaymentController* makeAccountPicker(qint64 selectType, qint64 selectedID, bool isPayForm,
                                           SelectPaymentControllerDelegate* delegate);
// The withholding sheet on a copy of `item`.
WithholdingController* makeWithholding(const TransMoreAmountObject& item, WithholdingControllerDelegate* delegate);
// The additional-field sheet for a document kind (TransactionType).
NewOtherFieldController* makeNewOtherField(qint64 transactionType, bool isConvertFromOrder,
                                           NewOtherFieldControllerDelegate* delegate);

}  // namespace OtherInfoStoryboard

/*
 * Edits a document discount: two popovers choose the tax order and the unit, and a text field
 * takes the amount. This controller is data source and delegate of both popovers, so the callbacks
 * tell them apart by the view pointer. Popover choices are written into the shared record at once,
 * and the unit then decides how typed text is limited. Add parses the amount, and both Add and
 * remove leave through `closeAndAnswerDiscount`.
 */
#include "screens/transaction/table/discount_view_controller.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_more_amount.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/text_field.h"
#include "screens/transaction/lines/sheet_rows.h"
#include "utils/amount_input.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The ceiling of a percentage discount, applied while typing and again when the unit is switched
// to percent. Rupiah amounts are not held to it.
constexpr double kPercentLimit = 100;

// The tax order's text: a discount taken before tax is one the taxes are computed after.
QString calculationText(bool isTaxAfterDiscount)
{
    return platform::localized(
        isTaxAfterDiscount ? "TransactionCreate-DiscountBeforeTax" : "TransactionCreate-DiscountAfterTax", "Transaction");
}

}  // namespace

DiscountViewController::DiscountViewController(QWidget* parent)
    : TableAmountSheetController(Metrics{-260, 170, 240, 400}, Keyboard::Manager, parent)
{
    setStoryboardIdentifier(QStringLiteral("DiscountViewController"));
}

DiscountViewController::~DiscountViewController()
{
    qCDebug(platform::lcApp, "DiscountViewController released");
}

void DiscountViewController::viewDidLoad()
{
    TableAmountSheetController::viewDidLoad();
    // Guarantees a record for the rest of the sheet, since the methods below dereference
    // `discountTrans` unchecked.
    if (!discountTrans)
        discountTrans = std::make_shared<TransMoreAmount>();
    build();
    initData();
    localization();
}

void DiscountViewController::build()
{
    buildTitleBar(QStringLiteral("discountTitleLabel"), [this] { deleteAction(); }, [this] { clickAddAction(); });
    calculationValueLabel_ = addChoiceRow(QStringLiteral("calculationRow"), &calculationTitleLabel_,
                                          QStringLiteral("calculationValueLabel"), [this] { changeCalculationAction(); });
    discountUsingValueLabel_ =
        addChoiceRow(QStringLiteral("discountUsingRow"), &discountUsingTitleLabel_,
                     QStringLiteral("discountUsingValueLabel"), [this] { changeDiscountUsingAction(); });
    discountAmountTextfield_ = makeAmountField(QStringLiteral("discountAmountTextfield"),
                                               [this] { textviewChangeAccountAction(); }, -1);
    sheetLayout()->addWidget(SheetRows::captionRow(vMain(), QStringLiteral("discountAmountRow"),
                                                   &discountAmountTitleLabel_,
                                                   QStringLiteral("discountAmountTitleLabel"), discountAmountTextfield_));
    // Both popovers start hidden and are children of this controller. They must exist before
    // `initData` runs, because it connects them to their data source and delegate.
    popoverCalculation_ = BaseView::create<LKPopoverView>(this);
    popoverCalculation_->setObjectName(QStringLiteral("popoverCalculation"));
    popoverCalculation_->hide();
    popoverDiscountUsing_ = BaseView::create<LKPopoverView>(this);
    popoverDiscountUsing_->setObjectName(QStringLiteral("popoverDiscountUsing"));
    popoverDiscountUsing_->hide();
}

void DiscountViewController::initData()
{
    const TransMoreAmount& record = *discountTrans;
    calculationValueLabel_->setText(calculationText(record.isTaxAfterDiscount));
    // Unlike other amounts, zero is shown as an empty field, so typing starts without a digit to
    // delete.
    discountAmountTextfield_->setText(record.amount == 0 ? QString()
                                                         : AmountInput::editText(record.amount, AmountInput::kDecimalLength));
    discountUsingValueLabel_->setText(EnumUtil::shortStringDisplayForDiscountType(record.discountType));
    for (LKPopoverView* popover : {popoverCalculation_, popoverDiscountUsing_}) {
        popover->setDataSource(this);
        popover->setDelegate(this);
        popover->setIsDynamicContent(true);
    }
}

void DiscountViewController::localization()
{
    const QString transaction = QStringLiteral("Transaction");
    titleLabel_->setText(platform::localized("TransactionDetail-Discount", transaction));
    addButton_->setText(platform::localized("add", transaction));
    calculationTitleLabel_->setText(platform::localized("calculation", transaction));
    discountUsingTitleLabel_->setText(platform::localized("TransactionCreate-DiscountUsing", transaction));
    discountAmountTitleLabel_->setText(platform::localized("TransactionCreate-DiscountAmount", transaction));
}

void DiscountViewController::textviewChangeAccountAction()
{
    // The limit follows the unit held in the record: type 0 is only regrouped, type 1 also gets
    // 100 as its maximum. This is why a unit choice must reach the record before the next edit.
    const QString text = discountTrans->discountType == 0
                             ? AmountInput::regrouped(discountAmountTextfield_->text())
                             : AmountInput::regroupedWithMaximum(discountAmountTextfield_->text(), kPercentLimit);
    discountAmountTextfield_->setText(text);
}

void DiscountViewController::clickAddAction()
{
    // Editing is ended before the field text is read into the record.
    endEditing();
    discountTrans->amount = AmountInput::read(discountAmountTextfield_->text());
    closeAndAnswerDiscount([record = discountTrans](DiscountViewControllerDelegate* receiver) {
        receiver->updated(record);
    });
}

void DiscountViewController::deleteAction()
{
    closeAndAnswerDiscount([](DiscountViewControllerDelegate* receiver) { receiver->removeDiscount(); });
}

// Shared exit for Add and remove. The given answer runs only if the delegate is still alive when
// the sheet has closed, and it receives a non-null pointer, so the callers need no check of their
// own.
void DiscountViewController::closeAndAnswerDiscount(std::function<void(DiscountViewControllerDelegate*)> answer)
{
    // The popovers go with the sheet, before the opener hears of it.
    popoverCalculation_->dismissPopOver();
    popoverDiscountUsing_->dismissPopOver();
    closeAndAnswer([delegate = delegate_, answer = std::move(answer)] {
        if (auto* receiver = delegate.get())
            answer(receiver);
    });
}

void DiscountViewController::changeCalculationAction()
{
    // Pan is switched back on and editing ended before the popover opens over the sheet.
    setPanEnabled(true);
    endEditing();
    popoverCalculation_->showPopoverFromView(calculationValueLabel_);
}

void DiscountViewController::changeDiscountUsingAction()
{
    setPanEnabled(true);
    endEditing();
    popoverDiscountUsing_->showPopoverFromView(discountUsingValueLabel_);
}

qint64 DiscountViewController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    // Two rows serve either popover: before or after tax, and discount type 0 or 1.
    return 2;
}

QString DiscountViewController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    // The row order here must match `popoverViewDidSelectAtIndex`. If only one of them changed,
    // the user would pick one title and store the other value.
    if (view == popoverCalculation_)
        return calculationText(index == 0);
    return EnumUtil::shortStringDisplayForDiscountType(index == 0 ? 0 : 1);
}

bool DiscountViewController::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64)
{
    return false;
}

QIcon DiscountViewController::popoverViewIconOfItemAtIndex(LKPopoverView*, qint64)
{
    return QIcon();
}

void DiscountViewController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverCalculation_) {
        // Row 0 is "before tax": the taxes are computed after the discount.
        discountTrans->isTaxAfterDiscount = index == 0;
        calculationValueLabel_->setText(calculationText(discountTrans->isTaxAfterDiscount));
        return;
    }
    // Stored before the amount is checked, so later typing is already limited by the new unit.
    discountTrans->discountType = index == 0 ? 0 : 1;
    discountUsingValueLabel_->setText(EnumUtil::shortStringDisplayForDiscountType(discountTrans->discountType));
    // An amount typed in rupiah may be too large for a percentage: 250000 becomes 100 on switching
    // to percent, while 15 stays 15. Only the field text changes here; the record's amount waits
    // for Add. Switching back to type 0 does not restore the earlier number.
    if (index == 1 && AmountInput::read(discountAmountTextfield_->text()) > kPercentLimit)
        discountAmountTextfield_->setText(QStringLiteral("100"));
}

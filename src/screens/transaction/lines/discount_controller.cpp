/*
 * Fills the shared amount sheet with two choices and an amount, and serves both choices' popovers
 * as their one data source and delegate. The popovers are made in the constructor, the labels and
 * the text field when the view loads, and initData() then fills them from item_. A tap on a row
 * opens its popover at the value label; the pick comes back as a list index, is stored in item_
 * and is shown in that same label. The chosen unit also decides how the amount text is limited,
 * both while typing and when the unit changes.
 */
#include "screens/transaction/lines/discount_controller.h"

#include "platform/localization.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/sheet_rows.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Flag and text name the same choice from opposite sides: tax after discount means the discount
// comes before tax, so true picks the "DiscountBeforeTax" text.
QString calculationText(bool isTaxAfterDiscount)
{
    return platform::localized(
        isTaxAfterDiscount ? "TransactionCreate-DiscountBeforeTax" : "TransactionCreate-DiscountAfterTax", "Transaction");
}

QString unitText(ValueDataType type)
{
    return type == ValueDataType::value ? QStringLiteral("Rp") : QStringLiteral("%");
}

}  // namespace

DiscountController::DiscountController(QWidget* parent)
    : MoreAmountSheetController(Metrics{-260, 170, 240, 300}, parent)
{
    // Made here and not in build(), so the two public accessors return a view even before the
    // sheet loads. The data source and delegate are attached later, in initData().
    popoverCalculation_ = BaseView::create<LKPopoverView>(this);
    popoverCalculation_->setObjectName(QStringLiteral("popoverCalculation"));
    popoverCalculation_->hide();
    popoverDiscountUsing_ = BaseView::create<LKPopoverView>(this);
    popoverDiscountUsing_->setObjectName(QStringLiteral("popoverDiscountUsing"));
    popoverDiscountUsing_->hide();
}

void DiscountController::viewDidLoad()
{
    MoreAmountSheetController::viewDidLoad();
    build();
    initData();
    localization();
}

void DiscountController::build()
{
    QWidget* sheet = vMain();
    buildTitleBar(QStringLiteral("lblDiscountTitle"));

    lblCalculateValue_ = LinesChrome::makeLabel(sheet, QStringLiteral("lblCalculateValue"), 2, LinesChrome::darkText());
    sheetLayout()->addWidget(SheetRows::captionRow(sheet, QStringLiteral("vCalculate"), &lblCalculateTitle_,
                                                   QStringLiteral("lblCalculateTitle"), lblCalculateValue_,
                                                   [this] { changeCalculateAction(); }));
    lblDiscountUsingValue_ =
        LinesChrome::makeLabel(sheet, QStringLiteral("lblDiscountUsingValue"), 2, LinesChrome::darkText());
    sheetLayout()->addWidget(SheetRows::captionRow(sheet, QStringLiteral("vDiscountUsing"), &lblDiscountUsingTitle_,
                                                   QStringLiteral("lblDiscountUsingTitle"), lblDiscountUsingValue_,
                                                   [this] { changeDiscountUsingAction(); }));
    txtAmount_ = makeAmountField(QStringLiteral("txtAmount"), [this] { textfieldDidChange(); });
    sheetLayout()->addWidget(SheetRows::captionRow(sheet, QStringLiteral("vAmount"), &lblAmountTitle_,
                                                   QStringLiteral("lblAmountTitle"), txtAmount_));
}

void DiscountController::initData()
{
    lblCalculateValue_->setText(calculationText(item_.isTaxAfterDiscount));
    // A zero amount leaves the field empty instead of showing "0". No prefix is written, because
    // the unit has a row of its own.
    txtAmount_->setText(item_.amount == 0 ? QString() : DoubleExt::formatToString(item_.amount, QString(), 6, 0));
    // Both popovers report to this controller, so the callbacks below tell them apart by comparing
    // the view pointer.
    for (LKPopoverView* popover : {popoverCalculation_, popoverDiscountUsing_}) {
        popover->setDataSource(this);
        popover->setDelegate(this);
        popover->setIsDynamicContent(true);
    }
    lblDiscountUsingValue_->setText(unitText(item_.type));
    btnAdd_->setAccessibleName(QStringLiteral("btn_add_discount"));
    btnDelete_->setAccessibleName(QStringLiteral("btn_delete_discount"));
    txtAmount_->setAccessibleName(QStringLiteral("txt_amount_discount"));
}

void DiscountController::localization()
{
    titleLabel_->setText(platform::localized("TransactionDetail-Discount", "Transaction"));
    btnAdd_->setText(platform::localized("add", "Transaction"));
    lblCalculateTitle_->setText(platform::localized("calculation", "Transaction"));
    lblDiscountUsingTitle_->setText(platform::localized("TransactionCreate-DiscountUsing", "Transaction"));
    lblAmountTitle_->setText(platform::localized("TransactionCreate-DiscountAmount", "Transaction"));
}

void DiscountController::textfieldDidChange()
{
    // The unit is read again at each change, so a switch between Rp and % applies from the next
    // keystroke. Only % has a ceiling, 100; an amount in Rp is just regrouped.
    const QString text = item_.type == ValueDataType::value ? AmountInput::regrouped(txtAmount_->text())
                                                            : AmountInput::regroupedWithMaximum(txtAmount_->text(), 100);
    txtAmount_->setText(text);
}

platform::ui::TextField* DiscountController::amountField() const
{
    return txtAmount_;
}

void DiscountController::tellDelegate(QObject* delegate, const std::optional<TransMoreAmountObject>& item, bool isRemoved)
{
    // A delegate that is null or lacks the interface makes the cast null, and nothing is reported.
    if (auto* target = qobject_cast<DiscountControllerDelegate*>(delegate))
        target->updatedDiscount(item, isRemoved);
}

void DiscountController::changeCalculateAction()
{
    // Undoes the editing state first: the sheet can be dragged again and the field gives up focus
    // before the list opens.
    setPanEnabled(true);
    txtAmount_->clearFocus();
    popoverCalculation_->showPopoverFromView(lblCalculateValue_);
}

void DiscountController::changeDiscountUsingAction()
{
    setPanEnabled(true);
    txtAmount_->clearFocus();
    popoverDiscountUsing_->showPopoverFromView(lblDiscountUsingValue_);
}

qint64 DiscountController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    // Holds for both lists; the title and selection callbacks read index 0 as the first choice and
    // anything else as the second.
    return 2;
}

QString DiscountController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    // Index 0 yields true and so the discount-before-tax text. popoverViewDidSelectAtIndex()
    // stores index == 0 in the flag, so the order here and there must change together.
    if (view == popoverCalculation_)
        return calculationText(index == 0);
    return index == 0 ? QStringLiteral("Rp") : QStringLiteral("%");
}

QIcon DiscountController::popoverViewIconOfItemAtIndex(LKPopoverView*, qint64)
{
    return QIcon();
}

bool DiscountController::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64)
{
    return false;
}

void DiscountController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverCalculation_) {
        // Goes straight into the sheet's own record, without waiting for the add button.
        item_.isTaxAfterDiscount = index == 0;
        lblCalculateValue_->setText(calculationText(item_.isTaxAfterDiscount));
        return;
    }
    // A change to Rp leaves the amount as it is, since Rp has no upper limit.
    if (index == 0) {
        item_.type = ValueDataType::value;
        lblDiscountUsingValue_->setText(unitText(item_.type));
        return;
    }
    item_.type = ValueDataType::percent;
    lblDiscountUsingValue_->setText(unitText(item_.type));
    // An amount typed in Rp can be too large for a percentage: 2500 becomes 100, while 40 or
    // exactly 100 stays. Without this step the old figure would remain until the next edit ran
    // textfieldDidChange().
    if (AmountInput::read(txtAmount_->text()) > 100)
        txtAmount_->setText(QStringLiteral("100"));
}

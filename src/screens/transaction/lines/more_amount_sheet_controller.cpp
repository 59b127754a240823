/*
 * Provides the title bar and the closing steps that the extra amount sheets share. Delete and add
 * both end in closeAndReport, which closes the sheet first and then tells the delegate and after
 * it the completion. A subclass supplies the amount field and the call to its own delegate
 * interface.
 */
#include "screens/transaction/lines/more_amount_sheet_controller.h"

#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/sheet_rows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

MoreAmountSheetController::MoreAmountSheetController(const Metrics& metrics, QWidget* parent)
    : AmountSheetController(metrics, parent)
{
}

void MoreAmountSheetController::buildTitleBar(const QString& titleName)
{
    QWidget* sheet = vMain();
    QHBoxLayout* bar = SheetRows::titleBar(sheet, &titleLabel_, titleName);
    btnDelete_ = SheetRows::deleteButton(sheet, QStringLiteral("btnDelete"), [this] { deleteAction(); });
    bar->addWidget(btnDelete_);
    btnAdd_ = LinesChrome::makePrimaryButton(sheet, QStringLiteral("btnAdd"), QString(), [this] { addAction(); });
    btnAdd_->setMinimumWidth(80);
    bar->addWidget(btnAdd_);
    sheetLayout()->addLayout(bar);
}

// Bypasses closeAndReport, so neither the delegate nor the completion hears of a plain close.
void MoreAmountSheetController::closePopupAction()
{
    closeView(500);
}

void MoreAmountSheetController::deleteAction()
{
    closeAndReport(std::nullopt, true);
}

void MoreAmountSheetController::addAction()
{
    // Editing ends before the text is read, so the amount comes from the field's final text.
    amountField()->clearFocus();
    // Read with the decimals typed (up to 6), not rounded to 2.
    item_.amount = AmountInput::read(amountField()->text());
    closeAndReport(item_, false);
}

void MoreAmountSheetController::closeAndReport(const std::optional<TransMoreAmountObject>& item, bool isRemoved)
{
    // The sheet may be destroyed before the closing callback runs; the pointer is then null and
    // nothing is reported. The item is captured by value because both callers pass a temporary
    // optional that is gone by then.
    QPointer<MoreAmountSheetController> self(this);
    closeView(300, [self, item, isRemoved] {
        if (!self)
            return;
        self->tellDelegate(self->delegate_.data(), item, isRemoved);
        if (self->completion_)
            self->completion_(item, isRemoved);
    });
}

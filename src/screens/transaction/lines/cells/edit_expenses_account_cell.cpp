/*
 * Shows one line with its description, amount and tax, and passes each edit to the delegate
 * together with the row's index. The cell never writes to the item it is given; the delegate has
 * to store what it is told. loadProduct builds the widgets when needed, remembers the index and
 * fills the fields without reporting anything back. User edits come in through the Qt signals
 * connected in initialization, which are chosen or blocked so that filling the row is not mistaken
 * for typing.
 */
#include "screens/transaction/lines/cells/edit_expenses_account_cell.h"

#include "components/lk_label.h"
#include "models/trans_item.h"
#include "platform/localization.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/cells/line_row_parts.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "utils/string_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The length limit given to AmountInput::acceptsChange for the amount field.
constexpr int kAmountMaxLength = 25;

}  // namespace

EditExpensesAccountCell::EditExpensesAccountCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

void EditExpensesAccountCell::initialization()
{
    BaseTableViewCell::initialization();
    QVBoxLayout* column = LineRowParts::makeCard(this, &mainView_);
    auto* nameRow = new QHBoxLayout;
    nameLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("nameLabel"), 2, LinesChrome::darkText(), LabelWeight::Medium);
    nameRow->addWidget(nameLabel_, 1);
    deleteItemButton_ = LinesChrome::makeDeleteButton(mainView_, QStringLiteral("deleteItemButton"), [this] { removeItemAction(); });
    nameRow->addWidget(deleteItemButton_);
    column->addLayout(nameRow);
    descriptionTextview_ = LineRowParts::makeDescription(mainView_, &descriptionTitleLabel_);
    // textChanged also fires when the text is set by code, which is why loadProduct blocks the
    // editor's signals while it fills it.
    connect(descriptionTextview_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });
    column->addWidget(descriptionTextview_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    amountTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("amountTitleLabel"), 0, LinesChrome::greyText());
    taxTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("taxTitleLabel"), 0, LinesChrome::greyText());
    grid->addWidget(amountTitleLabel_, 0, 0);
    grid->addWidget(taxTitleLabel_, 0, 1);
    amountTextfield_ = LineRowParts::makeField(mainView_, QStringLiteral("amountTextfield"));
    // Asked before an edit is applied, so the field's text here is still the old one, and the
    // proposed change is described by the place, the length and the replacement.
    amountTextfield_->setShouldChangeCharacters([this](int location, int length, const QString& replacement) {
        return AmountInput::acceptsChange(amountTextfield_->text(), location, length, replacement, kAmountMaxLength);
    });
    // textEdited fires only for the user's edits, so the setText calls in changeUnitPrice and
    // loadProduct do not come back here.
    connect(amountTextfield_, &QLineEdit::textEdited, this, [this] { changeUnitPrice(); });
    connect(amountTextfield_, &QLineEdit::returnPressed, amountTextfield_, [this] { amountTextfield_->clearFocus(); });
    grid->addWidget(amountTextfield_, 1, 0);
    selectTaxButton_ = LineRowParts::makeTaxButton(mainView_, &taxValueLabel_);
    connect(selectTaxButton_, &QPushButton::clicked, this, [this] { selectTaxAction(); });
    grid->addWidget(selectTaxButton_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    platform::ui::addTapRecognizer(amountTitleLabel_, [this] { amountAction(); });
    // The texts and the accessibility names are set last because both methods use widgets created
    // above.
    localization();
    createAccessibilityIdentifier();
}

void EditExpensesAccountCell::localization()
{
    amountTitleLabel_->setText(StringExt::capitalizingFirstLetter(platform::localized(QStringLiteral("TransactionCreate-Amount"))));
    taxTitleLabel_->setText(platform::localized(QStringLiteral("TransactionDetail-Tax")));
}

void EditExpensesAccountCell::createAccessibilityIdentifier()
{
    descriptionTextview_->setAccessibleName(QStringLiteral("tvDescription"));
    amountTextfield_->setAccessibleName(QStringLiteral("txtAmount"));
    deleteItemButton_->setAccessibleName(QStringLiteral("btnDelete"));
    selectTaxButton_->setAccessibleName(QStringLiteral("btnSelectTax"));
}

// A null item still gets the widgets built but leaves the texts and the index as they were. The
// index is what later reports carry, so the row has to be loaded again when its line moves.
void EditExpensesAccountCell::loadProduct(const std::shared_ptr<TransItem>& item, int index)
{
    runInitialization();
    if (!item)
        return;
    productIndex_ = index;
    nameLabel_->setText(item->itemName);
    {
        const QSignalBlocker blocker(descriptionTextview_);
        // An unchanged text is left alone, because setPlainText would reset the cursor and the
        // undo history of someone typing in this row.
        if (descriptionTextview_->toPlainText() != item->desc)
            descriptionTextview_->setPlainText(item->desc);
    }
    LineRowParts::fitDescription(descriptionTextview_, descriptionTitleLabel_, false);
    amountTextfield_->setText(AmountInput::kPrefix + AmountInput::editText(item->amount));
    LineRowParts::showTax(taxValueLabel_, item->tax);
}

void EditExpensesAccountCell::selectTaxAction()
{
    // Editing in the row ends before the delegate hears of the tap, so no field here keeps the
    // focus while a tax is chosen.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    if (delegate_)
        delegate_->editTax(productIndex_);
}

void EditExpensesAccountCell::amountAction()
{
    amountTextfield_->setFocus();
}

void EditExpensesAccountCell::removeItemAction()
{
    if (delegate_)
        delegate_->removeItem(productIndex_);
}

// Regroups the amount after each edit by the user. The regrouped text is kept without the prefix:
// the field shows it with the prefix in front, while the delegate gets the number read from the
// bare text.
void EditExpensesAccountCell::changeUnitPrice()
{
    const QString amountText = AmountInput::regrouped(amountTextfield_->text());
    amountTextfield_->setText(AmountInput::kPrefix + amountText);
    if (delegate_)
        delegate_->updateAmount(AmountInput::read(amountText), productIndex_);
}

// The view keeps the spaces as typed and only the reported text is trimmed, so "  rent " is
// reported as "rent" while the cursor stays undisturbed.
void EditExpensesAccountCell::textViewDidChange()
{
    LineRowParts::fitDescription(descriptionTextview_, descriptionTitleLabel_, true);
    if (delegate_)
        delegate_->updateDescription(descriptionTextview_->toPlainText().trimmed(), productIndex_);
}

/*
 * Edits one product line: its description, unit price, discount, tax and quantity. loadProduct
 * keeps the shared line, its index and the transaction type, and the other methods work from
 * these. Quantity and discount are written straight into the line and also reported, whereas
 * price, description, tax and removal are only reported to the delegate. A typed quantity is
 * tidied while typing and committed when editing ends, so the actions that step, remove or open
 * the tax end editing first. When isHiddenSelectProduct_ is set, the row locks all but the
 * quantity and the description, and the quantity may go down to 0.
 */
#include "screens/transaction/lines/cells/edit_product_table_view_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/cells/line_row_parts.h"
#include "models/enum_util.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/localized_text.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The length limits given to AmountInput::acceptsChange for the quantity and the unit price.
constexpr int kQuantityMaxLength = 20;
constexpr int kUnitPriceMaxLength = 25;

QFont bodyFont()
{
    return UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
}

QPushButton* makeStepButton(QWidget* parent, const QString& name, const QString& title)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setFixedSize(32, 32);
    button->setCursor(Qt::PointingHandCursor);
    // The outlined chip, round at this size.
    KitStyles::BoxLook look = KitStyles::chip(true);
    // Half of the fixed 32 points, which makes the square button a circle; the two numbers have to
    // change together.
    look.cornerRadius = 16;
    KitStyles::boxButton(button, look, {.titleColor = UIColorExt::dodgerBlueColor(), .extra = QStringLiteral("font-size: 18px;")});
    return button;
}

}  // namespace

EditProductTableViewCell::EditProductTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

// The grid holds the price and discount captions in row 0, their fields in row 1, a gap in row 2,
// the tax caption in row 3, and the tax button beside the quantity controls in row 4. The two
// columns share the width equally.
void EditProductTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    QVBoxLayout* column = LineRowParts::makeCard(this, &mainView_);

    auto* nameRow = new QHBoxLayout;
    productNameLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("productNameLabel"), 2, LinesChrome::darkText(),
                                               LabelWeight::Medium);
    nameRow->addWidget(productNameLabel_, 1);
    deleteProductButton_ = LinesChrome::makeDeleteButton(mainView_, QStringLiteral("deleteProductButton"), [this] { removeProductAction(); });
    nameRow->addWidget(deleteProductButton_);
    column->addLayout(nameRow);

    descriptionTextview_ = LineRowParts::makeDescription(mainView_, &descriptionTitleLabel_);
    // This signal also fires for text set by code, so loadProduct has to block it while filling
    // the description.
    connect(descriptionTextview_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });
    column->addWidget(descriptionTextview_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kPadding);
    grid->setVerticalSpacing(2);
    unitPriceTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("unitPriceTitleLabel"), 0, LinesChrome::greyText());
    discountTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("discountTitleLabel"), 0, LinesChrome::greyText());
    grid->addWidget(unitPriceTitleLabel_, 0, 0);
    grid->addWidget(discountTitleLabel_, 0, 1);
    unitPriceTextfield_ = LineRowParts::makeField(mainView_, QStringLiteral("unitPriceTextfield"));
    unitPriceTextfield_->setShouldChangeCharacters([this](int location, int length, const QString& replacement) {
        return AmountInput::acceptsChange(unitPriceTextfield_->text(), location, length, replacement, kUnitPriceMaxLength);
    });
    connect(unitPriceTextfield_, &QLineEdit::textEdited, this, [this] { changeUnitPrice(); });
    grid->addWidget(unitPriceTextfield_, 1, 0);
    auto* discountRow = new QHBoxLayout;
    discountTextfield_ = LineRowParts::makeField(mainView_, QStringLiteral("discountTextfield"));
    // The upper limit of 100 is applied after the edit, in changeDiscountAction.
    discountTextfield_->setShouldChangeCharacters([](int, int, const QString& replacement) {
        // Only the characters are checked: the discount field has no range or length limit.
        return AmountInput::acceptsChange(QString(), 0, 0, replacement, -1);
    });
    connect(discountTextfield_, &QLineEdit::textEdited, this, [this] { changeDiscountAction(); });
    discountRow->addWidget(discountTextfield_, 1);
    percentLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("percentLabel"), 2, LinesChrome::greyText());
    percentLabel_->setText(QStringLiteral("%"));
    discountRow->addWidget(percentLabel_);
    grid->addLayout(discountRow, 1, 1);

    // The tax caption stands clear of the price's underline, as the price's caption stands over
    // its field: an empty row of the small padding between them.
    grid->setRowMinimumHeight(2, kPaddingSmall);
    taxTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("taxTitleLabel"), 0, LinesChrome::greyText());
    grid->addWidget(taxTitleLabel_, 3, 0);
    selectTaxButton_ = LineRowParts::makeTaxButton(mainView_, &taxValueLabel_);
    connect(selectTaxButton_, &QPushButton::clicked, this, [this] { selectTaxAction(); });
    grid->addWidget(selectTaxButton_, 4, 0);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->setSpacing(kPaddingSmall);
    decreaseButton_ = makeStepButton(mainView_, QStringLiteral("decreaseButton"), QStringLiteral("-"));
    connect(decreaseButton_, &QPushButton::clicked, this, [this] { decreaseQuantityAction(); });
    quantityRow->addWidget(decreaseButton_);
    quantityTextfield_ = LineRowParts::makeField(mainView_, QStringLiteral("quantityTextfield"));
    quantityTextfield_->setAlignment(Qt::AlignCenter);
    quantityTextfield_->setShouldChangeCharacters([this](int location, int length, const QString& replacement) {
        return AmountInput::acceptsChange(quantityTextfield_->text(), location, length, replacement, kQuantityMaxLength);
    });
    // The two signals split the work: each edit by the user only regroups the text and resizes the
    // field, while the end of editing, by return or by losing the focus, stores and reports the
    // value. A half-typed quantity is therefore never stored.
    connect(quantityTextfield_, &QLineEdit::textEdited, this, [this] { changeQuantityAction(); });
    connect(quantityTextfield_, &QLineEdit::editingFinished, this, [this] { textFieldDidEndEditing(); });
    quantityRow->addWidget(quantityTextfield_);
    increaseButton_ = makeStepButton(mainView_, QStringLiteral("increaseButton"), QStringLiteral("+"));
    connect(increaseButton_, &QPushButton::clicked, this, [this] { increaseQuantityAction(); });
    quantityRow->addWidget(increaseButton_);
    unitLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("unitLabel"), 1, LinesChrome::darkText());
    quantityRow->addWidget(unitLabel_);
    quantityRow->addStretch(1);
    grid->addLayout(quantityRow, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    stockNotEnoughTitleLabel_ = LinesChrome::makeLabel(mainView_, QStringLiteral("stockNotEnoughTitleLabel"), 0,
                                                       UIColorExt::systemRedColor(), LabelWeight::Medium);
    stockNotEnoughTitleLabel_->setAlignment(Qt::AlignRight);
    column->addWidget(stockNotEnoughTitleLabel_);
    platform::ui::addTapRecognizer(unitPriceTitleLabel_, [this] { unitPriceAction(); });
    platform::ui::addTapRecognizer(discountTitleLabel_, [this] { discountAction(); });
    localization();
}

void EditProductTableViewCell::localization()
{
    unitPriceTitleLabel_->setText(StringExt::capitalizingFirstLetter(text("TransactionCreate-UnitPrice")));
    discountTitleLabel_->setText(StringExt::capitalizingFirstLetter(text("TransactionDetail-Discount")));
    taxTitleLabel_->setText(text("TransactionDetail-Tax"));
    stockNotEnoughTitleLabel_->setText(StringExt::capitalizingFirstLetter(text("TransactionCreate-StockNotEnough")));
}

// Fills the row from the line and reports nothing to the delegate. A null product leaves the row's
// earlier line and texts in place. The product, the type and the quantity text have to be set
// before the stock check, and the quantity text before the width is measured, because those steps
// read them.
void EditProductTableViewCell::loadProduct(const std::shared_ptr<TransItem>& product, qint64 transactionType, int index)
{
    runInitialization();
    if (!product)
        return;
    positionIndex_ = index;
    product_ = product;
    variantType_ = transactionType;
    productNameLabel_->setText(product->itemName);
    {
        // Without the blocker, filling the description would be reported to the delegate as an
        // edit. Equal text is not set again, since that would reset the cursor and the undo
        // history.
        const QSignalBlocker blocker(descriptionTextview_);
        if (descriptionTextview_->toPlainText() != product->desc)
            descriptionTextview_->setPlainText(product->desc);
    }
    unitPriceTextfield_->setText(AmountInput::kPrefix + AmountInput::editText(product->rate));
    unitLabel_->setText(product->unit ? product->unit->name : QString());
    descriptionTitleLabel_->setVisible(product->desc.isEmpty());
    LineRowParts::showTax(taxValueLabel_, product->tax);
    discountTextfield_->setText(AmountInput::editText(product->discount));
    platform::ui::setTextColor(percentLabel_, product->discount != 0 ? LinesChrome::darkText() : LinesChrome::greyText());
    // A missing or negative quantity is corrected in the shared line itself, not just on screen:
    // -2 becomes 1, or 0 when isHiddenSelectProduct_ is set.
    if (product->QTY <= 0)
        product->QTY = quantityFloor();
    quantityTextfield_->setText(AmountInput::editText(product->QTY));
    isCheckOutOfStock();
    calculateTextview(false);
    checkConvertFrom();
    updateConstraintQuantity();
}

// The quantity that stands in for an unusable one, in loadProduct and when editing ends.
double EditProductTableViewCell::quantityFloor() const
{
    return isHiddenSelectProduct_ ? 0 : 1;
}

bool EditProductTableViewCell::isStockWarningShown() const
{
    // isHidden tells only whether the label itself was hidden, so the answer also holds while the
    // row or its window is not on screen; isVisible would be false then.
    return !stockNotEnoughTitleLabel_->isHidden();
}

int EditProductTableViewCell::descriptionHeight() const
{
    return descriptionTextview_->height();
}

// Compares the quantity in the field, not the stored one, so the field has to be up to date first.
// Lines without inventory tracking and quotes get no warning. The comparison is strict: with a
// stock of 5, a quantity of 5 shows nothing and 6 shows the warning.
void EditProductTableViewCell::isCheckOutOfStock()
{
    stockNotEnoughTitleLabel_->hide();
    if (product_ && product_->isTrackInventory && variantType_ != TransactionVariantTypeQuote)
        stockNotEnoughTitleLabel_->setVisible(AmountInput::read(quantityTextfield_->text()) > product_->currentProductStock);
}

void EditProductTableViewCell::calculateTextview(bool always)
{
    LineRowParts::fitDescription(descriptionTextview_, descriptionTitleLabel_, always);
}

void EditProductTableViewCell::checkConvertFrom()
{
    if (!isHiddenSelectProduct_)
        return;
    deleteProductButton_->hide();
    // The casts give the list one element type, which the loop needs because the widgets are of
    // different classes.
    for (QWidget* locked : {static_cast<QWidget*>(selectTaxButton_), static_cast<QWidget*>(discountTextfield_),
                            static_cast<QWidget*>(unitPriceTextfield_)})
        locked->setEnabled(false);
}

// Fits the field to its text, measured in the 16-point body font. A text narrower than 30 gets a
// fixed 40, and anything else its own width plus 13: 29 gives 40, 30 gives 43 and 50 gives 63. It
// has to be called after every change of the quantity text.
void EditProductTableViewCell::updateConstraintQuantity()
{
    const int width = QFontMetrics(bodyFont()).horizontalAdvance(quantityTextfield_->text());
    quantityTextfield_->setFixedWidth(width < 30 ? 40 : width + 13);
}

// Taking the focus from the quantity field makes it emit editingFinished, so
// textFieldDidEndEditing has run by the time this returns.
void EditProductTableViewCell::endEditing()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void EditProductTableViewCell::removeProductAction()
{
    // A quantity still being typed is reported first, while positionIndex_ still names this line;
    // after the removal the same index could belong to the next one.
    endEditing();
    if (delegate_)
        delegate_->removeProduct(positionIndex_);
}

void EditProductTableViewCell::selectTaxAction()
{
    endEditing();
    if (delegate_)
        delegate_->editTax(positionIndex_);
}

// The common end of both step buttons: it updates the line, the field, its width and the delegate.
// The stock check reads the field, so it has to follow setText. Setting the text by code does not
// emit textEdited, so changeQuantityAction is not run again.
void EditProductTableViewCell::setQuantity(double quantity)
{
    if (!product_)
        return;
    product_->QTY = quantity;
    const QString text = AmountInput::editText(quantity);
    quantityTextfield_->setText(text);
    updateConstraintQuantity();
    if (delegate_)
        delegate_->updateQuantity(quantity, text, positionIndex_);
    isCheckOutOfStock();
}

// Steps down by 1 from the committed text. Normally 3 gives 2, and 1 stays 1. With
// isHiddenSelectProduct_ set, 1 gives 0, 0 stays 0, and 0.5 also gives 0, because std::max cuts
// off the negative result.
void EditProductTableViewCell::decreaseQuantityAction()
{
    endEditing();
    const double v = AmountInput::read(AmountInput::regrouped(quantityTextfield_->text()));
    if (isHiddenSelectProduct_)
        setQuantity(v > 0 ? std::max(v - 1, 0.0) : 0);
    else
        setQuantity(v > 1 ? v - 1 : 1);
}

// With 5 typed and the field still focused, ending editing stores and reports 5, and the step then
// stores and reports 6.
void EditProductTableViewCell::increaseQuantityAction()
{
    endEditing();
    setQuantity(AmountInput::read(AmountInput::regrouped(quantityTextfield_->text())) + 1);
}

void EditProductTableViewCell::unitPriceAction()
{
    // A tap on the caption puts the cursor into the field, unless checkConvertFrom has locked it.
    if (unitPriceTextfield_->isEnabled())
        unitPriceTextfield_->setFocus();
}

void EditProductTableViewCell::discountAction()
{
    if (discountTextfield_->isEnabled())
        discountTextfield_->setFocus();
}

// Changes only what is shown. The line's QTY and the delegate wait for textFieldDidEndEditing, so
// the user can pass through a 0 without it being replaced under the cursor.
void EditProductTableViewCell::changeQuantityAction()
{
    quantityTextfield_->setText(AmountInput::regrouped(quantityTextfield_->text()));
    updateConstraintQuantity();
}

// Commits the typed quantity. A value of 0 becomes quantityFloor, so it turns into 1 on an
// ordinary line and stays 0 when isHiddenSelectProduct_ is set. Running twice for one edit, on
// return and again on losing the focus, stores the same value.
void EditProductTableViewCell::textFieldDidEndEditing()
{
    if (!product_)
        return;
    double value = AmountInput::read(quantityTextfield_->text());
    if (value == 0)
        value = quantityFloor();
    const QString text = AmountInput::editText(value);
    quantityTextfield_->setText(text);
    updateConstraintQuantity();
    product_->QTY = value;
    if (delegate_)
        delegate_->updateQuantity(value, text, positionIndex_);
}

// The price is not written to product_ here, so the line gets it only if the delegate stores it.
// The delegate receives the number and the regrouped text, both without the prefix that the field
// shows.
void EditProductTableViewCell::changeUnitPrice()
{
    const QString priceText = AmountInput::regrouped(unitPriceTextfield_->text());
    const double price = AmountInput::read(priceText);
    unitPriceTextfield_->setText(AmountInput::kPrefix + priceText);
    if (delegate_)
        delegate_->updateUnitPrice(price, priceText, positionIndex_);
}

// Regroups the discount with 100 as its maximum and stores both the number and its text, which
// have to stay in step. The percent sign is dark for a discount other than 0 and grey for 0, as in
// loadProduct. Before a product is loaded only the field's text is tidied.
void EditProductTableViewCell::changeDiscountAction()
{
    const QString discountText = AmountInput::regroupedWithMaximum(discountTextfield_->text(), 100);
    discountTextfield_->setText(discountText);
    if (!product_)
        return;
    product_->discount = AmountInput::read(discountText);
    product_->discountStr = discountText;
    platform::ui::setTextColor(percentLabel_, product_->discount != 0 ? LinesChrome::darkText() : LinesChrome::greyText());
    if (delegate_)
        delegate_->updateDiscount(product_->discount, discountText, positionIndex_);
}

// Refits the description after each change and reports it trimmed, while the view keeps the
// spaces, so that a space typed between two words is not lost.
void EditProductTableViewCell::textViewDidChange()
{
    calculateTextview(true);
    if (delegate_)
        delegate_->updateDescription(descriptionTextview_->toPlainText().trimmed(), positionIndex_);
}

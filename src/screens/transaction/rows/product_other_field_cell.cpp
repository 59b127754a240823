/*
 * Shows the sums of a draft below its items: the box for selecting items, the tax switch, the
 * subtotal, a "More amounts" block that folds out, and the balance due. initialization builds
 * every row once; after that, setTransaction decides by the draft's type which rows are visible
 * and then writes the amounts. The fold state and the figures are read from the draft, which the
 * cell shares and does not change here. The tax switch is set separately through configureTaxView.
 * Taps on the switch and field selections go to the delegate, which may be absent.
 */
#include "screens/transaction/rows/product_other_field_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/trans_more_amount_object.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

constexpr int kSwitchRowHeight = 32;
constexpr int kSelectRowHeight = 56;

QString capitalised(const char* key, const char* table)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key, table));
}

QString amount(double value)
{
    return DoubleExt::formatToString(value);
}

// For the rows where a zero should look unset: discount, deposit and withholding. The colour is
// built afresh on every call, so a label dimmed to half alpha at 0 returns to full strength once
// the value is something else.
void setValue(LKLabel* label, double value)
{
    label->setText(amount(value));
    QColor color = UIColorExt::greyTextColor();
    if (value == 0)
        color.setAlphaF(0.5);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

// A flat, transparent tap target lying over the whole of `row`.
QPushButton* overlayButton(QWidget* row, const char* name)
{
    auto* button = new QPushButton(row);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    // The button has to be created after the row's labels and images. Qt stacks a new child above
    // its existing siblings, and only the topmost widget gets the click.
    platform::ui::pin(button, platform::ui::fillParent());
    return button;
}

}  // namespace

ProductOtherFieldCell::ProductOtherFieldCell(QWidget* parent) : BaseTableViewCell(parent) {}

// The rows appear on screen in the order in which they are added to `column` here. setTransaction
// and configureTaxView dereference these widgets, so this has to have run before either is called.
void ProductOtherFieldCell::initialization()
{
    BaseTableViewCell::initialization();
    // Qt paints the Window colour behind a child widget only when auto-fill is on, so the flag and
    // the palette entry work together.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    const auto titleStyle = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor());
    const auto valueStyle = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::greyTextColor(),
                                                      Qt::AlignRight | Qt::AlignTop);
    auto label = [](QWidget* parent, const char* name, const LKLabelStyle& st) {
        auto* l = new LKLabel(parent, st);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);

    // A title-and-value row; `value` may be null.
    auto row = [&](const char* name, LKLabel*& title, const char* titleName, LKLabel** value, const char* valueName) {
        // `title` is a reference to the member pointer, so the call itself fills the member in.
        // The value is passed by address because it is optional: the row for adding a field passes
        // null and gets a title alone.
        auto* view = new QWidget(this);
        view->setObjectName(QLatin1String(name));
        auto* line = new QHBoxLayout(view);
        line->setContentsMargins(0, kPaddingTiny + 2, 0, kPaddingTiny + 2);
        line->setSpacing(kPaddingSmall);
        title = label(view, titleName, titleStyle);
        line->addWidget(title, 1);
        if (value) {
            *value = label(view, valueName, valueStyle);
            (*value)->setWordWrap(false);
            // Both texts start at the top. The tax row depends on this, since its title and its
            // value each hold one line per tax and the first lines have to stand side by side.
            line->addWidget(*value, 0, Qt::AlignTop);
        }
        column->addWidget(view);
        return view;
    };
    auto spacer = [&](const char* name) {
        auto* view = new QWidget(this);
        view->setObjectName(QLatin1String(name));
        view->setFixedHeight(kPaddingSmall);
        column->addWidget(view);
        return view;
    };

    // Select item: a dashed box with a title and where the items come from.
    vSelectProduct = new QWidget(this);
    vSelectProduct->setObjectName(QStringLiteral("vSelectProduct"));
    vSelectProduct->setMinimumHeight(kSelectRowHeight);
    auto* selectColumn = new QVBoxLayout(vSelectProduct);
    selectColumn->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    selectColumn->setSpacing(0);
    lblSelectItem = label(vSelectProduct, "lblSelectItem",
                          LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor(), Qt::AlignCenter));
    lblFrom = label(vSelectProduct, "lblFrom",
                    LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::defaultDetailTextColor(),
                                              Qt::AlignCenter));
    selectColumn->addWidget(lblSelectItem);
    selectColumn->addWidget(lblFrom);
    auto* selectButton = overlayButton(vSelectProduct, "btnSelectProduct");
    connect(selectButton, &QPushButton::clicked, this, [this] { selectItemAction(); });
    column->addWidget(vSelectProduct);
    vSelectGap = spacer("vSelectGap");

    // Price includes tax.
    taxView = new QWidget(this);
    taxView->setObjectName(QStringLiteral("taxView"));
    taxView->setFixedHeight(kSwitchRowHeight);
    auto* taxLine = new QHBoxLayout(taxView);
    taxLine->setContentsMargins(0, 0, 0, 0);
    taxTitle = label(taxView, "taxTitle", titleStyle);
    // The switch is a picture and not a control with a state of its own. The button over the row
    // takes the tap, and the picture changes when configureTaxView is called.
    taxImage = new platform::ui::ImageView(taxView);
    taxImage->setObjectName(QStringLiteral("taxImage"));
    taxImage->setFixedSize(40, 24);
    taxImage->setContentMode(platform::ui::ImageView::ContentMode::ScaleAspectFit);
    taxLine->addWidget(taxTitle, 1);
    taxLine->addWidget(taxImage);
    btnInclusiveTax = overlayButton(taxView, "btnInclusiveTax");
    connect(btnInclusiveTax, &QAbstractButton::clicked, this, [this] { includesTaxAction(); });
    column->addWidget(taxView);
    vTaxGap = spacer("vTaxGap");

    vSubTotal = row("vSubTotal", lblSubtotalTitle, "lblSubtotalTitle", &lblSubtotalValue, "lblSubtotalValue");
    // The subtotal uses the common row and then replaces its style, because it should stand out
    // from the rows of the block below.
    lblSubtotalTitle->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblSubtotalValue->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor(),
                                                           Qt::AlignRight | Qt::AlignTop));

    // More amounts: title with its arrow, the figure, and the tap target over the line.
    auto* more = new QWidget(this);
    more->setObjectName(QStringLiteral("vMoreAmount"));
    auto* moreLine = new QHBoxLayout(more);
    moreLine->setContentsMargins(0, kPaddingTiny + 2, 0, kPaddingTiny + 2);
    moreLine->setSpacing(kPaddingTiny);
    lblMoreAmountTitle = label(more, "lblMoreAmountTitle",
                               LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    lblMoreAmountTitle->setWordWrap(false);
    imgIcon = new platform::ui::ImageView(more);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(16, 16);
    imgIcon->setContentMode(platform::ui::ImageView::ContentMode::ScaleAspectFit);
    lblMoreAmountValue = label(more, "lblMoreAmountValue", valueStyle);
    lblMoreAmountValue->setWordWrap(false);
    moreLine->addWidget(lblMoreAmountTitle);
    moreLine->addWidget(imgIcon, 0, Qt::AlignVCenter);
    // The stretch sits between the arrow and the figure, so the arrow stays right beside the title
    // while the figure goes to the right edge. The title must not wrap for the same reason.
    moreLine->addStretch(1);
    moreLine->addWidget(lblMoreAmountValue);
    btnMoreAmount = overlayButton(more, "btnMoreAmount");
    connect(btnMoreAmount, &QAbstractButton::clicked, this, [this] { moreAmountAction(); });
    column->addWidget(more);

    // From here to vEmptyBottom lies the block that folds out. The two spacers belong to it and
    // are hidden with it, so that a folded block leaves no gap.
    vEmptyTop = spacer("vEmptyTop");
    vDiscountPerLine = row("vDiscountPerLine", lblDiscountPerLineTitle, "lblDiscountPerLineTitle",
                           &lblDiscountPerLineValue, "lblDiscountPerLineValue");
    vDiscount = row("vDiscount", lblDiscountTitle, "lblDiscountTitle", &lblDiscountValue, "lblDiscountValue");
    btnDiscount = overlayButton(vDiscount, "btnDiscount");
    connect(btnDiscount, &QAbstractButton::clicked, this, [this] { discountAction(); });
    vDeposit = row("vDeposit", lblDepositTitle, "lblDepositTitle", &lblDepositValue, "lblDepositValue");
    btnDeposit = overlayButton(vDeposit, "btnDeposit");
    connect(btnDeposit, &QAbstractButton::clicked, this, [this] { depositAction(); });
    vWithholding =
        row("vWithholding", lblWithholdingTitle, "lblWithholdingTitle", &lblWithholdingValue, "lblWithholdingValue");
    btnWithholding = overlayButton(vWithholding, "btnWithholding");
    connect(btnWithholding, &QAbstractButton::clicked, this, [this] { withholdingAction(); });
    // Payment, tax and shipping have no button over them: they are for reading only, unlike
    // discount, deposit and withholding above.
    vPaymentPaid =
        row("vPaymentPaid", lblPaymentPaidTitle, "lblPaymentPaidTitle", &lblPaymentPaidValue, "lblPaymentPaidValue");
    vTax = row("vTax", lblTaxTitle, "lblTaxTitle", &lblTaxValue, "lblTaxValue");
    vShippingFee =
        row("vShippingFee", lblShippingFeeTitle, "lblShippingFeeTitle", &lblShippingFeeValue, "lblShippingFeeValue");
    vAddOtherField = row("vAddOtherField", lblAddOtherField, "lblAddOtherField", nullptr, nullptr);
    lblAddOtherField->applyStyle(LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    auto* addButton = overlayButton(vAddOtherField, "btnAddOtherField");
    connect(addButton, &QAbstractButton::clicked, this, [this] { addOtherFieldAction(); });
    vEmptyBottom = spacer("vEmptyBottom");

    // The balance line lies outside the block, so it stays visible whether the block is folded or
    // not.
    auto* balanceLine = new QWidget(this);
    balanceLine->setObjectName(QStringLiteral("vBalanceDue"));
    auto* balance = new QHBoxLayout(balanceLine);
    balance->setContentsMargins(0, kPaddingSmall, 0, 0);
    lblBalanceDueTitle = label(balanceLine, "lblBalanceDueTitle",
                               LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblBalanceDueValue = label(balanceLine, "lblBalanceDueValue",
                               LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                         Qt::AlignRight | Qt::AlignTop));
    lblBalanceDueValue->setWordWrap(false);
    balance->addWidget(lblBalanceDueTitle, 1);
    balance->addWidget(lblBalanceDueValue);
    column->addWidget(balanceLine);

    // This comes last because it writes to labels from all over the cell, and each has to exist by
    // then.
    localization();
}

// Sets the default texts. The expense and payment titles are written over them when a draft is
// set, so calling this later brings the defaults back until setTransaction runs again. The tax
// title is missing here because showTaxValue composes it from the draft's taxes.
void ProductOtherFieldCell::localization()
{
    lblSelectItem->setText(platform::localized("Select-Product", "Common"));
    lblFrom->setText(platform::localized("from_products", "Transaction"));
    lblSubtotalTitle->setText(platform::localized("TransactionDetail-Subtotal", "Transaction"));
    lblMoreAmountTitle->setText(platform::localized("more_amounts", "Transaction"));
    lblDiscountPerLineTitle->setText(capitalised("TransactionDetail-DiscountPerLine", "Transaction"));
    lblDiscountTitle->setText(platform::localized("TransactionDetail-Discount", "Transaction"));
    lblDepositTitle->setText(capitalised("TransactionDetail-Deposit", "Transaction"));
    lblWithholdingTitle->setText(platform::localized("TransactionDetail-Withholding", "Transaction"));
    lblPaymentPaidTitle->setText(capitalised("PaymentCreate-PaymentAmount", "Transaction"));
    lblShippingFeeTitle->setText(capitalised("TransactionDetail-ShippingFee", "Transaction"));
    lblAddOtherField->setText(platform::localized("add_other_field", "Transaction"));
    lblBalanceDueTitle->setText(capitalised("TransactionDetail-BalanceDue", "Transaction"));
    taxTitle->setText(platform::localized("Price includes tax", "Common"));
}

void ProductOtherFieldCell::paintEvent(QPaintEvent* event)
{
    BaseTableViewCell::paintEvent(event);
    // A paint may come before initialization has made the box, hence the null check. With the box
    // hidden, its last geometry would still be there and a frame would be drawn around nothing.
    if (!vSelectProduct || vSelectProduct->isHidden())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(UIColorExt::outlineTealColor(), 1);
    // Dash lengths count in pen widths, so with a pen of 1 they are 8 points drawn and 4 left out.
    pen.setDashPattern({8, 4});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The box is a direct child of the cell, so its geometry is already in the painter's
    // coordinates. The half-point inset centres the line on pixels and keeps all of it inside the
    // box.
    painter.drawRoundedRect(QRectF(vSelectProduct->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// Keeps a share in the draft, so changes made to it elsewhere show up after the next call. A null
// draft is stored but leaves the rows and figures as they were.
void ProductOtherFieldCell::setTransaction(const std::shared_ptr<TRXCreateNormal>& transaction)
{
    transaction_ = transaction;
    if (!transaction_)
        return;
    // The type decides which rows are shown and how some are titled. A type not listed here skips
    // that step and still gets its amounts.
    switch (transaction_->type) {
    case 1:
    case 2:
    case 3:
    case 20:
        reloadForSales();
        break;
    case 9:
    case 10:
    case 16:
        reloadForPurchase();
        break;
    case 4:
        reloadForExpense();
        break;
    default:
        break;
    }
    loadAmount();
    // The dashed frame is painted by the cell and not by the box, so the cell asks for a repaint
    // in case the box was hidden above.
    update();
}

void ProductOtherFieldCell::reloadForSales()
{
    // A draft of type 1 made from an order offers no selection of items. The gap goes together
    // with the box, and the top margin shrinks from kPadding to kPaddingSmall, since the box no
    // longer stands at the top.
    if (transaction_->type == 1 && transaction_->isConvertFromOrder()) {
        vSelectProduct->hide();
        vSelectGap->hide();
        layout()->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    }
    titlePaymentRow();
    loadDataForSales();
}

void ProductOtherFieldCell::reloadForPurchase()
{
    // The same rule as for sales, tied here to type 9. The visibility of the remaining rows is
    // shared with sales, despite the name of the method called last.
    if (transaction_->type == 9 && transaction_->isConvertFromOrder()) {
        vSelectProduct->hide();
        vSelectGap->hide();
        layout()->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    }
    titlePaymentRow();
    loadDataForSales();
}

void ProductOtherFieldCell::titlePaymentRow()
{
    // Without a received amount the title stays as it is. With one, a draft converted from another
    // document reads as a payment amount and any other as a payment already made.
    if (transaction_->amountReceive > 0) {
        lblPaymentPaidTitle->setText(transaction_->isConvertFrom()
                                         ? capitalised("PaymentCreate-PaymentAmount", "Transaction")
                                         : capitalised("TransactionDetail-PaymentPaid", "Transaction"));
    }
}

bool ProductOtherFieldCell::showsPaymentRow() const
{
    const TRXCreateNormal& draft = *transaction_;
    // Written as a negation, so that zero, negative and NaN amounts are all turned away. Above
    // zero the type decides: with 50 received, a draft of type 9 shows the row, while one of type
    // 1 shows it only when it was made from an order.
    if (!(draft.amountReceive > 0))
        return false;
    // A sales invoice made from an order carries the order's deposit as paid: the row shows it, so
    // that the rows below "More amounts" add up to the figure it shows.
    return draft.type == 9 || draft.type == 16 || (draft.type == 1 && draft.isConvertFromOrder());
}

void ProductOtherFieldCell::setArrow(bool expanded)
{
    iconImageName_ = expanded ? QStringLiteral("ic-sale-up-blue") : QStringLiteral("ic-sale-down-blue");
    imgIcon->setImage(UIImageExt::imageNamed(iconImageName_));
}

void ProductOtherFieldCell::loadDataForSales()
{
    const TRXCreateNormal& draft = *transaction_;
    const bool expanded = draft.isShowMoreAmount;
    setArrow(expanded);
    // Each row in the block needs the block to be open and, apart from the spacers and the
    // discount per line, a condition of its own. An open block with isShowDiscount set and a
    // shippingPrice of 0 shows the discount and hides the shipping fee; a closed one hides them
    // both.
    vEmptyTop->setVisible(expanded);
    vDiscountPerLine->setVisible(expanded);
    vEmptyBottom->setVisible(expanded);
    vDiscount->setVisible(expanded && draft.isShowDiscount);
    vDeposit->setVisible(expanded && draft.isShowDeposit);
    vWithholding->setVisible(expanded && draft.isShowWithholding);
    vAddOtherField->setVisible(expanded && isShowAddMoreField());
    vPaymentPaid->setVisible(expanded && showsPaymentRow());
    vTax->setVisible(expanded && !draft.taxDetails.isEmpty());
    vShippingFee->setVisible(expanded && draft.shippingPrice != 0);
    // The row keeps showing its amount, but a disabled button emits no click, so the discount
    // cannot be opened from here.
    btnDiscount->setEnabled(!draft.isDisableDiscount);
}

bool ProductOtherFieldCell::isShowAddMoreField() const
{
    const TRXCreateNormal& draft = *transaction_;
    // Counts the fields that are active but not yet shown. With discount active and shown, deposit
    // active and not shown, and withholding inactive, the sum is 0 + 1 + 0 and the row is offered.
    // Once each active field has its row, the sum is 0 and the offer goes away.
    const int count = int(draft.isActiveDiscount && !draft.isShowDiscount) +
                      int(draft.isActiveDeposite && !draft.isShowDeposit) +
                      int(draft.isActiveWithholding && !draft.isShowWithholding);
    return count > 0;
}

void ProductOtherFieldCell::reloadForExpense()
{
    const TRXCreateNormal& draft = *transaction_;
    // These texts replace the defaults from localization, so this has to run after it.
    lblSelectItem->setText(platform::localized("Select expenses", "Expenses"));
    lblFrom->setText(platform::localized("from Chart of Accounts", "Expenses"));
    lblPaymentPaidTitle->setText(capitalised("PaymentCreate-PaymentAmount", "Transaction"));
    // Expenses have no use for these rows, so they are hidden whether the block is open or not.
    for (QWidget* view : {vDiscountPerLine, vDiscount, vDeposit, vAddOtherField, vShippingFee})
        view->hide();
    const bool expanded = draft.isShowMoreAmount;
    setArrow(expanded);
    vEmptyTop->setVisible(expanded);
    // Unlike for sales, withholding needs no flag of its own and appears whenever the block is
    // open. The payment row below accepts any amount other than 0, where sales require one above
    // 0.
    vWithholding->setVisible(expanded);
    vEmptyBottom->setVisible(expanded);
    vPaymentPaid->setVisible(expanded && draft.amountReceive != 0);
    vTax->setVisible(expanded && !draft.taxDetails.isEmpty());
}

// Writes hidden rows as well, which keeps the figures independent of what is visible. Plain
// amounts are set as text, while the three fields that can be tapped go through setValue and are
// dimmed at zero.
void ProductOtherFieldCell::loadAmount()
{
    const TRXCreateNormal& draft = *transaction_;
    lblSubtotalValue->setText(amount(draft.subTotal()));
    lblMoreAmountValue->setText(amount(draft.moreAmount()));
    lblDiscountPerLineValue->setText(amount(draft.discountPerLineAmount()));
    setValue(lblDiscountValue, draft.discountAmount());
    // A draft without a deposit has a null depositTrans and is shown as 0.
    setValue(lblDepositValue, draft.depositTrans ? draft.depositTrans->amount : 0.0);
    setValue(lblWithholdingValue, draft.withholdingAmount());
    // The sign is turned for display: a shippingPrice of -15 is formatted as 15, and 15 as -15.
    lblShippingFeeValue->setText(amount(draft.shippingPrice * -1));
    lblPaymentPaidValue->setText(amount(draft.amountReceive));
    lblBalanceDueValue->setText(amount(draft.balanceDueAmount()));
    showTaxValue();
}

// Appends to both lists, so the caller passes them empty and not null. They grow together, which
// keeps a title and its amount at the same index.
void ProductOtherFieldCell::taxLines(const TRXCreateNormal& draft, QStringList* titles, QStringList* amounts)
{
    // One line per tax: two taxes that share a name keep a line each, so that the lines shown add
    // up to the total tax.
    QList<qint64> ids;
    QList<double> sums;
    QStringList names;
    for (const auto& tax : draft.taxDetails) {
        if (!tax)
            continue;
        // Entries are matched by ID and not by name. Amounts of 5 for ID 1, 3 for ID 2 and 2 for
        // ID 1 give the sums 7 and 3, in the order in which the IDs first appear and with the name
        // found there. The three lists share one index, so they must be extended together.
        const qsizetype at = ids.indexOf(tax->ID);
        if (at >= 0) {
            sums[at] += tax->amount;
            continue;
        }
        ids << tax->ID;
        sums << tax->amount;
        names << tax->name;
    }
    const QString title = platform::localized("TransactionDetail-Tax", "Transaction");
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // Passing both texts in one call to arg fills the two places at once, so a tax name that
        // itself contains something like "%1" is left as written.
        titles->append(QStringLiteral("%1 (%2)").arg(title, names[i]));
        amounts->append(amount(sums[i]));
    }
}

void ProductOtherFieldCell::showTaxValue()
{
    QStringList titles;
    QStringList amounts;
    taxLines(*transaction_, &titles, &amounts);
    // Title and value get the same number of lines, so each tax stands beside its amount. Without
    // taxes both become empty, which clears the lines of an earlier draft.
    lblTaxTitle->setText(titles.join(QLatin1Char('\n')));
    lblTaxValue->setText(amounts.join(QLatin1Char('\n')));
}

void ProductOtherFieldCell::hiddenTaxInclusive(bool isHidden)
{
    // The subtotal starts 16 points under the select-item row, or 48 with the switch row between
    // them: 8 above the switch and 8 below it.
    taxView->setVisible(!isHidden);
    vTaxGap->setVisible(!isHidden);
    vSelectGap->setFixedHeight(isHidden ? kPadding : kPaddingSmall);
}

// The caller owns the state of the switch. `isOn` merely picks the picture and is not kept,
// whereas `isDisable` is remembered because includesTaxAction checks it on a tap.
void ProductOtherFieldCell::configureTaxView(bool isHidden, bool isDisable, bool isOn)
{
    hiddenTaxInclusive(isHidden);
    isDisable_ = isDisable;
    if (isDisable)
        taxImageName_ = isOn ? QStringLiteral("img_toggle_on_disable") : QStringLiteral("img_toggle_off_disable");
    else
        taxImageName_ = isOn ? QStringLiteral("img_toggle_on") : QStringLiteral("img_toggle_off");
    taxImage->setImage(UIImageExt::imageNamed(taxImageName_));
}

// Passes the chosen field on to the delegate; without a delegate nothing happens.
void ProductOtherFieldCell::select(ProductOtherFieldType type)
{
    if (auto* d = delegate_.get())
        d->onSelect(type);
}

void ProductOtherFieldCell::includesTaxAction()
{
    // The button itself stays enabled, so a disabled switch still receives the tap and drops it
    // here. An accepted tap does not change the picture: the delegate is told, and the new state
    // shows once configureTaxView is called with it.
    if (isDisable_)
        return;
    if (auto* d = delegate_.get())
        d->toggleAction();
}

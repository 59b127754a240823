/*
 * Shows the area that opens the line picker and, under it, the totals of a sale, a purchase or an
 * expense. A reload copies the draft's expanded flag into moreAmountSelected_, sets which rows are
 * visible, then writes the amounts; the flag must be set first because the row logic reads it and
 * not the draft. Sales and purchases share the whole path through beginInvoiceOrder(),
 * loadMoreAmountRows(), calculateTotalBalance() and endInvoiceOrder(), while expenses have a
 * shorter one. Taps are passed to the delegate, and the form is expected to change its draft and
 * reload the row.
 */
#include "screens/transaction/table/cells/product_table_view_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/view_layer_ext.h"
#include "models/enum_util.h"
#include "models/trans_tax.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/table/cells/table_cell_parts.h"
#include "session/helpers_session.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/localized_text.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace TableCellParts;

namespace {

// Gap between the select area and the subtotal; endInvoiceOrder() replaces it when the select area
// is hidden.
constexpr int kTopBalance = 16;
constexpr int kSpacerHeight = 8;
// Used for both the widget and its dashed outline, so the two cannot drift apart.
constexpr int kSelectAreaHeight = 64;
constexpr int kOutlineRadius = 8;
constexpr int kExpandButtonSide = 28;

QString capitalised(const char* key)
{
    return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
}

// Returns the gap as a widget and not as layout spacing, so that the caller can show and hide it
// like a row.
QWidget* spacer(QWidget* parent, QBoxLayout* column, const char* name)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QLatin1String(name));
    view->setFixedHeight(kSpacerHeight);
    column->addWidget(view);
    return view;
}

}  // namespace

ProductTableViewCell::ProductTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

// Creates every row that a sale, a purchase or an expense can need, in display order; the reload
// methods only switch visibility and text. The amountRow() calls receive the addresses of the
// label members, so a label can be styled only after its row has been made.
void ProductTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, QColor(Qt::white));

    auto* column = new QVBoxLayout(this);
    // Kept as a member because endInvoiceOrder() changes the margins later.
    column_ = column;
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);

    // The dashed area that opens the line picker.
    selectProductView = new QWidget(this);
    selectProductView->setObjectName(QStringLiteral("selectProductView"));
    selectProductView->setFixedHeight(kSelectAreaHeight);
    auto* selectColumn = new QVBoxLayout(selectProductView);
    selectColumn->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    selectColumn->setSpacing(2);
    selectProductTitleLabel =
        label(selectProductView, "selectProductTitleLabel",
              LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::outlineBlueColor(), Qt::AlignCenter));
    fromProductTitleLabel = label(selectProductView, "fromProductTitleLabel",
                                  LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::greyTextColor(),
                                                            Qt::AlignCenter));
    selectColumn->addWidget(selectProductTitleLabel);
    selectColumn->addWidget(fromProductTitleLabel);
    tapTarget(selectProductView, "selectProductButton", [this] { selectProductAction(); });
    column->addWidget(selectProductView);
    // Its dashed outline: as wide as the screen less the cell's margins, the select area's height.
    const QRectF outline(0.5, 0.5, platform::Screen::main().width() - 2 * kPadding - 1, kSelectAreaHeight - 1);
    // The rectangle starts at 0.5 and is 1 smaller than the area in each direction. With a height
    // of 64 it is 63 high and runs from 0.5 to 63.5, which leaves half a unit free on both sides,
    // so a thin line drawn along it is not cut at the widget's edge.
    CALayerExt::createShapLayer(platform::ui::Layer::of(selectProductView), outline, kOutlineRadius,
                                UIColorExt::outlineBlueColor());

    topBalanceSpace_ = new QWidget(this);
    topBalanceSpace_->setObjectName(QStringLiteral("constraintTopBalance"));
    // A fixed-height widget and not layout spacing, so that setConstraintTopBalance() can change
    // the gap later.
    topBalanceSpace_->setFixedHeight(kTopBalance);
    column->addWidget(topBalanceSpace_);

    amountRow(this, column, "subTotalView", "subTotalTitleLabel", &subTotalTitleLabel, "subTotalValueLabel",
              &subTotalValueLabel);
    subTotalTitleLabel->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor()));
    subTotalValueLabel->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor(),
                                                             Qt::AlignRight | Qt::AlignTop));

    // The net of the extra amounts with the expand button beside its title.
    auto* more = new QWidget(this);
    more->setObjectName(QStringLiteral("moreAmountView"));
    auto* moreLine = new QHBoxLayout(more);
    moreLine->setContentsMargins(0, 2, 0, 2);
    moreLine->setSpacing(kPaddingTiny);
    moreAmountTitleLabel = label(more, "moreAmountTitleLabel",
                                 LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    // Title and amount both stay on one line; the stretch between them keeps the button next to
    // the title and pushes the amount to the right.
    moreAmountTitleLabel->setWordWrap(false);
    selectMoreAmountButton = new QPushButton(more);
    selectMoreAmountButton->setObjectName(QStringLiteral("selectMoreAmountButton"));
    selectMoreAmountButton->setFixedSize(kExpandButtonSide, kExpandButtonSide);
    selectMoreAmountButton->setIconSize(QSize(16, 16));
    selectMoreAmountButton->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(selectMoreAmountButton);
    connect(selectMoreAmountButton, &QPushButton::clicked, this, [this] { showMoreAmount(); });
    moreAmountValueLabel = label(more, "moreAmountValueLabel", valueStyle());
    moreAmountValueLabel->setWordWrap(false);
    moreLine->addWidget(moreAmountTitleLabel);
    moreLine->addWidget(selectMoreAmountButton, 0, Qt::AlignVCenter);
    moreLine->addStretch(1);
    moreLine->addWidget(moreAmountValueLabel, 0, Qt::AlignVCenter);
    column->addWidget(more);

    discountPerLineView = amountRow(this, column, "discountPerLineView", "discountPerlinesTitleLabel",
                                    &discountPerlinesTitleLabel, "discountPerLineValueLabel", &discountPerLineValueLabel);
    tapTarget(discountPerLineView, "discountPerLineButton", [this] { selectDiscountPerLineAction(); });
    discountView = amountRow(this, column, "discountView", "discountTitleLabel", &discountTitleLabel,
                             "discountValueLabel", &discountValueLabel);
    discountButton = tapTarget(discountView, "discountButton", [this] { selectDiscountAction(); });
    depositView = amountRow(this, column, "depositView", "depositTitleLabel", &depositTitleLabel, "depositValueLabel",
                            &depositValueLabel);
    tapTarget(depositView, "depositButton", [this] { selectDepositAction(); });
    // This gap and vEmpty2 enclose the withholding and paid rows. They are hidden at the start,
    // and the expense path shows them when it is expanded.
    vEmpty1 = spacer(this, column, "vEmpty1");
    withholdingView = amountRow(this, column, "withholdingView", "withHoldingTitleLabel", &withHoldingTitleLabel,
                                "withHoldingValueLabel", &withHoldingValueLabel);
    tapTarget(withholdingView, "withholdingButton", [this] { selectWithHoldingAction(); });
    // This row has no tap target: the paid amount is only displayed.
    paymentPaidView = amountRow(this, column, "paymentPaidView", "paymentPaidTitleLabel", &paymentPaidTitleLabel,
                                "paymentPaidValueLabel", &paymentPaidValueLabel);
    vEmpty2 = spacer(this, column, "vEmpty2");
    taxView = amountRow(this, column, "taxView", "taxTitleLabel", &taxTitleLabel, "taxValueLabel", &taxValueLabel);
    shippingFeeView = amountRow(this, column, "shippingFeeView", "shippingFeeTitleLabel", &shippingFeeTitleLabel,
                                "shippingFeeValueLabel", &shippingFeeValueLabel);
    // The null arguments leave out the value label, since this row is just a link to add a field.
    addOtherInfoView =
        amountRow(this, column, "addOtherInfoView", "addOtherInfoTitleLabel", &addOtherInfoTitleLabel, nullptr, nullptr);
    addOtherInfoTitleLabel->applyStyle(LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    addOtherFieldButton = tapTarget(addOtherInfoView, "addOtherFieldButton", [this] { selectAddMoreFieldAction(); });
    emptySpaceView = spacer(this, column, "emptySpaceView");

    totalBalanceView = amountRow(this, column, "totalBalanceView", "balanceDueTitleLabel", &balanceDueTitleLabel,
                                 "balanceDueValueLabel", &balanceDueValueLabel);
    balanceDueTitleLabel->applyStyle(LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor()));
    balanceDueValueLabel->applyStyle(LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor(),
                                                               Qt::AlignRight | Qt::AlignTop));
    // Replaces the margins the row was created with, to set the balance apart from the rows above
    // it.
    totalBalanceView->layout()->setContentsMargins(0, kPaddingSmall, 0, 0);

    // The rows no configuration has shown yet.
    for (QWidget* view : {discountPerLineView, discountView, depositView, vEmpty1, withholdingView, paymentPaidView,
                          vEmpty2, shippingFeeView, addOtherInfoView, emptySpaceView})
        view->hide();
    // The collapsed arrow matches the rows hidden just above. Both calls use widgets created
    // earlier in this method, so they stay at its end.
    setMoreAmountImage(false);
    localization();
}

// Covers the titles known without a draft. The tax and paid titles are missing because
// showTaxLines() and calculateExpensesBalance() write them together with their amounts, and an
// expense reload replaces the two select texts.
void ProductTableViewCell::localization()
{
    selectProductTitleLabel->setText(capitalised("Select-Product"));
    fromProductTitleLabel->setText(text("from_products"));
    subTotalTitleLabel->setText(text("TransactionDetail-Subtotal"));
    moreAmountTitleLabel->setText(text("more_amounts"));
    discountPerlinesTitleLabel->setText(capitalised("TransactionDetail-DiscountPerLine"));
    discountTitleLabel->setText(text("TransactionDetail-Discount"));
    depositTitleLabel->setText(capitalised("TransactionDetail-Deposit"));
    addOtherInfoTitleLabel->setText(text("add_other_field"));
    balanceDueTitleLabel->setText(capitalised("TransactionDetail-BalanceDue"));
    shippingFeeTitleLabel->setText(capitalised("TransactionDetail-ShippingFee"));
    withHoldingTitleLabel->setText(text("TransactionDetail-Withholding"));
}

int ProductTableViewCell::constraintTopBalance() const
{
    // setFixedHeight() sets the minimum and the maximum height alike, so the minimum is the value
    // last set, even before a layout pass has given the widget its real size. Before
    // initialization() the answer is 0.
    return topBalanceSpace_ ? topBalanceSpace_->minimumHeight() : 0;
}

// Needs the spacer made in initialization(), so it may not be called earlier.
void ProductTableViewCell::setConstraintTopBalance(int constant)
{
    topBalanceSpace_->setFixedHeight(constant);
}

// Changes only the arrow, up for expanded and down for collapsed. Showing or hiding the rows is
// left to the callers.
void ProductTableViewCell::setMoreAmountImage(bool expanded)
{
    moreAmountImageName_ = expanded ? QStringLiteral("ic-sale-up-blue") : QStringLiteral("ic-sale-down-blue");
    selectMoreAmountButton->setIcon(UIImageExt::imageNamed(moreAmountImageName_));
}

// --- Configuration ---

void ProductTableViewCell::reloadSalesData(const std::shared_ptr<TRXInvoiceSales>& draft)
{
    // The row is built even when the draft is null; in that case nothing else is changed.
    runInitialization();
    if (!draft)
        return;
    // The order matters: this call stores the expanded flag that the next one reads, and the last
    // call adjusts the layout for a converted invoice. The 1 selects the sales side in
    // Helpers::isShowDeposit(); purchases pass 0.
    beginInvoiceOrder(*draft, 1, draft->isShowMoreAmount);
    loadSalesShowMoreAmountAction(*draft);
    endInvoiceOrder(*draft);
}

// Same three steps as for sales, with 0 as the overview type and the flags of the purchase draft.
void ProductTableViewCell::reloadPurchaseData(const std::shared_ptr<TRXPurchase>& draft)
{
    runInitialization();
    if (!draft)
        return;
    beginInvoiceOrder(*draft, 0, draft->isShowMoreAmount);
    loadPurchaseShowMoreAmountAction(*draft);
    endInvoiceOrder(*draft);
}

// Must run before loadMoreAmountRows(), which takes the expanded state from moreAmountSelected_.
// The deposit texts are greyed when the helper says that this kind of document has no deposit to
// show.
void ProductTableViewCell::beginInvoiceOrder(TRXInvoiceOrder& draft, qint64 overviewType, bool isShowMoreAmount)
{
    if (!Helpers::isShowDeposit(overviewType, draft.variantType)) {
        platform::ui::setTextColor(depositTitleLabel, UIColorExt::greyTextColor());
        platform::ui::setTextColor(depositValueLabel, UIColorExt::greyTextColor());
    }
    moreAmountSelected_ = isShowMoreAmount;
}

void ProductTableViewCell::endInvoiceOrder(TRXInvoiceOrder& draft)
{
    // Both conditions are needed. A draft that fails either of them keeps the select area, with
    // the margins and the gap as they are.
    if (draft.isInvoice() && draft.isConvertFromOrder()) {
        // Without the select area the totals start right under the last line row.
        selectProductView->hide();
        column_->setContentsMargins(kPadding, 0, kPadding, kPadding);
        setConstraintTopBalance(kTopBalanceWithoutSelect);
    }
}

// Can also be used alone to refresh the rows and amounts. It takes the expanded state from
// moreAmountSelected_, not from the draft, so that member has to be up to date.
void ProductTableViewCell::loadSalesShowMoreAmountAction(TRXInvoiceSales& draft)
{
    loadMoreAmountRows(draft, draft.isShowDiscount, draft.isShowDeposit, draft.isShowWithholding,
                       draft.isHiddenAddMoreOtherInfo);
    calculateSalesTotalBalance(draft);
}

void ProductTableViewCell::loadPurchaseShowMoreAmountAction(TRXPurchase& draft)
{
    loadMoreAmountRows(draft, draft.isShowDiscount, draft.isShowDeposit, draft.isShowWithholding,
                       draft.isHiddenAddMoreOtherInfo);
    calculatePurchaseTotalBalance(draft);
}

// Variant for a caller that supplies the row flags itself and does not have them read from the
// draft. It relies on moreAmountSelected_ in the same way.
void ProductTableViewCell::loadShowMoreAmountAction(TRXInvoiceOrder& draft, bool isShowDiscount,
                                                    bool isShowDeposit, bool isShowWithholding,
                                                    bool isHiddenAddMoreOtherInfo)
{
    loadMoreAmountRows(draft, isShowDiscount, isShowDeposit, isShowWithholding, isHiddenAddMoreOtherInfo);
    calculateTotalBalance(draft);
}

void ProductTableViewCell::calculateSalesTotalBalance(TRXInvoiceSales& draft)
{
    calculateTotalBalance(draft);
}

void ProductTableViewCell::calculatePurchaseTotalBalance(TRXPurchase& draft)
{
    calculateTotalBalance(draft);
}

// Decides which extra rows are visible; amounts are not touched. The flags count only while
// expanded, as the collapsed state hides the optional rows whatever they say.
void ProductTableViewCell::loadMoreAmountRows(TRXInvoiceOrder& draft, bool isShowDiscount, bool isShowDeposit,
                                              bool isShowWithholding, bool isHiddenAddMoreOtherInfo)
{
    const bool expanded = moreAmountSelected_;
    if (expanded) {
        discountPerLineView->show();
        addOtherInfoView->hide();
        emptySpaceView->show();
        // The shipping and tax rows depend on the draft's data, not on the flags: a fee of 0 or an
        // empty tax list hides the row.
        shippingFeeView->setVisible(draft.shippingPrice != 0);
        taxView->setVisible(!draft.taxDetails.isEmpty());
        // For a quote the discount is the only optional row, so the link to add a field is its
        // exact opposite: with isShowDiscount false the link is shown, and once the discount is
        // shown the link goes. Deposit and withholding stay hidden even if their flags are true.
        if (draft.variantType == TransactionVariantTypeQuote) {
            discountView->setVisible(isShowDiscount);
            depositView->hide();
            withholdingView->hide();
            addOtherInfoView->setVisible(!isShowDiscount);
        } else {
            discountView->setVisible(isShowDiscount);
            depositView->setVisible(isShowDeposit);
            withholdingView->setVisible(isShowWithholding);
            // For other documents several fields can be added, so the draft itself says when the
            // link is to be hidden.
            addOtherInfoView->setVisible(!isHiddenAddMoreOtherInfo);
            // Overrides the visibility set just above: an order shows no withholding row, even
            // with isShowWithholding true.
            if (draft.variantType == TransactionVariantTypeOrder)
                withholdingView->hide();
        }
    } else {
        for (QWidget* view : {discountPerLineView, discountView, depositView, withholdingView, shippingFeeView,
                              addOtherInfoView, emptySpaceView})
            view->hide();
    }
    setMoreAmountImage(expanded);
    // The discount row of such an invoice can still be visible, but a tap on it no longer opens
    // the discount chooser.
    if (draft.variantType == TransactionVariantTypeInvoice && draft.isConvertFromOrder())
        discountButton->setEnabled(false);
}

// Writes the amounts of the hidden rows too, so the texts are already right when the rows are
// expanded. It changes no row's visibility, which makes it usable alone after an amount has
// changed.
void ProductTableViewCell::calculateTotalBalance(TRXInvoiceOrder& draft)
{
    subTotalValueLabel->setText(draft.formattedSubtotal());
    moreAmountValueLabel->setText(draft.formatMoreAmount());
    discountValueLabel->setText(draft.formattedDiscount());
    // An amount of exactly 0 is passed as grey, which sets an unused field apart from one that was
    // filled in. Deposit and withholding are treated the same way.
    setAmountGrey(discountValueLabel, draft.discount == 0);
    depositValueLabel->setText(draft.formattedDeposit());
    setAmountGrey(depositValueLabel, draft.depositAmount == 0);
    withHoldingValueLabel->setText(draft.formattedWithholding());
    setAmountGrey(withHoldingValueLabel, draft.withholdingAmount() == 0);
    discountPerLineValueLabel->setText(draft.formattedDiscountPerLine());
    balanceDueValueLabel->setText(draft.formattedBalanceDue());
    shippingFeeValueLabel->setText(draft.formattedShippingFee());
    showTaxLines(draft.taxDetails);
}

// The expense path does not go through loadMoreAmountRows(): withholding, the paid amount and the
// two gaps are the rows that follow the expanded flag here. The discount and deposit rows are
// hidden in both states.
void ProductTableViewCell::reloadExpensesData(const std::shared_ptr<TRXExpense>& draft)
{
    runInitialization();
    if (!draft)
        return;
    selectProductTitleLabel->setText(text("Select expenses"));
    fromProductTitleLabel->setText(text("from Chart of Accounts"));
    discountView->hide();
    discountPerLineView->hide();
    depositView->hide();
    moreAmountSelected_ = draft->isShowMoreAmount;
    const bool expanded = moreAmountSelected_;
    withholdingView->setVisible(expanded);
    // Needs both conditions: with 50 received the row is shown when expanded and hidden when
    // collapsed, and with 0 received it is hidden either way.
    paymentPaidView->setVisible(draft->amountReceive > 0 && expanded);
    setMoreAmountImage(expanded);
    vEmpty1->setVisible(expanded);
    vEmpty2->setVisible(expanded);
    calculateExpensesBalance(*draft);
}

void ProductTableViewCell::calculateExpensesBalance(TRXExpense& draft)
{
    subTotalValueLabel->setText(draft.formattedSubtotal());
    moreAmountValueLabel->setText(draft.formatMoreAmount());
    withHoldingValueLabel->setText(draft.formattedWithholding());
    setAmountGrey(withHoldingValueLabel, draft.withholdingAmount == 0);
    balanceDueValueLabel->setText(draft.formattedBalanceDue());
    // Uses the same test as the row's visibility in reloadExpensesData(), so the title and the
    // amount are written whenever the row can be shown. The two tests have to be changed together.
    if (draft.amountReceive > 0) {
        paymentPaidTitleLabel->setText(capitalised("PaymentCreate-PaymentAmount"));
        paymentPaidValueLabel->setText(draft.formattedAmountReceived());
    }
    showTaxLines(draft.taxDetails);
}

// Fills one title label and one value label with several lines each. With the title "Tax", a tax A
// of 10 and a tax B of 5, the titles are "Tax (A)" and "Tax (B)", with the formatted 10 and 5 on
// the same lines opposite.
void ProductTableViewCell::showTaxLines(const QList<std::shared_ptr<TransTax>>& taxDetails)
{
    if (taxDetails.isEmpty())
        return;
    // One line per tax, in the draft's order: two taxes that share a name keep a line each, so
    // that the lines add up to the total tax.
    const QString title = text("TransactionDetail-Tax");
    QStringList titles;
    QStringList values;
    for (const auto& tax : taxDetails) {
        // A null entry is skipped before either list grows, so both lists keep the same length and
        // each amount stays level with its title.
        if (!tax)
            continue;
        titles << QStringLiteral("%1 (%2)").arg(title, tax->name);
        values << NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(tax->amount);
    }
    taxValueLabel->setText(values.join(QLatin1Char('\n')));
    taxTitleLabel->setText(titles.join(QLatin1Char('\n')));
}

// --- Actions ---

void ProductTableViewCell::selectProductAction()
{
    // Without a delegate the tap has no effect; the chooser actions below behave the same.
    if (auto* d = delegate_.get())
        d->selectProduct();
}

void ProductTableViewCell::showMoreAmount()
{
    // Only the button's state changes here: the rows follow once the form has stored the state in
    // its draft and configured the row again.
    moreAmountSelected_ = !moreAmountSelected_;
    // The delegate receives the state after the flip: a tap on a collapsed row sends true. The
    // form has to store it, because the next reload overwrites moreAmountSelected_ with the
    // draft's isShowMoreAmount, and a value that was not stored would be lost.
    if (auto* d = delegate_.get())
        d->reloadTableCell(moreAmountSelected_);
}

void ProductTableViewCell::selectDiscountPerLineAction() {}

void ProductTableViewCell::selectDiscountAction()
{
    if (auto* d = delegate_.get())
        d->selectDiscount();
}

void ProductTableViewCell::selectDepositAction()
{
    if (auto* d = delegate_.get())
        d->selectDeposit();
}

void ProductTableViewCell::selectWithHoldingAction()
{
    if (auto* d = delegate_.get())
        d->selectWithholding();
}

// Asks the form which field to add. The new row appears only when a later reload brings flags that
// show it.
void ProductTableViewCell::selectAddMoreFieldAction()
{
    if (auto* d = delegate_.get())
        d->addMoreBalance();
}

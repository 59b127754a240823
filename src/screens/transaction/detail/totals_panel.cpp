/*
 * Shows the totals of a document: a subtotal with a collapsible group of further amounts, or a
 * payment's own layout in their place, above a bottom line with or without an approve button.
 * initialization() builds the widgets and writes the fixed captions; the setupViewBottom family
 * then sets texts and visibility from a TransInvoice. The per-tax and expense fills run the basic
 * fill first and overwrite parts of it, so their steps can't be reordered. Whether the group is
 * open is held in the checked state of btnMoreAmount, which a tap or a drag changes and
 * expandMoreAmount() applies to the widgets.
 */
#include "screens/transaction/detail/totals_panel.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/view_layer_ext.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/panel_drag.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kArrowSize = 16;
constexpr int kApproveButtonWidth = 120;
constexpr int kApproveCornerRadius = 8;

// A service text behind a sign: "0" when the service sent none.
QString orZero(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The whole line of the "more amounts" toggle is the button; it draws nothing of its own and
// leaves its state to the panel, which inverts it on a tap.
class MoreAmountButton : public QAbstractButton {
public:
    explicit MoreAmountButton(QWidget* parent) : QAbstractButton(parent)
    {
        // Needed for setChecked() to have an effect; without it isExpanded() would stay false.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // QAbstractButton leaves this pure virtual, so an empty body is required; the labels and arrow
    // inside the button paint themselves.
    void paintEvent(QPaintEvent*) override {}
    // Qt calls this on a click before it emits clicked(). Were it left to flip the state,
    // loadMoreAmountAction() would flip it back and a tap would change nothing.
    void nextCheckState() override {}
};

// A label of several one-line texts, one under the other, as far apart as the rows around it
// (the row's top and bottom padding between two lines), so each tax reads as a row of its own.
class RowLinesLabel : public LKLabel {
public:
    RowLinesLabel(QWidget* parent, const LKLabelStyle& style) : LKLabel(parent, style)
    {
        // Each line is drawn as it is: none wraps.
        setWordWrap(false);
    }

    // Height is one pitch per line, less the padding outside the first and last lines, which the
    // surrounding row already adds. With a font height of 14 and kPaddingTiny of 4 the pitch is
    // 22, so three lines need 3 * 22 - 8 = 58: three texts of 14 and two gaps of 8. An empty text
    // splits into one empty line and keeps the height of one.
    QSize sizeHint() const override
    {
        const QStringList lines = text().split(QLatin1Char('\n'));
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, fontMetrics().horizontalAdvance(line));
        const int height = int(lines.size()) * pitch() - 2 * kPaddingTiny;
        const QMargins margins = contentsMargins();
        return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
    }
    // The minimum equals the hint, so a layout can't squeeze the lines together.
    QSize minimumSizeHint() const override { return sizeHint(); }
    // No line wraps, so the height doesn't depend on the width and layouts go by sizeHint().
    bool hasHeightForWidth() const override { return false; }

protected:
    // Draws the lines itself, since the step between them has to be the same pitch() that
    // sizeHint() counted; a different step would cut off the last line or leave a gap.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        QRect line = contentsRect();
        line.setHeight(fontMetrics().height());
        // In the loop head text() still means the label's method: the variable of the same name
        // comes into scope only in the body.
        for (const QString& text : text().split(QLatin1Char('\n'))) {
            // Just the horizontal part of the label's alignment is used; vertically each line is
            // centred in its own rectangle.
            painter.drawText(line, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, text);
            line.translate(0, pitch());
        }
    }

private:
    int pitch() const { return fontMetrics().height() + 2 * kPaddingTiny; }
};

// The parent widget owns the label. The Label parameter lets a caller get a RowLinesLabel through
// the same LKLabel pointer.
template <typename Label = LKLabel>
LKLabel* label(QWidget* parent, const char* name, const LKLabelStyle& style)
{
    auto* made = new Label(parent, style);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

LKLabelStyle captionStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor());
}

LKLabelStyle amountStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor(), Qt::AlignRight | Qt::AlignVCenter);
}

QWidget* view(QWidget* parent, const char* name)
{
    auto* made = new QWidget(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// A line of a caption on the left and its amount on the right.
template <typename Label = LKLabel>
QWidget* row(QWidget* parent, const char* name, LKLabel*& title, const char* titleName, LKLabel*& value,
             const char* valueName, const LKLabelStyle& titleStyle = captionStyle(),
             const LKLabelStyle& valueStyle = amountStyle())
{
    // title and value are references to the caller's pointers and are assigned below, so they can
    // be used only after this call.
    QWidget* line = view(parent, name);
    auto* layout = new QHBoxLayout(line);
    // RowLinesLabel::pitch() counts on this padding: two rows stacked without spacing have 2 *
    // kPaddingTiny between their texts. Change one and the tax lines no longer match the other
    // rows.
    layout->setContentsMargins(0, kPaddingTiny, 0, kPaddingTiny);
    layout->setSpacing(kPaddingSmall);
    title = label<Label>(line, titleName, titleStyle);
    value = label<Label>(line, valueName, valueStyle);
    // The caption takes the spare width, and the amount keeps to what its text needs.
    layout->addWidget(title, 1);
    layout->addWidget(value, 0, Qt::AlignRight);
    return line;
}

QWidget* separator(QWidget* parent, const char* name)
{
    QWidget* line = view(parent, name);
    line->setFixedHeight(1);
    platform::ui::Layer::of(line)->setBackgroundColor(UIColorExt::defaultGrayColor());
    return line;
}

}  // namespace

// Only the name is set here. The child widgets come from build(), so the setup methods need
// initialization() to have run.
TotalsPanel::TotalsPanel(QWidget* parent) : BaseView(parent)
{
    setObjectName(QStringLiteral("vShadowBottom"));
}

void TotalsPanel::initialization()
{
    BaseView::initialization();
    build();
    // Writes into labels that build() has just made, so it can't come earlier.
    localization();
    // Collapsed until the user opens it.
    expandMoreAmount();
    // Called for the moves of a drag and once more at its end, which clears the mark so that the
    // next drag can act.
    platform::ui::PanelDrag::follow(this, [this](double translation, bool ended) {
        if (ended) {
            dragDecided_ = false;
            return;
        }
        // A move that arrives while an animation runs is dropped without being counted as the
        // decision, so the same drag can still act when the animation is over.
        if (dragDecided_ || !panGestureEnabled_ || translation == 0)
            return;
        // One drag makes one change: the rest of it is ignored.
        dragDecided_ = true;
        // Translation grows downwards and panGestureView() wants the distance upwards: a drag down
        // by 12 arrives there as -12 and closes the group.
        panGestureView(-translation);
    });
}

void TotalsPanel::applyShadow()
{
    CALayerExt::applySketchShadow(platform::ui::Layer::of(vShadowBottom), UIColorExt::darkTextColor(), 0.5f, 0, 4, 10,
                                  0.2);
}

void TotalsPanel::build()
{
    // The panel is its own shadow view. applyShadow() reads this pointer, so it has to be set
    // before that call.
    vShadowBottom = this;
    platform::ui::Layer::of(this)->setBackgroundColor(Qt::white);
    applyShadow();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    root->setSpacing(0);

    // The document layout: subtotal, the "more amounts" toggle and its rows.
    vSubtotal = view(this, "vSubtotal");
    auto* subtotal = new QVBoxLayout(vSubtotal);
    subtotal->setContentsMargins(0, 0, 0, 0);
    subtotal->setSpacing(0);
    subtotal->addWidget(
        row(vSubtotal, "subtotalView", lblSubtotalTitle, "lblSubtotalTitle", lblSubtotalValue, "lblSubtotalValue"));

    btnMoreAmount = new MoreAmountButton(vSubtotal);
    btnMoreAmount->setObjectName(QStringLiteral("btnMoreAmount"));
    auto* toggle = new QHBoxLayout(btnMoreAmount);
    toggle->setContentsMargins(0, kPaddingTiny, 0, kPaddingTiny);
    toggle->setSpacing(kPaddingTiny);
    lblMoreAmounts = label(btnMoreAmount, "lblMoreAmounts",
                           LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    imgSaleDown = new platform::ui::ImageView(btnMoreAmount, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgSaleDown->setObjectName(QStringLiteral("imgSaleDown"));
    imgSaleDown->setFixedSize(kArrowSize, kArrowSize);
    lblMoreAmountValue = label(btnMoreAmount, "lblMoreAmountValue", amountStyle());
    // Presses pass through the labels and the arrow to the button, which makes the whole line one
    // target.
    for (QWidget* part : {static_cast<QWidget*>(lblMoreAmounts), static_cast<QWidget*>(imgSaleDown),
                          static_cast<QWidget*>(lblMoreAmountValue)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    toggle->addWidget(lblMoreAmounts);
    toggle->addWidget(imgSaleDown);
    toggle->addStretch(1);
    toggle->addWidget(lblMoreAmountValue);
    subtotal->addWidget(btnMoreAmount);
    QObject::connect(btnMoreAmount, &QAbstractButton::clicked, this, [this] { loadMoreAmountAction(); });

    // A small gap above the detail rows; expandMoreAmount() shows and hides it together with them.
    vEmpty = view(vSubtotal, "vEmpty");
    vEmpty->setFixedHeight(kPaddingTiny);
    subtotal->addWidget(vEmpty);

    vContainItemsOfSubtotal = view(vSubtotal, "vContainItemsOfSubtotal");
    auto* rows = new QVBoxLayout(vContainItemsOfSubtotal);
    rows->setContentsMargins(kPaddingSmall, 0, 0, 0);
    rows->setSpacing(0);
    discountPerLineView = row(vContainItemsOfSubtotal, "discountPerLineView", discountPerLineTitleLabel,
                              "discountPerLineTitleLabel", discountPerLineValueLabel, "discountPerLineValueLabel");
    discountView = row(vContainItemsOfSubtotal, "discountView", discountTitleLabel, "discountTitleLabel",
                       discountValueLabel, "discountValueLabel");
    // One line per tax on both sides, spaced like rows.
    taxView = row<RowLinesLabel>(vContainItemsOfSubtotal, "taxView", taxTitleLabel, "taxTitleLabel", taxValueLabel,
                                 "taxValueLabel");
    shippingFeeView = row(vContainItemsOfSubtotal, "shippingFeeView", shippingFeeTitleLabel, "shippingFeeTitleLabel",
                          shippingFeeValueLabel, "shippingFeeValueLabel");
    withholdingView = row(vContainItemsOfSubtotal, "withholdingView", withholdingTitleLabel, "withholdingTitleLabel",
                          withholdingValueLabel, "withholdingValueLabel");
    depositView = row(vContainItemsOfSubtotal, "depositView", depositTitleLabel, "depositTitleLabel",
                      depositValueLabel, "depositValueLabel");
    paymentPaidView = row(vContainItemsOfSubtotal, "paymentPaidView", paymentPaidTitleLabel, "paymentPaidTitleLabel",
                          paymentPaidValueLabel, "paymentPaidValueLabel");
    // Gives the open group some height when no detail row is shown; canExpandView() decides when.
    emptyExtensionView = view(vContainItemsOfSubtotal, "emptyExtensionView");
    emptyExtensionView->setFixedHeight(kPaddingSmall);
    // Runs after the row() calls above, which set the pointers in the list. The rows start hidden
    // because no amounts are known yet, and the order of the list is their order on screen.
    for (QWidget* detailRow : detailRows()) {
        detailRow->hide();
        rows->addWidget(detailRow);
    }
    rows->addWidget(emptyExtensionView);
    subtotal->addWidget(vContainItemsOfSubtotal);
    root->addWidget(vSubtotal);

    // The payment layout.
    vTotalPayment = view(this, "vTotalPayment");
    auto* payment = new QVBoxLayout(vTotalPayment);
    payment->setContentsMargins(0, 0, 0, 0);
    payment->setSpacing(0);
    payment->addWidget(row(vTotalPayment, "totalPaymentView", lblTotalPaymentTitle, "lblTotalPaymentTitle",
                           lblTotalPaymentValue, "lblTotalPaymentValue"));
    payment->addWidget(row(vTotalPayment, "paymentWithholdingView", lblWithholdingTitle, "lblWithholdingTitle",
                           lblWithholdingValue, "lblWithholdingValue"));
    // Both layouts sit in the same column. The document one is the default, and the setup methods
    // show one and hide the other.
    vTotalPayment->hide();
    root->addWidget(vTotalPayment);

    vLineBalanceDue = separator(this, "vLineBalanceDue");
    root->addSpacing(kPaddingTiny);
    root->addWidget(vLineBalanceDue);
    root->addSpacing(kPaddingTiny);

    // The bottom line, plain and with the approve button.
    const LKLabelStyle bottomCaption = LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor());
    const LKLabelStyle bottomAmount = LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::navyBlueColor(),
                                                                Qt::AlignRight | Qt::AlignVCenter);
    balanceDueNormalView = row(this, "balanceDueNormalView", balanceDueTitleLabel, "balanceDueTitleLabel",
                               balanceDueValueLabel, "balanceDueValueLabel", bottomCaption, bottomAmount);
    root->addWidget(balanceDueNormalView);

    // The second form of the bottom line. It carries the same caption and amount as
    // balanceDueNormalView, so the two can be swapped without a new fill.
    balanceDueApproveView = view(this, "balanceDueApproveView");
    auto* approve = new QHBoxLayout(balanceDueApproveView);
    approve->setContentsMargins(0, kPaddingTiny, 0, kPaddingTiny);
    approve->setSpacing(kPaddingSmall);
    auto* approveTexts = new QVBoxLayout;
    approveTexts->setSpacing(0);
    balanceDueTitleApprove = label(balanceDueApproveView, "balanceDueTitleApprove", bottomCaption);
    balanceDueValueApprove = label(
        balanceDueApproveView, "balanceDueValueApprove",
        LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::navyBlueColor(), Qt::AlignLeft | Qt::AlignVCenter));
    approveTexts->addWidget(balanceDueTitleApprove);
    approveTexts->addWidget(balanceDueValueApprove);
    approve->addLayout(approveTexts, 1);
    // The approve button: rounder than the kit's buttons, with a one-point rim of its blue, and
    // clipped to its corners.
    LKButtonStyle approveStyle;
    approveStyle.backgroundColor = UIColorExt::dodgerBlueColor();
    approveStyle.cornerRadius = kApproveCornerRadius;
    btnApproval = new LKButton(balanceDueApproveView, approveStyle);
    btnApproval->setObjectName(QStringLiteral("btnApproval"));
    platform::ui::Layer* rim = platform::ui::Layer::of(btnApproval);
    rim->setBorderColor(UIColorExt::dodgerBlueColor());
    rim->setBorderWidth(1);
    rim->setCornerRadius(kApproveCornerRadius);
    rim->setMasksToBounds(true);
    btnApproval->setFixedHeight(kButtonHeight);
    btnApproval->setMinimumWidth(kApproveButtonWidth);
    approve->addWidget(btnApproval, 0, Qt::AlignVCenter);
    // The callback is looked up at the click, so it may be set or replaced after the panel is
    // built, and an unset one is skipped.
    QObject::connect(btnApproval, &QAbstractButton::clicked, this, [this] {
        if (onApprove)
            onApprove();
    });
    balanceDueApproveView->hide();
    root->addWidget(balanceDueApproveView);

    btnDownload = new LKButton(this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    QObject::connect(btnDownload, &QAbstractButton::clicked, this, [this] {
        if (onDownload)
            onDownload();
    });
    btnDownload->hide();
    root->addWidget(btnDownload);
}

// The one list behind both building and the check for an empty group: a row added here is laid
// out, starts hidden and counts in canExpandView().
QList<QWidget*> TotalsPanel::detailRows() const
{
    return {discountPerLineView, discountView, taxView, shippingFeeView, withholdingView, depositView, paymentPaidView};
}

// The tax caption is left out, as it contains tax names and is written anew for each document that
// has taxes.
void TotalsPanel::localization()
{
    lblSubtotalTitle->setText(platform::localized("TransactionDetail-Subtotal", "Transaction"));
    lblMoreAmounts->setText(platform::localized("more_amounts", "Transaction"));
    discountPerLineTitleLabel->setText(platform::localized("TransactionDetail-DiscountPerLine", "Transaction"));
    discountTitleLabel->setText(platform::localized("TransactionDetail-Discount", "Transaction"));
    shippingFeeTitleLabel->setText(platform::localized("TransactionDetail-ShippingFee", "Transaction"));
    withholdingTitleLabel->setText(platform::localized("TransactionDetail-Withholding", "Transaction"));
    depositTitleLabel->setText(platform::localized("TransactionDetail-Deposit", "Transaction"));
    paymentPaidTitleLabel->setText(platform::localized("TransactionDetail-PaymentPaid", "Transaction"));
    balanceDueTitleLabel->setText(platform::localized("TransactionDetail-BalanceDue", "Transaction"));
    balanceDueTitleApprove->setText(platform::localized("TransactionDetail-BalanceDue", "Transaction"));
    btnApproval->setText(platform::localized("Approve", "Transaction"));
    lblTotalPaymentTitle->setText(platform::localized("Total payment amount", "Transaction"));
    lblWithholdingTitle->setText(platform::localized("TransactionDetail-Withholding", "Transaction"));
}

// --- Filling ---

void TotalsPanel::setupViewBottom(const TransInvoice& d, QString& currentcy)
{
    vSubtotal->show();
    vTotalPayment->hide();

    // currentcy goes both in and out. A currency containing "usd" in any letter case overwrites it
    // for the caller; with another currency the caller's own prefix stays and is used below.
    if (d.currency.toLower().contains(QLatin1String("usd")))
        currentcy = QStringLiteral("(US)$");

    lblSubtotalValue->setText(d.subtotalStr);

    discountPerLineView->setVisible(d.discountPerLine != 0);
    discountPerLineValueLabel->setText(QStringLiteral("-") + orZero(d.discountPerLineStr));

    // Shows or hides a row and writes its text with the sign in front: a discount of 5 with the
    // text "5" gives "-5", and a missing text gives "-0". A hidden row is emptied, so no amount of
    // an earlier document stays in it.
    const auto signedRow = [](QWidget* rowView, LKLabel* value, bool shown, const char* sign, const QString& text) {
        rowView->setVisible(shown);
        value->setText(shown ? QString::fromLatin1(sign) + orZero(text) : QString());
    };
    signedRow(discountView, discountValueLabel, d.discount > 0, "-", d.discountStr);

    const bool hasTaxes = d.totalTaxAmount() != 0;
    taxView->setVisible(hasTaxes);
    if (hasTaxes) {
        const TaxTexts taxes = taxTexts(d, currentcy);
        taxTitleLabel->setText(taxes.captions);
        taxValueLabel->setText(taxes.amounts);
    }

    signedRow(shippingFeeView, shippingFeeValueLabel, d.shippingFee > 0, "+", d.shippingFeeStr);
    signedRow(withholdingView, withholdingValueLabel, d.withholding > 0, "-", d.withholdingStr);
    signedRow(depositView, depositValueLabel, d.deposit > 0, "-", d.depositStr);
    // All three conditions must hold: not a sales quote, a status of paid or partial, and a
    // received amount above zero. A paid document with nothing received shows no such row.
    const bool paid = d.type != TransactionTypeSalesQuote &&
                      (d.status == TransactionStatusPaid || d.status == TransactionStatusPartial) &&
                      d.amountReceived > 0;
    signedRow(paymentPaidView, paymentPaidValueLabel, paid, "-", d.amountReceivedStr);

    // Both forms of the bottom line are filled, whichever is on screen.
    balanceDueValueLabel->setText(d.balanceDueStr);
    balanceDueValueApprove->setText(d.balanceDueStr);
    lblMoreAmountValue->setText(moreAmountsText(d, currentcy));

    // Has to follow the last change of a row's visibility, since it looks at the rows as they
    // stand.
    canExpandView();
    refreshLayout();
}

// Fills the payment layout and turns the bottom line into a total: its captions are replaced as
// well, and it shows totalStr, while balanceDueStr goes to the payment amount above.
void TotalsPanel::setupViewBottomForPayment(const TransInvoice& d)
{
    vSubtotal->hide();
    vTotalPayment->show();

    lblTotalPaymentTitle->setText(platform::localized("Total payment amount", "Transaction"));
    lblTotalPaymentValue->setText(d.balanceDueStr);

    lblWithholdingTitle->setText(platform::localized("TransactionDetail-Withholding", "Transaction"));
    // A positive withholding lowers the payment and gets a minus, so "5" reads "-5"; zero is shown
    // without a sign.
    if (d.withholding != 0)
        lblWithholdingValue->setText((d.withholding > 0 ? QStringLiteral("-") : QStringLiteral("+")) + d.withholdingStr);
    else
        lblWithholdingValue->setText(d.withholdingStr);

    balanceDueTitleLabel->setText(platform::localized("TransactionDetail-TotalAmount", "Transaction"));
    balanceDueTitleApprove->setText(platform::localized("TransactionDetail-TotalAmount", "Transaction"));
    balanceDueValueLabel->setText(d.totalStr);
    balanceDueValueApprove->setText(d.totalStr);
}

// Runs the basic fill and then replaces its tax lines, which add up rows of one name, with a line
// for each tax row.
void TotalsPanel::setupViewBottomPerTax(const TransInvoice& document, QString& currentcy)
{
    currentcy = document.currency == QLatin1String("USD") ? QStringLiteral("(US)$") : QStringLiteral("Rp.");
    // A copy is passed on because setupViewBottom() may assign to its argument; the caller keeps
    // the prefix chosen above.
    QString prefix = currentcy;
    setupViewBottom(document, prefix);
    // isHidden() looks at the row's own flag. isVisible() would also be false while the group
    // around it is closed, and the tax lines would then be left as they were.
    if (!taxView->isHidden()) {
        const TaxTexts taxes = taxLinesPerTax(document);
        taxTitleLabel->setText(taxes.captions);
        taxValueLabel->setText(taxes.amounts);
    }
}

// Builds on the per-tax fill, then hides the rows an expense doesn't use and rewrites the sum and
// the paid row. The paid row depends here on the received amount alone, not on the status.
void TotalsPanel::setupViewBottomForExpense(const TransInvoice& expense, QString& currentcy)
{
    setupViewBottomPerTax(expense, currentcy);
    for (QWidget* notOfExpense : {discountPerLineView, discountView, shippingFeeView, depositView})
        notOfExpense->hide();
    // The basic fill has already written a sum by the general formula; this one counts just tax,
    // withholding and payment, the rows an expense can still show.
    lblMoreAmountValue->setText(NSStringExt::formattedShortWithCurrency(moreAmountsOfExpense(expense), currentcy));
    const bool paid = expense.amountReceived > 0;
    paymentPaidView->setVisible(paid);
    paymentPaidValueLabel->setText(paid ? QStringLiteral("-") + expense.amountReceivedStr
                                        : currentcy + QStringLiteral(" 0"));
    // Repeated because rows were hidden or shown after the basic fill made the same check.
    canExpandView();
    refreshLayout();
}

// The two forms are switched as a pair, so that one of them is always shown and never both.
void TotalsPanel::setApproveLineVisible(bool visible)
{
    balanceDueApproveView->setVisible(visible);
    balanceDueNormalView->setVisible(!visible);
}

void TotalsPanel::keepClearOfHomeIndicator(int bottomInset, int approveLineHeight)
{
    const bool indicator = bottomInset > 0;
    QLayout* normal = balanceDueNormalView->layout();
    QMargins margins = normal->contentsMargins();
    // Worked out from kPaddingTiny and not from the present margin, so repeated calls don't add
    // up: with a padding of 4 and an inset of 34 it is 38 each time.
    margins.setBottom(kPaddingTiny + (indicator ? bottomInset : 0));
    normal->setContentsMargins(margins);
    if (indicator && approveLineHeight > 0) {
        balanceDueApproveView->setFixedHeight(approveLineHeight);
        // The content stays at the top of the fixed height, which leaves the space below it free
        // for the indicator.
        balanceDueApproveView->layout()->setAlignment(Qt::AlignTop);
    } else {
        // setFixedHeight() sets both the minimum and the maximum, so both are undone when the
        // inset goes away.
        balanceDueApproveView->setMinimumHeight(0);
        balanceDueApproveView->setMaximumHeight(QWIDGETSIZE_MAX);
        balanceDueApproveView->layout()->setAlignment(Qt::Alignment());
    }
}

// --- Texts ---

TotalsPanel::TaxTexts TotalsPanel::taxTexts(const TransInvoice& document, const QString& currentcy)
{
    // The summary rows of one tax name add up to one line.
    struct Line {
        QString caption;
        double amount = 0;
        QString amountText;  // the service's text while the line has one row
        int rows = 0;
    };
    // Lines keep the order in which their tax names first appear.
    QList<Line> lines;
    for (const std::shared_ptr<TransTax>& tax : document.arrTax) {
        if (!tax)
            continue;
        const QString caption = platform::localized("TransactionDetail-Tax", "Transaction") + QStringLiteral(" (") + tax->name +
                                QStringLiteral(")");
        // The caption contains the tax name, so comparing captions groups the rows by name.
        auto found = std::find_if(lines.begin(), lines.end(), [&](const Line& line) { return line.caption == caption; });
        if (found == lines.end()) {
            Line line;
            line.caption = caption;
            lines.append(line);
            // append() may move the list's storage, so the iterator is taken again from the end.
            found = std::prev(lines.end());
        }
        // The sum is kept with its sign; rows of 10 and -4 under one name come to 6.
        found->amount += tax->amount;
        found->amountText = tax->amountStr;
        ++found->rows;
    }
    TaxTexts texts;
    for (const Line& line : lines) {
        QString amount;
        // A service text covers one row only, so a line made of several is formatted from its sum.
        // Two rows of 10 and 5 become one line of 15 with a plus. The absolute value is used
        // because the sign is added separately below.
        if (line.rows > 1)
            amount = NSStringExt::formattedShortWithCurrency(std::fabs(line.amount), currentcy);
        else if (line.amountText.isEmpty())
            amount = NSStringExt::formattedShortWithCurrency(0, currentcy);
        else
            amount = line.amountText;
        // The service writes negative amounts in brackets; the sign says it here.
        amount.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        // Captions and amounts get their breaks together, so the same line number on the left and
        // right belongs to the same tax.
        if (!texts.captions.isEmpty()) {
            texts.captions += QLatin1Char('\n');
            texts.amounts += QLatin1Char('\n');
        }
        texts.captions += line.caption;
        texts.amounts += (line.amount > 0 ? QStringLiteral("+") : QStringLiteral("-")) + amount;
    }
    return texts;
}

// Unlike taxTexts(), rows with the same name aren't added up. Amounts of 10 and -2 with the texts
// "10" and "(2)" give the lines "+10" and "-2". With no taxes both texts are empty.
TotalsPanel::TaxTexts TotalsPanel::taxLinesPerTax(const TransInvoice& document)
{
    QStringList captions;
    QStringList amounts;
    for (const std::shared_ptr<TransTax>& tax : document.arrTax) {
        if (!tax)
            continue;
        captions << platform::localized("TransactionDetail-Tax", "Transaction") + QStringLiteral(" (") + tax->name +
                        QLatin1Char(')');
        QString amount = orZero(tax->amountStr);
        // The service writes negative amounts in brackets; the sign says it here.
        amount.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        amounts << (tax->amount > 0 ? QStringLiteral("+") : QStringLiteral("-")) + amount;
    }
    return {captions.join(QLatin1Char('\n')), amounts.join(QLatin1Char('\n'))};
}

// The sum beside the toggle, so that the closed group still tells what it adds or takes away. For
// purchase invoices and orders it is the gap between balance and subtotal: 110 less 100 is 10.
double TotalsPanel::moreAmounts(const TransInvoice& d)
{
    if (d.type == TransactionTypePurchaseInvoice || d.type == TransactionTypePurchaseOrder)
        return d.balanceDue - d.subtotal;
    // Additions less deductions: shipping 10 and tax 20, less deposit 5, withholding 2, nothing
    // received and discounts of 3 and 1, leave 19.
    return d.shippingFee + d.totalTaxAmount() - d.deposit - d.withholding - d.amountReceived -
           (d.discountPerLine + d.discount);
}

// With tax 20, withholding 2 and 5 received the result is 13.
double TotalsPanel::moreAmountsOfExpense(const TransInvoice& expense)
{
    return expense.totalTaxAmount() - expense.withholding - expense.amountReceived;
}

QString TotalsPanel::moreAmountsText(const TransInvoice& document, const QString& currentcy)
{
    return NSStringExt::formattedShortWithCurrency(moreAmounts(document), currentcy);
}

// --- Expanding ---

void TotalsPanel::canExpandView()
{
    bool anyRow = false;
    // The rows' container is hidden while the group is closed, so isVisible() would be false for
    // all of them; isHidden() still tells which ones the fill has switched on.
    for (QWidget* detailRow : detailRows())
        anyRow = anyRow || !detailRow->isHidden();
    emptyExtensionView->setVisible(!anyRow);
}

bool TotalsPanel::isExpanded() const
{
    return btnMoreAmount->isChecked();
}

void TotalsPanel::setMoreAmountImage(const QString& name)
{
    moreAmountImageName_ = name;
    imgSaleDown->setImage(UIImageExt::imageNamed(name));
}

// Applies the button's state to the widgets without changing it. It can be repeated freely, and it
// runs at start, after a tap and at the end of an animation.
void TotalsPanel::expandMoreAmount()
{
    if (isExpanded()) {
        canExpandView();
        vEmpty->show();
        vContainItemsOfSubtotal->show();
        setMoreAmountImage(QStringLiteral("ic-sale-up-blue"));
    } else {
        vEmpty->hide();
        vContainItemsOfSubtotal->hide();
        setMoreAmountImage(QStringLiteral("ic-sale-down-blue"));
    }
}

void TotalsPanel::loadMoreAmountAction()
{
    // setChecked() doesn't emit clicked(), so this doesn't call itself again. A tap switches at
    // once, without the animation a drag gets.
    btnMoreAmount->setChecked(!btnMoreAmount->isChecked());
    expandMoreAmount();
}

void TotalsPanel::panGestureView(double up)
{
    if (!panGestureEnabled_ || up == 0)
        return;
    // The state is set first because animateExpandMoreAmount() reads the direction from it.
    btnMoreAmount->setChecked(up > 0);
    // Further drags are ignored until the end of the animation switches this back on.
    panGestureEnabled_ = false;
    animateExpandMoreAmount();
}

void TotalsPanel::animateExpandMoreAmount()
{
    // The rows' block grows from nothing, or shrinks to nothing before it hides.
    const bool expanding = isExpanded();
    QWidget* block = vContainItemsOfSubtotal;
    // Opening shows the block before it is measured and then caps it at zero, so it starts from
    // nothing. When closing, the block stays shown, as it has to be seen shrinking.
    if (expanding) {
        expandMoreAmount();
        block->setMaximumHeight(0);
    }
    // An opening block is capped at zero, so its full height comes from the size hint; a closing
    // one is measured as it stands.
    const int full = expanding ? block->sizeHint().height() : block->height();
    platform::ui::Animation::animate(
        block, "expandMoreAmount", kExpandAnimationMs,
        [block, full, expanding](double progress) {
            // For a full height of 80, a quarter of the way gives 20 when opening and 60 when
            // closing.
            block->setMaximumHeight(int(std::lround(full * (expanding ? progress : 1.0 - progress))));
        },
        [this, block] {
            // The cap has to go, or rows shown by a later fill would be cut off at the old height.
            // expandMoreAmount() then hides a closed block; it reads the state afresh, so a tap
            // made during the animation counts.
            block->setMaximumHeight(QWIDGETSIZE_MAX);
            expandMoreAmount();
            panGestureEnabled_ = true;
        });
    // When closing, the arrow turns at the start, not when the block is gone. When opening,
    // expandMoreAmount() has already turned it.
    if (!expanding)
        setMoreAmountImage(QStringLiteral("ic-sale-down-blue"));
}

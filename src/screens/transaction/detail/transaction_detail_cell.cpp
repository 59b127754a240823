/*
 * Builds the card's widget tree once and then rewrites its texts for each document it is given.
 * loadData() is the way in: it runs loadNormal() for the shared head of the card and then, by the
 * document's type, one of three fill methods. These write captions and values into the same few
 * row labels, so the labels, the link button and the fourth row are state that passes from one
 * fill to the next. initialization() has to run before any load, because the loads use the child
 * pointers without checking them.
 */
#include "screens/transaction/detail/transaction_detail_cell.h"

#include "components/document_number_label.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/view_layer_ext.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/account_label.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kStatusMarkSide = 8;
constexpr int kCardRadius = 8;

// The lookup comes first, so the capital letter goes on the translated text and not on the key.
QString capitalised(const QString& key)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key, "Transaction"));
}

// The callers test isValid() before they come here, so a document without the date never reaches
// the formatter.
QString displayDate(const QDateTime& date)
{
    return DateExt::formattedDate(date, kDateFormat2);
}

// An expense may come without an account: a null pointer gives an empty text, which blanks the
// value label.
QString longNameOf(const std::shared_ptr<Account>& account)
{
    return account ? account->longName() : QString();
}

}  // namespace

// Creates no children: the outlet pointers stay null until initialization() has run.
TransactionDetailCell::TransactionDetailCell(QWidget* parent) : BaseTableViewCell(parent) {}

// Builds from the outside in: vShadow holds vMain, and vMain holds one column with the number and
// status, the contact, the three-row grid and the separate fourth row. The link button and the
// fourth row start hidden; a fill method shows them when its kind of document needs them.
void TransactionDetailCell::initialization()
{
    BaseTableViewCell::initialization();
    const auto caption = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    const auto value = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor());
    // Gives a label its object name along with its style; each call passes the name of the member
    // that receives the label.
    const auto label = [](QWidget* parent, const char* name, const LKLabelStyle& st) {
        auto* l = new LKLabel(parent, st);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPadding, kPadding, kPadding, kPaddingSmall);
    // Two nested widgets share the card's look: resizeEvent() puts the shadow on the layer of
    // vShadow, while the white fill and the rounded corners belong to vMain. The inner layout has
    // no margins, so both have the same bounds.
    vShadow = new QWidget(this);
    vShadow->setObjectName(QStringLiteral("vShadow"));
    outer->addWidget(vShadow);
    auto* shadowBox = new QVBoxLayout(vShadow);
    shadowBox->setContentsMargins(0, 0, 0, 0);

    vMain = new QWidget(vShadow);
    vMain->setObjectName(QStringLiteral("vMain"));
    platform::ui::Layer* card = platform::ui::Layer::of(vMain);
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(kCardRadius);
    shadowBox->addWidget(vMain);

    auto* column = new QVBoxLayout(vMain);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingTiny);

    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    // The number keeps its room beside the status: it never wraps inside itself.
    lblTransactionNo = new DocumentNumberLabel(vMain, LKLabelStyle::forSizeCode(4, LabelWeight::Bold));
    lblTransactionNo->setObjectName(QStringLiteral("lblTransactionNo"));
    // Stretch 1 hands the number the spare width of the line; the status group below has stretch 0
    // and keeps to the width it asks for.
    top->addWidget(lblTransactionNo, 1);
    vGroupStatus = new QWidget(vMain);
    vGroupStatus->setObjectName(QStringLiteral("vGroupStatus"));
    auto* status = new QHBoxLayout(vGroupStatus);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(kPaddingTiny + 2);
    vStatusColor = new QWidget(vGroupStatus);
    vStatusColor->setObjectName(QStringLiteral("vStatusColor"));
    vStatusColor->setFixedSize(kStatusMarkSide, kStatusMarkSide);
    // Half the side as radius turns the square into a dot: 8 / 2.0 = 4.
    platform::ui::Layer::of(vStatusColor)->setCornerRadius(kStatusMarkSide / 2.0);
    status->addWidget(vStatusColor, 0, Qt::AlignVCenter);
    lblStatus = label(vGroupStatus, "lblStatus", LKLabelStyle::forSizeCode(0, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    // Without wrapping the group asks for the full width of the status text, so a long number
    // cannot squeeze it onto two lines.
    lblStatus->setWordWrap(false);
    status->addWidget(lblStatus);
    top->addWidget(vGroupStatus, 0, Qt::AlignVCenter);
    column->addLayout(top);
    column->addSpacing(kPaddingSmall);

    lblTitle1 = label(vMain, "lblTitle1", caption);
    column->addWidget(lblTitle1);
    lblName = label(vMain, "lblName", LKLabelStyle::forSizeCode(3, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    column->addWidget(lblName);
    lblEmail = label(vMain, "lblEmail", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    column->addWidget(lblEmail);
    column->addSpacing(kPaddingSmall);

    // Rows 1 to 3 share one grid; row 4 sits in a container of its own so that it can be hidden.
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(kPadding);
    rows->setVerticalSpacing(kPaddingSmall);
    // Captions and values share the width 2 to 3: of 500 pixels, spacing aside, about 200 go to
    // the caption and 300 to the value. The fourth row repeats these factors and the horizontal
    // spacing so that its columns line up with this grid.
    rows->setColumnStretch(0, 2);
    rows->setColumnStretch(1, 3);
    lblTypeTitle1 = label(vMain, "lblTypeTitle1", caption);
    lblTypeValue1 = label(vMain, "lblTypeValue1", value);
    lblTypeTitle2 = label(vMain, "lblTypeTitle2", caption);
    lblTypeValue2 = label(vMain, "lblTypeValue2", value);
    lblTypeTitle3 = label(vMain, "lblTypeTitle3", caption);
    lblTypeValue3 = label(vMain, "lblTypeValue3", value);
    // The position in this list is the grid row. Captions are aligned to the top so that they stay
    // level with the first line of a value that wraps.
    const QList<QPair<LKLabel*, LKLabel*>> pairs = {
        {lblTypeTitle1, lblTypeValue1}, {lblTypeTitle2, lblTypeValue2}, {lblTypeTitle3, lblTypeValue3}};
    for (int row = 0; row < pairs.size(); ++row) {
        pairs[row].second->setAlignment(Qt::AlignRight | Qt::AlignTop);
        rows->addWidget(pairs[row].first, row, 0, Qt::AlignTop);
        rows->addWidget(pairs[row].second, row, 1);
    }
    column->addLayout(rows);

    // The whole of row 3's value takes the link's tap.
    btnDeposit = new QPushButton(vMain);
    btnDeposit->setObjectName(QStringLiteral("btnDeposit"));
    btnDeposit->setFlat(true);
    btnDeposit->setFocusPolicy(Qt::NoFocus);
    btnDeposit->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(btnDeposit);
    // The button is in no layout, so this pin alone places it over the value label.
    platform::ui::pin(btnDeposit, platform::ui::fillWidget(lblTypeValue3));
    btnDeposit->hide();
    // The callback is read at the time of the click, so the owner can set or replace onLinkDeposit
    // after the card is built.
    connect(btnDeposit, &QPushButton::clicked, this, [this] { depositAction(); });

    vRow4 = new QWidget(vMain);
    vRow4->setObjectName(QStringLiteral("vRow4"));
    auto* row4 = new QGridLayout(vRow4);
    // The top margin stands in for the grid's row spacing. It lies inside the container, so the
    // gap goes away together with the row when that is hidden.
    row4->setContentsMargins(0, kPaddingSmall, 0, 0);
    row4->setHorizontalSpacing(kPadding);
    row4->setColumnStretch(0, 2);
    row4->setColumnStretch(1, 3);
    lblTypeTitle4 = label(vRow4, "lblTypeTitle4", caption);
    lblTypeValue4 = label(vRow4, "lblTypeValue4", value);
    lblTypeValue4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    row4->addWidget(lblTypeTitle4, 0, 0, Qt::AlignTop);
    row4->addWidget(lblTypeValue4, 0, 1);
    vRow4->hide();
    column->addWidget(vRow4);
}

void TransactionDetailCell::resizeEvent(QResizeEvent* event)
{
    BaseTableViewCell::resizeEvent(event);
    // A resize can arrive before initialization() has created vShadow; there is nothing to draw
    // the shadow on then.
    if (vShadow)
        CALayerExt::applySketchShadow(platform::ui::Layer::of(vShadow), UIColorExt::darkTextColor(), 0.1f, 0, 2,
                                      10, 0.2);
}

// Takes the raw number, so a value that matches no case is possible: it gets the default colour,
// as does any status that is not listed. Closed and draft share one result.
QColor TransactionDetailCell::statusColor(qint64 status)
{
    switch (status) {
    case TransactionStatusOverdue:
        return UIColorExt::orangeredColor();
    case TransactionStatusClosed:
    case TransactionStatusDraft:
        return UIColorExt::greyTextColor();
    case TransactionStatusPaid:
        return UIColorExt::approvedGreenColor();
    default:
        return UIColorExt::lightOrangeColor();
    }
}

void TransactionDetailCell::depositAction()
{
    // Calling an empty std::function throws. The member starts as a function that does nothing,
    // but an owner may assign nullptr to it.
    if (onLinkDeposit)
        onLinkDeposit();
}

// Number "10023" shows as "#10023", and the status text is put in capitals.
void TransactionDetailCell::loadNormal(const TransInvoice& detail)
{
    lblTransactionNo->setText(QLatin1Char('#') + detail.transactionNo);
    lblStatus->setText(EnumUtil::stringDisplayForTransactionStatus(detail.status).toUpper());
    lblName->setText(detail.personName);
    lblEmail->setText(detail.email);
    // A hidden label takes no room in the column, so a contact without e-mail leaves no blank
    // line.
    lblEmail->setVisible(!detail.email.isEmpty());
    // One colour serves both the number and the dot; the status text itself keeps its grey.
    const QColor colour = statusColor(detail.status);
    platform::ui::setTextColor(lblTransactionNo, colour);
    platform::ui::Layer::of(vStatusColor)->setBackgroundColor(colour);
}

// The shared part is filled for every type, also for one that matches no case below; such a type
// leaves the rows untouched.
void TransactionDetailCell::loadData(const TransInvoice& detail)
{
    loadNormal(detail);

    switch (detail.type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
    case TransactionTypePurchaseQuote:
    case TransactionTypeSalesQuote:
        fillDocumentRows(detail);
        break;
    case TransactionTypeReceivePayment:
    case TransactionTypePurchasePayment:
        fillPaymentRows(detail);
        break;
    case TransactionTypeExpense:
        fillExpenseRows(detail);
        break;
    default:
        break;
    }
}

// Invoices, orders and quotes differ only in the caption of row 2: a quote calls the date its
// expiry date, the others a due date. The value comes from dueDate for all of them.
void TransactionDetailCell::fillDocumentRows(const TransInvoice& detail)
{
    const bool isQuote = detail.type == TransactionTypePurchaseQuote || detail.type == TransactionTypeSalesQuote;
    lblTitle1->setText(capitalised(QStringLiteral("to")) + QLatin1Char(':'));
    lblTypeTitle1->setText(platform::localized(QStringLiteral("TransactionDetail-TransactionDate"), "Transaction"));
    lblTypeValue1->setText(detail.transactionDateStr);
    lblTypeTitle2->setText(platform::localized(isQuote ? QStringLiteral("sale_quote_expiry_date") : QStringLiteral("TransactionCreate-DueDate"), "Transaction"));
    // Cleared first, so that a document without a valid due date shows an empty value and not the
    // date of the one before.
    lblTypeValue2->setText(QString());
    if (detail.dueDate.isValid())
        lblTypeValue2->setText(displayDate(detail.dueDate));
    lblTypeTitle3->setText(capitalised(QStringLiteral("term")));
    // The term is optional; a null one shows as empty text.
    lblTypeValue3->setText(detail.term ? detail.term->name : QString());
    // The card may have shown a payment before, whose link button would otherwise still take taps
    // on the term.
    btnDeposit->hide();
}

// Both payment types use the same rows; the direction decides row 3. A purchase payment shows
// refundFrom under the "pay from" caption, a received payment shows the text AccountLabel makes of
// depositAccount under "deposit to".
void TransactionDetailCell::fillPaymentRows(const TransInvoice& detail)
{
    const bool isPurchase = detail.type == TransactionTypePurchasePayment;
    lblTitle1->setText(platform::localized(QStringLiteral("Common-From"), QStringLiteral("Common")) + QLatin1Char(':'));
    lblTypeTitle1->setText(platform::localized(QStringLiteral("TransactionDetail-PaymentMethod"), "Transaction"));
    lblTypeValue1->setText(detail.paymentMethod);
    lblTypeTitle2->setText(platform::localized(QStringLiteral("TransactionDetail-PaymentDate"), "Transaction"));
    if (detail.transactionDate.isValid())
        lblTypeValue2->setText(displayDate(detail.transactionDate));
    lblTypeTitle3->setText(capitalised(isPurchase ? QStringLiteral("TransactionDetail-PayFrom")
                                                  : QStringLiteral("TransactionDetail-DepositTo")));
    lblTypeValue3->setText(isPurchase ? detail.refundFrom : AccountLabel::textOrPrompt(detail.depositAccount));
    // The blue marks the value as a link, matching the button that is shown over it next.
    platform::ui::setTextColor(lblTypeValue3, UIColorExt::dodgerBlueColor());
    btnDeposit->show();
    // The button and the label are siblings, and the topmost one gets the click.
    btnDeposit->raise();
}

// A payable expense needs four rows: date, due date, term and payment method. One that is not
// payable has no due date or term to show, so the method moves up to row 2, the paying account
// takes row 3 and row 4 is hidden.
void TransactionDetailCell::fillExpenseRows(const TransInvoice& detail)
{
    lblTitle1->setText(capitalised(QStringLiteral("to")) + QLatin1Char(':'));
    lblTypeTitle1->setText(platform::localized(QStringLiteral("TransactionDetail-TransactionDate"), "Transaction"));
    lblTypeValue1->setText(detail.transactionDateStr);
    if (detail.isPayable) {
        lblTypeTitle2->setText(platform::localized(QStringLiteral("TransactionCreate-DueDate"), "Transaction"));
        if (detail.dueDate.isValid())
            lblTypeValue2->setText(displayDate(detail.dueDate));
        lblTypeTitle3->setText(capitalised(QStringLiteral("term")));
        lblTypeValue3->setText(detail.term ? detail.term->name : QString());
        lblTypeTitle4->setText(capitalised(QStringLiteral("TransactionDetail-PaymentMethod")));
        lblTypeValue4->setText(detail.paymentMethod);
        // initialization() leaves the row hidden, and so does an expense that is not payable, so
        // it has to be shown again here.
        vRow4->show();
    } else {
        lblTypeTitle2->setText(capitalised(QStringLiteral("TransactionDetail-PaymentMethod")));
        lblTypeValue2->setText(detail.paymentMethod);
        lblTypeTitle3->setText(capitalised(QStringLiteral("TransactionDetail-PayFrom")));
        lblTypeValue3->setText(longNameOf(detail.payFromAccount));
        vRow4->hide();
    }
}

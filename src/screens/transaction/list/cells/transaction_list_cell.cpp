/*
 * Lays out one row of a document list and fills it from a record. The widgets are built once, in a
 * form chosen by the status look, and the two load methods then write into them. Both go through
 * the same helpers for title and status, while the ordinary fill first asks whether the document
 * counts as settled, which decides the amount and its caption together. Building has to come
 * before any fill, because the fills use the widget pointers without checking them.
 */
#include "screens/transaction/list/cells/transaction_list_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/menu_enums.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

#include <optional>

namespace {

constexpr int kClipSide = 16;
constexpr int kBadgeRadius = 4;
constexpr int kBadgeMinWidth = 24;
constexpr int kDotSide = 10;
// The round-dot rows' paper clip and the room it keeps after it while it shows.
constexpr int kDotClipWidth = 14;
constexpr int kDotClipTrailing = 8;

// The toolkit's dark grey: the title of a document that has no detail screen.
QColor toolkitDarkGray()
{
    return UIColorExt::captionGreyColor();
}

}  // namespace

TransactionListCell::TransactionListCell(QWidget* parent) : BaseTableViewCell(parent) {}

// The look has to be chosen here, because `initialization` reads it to decide which widgets to
// build; changing it afterwards would not rebuild the row.
TransactionListCell::TransactionListCell(QWidget* parent, StatusLook look) : BaseTableViewCell(parent), look_(look) {}

std::optional<QString> TransactionListCell::settledAmount(const TransInvoice& data)
{
    // The tests run in order and the first match wins. An invoice needs the paid status, whatever
    // its balance says.
    if (data.isTransactionTypeInvoice() && data.status == TransactionStatusPaid)
        return data.totalStr;
    // Orders go by the balance, not the status: a balance of 0 or an overpaid -5 shows the total,
    // while 20 falls through and ends with no settled figure.
    if (data.isTransactionTypeOrder() && data.balanceDue <= 0)
        return data.totalStr;
    if (data.type == TransactionTypeJournalEntry) {
        // Works on a copy, as `remove` edits the string in place: "(150.00)" becomes "150.00" here
        // and the record keeps its parentheses.
        QString subtotal = data.subtotalStr;
        return subtotal.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    }
    if (data.type == TransactionTypeExpense && data.status == TransactionStatusPaid)
        return data.amountReceivedStr;
    return std::nullopt;
}

void TransactionListCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    const DocumentRow row(this, DocumentRowStyle::list(UIColorExt::lightGreyColor(), QStringLiteral("vLine")));

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(kPaddingTiny);
    lblTitle = row.label("lblTitle", LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    imgAttachment = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("ic-list-attachment")),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgAttachment->setObjectName(QStringLiteral("imgAttachment"));
    imgAttachment->setFixedSize(look_ == StatusLook::Dot ? kDotClipWidth : kClipSide, kClipSide);
    titleRow->addWidget(lblTitle, 0);
    titleRow->addWidget(imgAttachment, 0, Qt::AlignVCenter);
    // Only the round-dot form keeps pointers to the spacer and its row. The layout owns the spacer
    // once it is added, so the member must not delete it.
    if (look_ == StatusLook::Dot) {
        attachmentTrailing_ = new QSpacerItem(kDotClipTrailing, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        titleRow->addItem(attachmentTrailing_);
        titleRow_ = titleRow;
    }
    titleRow->addStretch(1);
    lblBalanceTitle = row.label("lblBalanceTitle",
                            LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignRight));
    lblCustomer = row.label("lblCustomer", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    lblBalance = row.label("lblBalance",
                       LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    lblBalance->setWordWrap(false);

    viewStatus = new QWidget(this);
    viewStatus->setObjectName(QStringLiteral("viewStatus"));
    QLayout* status = nullptr;
    // Both branches must set `lblStatus` and `status`, which are used right after. In the badge
    // form the label sits inside the coloured view, whose width follows the text but never drops
    // below 24.
    if (look_ == StatusLook::Badge) {
        viewStatus->setMinimumWidth(kBadgeMinWidth);
        platform::ui::Layer::of(viewStatus)->setCornerRadius(kBadgeRadius);
        auto* badge = new QHBoxLayout(viewStatus);
        badge->setContentsMargins(kPaddingSmall, 2, kPaddingSmall, 2);
        lblStatus = row.label("lblStatus", LKLabelStyle::forSizeCode(0, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
        badge->addWidget(lblStatus);
        status = new QHBoxLayout;
        status->addWidget(viewStatus);
    } else {
        viewStatus->setFixedSize(kDotSide, kDotSide);
        // Half of the side, 10 / 2.0 = 5, rounds the square into a full circle.
        platform::ui::Layer::of(viewStatus)->setCornerRadius(kDotSide / 2.0);
        lblStatus = row.label("lblStatus", LKLabelStyle::forSizeCode(0, LabelWeight::Medium, UIColorExt::mediumGreyColor()));
        auto* dot = new QHBoxLayout;
        dot->setSpacing(kPaddingTiny + 2);
        dot->addWidget(viewStatus, 0, Qt::AlignVCenter);
        dot->addWidget(lblStatus);
        status = dot;
    }
    lblStatus->setWordWrap(false);

    QGridLayout* grid = row.grid();
    grid->addLayout(titleRow, 0, 0);
    grid->addWidget(lblBalanceTitle, 0, 1);
    grid->addWidget(lblCustomer, 1, 0);
    grid->addWidget(lblBalance, 1, 1);
    // The status takes the right column under the amount; the left cell of this third line stays
    // empty.
    grid->addLayout(status, 2, 1, Qt::AlignRight);
}

QColor TransactionListCell::statusColor(qint64 status)
{
    const QColor color = EnumUtil::colorForTransactionStatus(status);
    return color.isValid() ? color : UIColorExt::mediumGreyColor();
}

void TransactionListCell::setTitle(const TransInvoice& data)
{
    lblTitle->setText(data.displayTypeTransactionNumber());
    platform::ui::setTextColor(lblTitle, data.isSupportedTransaction() ? UIColorExt::dodgerBlueColor() : toolkitDarkGray());
}

void TransactionListCell::setAttachmentShown(bool shown)
{
    imgAttachment->setVisible(shown);
    // The badge form has no spacer, and its `titleRow_` is null too, so the code below must not
    // run for it.
    if (!attachmentTrailing_)
        return;
    // Without its clip the row keeps no room for it either.
    attachmentTrailing_->changeSize(shown ? kDotClipTrailing : 0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A spacer's new size is not noticed by its layout until the layout is invalidated; without
    // this the old gap could remain.
    titleRow_->invalidate();
}

void TransactionListCell::setStatus(const QColor& color, const QString& text)
{
    platform::ui::Layer::of(viewStatus)->setBackgroundColor(color);
    viewStatus->update();
    lblStatus->setText(text);
}

void TransactionListCell::loadData(const TransInvoice& data)
{
    imgAttachment->setVisible(!data.attachments.isEmpty());
    lblCustomer->setText(data.personName);

    // One optional drives both caption and figure, so they cannot disagree: with a value the row
    // reads total and that amount, without one balance due and `balanceDueStr`.
    const std::optional<QString> total = settledAmount(data);
    lblBalanceTitle->setText(total ? platform::localized("TransactionDetail-Total", "Transaction")
                                   : platform::localized("TransactionDetail-BalanceDue", "Transaction"));

    setStatus(statusColor(data.status), EnumUtil::stringDisplayForTransactionStatus(data.status));
    lblBalance->setText(total.value_or(data.balanceDueStr));
    setTitle(data);
}

void TransactionListCell::loadHistoryOrder(const TransInvoice& data, HistoryOrderTab tabType)
{
    // Clears what this kind of row does not use; otherwise a cell filled earlier by `loadData`
    // would keep its old clip, contact and caption.
    imgAttachment->hide();
    lblCustomer->setText(QString());
    lblBalanceTitle->setText(QString());
    // The delivery tab puts the localized "sent" text where the amount goes; the other tabs show
    // the total.
    lblBalance->setText(tabType == HistoryOrderTab::delivery ? platform::localized("Common-Sent", "Common") : data.totalStr);
    // Transparent colour and empty text make the status invisible while its widgets stay in the
    // layout.
    setStatus(Qt::transparent, QString());
    setTitle(data);
}

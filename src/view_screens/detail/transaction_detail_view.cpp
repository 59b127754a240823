#include "view_screens/detail/transaction_detail_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"
#include "view_screens/detail/cells/attachment_cell.h"
#include "view_screens/detail/cells/transaction_item_cell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kActionButtonSize = 56;
constexpr int kActionIconSize = 22;
constexpr double kActionTitleSize = 14;
constexpr int kAttachmentSpacing = 8;

QString text(const char* key)
{
    return platform::localized(QLatin1String(key));
}

LKLabel* makeLabel(QWidget* parent, const char* name, const LKLabelStyle& st, bool wrap = true)
{
    auto* label = new LKLabel(parent, st);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(wrap);
    return label;
}

LKLabelStyle captionStyle(std::optional<Qt::Alignment> alignment = std::nullopt)
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::greyTextColor(), alignment);
}

LKLabelStyle valueStyle(std::optional<Qt::Alignment> alignment = std::nullopt)
{
    return LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor(), alignment);
}

}  // namespace

// --- One titled row ---

TransactionDetailRow::TransactionDetailRow(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kPadding, kPaddingSmall / 2, kPadding, kPaddingSmall / 2);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(2);
    title = makeLabel(this, "title", LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::greyTextColor()));
    info = makeLabel(this, "info", captionStyle());
    value = makeLabel(this, "value", valueStyle(Qt::AlignRight | Qt::AlignTop));
    grid->addWidget(title, 0, 0);
    grid->addWidget(value, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(info, 1, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    info->hide();
}

void TransactionDetailRow::setTappable(bool tappable)
{
    tappable_ = tappable;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    platform::ui::setTextColor(info, tappable ? UIColorExt::dodgerBlueColor() : UIColorExt::greyTextColor());
}

void TransactionDetailRow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (tappable_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

// --- The view ---

TransactionDetailView::TransactionDetailView(QWidget* parent) : BaseScrollScreenView(parent) {}

void TransactionDetailView::initialization()
{
    BaseScrollScreenView::initialization();
    build();
    setupLocalization();
}

QWidget* TransactionDetailView::section(const char* name, QPointer<LKLabel>& header, QVBoxLayout*& body)
{
    auto* box = new QWidget;
    box->setObjectName(QLatin1String(name));
    platform::ui::setBackgroundColor(box, Qt::white);
    body = new QVBoxLayout(box);
    body->setContentsMargins(0, kPaddingSmall, 0, kPaddingSmall);
    body->setSpacing(0);
    header = makeLabel(box, "", LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor()));
    header->setContentsMargins(kPadding, kPaddingSmall / 2, kPadding, kPaddingSmall / 2);
    body->addWidget(header);
    return box;
}

TransactionDetailRow* TransactionDetailView::addRow(QVBoxLayout* body, const char* name)
{
    auto* made = new TransactionDetailRow;
    made->setObjectName(QLatin1String(name));
    made->hide();
    body->addWidget(made);
    return made;
}

QWidget* TransactionDetailView::buildHeader()
{
    vHeader = new QWidget;
    vHeader->setObjectName(QStringLiteral("vHeader"));
    platform::ui::setBackgroundColor(vHeader, Qt::white);
    auto* column = new QVBoxLayout(vHeader);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(4);

    lblTransactionNo = makeLabel(vHeader, "lblTransactionNo",
                                 LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor()));
    lblPersonName = makeLabel(vHeader, "lblPersonName",
                              LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::greyTextColor()));
    column->addWidget(lblTransactionNo);
    column->addWidget(lblPersonName);

    auto* amountLine = new QHBoxLayout;
    auto* amountColumn = new QVBoxLayout;
    amountColumn->setSpacing(2);
    lblBalanceDueTitle = makeLabel(vHeader, "lblBalanceDueTitle", captionStyle());
    lblBalanceDue = makeLabel(vHeader, "lblBalanceDue",
                              LKLabelStyle::forSizeCode(5, LabelWeight::Bold, UIColorExt::darkTextColor()));
    amountColumn->addWidget(lblBalanceDueTitle);
    amountColumn->addWidget(lblBalanceDue);
    amountLine->addLayout(amountColumn, 1);
    lblStatus = makeLabel(vHeader, "lblStatus",
                          LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor(),
                                                    Qt::AlignRight | Qt::AlignBottom));
    amountLine->addWidget(lblStatus, 0, Qt::AlignBottom);
    column->addLayout(amountLine);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(kPaddingSmall);
    const auto dateColumn = [this](const char* name, QPointer<LKLabel>& title, const char* titleName,
                                   QPointer<LKLabel>& value, const char* valueName) {
        auto* box = new QWidget(vHeader);
        box->setObjectName(QLatin1String(name));
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        title = makeLabel(box, titleName, captionStyle());
        value = makeLabel(box, valueName, valueStyle());
        lines->addWidget(title);
        lines->addWidget(value);
        lines->addStretch(1);
        return box;
    };
    vDate = dateColumn("vDate", lblDateTitle, "lblDateTitle", lblDate, "lblDate");
    vVerticalSeparator = new QWidget(vHeader);
    vVerticalSeparator->setObjectName(QStringLiteral("vVerticalSeparator"));
    vVerticalSeparator->setFixedWidth(1);
    platform::ui::setBackgroundColor(vVerticalSeparator, UIColorExt::lineGreyColor());
    vDue = dateColumn("vDue", lblDueDateTitle, "lblDueDateTitle", lblDueDate, "lblDueDate");
    vTerm = dateColumn("vTerm", lblTermTitle, "lblTermTitle", lblTerm, "lblTerm");
    columns->addWidget(vDate, 1);
    columns->addWidget(vVerticalSeparator);
    columns->addWidget(vDue, 1);
    columns->addWidget(vTerm, 1);
    column->addSpacing(kPaddingSmall);
    column->addLayout(columns);
    vHeader->hide();
    return vHeader;
}

void TransactionDetailView::build()
{
    scroll_ = new platform::ui::ScrollView(this);
    scroll_->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scroll_->viewport(), UIColorExt::pageGroundColor());
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("contentView"));
    platform::ui::setBackgroundColor(content, UIColorExt::pageGroundColor());
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, kPadding);
    page->setSpacing(kPaddingSmall);

    page->addWidget(buildHeader());

    containerReconciled = new QWidget;
    containerReconciled->setObjectName(QStringLiteral("containerReconciled"));
    platform::ui::setBackgroundColor(containerReconciled, Qt::white);
    auto* reconciledLine = new QHBoxLayout(containerReconciled);
    reconciledLine->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    lblReconciled = makeLabel(containerReconciled, "lblReconciled",
                              LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::approvedGreenColor()));
    reconciledLine->addWidget(lblReconciled);
    containerReconciled->hide();
    page->addWidget(containerReconciled);

    rowSecondary = new TransactionDetailRow;
    rowSecondary->setObjectName(QStringLiteral("rowSecondary"));
    platform::ui::setBackgroundColor(rowSecondary, Qt::white);
    rowSecondary->hide();
    page->addWidget(rowSecondary);

    QVBoxLayout* body = nullptr;
    containerItemInfo = section("containerItemInfo", lblItemInfoHeader, body);
    lblItemInfoHeader->setObjectName(QStringLiteral("lblItemInfoHeader"));
    itemList_ = new QVBoxLayout;
    itemList_->setSpacing(0);
    body->addLayout(itemList_);
    btnLoadMore = new QPushButton(containerItemInfo);
    btnLoadMore->setObjectName(QStringLiteral("btnLoadMore"));
    btnLoadMore->setCursor(Qt::PointingHandCursor);
    KitStyles::flatButton(btnLoadMore, {.titleColor = UIColorExt::dodgerBlueColor()});
    connect(btnLoadMore, &QPushButton::clicked, this, [this] { loadMoreItems(); });
    btnLoadMore->hide();
    body->addWidget(btnLoadMore);
    containerItemInfo->hide();
    page->addWidget(containerItemInfo);

    containerAmountOther = section("containerAmountOther", lblAmountOtherHeader, body);
    lblAmountOtherHeader->setObjectName(QStringLiteral("lblAmountOtherHeader"));
    rowSubtotal = addRow(body, "rowSubtotal");
    rowDiscountPerLine = addRow(body, "rowDiscountPerLine");
    rowDiscountPerLineAfterTax = addRow(body, "rowDiscountPerLineAfterTax");
    rowDiscount = addRow(body, "rowDiscount");
    rowDiscountAfterTax = addRow(body, "rowDiscountAfterTax");
    rowTax = addRow(body, "rowTax");
    rowShippingFee = addRow(body, "rowShippingFee");
    rowWithholding = addRow(body, "rowWithholding");
    rowDeposit = addRow(body, "rowDeposit");
    rowTotal = addRow(body, "rowTotal");
    rowPaymentPaid = addRow(body, "rowPaymentPaid");
    rowBalanceDue = addRow(body, "rowBalanceDue");
    rowCreditMemo = addRow(body, "rowCreditMemo");
    connect(rowDeposit, &TransactionDetailRow::tapped, this, [this] {
        if (TransactionDetailViewDelegate* told = delegate_.get())
            told->transactionDepositAccountDidClick();
    });
    connect(rowWithholding, &TransactionDetailRow::tapped, this, [this] {
        if (TransactionDetailViewDelegate* told = delegate_.get())
            told->transactionWithholdingAccountDidClick();
    });
    containerAmountOther->hide();
    page->addWidget(containerAmountOther);

    containerInformation = section("containerInformation", lblInvoiceInformationHeader, body);
    lblInvoiceInformationHeader->setObjectName(QStringLiteral("lblInvoiceInformationHeader"));
    lblInvoiceInformationHeader->hide();
    rowOrigin = addRow(body, "rowOrigin");
    rowBillTo = addRow(body, "rowBillTo");
    rowShipTo = addRow(body, "rowShipTo");
    rowShippingDetail = addRow(body, "rowShippingDetail");
    rowRefNumber = addRow(body, "rowRefNumber");
    rowCurrency = addRow(body, "rowCurrency");
    rowCategory = addRow(body, "rowCategory");
    rowPaymentMethod = addRow(body, "rowPaymentMethod");
    rowWarehouse = addRow(body, "rowWarehouse");
    rowTransactionDate = addRow(body, "rowTransactionDate");
    rowTransactionNumber = addRow(body, "rowTransactionNumber");
    rowTags = addRow(body, "rowTags");
    rowMessage = addRow(body, "rowMessage");
    rowMemo = addRow(body, "rowMemo");
    containerInformation->hide();
    page->addWidget(containerInformation);

    containerAttachment = section("containerAttachment", lblAttachmentHeader, body);
    lblAttachmentHeader->setObjectName(QStringLiteral("lblAttachmentHeader"));
    collectionAttachment_ = new platform::ui::CollectionView(containerAttachment);
    collectionAttachment_->setObjectName(QStringLiteral("collectionAttachment"));
    collectionAttachment_->registerCell<AttachmentCell>();
    platform::ui::CollectionViewFlowLayout flow;
    flow.minimumInteritemSpacing = kAttachmentSpacing;
    flow.minimumLineSpacing = kAttachmentSpacing;
    flow.sectionInset = QMargins(kPadding, 0, kPadding, 0);
    collectionAttachment_->setCollectionViewLayout(flow);
    collectionAttachment_->setDataSource(this);
    collectionAttachment_->setDelegate(this);
    body->addWidget(collectionAttachment_, 1);
    containerAttachment->setFixedHeight(kAttachmentHeight);
    containerAttachment->hide();
    page->addWidget(containerAttachment);

    btnViewHistory = new QPushButton;
    btnViewHistory->setObjectName(QStringLiteral("btnViewHistory"));
    btnViewHistory->setCursor(Qt::PointingHandCursor);
    btnViewHistory->setFixedHeight(kViewHistoryHeight);
    KitStyles::flatButton(btnViewHistory, {.titleColor = UIColorExt::dodgerBlueColor()});
    connect(btnViewHistory, &QPushButton::clicked, this, [this] {
        if (!actionsEnabled_)
            return;
        if (TransactionDetailViewDelegate* told = delegate_.get())
            told->transactionViewHistoryDidClick();
    });
    btnViewHistory->hide();
    page->addWidget(btnViewHistory);

    lblLastUpdated = makeLabel(content, "lblLastUpdated", captionStyle(Qt::AlignCenter));
    page->addWidget(lblLastUpdated);
    page->addStretch(1);

    scroll_->setContentWidget(content);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    setupScrollView(scroll_);

    // Over the page, at the bottom right of the view: the page scrolls below it.
    btnAction_ = new platform::ui::FloatingActionButton(this);
    btnAction_->setObjectName(QStringLiteral("btnAction"));
    btnAction_->setSize(kActionButtonSize);
    btnAction_->setButtonColor(UIColorExt::dodgerBlueColor());
    btnAction_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-sale-burger-white")));
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(0.7f);
    btnAction_->setOverlayColor(overlay);
    btnAction_->setRotationDegrees(0);
    btnAction_->hide();
}

void TransactionDetailView::setupLocalization()
{
    // The base asks before the view is built; the texts are set once it is.
    if (!rowMemo)
        return;
    setHeaderBalanceDueTitle(text("TransactionDetail-BalanceDue"));
    setDateTitle(text("TransactionDetail-Date"));
    lblDueDateTitle->setText(text("TransactionDetail-DueDate"));
    setTermTitle(text("TransactionDetail-Term"));
    lblReconciled->setText(text("TransactionDetail-Reconciled"));
    rowSubtotal->title->setText(text("TransactionDetail-Subtotal"));
    rowDiscountPerLine->title->setText(text("TransactionDetail-DiscountPerLine"));
    rowDiscountPerLineAfterTax->title->setText(text("TransactionDetail-DiscountPerLine"));
    rowDiscount->title->setText(text("TransactionDetail-Discount"));
    rowDiscountAfterTax->title->setText(text("TransactionDetail-Discount"));
    rowTax->title->setText(text("TransactionDetail-Tax"));
    rowShippingFee->title->setText(text("TransactionDetail-ShippingFee"));
    rowWithholding->title->setText(text("TransactionDetail-Withholding"));
    rowDeposit->title->setText(text("TransactionDetail-Deposit"));
    rowTotal->title->setText(text("TransactionDetail-Total"));
    setPaymentAmountTitle(text("TransactionDetail-PaymentPaid"));
    rowBalanceDue->title->setText(text("TransactionDetail-BalanceDue"));
    rowCreditMemo->title->setText(text("TransactionDetail-TotalCreditMemo"));
    rowBillTo->title->setText(text("TransactionDetail-BillTo"));
    rowShipTo->title->setText(text("TransactionDetail-ShipTo"));
    rowShippingDetail->title->setText(text("TransactionDetail-ShippingDetail"));
    setRefNumberTitle(text("TransactionDetail-CustomerRefNumber"));
    rowCurrency->title->setText(text("TransactionDetail-Currency"));
    rowCategory->title->setText(text("TransactionDetail-Category"));
    rowPaymentMethod->title->setText(text("TransactionDetail-PaymentMethod"));
    rowWarehouse->title->setText(text("TransactionDetail-Warehouse"));
    rowTransactionDate->title->setText(text("TransactionDetail-TransactionDate"));
    rowTransactionNumber->title->setText(text("TransactionDetail-TransactionNumber"));
    rowTags->title->setText(text("TransactionDetail-Tags"));
    rowMessage->title->setText(text("TransactionDetail-Message"));
    rowMemo->title->setText(text("TransactionDetail-Memo"));
    setAttachmentHeaderTitle(text("Attachment"));
    btnViewHistory->setText(text("TransactionDetail-ViewHistory"));
    btnLoadMore->setText(text("TransactionDetail-LoadMore"));
}

TransactionDetailRow* TransactionDetailView::row(const QString& name) const
{
    return findChild<TransactionDetailRow*>(name);
}

void TransactionDetailView::showText(TransactionDetailRow* row, const QString& value)
{
    row->value->setText(value);
    row->setVisible(!value.isEmpty());
}

// --- Texts ---

void TransactionDetailView::setupHeaderWithTransactionNo(const QString& transactionNo, const QString& personName,
                                                         const QString& balanceDue, const QString& status,
                                                         const QString& transactionDate, const QString& dueDate,
                                                         const QString& term)
{
    lblTransactionNo->setText(transactionNo);
    lblPersonName->setText(personName);
    lblPersonName->setVisible(!personName.isEmpty());
    lblBalanceDue->setText(balanceDue);
    lblStatus->setText(status);
    lblDate->setText(transactionDate);
    lblDueDate->setText(dueDate);
    lblTerm->setText(term);
}

void TransactionDetailView::setupAmount(const Amounts& a)
{
    showText(rowSubtotal, a.subtotal);
    rowSubtotal->setVisible(subtotalAllowed_ && !a.subtotal.isEmpty());
    showText(rowDiscountPerLine, a.discountPerLine);
    showText(rowDiscountPerLineAfterTax, a.discountPerLineAfterTax);
    showText(rowDiscount, a.discount);
    showText(rowDiscountAfterTax, a.discountAfterTax);
    rowTax->info->setText(a.taxName.trimmed());
    rowTax->info->setVisible(!a.taxName.trimmed().isEmpty());
    rowTax->value->setText(a.taxValue.trimmed());
    rowTax->setVisible(!a.taxName.trimmed().isEmpty());
    showText(rowShippingFee, a.shippingFee);
    showText(rowWithholding, a.withholding);
    if (withholdingAlwaysShown_) {
        rowWithholding->setVisible(true);
        rowWithholding->info->clear();
        rowWithholding->info->hide();
    } else {
        rowWithholding->info->setText(a.withholdingAccount);
        rowWithholding->info->setVisible(!a.withholdingAccount.isEmpty());
    }
    showText(rowDeposit, a.deposit);
    rowDeposit->info->setText(a.depositAccount);
    rowDeposit->info->setVisible(!a.depositAccount.isEmpty());
    showText(rowTotal, a.total);
    showText(rowPaymentPaid, a.amountReceived);
    showText(rowBalanceDue, a.balanceDue);
    rowBalanceDue->setVisible(balanceDueAllowed_ && !a.balanceDue.isEmpty());
    showText(rowCreditMemo, a.creditMemo);
}

void TransactionDetailView::setupInvoiceInformation(const Information& i)
{
    showText(rowOrigin, i.originFrom);
    const QList<std::pair<TransactionDetailRow*, QString>> rows = {
        {rowBillTo, i.billingAddress},     {rowShipTo, i.shippingAddress},
        {rowShippingDetail, i.shippingDetail}, {rowRefNumber, i.customerRefNumber},
        {rowCurrency, i.currency},         {rowCategory, i.category},
        {rowPaymentMethod, i.paymentMethod}, {rowWarehouse, i.warehouse},
        {rowTransactionDate, i.transactionDate}, {rowTransactionNumber, i.transactionNumber},
        {rowTags, i.tags},                 {rowMessage, i.message},
        {rowMemo, i.memo},
    };
    bool any = false;
    for (const auto& [shown, value] : rows) {
        showText(shown, value);
        any = any || !value.isEmpty();
    }
    containerInformation->setVisible(any);
}

// --- Visibility ---

void TransactionDetailView::setHeaderVisible(bool visible)
{
    vHeader->setVisible(visible);
}

void TransactionDetailView::setContainerItemInfoVisible(bool visible)
{
    containerItemInfo->setVisible(visible);
}

void TransactionDetailView::setContainerAmountOtherVisible(bool visible)
{
    containerAmountOther->setVisible(visible);
}

void TransactionDetailView::setInvoiceInformationHeaderVisible(bool visible)
{
    lblInvoiceInformationHeader->setVisible(visible && !lblInvoiceInformationHeader->text().isEmpty());
}

void TransactionDetailView::setContainerReconciledVisible(bool visible)
{
    containerReconciled->setVisible(visible);
}

void TransactionDetailView::setSecondaryVisible(bool visible)
{
    rowSecondary->setVisible(visible);
}

void TransactionDetailView::setDueVisible(bool visible)
{
    vDue->setVisible(visible);
}

void TransactionDetailView::setVerticalSeparatorVisible(bool visible)
{
    vVerticalSeparator->setVisible(visible);
}

void TransactionDetailView::setAmountOthersBalanceDueVisible(bool visible)
{
    balanceDueAllowed_ = visible;
    rowBalanceDue->setVisible(visible && !rowBalanceDue->value->text().isEmpty());
}

void TransactionDetailView::setAmountOthersSubtotalVisible(bool visible)
{
    subtotalAllowed_ = visible;
    rowSubtotal->setVisible(visible && !rowSubtotal->value->text().isEmpty());
}

void TransactionDetailView::setAttachmentVisible(bool visible)
{
    containerAttachment->setVisible(visible);
}

void TransactionDetailView::setViewHistoryVisible(bool visible)
{
    btnViewHistory->setVisible(visible);
}

void TransactionDetailView::setDepositAccountClickable(bool clickable)
{
    depositClickable_ = clickable;
    rowDeposit->setTappable(clickable && actionsEnabled_);
}

void TransactionDetailView::setWithholdingAccountClickable(bool clickable)
{
    withholdingClickable_ = clickable;
    rowWithholding->setTappable(clickable && actionsEnabled_);
}

// --- Titles ---

void TransactionDetailView::setHeaderBalanceDueTitle(const QString& title)
{
    lblBalanceDueTitle->setText(title);
}

void TransactionDetailView::setDateTitle(const QString& title)
{
    lblDateTitle->setText(title);
}

void TransactionDetailView::setTermTitle(const QString& title)
{
    lblTermTitle->setText(title);
}

void TransactionDetailView::setItemInfoHeaderTitle(const QString& title)
{
    lblItemInfoHeader->setText(title);
    lblItemInfoHeader->setVisible(!title.isEmpty());
}

void TransactionDetailView::setInvoiceInformationHeaderTitle(const QString& title)
{
    lblInvoiceInformationHeader->setText(title);
    if (title.isEmpty())
        lblInvoiceInformationHeader->hide();
}

void TransactionDetailView::setAmountOtherHeaderTitle(const QString& title)
{
    lblAmountOtherHeader->setText(title);
    lblAmountOtherHeader->setVisible(!title.isEmpty());
}

void TransactionDetailView::setPaymentAmountTitle(const QString& title)
{
    rowPaymentPaid->title->setText(title);
}

void TransactionDetailView::setAttachmentHeaderTitle(const QString& title)
{
    lblAttachmentHeader->setText(title);
}

void TransactionDetailView::setRefNumberTitle(const QString& title)
{
    rowRefNumber->title->setText(title);
}

void TransactionDetailView::setOriginFromTitle(const QString& title)
{
    rowOrigin->title->setText(title);
}

void TransactionDetailView::setSecondaryTitle(const QString& title, const QString& value)
{
    rowSecondary->title->setText(title);
    rowSecondary->value->setText(value);
}

void TransactionDetailView::setLastUpdated(const QString& lastUpdated)
{
    lblLastUpdated->setText(lastUpdated);
}

void TransactionDetailView::setTermAlignment(Qt::Alignment alignment)
{
    lblTermTitle->setAlignment(alignment | Qt::AlignTop);
    lblTerm->setAlignment(alignment | Qt::AlignTop);
}

void TransactionDetailView::setAmountOtherForTransactionTypeReturn()
{
    rowTax->title->clear();
    rowTax->info->setText(text("TransactionDetail-ReturnedTax"));
    rowTotal->title->setText(text("TransactionDetail-TotalReturn"));
    rowWithholding->title->setText(text("TransactionDetail-WithholdingAmountRefunded"));
    withholdingAlwaysShown_ = true;
    rowWithholding->setVisible(true);
    rowWithholding->info->clear();
    rowWithholding->info->hide();
    setAmountOthersBalanceDueVisible(false);
}

// --- Lists ---

void TransactionDetailView::reloadItem()
{
    shownItems_ = kItemPageSize;
    for (TransactionItemCell* cell : std::as_const(itemCells_))
        cell->deleteLater();
    itemCells_.clear();
    loadMoreItems();
    shownItems_ = kItemPageSize;
}

void TransactionDetailView::loadMoreItems()
{
    TransactionDetailViewDataSource* source = dataSource_.get();
    const int count = source ? std::max(0, source->numberOfItems()) : 0;
    const int target = itemCells_.isEmpty() ? std::min(count, kItemPageSize)
                                            : std::min(count, int(itemCells_.size()) + kItemPageSize);
    for (int index = int(itemCells_.size()); index < target; ++index) {
        auto* cell = BaseTableViewCell::create<TransactionItemCell>(containerItemInfo.data());
        cell->setObjectName(QStringLiteral("InvoiceItemCell"));
        cell->configureCell(source->nameOfItemAtIndex(index), source->descriptionOfItemAtIndex(index),
                            source->detailOfItemAtIndex(index), source->indexOfItemAtIndex(index),
                            source->priceOfItemAtIndex(index), source->taxOfItemAtIndex(index));
        cell->setCursor(Qt::PointingHandCursor);
        connect(cell, &platform::ui::TableViewCell::tapped, this, [this, index] {
            if (!actionsEnabled_)
                return;
            if (TransactionDetailViewDelegate* told = delegate_.get())
                told->transactionItemDidSelectAtIndex(index);
        });
        itemList_->addWidget(cell);
        itemCells_.append(cell);
    }
    shownItems_ = int(itemCells_.size());
    btnLoadMore->setVisible(count > shownItems_);
}

void TransactionDetailView::reloadAttachment()
{
    collectionAttachment_->reloadData();
}

int TransactionDetailView::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    TransactionDetailViewDataSource* source = dataSource_.get();
    return source ? std::max(0, source->numberOfAttachments()) : 0;
}

platform::ui::CollectionViewCell* TransactionDetailView::cellForItemAtIndexPath(platform::ui::CollectionView* view,
                                                                               const platform::ui::IndexPath& indexPath)
{
    auto* cell = view->dequeueCell<AttachmentCell>(indexPath);
    if (TransactionDetailViewDataSource* source = dataSource_.get())
        cell->configureCell(source->nameOfAttachmentAtIndex(indexPath.row),
                            source->imageURLOfAttachmentAtIndex(indexPath.row));
    return cell;
}

QSize TransactionDetailView::sizeForItemAtIndexPath(platform::ui::CollectionView* view, const platform::ui::IndexPath&)
{
    const int width = std::max(0, (view->viewport()->width() - 2 * kPadding - kAttachmentSpacing) / 2);
    return QSize(width, std::max(0, view->viewport()->height() - kPaddingSmall));
}

void TransactionDetailView::didSelectItemAtIndexPath(platform::ui::CollectionView*,
                                                     const platform::ui::IndexPath& indexPath)
{
    if (!actionsEnabled_)
        return;
    if (TransactionDetailViewDelegate* told = delegate_.get())
        told->transactionAttachmentDidSelectAtIndex(indexPath.row);
}

// --- Floating actions ---

platform::ui::FloatingActionButton* TransactionDetailView::actionButton() const
{
    return btnAction_;
}

void TransactionDetailView::removeAllActionButtons()
{
    if (btnAction_->isOpen())
        btnAction_->close();
    for (platform::ui::FloatingActionButtonItem* item : QList(btnAction_->items()))
        btnAction_->removeItem(item);
    btnAction_->hide();
}

void TransactionDetailView::addAction(const QString& title, const QString& icon,
                                      void (TransactionDetailViewDelegate::*call)())
{
    auto* item = new platform::ui::FloatingActionButtonItem;
    item->setObjectName(icon);
    item->setTitle(title);
    item->setTitleFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kActionTitleSize));
    item->setTitleColor(Qt::white);
    item->setTitleShadowColor(Qt::transparent);
    item->setIcon(UIImageExt::imageNamed(icon));
    item->setIconName(icon);
    item->setIconSize(QSize(kActionIconSize, kActionIconSize));
    item->handler = [view = QPointer<TransactionDetailView>(this), call](platform::ui::FloatingActionButtonItem*) {
        if (!view || !view->actionsEnabled_)
            return;
        if (TransactionDetailViewDelegate* told = view->delegate_.get())
            (told->*call)();
    };
    btnAction_->addItem(item);
    btnAction_->setEnabled(actionsEnabled_);
    btnAction_->show();
    btnAction_->raise();
}

void TransactionDetailView::setDownloadPDFAction()
{
    addAction(text("TransactionDetail-DownloadAsPDF"), QStringLiteral("DownloadCloud"),
              &TransactionDetailViewDelegate::transactionShouldExport);
}

void TransactionDetailView::setSendEmailAction()
{
    addAction(text("TransactionDetail-SendEmail"), QStringLiteral("Email"),
              &TransactionDetailViewDelegate::transactionShouldSendEmail);
}

void TransactionDetailView::setShareLinkActionWithTypeInvoice(bool isInvoice)
{
    QString title = text("TransactionDetail-ShareLink");
    title.replace(QStringLiteral("%@"), isInvoice ? text("Common-Invoice") : text("Common-Order"));
    addAction(title, QStringLiteral("Link"), &TransactionDetailViewDelegate::transactionShouldShareLink);
}

void TransactionDetailView::setPaymentActionWithTitle(const QString& title, const QString& icon)
{
    addAction(title, icon, &TransactionDetailViewDelegate::transactionShouldHandlePayment);
}

void TransactionDetailView::setConvertActionWithTitle(const QString& title, const QString& icon)
{
    addAction(title, icon, &TransactionDetailViewDelegate::transactionShouldHandleConvert);
}

void TransactionDetailView::setActionsEnabled(bool enabled)
{
    actionsEnabled_ = enabled;
    if (!enabled && btnAction_->isOpen())
        btnAction_->close();
    btnAction_->setEnabled(enabled);
    btnViewHistory->setEnabled(enabled);
    rowDeposit->setTappable(depositClickable_ && enabled);
    rowWithholding->setTappable(withholdingClickable_ && enabled);
}

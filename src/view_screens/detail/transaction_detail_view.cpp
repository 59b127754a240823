#include "view_screens/detail/transaction_detail_view.h"

#include "components/document_number_label.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"
#include "view_screens/detail/cells/attachment_cell.h"
#include "view_screens/detail/cells/transaction_item_cell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kArrowSize = 24;
const QString kItemCellIdentifier = QStringLiteral("InvoiceItemCell");
const QString kAttachmentCellIdentifier = QStringLiteral("AttachmentCell");

LKLabel* makeLabel(QWidget* parent, const char* name, const LKLabelStyle& st, bool wrap = true)
{
    auto* label = new LKLabel(parent, st);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(wrap);
    return label;
}

DocumentNumberLabel* makeNumberLabel(QWidget* parent, const char* name, const LKLabelStyle& st)
{
    auto* label = new DocumentNumberLabel(parent, st);
    label->setObjectName(QLatin1String(name));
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

LKLabelStyle blockTitleStyle()
{
    return LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor());
}

LKLabelStyle personStyle()
{
    return LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::greyTextColor());
}

}  // namespace

// --- The collapse hold ---

CollapseConstraint::CollapseConstraint(QWidget* container, Qt::Orientation orientation, QWidget* content)
    : container_(container)
    , content_(content)
    , orientation_(orientation)
    , previousMaximum_(orientation == Qt::Vertical ? container->maximumHeight() : container->maximumWidth())
{
    if (orientation_ == Qt::Vertical)
        container->setMaximumHeight(0);
    else
        container->setMaximumWidth(0);
    if (content_)
        content_->hide();
}

CollapseConstraint::~CollapseConstraint()
{
    if (container_) {
        if (orientation_ == Qt::Vertical)
            container_->setMaximumHeight(previousMaximum_);
        else
            container_->setMaximumWidth(previousMaximum_);
    }
    if (content_)
        content_->show();
}

// --- One titled row ---

TransactionDetailRow::TransactionDetailRow(QWidget* parent) : QWidget(parent)
{
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    whole->addWidget(body);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(kPadding, kPaddingSmall / 2, kPadding, kPaddingSmall / 2);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(2);
    title = makeLabel(body, "title", LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::greyTextColor()));
    infoTitle = makeLabel(body, "infoTitle", captionStyle());
    info = makeLabel(body, "info", captionStyle());
    // A value may hold a document number ("Bank Transfer #BT/00002"): it wraps before the number.
    value = makeNumberLabel(body, "value", valueStyle(Qt::AlignRight | Qt::AlignTop));
    grid->addWidget(title, 0, 0);
    grid->addWidget(value, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(infoTitle, 1, 0);
    grid->addWidget(info, 2, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    infoTitle->hide();
    info->hide();
}

// --- The view ---

TransactionDetailView::TransactionDetailView(QWidget* parent) : BaseScrollScreenView(parent) {}

TransactionDetailView::~TransactionDetailView()
{
    // The holds restore widgets that are going with the view.
    constraints_.clear();
}

void TransactionDetailView::initialization()
{
    BaseScrollScreenView::initialization();
    build();
    setupLocalization();
    containerTransactionDate->title->setText(text("TransactionDetail-TransactionDate"));
    containerTransactionNumber->title->setText(text("TransactionDetail-TransactionNumber"));

    // Empty until the screen fills it: every text cleared, every row and block collapsed.
    setupHeaderWithTransactionNo({}, {}, {}, {}, {}, {}, {});
    setupAmount({});
    setupInvoiceInformation({});
    setAttachmentVisible(false);
    setViewHistoryVisible(false);
    setSecondaryVisible(false);
    setSecondaryTitle({}, {});
    setContainerReconciledVisible(false);
    setContainerItemInfoVisible(false);
    setContainerAmountOtherVisible(false);
    setContainerInvoiceInformationVisible(false);
    setHeaderVisible(false);
    setFABVisibility();
}

QWidget* TransactionDetailView::buildFoldingHeader(const char* name, const char* titleName, QPointer<QLabel>& title,
                                                   const char* arrowName, QPointer<QPushButton>& arrow)
{
    auto* header = new QWidget;
    header->setObjectName(QLatin1String(name));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall / 2);
    line->setSpacing(kPaddingSmall);
    title = makeLabel(header, titleName, blockTitleStyle());
    line->addWidget(title, 1);
    arrow = new QPushButton(header);
    arrow->setObjectName(QLatin1String(arrowName));
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setCursor(Qt::PointingHandCursor);
    arrow->setIconSize(QSize(kArrowSize, kArrowSize));
    arrow->setFixedSize(kArrowSize, kArrowSize);
    KitStyles::iconButton(arrow);
    line->addWidget(arrow, 0, Qt::AlignVCenter);
    return header;
}

QWidget* TransactionDetailView::buildSection(const char* name, const char* headerName, QPointer<QLabel>& title,
                                             QVBoxLayout*& body)
{
    auto* box = new QWidget;
    box->setObjectName(QLatin1String(name));
    platform::ui::setBackgroundColor(box, Qt::white);
    body = new QVBoxLayout(box);
    body->setContentsMargins(0, 0, 0, kPaddingSmall);
    body->setSpacing(0);
    if (headerName) {
        title = makeLabel(box, headerName, blockTitleStyle());
        title->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall / 2);
        body->addWidget(title);
    }
    return box;
}

TransactionDetailRow* TransactionDetailView::addRow(QVBoxLayout* body, const char* containerName,
                                                    const char* titleName, const char* valueName)
{
    auto* made = new TransactionDetailRow;
    made->setObjectName(QLatin1String(containerName));
    made->title->setObjectName(QLatin1String(titleName));
    made->value->setObjectName(QLatin1String(valueName));
    body->addWidget(made);
    rows_.append(made);
    return made;
}

QWidget* TransactionDetailView::buildHeader()
{
    containerHeader = new QWidget;
    containerHeader->setObjectName(QStringLiteral("containerHeader"));
    platform::ui::setBackgroundColor(containerHeader, Qt::white);
    auto* column = new QVBoxLayout(containerHeader);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingTiny);

    lblTransactionNo = makeNumberLabel(containerHeader, "lblTransactionNo", blockTitleStyle());
    lblPersonName = makeLabel(containerHeader, "lblPersonName", personStyle());
    column->addWidget(lblTransactionNo);
    column->addWidget(lblPersonName);

    // The second title and its value (a transfer's receiving account) read as the number line and
    // the person line above them: the title over the value, both from the left edge.
    containerSecondaryTitle = new QWidget(containerHeader);
    containerSecondaryTitle->setObjectName(QStringLiteral("containerSecondaryTitle"));
    auto* secondary = new QVBoxLayout(containerSecondaryTitle);
    secondary->setContentsMargins(0, kPaddingSmall, 0, 0);
    secondary->setSpacing(kPaddingTiny);
    lblSecondaryTitle = makeLabel(containerSecondaryTitle, "lblSecondaryTitle", blockTitleStyle());
    lblSecondary = makeLabel(containerSecondaryTitle, "lblSecondary", personStyle());
    secondary->addWidget(lblSecondaryTitle);
    secondary->addWidget(lblSecondary);
    column->addWidget(containerSecondaryTitle);

    auto* amountLine = new QHBoxLayout;
    auto* amountColumn = new QVBoxLayout;
    amountColumn->setSpacing(2);
    lblBalanceDueTitle = makeLabel(containerHeader, "lblBalanceDueTitle", captionStyle());
    lblBalanceDue = makeLabel(containerHeader, "lblBalanceDue",
                              LKLabelStyle::forSizeCode(5, LabelWeight::Bold, UIColorExt::darkTextColor()));
    amountColumn->addWidget(lblBalanceDueTitle);
    amountColumn->addWidget(lblBalanceDue);
    amountLine->addLayout(amountColumn, 1);
    lblTransactionStatus = makeLabel(containerHeader, "lblTransactionStatus",
                                     LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor(),
                                                               Qt::AlignRight | Qt::AlignBottom));
    amountLine->addWidget(lblTransactionStatus, 0, Qt::AlignBottom);
    column->addLayout(amountLine);

    // The date, due-date and term columns; they take no room when all of them are blank.
    containerColumns_ = new QWidget(containerHeader);
    containerColumns_->setObjectName(QStringLiteral("containerColumns"));
    auto* columns = new QHBoxLayout(containerColumns_);
    columns->setContentsMargins(0, kPaddingSmall, 0, 0);
    columns->setSpacing(kPaddingSmall);
    const auto dateColumn = [](QWidget* box, QPointer<LKLabel>& title, const char* titleName,
                                   QPointer<LKLabel>& value, const char* valueName) {
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        title = makeLabel(box, titleName, captionStyle());
        value = makeLabel(box, valueName, valueStyle());
        lines->addWidget(title);
        lines->addWidget(value);
        lines->addStretch(1);
    };
    containerDate = new QWidget(containerColumns_);
    containerDate->setObjectName(QStringLiteral("containerDate"));
    dateColumn(containerDate, lblDateTitle, "lblDateTitle", lblDate, "lblDate");
    separatorVertical = new QWidget(containerColumns_);
    separatorVertical->setObjectName(QStringLiteral("separatorVertical"));
    separatorVertical->setFixedWidth(1);
    platform::ui::setBackgroundColor(separatorVertical, UIColorExt::lineGreyColor());
    // The due-date column collapses to zero width: its labels live in a content view put away then.
    containerDue = new QWidget(containerColumns_);
    containerDue->setObjectName(QStringLiteral("containerDue"));
    auto* dueWhole = new QVBoxLayout(containerDue);
    dueWhole->setContentsMargins(0, 0, 0, 0);
    containerDueContent = new QWidget(containerDue);
    containerDueContent->setObjectName(QStringLiteral("containerDueContent"));
    dueWhole->addWidget(containerDueContent);
    dateColumn(containerDueContent, lblDueTitle, "lblDueTitle", lblDue, "lblDue");
    containerTerm = new QWidget(containerColumns_);
    containerTerm->setObjectName(QStringLiteral("containerTerm"));
    dateColumn(containerTerm, lblTermTitle, "lblTermTitle", lblTerm, "lblTerm");
    columns->addWidget(containerDate, 1);
    columns->addWidget(separatorVertical);
    columns->addWidget(containerDue, 1);
    columns->addWidget(containerTerm, 1);
    column->addWidget(containerColumns_);
    return containerHeader;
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
    lblReconciledTitle = makeLabel(containerReconciled, "lblReconciledTitle",
                                   LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::approvedGreenColor()));
    reconciledLine->addWidget(lblReconciledTitle);
    page->addWidget(containerReconciled);

    // Lines: a table as tall as its rows and footer; the page scrolls it.
    QVBoxLayout* body = nullptr;
    page->addWidget(buildSection("containerItemInfo", "lblItemInfoHeaderTitle", lblItemInfoHeaderTitle, body));
    containerItemInfo = body->parentWidget();
    tblItemInfo_ = new platform::ui::TableView(containerItemInfo);
    tblItemInfo_->setObjectName(QStringLiteral("tblItemInfo"));
    tblItemInfo_->setScrollEnabled(false);
    tblItemInfo_->setEstimatedRowHeight(kEstimatedItemHeight);
    tblItemInfo_->registerCell<TransactionItemCell>(kItemCellIdentifier);
    platform::ui::setBackgroundColor(tblItemInfo_->viewport(), Qt::white);
    tblItemInfo_->setFixedHeight(0);
    connect(tblItemInfo_, &platform::ui::ScrollView::contentSizeChanged, this,
            [this](const QSize& size) { tblItemInfo_->setFixedHeight(size.height()); });
    tblItemInfo_->setDataSource(this);
    tblItemInfo_->setDelegate(this);
    body->addWidget(tblItemInfo_);

    // Amounts: a folding header over thirteen rows.
    page->addWidget(buildSection("containerAmountOther", nullptr, lblAmountOtherHeaderTitle, body));
    containerAmountOther = body->parentWidget();
    body->addWidget(buildFoldingHeader("containerAmountOtherHeader", "lblAmountOtherHeaderTitle",
                                       lblAmountOtherHeaderTitle, "btnAmountOtherHeaderArrow",
                                       btnAmountOtherHeaderArrow_));
    connect(btnAmountOtherHeaderArrow_, &QPushButton::clicked, this, [this] { btnAmountOtherArrowDidClick(); });
    showArrow(btnAmountOtherHeaderArrow_, amountOtherArrowImage_, true);
    containerAmountOtherBody = new QWidget(containerAmountOther);
    containerAmountOtherBody->setObjectName(QStringLiteral("containerAmountOtherBody"));
    auto* amounts = new QVBoxLayout(containerAmountOtherBody);
    amounts->setContentsMargins(0, 0, 0, 0);
    amounts->setSpacing(0);
    containerSubtotal = addRow(amounts, "containerSubtotal", "lblSubtotalTitle", "lblSubtotal");
    containerDiscountPerLine = addRow(amounts, "containerDiscountPerLine", "lblDiscountPerLineTitle", "lblDiscountPerLine");
    containerDiscount = addRow(amounts, "containerDiscount", "lblDiscountTitle", "lblDiscount");
    containerTax = addRow(amounts, "containerTax", "lblTaxTitle", "lblTaxValue");
    containerTax->info->setObjectName(QStringLiteral("lblTaxName"));
    containerDiscountPerLineAfterTax = addRow(amounts, "containerDiscountPerLineAfterTax",
                                              "lblDiscountPerLineTitleAfterTax", "lblDiscountPerLineAfterTax");
    containerDiscountAfterTax = addRow(amounts, "containerDiscountAfterTax", "lblDiscountTitleAfterTax",
                                       "lblDiscountAfterTax");
    containerShippingFee = addRow(amounts, "containerShippingFee", "lblShippingFeeTitle", "lblShippingFee");
    containerWithholding = addRow(amounts, "containerWithholding", "lblWithholdingTitle", "lblWithholding");
    containerWithholding->infoTitle->setObjectName(QStringLiteral("lblWithholdingAccountTitle"));
    containerWithholding->info->setObjectName(QStringLiteral("lblWithholdingAccount"));
    containerDeposit = addRow(amounts, "containerDeposit", "lblDepositTitle", "lblDeposit");
    containerDeposit->infoTitle->setObjectName(QStringLiteral("lblDepositAccountTitle"));
    containerDeposit->info->setObjectName(QStringLiteral("lblDepositAccount"));
    containerTotal = addRow(amounts, "containerTotal", "lblTotalTitle", "lblTotal");
    containerAmountReceived = addRow(amounts, "containerAmountReceived", "lblAmountReceivedTitle", "lblAmountReceived");
    containerBalanceDue = addRow(amounts, "containerBalanceDue", "lblAmountOtherBalanceDueTitle",
                                 "lblAmountOtherBalanceDue");
    containerCreditMemo = addRow(amounts, "containerCreditMemo", "lblCreditMemoTitle", "lblCreditMemo");
    // A tap on either account is told to the delegate, which decides whether it opens anything.
    platform::ui::addTapRecognizer(containerWithholding->info, [this] {
        if (actionsEnabled_)
            tell(&TransactionDetailViewDelegate::transactionWithholdingAccountDidClick);
    });
    platform::ui::addTapRecognizer(containerDeposit->info, [this] {
        if (actionsEnabled_)
            tell(&TransactionDetailViewDelegate::transactionDepositAccountDidClick);
    });
    body->addWidget(containerAmountOtherBody);

    // Document information: a folding header over fourteen rows.
    page->addWidget(buildSection("containerInvoiceInformation", nullptr, lblInvoiceInformationHeaderTitle, body));
    containerInvoiceInformation = body->parentWidget();
    containerInvoiceInformationHeader =
        buildFoldingHeader("containerInvoiceInformationHeader", "lblInvoiceInformationHeaderTitle",
                           lblInvoiceInformationHeaderTitle, "btnInvoiceInformationHeaderArrow",
                           btnInvoiceInformationHeaderArrow_);
    body->addWidget(containerInvoiceInformationHeader);
    connect(btnInvoiceInformationHeaderArrow_, &QPushButton::clicked, this,
            [this] { btnInvoiceInformationArrowDidClick(); });
    showArrow(btnInvoiceInformationHeaderArrow_, invoiceInformationArrowImage_, true);
    containerInvoiceInformationBody = new QWidget(containerInvoiceInformation);
    containerInvoiceInformationBody->setObjectName(QStringLiteral("containerInvoiceInformationBody"));
    auto* information = new QVBoxLayout(containerInvoiceInformationBody);
    information->setContentsMargins(0, 0, 0, 0);
    information->setSpacing(0);
    containerOriginFrom = addRow(information, "containerOriginFrom", "lblOriginFromTitle", "lblOriginFrom");
    containerBillAddress = addRow(information, "containerBillAddress", "lblBillAddressTitle", "lblBillAddress");
    containerShippingAddress = addRow(information, "containerShippingAddress", "lblShippingAddressTitle",
                                      "lblShippingAddress");
    containerShippingDetail = addRow(information, "containerShippingDetail", "lblShippingDetailTitle",
                                     "lblShippingDetail");
    containerCustomerRefNumber = addRow(information, "containerCustomerRefNumber", "lblCustomerRefNumberTitle",
                                        "lblCustomerRefNumber");
    containerCurrency = addRow(information, "containerCurrency", "lblCurrencyTitle", "lblCurrency");
    containerCategory = addRow(information, "containerCategory", "lblCategoryTitle", "lblCategory");
    containerPaymentMethod = addRow(information, "containerPaymentMethod", "lblPaymentMethodTitle", "lblPaymentMethod");
    containerWarehouse = addRow(information, "containerWarehouse", "lblWarehouseTitle", "lblWarehouse");
    containerTransactionDate = addRow(information, "containerTransactionDate", "lblTransactionDateTitle",
                                      "lblTransactionDate");
    containerTransactionNumber = addRow(information, "containerTransactionNumber", "lblTransactionNumberTitle",
                                        "lblTransactionNumber");
    containerTags = addRow(information, "containerTags", "lblTagsTitle", "lblTags");
    containerMessage = addRow(information, "containerMessage", "lblMessageTitle", "lblMessage");
    containerMemo = addRow(information, "containerMemo", "lblMemoTitle", "lblMemo");
    body->addWidget(containerInvoiceInformationBody);

    // Attachments: a 200-point block with the thumbnails.
    page->addWidget(buildSection("containerAttachment", nullptr, lblAttachmentHeaderTitle, body));
    containerAttachment = body->parentWidget();
    QPointer<QPushButton> attachmentArrow;
    body->addWidget(buildFoldingHeader("containerAttachmentHeader", "lblAttachmentHeaderTitle",
                                       lblAttachmentHeaderTitle, "btnAttachmentHeaderArrow", attachmentArrow));
    btnAttachmentHeaderArrow = attachmentArrow;
    btnAttachmentHeaderArrow->setIcon(UIImageExt::imageNamed(QStringLiteral("ArrowUp-Grey")));
    btnAttachmentHeaderArrow->setCursor(Qt::ArrowCursor);
    collectionViewAttachment_ = new platform::ui::CollectionView(containerAttachment);
    collectionViewAttachment_->setObjectName(QStringLiteral("collectionViewAttachment"));
    collectionViewAttachment_->registerCell<AttachmentCell>(kAttachmentCellIdentifier);
    platform::ui::CollectionViewFlowLayout flow;
    flow.minimumInteritemSpacing = kPaddingSmall;
    flow.minimumLineSpacing = kPaddingSmall;
    flow.sectionInset = QMargins(kPadding, 0, kPadding, 0);
    // A strip: the thumbnails stand side by side and it scrolls sideways.
    flow.scrollDirection = platform::ui::CollectionViewFlowLayout::ScrollDirection::Horizontal;
    collectionViewAttachment_->setCollectionViewLayout(flow);
    collectionViewAttachment_->setDataSource(this);
    collectionViewAttachment_->setDelegate(this);
    body->addWidget(collectionViewAttachment_, 1);
    page->addWidget(containerAttachment);

    // The history link: 72 points high while shown, zero otherwise.
    containerViewHistory = new QWidget;
    containerViewHistory->setObjectName(QStringLiteral("containerViewHistory"));
    auto* historyWhole = new QVBoxLayout(containerViewHistory);
    historyWhole->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    btnViewHistory = new QWidget(containerViewHistory);
    btnViewHistory->setObjectName(QStringLiteral("btnViewHistory"));
    btnViewHistory->setCursor(Qt::PointingHandCursor);
    platform::ui::setBackgroundColor(btnViewHistory, Qt::white);
    auto* historyLine = new QHBoxLayout(btnViewHistory);
    historyLine->setContentsMargins(kPadding, 0, kPadding, 0);
    lblViewHistory = makeLabel(btnViewHistory, "lblViewHistory",
                               LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor(),
                                                         Qt::AlignCenter),
                               false);
    historyLine->addWidget(lblViewHistory, 1);
    historyWhole->addWidget(btnViewHistory, 1);
    platform::ui::addTapRecognizer(btnViewHistory, [this] {
        if (actionsEnabled_)
            tell(&TransactionDetailViewDelegate::transactionViewHistoryDidClick);
    });
    page->addWidget(containerViewHistory);

    lblFooter = makeLabel(content, "lblFooter", captionStyle(Qt::AlignCenter));
    page->addWidget(lblFooter);
    page->addStretch(1);

    scroll_->setContentWidget(content);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    setupScrollView(scroll_);

    // Over the page, at the bottom right of the view: the page scrolls below it.
    btnAction_ = new platform::ui::FloatingActionButton(this);
    btnAction_->setObjectName(QStringLiteral("btnAction"));
    KitStyles::floatingButton(btnAction_, KitStyles::FloatingButtonLook::DocumentMenu);
    btnAction_->setDelegate(this);
}

void TransactionDetailView::setupLocalization()
{
    // The base asks before the view is built; the texts are set once it is.
    if (!containerMemo)
        return;
    lblDateTitle->setText(text("TransactionDetail-Date"));
    lblDueTitle->setText(text("TransactionDetail-DueDate"));
    lblTermTitle->setText(text("TransactionDetail-Term"));
    lblBalanceDueTitle->setText(text("TransactionDetail-BalanceDue"));
    lblReconciledTitle->setText(text("TransactionDetail-Reconciled"));
    containerSubtotal->title->setText(text("TransactionDetail-Subtotal"));
    containerDiscountPerLine->title->setText(text("TransactionDetail-DiscountPerLine"));
    containerDiscount->title->setText(text("TransactionDetail-Discount"));
    containerTax->title->setText(text("TransactionDetail-Tax"));
    containerDiscountPerLineAfterTax->title->setText(text("TransactionDetail-DiscountPerLine"));
    containerDiscountAfterTax->title->setText(text("TransactionDetail-Discount"));
    containerShippingFee->title->setText(text("TransactionDetail-ShippingFee"));
    containerWithholding->title->setText(text("TransactionDetail-Withholding"));
    containerWithholding->infoTitle->setText(text("Account"));
    containerDeposit->title->setText(text("TransactionDetail-Deposit"));
    containerDeposit->infoTitle->setText(text("Account"));
    containerTotal->title->setText(text("TransactionDetail-Total"));
    containerAmountReceived->title->setText(text("TransactionDetail-PaymentPaid"));
    containerBalanceDue->title->setText(text("TransactionDetail-BalanceDue"));
    containerCreditMemo->title->setText(text("TransactionDetail-TotalCreditMemo"));
    containerBillAddress->title->setText(text("TransactionDetail-BillTo"));
    containerShippingAddress->title->setText(text("TransactionDetail-ShipTo"));
    containerShippingDetail->title->setText(text("TransactionDetail-ShippingDetail"));
    containerCustomerRefNumber->title->setText(text("TransactionDetail-CustomerRefNumber"));
    containerCurrency->title->setText(text("TransactionDetail-Currency"));
    containerCategory->title->setText(text("TransactionDetail-Category"));
    containerPaymentMethod->title->setText(text("TransactionDetail-PaymentMethod"));
    containerWarehouse->title->setText(text("TransactionDetail-Warehouse"));
    containerTransactionDate->title->setText(text("TransactionDetail-TransactionDate"));
    containerTransactionNumber->title->setText(text("TransactionDetail-TransactionNumber"));
    containerTags->title->setText(text("TransactionDetail-Tags"));
    containerMessage->title->setText(text("TransactionDetail-Message"));
    containerMemo->title->setText(text("TransactionDetail-Memo"));
    lblViewHistory->setText(text("TransactionDetail-ViewHistory"));
}

TransactionDetailRow* TransactionDetailView::row(const QString& name) const
{
    return findChild<TransactionDetailRow*>(name);
}

// --- Collapsing ---

void TransactionDetailView::collapse(QWidget* container, bool visible, Qt::Orientation orientation, QWidget* content)
{
    if (!container)
        return;
    if (!visible) {
        if (!constraints_.contains(container))
            constraints_.insert(container, std::make_shared<CollapseConstraint>(container, orientation, content));
        return;
    }
    if (constraints_.remove(container) > 0) {
        if (QLayout* layout = container->layout())
            layout->activate();
        container->updateGeometry();
    }
}

void TransactionDetailView::collapseSection(QWidget* container, bool visible)
{
    if (!container)
        return;
    container->setHidden(!visible);
    collapse(container, visible, Qt::Vertical, nullptr);
}

CollapseConstraint* TransactionDetailView::collapseConstraintOf(QWidget* container) const
{
    return constraints_.value(container).get();
}

CollapseConstraint* TransactionDetailView::constraintWithContainer(QWidget* container) const
{
    auto* known = qobject_cast<TransactionDetailRow*>(container);
    return known && rows_.contains(known) ? collapseConstraintOf(container) : nullptr;
}

void TransactionDetailView::setContainer(QWidget* container, bool visible)
{
    auto* known = qobject_cast<TransactionDetailRow*>(container);
    if (!known || !rows_.contains(known))
        return;
    collapse(known, visible, Qt::Vertical, known->body);
}

// --- Fill operations ---

void TransactionDetailView::setupHeaderWithTransactionNo(const QString& transactionNo, const QString& personName,
                                                         const QString& balanceDue, const QString& status,
                                                         const QString& transactionDate, const QString& dueDate,
                                                         const QString& term)
{
    lblTransactionNo->setText(transactionNo);
    lblPersonName->setText(personName);
    // An empty name takes no room under the number.
    lblPersonName->setVisible(!personName.isEmpty());
    lblBalanceDue->setText(balanceDue);
    lblTransactionStatus->setText(status);
    lblDate->setText(transactionDate);
    lblDue->setText(dueDate);
    lblTerm->setText(term);
    updateColumnsShown();
}

void TransactionDetailView::updateColumnsShown()
{
    const auto blank = [](const QLabel* title, const QLabel* value) {
        return title->text().isEmpty() && value->text().isEmpty();
    };
    const bool dueShown = !isCollapsed(containerDue);
    const bool anything = !blank(lblDateTitle, lblDate) || !blank(lblTermTitle, lblTerm) ||
                          (dueShown && !blank(lblDueTitle, lblDue));
    containerColumns_->setVisible(anything);
}

void TransactionDetailView::fillRow(TransactionDetailRow* row, const QString& value)
{
    row->value->setText(value);
    setContainer(row, !value.isEmpty());
}

void TransactionDetailView::setupAmount(const Amounts& a)
{
    fillRow(containerSubtotal, a.subtotal);
    fillRow(containerDiscountPerLine, a.discountPerLine);
    containerDiscountPerLineAfterTax->value->setText(a.discountPerLineAfterTax);
    fillRow(containerDiscount, a.discount);
    containerDiscountAfterTax->value->setText(a.discountAfterTax);
    // The tax row: one line per tax in the name and in the amount, decided by the names.
    const QString taxNames = a.taxName.trimmed();
    containerTax->info->setText(taxNames);
    containerTax->info->setVisible(!taxNames.isEmpty());
    containerTax->value->setText(a.taxValue.trimmed());
    setContainer(containerTax, !a.taxName.isEmpty());
    setContainer(containerDiscountPerLineAfterTax, !a.discountPerLineAfterTax.isEmpty());
    setContainer(containerDiscountAfterTax, !a.discountAfterTax.isEmpty());
    fillRow(containerShippingFee, a.shippingFee);
    fillRow(containerWithholding, a.withholding);
    containerWithholding->info->setText(a.withholdingAccount);
    containerWithholding->info->setVisible(!a.withholdingAccount.isEmpty());
    containerWithholding->infoTitle->setVisible(!a.withholdingAccount.isEmpty());
    fillRow(containerDeposit, a.deposit);
    containerDeposit->info->setText(a.depositAccount);
    containerDeposit->info->setVisible(!a.depositAccount.isEmpty());
    containerDeposit->infoTitle->setVisible(!a.depositAccount.isEmpty());
    fillRow(containerTotal, a.total);
    fillRow(containerAmountReceived, a.amountReceived);
    fillRow(containerBalanceDue, a.balanceDue);
    fillRow(containerCreditMemo, a.creditMemo);
}

void TransactionDetailView::setupInvoiceInformation(const Information& i)
{
    fillRow(containerOriginFrom, i.originFrom);
    const QList<std::pair<TransactionDetailRow*, QString>> rows = {
        {containerBillAddress, i.billingAddress},
        {containerShippingAddress, i.shippingAddress},
        {containerShippingDetail, i.shippingDetail},
        {containerCustomerRefNumber, i.customerRefNumber},
        {containerCurrency, i.currency},
        {containerCategory, i.category},
        {containerPaymentMethod, i.paymentMethod},
        {containerWarehouse, i.warehouse},
        {containerTransactionDate, i.transactionDate},
        {containerTransactionNumber, i.transactionNumber},
        {containerTags, i.tags},
        {containerMessage, i.message},
        {containerMemo, i.memo},
    };
    bool any = false;
    for (const auto& [shown, value] : rows) {
        fillRow(shown, value);
        any = any || !value.isEmpty();
    }
    setContainerInvoiceInformationVisible(any);
}

void TransactionDetailView::setAmountOtherForTransactionTypeReturn()
{
    containerTax->title->clear();
    containerTax->info->setText(text("TransactionDetail-ReturnedTax"));
    containerTax->info->show();
    containerTotal->title->setText(text("TransactionDetail-TotalReturn"));
    setContainer(containerWithholding, true);
    containerWithholding->title->setText(text("TransactionDetail-WithholdingAmountRefunded"));
    containerWithholding->infoTitle->clear();
    containerWithholding->infoTitle->hide();
    containerWithholding->info->clear();
    containerWithholding->info->hide();
    setContainer(containerBalanceDue, false);
}

void TransactionDetailView::setSecondaryTitle(const QString& title, const QString& value)
{
    lblSecondaryTitle->setText(title);
    lblSecondary->setText(value);
}

void TransactionDetailView::setLastUpdated(const QString& lastUpdated)
{
    lblFooter->setText(lastUpdated);
}

// --- Captions ---

void TransactionDetailView::setDateTitle(const QString& title)
{
    lblDateTitle->setText(title);
    updateColumnsShown();
}

void TransactionDetailView::setTermTitle(const QString& title)
{
    lblTermTitle->setText(title);
    updateColumnsShown();
}

void TransactionDetailView::setHeaderBalanceDueTitle(const QString& title)
{
    lblBalanceDueTitle->setText(title);
}

void TransactionDetailView::setItemInfoHeaderTitle(const QString& title)
{
    lblItemInfoHeaderTitle->setText(title);
    // An empty caption takes no room above the lines.
    lblItemInfoHeaderTitle->setVisible(!title.isEmpty());
}

void TransactionDetailView::setInvoiceInformationHeaderTitle(const QString& title)
{
    lblInvoiceInformationHeaderTitle->setText(title);
}

void TransactionDetailView::setAmountOtherHeaderTitle(const QString& title)
{
    lblAmountOtherHeaderTitle->setText(title);
}

void TransactionDetailView::setPaymentAmountTitle(const QString& title)
{
    containerAmountReceived->title->setText(title);
}

void TransactionDetailView::setAttachmentHeaderTitle(const QString& title)
{
    lblAttachmentHeaderTitle->setText(title);
}

void TransactionDetailView::setRefNumberTitle(const QString& title)
{
    containerCustomerRefNumber->title->setText(title);
}

void TransactionDetailView::setOriginFromTitle(const QString& title)
{
    containerOriginFrom->title->setText(title);
}

void TransactionDetailView::setTermAlignment(Qt::Alignment alignment)
{
    lblTermTitle->setAlignment(alignment | Qt::AlignTop);
    lblTerm->setAlignment(alignment | Qt::AlignTop);
}

// --- Visibility ---

void TransactionDetailView::setHeaderVisible(bool visible)
{
    collapseSection(containerHeader, visible);
}

void TransactionDetailView::setSecondaryVisible(bool visible)
{
    collapseSection(containerSecondaryTitle, visible);
}

void TransactionDetailView::setDueVisible(bool visible)
{
    collapse(containerDue, visible, Qt::Horizontal, containerDueContent);
    updateColumnsShown();
}

void TransactionDetailView::setVerticalSeparatorVisible(bool visible)
{
    separatorVertical->setVisible(visible);
}

void TransactionDetailView::setContainerReconciledVisible(bool visible)
{
    collapseSection(containerReconciled, visible);
}

void TransactionDetailView::setContainerItemInfoVisible(bool visible)
{
    collapseSection(containerItemInfo, visible);
}

void TransactionDetailView::setContainerAmountOtherVisible(bool visible)
{
    collapseSection(containerAmountOther, visible);
}

void TransactionDetailView::setAmountOtherVisible(bool visible)
{
    collapseSection(containerAmountOtherBody, visible);
}

void TransactionDetailView::setAmountOthersSubtotalVisible(bool visible)
{
    setContainer(containerSubtotal, visible);
}

void TransactionDetailView::setAmountOthersTotalVisible(bool visible)
{
    setContainer(containerTotal, visible);
}

void TransactionDetailView::setAmountOthersBalanceDueVisible(bool visible)
{
    setContainer(containerBalanceDue, visible);
}

void TransactionDetailView::setContainerInvoiceInformationVisible(bool visible)
{
    collapseSection(containerInvoiceInformation, visible);
}

void TransactionDetailView::setInvoiceInformationHeaderVisible(bool visible)
{
    collapseSection(containerInvoiceInformationHeader, visible);
}

void TransactionDetailView::setInvoiceInformationVisible(bool visible)
{
    collapseSection(containerInvoiceInformationBody, visible);
}

void TransactionDetailView::setAttachmentVisible(bool visible)
{
    containerAttachment->setFixedHeight(visible ? kAttachmentHeight : 0);
    containerAttachment->setHidden(!visible);
}

void TransactionDetailView::setViewHistoryVisible(bool visible)
{
    containerViewHistory->setFixedHeight(visible ? kViewHistoryHeight : 0);
    // Zero high, the link is not hidden; its content is put away so that nothing of it paints.
    btnViewHistory->setVisible(visible);
}

void TransactionDetailView::setDepositAccountClickable(bool clickable)
{
    depositClickable_ = clickable;
    containerDeposit->info->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    platform::ui::setTextColor(containerDeposit->info,
                               clickable ? UIColorExt::dodgerBlueColor() : UIColorExt::greyTextColor());
}

void TransactionDetailView::setWithholdingAccountClickable(bool clickable)
{
    withholdingClickable_ = clickable;
    containerWithholding->info->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    platform::ui::setTextColor(containerWithholding->info,
                               clickable ? UIColorExt::dodgerBlueColor() : UIColorExt::greyTextColor());
}

// --- Folding arrows ---

void TransactionDetailView::showArrow(QPushButton* arrow, QString& shownName, bool opened)
{
    shownName = opened ? QStringLiteral("ArrowUp-Grey") : QStringLiteral("ArrowDown-Grey");
    arrow->setIcon(UIImageExt::imageNamed(shownName));
}

void TransactionDetailView::btnAmountOtherArrowDidClick()
{
    const bool open = !isCollapsed(containerAmountOtherBody);
    showArrow(btnAmountOtherHeaderArrow_, amountOtherArrowImage_, !open);
    setAmountOtherVisible(!open);
}

void TransactionDetailView::btnInvoiceInformationArrowDidClick()
{
    const bool open = !isCollapsed(containerInvoiceInformationBody);
    showArrow(btnInvoiceInformationHeaderArrow_, invoiceInformationArrowImage_, !open);
    setInvoiceInformationVisible(!open);
}

// --- Lines ---

template <class Call>
void TransactionDetailView::tell(Call call)
{
    if (TransactionDetailViewDelegate* told = delegate_.get())
        (told->*call)();
}

void TransactionDetailView::reloadItem()
{
    tblItemInfo_->reloadData();
}

void TransactionDetailView::btnLoadMoreDidClick()
{
    tempMaxTotalItemCount_ += kMaxItemTransaction;
    tblItemInfo_->reloadData();
}

QList<TransactionItemCell*> TransactionDetailView::itemCells() const
{
    QList<TransactionItemCell*> cells;
    for (int row = 0; row < tblItemInfo_->numberOfRowsInSection(0); ++row)
        if (auto* cell = qobject_cast<TransactionItemCell*>(tblItemInfo_->cellForRowAtIndexPath({0, row})))
            cells.append(cell);
    return cells;
}

int TransactionDetailView::numberOfRowsInSection(platform::ui::TableView*, int)
{
    TransactionDetailViewDataSource* source = dataSource_.get();
    tempTotalItemCount_ = source ? std::clamp<qint64>(source->numberOfItems(), 0, tempMaxTotalItemCount_) : 0;
    return int(tempTotalItemCount_);
}

platform::ui::TableViewCell* TransactionDetailView::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                          const platform::ui::IndexPath& indexPath)
{
    auto* cell = qobject_cast<TransactionItemCell*>(tableView->dequeueReusableCell(kItemCellIdentifier, indexPath));
    TransactionDetailViewDataSource* source = dataSource_.get();
    const int index = indexPath.row;
    const auto ask = [source, index](QString (TransactionDetailViewDataSource::*question)(int)) {
        return source ? (source->*question)(index) : QString();
    };
    const QString name = ask(&TransactionDetailViewDataSource::nameOfItemAtIndex);
    const QString description = ask(&TransactionDetailViewDataSource::descriptionOfItemAtIndex);
    const QString detail = ask(&TransactionDetailViewDataSource::detailOfItemAtIndex);
    const QString price = ask(&TransactionDetailViewDataSource::priceOfItemAtIndex);
    const QString tax = ask(&TransactionDetailViewDataSource::taxOfItemAtIndex);
    const QString position = ask(&TransactionDetailViewDataSource::indexOfItemAtIndex);
    cell->configureCellWithTitle(name, description, detail, position, price, tax);
    cell->setCursor(Qt::PointingHandCursor);
    return cell;
}

void TransactionDetailView::updateShouldShowMoreItem()
{
    // Without an answer the last decision stands.
    if (TransactionDetailViewDataSource* source = dataSource_.get())
        shouldShowMoreItem_ = source->numberOfItems() > tempMaxTotalItemCount_;
}

int TransactionDetailView::heightForFooterInSection(platform::ui::TableView*, int)
{
    updateShouldShowMoreItem();
    return shouldShowMoreItem_ ? kLoadMoreFooterHeight : 0;
}

QWidget* TransactionDetailView::viewForFooterInSection(platform::ui::TableView* tableView, int)
{
    // The table may ask for the view before its height: both decide from the same answer.
    updateShouldShowMoreItem();
    if (!shouldShowMoreItem_)
        return nullptr;
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("loadMoreFooter"));
    footer->setFixedHeight(kLoadMoreFooterHeight);
    footer->resize(tableView->width(), kLoadMoreFooterHeight);
    auto* line = new QHBoxLayout(footer);
    line->setContentsMargins(0, kPadding, 0, kPadding);
    auto* button = new QPushButton(text("TransactionDetail-LoadMore"), footer);
    button->setObjectName(QStringLiteral("btnLoadMore"));
    button->setFixedSize(kLoadMoreButtonWidth, kLoadMoreButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    KitStyles::boxButton(button, {.fillColor = UIColorExt::dodgerBlueColor()}, {.titleColor = Qt::white});
    line->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignTop);
    connect(button, &QPushButton::clicked, this, [this] { btnLoadMoreDidClick(); });
    return footer;
}

void TransactionDetailView::didSelectRowAtIndexPath(platform::ui::TableView* tableView,
                                                    const platform::ui::IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (!actionsEnabled_)
        return;
    if (TransactionDetailViewDelegate* told = delegate_.get())
        told->transactionItemDidSelectAtIndex(indexPath.row);
}

// --- Attachments ---

void TransactionDetailView::reloadAttachment()
{
    collectionViewAttachment_->reloadData();
}

int TransactionDetailView::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    TransactionDetailViewDataSource* source = dataSource_.get();
    return source ? std::max(0, source->numberOfAttachments()) : 0;
}

platform::ui::CollectionViewCell* TransactionDetailView::cellForItemAtIndexPath(
    platform::ui::CollectionView* view, const platform::ui::IndexPath& indexPath)
{
    auto* cell = qobject_cast<AttachmentCell*>(view->dequeueReusableCell(kAttachmentCellIdentifier, indexPath));
    TransactionDetailViewDataSource* source = dataSource_.get();
    cell->configureCellWithTitle(source ? source->nameOfAttachmentAtIndex(indexPath.row) : QString(),
                        source ? source->imageURLOfAttachmentAtIndex(indexPath.row) : QString());
    return cell;
}

QSize TransactionDetailView::sizeForItemAtIndexPath(platform::ui::CollectionView* view, const platform::ui::IndexPath&)
{
    // Half the strip's width and its whole height: the strip scrolls sideways, one thumbnail a
    // column, so two show at a time with the next one coming in at the edge.
    return QSize(std::max(0, view->width() / 2), std::max(0, view->height()));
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

void TransactionDetailView::floatingButtonOpened(platform::ui::FloatingActionButton* button)
{
    KitStyles::showFloatingButtonImage(button, KitStyles::FloatingButtonLook::DocumentMenu, true);
}

void TransactionDetailView::floatingButtonClosed(platform::ui::FloatingActionButton* button)
{
    KitStyles::showFloatingButtonImage(button, KitStyles::FloatingButtonLook::DocumentMenu, false);
}

void TransactionDetailView::setFABVisibility()
{
    btnAction_->setVisible(!btnAction_->items().isEmpty());
    if (btnAction_->isVisible())
        btnAction_->raise();
}

void TransactionDetailView::removeAllActionButtons()
{
    if (btnAction_->isOpen())
        btnAction_->close();
    for (platform::ui::FloatingActionButtonItem* item : QList(btnAction_->items()))
        btnAction_->removeItem(item);
    setFABVisibility();
}

void TransactionDetailView::setFloatingButtonActionWithButton(
    platform::ui::FloatingActionButtonItem* item, const QString& title, const QString& icon,
    std::function<void(platform::ui::FloatingActionButtonItem*)> handler)
{
    if (!item) {
        item = KitStyles::floatingItem(title, icon);
        item->handler = std::move(handler);
    }
    // An item the menu holds already is listed once, last.
    if (btnAction_->items().contains(item))
        btnAction_->moveItemToEnd(item);
    else
        btnAction_->addItem(item);
    btnAction_->setEnabled(actionsEnabled_);
    setFABVisibility();
}

void TransactionDetailView::addAction(const QString& title, const QString& icon,
                                      void (TransactionDetailViewDelegate::*call)())
{
    setFloatingButtonActionWithButton(
        nullptr, title, icon, [view = QPointer<TransactionDetailView>(this), call](platform::ui::FloatingActionButtonItem*) {
            if (!view || !view->actionsEnabled_)
                return;
            view->tell(call);
        });
}

void TransactionDetailView::setDownloadPDFAction()
{
    addAction(text("TransactionDetail-DownloadAsPDF"), QStringLiteral("DownloadCloud"),
              &TransactionDetailViewDelegate::transactionShouldExport);
}

void TransactionDetailView::setShareLinkActionWithTypeInvoice(bool isInvoice)
{
    QString title = text("TransactionDetail-ShareLink");
    title.replace(QStringLiteral("%@"), isInvoice ? text("Common-Invoice") : text("Common-Order"));
    addAction(title, QStringLiteral("Link"), &TransactionDetailViewDelegate::transactionShouldShareLink);
}

void TransactionDetailView::setSendEmailAction()
{
    addAction(text("TransactionDetail-SendEmail"), QStringLiteral("Email"),
              &TransactionDetailViewDelegate::transactionShouldSendEmail);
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
}

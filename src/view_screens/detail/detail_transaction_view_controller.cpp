#include "view_screens/detail/detail_transaction_view_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "components/view_layer_ext.h"
#include "components/web_address.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "services/error_util.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/detail_web_view_model.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

using platform::ui::guarded;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using Rules = TransactionDetailRules;

namespace {

constexpr int kNoSectionViewHeight = 0;
constexpr int kInfoSection = 0;
constexpr int kLinesSection = 1;
constexpr int kOtherInfoSection = 2;
// Every line shows as a quote's line: the detail warns of no stock shortage.
constexpr qint64 kLineVariantQuote = 2;
// The amounts panel's shadow: the dark text colour, faint, all round.
constexpr qreal kBottomShadowColorAlpha = 0.1;

QString text(const char* key)
{
    return platform::localized(QLatin1String(key));
}

QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(text(key));
}

bool isPurchaseKind(qint64 type)
{
    return type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
}

}  // namespace

DetailTransactionViewController::DetailTransactionViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<DetailWebViewModel>())
{
    setObjectName(QStringLiteral("DetailTransactionViewController"));
}

DetailTransactionViewController::~DetailTransactionViewController() = default;

void DetailTransactionViewController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// ---------------------------------------------------------------------------------------------
// Rules

bool DetailTransactionViewController::isSupportedInvoiceEditOption(const TransInvoice& document)
{
    return Rules::isSupportedEditOption(document);
}

bool DetailTransactionViewController::isSupportedInvoiceDeleteOption(const TransInvoice& document)
{
    return Rules::isSupportedInvoiceDeleteOption(document.type);
}

bool DetailTransactionViewController::isCheckEditable(const TransInvoice& document)
{
    return document.isEditable && isSupportedInvoiceEditOption(document) && document.status != TransactionStatusDraft;
}

bool DetailTransactionViewController::isCheckRoleHistory(const TransInvoice& document)
{
    if (!document.shouldShowHistory())
        return false;
    return document.type != TransactionTypeSalesOrder || RoleUtil::isEligibleSalesOrderReadWithPrice();
}

bool DetailTransactionViewController::isApproveBlockShown(const TransInvoice& document)
{
    if (document.status != TransactionStatusDraft || RoleUtil::isEligibleSalesApproval())
        return false;
    switch (document.type) {
    case TransactionTypeSalesOrder:
        return RoleUtil::isEligibleApprovelButtonSalesOrder();
    case TransactionTypeSalesQuote:
        return RoleUtil::isEligibleApprovelButtonSalesQuote();
    case TransactionTypeSalesInvoice:
        return RoleUtil::isEligibleApprovelButtonSalesInvoice();
    default:
        return false;
    }
}

QString DetailTransactionViewController::titleKey(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return QStringLiteral("order_detail");
    case TransactionTypeSalesQuote:
        return QStringLiteral("quote_detail");
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
        return QStringLiteral("invoice_detail");
    default:
        return QString();
    }
}

QString DetailTransactionViewController::deleteSuccessKey(qint64 type)
{
    if (Rules::isTypeIn(type, {TransactionTypeReceivePayment, TransactionTypePurchasePayment,
                               TransactionTypeSalesOrderPayment, TransactionTypePurchaseOrderPayment}))
        return QStringLiteral("TransactionPayment-DeleteSuccess");
    switch (type) {
    case TransactionTypeExpense:
        return QStringLiteral("TransactionExpense-DeleteSuccess");
    case TransactionTypeBankWithdrawal:
        return QStringLiteral("TransactionWithdrawal-DeleteSuccess");
    case TransactionTypeBankDeposit:
        return QStringLiteral("TransactionDeposit-DeleteSuccess");
    case TransactionTypeBankTransfer:
        return QStringLiteral("TransactionTransfer-DeleteSuccess");
    case TransactionTypeSalesOrder:
        return QStringLiteral("TransactionOrder-DeleteSuccess");
    case TransactionTypeSalesQuote:
        return QStringLiteral("TransactionQuote-DeleteSuccess");
    default:
        return QStringLiteral("TransactionInvoice-DeleteSuccess");
    }
}

QString DetailTransactionViewController::exportEventName(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
        return Constants::Analytics::kAnalyticsExportPDFSales;
    case TransactionTypeReceivePayment:
    case TransactionTypePurchasePayment:
        return Constants::Analytics::kAnalyticsExportPDFCashBank;
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
        return Constants::Analytics::kAnalyticsExportPDFPurchase;
    case TransactionTypeExpense:
        return Constants::Analytics::kAnalyticsExportPDFExpenses;
    default:
        return QString();
    }
}

QList<DetailTransactionViewController::MenuItem> DetailTransactionViewController::menuItems(
    const TransInvoice& d, const TransactionDetailRules::DetailRoles& roles)
{
    const qint64 type = d.type;
    const qint64 status = d.status;
    const QString convertImage = QStringLiteral("ic-sale-create-transaction");
    QList<MenuItem> items;
    if (type == TransactionTypeSalesQuote && status == TransactionStatusOpen) {
        if (roles.salesOrderCreate)
            items.append({MenuAction::ConvertToOrder, text("Convert to order"), convertImage});
        if (roles.salesInvoiceCreate)
            items.append({MenuAction::ConvertToInvoice, text("Convert to invoice"), convertImage});
    }
    if (type == TransactionTypeSalesOrder && roles.salesInvoiceCreate &&
        !Rules::isTypeIn(status, {TransactionStatusClosed, TransactionStatusOverdue, TransactionStatusDraft}))
        items.append({MenuAction::ConvertToInvoice, text("Convert to invoice"), convertImage});
    if (type == TransactionTypeSalesInvoice && status != TransactionStatusPaid && status != TransactionStatusDraft &&
        roles.salesPaymentCreate)
        items.append({MenuAction::ReceivePayment, text("TransactionType-ReceivePayment"), QStringLiteral("ic-sale-payment")});
    if (type == TransactionTypePurchaseOrder && status != TransactionStatusClosed && roles.purchaseInvoiceCreate)
        items.append({MenuAction::ConvertToPurchaseInvoice, text("Convert to invoice"), convertImage});
    const bool salesPurchase = d.isTransactionTypeSalesPurchase();
    if (salesPurchase || Rules::isTypeIn(type, {TransactionTypeBankWithdrawal, TransactionTypeExpense,
                                                TransactionTypeReceivePayment, TransactionTypePurchasePayment}))
        items.append({MenuAction::DownloadPdf, text("TransactionDetail-DownloadAsPDF"), QStringLiteral("ic-sale-download")});
    if (salesPurchase)
        items.append({MenuAction::SendEmail, text("TransactionDetail-SendEmail"), QStringLiteral("ic-sale-send-email")});
    if (Rules::isTypeIn(type, {TransactionTypeSalesInvoice, TransactionTypeSalesOrder, TransactionTypeSalesQuote})) {
        const QString word = type == TransactionTypeSalesInvoice ? QStringLiteral("invoice")
                             : type == TransactionTypeSalesOrder ? QStringLiteral("order")
                                                                 : QStringLiteral("quote");
        items.append({MenuAction::ShareLink, text("TransactionDetail-ShareLink").replace(QStringLiteral("%@"), word),
                      QStringLiteral("ic-sale-share-link")});
    }
    if (type == TransactionTypePurchaseInvoice && status != TransactionStatusPaid && roles.purchasePaymentCreate)
        items.append({MenuAction::SendPayment, text("TransactionCreate-SendPayment"), QStringLiteral("icon_purchase_payment")});
    return items;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle and building

void DetailTransactionViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    localization();
    initUI();
    setupTable();
    getTransactionDetail(false);
}

void DetailTransactionViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (once_)
        return;
    once_ = true;
    DetailTableParts::giveAmountsPanelShadow(viewContainBottom, kBottomShadowColorAlpha, 0);
}

void DetailTransactionViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    DetailTableParts::hideNavigationBar(this);
}

void DetailTransactionViewController::viewWillDisappear(bool animated)
{
    DetailTableParts::giveBackNavigationBar(this);
    BaseViewController::viewWillDisappear(animated);
}

void DetailTransactionViewController::build()
{
    const DetailTableParts::Chrome chrome = DetailTableParts::buildChrome(this, guarded(this, [this] { backAction(); }));
    mainView = chrome.mainView;
    headerBar = chrome.headerBar;
    backButton = chrome.backButton;
    titleLabel = chrome.titleLabel;
    historyButton = DetailTableParts::addBarButton(chrome, QStringLiteral("historyButton"), QStringLiteral("History"),
                                                   guarded(this, [this] { historyAction(); }));
    optionButton = DetailTableParts::addBarButton(chrome, QStringLiteral("optionButton"), QStringLiteral("More"),
                                                  guarded(this, [this] { optionAction(); }));
    QVBoxLayout* column = chrome.column;

    tableview = new OtherInfoTableView(mainView);
    tableview->setObjectName(QStringLiteral("tableview"));
    column->addWidget(tableview, 1);

    // Hidden until the document is there.
    viewContainBottom = BaseView::create<TotalsPanel>(mainView);
    viewContainBottom->setObjectName(QStringLiteral("viewContainBottom"));
    nameBottomOutlets();
    viewContainBottom->onApprove = guarded(this, [this] { approveAction(); });
    viewContainBottom->hide();
    column->addWidget(viewContainBottom);

    // Over the whole screen, so that its veil dims all of it while the menu is open; it rests
    // above the amounts panel, clear of the balance due.
    btnAction = new platform::ui::FloatingActionButton(mainView);
    btnAction->setObjectName(QStringLiteral("btnAction"));
    KitStyles::floatingButton(btnAction, KitStyles::FloatingButtonLook::SalesDetailMenu);
    btnAction->setDelegate(this);
    btnAction->setRestingAbove(viewContainBottom);
    btnAction->hide();
}

void DetailTransactionViewController::nameBottomOutlets()
{
    // The shared panel's parts under this screen's own outlet names.
    TotalsPanel* panel = viewContainBottom;
    const std::pair<QWidget*, const char*> outlets[] = {
        {panel->lblSubtotalTitle->parentWidget(), "viewSubtotal"},
        {panel->lblSubtotalTitle, "subtotalTitleLabel"},
        {panel->lblSubtotalValue, "subtotalValueLabel"},
        {panel->imgSaleDown, "iconMoreAmount"},
        {panel->lblMoreAmounts, "moreAmountTitleLabel"},
        {panel->lblMoreAmountValue, "moreAmountValueLabel"},
        {panel->btnMoreAmount, "moreAmountAction"},
        {panel->vEmpty, "viewSpace"},
        {panel->vContainItemsOfSubtotal, "expandView"},
        {panel->vLineBalanceDue, "viewLine"},
        {panel->btnApproval, "approveButton"},
    };
    for (const auto& [widget, name] : outlets)
        widget->setObjectName(QLatin1String(name));
}

void DetailTransactionViewController::initUI()
{
    // The header bar takes the top inset (the chrome); on a phone with a home indicator the
    // approve block is taller and the plain balance line keeps clear of the indicator.
    DetailTableParts::keepPanelClearOfHomeIndicator(viewContainBottom);
}

void DetailTransactionViewController::localization()
{
    if (detailTransaction_) {
        const QString key = titleKey(detailTransaction_->type);
        if (!key.isEmpty())
            titleLabel->setText(platform::localized(key));
    }
    viewContainBottom->localization();
    viewContainBottom->lblMoreAmounts->setText(text("more_amounts"));
    viewContainBottom->discountPerLineTitleLabel->setText(capitalised("TransactionDetail-DiscountPerLine"));
    viewContainBottom->balanceDueTitleLabel->setText(text("TransactionDetail-BalanceDue"));
    viewContainBottom->balanceDueTitleApprove->setText(text("TransactionDetail-BalanceDue"));
    viewContainBottom->btnApproval->setText(text("Approve"));
}

void DetailTransactionViewController::setupTable()
{
    tableview->registerCell<SaleDetailInfoTableViewCell>();
    tableview->registerCell<ProductItemTableViewCell>();
    DetailTableParts::bindTable(tableview, this, this, guarded(this, [this] { getTransactionDetail(true); }));
}

// ---------------------------------------------------------------------------------------------
// Loading

void DetailTransactionViewController::getTransactionDetail(bool refresh)
{
    if (!detailTransaction_ || !mainView)
        return;
    // An answer about a document already shown keeps it on screen.
    DetailTableParts::readDocument(
        this, *viewModel_, *detailTransaction_, refresh, mainView, tableview, !hasShownDocument_,
        [this] { isCallDetail_ = true; },
        [this](const std::shared_ptr<TransInvoice>& document) {
            detailTransaction_ = document;
            setupDetailInvoice();
        },
        [this, refresh] { getTransactionDetail(refresh); });
}

void DetailTransactionViewController::setupDetailInvoice()
{
    hasShownDocument_ = true;
    setupViewBottom();
    initData();
    tableview->setHidden(false);
    tableview->reloadData();
    setupRightBarButtonItems();
    setupActionButton();
}

void DetailTransactionViewController::setupViewBottom()
{
    const TransInvoice& d = *detailTransaction_;
    // One line per tax: two taxes of one name each keep their own amount.
    viewContainBottom->setupViewBottomPerTax(d, currentcy_);
    viewContainBottom->setApproveLineVisible(isApproveBlockShown(d));
    viewContainBottom->show();
}

void DetailTransactionViewController::initData()
{
    const TransInvoice& d = *detailTransaction_;
    QString warehouse;
    if (d.warehouse && !d.warehouse->name.isEmpty())
        warehouse = capitalised("from") + QLatin1Char(' ') + d.warehouse->name + QLatin1Char(' ') +
                    text("EmptyTitle-Warehouse").toLower();
    // Every load opens both sections again.
    arrayHeader = {HeaderObject::initWith(text("ProductDetail-Title"), warehouse, true),
                   HeaderObject::initWith(text("other_info"), QString(), true)};

    arrayTitleOfOtherInfo.clear();
    const auto add = [this](const QString& title, const QString& content) {
        arrayTitleOfOtherInfo.append(TitleContentObject::initWith(title, content));
    };
    const auto number = [](const std::shared_ptr<TransInvoice>& origin) {
        return origin ? origin->transactionNo : QString();
    };
    if (const QString order = number(d.orderOrigin); !order.isEmpty())
        add(capitalised(d.type == TransactionTypePurchaseInvoice ? "TransactionCreate-PurchaseOrderNo"
                                                                 : "TransactionCreate-SalesOrderNo"),
            QStringLiteral("#") + order.toUpper());
    if (const QString quote = number(d.quoteOrigin); !quote.isEmpty())
        add(capitalised("TransactionCreate-SalesQuoteNo"), QStringLiteral("#") + quote.toUpper());
    if (!d.billingAddress.isEmpty())
        add(capitalised("ContactDetail-BillingAddress"), d.billingAddress);
    if (!d.shippingAddress.isEmpty())
        add(capitalised("ContactDetail-ShippingAddress"), d.shippingAddress);
    QStringList shipping;
    if (d.shippingDate.isValid())
        shipping << capitalised("TransactionDetail-ShippingDate") + QStringLiteral(": ") +
                        DateExt::formattedDate(d.shippingDate, kDateFormat2);
    if (!d.shippingVia.isEmpty())
        shipping << capitalised("TransactionDetail-ShippingVia") + QStringLiteral(": ") + d.shippingVia;
    if (!d.shippingTrackNo.isEmpty())
        shipping << capitalised("TransactionDetail-TrackingNumber") + QStringLiteral(": ") + d.shippingTrackNo;
    if (!shipping.isEmpty())
        add(text("shipping_details"), shipping.join(QLatin1Char('\n')));
    if (!d.message.isEmpty())
        add(text("TransactionDetail-Message"), d.message);
    if (!d.memo.isEmpty())
        add(text("TransactionDetail-Memo"), d.memo);
    if (!d.customerRefNumber.isEmpty())
        add(capitalised(isPurchaseKind(d.type) ? "Vendor Ref No." : "sale-CustomerRefNo"), d.customerRefNumber);
    if (!d.tagList.isEmpty())
        add(text("TransactionDetail-Tags"), QString());
    if (!d.attachments.isEmpty())
        add(text("Attachment"), QString());
}

void DetailTransactionViewController::setupRightBarButtonItems()
{
    const TransInvoice& d = *detailTransaction_;
    historyButton->setVisible(isCheckRoleHistory(d));
    optionButton->setVisible(isCheckEditable(d) || (d.isDeletable && isSupportedInvoiceDeleteOption(d)));
}

// ---------------------------------------------------------------------------------------------
// Floating actions

void DetailTransactionViewController::setupActionButton()
{
    if (btnAction->isOpen())
        btnAction->close();
    for (platform::ui::FloatingActionButtonItem* item : QList(btnAction->items()))
        btnAction->removeItem(item);
    for (const MenuItem& entry : menuItems(*detailTransaction_, Rules::DetailRoles::current())) {
        platform::ui::FloatingActionButtonItem* item = KitStyles::floatingItem(entry.title, entry.image);
        item->setObjectName(QStringLiteral("menuItem"));
        item->handler = guarded(this, [this, action = entry.action](platform::ui::FloatingActionButtonItem*) {
            runMenuAction(action);
        });
        btnAction->addItem(item);
    }
    btnAction->setVisible(!btnAction->items().isEmpty());
    if (btnAction->isVisible())
        btnAction->raise();
}

void DetailTransactionViewController::runMenuAction(MenuAction action)
{
    switch (action) {
    case MenuAction::ConvertToOrder:
        convertToSale(TransactionVariantTypeOrder);
        break;
    case MenuAction::ConvertToInvoice:
        convertToSale(TransactionVariantTypeInvoice);
        break;
    case MenuAction::ConvertToPurchaseInvoice:
        convertToPurchase();
        break;
    case MenuAction::ReceivePayment:
    case MenuAction::SendPayment:
        transactionShouldHandlePayment();
        break;
    case MenuAction::DownloadPdf:
        downloadAction();
        break;
    case MenuAction::SendEmail:
        transactionShouldSendEmail();
        break;
    case MenuAction::ShareLink:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsShareInvoiceLinkSales);
        transactionShouldShareLink();
        break;
    }
}

void DetailTransactionViewController::floatingButtonOpened(platform::ui::FloatingActionButton* button)
{
    KitStyles::showFloatingButtonImage(button, KitStyles::FloatingButtonLook::SalesDetailMenu, true);
}

void DetailTransactionViewController::floatingButtonClosed(platform::ui::FloatingActionButton* button)
{
    KitStyles::showFloatingButtonImage(button, KitStyles::FloatingButtonLook::SalesDetailMenu, false);
}

// ---------------------------------------------------------------------------------------------
// Table

int DetailTransactionViewController::numberOfSections(TableView*)
{
    return isCallDetail_ && hasShownDocument_ ? 3 : 0;
}

int DetailTransactionViewController::numberOfRowsInSection(TableView*, int section)
{
    if (!detailTransaction_)
        return 0;
    switch (section) {
    case kInfoSection:
        return 1;
    case kLinesSection:
        return !arrayHeader.isEmpty() && arrayHeader[0]->isExpand ? int(detailTransaction_->items.size()) : 0;
    case kOtherInfoSection:
        return arrayHeader.size() >= 2 && arrayHeader[1]->isExpand ? int(arrayTitleOfOtherInfo.size()) : 0;
    default:
        return 0;
    }
}

TableViewCell* DetailTransactionViewController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (!detailTransaction_)
        return nullptr;
    const TransInvoice& d = *detailTransaction_;
    const int row = indexPath.row;
    switch (indexPath.section) {
    case kInfoSection:
        if (auto* cell = tableView->dequeueCell<SaleDetailInfoTableViewCell>(indexPath)) {
            cell->loadData(d);
            return cell;
        }
        return nullptr;
    case kLinesSection:
        if (row >= d.items.size() || !d.items[row])
            return nullptr;
        if (auto* cell = tableView->dequeueCell<ProductItemTableViewCell>(indexPath)) {
            cell->isShowDetail = true;
            cell->isFromPurchase = isPurchaseKind(d.type);
            cell->currency = currentcy_;
            cell->loadData(d.items[row], row < d.items.size() - 1, kLineVariantQuote);
            return cell;
        }
        return nullptr;
    case kOtherInfoSection:
        if (row >= arrayTitleOfOtherInfo.size())
            return nullptr;
        return DetailTableParts::otherInfoCell(tableView, indexPath, *arrayTitleOfOtherInfo[row], d, this, this);
    default:
        return nullptr;
    }
}

int DetailTransactionViewController::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return TableView::kAutomaticDimension;
}

int DetailTransactionViewController::heightForHeaderInSection(TableView*, int section)
{
    return section >= 1 && section - 1 < arrayHeader.size() ? kSectionHeaderHeight : kNoSectionViewHeight;
}

QWidget* DetailTransactionViewController::viewForHeaderInSection(TableView*, int section)
{
    if (section < 1 || section - 1 >= arrayHeader.size())
        return nullptr;
    return DetailTableParts::sectionHeader(*arrayHeader[section - 1], guarded(this, [this, section](bool isOpened) {
                                               clickHeader(isOpened, section - 1);
                                           }));
}

int DetailTransactionViewController::heightForFooterInSection(TableView*, int section)
{
    return section == kOtherInfoSection ? SaleDetailFooterView::kHeight : kNoSectionViewHeight;
}

QWidget* DetailTransactionViewController::viewForFooterInSection(TableView*, int section)
{
    if (section != kOtherInfoSection || !detailTransaction_)
        return nullptr;
    return DetailTableParts::lastUpdatedFooter(*detailTransaction_, isCheckRoleHistory(*detailTransaction_),
                                               kOtherInfoSection, this);
}

void DetailTransactionViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section != kLinesSection || !detailTransaction_ ||
        indexPath.row >= detailTransaction_->items.size())
        return;
    if (const std::shared_ptr<TransItem>& line = detailTransaction_->items[indexPath.row])
        Router::gotoProductDetailView(this, Product::initWithID(line->itemID));
}

void DetailTransactionViewController::clickHeader(bool isOpened, qint64 index)
{
    if (index < 0 || index >= arrayHeader.size())
        return;
    arrayHeader[index]->isExpand = isOpened;
    if (tableview)
        tableview->reloadSection(int(index) + 1);
}

void DetailTransactionViewController::clickFooterAt(qint64)
{
    historyAction();
}

void DetailTransactionViewController::reloadTags()
{
    if (auto* table = qobject_cast<OtherInfoTableView*>(tableview.data()))
        table->remeasureRows();
}

void DetailTransactionViewController::selectedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // The in-app browser opens web addresses only: a link of another scheme opens nothing.
    if (attachment && WebAddress::isRemote(attachment->downloadURL()))
        shouldSelectAttachment(attachment);
}

// ---------------------------------------------------------------------------------------------
// Header bar: back, history and the option sheet

DetailTransactionViewControllerDelegate* DetailTransactionViewController::openerDelegate() const
{
    return qobject_cast<DetailTransactionViewControllerDelegate*>(delegate_.data());
}

void DetailTransactionViewController::backAction()
{
    if ((isReloadParent_ || isReloadPageParent_) && detailTransaction_) {
        if (DetailTransactionViewControllerDelegate* opener = openerDelegate())
            opener->reloadAfterSuccessWith(detailTransaction_->type);
    }
    DetailTableParts::leave(this);
}

void DetailTransactionViewController::historyAction()
{
    if (!detailTransaction_)
        return;
    const qint64 type = detailTransaction_->type;
    AnalyticsHelper::logEventWithMessage(isPurchaseKind(type) ? Constants::Analytics::kAnalyticsPurchaseHistory
                                                              : Constants::Analytics::kAnalyticsSalesHistory);
    if (Rules::isTypeIn(type, {TransactionTypeSalesOrder, TransactionTypePurchaseOrder, TransactionTypeSalesInvoice,
                               TransactionTypePurchaseInvoice}))
        Router::gotoHistory(this, detailTransaction_);
    else if (type == TransactionTypeExpense)
        Router::gotoTransactionHistoryView(this, detailTransaction_);
}

void DetailTransactionViewController::optionAction()
{
    if (!detailTransaction_)
        return;
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    auto* sheet = new AlertController(
        QString(), QString(),
        platform::Screen::main().isTablet() ? AlertController::Style::Alert : AlertController::Style::ActionSheet,
        KitStyles::alert());
    if (isCheckEditable(*detailTransaction_))
        sheet->addAction({text("Common-Edit"), AlertAction::Style::Default, guarded(this, [this] { editTransaction(); })});
    if (detailTransaction_->isDeletable && isSupportedInvoiceDeleteOption(*detailTransaction_))
        sheet->addAction({text("Common-Delete"), AlertAction::Style::Destructive,
                          guarded(this, [this] { deleteTransactionConfirmation(); })});
    sheet->addAction({text("Common-Cancel"), AlertAction::Style::Cancel, {}});
    Router::presentDeferred(this, sheet, false);
}

void DetailTransactionViewController::editTransaction()
{
    if (!detailTransaction_)
        return;
    const qint64 type = detailTransaction_->type;
    if (Rules::isTypeIn(type, {TransactionTypeSalesInvoice, TransactionTypeSalesOrder, TransactionTypeSalesQuote}))
        Router::gotoCreateSaleQuote(this, TransactionUtil::salesDetailFromTransaction(detailTransaction_));
    else if (isPurchaseKind(type))
        Router::gotoCreateNewPurchase(this, TransactionUtil::purchaseDetailFromTransaction(detailTransaction_));
}

// ---------------------------------------------------------------------------------------------
// Delete and approve

void DetailTransactionViewController::showActionFailure(const platform::Error& error,
                                                        void (DetailTransactionViewController::*retry)())
{
    showErrorMessage(error, guarded(this, [this, retry] { (this->*retry)(); }),
                     ErrorPresentation::inView(mainView, false, platform::ui::fillWidget(tableview)));
}

void DetailTransactionViewController::deleteTransactionConfirmation()
{
    Router::showAlert(this, text("delete_transaction"), text("delete_transaction_description"), text("Common-Delete"),
                      text("Common-Cancel"), guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              deleteTransaction();
                      }));
}

void DetailTransactionViewController::deleteTransaction()
{
    if (isLoading_ || !detailTransaction_)
        return;
    isLoading_ = true;
    setLoadingVisible(true);
    viewModel_->delete_(*detailTransaction_, guarded(this, [this](bool, const TransactionViewModel::Error& error) {
                            isLoading_ = false;
                            setLoadingVisible(false);
                            if (error) {
                                showActionFailure(*error, &DetailTransactionViewController::deleteTransaction);
                                return;
                            }
                            // The view model has told every screen that shows documents.
                            const std::shared_ptr<TransInvoice> gone = detailTransaction_;
                            showSuccessNotificationWithMessage(
                                platform::localized(deleteSuccessKey(gone->type)).replace(QStringLiteral("%@"), gone->transactionNo));
                            DetailTableParts::leaveAfterDelete(this, [this, gone] {
                                DetailTransactionViewControllerDelegate* opener = openerDelegate();
                                if (opener)
                                    opener->deleted(gone);
                                return opener != nullptr;
                            });
                        }));
}

void DetailTransactionViewController::approveAction()
{
    Router::showAlert(this, text("Approve transaction?"), text("You cannot undo this action."), text("Approve"),
                      text("Common-Cancel"), guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              callApproveApi();
                      }));
}

void DetailTransactionViewController::callApproveApi()
{
    if (isLoading_ || !detailTransaction_)
        return;
    isLoading_ = true;
    mainView->setActivityIndicatorVisible(true, false);
    viewModel_->approve(*detailTransaction_, guarded(this, [this](bool approved, const TransactionViewModel::Error& error) {
                            isLoading_ = false;
                            isCallDetail_ = true;
                            mainView->setActivityIndicatorVisible(false);
                            if (error || !approved) {
                                // An answer that approves nothing is no success.
                                showActionFailure(error.value_or(ErrorUtil::errorWithMessage(
                                                      QStringLiteral("Invalid Response Format"), 200)),
                                                  &DetailTransactionViewController::callApproveApi);
                                return;
                            }
                            isReloadPageParent_ = true;
                            UserDefaultUtil::updateCountCSAT(CSATType::kSalesApproval);
                            if (UserDefaultUtil::isCheckCSATSalesApproval() && UserDefaultUtil::checkCSATEnabled() &&
                                Router::gotoCSAT(this, CSATType::kSalesApproval))
                                return;  // the survey's close goes on
                            approvalSuccess();
                        }));
}

void DetailTransactionViewController::closeCSATScreen(bool)
{
    approvalSuccess();
}

void DetailTransactionViewController::approvalSuccess()
{
    localization();
    if (detailTransaction_) {
        const QString event =
            Rules::isTypeIn(detailTransaction_->type,
                            {TransactionTypeSalesOrder, TransactionTypeSalesQuote, TransactionTypeSalesInvoice})
                ? Rules::approvalEventName(detailTransaction_->type)
                : QString();
        if (!event.isEmpty())
            AnalyticsHelper::logEventWithMessage(event);
    }
    getTransactionDetail(false);
}

// ---------------------------------------------------------------------------------------------
// Convert and pay

void DetailTransactionViewController::convertToSale(qint64 variantType)
{
    if (!detailTransaction_)
        return;
    Router::gotoCreateSaleQuote(this, TransactionUtil::convertSale(detailTransaction_, variantType), variantType);
}

void DetailTransactionViewController::convertToPurchase()
{
    if (detailTransaction_)
        Router::gotoCreateNewPurchase(this, TransactionUtil::purchaseInvoiceFromPurchaseOrder(detailTransaction_));
}

void DetailTransactionViewController::transactionShouldHandlePayment()
{
    if (!detailTransaction_)
        return;
    if (detailTransaction_->type != TransactionTypePurchaseInvoice)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsReceivePaymentSales);
    const std::shared_ptr<TRXPayment> draft = TransactionUtil::paymentFromTransaction(detailTransaction_);
    if (!draft)
        return;
    // A new payment is a new document: its own token, never the paid document's.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    draft->token = token;
    draft->UUIDString = token;
    Router::gotoCreateSalesReceive(this, draft);
}

// ---------------------------------------------------------------------------------------------
// PDF, share link and e-mail

void DetailTransactionViewController::downloadAction()
{
    if (!detailTransaction_)
        return;
    const QString event = exportEventName(detailTransaction_->type);
    if (!event.isEmpty())
        AnalyticsHelper::logEventWithMessage(event);
    exportTransaction();
}

void DetailTransactionViewController::exportTransaction()
{
    if (!detailTransaction_)
        return;
    mainView->setActivityIndicatorVisible(true, true, true);
    const auto failed = [this](const platform::Error& error) {
        mainView->setActivityIndicatorVisible(false);
        showActionFailure(error, &DetailTransactionViewController::exportTransaction);
    };
    if (detailTransaction_->isTransactionTypeSalesPurchase()) {
        // The service makes the PDF and names the address to fetch it from.
        viewModel_->export_(*detailTransaction_,
                            guarded(this, [this, failed](const QString& address, const TransactionViewModel::Error& error) {
                                if (error) {
                                    failed(*error);
                                    return;
                                }
                                mainView->setActivityIndicatorVisible(false);
                                showPDFWebViewWithURL(address);
                            }));
        return;
    }
    // The request layer saves the document's PDF itself: it opens from there as it is.
    viewModel_->downloadFromDetail(
        *detailTransaction_,
        guarded(this, [this, failed](const std::optional<QUrl>& file, const TransactionViewModel::Error& error) {
            if (error) {
                failed(*error);
                return;
            }
            mainView->setActivityIndicatorVisible(false);
            if (file && file->isLocalFile())
                openPDFFile(*file);
        }));
}

void DetailTransactionViewController::showPDFWebViewWithURL(const QString& address)
{
    // Only an http or https address of the service's making is fetched.
    if (!Rules::isDownloadableAddress(address)) {
        showToastWithMessage(QStringLiteral("Invalid Response Format"));
        return;
    }
    viewModel_->downloadFromUrl(
        QUrl(address, QUrl::StrictMode),
        guarded(this, [this](const std::optional<QUrl>& file, const TransactionViewModel::Error& error) {
            if (error) {
                showToastWithMessage(ErrorPresentation::messageOf(error->message));
                return;
            }
            if (file && file->isLocalFile())
                openPDFFile(*file);
        }));
}

void DetailTransactionViewController::openPDFFile(const QUrl& file)
{
    if (detailTransaction_)
        DownloadableWebViewController::initWithURL(file, Rules::documentViewerTitle(*detailTransaction_))
            ->presentFromViewController(this);
}

void DetailTransactionViewController::transactionShouldShareLink()
{
    shareTransactionLink();
}

void DetailTransactionViewController::shareTransactionLink()
{
    if (!detailTransaction_)
        return;
    mainView->setActivityIndicatorVisible(true, true, true);
    viewModel_->shareLink(*detailTransaction_,
                          guarded(this, [this](const QString& link, const TransactionViewModel::Error& error) {
                              mainView->setActivityIndicatorVisible(false);
                              if (error) {
                                  showActionFailure(*error, &DetailTransactionViewController::shareTransactionLink);
                                  return;
                              }
                              // The link leaves the app: only a web address is handed on.
                              if (!Rules::isDownloadableAddress(link)) {
                                  showToastWithMessage(QStringLiteral("Invalid Response Format"));
                                  return;
                              }
                              platform::ui::ShareSheet::toggle(shareSheet_, QUrl(link), this, this, this);
                          }));
}

void DetailTransactionViewController::transactionShouldSendEmail()
{
    if (!detailTransaction_)
        return;
    isReloadPageParent_ = true;
    AnalyticsHelper::logEventWithMessage(detailTransaction_->type == TransactionTypePurchaseInvoice
                                             ? Constants::Analytics::kAnalyticsSendEmailPurchase
                                             : Constants::Analytics::kAnalyticsSendEmailSales);
    Router::gotoSendEmailView(this, detailTransaction_);
}

// ---------------------------------------------------------------------------------------------
// Answers of the screens opened here

void DetailTransactionViewController::popFormOver(bool animated)
{
    // The form may have gone already: this screen never takes itself off.
    if (platform::ui::NavigationController* navigation = navigationController())
        if (navigation->topViewController() != this)
            navigation->popViewController(animated);
}

void DetailTransactionViewController::onEmailSuccessfullySent()
{
    isReloadPageParent_ = true;
    showSuccessNotificationWithMessage(QStringLiteral("Email Sent"));
}

void DetailTransactionViewController::backView() {}

void DetailTransactionViewController::onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>&)
{
    isReloadPageParent_ = true;
    popFormOver(false);
    getTransactionDetail(false);
}

void DetailTransactionViewController::linkToDetail(const std::shared_ptr<TransInvoice>& document)
{
    isReloadPageParent_ = true;
    popFormOver(true);
    if (document)
        detailTransaction_ = document;
    localization();
    getTransactionDetail(false);
}

void DetailTransactionViewController::onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment)
{
    isReloadPageParent_ = true;
    popFormOver(false);
    getTransactionDetail(false);
    if (payment)
        Router::gotoPaymentTransactionDetail(this, payment);
}

void DetailTransactionViewController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    isReloadPageParent_ = true;
    getTransactionDetail(false);
}

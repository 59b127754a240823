#include "screens/transaction/transaction_detail_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "components/view_layer_ext.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/payment_invoices_cell.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/detail/transaction_detail_cell.h"
#include "screens/transaction/detail/transaction_detail_footer_view_ui.h"
#include "screens/transaction/detail/transaction_detail_header_view_ui.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const QString kTransaction = QStringLiteral("Transaction");

QString capitalised(const QString& key, const QString& table = kTransaction)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key, table));
}

bool isPayment(qint64 type)
{
    return type == TransactionTypeReceivePayment || type == TransactionTypePurchasePayment;
}

// "#" and the origin's number, or "" when the document came from no numbered origin.
QString originNumber(const std::shared_ptr<TransInvoice>& origin)
{
    if (!origin || origin->transactionNo.isEmpty())
        return QString();
    return QLatin1Char('#') + origin->transactionNo;
}

// The variant the line rows are filled with: a quote's, which never warns of stock.
constexpr qint64 kQuoteVariant = 2;

}  // namespace

TransactionDetailController::TransactionDetailController(QWidget* parent)
    : BaseViewController(parent), transactionVM(std::make_unique<TransactionViewModel>())
{
}

TransactionDetailController::~TransactionDetailController()
{
    qCDebug(platform::lcApp, "TransactionDetailController released");
}

void TransactionDetailController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        transactionVM = std::move(viewModel);
}

TransactionDetailControllerDelegate* TransactionDetailController::delegate() const
{
    return delegate_ ? qobject_cast<TransactionDetailControllerDelegate*>(delegate_.data()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TransactionDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    setupUI();
    setupTable();
    localization();
    getDetail(false);
}

void TransactionDetailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    getDetail(false);
    // The screen draws its own header bar.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void TransactionDetailController::viewWillDisappear(bool animated)
{
    // Leaving for another screen of the stack gives the bar back; an alert or sheet over this
    // screen leaves it as it is.
    platform::ui::NavigationController* navigation = navigationController();
    if (navigation && !presentedViewController())
        navigation->setNavigationBarHidden(false);
    BaseViewController::viewWillDisappear(animated);
}

bool TransactionDetailController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == totalsPanel_ && event->type() == QEvent::Resize)
        totalsPanel_->applyShadow();
    return BaseViewController::eventFilter(watched, event);
}

void TransactionDetailController::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    vMain = BaseView::create<BaseScreenView>(this);
    vMain->setObjectName(QStringLiteral("vMain"));
    root->addWidget(vMain);

    auto* column = new QVBoxLayout(vMain);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    vNavigate = new QWidget(vMain);
    vNavigate->setObjectName(QStringLiteral("vNavigate"));
    platform::ui::setBackgroundColor(vNavigate, UIColorExt::navyBlueColor());
    auto* bar = new QHBoxLayout(vNavigate);
    bar->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, 0);
    bar->setSpacing(kPaddingTiny);
    const auto barButton = [this](const char* name, const QString& image) {
        auto* button = new QPushButton(vNavigate);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(UIImageExt::imageNamedWithColor(image, Qt::white));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(40, 44);
        KitStyles::iconButton(button);
        return button;
    };
    backButton = barButton("backButton", QStringLiteral("ArrowLeft"));
    connect(backButton, &QPushButton::clicked, this, [this] { backAction(); });
    bar->addWidget(backButton, 0, Qt::AlignBottom);
    lblTitle = new LKLabel(vNavigate, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, Qt::white));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(false);
    lblTitle->setFixedHeight(44);
    bar->addWidget(lblTitle, 1, Qt::AlignBottom);
    btnHistory = barButton("btnHistory", QStringLiteral("History"));
    connect(btnHistory, &QPushButton::clicked, this, [this] { historyAction(); });
    btnHistory->hide();
    bar->addWidget(btnHistory, 0, Qt::AlignBottom);
    btnOption = barButton("btnOption", QStringLiteral("More"));
    connect(btnOption, &QPushButton::clicked, this, [this] { optionAction(); });
    btnOption->hide();
    bar->addWidget(btnOption, 0, Qt::AlignBottom);
    column->addWidget(vNavigate);

    tableview = new OtherInfoTableView(vMain);
    tableview->setObjectName(QStringLiteral("tableview"));
    column->addWidget(tableview, 1);

    vLineHorizontal = new QWidget(vMain);
    vLineHorizontal->setObjectName(QStringLiteral("vLineHorizontal"));
    vLineHorizontal->setFixedHeight(1);
    platform::ui::setBackgroundColor(vLineHorizontal, UIColorExt::defaultGrayColor());
    column->addWidget(vLineHorizontal);

    // The totals panel and the approval line fill this area.
    vBottom = new QWidget(vMain);
    vBottom->setObjectName(QStringLiteral("vBottom"));
    auto* bottom = new QVBoxLayout(vBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    column->addWidget(vBottom);
}

void TransactionDetailController::setupUI()
{
    platform::ui::setBackgroundColor(vMain, UIColorExt::pageGroundColor());
    vNavigate->setFixedHeight(int(Helpers::getTopPadding()) + 44);
    UIViewExt::addQAIdentifier(backButton, QStringLiteral("btn_back_transaction_detail"));
}

void TransactionDetailController::setupTable()
{
    // The last row scrolls into the 16 points kept below the rows.
    tableview->setBottomContentInset(kTableBottomInset);
    tableview->registerCell<TransactionDetailCell>();
    tableview->registerCell<TransactionDetailProductCell>();
    tableview->registerCell<PaymentInvoicesCell>();
    tableview->registerCell<TagsTableViewCell>();
    tableview->registerCell<PhotoListTableViewCell>();
    tableview->registerCell<ShowTitleContentCell>();
    tableview->setRowHeight(TableView::kAutomaticDimension);
    tableview->addPullToRefresh(platform::ui::guarded(this, [this] { getDetail(true); }));
    tableview->setDataSource(this);
    tableview->setDelegate(this);
}

QString TransactionDetailController::titleKey(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
        return QStringLiteral("invoice_detail");
    case TransactionTypeReceivePayment:
        return QStringLiteral("TransactionType-ReceivePayment");
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return QStringLiteral("order_detail");
    case TransactionTypeExpense:
        return QStringLiteral("TransactionCreate-ExpenseDetail");
    case TransactionTypePurchasePayment:
        return QStringLiteral("TransactionCreate-SendPayment");
    case TransactionTypePurchaseQuote:
    case TransactionTypeSalesQuote:
        return QStringLiteral("quote_detail");
    default:
        return QString();
    }
}

void TransactionDetailController::localization()
{
    const QString key = titleKey(detail_ ? detail_->type : 0);
    if (lblTitle)
        lblTitle->setText(key.isEmpty() ? QString(QLatin1String("")) : platform::localized(key, kTransaction));
    totalsPanel()->localization();
}

// ---------------------------------------------------------------------------------------------
// Load cycle

void TransactionDetailController::getDetail(bool isPullRefresh)
{
    if (!detail_)
        return;
    checkIfUserCanApprove();
    if (!isPullRefresh)
        setLoadingVisible(true);
    const quint64 request = ++detailRequest_;
    transactionVM->getDetail(
        *detail_, platform::ui::guarded(this, [this, isPullRefresh, request](const std::shared_ptr<TransInvoice>& document,
                                                                            const TransactionViewModel::Error& error) {
            // A later load is under way: its answer is the one that counts.
            if (request != detailRequest_)
                return;
            isCalledDetail = true;
            // A load that showed the loading view may have been overtaken by a pull: hide it either way.
            setLoadingVisible(false);
            if (platform::ui::ScrollActionControl* pull = tableview ? tableview->pullToRefreshControl() : nullptr)
                pull->stopAnimating();
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this, isPullRefresh] { getDetail(isPullRefresh); }));
                if (tableview)
                    tableview->reloadData();
                return;
            }
            applyDetail(document);
        }));
}

void TransactionDetailController::applyDetail(const std::shared_ptr<TransInvoice>& document)
{
    if (document) {
        detail_ = document;
        qCDebug(platform::lcApp, "Transaction id: %lld", static_cast<long long>(document->ID));
    }
    platform::MainQueue::after(0, this, [this] {
        bindingData();
        if (tableview)
            tableview->reloadData();
    });
}

void TransactionDetailController::bindingData()
{
    if (!detail_)
        return;
    setupRightBarButtonItems();
    const bool payment = isPayment(detail_->type);
    if (payment) {
        setupViewBottomForPayment();
        setupFloatingButtonForPaymentTransaction();
    } else {
        setupViewBottom();
        setupActionButton();
    }
    vLineHorizontal->setVisible(!payment);
    setupApproveNew();
    initDataCell();
    if (detail_->status == TransactionStatusDraft)
        isFromDraftTransaction = true;
}

// ---------------------------------------------------------------------------------------------
// Actions

void TransactionDetailController::backAction()
{
    if (isReloadPageParent) {
        if (TransactionDetailControllerDelegate* opener = delegate())
            opener->shouldReloadPage(detail_, false);
    }
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    // Opened as the root of a presented stack (from a notification): the whole stack goes.
    if (!stack.isEmpty() && qobject_cast<TransactionDetailController*>(stack.first()))
        navigation->dismissViewController(true);
    else
        navigation->popViewController(true);
}

void TransactionDetailController::historyAction()
{
    if (!detail_)
        return;
    switch (detail_->type) {
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
    case TransactionTypePurchasePayment:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsPurchaseHistory);
        break;
    case TransactionTypeExpense:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExpensesHistory);
        break;
    default:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsSalesHistory);
        break;
    }
    Router::gotoHistory(this, detail_);
}

bool TransactionDetailController::isCheckRoleHistory() const
{
    if (!detail_ || !detail_->shouldShowHistory())
        return false;
    return detail_->type != TransactionTypeSalesOrder || RoleUtil::isEligibleSalesOrderReadWithPrice();
}

void TransactionDetailController::reloadTableBySection(int section)
{
    if (tableview)
        tableview->reloadSection(section);
}

// ---------------------------------------------------------------------------------------------
// Sections and rows

void TransactionDetailController::initDataCell()
{
    arrayTitleOfOtherInfo.clear();
    if (!detail_)
        return;
    const TransInvoice& d = *detail_;
    const QString otherInfo = platform::localized(QStringLiteral("other_info"), kTransaction);
    std::shared_ptr<HeaderObject> lines;
    if (isPayment(d.type)) {
        lines = HeaderObject::initWith(platform::localized(QStringLiteral("TransactionDetail-InvoiceInfo"), kTransaction), QString(), true);
    } else if (d.type == TransactionTypeExpense) {
        lines = HeaderObject::initWith(platform::localized(QStringLiteral("Expense-Expense"), QStringLiteral("Expenses")), QString(), true);
    } else {
        QString warehouse;
        if (d.warehouse && !d.warehouse->name.isEmpty()) {
            warehouse = platform::localized(QStringLiteral("Common-From"), QStringLiteral("Common")) + QLatin1Char(' ') +
                        d.warehouse->name + QLatin1Char(' ') +
                        platform::localized(QStringLiteral("EmptyTitle-Warehouse"), QStringLiteral("Common"));
        }
        lines = HeaderObject::initWith(platform::localized(QStringLiteral("ProductDetail-Title"), QStringLiteral("Product")), warehouse,
                                       true);
    }
    arrayHeader = {lines, HeaderObject::initWith(otherInfo, QString(), true)};

    const auto add = [this](const QString& title, const QString& content) {
        arrayTitleOfOtherInfo.append(TitleContentObject::initWith(title, content));
    };
    const QString order = originNumber(d.orderOrigin);
    if (!order.isEmpty())
        add(capitalised(d.type == TransactionTypePurchaseInvoice ? QStringLiteral("TransactionCreate-PurchaseOrderNo")
                                                                  : QStringLiteral("TransactionCreate-SalesOrderNo")),
            order);
    const QString quote = originNumber(d.quoteOrigin);
    if (!quote.isEmpty())
        add(capitalised(QStringLiteral("TransactionCreate-SalesQuoteNo")), quote);
    if (!d.billingAddress.isEmpty())
        add(capitalised(QStringLiteral("ContactDetail-BillingAddress"), QStringLiteral("Contact")), d.billingAddress);
    if (!d.shippingAddress.isEmpty())
        add(capitalised(QStringLiteral("ContactDetail-ShippingAddress"), QStringLiteral("Contact")), d.shippingAddress);
    const QString shipping = getShippingDetail();
    if (!shipping.isEmpty())
        add(platform::localized(QStringLiteral("shipping_details"), kTransaction), shipping);
    if (!d.message.isEmpty())
        add(capitalised(QStringLiteral("TransactionDetail-Message")), d.message);
    if (!d.memo.isEmpty())
        add(capitalised(QStringLiteral("TransactionDetail-Memo")), d.memo);
    if (!d.customerRefNumber.isEmpty()) {
        const bool purchase = d.type == TransactionTypePurchaseInvoice || d.type == TransactionTypePurchaseOrder;
        add(capitalised(purchase ? QStringLiteral("Vendor Ref No.") : QStringLiteral("sale-CustomerRefNo")),
            d.customerRefNumber);
    }
    if (!d.tagList.isEmpty())
        add(platform::localized(QStringLiteral("TransactionDetail-Tags"), kTransaction), QString());
    if (!d.attachments.isEmpty())
        add(platform::localized(QStringLiteral("Attachment"), kTransaction), QString());
}

QString TransactionDetailController::getShippingDetail() const
{
    QString shipping;
    if (!detail_ || !detail_->isShipped)
        return shipping;
    const TransInvoice& d = *detail_;
    const auto line = [&shipping](const QString& key, const QString& value) {
        if (!shipping.isEmpty())
            shipping += QLatin1Char('\n');
        shipping += capitalised(key) + QStringLiteral(": ") + value;
    };
    if (d.shippingDate.isValid())
        line(QStringLiteral("TransactionDetail-ShippingDate"), DateExt::formattedDate(d.shippingDate, kDateFormat2));
    if (!d.shippingVia.isEmpty())
        line(QStringLiteral("TransactionDetail-ShippingVia"), d.shippingVia);
    if (!d.shippingTrackNo.isEmpty())
        line(QStringLiteral("TransactionDetail-TrackingNumber"), d.shippingTrackNo);
    return shipping;
}

int TransactionDetailController::numberOfSections(TableView*)
{
    return isCalledDetail ? 3 : 0;
}

int TransactionDetailController::numberOfRowsInSection(TableView*, int section)
{
    if (!detail_)
        return 0;
    switch (section) {
    case 0:
        return 1;
    case 1:
        if (arrayHeader.isEmpty() || !arrayHeader[0]->isExpand)
            return 0;
        return int(detail_->items.isEmpty() ? detail_->records.size() : detail_->items.size());
    case 2:
        return arrayHeader.size() >= 2 && arrayHeader[1]->isExpand ? int(arrayTitleOfOtherInfo.size()) : 0;
    default:
        return 0;
    }
}

TableViewCell* TransactionDetailController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (!detail_)
        return nullptr;
    const TransInvoice& d = *detail_;
    const int section = indexPath.section;
    const int row = indexPath.row;
    if (section == 0) {
        auto* cell = tableView->dequeueCell<TransactionDetailCell>(indexPath);
        if (!cell)
            return nullptr;
        cell->loadData(d);
        cell->onLinkDeposit = platform::ui::guarded(this, [this] { openAccountOfPayment(); });
        return cell;
    }
    if (section == 1 && !arrayHeader.isEmpty() && arrayHeader[0]->isExpand) {
        if (row < d.items.size()) {
            auto* cell = tableView->dequeueCell<TransactionDetailProductCell>(indexPath);
            if (!cell)
                return nullptr;
            // Here the line rows stand on the table's ground, without one of their own.
            platform::ui::setBackgroundColor(cell, Qt::transparent);
            const bool separator = row != d.items.size() - 1;
            if (d.type == TransactionTypeExpense)
                cell->loadExpense(*d.items[row], separator);
            else
                cell->loadSales(*d.items[row], separator, kQuoteVariant, true, currentcy, false, d.isUseTaxInclusive);
            return cell;
        }
        if (row < d.records.size()) {
            auto* cell = tableView->dequeueCell<PaymentInvoicesCell>(indexPath);
            if (cell)
                cell->loadData(d.records[row]);
            return cell;
        }
        return nullptr;
    }
    if (section == 2 && row < arrayTitleOfOtherInfo.size()) {
        const TitleContentObject& info = *arrayTitleOfOtherInfo[row];
        if (info.title == platform::localized(QStringLiteral("TransactionDetail-Tags"), kTransaction)) {
            if (auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath)) {
                cell->isShowAddTags = false;
                cell->setDelegate(this);
                cell->loadData(d.tagList);
                return cell;
            }
        } else if (info.title == platform::localized(QStringLiteral("Attachment"), kTransaction)) {
            if (auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath)) {
                cell->isShowAddAttachment = false;
                cell->loadData(d.attachments);
                cell->setDelegate(this);
                return cell;
            }
        }
        auto* cell = tableView->dequeueCell<ShowTitleContentCell>(indexPath);
        if (cell)
            cell->loadData(info.title, info.content, false, true);
        return cell;
    }
    return nullptr;
}

int TransactionDetailController::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return TableView::kAutomaticDimension;
}

int TransactionDetailController::heightForHeaderInSection(TableView*, int section)
{
    return section >= 1 && section - 1 < arrayHeader.size() ? kSectionHeaderHeight : kNoSectionViewHeight;
}

QWidget* TransactionDetailController::viewForHeaderInSection(TableView*, int section)
{
    if (section < 1 || section - 1 >= arrayHeader.size())
        return nullptr;
    const HeaderObject& header = *arrayHeader[section - 1];
    auto* view = new TransactionDetailHeaderViewUI;
    view->loadData(header.name, header.subtitle, header.isExpand);
    view->dropdownClick = platform::ui::guarded(this, [this, section] {
        if (section - 1 >= arrayHeader.size())
            return;
        arrayHeader[section - 1]->isExpand = !arrayHeader[section - 1]->isExpand;
        reloadTableBySection(section);
    });
    return view;
}

int TransactionDetailController::heightForFooterInSection(TableView*, int section)
{
    return section == 2 ? kOtherInfoFooterHeight : kNoSectionViewHeight;
}

QWidget* TransactionDetailController::viewForFooterInSection(TableView*, int section)
{
    if (section != 2 || !detail_)
        return nullptr;
    const QDateTime moved = Helpers::getDateFromHours(detail_->updatedAt);
    if (!moved.isValid())
        return nullptr;
    auto* view = new TransactionDetailFooterViewUI;
    view->loadData(platform::localized(QStringLiteral("Common-LastUpdated"), kTransaction), DateExt::formattedDate(moved, kDateFormat3),
                   platform::localized(QStringLiteral("TransactionDetail-ViewHistory"), kTransaction), isCheckRoleHistory());
    view->historyClick = platform::ui::guarded(this, [this] { historyAction(); });
    return view;
}

void TransactionDetailController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (!detail_ || indexPath.section != 1 || arrayHeader.isEmpty())
        return;
    const int row = indexPath.row;
    if (row < detail_->items.size() && detail_->type != TransactionTypeExpense) {
        Router::gotoProductDetail(this, detail_->items[row]->itemID);
        return;
    }
    if (row < detail_->records.size())
        Router::gotoTransactionDetail(this, detail_->records[row], false);
}

void TransactionDetailController::openAccountOfPayment()
{
    if (!detail_)
        return;
    std::shared_ptr<Account> account;
    if (detail_->type == TransactionTypeReceivePayment)
        account = detail_->depositAccount;
    else if (detail_->type == TransactionTypePurchasePayment)
        account = detail_->refundFromAccount;
    if (account && account->ID > 0)
        Router::gotoCashBankDetailVC(this, account, false);
}

// ---------------------------------------------------------------------------------------------
// Answers to the cells and to the screens this one opens

void TransactionDetailController::reloadTags()
{
    if (auto* table = qobject_cast<OtherInfoTableView*>(tableview.data()))
        table->remeasureRows();
}

void TransactionDetailController::selectedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    shouldSelectAttachment(attachment);
}

void TransactionDetailController::onSuccess(const std::shared_ptr<TransInvoice>& document, bool, bool, bool isOpenDetail)
{
    isReloadPageParent = true;
    if (isOpenDetail) {
        platform::MainQueue::after(kOpenNewDetailDelayMs, this,
                                   [this, document] { Router::gotoTransactionDetail(this, document, true); });
        return;
    }
    if (document)
        detail_ = document;
    localization();
    platform::MainQueue::after(kReloadHandedBackDelayMs, this, [this] { getDetail(false); });
}

void TransactionDetailController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    isReloadPageParent = true;
    getDetail(false);
}

void TransactionDetailController::sendEmailSuccessfullySent()
{
    isReloadPageParent = true;
    showSuccessNotificationWithMessage(QStringLiteral("Email Sent"));
}

void TransactionDetailController::onEmailSuccessfullySent()
{
    sendEmailSuccessfullySent();
}

void TransactionDetailController::closeCSATScreen(bool)
{
    localization();
    getDetail(false);
}

void TransactionDetailController::onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal)
{
    isReloadPageParent = true;
    Router::gotoTransactionDetail(this, withdrawal, true);
}

void TransactionDetailController::onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment)
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(false);
    isReloadPageParent = true;
    Router::gotoTransactionDetail(this, payment, true);
}

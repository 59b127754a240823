#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"

#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/detail_web_view_model.h"
#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "components/web_address.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_util.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/payment_invoices_cell.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/detail/transaction_detail_header_view_ui.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "services/error_util.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::guarded;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using Rules = TransactionDetailRules;

namespace {

constexpr int kNoSectionViewHeight = 0;
constexpr int kInfoSection = 0;
constexpr int kRecordsSection = 1;
constexpr int kOtherInfoSection = 2;

QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(platform::localized(QLatin1String(key)));
}

}  // namespace

PaymentTransactionDetailViewController::PaymentTransactionDetailViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<DetailWebViewModel>())
{
    setObjectName(QStringLiteral("PaymentTransactionDetailViewController"));
}

PaymentTransactionDetailViewController::~PaymentTransactionDetailViewController() = default;

void PaymentTransactionDetailViewController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// ---------------------------------------------------------------------------------------------
// Rules

bool PaymentTransactionDetailViewController::isSupportedInvoiceEditOption(const TransInvoice& payment)
{
    const bool paysSeveral = payment.records.size() > 1;
    return !(paysSeveral &&
             Rules::isTypeIn(payment.type, {TransactionTypeReceivePayment, TransactionTypePurchasePayment,
                                            TransactionTypePurchaseOrderPayment}));
}

bool PaymentTransactionDetailViewController::isCheckEditable(const TransInvoice& payment)
{
    return payment.isEditable && isSupportedInvoiceEditOption(payment) && payment.status != TransactionStatusDraft;
}

bool PaymentTransactionDetailViewController::isSupportedInvoiceDeleteOption(const TransInvoice& payment)
{
    return Rules::isSupportedInvoiceDeleteOption(payment.type);
}

bool PaymentTransactionDetailViewController::isApprovePanelShown(const TransInvoice& payment)
{
    return payment.status == TransactionStatusDraft && !RoleUtil::isEligibleSalesApproval() &&
           RoleUtil::isEligibleApprovelButtonReceivePayment() && payment.type == TransactionTypeReceivePayment;
}

QString PaymentTransactionDetailViewController::withholdingText(const TransInvoice& payment)
{
    return (payment.withholding > 0 ? QStringLiteral("-") : QString()) + payment.withholdingStr;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle and building

void PaymentTransactionDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    localization();
    // The header bar takes the top inset (the chrome); on a phone with a home indicator the
    // approve block is taller.
    DetailTableParts::keepPanelClearOfHomeIndicator(viewBottome);
    setupTable();
    getTransactionInvoiceDetail(false);
}

void PaymentTransactionDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    DetailTableParts::hideNavigationBar(this);
}

void PaymentTransactionDetailViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (once_)
        return;
    once_ = true;
    // Half the dark text colour's strength, cast five points across.
    DetailTableParts::giveAmountsPanelShadow(viewBottome, 0.5, 5);
}

void PaymentTransactionDetailViewController::viewWillDisappear(bool animated)
{
    DetailTableParts::giveBackNavigationBar(this);
    BaseViewController::viewWillDisappear(animated);
}

void PaymentTransactionDetailViewController::build()
{
    const DetailTableParts::Chrome chrome = DetailTableParts::buildChrome(this, guarded(this, [this] { backAction(); }));
    mainView = chrome.mainView;
    headerBar = chrome.headerBar;
    backButton = chrome.backButton;
    titleLabel = chrome.titleLabel;
    historyButton = DetailTableParts::addBarButton(chrome, QStringLiteral("historyButton"), QStringLiteral("History"),
                                                   guarded(this, [this] { historyAction(); }));
    downloadButton = DetailTableParts::addBarButton(chrome, QStringLiteral("downloadButton"), QStringLiteral("ic-sale-download"),
                                                    guarded(this, [this] { downloadAction(); }));
    downloadButton->show();
    optionButton = DetailTableParts::addBarButton(chrome, QStringLiteral("optionButton"), QStringLiteral("More"),
                                                  guarded(this, [this] { optionAction(); }));
    QVBoxLayout* column = chrome.column;

    tableview = new OtherInfoTableView(mainView);
    tableview->setObjectName(QStringLiteral("tableview"));
    column->addWidget(tableview, 1);

    // Hidden until the payment is there.
    viewBottome = BaseView::create<TotalsPanel>(mainView);
    viewBottome->setObjectName(QStringLiteral("viewBottome"));
    viewBottome->setPanGestureEnabled(false);
    viewBottome->onApprove = guarded(this, [this] { approveAction(); });
    viewBottome->hide();
    column->addWidget(viewBottome);
}

void PaymentTransactionDetailViewController::localization()
{
    const bool received = invoice_ && invoice_->type == TransactionTypeReceivePayment;
    titleLabel->setText(platform::localized(received ? QStringLiteral("TransactionType-ReceivePayment")
                                                     : QStringLiteral("TransactionCreate-SendPayment")));
    viewBottome->localization();
    viewBottome->lblTotalPaymentTitle->setText(platform::localized("Total payment amount"));
    viewBottome->lblWithholdingTitle->setText(platform::localized("TransactionDetail-Withholding"));
    viewBottome->balanceDueTitleLabel->setText(capitalised("TransactionDetail-TotalAmount"));
    viewBottome->balanceDueTitleApprove->setText(capitalised("TransactionDetail-TotalAmount"));
    viewBottome->btnApproval->setText(platform::localized("Approve"));
}

void PaymentTransactionDetailViewController::setupTable()
{
    tableview->registerCell<SaleDetailInfoTableViewCell>();
    tableview->registerCell<PaymentInvoicesCell>();
    DetailTableParts::bindTable(tableview, this, this, guarded(this, [this] { getTransactionInvoiceDetail(true); }));
}

// ---------------------------------------------------------------------------------------------
// Loading

void PaymentTransactionDetailViewController::getTransactionInvoiceDetail(bool refresh)
{
    if (!invoice_ || !mainView)
        return;
    // An answer about a payment already shown keeps it on screen.
    DetailTableParts::readDocument(
        this, *viewModel_, *invoice_, refresh, mainView, tableview, !hasShownPayment_, [this] { isCallDetail_ = true; },
        [this](const std::shared_ptr<TransInvoice>& payment) {
            invoice_ = payment;
            setupDetailInvoice();
        },
        [this, refresh] { getTransactionInvoiceDetail(refresh); });
}

void PaymentTransactionDetailViewController::setupDetailInvoice()
{
    hasShownPayment_ = true;
    setupViewBottom();
    initData();
    tableview->setHidden(false);
    tableview->reloadData();
    setupRightBarButtonItems();
}

void PaymentTransactionDetailViewController::setupViewBottom()
{
    const TransInvoice& payment = *invoice_;
    viewBottome->setupViewBottomForPayment(payment);
    viewBottome->lblWithholdingValue->setText(withholdingText(payment));
    const bool approve = isApprovePanelShown(payment);
    // Waiting for approval the panel holds the total and the approve button only.
    viewBottome->vTotalPayment->setVisible(!approve);
    viewBottome->setApproveLineVisible(approve);
    viewBottome->show();
}

void PaymentTransactionDetailViewController::initData()
{
    // Every load opens both sections again.
    arrayHeader = {HeaderObject::initWith(capitalised("TransactionDetail-InvoiceInfo"), QString(), true),
                   HeaderObject::initWith(platform::localized("other_info"), QString(), true)};
    arrayTitleOfOtherInfo.clear();
    const TransInvoice& payment = *invoice_;
    const auto add = [this](const QString& title, const QString& content) {
        arrayTitleOfOtherInfo.append(TitleContentObject::initWith(title, content));
    };
    if (!payment.memo.isEmpty())
        add(platform::localized("TransactionDetail-Memo"), payment.memo);
    if (!payment.tagList.isEmpty())
        add(platform::localized("TransactionDetail-Tags"), QString());
    if (!payment.attachments.isEmpty())
        add(platform::localized("Attachment"), QString());
}

void PaymentTransactionDetailViewController::setupRightBarButtonItems()
{
    const TransInvoice& payment = *invoice_;
    historyButton->setVisible(payment.shouldShowHistory());
    optionButton->setVisible(isCheckEditable(payment) ||
                             (payment.isDeletable && isSupportedInvoiceDeleteOption(payment)));
}

// ---------------------------------------------------------------------------------------------
// Table

int PaymentTransactionDetailViewController::numberOfSections(TableView*)
{
    return isCallDetail_ && hasShownPayment_ ? 3 : 0;
}

int PaymentTransactionDetailViewController::numberOfRowsInSection(TableView*, int section)
{
    if (!invoice_)
        return 0;
    switch (section) {
    case kInfoSection:
        return 1;
    case kRecordsSection:
        return !arrayHeader.isEmpty() && arrayHeader[0]->isExpand ? int(invoice_->records.size()) : 0;
    case kOtherInfoSection:
        return arrayHeader.size() >= 2 && arrayHeader[1]->isExpand ? int(arrayTitleOfOtherInfo.size()) : 0;
    default:
        return 0;
    }
}

TableViewCell* PaymentTransactionDetailViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                             const IndexPath& indexPath)
{
    if (!invoice_)
        return nullptr;
    const TransInvoice& payment = *invoice_;
    const int row = indexPath.row;
    switch (indexPath.section) {
    case kInfoSection:
        if (auto* cell = tableView->dequeueCell<SaleDetailInfoTableViewCell>(indexPath)) {
            cell->setDelegate(this);
            cell->loadData(payment);
            return cell;
        }
        return nullptr;
    case kRecordsSection:
        if (row >= payment.records.size())
            return nullptr;
        if (auto* cell = tableView->dequeueCell<PaymentInvoicesCell>(indexPath)) {
            cell->loadData(payment.records[row]);
            return cell;
        }
        return nullptr;
    case kOtherInfoSection:
        break;
    default:
        return nullptr;
    }
    if (row >= arrayTitleOfOtherInfo.size())
        return nullptr;
    return DetailTableParts::otherInfoCell(tableView, indexPath, *arrayTitleOfOtherInfo[row], payment, this, this);
}

int PaymentTransactionDetailViewController::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return TableView::kAutomaticDimension;
}

int PaymentTransactionDetailViewController::heightForHeaderInSection(TableView*, int section)
{
    return section >= 1 && section - 1 < arrayHeader.size() ? kSectionHeaderHeight : kNoSectionViewHeight;
}

QWidget* PaymentTransactionDetailViewController::viewForHeaderInSection(TableView*, int section)
{
    if (section < 1 || section - 1 >= arrayHeader.size())
        return nullptr;
    return DetailTableParts::sectionHeader(*arrayHeader[section - 1], guarded(this, [this, section](bool isOpened) {
                                               clickHeader(isOpened, section - 1);
                                           }));
}

int PaymentTransactionDetailViewController::heightForFooterInSection(TableView*, int section)
{
    // Room under the last section, so that its rows clear the bottom panel's shadow.
    return section == kOtherInfoSection ? kOtherInfoFooterHeight : kNoSectionViewHeight;
}

void PaymentTransactionDetailViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section != kRecordsSection || !invoice_ || indexPath.row >= invoice_->records.size())
        return;
    const std::shared_ptr<TransInvoice>& record = invoice_->records[indexPath.row];
    // Only a settled purchase invoice opens.
    if (record && record->type == TransactionTypePurchaseInvoice)
        linkDetail(record);
}

void PaymentTransactionDetailViewController::clickHeader(bool isOpened, qint64 index)
{
    if (index < 0 || index >= arrayHeader.size())
        return;
    arrayHeader[index]->isExpand = isOpened;
    if (tableview)
        tableview->reloadSection(int(index) + 1);
}

void PaymentTransactionDetailViewController::linkDetail(const std::shared_ptr<TransInvoice>& document)
{
    if (document)
        Router::gotoDetailTransactionView(this, document);
}

// ---------------------------------------------------------------------------------------------
// Header bar: back, history, PDF and the option sheet

DetailTransactionViewControllerDelegate* PaymentTransactionDetailViewController::openerDelegate() const
{
    return qobject_cast<DetailTransactionViewControllerDelegate*>(delegate_.data());
}

void PaymentTransactionDetailViewController::backAction()
{
    if (isReloadPageParent_ && invoice_) {
        if (DetailTransactionViewControllerDelegate* opener = openerDelegate())
            opener->reloadAfterSuccessWith(invoice_->type);
    }
    DetailTableParts::leave(this);
}

void PaymentTransactionDetailViewController::historyAction()
{
    if (!invoice_)
        return;
    const bool purchase =
        Rules::isTypeIn(invoice_->type, {TransactionTypePurchasePayment, TransactionTypePurchaseOrderPayment});
    AnalyticsHelper::logEventWithMessage(purchase ? Constants::Analytics::kAnalyticsPurchaseHistory
                                                  : Constants::Analytics::kAnalyticsSalesHistory);
    Router::gotoTransactionHistoryView(this, invoice_);
}

void PaymentTransactionDetailViewController::optionAction()
{
    if (!invoice_)
        return;
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    auto* sheet = new AlertController(
        QString(), QString(),
        platform::Screen::main().isTablet() ? AlertController::Style::Alert : AlertController::Style::ActionSheet,
        KitStyles::alert());
    if (isCheckEditable(*invoice_))
        sheet->addAction({platform::localized("Common-Edit"), AlertAction::Style::Default, guarded(this, [this] {
                              // Received and sent payments are edited in the same form; a
                              // saved edit comes back through editSuccessfully.
                              Router::gotoCreateSalesReceive(this, TransactionUtil::paymentFromTransaction(invoice_));
                          })});
    if (invoice_->isDeletable && isSupportedInvoiceDeleteOption(*invoice_))
        sheet->addAction({platform::localized("Common-Delete"), AlertAction::Style::Destructive,
                          guarded(this, [this] { deleteTransactionConfirmation(); })});
    sheet->addAction({platform::localized("Common-Cancel"), AlertAction::Style::Cancel, {}});
    Router::presentDeferred(this, sheet, false);
}

void PaymentTransactionDetailViewController::deleteTransactionConfirmation()
{
    Router::showAlert(this, platform::localized("delete_transaction"), platform::localized("delete_transaction_description"),
                      platform::localized("Common-Delete"), platform::localized("Common-Cancel"),
                      guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              deleteTransaction();
                      }));
}

void PaymentTransactionDetailViewController::deleteTransaction()
{
    if (isLoading_ || !invoice_)
        return;
    isLoading_ = true;
    setLoadingVisible(true);
    viewModel_->delete_(*invoice_, guarded(this, [this](bool, const TransactionViewModel::Error& error) {
                            isLoading_ = false;
                            setLoadingVisible(false);
                            if (error) {
                                showErrorMessage(*error, guarded(this, [this] { deleteTransaction(); }),
                                                 ErrorPresentation::inView(mainView, false,
                                                                           platform::ui::fillWidget(tableview)));
                                return;
                            }
                            showSuccessNotificationWithMessage(platform::localized("TransactionPayment-DeleteSuccess")
                                                                   .replace(QStringLiteral("%@"), invoice_->transactionNo));
                            const std::shared_ptr<TransInvoice> payment = invoice_;
                            DetailTableParts::leaveAfterDelete(this, [this, payment] {
                                DetailTransactionViewControllerDelegate* opener = openerDelegate();
                                if (opener)
                                    opener->deleted(payment);
                                return opener != nullptr;
                            });
                        }));
}

void PaymentTransactionDetailViewController::approveAction()
{
    Router::showAlert(this, platform::localized("Approve transaction?"),
                      platform::localized("You cannot undo this action."), platform::localized("Approve"),
                      platform::localized("Common-Cancel"), guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              callApproveApi();
                      }));
}

void PaymentTransactionDetailViewController::callApproveApi()
{
    if (isLoading_ || !invoice_)
        return;
    isLoading_ = true;
    mainView->setActivityIndicatorVisible(true, false);
    viewModel_->approve(*invoice_, guarded(this, [this](bool, const TransactionViewModel::Error& error) {
                            isLoading_ = false;
                            isCallDetail_ = true;
                            mainView->setActivityIndicatorVisible(false);
                            if (error) {
                                showErrorMessage(*error, guarded(this, [this] { callApproveApi(); }),
                                                 ErrorPresentation::inView(mainView, false,
                                                                           platform::ui::fillWidget(tableview)));
                                return;
                            }
                            isReloadPageParent_ = true;
                            AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsApprovalReceivePayment);
                            localization();
                            getTransactionInvoiceDetail(false);
                            UserDefaultUtil::updateCountCSAT(CSATType::kSalesApproval);
                            if (UserDefaultUtil::isCheckCSATSalesApproval() && UserDefaultUtil::checkCSATEnabled())
                                openCSAT(CSATType::kSalesApproval);
                        }));
}

void PaymentTransactionDetailViewController::openCSAT(qint64 type)
{
    Router::gotoCSAT(this, type);
}

void PaymentTransactionDetailViewController::downloadAction()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExportPDFCashBank);
    exportInvoiceOrder();
}

void PaymentTransactionDetailViewController::exportInvoiceOrder()
{
    if (!invoice_)
        return;
    mainView->setActivityIndicatorVisible(true, true, true);
    viewModel_->export_(*invoice_, guarded(this, [this](const QString& address, const TransactionViewModel::Error& error) {
                            mainView->setActivityIndicatorVisible(false);
                            if (error) {
                                showErrorMessage(*error, guarded(this, [this] { exportInvoiceOrder(); }),
                                                 ErrorPresentation::inView(mainView, false,
                                                                           platform::ui::fillWidget(tableview)));
                                return;
                            }
                            // Only a web address of the service's making is fetched.
                            if (!Rules::isDownloadableAddress(address)) {
                                showErrorMessage(ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), 200), {});
                                return;
                            }
                            showPDFWebViewWithURL(QUrl(address, QUrl::StrictMode));
                        }));
}

void PaymentTransactionDetailViewController::showPDFWebViewWithURL(const QUrl& url)
{
    viewModel_->downloadFromUrl(
        url, guarded(this, [this](const std::optional<QUrl>& file, const TransactionViewModel::Error& error) {
            if (error) {
                showToastWithMessage(ErrorPresentation::messageOf(error->message));
                return;
            }
            // The request layer has saved the PDF: the viewer opens the local file as it is.
            if (file && file->isLocalFile() && invoice_)
                DownloadableWebViewController::initWithURL(*file, Rules::documentViewerTitle(*invoice_))
                    ->presentFromViewController(this);
        }));
}

// ---------------------------------------------------------------------------------------------
// Answers

void PaymentTransactionDetailViewController::linkToCashDetail()
{
    if (invoice_ && invoice_->depositAccount && invoice_->depositAccount->ID > 0)
        Router::gotoCashBankDetailVC(this, invoice_->depositAccount, false);
}

void PaymentTransactionDetailViewController::reloadTags()
{
    if (auto* table = qobject_cast<OtherInfoTableView*>(tableview.data()))
        table->remeasureRows();
}

void PaymentTransactionDetailViewController::selectedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // The in-app browser opens web addresses only: a link of another scheme opens nothing.
    if (attachment && WebAddress::isRemote(attachment->downloadURL()))
        shouldSelectAttachment(attachment);
}

void PaymentTransactionDetailViewController::onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment)
{
    isReloadPageParent_ = true;
    if (platform::ui::NavigationController* navigation = navigationController())
        if (navigation->topViewController() != this)
            navigation->popViewController(true);
    if (payment)
        invoice_ = payment;
    getTransactionInvoiceDetail(false);
}

void PaymentTransactionDetailViewController::editSuccessfully(const std::shared_ptr<TransInvoice>& payment)
{
    isReloadPageParent_ = true;
    if (payment)
        invoice_ = payment;
    getTransactionInvoiceDetail(false);
}

void PaymentTransactionDetailViewController::closeCSATScreen(bool) {}

void PaymentTransactionDetailViewController::deleted(const std::shared_ptr<TransInvoice>& document)
{
    if (platform::ui::NavigationController* navigation = navigationController())
        if (navigation->topViewController() != this)
            navigation->popViewController(true);
    const qint64 type = document ? document->type : 0;
    platform::MainQueue::after(kReloadAfterNestedDeleteMs, guarded(this, [this, type] { reloadAfterSuccessWith(type); }));
}

void PaymentTransactionDetailViewController::reloadAfterSuccessWith(qint64)
{
    getTransactionInvoiceDetail(false);
}

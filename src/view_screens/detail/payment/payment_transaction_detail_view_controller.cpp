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

QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(platform::localized(QLatin1String(key)));
}

}  // namespace

namespace {

// What the payment detail does apart from the sales and purchase detail: the amounts panel's
// shadow at half the dark text colour's strength cast five points across, plain room under the
// other information in place of the last-updated footer, and after an approval the payment read
// again at once, with the survey over it.
DetailFrame::Settings paymentSettings()
{
    DetailFrame::Settings settings;
    settings.panelShadowAlpha = 0.5;
    settings.panelShadowX = 5;
    settings.lastUpdatedFooter = false;
    settings.otherInfoFooterHeight = PaymentTransactionDetailViewController::kOtherInfoFooterHeight;
    settings.readsAgainAfterSurvey = false;
    return settings;
}

}  // namespace

PaymentTransactionDetailViewController::PaymentTransactionDetailViewController(QWidget* parent)
    : TransactionDetailFrame(paymentSettings(), parent)
{
    setObjectName(QStringLiteral("PaymentTransactionDetailViewController"));
}

PaymentTransactionDetailViewController::~PaymentTransactionDetailViewController() = default;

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
// The frame's parts

void PaymentTransactionDetailViewController::addBarButtons(const DetailTableParts::Chrome& chrome)
{
    downloadButton = DetailTableParts::addBarButton(chrome, QStringLiteral("downloadButton"), QStringLiteral("ic-sale-download"),
                                                    guarded(this, [this] { downloadAction(); }));
    downloadButton->show();
}

void PaymentTransactionDetailViewController::didBuild()
{
    tableview->registerCell<SaleDetailInfoTableViewCell>();
    tableview->registerCell<PaymentInvoicesCell>();
    viewBottome->setObjectName(QStringLiteral("viewBottome"));
    viewBottome->setPanGestureEnabled(false);
}

void PaymentTransactionDetailViewController::localization()
{
    const bool received = document() && document()->type == TransactionTypeReceivePayment;
    titleLabel->setText(platform::localized(received ? QStringLiteral("TransactionType-ReceivePayment")
                                                     : QStringLiteral("TransactionCreate-SendPayment")));
    viewBottome->localization();
    viewBottome->lblTotalPaymentTitle->setText(platform::localized("Total payment amount"));
    viewBottome->lblWithholdingTitle->setText(platform::localized("TransactionDetail-Withholding"));
    viewBottome->balanceDueTitleLabel->setText(capitalised("TransactionDetail-TotalAmount"));
    viewBottome->balanceDueTitleApprove->setText(capitalised("TransactionDetail-TotalAmount"));
    viewBottome->btnApproval->setText(platform::localized("Approve"));
}

void PaymentTransactionDetailViewController::setupViewBottom()
{
    const TransInvoice& payment = *document();
    viewBottome->setupViewBottomForPayment(payment);
    viewBottome->lblWithholdingValue->setText(withholdingText(payment));
    const bool approve = isApprovePanelShown(payment);
    // Waiting for approval the panel holds the total and the approve button only.
    viewBottome->vTotalPayment->setVisible(!approve);
    viewBottome->setApproveLineVisible(approve);
}

void PaymentTransactionDetailViewController::initData()
{
    // Every load opens both sections again.
    arrayHeader = {HeaderObject::initWith(capitalised("TransactionDetail-InvoiceInfo"), QString(), true),
                   HeaderObject::initWith(platform::localized("other_info"), QString(), true)};
    const TransInvoice& payment = *document();
    const auto add = [this](const QString& title, const QString& content) { addOtherInfo(title, content); };
    if (!payment.memo.isEmpty())
        add(platform::localized("TransactionDetail-Memo"), payment.memo);
    if (!payment.tagList.isEmpty())
        add(platform::localized("TransactionDetail-Tags"), QString());
    if (!payment.attachments.isEmpty())
        add(platform::localized("Attachment"), QString());
}

int PaymentTransactionDetailViewController::lineCount() const
{
    return int(document()->records.size());
}

TableViewCell* PaymentTransactionDetailViewController::infoCell(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<SaleDetailInfoTableViewCell>(indexPath);
    if (cell) {
        cell->setDelegate(this);
        cell->loadData(*document());
    }
    return cell;
}

TableViewCell* PaymentTransactionDetailViewController::lineCell(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<PaymentInvoicesCell>(indexPath);
    if (cell)
        cell->loadData(document()->records[indexPath.row]);
    return cell;
}

void PaymentTransactionDetailViewController::didSelectLine(int row)
{
    const std::shared_ptr<TransInvoice>& record = document()->records[row];
    if (record && record->type == TransactionTypePurchaseInvoice)
        linkDetail(record);
}

bool PaymentTransactionDetailViewController::offersEdit() const
{
    return isCheckEditable(*document());
}

bool PaymentTransactionDetailViewController::offersDelete() const
{
    return document()->isDeletable && isSupportedInvoiceDeleteOption(*document());
}

// Received and sent payments are edited in the same form; a saved edit comes back through
// editSuccessfully.
void PaymentTransactionDetailViewController::editDocument()
{
    Router::gotoCreateSalesReceive(this, TransactionUtil::paymentFromTransaction(document()));
}

QString PaymentTransactionDetailViewController::approvalEvent() const
{
    return Constants::Analytics::kAnalyticsApprovalReceivePayment;
}

QString PaymentTransactionDetailViewController::pdfEvent() const
{
    return Constants::Analytics::kAnalyticsExportPDFCashBank;
}

void PaymentTransactionDetailViewController::linkDetail(const std::shared_ptr<TransInvoice>& document)
{
    if (document)
        Router::gotoDetailTransactionView(this, document);
}

// ---------------------------------------------------------------------------------------------
// History

void PaymentTransactionDetailViewController::historyAction()
{
    if (!document())
        return;
    const bool purchase =
        Rules::isTypeIn(document()->type, {TransactionTypePurchasePayment, TransactionTypePurchaseOrderPayment});
    AnalyticsHelper::logEventWithMessage(purchase ? Constants::Analytics::kAnalyticsPurchaseHistory
                                                  : Constants::Analytics::kAnalyticsSalesHistory);
    Router::gotoTransactionHistoryView(this, document());
}

// ---------------------------------------------------------------------------------------------
// Answers

void PaymentTransactionDetailViewController::linkToCashDetail()
{
    if (document() && document()->depositAccount && document()->depositAccount->ID > 0)
        Router::gotoCashBankDetailVC(this, document()->depositAccount, false);
}

void PaymentTransactionDetailViewController::onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment)
{
    markReloadPageParent();
    popFormOver(true);
    if (payment)
        setDocument(payment);
    getTransactionDetail(false);
}

void PaymentTransactionDetailViewController::editSuccessfully(const std::shared_ptr<TransInvoice>& payment)
{
    markReloadPageParent();
    if (payment)
        setDocument(payment);
    getTransactionDetail(false);
}

void PaymentTransactionDetailViewController::deleted(const std::shared_ptr<TransInvoice>& document)
{
    popFormOver(true);
    const qint64 type = document ? document->type : 0;
    platform::MainQueue::after(kReloadAfterNestedDeleteMs, guarded(this, [this, type] { reloadAfterSuccessWith(type); }));
}

void PaymentTransactionDetailViewController::reloadAfterSuccessWith(qint64)
{
    getTransactionDetail(false);
}

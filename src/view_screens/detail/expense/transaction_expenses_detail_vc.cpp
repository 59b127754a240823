#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "components/web_address.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/system_time_zone.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/detail/transaction_detail_header_view_ui.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/expense/detail_header_info_cell.h"
#include "view_screens/detail/expense/transaction_expenses_detail_view_model.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::guarded;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kActionButtonSize = 64;
constexpr int kMenuIconSize = 24;
constexpr int kFooterSection = 2;

QString text(const char* key)
{
    return platform::localized(QLatin1String(key), "Transaction");
}

QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(text(key));
}

}  // namespace

TransactionExpensesDetailVC::TransactionExpensesDetailVC(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<TransactionExpensesDetailViewModel>())
{
}

TransactionExpensesDetailVC::~TransactionExpensesDetailVC() = default;

void TransactionExpensesDetailVC::setViewModel(std::unique_ptr<TransactionExpensesDetailViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle and building

void TransactionExpensesDetailVC::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    localization();
    setupTable();
    getTransactionDetail(false);
}

void TransactionExpensesDetailVC::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    DetailTableParts::hideNavigationBar(this);
}

void TransactionExpensesDetailVC::viewWillDisappear(bool animated)
{
    DetailTableParts::giveBackNavigationBar(this);
    BaseViewController::viewWillDisappear(animated);
}

void TransactionExpensesDetailVC::build()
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

    // Hidden until the expense is there; collapsed until the user opens it.
    viewSubtotal = BaseView::create<TotalsPanel>(mainView);
    viewSubtotal->setApproveLineVisible(false);
    viewSubtotal->hide();
    column->addWidget(viewSubtotal);
}

void TransactionExpensesDetailVC::localization()
{
    titleLabel->setText(platform::localized("Expenses Detail"));
    viewSubtotal->localization();
    viewSubtotal->withholdingTitleLabel->setText(capitalised("TransactionDetail-Withholding"));
    viewSubtotal->paymentPaidTitleLabel->setText(capitalised("TransactionDetail-PaymentPaid"));
    viewSubtotal->balanceDueTitleLabel->setText(capitalised("TransactionDetail-BalanceDue"));
}

void TransactionExpensesDetailVC::setupTable()
{
    tableview->registerCell<DetailHeaderInfoCell>();
    tableview->registerCell<TransactionDetailProductCell>();
    DetailTableParts::bindTable(tableview, this, this, guarded(this, [this] { getTransactionDetail(true); }));
}

// ---------------------------------------------------------------------------------------------
// Loading

void TransactionExpensesDetailVC::getTransactionDetail(bool refresh)
{
    if (!invoice_)
        return;
    // Over the table only: Back stays in reach while the expense loads.
    DetailTableParts::startReading(mainView, tableview, refresh);
    const auto answered = [this, refresh] {
        isCallDetail_ = true;
        DetailTableParts::endReading(mainView, tableview, refresh);
    };
    viewModel_->getDetail(
        invoice_,
        guarded(this,
                [this, answered](const std::shared_ptr<TransInvoice>& expense) {
                    answered();
                    if (expense)
                        invoice_ = expense;
                    setupDetail();
                }),
        guarded(this, [this, answered, refresh](const platform::Error& error) {
            answered();
            // Over the table only, so that Back stays in reach; an expense on screen stays.
            showErrorMessage(error, guarded(this, [this, refresh] { getTransactionDetail(refresh); }),
                             ErrorPresentation::inView(mainView, !hasShownExpense_, platform::ui::fillWidget(tableview)));
        }));
}

void TransactionExpensesDetailVC::setupDetail()
{
    hasShownExpense_ = true;
    viewSubtotal->setupViewBottomForExpense(*invoice_, currentcy_);
    viewSubtotal->show();
    initData();
    tableview->setHidden(false);
    tableview->reloadData();
    setupRightBarButtonItems();
    setupActionButton();
}

void TransactionExpensesDetailVC::initData()
{
    arrayTitleOfOtherInfo.clear();
    // A reload opens both sections again.
    arrayHeader = {HeaderObject::initWith(platform::localized("Expense-Expense"), QString(), true),
                   HeaderObject::initWith(platform::localized("other_info"), QString(), true)};
    const TransInvoice& expense = *invoice_;
    const auto add = [this](const QString& title, const QString& content) {
        arrayTitleOfOtherInfo.append(TitleContentObject::initWith(title, content));
    };
    if (!expense.billingAddress.isEmpty())
        add(StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-BillingAddress")),
            expense.billingAddress);
    if (!expense.memo.isEmpty())
        add(platform::localized("TransactionDetail-Memo"), expense.memo);
    if (!expense.tagList.isEmpty())
        add(platform::localized("TransactionDetail-Tags"), QString());
    if (!expense.attachments.isEmpty())
        add(platform::localized("Attachment"), QString());
}

void TransactionExpensesDetailVC::setupRightBarButtonItems()
{
    historyButton->setVisible(invoice_->shouldShowHistory());
    // The menu holds what can be done: today only the delete.
    optionButton->setVisible(isCheckEditable() || invoice_->isDeletable);
}

QDateTime TransactionExpensesDetailVC::lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone)
{
    return DetailTableParts::lastUpdatedInstant(updatedAt, readZone);
}

QString TransactionExpensesDetailVC::lastUpdatedText(const TransInvoice& expense)
{
    return DetailTableParts::lastUpdatedText(expense);
}

// ---------------------------------------------------------------------------------------------
// Table

int TransactionExpensesDetailVC::numberOfSections(TableView*)
{
    return isCallDetail_ && hasShownExpense_ ? 3 : 0;
}

int TransactionExpensesDetailVC::numberOfRowsInSection(TableView*, int section)
{
    if (!invoice_)
        return 0;
    switch (section) {
    case 0:
        return 1;
    case 1:
        return !arrayHeader.isEmpty() && arrayHeader[0]->isExpand ? int(invoice_->items.size()) : 0;
    case 2:
        return arrayHeader.size() >= 2 && arrayHeader[1]->isExpand ? int(arrayTitleOfOtherInfo.size()) : 0;
    default:
        return 0;
    }
}

TableViewCell* TransactionExpensesDetailVC::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (!invoice_)
        return nullptr;
    const TransInvoice& expense = *invoice_;
    const int row = indexPath.row;
    switch (indexPath.section) {
    case 0:
        if (auto* cell = tableView->dequeueCell<DetailHeaderInfoCell>(indexPath)) {
            cell->loadData(expense);
            return cell;
        }
        return nullptr;
    case 1:
        if (row >= expense.items.size() || !expense.items[row])
            return nullptr;
        if (auto* cell = tableView->dequeueCell<TransactionDetailProductCell>(indexPath)) {
            cell->loadExpense(*expense.items[row], row != expense.items.size() - 1);
            return cell;
        }
        return nullptr;
    case 2:
        break;
    default:
        return nullptr;
    }
    if (row >= arrayTitleOfOtherInfo.size())
        return nullptr;
    return DetailTableParts::otherInfoCell(tableView, indexPath, *arrayTitleOfOtherInfo[row], expense, this, this);
}

int TransactionExpensesDetailVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return TableView::kAutomaticDimension;
}

int TransactionExpensesDetailVC::heightForHeaderInSection(TableView*, int section)
{
    return section >= 1 && section - 1 < arrayHeader.size() ? kSectionHeaderHeight : kNoSectionViewHeight;
}

QWidget* TransactionExpensesDetailVC::viewForHeaderInSection(TableView*, int section)
{
    if (section < 1 || section - 1 >= arrayHeader.size())
        return nullptr;
    return DetailTableParts::sectionHeader(*arrayHeader[section - 1], guarded(this, [this, section](bool isOpened) {
                                               clickHeader(isOpened, section - 1);
                                           }));
}

int TransactionExpensesDetailVC::heightForFooterInSection(TableView*, int section)
{
    return section == kFooterSection ? SaleDetailFooterView::kHeight : kNoSectionViewHeight;
}

QWidget* TransactionExpensesDetailVC::viewForFooterInSection(TableView*, int section)
{
    if (section != kFooterSection || !invoice_)
        return nullptr;
    return DetailTableParts::lastUpdatedFooter(*invoice_, invoice_->shouldShowHistory(), kFooterSection, this);
}

void TransactionExpensesDetailVC::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
}

void TransactionExpensesDetailVC::clickHeader(bool isOpened, qint64 index)
{
    if (index < 0 || index >= arrayHeader.size())
        return;
    arrayHeader[index]->isExpand = isOpened;
    reloadTableBySection(int(index) + 1);
}

void TransactionExpensesDetailVC::reloadTableBySection(int section)
{
    if (tableview)
        tableview->reloadSection(section);
}

// ---------------------------------------------------------------------------------------------
// Header bar, history and the option menu

void TransactionExpensesDetailVC::backAction()
{
    if (isReloadParent_ || isReloadPageParent_) {
        if (auto* opener = qobject_cast<DetailTransactionViewControllerDelegate*>(delegate_.data()))
            opener->reloadAfterSuccessWith(invoice_ ? invoice_->type : TransactionTypeExpense);
    }
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void TransactionExpensesDetailVC::historyAction()
{
    if (invoice_)
        Router::gotoTransactionHistoryView(this, invoice_);
}

void TransactionExpensesDetailVC::clickFooterAt(qint64)
{
    historyAction();
}

void TransactionExpensesDetailVC::optionAction()
{
    if (!invoice_)
        return;
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    auto* sheet = new AlertController(
        QString(), QString(),
        platform::Screen::main().isTablet() ? AlertController::Style::Alert : AlertController::Style::ActionSheet,
        KitStyles::alert());
    if (isCheckEditable())
        sheet->addAction({platform::localized("Common-Edit"), AlertAction::Style::Default, guarded(this, [this] {
                              Router::gotoCreateExpenses(this, TransactionUtil::expenseFromTransaction(invoice_));
                          })});
    if (invoice_->isDeletable)
        sheet->addAction({platform::localized("Common-Delete"), AlertAction::Style::Destructive,
                          guarded(this, [this] { deleteTransactionConfirmation(); })});
    sheet->addAction({platform::localized("Common-Cancel"), AlertAction::Style::Cancel, {}});
    Router::presentDeferred(this, sheet, false);
}

void TransactionExpensesDetailVC::deleteTransactionConfirmation()
{
    Router::showAlert(this, text("delete_transaction"), text("delete_transaction_description"),
                      platform::localized("Common-Delete"), platform::localized("Common-Cancel"),
                      guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              deleteTransaction();
                      }));
}

void TransactionExpensesDetailVC::deleteTransaction()
{
    if (isLoading_ || !invoice_)
        return;
    isLoading_ = true;
    setLoadingVisible(true);
    viewModel_->deleteTransaction(
        invoice_,
        guarded(this,
                [this] {
                    isLoading_ = false;
                    setLoadingVisible(false);
                    showSuccessNotificationWithMessage(
                        platform::localized("TransactionExpense-DeleteSuccess").replace(QStringLiteral("%@"), invoice_->transactionNo));
                    // The opener closes this screen.
                    if (auto* opener = qobject_cast<DetailTransactionViewControllerDelegate*>(delegate_.data()))
                        opener->deleted(invoice_);
                }),
        guarded(this, [this](const platform::Error& error) {
            isLoading_ = false;
            setLoadingVisible(false);
            showErrorMessage(error, guarded(this, [this] { deleteTransaction(); }),
                             ErrorPresentation::inView(mainView, false, platform::ui::fillWidget(tableview)));
        }));
}

// ---------------------------------------------------------------------------------------------
// Floating menu: PDF and pay bill

void TransactionExpensesDetailVC::setupActionButton()
{
    if (!btnAction) {
        btnAction = new platform::ui::FloatingActionButton(mainView);
        btnAction->setObjectName(QStringLiteral("btnAction"));
        btnAction->setSize(kActionButtonSize);
        btnAction->setButtonColor(UIColorExt::dodgerBlueColor());
        btnAction->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-sale-burger-white")));
        QColor overlay = UIColorExt::navyBlueColor();
        overlay.setAlphaF(0.7f);
        btnAction->setOverlayColor(overlay);
        btnAction->setSticky(true);
        btnAction->setDelegate(this);
        btnAction->setRotationDegrees(0);
        // Above the amounts panel: the balance due stays in sight.
        btnAction->setRestingAbove(viewSubtotal);
    }
    for (platform::ui::FloatingActionButtonItem* item : QList(btnAction->items()))
        btnAction->removeItem(item);
    addFloatingItem(QStringLiteral("itemPDF"), text("TransactionDetail-DownloadAsPDF"), QStringLiteral("ic-sale-download"),
                    [this] { downloadAction(); });
    if (invoice_->status != TransactionStatusPaid && RoleUtil::isEligibleCashBankPayMoneyCreate())
        addFloatingItem(QStringLiteral("itemPayBill"), capitalised("TransactionCreate-PayBill"),
                        QStringLiteral("icon-pay-bill-blue"), [this] { createPayBill(); });
    btnAction->setVisible(!btnAction->items().isEmpty());
}

void TransactionExpensesDetailVC::addFloatingItem(const QString& name, const QString& title, const QString& icon,
                                                  std::function<void()> handler)
{
    auto* item = new platform::ui::FloatingActionButtonItem;
    item->setObjectName(name);
    item->setTitle(title);
    item->setTitleFont(UIFontExt::smallFont());
    QColor titleColor = Qt::white;
    titleColor.setAlphaF(0.7f);
    item->setTitleColor(titleColor);
    item->setTitleShadowColor(Qt::transparent);
    item->setIcon(UIImageExt::imageNamed(icon));
    item->setIconSize(QSize(kMenuIconSize, kMenuIconSize));
    item->handler = guarded(this, [handler = std::move(handler)](platform::ui::FloatingActionButtonItem*) { handler(); });
    btnAction->addItem(item);
}

void TransactionExpensesDetailVC::floatingButtonOpened(platform::ui::FloatingActionButton* button)
{
    if (button)
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-close-white")));
}

void TransactionExpensesDetailVC::floatingButtonClosed(platform::ui::FloatingActionButton* button)
{
    if (button)
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-sale-burger-white")));
}

void TransactionExpensesDetailVC::downloadAction()
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExportPDFExpenses);
    newExportDetail();
}

void TransactionExpensesDetailVC::newExportDetail()
{
    if (!invoice_)
        return;
    mainView->setActivityIndicatorVisible(true, true, true);
    viewModel_->exportPdf(invoice_,
                          guarded(this,
                                  [this](const QUrl& file) {
                                      mainView->setActivityIndicatorVisible(false);
                                      showPDF(file);
                                  }),
                          guarded(this, [this](const platform::Error& error) {
                              mainView->setActivityIndicatorVisible(false);
                              showErrorMessage(error, guarded(this, [this] { newExportDetail(); }),
                                               ErrorPresentation::inView(mainView, false,
                                                                         platform::ui::fillWidget(tableview)));
                          }));
}

void TransactionExpensesDetailVC::showPDF(const QUrl& file)
{
    // The request layer has saved the PDF: the viewer opens the local file as it is.
    if (!file.isLocalFile())
        return;
    DownloadableWebViewController::initWithURL(file, TransactionDetailRules::documentViewerTitle(*invoice_))
        ->presentFromViewController(this);
}

void TransactionExpensesDetailVC::createPayBill()
{
    if (invoice_)
        Router::gotoCreateBankWithdrawal(this, TransactionUtil::withdrawalFromTransaction(invoice_));
}

// ---------------------------------------------------------------------------------------------
// Answers

void TransactionExpensesDetailVC::reloadTags()
{
    if (auto* table = qobject_cast<OtherInfoTableView*>(tableview.data()))
        table->remeasureRows();
}

void TransactionExpensesDetailVC::selectedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // The in-app browser opens web addresses only: a link of another scheme opens nothing.
    if (attachment && WebAddress::isRemote(attachment->downloadURL()))
        shouldSelectAttachment(attachment);
}

void TransactionExpensesDetailVC::onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal)
{
    // The paid expense is read again, so that it no longer offers Pay bill, and its list reloads
    // when the user leaves.
    isReloadPageParent_ = true;
    getTransactionDetail(false);
    if (withdrawal)
        Router::gotoTransactionDetail(this, withdrawal);
}

void TransactionExpensesDetailVC::saveSuccessfully()
{
    isReloadPageParent_ = true;
    getTransactionDetail(false);
}

#include "view_screens/detail/detail_frame.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/web_address.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "services/error_util.h"
#include "session/analytics_helper.h"
#include "session/user_default_util.h"
#include "utils/localized_text.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/detail_web_view_model.h"

#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::guarded;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using Rules = TransactionDetailRules;

namespace {

platform::Error invalidAnswer()
{
    return ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), 200);
}

}  // namespace

DetailFrame::DetailFrame(const Settings& settings, QWidget* parent) : BaseViewController(parent), settings_(settings) {}

DetailFrame::~DetailFrame() = default;

DetailTransactionViewControllerDelegate* DetailFrame::openerDelegate() const
{
    return qobject_cast<DetailTransactionViewControllerDelegate*>(delegate_.data());
}

QString DetailFrame::deleteSuccessKey(qint64 type)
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

void DetailFrame::requestApprove(FlagAnswer answer)
{
    if (answer)
        answer(false, invalidAnswer());
}

void DetailFrame::requestShareLink(TextAnswer answer)
{
    if (answer)
        answer(QString(), invalidAnswer());
}

void DetailFrame::addBarButtons(const DetailTableParts::Chrome&) {}

void DetailFrame::didSelectLine(int) {}

bool DetailFrame::showsHistory() const
{
    return document_ && document_->shouldShowHistory();
}

void DetailFrame::addOtherInfo(const QString& title, const QString& content)
{
    arrayTitleOfOtherInfo.append(TitleContentObject::initWith(title, content));
}

// ---------------------------------------------------------------------------------------------
// Lifecycle and building

void DetailFrame::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    localization();
    // The header bar takes the top inset (the chrome).
    if (settings_.panelClearOfHomeIndicator)
        DetailTableParts::keepPanelClearOfHomeIndicator(amountsPanel);
    // Rows size themselves.
    DetailTableParts::bindTable(tableview, this, this, guarded(this, [this] { getTransactionDetail(true); }));
    getTransactionDetail(false);
}

void DetailFrame::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    DetailTableParts::hideNavigationBar(this);
}

void DetailFrame::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (once_)
        return;
    once_ = true;
    DetailTableParts::giveAmountsPanelShadow(amountsPanel, settings_.panelShadowAlpha, settings_.panelShadowX);
}

void DetailFrame::viewWillDisappear(bool animated)
{
    DetailTableParts::giveBackNavigationBar(this);
    BaseViewController::viewWillDisappear(animated);
}

void DetailFrame::build()
{
    const DetailTableParts::Chrome chrome = DetailTableParts::buildChrome(this, guarded(this, [this] { backAction(); }));
    mainView = chrome.mainView;
    headerBar = chrome.headerBar;
    backButton = chrome.backButton;
    titleLabel = chrome.titleLabel;
    historyButton = DetailTableParts::addBarButton(chrome, QStringLiteral("historyButton"), QStringLiteral("History"),
                                                   guarded(this, [this] { historyAction(); }));
    addBarButtons(chrome);
    optionButton = DetailTableParts::addBarButton(chrome, QStringLiteral("optionButton"), QStringLiteral("More"),
                                                  guarded(this, [this] { optionAction(); }));

    tableview = new OtherInfoTableView(mainView);
    tableview->setObjectName(QStringLiteral("tableview"));
    chrome.column->addWidget(tableview, 1);

    // Hidden until the document is there.
    amountsPanel = BaseView::create<TotalsPanel>(mainView);
    amountsPanel->onApprove = guarded(this, [this] { approveAction(); });
    amountsPanel->hide();
    chrome.column->addWidget(amountsPanel);

    // Over the whole screen, so that its veil dims all of it while the menu is open; it rests
    // above the amounts panel, clear of the balance due. Hidden while it has no item.
    btnAction = new platform::ui::FloatingActionButton(mainView);
    btnAction->setObjectName(QStringLiteral("btnAction"));
    KitStyles::floatingButton(btnAction, KitStyles::FloatingButtonLook::SalesDetailMenu);
    btnAction->setDelegate(this);
    btnAction->setRestingAbove(amountsPanel);
    btnAction->hide();
    didBuild();
}

// ---------------------------------------------------------------------------------------------
// Loading

void DetailFrame::getTransactionDetail(bool refresh)
{
    if (!document_ || !mainView)
        return;
    DetailTableParts::startReading(mainView, tableview, refresh);
    requestDetail(guarded(this, [this, refresh](const std::shared_ptr<TransInvoice>& read, const Error& error) {
        isCallDetail_ = true;
        DetailTableParts::endReading(mainView, tableview, refresh);
        if (error || !read) {
            // Over the table only, so that Back stays in reach; a document on screen stays.
            showErrorMessage(error.value_or(ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"))),
                             guarded(this, [this, refresh] { getTransactionDetail(refresh); }),
                             ErrorPresentation::inView(mainView, !hasShownDocument_, platform::ui::fillWidget(tableview)));
            return;
        }
        document_ = read;
        showDocument();
    }));
}

void DetailFrame::showDocument()
{
    hasShownDocument_ = true;
    setupViewBottom();
    amountsPanel->show();
    arrayTitleOfOtherInfo.clear();
    initData();
    tableview->setHidden(false);
    tableview->reloadData();
    setupRightBarButtonItems();
    setupActionButton();
}

void DetailFrame::setupRightBarButtonItems()
{
    historyButton->setVisible(showsHistory());
    optionButton->setVisible(offersEdit() || offersDelete());
}

// ---------------------------------------------------------------------------------------------
// Floating menu

void DetailFrame::setupActionButton()
{
    if (btnAction->isOpen())
        btnAction->close();
    for (platform::ui::FloatingActionButtonItem* item : QList(btnAction->items()))
        btnAction->removeItem(item);
    for (const FloatingAction& action : floatingActions()) {
        platform::ui::FloatingActionButtonItem* item = KitStyles::floatingItem(action.title, action.icon);
        item->setObjectName(action.name);
        if (settings_.floatingIconSize > 0)
            item->setIconSize(QSize(settings_.floatingIconSize, settings_.floatingIconSize));
        item->handler = guarded(this, [run = action.run](platform::ui::FloatingActionButtonItem*) {
            if (run)
                run();
        });
        btnAction->addItem(item);
    }
    btnAction->setVisible(!btnAction->items().isEmpty());
    if (btnAction->isVisible())
        btnAction->raise();
}

void DetailFrame::floatingButtonOpened(platform::ui::FloatingActionButton* button)
{
    KitStyles::showFloatingButtonImage(button, KitStyles::FloatingButtonLook::SalesDetailMenu, true);
}

void DetailFrame::floatingButtonClosed(platform::ui::FloatingActionButton* button)
{
    KitStyles::showFloatingButtonImage(button, KitStyles::FloatingButtonLook::SalesDetailMenu, false);
}

// ---------------------------------------------------------------------------------------------
// Table

int DetailFrame::numberOfSections(TableView*)
{
    return isCallDetail_ && hasShownDocument_ ? 3 : 0;
}

int DetailFrame::numberOfRowsInSection(TableView*, int section)
{
    if (!document_)
        return 0;
    switch (section) {
    case kInfoSection:
        return 1;
    case kLinesSection:
        return !arrayHeader.isEmpty() && arrayHeader[0]->isExpand ? lineCount() : 0;
    case kOtherInfoSection:
        return arrayHeader.size() >= 2 && arrayHeader[1]->isExpand ? int(arrayTitleOfOtherInfo.size()) : 0;
    default:
        return 0;
    }
}

TableViewCell* DetailFrame::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (!document_)
        return nullptr;
    switch (indexPath.section) {
    case kInfoSection:
        return infoCell(tableView, indexPath);
    case kLinesSection:
        return indexPath.row < lineCount() ? lineCell(tableView, indexPath) : nullptr;
    case kOtherInfoSection:
        if (indexPath.row >= arrayTitleOfOtherInfo.size())
            return nullptr;
        return DetailTableParts::otherInfoCell(tableView, indexPath, *arrayTitleOfOtherInfo[indexPath.row], *document_,
                                               this, this);
    default:
        return nullptr;
    }
}

int DetailFrame::heightForHeaderInSection(TableView*, int section)
{
    return section >= 1 && section - 1 < arrayHeader.size() ? kSectionHeaderHeight : kNoSectionViewHeight;
}

QWidget* DetailFrame::viewForHeaderInSection(TableView*, int section)
{
    if (section < 1 || section - 1 >= arrayHeader.size())
        return nullptr;
    return DetailTableParts::sectionHeader(*arrayHeader[section - 1], guarded(this, [this, section](bool isOpened) {
                                               clickHeader(isOpened, section - 1);
                                           }));
}

int DetailFrame::heightForFooterInSection(TableView*, int section)
{
    if (section != kOtherInfoSection)
        return kNoSectionViewHeight;
    return settings_.lastUpdatedFooter ? SaleDetailFooterView::kHeight : settings_.otherInfoFooterHeight;
}

QWidget* DetailFrame::viewForFooterInSection(TableView*, int section)
{
    if (section != kOtherInfoSection || !document_ || !settings_.lastUpdatedFooter)
        return nullptr;
    return DetailTableParts::lastUpdatedFooter(*document_, showsHistory(), kOtherInfoSection, this);
}

void DetailFrame::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == kLinesSection && document_ && indexPath.row < lineCount())
        didSelectLine(indexPath.row);
}

void DetailFrame::clickHeader(bool isOpened, qint64 index)
{
    if (index < 0 || index >= arrayHeader.size())
        return;
    arrayHeader[index]->isExpand = isOpened;
    if (tableview)
        tableview->reloadSection(int(index) + 1);
}

void DetailFrame::clickFooterAt(qint64)
{
    historyAction();
}

void DetailFrame::reloadTags()
{
    if (auto* table = qobject_cast<OtherInfoTableView*>(tableview.data()))
        table->remeasureRows();
}

void DetailFrame::selectedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // The in-app browser opens web addresses only: a link of another scheme opens nothing.
    if (attachment && WebAddress::isRemote(attachment->downloadURL()))
        shouldSelectAttachment(attachment);
}

// ---------------------------------------------------------------------------------------------
// Header bar: back and the option sheet

void DetailFrame::backAction()
{
    if ((isReloadParent_ || isReloadPageParent_) && document_) {
        if (DetailTransactionViewControllerDelegate* opener = openerDelegate())
            opener->reloadAfterSuccessWith(document_->type);
    }
    DetailTableParts::leave(this);
}

void DetailFrame::optionAction()
{
    if (!document_)
        return;
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    auto* sheet = new AlertController(
        QString(), QString(),
        platform::Screen::main().isTablet() ? AlertController::Style::Alert : AlertController::Style::ActionSheet,
        KitStyles::alert());
    if (offersEdit())
        sheet->addAction({text("Common-Edit"), AlertAction::Style::Default, guarded(this, [this] { editDocument(); })});
    if (offersDelete())
        sheet->addAction({text("Common-Delete"), AlertAction::Style::Destructive,
                          guarded(this, [this] { deleteTransactionConfirmation(); })});
    sheet->addAction({text("Common-Cancel"), AlertAction::Style::Cancel, {}});
    Router::presentDeferred(this, sheet, false);
}

void DetailFrame::popFormOver(bool animated)
{
    if (platform::ui::NavigationController* navigation = navigationController())
        if (navigation->topViewController() != this)
            navigation->popViewController(animated);
}

void DetailFrame::showActionFailure(const platform::Error& error, void (DetailFrame::*retry)())
{
    showErrorMessage(error, guarded(this, [this, retry] { (this->*retry)(); }),
                     ErrorPresentation::inView(mainView, false, platform::ui::fillWidget(tableview)));
}

// ---------------------------------------------------------------------------------------------
// Delete

void DetailFrame::deleteTransactionConfirmation()
{
    Router::showAlert(this, text("delete_transaction"), text("delete_transaction_description"), text("Common-Delete"),
                      text("Common-Cancel"), guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              deleteTransaction();
                      }));
}

void DetailFrame::deleteTransaction()
{
    if (isLoading_ || !document_)
        return;
    isLoading_ = true;
    setLoadingVisible(true);
    requestDelete(guarded(this, [this](bool, const Error& error) {
        isLoading_ = false;
        setLoadingVisible(false);
        if (error) {
            showActionFailure(*error, &DetailFrame::deleteTransaction);
            return;
        }
        // The request layer has told every screen that shows documents.
        const std::shared_ptr<TransInvoice> gone = document_;
        showSuccessNotificationWithMessage(
            platform::localized(deleteSuccessKey(gone->type)).replace(QStringLiteral("%@"), gone->transactionNo));
        const auto tellOpener = [this, gone] {
            DetailTransactionViewControllerDelegate* opener = openerDelegate();
            if (opener)
                opener->deleted(gone);
            return opener != nullptr;
        };
        if (settings_.leavesAfterDelete)
            DetailTableParts::leaveAfterDelete(this, tellOpener);
        else
            tellOpener();
    }));
}

// ---------------------------------------------------------------------------------------------
// Approve

void DetailFrame::approveAction()
{
    Router::showAlert(this, text("Approve transaction?"), text("You cannot undo this action."), text("Approve"),
                      text("Common-Cancel"), guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              callApproveApi();
                      }));
}

void DetailFrame::callApproveApi()
{
    if (isLoading_ || !document_)
        return;
    isLoading_ = true;
    mainView->setActivityIndicatorVisible(true, false);
    requestApprove(guarded(this, [this](bool approved, const Error& error) {
        isLoading_ = false;
        isCallDetail_ = true;
        mainView->setActivityIndicatorVisible(false);
        if (error || !approved) {
            // An answer that approves nothing is no success.
            showActionFailure(error.value_or(invalidAnswer()), &DetailFrame::callApproveApi);
            return;
        }
        isReloadPageParent_ = true;
        UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
        const bool survey = UserDefaultUtil::isCheckCSATSalesApproval() && UserDefaultUtil::checkCSATFirebase();
        if (!settings_.readsAgainAfterSurvey) {
            approvalSuccess();
            if (survey)
                openCSAT(CSATTypeSalesApproval);
            return;
        }
        if (survey && openCSAT(CSATTypeSalesApproval))
            return;  // the survey's close goes on
        approvalSuccess();
    }));
}

bool DetailFrame::openCSAT(qint64 type)
{
    return Router::gotoCSAT(this, type);
}

void DetailFrame::closeCSATScreen(bool)
{
    if (settings_.readsAgainAfterSurvey)
        approvalSuccess();
}

void DetailFrame::approvalSuccess()
{
    const QString event = approvalEvent();
    if (!event.isEmpty())
        AnalyticsHelper::logEventWithMessage(event);
    localization();
    getTransactionDetail(false);
}

// ---------------------------------------------------------------------------------------------
// PDF and share link

void DetailFrame::downloadAction()
{
    if (!document_)
        return;
    const QString event = pdfEvent();
    if (!event.isEmpty())
        AnalyticsHelper::logEventWithMessage(event);
    exportDocument();
}

void DetailFrame::exportDocument()
{
    if (!document_)
        return;
    mainView->setActivityIndicatorVisible(true, true, true);
    requestPdf(guarded(this, [this](const std::optional<QUrl>& file, const Error& error, bool retryable) {
        mainView->setActivityIndicatorVisible(false);
        if (error) {
            if (retryable)
                showActionFailure(*error, &DetailFrame::exportDocument);
            else
                showToastWithMessage(ErrorPresentation::messageOf(error->message));
            return;
        }
        // The request layer has saved the PDF: the viewer opens the local file as it is.
        if (file && file->isLocalFile())
            openPdf(*file);
    }));
}

void DetailFrame::openPdf(const QUrl& file)
{
    if (document_)
        DownloadableWebViewController::initWithURL(file, Rules::documentViewerTitle(*document_))
            ->presentFromViewController(this);
}

void DetailFrame::shareTransactionLink()
{
    if (!document_)
        return;
    mainView->setActivityIndicatorVisible(true, true, true);
    requestShareLink(guarded(this, [this](const QString& link, const Error& error) {
        mainView->setActivityIndicatorVisible(false);
        if (error) {
            showActionFailure(*error, &DetailFrame::shareTransactionLink);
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

// ---------------------------------------------------------------------------------------------
// The requests through the transaction view model

TransactionDetailFrame::TransactionDetailFrame(const Settings& settings, QWidget* parent)
    : DetailFrame(settings, parent), viewModel_(std::make_unique<DetailWebViewModel>())
{
}

TransactionDetailFrame::~TransactionDetailFrame() = default;

void TransactionDetailFrame::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void TransactionDetailFrame::requestDetail(DocumentAnswer answer)
{
    viewModel_->getDetail(*document(), std::move(answer));
}

void TransactionDetailFrame::requestDelete(FlagAnswer answer)
{
    viewModel_->delete_(*document(), std::move(answer));
}

void TransactionDetailFrame::requestApprove(FlagAnswer answer)
{
    viewModel_->approve(*document(), std::move(answer));
}

void TransactionDetailFrame::requestShareLink(TextAnswer answer)
{
    viewModel_->shareLink(*document(), std::move(answer));
}

void TransactionDetailFrame::requestPdf(PdfAnswer answer)
{
    if (!exportsThroughAddress()) {
        viewModel_->downloadFromDetail(
            *document(), [answer](const std::optional<QUrl>& file, const Error& error) { answer(file, error, true); });
        return;
    }
    const QPointer<TransactionDetailFrame> self(this);
    viewModel_->export_(*document(), [self, answer](const QString& address, const Error& error) {
        if (!self)
            return;
        if (error) {
            answer(std::nullopt, error, true);
            return;
        }
        self->mainView->setActivityIndicatorVisible(false);
        // Only an http or https address of the service's making is fetched.
        if (!Rules::isDownloadableAddress(address)) {
            answer(std::nullopt, invalidAnswer(), false);
            return;
        }
        self->viewModel_->downloadFromUrl(QUrl(address, QUrl::StrictMode),
                                          [answer](const std::optional<QUrl>& file, const Error& failure) {
                                              answer(file, failure, false);
                                          });
    });
}

#pragma once

#include "components/base_view_controller.h"
#include "models/title_content_object.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class BaseScreenView;
class LKLabel;
class QPushButton;
class TotalsPanel;
class TransInvoice;
class TransactionViewModel;

namespace platform::ui {
class ShareSheet;
}

// The detail of one stored sales or purchase document (interface file
// "DetailTransactionViewController"): a sales quote, order or invoice, a purchase order or
// invoice. Its own header bar (back, title, history, options), a table of the document's
// information card, its lines and its other information (origins, addresses, shipping,
// message, memo, reference, tags, attachments) over a last-updated footer, and under the table
// the amounts panel, or for a draft the user may approve the approve button. A floating button
// carries the conversions, the payment, the PDF, the e-mail and the share link. The opener hands
// it the document of its list (`setDetailTransaction`) and itself as delegate; the screen reads
// the full document when it loads, on pull-to-refresh and after every change made here.
class DetailTransactionViewController : public BaseViewController,
                                        public platform::ui::TableViewDataSource,
                                        public platform::ui::TableViewDelegate,
                                        public platform::ui::FloatingActionButtonDelegate,
                                        public SaleDetailFooterViewDelegate,
                                        public TagsTableViewCellDelegate,
                                        public PhotoListTableViewCellDelegate,
                                        public SendEmailViewControllerDelegate,
                                        public CreateSaleQuoteViewControllerDelegate,
                                        public CreatePaymentViewControllerDelegate,
                                        public TransactionDetailViewControllerDelegate,
                                        public CSATSpecialViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SaleDetailFooterViewDelegate SendEmailViewControllerDelegate CreateSaleQuoteViewControllerDelegate
                     CreatePaymentViewControllerDelegate TransactionDetailViewControllerDelegate
                         CSATSpecialViewControllerDelegate)
public:
    static constexpr int kSectionHeaderHeight = 48;

    explicit DetailTransactionViewController(QWidget* parent = nullptr);
    ~DetailTransactionViewController() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // --- Inputs of the opener ---

    std::shared_ptr<TransInvoice> detailTransaction() const { return detailTransaction_; }
    void setDetailTransaction(const std::shared_ptr<TransInvoice>& document) { detailTransaction_ = document; }
    // Held weakly: told of a delete and, on back after a change, to reload (when it adopts
    // DetailTransactionViewControllerDelegate).
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // The opener wants a reload whenever the user leaves.
    bool isReloadParent() const { return isReloadParent_; }
    void setIsReloadParent(bool reload) { isReloadParent_ = reload; }

    // --- State ---

    bool isCallDetail() const { return isCallDetail_; }
    bool isLoading() const { return isLoading_; }
    bool isReloadPageParent() const { return isReloadPageParent_; }
    // "Rp." or "(US)$".
    QString currentcy() const { return currentcy_; }
    QList<std::shared_ptr<HeaderObject>> arrayHeader;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo;

    // --- Outlets ---

    QPointer<BaseScreenView> mainView;
    QPointer<QWidget> headerBar;
    QPointer<LKLabel> titleLabel;
    QPointer<QPushButton> backButton;
    QPointer<QPushButton> historyButton;
    QPointer<QPushButton> optionButton;
    QPointer<platform::ui::TableView> tableview;
    QPointer<TotalsPanel> viewContainBottom;
    QPointer<platform::ui::FloatingActionButton> btnAction;

    // --- Rules ---

    static bool isSupportedInvoiceEditOption(const TransInvoice& document);
    static bool isSupportedInvoiceDeleteOption(const TransInvoice& document);
    // Editable by the service's flag and the kind, never as a draft.
    static bool isCheckEditable(const TransInvoice& document);
    static bool isCheckRoleHistory(const TransInvoice& document);
    // The approve block: a draft quote, order or invoice that the user may approve and whose
    // own sales need no approval.
    static bool isApproveBlockShown(const TransInvoice& document);
    // The title key of the kind ("invoice_detail"), empty for kinds without one.
    static QString titleKey(qint64 type);
    // The banner's key after a delete ("TransactionQuote-DeleteSuccess").
    static QString deleteSuccessKey(qint64 type);
    // "EXPORT_PDF_SALES" and its siblings; empty for kinds that log nothing.
    static QString exportEventName(qint64 type);

    // The floating menu of the document for the user's rules, in order.
    enum class MenuAction { ConvertToOrder, ConvertToInvoice, ReceivePayment, ConvertToPurchaseInvoice, DownloadPdf,
                            SendEmail, ShareLink, SendPayment };
    struct MenuItem {
        MenuAction action;
        QString title;
        QString image;
    };
    static QList<MenuItem> menuItems(const TransInvoice& document, const TransactionDetailRules::DetailRoles& roles);

    // --- Steps and actions ---

    void getTransactionDetail(bool refresh);
    void backAction();
    void historyAction();
    void optionAction();
    void editTransaction();
    void deleteTransactionConfirmation();
    void deleteTransaction();
    void approveAction();
    void callApproveApi();
    void approvalSuccess();
    void convertToSale(qint64 variantType);
    void convertToPurchase();
    void transactionShouldHandlePayment();
    void downloadAction();
    void exportTransaction();
    void transactionShouldShareLink();
    void shareTransactionLink();
    void transactionShouldSendEmail();

    // --- Table ---

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // A section header's tap: opens or closes that section.
    void clickHeader(bool isOpened, qint64 index);

    // --- Answers ---

    void clickFooterAt(qint64 index) override;
    void reloadTags() override;
    void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;
    void onEmailSuccessfullySent() override;
    void backView() override;
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& document) override;
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;
    void closeCSATScreen(bool isSent) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void nameBottomOutlets();
    void initUI();
    void localization();
    void setupTable();
    void setupDetailInvoice();
    void setupViewBottom();
    void initData();
    void setupRightBarButtonItems();
    void setupActionButton();
    void runMenuAction(MenuAction action);
    void showPDFWebViewWithURL(const QString& address);
    void openPDFFile(const QUrl& file);
    // The three-way display of a failed action; `retry` runs only when the user asks.
    void showActionFailure(const platform::Error& error, void (DetailTransactionViewController::*retry)());
    void popFormOver(bool animated);
    DetailTransactionViewControllerDelegate* openerDelegate() const;

    std::unique_ptr<TransactionViewModel> viewModel_;
    std::shared_ptr<TransInvoice> detailTransaction_;
    QPointer<QObject> delegate_;
    QPointer<platform::ui::ShareSheet> shareSheet_;
    QString currentcy_ = QStringLiteral("Rp.");
    bool isCallDetail_ = false;
    bool isLoading_ = false;
    bool isReloadParent_ = false;
    bool isReloadPageParent_ = false;
    // The full document has been shown once: a failed reload keeps it on screen.
    bool hasShownDocument_ = false;
    // The amounts panel has its shadow.
    bool once_ = false;
};

#pragma once

#include "components/base_view_controller.h"
#include "models/title_content_object.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"

#include <QList>
#include <QPointer>

#include <memory>

class BaseScreenView;
class LKLabel;
class QPushButton;
class TotalsPanel;
class TransInvoice;
class TransactionViewModel;

// The detail of one stored payment (interface file "PaymentTransactionDetailViewController"): a
// received payment or a sent one (a purchase payment or an order payment). Its own header bar
// (back, history, PDF, options), a table of the payment's information card, the documents it
// settles and its other information (memo, tags, attachments), and under the table the amounts,
// or for a received payment waiting for the user's approval the approve button. The opener
// hands it the payment (`setInvoice`, at least its kind and identifier); the screen reads the
// full payment when it loads, on pull-to-refresh and after every change made here.
class PaymentTransactionDetailViewController : public BaseViewController,
                                               public platform::ui::TableViewDataSource,
                                               public platform::ui::TableViewDelegate,
                                               public SaleDetailInfoTableViewCellDelegate,
                                               public TagsTableViewCellDelegate,
                                               public PhotoListTableViewCellDelegate,
                                               public CreatePaymentViewControllerDelegate,
                                               public CSATSpecialViewControllerDelegate,
                                               public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreatePaymentViewControllerDelegate CSATSpecialViewControllerDelegate
                     DetailTransactionViewControllerDelegate)
public:
    static constexpr int kSectionHeaderHeight = 48;
    static constexpr int kOtherInfoFooterHeight = 60;
    // How long the screen waits after a nested detail closed before it reloads.
    static constexpr int kReloadAfterNestedDeleteMs = 300;

    explicit PaymentTransactionDetailViewController(QWidget* parent = nullptr);
    ~PaymentTransactionDetailViewController() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // --- Inputs of the opener ---

    std::shared_ptr<TransInvoice> invoice() const { return invoice_; }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice) { invoice_ = invoice; }
    // Held weakly: told of a delete and, on back after a change, to reload (when it adopts
    // DetailTransactionViewControllerDelegate).
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    // --- State ---

    bool isCallDetail() const { return isCallDetail_; }
    bool isLoading() const { return isLoading_; }
    bool isReloadPageParent() const { return isReloadPageParent_; }
    QList<std::shared_ptr<HeaderObject>> arrayHeader;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo;

    // --- Outlets ---

    QPointer<BaseScreenView> mainView;
    QPointer<QWidget> headerBar;
    QPointer<LKLabel> titleLabel;
    QPointer<QPushButton> backButton;
    QPointer<QPushButton> historyButton;
    QPointer<QPushButton> downloadButton;
    QPointer<QPushButton> optionButton;
    QPointer<platform::ui::TableView> tableview;
    QPointer<TotalsPanel> viewBottome;

    // --- Rules ---

    // A payment settling several documents is not edited here.
    static bool isSupportedInvoiceEditOption(const TransInvoice& payment);
    static bool isCheckEditable(const TransInvoice& payment);
    static bool isSupportedInvoiceDeleteOption(const TransInvoice& payment);
    // The approve panel: a received payment waiting for approval, for a user who may approve it
    // and does not need approval of their own sales.
    static bool isApprovePanelShown(const TransInvoice& payment);
    // "-" before a withheld amount, nothing before none.
    static QString withholdingText(const TransInvoice& payment);

    // --- Steps and actions ---

    void getTransactionInvoiceDetail(bool refresh);
    void backAction();
    void historyAction();
    void downloadAction();
    void optionAction();
    void deleteTransactionConfirmation();
    void deleteTransaction();
    void approveAction();
    void callApproveApi();
    // Opens a settled purchase invoice in the sales and purchase detail screen.
    void linkDetail(const std::shared_ptr<TransInvoice>& document);

    // --- Table ---

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // A section header's tap: opens or closes that section.
    void clickHeader(bool isOpened, qint64 index);

    // --- Answers ---

    void linkToCashDetail() override;
    void reloadTags() override;
    void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override;
    // The payment form saved an edit of this payment.
    void editSuccessfully(const std::shared_ptr<TransInvoice>& payment) override;
    void closeCSATScreen(bool isSent) override;
    void deleted(const std::shared_ptr<TransInvoice>& document) override;
    void reloadAfterSuccessWith(qint64 type) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void localization();
    void setupTable();
    void setupDetailInvoice();
    void setupViewBottom();
    void initData();
    void setupRightBarButtonItems();
    void exportInvoiceOrder();
    void showPDFWebViewWithURL(const QUrl& url);
    void openCSAT(qint64 type);
    DetailTransactionViewControllerDelegate* openerDelegate() const;

    std::unique_ptr<TransactionViewModel> viewModel_;
    std::shared_ptr<TransInvoice> invoice_;
    QPointer<QObject> delegate_;
    bool isCallDetail_ = false;
    bool isLoading_ = false;
    bool isReloadPageParent_ = false;
    // The payment has been shown once: a failed reload keeps it on screen.
    bool hasShownPayment_ = false;
    bool once_ = false;  // the amounts panel has its shadow
};

#pragma once

#include "components/base_view_controller.h"
#include "models/enum_util.h"
#include "models/title_content_object.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUrl>

#include <functional>

#include <memory>

class BaseScreenView;
class LKLabel;
class TotalsPanel;
namespace platform::ui {
class ShareSheet;
}
class TransInvoice;
class TransactionViewModel;

// The detail screen of sales invoices, orders and quotes, purchase invoices and orders, expenses
// and received and purchase payments (storyboard "Transaction", identifier
// "TransactionDetailController"). It loads the document each time it loads or comes into view,
// on pull-to-refresh and after each change made from it (beside the approver check), and shows
// it as one table of three sections (the header card; the lines or the documents a payment paid;
// the other information with tags, attachments and the last update) above the totals panel. It
// is the delegate of every screen it opens and, once something changed, tells its opener on back.
class TransactionDetailController : public BaseViewController,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public TagsTableViewCellDelegate,
                                    public PhotoListTableViewCellDelegate,
                                    public CreateTransactionControllerDelegate,
                                    public TransactionDetailControllerDelegate,
                                    public NewSendEmailControllerDelegate,
                                    public SendEmailViewControllerDelegate,
                                    public CSATSpecialViewControllerDelegate,
                                    public CreateBankWithdrawalViewControllerDelegate,
                                    public CreatePaymentViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateTransactionControllerDelegate TransactionDetailControllerDelegate NewSendEmailControllerDelegate
                     SendEmailViewControllerDelegate CSATSpecialViewControllerDelegate
                         CreateBankWithdrawalViewControllerDelegate CreatePaymentViewControllerDelegate)
    Q_PROPERTY(std::shared_ptr<TransInvoice> detail READ detail WRITE setDetail)
    Q_PROPERTY(bool isReloadPageParent MEMBER isReloadPageParent)
    Q_PROPERTY(bool isFromDraftTransaction MEMBER isFromDraftTransaction)
    Q_PROPERTY(QObject* delegate READ delegateObject WRITE setDelegateObject)
public:
    // Heights of the table's section views; a section without one takes no room.
    static constexpr int kSectionHeaderHeight = 48;
    static constexpr int kOtherInfoFooterHeight = 60;
    static constexpr int kNoSectionViewHeight = 0;
    static constexpr int kTableBottomInset = 16;
    // Main-queue delays: a new document's detail opens after 0.3 s, a handed-back one reloads after 0.5 s.
    static constexpr int kOpenNewDetailDelayMs = 300;
    static constexpr int kReloadHandedBackDelayMs = 500;

    explicit TransactionDetailController(QWidget* parent = nullptr);
    ~TransactionDetailController() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);
    TransactionViewModel* viewModel() const { return transactionVM.get(); }

    // --- Stored members ---

    QPointer<BaseScreenView> vMain;
    QPointer<LKLabel> lblTitle;
    QPointer<QWidget> vNavigate;  // the header bar: top safe-area inset plus 44 points high
    QPointer<QPushButton> btnHistory;
    QPointer<QPushButton> btnOption;
    QPointer<platform::ui::TableView> tableview;
    // The bottom area the totals panel fills, and its divider (hidden for payments).
    QPointer<QWidget> vBottom;
    QPointer<QWidget> vLineHorizontal;

    QPointer<QPushButton> backButton;
    // The floating action menu, made on first use over `vMain`.
    QPointer<platform::ui::FloatingActionButton> btnAction;

    // The screen that opened this one, told to reload (null when it adopts no such interface).
    TransactionDetailControllerDelegate* delegate() const;
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }

    // The document shown: set by the opener before the screen loads, replaced by each load.
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    void setDetail(const std::shared_ptr<TransInvoice>& detail) { detail_ = detail; }

    bool isReloadPageParent = false;
    bool isCalledDetail = false;
    bool isCallingAPI = false;
    bool userCanApprove = false;
    // A delete or an approval is under way; a second one is not sent meanwhile.
    bool isLoading = false;
    QList<std::shared_ptr<HeaderObject>> arrayHeader;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo;
    QString currentcy = QStringLiteral("Rp.");
    bool isFromDraftTransaction = false;

    // --- Actions ---

    void backAction();
    // Also the footer's history link.
    void historyAction();

    // --- Load cycle, title and sections ---

    // Loads the document and binds the screen again; a pull-to-refresh shows no loading view.
    void getDetail(bool isPullRefresh);
    void localization();
    void reloadTableBySection(int section);
    bool isCheckRoleHistory() const;
    // The title key of a document kind; "" for a kind without one.
    static QString titleKey(qint64 type);
    // The section headers and the other-info rows of the document.
    void initDataCell();
    QString getShippingDetail() const;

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

    // --- Answers to the cells and to the screens it opens ---

    void reloadTags() override;
    void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override;
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void sendEmailSuccessfullySent() override;
    void backToView() override {}
    void onEmailSuccessfullySent() override;
    void backView() override {}
    void closeCSATScreen(bool isSentFeedback) override;
    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override;


protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUI();
    void setupTable();
    void bindingData();
    void build();
    void applyDetail(const std::shared_ptr<TransInvoice>& document);
    void openAccountOfPayment();

    std::shared_ptr<TransInvoice> detail_;
    QPointer<QObject> delegate_;
    std::unique_ptr<TransactionViewModel> transactionVM;
    // Each load takes the next number; only the answer of the latest one is applied.
    quint64 detailRequest_ = 0;


public:
    // Totals panel, approval, menus, options and PDF (transaction_detail_extension.cpp)
    // The actions of the approve button, the option button and the download button.
    void approveAction();
    void optionAction();
    void downloadAction();

    // The totals panel in the bottom area, made on first use.
    TotalsPanel* totalsPanel();

    // Steps of the bind after each load, in the screen's order.
    void setupRightBarButtonItems();
    void setupViewBottomForPayment();
    void setupViewBottom();
    void setupApproveNew();
    // Asks the service whether the user may approve the document; one check at a time.
    void checkIfUserCanApprove();

    // The approval log is offered in the menus.
    bool showApprovalLog() const;

    // The floating menu of documents, and that of payments, built anew from the document.
    void setupActionButton();
    void setupFloatingButtonForPaymentTransaction();
    void setupFloatingButtonForConvertTo();
    // The menu's button image follows its state.
    void floatingButtonOpened(platform::ui::FloatingActionButton* button);
    void floatingButtonClosed(platform::ui::FloatingActionButton* button);

private:
    void callApproval();
    void logApprovalEvent();

    void selectOptionSheet();
    bool isSupportedEditOption() const;
    bool isCheckEditable() const;
    bool isSupportedInvoiceDeleteOption() const;
    bool isSupportedEditDraftTransaction() const;
    void deleteTransactionConfirmation();
    void deleteTransactionConfirmation(std::function<void(bool)> completion);
    void callDeleteApi();
    void logDeleteAnalytics();
    void bindingSuccessDelete();

    void downloadTransaction();
    void exportOrderType();
    void downloadFromUrl(const QUrl& url);
    void downloadFromDetail();
    // Opens a downloaded PDF in the document viewer.
    void openDownloadedFile(const QUrl& fileUrl);

    // The menu's button, made on first use and emptied for a new menu.
    platform::ui::FloatingActionButton* prepareActionButton();
    void setupFloatItem(const TransactionDetailRules::MenuItem& entry);
    void runMenuAction(TransactionDetailRules::MenuAction action);
    void convertTo(TransactionVariantType variant);
    void createPayment();
    void shareLinkAction();

    QPointer<TotalsPanel> totalsPanel_;
    // The share of the public link on screen, if any.
    QPointer<platform::ui::ShareSheet> shareSheet_;
};

#pragma once

#include "components/base_view_controller.h"
#include "models/title_content_object.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QTimeZone>

#include <memory>

class BaseScreenView;
class LKLabel;
class QPushButton;
class TotalsPanel;
class TransInvoice;
class TransactionExpensesDetailViewModel;

// The detail screen of one stored expense (interface file "TransactionExpensesDetailVC"): its own
// header bar (back, history, options), a table of the header card, the foldable expense lines and
// other information (billing address, memo, tags, attachments) closed by the last update, and the
// amounts panel at the bottom, opened by a tap on "more amounts" or a drag. The opener hands it
// the expense (`setInvoice`, at least its kind and identifier) and itself as delegate; the screen
// reads the full expense on load, on pull-to-refresh, after a retry and after a bill was paid.
// Actions: delete (option menu), PDF and pay bill (floating menu), history.
class TransactionExpensesDetailVC : public BaseViewController,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public platform::ui::FloatingActionButtonDelegate,
                                    public TagsTableViewCellDelegate,
                                    public PhotoListTableViewCellDelegate,
                                    public CreateBankWithdrawalViewControllerDelegate,
                                    public CreateSaleQuoteViewControllerDelegate,
                                    public SaleDetailFooterViewDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateBankWithdrawalViewControllerDelegate CreateSaleQuoteViewControllerDelegate
                     SaleDetailFooterViewDelegate)
public:
    static constexpr int kSectionHeaderHeight = 48;
    static constexpr int kNoSectionViewHeight = 0;

    explicit TransactionExpensesDetailVC(QWidget* parent = nullptr);
    ~TransactionExpensesDetailVC() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionExpensesDetailViewModel> viewModel);

    // --- Inputs of the opener ---

    std::shared_ptr<TransInvoice> invoice() const { return invoice_; }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice) { invoice_ = invoice; }
    // Held weakly: told of a delete and, on back after a change, to reload.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // Set by an opener that wants the reload answer on back whatever happened here.
    bool isReloadParent() const { return isReloadParent_; }
    void setIsReloadParent(bool value) { isReloadParent_ = value; }

    // --- State ---

    // A detail request has answered (success or failure): the table has its sections from then on.
    bool isCallDetail() const { return isCallDetail_; }
    // A delete request is under way.
    bool isLoading() const { return isLoading_; }
    // Something changed here: back asks the opener to reload.
    bool isReloadPageParent() const { return isReloadPageParent_; }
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
    QPointer<TotalsPanel> viewSubtotal;
    QPointer<platform::ui::FloatingActionButton> btnAction;

    // --- Steps and actions ---

    void getTransactionDetail(bool refresh);
    void backAction();
    void historyAction();
    void optionAction();
    void deleteTransactionConfirmation();
    void deleteTransaction();
    void downloadAction();
    void createPayBill();
    // Edit is not offered here yet: the expense form opens nowhere.
    bool isCheckEditable() const { return false; }

    // The instant of a service timestamp as the record reader read it: its wall-clock time, read
    // in `readZone` (the device's zone), is the service's UTC time. Shown in the device's zone.
    static QDateTime lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone);
    // The footer's "last updated" text of `expense` in the device's zone.
    static QString lastUpdatedText(const TransInvoice& expense);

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

    void reloadTags() override;
    void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override;
    void saveSuccessfully() override;
    void clickFooterAt(qint64 index) override;
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void localization();
    void setupTable();
    void setupDetail();
    void initData();
    void setupRightBarButtonItems();
    void setupActionButton();
    void addFloatingItem(const QString& name, const QString& title, const QString& icon, std::function<void()> handler);
    void reloadTableBySection(int section);
    void newExportDetail();
    void showPDF(const QUrl& file);

    std::unique_ptr<TransactionExpensesDetailViewModel> viewModel_;
    std::shared_ptr<TransInvoice> invoice_;
    QPointer<QObject> delegate_;
    bool isReloadParent_ = false;
    bool isCallDetail_ = false;
    bool isLoading_ = false;
    bool isReloadPageParent_ = false;
    // The expense has been shown once: a failed reload keeps it on screen.
    bool hasShownExpense_ = false;
    QString currentcy_ = QStringLiteral("Rp.");
};

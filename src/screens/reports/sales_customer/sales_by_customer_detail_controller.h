#pragma once

#include "components/base_view_controller.h"
#include "components/error_presentation.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <memory>

class BaseScreenView;
class CollapsingHeaderView;
class ContactViewModel;
class LKLabel;
class QPushButton;
class Report;
class ReportCustomerData;
class ReportTransactionSalesData;
class ReportViewModel;
enum class SalesCustomerTotalStyle;
enum class SalesCustomerQuantityReading;

// One customer of the sales-by-customer report: a header block with the name, e-mail address,
// number of transactions and subtotal, and the customer's transactions in date sections. The
// block slides up under the top bar while the list scrolls (the name then shows in the bar) and
// snaps open at the end of a flick that leaves it partly hidden. A row opens its document; when
// a document is changed or deleted there, the report is asked again for this one customer, on a
// copy of the report's filter, so the list screen's own filter stays as it was.
class SalesByCustomerDetailController : public BaseViewController,
                                        public platform::ui::TableViewDataSource,
                                        public platform::ui::TableViewDelegate,
                                        public TransactionDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate)
public:
    // The header height of a date section and the title-bar height.
    static constexpr int kSectionHeaderHeight = 40;
    static constexpr int kBarHeight = 44;
    // How much taller than the room under the bar a list must be before the block moves.
    static constexpr int kStillListExtra = 90;

    explicit SalesByCustomerDetailController(QWidget* parent = nullptr);
    ~SalesByCustomerDetailController() override;

    // Tests hand in fakes before the screen loads.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);
    void setContactViewModel(std::unique_ptr<ContactViewModel> viewModel);

    // Set by the opener before the view loads: its report (whose filter the reload starts from)
    // and a copy of the customer.
    void updateData(const std::shared_ptr<Report>& report, const std::shared_ptr<ReportCustomerData>& customer);
    std::shared_ptr<Report> report() const { return report_; }
    std::shared_ptr<ReportCustomerData> customer() const { return customer_; }

    platform::ui::TableView* tableView() const { return tableView_; }
    CollapsingHeaderView* headerView() const { return headerSlide_; }
    BaseScreenView* mView() const { return mView_; }

    void closeAction();
    // The section's date "dd/MM/yyyy" as "dd MMM yyyy" in the app language; a text that does not
    // read as a date is shown as it came.
    static QString getDateToDisplay(const QString& dateStr);
    // The document kind of a transaction: by its kind's name, else the report's own kind.
    virtual qint64 documentTypeOf(const ReportTransactionSalesData& transaction) const;

    // TransactionDetailControllerDelegate
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(platform::ui::ScrollView* scrollView) override;
    void scrollViewDidEndDecelerating(platform::ui::ScrollView* scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // What a sibling form of this screen changes: what a reload whose answer holds no customer
    // does (here: nothing, the rows stay), what taking a reloaded customer in does, and where a
    // failed reload is told.
    virtual void reloadFoundNoCustomer() {}
    virtual ErrorPresentation reloadErrorPresentation() const { return ErrorPresentation::toast(); }
    virtual void setCustomer(const std::shared_ptr<ReportCustomerData>& customer);
    // How a transaction row writes its total (here with the currency prefix).
    virtual SalesCustomerTotalStyle rowTotalStyle() const;
    // When a product line shows its quantity line (here for a whole number above 0).
    virtual SalesCustomerQuantityReading rowQuantityReading() const;
    // The caption of the transaction count, and what a failed e-mail look-up shows (here the
    // error, with nothing to retry).
    virtual QString transactionCaption(qint64 count) const;
    virtual void contactDetailFailed(const platform::Error& error);
    // The list's set-up (its rows, their automatic height, its source and delegate), and the
    // customer's name in the top bar, shown once the header block has slid away.
    virtual void prepareTable();
    virtual void showOrHideTitle();

private:
    void build();
    void addLocalization();
    void loadData();
    void getContactDetail();
    void getSalesCustomer(const std::shared_ptr<Report>& report);
    void requestSalesCustomer(const std::shared_ptr<Report>& oneCustomer);
    std::shared_ptr<ReportTransactionSalesData> transactionAt(const platform::ui::IndexPath& indexPath) const;

    std::shared_ptr<Report> report_;
    std::shared_ptr<ReportCustomerData> customer_;
    double topPadding_ = 0;
    std::unique_ptr<ReportViewModel> reportVM_;
    std::unique_ptr<ContactViewModel> contactVM_;

    BaseScreenView* mView_ = nullptr;
    QWidget* topBar_ = nullptr;  // constraintHeightOfHeader: the top inset + 44
    QPushButton* closeButton_ = nullptr;
    LKLabel* customerNameTitleLabel_ = nullptr;
    CollapsingHeaderView* headerSlide_ = nullptr;  // constraintTopTransaction is its offset
    QWidget* viewHeader_ = nullptr;
    LKLabel* customerNameTitle2Label_ = nullptr;
    LKLabel* emailLabel_ = nullptr;
    LKLabel* transactionTitleLabel_ = nullptr;
    LKLabel* transactionCountLabel_ = nullptr;
    LKLabel* totalTitleLabel_ = nullptr;
    LKLabel* totalValueLabel_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
};

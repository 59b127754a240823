#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"
#include "screens/transaction/list/transaction_list_data_set.h"
#include "screens/transaction/section_page.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <memory>

class BaseScreenView;
class TransInvoice;
class TransactionViewModel;

// The paged, searchable list of the documents of one kind, a page of a section: a search row,
// then the documents grouped by transaction date, newest first, 10 a page until the last page
// the service counts. It keeps two data sets, all documents and those of the current search,
// each with its own pages; ending a search shows the whole list again without a request. A
// tapped document opens its detail screen; a change reported by a detail screen, an entry form
// or the e-mail screen reloads the list (or, for a document of another kind, asks the section
// to switch to that kind's tab).
class TransactionListController : public BaseViewController,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate,
                                  public TransactionSearchCellDelegate,
                                  public TransactionDetailControllerDelegate,
                                  public CreateTransactionControllerDelegate,
                                  public SectionListPage {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate CreateTransactionControllerDelegate)
    Q_PROPERTY(qint64 transactionType READ transactionType WRITE setTransactionType)
    Q_PROPERTY(bool isLoadedPage READ isLoadedPage)
public:
    static constexpr int kReloadDelayMs = 500;
    static constexpr int kOpenDetailDelayMs = 300;
    static constexpr int kLoadMoreDistance = 200;
    static constexpr int kHeaderHeight = 44;
    static constexpr int kEndFooterHeight = 60;

    explicit TransactionListController(QWidget* parent = nullptr);
    ~TransactionListController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // The kind listed (TransactionType); set by the section before the view loads.
    qint64 transactionType() const override { return transactionType_; }
    void setTransactionType(qint64 type) override { transactionType_ = type; }
    // True once the view has been set up.
    bool isLoadedPage() const override { return isLoadedPage_; }

    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }
    const TransactionListDataSet& normal() const { return sets_.normal; }
    const TransactionListDataSet& search() const { return sets_.search; }
    bool isSearching() const { return sets_.isSearching; }
    QString keyword() const { return sets_.keyword; }
    // A list request of the shown data set is under way.
    bool isCallingAPI() const { return sets_.current().list.isLoading(); }

    // Leaves the search and loads the whole list again from page 1; nothing before the view loads.
    void clearSearch() override;
    // Reloads the list 0.5 seconds from now when `type` is the listed kind, else asks the
    // section to show that kind's tab.
    void reloadAfterSuccess(qint64 type);
    void reloadByTab();

    // TransactionSearchCellDelegate
    void transactionDidBeginSearching() override;
    void transactionDidFinishSearching() override;
    void transactionShouldSearchWithKeyword(const QString& keyword) override;

    // TransactionDetailControllerDelegate: a detail screen opened from here changed or deleted
    // its document.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    // CreateTransactionControllerDelegate: an entry form opened from here stored a document.
    void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                   bool isOpenDetail) override;
    // The e-mail screen sent the document, or was left.
    void onEmailSuccessfullySent();
    void backView();

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    using Mode = TransactionListDataSets::Mode;
    using Request = platform::ui::PagedListState::Request;


    void setupUI();
    void setupTable();
    void clearTextSearchCell();
    void getListTransaction(Mode mode, const Request& request);
    void answered(Mode mode, const Request& request, const QList<std::shared_ptr<TransInvoice>>& documents,
                  const std::optional<platform::Error>& error, qint64 totalPages);
    void stopLoading();
    // The table of the list shown again, or for `nextPage` the rows a later page added at the ends of
    // its sections.
    void showCurrent(bool nextPage = false);
    void linkDetail(const std::shared_ptr<TransInvoice>& document);
    void navigateToTab(qint64 type);
    void scheduleReload();

    std::unique_ptr<TransactionViewModel> transactionVM_;
    qint64 transactionType_ = 20;
    bool isLoadedPage_ = false;
    bool reloadScheduled_ = false;
    TransactionListDataSets sets_;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};

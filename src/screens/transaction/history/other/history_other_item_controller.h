#pragma once

#include "components/uitableview_ext.h"

#include "components/base_view_controller.h"
#include "platform/error.h"
#include "models/transaction_register.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/history/history_sections.h"
#include "screens/transaction/history/other/history_other_page.h"

#include <QList>

#include <memory>
#include <optional>

class BaseScreenView;
class TransInvoice;
class TransactionViewModel;

// One tab of a document's related documents (storyboard "Transaction", identifier
// "HistoryOtherItemController"): the payments or returns of an invoice, the withdrawals of an
// expense. It asks the service for them page by page (more as the list is scrolled to its end,
// page 1 again when it is pulled down), lists them in sections by date, newest first, and opens
// a document's detail when its row is tapped. Only the answer to the latest request is shown.
class HistoryOtherItemController : public BaseViewController,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate,
                                   public HistoryOtherPage {
    Q_OBJECT
    Q_INTERFACES(HistoryOtherPage)
    Q_PROPERTY(std::shared_ptr<TransInvoice> detail READ detail WRITE setDetail)
    Q_PROPERTY(qint64 historyType READ historyTypeValue WRITE setHistoryType)
public:
    explicit HistoryOtherItemController(QWidget* parent = nullptr);
    ~HistoryOtherItemController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // The document whose related documents are listed, and the related kind (a TransactionType);
    // both set by the container before the page loads.
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    void setDetail(const std::shared_ptr<TransInvoice>& detail) override { detail_ = detail; }
    std::optional<qint64> historyType() const { return historyType_; }
    qint64 historyTypeValue() const { return historyType_.value_or(0); }
    void setHistoryType(qint64 type) override { historyType_ = type; }

    // The page last asked for (0 before the first answer of page 1, or after it failed).
    int currentPage() const { return list_.page(); }
    const QStringList& listDate() const { return list_.sections().titles(); }
    const QList<HistorySections::Documents>& listTransaction() const { return list_.sections().rowsBySection(); }
    const HistorySections::Documents& currentListTransaction() const { return list_.rows(); }
    bool isEndPage() const { return isEndPage_; }
    bool isCalledApi() const { return isCalledApi_; }
    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setupTable();
    // Page 1 again without the overlay (pull to refresh), the next page (infinite scroll), or,
    // with neither, the first page or the page that failed, with the overlay.
    void getListTransaction(bool isPullToRefresh, bool isInfiniteScroll);
    void send(const platform::ui::PagedListState::Request& request, bool withOverlay);
    void pageAnswered(quint64 ticket, const std::optional<HistorySections::Documents>& documents, qint64 totalPages,
                      const std::optional<platform::Error>& error);
    // The table again, or only what a later page added to the rows shown.
    void reloadData(UITableViewExt::PageChange change = UITableViewExt::PageChange::Reload);
    bool showsEndFooter(int section) const;

    std::unique_ptr<TransactionViewModel> transactionVM_;
    std::shared_ptr<TransInvoice> detail_;
    std::optional<qint64> historyType_;
    // The end of the list comes from the answer's page count, whatever the size of a page.
    TransactionRegister::DatedDocuments list_;
    bool isEndPage_ = false;
    bool isCalledApi_ = false;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};

#pragma once

#include "components/uitableview_ext.h"

#include "components/base_view_controller.h"
#include "components/tour_parts_source.h"
#include "models/menu_enums.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class BaseScreenView;
class TransInvoice;
class TransactionViewModel;

// The documents of one kind (sales, purchases or expenses) waiting for the signed-in user's
// approval, 15 a page, each opening its detail screen; the first page is asked for again when a
// detail reports a change. Opened in tour mode it also hosts the approval tour's last step.
class RequireApprovalController : public BaseViewController,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate,
                                  public TransactionDetailControllerDelegate,
                                  public TransactionDetailViewControllerDelegate,
                                  public TourPartsSource {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate TransactionDetailViewControllerDelegate TourPartsSource)
    Q_PROPERTY(bool isOpenTour READ isOpenTour WRITE setIsOpenTour)
    Q_PROPERTY(qint64 requireApprovalType READ requireApprovalTypeValue WRITE setRequireApprovalTypeValue)
public:
    static constexpr int kPageSize = 15;

    explicit RequireApprovalController(QWidget* parent = nullptr);
    ~RequireApprovalController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool isOpenTour) { isOpenTour_ = isOpenTour; }
    RequireApproveType requireApprovalType() const { return requireApprovalType_; }
    void setRequireApprovalType(RequireApproveType type) { requireApprovalType_ = type; }
    // The kind's raw value; a value of no kind keeps the kind.
    qint64 requireApprovalTypeValue() const { return rawValue(requireApprovalType_); }
    void setRequireApprovalTypeValue(qint64 value);

    const QList<std::shared_ptr<TransInvoice>>& drafTransactions() const { return list_.rows(); }
    // The page last asked for (0 before the first answer of page 1, or after it failed).
    int transactionPage() const { return list_.page(); }
    bool isEndOfPage() const { return isEndOfPage_; }
    bool isFinishCallApi() const { return isFinishCallApi_; }
    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }
    // The list's first row, for the approval tour.
    QWidget* tourPart(TourPart part) const override;

    // Asks for page 1 again without the overlay (pull to refresh, a detail's change), the next
    // page (load more), or, with neither, the first page or the page that failed, with the overlay.
    void getTransactionAtPage(bool refresh = false, bool loadMore = false);

    // TransactionDetailControllerDelegate / TransactionDetailViewControllerDelegate: page 1 again.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) override;
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override;

    // The approval tour's step-2 answers: back to the inbox at step 1, or the dashboard.
    void backToStep2();
    void gotoDashboard();

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reloadAction();
    void setupNavi();
    void setupTable();
    void addObserver();
    void send(const platform::ui::PagedListState::Request& request, bool withOverlay);
    void pageAnswered(quint64 ticket, const std::optional<QList<std::shared_ptr<TransInvoice>>>& documents,
                      const std::optional<platform::Error>& error);
    // The table again, or only what a later page added to the rows shown.
    void reloadData(UITableViewExt::PageChange change = UITableViewExt::PageChange::Reload);
    bool hasFooter() const;

    std::unique_ptr<TransactionViewModel> transactionVM_;
    bool isOpenTour_ = false;
    RequireApproveType requireApprovalType_ = RequireApproveType::sales;
    platform::ui::PagedList<std::shared_ptr<TransInvoice>> list_{kPageSize};
    bool isEndOfPage_ = false;
    bool isFinishCallApi_ = false;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};

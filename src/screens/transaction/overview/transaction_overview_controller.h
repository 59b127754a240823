#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/section_page.h"

#include <memory>

class BaseScreenView;
class TransOverview;
class TransactionViewModel;

// The overview page of the sales (overview type 1), purchases (0) and expenses (2) sections: one
// row with three cards of counts and totals, fetched when the page loads, on a pull and when the
// section reloads its pages. A failed fetch shows the failure and leaves no figures behind. The
// cards are for reading only.
class TransactionOverviewController : public BaseViewController,
                                      public platform::ui::TableViewDataSource,
                                      public platform::ui::TableViewDelegate,
                                      public SectionOverviewPage {
    Q_OBJECT
    Q_PROPERTY(qint64 overviewType READ overviewType WRITE setOverviewType)
public:
    explicit TransactionOverviewController(QWidget* parent = nullptr);
    ~TransactionOverviewController() override;

    // A test hands in a fake before the page loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // TransactionOverviewType; set by the section before the view loads.
    qint64 overviewType() const { return overviewType_; }
    void setOverviewType(qint64 type) override { overviewType_ = type; }
    bool shouldReloadApi = false;

    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableview() const { return tableview_; }
    std::shared_ptr<TransOverview> overviewObject() const { return overviewObject_; }

    // Fetches the figures again, as a pull does.
    void reloadApi() override;
    void getOverview(bool isRefresh = false);

    // TableViewDataSource / TableViewDelegate
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setupTable();

    std::unique_ptr<TransactionViewModel> transactionVM_;
    qint64 overviewType_ = 1;
    std::shared_ptr<TransOverview> overviewObject_;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
};

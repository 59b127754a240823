#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"

#include <QList>

#include <memory>

class BaseScreenView;
class TransOverview;
class TransactionPagesService;
namespace platform::ui {
class ActivityIndicator;
}

// The overview tab of the view-based purchases (type 0) and expenses (type 2) sections: one row
// with a header and three cards, fetched through the older web-service layer when the tab loads
// and on a pull. A failure shows the no-connection view, the retry alert or a toast and keeps
// the figures already shown.
class TransactionOverviewVC : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(qint64 type READ type WRITE setType)
public:
    explicit TransactionOverviewVC(QWidget* parent = nullptr);
    ~TransactionOverviewVC() override;

    // A test hands in a fake before the tab loads.
    void setService(std::unique_ptr<TransactionPagesService> service);

    // TransactionOverviewType; set by the section before the view loads.
    qint64 type() const { return type_; }
    void setType(qint64 type) { type_ = type; }

    BaseScreenView* mainView() const { return mainView_; }
    platform::ui::TableView* overviewTable() const { return overviewTable_; }
    platform::ui::ActivityIndicator* activityLoading() const { return activityLoading_; }
    const QList<std::shared_ptr<TransOverview>>& overviews() const { return overviews_; }

    // `pull`: started by pull to refresh (no spinner of its own).
    void getOverview(bool pull);
    void setupTransactionOverview(const std::shared_ptr<TransOverview>& overview);
    void generateTransactionOverview(const std::shared_ptr<TransOverview>& overview);

    // TableViewDataSource
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void initUI();
    void stopLoading(bool pull);

    qint64 type_ = 0;
    std::unique_ptr<TransactionPagesService> service_;
    QList<std::shared_ptr<TransOverview>> overviews_;
    BaseScreenView* mainView_ = nullptr;
    platform::ui::TableView* overviewTable_ = nullptr;
    platform::ui::ActivityIndicator* activityLoading_ = nullptr;
};

#pragma once

#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

// The inbox's approval page: the three kinds of documents that can wait for approval (sales,
// purchases, expenses), each opening its approval request list with this page's tour flag.
class DraftTransactionController : public platform::ui::ViewController,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(bool isOpenTour READ isOpenTour WRITE setIsOpenTour)
public:
    static constexpr int kRowHeight = 60;

    explicit DraftTransactionController(QWidget* parent = nullptr);

    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool isOpenTour) { isOpenTour_ = isOpenTour; }
    platform::ui::TableView* tableView() const { return tableView_; }

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void configTableView();

    bool isOpenTour_ = false;
    platform::ui::TableView* tableView_ = nullptr;
};

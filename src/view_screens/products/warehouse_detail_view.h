#pragma once

#include "components/tab_pages_view.h"

class WarehouseDetailInfoView;

// The view of the warehouse detail: one tab, "DETAIL" in every language, over a pager whose only
// page is the warehouse's info page.
class WarehouseDetailView : public TabPagesView {
    Q_OBJECT
public:
    explicit WarehouseDetailView(QWidget* parent = nullptr);

    WarehouseDetailInfoView* infoView() const { return infoView_; }

    // LKTabBarViewDataSource.
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;

protected:
    void initialization() override;

private:
    WarehouseDetailInfoView* infoView_ = nullptr;
};

#pragma once

#include "screens/ctdetail/select/base_ct_select_view.h"

// What the unpaid expense picker's rows show, besides the sections of the select list.
class CTExpenseListViewDataSource : public BaseCTSelectViewDataSource {
public:
    virtual QString transactionNumberAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return {};
    }
    virtual QString balanceDueAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return {};
    }
};

// The list of the unpaid expense picker: expense rows 68 points high under their day's header.
class CTExpenseListView : public BaseCTSelectView, public BaseCTSelectTableViewProtocol {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 68;

    explicit CTExpenseListView(QWidget* parent = nullptr);

    CTExpenseListViewDataSource* expenseDataSource() const { return expenseDataSource_.get(); }
    void setDataSource(CTExpenseListViewDataSource* dataSource);

    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    platform::ui::TableViewCell* tableViewCellForIndexPath(platform::ui::TableView* tableView,
                                                          const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<CTExpenseListViewDataSource> expenseDataSource_;
};

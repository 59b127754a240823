#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "view_screens/reports/cells/report_detail_cell.h"

#include <QString>

class LKLabel;

// Where the generic report table takes everything it shows: account groups (sections), the
// charts of accounts of a group (rows) and the accounts of a chart (lines of its row). Every
// operation has a default (no rows, empty texts, depth 0) for a data source that leaves it out.
class ReportDetailViewDataSource {
public:
    virtual ~ReportDetailViewDataSource() = default;
    virtual qint64 numberOfChartOfAccountGroups() { return 0; }
    virtual qint64 numberOfChartOfAccountsAtGroupIndex(qint64 group)
    {
        Q_UNUSED(group);
        return 0;
    }
    virtual QString headerTitleOfChartOfAccountGroupsAtGroupIndex(qint64 group)
    {
        Q_UNUSED(group);
        return QString();
    }
    virtual QString footerTitleOfChartOfAccountGroupsAtGroupIndex(qint64 group)
    {
        Q_UNUSED(group);
        return QString();
    }
    virtual QString totalOfChartOfAccountGroupsAtGroupIndex(qint64 group)
    {
        Q_UNUSED(group);
        return QString();
    }
    virtual QString headerTitleOfAccountAtGroupIndex(qint64 group, qint64 chart)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        return QString();
    }
    virtual QString footerTitleOfAccountAtGroupIndex(qint64 group, qint64 chart)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        return QString();
    }
    virtual QString totalTitleOfAccountAtGroupIndex(qint64 group, qint64 chart)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        return QString();
    }
    virtual qint64 numberOfAccountAtGroupIndex(qint64 group, qint64 chart)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        return 0;
    }
    virtual QString titleOfAccountAtGroupIndex(qint64 group, qint64 chart, qint64 account)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        Q_UNUSED(account);
        return QString();
    }
    virtual QString valueOfAccountAtGroupIndex(qint64 group, qint64 chart, qint64 account)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        Q_UNUSED(account);
        return QString();
    }
    virtual qint64 indentOfAccountAtGroupIndex(qint64 group, qint64 chart, qint64 account)
    {
        Q_UNUSED(group);
        Q_UNUSED(chart);
        Q_UNUSED(account);
        return 0;
    }
};

// A report as a grouped table under its currency text: a section per account group (a white
// header, a blue total footer) and a row per chart of accounts (ReportDetailCell, with its own
// header, account lines and footer total). The view holds no report: all of it comes from its
// data source. Any report screen that answers the protocol can show it.
class ReportDetailView : public BaseScreenView,
                         public platform::ui::TableViewDataSource,
                         public platform::ui::TableViewDelegate,
                         public ReportDetailCellDataSource {
    Q_OBJECT
public:
    explicit ReportDetailView(QWidget* parent = nullptr);

    ReportDetailViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportDetailViewDataSource* dataSource) { dataSource_ = dataSource; }

    LKLabel* lblCurrencyFormat() const { return lblCurrencyFormat_; }
    platform::ui::TableView* tblReport() const { return tblReport_; }

    void setReportCurrencyFormat(const QString& text);
    // Shows the currency text; the title and the period are not shown by this view.
    void setReportTitle(const QString& title, const QString& currencyFormat, const QString& period);
    void reloadData();

    // TableViewDataSource
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    // ReportDetailCellDataSource
    qint64 numberOfAccountsAtReportDetailCell(ReportDetailCell* cell) override;
    QString titleOfAccountAtIndex(ReportDetailCell* cell, qint64 index) override;
    QString valueOfAccountAtIndex(ReportDetailCell* cell, qint64 index) override;
    qint64 indentOfAccountAtIndex(ReportDetailCell* cell, qint64 index) override;

protected:
    void initialization() override;

private:
    LKLabel* lblCurrencyFormat_ = nullptr;
    platform::ui::TableView* tblReport_ = nullptr;
    platform::ui::WeakDelegate<ReportDetailViewDataSource> dataSource_;
};

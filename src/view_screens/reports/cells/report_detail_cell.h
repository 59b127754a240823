#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/index_path.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QString>

class LKLabel;
class ReportDetailCell;

// Where a chart-of-accounts row of the generic report table takes its account lines from.
class ReportDetailCellDataSource {
public:
    virtual ~ReportDetailCellDataSource() = default;
    virtual qint64 numberOfAccountsAtReportDetailCell(ReportDetailCell* cell) = 0;
    virtual QString titleOfAccountAtIndex(ReportDetailCell* cell, qint64 index) = 0;
    virtual QString valueOfAccountAtIndex(ReportDetailCell* cell, qint64 index) = 0;
    virtual qint64 indentOfAccountAtIndex(ReportDetailCell* cell, qint64 index) = 0;
};

// One chart of accounts in the generic report table: its header line, its account lines (a
// title and an amount splitting the width in two, a 1-point divider between lines) and, under
// a 2-point black line, its footer title and amount.
class ReportDetailCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReportDetailCell(QWidget* parent = nullptr);

    ReportDetailCellDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportDetailCellDataSource* dataSource) { dataSource_ = dataSource; }
    // Section: the account group; row: the chart of accounts.
    platform::ui::IndexPath indexPath() const { return indexPath_; }
    void setIndexPath(const platform::ui::IndexPath& indexPath) { indexPath_ = indexPath; }

    LKLabel* lblHeader() const { return lblHeader_; }
    QWidget* lblFooterSeparator() const { return lblFooterSeparator_; }
    LKLabel* lblFooter() const { return lblFooter_; }
    LKLabel* lblFooterValue() const { return lblFooterValue_; }
    // The account-line views, top to bottom.
    const QList<QWidget*>& rowList() const { return rowList_; }

    void configureCellWithHeader(const QString& header, const QString& footer, const QString& total);
    // Removes the lines of the last configuration and asks the data source for the new ones.
    void configureCellRows();

protected:
    void initialization() override;

private:
    QWidget* makeRow(const QString& title, const QString& value, bool last);

    LKLabel* lblHeader_ = nullptr;
    QWidget* lblFooterSeparator_ = nullptr;
    LKLabel* lblFooter_ = nullptr;
    LKLabel* lblFooterValue_ = nullptr;
    class QVBoxLayout* rows_ = nullptr;
    QList<QWidget*> rowList_;
    platform::ui::IndexPath indexPath_;
    platform::ui::WeakDelegate<ReportDetailCellDataSource> dataSource_;
};

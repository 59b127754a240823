#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/lk_label.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "view_screens/reports/report_detail_protocols.h"

#include <QList>
#include <QString>

class QLabel;
class QVBoxLayout;

// The common ground of the three report views of the report detail screen (profit and loss,
// balance sheet, cash flow): one scrolling page of white blocks, each holding account groups
// (ChartOfAccountEnum values) with a header, an account table and a total. The tables do not
// scroll: each is exactly as tall as its rows, only the page scrolls, and only the rows the page
// shows have cells, however many accounts a group has. The view holds no
// report: it asks its data source for every account row and shows the texts the screen hands
// it unchanged. A floating button offers the spreadsheet, CSV and PDF exports.
class ReportAccountGroupsView : public BaseScrollScreenView,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedRowHeight = 30;

    explicit ReportAccountGroupsView(QWidget* parent = nullptr);

    ReportDetailDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportDetailDataSource* dataSource) { dataSource_ = dataSource; }
    ReportDetailDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportDetailDelegate* delegate) { delegate_ = delegate; }

    // Reloads every account table.
    void reloadData();
    void setCurrencyFormat(const QString& text);
    // YES shows the group with its header, rows and total; NO collapses it to no height. A group
    // this view does not have changes nothing.
    void setContainerVisible(bool visible, qint64 coa);
    // The group's total text; nothing for a group without a total label here.
    void setCOATotal(const QString& text, qint64 coa);

    // The group of an account table of this view, EnumUtil::kNotFound for any other table.
    qint64 coaWithTable(const platform::ui::TableView* table) const;
    QWidget* containerWithCOA(qint64 coa) const;
    QLabel* labelWithCOA(qint64 coa) const;
    platform::ui::TableView* tableWithCOA(qint64 coa) const;

    QLabel* lblCurrencyFormat() const { return lblCurrencyFormat_; }
    QLabel* lblFooter() const { return lblFooter_; }
    platform::ui::FloatingActionButton* btnDownload() const { return btnDownload_; }

    // TableViewDataSource
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // The page: the currency line, then whatever buildBlocks adds, then the footer and the
    // export button. Subclasses add their blocks and groups in buildBlocks.
    void initialization() override;
    virtual void buildBlocks(QWidget* content, QVBoxLayout* column) = 0;
    // Whether a choice of this export type waits half a second, with the button away, before
    // the screen is told (all of them unless a view says otherwise); otherwise it is told at once.
    virtual bool delaysExport(qint64 reportExportType) const
    {
        Q_UNUSED(reportExportType);
        return true;
    }
    // The footer's text ("" unless a view says otherwise).
    virtual QString footerText() const { return QString(); }

    // A white block on the page, named `name`, with its header (text of `headerKey`) named
    // `headerName`; groups and totals are added to the returned column.
    QVBoxLayout* addBlock(QWidget* content, QVBoxLayout* column, const QString& name, const QString& headerName,
                          const char* headerKey, QWidget** block = nullptr);
    // A group named after `stem` (container<stem>, lbl<stem>Header, tbl<stem>, lbl<stem>TotalTitle,
    // lbl<stem>Total) in `column` of `block`; without `totalKey` the group has no total row.
    void addGroup(QWidget* block, QVBoxLayout* column, qint64 coa, const QString& stem, const char* headerKey,
                  const char* totalKey);
    // A bold row of a title (text of `titleKey`) and an amount, named `titleName` and `valueName`;
    // the amount label (empty) is returned, the title through `title` when asked. Without a
    // `valueName` the row has only its title (and null is returned).
    LKLabel* addTotalRow(QWidget* block, QVBoxLayout* column, const QString& titleName, const char* titleKey,
                         const QString& valueName, LKLabel** title = nullptr);
    // The group collapses and shows `container` (an ancestor of its own container) instead.
    void setGroupContainer(qint64 coa, QWidget* container);
    // A line of a sub-header text in a block.
    LKLabel* addSubHeader(QWidget* block, QVBoxLayout* column, const QString& name, const char* textKey);

private:
    struct AccountGroup {
        qint64 coa = 0;
        QWidget* container = nullptr;
        platform::ui::TableView* table = nullptr;
        LKLabel* total = nullptr;
    };

    const AccountGroup* groupWithCOA(qint64 coa) const;
    qint64 accountCountOf(const platform::ui::TableView* table) const;
    void placeGroups();

    QList<AccountGroup> groups_;
    // The page and the widgets whose layouts place the groups in it (blocks and group containers,
    // in the order they were made).
    QWidget* page_ = nullptr;
    QList<QWidget*> pageParts_;
    // The tables show no rows before the first reload, nor while a reload places the groups.
    bool showsRows_ = false;
    LKLabel* lblCurrencyFormat_ = nullptr;
    LKLabel* lblFooter_ = nullptr;
    platform::ui::FloatingActionButton* btnDownload_ = nullptr;
    platform::ui::WeakDelegate<ReportDetailDataSource> dataSource_;
    platform::ui::WeakDelegate<ReportDetailDelegate> delegate_;
};

#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>
#include <QUrl>

class LKLabel;

// What the view-based report list shows: its groups of reports with their titles.
class ReportViewDataSource {
public:
    virtual ~ReportViewDataSource() = default;
    virtual int numberOfReportGroups() = 0;
    virtual int numberOfReportAtGroupIndex(int groupIndex) = 0;
    virtual QString titleOfHeaderReportAtGroupIndex(int groupIndex) = 0;
    virtual QString titleOfFooterReportAtGroupIndex(int groupIndex) = 0;
    virtual QString titleOfReportAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
};

// Told what the user taps in the view-based report list.
class ReportViewDelegate {
public:
    virtual ~ReportViewDelegate() = default;
    virtual void reportDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
    virtual void reportShouldOpenURL(const QUrl& url) = 0;
};

// The view of the view-based report list: a grouped table of report rows (titled sections, a
// footer text per section) with pull to refresh, and the empty state: a text at the bottom whose
// "User Privilege" part links to the help page on user privileges. Every question goes to its
// data source and every tap to its delegate; without them the table is empty.
class ReportView : public BaseScrollScreenView,
                   public platform::ui::TableViewDataSource,
                   public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEmptyTextMargin = 16;

    explicit ReportView(QWidget* parent = nullptr);

    platform::ui::TableView* tblReport() const { return tblReport_; }
    void setDataSource(ReportViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(ReportViewDelegate* delegate) { delegate_ = delegate; }

    void reloadData();
    // The empty-state text at the bottom of the view, in place of one shown before.
    void setEmptyView();
    // Takes the empty-state text away, once there are reports to show.
    void removeEmptyView();
    // The empty-state text shown, or null.
    LKLabel* emptyLabel() const;

    // TableViewDataSource / TableViewDelegate, forwarded.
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
    void initialization() override;

private:
    QString headerTitle(int section);
    QString footerTitle(int section);

    platform::ui::TableView* tblReport_ = nullptr;
    platform::ui::WeakDelegate<ReportViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ReportViewDelegate> delegate_;
};

#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

class LocalSelectTableView;

// Sections, rows, titles and check marks of a local select list. Unanswered: no sections, no
// rows, empty titles, nothing checked.
class LocalSelectTableViewDataSource {
public:
    virtual ~LocalSelectTableViewDataSource() = default;
    virtual qint64 numberOfResourcesSectionInTableView(LocalSelectTableView* view)
    {
        Q_UNUSED(view);
        return 0;
    }
    virtual qint64 tableViewNumberOfRowsInSection(LocalSelectTableView* view, qint64 section)
    {
        Q_UNUSED(view);
        Q_UNUSED(section);
        return 0;
    }
    virtual QString tableViewTitleOfResourceAtIndexPath(LocalSelectTableView* view,
                                                        const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view);
        Q_UNUSED(indexPath);
        return QString();
    }
    virtual bool tableViewIsResourceSelectedAtIndexPath(LocalSelectTableView* view,
                                                        const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view);
        Q_UNUSED(indexPath);
        return false;
    }
};

// Told of the tapped row. Unanswered: nobody is told.
class LocalSelectTableViewDelegate {
public:
    virtual ~LocalSelectTableViewDelegate() = default;
    virtual void tableViewDidSelectResourceAtIndexPath(LocalSelectTableView* view,
                                                       const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(view);
        Q_UNUSED(indexPath);
    }
};

// The screen view of a picker whose entries are on the device: a grouped list filling the view,
// one title per row and a check mark on every row the data source calls selected. It keeps no
// list of its own: a tap only tells the delegate, which updates its choice and reloads.
class LocalSelectTableView : public BaseScreenView,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate {
    Q_OBJECT

public:
    static constexpr int kSectionGap = 24;

    explicit LocalSelectTableView(QWidget* parent = nullptr);

    platform::ui::TableView* tableView() const { return tableView_; }
    LocalSelectTableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(LocalSelectTableViewDataSource* dataSource) { dataSource_ = dataSource; }
    LocalSelectTableViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LocalSelectTableViewDelegate* delegate) { delegate_ = delegate; }

    void reloadData();

    // The list's answers.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::TableView* tableView_ = nullptr;
    platform::ui::WeakDelegate<LocalSelectTableViewDataSource> dataSource_;
    platform::ui::WeakDelegate<LocalSelectTableViewDelegate> delegate_;
};

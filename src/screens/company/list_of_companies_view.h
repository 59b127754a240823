/*
 * Declares the company list view and the two interfaces it talks through, one that supplies rows
 * and one that hears taps. The view is itself the table's data source and delegate, and translates
 * the table's calls into calls on these interfaces, so an implementer needs to know nothing of
 * cells or row heights.
 */
#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

// The rows of the view-based company list.
class ListOfCompaniesViewDataSource {
public:
    virtual ~ListOfCompaniesViewDataSource() = default;
    // Asked anew whenever the table wants its row count; values outside the range of int are
    // clamped by the view.
    virtual qint64 numberOfCompanies() = 0;
    // Asked while a cell is being filled, together with isCompanyActiveAtIndexPath for the same
    // path, so both should answer from the same list.
    virtual QString nameOfCompaniesAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
    virtual bool isCompanyActiveAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
};

// Told of a tapped row.
class ListOfCompaniesViewDelegate {
public:
    virtual ~ListOfCompaniesViewDelegate() = default;
    virtual void companyDidSelectAtIndex(const platform::ui::IndexPath& indexPath) = 0;
};

// The screen view of the view-based company list: one grouped table filling the view, one
// section whose header and footer are next to nothing.
class ListOfCompaniesView : public BaseScreenView,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit ListOfCompaniesView(QWidget* parent = nullptr);

    platform::ui::TableView* tblCompanies() const { return tblCompanies_; }
    ListOfCompaniesViewDataSource* dataSource() const { return dataSource_.get(); }
    // Only stores the source. Rows already drawn stay as they are until reloadData is called.
    void setDataSource(ListOfCompaniesViewDataSource* dataSource) { dataSource_ = dataSource; }
    ListOfCompaniesViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ListOfCompaniesViewDelegate* delegate) { delegate_ = delegate; }

    void reloadData();

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // Creates the table and connects it to this view; tblCompanies() is null until it has run.
    void initialization() override;

private:
    platform::ui::TableView* tblCompanies_ = nullptr;
    // Held weakly and not owned. The view checks it for null at each use: without a source the
    // list has 0 rows.
    platform::ui::WeakDelegate<ListOfCompaniesViewDataSource> dataSource_;
    // Also weak; a tap with no delegate set only deselects the row.
    platform::ui::WeakDelegate<ListOfCompaniesViewDelegate> delegate_;
};

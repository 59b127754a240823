#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/table_view.h"

// A scrolling screen view whose content is a table, with load-more: the next page is asked for
// at the end of the content or 300 points before it, until the list has ended. Its veil covers
// the table alone and its no-result view lies below the table's top edge, so a search field
// above the table stays in reach while loading and after an empty search.
class BaseTableScreenView : public BaseScrollScreenView {
    Q_OBJECT
public:
    explicit BaseTableScreenView(QWidget* parent = nullptr);

    platform::ui::TableView* tableView() const { return tableView_; }
    // Keeps `tableView` as the screen's table; a view built in code calls it once its table
    // exists. A screen view without a scroll view of its own takes the table as one (with pull
    // to refresh and load-more).
    void setupTableView(platform::ui::TableView* tableView);

    // A no-result view from the table's top edge down; closes an open keyboard.
    void showNoResultFoundView();
    // An empty view without action from the table's top edge down.
    void showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail);
    using BaseScreenView::showEmptyViewWithImage;

    using BaseScrollScreenView::setActivityIndicatorVisible;
    void setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                     const platform::ui::Placement& placement) override;

protected:
    void initialization() override;
    void showScreenSpinner(bool withOverlay, bool transparent, const platform::ui::Placement& placement) override;

private:
    void addLoadMore();

    QPointer<platform::ui::TableView> tableView_;
};

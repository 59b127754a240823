#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/tree_table_view.h"

// A scrolling screen view whose content is a tree. Its spinner and veil cover the tree alone;
// unlike the table's, a spinner request leaves a shown empty view in place (the spinner comes in
// front of it), never stops scrolling, and hides the veil only when asked with the veil flag, so
// a screen hides with the flag it showed with.
class BaseTreeScreenView : public BaseScrollScreenView {
    Q_OBJECT
public:
    explicit BaseTreeScreenView(QWidget* parent = nullptr);

    platform::ui::TreeTableView* treeView() const { return treeView_; }
    // Keeps `treeView` as the screen's tree; a view built in code calls it once its tree exists.
    // A screen view without a scroll view of its own takes the tree's (with pull to refresh).
    void setupTreeView(platform::ui::TreeTableView* treeView);

    // An empty view without action from the tree's top edge down.
    void showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail);
    using BaseScreenView::showEmptyViewWithImage;

    using BaseScrollScreenView::setActivityIndicatorVisible;
    void setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                     const platform::ui::Placement& placement) override;

protected:
    void initialization() override;

private:
    QPointer<platform::ui::TreeTableView> treeView_;
};

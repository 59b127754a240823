/*
 * Fits the spinner and empty-state handling to a tree, whose scrolling is done by a scroll view
 * inside it. It replaces the base class's spinner logic rather than extending it, sharing just the
 * tests on the two scroll controls.
 */
#include "components/base_tree_screen_view.h"

BaseTreeScreenView::BaseTreeScreenView(QWidget* parent) : BaseScrollScreenView(parent) {}

void BaseTreeScreenView::initialization()
{
    BaseScrollScreenView::initialization();
    if (scrollView())
        scrollView()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (auto* found = firstDirectChild<platform::ui::TreeTableView>())
        setupTreeView(found);
}

void BaseTreeScreenView::setupTreeView(platform::ui::TreeTableView* treeView)
{
    treeView_ = treeView;
    if (treeView && !scrollView()) {
        // The inner scroll view is not a direct child of this view, so the base set-up's search
        // does not find it and it is passed on here.
        setupScrollView(treeView->scrollView());
        treeView->scrollView()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void BaseTreeScreenView::showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail)
{
    showEmptyViewBelowTopOf(treeView_, image, title, detail);
}

void BaseTreeScreenView::setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                                     const platform::ui::Placement& placement)
{
    // Both are needed: the tree places the veil, and the control helpers below use the scroll view
    // without checking it.
    if (!treeView_ || !scrollView()) {
        BaseScreenView::setActivityIndicatorVisible(visible, withOverlay, transparent, placement);
        return;
    }
    if (visible) {
        if (controlsStopped())
            showSpinner(withOverlay, false, platform::ui::fillWidget(treeView_), platform::ui::fillParent());
        return;
    }
    if (stopLoadingControl())
        return;
    // Every hide removes the spinner, also one asked with the veil flag after a show without a
    // veil; the veil goes only when the flag asks for it.
    if (activityIndicator())
        hideSpinner(withOverlay);
}

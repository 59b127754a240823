/*
 * Adds load-more and table-bound placement to the scrolling screen. The base set-up runs first and
 * may already have adopted the table, since a table view is itself a scroll view; the table is
 * then just remembered. Spinner requests go through the base class, which comes back to
 * showScreenSpinner here to place the veil.
 */
#include "components/base_table_screen_view.h"

#include "platform/localization.h"
#include "utils/uiimage_ext.h"

BaseTableScreenView::BaseTableScreenView(QWidget* parent) : BaseScrollScreenView(parent) {}

void BaseTableScreenView::initialization()
{
    BaseScrollScreenView::initialization();
    if (scrollView()) {
        // The base set-up switched the scroll bar off, so this has to follow it.
        scrollView()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        addLoadMore();
    }
    if (auto* found = firstDirectChild<platform::ui::TableView>())
        setupTableView(found);
}

void BaseTableScreenView::setupTableView(platform::ui::TableView* tableView)
{
    tableView_ = tableView;
    // With a scroll view already in place, load-more was added during set-up; this test keeps it
    // from being added again.
    if (tableView && !scrollView()) {
        setupScrollView(tableView);
        tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        addLoadMore();
    }
}

void BaseTableScreenView::addLoadMore()
{
    QPointer<BaseTableScreenView> self(this);
    scrollView()->addLoadMore([self] {
        if (self)
            self->loadMore();
    });
}

void BaseTableScreenView::setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                                      const platform::ui::Placement& placement)
{
    // The table decides, not the scroll view: without a table the call skips the scrolling class,
    // so scrolling is not locked and no control is consulted.
    if (!tableView_) {
        BaseScreenView::setActivityIndicatorVisible(visible, withOverlay, transparent, placement);
        return;
    }
    BaseScrollScreenView::setActivityIndicatorVisible(visible, withOverlay, transparent, placement);
}

void BaseTableScreenView::showScreenSpinner(bool withOverlay, bool, const platform::ui::Placement&)
{
    // Always the white veil, over the table alone; the spinner at the centre of the screen view.
    showSpinner(withOverlay, false, platform::ui::fillWidget(tableView_), platform::ui::fillParent());
}

void BaseTableScreenView::showNoResultFoundView()
{
    auto& strings = platform::Localization::shared();
    showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                           strings.localized(QStringLiteral("NoResult-Title")),
                           strings.localized(QStringLiteral("NoResult-Detail")));
    endEditing();
}

void BaseTableScreenView::showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail)
{
    showEmptyViewBelowTopOf(tableView_, image, title, detail);
}

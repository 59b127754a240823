/*
 * Fills a screen edge to edge with a new list view and connects its table to the given source and
 * delegate.
 */
#include "components/paged_letter_list_screen.h"

#include <QVBoxLayout>

PagedLetterListView* PagedLetterListScreenParts::addListView(QWidget* screen,
                                                             const PagedLetterListView::Settings& settings,
                                                             platform::ui::TableViewDataSource* source,
                                                             platform::ui::TableViewDelegate* delegate)
{
    // Becomes the screen's layout, so the screen must not have one already.
    auto* page = new QVBoxLayout(screen);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* view = new PagedLetterListView(settings, screen);
    page->addWidget(view);
    view->tableView()->setDataSource(source);
    view->tableView()->setDelegate(delegate);
    return view;
}

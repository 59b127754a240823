/*
 * Keeps factories for a table's section headers and footers, and brings tables up to date after
 * their data changes. The header's typed templates store a factory under a class name and later
 * ask for a widget by that same name; the store is a child object of the table and is destroyed
 * with it. The update functions choose between a full reload and an insertion, and endPageLoad
 * puts that work off to a later turn of the main queue.
 */
#include "components/uitableview_ext.h"

#include "platform/main_queue.h"
#include "platform/ui/animation.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace UITableViewExt {

namespace {

// The header and footer makers of one table, kept as the table's child.
class HeaderFooterRegistry : public QObject {
public:
    using QObject::QObject;
    QHash<QString, detail::HeaderFooterFactory> factories;

    // With `create` false a table without a registry stays without one and the answer is null.
    static HeaderFooterRegistry* of(platform::ui::TableView* tableView, bool create)
    {
        static const QString name = QStringLiteral("_headerFooterRegistry");
        // The class has no Q_OBJECT, so Qt's own casts cannot tell it from a plain QObject: it is
        // found by name and checked with dynamic_cast. Looking at direct children only keeps out
        // the registry of a table nested inside this one.
        auto* registry = dynamic_cast<HeaderFooterRegistry*>(tableView->findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
        if (!registry && create) {
            registry = new HeaderFooterRegistry(tableView);
            registry->setObjectName(name);
        }
        return registry;
    }
};

}  // namespace

namespace detail {

void registerHeaderFooter(platform::ui::TableView* tableView, const QString& identifier, HeaderFooterFactory factory)
{
    // Registering an identifier again replaces its earlier factory.
    HeaderFooterRegistry::of(tableView, true)->factories.insert(identifier, std::move(factory));
}

QWidget* makeHeaderFooter(platform::ui::TableView* tableView, const QString& identifier)
{
    if (const HeaderFooterRegistry* registry = HeaderFooterRegistry::of(tableView, false)) {
        const auto factory = registry->factories.constFind(identifier);
        if (factory != registry->factories.constEnd())
            return (*factory)();
    }
    // Reached both when the table has no registry and when the identifier is not in it. The call
    // never returns, so no return value is needed.
    failHeaderFooter(identifier);
}

void failHeaderFooter(const QString& identifier)
{
    qFatal("Couldn't find UITableViewHeaderFooterView for %s, make sure the view is registered with table view",
           qPrintable(identifier));
}

}  // namespace detail

void safeReloadSection(platform::ui::TableView* tableView, const QList<int>& sections, RowAnimation animation)
{
    tableView->reloadData();
    for (const int section : sections)
        tableView->reloadSection(section);
    if (animation == RowAnimation::None)
        return;
    for (const platform::ui::IndexPath& path : tableView->indexPathsForVisibleRows()) {
        if (!sections.contains(path.section))
            continue;
        if (platform::ui::TableViewCell* cell = tableView->cellForRowAtIndexPath(path)) {
            // The row must be transparent before the fade starts, or it would show at full
            // strength first.
            platform::ui::Animation::setOpacity(cell, 0);
            platform::ui::Animation::fade(cell, 1, platform::ui::TableView::kRowAnimationMs);
        }
    }
}

void showPage(platform::ui::TableView* tableView, const std::optional<platform::ui::SectionInsertions>& added)
{
    if (!tableView)
        return;
    if (!added) {
        tableView->reloadData();
        return;
    }
    tableView->insertRows(added->rows, added->sections);
    // Without sections the index would be -1.
    if (tableView->numberOfSections() > 0)
        tableView->reloadFooterInSection(tableView->numberOfSections() - 1);
}

void endPageLoad(platform::ui::TableView* tableView, bool canLoadMore, PageChange change)
{
    if (!tableView)
        return;
    if (auto* control = tableView->pullToRefreshControl())
        control->stopAnimating();
    if (auto* control = tableView->loadMoreControl())
        control->stopAnimating();
    tableView->setLoadMoreEnabled(canLoadMore);
    // The table can be destroyed before the queued call runs; the QPointer then reads null, where
    // a plain pointer would dangle.
    QPointer<platform::ui::TableView> table(tableView);
    // The spinners have stopped by now, but the rows are taken up only when this runs, so the data
    // source must hold the new page by then.
    platform::MainQueue::after(0, [table, change] {
        if (!table)
            return;
        if (change == PageChange::AddedAtEnds)
            table->insertRowsAtSectionEnds();
        else
            table->reloadData();
    });
}

}  // namespace UITableViewExt

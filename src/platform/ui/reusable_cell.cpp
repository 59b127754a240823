/*
 * Keeps cells for reuse and turns mouse presses on them into taps. A cell travels from dequeue to
 * the view and back through recycle into a list under its identifier, where it stays visible until
 * hideIdle runs. A view that reloads should thus recycle, dequeue and then call hideIdle, so that
 * a cell handed out again is not hidden in between and keeps its focus. The idle lists hold
 * QPointers, so a cell deleted elsewhere leaves a null entry that dequeue skips.
 */
#include "platform/ui/reusable_cell.h"

#include "platform/main_queue.h"

#include <QMouseEvent>
#include <QScroller>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::ui {

QString plainTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with std::free. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
    // Everything up to the last scope is cut, so platform::ui::ReusableCell becomes ReusableCell.
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

void failDequeue(const QString& identifier)
{
    qFatal("No cell class is registered under the reuse identifier \"%s\"", qPrintable(identifier));
}

void restoreUpdatesAfterReparent(QWidget* view)
{
    // Off without being turned off on purpose: taken over from the parent.
    const auto inherited = [](const QWidget* widget) {
        return !widget->updatesEnabled() && !widget->testAttribute(Qt::WA_ForceUpdatesDisabled);
    };
    if (!view || !inherited(view))
        return;
    // Once the parent has its updates again this turns them on down the cell's children; while
    // an ancestor keeps its own off it changes nothing, and they follow when that one turns on.
    MainQueue::after(0, view, [view, inherited] {
        if (inherited(view))
            view->setUpdatesEnabled(true);
    });
}

ReusableCell::ReusableCell(QWidget* parent) : QWidget(parent) {}

bool ReusableCell::event(QEvent* event)
{
    // ParentChange arrives after the new parent is set, when an inherited updates-off state can
    // already be seen.
    if (event->type() == QEvent::ParentChange)
        restoreUpdatesAfterReparent(this);
    return QWidget::event(event);
}

void ReusableCell::setSelected(bool selected)
{
    selected_ = selected;
}

namespace {
// A press that turned into a drag of the view under it is no tap.
bool isScrolling(const QWidget* cell)
{
    for (const QWidget* w = cell->parentWidget(); w; w = w->parentWidget()) {
        // The nearest ancestor with a scroller decides. hasScroller is asked first because
        // QScroller::scroller would create one for a widget that has none.
        if (QScroller::hasScroller(const_cast<QWidget*>(w))) {
            const auto state = QScroller::scroller(const_cast<QWidget*>(w))->state();
            return state == QScroller::Dragging || state == QScroller::Scrolling;
        }
    }
    return false;
}
}  // namespace

void ReusableCell::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ReusableCell::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap needs the left button for both press and release, and the release inside the cell.
    // pressed_ is cleared before tapped() is emitted, so a slot that recycles or reuses the cell
    // finds no press left over.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap && !isScrolling(this))
        Q_EMIT tapped();
}

// Destroying the pool deletes no cell, as the lists do not own them; a cell with a parent goes
// with that parent.
CellReusePool::~CellReusePool() = default;

void CellReusePool::registerFactory(const QString& identifier, Factory factory)
{
    factories_.insert(identifier, std::move(factory));
    for (const auto& cell : idle_.take(identifier)) {
        if (cell)
            cell->deleteLater();
    }
}

ReusableCell* CellReusePool::dequeue(const QString& identifier, QWidget* parent, const IndexPath& indexPath)
{
    auto idle = idle_.find(identifier);
    while (idle != idle_.end() && !idle->isEmpty()) {
        // The cell last shown at the path, else the one recycled last.
        qsizetype pick = idle->size() - 1;
        // The search runs from the end, so the latest match wins. With idle cells last shown at
        // rows 1, 2 and 3, a request for row 2 takes the middle one and a request for row 9 takes
        // the one for row 3. An invalid path skips the search.
        for (qsizetype i = pick; indexPath.isValid() && i >= 0; --i) {
            if (idle->at(i) && idle->at(i)->shownAt_ == indexPath) {
                pick = i;
                break;
            }
        }
        // A null entry is removed by takeAt too, so the loop moves on to the remaining cells and
        // ends when the list is empty.
        if (ReusableCell* cell = idle->takeAt(pick).data()) {
            cell->shownAt_ = indexPath;
            cell->setSelected(false);
            cell->prepareForReuse();
            return cell;
        }
    }
    const auto factory = factories_.constFind(identifier);
    if (factory == factories_.constEnd())
        return nullptr;
    ReusableCell* cell = (*factory)();
    if (!cell)
        return nullptr;
    cell->reuseIdentifier_ = identifier;
    cell->shownAt_ = indexPath;
    // An explicitly hidden child does not appear along with its parent, so the caller has to show
    // the new cell.
    cell->hide();
    cell->setParent(parent);
    return cell;
}

void CellReusePool::recycle(ReusableCell* cell)
{
    if (!cell)
        return;
    // A release that arrives after the cell was recycled must not count as a tap on its former
    // row.
    cell->pressed_ = false;
    if (cell->reuseIdentifier_.isEmpty() || !factories_.contains(cell->reuseIdentifier_)) {
        cell->hide();
        return;
    }
    idle_[cell->reuseIdentifier_].append(cell);
}

void CellReusePool::hideIdle()
{
    for (const auto& list : std::as_const(idle_)) {
        for (const auto& cell : list) {
            if (cell && !cell->isHidden())
                cell->hide();
        }
    }
}

int CellReusePool::idleCount() const
{
    int count = 0;
    for (const auto& list : idle_)
        count += int(list.size());
    return count;
}

}  // namespace platform::ui

#pragma once

#include "platform/ui/index_path.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <typeinfo>

namespace platform::ui {

// The plain name of a C++ type, without namespaces: the reuse identifier a cell class is
// registered and dequeued under when none is given.
QString plainTypeName(const std::type_info& type);

template <class T>
QString typeIdentifier()
{
    static const QString name = plainTypeName(typeid(T));
    return name;
}

// Gives `view`, just put under a new parent, its updates back once the moment is over in which
// that parent had them off. Qt turns a parent's updates off while it lays the window out for a
// picture (a fade draws the window through one) and a child added in that moment keeps them
// off for good: it would never draw. Updates turned off on purpose (setUpdatesEnabled) stay off.
void restoreUpdatesAfterReparent(QWidget* view);

// The base of table and collection cells: a widget that a view reuses for row after row.
// A tap on the cell (one that did not scroll the view) selects its row.
class ReusableCell : public QWidget {
    Q_OBJECT
public:
    explicit ReusableCell(QWidget* parent = nullptr);

    // The identifier the cell was dequeued under; empty for a cell made by its owner, which the
    // view hides when its row leaves the screen but never reuses or deletes.
    QString reuseIdentifier() const { return reuseIdentifier_; }

    bool isSelected() const { return selected_; }
    // Subclasses that show the selection override this and call it.
    virtual void setSelected(bool selected);

    // Called before a reused cell is handed out again.
    virtual void prepareForReuse() {}

Q_SIGNALS:
    void tapped();

protected:
    bool event(QEvent* event) override;
    // Subclasses that handle the mouse themselves call these so that taps still select.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class CellReusePool;

    QString reuseIdentifier_;
    // The row or item the cell was last handed out for.
    IndexPath shownAt_;
    bool selected_ = false;
    bool pressed_ = false;
};

// The idle cells of a view, by reuse identifier, and the makers of new ones.
class CellReusePool {
public:
    using Factory = std::function<ReusableCell*()>;

    ~CellReusePool();

    // Registering an identifier again replaces its maker and drops its idle cells.
    void registerFactory(const QString& identifier, Factory factory);
    bool isRegistered(const QString& identifier) const { return factories_.contains(identifier); }

    // An idle cell of the identifier (after prepareForReuse) or a new one, a child of `parent`;
    // null when the identifier is not registered. The idle cell last handed out for `indexPath`
    // comes first: a reload gives each row back its own cell, so that the field being typed into
    // stays in its row, focus, cursor and all.
    ReusableCell* dequeue(const QString& identifier, QWidget* parent, const IndexPath& indexPath);
    // The cell is no longer shown: it waits for reuse (a cell without identifier is only hidden).
    void recycle(ReusableCell* cell);
    // Hides the idle cells that were not handed out again since they were recycled.
    void hideIdle();
    int idleCount() const;

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QList<QPointer<ReusableCell>>> idle_;
};

// A dequeue under an identifier that was never registered is a programming error: it stops
// the program with a message that names the identifier.
[[noreturn]] void failDequeue(const QString& identifier);

// Registration and dequeueing of the cells of one view, by reuse identifier. `Cell` is the
// view's cell base (TableViewCell, CollectionViewCell); new cells are children of `parent`.
template <class Cell>
class CellRegistry {
public:
    explicit CellRegistry(QWidget* parent) : parent_(parent) {}

    // Cells of type T, made with `new T`, under `identifier` (default: T's plain type name).
    template <class T>
    void registerCell(const QString& identifier = typeIdentifier<T>())
    {
        static_assert(std::is_base_of_v<Cell, T>, "the cell class derives from the view's cell base");
        pool_.registerFactory(identifier, [] { return new T; });
    }

    // A reused or new cell of a registered identifier (for the row or item at `indexPath`).
    Cell* dequeueReusableCell(const QString& identifier, const IndexPath& indexPath)
    {
        auto* cell = qobject_cast<Cell*>(pool_.dequeue(identifier, parent_, indexPath));
        if (!cell)
            failDequeue(identifier);
        return cell;
    }

    // The same, registered and dequeued under T's plain type name.
    template <class T>
    T* dequeueCell(const IndexPath& indexPath)
    {
        auto* cell = dynamic_cast<T*>(dequeueReusableCell(typeIdentifier<T>(), indexPath));
        if (!cell)
            failDequeue(typeIdentifier<T>());
        return cell;
    }

protected:
    CellReusePool pool_;

private:
    QWidget* parent_;
};

}  // namespace platform::ui

#pragma once

#include <QEvent>
#include <QLayout>

#include <utility>

// The set-up hook shared by the app's table and collection cells. `initialization` runs exactly
// once: when a table or collection view makes the cell (at once, before the cell is handed out),
// or, for a cell its owner makes itself, when `create` returns or before the cell is first shown.
template <class Cell>
class CellWithSetUp : public Cell {
public:
    using Cell::Cell;

    // A new T with its set-up hook run.
    template <class T, class... Args>
    static T* create(Args&&... args)
    {
        T* cell = new T(std::forward<Args>(args)...);
        cell->runInitialization();
        return cell;
    }

    // Runs the set-up hook if it has not run yet.
    void runInitialization()
    {
        if (initialized_)
            return;
        initialized_ = true;
        initialization();
    }
    bool isInitialized() const { return initialized_; }

    // Lays the cell out at once.
    void refreshLayout()
    {
        if (this->layout())
            this->layout()->activate();
        this->updateGeometry();
        this->update();
    }

protected:
    // The set-up hook: subclasses call the base's first, then build and style their children.
    virtual void initialization() {}

    bool event(QEvent* event) override
    {
        // The views' cell pools give a new cell its parent before handing it out.
        if (event->type() == QEvent::ParentChange || event->type() == QEvent::Polish)
            runInitialization();
        return Cell::event(event);
    }

private:
    bool initialized_ = false;
};

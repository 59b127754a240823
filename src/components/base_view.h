#pragma once

#include <QWidget>

#include <utility>

// The root of the app's own views. A subclass builds its children in `initialization`, which
// runs exactly once: made with `create<T>()` it has run when `create` returns; a view made
// otherwise runs it before it is first laid out or shown.
class BaseView : public QWidget {
    Q_OBJECT
public:
    explicit BaseView(QWidget* parent = nullptr);

    // A new T (a BaseView) with its set-up hook run.
    template <class T, class... Args>
    static T* create(QWidget* parent = nullptr, Args&&... args)
    {
        T* view = new T(parent, std::forward<Args>(args)...);
        view->runInitialization();
        return view;
    }

    // Runs the set-up hook if it has not run yet.
    void runInitialization();
    bool isInitialized() const { return initialized_; }

    // Lays the view out at once.
    void refreshLayout();

protected:
    // The set-up hook: subclasses call the base's first, then create and place their children.
    virtual void initialization() {}

    bool event(QEvent* event) override;

private:
    bool initialized_ = false;
};

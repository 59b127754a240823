#pragma once

#include <QObject>
#include <QPointer>

namespace platform::ui {

// A delegate or data source held without owning it. When the object behind the interface is a
// QObject (a screen, a view), the reference clears itself once that object is destroyed.
template <class Interface>
class WeakDelegate {
public:
    WeakDelegate& operator=(Interface* target)
    {
        target_ = target;
        guard_ = dynamic_cast<QObject*>(target);
        guarded_ = !guard_.isNull();
        return *this;
    }

    Interface* get() const { return guarded_ && guard_.isNull() ? nullptr : target_; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Interface* target_ = nullptr;
    QPointer<QObject> guard_;
    bool guarded_ = false;
};

}  // namespace platform::ui

/*
 * Floats a child widget over its siblings by a function that computes its rectangle from the
 * parent. The builders return closures that nest, each calling its outer one afresh, and pin()
 * hands the result to a Pin, which applies it once and again on the events it filters.
 */
#include "platform/ui/placement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {

// Follows the parent (and a reference widget) and puts the child back in place when they change.
class Pin : public QObject {
public:
    Pin(QWidget* child, Placement placement, QWidget* reference)
        : QObject(child), child_(child), placement_(std::move(placement)), reference_(reference)
    {
        setObjectName(QStringLiteral("_platform_pin"));
        if (QWidget* parent = child->parentWidget())
            parent->installEventFilter(this);
        if (reference && reference != child->parentWidget())
            reference->installEventFilter(this);
    }

    ~Pin() override
    {
        if (child_ && child_->parentWidget())
            child_->parentWidget()->removeEventFilter(this);
        if (reference_)
            reference_->removeEventFilter(this);
    }

    void apply()
    {
        if (child_ && child_->parentWidget())
            child_->setGeometry(placement_(child_->parentWidget()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            // A move of the parent itself changes nothing inside it.
            if (!(event->type() == QEvent::Move && child_ && watched == child_->parentWidget()))
                apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> child_;
    Placement placement_;
    QPointer<QWidget> reference_;
};

}  // namespace

Placement fillParent()
{
    return [](const QWidget* parent) { return parent->rect(); };
}

Placement fillWidget(QWidget* target)
{
    QPointer<QWidget> guard(target);
    return [guard](const QWidget* parent) {
        // The guard clears itself when the target is destroyed, so a placement may outlive its
        // target. Past this test, mapTo needs the parent to be an ancestor of the target.
        if (!guard || guard == parent)
            return parent->rect();
        return QRect(guard->mapTo(parent, QPoint(0, 0)), guard->size());
    };
}

Placement centred(Placement outer, QSize size)
{
    return [outer = std::move(outer), size](const QWidget* parent) {
        const QRect area = outer(parent);
        QRect box(QPoint(0, 0), size);
        // In a 100 by 50 area at the origin the centre is (49, 24), so a 20 by 10 box lands at
        // (40, 20).
        box.moveCenter(area.center());
        return box;
    };
}

Placement inset(Placement outer, int left, int top, int right, int bottom)
{
    return [outer = std::move(outer), left, top, right, bottom](const QWidget* parent) {
        // Right and bottom are negated since adjusted() adds to the edges: 10 on all sides turns
        // 100 by 50 into 80 by 30.
        return outer(parent).adjusted(left, top, -right, -bottom);
    };
}

void pin(QWidget* child, Placement placement, QWidget* reference)
{
    if (!child || !placement)
        return;
    // The name finds the pin of an earlier call; it goes first, or both would keep setting the
    // child's geometry.
    delete child->findChild<QObject*>(QStringLiteral("_platform_pin"), Qt::FindDirectChildrenOnly);
    auto* pin = new Pin(child, std::move(placement), reference);
    pin->apply();
    child->raise();
}

}  // namespace platform::ui

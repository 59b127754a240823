#pragma once

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

// A box's one zero-height constraint, kept by its screen for the screen's whole life: installed,
// the box takes no height and what it holds is put away; removed, the box takes its natural
// height again with what it held. Installing twice is one constraint; the box's own hidden flag
// is left alone.
class ZeroHeightConstraint {
public:
    ZeroHeightConstraint() = default;
    explicit ZeroHeightConstraint(QWidget* box) : box_(box) {}

    bool isInstalled() const { return installed_; }
    // Installs the constraint when `collapsed`, removes it otherwise; the box is laid out at once.
    void setInstalled(bool collapsed)
    {
        if (!box_) {
            installed_ = collapsed;
            return;
        }
        if (collapsed && !installed_) {
            // What the box shows is put away (a squeezed text would still paint over its neighbours).
            putAway_.clear();
            for (QWidget* child : box_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isHidden()) {
                    putAway_.append(child);
                    child->hide();
                }
            }
        } else if (!collapsed && installed_) {
            for (const QPointer<QWidget>& child : std::as_const(putAway_))
                if (child)
                    child->show();
            putAway_.clear();
        }
        installed_ = collapsed;
        box_->setMaximumHeight(collapsed ? 0 : QWIDGETSIZE_MAX);
        box_->updateGeometry();
        if (QWidget* parent = box_->parentWidget())
            if (parent->layout())
                parent->layout()->activate();
    }

private:
    QPointer<QWidget> box_;
    QList<QPointer<QWidget>> putAway_;
    bool installed_ = false;
};

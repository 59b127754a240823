#include "components/base_view.h"

#include <QEvent>
#include <QLayout>

BaseView::BaseView(QWidget* parent) : QWidget(parent) {}

void BaseView::runInitialization()
{
    if (initialized_)
        return;
    initialized_ = true;
    initialization();
}

void BaseView::refreshLayout()
{
    if (layout())
        layout()->activate();
    updateGeometry();
    update();
}

bool BaseView::event(QEvent* event)
{
    // A view made without `create` still gets its children before it is first polished.
    if (event->type() == QEvent::Polish)
        runInitialization();
    return QWidget::event(event);
}

#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace testsupport {

// The colour a widget fills its own ground with; transparent when it fills none, so that what is
// under it shows through.
inline QColor groundOf(const QWidget* widget)
{
    if (!widget->autoFillBackground())
        return Qt::transparent;
    return widget->palette().color(widget->backgroundRole());
}

}  // namespace testsupport

#include "platform/ui/widget_colors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace platform::ui {

void setBackgroundColor(QWidget* widget, const QColor& color)
{
    if (!widget)
        return;
    widget->setAutoFillBackground(color.isValid());
    if (!color.isValid())
        return;
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, color);
    widget->setPalette(colours);
    // Inside a scroll view (a list's rows, headers and footers) a widget inherits the viewport's
    // Base role: the colour set here is filled only from the Window role.
    widget->setBackgroundRole(QPalette::Window);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    if (!widget)
        return;
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, color);
    colours.setColor(QPalette::ButtonText, color);
    colours.setColor(QPalette::Text, color);
    widget->setPalette(colours);
}

}  // namespace platform::ui

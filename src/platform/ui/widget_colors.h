#pragma once

class QColor;
class QWidget;

namespace platform::ui {

// Fills the widget's background with `color` behind its children; an invalid colour leaves it
// unfilled (what is behind shows through).
void setBackgroundColor(QWidget* widget, const QColor& color);

// The colour the widget draws its text in (labels, buttons, fields).
void setTextColor(QWidget* widget, const QColor& color);

}  // namespace platform::ui

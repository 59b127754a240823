#pragma once

#include <functional>

class QWidget;

namespace platform::ui {

// A single-tap recogniser: `action` runs when a left press on `view` is released over it. The
// press and release stop at the view (they do not also reach its parent). The recogniser lives
// as long as the view.
void addTapRecognizer(QWidget* view, std::function<void()> action);

}  // namespace platform::ui

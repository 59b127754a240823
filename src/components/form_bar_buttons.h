#pragma once

#include <QString>

#include <functional>

class QToolButton;

namespace platform::ui {
class ViewController;
}

// The bar of a form that saves: its save button on the right (its title bold in the bar's tint,
// object name "btnSave"), and, for a form at the root of a stack of its own (which has no back
// arrow), a close button named `closeName` beside it that runs `close`.
namespace FormBarButtons {

QToolButton* install(platform::ui::ViewController* form, const QString& saveTitle, std::function<void()> save,
                     bool withClose, const QString& closeName, std::function<void()> close);

}  // namespace FormBarButtons

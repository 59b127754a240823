#pragma once

#include <QMargins>
#include <QString>

#include <functional>

class QToolButton;

namespace platform::ui {
class BarButton;
class ViewController;
}

// The buttons a screen puts in its navigation bar: a form's save button and a screen's own back arrow.
namespace FormBarButtons {

// The save button of a form on the right of its bar (its title bold in the bar's tint, object name
// "btnSave"), running `save`.
QToolButton* install(platform::ui::ViewController* form, const QString& saveTitle, std::function<void()> save);

// The image insets of a screen's own back arrow that the screens give: the image 11 points to the left.
inline constexpr QMargins kBackArrowInsets{-11, 0, 0, 0};

// A screen's own back arrow ("ArrowLeft", named "btnBack") at the left of its bar, in place of the
// stack's back button, pushed or at the root of a presented stack; its image moved by
// `imageInsets`. A tap runs `back`, which leaves as the screen decides. Answers the arrow.
platform::ui::BarButton* installBackArrow(platform::ui::ViewController* screen, std::function<void()> back,
                                          const QMargins& imageInsets = kBackArrowInsets);

}  // namespace FormBarButtons

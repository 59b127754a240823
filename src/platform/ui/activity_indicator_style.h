#pragma once

#include <QColor>

namespace platform::ui {

// The look of a spinner; the palette fills it in the app's screens.
struct ActivityIndicatorStyle {
    QColor color = QColor(0x8e, 0x8e, 0x93);
    int diameter = 20;
};

}  // namespace platform::ui

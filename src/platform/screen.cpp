/*
 * Holds one shared window size and its insets, and signals size changes.
 */
#include "platform/screen.h"

namespace platform {

Screen::Screen()
{
    reset();
}

Screen& Screen::main()
{
    static Screen screen;
    return screen;
}

void Screen::setSize(const QSize& size)
{
    // Negative sides become 0: (-5, 800) is kept as (0, 800).
    const QSize bounded = size.expandedTo(QSize(0, 0));
    if (bounded == size_)
        return;
    size_ = bounded;
    Q_EMIT sizeChanged(size_);
}

void Screen::setSafeAreaInsets(const QMargins& insets)
{
    safeAreaInsets_ = insets;
}

void Screen::reset()
{
    // Set first, so listeners to sizeChanged already read the cleared insets.
    safeAreaInsets_ = QMargins();
    setSize(QSize(kDefaultWidth, kDefaultHeight));
}

}  // namespace platform

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

namespace platform {

// The measures of the phone-shaped window every screen lays itself out in, in logical pixels
// (one design point is one logical pixel). Screens read these instead of literals; the app's
// window keeps them in step with its own size.
class Screen : public QObject {
    Q_OBJECT
public:
    // The default phone shape.
    static constexpr int kDefaultWidth = 375;
    static constexpr int kDefaultHeight = 812;
    // A window wider than this shows the tablet layouts.
    static constexpr int kTabletMinimumWidth = 600;

    // The current screen.
    static Screen& main();

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }
    QRect bounds() const { return QRect(QPoint(0, 0), size_); }
    // Room kept free of content at the edges. A desktop window has no status bar or home
    // indicator, so it is empty unless set.
    QMargins safeAreaInsets() const { return safeAreaInsets_; }
    bool isTablet() const { return width() > kTabletMinimumWidth; }

    // Set by the app's window when it is resized, and by tests.
    void setSize(const QSize& size);
    void setSafeAreaInsets(const QMargins& insets);
    // Back to the default phone shape, without insets.
    void reset();

Q_SIGNALS:
    void sizeChanged(const QSize& size);

private:
    Screen();

    QSize size_;
    QMargins safeAreaInsets_;
};

}  // namespace platform

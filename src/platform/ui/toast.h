#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// The look of toasts; the app fills it from its palette and faces.
struct ToastStyle {
    QColor backgroundColor = QColor(0, 0, 0, 0xcc);
    QColor textColor = QColor(0xff, 0xff, 0xff);
    QFont font;
    int cornerRadius = 10;
    int padding = 10;
    int margin = 10;  // from the view's edges (the safe area added at the top and bottom)
};

// A short message over a view that goes by itself: it fades in, stays, then fades out and goes.
// Its times run on the main queue's clock. A newer toast on the same view takes the place of one
// still shown.
class Toast : public QWidget {
    Q_OBJECT
public:
    enum class Position { Top, Center, Bottom };

    static constexpr int kDefaultDurationMs = 2000;
    static constexpr int kFadeMs = 200;

    static Toast* show(QWidget* view, const QString& message, Position position = Position::Bottom,
                       int durationMs = kDefaultDurationMs, const ToastStyle& style = ToastStyle());
    // The toast now shown over `view`, if any.
    static Toast* current(const QWidget* view);

    QString message() const { return message_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Toast(QWidget* view, const QString& message, Position position, const ToastStyle& style);
    QRect placeIn(const QWidget* view) const;

    QString message_;
    Position position_;
    ToastStyle style_;
};

}  // namespace platform::ui

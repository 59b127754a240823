#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace platform::ui {

// A drag on a panel reported as the vertical distance from where the finger went down
// (positive downwards), at every move and once more, `ended`, when it is lifted. The press,
// moves and release stop at the panel.
class PanelDrag : public QObject {
public:
    using Handler = std::function<void(double translation, bool ended)>;

    // Follows drags on `panel` (which owns the follower) for `handler`.
    static void follow(QWidget* panel, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelDrag(QWidget* panel, Handler handler);

    Handler handler_;
    double startY_ = 0;
    bool dragging_ = false;
};

}  // namespace platform::ui

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The pieces the sliding panels of the pickers share: the dimming backdrop behind a panel, and
// a drag on the panel reported as the vertical distance from where the finger went down
// (positive downwards), at every move and once more, `ended`, when it is lifted.
class PanelDrag : public QObject {
public:
    using Handler = std::function<void(double translation, bool ended)>;

    // Follows drags on `panel` (which owns the follower) for `handler`.
    static void follow(QWidget* panel, Handler handler);
    // A black view over all of `parent`, fully transparent until faded in.
    static QWidget* makeBackdrop(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelDrag(QWidget* panel, Handler handler);

    Handler handler_;
    double startY_ = 0;
    bool dragging_ = false;
};

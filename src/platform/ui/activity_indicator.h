/*
 * Pairs an animating flag with visibility: the timer runs only while both hold, and the show and
 * hide events are overridden so that a parent's change is noticed too.
 */
#pragma once

#include "platform/ui/activity_indicator_style.h"

#include <QBasicTimer>
#include <QWidget>

namespace platform::ui {

// A spinner: spokes turning while it animates; hidden while stopped unless told otherwise.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(QWidget* parent = nullptr, const ActivityIndicatorStyle& style = ActivityIndicatorStyle());

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();

    ActivityIndicatorStyle style_;
    QBasicTimer timer_;
    // Index of the spoke in full colour, 0 to 11. Stopping leaves it, so the next start goes on
    // from there.
    int phase_ = 0;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

}  // namespace platform::ui

#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

namespace testsupport {

// Qt's animation timers, which move a dragged view (QScroller), advanced by hand: a frame of
// 16 ms at a time, without waiting.
class ManualFrames : public QAnimationDriver {
public:
    ManualFrames() { install(); }
    ~ManualFrames() override { uninstall(); }
    qint64 elapsed() const override { return now_; }
    void tick()
    {
        QCoreApplication::processEvents();  // animations start on the next turn of the event loop
        now_ += 16;
        advance();
    }

private:
    qint64 now_ = 0;
};

}  // namespace testsupport

#pragma once

#include <QDateTime>

namespace platform {

// The current moment, as every part of the app that needs "now" or "today" reads it: the
// system clock, unless a moment has been pinned (tests pin one so that the day they compute
// and the day the app computes are the same, even on a run across midnight).
class Clock {
public:
    // The current local moment, or the pinned one.
    static QDateTime now();

    // From now on `now()` answers `moment`; an invalid moment goes back to the system clock.
    static void pin(const QDateTime& moment);
    static bool isPinned();
};

}  // namespace platform

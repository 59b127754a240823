#pragma once

#include <QList>

namespace platform {

// Sounds and vibration of the device by system sound number (1004 the arrival sound, 4095 the
// vibration). This desktop plays neither; each request is recorded so that it can be checked.
class SystemSound {
public:
    static constexpr int kReceivedSound = 1004;
    static constexpr int kVibrate = 4095;

    static void play(int soundID);
    static const QList<int>& played();
    static void clearPlayed();
};

}  // namespace platform

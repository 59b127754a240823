/*
 * Appends each requested sound number to one process-wide list, kept in request order until it is
 * cleared.
 */
#include "platform/system_sound.h"

namespace platform {

namespace {

QList<int>& record()
{
    static QList<int> sounds;
    return sounds;
}

}  // namespace

void SystemSound::play(int soundID)
{
    record().append(soundID);
}

const QList<int>& SystemSound::played()
{
    return record();
}

void SystemSound::clearPlayed()
{
    record().clear();
}

}  // namespace platform

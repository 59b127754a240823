/*
 * One shared moment decides every answer: while valid it is returned as it is, otherwise the
 * system clock is read.
 */
#include "platform/clock.h"

namespace platform {

namespace {

QDateTime& pinned()
{
    static QDateTime moment;
    return moment;
}

}  // namespace

QDateTime Clock::now()
{
    return pinned().isValid() ? pinned() : QDateTime::currentDateTime();
}

void Clock::pin(const QDateTime& moment)
{
    pinned() = moment;
}

bool Clock::isPinned()
{
    return pinned().isValid();
}

}  // namespace platform

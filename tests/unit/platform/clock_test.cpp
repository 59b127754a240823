/*
 * Checks that the clock can be pinned to a fixed moment and released again; the pin is reached
 * through static calls and outlives a single call, so the test ends with it removed.
 */
#include "platform/clock.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using platform::Clock;

TEST(Clock, AnswersThePinnedMomentUntilUnpinned)
{
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime system = Clock::now();
    EXPECT_FALSE(Clock::isPinned());
    EXPECT_LE(before, system);
    EXPECT_LE(system, QDateTime::currentDateTime());

    const QDateTime lateNight(QDate(2024, 2, 29), QTime(23, 59, 59), QTimeZone::systemTimeZone());
    Clock::pin(lateNight);
    EXPECT_TRUE(Clock::isPinned());
    EXPECT_EQ(Clock::now(), lateNight);
    EXPECT_EQ(Clock::now(), lateNight);  // time does not pass while pinned

    // Pinning an invalid date is what releases the clock.
    Clock::pin(QDateTime());
    EXPECT_FALSE(Clock::isPinned());
    EXPECT_GE(Clock::now(), before);
}

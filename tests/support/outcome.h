#pragma once

#include "platform/error.h"
#include "support/test_support.h"

#include <QJsonValue>

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <utility>

namespace testsupport {

// What an asynchronous call ended with, as recorded by the callbacks it was handed: how often
// each kind ran and what the last of them was given. A call is to end in exactly one callback.
//
// The callbacks take any arguments and keep those they know: a value of type `Answer` as the
// answer, a platform::Error as the error, an int as the code of the older layer's failure blocks.
template <typename Answer = QJsonValue>
struct Outcome {
    int successes = 0;
    int failures = 0;
    Answer answer{};
    platform::Error error;
    int code = 0;

    auto success()
    {
        return [this](const auto&... given) {
            ++successes;
            (keep(given), ...);
        };
    }
    auto failure()
    {
        return [this](const auto&... given) {
            ++failures;
            (keep(given), ...);
        };
    }
    // One callback for both ends, as the view models call back: the values and an optional
    // error; a failure when the error is there.
    auto completion()
    {
        return [this](const auto&... given) {
            failed_ = false;
            (keep(given), ...);
            ++(failed_ ? failures : successes);
        };
    }

    int calls() const { return successes + failures; }

private:
    template <typename T>
    void keep(const T& given)
    {
        if constexpr (std::is_same_v<T, Answer>) {
            answer = given;
        } else if constexpr (std::is_same_v<T, platform::Error>) {
            error = given;
        } else if constexpr (std::is_same_v<T, std::optional<platform::Error>>) {
            failed_ = given.has_value();
            if (given)
                error = *given;
        } else if constexpr (std::is_same_v<T, int>) {
            code = given;
        }
    }

    bool failed_ = false;
};

// Runs the event loop until the call that reports to `outcome` has called back, then a little
// longer so that a stray second callback would show; expects exactly one. False when none came.
template <typename Recorded>
bool awaitOne(const Recorded& outcome, int timeoutMs = 10000)
{
    const bool came = settle([&] { return outcome.calls() > 0; }, timeoutMs);
    EXPECT_TRUE(came) << "no callback came";
    EXPECT_EQ(outcome.calls(), 1);
    return came;
}

// Hands a fresh outcome to `send`, which starts the call, and answers it once the call has
// called back.
template <typename Recorded = Outcome<>, typename Send>
Recorded recordOne(Send&& send)
{
    Recorded outcome;
    std::forward<Send>(send)(outcome);
    awaitOne(outcome);
    return outcome;
}

}  // namespace testsupport

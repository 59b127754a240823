#pragma once

#include "platform/http_client.h"

namespace testsupport {

// What one request of the HTTP client ended with; exactly one of the callbacks may run.
struct HttpOutcome {
    int successes = 0;
    int failures = 0;
    platform::HttpClient::Response response;
    platform::Error error;

    platform::HttpClient::Success onSuccess()
    {
        return [this](const platform::HttpClient::Response& r) {
            ++successes;
            response = r;
        };
    }
    platform::HttpClient::Failure onFailure()
    {
        return [this](const platform::HttpClient::Response& r, const platform::Error& e) {
            ++failures;
            response = r;
            error = e;
        };
    }
    bool done() const { return successes + failures > 0; }
};

}  // namespace testsupport

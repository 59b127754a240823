#pragma once

#include <QString>

#include <memory>

class User;

// Sends analytics events with the signed-in user's and selected company's parameters, and
// labels later crash reports with the user. Reads the stored user at each call; keeps nothing.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    // Sends the event under `message`, unchanged, with "company_id", "company_name",
    // "user_email", "user_name" and "user_roles" (the roles joined by "#", as stored) as they are
    // now; absent texts are left out of the parameters. Sends nothing while nobody is signed in
    // or the user has no selected company.
    static void logEventWithMessage(const QString& message);

    // Sets the crash-report keys "userId", "user_name" and "user_email" from the user, and
    // "user_company" when the user's selected company has a non-empty name (otherwise that key
    // keeps its value). Nothing for no user.
    static void updateUserAnalyticsInfo(const std::shared_ptr<User>& user);
    // updateUserAnalyticsInfo with the signed-in user, if there is one.
    static void updateUserAnalyticsInfor();
};

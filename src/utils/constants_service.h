#pragma once

#include <QString>

// The service connection outside the service API: time-outs, web pages, cloud-function bases,
// the staging consumer identifier and the contact mailboxes. Every address and identifier here is a
// build setting (CMake cache variable, configured into Info.json); each is read once, at first use,
// except the two cloud-function bases, which are read at each call.

namespace Constants::Endpoint {

inline constexpr double timeOut = 30.0;  // seconds

QString forgotPassProductionID();
QString forgotPassProductionEN();
// Both hold the help centre's home page.
QString kGuideBookURLID();
QString kGuideBookURLEN();
QString kPrivacyPolicyURLID();
QString kPrivacyPolicyURLEN();

}  // namespace Constants::Endpoint

namespace Constants::InfoMail {

QString kContactUsEmail();
QString kContactUsCC();

}  // namespace Constants::InfoMail

inline constexpr int kMaxTimeoutInterval = 30;  // seconds

QString kUserPrivilegeURLID();
QString kUserPrivilegeURLEN();
// Cloud-function bases, each ending in "/".
QString kEndpointFunctionsProduction();
QString kEndpointFunctionsStaging();
// The consumer identifier sent by staging builds on requests without a session.
QString kAPIKeyStaging();

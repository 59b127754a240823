#pragma once

#include <QString>

// The parts of the single-sign-on address, and the e-mail pattern of the test accounts.
// The addresses, client identifiers and the pattern are build settings; production builds
// take the production values, every other build the sandbox ones.

namespace Constants::LoginSSO {

// The authorisation page, ending in "?client_id=". Read once, at first use.
const QString& loginURL();
// The client identifier registered with the sign-on service. Read once, at first use.
const QString& clientID();
inline const QString middle = QStringLiteral("&response_type=code&scope=sso:profile&id_type=email");
// loginURL() + clientID() + middle, joined once at first use.
const QString& fullURL();

}  // namespace Constants::LoginSSO

namespace Constants::Whitelist {

// Four letters that begin the e-mail address of a test account, in upper case.
const QString& prefix();
// "@" and the mail domain of the test accounts, in upper case.
const QString& suffix();

// True when the address, in upper case, begins with the prefix and ends with the suffix
// (both in upper case). An empty address, or an empty pattern, never matches.
bool isTestAccountEmail(const QString& email);

// The regular expression that a test account's whole e-mail address matches, letter case
// included (the build setting "TestAccountEmailPattern").
QString emailPattern();
// True when the whole address matches emailPattern(), case-sensitive. An empty address, or an
// empty or unreadable pattern, never matches.
bool matchesEmailPattern(const QString& email);

}  // namespace Constants::Whitelist

#pragma once

#include <functional>

// Session steps that the section screens ask for, through a hook that a test can replace.
namespace ShellHooks {

// The signed-in user's unread notification count. Default: the stored notifications' count.
std::function<qint64()>& unreadNotificationCount();
// Puts the walkthrough at the root of the key window. Default: the session route
// (CredentialUtil::gotoWalkthroughScreen).
std::function<void()>& gotoWalkthroughScreen();

}  // namespace ShellHooks

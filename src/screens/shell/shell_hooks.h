#pragma once

#include <QtGlobal>

#include <functional>

// Session steps that the section screens ask for. Each starts as the session's own step; a test
// replaces one and puts them back with `ShellHooks::shared() = ShellHooks()`.
struct ShellHooks {
    // The signed-in user's unread notification count. Default: the stored notifications' count.
    std::function<qint64()> unreadNotificationCount = storedUnreadCount;
    // Puts the walkthrough at the root of the key window. Default: the session route
    // (CredentialUtil::gotoWalkthroughScreen).
    std::function<void()> gotoWalkthroughScreen = walkthroughAtRoot;

    // The steps in use.
    static ShellHooks& shared();

private:
    static qint64 storedUnreadCount();
    static void walkthroughAtRoot();
};

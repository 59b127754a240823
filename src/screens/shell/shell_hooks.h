#pragma once

#include "platform/error.h"

#include <functional>
#include <memory>
#include <optional>

class User;

// Session steps that the shell's screens ask for and that other parts of the session own. Each
// has a working default; the part that owns the step installs its own at start.
namespace ShellHooks {

using Error = std::optional<platform::Error>;
using SwitchCompletion = std::function<void(const std::shared_ptr<User>& user, const Error& error)>;

// Switches the signed-in user to the company at the service; the completion gets the user of the
// answer or the error. Default: CompanyWebService's switch.
std::function<void(qint64 companyID, SwitchCompletion completion)>& switchCompany();
// Posts the user's usage record. Default: nothing.
std::function<void(const std::shared_ptr<User>& user)>& postUserInfo();
// The signed-in user's unread notification count. Default: 0.
std::function<qint64()>& unreadNotificationCount();
// Puts the walkthrough at the root of the window. Default: the walkthrough screen made from its
// interface file, as the root of the key window.
std::function<void()>& gotoWalkthroughScreen();
// Forgets which guided tours were closed in this run. Default: nothing.
std::function<void()>& resetClosedTours();

}  // namespace ShellHooks

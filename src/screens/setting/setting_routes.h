#pragma once

class FeedbackViewController;
class SecurityController;

// The settings area's screens as the router opens them: each maker answers a new screen, or null
// when the screen factory makes none of its class.
namespace SettingRoutes {

SecurityController* makeSecurity();

FeedbackViewController* makeFeedback();

}  // namespace SettingRoutes

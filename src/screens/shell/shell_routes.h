#pragma once

class StartUpController;

// The shell's own screens as the router and the app's start open them: each maker answers a new
// screen with its inputs set through its typed setters, or null when the screen factory makes
// none of its class.
namespace ShellRoutes {

// The start-up screen, told whether it follows the walkthrough.
StartUpController* makeStartUp(bool fromWalkthrough);

}  // namespace ShellRoutes

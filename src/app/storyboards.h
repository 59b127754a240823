#pragma once

// Every area's storyboards in one list: the app registers them with platform::ui::ScreenFactory
// once at start, before the first screen is made, and a test that opens real screens calls the
// same registration. Each call registers the real screens again, in place of any screen a test
// registered under the same identifier; a new area adds its storyboard here.
namespace AppStoryboards {

void registerAll();

}  // namespace AppStoryboards

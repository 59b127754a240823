#pragma once

namespace platform::ui {
class Window;
}

namespace LaunchReport {

// What the launch benchmarks ask of the shipped app through the environment variable
// LEKORA_LAUNCH_REPORT (nothing when it is unset or names nothing below):
//   first-paint       prints "first-paint" once `window` has painted its first screen and ends
//                     the process at once;
//   dashboard-filled  prints "dashboard-filled" once a dashboard with its figures has painted and
//                     ends the process at once;
//   dashboard-memory  once the dashboard shows its figures and its charts' entry animations have
//                     run, prints the peak resident size of the process's own memory in
//                     kilobytes (platform::peakResidentKilobytes) and ends it.
void installFromEnvironment(platform::ui::Window* window);

}  // namespace LaunchReport

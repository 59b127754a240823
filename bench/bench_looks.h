#pragma once

// The app's looks for a benchmark that shows its screens: the bundled faces, the English tables
// and the app's bar look, set up once per process as the app sets them up at launch.
namespace benchlooks {

void prepare();

}  // namespace benchlooks

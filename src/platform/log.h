#pragma once

#include <QLoggingCategory>

namespace platform {

// The app's own progress lines ("Transaction id: 3105"): quiet unless asked for, with
// QT_LOGGING_RULES="lekora.*=true". Warnings and errors still show.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

// The console line a screen writes when it goes: "release file=========" and its source file,
// from "src/" on (pass __FILE__).
QString releaseLine(const char* sourceFile);
void logRelease(const char* sourceFile);

}  // namespace platform

#pragma once

#include <QString>

namespace testsupport {

// Where this checkout and its build folder keep what the tests start and read. These absolute
// paths reach only build_paths.cpp: on any other test file's command line they would keep a clone
// of the same commit at another path from taking that file from the compiler cache.

// tests/fixtures of this checkout.
QString fixturesDir();
// The stand-in service's program.
QString sandboxProgram();
// build/gallery, the folder of pictures saved for a person to look at (not made here).
QString galleryPath();

}  // namespace testsupport

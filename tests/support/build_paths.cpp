/*
 * Returns three paths that macros fix at compile time, so a move needs a rebuild.
 */
#include "support/build_paths.h"

namespace testsupport {

QString fixturesDir()
{
    return QStringLiteral(LEKORA_FIXTURES_DIR);
}

QString sandboxProgram()
{
    return QStringLiteral(LEKORA_SANDBOX_EXE);
}

QString galleryPath()
{
    return QStringLiteral(LEKORA_GALLERY_DIR);
}

}  // namespace testsupport

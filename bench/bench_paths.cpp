/*
 * Each function wraps a string literal macro from the build in a QString, without checking that
 * the path exists.
 */
#include "bench_paths.h"

namespace benchpaths {

QString sandboxProgram()
{
    return QStringLiteral(LEKORA_SANDBOX_EXE);
}

QString appProgram()
{
    return QStringLiteral(LEKORA_APP_EXE);
}

QString bareWindowProgram()
{
    return QStringLiteral(LEKORA_BARE_WINDOW_EXE);
}

QString bareChartsProgram()
{
    return QStringLiteral(LEKORA_BARE_CHARTS_EXE);
}

QString bareDashboardProgram()
{
    return QStringLiteral(LEKORA_BARE_DASHBOARD_EXE);
}

QString fixture(const QString& name)
{
    // The slash joins the literal at compile time, so `name` starts without one.
    return QStringLiteral(LEKORA_FIXTURES_DIR "/") + name;
}

}  // namespace benchpaths

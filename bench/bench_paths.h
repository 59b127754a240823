#pragma once

#include <QString>

// Where this checkout and its build folder keep the programs and files the benchmarks use. These
// absolute paths reach only bench_paths.cpp: on any other benchmark file's command line they would
// keep a clone of the same commit at another path from taking that file from the compiler cache.
namespace benchpaths {

QString sandboxProgram();
QString appProgram();
QString bareWindowProgram();
QString bareChartsProgram();
QString bareDashboardProgram();
// A file under tests/fixtures ("models/dashboard_screen.json").
QString fixture(const QString& name);

}  // namespace benchpaths

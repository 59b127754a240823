#pragma once

#include <QStringList>

#include <map>
#include <string>

// `lekora_bench --instructions [--benchmark_filter=...]`: the instructions of each chosen case,
// counted by callgrind (valgrind) inside its measured step alone, a case a run: the functions
// whose names hold "measured" or "Measured" ([[gnu::noinline]] steps such as `measured(step)`),
// divided by the case's iterations. A case that starts programs of its own under callgrind (its
// name ends in "Instructions") runs as it is and gives its counters. A case with no measured step
// says so; a case that fails, a filter that chooses none, or a missing valgrind fails the count.
namespace instructioncounts {

struct Counts {
    std::map<std::string, double> perIteration;  // by benchmark function, instructions a step
    bool failed = false;
};

// Runs this program (`program`) once per case with `arguments` (the command line less
// `--instructions`) and prints a line per case.
Counts countPerCase(const QString& program, const QStringList& arguments);

}  // namespace instructioncounts

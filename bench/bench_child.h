#pragma once

#include <QString>

// Runs this benchmark program again as a child with `flag` + `kind` (one application per
// process), offscreen, with its home and data folders under `dataRoot`, and answers the last
// line it printed as a number: 0 when it failed, did not finish within `timeoutMs`, or printed
// no number.
qint64 benchChildNumber(const char* flag, const char* kind, const QString& dataRoot, int timeoutMs);

#pragma once

#include <QString>

// Operations on integers.
namespace IntExt {

// Decimal digits with a leading minus sign when negative, no grouping.
QString string(qint64 value);

}  // namespace IntExt

/*
 * Formats a 64-bit integer as decimal text through QString::number, which ignores the locale.
 */
#include "utils/int_ext.h"

namespace IntExt {

QString string(qint64 value)
{
    return QString::number(value);
}

}  // namespace IntExt

#pragma once

// The short form in which the screens' files ask for their words: `text("Common-Save")` is the
// text of that key in the current language (platform::localized), `text(key, "Transaction")` the
// text from a named table. One definition for every file that spells its words this way.

#include "platform/localization.h"

#include <QAnyStringView>
#include <QString>

inline QString text(QAnyStringView key)
{
    return platform::localized(key);
}

inline QString text(QAnyStringView key, QAnyStringView table)
{
    return platform::localized(key, table);
}

#include "screens/contact/contact_email.h"

#include "utils/string_ext.h"

#include <QStringList>

namespace ContactEmail {

bool isValidEmailList(const QString& text)
{
    QString joined = text;
    joined.remove(QLatin1Char(' '));
    const QStringList pieces = joined.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (!StringExt::isValidEmail(piece))
            return false;
    }
    return true;
}

}  // namespace ContactEmail

#include "screens/contact/contact_email.h"

#include "utils/string_ext.h"

#include <QStringList>

namespace ContactEmail {

QString checkedEmailList(const QString& text)
{
    QString joined = text;
    joined.remove(QLatin1Char(' '));
    return joined;
}

bool isValidEmailList(const QString& text)
{
    const QStringList pieces = checkedEmailList(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (!StringExt::isValidEmail(piece))
            return false;
    }
    return true;
}

}  // namespace ContactEmail

/*
 * Reduces a value to its section letter: "banana" gives "B", a null value "".
 */
#include "utils/alphabet_util.h"

QString AlphabetUtil::sectionLetter(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("");
    const QString text = value.toString();
    if (text.isEmpty())
        return QStringLiteral("");
    return QString(text.at(0)).toUpper();
}

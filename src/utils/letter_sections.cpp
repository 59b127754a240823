/*
 * Upper-cases before cutting at the first grapheme boundary, since upper-casing can lengthen text:
 * "ß" becomes "SS", giving "S".
 */
#include "utils/letter_sections.h"

#include <QTextBoundaryFinder>

namespace LetterSections {

QString initialOf(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper.isEmpty())
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, upper);
    const qsizetype end = finder.toNextBoundary();
    return upper.left(end > 0 ? end : 1);
}

}  // namespace LetterSections

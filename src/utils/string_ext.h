#pragma once

#include <QString>

class QFont;

// Operations on texts. Offsets, lengths and counts are in user-perceived characters (extended
// grapheme clusters): a letter with a combining accent, a flag or an emoji with modifiers is one.
namespace StringExt {

// The first character upper-cased (it may grow: "ß" gives "SS"), the rest lower-cased; "" stays "".
QString capitalizingFirstLetter(const QString& text);

// The width the text needs on one line in the font, rounded up to a whole point; an explicit line
// break starts a new line and the widest line counts. The empty text gives 0.
double width(const QString& text, double height, const QFont& font);

// The UTF-16 position n characters after the start; n is clamped to 0..character count.
qsizetype startIndex(const QString& text, qsizetype n);

// The characters from `from` up to, not including, `from` + `length`; the range is cut to the text.
QString subString(const QString& text, qsizetype from, qsizetype length);

// The character at the offset; the empty text when the offset lies outside the text.
QString subscript(const QString& text, qsizetype offset);

// Whether the whole text matches "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}" (not trimmed).
bool isValidEmail(const QString& text);

// Whether the whole text matches the regular expression (case-sensitive); an invalid one never matches.
bool RegexMatch(const QString& text, const QString& format);

// The text without the blanks and tabs at either end; line breaks stay.
QString trimmingBlanks(const QString& text);

// The text, a line feed and the further line; the text unchanged when the further line is empty.
QString appendNewLineObject(const QString& text, const QString& line);

}  // namespace StringExt

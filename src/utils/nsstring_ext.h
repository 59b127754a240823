#pragma once

#include <QString>

// Text operations: e-mail check, absent-text replacement, capitalisation and the HTML body of
// a document e-mail. (`NSStringExt` is split over several headers; the amount operations are in
// amount_format.h.)
namespace NSStringExt {

// Whether the whole text matches "^.+@([A-Za-z0-9-]+\.)+[A-Za-z]{2}[A-Za-z]*$": anything, "@",
// labels of letters, digits and hyphens each followed by ".", and a last label of two or more
// letters.
bool isValidEmail(const QString& text);

// "" for an absent (null) text, else the text.
QString nullToEmptyWithString(const QString& text);

// The text without the controls that override or isolate the direction of the text after them
// (U+202A to U+202E, U+2066 to U+2069): a text the service sends is shown in its own order, so
// that no part of it can turn the rest of a message or a row around. The direction marks (U+200E,
// U+200F, U+061C), which only lean a neutral character one way, stay. An absent text stays absent.
QString withoutDirectionControls(QString text);

// The first character in title case ("ß" gives "Ss") followed by the rest in lower case;
// "" stays "".
QString capitalizedFirstLetterString(const QString& text);

// The HTML body of a document e-mail: the description, the app logo (a PNG inline as Base64)
// and the footer, each in a paragraph. Description and footer are plain texts: their HTML
// special characters are escaped.
QString bodyEmailWithDescription(const QString& description, const QString& footer);

}  // namespace NSStringExt

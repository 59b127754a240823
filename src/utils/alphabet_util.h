#pragma once

#include "utils/array_util.h"

// Grouping of record lists into sections by first letter: the section letters of an alphabet
// index and the rows of one letter. The property is read as in ArrayUtil.
//
// A section letter is the first UTF-16 code unit of the text, upper-cased (it may grow: "ß"
// gives "SS"); a text beginning with a digit or a sign has a section of that digit or sign. An
// element whose text is missing or empty belongs to the section "" (first in plain order), so
// every element lands in exactly one section.
class AlphabetUtil {
public:
    // The distinct section letters in plain order.
    template <typename List, typename Property>
    static QStringList alphabetWithArray(const List& array, Property&& property)
    {
        return alphabetWithArray(array, property, true);
    }

    // The distinct section letters, in plain order when `sort`, else in order of first occurrence.
    template <typename List, typename Property>
    static QStringList alphabetWithArray(const List& array, Property&& property, bool sort)
    {
        QStringList letters;
        for (const auto& element : array) {
            const QString letter = sectionLetter(ArrayUtil::readValue(element, property));
            if (!letters.contains(letter))
                letters.append(letter);
        }
        if (sort)
            ArrayUtil::sortInPlainOrder(letters);
        return letters;
    }

    // The elements, in list order, whose section letter is exactly `letter`.
    template <typename List, typename Property>
    static List filterWithArray(const List& array, Property&& property, const QString& letter)
    {
        List result;
        for (const auto& element : array) {
            if (sectionLetter(ArrayUtil::readValue(element, property)) == letter)
                result.append(element);
        }
        return result;
    }

    static QString sectionLetter(const QVariant& value);
};

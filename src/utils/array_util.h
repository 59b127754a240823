#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Grouping of record lists into sections by date: a caller asks for the section keys, then, for
// each key in order, for that section's rows.
//
// The property of an element is read by the caller's accessor: any callable taking the element
// (a pointer to a data member such as `&TransInvoice::transactionDateStr` serves as well). It
// gives the value as a QVariant or as anything a QVariant holds; an invalid or null QVariant is
// a missing value. Every operation returns a new list and leaves its input as it was.
//
// Plain order, below, is ascending order of texts by Unicode code point, without collation:
// digits before A to Z, accented letters and other scripts after Z, a text before any longer
// text that begins with it, the empty text first.
class ArrayUtil {
public:
    // The distinct dates (same instant = same date) of the list, sorted oldest first when
    // `ascending`, else newest first, each written with `dateFormat` in the device's time zone
    // and the app language ("en" while it is English, "id_ID" otherwise). Elements without a
    // valid date are left out. The texts are not made distinct again.
    template <typename List, typename Property>
    static QStringList distinctDateFromArray(const List& array, Property&& property, const QString& dateFormat,
                                             bool ascending)
    {
        QList<QDateTime> dates;
        for (const auto& element : array)
            dates.append(readValue(element, property).toDateTime());
        return distinctDates(dates, dateFormat, ascending);
    }

    // The distinct upper-cased texts of the property (a missing value counts as ""), in plain
    // order.
    template <typename List, typename Property>
    static QStringList distinctArray(const List& array, Property&& property)
    {
        QVariantList values;
        for (const auto& element : array)
            values.append(readValue(element, property));
        return distinctUpperTexts(values);
    }

    // The elements, in list order, whose property equals `value` (see `propertyMatches`).
    template <typename List, typename Property>
    static List filterArray(const List& array, Property&& property, const QVariant& value)
    {
        List result;
        for (const auto& element : array) {
            if (propertyMatches(readValue(element, property), value))
                result.append(element);
        }
        return result;
    }

    // The element test of `filterArray`. A numeric property is compared as an integer (cut
    // toward zero) with `value` read as an integer: a number as it is, a text the way a decimal
    // text is read (leading white space skipped, an optional sign, the digits up to the first
    // other character, 0 without digits). Any other property is upper-cased (missing: "") and
    // compared exactly with `value` as a text; `value` is not upper-cased.
    static bool propertyMatches(const QVariant& property, const QVariant& value);

    static QStringList distinctDates(const QList<QDateTime>& dates, const QString& dateFormat, bool ascending);
    static QStringList distinctUpperTexts(const QVariantList& values);

    // Whether `a` comes before `b` in plain order.
    static bool isInPlainOrder(const QString& a, const QString& b);
    static void sortInPlainOrder(QStringList& texts);

    template <typename Element, typename Property>
    static QVariant readValue(const Element& element, Property& property)
    {
        return QVariant::fromValue(std::invoke(property, element));
    }
};

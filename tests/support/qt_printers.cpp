/*
 * Converts each Qt text to std::string and leaves the quoting and escaping to gtest's
 * PrintToString; a null string or byte array prints as fixed, unquoted words instead.
 */
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const QString& text, std::ostream* os)
{
    // A null text is told apart from an empty one.
    if (text.isNull()) {
        *os << "null QString";
        return;
    }
    *os << ::testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    if (bytes.isNull()) {
        *os << "null QByteArray";
        return;
    }
    *os << ::testing::PrintToString(bytes.toStdString());
}

// A null entry in the list prints as "", just like an empty one.
void PrintTo(const QStringList& texts, std::ostream* os)
{
    std::vector<std::string> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.push_back(text.toStdString());
    *os << ::testing::PrintToString(items);
}

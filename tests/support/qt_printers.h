#pragma once

// How a failed check prints Qt's texts: as the text, quoted and escaped as gtest prints a
// std::string, never as the bytes of the object. Every test program takes this header before its
// first line (the build's -include), so each comparison of these types finds these printers.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <iosfwd>

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);

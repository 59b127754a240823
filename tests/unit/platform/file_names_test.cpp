/*
 * Runs tables of names through safeFileName and compares the whole result, so a change to a
 * replaced character or a cut point fails a row. The first test covers replacement, trimming and
 * names that end up empty. The second covers the cut to the byte limit, where a short extension
 * has to survive.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>

using platform::FileNames::safeFileName;

TEST(FileNames, SeparatorsAndForbiddenCharactersBecomeUnderscores)
{
    // Outer spaces go, and a name left with nothing but dots and spaces comes back empty. "../x"
    // keeps its dots, since just the slash is replaced.
    const struct {
        QString name;
        QString safe;
    } cases[] = {
        {"Invoice_INV/00032.pdf", "Invoice_INV_00032.pdf"},
        {"Order_SO\\7.pdf", "Order_SO_7.pdf"},
        {"a:b*c?d\"e<f>g|h.pdf", "a_b_c_d_e_f_g_h.pdf"},
        {QStringLiteral("tab\there\nnl\u200Bzw.pdf"), "tab_here_nl_zw.pdf"},
        {"  Faktur 12.pdf  ", "Faktur 12.pdf"},
        {"Nota Kopi \u00e9.pdf", "Nota Kopi \u00e9.pdf"},
        {"../x", ".._x"},
        {"..", ""},
        {" . ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.name), c.safe) << c.name.toStdString();
}

TEST(FileNames, ANameOverTheFileSystemsLengthIsShortenedKeepingItsExtension)
{
    const auto bytes = [](const QString& name) { return int(name.toUtf8().size()); };
    // The cut falls between whole characters. With ".csv" taking 4 bytes, 83 three-byte characters
    // make 249 + 4 = 253, and one more would make 256.
    const struct {
        QString name;
        QString start;      // what the shortened name starts with
        QString extension;  // and ends with
    } cases[] = {
        {QString(300, 'a') + ".pdf", QString(251, 'a'), ".pdf"},
        {QString(200, QChar(u'\u00e9')) + ".xlsx", QString(125, QChar(u'\u00e9')), ".xlsx"},  // two bytes each
        {QString(100, QChar(u'\u20ac')) + ".csv", QString(83, QChar(u'\u20ac')), ".csv"},     // three bytes each
        {QString::fromUtf8("\xf0\x9f\x93\x84").repeated(80) + ".pdf", QString::fromUtf8("\xf0\x9f\x93\x84").repeated(62), ".pdf"},
        {QString(300, 'b'), QString(255, 'b'), ""},                                     // no extension
        {QString(300, 'c') + "." + QString(40, 'd'), QString(255, 'c'), ""},            // a tail too long to be one
    };
    for (const auto& c : cases) {
        const QString safe = safeFileName(c.name);
        SCOPED_TRACE(c.name.left(20).toStdString());
        EXPECT_LE(bytes(safe), platform::FileNames::kMaxNameBytes);
        EXPECT_TRUE(safe.startsWith(c.start));
        EXPECT_EQ(safe, c.start + c.extension);
    }
    // Within the length a name stays whole.
    const QString exact = QString(251, 'a') + ".pdf";
    // 251 + 4 = 255 bytes, the length that the cut names above are brought down to.
    EXPECT_EQ(safeFileName(exact), exact);
}

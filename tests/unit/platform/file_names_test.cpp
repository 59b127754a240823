#include "platform/file_names.h"

#include <gtest/gtest.h>

using platform::FileNames::safeFileName;

TEST(FileNames, SeparatorsAndForbiddenCharactersBecomeUnderscores)
{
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

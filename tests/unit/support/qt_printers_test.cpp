// A failed comparison of Qt's texts prints the texts. This file includes no printer itself: the
// build puts them before every test file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(QtPrinters, AFailedComparisonPrintsTheTexts)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("Kas Besar"), QString("Bank BCA")), "\"Kas Besar\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString::fromUtf8("Café \"Ibu\""), QString()), "\"Caf\\xC3\\xA9 \\\"Ibu\\\"\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString(), QString("Kas")), "null QString");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("{\"id\":1}"), QByteArray("{}")), "\"{\\\"id\\\":1}\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringList({"Number", "Account"}), QStringList({"Number"})),
                            "{ \"Number\", \"Account\" }");
}

TEST(QtPrinters, NoTextPrintsAsTheObjectsBytes)
{
    EXPECT_EQ(::testing::PrintToString(QString("Rp 1.000,00")).find("-byte object"), std::string::npos);
    EXPECT_EQ(::testing::PrintToString(QString("Rp 1.000,00")), "\"Rp 1.000,00\"");
    EXPECT_EQ(::testing::PrintToString(QByteArray("\x01z", 2)), "\"\\x1z\"");
}

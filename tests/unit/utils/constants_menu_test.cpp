#include "platform/bundle.h"
#include "utils/constants_color.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/constants_sign_on.h"

#include <QColor>

#include <gtest/gtest.h>

#include <type_traits>

TEST(ConstantsMenu, GlobalAndNamespaceNamesAreTheSameObjects)
{
    EXPECT_EQ(&Constants::Menu::kMenuTitleCashAndBank, &kMenuTitleCashAndBank);
    EXPECT_EQ(&Constants::Role::kUserRoleApproval, &kUserRoleApproval);
    EXPECT_EQ(&Constants::Report::kKeyReportFilter, &kKeyReportFilter);
    EXPECT_EQ(kMenuTitleCashAndBank, "Cash & Bank");
    EXPECT_EQ(Constants::Menu::kMenuTitleLogOut, "Log Out");
    EXPECT_EQ(Constants::Menu::kMenuTitleFeedback, "Give us Feedback");
    EXPECT_EQ(kUserRoleApproval, "require_sales_approval");
    EXPECT_EQ(kReportProfitLoss, "Profit & Loss");
    EXPECT_EQ(kReportSalesCustomer, "Sales By Customer");
    EXPECT_NE(kReportSalesCustomer, "Sales by customer");
}

TEST(ConstantsMenu, SignOnAddressJoinsItsThreeParts)
{
    const QString login = Constants::LoginSSO::loginURL();
    EXPECT_TRUE(login.endsWith("?client_id=")) << login.toStdString();
    EXPECT_FALSE(Constants::LoginSSO::clientID().isEmpty());
    EXPECT_TRUE(Constants::LoginSSO::middle.startsWith('&'));
    EXPECT_EQ(Constants::LoginSSO::fullURL(),
              login + Constants::LoginSSO::clientID() + "&response_type=code&scope=sso:profile&id_type=email");

    // The address is fixed at its first use.
    const QString first = Constants::LoginSSO::fullURL();
    QJsonObject info = platform::Bundle::infoDictionary();
    info.insert("SSO_LOGIN_URL_SANDBOX", "http://elsewhere.invalid/auth?client_id=");
    info.insert("SSO_LOGIN_URL_PRODUCTION", "http://elsewhere.invalid/auth?client_id=");
    platform::Bundle::setInfoDictionaryOverride(info);
    EXPECT_EQ(Constants::LoginSSO::fullURL(), first);
}

TEST(ConstantsMenu, TestAccountPattern)
{
    const QString prefix = Constants::Whitelist::prefix();
    const QString suffix = Constants::Whitelist::suffix();
    ASSERT_EQ(prefix.size(), 4);
    ASSERT_TRUE(suffix.startsWith('@'));
    EXPECT_EQ(prefix, prefix.toUpper());
    EXPECT_EQ(suffix, suffix.toUpper());

    const QString mixedDomain = suffix.left(3).toLower() + suffix.mid(3);
    EXPECT_TRUE(Constants::Whitelist::isTestAccountEmail(prefix.toLower() + "anything" + mixedDomain));
    EXPECT_TRUE(Constants::Whitelist::isTestAccountEmail(prefix + suffix));
    EXPECT_FALSE(Constants::Whitelist::isTestAccountEmail(prefix.toLower() + "anything@example.org"));
    EXPECT_FALSE(Constants::Whitelist::isTestAccountEmail("someone" + suffix));
    EXPECT_FALSE(Constants::Whitelist::isTestAccountEmail(""));
}

TEST(ConstantsMenu, NamedColours)
{
    struct Case {
        const QColor& color;
        QRgb rgb;
    };
    const Case cases[] = {
        {Constants::Color::commonParentColor(), 0xEDEDF2},
        {Constants::Color::borderColor(), 0xE2E2E2},
        {Constants::Color::mediumGreyColor(), 0x808285},
        {Constants::Color::lightGreyColor(), 0xBCBEC0},
        {Constants::Color::navyBlueColor(), 0x00303C},
        {Constants::Color::defaultTableHeaderBackgroundColor(), 0xE2F1F8},
        {Constants::Color::defaultTableHeaderTextColor(), 0x666A70},
        {Constants::Color::dodgerBlueColor(), 0x009BDE},
        {Constants::Color::solitudeBlueColor(), 0xEFEFF4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.rgba(), qRgba(qRed(c.rgb), qGreen(c.rgb), qBlue(c.rgb), 255)) << std::hex << c.rgb;
    }
    const QColor& solitude = Constants::Color::solitudeBlueColor();
    EXPECT_EQ(solitude.red(), 239);
    EXPECT_EQ(solitude.green(), 239);
    EXPECT_EQ(solitude.blue(), 244);
    EXPECT_DOUBLE_EQ(solitude.alphaF(), 1.0);
    // Built once: every use gives the same object.
    EXPECT_EQ(&Constants::Color::solitudeBlueColor(), &solitude);
}

TEST(ConstantsMenu, FontsAndMetrics)
{
    EXPECT_EQ(Constants::FontName::sFProTextSemibold, "SFProText-Semibold");
    static_assert(std::is_same_v<decltype(Constants::Padding::kPadding), const double>);
    static_assert(std::is_same_v<decltype(kPadding), const int>);
    static_assert(Constants::Padding::kPaddingSmall == 8.0 && kPaddingSmall == 8 && kPaddingMedium == 24);
    static_assert(kSeparatorHeight == 0.3 && kSearchViewHeight == 55 && kFontSizeNormal == 17);
    static_assert(kLabelSizeDefault == 17 && kLabelSize == 18 && kLabelSizeBig == 26);
}

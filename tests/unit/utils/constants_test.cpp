#include "utils/constants_device.h"
#include "utils/constants_file_type.h"
#include "utils/constants_language.h"
#include "utils/constants_page_size.h"
#include "utils/constants_service.h"

#include "platform/bundle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSizeF>
#include <QUrl>

#include <gtest/gtest.h>

TEST(Constants, WebPagesComeFromTheBuildSettings)
{
    using namespace Constants::Endpoint;
    const QString account = platform::Bundle::stringForKey("AccountSiteURL");
    const QString site = platform::Bundle::stringForKey("WebSiteURL");
    ASSERT_FALSE(account.isEmpty());
    ASSERT_FALSE(site.isEmpty());
    EXPECT_EQ(forgotPassProductionID(), account + "/id/users/password/new");
    EXPECT_EQ(forgotPassProductionEN(), account + "/en/users/password/new");
    EXPECT_EQ(kPrivacyPolicyURLID(), site + "/id/privacy");
    EXPECT_EQ(kPrivacyPolicyURLEN(), site + "/en/privacy");
    EXPECT_EQ(kUserPrivilegeURLID(), site + "/id/userprivilege");
    EXPECT_EQ(kUserPrivilegeURLEN(), site + "/en/userprivilege");
    EXPECT_FALSE(kGuideBookURLID().isEmpty());
    EXPECT_EQ(kGuideBookURLEN(), kGuideBookURLID());
    for (const QString& url : {forgotPassProductionID(), kPrivacyPolicyURLEN(), kGuideBookURLID()})
        EXPECT_TRUE(QUrl(url, QUrl::StrictMode).isValid()) << url.toStdString();

    EXPECT_TRUE(kEndpointFunctionsProduction().endsWith('/'));
    EXPECT_TRUE(kEndpointFunctionsStaging().endsWith('/'));
    EXPECT_EQ(kAPIKeyStaging().size(), 36);
    EXPECT_TRUE(Constants::InfoMail::kContactUsEmail().contains('@'));
    EXPECT_TRUE(Constants::InfoMail::kContactUsCC().contains('@'));
}

TEST(Constants, ValuesAreTakenOnceAtFirstUse)
{
    const QString before = Constants::Endpoint::kPrivacyPolicyURLID();
    platform::Bundle::setInfoDictionaryOverride(QJsonObject{{"WebSiteURL", "https://elsewhere.test"}});
    EXPECT_EQ(Constants::Endpoint::kPrivacyPolicyURLID(), before);
    platform::Bundle::setInfoDictionaryOverride(std::nullopt);
}

TEST(Constants, TabletRule)
{
    const std::pair<QSizeF, bool> cases[] = {
        {QSizeF(390, 844), false},    // phone
        {QSizeF(430, 932), false},    // large phone
        {QSizeF(600, 960), true},     // 7-inch tablet
        {QSizeF(1024, 768), true},    // tablet, landscape
        {QSizeF(1024, 1366), true},   // 13-inch tablet
        {QSizeF(800, 600), false},    // offscreen test screen
        {QSizeF(1920, 1080), false},  // desktop monitor
        {QSizeF(0, 0), false},        // no screen
    };
    for (const auto& [size, tablet] : cases)
        EXPECT_EQ(Constants::DeviceType::isTabletSized(size), tablet) << size.width() << "x" << size.height();

    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Constants::Size::width(), screen->geometry().width());
    EXPECT_EQ(Constants::Size::height(), screen->geometry().height());
    EXPECT_EQ(Constants::DeviceType::isIpad(), Constants::DeviceType::isTabletSized(screen->geometry().size()));
}

TEST(Constants, ParallelSetsAgree)
{
    EXPECT_EQ(Constants::Language::indonesia, kLanguageID);
    EXPECT_EQ(Constants::Language::english, kLanguageEN);
    EXPECT_EQ(Constants::Language::kLanguageFullID, kLanguageFullID);
    EXPECT_EQ(Constants::Language::kLanguageFullEN, kLanguageFullEN);
    EXPECT_EQ(Constants::ImageSize::kMaxImageFileSize, kMaxImageFileSize);
    EXPECT_EQ(Constants::PageSize::kItem10, kItemPerPage);
    EXPECT_EQ(Constants::FileType::kFileExtensionPDF, kFileExtensionPDF);
    EXPECT_EQ(Constants::FileType::kFileExtensionXLSX, kFileExtensionXLSX);
}

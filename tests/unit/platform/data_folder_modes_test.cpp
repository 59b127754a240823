// Everything the app keeps in its data folder is the user's alone: the folders 0700, the files
// 0600, whatever the process's file-creation mask and whatever modes an older release left.
#include "platform/analytics.h"
#include "platform/app_paths.h"
#include "platform/object_store.h"
#include "platform/secure_store.h"
#include "platform/user_defaults.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using platform::AppPaths;

namespace {

// The mode bits of a file or folder (-1 when it is missing).
int modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// The test runs under the usual mask (022), which alone would leave everything readable by others.
class DataFolderModes : public ::testing::Test {
protected:
    void SetUp() override { previousMask_ = ::umask(022); }
    void TearDown() override
    {
        platform::SecureStore::standard().setSecret(QString());
        ::umask(previousMask_);
    }

    // Points the app at `root` and uses every part that writes there.
    static void useEveryFileAt(const QString& root)
    {
        AppPaths::setRootOverride(root);
        platform::UserDefaults::standard().reload();
        platform::UserDefaults::standard().setObject("en", "defaultLanguage");
        platform::UserDefaults::standard().synchronize();
        platform::Analytics::logEvent("SALES_HISTORY");
        platform::SecureStore::standard().setSecret("@test.modes.secret");
        ASSERT_TRUE(platform::SecureStore::standard().setString("1234", "pinPref"));
    }

    static QStringList appFiles() { return {"preferences.ini", "analytics.jsonl", "secure_store.key", "modes.store"}; }

    // Writes one object to a store in the data folder; `duringWrite` runs while the store's log of
    // commits and its index of that log exist beside it.
    static void writeStore(const std::function<void(const QStringList& sideFiles)>& duringWrite)
    {
        platform::ObjectStore::Configuration configuration;
        configuration.fileName = QStringLiteral("modes.store");
        platform::ObjectStore store(configuration);
        ASSERT_TRUE(store.beginWrite());
        ASSERT_NE(store.add("Token", QJsonObject{{"sealedToken", QString(4096, QLatin1Char('x'))}}), 0);
        duringWrite({store.filePath() + QStringLiteral("-wal"), store.filePath() + QStringLiteral("-shm")});
        ASSERT_TRUE(store.commitWrite());
    }

private:
    mode_t previousMask_ = 0;
};

}  // namespace

TEST_F(DataFolderModes, AFreshInstallMakesEverythingOwnerOnly)
{
    const QString root = testsupport::testDataRoot() + QStringLiteral("/fresh/Lekora");
    useEveryFileAt(root);
    EXPECT_EQ(modeOf(AppPaths::dataDirectory()), 0700);
    EXPECT_EQ(modeOf(AppPaths::documentsDirectory()), 0700);

    writeStore([](const QStringList& sideFiles) {
        for (const QString& file : sideFiles) {
            ASSERT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
            EXPECT_EQ(modeOf(file), 0600) << qPrintable(file);
        }
    });
    for (const QString& name : appFiles())
        EXPECT_EQ(modeOf(root + QLatin1Char('/') + name), 0600) << qPrintable(name);
    EXPECT_EQ(QFileInfo(platform::SecureStore::installKeyFilePath()).size(), 32);

    // Nothing else is left behind readable by others.
    for (const QFileInfo& entry : QDir(root).entryInfoList(QDir::Files | QDir::Hidden))
        EXPECT_EQ(modeOf(entry.filePath()), 0600) << qPrintable(entry.fileName());
}

TEST_F(DataFolderModes, FilesAnOlderReleaseLeftOpenAreClosedOffWhenUsed)
{
    const QString root = testsupport::testDataRoot() + QStringLiteral("/older");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Documents")));
    for (const QString& name : appFiles()) {
        QFile file(root + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile keyFile(root + QStringLiteral("/secure_store.key"));
    ASSERT_TRUE(keyFile.open(QIODevice::WriteOnly));
    keyFile.write(QByteArray(32, '\x5a'));
    keyFile.close();
    for (const QString& path : {root, root + QStringLiteral("/Documents")})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    for (const QString& name : appFiles())
        ASSERT_EQ(::chmod(QFile::encodeName(root + QLatin1Char('/') + name).constData(), 0644), 0);

    useEveryFileAt(root);
    writeStore([](const QStringList&) {});
    EXPECT_EQ(modeOf(AppPaths::dataDirectory()), 0700);
    EXPECT_EQ(modeOf(AppPaths::documentsDirectory()), 0700);
    for (const QString& name : appFiles())
        EXPECT_EQ(modeOf(root + QLatin1Char('/') + name), 0600) << qPrintable(name);
}

// The photo library of the desktop: the kept answer, the one question and the pictures written.
#include "platform/app_paths.h"
#include "platform/main_queue.h"
#include "platform/photos.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using platform::Photos;

class PhotosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::MainQueue::setManual(true);
        Photos::setPrompt([this](std::function<void(bool)> answer) {
            ++questions;
            answer(grant);
        });
    }
    void TearDown() override
    {
        Photos::setPrompt({});
        platform::MainQueue::runPending();
        platform::MainQueue::setManual(false);
    }
    int requested()
    {
        int status = -1;
        Photos::requestAuthorization([&status](int answer) { status = answer; });
        platform::MainQueue::runPending();
        return status;
    }
    QStringList pictures() const { return QDir(platform::AppPaths::picturesDirectory()).entryList(QDir::Files); }

    int questions = 0;
    bool grant = true;
};

TEST_F(PhotosTest, AsksOnceAndKeepsTheAnswer)
{
    EXPECT_EQ(Photos::authorizationStatus(), Photos::NotDetermined);
    grant = false;
    EXPECT_EQ(requested(), Photos::Denied);
    EXPECT_EQ(Photos::authorizationStatus(), Photos::Denied);
    EXPECT_EQ(requested(), Photos::Denied);
    EXPECT_EQ(questions, 1);

    // The permission's settings ask again and keep the new answer.
    grant = true;
    Photos::openSettings();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(Photos::authorizationStatus(), Photos::Authorized);
}

TEST_F(PhotosTest, SavesPicturesUnderFreeNamesAndOnlyWithPermission)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    std::vector<std::optional<platform::Error>> results;
    const auto record = [&results](const std::optional<platform::Error>& error) { results.push_back(error); };

    Photos::saveImage(picture, "photo.jpg", record);
    platform::MainQueue::runPending();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.back().has_value()) << "saved without permission";
    EXPECT_TRUE(pictures().isEmpty());

    Photos::setAuthorizationStatus(Photos::Authorized);
    Photos::saveImage(picture, "photo.jpg", record);
    Photos::saveImage(picture, "photo.jpg", record);
    Photos::saveImage(picture, "../.hidden.png", record);
    Photos::saveImage(QImage(), "empty.png", record);
    platform::MainQueue::runPending();
    ASSERT_EQ(results.size(), 5u);
    EXPECT_FALSE(results[1].has_value());
    EXPECT_FALSE(results[2].has_value());
    EXPECT_FALSE(results[3].has_value());
    EXPECT_TRUE(results[4].has_value()) << "an empty picture counted as saved";
    QStringList names = pictures();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Picture.png", "photo 2.png", "photo.png"}));
    EXPECT_EQ(QImage(QDir(platform::AppPaths::picturesDirectory()).filePath("photo.png")).size(), QSize(4, 3));
}

}  // namespace

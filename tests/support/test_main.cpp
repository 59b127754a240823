// Test main: an offscreen application, and for every test a fresh app data folder,
// fresh preferences, the deferred-work queue in its normal mode, the clock unpinned and the
// screen registrations as they were before it (a test's stand-ins leave with it).
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/clock.h"
#include "platform/main_queue.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/scroll_bar_look.h"
#include "platform/user_defaults.h"
#include "session/term_store.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class IsolationListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        platform::AppPaths::setRootOverride(dir_->path());
        platform::UserDefaults::standard().reload();
        platform::Bundle::setInfoDictionaryOverride(std::nullopt);
        platform::MainQueue::setManual(false);
        platform::Clock::pin(QDateTime());
        screens_ = platform::ui::ScreenFactory::shared().registrations();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        platform::MainQueue::setManual(false);
        platform::Clock::pin(QDateTime());
        // Let deferred deletions of the test's widgets run before the folder goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::AppPaths::setRootOverride(QString());
        dir_.reset();
        platform::ui::ScreenFactory::shared().restoreRegistrations(std::move(screens_));
        screens_ = {};
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    platform::ui::ScreenFactory::Registrations screens_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine of the browser tests: no process sandbox (tests may run as root) and no GPU
    // (offscreen); it asks for shared GL contexts before the application exists.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::loadBundledFonts();
    platform::ui::installScrollBarLook();
    QApplication::setApplicationName(QStringLiteral("lekora-tests"));
    TermStore::install();
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new IsolationListener);
    return RUN_ALL_TESTS();
}

// The browser engine's module: loaded from beside the program the first time a page is made,
// and, when it is missing or broken, a web view that says so and whose loads stop at once.
#include "platform/localization.h"
#include "platform/ui/web_engine_module.h"
#include "platform/ui/web_engine_view.h"
#include "support/engine_view.h"
#include "support/screen_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::ui::WebEngineModule;
using platform::ui::WebEngineView;
using LoadEvent = platform::ui::WebView::LoadEvent;

// Making a web view is what brings the engine module in, so the tests make one first and then ask
// the module for its state. Failed loads are provoked with bad files, and the error text each
// gives is handed to a view, whose label, signals and navigation calls are then checked without an
// engine. The start-up test records log messages through a process-wide handler while a view
// lives, then looks at the logging category and the environment the start left behind. The last
// test needs no view: it compares switch strings before and after the GPU rule.
TEST(WebEngineModuleUi, TheModuleBesideTheProgramMakesEnginePages)
{
    EXPECT_EQ(QFileInfo(WebEngineModule::path()).absolutePath(), QCoreApplication::applicationDirPath());
    WebEngineView view;
    ASSERT_TRUE(WebEngineModule::isLoaded()) << WebEngineModule::error().toStdString();
    EXPECT_TRUE(WebEngineModule::error().isEmpty());
    EXPECT_TRUE(testsupport::engineViewOf(&view));
    EXPECT_FALSE(view.missingMessage());
    // Loaded once: a second page comes from the same module.
    EXPECT_EQ(WebEngineModule::maker(), WebEngineModule::maker());
}

TEST(WebEngineModuleUi, AMissingOrBrokenModuleGivesAViewThatSaysWhyAndStopsEachLoad)
{
    platform::Localization::shared().loadBundledTables();
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath("lekora-web-engine.so");
    {
        // The inner block closes the file, so its buffered text is on disk before anything tries
        // to load it.
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    // A real library that is no plugin of ours.
    const QString otherLibrary = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
    // Three ways to fail: no file at all, a file with the right name but plain text in it, and a
    // genuine library that lacks the expected plugin. The first has its own wording; the other two
    // share one.
    const struct {
        QString file;
        const char* says;
    } cases[] = {
        {dir.filePath("absent/lekora-web-engine.so"), "is missing"},
        {notALibrary, "could not be loaded"},
        {otherLibrary, "could not be loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString error;
        EXPECT_FALSE(WebEngineModule::loadFrom(c.file, &error));
        EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
        // The path is compared in the platform's own separators, the form in which the message
        // shows it.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.file))) << error.toStdString();

        WebEngineView view(nullptr, error);
        view.resize(375, 400);
        view.show();
        // The cast gives null both for no message and for a widget that is not a label, so the
        // check has to come before the text is read.
        auto* message = qobject_cast<QLabel*>(view.missingMessage());
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->isVisible());
        EXPECT_TRUE(message->text().contains(error)) << message->text().toStdString();
        EXPECT_FALSE(view.engineView());
        EXPECT_FALSE(view.cover());
        // The loop variable is a reference into the array, so comparing addresses picks out the
        // first case and the picture is taken once.
        if (&c == &cases[0])
            testsupport::saveScreenshot(&view, "kit/web_engine_view-missing");

        QList<LoadEvent::Status> steps;
        int started = 0;
        QList<bool> finished;
        // Connected before the load, so that a signal sent too early, inside the call, would be
        // counted as well.
        QObject::connect(&view, &platform::ui::WebView::loadStarted, [&] { ++started; });
        QObject::connect(&view, &platform::ui::WebView::loadingChanged,
                         [&](const LoadEvent& event) { steps << event.status; });
        QObject::connect(&view, &platform::ui::WebView::loadFinished, [&](bool ok) { finished << ok; });
        view.setJavaScriptEnabled(false);
        view.load(QUrl("http://127.0.0.1:1/a"));
        // Nothing happens inside the call; the load stops once the caller has returned.
        EXPECT_EQ(started, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(started, 1);
        // The status events and the finished signal must agree: one start, one stop, and a single
        // result of false.
        EXPECT_EQ(steps, (QList<LoadEvent::Status>{LoadEvent::Status::Started, LoadEvent::Status::Stopped}));
        EXPECT_EQ(finished, QList<bool>{false});
        // With no engine behind the view these calls have nothing to act on; they must simply
        // return, leaving no history and no title.
        view.reload();
        view.back();
        view.stop();
        view.clearWebData();
        EXPECT_FALSE(view.canGoBack());
        EXPECT_TRUE(view.title().isEmpty());
    }
}

}  // namespace

namespace {

// A message handler is a plain function pointer, so the lambda installed below cannot capture a
// list; it reaches this one through the function.
QStringList& heardMessages()
{
    static QStringList heard;
    return heard;
}

}  // namespace

// The engine's first start says nothing of its start-up settings on the console (Qt's dump of
// them stays off while its warnings stay on), and it starts with its GPU off.
TEST(WebEngineStartUi, TheFirstPageLeavesTheEnginesStartUpSettingsOffTheConsole)
{
    // The category may be null and then counts as empty text; otherwise a line reads like
    // "qt.webenginecontext: message".
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        heardMessages() << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : ""), message);
    });
    {
        WebEngineView view;
        ASSERT_TRUE(WebEngineModule::isLoaded()) << WebEngineModule::error().toStdString();
    }
    // Put back after the view is gone, so messages from its teardown are recorded too.
    qInstallMessageHandler(previous);
    for (const QString& message : heardMessages())
        EXPECT_FALSE(message.contains("Init Parameters")) << message.toStdString();
    // A category object made here under the engine's name takes on the filter rules now in force,
    // which shows what the start left switched on.
    const QLoggingCategory engineContext("qt.webenginecontext");
    EXPECT_FALSE(engineContext.isInfoEnabled());
    EXPECT_TRUE(engineContext.isWarningEnabled());
    EXPECT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("gpu"));
}

TEST(WebEngineStartUi, TheSwitchesTurnTheGpuOffUnlessTheyNameAGpuSwitch)
{
    // Blanks around the given switches are dropped before the GPU switch is added after one space.
    // A string that already names a GPU switch stays as it is, even "--ignore-gpu-blocklist",
    // which does not turn the GPU off.
    const struct {
        const char* given;
        const char* switches;
    } cases[] = {
        {"", "--disable-gpu"},
        {"--no-sandbox", "--no-sandbox --disable-gpu"},
        {" --no-sandbox  ", "--no-sandbox --disable-gpu"},
        {"--disable-gpu --no-sandbox", "--disable-gpu --no-sandbox"},
        {"--ignore-gpu-blocklist", "--ignore-gpu-blocklist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebEngineModule::engineSwitches(c.given), QByteArray(c.switches)) << c.given;
}

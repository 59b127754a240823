/*
 * SetUp puts the process-wide state (fonts, screen size, queue, language, appearance) into a known
 * condition, present() builds the one window of the test, and TearDown undoes part of that state
 * after closing it. Time moves only through advance(), which runs due work and then delivers
 * events. `window_` is a QPointer and turns null when close() deletes the window, which is what
 * allows another show() in the same test. Pictures go through saveScreenshot, which also audits
 * the layout.
 */
#include "support/screen_test.h"
#include "app/storyboards.h"

#include "support/laid_out.h"
#include "support/layout_audit.h"

#include "components/appearance_util.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "session/app_run_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

namespace testsupport {

QString saveScreenshot(QWidget* widget, const QString& name)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to picture as " << name.toStdString();
        return QString();
    }
    const QString path = galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    const QPixmap picture = widget->grab();
    // `name` may contain folders, so the directory is made from the full path. The order matters:
    // nothing is created for a null picture, and saving is tried only once the directory exists.
    if (picture.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.save(path)) {
        ADD_FAILURE() << "cannot save the picture " << path.toStdString();
        return QString();
    }
    // What the layout audit finds in the picture is written beside it (<name>.audit.txt) for a
    // person to look at, and fails the test.
    const QStringList findings = auditLayout(widget, picture.toImage());
    QFile report(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".audit.txt"));
    if (findings.isEmpty()) {
        // Removes the report of an earlier run, so that a picture without findings has none beside
        // it.
        report.remove();
    } else if (report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        report.write((findings.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    // Separate from writing the report, so findings fail the test even if the file could not be
    // opened. The path is still answered.
    for (const QString& finding : findings)
        ADD_FAILURE() << "the picture " << name.toStdString() << " shows " << finding.toStdString();
    return path;
}

namespace detail {

void failFind(const QObject* root, const QString& name, const char* typeName, qsizetype matches)
{
    QString message;
    if (!root) {
        message = QStringLiteral("no screen is shown to find the %1 \"%2\" in").arg(QLatin1String(typeName), name);
    } else if (matches > 1) {
        // The count is filled in first and takes %1; the second call then fills %2 and %3, giving
        // for example: 2 widgets of type QLabel are named "total".
        message = QStringLiteral("%1 widgets of type %2 are named \"%3\"; pass the one to search below")
                      .arg(matches)
                      .arg(QLatin1String(typeName), name);
    } else {
        QStringList named;
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty())
                named << widget->objectName() + QLatin1Char(':') + QLatin1String(widget->metaObject()->className());
        }
        named.sort();
        message = QStringLiteral("no %1 named \"%2\"; the named widgets are: %3")
                      .arg(QLatin1String(typeName), name, named.join(QStringLiteral(", ")));
    }
    // Throwing ends the test at the failed lookup, so callers of findIn never get a null pointer
    // to check.
    throw WidgetNotFound(message.toStdString());
}

}  // namespace detail

void ScreenTest::SetUp()
{
    // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
    ASSERT_TRUE(platform::loadBundledFonts()) << "the Inter faces are missing: pictures would use another family";
    platform::Screen::main().reset();
    platform::MainQueue::setManual(true);
    platform::Localization::shared().loadBundledTables();
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    AppearanceUtil::setupAppearance();  // the navy bars the app sets up at launch
    AppStoryboards::registerAll();      // the screens the app registers at start
    AppRunState::takeSessionEndedByService();  // a session an earlier test's service ended is not told here
}

void ScreenTest::TearDown()
{
    // The window goes first, so its widgets are destroyed while the language, screen size and
    // appearance they were shown with are still in force.
    close();
    platform::Localization::shared().setCurrentLanguage(QString());
    platform::Screen::main().reset();
    AppearanceUtil::resetAppearance();
}

// The ASSERT macros need a function returning void, which the show() template is not. They leave
// only this function: show() still answers the widget after a failure.
void ScreenTest::present(QWidget* widget, Container container)
{
    ASSERT_TRUE(widget);
    ASSERT_FALSE(window_) << "one screen a test: the window already shows one";
    auto* screen = qobject_cast<platform::ui::ViewController*>(widget);
    if (!screen) {
        // A single control: at the top of a plain screen, as wide as the window.
        screen = new platform::ui::ViewController;
        auto* layout = new QVBoxLayout(screen);
        layout->setContentsMargins(QMargins());
        layout->addWidget(widget);
        // The stretch takes up the spare height, so the control stays at the top instead of being
        // spread over the window.
        layout->addStretch(1);
    }
    window_ = new platform::ui::Window;
    // A default QSize is invalid, so without usePhoneSize() the defaults stand. Window and Screen
    // are set together, and before the root controller, so that both agree when the screen is
    // first laid out.
    if (phoneSize_.isValid()) {
        window_->resize(phoneSize_);
        platform::Screen::main().setSize(phoneSize_);
    }
    if (container == Container::Navigation) {
        navigation_ = new platform::ui::NavigationController(screen);
        window_->setRootViewController(navigation_);
    } else {
        window_->setRootViewController(screen);
    }
    window_->show();
    processEvents();
}

// Each round closes the window of the round before. The last one stays open, so a show() after the
// loop needs a close() first.
void ScreenTest::atEachPhoneSize(const std::function<void(const QSize& phone)>& body)
{
    for (const QSize& phone : kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        startOverAt(phone);
        body(phone);
    }
}

// May be called with no window open, since deleting a null pointer does nothing.
void ScreenTest::close()
{
    delete window_.data();
    processEvents();
}

platform::ui::AlertController* ScreenTest::topAlert() const
{
    return window_ ? qobject_cast<platform::ui::AlertController*>(window_->topViewController()) : nullptr;
}

void ScreenTest::tapOnTopAlert(const QString& title)
{
    platform::ui::AlertController* alert = topAlert();
    ASSERT_TRUE(alert) << title.toStdString();
    QPushButton* button = alert->buttonWithTitle(title);
    ASSERT_TRUE(button) << title.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    // With the queue in manual mode the transition does not finish by itself; the clock has to be
    // moved past it.
    advance(platform::ui::Window::kTransitionMs);
}

void ScreenTest::advance(int ms)
{
    platform::MainQueue::advance(ms);
    processEvents();
}

void ScreenTest::processEvents()
{
    QCoreApplication::sendPostedEvents();
    // Asked for by type because a plain sendPostedEvents() can leave deleteLater() objects waiting
    // when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString ScreenTest::screenshot(const QString& name)
{
    // Lets pending layout requests settle, so the picture shows the final geometry.
    processEvents();
    return saveScreenshot(window_, name);
}

}  // namespace testsupport

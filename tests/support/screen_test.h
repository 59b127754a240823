#pragma once

// The screen test harness: shows a screen (or any widget) in the phone-shaped window offscreen,
// finds its widgets by objectName, runs the deferred-work clock by hand and saves pictures of
// its states into the gallery. See "Screen tests" in docs/conventions.md.

#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "support/test_support.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace testsupport {

// Saves a picture of `widget` as <gallery>/<name>.png ("transaction/transaction_detail-content");
// answers the file's path. A picture that cannot be saved fails the test.
QString saveScreenshot(QWidget* widget, const QString& name);

// The text of the last of `banners` (a screen's arrNotification()): its first label that says
// something; "" without a banner.
template <class Banner>
QString lastBannerText(const QList<Banner*>& banners)
{
    if (banners.isEmpty() || !banners.last())
        return QString();
    for (const QLabel* label : banners.last()->template findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return QString();
}

// Thrown by the finders below; the test fails with its message.
class WidgetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void failFind(const QObject* root, const QString& name, const char* typeName, qsizetype matches);
}  // namespace detail

// The one widget of type T named `name` below `root`. None, or more than one, throws
// WidgetNotFound with the names that are there, so the test stops with a clear message.
template <class T = QWidget>
T* findIn(const QObject* root, const QString& name)
{
    const QList<T*> matches = root ? root->findChildren<T*>(name) : QList<T*>();
    if (matches.size() != 1)
        detail::failFind(root, name, T::staticMetaObject.className(), matches.size());
    return matches.first();
}

// The one widget below `root` (or `root` itself) whose accessible name is `name`; null when there
// is none or more than one.
inline QWidget* withAccessibleName(QWidget* root, const QString& name)
{
    QList<QWidget*> matches;
    if (root && root->accessibleName() == name)
        matches << root;
    if (root)
        for (QWidget* child : root->findChildren<QWidget*>())
            if (child->accessibleName() == name)
                matches << child;
    return matches.size() == 1 ? matches.first() : nullptr;
}

// The fixture of screen tests. Each test starts with the default phone shape (375 x 812), the
// bundled fonts, the English string tables and the deferred-work queue in manual mode (nothing
// runs until advance()); the window and every screen it shows are gone after the test.
class ScreenTest : public ::testing::Test {
protected:
    enum class Container { None, Navigation };

    void SetUp() override;
    void TearDown() override;

    // Shows `widget` in the phone-shaped window, which takes it. A ViewController becomes the
    // window's root (or the root of a navigation stack); any other widget (a single control) is
    // laid out at the top of a plain screen, as wide as the window. Answers `widget`.
    template <class T>
    T* show(T* widget, Container container = Container::None)
    {
        present(widget, container);
        return widget;
    }

    // Closes the window and deletes it with every screen it shows; the next show() opens a new one.
    void close();
    // The size the next show() opens its window at (375 x 812 until set).
    void usePhoneSize(const QSize& size) { phoneSize_ = size; }
    // Runs `body` at each phone shape of testsupport::kPhoneSizes, each time in a new window of
    // that size; a failure names the shape.
    void atEachPhoneSize(const std::function<void(const QSize& phone)>& body);
    // Closes the window; the next show() opens one of `size`.
    void startOverAt(const QSize& size)
    {
        close();
        usePhoneSize(size);
    }

    platform::ui::Window* window() const { return window_; }
    // The navigation stack of the window (null unless shown with Container::Navigation).
    platform::ui::NavigationController* navigationController() const { return navigation_; }

    // The one widget of type T named `name` in the window (or below `root`); see findIn.
    template <class T = QWidget>
    T* find(const QString& name, const QObject* root = nullptr) const
    {
        return findIn<T>(root ? root : window_.data(), name);
    }

    // Moves the deferred-work clock forward `ms` and runs what falls due, then processes events.
    void advance(int ms);
    // Runs posted events: layout requests, deferred deletions, queued calls.
    void processEvents();
    // Saves the whole window ("<area>/<screen>-<state>"); answers the file's path.
    QString screenshot(const QString& name);
    // The alert or sheet on top of the window, if one is.
    platform::ui::AlertController* topAlert() const;
    // Taps the button `title` of the alert or sheet on top, then lets its transition end.
    void tapOnTopAlert(const QString& title);

private:
    void present(QWidget* widget, Container container);

    QPointer<platform::ui::Window> window_;
    QPointer<platform::ui::NavigationController> navigation_;
    QSize phoneSize_;
};

}  // namespace testsupport

#include "walk_support.h"

#include "platform/ui/animation.h"
#include "support/layout_audit.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QDeadlineTimer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace walk {

namespace {

int& pictureCount()
{
    static int count = 0;
    return count;
}

QString& pictureFolder()
{
    static QString folder;
    return folder;
}

QString pictureDir()
{
    const QString walk = testsupport::galleryDir() + QStringLiteral("/walk");
    return pictureFolder().isEmpty() ? walk : walk + QLatin1Char('/') + pictureFolder();
}

// Whether the user's tap at `at` in `widget` lands on it (or on a child of it).
bool onTop(const QWidget* widget, const QPoint& at)
{
    const QWidget* window = widget->window();
    const QPoint there = widget->mapTo(window, at);
    const QWidget* top = window->rect().contains(there) ? window->childAt(there) : nullptr;
    return top == widget || (top && widget->isAncestorOf(top));
}

}  // namespace

bool reachable(const QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QWidget* window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    if (!window->rect().contains(centre))
        return false;
    // Another top-level window (a popover, a sheet) over this one covers it too.
    const QPoint global = window->mapToGlobal(centre);
    const QWidget* topWindow = QApplication::widgetAt(global);
    if (topWindow && topWindow->window() != window)
        return false;
    return onTop(widget, widget->rect().center());
}

QString describeCover(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("no widget\n");
    const QWidget* window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    const QWidget* top = window->childAt(centre);
    const QWidget* at = QApplication::widgetAt(window->mapToGlobal(centre));
    auto name = [](const QWidget* w) {
        return w ? w->objectName() + QLatin1Char(':') + QLatin1String(w->metaObject()->className()) : QStringLiteral("none");
    };
    return QStringLiteral("visible %1 centre %2,%3 childAt %4 widgetAt %5 (window %6)\n")
        .arg(widget->isVisible())
        .arg(centre.x())
        .arg(centre.y())
        .arg(name(top), name(at), name(at ? at->window() : nullptr));
}

QList<QWidget*> shownNamed(const QString& name, const QMetaObject& type)
{
    QList<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == name && type.cast(top))
            found.append(top);
        for (QWidget* widget : top->findChildren<QWidget*>(name)) {
            if (widget->isVisible() && type.cast(widget))
                found.append(widget);
        }
    }
    return found;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // Each turn runs the events until none is left, as the app's own event loop does. A single
    // pass every few milliseconds (QTest::qWaitFor) is not what a user's app does: it leaves the
    // web engine too few turns to draw what it shows in an inner frame (a PDF's page), and rows
    // laid out before their last texts' layouts ran (a stock text squeezed into the width of the
    // "Stock" above it).
    QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QTest::qWait(10);
    }
    return true;
}

QString describeScreen()
{
    QStringList lines;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        lines << QStringLiteral("window %1 (%2)").arg(QLatin1String(top->metaObject()->className()), top->objectName());
        QStringList names;
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || !widget->isVisible())
                continue;
            names << QStringLiteral("%1%2:%3")
                         .arg(reachable(widget) ? QStringLiteral("*") : QString(), widget->objectName(),
                              QLatin1String(widget->metaObject()->className()));
        }
        names.sort();
        lines << QStringLiteral("  ") + names.join(QStringLiteral(", "));
    }
    return lines.join(QLatin1Char('\n'));
}

void click(QWidget* widget)
{
    ASSERT_TRUE(widget);
    // The middle, else the first point of a grid over it that nothing covers: where a user taps,
    // once whatever passes over it has gone.
    QPointer<QWidget> target(widget);
    std::optional<QPoint> at;
    waitFor([&] {
        if (!target)
            return true;
        QList<QPoint> points{target->rect().center()};
        for (int y = 1; y < 8; ++y) {
            for (int x = 1; x < 8; ++x)
                points.append(QPoint(target->width() * x / 8, target->height() * y / 8));
        }
        for (const QPoint& point : points) {
            if (target->isVisible() && onTop(target, point)) {
                at = point;
                return true;
            }
        }
        return false;
    });
    ASSERT_TRUE(target) << "the widget to tap has gone";
    ASSERT_TRUE(at) << "something covers all of " << target->objectName().toStdString();
    clickAt(target, *at);
}

void clickAt(QWidget* widget, const QPoint& at)
{
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void picture(QWidget* window, const QString& name)
{
    ASSERT_TRUE(window);
    // What the display shows in the window's place, once nothing moves: the window and whatever
    // floats over it.
    QCoreApplication::processEvents();  // layouts asked for by the last answer
    waitFor([] { return platform::ui::Animation::running() == 0; }, 3000);
    window->repaint();
    QCoreApplication::processEvents();
    QScreen* screen = window->screen();
    ASSERT_TRUE(screen);
    const QRect area = window->frameGeometry();
    const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = QStringLiteral("%1/%2-%3.png").arg(pictureDir()).arg(++pictureCount(), 2, 10, QLatin1Char('0')).arg(name);
    ASSERT_TRUE(QDir().mkpath(pictureDir()));
    ASSERT_FALSE(shot.isNull()) << "no picture of the display for " << name.toStdString();
    ASSERT_TRUE(shot.save(path)) << "cannot save " << path.toStdString();
    // The layout audit of the screen tests, over the window as its widgets paint it now (the
    // display may still show the frame before).
    const QStringList findings = testsupport::auditLayout(window, window->grab().toImage());
    QFile report(QString(path).replace(QStringLiteral(".png"), QStringLiteral(".audit.txt")));
    if (!findings.isEmpty() && report.open(QIODevice::WriteOnly | QIODevice::Text))
        report.write((findings.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

void setPictureFolder(const QString& folder)
{
    pictureFolder() = folder;
}

void clearPictures()
{
    QDir(pictureDir()).removeRecursively();
    pictureCount() = 0;
}

}  // namespace walk

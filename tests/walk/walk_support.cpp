#include "walk_support.h"

#include "support/test_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace walk {

namespace {

int& pictureCount()
{
    static int count = 0;
    return count;
}

QString pictureDir()
{
    return testsupport::galleryDir() + QStringLiteral("/walk");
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
    const QWidget* top = window->childAt(centre);
    return top == widget || (top && widget->isAncestorOf(top));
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
    return QTest::qWaitFor(condition, timeoutMs);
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
    clickAt(widget, widget->rect().center());
}

void clickAt(QWidget* widget, const QPoint& at)
{
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void picture(QWidget* window, const QString& name)
{
    ASSERT_TRUE(window);
    // What the display shows in the window's place: the window and whatever floats over it.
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
}

void clearPictures()
{
    QDir(pictureDir()).removeRecursively();
    pictureCount() = 0;
}

}  // namespace walk

#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class LKLabel;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class ReportFilter;

namespace platform {
struct Notification;
}
namespace platform::ui {
class ViewController;
}

// The ground of the report filter screens: a scrolling column of white rows on the page ground
// ("scrollView"), and a white foot ("containerButtons") holding the screen's buttons.
struct ReportFilterGround {
    QWidget* content = nullptr;     // the scrolling column's widget
    QVBoxLayout* column = nullptr;  // its rows, top to bottom
    QWidget* foot = nullptr;
    QHBoxLayout* footLine = nullptr;  // the buttons at the foot, left to right

    static ReportFilterGround build(QWidget* screen);

    // A white row with a hairline under it, named `name`.
    static QWidget* row(QWidget* parent, const QString& name);
    // A regular label in `color` at the LKLabelStyle size code `sizeCode`.
    static constexpr qint64 kTextSize = 4;
    static constexpr qint64 kCaptionSize = 3;
    static LKLabel* label(QWidget* parent, const QString& name, const QColor& color, qint64 sizeCode = kTextSize,
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A button of the foot: the main action filled, or the destructive one outlined.
    static QPushButton* footButton(QWidget* parent, const QString& name, bool destructive,
                                   std::function<void()> action);
    // Closes the screen, which is the root of the stack that was presented: the stack goes.
    static void dismiss(platform::ui::ViewController* screen, std::function<void()> completion = {});
    // The bar of a filter screen: "<name> Filter" and "Common-Close" (which dismisses the screen)
    // on the left; and, from then on, the tag filter's answer (kNotificationReportFilterTagFinish)
    // to `didFinishTags`. Answers the close button.
    static QToolButton* setupBar(platform::ui::ViewController* screen, const QString& name,
                                 std::function<void(const platform::Notification&)> didFinishTags);
    // Pushes the tag filter on `filter` (edited in place) onto the screen's own stack.
    static void openTagFilter(platform::ui::ViewController* screen, const std::shared_ptr<ReportFilter>& filter);
    // Submit: closes the screen and, once it has gone, posts kNotificationSubmitFilter with
    // `filter` under kKeyReportFilter (an empty map for none) and no sender.
    static void submit(platform::ui::ViewController* screen, const std::shared_ptr<ReportFilter>& filter);
};

#include "utils/helpers.h"

#include "platform/bundle.h"
#include "platform/system_time_zone.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QFontMetricsF>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace Helpers {

namespace {

constexpr qint64 kVariantInvoice = 0;  // TransactionVariantTypeInvoice

}  // namespace

platform::ui::ViewController* getTopViewController()
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    if (window == nullptr)
        return nullptr;
    // The window keeps the chain of presented screens (whoever presented them, a container or
    // a screen inside it): the last one is on top, else the root.
    return window->topViewController();
}

// The key window's insets are the screen's; without a key window there is nothing to inset.
double getTopPadding()
{
    if (platform::ui::Window::keyWindow() == nullptr)
        return 0.0;
    return platform::Screen::main().safeAreaInsets().top();
}

double getBottomPadding()
{
    if (platform::ui::Window::keyWindow() == nullptr)
        return 0.0;
    return platform::Screen::main().safeAreaInsets().bottom();
}

int bottomPaddingOr(int points)
{
    const double bottom = getBottomPadding();
    return bottom > 0 ? int(bottom) : points;
}

double findHeightForText(const QString& text, double width, const QFont& font)
{
    if (text.isEmpty())
        return 0.0;
    const QFontMetricsF metrics(font);
    const QRectF box(0.0, 0.0, width, 1.0e9);
    return metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height();
}

double findWidthForText(const QString& text, double height, const QFont& font)
{
    Q_UNUSED(height);  // on unlimited width the text never wraps, so the height changes nothing
    if (text.isNull())
        return 0.0;
    return QFontMetricsF(font).size(0, text).width();
}

bool isBuildProduction()
{
    return platform::Bundle::stringForKey(QStringLiteral("Flavour")) == QLatin1String("production");
}

bool isShowWithholding(qint64 variantType)
{
    return variantType == kVariantInvoice;
}

double getDeviceUTCOffset()
{
    return getDeviceUTCOffset(platform::SystemTimeZone::current(), platform::Clock::now());
}

double getDeviceUTCOffset(const QTimeZone& zone, const QDateTime& at)
{
    return zone.offsetFromUtc(at) / 3600.0;
}

QDateTime getDateFromHours(const QDateTime& date)
{
    return getDateFromHours(date, getDeviceUTCOffset());
}

QDateTime getDateFromHours(const QDateTime& date, double utcOffsetHours)
{
    if (!date.isValid() || !std::isfinite(utcOffsetHours))
        return date;
    const qint64 wholeHours = static_cast<qint64>(std::trunc(std::clamp(utcOffsetHours, -48.0, 48.0)));
    return date.addSecs(wholeHours * 3600);
}

}  // namespace Helpers

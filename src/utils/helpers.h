#pragma once

#include <QDateTime>
#include <QString>

class QFont;
class QTimeZone;

namespace platform::ui {
class ViewController;
}

// Stateless operations that screens of every kind call: screen geometry, the build switch, the
// device's offset from UTC, and whether an entry form shows its withholding. (`Helpers` is split
// over several headers; the number operations are in amount_format.h and decimal_input.h, the
// ones that read the session in session/helpers_session.h.)
namespace Helpers {

// The topmost screen: the key window's root screen followed through the screens each one
// presents; nothing without a key window.
platform::ui::ViewController* getTopViewController();
// The window's safe-area insets in points (platform::Screen); a desktop window has none.
double getTopPadding();
double getBottomPadding();
// The bottom safe-area inset in whole points, or `points` where the window has none (the room a
// screen keeps below its last row).
int bottomPaddingOr(int points);

// The height of the text's bounding box laid out with the font in `width` (wrapping at word
// boundaries, unlimited height); 0 for an absent or empty text. Not rounded.
double findHeightForText(const QString& text, double width, const QFont& font);
// The width of the text's bounding box laid out with the font on unlimited width; 0 for an
// absent text. Not rounded.
double findWidthForText(const QString& text, double height, const QFont& font);

// The build switch between the production and the staging configuration.
bool isBuildProduction();

// Whether an entry form shows the withholding: exactly for the invoice variant
// (`variantType` a TransactionVariantType).
bool isShowWithholding(qint64 variantType);

// The device time zone's offset from UTC in hours at the current moment (5.5 for UTC+05:30);
// the overload answers for a given zone at a given moment.
double getDeviceUTCOffset();
double getDeviceUTCOffset(const QTimeZone& zone, const QDateTime& at);
// The date shifted by the whole hours of the device's offset, cut toward zero (UTC+05:30 adds
// 5 hours, UTC-03:30 subtracts 3); the overload takes the offset in hours.
QDateTime getDateFromHours(const QDateTime& date);
QDateTime getDateFromHours(const QDateTime& date, double utcOffsetHours);

}  // namespace Helpers

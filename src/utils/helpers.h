#pragma once

#include <QDateTime>
#include <QString>

class QFont;
class QTimeZone;

namespace platform::ui {
class ViewController;
}

// Stateless operations that screens of every kind call: screen geometry, the build switch, the
// device's offset from UTC, and the rules that decide whether an entry form shows its discount,
// deposit and withholding fields. (`Helpers` is split over several headers; the number
// operations are in amount_format.h and decimal_input.h.)
namespace Helpers {

// The topmost screen: the key window's root screen followed through the screens each one
// presents; nothing without a key window.
platform::ui::ViewController* getTopViewController();
// The key window's safe-area insets in points. A desktop window has no safe area: both are 0.
double getTopPadding();
double getBottomPadding();

// The height of the text's bounding box laid out with the font in `width` (wrapping at word
// boundaries, unlimited height); 0 for an absent or empty text. Not rounded.
double findHeightForText(const QString& text, double width, const QFont& font);
// The width of the text's bounding box laid out with the font on unlimited width; 0 for an
// absent text. Not rounded.
double findWidthForText(const QString& text, double height, const QFont& font);

// The build switch between the production and the staging configuration.
bool isBuildProduction();

// Forwarders to the session: the forced sign-out (CredentialUtil) and the tour switch (Helper).
void forceLogout();
bool isDisableTour();

// Whether an entry form shows its fields. `type` is the form's overview type (0 purchases,
// 1 sales, 2 expenses), `variantType` its TransactionVariantType (0 invoice, 1 order, 2 quote);
// the company switches are those of the signed-in user's selected company (off when there is
// none).
// The transaction discount: always on sales quotes, never on an invoice converted from an
// order, else the company's discount switch of sales or purchases; other types always.
bool isShowDiscount(qint64 type, qint64 variantType, bool isConvert);
// The deposit: hidden from a user without the deposit right of sales (purchases) who holds the
// invoice-only role on an invoice or the order-and-quote role on an order or quote; else the
// company's deposit switch of sales or purchases; other types always.
bool isShowDeposit(qint64 type, qint64 variantType);
// The withholding: exactly for the invoice variant.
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

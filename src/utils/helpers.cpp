#include "utils/helpers.h"

#include "models/enum_util.h"
#include "platform/bundle.h"
#include "platform/system_time_zone.h"
#include "platform/clock.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "services/helper.h"
#include "session/company.h"
#include "session/credential_util.h"
#include "session/role_util.h"
#include "session/user.h"

#include <QFontMetricsF>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace Helpers {

namespace {

constexpr qint64 kOverviewPurchases = 0;
constexpr qint64 kOverviewSales = 1;

// The selected company of the signed-in user, if any.
std::shared_ptr<Company> selectedCompany()
{
    const std::shared_ptr<User> user = User::defaultUser();
    return user ? user->selectedCompany : nullptr;
}

bool companySwitch(bool Company::*flag)
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company ? (*company).*flag : false;
}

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

double getTopPadding()
{
    return 0.0;
}

double getBottomPadding()
{
    return 0.0;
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

void forceLogout()
{
    CredentialUtil::forceLogout();
}

bool isDisableTour()
{
    return Helper::isDisableTour();
}

bool isShowDiscount(qint64 type, qint64 variantType, bool isConvert)
{
    if (type == kOverviewSales && variantType == TransactionVariantTypeQuote)
        return true;
    if (variantType == TransactionVariantTypeInvoice && isConvert)
        return false;
    if (type == kOverviewSales)
        return companySwitch(&Company::discountSale);
    if (type == kOverviewPurchases)
        return companySwitch(&Company::discountPurchase);
    return true;
}

bool isShowDeposit(qint64 type, qint64 variantType)
{
    const bool invoice = variantType == TransactionVariantTypeInvoice;
    if (type == kOverviewSales) {
        if (!RoleUtil::isEligibleSaleDeposit()
            && ((RoleUtil::isEligibleSaleOnlyInvoice() && invoice)
                || (RoleUtil::isEligibleSaleOnlyOrderQuote() && !invoice)))
            return false;
        return companySwitch(&Company::depositSale);
    }
    if (type == kOverviewPurchases) {
        if (!RoleUtil::isEligiblePurchaseDeposit()
            && ((RoleUtil::isEligiblePurchaseOnlyInvoice() && invoice)
                || (RoleUtil::isEligiblePurchaseOnlyOrderQuote() && !invoice)))
            return false;
        return companySwitch(&Company::depositPurchase);
    }
    return true;
}

bool isShowWithholding(qint64 variantType)
{
    return variantType == TransactionVariantTypeInvoice;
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

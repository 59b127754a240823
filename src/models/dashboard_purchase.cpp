/*
 * Builds the purchases card by applying one lookup to four keys of the card object.
 */
#include "models/dashboard_purchase.h"

#include "models/sales_purchase_data.h"
#include "utils/nsdictionary_ext.h"

std::shared_ptr<DashboardPurchase> DashboardPurchase::initWithDictionary(const QJsonObject& dictionary)
{
    if (dictionary.isEmpty())
        return nullptr;
    // Capturing by reference is enough because the lambda runs only during this call. toObject()
    // turns a non-object value into an empty object.
    const auto figure = [&dictionary](const char* key) {
        return SalesPurchaseData::initWithDictionary(
            NSDictionaryExt::dictionaryValueForKey(dictionary, QLatin1String(key)).toObject());
    };
    auto card = std::make_shared<DashboardPurchase>();
    card->openPurchase = figure("open_purchases");
    card->overduePurchase = figure("overdue_purchases");
    card->totalPurchase = figure("total_purchase");
    card->paymentSent = figure("payment_sent");
    return card;
}

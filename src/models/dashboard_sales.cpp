/*
 * Builds the sales card by applying one lookup to four keys of the card object.
 */
#include "models/dashboard_sales.h"

#include "models/sales_purchase_data.h"
#include "utils/nsdictionary_ext.h"

std::shared_ptr<DashboardSales> DashboardSales::initWithDictionary(const QJsonObject& dictionary)
{
    if (dictionary.isEmpty())
        return nullptr;
    // SalesPurchaseData receives an object in each case, since toObject() gives an empty one for
    // other JSON kinds. Its result is stored unchecked.
    const auto figure = [&dictionary](const char* key) {
        return SalesPurchaseData::initWithDictionary(
            NSDictionaryExt::dictionaryValueForKey(dictionary, QLatin1String(key)).toObject());
    };
    auto card = std::make_shared<DashboardSales>();
    card->openInvoice = figure("open_invoice");
    card->overdueInvoice = figure("overdue_invoice");
    card->totalInvoice = figure("total_invoice");
    card->paymentReceived = figure("payment_received");
    return card;
}

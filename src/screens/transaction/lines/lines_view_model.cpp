/*
 * Sends the requests of the line screens and turns their answers into models. Product and tax
 * requests go through NetworkService and pass the JSON to the static read functions, which can
 * also be called without a network. Expense accounts are fetched through ContactViewModel and
 * stock through ResourceWebService. Whatever the route, a completion gets either data with no
 * error, or an empty result with the error, and an empty completion is skipped.
 */
#include "screens/transaction/lines/lines_view_model.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_tax.h"
#include "screens/contact/contact_view_model.h"
#include "services/answer_reading.h"
#include "services/network_service.h"
#include "services/product_service.h"
#include "services/resource_web_service.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>


namespace {

// "total_pages" as a whole number; 0 when missing or not an integer.
int totalPagesOf(const QJsonObject& answer)
{
    const QJsonValue value = answer.value(QStringLiteral("total_pages"));
    if (!value.isDouble())
        return 0;
    const double pages = value.toDouble();
    // The upper bound keeps the conversion to int in range. For example 3.0 gives 3, while 2.5, -1
    // and 2e9 all give 0.
    if (pages != std::floor(pages) || pages < 0 || pages > 1e9)
        return 0;
    return int(pages);
}

}  // namespace

void LinesViewModel::readProductPage(const QJsonValue& answer, const ProductPage& completion)
{
    if (!completion)
        return;
    const std::optional<QJsonArray> data = AnswerReading::listRows(answer, QStringLiteral("data"));
    // No value means that the answer has the wrong shape and is reported as an error. An array,
    // even an empty one, counts as a valid page.
    if (!data) {
        completion({}, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(Product::initWithArray(*data), totalPagesOf(answer.toObject()), std::nullopt);
}

void LinesViewModel::readAccountPage(const QJsonValue& answer, const AccountPage& completion)
{
    if (!completion)
        return;
    // The completion is captured by reference, so this relies on ContactViewModel::readAccountPage
    // calling back before it returns. A callback kept for later would need a copy.
    ContactViewModel::readAccountPage(answer, [&completion](const std::optional<ContactViewModel::Accounts>& accounts,
                                                            qint64 totalPages, const ContactViewModel::Error& error) {
        if (!accounts) {
            completion({}, 0, error);
            return;
        }
        // The count arrives as a qint64 and is narrowed to int; one above 1e9, such as 3000000000,
        // is reported as 0 instead of overflowing.
        completion(*accounts, totalPages <= 1e9 ? int(totalPages) : 0, std::nullopt);
    });
}

void LinesViewModel::readTax(const QJsonValue& answer, const TaxAnswer& completion)
{
    if (!completion)
        return;
    // toObject() gives an empty object for an answer that is not an object, so that case also ends
    // in the format error below.
    const QJsonValue tax = answer.toObject().value(QStringLiteral("company_tax"));
    if (!tax.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(TransTax::initWithDictionary(tax.toObject()), std::nullopt);
}

void LinesViewModel::getSearchProductOnPage(int page, qint64 createType, const QString& keyword, qint64 warehouseID,
                                            ProductPage completion) const
{
    // Both callbacks hold their own copy of the completion, because the answer arrives after this
    // method has returned. The success path leaves the check for an empty completion to
    // readProductPage; the failure path makes its own.
    NetworkService::shared().get(
        ProductService::getSearchProductOnPage(page, createType, keyword, warehouseID),
        [completion](const QJsonValue& answer) { readProductPage(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion({}, 0, error);
        });
}

// The ContactViewModel is a temporary that is gone once the call returns, so the callback captures
// nothing but the completion. The page count is capped as in readAccountPage.
void LinesViewModel::getExpenseAccountOnPage(int page, const QString& keyword, AccountPage completion) const
{
    // The account look-ups have one client.
    ContactViewModel().getAccountDeposit(
        AccountTypeExpense, AccountPriorityCOGSExpense, page, keyword,
        [completion](const std::optional<ContactViewModel::Accounts>& accounts, qint64 totalPages,
                     const ContactViewModel::Error& error) {
            if (!completion)
                return;
            if (!accounts) {
                completion({}, 0, error);
                return;
            }
            completion(*accounts, totalPages <= 1e9 ? int(totalPages) : 0, std::nullopt);
        });
}

// A failed request answers a null tax with the network error, the same form readTax uses for a
// malformed answer, so callers need one error path only.
void LinesViewModel::getTaxDetailForID(qint64 taxID, TaxAnswer completion) const
{
    NetworkService::shared().get(
        ProductService::getTaxDetailForID(taxID), [completion](const QJsonValue& answer) { readTax(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

void LinesViewModel::getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                             StockAnswer completion) const
{
    ResourceWebService::sharedInstance().getStockInfoForProducts(
        itemIDs, warehouseID,
        [completion](const QList<std::shared_ptr<Product>>& products) {
            if (completion)
                completion(products, std::nullopt);
        },
        [completion](const platform::Error& error, int) {
            // The second argument of the failure callback is dropped; callers see only the error
            // and an empty list.
            if (completion)
                completion({}, error);
        });
}

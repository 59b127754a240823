// Feeds arbitrary bytes through the JSON record readers: whatever the service sends, a reader
// gives a record with defaults and never crashes.
#include "platform/app_paths.h"
#include "session/realm_util.h"
#include "models/account.h"
#include "models/account_overview.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/product_bundle.h"
#include "models/trans_attachment.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "utils/nsdictionary_ext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Every reader takes the decoded object itself and, for list readers, the value as a list.
void readAll(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    Unit::initWithDictionary(object);
    Unit::initWithArray(value);
    ProductBundle::initWithDictionary(object);
    ProductBundle::initWithArray(value);
    Warehouse::initWithDictionary(object);
    Warehouse::initWithArray(value);
    WarehouseInventory::initWithDictionary(object);
    WarehouseInventory::initWithArray(value);

    for (const auto& tax : TransTax::initWithArray(value))
        tax->copy()->formattedAmount();
    TransTax::initWithDictionary(object)->formattedAmount();
    for (const auto& attachment : TransAttachment::initWithArray(value)) {
        attachment->linkURL();
        attachment->downloadURL();
    }
    TransAttachment::initWithDictionary(object);
    for (const auto& tag : TransactionTag::initWithArray(value))
        tag->toDictionary();
    PaymentMethod::initWithArray(value);

    for (const auto& account : Account::initWithArray(value))
        account->copy()->longName();
    Account::initWithDictionary(value);
    Account::initWithCashFlowArray(value);
    Account::initWithCashFlowV2Array(value);
    const auto roots = Account::initCashCreditWithArray(value, 1);
    Account::accountWithID(NSDictionaryExt::integerValueForKey(object, QStringLiteral("id")), roots);
    AccountTotal::initWithArray(value);
    AccountTotal::initWithCashFlowV2SummaryDictionary(object);
    AccountOverview::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(object, QStringLiteral("overview")).toObject());
    AccountOverview::initWithDictionary(object);

    for (const auto& contact : Contact::initWithArray(value, ContactTypeCustomer)) {
        contact->setDetailWithDictionary(object);
        contact->copy()->toDictionaryForEdit(true);
        contact->toCustomEventDictionary();
    }
    Contact::initWithDictionary(object, ContactTypeVendor)->toDictionaryForEdit(false);

    for (const auto& product : Product::initWithArray(value)) {
        product->setupDetailWithDictionary(object);
        product->setupWarehouseInventoriesWithArray(value);
        product->formattedQuantity();
        product->formattedBuyingPrice();
        product->formattedEditableSellingPrice();
        product->copy()->toRequestDictionary(true, true, true);
    }
    Product::initWithArray(value, QStringLiteral("product"));
    Product::initWithDictionary(object)->toRequestDictionary(true, true, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dataDir;
    platform::AppPaths::setRootOverride(dataDir.path());
    RealmUtil::setupRealm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        const QJsonObject object = document.object();
        readAll(object);
        // Nested answers: each member that is an object or list is read too.
        for (auto it = object.begin(); it != object.end(); ++it)
            readAll(it.value());
    } else if (document.isArray()) {
        readAll(document.array());
        for (const QJsonValue& element : document.array())
            readAll(element);
    }
    return 0;
}

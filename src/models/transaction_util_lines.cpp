// The document line builders of TransactionUtil.
#include "models/transaction_util.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "utils/nsdictionary_ext.h"

// Kinds other than sales and purchase pass both branches below, so their lines keep the tax, rate
// and stock values that a new TransItem starts with.
std::shared_ptr<TransItem> TransactionUtil::transactionItemWithProduct(const Product& product, qint64 createType)
{
    auto item = std::make_shared<TransItem>();
    item->itemID = product.ID;
    item->itemName = product.name;
    item->itemCode = product.code;
    item->unit = product.unit;
    item->isTrackInventory = product.isTrackInventory;
    item->desc = product.desc;
    // The quantity is held as a number and as text; both are set here so that they agree from the
    // start.
    item->QTY = 1;
    item->QTYString = QStringLiteral("1");
    if (createType == TransactionCreateTypeSales) {
        // The line shares this tax object with the product, so a change made to it in place would
        // reach the product too.
        item->tax = product.sellTax;
        item->rate = product.sellingPrice;
        item->currentProductStock = product.quantity;
        // The quantity itself stays unlimited for a sale; the product's stock is only recorded
        // next to it.
        item->maxAllowedQty = kNoLimit;
    } else if (createType == TransactionCreateTypePurchase) {
        item->tax = product.buyTax;
        item->rate = product.buyingPrice;
        item->currentProductStock = kNoLimit;
        item->maxAllowedQty = kNoLimit;
    }
    return item;
}

std::shared_ptr<TransItem> TransactionUtil::transactionItemWithAccount(const Account& account)
{
    auto item = std::make_shared<TransItem>();
    item->itemID = account.ID;
    item->itemName = account.name;
    auto tax = std::make_shared<TransTax>();
    tax->ID = NSDictionaryExt::integerReading(account.companyTaxID);
    item->tax = tax;
    item->accountNumber = account.number;
    return item;
}

std::shared_ptr<TransItem> TransactionUtil::transactionItemWithExpense(const TransInvoice& expense)
{
    const std::shared_ptr<TransInvoice> copy = expense.copy();
    auto item = std::make_shared<TransItem>();
    item->itemID = copy->ID;
    // A number that already carries the prefix is taken as it is: "12" becomes "Expense #12", and
    // "Expense #12" is not prefixed a second time.
    if (copy->transactionNo.contains(QStringLiteral("Expense #")))
        item->itemName = copy->transactionNo;
    else
        item->itemName = QStringLiteral("%1 #%2").arg(EnumUtil::englishDisplayStringForTransactionType(TransactionTypeExpense),
                                                      copy->transactionNo);
    item->rate = copy->total;
    item->balanceDue = copy->balanceDue;
    // Only the contact's ID and display name are filled in, since the expense is the only source
    // read here.
    auto person = std::make_shared<Contact>();
    person->ID = copy->personID;
    person->displayName = copy->personName;
    item->person = person;
    return item;
}

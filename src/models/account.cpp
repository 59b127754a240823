/*
 * Builds accounts from the service's differing JSON shapes and arranges the cash and credit-card
 * list as a tree. Each list reader passes its rows one by one to the matching single-account
 * reader, which delegates the amounts to `AccountTotal` or fills them in itself. Only the plain
 * reader can reject a row; the cash-flow readers give one account per row. The tree builder relies
 * on `accountWithID` to find parents among the accounts already placed. Accounts are held by
 * shared pointers, so a child added through a found parent shows up in the tree at once.
 */
#include "models/account.h"

#include "models/enum_util.h"
#include "models/record_reading.h"

#include <QJsonArray>

#include <utility>

namespace {

// The match is exact, including case, because these names are the only mark by which the plain
// reader recognises the earnings accounts.
bool isEarningsAccountName(const QString& name)
{
    return name == QLatin1String("Earnings up to Last Period") || name == QLatin1String("Current Period Earnings") ||
           name == QLatin1String("Accumulated other comprehensive income");
}

// The plain total of element 0 of the list; all fields absent when there is no element.
std::shared_ptr<AccountTotal> totalOfFirstElement(const QJsonValue& list)
{
    return AccountTotal::initWithDictionary(RecordReading::firstElement(list).toObject());
}

std::shared_ptr<AccountCategory> categoryOf(const QJsonObject& dictionary)
{
    // A missing category gives an empty object here, so the account still gets a category object,
    // with ID 0 and a null name.
    return AccountCategory::initWithDictionary(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("category")).toObject());
}

}  // namespace

std::shared_ptr<Account> Account::initWithDictionary(const QJsonValue& value)
{
    if (!value.isObject())
        return nullptr;
    const QJsonObject dictionary = value.toObject();
    auto account = std::make_shared<Account>();
    account->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    account->name = RecordReading::textAsSent(dictionary, QStringLiteral("name"));
    account->number = RecordReading::textAsSent(dictionary, QStringLiteral("number"));
    // The name is tested before the number, so "Current Period Earnings" numbered "0" is kept with
    // an empty number, while another account numbered "0" is left out. With the tests swapped,
    // such an earnings account would be lost.
    if (isEarningsAccountName(account->name))
        account->number = QStringLiteral("");
    else if (account->number == QLatin1String("0"))
        return nullptr;
    account->indent = RecordReading::valueAsSent(dictionary, QStringLiteral("indent"));
    account->category = categoryOf(dictionary);
    account->total = totalOfFirstElement(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("data")));
    account->currencyListID = RecordReading::textAsSent(dictionary, QStringLiteral("currency_list_id"));
    account->companyTaxID = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("company_tax_id"));
    return account;
}

// A value that is not an array counts as an empty one. Since rejected elements are left out, a
// position in the result need not match the position in the input.
QList<std::shared_ptr<Account>> Account::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Account>> accounts;
    const QJsonArray elements = array.toArray();
    for (const QJsonValue& element : elements) {
        if (auto account = initWithDictionary(element))
            accounts.append(std::move(account));
    }
    return accounts;
}

// A row without an "account" object still gives an account with default values, so result and rows
// keep the same length and order.
QList<std::shared_ptr<Account>> Account::initWithCashFlowArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Account>> accounts;
    const QJsonArray rows = array.toArray();
    accounts.reserve(rows.size());
    for (const QJsonValue& row : rows) {
        accounts.append(initWithCashFlowDictionary(
            NSDictionaryExt::dictionaryValueForKey(row.toObject(), QStringLiteral("account")).toObject()));
    }
    return accounts;
}

// Unlike the plain reader, this one keeps an account numbered "0" and does not blank the numbers
// of earnings accounts. Its amounts come from the first element of "balance" rather than of
// "data".
std::shared_ptr<Account> Account::initWithCashFlowDictionary(const QJsonObject& dictionary)
{
    auto account = std::make_shared<Account>();
    account->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    account->name = RecordReading::textAsSent(dictionary, QStringLiteral("account_name"));
    account->number = RecordReading::textAsSent(dictionary, QStringLiteral("account_number"));
    account->indent = RecordReading::valueAsSent(dictionary, QStringLiteral("indent"));
    account->category = categoryOf(dictionary);
    account->total = totalOfFirstElement(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("balance")));
    return account;
}

QList<std::shared_ptr<Account>> Account::initWithCashFlowV2Array(const QJsonValue& array)
{
    QList<std::shared_ptr<Account>> accounts;
    const QJsonArray rows = array.toArray();
    accounts.reserve(rows.size());
    for (const QJsonValue& row : rows)
        accounts.append(initWithCashFlowV2Dictionary(row.toObject()));
    return accounts;
}

// The row is flat, so the same object is handed on to read the total. `category` stays null and
// `indent` undefined, which callers of this layout must allow for.
std::shared_ptr<Account> Account::initWithCashFlowV2Dictionary(const QJsonObject& dictionary)
{
    auto account = std::make_shared<Account>();
    account->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    account->name = RecordReading::textAsSent(dictionary, QStringLiteral("name"));
    account->number = RecordReading::textAsSent(dictionary, QStringLiteral("number"));
    account->total = AccountTotal::initWithCashFlowV2Dictionary(dictionary);
    return account;
}

// Works in one pass. With rows 1 (no parent), 2 (parent 1), 3 (parent 2) and 4 (parent 9), the
// result is the single root 1, holding 2, which holds 3; row 4 is dropped because 9 was not
// placed.
QList<std::shared_ptr<Account>> Account::initCashCreditWithArray(const QJsonValue& array, qint64 category)
{
    QList<std::shared_ptr<Account>> roots;
    const QJsonArray elements = array.toArray();
    for (const QJsonValue& element : elements) {
        const QJsonObject dictionary = element.toObject();
        auto account = initCashCreditWithDictionary(dictionary, category);
        const QJsonValue parent =
            RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("parent")));
        const qint64 parentID = NSDictionaryExt::integerValueForKey(parent.toObject(), QStringLiteral("id"));
        // A missing parent reads as ID 0, so zero and negative ids both mean a root.
        if (parentID <= 0) {
            roots.append(std::move(account));
        } else if (const auto found = accountWithID(parentID, roots)) {
            // The search covers the whole tree built so far, so a parent may itself be a child at
            // some depth.
            found->children.append(std::move(account));
        }
    }
    return roots;
}

// In this shape the category's id and name lie in the row itself, so the category and total
// objects are filled by hand. `type` takes the caller's `category` argument, not the row's
// "category_id".
std::shared_ptr<Account> Account::initCashCreditWithDictionary(const QJsonObject& dictionary, qint64 category)
{
    auto account = std::make_shared<Account>();
    account->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    account->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    account->number = RecordReading::textForKey(dictionary, QStringLiteral("number"));
    account->indent = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("indent"));
    account->category = std::make_shared<AccountCategory>();
    account->category->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("category_id"));
    account->category->name = RecordReading::textForKey(dictionary, QStringLiteral("category"));
    account->total = std::make_shared<AccountTotal>();
    account->total->balance = RecordReading::textForKey(dictionary, QStringLiteral("balance"));
    account->type = category;
    return account;
}

std::shared_ptr<Account> Account::accountWithID(qint64 accountID, const QList<std::shared_ptr<Account>>& array)
{
    // Pre-order walk with an explicit stack: trees read from a long list can be deep.
    QList<const QList<std::shared_ptr<Account>>*> lists{&array};
    // `positions` runs parallel to `lists`: each entry is the index of the next account to visit
    // in the list at the same depth, so both must be pushed and popped together.
    QList<qsizetype> positions{0};
    while (!lists.isEmpty()) {
        const QList<std::shared_ptr<Account>>& list = *lists.last();
        qsizetype& position = positions.last();
        if (position >= list.size()) {
            lists.removeLast();
            positions.removeLast();
            continue;
        }
        // The index moves on before the children are entered, so the walk resumes at the next
        // sibling afterwards. For root 1 holding 2, followed by root 4, the order is 1, 2, 4.
        const std::shared_ptr<Account>& account = list.at(position++);
        if (!account)
            continue;
        if (account->ID == accountID)
            return account;
        if (!account->children.isEmpty()) {
            // Pointing at the child list is enough, since the search does not change the tree
            // while it runs.
            lists.append(&account->children);
            positions.append(0);
        }
    }
    return nullptr;
}

// `number`, `category` and `total` stay null; `longName` recognises the placeholder by its ID of
// -1.
std::shared_ptr<Account> Account::initSimpleAccountWithAccountName(const QString& accountName)
{
    auto account = std::make_shared<Account>();
    account->ID = -1;
    account->name = accountName;
    return account;
}

QString Account::longName() const
{
    if (ID == -1)
        return name;
    // Both values go into one `arg` call, so a "%1" inside the number or name is not taken for a
    // place to fill.
    return QStringLiteral("(%1) %2").arg(number, name);
}

std::shared_ptr<Account> Account::copy() const
{
    // The member-wise copy shares everything held by pointer. Category and total are then replaced
    // by copies of their own, but the children and register rows remain the same objects, so a
    // change to a child shows in both accounts.
    auto account = std::make_shared<Account>(*this);
    // The null tests matter: placeholders have neither object, and accounts of the second
    // cash-flow layout have no category.
    account->category = category ? category->copy() : nullptr;
    account->total = total ? total->copy() : nullptr;
    account->listChildId = QStringList();
    return account;
}

QStringList Industry::listOfAvailableIndustries()
{
    QStringList names;
    // The loop includes the last code and relies on the codes being consecutive. As they start at
    // 0, a name's position in the list is its industry code.
    for (qint64 code = CompanyIndustryTypeRetailOnlineShop; code <= CompanyIndustryTypeOthers; ++code)
        names.append(EnumUtil::localizedNameForCompanyIndustryType(code));
    return names;
}

#pragma once

#include "models/account_category.h"
#include "models/account_total.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TransInvoice;

// An account of the company's chart of accounts. The service sends accounts in several shapes;
// each has its reader. Texts are null and JSON values undefined where the answer carried
// nothing (a missing key or null).
class Account {
public:
    qint64 ID = 0;   // -1 marks a placeholder made from a name
    QString name;
    QString number;  // the account's code in the chart of accounts
    QJsonValue indent{QJsonValue::Undefined};  // depth in the chart of accounts, as sent
    std::shared_ptr<AccountCategory> category;
    std::shared_ptr<AccountTotal> total;  // the first period only
    qint64 type = 0;  // cash and bank or credit-card trees: the category code the list was read for
    QList<std::shared_ptr<Account>> children;  // cash and bank or credit-card trees: sub-accounts in answer order
    QString currencyListID;                    // "currency_list_id"
    QJsonValue companyTaxID{QJsonValue::Undefined};  // "company_tax_id"
    bool isExpanded = false;   // set by screens that show a tree as a flat list
    QStringList listChildId;   // set by those screens: decimal ids of the child rows inserted below this one

    // The account's register: rows in the order received, one heading per day (newest first)
    // and the rows of each heading's day.
    QList<std::shared_ptr<TransInvoice>> transactions;
    QStringList arrTransactionDate;
    QList<QList<std::shared_ptr<TransInvoice>>> transactionsPerDate;

    // Plain reader (pickers, contacts' default accounts, chart-of-accounts report rows). Gives no
    // account for a missing, null or non-object value and for an account numbered "0"; the
    // three earnings accounts ("Earnings up to Last Period", "Current Period Earnings",
    // "Accumulated other comprehensive income") always get the number "".
    static std::shared_ptr<Account> initWithDictionary(const QJsonValue& dictionary);
    // The accounts of the elements in order, leaving out those that give no account.
    static QList<std::shared_ptr<Account>> initWithArray(const QJsonValue& array);

    // Cash-flow rows of the first layout: each row's "account" object.
    static QList<std::shared_ptr<Account>> initWithCashFlowArray(const QJsonValue& array);
    static std::shared_ptr<Account> initWithCashFlowDictionary(const QJsonObject& dictionary);
    // Cash-flow rows of the second layout: flat rows whose amount and percentage are lists.
    static QList<std::shared_ptr<Account>> initWithCashFlowV2Array(const QJsonValue& array);
    static std::shared_ptr<Account> initWithCashFlowV2Dictionary(const QJsonObject& dictionary);

    // The flat cash and bank or credit-card list turned into a tree: the roots, in order. An
    // account goes below the parent named by "id" of its first "parent" element when that
    // parent came earlier; an account whose parent is not placed before it is dropped.
    static QList<std::shared_ptr<Account>> initCashCreditWithArray(const QJsonValue& array, qint64 category);
    static std::shared_ptr<Account> initCashCreditWithDictionary(const QJsonObject& dictionary, qint64 category);
    // The first account with the id in a depth-first, pre-order search; none when there is none.
    static std::shared_ptr<Account> accountWithID(qint64 accountID, const QList<std::shared_ptr<Account>>& array);

    // The placeholder shown where no account has been chosen: ID -1 and the given name.
    static std::shared_ptr<Account> initSimpleAccountWithAccountName(const QString& accountName);

    // Appends the register rows of one page to those already held and rebuilds the headings
    // ("MMM, dd yyyy", newest first) and the groups over all of them. A missing or null array
    // adds no rows.
    void setupTransactionWithArray(const QJsonValue& array);

    // "(number) name"; the name alone for a placeholder.
    QString longName() const;

    // A new account with copies of the category and the total, new lists holding the same
    // children and register rows, and no `listChildId`.
    std::shared_ptr<Account> copy() const;
};

// The company industries offered by the company forms.
class Industry {
public:
    // The localized names of the industry codes 0 to 10, in code order, in the current language.
    static QStringList listOfAvailableIndustries();
};

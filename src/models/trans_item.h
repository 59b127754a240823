#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class Contact;
class TransTax;
class Unit;
namespace RecordReading {
class Node;
}

// One line of a business document: a product line (sales and purchase documents), an account
// line (expenses, bank deposits and withdrawals) or a return line. It keeps both the numbers and
// the service's own formatted texts of price, amount and discount.
class TransItem {
public:
    qint64 ID = 0;      // 0 for a line that was never saved
    qint64 itemID = 0;  // the product, the account, or the expense that the line pays
    QString itemName;   // for a line that pays an expense: "Expense #<number>"
    QString itemCode;   // set by the drafts
    QString accountNumber;
    double QTY = 0.0;
    QString QTYString;  // the quantity as sent, as decimal text
    double remainingQTY = 0.0;
    QString remainingQTYString;
    double maxAllowedQty = 0.0;        // set by the drafts and line editors
    double currentProductStock = 0.0;  // set by the drafts and line editors
    double rate = 0.0;                 // unit price; for a line that pays an expense, its full amount
    QString rateStr;                   // formatted by the service
    double amount = 0.0;
    QString amountStr;  // formatted by the service
    double discount = 0.0;  // percent
    QString discountStr;    // as sent
    std::shared_ptr<Unit> unit;
    QString desc;
    std::shared_ptr<TransTax> tax;
    bool isTrackInventory = false;
    double balanceDue = 0.0;  // still open on the expense that the line pays
    bool isExpense = false;   // the account line pays an expense
    std::shared_ptr<Contact> person;  // set by the drafts

    // Readers. A line read from the service always has a unit and a tax (possibly with ID 0).
    // The list readers skip elements that are not objects.
    static std::shared_ptr<TransItem> initWithDictionary(const QJsonObject& dictionary);  // product line
    static QList<std::shared_ptr<TransItem>> initWithArray(const QJsonValue& array);
    // The same, also telling whether any line is marked as having a return ("has_return_line"
    // read as a truth).
    static QList<std::shared_ptr<TransItem>> initWithArray(const QJsonValue& array, bool& anyReturnLine);
    static QList<std::shared_ptr<TransItem>> initWithArray(const RecordReading::Node& array, bool& anyReturnLine);
    static std::shared_ptr<TransItem> initWithAccountDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransItem> initWithAccountDictionary(const RecordReading::Node& dictionary);
    static QList<std::shared_ptr<TransItem>> initWithAccountArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransItem>> initWithAccountArray(const RecordReading::Node& array);
    static std::shared_ptr<TransItem> initWithReturnLineDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransItem> initWithReturnLineDictionary(const RecordReading::Node& dictionary);
    static QList<std::shared_ptr<TransItem>> initWithReturnLineArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransItem>> initWithReturnLineArray(const RecordReading::Node& array);

    // Request bodies. "id" only for a saved line; a missing tax or one with ID <= 0 is null.
    QJsonObject toDictionary() const;               // product line of any draft but an expense
    QJsonObject toDebitAccountDictionary() const;   // account line of an expense or a withdrawal
    QJsonObject toCreditAccountDictionary() const;  // account line of a bank deposit
    QJsonObject toExpenseDictionary() const;        // line of a withdrawal that pays an expense

    // "2 Pcs x Rp.  10.000,00 - Disc 5%" (see the source for the three forms).
    QString detail() const;
    QString detailShort(bool showCurrency, const QString& currency) const;
    QString displayTax() const;         // "Taxable <name> <rate>%", or ""
    QString formattedSubtotal() const;  // `amountStr`, else computed
    QString formattedAmount() const;    // `amount`, always formatted here

    double subtotalWithoutDiscount() const;  // QTY x rate
    double discountAmount() const;           // subtotalWithoutDiscount x discount / 100
    double subtotal() const;

    // Every field but `itemCode`, `remainingQTYString` and `amountStr` (which stay empty); the
    // unit, tax and person are copies of their own.
    std::shared_ptr<TransItem> copy() const;
};

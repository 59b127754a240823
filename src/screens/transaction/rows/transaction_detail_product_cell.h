#pragma once

#include "components/base_table_view_cell.h"

#include <QString>

#include <memory>

class LKLabel;
class TransItem;

// One line of a document in the entry form and the detail screen: the item or account name and
// the line amount, then one of four panels under them (a product line with a description, one
// with a tax and no description, one with neither, and an account line), and the separator.
// The row keeps nothing of a line: each fill sets every text and visibility it uses.
class TransactionDetailProductCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TransactionDetailProductCell(QWidget* parent = nullptr);

    LKLabel* lblName = nullptr;
    LKLabel* lblPrice = nullptr;
    QWidget* vExistDescription = nullptr;
    LKLabel* lblDescription = nullptr;
    LKLabel* lblTax = nullptr;
    LKLabel* lblMoreInfo = nullptr;
    LKLabel* lblStockNotEnoughHasDescription1 = nullptr;
    QWidget* vExpenses = nullptr;
    LKLabel* lblDescriptionExpenses = nullptr;
    LKLabel* lblTaxExpenses = nullptr;
    QWidget* vNoDescription = nullptr;
    LKLabel* lblMoreInfo2 = nullptr;
    LKLabel* lblTax2 = nullptr;
    QWidget* vNoDescriptionTax = nullptr;
    LKLabel* lblMoreInfo3 = nullptr;
    LKLabel* lblStockNotEnoughHasDescription2 = nullptr;
    LKLabel* lblStockNotEnoughTitle = nullptr;
    QWidget* vLine = nullptr;

    // A product line. `variant` is the TransactionVariantType of the document (2, a quote, never
    // warns of stock); with `withCurrency` the unit price is written after `currency` instead of
    // the app's currency prefix; `isFromPurchase` skips the stock check; with `taxInclusive` unit
    // price and amount include the line tax.
    void loadSales(const TransItem& item, bool showSeparator, qint64 variant, bool withCurrency,
                   const QString& currency, bool isFromPurchase = false, bool taxInclusive = false);
    // An account line of an expense.
    void loadExpense(const TransItem& item, bool showSeparator);

    // The tax text of a line: "<name> <rate>%", or "" for a line without a named tax.
    static QString taxText(const TransItem& item);

protected:
    void initialization() override;

private:
    static bool isHasStock(const TransItem& item, qint64 variant, bool skip);
    static QString priceItemStr(const TransItem& item);
    static QString detailShort(const TransItem& item, bool withCurrency, const QString& currency);
};

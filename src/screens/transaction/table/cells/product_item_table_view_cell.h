#pragma once

#include "components/base_table_view_cell.h"

#include <QString>

#include <memory>

class LKLabel;
class TransItem;

// A read-only row showing one line of a document. Product mode: the item name and the line
// subtotal over one of three bodies (with a description; without one but with a named tax;
// with neither), each with the short detail text, the tax where it has room and a stock
// warning. Expense mode: the account name and the amount over the description and the tax.
// Every load rewrites all its mode shows, since rows are reused.
class ProductItemTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ProductItemTableViewCell(QWidget* parent = nullptr);

    // Set by the owner before a load. `isShowDetail` writes the unit price in the short detail
    // as `currency`, a blank and the price; `isFromPurchase` switches the stock warning off.
    bool isShowDetail = false;
    QString currency;
    bool isFromPurchase = false;

    // A product line; `variantType` is the document's TransactionVariantType (2, a quote, never
    // warns). The separator shows when `isShowLine` (every line but the document's last).
    void loadData(const std::shared_ptr<TransItem>& item, bool isShowLine, qint64 variantType);
    // An account line of an expense.
    void loadExpenseData(const std::shared_ptr<TransItem>& item, bool isShowLine);

    // Whether the line needs no warning: always for a purchase, a quote or a line whose product
    // does not track inventory; otherwise unless the quantity is above the stock.
    bool isHasStock(const TransItem& item, qint64 variantType) const;
    // "<name> <rate>%" for a named tax (ID above 0, a name); otherwise the tax's name as it is
    // ("" without a tax).
    static QString taxText(const TransItem& item, bool* isNamedTax = nullptr);

    LKLabel* productNameLabel = nullptr;
    LKLabel* priceLabel = nullptr;
    QWidget* viewExistDescription = nullptr;
    LKLabel* moreInfoLabel = nullptr;
    LKLabel* taxLabel = nullptr;
    LKLabel* descriptionLabel = nullptr;
    LKLabel* stockNotEnoughHasDescription = nullptr;
    QWidget* viewNoDescription = nullptr;
    LKLabel* moreInfoLabel2 = nullptr;
    LKLabel* taxLabel2 = nullptr;
    LKLabel* stockNotEnoughTitleLabel = nullptr;
    QWidget* viewNoDescriptionTax = nullptr;
    LKLabel* moreInfoLabel3 = nullptr;
    LKLabel* stockNotEnoughHasDescription2 = nullptr;
    QWidget* expensesView = nullptr;
    LKLabel* descriptionExpensesLabel = nullptr;
    LKLabel* taxExpensesLabel = nullptr;
    QWidget* lineView = nullptr;

protected:
    void initialization() override;
};
